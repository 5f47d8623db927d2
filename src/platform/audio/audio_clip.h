#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// A sound asset: 16-bit PCM at 44100 Hz, mono or stereo (interleaved). Immutable once made;
// shared by every source and voice that plays it. A clip may be made before its samples: its
// length is known at once and its PCM is rendered the first time something asks for it, so a
// run that never hears a clip (headless) never pays for it.
class AudioClip final {
  public:
    static constexpr int kSampleRate = 44100;
    // Makes the interleaved PCM of a deferred clip; may throw (the clip is then silent).
    using Renderer = std::function<std::vector<int16_t>()>;

    // `samples` holds `channels` interleaved values per frame; channels is 1 or 2.
    AudioClip(std::string name, int channels, std::vector<int16_t> samples);
    // A clip of `frames` frames whose PCM `render` makes on first use (from any thread, once).
    // PCM of another length is cut or padded with silence to `frames`.
    AudioClip(std::string name, int channels, size_t frames, Renderer render);

    // Quantises float samples in [-1, 1] (values beyond are clamped) into a new clip.
    static std::shared_ptr<AudioClip> FromFloat(std::string name, int channels,
                                                const std::vector<float>& samples);

    const std::string& name() const { return name_; }
    // 1 (mono) or 2 (stereo).
    int channels() const { return channels_; }
    // Frames per second.
    int frequency() const { return kSampleRate; }
    // Length in frames (one value per channel each).
    size_t samples() const { return frames_; }
    // Length in seconds.
    float length() const { return static_cast<float>(samples()) / kSampleRate; }
    // Length in microseconds, rounded up so that a voice never ends before its last frame.
    int64_t lengthMicros() const;
    // Makes (when needed) a RIFF/WAVE file of the clip's samples and returns its path; empty when
    // it cannot. Long clips (music) have one, so a player can stream them from the disk.
    using Streamer = std::function<std::string()>;
    // Gives the clip its file maker; call before the clip is shared.
    void SetStreamer(Streamer streamer) { streamer_ = std::move(streamer); }
    // True when the clip can be played from a file (StreamFile may still come back empty).
    bool Streams() const { return static_cast<bool>(streamer_); }
    // The path of the clip's file, made on first call (from any thread, once); empty when none.
    std::string StreamFile() const;

    // Interleaved PCM; the first call on a deferred clip renders it (other callers wait).
    const std::vector<int16_t>& data() const;
    // True once the PCM exists (always for a clip made from samples).
    bool IsRendered() const;
    // Unique per clip made during the run (a cache key that is never reused).
    uint64_t id() const { return id_; }

    // The clip as a complete RIFF/WAVE file (16-bit PCM).
    std::vector<uint8_t> EncodeWav() const;

  private:
    void Render() const;

    std::string name_;
    int channels_;
    size_t frames_;
    mutable std::once_flag rendered_;
    mutable Renderer render_;  // empty once run
    mutable std::vector<int16_t> data_;
    mutable std::atomic<bool> ready_{false};
    Streamer streamer_;
    mutable std::once_flag streamed_;
    mutable std::string streamFile_;
    uint64_t id_;
};

}  // namespace engine
