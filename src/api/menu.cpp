// The door's menu: the menu bar built from the event table and the tables of
// the scene table in use, in the current language, and the one entry point
// for its commands and the high-score dialog's replay buttons.
#include "api/pek.h"

#include <array>

#include "lang/language.h"
#include "loop/scenes.h"
#include "program/events.h"
#include "program/settings.h"
#include "replay/replay.h"
#include "replay/store.h"
#include "scores/hiscore_dialog.h"

namespace pek::api {

namespace {

// The translation context every menu caption is looked up in.
constexpr const char* MenuContext = "MainMenu";

// The sizes of the window size menu, with their items' names and captions.
struct SizeItem {
    ClientSize Size;
    const char* Name;
    const char* Text;
};
// An item's index here is the argument of Command::ClientSize, and ClientSizes lists the sizes in
// the same order.
constexpr std::array<SizeItem, 3> SizeItems{{
    {{400, 300}, "N400x3001", PEK_TEXT("MainMenu", "ｽﾓｰﾙ(400x300)")},
    {{640, 480}, "N640x4801", PEK_TEXT("MainMenu", "ﾉｰﾏﾙ(640x480)")},
    {{800, 600}, "N800x6001", PEK_TEXT("MainMenu", "ﾗｰｼﾞ(800x600)")},
}};

// Events from the sixth on have no function key (F10 ends the game).
constexpr int EventKeys = 5;

// A flat list in which each Open starts a submenu that a later Close ends; Item returns the new
// entry so the caller can set its check flags, a reference that holds only until the next push.
struct MenuBuilder {
    std::vector<MenuEntry> Entries;

    void Open(const char* name, const char* text) {
        Entries.push_back({.Type = MenuEntry::Menu, .Name = name, .Text = Translate(MenuContext, text)});
    }
    void Close() { Entries.push_back({.Type = MenuEntry::EndMenu}); }
    void Separator(const char* name) { Entries.push_back({.Type = MenuEntry::Separator, .Name = name}); }
    MenuEntry& Item(std::string name, const char* text, Command action, int argument = 0, std::string key = {}) {
        Entries.push_back({.Type = MenuEntry::Item,
                           .Name = std::move(name),
                           .Text = Translate(MenuContext, text),
                           .Shortcut = std::move(key),
                           .Action = action,
                           .Argument = argument});
        return Entries.back();
    }
};

// A language's own name for itself, the same in every language, so that a
// player finds their language whatever the menu is shown in.
std::string Autonym(const std::string& code) {
    if (code == "ja") return "日本語";
    if (code == "en") return "English";
    return code;
}

// Capitalises the code's first letter, which follows the eight letters of "Language": "ja" gives
// "LanguageJa1".
std::string LanguageItemName(const std::string& code) {
    std::string name = "Language" + code;
    name[8] = static_cast<char>(name[8] - 'a' + 'A');
    return name + "1";
}

void GameMenu(MenuBuilder& m) {
    m.Open("File1", PEK_TEXT("MainMenu", "ｹﾞｰﾑ(&G)"));
    m.Item("KS1", PEK_TEXT("MainMenu", "開始(&S)"), Command::StartChallenge, 0, "F2");
    MenuEntry& pause = m.Item("P1", PEK_TEXT("MainMenu", "ﾎﾟｰｽﾞ(&P)"), Command::TogglePause, 0, "F3");
    pause.Checkable = true;
    // The tick shows the pause state when the menu is built; commands that change it report
    // MenuChanged so the menu is built again.
    pause.Checked = IsPaused();
    m.Separator("N2");
    const auto& events = ActiveSceneTable().Events;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const EventExport& e = *events[i];
        // An event with an empty menu name is named after its code; its argument is its index in
        // Events, which StartEvent receives.
        const std::string name = *e.MenuName ? e.MenuName : "Play" + std::string(e.Code);
        // The first five events get F5 to F9, the rest no key.
        const std::string key = i < EventKeys ? "F" + std::to_string(5 + i) : "";
        m.Item(name, e.MenuText, Command::StartEvent, static_cast<int>(i), key);
    }
    m.Separator("N1");
    m.Item("Exit1", PEK_TEXT("MainMenu", "終了(&X)"), Command::Quit, 0, "F10");
    m.Close();
}

// The challenge run's table first, then each event's in the events' order.
void TablesMenu(MenuBuilder& m) {
    const SceneTable& scenes = ActiveSceneTable();
    m.Open("KH1", PEK_TEXT("MainMenu", "ﾊｲｽｺｱ(&S)"));
    auto add = [&m](const ScoreTableInfo& table, const std::string& code) {
        const std::string name = *table.MenuName ? table.MenuName : "Table" + code;
        // The argument is the table's Id, not its place in the menu; RunCommand looks it up with
        // FindScoreTable.
        m.Item(name, table.MenuText, Command::ShowTable, table.Id);
    };
    if (scenes.ChallengeTable) {
        add(*scenes.ChallengeTable, "Challenge");
        // The separator only follows a challenge table, so a scene table without one starts the
        // menu with its events' tables.
        m.Separator("N4");
    }
    for (const EventExport* e : scenes.Events)
        if (e->ScoreTable) add(*e->ScoreTable, std::string(e->Code));
    m.Close();
}

void OptionsMenu(MenuBuilder& m) {
    m.Open("O1", PEK_TEXT("MainMenu", "ｵﾌﾟｼｮﾝ(&O)"));
    m.Item("K5", PEK_TEXT("MainMenu", "ﾊｲｽｺｱの初期化"), Command::ResetTables);
    m.Open("N3", PEK_TEXT("MainMenu", "ｳｲﾝﾄﾞｳｻｲｽﾞの設定"));
    for (std::size_t i = 0; i < SizeItems.size(); ++i)
        m.Item(SizeItems[i].Name, SizeItems[i].Text, Command::ClientSize, static_cast<int>(i));
    m.Close();
    // "Language" in both languages, so that a player who cannot read the
    // other one still finds the way back.
    m.Open("Language1", PEK_TEXT("MainMenu", "言語 (Language)"));
    // Argument -1 lies outside the language list, which PickLanguage takes as the choice to follow
    // the system.
    MenuEntry& system = m.Item("LanguageSystem1", PEK_TEXT("MainMenu", "ｼｽﾃﾑに合わせる"), Command::ChooseLanguage, -1);
    system.Checkable = system.Exclusive = true;
    system.Checked = Language.Choice.empty();
    m.Separator("N6");
    const std::vector<std::string> languages = AvailableLanguages();
    for (std::size_t i = 0; i < languages.size(); ++i) {
        // The caption is replaced by the autonym, so it is never translated.
        MenuEntry& item = m.Item(LanguageItemName(languages[i]), "", Command::ChooseLanguage, static_cast<int>(i));
        item.Text = Autonym(languages[i]);
        item.Checkable = item.Exclusive = true;
        item.Checked = Language.Choice == languages[i];
    }
    // The first Close ends the language submenu, the second the options menu.
    m.Close();
    m.Close();
}

void HelpMenu(MenuBuilder& m) {
    m.Open("Help1", PEK_TEXT("MainMenu", "ﾍﾙﾌﾟ(&H)"));
    m.Item("SearchforHelpOn1", PEK_TEXT("MainMenu", "目次(&C)"), Command::Help, 0, "F1");
    m.Separator("N5");
    m.Item("About1", PEK_TEXT("MainMenu", "ﾊﾞｰｼﾞｮﾝ情報(&A)"), Command::About);
    m.Close();
}

std::string MessageText(const char* source) { return Translate("Messages", source); }

CommandOutcome PlayStoredReplay(int table, int row) {
    // The table is hidden first whatever follows; a table number that is not valid or a row
    // outside 1 to 3 then ends with nothing started and no message.
    CurrentScoreDialog().HideTable();
    CommandOutcome outcome;
    outcome.MenuChanged = true;
    if (!IsTableNumber(table) || row < 1 || row > 3) return outcome;
    const ReplayRead replay = StoredReplay(table, row);
    // A message is asked for both when the stored replay cannot be read and when it will not
    // start; ReplayRefusal words it from the read's result.
    if (!replay.Ok() || !StartReplay(replay)) {
        outcome.Ask = CommandOutcome::ShowMessage;
        outcome.Text = ReplayRefusal(replay);
    }
    return outcome;
}

CommandOutcome PickLanguage(int index) {
    const std::vector<std::string> languages = AvailableLanguages();
    std::string choice;
    // An index of -1 or past the list leaves the choice empty, which means following the system
    // languages.
    if (index >= 0 && static_cast<std::size_t>(index) < languages.size()) choice = languages[static_cast<std::size_t>(index)];
    const std::string before = Language.Current;
    ChooseTextLanguage(choice, Language.System);
    CommandOutcome outcome;
    outcome.MenuChanged = true;
    // Only a change of the language actually in use counts, so picking "system" when it already
    // resolves to the same language reports no change.
    outcome.LanguageChanged = Language.Current != before;
    return outcome;
}

}  // namespace

// Built afresh on every call from the scene table in use, the pause state and the current
// language, in the order Game, High scores, Options, Help.
std::vector<MenuEntry> Menu() {
    MenuBuilder m;
    GameMenu(m);
    TablesMenu(m);
    OptionsMenu(m);
    HelpMenu(m);
    return m.Entries;
}

std::vector<ClientSize> ClientSizes() {
    std::vector<ClientSize> sizes;
    for (const SizeItem& item : SizeItems) sizes.push_back(item.Size);
    return sizes;
}

std::vector<std::string> Languages() { return AvailableLanguages(); }

std::string HelpFile() {
    // The source language uses "pek.html", any other "pek_<code>.html", e.g. "pek_en.html".
    if (Language.Current == SourceLanguage) return "pek.html";
    return "pek_" + Language.Current + ".html";
}

std::string Translate(const char* context, const char* source) { return pek::Translate(context, source); }

std::string UseSystemLanguages(const std::vector<std::string>& systemLanguages) {
    // An empty choice tells ChooseTextLanguage to pick from the system's list.
    return ChooseTextLanguage("", systemLanguages);
}

// `row` matters only for PlayReplay; the outcome tells the window what to do next, such as
// rebuilding the menu, asking something or resizing.
CommandOutcome RunCommand(Command command, int argument, int row) {
    CommandOutcome outcome;
    switch (command) {
        case Command::None:
            break;
        case Command::StartChallenge:
            StartChallengeRun();
            outcome.MenuChanged = true;
            break;
        case Command::TogglePause:
            pek::TogglePause();
            outcome.MenuChanged = true;
            break;
        case Command::StartEvent:
            StartEvent(argument);
            outcome.MenuChanged = true;
            break;
        case Command::Quit:
            outcome.Ask = CommandOutcome::Quit;
            break;
        case Command::ShowTable:
            // An Id that names no table is ignored.
            if (const ScoreTableInfo* table = FindScoreTable(argument)) ShowHighScores(*table);
            break;
        case Command::ResetTables:
            // Only asks; the tables are reset by ConfirmReset once the player agrees.
            outcome.Ask = CommandOutcome::Confirm;
            outcome.Text = MessageText(PEK_TEXT("Messages", "ﾊｲｽｺｱを初期化します"));
            break;
        case Command::ConfirmReset:
            ResetAllHighScores();
            break;
        case Command::ClientSize:
            // An argument outside SizeItems does nothing.
            if (argument >= 0 && static_cast<std::size_t>(argument) < SizeItems.size()) {
                const ClientSize size = SizeItems[static_cast<std::size_t>(argument)].Size;
                StoreClientSize(size.Width, size.Height);
                outcome.Ask = CommandOutcome::ResizeClient;
                outcome.Width = size.Width;
                outcome.Height = size.Height;
            }
            break;
        case Command::ChooseLanguage:
            // Both this and PlayReplay return their own outcome.
            return PickLanguage(argument);
        case Command::Help:
            outcome.Ask = CommandOutcome::ShowHelp;
            outcome.HelpFile = HelpFile();
            // The text is filled with the file's name ahead of time, for the window to show if it
            // finds no such file.
            outcome.Text = FillIn(MessageText(PEK_TEXT("Messages", "ﾍﾙﾌﾟﾌｧｲﾙ %1 が見つかりません")), 1, outcome.HelpFile);
            break;
        case Command::About:
            outcome.Ask = CommandOutcome::ShowAbout;
            break;
        case Command::PlayReplay:
            return PlayStoredReplay(argument, row);
    }
    return outcome;
}

HighScoreView ViewOfTable(int table) {
    // A table number that is not valid gives an empty view.
    const ScoreTableInfo* info = IsTableNumber(table) ? FindScoreTable(table) : nullptr;
    return info ? TableViewWithReplays(*info) : HighScoreView{};
}

}  // namespace pek::api
