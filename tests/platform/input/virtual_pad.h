#pragma once

#include <SDL.h>

#include <string>

#include "platform/input/input.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/sdl_input_pump.h"

namespace engine::testing {

// A pad made by SDL itself (a virtual joystick in the standard layout): it plugs in and out,
// presses buttons and counts the rumbles asked of it, with no hardware.
class VirtualPad {
  public:
    explicit VirtualPad(const char* name = "Test Pad") {
        SDL_VirtualJoystickDesc d{};
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        d.name = name;
        d.userdata = this;
        d.Rumble = [](void* self, Uint16 low, Uint16) {
            static_cast<VirtualPad*>(self)->rumbles += low > 0 ? 1 : 0;
            return 0;
        };
        const int index = SDL_JoystickAttachVirtualEx(&d);
        id = index >= 0 ? SDL_JoystickGetDeviceInstanceID(index) : -1;
    }
    ~VirtualPad() { Unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // Presses or releases a button by SDL's standard index (SDL_CONTROLLER_BUTTON_*).
    void Set(SDL_GameControllerButton button, bool down) {
        if (SDL_Joystick* j = SDL_JoystickFromInstanceID(id))
            SDL_JoystickSetVirtualButton(j, button, down ? 1 : 0);
    }
    void Unplug() {
        for (int i = 0; id >= 0 && i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id) {
                SDL_JoystickDetachVirtual(i);
                break;
            }
        }
        id = -1;
    }

    SDL_JoystickID id = -1;
    int rumbles = 0;
};

// SDL's controller subsystem for one test, without hidapi (so only virtual pads appear).
class SdlPads {
  public:
    SdlPads() {
        SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
        ok = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    }
    ~SdlPads() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }
    // Every pending SDL event through the pump, then the input frame.
    static void Frame(sdl::SdlInputPump& pump) {
        SDL_GameControllerUpdate();
        SDL_PumpEvents();
        SDL_Event e;
        const sdl::Letterbox box = sdl::Letterbox::Fit(1920, 1080, 1920, 1080);
        while (SDL_PollEvent(&e))
            pump.Handle(e, box, 1920, 1080);
        Input::BeginFrame();
    }
    bool ok = false;
};

}  // namespace engine::testing
