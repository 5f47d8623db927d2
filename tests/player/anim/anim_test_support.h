#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/sound_manager.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/null_mixer.h"
#include "platform/core/game_object.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skeleton_json.h"

namespace game::testing_anim {

// Skeleton data with two plain animations of known length: "short" (0.5 s) and "long" (1 s),
// "short" with an event "step" at 0.25 s.
inline std::shared_ptr<const engine::SkeletonData> TinySkeleton() {
    const char* text = R"({
      "bones": [ {"name": "root"} ],
      "slots": [ {"name": "body", "bone": "root", "attachment": "body"} ],
      "skins": { "a": { "body": { "body": {"sprite": "builtin/white"} } } },
      "animations": {
        "short": { "duration": 0.5, "bones": { "root": { "rotate": [ {"time": 0, "angle": 0}, {"time": 0.5, "angle": 10} ] } },
                   "events": [ {"time": 0.25, "name": "step"} ] },
        "long": { "duration": 1.0, "bones": { "root": { "rotate": [ {"time": 0, "angle": 0}, {"time": 1, "angle": 10} ] } } }
      } })";
    std::string error;
    return engine::SkeletonJson::Parse(text, "tiny.json", error);
}

// A one-second silent clip with a name, to tell sounds apart.
inline std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    return std::make_shared<engine::AudioClip>(name, 1,
                                               std::vector<int16_t>(engine::AudioClip::kSampleRate, 0));
}

// A silent mixer that remembers what plays, and a sound manager playing through it.
class SoundProbe {
  public:
    SoundProbe() {
        auto mixer = std::make_unique<engine::NullMixer>();
        mixer_ = mixer.get();
        engine::Audio::SetMixer(std::move(mixer));
        engine::GameObject* go = engine::GameObject::Create("SoundManager");
        auto* source = go->AddComponent<engine::AudioSource>();
        auto* manager = go->AddComponent<SoundManager>();
        manager->soundAudioSource = source;
    }
    ~SoundProbe() { engine::Audio::SetMixer(nullptr); }

    // Names of the clips started since creation (or the last Clear), oldest first.
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const auto& v : mixer_->SoundingVoices())
            if (v.clip) names.push_back(v.clip->name());
        return names;
    }
    void Clear() { mixer_->StopAll(); }

  private:
    engine::NullMixer* mixer_ = nullptr;
};

}  // namespace game::testing_anim
