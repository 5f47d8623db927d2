#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/clip_cache.h"
#include "platform/audio/null_mixer.h"
#include "platform/audio/sdl_mixer.h"

namespace engine::test {
namespace {

// Runs on any machine: with no sound card the mixer falls back to the dummy driver (the test
// environment asks for it), and with no driver at all it is a NullMixer.
TEST(SdlMixer, OpensAndPlaysOverlappingVoices) {
    std::unique_ptr<AudioMixer> mixer = SdlMixer::Open();
    ASSERT_NE(mixer, nullptr);
    auto* sdl = dynamic_cast<SdlMixer*>(mixer.get());
    if (!sdl) GTEST_SKIP() << "no audio driver at all";

    const auto clip = std::make_shared<AudioClip>("tone", 1, std::vector<int16_t>(44100 * 2, 1000));
    const VoiceId a = mixer->Play(clip, 0.5f, false);
    const VoiceId b = mixer->Play(clip, 0.5f, true);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(mixer->IsPlaying(a));
    EXPECT_TRUE(mixer->IsPlaying(b));
    EXPECT_EQ(sdl->cachedClipCount(), 1u);  // converted once for both voices

    mixer->SetVolume(a, 0.1f);
    mixer->Pause(b);
    EXPECT_TRUE(mixer->IsPaused(b));
    EXPECT_FALSE(mixer->IsPlaying(b));
    mixer->Resume(b);
    EXPECT_TRUE(mixer->IsPlaying(b));

    mixer->Stop(a);
    EXPECT_FALSE(mixer->IsPlaying(a));
    EXPECT_TRUE(mixer->IsPlaying(b));
    mixer->StopAll();
    EXPECT_FALSE(mixer->IsPlaying(b));
    // Unknown voices are ignored.
    mixer->Stop(12345678);
    EXPECT_FALSE(mixer->IsPlaying(0));
}

// Long clips (music) play from their files on the music stream, beside the effects' channels, and
// answer as any voice does; a short clip with a file, or one whose file cannot be had, plays from
// memory.
TEST(SdlMixer, StreamsAClipFromItsFile) {
    std::unique_ptr<AudioMixer> mixer = SdlMixer::Open();
    auto* sdl = dynamic_cast<SdlMixer*>(mixer.get());
    if (!sdl) GTEST_SKIP() << "no audio driver at all";
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("blockblade_stream_" + std::to_string(::getpid()) + ".wav");
    std::vector<int16_t> pcm(44100 * 9 * 2);  // long enough to stream
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<int16_t>((i % 200) * 100);
    std::ofstream(file, std::ios::binary) << ClipCache::Encode(7, 2, pcm);

    auto music =
        std::make_shared<AudioClip>("music", 2, pcm.size() / 2, [] { return std::vector<int16_t>(); });
    music->SetStreamer([file] { return file.string(); });
    auto tone =
        std::make_shared<AudioClip>("tone", 1, 44100, [] { return std::vector<int16_t>(44100, 1000); });
    tone->SetStreamer([file] { return file.string(); });
    const VoiceId m = mixer->Play(music, 0.5f, true);
    const VoiceId t = mixer->Play(tone, 0.5f, false);
    ASSERT_NE(m, 0u);
    EXPECT_TRUE(mixer->IsPlaying(m));
    EXPECT_TRUE(mixer->IsPlaying(t));
    EXPECT_FALSE(music->IsRendered()) << "streamed, never held in memory";
    EXPECT_EQ(sdl->cachedClipCount(), 1u) << "only the effect was converted";
    EXPECT_TRUE(tone->IsRendered()) << "a short clip plays from memory";
    mixer->SetVolume(m, 0.2f);
    mixer->Pause(m);
    EXPECT_TRUE(mixer->IsPaused(m));
    EXPECT_FALSE(mixer->IsPlaying(m));
    EXPECT_TRUE(mixer->IsPlaying(t));
    mixer->Resume(m);
    EXPECT_TRUE(mixer->IsPlaying(m));
    EXPECT_LE(mixer->Position(m), music->length());
    mixer->Stop(m);
    EXPECT_FALSE(mixer->IsPlaying(m));
    EXPECT_TRUE(mixer->IsPlaying(t));

    // Without its file the same clip plays from memory.
    auto fallback = std::make_shared<AudioClip>("music", 2, pcm.size() / 2, [pcm] { return pcm; });
    fallback->SetStreamer([] { return std::string(); });
    const VoiceId f = mixer->Play(fallback, 0.5f, true);
    EXPECT_NE(f, 0u);
    EXPECT_TRUE(mixer->IsPlaying(f));
    EXPECT_TRUE(fallback->IsRendered());
    mixer->StopAll();
    EXPECT_FALSE(mixer->IsPlaying(f));
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace engine::test
