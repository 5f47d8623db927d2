/*
 * Keeps the one owning mixer pointer in a function-local static, built on first use; SetMixer
 * turns null into a NullMixer so Mixer can dereference unchecked.
 */
#include "platform/audio/audio.h"

#include "platform/audio/audio_mixer.h"
#include "platform/audio/null_mixer.h"

namespace engine {

namespace {

std::unique_ptr<AudioMixer>& Current() {
    static std::unique_ptr<AudioMixer> mixer = std::make_unique<NullMixer>();
    return mixer;
}

}  // namespace

AudioMixer& Audio::Mixer() {
    return *Current();
}

void Audio::SetMixer(std::unique_ptr<AudioMixer> mixer) {
    Current() = mixer ? std::move(mixer) : std::make_unique<NullMixer>();
}

}  // namespace engine
