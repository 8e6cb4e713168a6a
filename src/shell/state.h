// Every program-wide state record of the core, one line each, and the one
// reset of all of them. The start routine (shell/startup.h) resets through it;
// tests use it to begin from a clean program. Records that belong to a single
// event are listed with their event.
#pragma once

namespace pek {

// Random        base/random.h          the generator's seed
// AngleTables   render/angles.h        sine and cosine tables, built at start
// BackBuffer    render/backbuffer.h    the 8-bit picture, the ramp, the remap table
// Pen           render/pen.h           pen colour and width, camera, pen position
// Chain         render/chain.h         the ground line's links, base angle, link shapes
// ShapeTable    render/shapes.h        the figures (man.ldt)
// GlyphTable    text/glyphs.h          the font (hira.ldt)
// TextQueues    text/texts.h           floating texts and banners
// Input         shell/input.h          clock, mouse travel, action button, Shift burst, capture
// Scenes        shell/scenes.h         scene id, saved scene, pause mark, challenge flag
// Settings      shell/settings.h       window position and client size (pek.cfg)
// HighScores    scores/hiscore.h       the six tables
// NameEntry     scores/hiscore_dialog.h  whether the modal name entry is open
// Title         title/title.h          the title's animation and the attract counter
// Challenge     title/challenge.h      the points each event awarded in the challenge run
// EventWorld    events/event.h         the fade of the event's world drawing
// EventClip     events/event.h         whether attract plays run as the saver's clips; ScenePeriod, fly camera
// KakState      events/kak/kak.h       the street race
// TobState      events/tob/tob.h       the vaulting box
// GfiState      events/gfi/gfi.h       the fire escape
// OokState      events/ook/ook.h       the tug of war
// HngState      events/hng/hng.h       the person throw
// Saver         saver/saver.h          the saver title's tick and drifting items

// Every record above back to its state before start-up: drawing tables empty,
// no back buffer, the title's counters at 0, the tables at their defaults.
// Touches no host and no file.
void ResetAllState();

}  // namespace pek
