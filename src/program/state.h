// Every program-wide state record of the core, one line each, and the one
// reset of all of them. The start routine (program/startup.h) resets through
// it; tests use it to begin from a clean program.
#pragma once

namespace pek {

// Platform      platform/host.h        the host and the high-score dialog in use
// Language      lang/language.h        the texts' language, the player's choice, the system's languages
// Random        base/random.h          the generator's seed
// AngleTables   render/angles.h        sine and cosine tables, built at start
// BackBuffer    render/backbuffer.h    the 8-bit picture, the ramp, the remap table
// Pen           render/pen.h           pen colour and width, camera, pen position
// Chain         render/chain.h         the ground line's links, base angle, link shapes
// ShapeTable    render/shapes.h        the figures (man.ldt)
// GlyphTable    text/glyphs.h          the font (hira.ldt)
// LatinTable    text/latin.h           the Latin hand (latin.ldt)
// TextQueues    text/texts.h           floating texts and banners
// Input         loop/input.h           clock, mouse travel, action button, Shift burst, capture
// TickProbe     loop/input.h           the watcher of each tick (traces, tests)
// BeforeTickHook loop/input.h          a replay's recorder or player before each tick
// Scenes        loop/scenes.h          scene table in use, scene id, saved scene, pause mark, challenge flag
// SceneCommandHook, PaintFrameHook  loop/scenes.h  a replay's recorder or player at the commands and frames
// Challenge     loop/challenge.h       the points each event awarded in the challenge run
// HighScores    scores/hiscore.h       the six tables, as loaded, and which files the save leaves alone
// NameEntry     scores/hiscore_dialog.h  whether the modal name entry is open
// EntryHook     scores/hiscore_dialog.h  a replay's recorder or player at a table's entry
// EventWorld    events/event.h         the fade of the event's world drawing
// EventClip     events/event.h         whether attract plays run as the saver's clips; ScenePeriod, fly camera
// <Code>State   events/<code>/         each event's record, cleared through its export (program/events.h)
// Title         title/title.h          the title's animation and the attract counter
// FinalResult   title/challenge.h      the final result's tick
// Saver         saver/saver.h          the saver title's tick and drifting items
// Settings      program/settings.h     window position and client size (pek.cfg), as read and as saved
// SettingsFile  program/settings.h     whether pek.cfg is kept because it could not be read
// Session       program/game_start.h   which program started, its folders, whether it may write
// Replays       replay/replay.h        the recorder, the player, the replays kept with the table rows
// Sound         sound/sound.h          the voices, the sound's own generator, volume, pause, limiter

// Every record above back to its state before start-up: drawing tables empty,
// no back buffer, the title's counters at 0, the tables at their defaults, no
// scene table, the stand-in host and dialog, no hook. Calls no host and
// touches no file.
void ResetAllState();

}  // namespace pek
