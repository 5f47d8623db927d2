/*
 * Drives an AudioSource through setters, Play calls and stepped engine frames, then compares what
 * the source reports with what a NullMixer says is sounding. The fixture installs that mixer
 * through the global Audio before any source exists, so a voice the source starts can be looked up
 * in it. Time passes only through Frames, which makes positions and clip ends exact enough to
 * compare within a millisecond.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/null_mixer.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace engine::test {
namespace {

// Microseconds, about 60 frames a second: 15 frames are 250005 us, which the tests read as 0.25 s.
constexpr int64_t kFrame = 16667;

// Mono, 44100 samples a second, so 0.5 s gives 22050 samples.
std::shared_ptr<AudioClip> Clip(const char* name, double seconds) {
    return std::make_shared<AudioClip>(name, 1,
                                       std::vector<int16_t>(static_cast<size_t>(seconds * 44100), 100));
}

// A fresh engine with a NullMixer installed and one object holding an AudioSource.
class AudioSourceTest : public testing::Test {
  protected:
    // The raw pointer has to be taken before the move, since Audio owns the mixer afterwards. The
    // engine member is already built when this body runs, so the object is created with an engine
    // in place.
    AudioSourceTest() {
        auto m = std::make_unique<NullMixer>();
        mixer = m.get();
        Audio::SetMixer(std::move(m));
        object = GameObject::Create("speaker");
        source = object->AddComponent<AudioSource>();
    }
    // Runs before the engine member is destroyed, and mixer must not be used after it.
    ~AudioSourceTest() override { Audio::SetMixer(nullptr); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(kFrame);
    }

    Engine engine;
    NullMixer* mixer = nullptr;
    GameObject* object = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlaysTheClipForItsLengthOfFrames) {
    source->SetClip(Clip("tune", 0.5));
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Frames(15);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25, 0.001);
    // 31 frames in all make 516677 us, so the 0.5 s clip has ended and its voice must be gone from
    // the mixer as well.
    Frames(16);  // past 0.5 s
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(mixer->soundingCount(), 0u);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndWrapsTheTime) {
    source->SetClip(Clip("loop", 0.5));
    source->SetLoop(true);
    source->Play();
    // 750015 us less one 0.5 s pass leaves 0.25 s, so time() counts within the clip and not since
    // Play.
    Frames(45);  // 0.75 s
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25, 0.001);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapEachAtItsOwnVolume) {
    source->SetVolume(0.5f);
    source->PlayOneShot(Clip("coin", 0.3));
    // A voice's volume is the source volume times its own scale: 0.5 * 0.5 = 0.25 here, and 1.0 *
    // 0.5 = 0.5 once the source is raised below.
    source->PlayOneShot(Clip("coin", 0.3), 0.5f);
    const auto voices = mixer->SoundingVoices();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_FLOAT_EQ(voices[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(voices[1].volume, 0.25f);
    EXPECT_FALSE(source->isPlaying());  // one-shots are not the main clip
    // The source volume scales one-shots already sounding.
    source->SetVolume(1.0f);
    EXPECT_FLOAT_EQ(mixer->SoundingVoices()[1].volume, 0.5f);
    Frames(20);
    EXPECT_EQ(mixer->soundingCount(), 0u);
}

TEST_F(AudioSourceTest, VolumeChangeReachesThePlayingVoiceAtOnce) {
    source->SetClip(Clip("music", 10));
    source->SetVolume(0.8f);
    source->Play();
    ASSERT_EQ(mixer->SoundingVoices().size(), 1u);
    EXPECT_FLOAT_EQ(mixer->SoundingVoices()[0].volume, 0.8f);
    source->SetVolume(0.2f);
    EXPECT_FLOAT_EQ(mixer->SoundingVoices()[0].volume, 0.2f);
    source->SetVolume(3.0f);  // clamped
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    EXPECT_FLOAT_EQ(mixer->SoundingVoices()[0].volume, 1.0f);
}

TEST_F(AudioSourceTest, DisabledSourcePlaysNothingAndDisablingStopsEverything) {
    source->SetClip(Clip("music", 10));
    source->Play();
    source->PlayOneShot(Clip("hit", 1));
    EXPECT_EQ(mixer->soundingCount(), 2u);

    source->SetEnabled(false);
    EXPECT_EQ(mixer->soundingCount(), 0u);
    // Both calls must be dropped while the source is disabled, not queued or left sounding.
    source->Play();
    source->PlayOneShot(Clip("hit", 1));
    EXPECT_EQ(mixer->soundingCount(), 0u);
    EXPECT_FALSE(source->isPlaying());

    source->SetEnabled(true);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    object->SetActive(false);  // deactivating the object stops it too
    EXPECT_EQ(mixer->soundingCount(), 0u);
    source->PlayOneShot(Clip("hit", 1));
    EXPECT_EQ(mixer->soundingCount(), 0u);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndPlayRestarts) {
    source->SetClip(Clip("music", 2));
    source->Play();
    Frames(30);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Were the pause not holding, the 30 + 60 + 30 frames would run past the end of the 2 s clip.
    // Instead only the 60 unpaused frames count, giving 1.0 s.
    Frames(60);
    EXPECT_NEAR(source->time(), 0.5, 0.001);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    Frames(30);
    EXPECT_NEAR(source->time(), 1.0, 0.001);
    source->Play();
    EXPECT_NEAR(source->time(), 0.0, 0.001);
    EXPECT_EQ(mixer->soundingCount(), 1u);  // the restart replaced the voice
}

TEST_F(AudioSourceTest, SwappingTheClipStopsTheOldOne) {
    source->SetClip(Clip("menu", 10));
    source->SetLoop(true);
    source->Play();
    // Only the voice stops. The loop flag belongs to the source and must carry over to the new
    // clip.
    source->SetClip(Clip("game", 10));
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    ASSERT_EQ(mixer->soundingCount(), 1u);
    EXPECT_EQ(mixer->SoundingVoices()[0].clip->name(), "game");
    EXPECT_TRUE(mixer->SoundingVoices()[0].loop);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabled) {
    GameObject* other = GameObject::Create("ambient");
    // Kept inactive while it is set up, so that the clip and the flag are both in place when
    // activation starts the sound.
    other->SetActive(false);
    auto* s = other->AddComponent<AudioSource>();
    s->SetClip(Clip("wind", 5));
    s->SetPlayOnAwake(true);
    EXPECT_EQ(mixer->soundingCount(), 0u);
    other->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
}

}  // namespace
}  // namespace engine::test
