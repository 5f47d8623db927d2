/*
 * Holds a clip's PCM, given at once or rendered on first demand, and encodes it as WAV. Both
 * constructors fix the frame count and take an id from an atomic counter. data() runs Render
 * through a once flag, and EncodeWav reads through data(), so it can trigger rendering too.
 * StreamFile guards its file maker with a separate once flag.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

namespace {

std::atomic<uint64_t> nextClipId{1};

// Writes little-endian fields into a buffer sized beforehand.
class WavWriter {
  public:
    explicit WavWriter(std::vector<uint8_t>& out) : out_(out) {}
    void Le(uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out_[at_++] = static_cast<uint8_t>((value >> (8 * i)) & 0xFF);
    }
    void Tag(const char* tag) {
        for (int i = 0; i < 4; ++i)
            out_[at_++] = static_cast<uint8_t>(tag[i]);
    }

  private:
    std::vector<uint8_t>& out_;
    size_t at_ = 0;
};

}  // namespace

// frames_ is declared before data_, so the size is read before the move empties samples. Five
// stereo values give 2 frames, and the fifth value is dropped.
AudioClip::AudioClip(std::string name, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)),
      channels_(channels == 2 ? 2 : 1),
      frames_(samples.size() / static_cast<size_t>(channels_)),
      data_(std::move(samples)),
      id_(nextClipId++) {
    // A stereo clip always holds whole frames.
    if (data_.size() % static_cast<size_t>(channels_) != 0) data_.pop_back();
    // Uses up the flag, so data() returns these samples without ever calling Render.
    std::call_once(rendered_, [] {});
    ready_ = true;
}

AudioClip::AudioClip(std::string name, int channels, size_t frames, Renderer render)
    : name_(std::move(name)),
      channels_(channels == 2 ? 2 : 1),
      frames_(frames),
      render_(std::move(render)),
      id_(nextClipId++) {}

const std::vector<int16_t>& AudioClip::data() const {
    std::call_once(rendered_, [this] { Render(); });
    return data_;
}

std::string AudioClip::StreamFile() const {
    if (!streamer_) return {};
    // The exception is caught inside the once call, so a failure counts as done and later calls
    // return the empty path without retrying.
    std::call_once(streamed_, [this] {
        try {
            streamFile_ = streamer_();
        } catch (const std::exception&) {
            streamFile_.clear();
        }
    });
    return streamFile_;
}

bool AudioClip::IsRendered() const {
    return ready_.load(std::memory_order_acquire);
}

void AudioClip::Render() const {
    try {
        if (render_) data_ = render_();
    } catch (const std::exception&) {
        // The renderer reports its own faults; what it could not make plays as silence.
        data_.clear();
    }
    // Keeps the promised length whatever the renderer gave; after a failure the cleared vector
    // becomes all zeros.
    data_.resize(frames_ * static_cast<size_t>(channels_), 0);
    data_.shrink_to_fit();
    render_ = nullptr;
    // Stored last, with release, so a thread that sees true in IsRendered also sees the finished
    // data_.
    ready_.store(true, std::memory_order_release);
}

std::shared_ptr<AudioClip> AudioClip::FromFloat(std::string name, int channels,
                                                const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float v) {
        const float clamped = std::clamp(v, -1.0f, 1.0f);
        // Scaling by 32767 keeps both ends symmetric: 2.0 clamps to 32767 and -1.0 gives -32767.
        return static_cast<int16_t>(std::lrint(clamped * 32767.0f));
    });
    return std::make_shared<AudioClip>(std::move(name), channels, std::move(pcm));
}

int64_t AudioClip::lengthMicros() const {
    const auto frames = static_cast<int64_t>(samples());
    // Adding kSampleRate - 1 rounds the division up: 1 frame gives 1044099 / 44100 = 23, where
    // plain division gives 22.
    return (frames * 1000000 + kSampleRate - 1) / kSampleRate;
}

std::vector<uint8_t> AudioClip::EncodeWav() const {
    const std::vector<int16_t>& pcm = data();
    const auto dataBytes = static_cast<uint32_t>(pcm.size() * sizeof(int16_t));
    const auto blockAlign = static_cast<uint32_t>(channels_ * 2);
    std::vector<uint8_t> out(44 + dataBytes);
    WavWriter w(out);
    w.Tag("RIFF");
    // The RIFF size leaves out its own tag and size field, hence 44 - 8 = 36 header bytes.
    w.Le(36 + dataBytes, 4);
    w.Tag("WAVE");
    w.Tag("fmt ");
    w.Le(16, 4);
    w.Le(1, 2);  // PCM
    w.Le(static_cast<uint32_t>(channels_), 2);
    w.Le(kSampleRate, 4);
    w.Le(kSampleRate * blockAlign, 4);
    w.Le(blockAlign, 2);
    w.Le(16, 2);
    w.Tag("data");
    w.Le(dataBytes, 4);
    for (int16_t s : pcm)
        w.Le(static_cast<uint16_t>(s), 2);
    return out;
}

}  // namespace engine
