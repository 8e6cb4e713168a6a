// Game controllers through SDL's game controller API, read by pekgame beside
// the window's own input (qt/main_game.cpp polls them before each batch of
// ticks). A controller's shoulder buttons are the alternate keys (the left
// one Left, the right one Right), A (the south button) is the action button
// and Start is F3. Controllers plugged in or pulled out while the game runs
// are taken up or let go; without any, or without SDL's controller support
// at all, nothing happens. Only SDL's controller and event parts are started:
// no video, no audio, and none of SDL's signal handlers.
#pragma once
#include <map>

namespace pek {

class GameControllers {
public:
    GameControllers();
    ~GameControllers();
    GameControllers(const GameControllers&) = delete;
    GameControllers& operator=(const GameControllers&) = delete;

    // Whether SDL's controller support started.
    bool Available() const { return Available_; }
    // The controllers taken up now.
    int Count() const { return static_cast<int>(Open_.size()); }

    // Takes up and lets go of controllers, and hands what their buttons did
    // since the last call to the core; with `deliver` false (the game window
    // is not the player's) the presses are dropped.
    void Poll(bool deliver);

private:
    void Open(int deviceIndex);
    void Close(int instanceId);

    bool Available_ = false;
    std::map<int, void*> Open_;  // SDL_GameController* by joystick instance id
};

}  // namespace pek
