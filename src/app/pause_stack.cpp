/*
 * Keeps pause requests in push order, each with the time scale found when it was pushed. This
 * forms a chain: the newest entry restores the scale directly, while an older one hands its saved
 * value to the entry above it.
 */
#include "app/pause_stack.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/input/input.h"

namespace game {

int PauseStack::Push(bool holdControls) {
    if (!engine::Engine::Exists()) return 0;
    PauseStack& stack = engine::Engine::Current().GetService<PauseStack>();
    // Counting up before use makes the first ticket 1, which keeps 0 free to mean no request.
    const int ticket = ++stack.lastTicket_;
    stack.requests_.push_back({ticket, engine::Time::timeScale(), holdControls});
    engine::Time::SetTimeScale(0);
    stack.ApplyControls();
    return ticket;
}

void PauseStack::Release(int ticket) {
    if (ticket == 0 || !engine::Engine::Exists()) return;
    PauseStack& stack = engine::Engine::Current().GetService<PauseStack>();
    auto& requests = stack.requests_;
    auto it = std::find_if(requests.begin(), requests.end(),
                           [ticket](const Request& r) { return r.ticket == ticket; });
    if (it == requests.end()) return;
    // Example: at scale 1, A saves 1 and B then saves 0. Releasing A first gives B the 1 and
    // leaves time stopped; releasing B then restores 1.
    if (it + 1 == requests.end()) {
        engine::Time::SetTimeScale(it->timeScaleBefore);
    } else {
        // The request above now restores what was before this one.
        (it + 1)->timeScaleBefore = it->timeScaleBefore;
    }
    // The erase comes last because it invalidates the iterator used above.
    requests.erase(it);
    stack.ApplyControls();
}

bool PauseStack::IsPaused() {
    return Count() > 0;
}

int PauseStack::Count() {
    if (!engine::Engine::Exists()) return 0;
    const PauseStack* stack = engine::Engine::Current().FindService<PauseStack>();
    return stack ? static_cast<int>(stack->requests_.size()) : 0;
}

void PauseStack::ApplyControls() const {
    // Recomputed over all standing requests, so controls stay held until the last request that
    // asked for it is gone.
    const bool held =
        std::any_of(requests_.begin(), requests_.end(), [](const Request& r) { return r.holdControls; });
    engine::Input::SetControlsHeld(held);
}

}  // namespace game
