// The door's saver command line: the core's reading of it as plain values.
#include "api/pek.h"

#include <optional>

#include "saver/command_line.h"

namespace pek::api {

namespace {

// Converts the core's request to the door's. Invalid, and any value not listed, come out as
// Invalid.
SaverRequest RequestOf(pek::SaverRequest request) {
    switch (request) {
        case pek::SaverRequest::FullScreen: return SaverRequest::FullScreen;
        case pek::SaverRequest::Preview: return SaverRequest::Preview;
        case pek::SaverRequest::IntoWindow: return SaverRequest::IntoWindow;
        case pek::SaverRequest::Root: return SaverRequest::Root;
        case pek::SaverRequest::Settings: return SaverRequest::Settings;
        case pek::SaverRequest::Password: return SaverRequest::Password;
        case pek::SaverRequest::Invalid: break;
    }
    return SaverRequest::Invalid;
}

}  // namespace

SaverCommand ParseSaverCommandLine(const std::vector<std::string>& args, const char* daemonWindow) {
    // A null or empty XSCREENSAVER_WINDOW reaches the core as absent, the same as an unset
    // variable. The view borrows the caller's text only for this call.
    const std::optional<std::string_view> daemon =
        daemonWindow && *daemonWindow ? std::optional<std::string_view>(daemonWindow) : std::nullopt;
    const pek::SaverCommand parsed = pek::ParseSaverCommandLine(args, daemon);
    SaverCommand command;
    command.Request = RequestOf(parsed.Request);
    command.Window = parsed.Window;
    // Only the Missing fault sets IdMissing; any other fault leaves it false, with BadId holding
    // the rejected text.
    command.IdMissing = parsed.Fault == WindowIdFault::Missing;
    command.BadId = parsed.BadId;
    command.MayShowBox = parsed.MayShowBox;
    return command;
}

}  // namespace pek::api
