// The language of the texts: which language a player's system and choice
// give, the choice kept in pek.lang, the catalogue's lookups with their
// counts and placeholders, and the tables' titles and scores worded in each
// language (under Japanese exactly as the core's own texts).
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "lang/language.h"
#include "program/settings.h"
#include "program/state.h"
#include "scores/hiscore.h"
#include "score_tables.h"
#include "text/sjis.h"

namespace pek {
namespace {

namespace fs = std::filesystem;

using Names = std::vector<std::string>;

class LanguageTest : public ::testing::Test {
protected:
    // Language is global; resetting it after each test keeps one test's choice from reaching the
    // next.
    void TearDown() override { Language = LanguageState{}; }
};

TEST_F(LanguageTest, TheSystemsLanguagesChooseOneTheProgramHas) {
    struct Case {
        const char* What;
        Names Preferred;
        const char* Want;
    };
    // What the window system gives for LANG=ja_JP.UTF-8, en_US.UTF-8, C.UTF-8 ...
    const Case cases[] = {
        {"LANG=ja_JP", {"ja-JP", "ja-Jpan-JP", "ja"}, "ja"},
        {"LANG=en_US", {"en-US", "en-Latn-US", "en"}, "en"},
        {"LANG=C", {"C"}, "en"},
        {"LANG=de_DE", {"de-DE", "de-Latn-DE", "de"}, "en"},
        {"LANGUAGE=fr:ja: the first the program has", {"fr", "fr-Latn-FR", "fr-FR", "ja", "ja-JP"}, "ja"},
        {"LANGUAGE=en:ja", {"en", "ja"}, "en"},
        {"POSIX locale names", {"ja_JP.UTF-8"}, "ja"},
        {"upper case", {"JA"}, "ja"},
        {"POSIX", {"POSIX", "ja"}, "ja"},
        {"no languages given (a test, a tool)", {}, "ja"},
    };
    // A list with neither ja nor en gives en, as for C or de, and only an empty list gives ja;
    // matching ignores case and any region or encoding after the language, and C or POSIX ahead of
    // a known language is passed over.
    for (const Case& c : cases) EXPECT_EQ(ChooseLanguage(c.Preferred), c.Want) << c.What;
}

TEST_F(LanguageTest, AStoredChoiceComesBeforeTheSystems) {
    struct Case {
        const char* Choice;
        Names System;
        const char* Want;
    };
    // An empty choice leaves the pick to the system's list, a known choice wins over that list,
    // and an unknown one such as de falls back to the system's pick.
    const Case cases[] = {
        {"", {"ja-JP"}, "ja"},
        {"", {"en-US"}, "en"},
        {"ja", {"en-US"}, "ja"},
        {"en", {"ja-JP"}, "en"},
        {"de", {"ja-JP"}, "ja"},  // a choice the program no longer has: the system's
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StartLanguage(c.Choice, c.System), c.Want) << c.Choice;
        EXPECT_EQ(ChooseTextLanguage(c.Choice, c.System), c.Want);
        // Both calls set the current language, and Choice keeps the stored choice just as it was
        // given, even de.
        EXPECT_EQ(Language.Current, c.Want);
        EXPECT_EQ(Language.Choice, c.Choice);
    }
    // These are the program's languages, Japanese first.
    EXPECT_EQ(AvailableLanguages(), (Names{"ja", "en"}));
}

TEST_F(LanguageTest, PekLangHoldsOneCodeOrNothing) {
    const fs::path dir = fs::temp_directory_path() / "pek_lang_test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / LanguageFileName).string();
    const auto write = [&path](const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; };
    const auto read = [&path] {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    struct Case {
        const char* File;
        const char* Want;
    };
    // A code the program has is read with or without a trailing newline; an empty file, a locale
    // name or a path reads as no choice.
    const Case cases[] = {{"en\n", "en"}, {"ja", "ja"}, {"", ""}, {"en_US.UTF-8\n", ""}, {"../../x\n", ""}};
    EXPECT_EQ(LoadLanguageChoice(path), "") << "no file: the system's";
    for (const Case& c : cases) {
        write(c.File);
        EXPECT_EQ(LoadLanguageChoice(path), c.Want) << c.File;
    }
    // Stored and read back; the system's language removes the file.
    EXPECT_TRUE(SaveLanguageChoice(path, "en"));
    EXPECT_EQ(read(), "en\n");
    EXPECT_TRUE(SaveLanguageChoice(path, ""));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(SaveLanguageChoice(path, "")) << "nothing to remove is no failure";
    fs::create_directory(path);
    EXPECT_EQ(LoadLanguageChoice(path), "") << "a folder is no choice";
    EXPECT_FALSE(SaveLanguageChoice(path, "")) << "a folder in its place cannot be removed";
    fs::remove_all(dir);
}

TEST_F(LanguageTest, LookupsFallBackToTheSourceAndFillTheirPlaces) {
    ChooseTextLanguage("en", {});
    // Translate looks a text up by context and source text; an unknown text or context gives back
    // the source unchanged, and under Japanese every lookup gives back its source.
    EXPECT_EQ(Translate("MainMenu", "ｹﾞｰﾑ(&G)"), "&Game");
    EXPECT_EQ(Translate("MainMenu", "no such text"), "no such text");
    EXPECT_EQ(Translate("NoSuchContext", "ｹﾞｰﾑ(&G)"), "ｹﾞｰﾑ(&G)") << "the context is part of the key";
    ChooseTextLanguage("ja", {});
    EXPECT_EQ(Translate("MainMenu", "ｹﾞｰﾑ(&G)"), "ｹﾞｰﾑ(&G)");

    // FillIn replaces every %n for the given n only: filling 2 leaves %1 in place, and each %1 in
    // a text is replaced.
    EXPECT_EQ(FillIn("ﾌｧｲﾙ %1 が壊れています (%2 に残しました)", 2, "b"), "ﾌｧｲﾙ %1 が壊れています (b に残しました)");
    EXPECT_EQ(FillIn("%1 and %1", 1, "x"), "x and x");
    EXPECT_EQ(FillIn("%10 %1", 1, "x"), "%10 x") << "%10 is not %1 and a 0";
    EXPECT_EQ(FillIn("%1", 1, "%2"), "%2") << "a value is not searched again";
}

// Every table's title and scores: Japanese exactly as the core writes them
// in the picture, English in words.
TEST_F(LanguageTest, ScoresReadInEachLanguage) {
    // Zero, small counts, the thousand boundaries, negative values and both i32 extremes.
    const i32 scores[] = {0, 1, 7, 999, 1000, 3007, 12345, 99999, 100000, -1, -500, -99999, INT32_MAX, INT32_MIN};
    // With no language chosen, every title translates to itself and every caption is the core's
    // Shift JIS score text turned into UTF-8.
    for (const HighScoreKind kind : HighScoreFileOrder) {
        const ScoreTableInfo& table = ScoreTableOf(kind);
        EXPECT_EQ(Translate("HighScores", table.Title), table.Title);
        for (const i32 score : scores)
            EXPECT_EQ(ScoreCaption(table.Unit, score), SjisTextToUtf8(ScoreText(table.Unit, score))) << score;
    }
    ChooseTextLanguage("en", {});
    struct Case {
        HighScoreKind Kind;
        i32 Score;
        const char* Want;
    };
    // Times in milliseconds read as seconds with three decimals, so 12345 gives 12.345 s and -500
    // gives -0.500 s; tiers and points take the singular only for 1 or -1, with 0 in the plural,
    // and millimetres have one form.
    const Case cases[] = {
        {HighScoreKind::Kak, 12345, "12.345 s"},   {HighScoreKind::Ook, 99999, "99.999 s"},
        {HighScoreKind::Kak, 3007, "3.007 s"},     {HighScoreKind::Kak, -500, "-0.500 s"},
        {HighScoreKind::Tob, 1, "1 tier"},         {HighScoreKind::Tob, 0, "0 tiers"},
        {HighScoreKind::Tob, 12, "12 tiers"},      {HighScoreKind::Tob, INT32_MIN, "-2147483648 tiers"},
        {HighScoreKind::Gfi, 1200, "1200 mm"},     {HighScoreKind::Hng, -99999, "-99999 mm"},
        {HighScoreKind::Ttl, 1, "1 point"},        {HighScoreKind::Ttl, 100000, "100000 points"},
        {HighScoreKind::Ttl, -1, "-1 point"},
    };
    for (const Case& c : cases) EXPECT_EQ(ScoreCaption(ScoreTableOf(c.Kind).Unit, c.Score), c.Want);
    // Each table's English title must differ from its Japanese one and from every other table's
    // English title.
    std::vector<std::string> titles;
    for (const HighScoreKind kind : HighScoreFileOrder) {
        const std::string title = Translate("HighScores", ScoreTableOf(kind).Title);
        EXPECT_NE(title, ScoreTableOf(kind).Title) << "every title has its English";
        EXPECT_EQ(std::count(titles.begin(), titles.end(), title), 0) << title;
        titles.push_back(title);
    }
    EXPECT_EQ(Translate("HighScores", KakScoreTable.Title), "Dash up Dogenzaka");
}

}  // namespace
}  // namespace pek
