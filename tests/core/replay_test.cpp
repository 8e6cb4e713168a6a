// Replays: the file's encoding and its reader's refusals, a race recorded
// with live input and played back tick for tick, and the replays kept beside
// the tables (moved with their rows, stale ones removed).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/random.h"
#include "event_fixture.h"
#include "events/kak/kak_local.h"
#include "file_fixtures.h"
#include "loop/trace.h"
#include "program/events.h"
#include "replay/replay.h"
#include "replay/replay_file.h"
#include "replay/store.h"
#include "scores/hiscore.h"
#include "score_tables.h"

namespace pek {
namespace {

namespace fs = std::filesystem;

// A record with every kind of step: ticks with and without travel, keys and
// long frame gaps, a pause and its resume, a nested name entry, and the
// entry that ends it.
ReplayRecord SampleRecord() {
    // The header's Table and Score match the closing EntryBegin, and Ticks counts the five tick
    // steps; the refusals below break these rules one at a time. Points ends at INT32_MAX to cover
    // the full 32-bit range.
    ReplayRecord r;
    r.Start = ReplayChallengeRun;
    r.Seed = 0xDEADBEEF;
    r.ClientWidth = 800;
    r.ClientHeight = 600;
    r.Table = static_cast<i32>(HighScoreKind::Ttl);
    r.Score = 4321;
    r.Rank = 2;
    r.Points = {10, -3, 0, 7, 2147483647};
    AppendTick(r.Stream, {0, ActionUp, 0}, 0);
    // Written as -2147483647 - 1 because 2147483648 does not fit an int; this is INT32_MIN.
    AppendTick(r.Stream, {-2147483647 - 1, ActionPressed, 896}, 14);
    AppendTick(r.Stream, {3840, ActionHeld, -896}, 15);
    AppendPause(r.Stream, 99999);
    AppendResume(r.Stream, 0x80000001u);
    // A name entry nested in the run, for another table with a negative score, closed by the
    // EntryEnd one tick later.
    AppendEntryBegin(r.Stream, static_cast<i32>(HighScoreKind::Kak), -5);
    AppendTick(r.Stream, {1, ActionUp, 0}, 1);
    AppendEntryEnd(r.Stream, 3, 2);
    AppendTick(r.Stream, {0, ActionUp, 0}, 100000);
    // The closing entry, for the header's own table and score, which the reader requires as the
    // last step.
    AppendEntryBegin(r.Stream, r.Table, r.Score);
    r.Ticks = 5;
    return r;
}

TEST(ReplayFile, EveryStepSurvivesTheRoundTrip) {
    const ReplayRecord r = SampleRecord();
    const ReplayRead read = ReadReplayBytes(ReplayFileBytes(r));
    ASSERT_TRUE(read.Ok()) << ReplayProblemText(read);
    EXPECT_EQ(read.Record.Start, r.Start);
    EXPECT_EQ(read.Record.Seed, r.Seed);
    EXPECT_EQ(read.Record.ClientWidth, 800);
    EXPECT_EQ(read.Record.ClientHeight, 600);
    EXPECT_EQ(read.Record.Table, r.Table);
    EXPECT_EQ(read.Record.Score, r.Score);
    EXPECT_EQ(read.Record.Rank, 2);
    EXPECT_EQ(read.Record.Points, r.Points);
    EXPECT_EQ(read.Record.Ticks, 5u);
    // Ten steps: five ticks, the pause, the resume, two EntryBegins and one EntryEnd, in the order
    // appended. So Steps[1] is the INT32_MIN tick and Steps[8] the tick after the nested entry.
    ASSERT_EQ(read.Steps.size(), 10u);
    const ReplayStep& t2 = read.Steps[1];
    EXPECT_EQ(t2.Sample.Travel, -2147483647 - 1);
    EXPECT_EQ(t2.Sample.Button, ActionPressed);
    EXPECT_EQ(t2.Sample.KeyTravel, 896);
    EXPECT_EQ(t2.Frames, 14u);
    EXPECT_EQ(read.Steps[2].Sample.KeyTravel, -896);
    EXPECT_EQ(read.Steps[2].Frames, 15u);
    EXPECT_EQ(read.Steps[3].Kind, ReplayStepKind::Pause);
    EXPECT_EQ(read.Steps[3].Frames, 99999u);
    EXPECT_EQ(read.Steps[4].Kind, ReplayStepKind::Resume);
    EXPECT_EQ(read.Steps[4].Seed, 0x80000001u);
    EXPECT_EQ(read.Steps[5].Kind, ReplayStepKind::EntryBegin);
    EXPECT_EQ(read.Steps[5].Score, -5);
    EXPECT_EQ(read.Steps[7].Kind, ReplayStepKind::EntryEnd);
    EXPECT_EQ(read.Steps[7].Rank, 3);
    EXPECT_EQ(read.Steps[7].Frames, 2u);
    EXPECT_EQ(read.Steps[8].Frames, 100000u);
}

// The header as these bytes show it: eight magic bytes, version 1 as a little-endian word at
// offset 8, and the seed at offset 16, so 0xDEADBEEF is stored EF BE AD DE. The last check is the
// standard CRC-32 check value.
TEST(ReplayFile, IsLittleEndianWithMagicAndVersionFirst) {
    const std::string bytes = ReplayFileBytes(SampleRecord());
    EXPECT_EQ(bytes.substr(0, 8), std::string("PEKREC\r\n"));
    EXPECT_EQ(bytes.substr(8, 4), std::string("\x01\x00\x00\x00", 4));
    EXPECT_EQ(bytes.substr(16, 4), std::string("\xEF\xBE\xAD\xDE", 4)) << "the seed";
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
}

// With the CRC made right again, so that the reader's later checks are reached.
std::string Resealed(std::string bytes) {
    bytes.resize(bytes.size() - 4);
    const u32 crc = Crc32(bytes);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((crc >> (8 * i)) & 0xFF));
    return bytes;
}

// Writes value low byte first at offset; offset + 3 must lie inside bytes, since operator[] checks
// nothing.
std::string WithLe32(std::string bytes, std::size_t offset, u32 value) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// Each bad input must give its problem and no steps at all, so no part of a refused file is handed
// over.
TEST(ReplayFile, RefusesWhatItCannotVouchFor) {
    const std::string good = ReplayFileBytes(SampleRecord());
    auto recordWith = [](auto change) {
        ReplayRecord r = SampleRecord();
        change(r);
        return ReplayFileBytes(r);
    };
    struct Case {
        const char* What;
        std::string Bytes;
        ReplayProblem Problem;
    };
    // The resealed cases read offset 40 as the tick count, 44 as the stream length and 48 as the
    // point count; without resealing, the same change at 40 fails the CRC instead. recordWith goes
    // through the writer, so only the field under test is wrong. Version 2 cut after twelve bytes
    // still reads Newer, so the version is judged before the length.
    const std::vector<Case> cases = {
        {"empty", "", ReplayProblem::Truncated},
        {"the magic cut short", good.substr(0, 5), ReplayProblem::Truncated},
        {"the header cut short", good.substr(0, 30), ReplayProblem::Truncated},
        {"the steps cut short", good.substr(0, good.size() - 9), ReplayProblem::Truncated},
        {"the CRC cut short", good.substr(0, good.size() - 1), ReplayProblem::Truncated},
        {"a PNG", std::string("\x89PNG\r\n\x1a\n", 8) + good.substr(8), ReplayProblem::Foreign},
        {"a text", "TRAVEL BUTTON\n0 0\n", ReplayProblem::Foreign},
        {"version 2", WithLe32(good, 8, 2), ReplayProblem::Newer},
        {"version 2, cut after it", WithLe32(good, 8, 2).substr(0, 12), ReplayProblem::Newer},
        {"version 0", WithLe32(good, 8, 0), ReplayProblem::Damaged},
        {"a byte flipped", WithLe32(good, 40, 6), ReplayProblem::Damaged},
        {"a byte more", good + "x", ReplayProblem::Damaged},
        {"one tick fewer than counted", Resealed(WithLe32(good, 40, 6)), ReplayProblem::Damaged},
        {"a huge stream length", Resealed(WithLe32(good, 44, 0xFFFFFFF0u)), ReplayProblem::Damaged},
        {"too many points", Resealed(WithLe32(good, 48, 1000)), ReplayProblem::Damaged},
        {"rank 0", recordWith([](ReplayRecord& r) { r.Rank = 0; }), ReplayProblem::Damaged},
        {"table 6", recordWith([](ReplayRecord& r) { r.Table = 6; }), ReplayProblem::Damaged},
        {"start -2", recordWith([](ReplayRecord& r) { r.Start = -2; }), ReplayProblem::Damaged},
        {"width 0", recordWith([](ReplayRecord& r) { r.ClientWidth = 0; }), ReplayProblem::Damaged},
        {"header score other than the last entry's",
         recordWith([](ReplayRecord& r) { r.Score += 1; }), ReplayProblem::Damaged},
        {"no entry at the end", recordWith([](ReplayRecord& r) {
             r.Stream.clear();
             AppendTick(r.Stream, {0, ActionUp, 0}, 0);
             // Ticks matches the one tick left, so only the missing closing entry is at fault.
             r.Ticks = 1;
         }),
         ReplayProblem::Damaged},
        {"a pause never resumed", recordWith([](ReplayRecord& r) {
             r.Stream.clear();
             AppendPause(r.Stream, 0);
             AppendEntryBegin(r.Stream, r.Table, r.Score);
             // The stream holds no tick, so Ticks 0 matches and only the unresumed pause is at
             // fault.
             r.Ticks = 0;
         }),
         ReplayProblem::Damaged},
        {"an unknown marker", recordWith([](ReplayRecord& r) { r.Stream.insert(r.Stream.begin(), '\xFF'); }),
         ReplayProblem::Damaged},
        {"a travel of six bytes", recordWith([](ReplayRecord& r) {
             r.Stream.insert(0, "\x04\xFF\xFF\xFF\xFF\xFF\x01", 7);
             // The count grows with the inserted step, so the refusal rests on that step's own
             // bytes.
             r.Ticks += 1;
         }),
         ReplayProblem::Damaged},
    };
    for (const Case& c : cases) {
        const ReplayRead read = ReadReplayBytes(c.Bytes);
        EXPECT_EQ(read.Problem, c.Problem) << c.What;
        EXPECT_TRUE(read.Steps.empty()) << c.What;
    }
}

// The Newer text names the version it found, here 7, and a path that does not exist reads as
// Missing.
TEST(ReplayFile, ProblemsReadAsSentences) {
    ReplayRead newer;
    newer.Problem = ReplayProblem::Newer;
    newer.Version = 7;
    EXPECT_NE(ReplayProblemText(newer).find("newer version"), std::string::npos);
    EXPECT_NE(ReplayProblemText(newer).find('7'), std::string::npos);
    EXPECT_EQ(ReadReplayFile("no-such-file.pekrec").Problem, ReplayProblem::Missing);
}

// ---------------------------------------------------------- record and play

// One trace line per tick through the tick probe (the way PEK_TRACE and
// pekshot --replay see it), paused ticks left out.
class TraceLog {
public:
    std::vector<std::string> Lines;
    // The probe captures this, so the destructor clears it before the object goes. Each test
    // scopes a TraceLog in a block to log only that block's run. A line holds scene, phase, input,
    // running state and seed, so equal lines mean equal state.
    TraceLog() {
        TickProbe = [this] {
            if (CurrentScene() == ScenePaused) return;
            const InputSample in = ReadInput();
            Lines.push_back("scene=" + std::to_string(CurrentScene()) + " phase=" +
                            std::to_string(CurrentEventPhase()) + " travel=" + std::to_string(in.Travel) +
                            " button=" + std::to_string(in.Button) + TraceRunningState() +
                            " seed=" + std::to_string(Random.Seed));
        };
    }
    ~TraceLog() { TickProbe = nullptr; }
};

class ReplayRun : public EventFixture {
protected:
    // The replay hooks go in after the base set-up, and Restart installs them again after starting
    // the core afresh.
    void SetUp() override {
        EventFixture::SetUp();
        InstallReplayHooks();
    }

    // A race with live input: a pause in the countdown, rubbing of varying
    // strength, a press now and then; the name entry answers at once.
    void PlayRace() {
        host.NameAnswer = "PEKE";
        StartEvent(EventKak);
        Tick();
        Tick(200, Button::Press);
        TogglePause();
        Ticks(3, 500);
        TogglePause();
        // Runs up to 2000 ticks until Phase is -1. Travel climbs from 2000 to 3813 in steps of 37,
        // repeating every 50 ticks, with a press on every 40th.
        for (int i = 0; i < 2000 && KakState.Phase >= 0; ++i) Tick(2000 + 37 * (i % 50), i % 40 == 0 ? Button::Press : Button::Up);
        ASSERT_EQ(KakState.Phase, -1) << "the goal";
        // The result reaches the table some ticks after the goal, so ticking goes on until one row
        // has been asked for.
        for (int i = 0; i < 200 && host.AskedRows.empty(); ++i) Tick();
        ASSERT_EQ(host.AskedRows.size(), 1u) << "the result entered the table";
    }

    // Plays `replay` from a fresh start with another seed until it is over;
    // the ticks it ran.
    int Play(const ReplayRead& replay) {
        // EXPECT, not ASSERT, because gtest's ASSERT macros return and need a void function.
        EXPECT_TRUE(StartReplay(replay));
        int ticks = 0;
        // The 5000-tick cap makes a replay that never ends fail the comparison instead of hanging;
        // each pass advances the host clock one tick and runs what is due.
        while (ReplayPlaying() && ticks < 5000) {
            host.Now += TickMs;
            RunDueTicks(host.Now);
            PaintFrame();
            ++ticks;
        }
        return ticks;
    }

    void Restart() {
        ReleaseMouse();
        // A fresh core with seed 7, so trace lines, which hold the seed, match the live ones only
        // if the replay restores its own seed and input.
        const StartUpResult started =
            StartCore({.ClientWidth = 64,
                       .ClientHeight = 48,
                       .Seed = 7,
                       .DataFolder = PEK_BUILD_DIR,
                       .Host = &host,
                       .Dialog = &host},
                      GameScenes);
        ASSERT_TRUE(started.Ok);
        InstallReplayHooks();
        StartClock(host.Now);
    }
};

TEST_F(ReplayRun, APlayedRaceIsKeptWithItsRowAndPlaysBackTickForTick) {
    std::vector<std::string> live;
    {
        TraceLog log;
        PlayRace();
        live = log.Lines;
    }
    // Row 1 of the Kak table now holds the race's result; its replay sits at row 1 and there is
    // none at row 2.
    const i32 score = TableOf(HighScoreKind::Kak)[0].Score;
    ASSERT_TRUE(HasStoredReplay(KakScoreTable.Id, 1));
    EXPECT_FALSE(HasStoredReplay(KakScoreTable.Id, 2));
    const ReplayRead replay = StoredReplay(KakScoreTable.Id, 1);
    ASSERT_TRUE(replay.Ok()) << ReplayProblemText(replay);
    EXPECT_EQ(replay.Record.Score, score);
    EXPECT_EQ(replay.Record.Rank, 1);
    EXPECT_EQ(replay.Record.Start, EventKak);

    Restart();
    // Read after the restart, so the later check shows the replay entered nothing into the new
    // core's table.
    const i32 defaultScore = TableOf(HighScoreKind::Kak)[0].Score;
    std::vector<std::string> played;
    {
        TraceLog log;
        Play(replay);
        played = log.Lines;
    }
    // Only the first Ticks lines are compared. The live log also holds the ticks run after the
    // result.
    ASSERT_GE(played.size(), replay.Record.Ticks);
    ASSERT_GE(live.size(), replay.Record.Ticks);
    for (std::size_t i = 0; i < replay.Record.Ticks; ++i) ASSERT_EQ(played[i], live[i]) << "tick " << i + 1;
    EXPECT_EQ(KakState.TimeMs, score) << "the state the result left";
    EXPECT_EQ(CurrentScene(), SceneTitle) << "a replay ends on the title";
    EXPECT_EQ(TableOf(HighScoreKind::Kak)[0].Score, defaultScore) << "a replay never enters a table";
    EXPECT_EQ(host.AskedRows.size(), 1u) << "no name asked during the replay";
    EXPECT_FALSE(HasStoredReplay(KakScoreTable.Id, 1));
}

// A whole challenge run: the events' own entries inside it, with ticks
// running while each name is typed, as in the window's dialog.
TEST_F(ReplayRun, AChallengeRunWithItsNameEntriesPlaysBackTickForTick) {
    // Every table starts from its defaults, so each event's result inside the run, and the run's
    // own, takes row 1.
    for (const ScoreTableInfo* table : ScoreTablesInFileOrder()) ResetHighScores(*table);
    host.NameAnswer = "PEKE";
    int nested = 0;
    // Runs five ticks with mouse moves while each name prompt is open, so input arrives during the
    // entry as it does under the window's dialog.
    host.WhileNameEntryOpen = [&] {
        for (int i = 0; i < 5; ++i) {
            MouseMovedTo(WrapSub(Input.ClientWidth / 2, 700 * i), Input.ClientHeight / 2);
            host.Now += TickMs;
            RunDueTicks(host.Now);
            PaintFrame();
            ++nested;
        }
    };
    std::vector<std::string> live;
    {
        TraceLog log;
        StartChallengeRun();
        for (int t = 1; t <= 20000 && CurrentScene() != SceneTitle; ++t)
            Tick(3000 + (t * 37) % 1500, t % 12 < 2 ? Button::Hold : Button::Up);
        live = log.Lines;
    }
    host.WhileNameEntryOpen = nullptr;
    ASSERT_EQ(CurrentScene(), SceneTitle);
    ASSERT_GT(host.AskedRows.size(), 1u) << "the events' entries inside the run";
    ASSERT_TRUE(HasStoredReplay(TtlScoreTable.Id, 1));
    const ReplayRead replay = StoredReplay(TtlScoreTable.Id, 1);
    ASSERT_TRUE(replay.Ok()) << ReplayProblemText(replay);
    EXPECT_EQ(replay.Record.Start, ReplayChallengeRun);
    EXPECT_EQ(replay.Record.Score, TableOf(HighScoreKind::Ttl)[0].Score);
    int entries = 0;
    // Each EntryEnd closes one event's nested entry, so there is one per event.
    for (const ReplayStep& step : replay.Steps) entries += step.Kind == ReplayStepKind::EntryEnd;
    EXPECT_EQ(entries, static_cast<int>(GameEvents.size())) << "each event's result offered inside the run";
    const std::size_t asked = host.AskedRows.size();
    // An event's row taken inside the run keeps the run up to that result.
    const ReplayRead kak = StoredReplay(KakScoreTable.Id, 1);
    ASSERT_TRUE(kak.Ok()) << ReplayProblemText(kak);
    EXPECT_EQ(kak.Record.Start, ReplayChallengeRun);
    EXPECT_EQ(kak.Record.Score, TableOf(HighScoreKind::Kak)[0].Score);
    EXPECT_LT(kak.Record.Ticks, replay.Record.Ticks);

    Restart();
    std::vector<std::string> played;
    {
        TraceLog log;
        Play(replay);
        played = log.Lines;
    }
    EXPECT_EQ(Replays.Player.LastEnd, ReplayEnd::Finished);
    const std::size_t before = replay.Record.Ticks - 1;  // the ticks before the final entry
    ASSERT_GE(played.size(), before);
    ASSERT_GE(live.size(), before);
    for (std::size_t i = 0; i < before; ++i) ASSERT_EQ(played[i], live[i]) << "tick " << i + 1;
    EXPECT_EQ(host.AskedRows.size(), asked) << "no name asked by the replay";
    // The whole run was played, yet every table keeps its default top score.
    for (const ScoreTableInfo* table : ScoreTablesInFileOrder())
        EXPECT_EQ(TableOf(*table)[0].Score, table->DefaultScore) << table->FileName;
}

TEST_F(ReplayRun, EscEndsItOnTheTitleAndTheCursorStaysFree) {
    PlayRace();
    const ReplayRead replay = StoredReplay(KakScoreTable.Id, 1);
    Restart();
    ASSERT_TRUE(StartReplay(replay));
    for (int i = 0; i < 30; ++i) {
        host.Now += TickMs;
        RunDueTicks(host.Now);
        PaintFrame();
    }
    EXPECT_EQ(CurrentScene(), SceneKakPlay);
    // A replay never captures the mouse; only starting an event of one's own does, as the last
    // check shows.
    EXPECT_FALSE(Input.Captured) << "the mouse stays free";
    EXPECT_FALSE(host.CursorCaptured);
    StopReplay();
    EXPECT_FALSE(ReplayPlaying());
    EXPECT_EQ(CurrentScene(), SceneTitle);
    StartEvent(EventKak);
    EXPECT_TRUE(Input.Captured) << "a run of one's own captures again";
}

TEST_F(ReplayRun, ARunOfOnesOwnEndsTheReplayAndIsRecorded) {
    PlayRace();
    const ReplayRead replay = StoredReplay(KakScoreTable.Id, 1);
    Restart();
    ASSERT_TRUE(StartReplay(replay));
    Ticks(10);
    EXPECT_FALSE(Recording()) << "a replay is not recorded";
    // Starting an event mid-replay stops the replay and starts recording the new event.
    StartEvent(EventTob);
    EXPECT_FALSE(ReplayPlaying());
    EXPECT_EQ(Replays.Player.LastEnd, ReplayEnd::Stopped);
    EXPECT_TRUE(Recording());
    EXPECT_EQ(Replays.Recorder.Record.Start, EventTob);
    EXPECT_TRUE(Input.Captured);
}

TEST_F(ReplayRun, APauseDuringTheReplayChangesNothingInIt) {
    PlayRace();
    const ReplayRead replay = StoredReplay(KakScoreTable.Id, 1);
    Restart();
    ASSERT_TRUE(StartReplay(replay));
    for (int i = 0; i < 50; ++i) {
        host.Now += TickMs;
        RunDueTicks(host.Now);
        PaintFrame();
        // Pauses on the 21st pass and resumes on the 31st; the replay must still finish with the
        // recorded time.
        if (i == 20) TogglePause();
        if (i == 30) TogglePause();
    }
    while (ReplayPlaying()) {
        host.Now += TickMs;
        RunDueTicks(host.Now);
        PaintFrame();
    }
    EXPECT_EQ(KakState.TimeMs, replay.Record.Score);
    EXPECT_EQ(Replays.Player.LastEnd, ReplayEnd::Finished);
}

TEST_F(ReplayRun, AnEventLeftWithoutAResultKeepsNothing) {
    StartEvent(EventKak);
    Ticks(20, 1000);
    EXPECT_TRUE(Recording());
    // Going back to the title ends the recording after the next tick, and no row gets a replay.
    ReturnToTitle();
    Tick();
    EXPECT_FALSE(Recording());
    for (int row = 1; row <= 3; ++row) EXPECT_FALSE(HasStoredReplay(KakScoreTable.Id, row));
}

// ---------------------------------------------------------- kept beside the tables

class ReplayStore : public EventFixture {
protected:
    std::string dir;
    void SetUp() override {
        EventFixture::SetUp();
        // mkdtemp fills in the XXXXXX inside pattern's own buffer and returns null on failure, so
        // pattern then names the new directory.
        std::string pattern = (fs::temp_directory_path() / "pekreplaysXXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        fs::remove_all(dir);
        EventFixture::TearDown();
    }
    static const ScoreTableInfo& Kak() { return ScoreTableOf(HighScoreKind::Kak); }
    std::string Path(int row) const { return dir + "/replays/kak-" + std::to_string(row) + ".pekrec"; }

    // A result `score` entered as the game enters it, with a replay of it.
    static void Enter(i32 score) {
        // EnterHighScoreRow gives the row taken, above 0 when entered. A replay holding only the
        // closing entry is enough for KeepReplayAtRow to file it at that row.
        const int rank = EnterHighScoreRow(Kak(), score);
        ASSERT_GT(rank, 0);
        ReplayRecord r;
        r.Table = static_cast<i32>(HighScoreKind::Kak);
        r.Score = score;
        r.Rank = rank;
        AppendEntryBegin(r.Stream, r.Table, score);
        KeepReplayAtRow(Kak(), rank, &r);
    }
    // Gives the header score of the row's file on disk; EXPECT is used because ASSERT cannot
    // return a value.
    i32 ScoreIn(int row) const {
        const ReplayRead read = ReadReplayFile(Path(row));
        EXPECT_TRUE(read.Ok()) << "row " << row << ": " << ReplayProblemText(read);
        return read.Record.Score;
    }
};

TEST_F(ReplayStore, ReplaysMoveDownWithTheirRowsAndTheLastDropsOut) {
    // false is the writable load; the read-only load passes true, later on.
    LoadStoredReplays(ScoreTablesInFileOrder().Span(), dir, false);
    Enter(30000);
    // A lower Kak score ranks higher: 29000 takes row 1 and pushes 30000, with its replay, down to
    // row 2.
    Enter(29000);
    ASSERT_TRUE(SaveStoredReplays().empty());
    EXPECT_EQ(testing::NamesIn(dir + "/replays"), (std::vector<std::string>{"kak-1.pekrec", "kak-2.pekrec"}));
    EXPECT_EQ(ScoreIn(1), 29000);
    EXPECT_EQ(ScoreIn(2), 30000);

    // The next start finds them on the disk and moves them from there.
    ResetHighScores(Kak());
    // The top two rows get the saved scores, so the files match their rows when loaded again.
    TableOf(HighScoreKind::Kak)[0].Score = 29000;
    TableOf(HighScoreKind::Kak)[1].Score = 30000;
    LoadStoredReplays(ScoreTablesInFileOrder().Span(), dir, false);
    ASSERT_TRUE(HasStoredReplay(KakScoreTable.Id, 1));
    ASSERT_TRUE(HasStoredReplay(KakScoreTable.Id, 2));
    // Two better results push each replay down two rows: 29000 goes from row 1 to row 3, and the
    // file of 30000 goes.
    Enter(28000);
    Enter(27000);
    ASSERT_TRUE(SaveStoredReplays().empty());
    EXPECT_EQ(ScoreIn(1), 27000);
    EXPECT_EQ(ScoreIn(2), 28000);
    EXPECT_EQ(ScoreIn(3), 29000);
    EXPECT_EQ(testing::NamesIn(dir + "/replays").size(), 3u) << "no temporary left";
}

TEST_F(ReplayStore, AFileThatDoesNotMatchItsRowIsRemovedAtStart) {
    fs::create_directories(dir + "/replays");
    auto write = [&](int row, const std::string& bytes) { std::ofstream(Path(row), std::ios::binary) << bytes; };
    const HighScoreTable rows = TableOf(HighScoreKind::Kak);
    auto recordOf = [](i32 score, HighScoreKind table) {
        ReplayRecord r;
        r.Table = static_cast<i32>(table);
        r.Score = score;
        r.Rank = 1;
        AppendEntryBegin(r.Stream, r.Table, score);
        return ReplayFileBytes(r);
    };
    write(1, recordOf(rows[0].Score, HighScoreKind::Kak));       // matches
    write(2, recordOf(rows[1].Score + 1, HighScoreKind::Kak));   // another score
    write(3, "not a replay at all");
    std::ofstream(dir + "/replays/tob-1.pekrec", std::ios::binary)
        << recordOf(TableOf(HighScoreKind::Tob)[0].Score, HighScoreKind::Kak);  // another table's
    std::string newer = recordOf(TableOf(HighScoreKind::Ook)[1].Score, HighScoreKind::Ook);
    // Offset 8 is the version word, so this Ook record is from a newer version.
    newer[8] = 9;
    std::ofstream(dir + "/replays/ook-2.pekrec", std::ios::binary) << newer;

    // Loading removes the files that name another score, belong to another table or are not
    // replays, and keeps the matching one and the newer one.
    LoadStoredReplays(ScoreTablesInFileOrder().Span(), dir, false);
    EXPECT_EQ(testing::NamesIn(dir + "/replays"), (std::vector<std::string>{"kak-1.pekrec", "ook-2.pekrec"}));
    EXPECT_TRUE(HasStoredReplay(KakScoreTable.Id, 1));
    EXPECT_FALSE(HasStoredReplay(KakScoreTable.Id, 2));
    EXPECT_EQ(StoredReplay(OokScoreTable.Id, 2).Problem, ReplayProblem::Newer) << "kept, and refused when played";

    // Read-only (pekshot) leaves everything as it lies.
    write(2, "stale");
    // With true, the stale file stays, and saving after a new entry writes and removes nothing.
    LoadStoredReplays(ScoreTablesInFileOrder().Span(), dir, true);
    EXPECT_EQ(testing::NamesIn(dir + "/replays").size(), 3u);
    Enter(1);
    EXPECT_TRUE(SaveStoredReplays().empty());
    EXPECT_EQ(testing::NamesIn(dir + "/replays").size(), 3u);
}

TEST_F(ReplayStore, TheResetOfTheTablesRemovesTheirReplays) {
    LoadStoredReplays(ScoreTablesInFileOrder().Span(), dir, false);
    Enter(30000);
    ASSERT_TRUE(SaveStoredReplays().empty());
    // Resetting the tables drops their replays at once, and the next save removes the files.
    ResetAllHighScores();
    EXPECT_FALSE(HasStoredReplay(KakScoreTable.Id, 1));
    ASSERT_TRUE(SaveStoredReplays().empty());
    EXPECT_TRUE(testing::NamesIn(dir + "/replays").empty());
}

}  // namespace
}  // namespace pek
