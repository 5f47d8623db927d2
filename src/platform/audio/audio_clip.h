#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound asset: 16-bit PCM at 44100 Hz, mono or stereo (interleaved). Immutable once made;
// shared by every source and voice that plays it.
class AudioClip final {
  public:
    static constexpr int kSampleRate = 44100;

    // `samples` holds `channels` interleaved values per frame; channels is 1 or 2.
    AudioClip(std::string name, int channels, std::vector<int16_t> samples);

    // Quantises float samples in [-1, 1] (values beyond are clamped) into a new clip.
    static std::shared_ptr<AudioClip> FromFloat(std::string name, int channels,
                                                const std::vector<float>& samples);

    const std::string& name() const { return name_; }
    // 1 (mono) or 2 (stereo).
    int channels() const { return channels_; }
    // Frames per second.
    int frequency() const { return kSampleRate; }
    // Length in frames (one value per channel each).
    size_t samples() const { return data_.size() / static_cast<size_t>(channels_); }
    // Length in seconds.
    float length() const { return static_cast<float>(samples()) / kSampleRate; }
    // Length in microseconds, rounded up so that a voice never ends before its last frame.
    int64_t lengthMicros() const;
    // Interleaved PCM.
    const std::vector<int16_t>& data() const { return data_; }
    // Unique per clip made during the run (a cache key that is never reused).
    uint64_t id() const { return id_; }

    // The clip as a complete RIFF/WAVE file (16-bit PCM).
    std::vector<uint8_t> EncodeWav() const;

  private:
    std::string name_;
    int channels_;
    std::vector<int16_t> data_;
    uint64_t id_;
};

}  // namespace engine
