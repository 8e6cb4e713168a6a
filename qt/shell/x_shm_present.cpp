#include "qt/shell/x_shm_present.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>

#include <sys/mman.h>
#include <unistd.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

namespace pek {

namespace {

template <typename Reply>
struct FreeReply {
    void operator()(Reply* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply<Reply>>;

// The window's visual, when its pixels are 32-bit little-endian words
// 0x00RRGGBB, as the colour lookup writes them.
bool TakesLookupWords(xcb_connection_t* c, xcb_window_t window, std::uint8_t& depth) {
    ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    ReplyPtr<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    if (!attributes || !geometry) return false;
    const xcb_setup_t* setup = xcb_get_setup(c);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
    depth = geometry->depth;
    bool wordPixels = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == depth) wordPixels = f.data->bits_per_pixel == 32;
    if (!wordPixels) return false;
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s))
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d)) {
            if (d.data->depth != depth) continue;
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == attributes->visual)
                    return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xFF0000u &&
                           v.data->green_mask == 0x00FF00u && v.data->blue_mask == 0x0000FFu;
        }
    return false;
}

// Hands the application's X events to a present while it lives.
class CompletionFilter : public QAbstractNativeEventFilter {
public:
    explicit CompletionFilter(XShmPresent& present) : Present_(present) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        // The reports are ours alone: the toolkit never sees them.
        return type == "xcb_generic_event_t" && Present_.SawEvent(message);
    }

private:
    XShmPresent& Present_;
};

// A staging area grows in steps of this, up to its limit.
constexpr std::size_t StagingStep = 1 << 20;

// The server maps memory we pass it as a file descriptor (MIT-SHM 1.2): only
// possible over a local connection, so a remote server is never handed a
// segment id that names other memory on its machine.
bool PassesMemory(xcb_connection_t* c) {
    ReplyPtr<xcb_shm_query_version_reply_t> version(xcb_shm_query_version_reply(c, xcb_shm_query_version(c), nullptr));
    return version && (version->major_version > 1 || (version->major_version == 1 && version->minor_version >= 2));
}

std::size_t AreaBytes(const PixelRect& r) {
    return static_cast<std::size_t>(r.Width) * static_cast<std::size_t>(r.Height) * 4;
}

}  // namespace

std::unique_ptr<XShmPresent> XShmPresent::Open(xcb_connection_t* connection, std::uint32_t window,
                                               std::size_t stagingLimit) {
    if (!connection || !window || !QCoreApplication::instance()) return nullptr;
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(connection, &xcb_shm_id);
    if (!shm || !shm->present || !PassesMemory(connection)) return nullptr;
    std::uint8_t depth = 0;
    if (!TakesLookupWords(connection, window, depth)) return nullptr;
    const auto completion = static_cast<std::uint8_t>(shm->first_event + XCB_SHM_COMPLETION);
    std::unique_ptr<XShmPresent> present(
        new XShmPresent(connection, window, depth, completion, std::max<std::size_t>(stagingLimit, 1)));
    // A first staging area tells whether the server can map our memory at all.
    if (!present->Reserve(present->Areas_[0], std::min(StagingStep, present->StagingLimit_))) return nullptr;
    return present;
}

XShmPresent::XShmPresent(xcb_connection_t* connection, std::uint32_t window, std::uint8_t depth,
                         std::uint8_t completion, std::size_t stagingLimit)
    : Connection_(connection),
      Window_(window),
      Depth_(depth),
      CompletionEvent_(completion),
      StagingLimit_(stagingLimit) {
    Gc_ = xcb_generate_id(Connection_);
    const std::uint32_t noExposures = 0;
    xcb_create_gc(Connection_, Gc_, Window_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    Filter_ = std::make_unique<CompletionFilter>(*this);
}

XShmPresent::~XShmPresent() {
    Filter_.reset();
    WaitUntilRead();
    for (Staging& staging : Areas_) Release(staging);
    xcb_free_gc(Connection_, Gc_);
    xcb_flush(Connection_);
}

bool XShmPresent::Reserve(Staging& staging, std::size_t bytes) {
    if (staging.Capacity >= bytes) return true;
    Release(staging);
    const std::size_t steps = (bytes + StagingStep - 1) / StagingStep * StagingStep;
    const std::size_t capacity = std::max(std::min(steps, StagingLimit_), bytes);
    const int fd = memfd_create("pek-frame", MFD_CLOEXEC);
    if (fd < 0) return false;
    // Its pages are mapped at once: they are about to be written anyway, and
    // one fault per page costs more.
    void* address = MAP_FAILED;
    if (ftruncate(fd, static_cast<off_t>(capacity)) == 0)
        address = mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, fd, 0);
    if (address == MAP_FAILED) {
        close(fd);
        return false;
    }
    // The server maps it read-only; xcb closes our descriptor once sent.
    const std::uint32_t segment = xcb_generate_id(Connection_);
    ReplyPtr<xcb_generic_error_t> error(
        xcb_request_check(Connection_, xcb_shm_attach_fd_checked(Connection_, segment, fd, 1)));
    if (error) {
        munmap(address, capacity);
        return false;
    }
    staging.Segment = segment;
    staging.Bytes = static_cast<std::uint8_t*>(address);
    staging.Capacity = capacity;
    return true;
}

void XShmPresent::Release(Staging& staging) {
    if (!staging.Segment) return;
    xcb_shm_detach(Connection_, staging.Segment);
    munmap(staging.Bytes, staging.Capacity);
    staging = Staging{};
}

void XShmPresent::WaitUntilRead() {
    if (std::none_of(std::begin(Areas_), std::end(Areas_), [](const Staging& s) { return s.Busy; })) return;
    // A reply comes after everything sent before it has been done.
    std::free(xcb_get_input_focus_reply(Connection_, xcb_get_input_focus(Connection_), nullptr));
    for (Staging& staging : Areas_) staging.Busy = false;
}

bool XShmPresent::SawEvent(const void* xcbEvent) {
    const auto* event = static_cast<const xcb_generic_event_t*>(xcbEvent);
    if ((event->response_type & 0x7F) != CompletionEvent_) return false;
    const auto* done = static_cast<const xcb_shm_completion_event_t*>(xcbEvent);
    if (done->drawable != Window_) return false;
    for (Staging& staging : Areas_)
        if (staging.Busy && staging.Segment == done->shmseg && staging.Sequence == event->full_sequence)
            staging.Busy = false;
    return true;
}

bool XShmPresent::Put(const IndexedFrame& frame, const ColourLookup& lookup, const std::vector<PixelRect>& rects,
                      int width, int height) {
    // The rectangles cut to the window, in bands that fit a staging area.
    std::vector<PixelRect>& parts = Parts_;
    parts.clear();
    for (const PixelRect& r : rects) {
        const int left = std::max(r.X, 0), top = std::max(r.Y, 0);
        const int right = std::min(r.X + r.Width, width), bottom = std::min(r.Y + r.Height, height);
        if (left >= right || top >= bottom) continue;
        const int band =
            static_cast<int>(std::max<std::size_t>(1, StagingLimit_ / (static_cast<std::size_t>(right - left) * 4)));
        for (int y = top; y < bottom; y += band) parts.push_back({left, y, right - left, std::min(band, bottom - y)});
    }
    for (std::size_t first = 0; first < parts.size();) {
        // At least one band (a single row may be more than the limit).
        std::size_t end = first, bytes = 0;
        do bytes += AreaBytes(parts[end++]);
        while (end < parts.size() && bytes + AreaBytes(parts[end]) <= StagingLimit_);
        Staging& staging = Areas_[Next_];
        Next_ ^= 1;
        if (staging.Busy) WaitUntilRead();
        if (!Reserve(staging, bytes)) return false;
        std::size_t offset = 0;
        for (std::size_t i = first; i < end; ++i) {
            const PixelRect& r = parts[i];
            PresentAreaTo(frame, lookup, r, reinterpret_cast<std::uint32_t*>(staging.Bytes + offset), r.Width);
            // The last put of the area asks the server to report it read.
            const bool last = i + 1 == end;
            const auto w = static_cast<std::uint16_t>(r.Width), h = static_cast<std::uint16_t>(r.Height);
            const xcb_void_cookie_t cookie =
                xcb_shm_put_image(Connection_, Window_, Gc_, w, h, 0, 0, w, h, static_cast<std::int16_t>(r.X),
                                  static_cast<std::int16_t>(r.Y), Depth_, XCB_IMAGE_FORMAT_Z_PIXMAP, last ? 1 : 0,
                                  staging.Segment, static_cast<std::uint32_t>(offset));
            if (last) staging.Sequence = cookie.sequence;
            offset += AreaBytes(r);
        }
        staging.Busy = true;
        first = end;
    }
    xcb_flush(Connection_);
    return true;
}

}  // namespace pek
