/*
 * Checks the sound manager and the components that follow its switches, using a mixer that counts
 * plays. Music goes through timed fades on its own source, so those tests step to just before and
 * just after each fade should end. The effects switch is announced as an event, which the scene
 * sources listen to, while pooled effects take its state when they are spawned. Settings are
 * stored as one JSON text under SETTING, and the tests reload the preferences or restart the world
 * to see what was kept.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/audio_source_sp.h"
#include "app/sound_button.h"
#include "app/sound_manager.h"
#include "app/sound_object.h"
#include "framework/enable_auto_recycle.h"
#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "framework/pool_manager.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/null_mixer.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/template.h"
#include "platform/render/particle_system.h"
#include "platform/services/services.h"
#include "platform/storage/prefs.h"
#include "platform/ui/button.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

// Makes silence at 44100 samples a second, so 0.1 s gives 4410 samples. The default of ten seconds
// is longer than the music tests run.
std::shared_ptr<engine::AudioClip> Clip(const char* name, float seconds = 10.0f) {
    return engine::AudioClip::FromFloat(name, 1,
                                        std::vector<float>(static_cast<size_t>(44100 * seconds), 0.0f));
}

// Counts the events as well as keeping the last value, because repeated sends of the same value
// matter here.
class SoundChangeCounter final : public engine::Component {
  public:
    int count = 0;
    bool last = false;
    void OnEnable() override { EventDispatcher::AddListener(this, &SoundChangeCounter::On); }
    void OnDisable() override { EventDispatcher::RemoveListener(this, &SoundChangeCounter::On); }
    void On(const EventKey::SoundChange& e) {
        ++count;
        last = e.Enable;
    }
};

class SoundManagerTest : public ::testing::Test {
  protected:
    SoundManagerTest() {
        engine::Audio::SetMixer(std::make_unique<engine::NullMixer>());
        // The cast is sound because a NullMixer was installed one line above. The audio system
        // owns it, and this pointer is just for reading the play count.
        mixer = static_cast<engine::NullMixer*>(&engine::Audio::Mixer());
        auto* go = engine::GameObject::Create("SoundManager");
        sound = go->AddComponent<SoundManager>();
        music = engine::GameObject::Create("Music", go->transform())->AddComponent<engine::AudioSource>();
        effects = engine::GameObject::Create("Sound", go->transform())->AddComponent<engine::AudioSource>();
        sound->musicAudioSource = music;
        sound->soundAudioSource = effects;
        sound->audio_PressButton = Clip("click", 0.1f);
        world.Step();
    }
    // This body runs before the members are destroyed, so the mixer goes while the world still
    // exists, and the next test starts with its own.
    ~SoundManagerTest() override { engine::Audio::SetMixer(nullptr); }

    // Plays `clip` and lets both fades finish.
    void StartMusic(std::shared_ptr<engine::AudioClip> clip) {
        sound->PlayMusic(std::move(clip));
        // Half a second of fading out, one second of fading in and a small margin for frame
        // rounding.
        world.StepSeconds(1.6);
    }

    engine::TestWorld world;
    engine::LogCapture log;
    engine::NullMixer* mixer = nullptr;
    SoundManager* sound = nullptr;
    engine::AudioSource* music = nullptr;
    engine::AudioSource* effects = nullptr;
};

TEST_F(SoundManagerTest, FirstStartUsesTheDefaultsAndAPauseStoresThemUnderSetting) {
    EXPECT_TRUE(sound->MusicEnabled());
    EXPECT_TRUE(sound->SoundEnabled());
    EXPECT_TRUE(sound->VibrateEnabled());
    EXPECT_EQ(sound->MusicVolume(), 1.0f);
    EXPECT_EQ(sound->VolumeSound(), 1.0f);
    // Starting with the defaults writes nothing. The record first appears when something triggers
    // a save.
    EXPECT_FALSE(engine::Prefs::HasKey("SETTING"));
    world.engine().SendApplicationPause(true);
    engine::Prefs::Reload();  // what reached the disk
    // The whole text is compared, which fixes the key order and the form of the volumes: 1.0 and
    // not 1.
    EXPECT_EQ(
        engine::Prefs::GetString("SETTING"),
        R"({"MusicEnabled":true,"SoundEnabled":true,"VibrateEnabled":true,"MusicVolume":1.0,"SoundVolume":1.0})");
}

TEST_F(SoundManagerTest, SettingsAreSavedOnFocusLossAndQuitAndReadBack) {
    sound->SetVibrateEnabled(false);
    // The value 2.0 is above the range, so 1.0 is expected in the stored text.
    sound->SetVolumeSound(2.0f);  // clamped
    world.engine().SendApplicationFocus(false);
    engine::Prefs::Reload();
    EXPECT_NE(engine::Prefs::GetString("SETTING").find(R"("VibrateEnabled":false)"), std::string::npos);
    EXPECT_NE(engine::Prefs::GetString("SETTING").find(R"("SoundVolume":1.0)"), std::string::npos);

    // This record leaves out three of the five keys, to show that a partial text is merged with
    // the defaults and not thrown away.
    engine::Prefs::SetString("SETTING", R"({"MusicEnabled":false,"SoundVolume":0.25})");
    engine::Prefs::Save();
    world.Restart();
    // No step follows, so the stored settings must be readable as soon as the component has been
    // added.
    auto* again = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    EXPECT_FALSE(again->MusicEnabled());
    EXPECT_TRUE(again->SoundEnabled());  // missing keys keep their defaults
    EXPECT_EQ(again->VolumeSound(), 0.25f);
}

TEST_F(SoundManagerTest, AnUnreadableSettingTextFallsBackToTheDefaultsWithALine) {
    // Text that does not parse must not stop the launch: the defaults apply and one log line says
    // so.
    engine::Prefs::SetString("SETTING", "{not json");
    engine::Prefs::Save();
    world.Restart();
    auto* again = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    EXPECT_TRUE(again->MusicEnabled());
    EXPECT_EQ(log.CountContaining("[SETTING] The settings could not be read"), 1);
}

TEST_F(SoundManagerTest, PlayMusicFadesOutThenStartsTheClipAndFadesInToHalfVolume) {
    auto menu = Clip("menu");
    sound->PlayMusic(menu);
    // The fade-out takes its full half second even though nothing was playing before, so at 0.45 s
    // the clip has not started.
    world.StepSeconds(0.45);
    EXPECT_FALSE(music->isPlaying());
    world.StepSeconds(0.1);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->clip(), menu);
    EXPECT_TRUE(music->loop());
    // The clip has been fading in for about 0.05 s of its one second, so its volume is near 0.025.
    EXPECT_LT(music->volume(), 0.1f);
    world.StepSeconds(1.0);
    // The source ends at half of the music volume, which is 1 here. The setting itself is not the
    // level of the source.
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
}

TEST_F(SoundManagerTest, TheMusicSwitchFadesOutAndStopsThenRestartsTheSameClip) {
    auto menu = Clip("menu");
    StartMusic(menu);
    // The count is taken after the first start, so a later difference belongs to the switch alone.
    const int plays = mixer->playCount();

    // From the volume it plays at (0.5), never jumping up first, to 0 over 1 s.
    sound->SetMusicEnabled(false);
    // One step is enough to show a jump to a higher volume at the start of the fade.
    world.Step();
    EXPECT_LE(music->volume(), 0.5f);
    world.StepSeconds(0.5);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->volume(), 0.25f, 0.02f);
    // The fade is now about 0.97 s old, so the source must still be playing. The next 0.1 s takes
    // it past one second, where it stops.
    world.StepSeconds(0.45);
    EXPECT_TRUE(music->isPlaying());
    world.StepSeconds(0.1);
    EXPECT_FALSE(music->isPlaying());

    sound->SetMusicEnabled(true);
    // Switching on runs the half-second fade-out first, although the source is silent, and starts
    // the clip after it. Halfway from 1 to 0 is 0.5.
    world.StepSeconds(0.25);
    EXPECT_NEAR(music->volume(), 0.5f, 0.05f);  // from the music volume 1 to 0 over 0.5 s
    world.StepSeconds(0.3);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->clip(), menu);
    EXPECT_LT(music->time(), 0.1f);  // from its beginning
    EXPECT_EQ(mixer->playCount(), plays + 1);
    // At 1.6 s since the switch the half-second fade-out and the one-second fade-in are both over.
    world.StepSeconds(1.05);
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
}

TEST_F(SoundManagerTest, SettingTheMusicSwitchToItsValueDoesNothing) {
    StartMusic(Clip("menu"));
    const int plays = mixer->playCount();
    sound->SetMusicEnabled(true);
    world.StepSeconds(1.0);
    EXPECT_TRUE(music->isPlaying());
    // A restart would show here as well as in the count: one second in, the new fade-in would be
    // half done, at 0.25.
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
    EXPECT_EQ(mixer->playCount(), plays);
}

TEST_F(SoundManagerTest, WhileMusicIsOffPlayMusicOnlyRemembersTheClip) {
    sound->SetMusicEnabled(false);
    auto game = Clip("game");
    sound->PlayMusic(game);
    world.StepSeconds(2.0);
    EXPECT_FALSE(music->isPlaying());
    // The clip is placed on the source without being played, so that switching the music on later
    // has something to start.
    EXPECT_EQ(music->clip(), game);
}

TEST_F(SoundManagerTest, ASecondPlayMusicDuringTheFadeOutCancelsTheFirst) {
    auto first = Clip("first");
    auto second = Clip("second");
    const int plays = mixer->playCount();
    sound->PlayMusic(first);
    world.StepSeconds(0.2);
    // The first request is 0.2 s into its fade-out. It has to be cancelled and not just overtaken,
    // or it would start a clip of its own and the play count would rise by two.
    sound->PlayMusic(second);
    world.StepSeconds(2.0);
    EXPECT_EQ(music->clip(), second);
    EXPECT_EQ(mixer->playCount(), plays + 1);
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
}

TEST_F(SoundManagerTest, StopMusicWithoutAFadeStopsAtOnceAndCallsBack) {
    StartMusic(Clip("menu"));
    bool done = false;
    // With a fade time of zero the stop and the callback happen inside the call, so no step is
    // needed before the checks.
    sound->StopMusic(0, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(SoundManagerTest, SoundChangeIsSentEvenForTheSameValueAndEffectsFollowTheSwitch) {
    auto* counter = engine::GameObject::Create("Counter")->AddComponent<SoundChangeCounter>();
    // The switch is already on by default, so this sends the event without changing anything. With
    // the two real changes below the count comes to three.
    sound->SetSoundEnabled(true);
    EXPECT_EQ(counter->count, 1);
    EXPECT_TRUE(counter->last);

    const int plays = mixer->playCount();
    sound->SetSoundEnabled(false);
    sound->PlaySoundButton();
    EXPECT_EQ(mixer->playCount(), plays);
    sound->SetSoundEnabled(true);
    sound->PlaySoundButton();
    // A null clip is ignored. Just the button sound after switching back on is added to the count.
    sound->PlaySound(nullptr);
    EXPECT_EQ(mixer->playCount(), plays + 1);
    EXPECT_EQ(counter->count, 3);
}

TEST_F(SoundManagerTest, VibrateFollowsItsSwitch) {
    int vibrations = 0;
    engine::Services::SetVibrate([&] { ++vibrations; });
    sound->Vibrate();
    sound->SetVibrateEnabled(false);
    sound->Vibrate();
    // The handler refers to a local variable, so it is removed before the test returns.
    engine::Services::Reset();
    EXPECT_EQ(vibrations, 1);
}

TEST_F(SoundManagerTest, SceneSourcesFollowTheEffectsSwitch) {
    sound->SetSoundEnabled(false);
    engine::AudioSource* objectSource = nullptr;
    engine::AudioSource* spSource = nullptr;
    engine::BuildObjects([&] {
        auto* a = engine::GameObject::Create("A");
        objectSource = a->AddComponent<engine::AudioSource>();
        // The source is assigned while the objects are still being built, so the component has it
        // when it wakes.
        a->AddComponent<SoundObject>()->audioSourece = objectSource;
        auto* b = engine::GameObject::Create("B");
        spSource = b->AddComponent<engine::AudioSource>();
        b->AddComponent<AudioSourceSP>();  // finds the source on its object
    });
    world.Step();
    // The switch was turned off before these objects existed, so they must read its state on
    // starting as well as listen for changes.
    EXPECT_FALSE(objectSource->enabled());
    EXPECT_FALSE(spSource->enabled());
    sound->SetSoundEnabled(true);
    // No step comes between the switch and this check, so the event has to reach the sources
    // within the call.
    EXPECT_TRUE(objectSource->enabled());
    EXPECT_TRUE(spSource->enabled());
}

// A pooled one-shot effect with a sound, as the game's hit effects are.
const engine::Template& SoundEffectTemplate() {
    // The static reference registers the template once, however often a test asks for it.
    static const engine::Template& t = engine::Templates::Register("SoundTestEffect", [] {
        engine::GameObject* root = engine::GameObject::Create("SoundTestEffect");
        auto* particles = root->AddComponent<engine::ParticleSystem>();
        particles->duration = 0.1f;
        // With no steady emission the single burst is the whole effect. It lasts at most 0.2 s,
        // 0.1 s of playing plus 0.1 s of particle life, which the half-second wait in the test
        // covers.
        particles->emissionRate = 0;
        particles->startLifetimeMin = particles->startLifetimeMax = 0.1f;
        particles->bursts.push_back({});
        root->AddComponent<engine::AudioSource>();
        root->AddComponent<EnableAutoRecycle>();
        return root;
    });
    return t;
}

TEST_F(SoundManagerTest, PooledEffectsFollowTheManagersEffectsSwitch) {
    engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
    auto sourceOfSpawn = [] {
        engine::GameObject* effect = PoolManager::Spawned(SoundEffectTemplate());
        return effect ? effect->GetComponent<engine::AudioSource>() : nullptr;
    };
    sound->SetSoundEnabled(false);
    engine::AudioSource* muted = sourceOfSpawn();
    ASSERT_NE(muted, nullptr);
    EXPECT_FALSE(muted->enabled());

    world.StepSeconds(0.5);  // the burst ends and the effect is parked
    // The parked effect was muted when it was last used and may be handed out again, so the switch
    // has to be read at each spawn.
    sound->SetSoundEnabled(true);
    engine::AudioSource* heard = sourceOfSpawn();
    ASSERT_NE(heard, nullptr);
    EXPECT_TRUE(heard->enabled());

    // Without a manager the effects play: nothing is left asking the destroyed one.
    sound->SetSoundEnabled(false);
    // The switch is off at the moment the manager goes. An effect that still went by the last
    // value would stay muted, which the final check would catch. The step lets the destruction
    // take effect.
    engine::Destroy(sound->gameObject());
    world.Step();
    engine::AudioSource* orphan = sourceOfSpawn();
    ASSERT_NE(orphan, nullptr);
    EXPECT_TRUE(orphan->enabled());
}

TEST_F(SoundManagerTest, SoundButtonClicksWithTheButtonSound) {
    auto* go = engine::GameObject::Create("Button");
    // Just the sound component is added, so the button found next must have come with it.
    go->AddComponent<SoundButton>();
    ASSERT_NE(go->GetComponent<engine::Button>(), nullptr);
    const int plays = mixer->playCount();
    // One click gives exactly one play, so the handler is attached once and plays the clip set in
    // the fixture.
    go->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(mixer->playCount(), plays + 1);
}

}  // namespace
}  // namespace game
