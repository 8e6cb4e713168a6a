// The saver's command line: the screen-saver arguments ("/s", "/p <id>",
// "/c", "/a" and their dash forms, compared exactly and case-sensitively),
// and the ways an X11 screen-saver daemon starts a saver ("-window-id <id>",
// XSCREENSAVER_WINDOW, "-root"). The saver's entry (qt/main_saver.cpp) calls
// it after its single-instance test.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pek {

enum class SaverRequest {
    FullScreen,  // "/s", "-s", no argument, anything not listed below
    Preview,     // "/p <id>", "-p <id>": a child window filling the preview pane
    IntoWindow,  // "-window-id <id>" or XSCREENSAVER_WINDOW: a daemon's window
    Root,        // "-root": the desktop behind every window
    Settings,    // "/c", "-c": refused with a message
    Password,    // "/a": refused with a message
    Invalid,     // a window id missing or not a number: Fault says which
};

// What was wrong with an Invalid request's window id.
enum class WindowIdFault {
    None,
    Missing,  // no id, or an empty one
    NotAnId,  // BadId is not a window id
};

struct SaverCommand {
    SaverRequest Request = SaverRequest::FullScreen;
    std::uint32_t Window = 0;  // Preview and IntoWindow
    WindowIdFault Fault = WindowIdFault::None;  // Invalid: what was wrong
    std::string BadId{};                        // NotAnId: the text given as the id
    // A refusal of the window id may wait on a message box: only for "/p"
    // and "-p" (a settings dialog's preview, with someone in front of it),
    // never under a screen-saver daemon ("-window-id", XSCREENSAVER_WINDOW
    // or "-root" anywhere), whose window hides any box: there the refusal is
    // printed and the saver ends at once.
    bool MayShowBox = false;
};

// `args` without the program name; `daemonWindow` the value of
// XSCREENSAVER_WINDOW when it is set. The first argument decides, compared
// with "/c", "-c", "/s", "-s", "/p", "-p", "/a" in that order; otherwise
// "-window-id", then a daemon's window, then "-root"; otherwise full screen.
SaverCommand ParseSaverCommandLine(std::span<const std::string> args, std::optional<std::string_view> daemonWindow);

// A window id: "/p" takes decimal digits only; a daemon's id may also be
// hexadecimal with "0x". Zero, signs, spaces and values past 32 bits are
// refused.
std::optional<std::uint32_t> ParseWindowId(std::string_view text, bool hexAllowed);

}  // namespace pek
