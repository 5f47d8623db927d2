/*
 * Plays clips on SDL_mixer in two ways: long ones that have a file go to the single music stream,
 * the rest to mixing channels as cached chunks. Play picks the way and hands out a voice id; later
 * calls try the stream first, then search the channels for that id. SDL_mixer tells whether a
 * voice still sounds, while the time played is counted here with a steady clock. Clips must stay
 * alive while their samples play, so each channel and the stream hold a reference to theirs.
 */
#include "platform/audio/sdl_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/null_mixer.h"
#include "platform/core/log.h"

namespace engine {

namespace {

constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 128;
// Clips at least this long (seconds) play from their file when they have one: music, not effects.
constexpr float kStreamSeconds = 8.0f;

using Clock = std::chrono::steady_clock;

bool OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) == 0) return true;
    // Balances the init above, so that a second attempt starts SDL audio afresh and can pick
    // another driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

struct SdlMixer::Impl {
    struct Channel {
        VoiceId voice = 0;
        std::shared_ptr<AudioClip> clip;  // keeps the cached chunk's clip alive while it plays
        bool loop = false;
        bool paused = false;
        Clock::time_point started;   // virtual start: now minus the time played
        Clock::duration pausedAt{};  // time played when paused
    };
    struct Cached {
        // Weak, so that the cache does not keep a clip's samples in memory once nobody else uses
        // it.
        std::weak_ptr<AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
    };

    // The one clip played from its file (music), through SDL_mixer's music stream.
    struct Stream {
        VoiceId voice = 0;
        std::shared_ptr<AudioClip> clip;
        Mix_Music* music = nullptr;
        bool loop = false;
        bool paused = false;
        Clock::time_point started;
        Clock::duration pausedAt{};
    };

    // The index is SDL_mixer's channel number, so the size must match what Mix_AllocateChannels
    // returned. An entry stays after its sound ends, until the channel is used again or StopAll
    // clears it.
    std::vector<Channel> channels;
    // Keyed by clip id.
    std::unordered_map<uint64_t, Cached> cache;
    Stream stream;
    // The device's format as opened.
    int deviceRate = 0;
    // These decide whether ChunkFor may hand a clip's samples over unconverted.
    int deviceChannels = 0;
    bool deviceS16 = false;

    // The order matters: playback stops before the chunks are freed, and they are freed before the
    // device closes. The clips held by the channels go last, as members are destroyed after this
    // body.
    ~Impl() {
        EndStream();
        Mix_HaltChannel(-1);
        for (auto& [id, c] : cache)
            Mix_FreeChunk(c.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void EndStream() {
        if (stream.music) {
            Mix_HaltMusic();
            Mix_FreeMusic(stream.music);
        }
        // Also drops the reference to the clip and clears the voice id, so IsStream no longer
        // matches the old voice.
        stream = {};
    }

    // True when `voice` is the streamed voice and it still sounds or is paused.
    bool IsStream(VoiceId voice) const { return voice != 0 && stream.voice == voice && Mix_PlayingMusic(); }

    // Starts `clip` from the file at `path` on the music stream (ending what it played); 0 when
    // SDL_mixer cannot read the file.
    VoiceId PlayStream(const std::shared_ptr<AudioClip>& clip, const std::string& path, float volume,
                       bool loop) {
        // The old music ends before the new file is tried, so it is gone even when loading fails.
        EndStream();
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        if (!music) return 0;
        Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
        // Mix_PlayMusic counts plays, so 1 means once; Mix_PlayChannel in Play counts repeats, so
        // there 0 means once. In both, -1 loops without end.
        if (Mix_PlayMusic(music, loop ? -1 : 1) < 0) {
            Mix_FreeMusic(music);
            return 0;
        }
        // The record is filled only once the music has started, so a failed start leaves the
        // stream empty.
        stream.voice = NextVoiceId();
        stream.clip = clip;
        stream.music = music;
        stream.loop = loop;
        stream.started = Clock::now();
        return stream.voice;
    }

    // Channel index of a voice still sounding or paused, else -1.
    int Find(VoiceId voice) const {
        // Channels without a voice hold id 0, so a search for 0 would match one of them.
        if (voice == 0) return -1;
        for (size_t i = 0; i < channels.size(); ++i) {
            if (channels[i].voice == voice)
                return Mix_Playing(static_cast<int>(i)) ? static_cast<int>(i) : -1;
        }
        return -1;
    }

    // Returns the clip's chunk in the device's format, making it on first use; null when the
    // conversion fails. The chunk belongs to the cache, so callers must not free it.
    Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip) {
        // Drop conversions of clips that no longer exist (nothing plays them: a playing channel
        // holds its clip).
        std::erase_if(cache, [](const auto& entry) {
            if (!entry.second.clip.expired()) return false;
            Mix_FreeChunk(entry.second.chunk);
            return true;
        });
        auto it = cache.find(clip->id());
        if (it != cache.end()) return it->second.chunk;
        Mix_Chunk* chunk = nullptr;
        if (clip->channels() == deviceChannels && deviceS16 && deviceRate == AudioClip::kSampleRate) {
            // Already in the device's format (stereo music): the chunk plays the clip's own
            // samples, which outlive it (the clip is held while it plays, and the chunk is freed
            // once the clip is gone), instead of a second copy.
            const std::vector<int16_t>& pcm = clip->data();
            chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(pcm.data())),
                                      static_cast<Uint32>(pcm.size() * sizeof(int16_t)));
        } else {
            // SDL_RWFromConstMem does not copy, so wav has to live until the load returns. The
            // final 1 makes the loader close the stream, and the chunk then owns its converted
            // samples.
            const std::vector<uint8_t> wav = clip->EncodeWav();
            chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        }
        if (!chunk) {
            Log::Error(std::string("[Audio] Cannot convert a clip\n <content>: ") + clip->name() +
                       "\n <error>: " + Mix_GetError());
            return nullptr;
        }
        // Failures are not cached, so the next Play of the clip tries again.
        cache[clip->id()] = {clip, chunk};
        return chunk;
    }

    // A free channel; else the oldest one-time voice is cut; else more channels are made.
    int FreeChannel() {
        for (size_t i = 0; i < channels.size(); ++i) {
            // Mix_Playing also counts paused channels, so a paused voice keeps its place here.
            if (!Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
        }
        // Growing comes before cutting: 32 channels become 64, then 128, and a voice is cut only
        // when no more can be had.
        if (static_cast<int>(channels.size()) < kMaxChannels) {
            const auto grown = std::min<size_t>(channels.size() * 2, kMaxChannels);
            const size_t first = channels.size();
            channels.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(grown))));
            // The old size is the index of the first new channel: growing from 32 to 64 returns
            // 32.
            if (channels.size() > first) return static_cast<int>(first);
        }
        int oldest = -1;
        for (size_t i = 0; i < channels.size(); ++i) {
            // Looping voices are never cut. If every channel loops, the result is -1 and Play
            // gives up with 0.
            if (channels[i].loop) continue;
            // Compares virtual starts, which Resume moves forward, so a voice that spent time
            // paused counts as younger than its real start. Paused voices can be cut too.
            if (oldest < 0 || channels[i].started < channels[static_cast<size_t>(oldest)].started) {
                oldest = static_cast<int>(i);
            }
        }
        if (oldest >= 0) Mix_HaltChannel(oldest);
        return oldest;
    }
};

std::unique_ptr<AudioMixer> SdlMixer::Open() {
    bool open = OpenDevice();
    if (!open) {
        Log::Warning(std::string("[Audio] No sound device, using the silent driver\n <error>: ") +
                     SDL_GetError());
        // SDL reads the hint when audio starts, so it must be set before the second OpenDevice.
        // The override priority makes it win over a driver chosen in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        open = OpenDevice();
    }
    if (!open) {
        Log::Error(std::string("[Audio] Cannot open any audio driver, sound is off\n <error>: ") +
                   SDL_GetError());
        return std::make_unique<NullMixer>();
    }
    auto impl = std::make_unique<Impl>();
    Uint16 format = 0;
    // The device may open with another rate or channel count than asked for, so the real values
    // are read back. If the query fails, deviceS16 stays false and each clip goes through
    // conversion.
    if (Mix_QuerySpec(&impl->deviceRate, &format, &impl->deviceChannels) != 0)
        impl->deviceS16 = format == AUDIO_S16SYS;
    impl->channels.resize(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)));
    // The constructor is private, so make_unique cannot call it.
    return std::unique_ptr<AudioMixer>(new SdlMixer(std::move(impl)));
}

SdlMixer::SdlMixer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here because destroying impl_ needs the full Impl, which the header only declares.
SdlMixer::~SdlMixer() = default;

VoiceId SdlMixer::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
    if (!clip || clip->samples() == 0) return 0;
    if (clip->Streams() && clip->length() >= kStreamSeconds) {
        // Music: read from its file as it plays; from memory when the file cannot be had.
        const std::string path = clip->StreamFile();
        if (!path.empty()) {
            if (const VoiceId voice = impl_->PlayStream(clip, path, volume, loop)) return voice;
            Log::Warning(std::string("[Audio] Cannot stream a clip\n <content>: ") + clip->name() +
                         "\n <error>: " + Mix_GetError());
        }
    }
    Mix_Chunk* chunk = impl_->ChunkFor(clip);
    if (!chunk) return 0;
    // Taken after the chunk is ready, since FreeChannel may cut a sounding voice and a failed
    // conversion should not cost one.
    const int ch = impl_->FreeChannel();
    if (ch < 0) return 0;
    // A channel keeps the volume of its last voice, so it is set each time, and before the start
    // so the first samples are already right.
    Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
        Log::Warning(std::string("[Audio] Cannot play a clip\n <content>: ") + clip->name() +
                     "\n <error>: " + Mix_GetError());
        return 0;
    }
    // Replaces the record of the voice that had this channel before, which also releases its clip.
    Impl::Channel& c = impl_->channels[static_cast<size_t>(ch)];
    c.voice = NextVoiceId();
    c.clip = clip;
    c.loop = loop;
    c.paused = false;
    c.started = Clock::now();
    return c.voice;
}

void SdlMixer::Stop(VoiceId voice) {
    if (impl_->IsStream(voice)) {
        impl_->EndStream();
        return;
    }
    const int ch = impl_->Find(voice);
    if (ch < 0) return;
    // Halt before clearing the entry: the chunk may point straight into the clip's samples, and
    // the entry's reference keeps them alive.
    Mix_HaltChannel(ch);
    impl_->channels[static_cast<size_t>(ch)] = {};
}

void SdlMixer::StopAll() {
    impl_->EndStream();
    // As in Stop, all channels go silent before their clips are released.
    Mix_HaltChannel(-1);
    for (auto& c : impl_->channels)
        c = {};
}

void SdlMixer::Pause(VoiceId voice) {
    if (impl_->IsStream(voice)) {
        Impl::Stream& st = impl_->stream;
        if (st.paused) return;
        Mix_PauseMusic();
        st.paused = true;
        st.pausedAt = Clock::now() - st.started;
        return;
    }
    const int ch = impl_->Find(voice);
    if (ch < 0) return;
    Impl::Channel& c = impl_->channels[static_cast<size_t>(ch)];
    if (c.paused) return;
    Mix_Pause(ch);
    c.paused = true;
    // Kept as a duration, so the time spent paused does not count.
    c.pausedAt = Clock::now() - c.started;
}

void SdlMixer::Resume(VoiceId voice) {
    if (impl_->IsStream(voice)) {
        Impl::Stream& st = impl_->stream;
        if (!st.paused) return;
        Mix_ResumeMusic();
        st.paused = false;
        st.started = Clock::now() - st.pausedAt;
        return;
    }
    const int ch = impl_->Find(voice);
    if (ch < 0) return;
    Impl::Channel& c = impl_->channels[static_cast<size_t>(ch)];
    if (!c.paused) return;
    Mix_Resume(ch);
    c.paused = false;
    // Moves the virtual start: a voice paused after 3 s gets a start 3 s before now, and the count
    // goes on from 3 s.
    c.started = Clock::now() - c.pausedAt;
}

void SdlMixer::SetVolume(VoiceId voice, float volume) {
    if (impl_->IsStream(voice)) {
        Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
        return;
    }
    const int ch = impl_->Find(voice);
    if (ch >= 0)
        Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

bool SdlMixer::IsPlaying(VoiceId voice) const {
    if (impl_->IsStream(voice)) return !impl_->stream.paused;
    const int ch = impl_->Find(voice);
    return ch >= 0 && !impl_->channels[static_cast<size_t>(ch)].paused;
}

bool SdlMixer::IsPaused(VoiceId voice) const {
    if (impl_->IsStream(voice)) return impl_->stream.paused;
    const int ch = impl_->Find(voice);
    return ch >= 0 && impl_->channels[static_cast<size_t>(ch)].paused;
}

// Derived from the clock rather than asked of SDL_mixer, in seconds; 0 for a voice that has ended
// or is unknown.
float SdlMixer::Position(VoiceId voice) const {
    Clock::duration played{};
    double length = 0;
    bool loop = false;
    if (impl_->IsStream(voice)) {
        const Impl::Stream& st = impl_->stream;
        played = st.paused ? st.pausedAt : Clock::now() - st.started;
        length = st.clip->length();
        loop = st.loop;
    } else {
        const int ch = impl_->Find(voice);
        if (ch < 0) return 0;
        const Impl::Channel& c = impl_->channels[static_cast<size_t>(ch)];
        played = c.paused ? c.pausedAt : Clock::now() - c.started;
        length = c.clip->length();
        loop = c.loop;
    }
    double seconds = std::chrono::duration<double>(played).count();
    // A 3 s loop that has played 7.5 s stands at 1.5 s. The length test avoids a remainder by
    // zero.
    if (loop && length > 0) seconds = std::fmod(seconds, length);
    // The clock can run a little past the end while the device still plays its last buffer, so a
    // one-time voice is held at the clip's length.
    return static_cast<float>(std::min(seconds, length));
}

const char* SdlMixer::driverName() const {
    const char* name = SDL_GetCurrentAudioDriver();
    // SDL returns null when no audio driver is running; callers get an empty text instead.
    return name ? name : "";
}

// Entries of clips that are gone still count until the next ChunkFor call drops them. Streamed
// clips add none.
size_t SdlMixer::cachedClipCount() const {
    return impl_->cache.size();
}

}  // namespace engine
