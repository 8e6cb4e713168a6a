// The core's door as a host sees it: the start with its messages, time and
// input in, the frame out, the menu built from the event table, the commands
// and what they ask of the host, the tables' views and the shutdown save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "api/pek.h"
#include "headless/headless_host.h"

namespace pek {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder named after the test, emptied before and removed after, so
// settings and score files written in one test never reach another; the one headless host serves
// as both the core's host and its dialog.
class ApiTest : public ::testing::Test {
protected:
    HeadlessHost host;
    fs::path dir;

    void SetUp() override {
        // Removing the folder before creating it clears anything an earlier run left under the
        // same test name.
        dir = fs::temp_directory_path() /
              ("pek_api_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A 64 by 48 client with seed 7, drawing files from the build folder, and settings and scores
    // both in the test's folder. The host pointers point into the fixture, so the fixture must
    // outlive any game started with them.
    api::StartOptions Options(std::vector<std::string> languages = {"ja_JP"}) {
        api::StartOptions o;
        o.ClientWidth = 64;
        o.ClientHeight = 48;
        o.Seed = 7;
        o.DataFolder = PEK_BUILD_DIR;
        o.SettingsFolder = o.ScoreFolder = dir.string();
        o.SystemLanguages = std::move(languages);
        o.Host = &host;
        o.Dialog = &host;
        return o;
    }
    // ASSERT_TRUE in a helper that returns void leaves only the helper, so a failed start is
    // reported and the test goes on.
    void Start(std::vector<std::string> languages = {"ja_JP"}) {
        ASSERT_TRUE(api::StartGame(Options(std::move(languages))).Ok);
    }
    // Moves the host's clock on by whole ticks and returns how many ticks the core ran for it:
    // Tick(3) adds 3 * TickMs and is expected to run 3, while Tick(0) moves nothing and runs none.
    int Tick(int ticks = 1) {
        host.Now += static_cast<std::uint32_t>(api::TickMs * ticks);
        return api::RunDueTicks(host.Now);
    }
    // What the update of each tick read, through the tick probe.
    std::vector<api::TickInput> seen;
    // A static function with a void pointer back to the fixture, because the probe takes a plain
    // function and its context rather than a member.
    static void Watch(void* self) { static_cast<ApiTest*>(self)->seen.push_back(api::LastTickInput()); }
    // The probe is set only around one Tick and cleared after it, so later ticks call into no
    // fixture. Anything other than exactly one update seen gives -1 in every field, which no check
    // for a real value passes.
    api::TickInput NextTick() {
        seen.clear();
        api::SetTickProbe(Watch, this);
        Tick();
        api::SetTickProbe(nullptr, nullptr);
        return seen.size() == 1 ? seen[0] : api::TickInput{-1, -1, -1};
    }
    // First entry with that name, or null. The pointer is into the given vector, so with a
    // temporary from api::Menu() it holds only to the end of that expression.
    static const api::MenuEntry* Find(const std::vector<api::MenuEntry>& menu, const std::string& name) {
        for (const api::MenuEntry& e : menu)
            if (e.Name == name) return &e;
        return nullptr;
    }
};

// The data folder is the empty test folder, so the start finds no drawing file and reports which
// one in the language given.
TEST_F(ApiTest, AStartWithoutDrawingFilesSaysWhichInTheSystemsLanguage) {
    struct Case {
        std::vector<std::string> Languages;
        const char* Message;
    };
    const Case cases[] = {{{"ja_JP"}, "ﾌｧｲﾙ hira.ldt が見つかりません"}, {{"en_US"}, "File hira.ldt not found"}};
    for (const Case& c : cases) {
        api::StartOptions o = Options(c.Languages);
        o.DataFolder = dir.string();
        const api::StartOutcome started = api::StartGame(o);
        EXPECT_FALSE(started.Ok);
        ASSERT_EQ(started.Messages.size(), 1u);
        EXPECT_EQ(started.Messages[0], c.Message);
        EXPECT_TRUE(api::ShutDown(nullptr).empty()) << "nothing is written after a failed start";
        EXPECT_TRUE(fs::is_empty(dir));
    }
}

// A 64 by 48 frame split 4 by 3 means 16-pixel tiles. Three ticks in one call ask the host for a
// single repaint.
TEST_F(ApiTest, TheHostsClockRunsTheTicksAndEachFrameSaysWhatChanged) {
    Start();
    EXPECT_EQ(Tick(0), 0);
    EXPECT_EQ(Tick(3), 3);
    EXPECT_EQ(host.InvalidateCalls, 1) << "one repaint per batch";
    const api::Frame first = api::DrawFrame();
    ASSERT_NE(first.Pixels, nullptr);
    ASSERT_NE(first.ChangedTiles, nullptr);
    EXPECT_EQ(first.Width, 64);
    EXPECT_EQ(first.Height, 48);
    EXPECT_EQ(first.TilesWide, 4);
    EXPECT_EQ(first.TilesHigh, 3);
    EXPECT_EQ(first.Colours[0], 0xFF000060u) << "ramp colour 0, dark navy";
    EXPECT_EQ(first.Colours[255], 0xFFFFFFFFu);
    const std::uint32_t number = first.Number;
    // Each DrawFrame numbers its frame one past the last.
    EXPECT_EQ(api::DrawFrame().Number, number + 1);

    // Logical 400 by 300 at ratio 2.0 gives 800 by 600 pixels while the logical width stays 400.
    api::Resize(400, 300, 2.0);
    const api::Frame scaled = api::DrawFrame();
    EXPECT_EQ(scaled.Width, 800);
    EXPECT_EQ(scaled.Height, 600);
    EXPECT_EQ(scaled.LogicalWidth, 400);
    EXPECT_EQ(scaled.PixelRatio, 2.0);
    int changed = 0;
    for (int i = 0; i < scaled.TilesWide * scaled.TilesHigh; ++i) changed += scaled.ChangedTiles[i];
    EXPECT_EQ(changed, scaled.TilesWide * scaled.TilesHigh) << "a new back buffer changes every tile";
}

// A locked pointer's movements add up to the travel the same position would give.
TEST_F(ApiTest, PointerMovementsGiveTheTravelOfThePointReached) {
    Start();
    api::RunCommand(api::Command::StartEvent, 0);
    Tick(60);  // past the countdown
    // Moves of 30 across and 40 up add to a travel of 50, since 30, 40 and 50 make a right
    // triangle.
    api::PointerMovedBy(30, 0);
    api::PointerMovedBy(0, -40);
    EXPECT_EQ(NextTick().Travel, 50);
    // From the centre (32, 24) of the 64 by 48 client, the point 30 across and 40 up is the same
    // place, so the same travel of 50 is expected.
    api::PointerMovedTo(32 + 30, 24 - 40);
    EXPECT_EQ(NextTick().Travel, 50);
}

// Button A counts as button 1 and both shoulders together give the key travel; Start pauses, and
// Esc then leaves the pause in place.
TEST_F(ApiTest, PadButtonsAndEscAreTheGamesKeys) {
    Start();
    api::RunCommand(api::Command::StartEvent, 0);
    Tick(60);
    api::PadButtonDown(api::PadA);
    EXPECT_EQ(NextTick().Button, 1);
    api::PadButtonUp(api::PadA);
    api::PadButtonDown(api::PadLeftShoulder);
    api::PadButtonDown(api::PadRightShoulder);
    EXPECT_EQ(NextTick().KeyTravel, 896) << "the shoulders are the alternate keys";
    api::PadButtonDown(api::PadStart);
    EXPECT_TRUE(api::CurrentStatus().Paused);
    api::KeyDown(api::KeyEscape, 0);
    EXPECT_TRUE(api::CurrentStatus().Paused) << "Esc ends only a replay";
}

// The menu bar from the event table: each event's play with its function
// key, each table, the sizes and the languages, in the current language.
TEST_F(ApiTest, TheMenuComesFromTheEventTable) {
    // Each item is found by its name and checked for text, shortcut, command and argument, so the
    // event table's order inside the menu is not tested.
    Start();
    const std::vector<api::MenuEntry> menu = api::Menu();
    struct Item {
        const char* Name;
        const char* Text;
        const char* Key;
        api::Command Action;
        int Argument;
    };
    const Item items[] = {
        {"KS1", "開始(&S)", "F2", api::Command::StartChallenge, 0},
        {"K1", "かけぬけろ", "F5", api::Command::StartEvent, 0},
        {"K2", "とびばこ", "F6", api::Command::StartEvent, 1},
        {"K10", "ふぁいやー", "F9", api::Command::StartEvent, 4},
        {"Exit1", "終了(&X)", "F10", api::Command::Quit, 0},
        {"K12", "ぺけたくん", "", api::Command::ShowTable, 5},
        {"K9", "ひとなげ", "", api::Command::ShowTable, 3},
        {"N800x6001", "ﾗｰｼﾞ(800x600)", "", api::Command::ClientSize, 2},
        {"LanguageEn1", "English", "", api::Command::ChooseLanguage, 1},
        {"SearchforHelpOn1", "目次(&C)", "F1", api::Command::Help, 0},
    };
    for (const Item& want : items) {
        const api::MenuEntry* got = Find(menu, want.Name);
        ASSERT_NE(got, nullptr) << want.Name;
        EXPECT_EQ(got->Text, want.Text);
        EXPECT_EQ(got->Shortcut, want.Key) << want.Name;
        EXPECT_EQ(got->Action, want.Action) << want.Name;
        EXPECT_EQ(got->Argument, want.Argument) << want.Name;
    }
    // Menus open and close in pairs; the top level is the four menus.
    int depth = 0;
    std::vector<std::string> top;
    // Only a Menu opened at depth 0 is recorded as top level; a negative depth means an EndMenu
    // came without its Menu.
    for (const api::MenuEntry& e : menu) {
        if (e.Type == api::MenuEntry::Menu && depth++ == 0) top.push_back(e.Name);
        if (e.Type == api::MenuEntry::EndMenu) --depth;
        ASSERT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(top, (std::vector<std::string>{"File1", "KH1", "O1", "Help1"}));
}

TEST_F(ApiTest, CommandsSayWhatTheHostDoes) {
    Start();
    struct Case {
        api::Command Command;
        int Argument;
        api::CommandOutcome::Request Ask;
    };
    // Sizes 0 and 3 and tables 3 and 99 show that an argument past the table's end asks nothing of
    // the host instead of failing.
    const Case cases[] = {
        {api::Command::Quit, 0, api::CommandOutcome::Quit},
        {api::Command::About, 0, api::CommandOutcome::ShowAbout},
        {api::Command::ResetTables, 0, api::CommandOutcome::Confirm},
        {api::Command::ClientSize, 0, api::CommandOutcome::ResizeClient},
        {api::Command::ClientSize, 3, api::CommandOutcome::Nothing},  // no such size
        {api::Command::ShowTable, 99, api::CommandOutcome::Nothing},  // no such table
    };
    for (const Case& c : cases)
        EXPECT_EQ(api::RunCommand(c.Command, c.Argument).Ask, c.Ask) << static_cast<int>(c.Command);
    // Size 0 is the 400 by 300 client.
    const api::CommandOutcome small = api::RunCommand(api::Command::ClientSize, 0);
    EXPECT_EQ(small.Width, 400);
    EXPECT_EQ(small.Height, 300);
    const api::CommandOutcome help = api::RunCommand(api::Command::Help);
    EXPECT_EQ(help.HelpFile, "pek.html");

    // The pause item follows the core.
    api::RunCommand(api::Command::StartEvent, 1);
    // Pausing the event started just before changes the menu, and the pause item P1 is then shown
    // checked.
    EXPECT_TRUE(api::RunCommand(api::Command::TogglePause).MenuChanged);
    EXPECT_TRUE(Find(api::Menu(), "P1")->Checked);

    // A table from the menu: the dialog gets its view.
    api::RunCommand(api::Command::ShowTable, 3);
    ASSERT_EQ(host.ShownTables.size(), 1u);
    EXPECT_EQ(host.ShownTables[0].Title, "ひとなげ");
    EXPECT_EQ(host.ShownTables[0].ScoreText[0], "-99999ﾐﾘ");
}

TEST_F(ApiTest, TheLanguageMenuChangesEveryTextAtOnce) {
    Start();
    const api::CommandOutcome english = api::RunCommand(api::Command::ChooseLanguage, 1);
    EXPECT_TRUE(english.LanguageChanged);
    EXPECT_EQ(api::CurrentStatus().Language, "en");
    EXPECT_EQ(Find(api::Menu(), "File1")->Text, "&Game");
    EXPECT_TRUE(Find(api::Menu(), "LanguageEn1")->Checked);
    EXPECT_FALSE(Find(api::Menu(), "LanguageSystem1")->Checked);
    EXPECT_EQ(api::ViewOfTable(0).Title, "Dash up Dogenzaka");
    EXPECT_EQ(api::ViewOfTable(0).RankText[0], "1st");
    EXPECT_EQ(api::RunCommand(api::Command::Help).HelpFile, "pek_en.html");
    // A table number with no table gives a view whose Table is -1.
    EXPECT_EQ(api::ViewOfTable(42).Table, -1);
    // The system's language again (Japanese here).
    EXPECT_TRUE(api::RunCommand(api::Command::ChooseLanguage, -1).LanguageChanged);
    EXPECT_EQ(api::CurrentStatus().Language, "ja");
}

// pek.cfg gets the window's last place; pek.lang only a choice the player
// made, and the next start begins in it.
TEST_F(ApiTest, ShutDownSavesThePlaceAndTheLanguageChoice) {
    Start();
    const api::WindowPlace place{100, 200, 800, 600};
    EXPECT_TRUE(api::ShutDown(&place).empty());
    // The six score tables are each written at 780 bytes even though no score was made in this
    // run.
    EXPECT_EQ(fs::file_size(dir / "pek.cfg"), 16u);
    EXPECT_FALSE(fs::exists(dir / "pek.lang")) << "no choice made";
    for (const char* table : {"kak.hsc", "tob.hsc", "ook.hsc", "hng.hsc", "gfi.hsc", "ttl.hsc"})
        EXPECT_EQ(fs::file_size(dir / table), 780u) << table;

    Start();
    // The outcome of a new start brings back the place given to the shutdown above: left 100 and
    // client height 600.
    const api::StartOutcome again = api::StartGame(Options());
    EXPECT_EQ(again.Window.Left, 100);
    EXPECT_EQ(again.Window.ClientHeight, 600);
    api::RunCommand(api::Command::ChooseLanguage, 1);
    EXPECT_TRUE(api::ShutDown(nullptr).empty());
    std::ifstream lang(dir / "pek.lang");
    std::string code;
    lang >> code;
    EXPECT_EQ(code, "en");
    // With a saved choice of English and a Japanese system, the saved choice wins.
    Start({"ja_JP"});
    EXPECT_EQ(api::CurrentStatus().Language, "en") << "the choice comes before the system's";

    // A read-only start writes nothing.
    fs::remove(dir / "pek.lang");
    api::StartOptions readOnly = Options();
    readOnly.ReadOnly = true;
    ASSERT_TRUE(api::StartGame(readOnly).Ok);
    api::RunCommand(api::Command::ChooseLanguage, 1);
    EXPECT_TRUE(api::ShutDown(&place).empty());
    EXPECT_FALSE(fs::exists(dir / "pek.lang"));
}

TEST_F(ApiTest, TheSaverStartsFromItsBuiltInDrawingsAndWritesNothing) {
    api::StartOptions o = Options();
    o.DataFolder = dir.string();  // nothing there: the saver reads no file
    ASSERT_TRUE(api::StartSaver(o).Ok);
    EXPECT_EQ(Tick(10), 10);
    // The trace shows the saver's title ticks counting the ten run, and is printed in full when
    // the check fails.
    EXPECT_NE(api::TraceOfState().find("SaverTitleTick=10"), std::string::npos) << api::TraceOfState();
    EXPECT_TRUE(api::ShutDown(nullptr).empty());
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(ApiTest, TheSaversCommandLine) {
    struct Case {
        std::vector<std::string> Args;
        const char* Daemon;
        api::SaverRequest Request;
        std::uint32_t Window;
        bool MayShowBox;
    };
    // 4194311 and 0x400007 are the same number, so decimal and hex window ids are both read. An
    // empty daemon string with -root asks for the root window, and /p without an id is Invalid.
    const Case cases[] = {
        {{}, nullptr, api::SaverRequest::FullScreen, 0, false},
        {{"/p", "4194311"}, nullptr, api::SaverRequest::Preview, 4194311, true},
        {{"-window-id", "0x400007"}, nullptr, api::SaverRequest::IntoWindow, 0x400007, false},
        {{"-root"}, "", api::SaverRequest::Root, 0, false},
        {{}, "4194311", api::SaverRequest::IntoWindow, 4194311, false},
        {{"/c"}, nullptr, api::SaverRequest::Settings, 0, false},
        {{"/p"}, nullptr, api::SaverRequest::Invalid, 0, true},
    };
    for (const Case& c : cases) {
        const api::SaverCommand got = api::ParseSaverCommandLine(c.Args, c.Daemon);
        EXPECT_EQ(got.Request, c.Request);
        EXPECT_EQ(got.Window, c.Window);
        EXPECT_EQ(got.MayShowBox, c.MayShowBox);
    }
    // An id that is not a number is kept as text in BadId and is not counted as missing; only /p
    // with nothing after it is IdMissing.
    const api::SaverCommand bad = api::ParseSaverCommandLine({"/p", "abc"}, nullptr);
    EXPECT_FALSE(bad.IdMissing);
    EXPECT_EQ(bad.BadId, "abc");
    EXPECT_TRUE(api::ParseSaverCommandLine({"/p"}, nullptr).IdMissing);
}

}  // namespace
}  // namespace pek
