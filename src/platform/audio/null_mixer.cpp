/*
 * Keeps voices as plain records in one vector that nothing ticks: whether a voice has finished,
 * and where it stands, is worked out from the clock when someone asks. Play adds a record, and
 * Pause, Resume, SetVolume and the queries by id look it up through Find, which hides voices whose
 * time is up. A paused voice holds its time played, and Resume moves its start so the count goes
 * on from there.
 */
#include "platform/audio/null_mixer.h"

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/core/time.h"

namespace engine {

VoiceId NullMixer::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
    if (!clip || clip->samples() == 0) return 0;
    // Finished voices are cleared out when a new one starts, so the vector does not grow with each
    // effect played.
    Prune();
    Voice v;
    v.id = NextVoiceId();
    v.clip = clip;
    v.volume = std::clamp(volume, 0.0f, 1.0f);
    v.loop = loop;
    v.startMicros = Time::unscaledMicros();
    voices_.push_back(v);
    ++playCount_;
    return v.id;
}

void NullMixer::Stop(VoiceId voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void NullMixer::StopAll() {
    voices_.clear();
}

void NullMixer::Pause(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v || v->paused || Finished(*v)) return;
    // Must come before paused is set: Elapsed returns pausedMicros for a paused voice, so the
    // other order would store the stale value.
    v->pausedMicros = Elapsed(*v);
    v->paused = true;
}

void NullMixer::Resume(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v || !v->paused) return;
    v->paused = false;
    // Paused at 300000 and resumed at clock 900000, the start becomes 600000, so Elapsed gives
    // 300000 again.
    v->startMicros = Time::unscaledMicros() - v->pausedMicros;
}

void NullMixer::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = std::clamp(volume, 0.0f, 1.0f);
}

bool NullMixer::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && !v->paused;
}

bool NullMixer::IsPaused(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->paused;
}

float NullMixer::Position(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v) return 0;
    int64_t played = Elapsed(*v);
    // A 2 s loop that has played 5 s stands at 1 s.
    if (v->loop) played %= v->clip->lengthMicros();
    return static_cast<float>(static_cast<double>(played) * 1e-6);
}

std::vector<NullMixer::Voice> NullMixer::SoundingVoices() const {
    std::vector<Voice> out;
    for (const Voice& v : voices_) {
        if (!v.paused && !Finished(v)) out.push_back(v);
    }
    return out;
}

float NullMixer::VolumeOf(VoiceId voice) const {
    const Voice* v = Find(voice);
    // Real volumes are clamped to 0..1, so -1 cannot be mistaken for one.
    return v ? v->volume : -1.0f;
}

const NullMixer::Voice* NullMixer::Find(VoiceId voice) const {
    if (voice == 0) return nullptr;
    for (const Voice& v : voices_) {
        if (v.id == voice) return Finished(v) ? nullptr : &v;
    }
    return nullptr;
}

// The pointer leads into voices_, so do not keep it across a Play, Stop or StopAll.
NullMixer::Voice* NullMixer::Find(VoiceId voice) {
    return const_cast<Voice*>(static_cast<const NullMixer*>(this)->Find(voice));
}

int64_t NullMixer::Elapsed(const Voice& v) {
    if (v.paused) return v.pausedMicros;
    // A clock that went back (a fresh engine) restarts the count rather than going negative.
    return std::max<int64_t>(0, Time::unscaledMicros() - v.startMicros);
}

bool NullMixer::Finished(const Voice& v) {
    return !v.loop && Elapsed(v) >= v.clip->lengthMicros();
}

void NullMixer::Prune() {
    std::erase_if(voices_, [](const Voice& v) { return Finished(v); });
}

}  // namespace engine
