// The saver's command line, decided in the fixed order of its arguments; the
// window ids are parsed strictly (the entry then checks that the window exists).
#include "saver/command_line.h"

#include <algorithm>

namespace pek {

namespace {

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Assumes c already passed IsHexDigit or a decimal check; any other character gives a meaningless
// value.
int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

SaverCommand WindowCommand(SaverRequest request, const std::string* id, bool hexAllowed) {
    // An absent or empty id is Missing. A present but unparsable one is NotAnId and keeps its text
    // for the message.
    if (!id || id->empty()) return {.Request = SaverRequest::Invalid, .Fault = WindowIdFault::Missing};
    const std::optional<std::uint32_t> window = ParseWindowId(*id, hexAllowed);
    if (!window) return {.Request = SaverRequest::Invalid, .Fault = WindowIdFault::NotAnId, .BadId = *id};
    return {.Request = request, .Window = *window};
}

// The request, by the first argument, then the daemon's ways.
SaverCommand DecideRequest(std::span<const std::string> args, std::optional<std::string_view> daemonWindow) {
    const std::string first = args.empty() ? std::string() : args[0];
    const std::string* second = args.size() > 1 ? &args[1] : nullptr;
    // The first argument decides, checked in this order. "/a" has no dash form, and only
    // "-window-id" accepts hex ids.
    if (first == "/c" || first == "-c") return {.Request = SaverRequest::Settings};
    if (first == "/s" || first == "-s") return {.Request = SaverRequest::FullScreen};
    if (first == "/p" || first == "-p") return WindowCommand(SaverRequest::Preview, second, false);
    if (first == "/a") return {.Request = SaverRequest::Password};
    if (first == "-window-id") return WindowCommand(SaverRequest::IntoWindow, second, true);
    // The daemon's window is used only when the first argument named none of the forms above, and
    // it outranks "-root".
    if (daemonWindow) {
        const std::string id(*daemonWindow);
        return WindowCommand(SaverRequest::IntoWindow, &id, true);
    }
    if (first == "-root") return {.Request = SaverRequest::Root};
    // No arguments, or an unknown one, runs full screen.
    return {.Request = SaverRequest::FullScreen};
}

}  // namespace

std::optional<std::uint32_t> ParseWindowId(std::string_view text, bool hexAllowed) {
    unsigned base = 10;
    // Needs at least one digit after "0x": a bare "0x" stays decimal and fails on the x.
    if (hexAllowed && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    // At most ten digits keep the 64-bit value from overflowing. The range check below then
    // refuses zero and anything a u32 cannot hold, e.g. "4294967296".
    if (text.empty() || text.size() > 10) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        const bool digit = base == 16 ? IsHexDigit(c) : (c >= '0' && c <= '9');
        if (!digit) return std::nullopt;
        value = value * base + static_cast<std::uint64_t>(DigitValue(c));
    }
    if (value == 0 || value > 0xFFFFFFFFu) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

SaverCommand ParseSaverCommandLine(std::span<const std::string> args, std::optional<std::string_view> daemonWindow) {
    SaverCommand command = DecideRequest(args, daemonWindow);
    // A daemon is recognised by its window, or by "-window-id" or "-root" anywhere in the
    // arguments, not only first.
    const bool daemon = daemonWindow || std::ranges::any_of(args, [](const std::string& arg) {
        return arg == "-window-id" || arg == "-root";
    });
    const bool preview = !args.empty() && (args[0] == "/p" || args[0] == "-p");
    // The box is allowed only for a preview that no daemon started.
    command.MayShowBox = preview && !daemon;
    return command;
}

}  // namespace pek
