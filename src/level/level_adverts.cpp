/*
 * Forwards advert requests to the two callbacks held in function-local statics, which SetBackend
 * replaces together. With no rewarded callback the request is answered here, before ShowRewarded
 * returns.
 */
#include "level/level_adverts.h"

#include <utility>

#include "platform/core/process_state.h"

namespace game {

namespace {
// Built on first use, so it exists even when called during another file's static initialisation.
LevelAdverts::InterstitialBackend& interstitialBackend() {
    static LevelAdverts::InterstitialBackend backend;
    return backend;
}
LevelAdverts::RewardedBackend& rewardedBackend() {
    static LevelAdverts::RewardedBackend backend;
    return backend;
}
}  // namespace

void LevelAdverts::ShowInterstitial(std::string_view position) {
    if (interstitialBackend()) interstitialBackend()(position);
}

void LevelAdverts::ShowRewarded(std::string_view position, RewardCallback done) {
    if (rewardedBackend()) {
        // `done` is handed over here, so reporting the result becomes the backend's duty.
        rewardedBackend()(position, std::move(done));
    } else if (done) {
        done(false);
    }
}

void LevelAdverts::SetBackend(InterstitialBackend interstitial, RewardedBackend rewarded) {
    interstitialBackend() = std::move(interstitial);
    rewardedBackend() = std::move(rewarded);
}

// Registered at static initialisation; the reset empties both callbacks, releasing what they
// captured.
[[maybe_unused]] const bool kResetWithTheProcess =
    engine::ProcessState::RegisterReset([] { LevelAdverts::SetBackend({}, {}); });

}  // namespace game
