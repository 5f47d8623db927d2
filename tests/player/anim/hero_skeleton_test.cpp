/*
 * Holds the hero's skeleton asset to what the item and weapon catalogues, the sprite library and
 * the sound recipes expect of it. The skeleton is loaded once for the suite and only read by the
 * tests, while the catalogues are loaded again whenever a helper is called. The tests go from skin
 * names to the pixels behind them, then to the size of a built mesh, to the events in the
 * animations and last to the sound files. They read real assets, so a change to those can fail a
 * test without any change in code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/catalogue_loader.h"
#include "data/skin_item_data.h"
#include "data/weapon_data.h"
#include "platform/audio/sound_library.h"
#include "platform/core/assets.h"
#include "platform/render/null_render_device.h"
#include "platform/render/sprite_library.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skeleton_mesh.h"

namespace game {
namespace {

// The authored skeleton of the hero against the catalogues and what the hero's template names.
class HeroSkeletonTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        data = engine::SkeletonData::Load(engine::Assets::Path("skeletons/hero.json"));
    }
    static void TearDownTestSuite() { data.reset(); }
    // A fatal failure here keeps the test body from running, so the tests can use `data` without a
    // null check.
    void SetUp() override { ASSERT_TRUE(data) << "assets/skeletons/hero.json does not load"; }

    static std::vector<std::string> CharacterSkins() {
        std::vector<std::string> names;
        // The loaded items live until the loop ends; only the copied names outlast them. Items of
        // other kinds fail the cast and are passed over.
        for (const auto& item : CatalogueLoader::LoadItems(engine::Assets::Path("Items")))
            if (const auto* skin = dynamic_cast<const SkinItemData*>(item.get()))
                names.push_back(skin->NameSpine());
        return names;
    }
    static std::vector<std::unique_ptr<WeaponData>> Weapons() {
        return CatalogueLoader::LoadWeapons(engine::Assets::Path("Weapons"));
    }

    static std::shared_ptr<const engine::SkeletonData> data;
};
std::shared_ptr<const engine::SkeletonData> HeroSkeletonTest::data;

TEST_F(HeroSkeletonTest, HoldsEveryCatalogueSkinAndWeaponSkin) {
    const std::vector<std::string> skins = CharacterSkins();
    // The exact count also catches a catalogue that loads empty, which would let the loop below
    // pass with nothing checked. Adding a character skin means raising it, and the weapon count
    // below works the same way.
    EXPECT_EQ(skins.size(), 34u);
    for (const std::string& name : skins)
        EXPECT_NE(data->FindSkin(name), nullptr) << name;
    const auto weapons = Weapons();
    EXPECT_EQ(weapons.size(), 8u);
    for (const auto& w : weapons) {
        const engine::Skin* skin = data->FindSkin(w->NameSkin());
        ASSERT_NE(skin, nullptr) << w->NameSkin();
        // A weapon skin only puts something in the hand: it never hides part of the body.
        const int weaponSlot = data->FindSlotIndex("weapon");
        for (const auto& [key, attachment] : skin->attachments())
            EXPECT_EQ(key.first, weaponSlot) << w->NameSkin();
    }
}

TEST_F(HeroSkeletonTest, EveryCharacterSkinLooksDifferentAndDrawsExistingSprites) {
    // Keyed by the pixels of a skin's sprites joined in attachment order, with the first skin that
    // had them as the value. Placement is not part of the key, so two skins that differ only in
    // where their pieces sit count as alike.
    std::map<std::vector<uint32_t>, std::string> looks;
    for (const std::string& name : CharacterSkins()) {
        const engine::Skin* skin = data->FindSkin(name);
        ASSERT_NE(skin, nullptr) << name;
        std::vector<uint32_t> look;
        std::set<std::string> slots;
        for (const auto& [key, a] : skin->attachments()) {
            // The sprite has to be checked fatally, as its pixels are read next.
            const engine::Sprite* sprite = engine::SpriteLibrary::Get(a.sprite, a.frame);
            ASSERT_NE(sprite, nullptr) << name << ": " << a.sprite << " frame " << a.frame;
            look.insert(look.end(), sprite->pixels.begin(), sprite->pixels.end());
            slots.insert(data->slots[static_cast<size_t>(key.first)].name);
        }
        for (const char* part : {"head", "torso", "arm_back", "arm_front", "leg_back", "leg_front"})
            EXPECT_TRUE(slots.count(part)) << name << " lacks " << part;
        // The weapon slot is left to the weapon skins, so one of each can be combined as the
        // height test does.
        EXPECT_FALSE(slots.count("weapon")) << name;
        // emplace leaves the map alone when the look is already there, and `it` then points at the
        // earlier skin, which the message names.
        auto [it, fresh] = looks.emplace(look, name);
        EXPECT_TRUE(fresh) << name << " looks exactly like " << it->second;
    }
}

TEST_F(HeroSkeletonTest, FigureIsAboutTwoTilesTall) {
    // Pictures are only placed once their textures live on a device.
    const auto device = engine::CreateNullDevice();
    engine::SpriteLibrary::Prepare(*device);
    for (const char* skinName : {"skin_hero", "skin_ghost", "skin_king"}) {
        engine::Skeleton skeleton(data);
        engine::Skin skin("Skin");
        skin.AddSkin(data->FindSkin(skinName));
        skin.AddSkin(data->FindSkin("weapon_sword_normal"));
        skeleton.SetSkin(skin);
        // The order matters: the skin is chosen before the pose is set, and the world transforms
        // are worked out from that pose before the mesh is built.
        skeleton.SetToSetupPose();
        skeleton.UpdateWorldTransform();
        engine::SkeletonMesh mesh;
        mesh.Build(skeleton);
        // Six body parts and a weapon make at least seven quads. With no vertices, the bounds
        // below would keep their starting values.
        ASSERT_GT(mesh.quadCount(), 6) << skinName;
        float low = 1e9f, high = -1e9f;
        for (const engine::Vertex& v : mesh.vertices()) {
            low = std::min(low, v.position.y);
            high = std::max(high, v.position.y);
        }
        EXPECT_NEAR(low, 0.0f, 0.07f) << skinName << ": feet on the ground";
        // Accepts heights from 1.75 to 2.25. The weapon's vertices are measured too, so a blade
        // reaching above the head or below the feet counts.
        EXPECT_NEAR(high - low, 2.0f, 0.25f) << skinName;
    }
}

TEST_F(HeroSkeletonTest, StatusAnimationsExistAndAttacksCarryOneImpact) {
    for (const char* name :
         {"idle", "run", "jump_before", "jump", "fall", "climb", "dash", "die", "hurt", "win", "stun"})
        EXPECT_NE(data->FindAnimation(name), nullptr) << name;
    std::vector<std::string> attacks = {"attack_bow", "climb_attack", "climb_attack_weapon"};
    // Five lists of three hits add 15 names, such as "attack_sword_good_2", to the three above.
    for (const char* list : {"hand", "sword_normal", "sword_good", "sword_vip", "sword_legend"})
        for (int hit = 1; hit <= 3; ++hit)
            attacks.push_back(std::string("attack_") + list + "_" + std::to_string(hit));
    for (const std::string& name : attacks) {
        const engine::Animation* a = data->FindAnimation(name);
        ASSERT_NE(a, nullptr) << name;
        // Exactly one event, checked fatally because events[0] is read next. Its time must fall
        // strictly inside the animation, neither on the first instant nor on the last.
        ASSERT_EQ(a->events.size(), 1u) << name;
        EXPECT_EQ(a->events[0].name, "hit") << name;
        EXPECT_GT(a->events[0].time, 0.0f) << name;
        EXPECT_LT(a->events[0].time, a->duration) << name;
    }
    const engine::Animation* run = data->FindAnimation("run");
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(run->events.size(), 2u);
    for (const engine::Event& e : run->events)
        EXPECT_EQ(e.name, "footstep");
    // Nothing but attacks and the run sends events: a stray "hit" would strike twice.
    for (const auto& [name, a] : data->animations) {
        // A new attack animation with an event has to be added to `attacks`, or it fails here as a
        // stray.
        if (name != "run" && std::find(attacks.begin(), attacks.end(), name) == attacks.end()) {
            EXPECT_TRUE(a.events.empty()) << name;
        }
    }
}

TEST_F(HeroSkeletonTest, SoundsTheHeroAndItsWeaponsNameAreRecipes) {
    std::vector<std::string> names = {"dash",           "wall_grab", "jump",           "hit",
                                      "footstep",       "win",       "attack_swing_1", "attack_swing_2",
                                      "attack_swing_3", "bow_shot"};
    for (const auto& w : Weapons()) {
        // The two ends of the range come from separate calls, so lstSoundATSword() must hand back
        // the same container each time and not a copy.
        names.insert(names.end(), w->lstSoundATSword().begin(), w->lstSoundATSword().end());
        names.push_back(w->SoundGetWeapon());
    }
    for (const std::string& name : names) {
        const std::string path = engine::Assets::Path("sounds/" + name + ".json");
        // Tells a missing file from one that does not parse, and ends the test at the first one
        // missing.
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        // A new library for each name, so no recipe can lean on one loaded before it; a name
        // shared by several weapons is just loaded again.
        engine::SoundLibrary library;
        EXPECT_TRUE(library.LoadFile(path)) << name;
    }
}

}  // namespace
}  // namespace game
