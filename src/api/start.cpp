// The door's start-up and shutdown: the game's and the saver's starts with
// their messages worded in the player's language, and the shutdown save.
#include "api/pek.h"

#include "base/random.h"
#include "lang/language.h"
#include "loop/input.h"
#include "program/game_start.h"
#include "program/saver_start.h"
#include "program/settings.h"

namespace pek::api {

namespace {

// Translates `source` in the "Messages" context, then puts `file` in place of %1. Callers fill any
// %2 afterwards.
std::string Message(const char* source, const std::string& file) {
    return FillIn(Translate("Messages", source), 1, file);
}

// Only the fields the core start takes are copied. Now, the user folders and ReadOnly are handled
// by StartGame and StartSaver themselves.
CoreStart CoreStartOf(const StartOptions& o) {
    return {.ClientWidth = o.ClientWidth,
            .ClientHeight = o.ClientHeight,
            .PixelRatio = o.PixelRatio,
            .Seed = o.Seed,
            .DataFolder = o.DataFolder,
            .Host = o.Host,
            .Dialog = o.Dialog,
            .SystemLanguages = o.SystemLanguages};
}

// Each table that start-up found damaged, with where it was kept, and each
// table or pek.cfg that is there but could not be read, with the reason.
void AddFileMessages(const GameStartUpResult& started, std::vector<std::string>& messages) {
    // A damaged table whose copy was kept elsewhere gets the longer message, with KeptAs in %2.
    // Otherwise only the name is given.
    for (const DamagedFile& f : started.Damaged) {
        if (f.KeptAs.empty())
            messages.push_back(Message(PEK_TEXT("Messages", "ﾌｧｲﾙ %1 が壊れています"), f.Name));
        else
            messages.push_back(
                FillIn(Message(PEK_TEXT("Messages", "ﾌｧｲﾙ %1 が壊れています (%2 に残しました)"), f.Name), 2, f.KeptAs));
    }
    // The read error's code is turned into words for %2.
    for (const UnreadableFile& f : started.Unreadable)
        messages.push_back(
            FillIn(Message(PEK_TEXT("Messages", "ﾌｧｲﾙ %1 を読めません (%2)"), f.Path), 2, ReadErrorWords(f.ReadError)));
}

}  // namespace

std::uint32_t SeedFromTimeOfDay(int hour, int minute, int second, int millisecond) {
    return pek::SeedFromTimeOfDay(hour, minute, second, millisecond);
}

StartOutcome StartGame(const StartOptions& options) {
    const UserFolders folders{.SettingsFolder = options.SettingsFolder, .ScoreFolder = options.ScoreFolder};
    const GameStartUpResult started = StartUpLoad(CoreStartOf(options), folders, options.ReadOnly);
    StartOutcome outcome;
    outcome.Ok = started.Ok;
    // A failed load returns only the core's message. The window keeps its defaults and the clock
    // is not started.
    if (!started.Ok) {
        outcome.Messages.push_back(started.Message);
        return outcome;
    }
    AddFileMessages(started, outcome.Messages);
    // The settings now hold what pek.cfg had, or their defaults.
    outcome.Window = {Settings.Left, Settings.Top, Settings.ClientWidth, Settings.ClientHeight};
    pek::StartClock(options.Now);
    return outcome;
}

// Unlike the game, the saver starts its clock even after a failed start. Its window is simply the
// size it was given.
StartOutcome StartSaver(const StartOptions& options) {
    const StartUpResult started = SaverStartUp(CoreStartOf(options));
    StartOutcome outcome;
    outcome.Ok = started.Ok;
    if (!started.Ok) outcome.Messages.push_back(started.Message);
    outcome.Window.ClientWidth = options.ClientWidth;
    outcome.Window.ClientHeight = options.ClientHeight;
    pek::StartClock(options.Now);
    return outcome;
}

std::vector<std::string> ShutDown(const WindowPlace* place) {
    std::vector<std::string> messages;
    // Returns an empty list unless a session started with Session.Game set, so a saver session
    // saves nothing.
    if (!Session.Started || !Session.Game) return messages;
    ReleaseMouse();
    // A null place keeps the stored place and size untouched.
    if (place) {
        StoreWindowPlace(place->Left, place->Top);
        StoreClientSize(place->ClientWidth, place->ClientHeight);
    }
    // Each file name that ShutDownSave reports as unwritten becomes one translated message.
    for (const std::string& file : ShutDownSave(Session.Folders))
        messages.push_back(Message(PEK_TEXT("Messages", "ﾌｧｲﾙ %1 に書き込めません"), file));
    return messages;
}

}  // namespace pek::api
