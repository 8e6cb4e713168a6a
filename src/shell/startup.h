// The game program's start-up and shutdown sequences, platform-free. The host
// window calls StartUpLoad from its creation and ShutDownSave when it closes.
#pragma once
#include <string>
#include <vector>

#include "base/int32.h"

namespace pek {

struct StartUpResult {
    bool Ok = true;
    std::string Message;  // UTF-8, e.g. "ﾌｧｲﾙ man.ldt が見つかりません", when !Ok
};

// InitWindowState: client size, pen width 4, camera (0, 0, 256), cursor released,
// Shift burst cleared and armed.
void InitWindowState(i32 clientWidth, i32 clientHeight);

// Seeds the generator (from the time of day unless seed is given), builds the
// angle tables, loads the font, enters the title, loads the link shapes and the
// shape table, then the six tables and pek.cfg. A missing drawing file stops
// it before any table or setting is read.
StartUpResult StartUpLoad(bool seedFromClock = true, u32 seed = 1);

// Saves the six tables (kak, hng, tob, ook, gfi, ttl) and pek.cfg. Every file
// is attempted; returns the names of those that could not be written.
std::vector<std::string> ShutDownSave();

}  // namespace pek
