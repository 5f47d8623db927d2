#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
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

}  // namespace
}  // namespace engine::test
