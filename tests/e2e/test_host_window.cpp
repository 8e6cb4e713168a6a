// A plain X window for the saver's end-to-end test: it stands in for the
// preview pane of a display-settings dialog or a screen-saver daemon's
// window. Prints its id in decimal, then waits; destroys the window and ends
// when its standard input closes.
// Usage: pek_test_host_window WIDTH HEIGHT X Y
#include <cstdio>
#include <cstdlib>

#include <xcb/xcb.h>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: pek_test_host_window WIDTH HEIGHT X Y\n");
        return 2;
    }
    const auto width = static_cast<uint16_t>(std::atoi(argv[1]));
    const auto height = static_cast<uint16_t>(std::atoi(argv[2]));
    const auto x = static_cast<int16_t>(std::atoi(argv[3]));
    const auto y = static_cast<int16_t>(std::atoi(argv[4]));
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return 1;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    // A grey background and override-redirect: placed exactly, with no frame.
    const uint32_t values[] = {0x808080, 1};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, x, y, width, height, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT,
                      values);
    const char title[] = "pek test host";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, sizeof title - 1,
                        title);
    xcb_map_window(c, window);
    xcb_flush(c);
    std::printf("%u\n", window);
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    xcb_destroy_window(c, window);
    xcb_flush(c);
    xcb_disconnect(c);
    return 0;
}
