/*
 * Switches a laser beam on and off in an endless cycle of delay, opening, active time and closing.
 * Start works out the four waits once and launches Cycle, which uses SetTurnOn for the animator
 * clips and SetBeam for the beam and its particles.
 */
#include "level/laser_cs.h"

#include "app/sound_manager.h"
#include "platform/core/game_object.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_animator.h"
#include "platform/render/sprite_library.h"

namespace game {

namespace {
// Positions in lstClip, so the clips must be listed in this order.
enum Clip : size_t { kShut = 0, kOpening = 1, kClosing = 2 };
}  // namespace

bool LaserCS::IsBeamOn() const {
    return laser && laser->activeSelf();
}

float LaserCS::ClipSeconds(size_t index) const {
    if (!animator || index >= lstClip.size() || animator->fps <= 0) return 0;
    // Frames over frames per second: 6 frames at 12 fps take 0.5 s.
    return static_cast<float>(engine::SpriteLibrary::FrameCount(lstClip[index])) / animator->fps;
}

void LaserCS::Start() {
    waitOpen = ClipSeconds(kOpening);
    waitClose = ClipSeconds(kClosing);
    waitActive = timeOn;
    waitDelay = timeDelay;
    for (engine::SpriteAnimator* a : {animator, animatorTop}) {
        if (!a || lstClip.empty()) continue;
        a->loop = false;
        a->Play(lstClip[kShut]);
    }
    // Keeps a beam left active in the scene dark through the first delay.
    SetBeam(false);
    StartCoroutine(Cycle());
}

void LaserCS::SetTurnOn(bool on) {
    const size_t clip = on ? kOpening : kClosing;
    if (clip >= lstClip.size()) return;
    for (engine::SpriteAnimator* a : {animator, animatorTop})
        if (a) a->Play(lstClip[clip]);
}

void LaserCS::SetBeam(bool on) {
    if (laser) laser->SetActive(on);
    for (engine::ParticleSystem* p : {parTop, parBot}) {
        if (!p) continue;
        if (on) {
            p->Play();
        } else {
            p->Stop();
        }
    }
}

engine::Coroutine LaserCS::Cycle() {
    for (;;) {
        co_await engine::WaitForSeconds(waitDelay);
        SetTurnOn(true);
        co_await engine::WaitForSeconds(waitOpen);
        // The beam comes on after the opening clip has had its time, and below it goes off before
        // the closing clip starts.
        SetBeam(true);
        if (soundOn && SoundManager::HasInstance()) SoundManager::Instance()->PlaySound(soundOn);
        co_await engine::WaitForSeconds(waitActive);
        SetBeam(false);
        SetTurnOn(false);
        co_await engine::WaitForSeconds(waitClose);
    }
}

}  // namespace game
