/*
 * Asks the hero's animation driver for a status, an attack or a skin, then compares what the real
 * skeleton shows, which clips a sound probe recorded and how often the end callback ran. The
 * fixture builds the hero switched off, wires the driver, the player and the movement sensor
 * together, and switches it on last. Time moves in two ways: PlayToEnd advances the animation
 * state alone, while world.Step runs the whole world, which contact sensing and footstep events
 * rely on. The closing test dresses a skeleton through PlayerSkin, without the driver or the
 * fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/weapon_data.h"
#include "platform/audio/sound_library.h"
#include "platform/core/assets.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider2d.h"
#include "platform/skeleton/skeleton_animation.h"
#include "player/enum_player_status.h"
#include "player/overlap_box_info.h"
#include "player/player.h"
#include "player/player_anim.h"
#include "player/player_movement.h"
#include "player/player_skin.h"
#include "tests/player/anim/anim_test_support.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

using testing_anim::Clip;
using S = EnumPlayerStatus;

// Fills in just the id, type and sounds; the other fields keep their defaults. The sounds are in
// hit order, so index 0 belongs to ATTACK1 and index 2 to ATTACK3.
WeaponData MakeWeapon(WeaponID id, TypeWeapon type, std::vector<std::string> sounds) {
    WeaponData::Fields f;
    f.id = id;
    f.type = type;
    f.listSoundWeapon = std::move(sounds);
    return WeaponData(f);
}

// The hero's display with the real skeleton, its animation driver authored with the skeleton's
// names, a Player holding the weapon and a contact sensor that a wall can be put next to.
class PlayerAnimTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Weapon sounds are looked up by name in this library, so a weapon test can hear only
        // names loaded here. Of the vip sword just the third is loaded, because the wall strike
        // plays that one. A failed load ends SetUp at once, and the test body does not run.
        for (const char* sound : {"sword_normal_1", "sword_normal_2", "sword_normal_3", "sword_vip_3"})
            ASSERT_TRUE(engine::SoundLibrary::Main().LoadFile(
                engine::Assets::Path(std::string("sounds/") + sound + ".json")))
                << sound;
        sounds = std::make_unique<testing_anim::SoundProbe>();

        engine::GameObject* hero = engine::GameObject::Create("hero");
        // Stays inactive until the fields below are set, so that the components start with their
        // names and references in place.
        hero->SetActive(false);
        player = hero->AddComponent<Player>();
        movement = hero->AddComponent<PlayerMovement>();
        engine::GameObject* ground = engine::GameObject::Create("ground box", hero->transform());
        // Far from the wall box at x 40, so the wall that PutWallAhead adds meets the wall box and
        // not this one.
        ground->transform()->SetPosition({0, -50, 0});
        movement->boxGroundInfo = ground->AddComponent<OverlapBoxInfo>();
        engine::GameObject* wallBox = engine::GameObject::Create("wall box", hero->transform());
        wallBox->transform()->SetPosition({40, 0, 0});
        movement->boxWallInfo = wallBox->AddComponent<OverlapBoxInfo>();

        engine::GameObject* display = engine::GameObject::Create("display", hero->transform());
        anim = display->AddComponent<engine::SkeletonAnimation>();
        // Names the data to load instead of passing it in; whether that worked is checked by
        // valid() at the end.
        anim->skeletonDataName = "hero";
        pa = display->AddComponent<PlayerAnim>();
        pa->animmation = anim;
        pa->player = player;
        pa->playerMovement = movement;
        // These strings must match the animation names in the skeleton data, since the tests
        // compare them with the name of the entry that is really playing.
        pa->animIdle = "idle";
        pa->animRun = "run";
        pa->animJump = "jump";
        pa->animJumpFall = "fall";
        pa->animJumpBefor = "jump_before";
        pa->animClimb = "climb";
        pa->animDash = "dash";
        pa->animDie = "die";
        pa->animGetDame = "hurt";
        pa->animWin = "win";
        pa->animStun = "stun";
        // In the attack lists the position is the hit of the combo: ATTACK1 takes index 0, ATTACK2
        // index 1 and ATTACK3 index 2.
        pa->lstAttackNone = {"attack_hand_1", "attack_hand_2", "attack_hand_3"};
        pa->lstAttackSwordNormal = {"attack_sword_normal_1", "attack_sword_normal_2",
                                    "attack_sword_normal_3"};
        pa->lstAttackSwordGood = {"attack_sword_good_1", "attack_sword_good_2", "attack_sword_good_3"};
        pa->lstAttackSwordVip = {"attack_sword_vip_1", "attack_sword_vip_2", "attack_sword_vip_3"};
        pa->lstAttackSwordLegend = {"attack_sword_legend_1", "attack_sword_legend_2",
                                    "attack_sword_legend_3"};
        // A bow has one animation and one sound for all three hits, so these are single values and
        // not lists.
        pa->longAttack = "attack_bow";
        // Against a wall the hit number no longer picks the animation: bare hands and bows share
        // the first of these two, a sword takes the second.
        pa->climbAttack = "climb_attack";
        pa->climbAttackWeapon = "climb_attack_weapon";
        pa->lstSoundATHand = {Clip("hand1"), Clip("hand2"), Clip("hand3")};
        pa->longAttackSound = Clip("bow");
        pa->DashSound = Clip("dash");
        pa->ClimbSound = Clip("climb");
        pa->JumpSound = Clip("jump");
        pa->talkingDamage = Clip("ouch");
        pa->audioRun = Clip("step");
        pa->audioWin = Clip("win");
        // The name of the skeleton event that triggers audioRun; events with other names must stay
        // silent.
        pa->evtStep = "footstep";
        hero->SetActive(true);
        // Stops here if the skeleton did not load, before a test reads tracks or slots from it.
        ASSERT_TRUE(anim->valid());
    }

    // Places a 2 by 2 box exactly where the wall box sits, steps the world once and then asks the
    // sensor to look. The final check makes sure the contact really reads WALL, since the wall
    // rows would otherwise test the ground case.
    void PutWallAhead() {
        engine::GameObject* wall = engine::GameObject::Create("wall");
        wall->transform()->SetPosition({40, 0, 0});
        wall->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
        world.Step();
        movement->SenseContact();
        ASSERT_EQ(movement->PlayerTourch(), PlayerTourch::WALL);
    }

    // Null when nothing plays on track 0, which is why CurrentName turns that case into an empty
    // string.
    engine::TrackEntry* Current() { return anim->state().GetCurrent(0); }
    std::string CurrentName() { return Current() ? Current()->animation().name : ""; }
    // Plays the current entry to its end (and a little past), straight on the state.
    void PlayToEnd() {
        // The small extra carries the entry past its end, so a completion is certain to fire. A
        // looping entry started just before passes one end only, so its callback also counts once.
        if (Current()) anim->state().Update(Current()->animation().duration + 0.001f);
    }
    // Adds to the shared counter, so a test that starts several animations must reset calls or
    // expect the running total.
    PlayerAnim::Callback Count() {
        return [this] { ++calls; };
    }
    // Gives an empty string both for a slot that does not exist and for one with nothing attached.
    std::string Attachment(const char* slot) {
        engine::Slot* s = anim->skeleton().FindSlot(slot);
        return s && s->attachment ? s->attachment->sprite : "";
    }

    // Declared before the probe so that it outlives it: members are destroyed in reverse order.
    engine::TestWorld world;
    std::unique_ptr<testing_anim::SoundProbe> sounds;
    Player* player = nullptr;
    PlayerMovement* movement = nullptr;
    engine::SkeletonAnimation* anim = nullptr;
    PlayerAnim* pa = nullptr;
    int calls = 0;
};

// Walks the statuses one after another on the same hero, so each row also shows that a new status
// replaces the animation left by the row before.
TEST_F(PlayerAnimTest, EachStatusPlaysItsAnimationAndSound) {
    struct Row {
        S status;
        const char* animation;
        bool loop;
        // False for RUN alone: it is handed a callback like the rest but never calls it.
        bool callbackAttached;
        const char* sound;  // "" for none
    };
    // NONE and a value outside the enum both fall back to idle, callback included. ATTACK1 is
    // played with no weapon set, so it takes the first bare hand animation and sound.
    const Row rows[] = {
        {S::RUN, "run", true, false, ""},
        {S::JUMP, "jump", true, true, ""},
        {S::JUMPFALL, "fall", true, true, ""},
        {S::DASH, "dash", true, true, "dash"},
        {S::CLIMB, "climb", false, true, "climb"},
        {S::DIE, "die", false, true, "ouch"},
        {S::GETDAME, "hurt", false, true, "ouch"},
        {S::WIN, "win", false, true, "win"},
        {S::STUN, "stun", false, true, "ouch"},
        {S::JUMPBEFOR, "jump_before", false, true, "jump"},
        {S::IDLE, "idle", true, true, ""},
        {S::NONE, "idle", true, true, ""},
        {static_cast<S>(99), "idle", true, true, ""},
        {S::ATTACK1, "attack_hand_1", false, true, "hand1"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(EnumName(r.status)) + " -> " + r.animation);
        sounds->Clear();
        calls = 0;
        pa->HalderAnim(r.status, Count());
        ASSERT_NE(Current(), nullptr);
        EXPECT_EQ(CurrentName(), r.animation);
        EXPECT_EQ(Current()->loop, r.loop);
        // The whole list is compared, so a second or unexpected sound fails the row as well as a
        // missing one.
        EXPECT_EQ(sounds->Played(),
                  r.sound[0] ? std::vector<std::string>{r.sound} : std::vector<std::string>{});
        EXPECT_EQ(calls, 0);  // never before the end
        PlayToEnd();
        EXPECT_EQ(calls, r.callbackAttached ? 1 : 0);
    }
}

// The contact is decided before the weapon: a wall overrides the hit number and even the bow. On
// the ground the weapon picks the list and the hit picks the entry.
TEST_F(PlayerAnimTest, AttackAnimationAndSoundFollowWeaponHitAndWall) {
    const WeaponData normal = MakeWeapon(WeaponID::SWORD_NORMAL, TypeWeapon::SORT,
                                         {"sword_normal_1", "sword_normal_2", "sword_normal_3"});
    // The first two names are never loaded. On the wall ATTACK1 still plays sword_vip_3, so the
    // sound comes from index 2 whatever the hit; going by the hit would have picked "x".
    const WeaponData vip = MakeWeapon(WeaponID::SWORD_VIP, TypeWeapon::SORT, {"x", "y", "sword_vip_3"});
    const WeaponData bow = MakeWeapon(WeaponID::BOW_GOOD, TypeWeapon::LONG, {"bow_good"});
    const WeaponData bare = MakeWeapon(WeaponID::NONE, TypeWeapon::NONE, {});
    struct Row {
        const WeaponData* weapon;
        bool wall;
        S status;
        const char* animation;
        const char* sound;
    };
    // Wall rows come last because the wall stays once it is put up. Both bare hand and bow play
    // hand2 there, for ATTACK2 as well as ATTACK3, so that sound is fixed too.
    const Row rows[] = {
        {nullptr, false, S::ATTACK1, "attack_hand_1", "hand1"},
        {nullptr, false, S::ATTACK2, "attack_hand_2", "hand2"},
        {&bare, false, S::ATTACK3, "attack_hand_3", "hand3"},
        {&normal, false, S::ATTACK1, "attack_sword_normal_1", "sword_normal_1"},
        {&normal, false, S::ATTACK3, "attack_sword_normal_3", "sword_normal_3"},
        {&bow, false, S::ATTACK1, "attack_bow", "bow"},
        {&bow, false, S::ATTACK3, "attack_bow", "bow"},
        {nullptr, true, S::ATTACK2, "climb_attack", "hand2"},
        {&bow, true, S::ATTACK3, "climb_attack", "hand2"},
        {&vip, true, S::ATTACK1, "climb_attack_weapon", "sword_vip_3"},
    };
    bool wallPut = false;
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.animation) + (r.wall ? " on the wall" : ""));
        if (r.wall && !wallPut) {
            PutWallAhead();
            wallPut = true;
        }
        // The player is given a pointer, so the weapons live outside the loop and last as long as
        // the test uses them.
        player->Weapon = r.weapon;
        sounds->Clear();
        calls = 0;
        pa->HalderAnim(r.status, Count());
        EXPECT_EQ(CurrentName(), r.animation);
        ASSERT_NE(Current(), nullptr);
        EXPECT_FALSE(Current()->loop);
        EXPECT_EQ(sounds->Played(), std::vector<std::string>{r.sound});
        PlayToEnd();
        EXPECT_EQ(calls, 1);
    }
}

// A sword type with a bow's id matches none of the sword lists. The animation name comes back
// empty, and the callback has to run at once or whoever waits for the hit's end would wait
// forever.
TEST_F(PlayerAnimTest, SwordOfAnUnknownIdEndsTheAttackStepAtOnce) {
    const WeaponData odd = MakeWeapon(WeaponID::BOW_VIP, TypeWeapon::SORT, {"a", "b", "c"});
    player->Weapon = &odd;
    // Started without a callback, so the count below comes from the attack alone; idle must then
    // keep playing undisturbed.
    pa->HalderAnim(S::IDLE);
    pa->HalderAnimAttack(S::ATTACK2, Count());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(CurrentName(), "idle");
    EXPECT_EQ(pa->MeleeWp(&odd, 0), "");
    // Statuses that are not attacks do nothing at all.
    pa->HalderAnimAttack(S::RUN, Count());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(CurrentName(), "idle");
}

// Calls the lookups directly with a zero-based hit index, so index 2 gives the name ending in 3. A
// null weapon means bare hands.
TEST_F(PlayerAnimTest, LookupsByWeapon) {
    const WeaponData legend = MakeWeapon(WeaponID::SWORD_LEGAND, TypeWeapon::SORT, {"l1", "l2", "l3"});
    // With no sounds listed, index 1 lies past the end of the list, and the lookup must answer
    // null for it.
    const WeaponData good = MakeWeapon(WeaponID::SWORD_GOOD, TypeWeapon::SORT, {});
    const WeaponData bow = MakeWeapon(WeaponID::BOW_NORMAL, TypeWeapon::LONG, {});
    EXPECT_EQ(pa->GetStringAnimByWeapon(&legend, 2), "attack_sword_legend_3");
    EXPECT_EQ(pa->GetStringAnimByWeapon(&good, 0), "attack_sword_good_1");
    EXPECT_EQ(pa->GetStringAnimByWeapon(&bow, 1), "attack_bow");
    EXPECT_EQ(pa->GetStringAnimByWeapon(nullptr, 1), "attack_hand_2");
    EXPECT_EQ(pa->GetAudioClipByWeaponIndex(nullptr, 2), pa->lstSoundATHand[2]);
    EXPECT_EQ(pa->GetAudioClipByWeaponIndex(&bow, 0), pa->longAttackSound);
    // A sword's sound the library does not hold is silence, not a crash.
    EXPECT_EQ(pa->GetAudioClipByWeaponIndex(&good, 1), nullptr);
}

TEST_F(PlayerAnimTest, FootstepPlaysOnTheRunsStepEventOnly) {
    pa->HalderAnim(S::RUN);
    // Starting the run makes no sound by itself; the steps come from events inside the animation.
    EXPECT_TRUE(sounds->Played().empty());
    world.Step(31);  // a little over one 0.5 s stride: two steps
    EXPECT_EQ(sounds->Played(), (std::vector<std::string>{"step", "step"}));
    sounds->Clear();
    pa->HalderAnim(S::ATTACK1);  // its impact event is not a step
    // Drops the hand sound that starting the attack has just played, so that only sounds made by
    // later events would remain.
    sounds->Clear();
    world.Step(20);
    EXPECT_TRUE(sounds->Played().empty());
}

TEST_F(PlayerAnimTest, SkinsCombineAndAnewSetSkinDropsAddedOnes) {
    // Tints the head red, with green at 0, so that green reading 1 after SetSkin proves the slot
    // was reset.
    anim->skeleton().FindSlot("head")->color = engine::Color{1, 0, 0, 1};
    pa->SetSkin({"skin_knight"});
    EXPECT_EQ(Attachment("head"), "hero/skin_knight");
    EXPECT_EQ(Attachment("weapon"), "");
    EXPECT_EQ(anim->skeleton().FindSlot("head")->color.g, 1.0f);  // slots back to the setup pose

    // Adds to the skins already worn: the head keeps the knight while the empty weapon slot is
    // filled.
    pa->AddSkin("weapon_sword_vip");
    EXPECT_EQ(Attachment("head"), "hero/skin_knight");
    EXPECT_EQ(Attachment("weapon"), "hero/weapon_sword_vip");
    pa->AddSkin("skin_pirate");  // a picked-up skin covers the body, the weapon stays
    EXPECT_EQ(Attachment("torso"), "hero/skin_pirate");
    EXPECT_EQ(Attachment("weapon"), "hero/weapon_sword_vip");
    // An unknown name is ignored and leaves the current look as it was.
    pa->AddSkin("no_such_skin");
    EXPECT_EQ(Attachment("torso"), "hero/skin_pirate");

    // Starts over from the given list. The unknown name is skipped without losing the valid one,
    // and the weapon added earlier is gone.
    pa->SetSkin({"skin_hero", "no_such_skin"});
    EXPECT_EQ(Attachment("head"), "hero/skin_hero");
    EXPECT_EQ(Attachment("weapon"), "");
    ASSERT_NE(anim->skeleton().skin(), nullptr);
    // What the skeleton wears is a combined skin with its own name, not one of the skins asked
    // for.
    EXPECT_EQ(anim->skeleton().skin()->name(), "Skin");
}

TEST(PlayerSkinTest, DressesItsSkeletonBeforeTheFirstFrame) {
    engine::TestWorld world;
    engine::GameObject* go = engine::GameObject::Create("statue");
    // Both names must be set before activation, since the test expects the skins to be on after a
    // single step.
    go->SetActive(false);
    auto* anim = go->AddComponent<engine::SkeletonAnimation>();
    anim->skeletonDataName = "hero";
    auto* skin = go->AddComponent<PlayerSkin>();
    skin->Anim = anim;
    skin->nameSkin = "skin_ninja";
    skin->nameWeapon = "weapon_bow_legand";
    go->SetActive(true);
    world.Step();
    const engine::Slot* head = anim->skeleton().FindSlot("head");
    const engine::Slot* weapon = anim->skeleton().FindSlot("weapon");
    // Checked as one fatal condition, because the lines below read through these pointers.
    ASSERT_TRUE(head && head->attachment && weapon && weapon->attachment);
    EXPECT_EQ(head->attachment->sprite, "hero/skin_ninja");
    EXPECT_EQ(weapon->attachment->sprite, "hero/weapon_bow_legand");
}

}  // namespace
}  // namespace game
