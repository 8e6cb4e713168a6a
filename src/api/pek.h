// The core's one door: everything a program that shows the game needs, as
// plain values. The Qt game and saver (qt/), the headless frame tool
// (tools/pekshot.cpp) and the web page (web/) enter the core here and nowhere
// else; the core calls back only through the host contract
// (platform/host.h, included below).
//
// A host, in order:
//   1. installs its Host and ScoreDialog (SetHost, SetScoreDialog);
//   2. starts the game (StartGame) or the saver (StartSaver) and shows the
//      outcome's messages;
//   3. feeds input as it comes (PointerMovedTo/By, ButtonDown/Up, KeyDown/Up,
//      PadButtonDown/Up, FocusLost) and, whenever it is idle, RunDueTicks
//      with its clock; the core runs the due 33 ms ticks and asks for a
//      repaint (Host::Invalidate);
//   4. on its repaint calls DrawFrame and shows the frame's changed tiles
//      through its colours;
//   5. builds its menu from Menu() and hands the chosen item to RunCommand,
//      doing what the command's outcome asks of it;
//   6. at the end calls ShutDown and reports what could not be written.
//
// Nothing here throws, and no call takes a function object: a C export for
// WebAssembly wraps it one to one. Every call runs on the host's one thread.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/host.h"

namespace pek::api {

// Changes whenever a call or a record below changes its meaning.
constexpr int Version = 1;

// --- start-up and shutdown --------------------------------------------------

struct WindowPlace {
    int Left = 20, Top = 20;                    // the window's outer top-left
    int ClientWidth = 640, ClientHeight = 480;  // logical pixels
};

struct StartOptions {
    int ClientWidth = 640, ClientHeight = 480;  // logical pixels of the picture
    double PixelRatio = 1.0;                    // device pixels per logical pixel
    std::uint32_t Seed = 1;                     // SeedFromTimeOfDay in the programs
    std::uint32_t Now = 0;                      // the host's clock, in milliseconds
    // The game's files: the drawing files, and the player's settings and
    // tables with their replays; empty for the working folder.
    std::string DataFolder, SettingsFolder, ScoreFolder;
    // Nothing in the folders is removed, moved or written (tools).
    bool ReadOnly = false;
    // The system's languages, most wanted first ("ja_JP", "en-GB", ...).
    std::vector<std::string> SystemLanguages;
    // The window system's side (platform/host.h); null for none.
    pek::Host* Host = nullptr;
    pek::ScoreDialog* Dialog = nullptr;
};

struct StartOutcome {
    // False: a drawing file is missing, unreadable or damaged; Messages[0]
    // says which, and the program ends after showing it.
    bool Ok = false;
    // To show once each, in this order (damaged or unreadable files).
    std::vector<std::string> Messages;
    // The window as pek.cfg had it (the defaults without one); a host
    // brings it onto its screens.
    WindowPlace Window;
};

// The seed the programs start from: the time of day in milliseconds.
std::uint32_t SeedFromTimeOfDay(int hour, int minute, int second, int millisecond);

// The game: drawing files, tables, replays, pek.cfg and pek.lang read, the
// title running.
StartOutcome StartGame(const StartOptions& options);
// The screen saver: its built-in drawings, its title and clips; no file is
// read or written and it has no menu.
StartOutcome StartSaver(const StartOptions& options);

// The window's last place (null: as start-up read it) goes into pek.cfg; the
// tables, the replays, pek.cfg and pek.lang are written, each crash-safely.
// Returns a message for each file that could not be written, in the
// current language. Nothing is written after a read-only start.
std::vector<std::string> ShutDown(const WindowPlace* place);

// --- time -------------------------------------------------------------------------

constexpr int TickMs = 33;

// Starts the clock at `now` (milliseconds of the host's free-running clock;
// only differences count, its 32-bit wrap is harmless).
void StartClock(std::uint32_t now);
// Runs every tick due at `now` (the input sampled once before them) and then
// asks for one repaint; returns the number run.
int RunDueTicks(std::uint32_t now);
// Milliseconds from `now` to the next tick's due time.
int MsToNextTick(std::uint32_t now);
// How many milliseconds `now` lies past the next tick's due time (negative
// before it), for frame statistics.
int MsPastTickDue(std::uint32_t now);

// --- input ------------------------------------------------------------------------

// Keys the game tells apart; every other key is KeyOther.
enum Key : int { KeyOther = 0, KeySpace, KeyLeft, KeyRight, KeyZ, KeyX, KeyEscape };
// Modifiers held with a key.
enum Modifier : unsigned { ModShift = 1, ModAlt = 2, ModCtrl = 4 };
// A game controller's buttons the game uses.
enum PadButton : int { PadLeftShoulder, PadRightShoulder, PadA, PadStart };

// The pointer's position in the picture's logical pixels (a window whose
// pointer the core centres through the host while it is captured).
void PointerMovedTo(int x, int y);
// The pointer moved by (dx, dy) logical pixels (a locked pointer that reports
// only its movement, as a browser's): the same travel as PointerMovedTo.
void PointerMovedBy(int dx, int dy);
void ButtonDown();
void ButtonUp();
// A key pressed (a held key's repeats included) or released.
void KeyDown(Key key, unsigned modifiers);
void KeyUp(Key key, unsigned modifiers);
void PadButtonDown(PadButton button);
void PadButtonUp(PadButton button);
// The window lost the player (another window or program has the focus): a
// running event pauses.
void FocusLost();

// --- the frame --------------------------------------------------------------------

constexpr int TileSize = 16;  // the side of a tile of the changed-tile map

struct Frame {
    const std::uint8_t* Pixels = nullptr;  // Width x Height, row y at y * Width
    int Width = 0, Height = 0;             // device pixels
    int LogicalWidth = 0, LogicalHeight = 0;
    double PixelRatio = 1.0;
    // The colour of each pixel value, 0xFFRRGGBB.
    const std::uint32_t* Colours = nullptr;
    int Background = 0;  // the value of a cleared pixel
    // Tiles of TileSize x TileSize pixels, row-major, TilesWide to a row (the last
    // column and row may be cut): 1 where the picture may differ from the
    // frame before, 0 where it is the same.
    const std::uint8_t* ChangedTiles = nullptr;
    int TilesWide = 0, TilesHigh = 0;
    std::uint32_t Number = 0;  // frames drawn since the start
};

// The picture is `width` x `height` logical pixels shown at `ratio` device
// pixels each: a new back buffer, the pen fitted to it.
void Resize(int width, int height, double ratio);
// Draws the next frame (the host's repaint) and returns it.
Frame DrawFrame();
// The frame drawn last, without drawing.
Frame LastFrame();

// --- what the window shows around the picture --------------------------------

struct Status {
    bool Started = false;
    bool Paused = false;         // the pause item's check mark
    bool Captured = false;       // the pointer is hidden and held in the picture
    bool ReplayPlaying = false;  // a replay plays: Esc ends it
    bool NameEntryOpen = false;
    int Scene = 0, Phase = 0;    // for traces
    std::string Language;        // the texts' language now ("ja", "en")
};
Status CurrentStatus();

// The input the tick's update read, for a tick probe (SetTickProbe): the
// travel (the alternate keys' part of it apart) and the action button (0 up,
// 1 pressed in that tick, 2 held). After the tick the travel is spent.
struct TickInput {
    int Travel = 0, KeyTravel = 0, Button = 0;
};
TickInput LastTickInput();

// --- the menu -------------------------------------------------------------------

enum class Command : int {
    None,
    StartChallenge,  // F2
    TogglePause,     // F3
    StartEvent,      // F5 ..: Argument is the event's index
    Quit,            // F10
    ShowTable,       // Argument: the table's number
    ResetTables,     // asks first (the outcome's Confirm)
    ConfirmReset,    // the player said yes
    ClientSize,      // Argument: the size's index in ClientSizes()
    ChooseLanguage,  // Argument: -1 the system's, else an index in Languages()
    Help,            // F1
    About,
    PlayReplay,      // Argument: the table's number, Row: 1 .. 3
};

struct MenuEntry {
    enum Kind { Menu, EndMenu, Item, Separator };
    Kind Type = Item;
    std::string Name;      // stable, for tests and styles: "File1", "KS1", "K1" ...
    std::string Text;      // in the current language, '&' before the access key
    std::string Shortcut;  // "F2", or empty
    Command Action = Command::None;
    int Argument = 0;
    bool Checkable = false, Checked = false, Enabled = true;
    // An item of a group of which one is checked (the languages).
    bool Exclusive = false;
};

// The menu bar, in order: a Menu entry opens a menu (top level or nested),
// its items follow, EndMenu closes it. Built from the event table in the
// current language; build it again after a command whose outcome says so.
std::vector<MenuEntry> Menu();

struct ClientSize {
    int Width, Height;
};
std::vector<ClientSize> ClientSizes();
// Japanese first, then every language with a catalogue.
std::vector<std::string> Languages();

// What the host does after a command.
struct CommandOutcome {
    enum Request {
        Nothing,
        Quit,          // close the window (which then calls ShutDown)
        ResizeClient,  // make the picture Width x Height logical pixels
        Confirm,       // ask Text with OK and Cancel; on OK run ConfirmReset
        ShowHelp,      // open the help page HelpFile; Text says when it is missing
        ShowAbout,
        ShowMessage,   // an error message box with Text
    };
    Request Ask = Nothing;
    int Width = 0, Height = 0;
    std::string Text;
    std::string HelpFile;      // "pek.html", "pek_en.html"
    bool MenuChanged = false;  // texts or marks changed: build the menu again
    bool LanguageChanged = false;
};
CommandOutcome RunCommand(Command command, int argument = 0, int row = 0);

// --- the high-score dialog -------------------------------------------------------

// Table `table` (a number from the menu or from a view the dialog shows) as
// the dialog shows it, in the current language; Table stays -1 for a number
// no table has. The dialog asks again when the language changes.
HighScoreView ViewOfTable(int table);

// --- texts --------------------------------------------------------------------------

// Before any start: the texts follow the system's languages (a program's
// messages about its command line). Returns the language chosen.
std::string UseSystemLanguages(const std::vector<std::string>& systemLanguages);
// A text of the program in the current language (`context` and `source` as
// the translations name them); the source itself where none is.
std::string Translate(const char* context, const char* source);
// The help page of the current language.
std::string HelpFile();

// --- the saver's command line ------------------------------------------------

// The screen-saver arguments ("/s", "/p <id>", "/c", "/a" and their dash
// forms) and the ways an X11 screen-saver daemon starts a saver
// ("-window-id <id>", XSCREENSAVER_WINDOW, "-root").
enum class SaverRequest {
    FullScreen,  // "/s", "-s", no argument, anything not listed below
    Preview,     // "/p <id>", "-p <id>": a child window filling the preview pane
    IntoWindow,  // "-window-id <id>" or XSCREENSAVER_WINDOW: a daemon's window
    Root,        // "-root": the desktop behind every window
    Settings,    // "/c", "-c": refused with a message
    Password,    // "/a": refused with a message
    Invalid,     // a window id missing (BadId empty) or not a number (BadId)
};
struct SaverCommand {
    SaverRequest Request = SaverRequest::FullScreen;
    std::uint32_t Window = 0;  // Preview and IntoWindow
    bool IdMissing = false;    // Invalid: no id, or an empty one
    std::string BadId;         // Invalid: the text given as the id
    // A refusal may wait on a message box: only for a settings dialog's
    // preview ("/p", "-p"), never under a screen-saver daemon.
    bool MayShowBox = false;
};
// `args` without the program's name; `daemonWindow` the value of
// XSCREENSAVER_WINDOW, or null when it is not set.
SaverCommand ParseSaverCommandLine(const std::vector<std::string>& args, const char* daemonWindow);

// --- traces and tools ------------------------------------------------------------

// "tick=N scene=S phase=P travel=T keys=K button=B captured=C paused=X" and
// then the running event's record and the challenge points, for tick `tick`
// as the update just saw it (PEK_TRACE).
std::string TickTraceLine(long tick);
// Only the record part of it: " Name=value ..." (pekshot --trace).
std::string TraceOfState();
// Called after each tick's update while the tick's input can still be read;
// null for none. `context` is handed back.
void SetTickProbe(void (*probe)(void* context), void* context);
// The start routines by name ("EnterTitle", "KakStartPlay", ...).
std::vector<std::string> StartNames();
// Runs the start routine of that name; false for a name none has.
bool RunStart(const std::string& name);

// --- replays from files --------------------------------------------------------

struct ReplayFileOutcome {
    bool Ok = false;
    std::string Problem;       // why not, in the current language
    std::string ProblemText;   // why not, in English words for tools
    int ClientWidth = 640, ClientHeight = 480;  // as recorded
};
// Reads a replay file and, when it can be played, plays it at once.
ReplayFileOutcome PlayReplayFile(const std::string& path);
// The same, for the bytes of a file (a file opened in a browser).
ReplayFileOutcome PlayReplayBytes(const std::string& bytes);
// Reads a replay file's recorded client size without playing it.
ReplayFileOutcome PeekReplayFile(const std::string& path);
// The bytes of the replay kept with `row` (1 .. 3) of `table`; empty for none.
std::string StoredReplayBytes(int table, int row);
// The replay that played last ended because its run went another way than
// recorded.
bool ReplayDiverged();

}  // namespace pek::api
