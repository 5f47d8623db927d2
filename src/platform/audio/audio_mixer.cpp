/*
 * Counts voice ids up from 1 in one atomic shared by every mixer.
 */
#include "platform/audio/audio_mixer.h"

#include <atomic>

namespace engine {

VoiceId AudioMixer::NextVoiceId() {
    static std::atomic<VoiceId> next{1};
    return next++;
}

}  // namespace engine
