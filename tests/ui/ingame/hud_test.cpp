// The play screen and the settings popup on the real "Game" scene at level 1.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/application_notices.h"
#include "app/frame_manager.h"
#include "app/pause_stack.h"
#include "app/sound_manager.h"
#include "content/content.h"
#include "content/run_options.h"
#include "data/data_manager.h"
#include "enemies/enemy_base.h"
#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "level/in_game_manager.h"
#include "level/level_map.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/storage/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "player/player.h"
#include "player/player_attack.h"
#include "tests/support/test_world.h"
#include "ui/ingame/barpercent_ui.h"
#include "ui/ingame/game_frame.h"
#include "ui/ingame/life_and_heart.h"
#include "ui/ingame/setting_frame.h"
#include "ui/ingame/weapon_area.h"

namespace game {
namespace {

// Runs on the real scene, so the labels, drawer and popup under test are the ones the scene
// builds. The pointers are looked up once in SetUp and belong to the scene.
class HudTest : public ::testing::Test {
  protected:
    void SetUp() override {
        content::RegisterContent();
        content::Options().level = 0;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Game"));
        // Five frames let the scene's objects start before they are looked up.
        world.Step(5);
        manager = InGameManager::Instance();
        frame = engine::FindObjectOfType<GameFrame>();
        ASSERT_NE(frame, nullptr);
        life = frame->lifeAndHeart;
        area = engine::FindObjectOfType<WeaponArea>();
        ASSERT_NE(area, nullptr);
    }
    PlayerData& Record() { return DataManager::Instance()->GetPlayerData(); }
    std::string Kills() const { return life->txt_EnemyKiller->text; }
    int32_t NumberEnemy() const { return manager->GetLevelMap()->NumberEnemy(); }
    SettingFrame* Settings() const { return frame->uiManager->GetFrame<SettingFrame>(); }
    // A popup that GetFrame does not find counts as closed, so this can be asked before the
    // settings were ever opened.
    bool SettingsOpen() const { return Settings() && Settings()->gameObject()->activeSelf(); }

    engine::TestWorld world;
    InGameManager* manager = nullptr;
    GameFrame* frame = nullptr;
    LifeAndHeart* life = nullptr;
    WeaponArea* area = nullptr;
};

TEST_F(HudTest, TheDisplayFollowsKillsAndTheHero) {
    const std::string n = std::to_string(NumberEnemy());
    // The starting text has a space before the slash and the counted text has none: with 12
    // enemies the label goes from "0 /12" to "1/12".
    EXPECT_EQ(Kills(), "0 /" + n);
    // The cast gives the null its type for the call; the kill counts without an enemy object.
    manager->AddEnemyDie(static_cast<EnemyBase*>(nullptr));
    EXPECT_EQ(Kills(), "1/" + n);

    Player* hero = manager->GetPlayer();
    EXPECT_EQ(life->txt_Damage->text, std::to_string(hero->Dame()));
    // A heart below zero empties the bar; the damage text keeps the hero's damage.
    hero->curHeart = -hero->OriginHeart();
    // The heart was written straight into the field, so the event is sent by hand to make the
    // display read it again. The 0.6 seconds after it let the bar run down.
    EventDispatcher::Dispatch(EventKey::PlayerChange());
    world.StepSeconds(0.6);
    // The heart stands at minus its full value, a ratio of -1, yet the fill must stop at 0.
    EXPECT_FLOAT_EQ(life->barpercent->curBar->fillAmount, 0.0f);
    EXPECT_EQ(life->txt_Damage->text, std::to_string(hero->Dame()));
    EXPECT_EQ(life->txt_NumberLife->text,
              std::to_string(Record().GetItemSaveByItemId(ItemID::LIFE).Amount()));
}

TEST_F(HudTest, TheDrawerSpendsOneBoxToArmTheHeroAndRefusesWithNone) {
    Player* hero = manager->GetPlayer();
    // Takes away however many sword boxes the record starts with, so the refusal below does not
    // depend on the starting save.
    Record().RemoveItem(
        ItemStack(ItemID::ITEMSWORD, Record().GetItemSaveByItemId(ItemID::ITEMSWORD).Amount()));
    area->OnMove();
    ASSERT_TRUE(area->Ondisplay());
    area->OnSword();
    EXPECT_EQ(hero->Weapon, nullptr);
    EXPECT_TRUE(area->Ondisplay());  // refused: the drawer stays open

    // The record held none, so adding two and spending one must leave exactly 1, in the record and
    // on the label.
    Record().AddItem(ItemStack(ItemID::ITEMSWORD, 2));
    area->OnSword();
    ASSERT_NE(hero->Weapon, nullptr);
    EXPECT_EQ(hero->Weapon->GetTypeWeapon(), TypeWeapon::SORT);
    EXPECT_EQ(Record().GetItemSaveByItemId(ItemID::ITEMSWORD).Amount(), 1);
    EXPECT_EQ(area->swordView->text, "1");
    EXPECT_FALSE(area->Ondisplay());
    world.Step(2);
    EXPECT_TRUE(life->icon_Weapon->enabled());
    EXPECT_EQ(life->txt_Damage->text, std::to_string(hero->Dame()));
}

TEST_F(HudTest, KeysAndThePadSpendABoxDuringPlayOnly) {
    Player* hero = manager->GetPlayer();
    auto owned = [this](ItemID id) { return Record().GetItemSaveByItemId(id).Amount(); };
    Record().AddItem(ItemStack(ItemID::ITEMSWORD, 1));
    Record().AddItem(ItemStack(ItemID::ITEMBOW, 2));
    // Counted after the boxes are added, so the checks below are relative and hold whatever the
    // record had before.
    const int32_t swords = owned(ItemID::ITEMSWORD), bows = owned(ItemID::ITEMBOW);
    // Down and up each get a frame of their own, so every call is a fresh press; Alpha2 is used
    // twice below and must not look like one long hold.
    auto press = [this](const std::function<void(bool)>& source) {
        source(true);
        world.Step();
        source(false);
        world.Step();
    };
    // Both helpers turn a code into a function that queues its down or up state. The code is
    // captured by value because the returned function outlives the helper's parameter.
    auto key = [](engine::KeyCode k) { return [k](bool d) { engine::Input::QueueKey(k, d); }; };
    auto pad = [](engine::GamepadButton b) {
        return [b](bool d) { engine::Input::QueueGamepadButton(b, d); };
    };

    // From a closed drawer the drawer stays closed.
    press(key(engine::KeyCode::Alpha1));
    ASSERT_NE(hero->Weapon, nullptr);
    EXPECT_EQ(hero->Weapon->GetTypeWeapon(), TypeWeapon::SORT);
    EXPECT_EQ(owned(ItemID::ITEMSWORD), swords - 1);
    EXPECT_FALSE(area->Ondisplay());
    // From an open drawer the drawer closes.
    area->OnMove();
    press(pad(engine::GamepadButton::North));
    // The hero still carries the sword here, so the bow must replace a held weapon and not just
    // fill an empty hand.
    EXPECT_EQ(hero->Weapon->GetTypeWeapon(), TypeWeapon::LONG);
    EXPECT_EQ(owned(ItemID::ITEMBOW), bows - 1);
    EXPECT_EQ(area->bowView->text, std::to_string(bows - 1));
    EXPECT_FALSE(area->Ondisplay());

    // Paused under the settings popup, or past the door: the press spends nothing.
    ASSERT_TRUE(frame->OpenSettings());
    press(key(engine::KeyCode::Alpha2));
    press(pad(engine::GamepadButton::LeftShoulder));
    EXPECT_EQ(owned(ItemID::ITEMBOW), bows - 1);
    // Closing the popup ends the pause, so the next press can only be refused because of the
    // hero's WIN status.
    Settings()->btn_Close->Press();
    ASSERT_TRUE(hero->SetPlayerStatusCheckRank(EnumPlayerStatus::WIN));
    press(key(engine::KeyCode::Alpha2));
    EXPECT_EQ(owned(ItemID::ITEMBOW), bows - 1);
}

TEST_F(HudTest, SettingsPauseUntilClosedAndTheSwitchesPersist) {
    ASSERT_TRUE(frame->OpenSettings());
    SettingFrame* settings = Settings();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(PauseStack::IsPaused());
    const bool music = SoundManager::Instance()->MusicEnabled();
    // Set to the opposite of the current value, so the switch really changes whatever the stored
    // setting was.
    settings->toggleMusic->SetIsOn(!music);
    settings->toggleVibrate->SetIsOn(false);
    world.Step(3);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);  // stays paused until the player resumes
    settings->btn_Close->Press();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(PauseStack::IsPaused());

    // Written with the record when the game quits, and read back from the store.
    world.engine().SendApplicationQuit();
    // Drops what is held in memory, so the string below proves that the quit wrote the settings
    // out.
    engine::Prefs::Reload();
    const std::string saved = engine::Prefs::GetString("SETTING");
    // The saved value is the opposite of the one at the start: if music was on, the text must
    // contain "MusicEnabled":false.
    EXPECT_NE(saved.find(std::string("\"MusicEnabled\":") + (music ? "false" : "true")), std::string::npos)
        << saved;
    EXPECT_NE(saved.find("\"VibrateEnabled\":false"), std::string::npos) << saved;
}

TEST_F(HudTest, FocusLossAndEscapeOpenTheSettingsOnlyFromThePlayScreen) {
    // Calls the frame directly, without the window notices that a later test goes through.
    frame->OnApplicationFocus(false);
    EXPECT_TRUE(SettingsOpen());
    // Escape closes the popup; a second Escape opens it again.
    engine::Input::QueueKey(engine::KeyCode::Escape, true);
    world.Step();
    engine::Input::QueueKey(engine::KeyCode::Escape, false);
    world.Step();
    EXPECT_FALSE(SettingsOpen());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    engine::Input::QueueKey(engine::KeyCode::Escape, true);
    world.Step();
    engine::Input::QueueKey(engine::KeyCode::Escape, false);
    world.Step();
    EXPECT_TRUE(SettingsOpen());
    // Closes the popup at once, so the next part starts with the settings shut and a true result
    // there could only come from the focus or pause call.
    Settings()->Hide(nullptr, true);

    // With another screen above the play screen, focus loss leaves it alone.
    ASSERT_NE(frame->uiManager->PushByName("ConectFrame"), nullptr);
    frame->OnApplicationFocus(false);
    frame->OnApplicationPause(true);
    EXPECT_FALSE(SettingsOpen());
}

TEST_F(HudTest, TheWindowLosingFocusPausesUntilThePlayerResumes) {
    ApplicationNotices::OnWindowFocus(false);
    ASSERT_TRUE(SettingsOpen());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Focus back, or minimised and restored: still paused, with one popup.
    ApplicationNotices::OnWindowFocus(true);
    // Minimising adds a pause of its own, which restoring must take back without touching the
    // popup's.
    ApplicationNotices::OnWindowMinimised(true);
    ApplicationNotices::OnWindowMinimised(false);
    world.Step(5);
    EXPECT_TRUE(SettingsOpen());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Settings()->btn_Close->Press();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // One press of Close brings the count to zero, so the notices together left only the popup's
    // single pause behind.
    EXPECT_EQ(PauseStack::Count(), 0);
    // The notices are static and outlive this test's world; the reset keeps their state from
    // reaching the next test.
    ApplicationNotices::Reset();
}

TEST_F(HudTest, RestartFromTheSettingsMidComboStartsTheLevelAfresh) {
    // Gives the restart a kill to clear; the count and the label are both checked afterwards.
    manager->AddEnemyDie(static_cast<EnemyBase*>(nullptr));
    Player* hero = manager->GetPlayer();
    engine::Input::SetVirtualButton("Attack", true);
    // Press and release get two frames each, which leaves the hero inside the attack; the
    // assertion confirms it before the restart.
    world.Step(2);
    engine::Input::SetVirtualButton("Attack", false);
    world.Step(2);
    ASSERT_TRUE(hero->playerAttack->IsAttacking());

    ASSERT_TRUE(frame->OpenSettings());
    Settings()->btn_Replay->Press();
    world.Step(2);
    EXPECT_FALSE(SettingsOpen());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(PauseStack::Count(), 0);
    EXPECT_EQ(manager->EnemyKilled, 0);
    EXPECT_EQ(Kills(), "0 /" + std::to_string(NumberEnemy()));
    // Asked of the same hero pointer as before, so the restart has to reset the existing hero,
    // combo and status included.
    EXPECT_FALSE(hero->playerAttack->IsAttacking());
    EXPECT_EQ(hero->CurStatus().TypeStatus, EnumPlayerStatus::IDLE);
}

}  // namespace
}  // namespace game
