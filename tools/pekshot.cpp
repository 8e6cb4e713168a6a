// pekshot: runs the game's core without a window, through the core's door
// (api/pek.h) with a host of its own: one tick per idle call and one frame
// after every tick, and writes chosen frames as PNG; with --saver the screen
// saver's scene cycle from its built-in tables. For looking at scenes, README
// pictures and end-to-end drawing tests.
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

#include "api/pek.h"
#include "apng_writer.h"
#include "pekshot_input.h"
#include "png_writer.h"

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

// The host without a window: a clock the runs advance, a cursor that stays
// where it is, and a name entry that answers --name.
class ShotHost final : public Host, public ScoreDialog {
public:
    std::uint32_t Now = 0;
    std::string NameAnswer;

    void CaptureCursor() override {}
    void ReleaseCursor() override {}
    void CentreCursor() override {}
    void Invalidate() override {}
    std::string AskName(const HighScoreView&, int) override { return NameAnswer; }
    void HideTable() override {}
    void ShowTable(const HighScoreView&) override {}
};

struct Options {
    std::uint32_t Seed = 1;
    std::int32_t Width = 640, Height = 480;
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

// The game's or the saver's start as pekshot makes it: nothing written,
// the texts in Japanese, the headless host.
api::StartOptions StartOptionsFor(const Options& o, ShotHost& host) {
    api::StartOptions start;
    start.ClientWidth = o.Width;
    start.ClientHeight = o.Height;
    start.PixelRatio = o.Ratio;
    start.Seed = o.Seed;
    start.Now = host.Now;
    start.ReadOnly = true;
    start.SystemLanguages = {"ja"};
    start.Host = &host;
    start.Dialog = &host;
    return start;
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
            // The names come from the game's scene table, which the start
            // puts in place before it reads any file.
            ShotHost host;
            api::StartGame(StartOptionsFor(Options{}, host));
            for (const std::string& name : api::StartNames()) std::cout << name << "\n";
            std::exit(0);
        } else if (arg == "--seed") {
            if (!ParseNumber(value(i), 0, std::numeric_limits<std::uint32_t>::max(), &n))
                Fail("--seed needs 0 .. 4294967295");
            o.Seed = static_cast<std::uint32_t>(n);
            o.SeedOrSize = true;
        } else if (arg == "--size") {
            const std::string v = value(i);
            const auto x = v.find('x');
            long long w = 0, h = 0;
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), 4, 16384, &w) ||
                !ParseNumber(v.substr(x + 1), 1, 16384, &h))
                Fail("--size needs WxH, W 4 .. 16384, H 1 .. 16384");
            o.Width = static_cast<std::int32_t>(w);
            o.Height = static_cast<std::int32_t>(h);
            o.SeedOrSize = true;
        } else if (arg == "--ratio") {
            if (!ParseRatio(value(i), &o.Ratio)) Fail("--ratio needs a decimal number 0.25 .. 8");
        } else if (arg == "--start") {
            o.Start = value(i);
        } else if (arg == "--ticks") {
            if (!ParseNumber(value(i), 0, std::numeric_limits<std::int32_t>::max(), &n)) Fail("--ticks needs a count >= 0");
            o.Ticks = static_cast<long>(n);
        } else if (arg == "--png") {
            const std::string v = value(i);
            const auto colon = v.find(':');
            if (colon == std::string::npos || colon + 1 == v.size() ||
                !ParseNumber(v.substr(0, colon), 0, std::numeric_limits<std::int32_t>::max(), &n))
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

// An unknown start name fails, listing the known ones.
void CheckStart(const std::string& name, const std::vector<std::string>& known) {
    for (const std::string& start : known)
        if (start == name) return;
    std::string list;
    for (const std::string& start : known) list += std::string(list.empty() ? "" : ", ") + start;
    Fail("unknown start routine " + name + "; known: " + list);
}

// The input of one tick, delivered the way the window would: a press or
// release first, then the alternate keys, then a mouse move that the captured
// sample reads as exactly this travel (and the keys' on top).
void ApplyTickInput(const Options& o, const TickInput& in, bool& buttonDown) {
    if (in.Button != buttonDown) {
        if (in.Button)
            api::ButtonDown();
        else
            api::ButtonUp();
        buttonDown = in.Button;
    }
    for (const char key : in.Keys)
        api::KeyDown(key == 'L' ? api::KeyLeft : key == 'R' ? api::KeyRight : key == 'Z' ? api::KeyZ : api::KeyX, 0);
    // The centre of the client as the core measures travel from it; the
    // subtraction wraps as the core's arithmetic does.
    const std::int64_t x = std::int64_t{o.Width / 2} - in.Travel;
    api::PointerMovedTo(static_cast<std::int32_t>(static_cast<std::uint32_t>(x)), o.Height / 2);
}

// One line of the trace: the tick, the scene and the running event's Phase,
// then the running state as the core writes it.
std::string TraceLine(long tick) {
    const api::Status status = api::CurrentStatus();
    return "tick=" + std::to_string(tick) + " scene=" + std::to_string(status.Scene) +
           " phase=" + std::to_string(status.Phase) + api::TraceOfState();
}

void WritePngs(const Options& o, long tick) {
    const auto [first, last] = o.Pngs.equal_range(tick);
    for (auto it = first; it != last; ++it)
        if (!WriteFramePng(it->second)) Fail("cannot write " + it->second, 1);
}

// The replay's trace: a line per tick the run played (a name entry's ticks
// included), with the input it read.
struct ReplayTrace {
    long Traced = 0;
    static void Probe(void* context) {
        if (!api::CurrentStatus().ReplayPlaying) return;  // the title's tick after the end
        auto* trace = static_cast<ReplayTrace*>(context);
        const api::Status status = api::CurrentStatus();
        const api::TickInput in = api::LastTickInput();
        std::cout << "tick=" << ++trace->Traced << " scene=" << status.Scene << " phase=" << status.Phase
                  << " travel=" << in.Travel << " keys=" << in.KeyTravel << " button=" << in.Button
                  << api::TraceOfState() << "\n";
    }
};

// A replay from its file: the game's start as above in the recorded client
// size, then the recorded run; the frames are those the window drew.
int RunReplay(const Options& o) {
    const api::ReplayFileOutcome peek = api::PeekReplayFile(o.Replay);
    if (!peek.Ok) Fail(o.Replay + ": " + peek.ProblemText);
    ShotHost host;
    Options sized = o;
    sized.Width = peek.ClientWidth;
    sized.Height = peek.ClientHeight;
    sized.Seed = 1;
    const api::StartOutcome started = api::StartGame(StartOptionsFor(sized, host));
    if (!started.Ok) Fail(started.Messages.front(), 1);
    const api::ReplayFileOutcome played = api::PlayReplayFile(o.Replay);
    if (!played.Ok) Fail(o.Replay + ": " + played.ProblemText);

    ApngWriter apng;
    const api::Frame first = api::LastFrame();
    if (!o.Apng.empty() && !apng.Open(o.Apng, first.Width, first.Height, 1, 30)) Fail("cannot write " + o.Apng, 1);
    ReplayTrace trace;
    if (o.Trace) api::SetTickProbe(ReplayTrace::Probe, &trace);
    api::DrawFrame();
    WritePngs(o, 0);
    if (!o.Apng.empty() && !apng.AddFrame(api::LastFrame())) Fail("cannot write " + o.Apng, 1);
    long tick = 0;
    while (api::CurrentStatus().ReplayPlaying && (o.Ticks < 0 || tick < o.Ticks)) {
        host.Now += api::TickMs;
        api::RunDueTicks(host.Now);
        if (!api::CurrentStatus().ReplayPlaying) break;
        api::DrawFrame();
        ++tick;
        WritePngs(o, tick);
        if (!o.Apng.empty() && !apng.AddFrame(api::LastFrame())) Fail("cannot write " + o.Apng, 1);
    }
    api::SetTickProbe(nullptr, nullptr);
    std::cout.flush();
    if (!o.Apng.empty() && !apng.Close()) Fail("cannot write " + o.Apng, 1);
    if (!o.Pngs.empty() && o.Pngs.rbegin()->first > tick)
        Fail("the replay ended after " + std::to_string(tick) + " ticks, before --png tick " +
             std::to_string(o.Pngs.rbegin()->first));
    if (api::ReplayDiverged()) Fail(o.Replay + ": the run went another way than recorded", 1);
    return 0;
}

// The game's start (data files, tables and settings read, nothing written)
// and the chosen start routine, or the saver's start from its built-in tables.
void StartRun(const Options& o, ShotHost& host) {
    if (o.Saver) {
        api::StartSaver(StartOptionsFor(o, host));
        return;
    }
    const api::StartOutcome started = api::StartGame(StartOptionsFor(o, host));
    if (!started.Ok) Fail(started.Messages.front(), 1);
    CheckStart(o.Start, api::StartNames());
    api::RunStart(o.Start);
}

int Run(const Options& o) {
    if (!o.Replay.empty()) return RunReplay(o);
    const std::vector<TickInput> script = ReadInputFile(o.InputFile);

    ShotHost host;
    host.NameAnswer = o.Name;
    StartRun(o, host);
    api::DrawFrame();
    WritePngs(o, 0);

    bool buttonDown = false;
    for (long tick = 1; tick <= o.Ticks; ++tick) {
        const std::size_t line = static_cast<std::size_t>(tick - 1);
        ApplyTickInput(o, line < script.size() ? script[line] : TickInput{0, buttonDown}, buttonDown);
        host.Now += api::TickMs;
        api::RunDueTicks(host.Now);
        api::DrawFrame();
        WritePngs(o, tick);
        if (o.Trace) std::cout << TraceLine(tick) << "\n";
    }
    std::cout.flush();
    return 0;
}

}  // namespace
}  // namespace pek

int main(int argc, char** argv) { return pek::Run(pek::ParseOptions(argc, argv)); }
