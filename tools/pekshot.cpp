// pekshot: runs the game's core without a window (a HeadlessHost), one tick
// per idle call and one frame after every tick, and writes chosen frames as
// PNG; with --saver the screen saver's scene cycle from its built-in tables.
// For looking at scenes, README pictures and end-to-end drawing tests.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "headless/headless_host.h"
#include "loop/input.h"
#include "loop/scenes.h"
#include "loop/trace.h"
#include "apng_writer.h"
#include "pekshot_input.h"
#include "png_writer.h"
#include "program/events.h"
#include "program/game_start.h"
#include "program/saver_start.h"
#include "render/backbuffer.h"
#include "replay/replay.h"
#include "replay/replay_file.h"
#include "saver/builtin_data.h"
#include "saver/saver.h"

namespace pek {
namespace {

constexpr const char* Usage = R"(usage: pekshot [options]

Runs the game without a window from the data files in the working folder
(hira.ldt, latin.ldt, dlch.ldt, man.ldt; the .hsc tables and pek.cfg are read
when present, nothing is written except the requested pictures).

  --saver          run the screen saver instead of the game: its title and
                   clips from the built-in drawing tables (no file is read;
                   --start, --input and --name do not apply)
  --seed N         random seed (default 1)
  --size WxH       client size in logical pixels (default 640x480)
  --ratio R        device pixels per logical pixel, 0.25 .. 8 (default 1), as
                   on a screen scaled by R: the pictures have the client's
                   size times R, drawn at that resolution; the trace is the
                   same at every ratio
  --start NAME     start routine to run after start-up (default EnterTitle)
  --ticks N        number of ticks to run (default: the largest --png tick)
  --png TICK:FILE  write the frame drawn after TICK ticks as PNG; frame 0 is
                   drawn right after the start routine, before any tick, as
                   the game paints its window before the clock first runs.
                   Repeatable.
  --input FILE     one line per tick: "TRAVEL BUTTON" or "TRAVEL BUTTON KEYS",
                   TRAVEL >= 0 being the mouse travel of that tick's sample
                   (seen only while the cursor is captured), BUTTON 0 or 1 (a
                   change becomes a press or release just before that tick)
                   and KEYS the alternate keys pressed just before that tick,
                   in order: L (Left), R (Right), Z and X, e.g. "0 0 LR"; each
                   press of the other side than the last pressed adds 896 to
                   the travel (the first press only picks a side).
                   Empty lines and lines starting with # are skipped. After
                   the last line the travel is 0 and the button stays as it
                   was.
  --name TEXT      what the headless name entry answers (UTF-8, default empty)
  --trace          after each tick and its frame, print one line:
                   "tick=N scene=ID phase=P" (P: the running event's Phase, 0
                   when no event runs), then the running event's state record
                   as Name=value pairs (arrays comma-separated), then
                   "ChallengeMode=0|1 ChallengePoints=kak,tob,ook,hng,gfi"
                   (with --saver instead the saver's SaverTitleTick,
                   ScenePeriod and fly camera)
  --replay FILE    play a replay file (.pekrec) instead: its recorded start,
                   generator state, client size and input, from its first
                   tick until its result has run out (or --ticks); --png
                   ticks count from its start, frame 0 being the frame drawn
                   before its first tick. --trace prints "tick=N scene=ID
                   phase=P travel=T keys=K button=B" and the state as above,
                   one line per tick the run played (a name entry's ticks
                   included). A replay that cannot be read is refused with
                   its reason (exit status 2); --seed, --size, --start,
                   --input, --name and --saver do not apply
  --apng FILE      with --replay: the whole run as an animated PNG, one
                   frame per tick at 30 frames a second
  --list-starts    print the names --start accepts, one per line
  --help           this text

Exit status: 0 done, 1 a data file is missing, a picture cannot be written
or a replay went another way than recorded, 2 a wrong option or input file
(a replay that cannot be read included).
)";

struct Options {
    u32 Seed = 1;
    i32 Width = 640, Height = 480;
    double Ratio = 1.0;
    std::string Start = "EnterTitle";
    long Ticks = -1;
    std::multimap<long, std::string> Pngs;
    std::string InputFile;
    std::string Name;
    bool Trace = false;
    bool Saver = false;
    std::string Replay;
    std::string Apng;
    bool SeedOrSize = false;
};

[[noreturn]] void Fail(const std::string& message, int status = 2) {
    std::cerr << "pekshot: " << message << "\n";
    std::exit(status);
}

// A decimal number such as 2 or 1.25 within 0.25 .. 8, or false.
bool ParseRatio(const std::string& text, double* ratio) {
    const auto point = text.find('.');
    const std::string whole = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    const auto digits = [](const std::string& s) {
        return s.find_first_not_of("0123456789") == std::string::npos;
    };
    if (whole.empty() || whole.size() > 2 || !digits(whole) || fraction.size() > 6 || !digits(fraction) ||
        (point != std::string::npos && fraction.empty()))
        return false;
    const double value = std::stod(text);
    if (value < 0.25 || value > 8) return false;
    *ratio = value;
    return true;
}

Options ParseOptions(int argc, char** argv) {
    Options o;
    auto value = [&](int& i) -> std::string {
        if (i + 1 >= argc) Fail(std::string(argv[i]) + " needs a value");
        return argv[++i];
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        long long n = 0;
        if (arg == "--help" || arg == "-h") {
            std::cout << Usage;
            std::exit(0);
        } else if (arg == "--list-starts") {
            for (const NamedStart& start : StartRoutines()) std::cout << start.Name << "\n";
            std::exit(0);
        } else if (arg == "--seed") {
            if (!ParseNumber(value(i), 0, std::numeric_limits<u32>::max(), &n)) Fail("--seed needs 0 .. 4294967295");
            o.Seed = static_cast<u32>(n);
            o.SeedOrSize = true;
        } else if (arg == "--size") {
            const std::string v = value(i);
            const auto x = v.find('x');
            long long w = 0, h = 0;
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), 4, 16384, &w) ||
                !ParseNumber(v.substr(x + 1), 1, 16384, &h))
                Fail("--size needs WxH, W 4 .. 16384, H 1 .. 16384");
            o.Width = static_cast<i32>(w);
            o.Height = static_cast<i32>(h);
            o.SeedOrSize = true;
        } else if (arg == "--ratio") {
            if (!ParseRatio(value(i), &o.Ratio)) Fail("--ratio needs a decimal number 0.25 .. 8");
        } else if (arg == "--start") {
            o.Start = value(i);
        } else if (arg == "--ticks") {
            if (!ParseNumber(value(i), 0, std::numeric_limits<i32>::max(), &n)) Fail("--ticks needs a count >= 0");
            o.Ticks = static_cast<long>(n);
        } else if (arg == "--png") {
            const std::string v = value(i);
            const auto colon = v.find(':');
            if (colon == std::string::npos || colon + 1 == v.size() ||
                !ParseNumber(v.substr(0, colon), 0, std::numeric_limits<i32>::max(), &n))
                Fail("--png needs TICK:FILE");
            o.Pngs.emplace(static_cast<long>(n), v.substr(colon + 1));
        } else if (arg == "--input") {
            o.InputFile = value(i);
        } else if (arg == "--name") {
            o.Name = value(i);
        } else if (arg == "--trace") {
            o.Trace = true;
        } else if (arg == "--saver") {
            o.Saver = true;
        } else if (arg == "--replay") {
            o.Replay = value(i);
        } else if (arg == "--apng") {
            o.Apng = value(i);
        } else {
            Fail("unknown option " + arg + " (see --help)");
        }
    }
    if (o.Saver && (o.Start != "EnterTitle" || !o.InputFile.empty() || !o.Name.empty()))
        Fail("--saver takes no --start, --input or --name");
    if (!o.Apng.empty() && o.Replay.empty()) Fail("--apng needs --replay");
    if (!o.Replay.empty()) {
        if (o.Saver || o.SeedOrSize || o.Start != "EnterTitle" || !o.InputFile.empty() || !o.Name.empty())
            Fail("--replay takes no --saver, --seed, --size, --start, --input or --name");
        return o;  // --ticks: a limit; none runs it to its end
    }
    const long lastPng = o.Pngs.empty() ? 0 : o.Pngs.rbegin()->first;
    if (o.Ticks < 0) o.Ticks = lastPng;
    if (lastPng > o.Ticks) Fail("--png asks for tick " + std::to_string(lastPng) + " beyond --ticks");
    return o;
}

std::vector<TickInput> ReadInputFile(const std::string& path) {
    std::vector<TickInput> ticks;
    if (path.empty()) return ticks;
    std::ifstream in(path);
    if (!in) Fail("cannot read the input file " + path);
    std::ostringstream text;
    text << in.rdbuf();
    int badLine = 0;
    if (!ParseTickInput(text.str(), ticks, badLine))
        Fail(path + ":" + std::to_string(badLine) + ": expected \"TRAVEL BUTTON\", TRAVEL >= 0, BUTTON 0 or 1");
    return ticks;
}

SceneRoutine FindStart(const std::string& name) {
    if (const SceneRoutine start = FindStartRoutine(name)) return start;
    std::string known;
    for (const NamedStart& start : StartRoutines()) known += std::string(known.empty() ? "" : ", ") + start.Name;
    Fail("unknown start routine " + name + "; known: " + known);
}

// The input of one tick, delivered the way the window would: a press or
// release first, then the alternate keys, then a mouse move that the captured
// sample reads as exactly this travel (and the keys' on top).
void ApplyTickInput(const TickInput& in, bool& buttonDown) {
    if (in.Button != buttonDown) {
        if (in.Button)
            MouseButtonDown();
        else
            MouseButtonUp();
        buttonDown = in.Button;
    }
    static_assert(AlternateKeyTravel == 896, "the --help text names the travel of a key press");
    for (const char key : in.Keys) KeyDown(key == 'L' ? KeyLeft : key == 'R' ? KeyRight : key == 'Z' ? KeyZ : KeyX, 0);
    MouseMovedTo(WrapSub(Input.ClientWidth / 2, in.Travel), Input.ClientHeight / 2);
}

// One line of the trace: the tick, the scene and the running event's Phase,
// the event's state record, then the challenge run's flag and points or, for
// the saver, its own values.
std::string TraceLine(long tick, bool saver) {
    std::string line = "tick=" + std::to_string(tick) + " scene=" + std::to_string(CurrentScene()) +
                       " phase=" + std::to_string(CurrentEventPhase());
    if (!saver) return line + TraceRunningState();
    StateTrace fields;
    if (const EventExport* event = CurrentEvent()) fields.Fields(event->Trace);
    fields.Fields(SaverTraceFields);
    return line + fields.Text;
}

// The game's start (data files, tables and settings read, nothing written)
// and the chosen start routine, or the saver's start from its built-in tables.
void StartRun(const Options& o) {
    if (o.Saver) {
        const StartUpResult started = SaverStartUp(
            {.ClientWidth = o.Width,
             .ClientHeight = o.Height,
             .PixelRatio = o.Ratio,
             .Seed = o.Seed,
             .FillDrawingTables = UnpackBuiltInData});
        if (!started.Ok) Fail(started.Message, 1);
        return;
    }
    const SceneRoutine start = FindStart(o.Start);
    const StartUpResult loaded =
        StartUpLoad({.ClientWidth = o.Width, .ClientHeight = o.Height, .PixelRatio = o.Ratio, .Seed = o.Seed}, {},
                    /*readOnly=*/true);
    if (!loaded.Ok) Fail(loaded.Message, 1);
    start();
}

void WritePngs(const Options& o, long tick) {
    const auto [first, last] = o.Pngs.equal_range(tick);
    for (auto it = first; it != last; ++it)
        if (!WriteBackBufferPng(it->second)) Fail("cannot write " + it->second, 1);
}

// A replay from its file: the game's start as above in the recorded client
// size, then the recorded run; the frames are those the window drew.
int RunReplay(const Options& o) {
    const ReplayRead replay = ReadReplayFile(o.Replay);
    if (!replay.Ok()) Fail(o.Replay + ": " + ReplayProblemText(replay));
    HeadlessHost host;
    UseHeadless(&host);
    const StartUpResult loaded = StartUpLoad(
        {.ClientWidth = replay.Record.ClientWidth, .ClientHeight = replay.Record.ClientHeight}, {}, /*readOnly=*/true);
    if (!loaded.Ok) Fail(loaded.Message, 1);
    StartClock();
    if (!StartReplay(replay)) Fail(o.Replay + ": the replay's start does not fit this game's events");

    ApngWriter apng;
    if (!o.Apng.empty() && !apng.Open(o.Apng, BackBuffer.Width, BackBuffer.Height, 1, 30))
        Fail("cannot write " + o.Apng, 1);
    long traced = 0;
    if (o.Trace)
        TickProbe = [&traced] {
            if (!ReplayPlaying()) return;  // the title's tick after the end
            const InputSample in = ReadInput();
            std::cout << "tick=" << ++traced << " scene=" << CurrentScene() << " phase=" << CurrentEventPhase()
                      << " travel=" << in.Travel << " keys=" << in.KeyTravel << " button=" << in.Button
                      << TraceRunningState() << "\n";
        };
    PaintFrame();
    WritePngs(o, 0);
    if (!o.Apng.empty() && !apng.AddBackBuffer()) Fail("cannot write " + o.Apng, 1);
    long tick = 0;
    while (ReplayPlaying() && (o.Ticks < 0 || tick < o.Ticks)) {
        host.Now += TickMs;
        RunDueTicks();
        if (!ReplayPlaying()) break;
        PaintFrame();
        ++tick;
        WritePngs(o, tick);
        if (!o.Apng.empty() && !apng.AddBackBuffer()) Fail("cannot write " + o.Apng, 1);
    }
    TickProbe = nullptr;
    std::cout.flush();
    if (!o.Apng.empty() && !apng.Close()) Fail("cannot write " + o.Apng, 1);
    if (!o.Pngs.empty() && o.Pngs.rbegin()->first > tick)
        Fail("the replay ended after " + std::to_string(tick) + " ticks, before --png tick " +
             std::to_string(o.Pngs.rbegin()->first));
    if (Replays.Player.HasEnded && Replays.Player.LastEnd == ReplayEnd::Diverged)
        Fail(o.Replay + ": the run went another way than recorded", 1);
    UseHeadless(nullptr);
    return 0;
}

int Run(const Options& o) {
    if (!o.Replay.empty()) return RunReplay(o);
    const std::vector<TickInput> script = ReadInputFile(o.InputFile);
    if (!o.Saver) FindStart(o.Start);  // an unknown name fails before anything runs

    HeadlessHost host;
    host.NameAnswer = o.Name;
    UseHeadless(&host);
    StartRun(o);
    StartClock();
    PaintFrame();
    WritePngs(o, 0);

    bool buttonDown = false;
    for (long tick = 1; tick <= o.Ticks; ++tick) {
        const std::size_t line = static_cast<std::size_t>(tick - 1);
        ApplyTickInput(line < script.size() ? script[line] : TickInput{0, buttonDown}, buttonDown);
        host.Now += TickMs;
        RunDueTicks();
        PaintFrame();
        WritePngs(o, tick);
        if (o.Trace) std::cout << TraceLine(tick, o.Saver) << "\n";
    }
    std::cout.flush();
    UseHeadless(nullptr);
    return 0;
}

}  // namespace
}  // namespace pek

int main(int argc, char** argv) { return pek::Run(pek::ParseOptions(argc, argv)); }
