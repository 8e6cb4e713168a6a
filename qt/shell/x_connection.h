// Qt's own xcb connection, for the few X calls Qt has no call for (the
// pointer grab and warp, the saver's window queries): null off X11, e.g. on
// the offscreen platform of the tests.
#pragma once

struct xcb_connection_t;

namespace pek {

xcb_connection_t* XConnection();

}  // namespace pek
