/*
 * Turns two stored preference integers into strength factors for the camera shake and the hurt
 * flash. The setters store a level and push its factor at once, while Apply pushes both from
 * storage, so saved choices take effect only after it has run.
 */
#include "ui/desktop/comfort_options.h"

#include "platform/camera/camera_shake.h"
#include "platform/core/process_state.h"
#include "platform/storage/prefs.h"
#include "player/spine_base.h"

namespace game {

namespace {

ComfortOptions::Level Read(const char* key) {
    // An unset key reads as 0, which is On; a stored 3 or -1 also falls back to On.
    const int v = engine::Prefs::GetInt(key, 0);
    return v >= 0 && v < ComfortOptions::kLevelCount ? static_cast<ComfortOptions::Level>(v)
                                                     : ComfortOptions::Level::On;
}

// Resets the live factors only: the stored levels stay, and Apply brings them back.
void ResetEffects() {
    engine::CameraShake::SetStrengthScale(1);
    SpineBase::flashStrength = 1;
}

[[maybe_unused]] const bool kResetWithTheProcess = engine::ProcessState::RegisterReset(&ResetEffects);

}  // namespace

ComfortOptions::Level ComfortOptions::Shake() {
    return Read(SHAKE_SAVE);
}

ComfortOptions::Level ComfortOptions::Flash() {
    return Read(FLASH_SAVE);
}

void ComfortOptions::SetShake(Level level) {
    engine::Prefs::SetInt(SHAKE_SAVE, static_cast<int>(level));
    engine::CameraShake::SetStrengthScale(Strength(level));
}

void ComfortOptions::SetFlash(Level level) {
    engine::Prefs::SetInt(FLASH_SAVE, static_cast<int>(level));
    SpineBase::flashStrength = Strength(level);
}

// Wraps by remainder: Off gives (2 + 1) % 3 = 0, which is On.
ComfortOptions::Level ComfortOptions::Next(Level level) {
    return static_cast<Level>((static_cast<int>(level) + 1) % kLevelCount);
}

float ComfortOptions::Strength(Level level) {
    switch (level) {
        case Level::On:
            return 1.0f;
        case Level::Reduced:
            return 0.4f;
        case Level::Off:
            return 0.0f;
    }
    return 1.0f;
}

void ComfortOptions::Apply() {
    engine::CameraShake::SetStrengthScale(Strength(Shake()));
    SpineBase::flashStrength = Strength(Flash());
}

}  // namespace game
