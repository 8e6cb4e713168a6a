// TPek_Scr_Form1: FormCreate (the saver's start from its built-in tables),
// the clock, paint and resize as in the game's window, the closing rules of
// full-screen mode, and the embedding into another client's window.
#include "qt/saver/scr_form.h"

#include <cmath>
#include <cstdio>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <QWindow>

#include "api/pek.h"
#include "qt/saver/x11_window.h"
#include "qt/shell/clock.h"
#include "qt/shell/translations.h"

namespace pek {

namespace {

// How often the host window is looked at, besides its events.
constexpr int HostPollMs = 250;

// The logical size that covers a host window of `pixels` device pixels at
// `ratio` (X reports its windows' sizes in device pixels).
QSize CoveringLogicalSize(QSize pixels, qreal ratio) {
    if (!(ratio > 0)) ratio = 1;
    return {static_cast<int>(std::ceil(pixels.width() / ratio - 1e-9)),
            static_cast<int>(std::ceil(pixels.height() / ratio - 1e-9))};
}

// PEK_TRACE=1: one line on stderr per input event the window gets, for the
// end-to-end tests.
void TraceInput(const char* what) {
    static const bool on = qEnvironmentVariableIntValue("PEK_TRACE") == 1;
    if (on) std::fprintf(stderr, "input %s\n", what);
}

}  // namespace

TPek_Scr_Form1::TPek_Scr_Form1(SaverPlacement placement, std::uint32_t host)
    : QWidget(nullptr), Placement_(placement), HostWindow_(host) {
    setObjectName(QStringLiteral("Pek_Scr_Form1"));
    setWindowTitle(tr("ぺけたくんハイ!"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    ClockTime_.start();
    Frames_ = std::make_unique<FramePresenter>(*this, Stats_);
    Clock_ = new FrameClock([this] { return RunIdle(); }, [this] { return MsToNextTick(); }, this);
    FormCreate();
}

TPek_Scr_Form1::~TPek_Scr_Form1() {
    if (!Destroyed_) FormDestroy();
    SetHost(nullptr);
}

// The close-on-input flags are set and the cursor hidden in full-screen mode
// only: a preview, a daemon's window and the desktop are never closed by input.
void TPek_Scr_Form1::FormCreate() {
    const bool fullScreen = Placement_ == SaverPlacement::FullScreen;
    CloseOnKey = CloseOnMouseMove = CloseOnClick = fullScreen;
    MouseMoveSeen = false;
    if (fullScreen) setCursor(Qt::BlankCursor);
    QSize size = screen() ? screen()->geometry().size() : QSize(640, 480);
    if (Placement_ == SaverPlacement::Child)
        if (const auto hostSize = X11WindowSize(HostWindow_))
            size = CoveringLogicalSize(*hostSize, devicePixelRatioF());
    const QTime now = QTime::currentTime();
    api::StartOptions options;
    options.ClientWidth = size.width();
    options.ClientHeight = size.height();
    options.PixelRatio = devicePixelRatioF();
    options.Seed = api::SeedFromTimeOfDay(now.hour(), now.minute(), now.second(), now.msec());
    options.Now = Now();
    options.SystemLanguages = SystemLanguageNames();
    options.Host = this;
    api::StartSaver(options);
    Frames_->SetDrawing(true);
    resize(size);
    api::StartClock(Now());
    Clock_->Start();
}

void TPek_Scr_Form1::ShowSaver() {
    switch (Placement_) {
        case SaverPlacement::FullScreen:
            setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
            SetX11WindowClass(this, "TPek_Scr_Form1");
            showFullScreen();
            raise();
            activateWindow();
            // The display server's own blanking waits while the saver runs.
            Blanking_ = std::make_unique<BlankingHold>();
            break;
        case SaverPlacement::Child:
            EmbedInHost();
            break;
        case SaverPlacement::Desktop:
            setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnBottomHint |
                           Qt::WindowTransparentForInput);
            setAttribute(Qt::WA_TransparentForMouseEvents);
            if (screen()) setGeometry(screen()->geometry());
            show();
            lower();
            break;
    }
}

// A child of the host window at (0, 0), as large as it is (its device pixels
// at this window's ratio); it follows the host's size, and the saver ends
// when the host goes.
void TPek_Scr_Form1::EmbedInHost() {
    setWindowFlags(Qt::FramelessWindowHint);
    winId();  // the native window, so that it can be given its parent
    windowHandle()->setParent(QWindow::fromWinId(HostWindow_));
    const QSize hostSize = X11WindowSize(HostWindow_).value_or(size() * devicePixelRatioF());
    setGeometry(QRect(QPoint(0, 0), CoveringLogicalSize(hostSize, devicePixelRatioF())));
    show();
    Watch_ = std::make_unique<HostWindowWatch>(
        HostWindow_, [this](QSize s) { setGeometry(QRect(QPoint(0, 0), CoveringLogicalSize(s, devicePixelRatioF()))); },
        [this] {
            // The host took this window with it: nothing more to draw into.
            Destroyed_ = true;
            Frames_->SetDrawing(false);
            Clock_->Stop();
            emit Closed();
        });
    WatchPoll_ = new QTimer(this);
    connect(WatchPoll_, &QTimer::timeout, this, [this] { Watch_->Check(); });
    WatchPoll_->start(HostPollMs);
}

std::uint32_t TPek_Scr_Form1::Now() const { return static_cast<std::uint32_t>(ClockTime_.elapsed()); }

void TPek_Scr_Form1::Invalidate() {
    if (!Destroyed_) Frames_->Invalidate();
}

int TPek_Scr_Form1::MsToNextTick() { return api::MsToNextTick(Now()); }

// How far, in milliseconds with fractions, the clock is past the moment the
// next tick fell due.
double TPek_Scr_Form1::MsPastTickDue() const {
    const qint64 ns = ClockTime_.nsecsElapsed();
    return api::MsPastTickDue(static_cast<std::uint32_t>(ns / 1000000)) + static_cast<double>(ns % 1000000) / 1e6;
}

int TPek_Scr_Form1::RunIdle() {
    const double late = MsPastTickDue();
    const auto start = StatsClock::now();
    const int ticks = api::RunDueTicks(Now());
    if (ticks > 0) Stats_.AddTicks(MsSince(start), late);
    return ticks;
}

QPaintEngine* TPek_Scr_Form1::paintEngine() const { return nullptr; }

void TPek_Scr_Form1::paintEvent(QPaintEvent* event) {
    if (!Destroyed_) Frames_->Paint(event->region());
}

// The back buffer follows the client area; unlike the game nothing is kept.
void TPek_Scr_Form1::resizeEvent(QResizeEvent*) { Frames_->FollowWidget(); }

void TPek_Scr_Form1::keyPressEvent(QKeyEvent*) {
    TraceInput("key");
    if (CloseOnKey) close();
}

void TPek_Scr_Form1::mouseReleaseEvent(QMouseEvent*) {
    TraceInput("click");
    if (CloseOnClick) close();
}

// The first mouse movement that reaches the window is let pass; the second,
// of whatever distance, closes.
void TPek_Scr_Form1::mouseMoveEvent(QMouseEvent*) {
    TraceInput("move");
    if (!CloseOnMouseMove) return;
    if (MouseMoveSeen)
        close();
    else
        MouseMoveSeen = true;
}

void TPek_Scr_Form1::closeEvent(QCloseEvent* event) {
    if (!Destroyed_) FormDestroy();
    event->accept();
    emit Closed();
}

// The cursor is shown again; the saver saves nothing.
void TPek_Scr_Form1::FormDestroy() {
    Destroyed_ = true;
    Frames_->SetDrawing(false);
    Clock_->Stop();
    if (WatchPoll_) WatchPoll_->stop();
    Blanking_.reset();
    unsetCursor();
}

}  // namespace pek
