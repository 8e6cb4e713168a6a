// peksaver's start, platform-free: the core start with the built-in drawing
// tables and the saver's scene table (its title, and each event's attract
// play as a clip). The saver window (qt/saver/) and pekshot --saver call it.
#pragma once
#include "program/startup.h"

namespace pek {

// The saver's scenes: its title and the five events' clips.
extern const SceneTable SaverScenes;

// The core's start with the built-in drawing tables and the saver's scene
// table, then the clips switched on and the first title. It reads no file and
// cannot fail.
StartUpResult SaverStartUp(CoreStart start);

}  // namespace pek
