#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

// Turns JSON recipes into clips. A sound recipe layers voices (see SynthVoice); a music recipe
// holds a tempo, a loop length in bars and tracks of note text (see MusicScore) played by an
// instrument or a drum kit, rendered as a seamless stereo loop. Every render is deterministic.
class Synth {
  public:
    // A checked recipe, not yet rendered: its shape, and the (pure, deterministic) render of its
    // interleaved 16-bit PCM, which may throw SynthError (a recipe that renders silence).
    struct Prepared {
        int channels = 1;
        size_t frames = 0;
        std::function<std::vector<int16_t>()> render;
    };

    // Checks a sound or music recipe (music when it has "tracks") without rendering it. Throws
    // SynthError on a malformed recipe.
    static Prepared Prepare(const nlohmann::json& recipe);
    // Reads and checks a recipe file; `text` receives the file's bytes. Errors, also those the
    // render throws later, start with the file's path.
    static Prepared PrepareFile(const std::string& path, std::string& text);
    // A mono clip from {"level": peak, "voices": [...]}. Throws SynthError on a malformed recipe.
    static std::shared_ptr<AudioClip> RenderSound(const nlohmann::json& recipe, std::string name = "sound");
    // A stereo loop from {"tempo", "bars", "tracks": [...]}. Throws SynthError on a malformed recipe.
    static std::shared_ptr<AudioClip> RenderMusic(const nlohmann::json& recipe, std::string name = "music");
    // Reads and renders a recipe file (music when it has "tracks"); the clip is named after the
    // file's stem. Throws SynthError whose message starts with the file's path.
    static std::shared_ptr<AudioClip> RenderFile(const std::string& path);
};

}  // namespace engine
