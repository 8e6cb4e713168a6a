// SDL's controller events to the core's input calls.
#include "qt/pad/game_controllers.h"

#include <SDL.h>

#include "api/pek.h"

namespace pek {

namespace {

SDL_GameController* Handle(void* p) { return static_cast<SDL_GameController*>(p); }

// The buttons the game uses; the core maps them (the shoulders are the
// alternate keys, A the action, Start the pause).
bool GameButton(int button, api::PadButton& out) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: out = api::PadLeftShoulder; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: out = api::PadRightShoulder; return true;
    case SDL_CONTROLLER_BUTTON_A: out = api::PadA; return true;
    case SDL_CONTROLLER_BUTTON_START: out = api::PadStart; return true;
    default: return false;
    }
}

void ButtonDown(int button) {
    if (api::PadButton pad; GameButton(button, pad)) api::PadButtonDown(pad);
}

void ButtonUp(int button) {
    if (api::PadButton pad; GameButton(button, pad)) api::PadButtonUp(pad);
}

}  // namespace

GameControllers::GameControllers() {
    // The game ends on SIGTERM, SIGINT and SIGHUP its own way.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // No SDL window ever has the focus: the game decides when to listen.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Available_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

GameControllers::~GameControllers() {
    if (!Available_) return;
    for (const auto& [id, controller] : Open_) SDL_GameControllerClose(Handle(controller));
    Open_.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_Quit();
}

void GameControllers::Open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (Open_.count(id)) {
        SDL_GameControllerClose(controller);  // already ours
        return;
    }
    Open_[id] = controller;
}

void GameControllers::Close(int instanceId) {
    const auto it = Open_.find(instanceId);
    if (it == Open_.end()) return;
    SDL_GameControllerClose(Handle(it->second));
    Open_.erase(it);
}

void GameControllers::Poll(bool deliver) {
    if (!Available_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: Open(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: Close(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (deliver && Open_.count(event.cbutton.which)) ButtonDown(event.cbutton.button);
            break;
        case SDL_CONTROLLERBUTTONUP:
            // A release always counts: a press must not stay held.
            if (Open_.count(event.cbutton.which)) ButtonUp(event.cbutton.button);
            break;
        default: break;
        }
    }
}

}  // namespace pek
