// The saver's command line: the exact, case-sensitive comparisons of the
// first argument in their order, the preview's strict decimal window id and
// the ways an X11 screen-saver daemon starts the saver.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "saver/command_line.h"

namespace pek {
namespace {

TEST(SaverCommandLine, TheFirstArgumentDecides) {
    struct Case {
        std::vector<std::string> Args;
        std::optional<std::string_view> Daemon;
        SaverRequest Want;
        std::uint32_t Window = 0;
    };
    const Case cases[] = {
        {{}, {}, SaverRequest::FullScreen},
        {{"/s"}, {}, SaverRequest::FullScreen},
        {{"-s"}, {}, SaverRequest::FullScreen},
        {{"/c"}, {}, SaverRequest::Settings},
        {{"-c", "123"}, {}, SaverRequest::Settings},
        {{"/a"}, {}, SaverRequest::Password},
        // There is no "-a"; upper case and anything appended start full screen.
        {{"-a"}, {}, SaverRequest::FullScreen},
        {{"/A"}, {}, SaverRequest::FullScreen},
        {{"/C"}, {}, SaverRequest::FullScreen},
        {{"/S"}, {}, SaverRequest::FullScreen},
        {{"/c:1234"}, {}, SaverRequest::FullScreen},
        {{"/sx"}, {}, SaverRequest::FullScreen},
        {{"/p", "4194311"}, {}, SaverRequest::Preview, 4194311},
        {{"-p", "77"}, {}, SaverRequest::Preview, 77},
        {{"/P", "77"}, {}, SaverRequest::FullScreen},
        // The daemon's ways: its window by argument or by the environment.
        {{"-window-id", "0x4a00007"}, {}, SaverRequest::IntoWindow, 0x4a00007},
        {{"-window-id", "12345"}, {}, SaverRequest::IntoWindow, 12345},
        {{"-root"}, {"0x1200003"}, SaverRequest::IntoWindow, 0x1200003},
        {{}, {"4242"}, SaverRequest::IntoWindow, 4242},
        {{"-root"}, {}, SaverRequest::Root},
        // The table comes first, the environment after it.
        {{"/s"}, {"4242"}, SaverRequest::FullScreen},
        {{"/c"}, {"4242"}, SaverRequest::Settings},
        {{"/p", "9"}, {"4242"}, SaverRequest::Preview, 9},
    };
    for (const Case& c : cases) {
        std::string what;
        for (const std::string& a : c.Args) what += a + " ";
        SCOPED_TRACE(what + (c.Daemon ? "XSCREENSAVER_WINDOW=" + std::string(*c.Daemon) : ""));
        const SaverCommand got = ParseSaverCommandLine(c.Args, c.Daemon);
        EXPECT_EQ(got.Request, c.Want);
        EXPECT_EQ(got.Window, c.Window);
        EXPECT_EQ(got.Fault, WindowIdFault::None);
    }
}

TEST(SaverCommandLine, AMissingOrMalformedWindowIdIsRefusedWithItsFault) {
    struct Case {
        std::vector<std::string> Args;
        std::optional<std::string_view> Daemon;
        WindowIdFault Fault;
        const char* BadId = "";  // what the message quotes
    };
    const Case cases[] = {
        {{"/p"}, {}, WindowIdFault::Missing},
        {{"-p", ""}, {}, WindowIdFault::Missing},
        {{"/p", "abc"}, {}, WindowIdFault::NotAnId, "abc"},
        {{"/p", "0x10"}, {}, WindowIdFault::NotAnId, "0x10"},  // the preview's id is decimal
        {{"/p", "-5"}, {}, WindowIdFault::NotAnId, "-5"},
        {{"/p", "+5"}, {}, WindowIdFault::NotAnId, "+5"},
        {{"/p", " 5"}, {}, WindowIdFault::NotAnId, " 5"},
        {{"/p", "12a"}, {}, WindowIdFault::NotAnId, "12a"},
        {{"/p", "0"}, {}, WindowIdFault::NotAnId, "0"},
        {{"/p", "4294967296"}, {}, WindowIdFault::NotAnId, "4294967296"},  // past 32 bits
        {{"/p", "99999999999999999999"}, {}, WindowIdFault::NotAnId, "99999999999999999999"},
        {{"-window-id"}, {}, WindowIdFault::Missing},
        {{"-window-id", "0x"}, {}, WindowIdFault::NotAnId, "0x"},
        {{"-window-id", "0xZZ"}, {}, WindowIdFault::NotAnId, "0xZZ"},
        {{}, {"nonsense"}, WindowIdFault::NotAnId, "nonsense"},
    };
    for (const Case& c : cases) {
        std::string what;
        for (const std::string& a : c.Args) what += "[" + a + "] ";
        SCOPED_TRACE(what);
        const SaverCommand got = ParseSaverCommandLine(c.Args, c.Daemon);
        EXPECT_EQ(got.Request, SaverRequest::Invalid);
        EXPECT_EQ(got.Fault, c.Fault);
        EXPECT_EQ(got.BadId, c.BadId);
    }
    EXPECT_EQ(ParseWindowId("4294967295", false), 4294967295u);
    EXPECT_EQ(ParseWindowId("0xFFFFFFFF", true), 4294967295u);
}

// Only a settings dialog's preview has someone in front of it to read a
// refusal in a message box; under a screen-saver daemon the saver's refusal
// must not wait on a box hidden behind the daemon's window.
TEST(SaverCommandLine, ARefusalMayWaitOnAMessageBoxOnlyForAPreview) {
    struct Case {
        std::vector<std::string> Args;
        std::optional<std::string_view> Daemon;
        bool MayShowBox;
    };
    const Case cases[] = {
        {{"/p"}, {}, true},
        {{"/p", "abc"}, {}, true},
        {{"-p", "0"}, {}, true},
        {{"/p", std::string(131000, '7')}, {}, true},
        {{"-window-id", "0"}, {}, false},
        {{"-window-id", "99999999999"}, {}, false},
        {{"-window-id", std::string(131000, '7')}, {}, false},
        {{"-window-id"}, {}, false},
        {{}, {"abc"}, false},
        {{"-root"}, {"0"}, false},
        // A preview's line started by a daemon is still the daemon's.
        {{"/p", "abc"}, {"4242"}, false},
        {{"/p", "abc", "-root"}, {}, false},
        {{"-p", "0", "-window-id", "5"}, {}, false},
    };
    for (const Case& c : cases) {
        std::string what;
        for (const std::string& a : c.Args) what += "[" + a.substr(0, 20) + "] ";
        SCOPED_TRACE(what + (c.Daemon ? "XSCREENSAVER_WINDOW=" + std::string(*c.Daemon) : ""));
        const SaverCommand got = ParseSaverCommandLine(c.Args, c.Daemon);
        EXPECT_EQ(got.Request, SaverRequest::Invalid);
        EXPECT_EQ(got.MayShowBox, c.MayShowBox);
    }
}

}  // namespace
}  // namespace pek
