/*
 * Ties the window's minimised state to one pause-stack request and a list of paused audio sources,
 * both undone on restore. The ticket doubles as the state: nonzero means minimised.
 */
#include "ui/desktop/window_pause.h"

#include "app/pause_stack.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"

namespace game {

void WindowPause::SetMinimised(bool minimised) {
    if (!engine::Engine::Exists()) return;
    WindowPause& self = engine::Engine::Current().GetService<WindowPause>();
    // A repeated state stops here, so a second minimise cannot push another request and overwrite
    // the first ticket.
    if (minimised == (self.ticket_ != 0)) return;
    if (minimised) {
        self.ticket_ = PauseStack::Push(true);
        self.Mute();
    } else {
        self.Unmute();
        PauseStack::Release(self.ticket_);
        self.ticket_ = 0;
    }
}

bool WindowPause::IsMinimised() {
    return engine::Engine::Exists() && engine::Engine::Current().GetService<WindowPause>().ticket_ != 0;
}

void WindowPause::Mute() {
    held_.clear();
    for (engine::AudioSource* source : engine::FindObjectsOfType<engine::AudioSource>()) {
        if (!source->isActiveAndEnabled()) continue;
        source->Pause();
        held_.emplace_back(source);
    }
}

void WindowPause::Unmute() {
    // A source destroyed since Mute gives null here and is skipped.
    for (const engine::WeakRef<engine::AudioSource>& ref : held_)
        if (engine::AudioSource* source = ref.Get()) source->UnPause();
    held_.clear();
}

}  // namespace game
