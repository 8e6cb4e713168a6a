// The clip updates of the saver's scene table: each event's update, then the
// fly camera's step of the tick. The saver's dispatcher and the clip starts'
// pre-rolls run them.
#pragma once

namespace pek {

void SaverKakUpdate();
void SaverTobUpdate();
void SaverOokUpdate();
void SaverHngUpdate();
void SaverGfiUpdate();

}  // namespace pek
