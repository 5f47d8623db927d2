/*
 * Checks the catalogue data that ships with the game, and the loader and manager that read it. The
 * fixture tests take the manager with the real entries loaded and compare them with each other:
 * items with their icons, skins with the shop tabs and reward lists that should offer them,
 * weapons within their kind. Ownership tests add items to the player record and watch which skin
 * is still offered. The last two tests bypass the fixture, one to put authored entries in before
 * the folder's, the other to load a temporary folder with broken files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "data/catalogue_loader.h"
#include "platform/core/assets.h"
#include "platform/core/log.h"
#include "platform/core/template.h"
#include "platform/render/pixel_art.h"
#include "tests/data/data_test_fixture.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Price = WayGetItem::PriceType;
using Special = WayGetItem::SpecialType;

using CatalogueTest = DataTest;

// Keeps the catalogue's order, which the rising price and level checks depend on. The pointers
// still belong to the manager.
std::vector<const SkinItemData*> SkinsOf(DataManager* m, Price type) {
    std::vector<const SkinItemData*> out;
    for (const SkinItemData* s : m->LstSkinItemData()) {
        if (s->GetWayGetItem().Type == type) out.push_back(s);
    }
    return out;
}

// The icon is a 16x16 sprite of the game's pixel art.
void ExpectIcon(const std::string& icon) {
    // A failed ASSERT leaves only this helper, not the calling test, so the caller goes on to its
    // next item. The empty check has to come before frames[0] is read.
    engine::PixelArt art;
    std::string error;
    ASSERT_TRUE(engine::PixelArt::Load(engine::Assets::Path("sprites/" + icon + ".txt"), art, error))
        << error;
    ASSERT_FALSE(art.frames.empty()) << icon;
    EXPECT_EQ(16, art.frames[0].width) << icon;
    EXPECT_EQ(16, art.frames[0].height) << icon;
}

// True when the skin's own entry lists the channel among the ways to get it.
bool Names(const SkinItemData* s, Special channel) {
    const auto& list = s->GetWayGetItem().LstTypeDetail;
    return std::find(list.begin(), list.end(), channel) != list.end();
}

TEST_F(CatalogueTest, EveryItemHasAnEntryWithIconAndDescription) {
    // The 7 ids named below plus 34 skins make 41, so an extra entry fails here even though the
    // loop would not look it up.
    EXPECT_EQ(41u, manager->LstItem().size());
    std::vector<ItemID> ids{ItemID::COIN,      ItemID::REMOVEADS, ItemID::UNLOCKSKINS, ItemID::LUCKYWEEL,
                            ItemID::ITEMSWORD, ItemID::ITEMBOW,   ItemID::LIFE};
    // Counts on the skin ids having consecutive values from SKIN_00; a gap in the enum would make
    // this cast produce ids without an entry.
    for (int n = 0; n < 34; ++n)
        ids.push_back(static_cast<ItemID>(static_cast<int>(ItemID::SKIN_00) + n));
    for (ItemID id : ids) {
        const ItemData* item = manager->GetItemDataByID(id);
        ASSERT_NE(nullptr, item) << ItemIDName(id);
        EXPECT_FALSE(item->Description().empty()) << ItemIDName(id);
        ExpectIcon(item->Icon());
        // Skin ids must sort after all the other ids listed here: the comparison and the entry's
        // real type have to agree, both for skins and for plain items.
        EXPECT_EQ(id >= ItemID::SKIN_00, dynamic_cast<const SkinItemData*>(item) != nullptr)
            << ItemIDName(id);
    }
    EXPECT_EQ(nullptr, manager->GetItemDataByID(ItemID::NONE));
}

TEST_F(CatalogueTest, SkinsFillEveryShopTabAndTheOtherWays) {
    const auto& skins = manager->LstSkinItemData();
    ASSERT_EQ(34u, skins.size());
    // Repeated calls must return the same vector with the same buffer, so the list is not rebuilt
    // on each call and its address stays stable.
    EXPECT_EQ(&skins, &manager->LstSkinItemData());
    EXPECT_EQ(skins.data(), manager->LstSkinItemData().data());

    std::set<std::string> spineNames;
    for (const SkinItemData* s : skins) {
        // rfind with position 0 can only match at the start, so a result of 0 means the name
        // begins with "skin_".
        EXPECT_EQ(0u, s->NameSpine().rfind("skin_", 0)) << s->NameSpine();
        EXPECT_TRUE(std::none_of(s->NameSpine().begin(), s->NameSpine().end(), ::isupper)) << s->NameSpine();
        spineNames.insert(s->NameSpine());
    }
    // The set drops duplicates, so 34 names left from 34 skins means no two skins share one.
    EXPECT_EQ(34u, spineNames.size());

    // A screen of the shop shows three rows of three.
    for (Price tab : {Price::ITEMSTACK, Price::LEVEL, Price::SPECIAL}) {
        EXPECT_GE(SkinsOf(manager, tab).size(), 9u) << WayGetItem::PriceTypeName(tab);
    }
    for (Price other : {Price::ADS, Price::SPIN, Price::PRESTIGE}) {
        EXPECT_GE(SkinsOf(manager, other).size(), 1u) << WayGetItem::PriceTypeName(other);
    }

    // Starting from 0 also makes the first price positive, and the strict comparison refuses two
    // equal prices.
    int lastPrice = 0;
    for (const SkinItemData* s : SkinsOf(manager, Price::ITEMSTACK)) {
        const ItemStack& price = s->GetWayGetItem().ItemStackDetail;
        EXPECT_EQ(ItemID::COIN, price.GetItemID());
        EXPECT_GT(price.Amount(), lastPrice) << "coin prices rise through the catalogue";
        lastPrice = price.Amount();
    }
    // A level skin is granted once LevelMap exceeds its LevelDetail; LevelMap stops at 39.
    int lastLevel = -2;
    // Starting at -2 lets the first skin use -1, which a LevelMap of 0 already exceeds. The upper
    // bound is strict because a LevelDetail of 39 could never be exceeded, while 38 is still
    // reached at 39.
    for (const SkinItemData* s : SkinsOf(manager, Price::LEVEL)) {
        EXPECT_GT(s->GetWayGetItem().LevelDetail, lastLevel);
        EXPECT_LT(s->GetWayGetItem().LevelDetail, DataManager::LevelMapMax());
        lastLevel = s->GetWayGetItem().LevelDetail;
    }
    const auto* starting = dynamic_cast<const SkinItemData*>(manager->GetItemDataByID(ItemID::SKIN_00));
    ASSERT_NE(nullptr, starting);
    EXPECT_EQ(Price::LEVEL, starting->GetWayGetItem().Type);  // wearable again after trying others
}

TEST_F(CatalogueTest, RewardScreensGiveTheSkinsThatNameThem) {
    const auto daily =
        CatalogueLoader::LoadItemStackList(engine::Assets::Path("Items/Lists/daily_reward.json"));
    const auto wheel =
        CatalogueLoader::LoadItemStackList(engine::Assets::Path("Items/Lists/lucky_spin.json"));
    const auto gifts = CatalogueLoader::LoadGiftList(engine::Assets::Path("Items/Lists/gifts.json"));
    ASSERT_EQ(7u, daily.size());
    ASSERT_EQ(8u, wheel.size());  // 45-degree segments
    ASSERT_FALSE(gifts.empty());

    // Collects what each channel really hands out, so the links can be checked both ways: from
    // reward to skin, then from skin to reward.
    std::map<Special, std::set<ItemID>> given;
    for (const ItemStack& s : daily)
        given[Special::DAILY].insert(s.GetItemID());
    for (const ItemStack& s : wheel)
        given[Special::SPIN].insert(s.GetItemID());
    for (const GiftData& g : gifts) {
        given[Special::GIFTS].insert(g.IDSkin);
        EXPECT_GT(g.TurnAds, 0);
    }
    for (const auto& [channel, ids] : given) {
        for (ItemID id : ids) {
            ASSERT_NE(nullptr, manager->GetItemDataByID(id)) << ItemIDName(id);
            const auto* skin = dynamic_cast<const SkinItemData*>(manager->GetItemDataByID(id));
            // Rewards such as coins are no skins and need no channel named, but they must still
            // exist in the catalogue.
            if (!skin) continue;
            // A skin of type SPIN already says it comes from the wheel, so it need not list that
            // channel as well.
            const bool wheelOnly = channel == Special::SPIN && skin->GetWayGetItem().Type == Price::SPIN;
            EXPECT_TRUE(wheelOnly || Names(skin, channel)) << ItemIDName(id);
        }
    }
    for (const SkinItemData* s : SkinsOf(manager, Price::SPECIAL)) {
        EXPECT_FALSE(s->GetWayGetItem().LstTypeDetail.empty()) << ItemIDName(s->GetItemID());
        for (Special channel : s->GetWayGetItem().LstTypeDetail) {
            // If no list filled the channel, operator[] adds an empty set and the count is 0, so a
            // skin naming an unused channel fails here.
            EXPECT_TRUE(given[channel].count(s->GetItemID()))
                << ItemIDName(s->GetItemID()) << " is named for " << WayGetItem::SpecialTypeName(channel);
        }
    }
    for (const SkinItemData* s : SkinsOf(manager, Price::SPIN))
        EXPECT_TRUE(given[Special::SPIN].count(s->GetItemID()));

    ASSERT_FALSE(manager->FreeSkin().empty());
    // Checked one way only: each ADS skin must be on offer, but the offer may hold other skins
    // too.
    for (const SkinItemData* s : SkinsOf(manager, Price::ADS)) {
        EXPECT_NE(manager->FreeSkin().end(),
                  std::find(manager->FreeSkin().begin(), manager->FreeSkin().end(), s));
    }
}

TEST_F(CatalogueTest, WeaponsRiseInDamageAndBowSpeed) {
    ASSERT_EQ(8u, manager->LstWeapon().size());
    const std::vector<WeaponID> swords{WeaponID::SWORD_NORMAL, WeaponID::SWORD_GOOD, WeaponID::SWORD_VIP,
                                       WeaponID::SWORD_LEGAND};
    const std::vector<WeaponID> bows{WeaponID::BOW_NORMAL, WeaponID::BOW_GOOD, WeaponID::BOW_VIP,
                                     WeaponID::BOW_LEGAND};
    for (const auto& [kind, type] :
         {std::pair{swords, TypeWeapon::SORT}, std::pair{bows, TypeWeapon::LONG}}) {
        // Both start again for each kind, so the first bow need not beat the strongest sword.
        int lastDame = 0;
        float lastSpeed = 0;
        for (WeaponID id : kind) {
            const WeaponData* w = manager->GetWeaponByID(id);
            ASSERT_NE(nullptr, w);
            EXPECT_EQ(type, w->GetTypeWeapon());
            EXPECT_GT(w->Dame(), lastDame);
            lastDame = w->Dame();
            EXPECT_FALSE(w->NameSkin().empty());
            EXPECT_FALSE(w->lstSoundATSword().empty());
            EXPECT_FALSE(w->SoundGetWeapon().empty());
            ExpectIcon(w->Icon());
            // Only bows are held to a rising speed and need an arrow prefab name.
            if (type == TypeWeapon::LONG) {
                EXPECT_GT(w->Speed(), lastSpeed);
                lastSpeed = w->Speed();
                EXPECT_FALSE(w->ArrowPrefName().empty());
            }
        }
    }
}

TEST_F(CatalogueTest, GetLockSkinOffersOnlySkinsNotOwned) {
    PlayerData& r = Record();
    const auto& offer = manager->FreeSkin();
    // Owns everything but the first offer, so only one answer is left. Asking 20 times would
    // expose a pick that sometimes lands on an owned skin.
    for (size_t i = 1; i < offer.size(); ++i)
        r.AddItem(ItemStack(offer[i]->GetItemID(), 1));
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(offer[0], manager->GetLockSkin());
    r.AddItem(ItemStack(offer[0]->GetItemID(), 1));
    EXPECT_EQ(nullptr, manager->GetLockSkin());
}

TEST_F(CatalogueTest, UnlockAllMakesEveryOfferOwned) {
    // This single item stands for owning every skin, so nothing is left to offer though no skin
    // was added.
    Record().AddItem(ItemStack(ItemID::UNLOCKSKINS, 1));
    EXPECT_EQ(nullptr, manager->GetLockSkin());
}

TEST(DataManagerAuthored, AuthoredEntriesComeFirstAndLookupsReturnThem) {
    engine::TestWorld world;
    DataManager* manager = nullptr;
    // The authored entry and the free skins are set in the same build step that creates the
    // manager, unlike in the fixture, which adds nothing.
    engine::BuildObjects([&] {
        manager = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        manager->AddItemData(std::make_unique<ItemData>(ItemID::LIFE, "items/life", "authored"));
        manager->SetFreeSkin({ItemID::SKIN_12, ItemID::COIN});  // COIN is no skin: skipped
    });
    EXPECT_EQ(42u, manager->LstItem().size());  // held twice: authored and from the folder
    EXPECT_EQ("authored", manager->GetItemDataByID(ItemID::LIFE)->Description());
    ASSERT_EQ(1u, manager->FreeSkin().size());
    EXPECT_EQ(ItemID::SKIN_12, manager->FreeSkin()[0]->GetItemID());
}

TEST(CatalogueLoader, MalformedEntriesAreReportedByFileAndTheRestLoads) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("blockblade-catalogue-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Lists");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // loader reads it.
    auto write = [&](const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; };
    write("a_good.json", R"({"itemID":"LIFE","icon":"items/life","description":"x"})");
    write("b_syntax.json", R"({"itemID":"LIFE",)");
    write("c_unknown.json", R"({"itemID":"SKIN_99","icon":"i","description":"x"})");
    write("d_skin_without_way.json",
          R"({"itemID":"SKIN_01","icon":"i","description":"x","nameSpine":"skin_a"})");
    // Ids and channels may be names or numbers: 5 is read as SPIN, and 12 in the list below as
    // SKIN_02.
    write("f_skin.json", R"({"itemID":12,"icon":"i","description":"x","nameSpine":"skin_c",)"
                         R"("wayGetItem":{"Type":"SPECIAL","LstTypeDetail":["DAILY",5]}})");
    write("notes.txt", "not an entry");
    write("Lists/free.json", R"(["SKIN_01", "SKIN_77", 12])");

    // Must exist before the load, or the reports would be missed.
    engine::LogCapture logs;
    const auto items = CatalogueLoader::LoadItems(dir.string());
    // Of the six files beside the Lists folder only a_good and f_skin survive, in that order.
    ASSERT_EQ(2u, items.size());
    EXPECT_EQ(ItemID::LIFE, items[0]->GetItemID());
    const auto* skin = dynamic_cast<const SkinItemData*>(items[1].get());
    ASSERT_NE(nullptr, skin);
    EXPECT_EQ((std::vector<Special>{Special::DAILY, Special::SPIN}), skin->GetWayGetItem().LstTypeDetail);
    for (const char* bad : {"b_syntax.json", "c_unknown.json", "d_skin_without_way.json"}) {
        // Exactly one report with the full path: a silent skip fails, and so does reporting the
        // same file twice.
        EXPECT_EQ(1, logs.CountContaining((dir / bad).string())) << bad;
    }
    EXPECT_EQ(0, logs.CountContaining("a_good.json"));
    EXPECT_EQ(0, logs.CountContaining("notes.txt"));
    // The unknown SKIN_77 is dropped and its neighbours keep their order.
    EXPECT_EQ((std::vector<ItemID>{ItemID::SKIN_01, ItemID::SKIN_02}),
              CatalogueLoader::LoadItemList((dir / "Lists/free.json").string()));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace game
