/*
 * Exercises the home, upgrade, level select and skin shop screens by building just the objects
 * each one needs and reading back labels, active panels and the player record. MetaFixture
 * supplies a data manager with its record, and the level and skin fixtures extend it with their
 * own screen. Tests usually set the record first, then show or refresh the screen, and then press
 * its buttons through direct method calls. The theme, tab bar, reward flight and lock text tests
 * do without player data, so they use no fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/meta_templates.h"
#include "content/win_templates.h"
#include "data/data_manager.h"
#include "data/item_id.h"
#include "data/skin_item_data.h"
#include "framework/pool_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/text.h"
#include "tests/support/test_world.h"
#include "ui/meta/collection_controller.h"
#include "ui/meta/home_theme.h"
#include "ui/meta/home_update.h"
#include "ui/meta/level_select_frame.h"
#include "ui/meta/level_select_view.h"
#include "ui/meta/narbar_manager.h"
#include "ui/meta/skin_btn_buy.h"
#include "ui/meta/skin_frame.h"

namespace game {
namespace {

// A data manager with the authored catalogue and a fresh record.
class MetaFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::BuildObjects(
            [&] { data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>(); });
        // The step runs before any test or derived fixture touches the record or the catalogue.
        world.Step();
    }
    PlayerData& Record() { return data->GetPlayerData(); }
    int32_t Coins() { return Record().GetItemSaveByItemId(ItemID::COIN).Amount(); }
    static engine::Text* Label(engine::GameObject* parent, const char* name) {
        return engine::GameObject::Create(name, parent->transform())->AddComponent<engine::Text>();
    }
    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        return engine::GameObject::Create(name, parent->transform());
    }
    // Picks the first catalogue skin obtained in the given way, passing over the one being worn,
    // since a worn skin has no action to test. Returns null when there is none, so callers assert
    // on it. The pointer belongs to the data manager's list.
    const SkinItemData* FirstSkin(WayGetItem::PriceType type) {
        for (const auto& item : data->LstItem())
            if (const auto* s = dynamic_cast<const SkinItemData*>(item.get());
                s && s->GetWayGetItem().Type == type)
                if (s->GetItemID() != Record().SkinID) return s;
        return nullptr;
    }

    engine::TestWorld world;
    DataManager* data = nullptr;
};

TEST(HomeThemeRows, FirstRowAtOrAboveTheNextLevelWins) {
    engine::TestWorld world;
    HomeTheme* theme = nullptr;
    engine::BuildObjects([&] { theme = engine::GameObject::Create("Theme")->AddComponent<HomeTheme>(); });
    // The two rows with 5 are there on purpose: they show which one wins a tie.
    theme->lstHomeData = {{0, nullptr}, {5, nullptr}, {5, nullptr}, {10, nullptr}};
    struct Case {
        int levelMap;
        int row;  // -1: none
    };
    // Level 3 has no row of its own and takes the next one up, row 1 with 5. Level 5 matches rows
    // 1 and 2 and takes the first. Level 11 is above the last row, so the result is null.
    for (const Case c : {Case{0, 0}, Case{3, 1}, Case{5, 1}, Case{10, 3}, Case{11, -1}}) {
        const HomeThemeData* row = theme->RowFor(c.levelMap);
        // The row's index comes from pointer subtraction, which works because RowFor returns an
        // element of the list itself and not a copy.
        EXPECT_EQ(row ? static_cast<int>(row - theme->lstHomeData.data()) : -1, c.row) << c.levelMap;
    }
}

TEST(NarbarManagerTabs, OnlyAChangeOfTabIsAnnounced) {
    engine::TestWorld world;
    NarbarManager* bar = nullptr;
    engine::BuildObjects([&] { bar = engine::GameObject::Create("Bar")->AddComponent<NarbarManager>(); });
    std::vector<int> heard;
    bar->CallbackChange.AddListener([&](int i) { heard.push_back(i); });
    world.Step();
    // Tab 0 is already current at the start, so selecting it is silent, as is the second press on
    // tab 2. Of the four calls only two are heard.
    bar->OnSelect(0);
    bar->OnSelect(2);
    bar->OnSelect(2);
    bar->OnSelect(1);
    EXPECT_EQ(heard, (std::vector<int>{2, 1}));
    EXPECT_EQ(bar->CurIndex(), 1);
}

TEST(HomeRewardFlight, RewardsFlyOverHomeToItsCoinCounterAndArePaidOnce) {
    engine::TestWorld world;
    engine::Input::SetScreenSize(1920, 1080);
    content::RegisterWinTemplates();
    engine::RectTransform* canvas = nullptr;
    engine::BuildObjects([&] {
        engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
        canvas = engine::RectTransform::Create("HomeInterface");
        canvas->gameObject()->AddComponent<engine::Canvas>();
        canvas->gameObject()->AddComponent<engine::CanvasScaler>();
        // Created before the controller, so that the sibling check below proves the controller was
        // placed after the frames and is drawn over them.
        engine::RectTransform::Create("FrameManager", canvas);
        content::AddHomeCollectionController(canvas);
    });
    world.Step();
    auto* controller = engine::FindObjectOfType<CollectionController>();
    ASSERT_NE(controller, nullptr);
    // Over the frames, landing on the coin icon in the top-left corner (screen y runs up).
    EXPECT_EQ(controller->transform()->GetSiblingIndex(), canvas->childCount() - 1);
    EXPECT_NEAR(controller->DefaulTarget().x, 88, 1);
    // The icon sits 78 below the top edge, which is 1002 when y is counted from the bottom.
    EXPECT_NEAR(controller->DefaulTarget().y, 1080 - 78, 1);

    int paid = 0;
    // Collect is static and finds the controller by itself. The id it returns must belong to the
    // controller found above.
    const int flight =
        CollectionController::Collect(ItemStack(ItemID::COIN, 50), {960, 540}, [&] { ++paid; });
    EXPECT_TRUE(controller->IsFlying(flight));
    EXPECT_EQ(paid, 0);
    world.StepSeconds(4);
    EXPECT_EQ(paid, 1);
}

TEST_F(MetaFixture, UpgradeShowsFiguresOffersTheAffordableWayAndTakesThePrice) {
    HomeUpdate* panel = nullptr;
    engine::BuildObjects([&] {
        engine::GameObject* root = engine::GameObject::Create("Update");
        panel = root->AddComponent<HomeUpdate>();
        panel->txt_Level = Label(root, "Level");
        panel->txt_Hp = Label(root, "Hp");
        panel->txt_Damage = Label(root, "Damage");
        panel->txt_Coin = Label(root, "Coin");
        panel->btn_UpByCoin = Child(root, "ByCoin")->AddComponent<engine::Button>();
        panel->btn_UpByAds = Child(root, "ByAds")->AddComponent<engine::Button>();
    });
    // Adds the difference to 299, so the test does not depend on how many coins a fresh record
    // holds. The price is 300, one more than that.
    Record().AddItem(ItemStack(ItemID::COIN, 299 - Coins()));
    world.Step();
    // The label counts from 1 while the record's LevelPlayer counts from 0.
    EXPECT_EQ(panel->txt_Level->text, "1");
    EXPECT_EQ(panel->txt_Hp->text, "150");
    EXPECT_EQ(panel->txt_Damage->text, "20");
    EXPECT_EQ(panel->txt_Coin->text, "300");
    EXPECT_FALSE(panel->btn_UpByCoin->gameObject()->activeSelf());
    EXPECT_TRUE(panel->btn_UpByAds->gameObject()->activeSelf());
    panel->UpByCoin();  // short by one coin: nothing happens
    EXPECT_EQ(Record().LevelPlayer, 0);

    Record().AddItem(ItemStack(ItemID::COIN, 1));  // the item change refreshes the panel
    EXPECT_TRUE(panel->btn_UpByCoin->gameObject()->activeSelf());
    EXPECT_FALSE(panel->btn_UpByAds->gameObject()->activeSelf());
    panel->UpByCoin();
    // The whole price of 300 is taken, leaving nothing.
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Record().LevelPlayer, 1);
    EXPECT_EQ(panel->txt_Level->text, "2");
    // One upgrade lifts both figures by a tenth, 150 to 165 and 20 to 22, and the next price goes
    // from 300 to 320.
    EXPECT_EQ(panel->txt_Hp->text, "165");
    EXPECT_EQ(panel->txt_Damage->text, "22");
    EXPECT_EQ(panel->txt_Coin->text, "320");
    // With no coins left against a price of 320, the panel goes back to offering the advert.
    EXPECT_TRUE(panel->btn_UpByAds->gameObject()->activeSelf());
}

// A page of ten buttons over maps for levels 0 to 34 (the last page has five).
class LevelListFixture : public MetaFixture {
  protected:
    // The base SetUp must come first, because the levels are added to the data manager it creates.
    void SetUp() override {
        MetaFixture::SetUp();
        const engine::Template& map =
            engine::Templates::Register("TestMap", [] { return engine::GameObject::Create("TestMap"); });
        // All 35 levels share one template, as these tests look at the list and never at a map's
        // content.
        for (int level = 0; level < 35; ++level)
            data->AddLevelMap(level, &map);
        engine::BuildObjects([&] {
            engine::GameObject* root = engine::GameObject::Create("LevelSelectFrame");
            for (int i = 0; i < 10; ++i) {
                engine::GameObject* button = Child(root, "Level" + std::to_string(i));
                auto* view = button->AddComponent<LevelSelectView>();
                view->txt_Level = Label(button, "Number");
                // Index 0 marks a passed level and index 1 the current one. Page reads them by the
                // same indexes.
                view->objStatus = {Child(button, "Passed"), Child(button, "Current")};
                views.push_back(view);
            }
            frame = root->AddComponent<LevelSelectFrame>();
            frame->levelView = views;
        });
    }
    // "passed", "current", "locked" or "hidden" for each button of the page.
    std::vector<std::string> Page() const {
        std::vector<std::string> out;
        for (const LevelSelectView* v : views) {
            // Hidden is tested first, since a button past the last level may still have a status
            // object switched on. A locked level has no marker of its own and is what remains when
            // neither is active.
            if (!v->gameObject()->activeSelf())
                out.push_back("hidden");
            else if (v->objStatus[0]->activeSelf())
                out.push_back("passed");
            else if (v->objStatus[1]->activeSelf())
                out.push_back("current");
            else
                out.push_back("locked");
        }
        return out;
    }

    LevelSelectFrame* frame = nullptr;
    std::vector<LevelSelectView*> views;
};

TEST_F(LevelListFixture, OpensOnThePageOfTheNextLevelWithItsStatuses) {
    // Level 23 falls on the third page, levels 20 to 29, so the fourth button is the current one.
    // Labels count from 1, which is why the first button reads 21.
    Record().LevelMap = 23;
    frame->OnShow(nullptr, true);
    EXPECT_EQ(frame->LevelStart(), 20);
    EXPECT_EQ(views[0]->txt_Level->text, "21");
    const std::vector<std::string> want = {"passed", "passed", "passed", "current", "locked",
                                           "locked", "locked", "locked", "locked",  "locked"};
    EXPECT_EQ(Page(), want);

    frame->NextPage();
    // Levels 30 to 34 fill five buttons, and the other five have no map and are hidden.
    EXPECT_EQ(frame->LevelStart(), 30);
    const std::vector<std::string> last = {"locked", "locked", "locked", "locked", "locked",
                                           "hidden", "hidden", "hidden", "hidden", "hidden"};
    EXPECT_EQ(Page(), last);
    frame->NextPage();  // the last page stays
    EXPECT_EQ(frame->LevelStart(), 30);
    // Three steps back reach 0 from 30. The two extra ones check that the start never goes
    // negative.
    for (int i = 0; i < 5; ++i)
        frame->PreviousPage();
    EXPECT_EQ(frame->LevelStart(), 0);
}

TEST_F(LevelListFixture, ALockedLevelStartsNothing) {
    Record().LevelMap = 0;
    frame->OnShow(nullptr, true);
    // Button 3 stands for level 3, beyond the next level to play, so pressing it must leave
    // LevelMap as it was.
    views[3]->Select();
    EXPECT_EQ(Record().LevelMap, 0);
    EXPECT_EQ(Page()[0], "current");
}

// The skin frame's list and its action area, without a scroll list.
class SkinShopFixture : public MetaFixture {
  protected:
    void SetUp() override {
        MetaFixture::SetUp();
        engine::BuildObjects([&] {
            engine::GameObject* root = engine::GameObject::Create("SkinFrame");
            frame = root->AddComponent<SkinFrame>();
            frame->narManager = Child(root, "Tabs")->AddComponent<NarbarManager>();
            engine::GameObject* area = Child(root, "Action");
            buy = area->AddComponent<SkinBtnBuy>();
            // The order of these three sets the numbers that Panel returns.
            buy->disPlayBtn = {Child(area, "Use"), Child(area, "Buy"), Child(area, "Lock")};
            buy->txtDetailLock = Label(area, "LockText");
            list = Child(root, "List")->AddComponent<engine::ScrollList>();
        });
        world.Step();
    }
    // The panel shown: 0 use, 1 buy, 2 lock, -1 none.
    int Panel() const {
        // Returns the first active panel, so the result does not tell whether a later one is
        // active as well.
        for (int i = 0; i < 3; ++i)
            if (buy->disPlayBtn[static_cast<size_t>(i)]->activeSelf()) return i;
        return -1;
    }

    SkinFrame* frame = nullptr;
    SkinBtnBuy* buy = nullptr;
    engine::ScrollList* list = nullptr;
};

TEST_F(SkinShopFixture, TheWornSkinLeadsItsTabThenOwnedThenLocked) {
    const SkinItemData* coinSkin = FirstSkin(WayGetItem::PriceType::ITEMSTACK);
    ASSERT_NE(coinSkin, nullptr);
    frame->GenderListSkin();
    const size_t count = frame->lstItemSkin.size();
    ASSERT_GE(count, 2u);
    // Cells are rows of three skins, rounded up: 6 skins give (6 + 2) / 3 = 2 rows, and 7 give 3.
    EXPECT_EQ(frame->GetNumberOfCells(*list), static_cast<int>((count + 2) / 3));
    const SkinItemData* last = frame->lstItemSkin.back();
    // The last skin is made an owned one, so its move to the front can only come from the new
    // ownership. The list is built again after each change to the record, before its order is
    // read.
    Record().AddItem(ItemStack(last->GetItemID(), 1));
    frame->GenderListSkin();
    EXPECT_EQ(frame->lstItemSkin.front(), last) << "an owned skin comes before the locked ones";
    Record().SetSkin(coinSkin->GetItemID());
    frame->GenderListSkin();
    EXPECT_EQ(frame->SkinUse(), coinSkin);
    EXPECT_EQ(frame->lstItemSkin.front(), coinSkin);
    // The worn skin takes the front place and pushes the owned one down to index 1.
    EXPECT_EQ(frame->lstItemSkin[1], last);
    // The index equal to the count is one past the end and must give null, which is what the empty
    // places in a last, partly filled row ask for.
    EXPECT_EQ(frame->GetElementAt(static_cast<int>(count)), nullptr);
}

TEST_F(SkinShopFixture, BuyingTakesThePriceOnlyWhenAffordableThenWearing) {
    const SkinItemData* skin = FirstSkin(WayGetItem::PriceType::ITEMSTACK);
    ASSERT_NE(skin, nullptr);
    const int32_t price = skin->GetWayGetItem().ItemStackDetail.Amount();
    // Leaves the record exactly one coin short, whatever it held before.
    Record().AddItem(ItemStack(ItemID::COIN, price - 1 - Coins()));
    buy->Show(skin);
    EXPECT_EQ(Panel(), 1);
    // A refused purchase changes neither the coins nor the ownership, and the buy panel stays up
    // for another try.
    buy->Buy();
    EXPECT_EQ(Coins(), price - 1);
    EXPECT_FALSE(Record().Enought(skin->GetItemID(), 1));
    EXPECT_EQ(Panel(), 1);

    Record().AddItem(ItemStack(ItemID::COIN, 1));
    buy->Buy();
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(Record().Enought(skin->GetItemID(), 1));
    // Buying refreshes the area by itself, from buy to use. Wearing the skin then leaves no panel,
    // as nothing remains to be done with it.
    EXPECT_EQ(Panel(), 0);
    buy->Use();
    EXPECT_EQ(Record().SkinID, skin->GetItemID());
    EXPECT_EQ(Panel(), -1);
}

TEST_F(SkinShopFixture, ALevelSkinIsGrantedOnceItsLevelIsPassed) {
    const SkinItemData* skin = FirstSkin(WayGetItem::PriceType::LEVEL);
    ASSERT_NE(skin, nullptr);
    // LevelMap is the next level to play, so a value equal to the skin's level means that level is
    // not passed yet.
    Record().LevelMap = skin->GetWayGetItem().LevelDetail;
    buy->Show(skin);
    EXPECT_EQ(Panel(), 2);
    EXPECT_EQ(buy->txtDetailLock->text, "UnLock By Ads");
    EXPECT_FALSE(Record().Enought(skin->GetItemID(), 1));
    Record().LevelMap = skin->GetWayGetItem().LevelDetail + 1;
    // Show itself grants the skin once the level is passed, with no button press, and goes
    // straight to the use panel.
    buy->Show(skin);
    EXPECT_TRUE(Record().Enought(skin->GetItemID(), 1));
    EXPECT_EQ(Panel(), 0);
}

TEST(SkinLockText, SpecialChannelsAreListedAndTheTailTrimmed) {
    using S = WayGetItem::SpecialType;
    struct Case {
        WayGetItem::PriceType type;
        std::vector<S> channels;
        std::string text;
    };
    // With no channels the space and line break after the colon are trimmed away. Prestige shows
    // its own name, and the advert type falls back to the plain lock text.
    const Case cases[] = {
        {WayGetItem::PriceType::SPECIAL, {S::DAILY, S::SPIN}, "Get at: \nDAILY, SPIN"},
        {WayGetItem::PriceType::SPECIAL, {}, "Get at:"},
        {WayGetItem::PriceType::PRESTIGE, {}, "PRESTIGE"},
        {WayGetItem::PriceType::ADS, {}, "LOCK"},
    };
    for (const Case& c : cases) {
        WayGetItem way;
        way.Type = c.type;
        way.LstTypeDetail = c.channels;
        // LockText is static and reads only the item, so a skin built on the spot is enough and no
        // data manager is needed.
        const SkinItemData skin(ItemID::SKIN_05, "items/skin_05", "", "skin", way);
        EXPECT_EQ(SkinBtnBuy::LockText(skin), c.text);
    }
}

}  // namespace
}  // namespace game
