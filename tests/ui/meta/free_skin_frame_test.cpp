#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/item_id.h"
#include "data/skin_item_data.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "tests/support/test_world.h"
#include "ui/meta/free_skin_frame.h"

namespace game {
namespace {

// The offer after a win, with its two buttons, over the authored catalogue and a fresh record.
class FreeSkinFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::BuildObjects([&] {
            data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
            engine::GameObject* root = engine::GameObject::Create("FreeSkinFrame");
            frame = root->AddComponent<FreeSkinFrame>();
            frame->btnAds =
                engine::GameObject::Create("Ads", root->transform())->AddComponent<engine::Button>();
            frame->btnNo =
                engine::GameObject::Create("No", root->transform())->AddComponent<engine::Button>();
            frame->timeShowNo = 3;
        });
        world.Step();
    }
    void TearDown() override { engine::Time::SetTimeScale(1); }
    PlayerData& Record() { return data->GetPlayerData(); }
    bool Open() const { return frame->gameObject()->activeSelf(); }
    bool DeclineShown() const { return frame->btnNo->gameObject()->activeSelf(); }

    engine::TestWorld world;
    DataManager* data = nullptr;
    FreeSkinFrame* frame = nullptr;
};

TEST_F(FreeSkinFixture, DeclineShowsAfterThreeSecondsOfRealTimeEvenWithTheGamePaused) {
    // The win screen stops game time; the delay must run on real time all the same.
    engine::Time::SetTimeScale(0);
    frame->OnShow(nullptr, true);
    ASSERT_TRUE(Open());
    ASSERT_NE(frame->SkinData(), nullptr);
    EXPECT_FALSE(Record().Enought(frame->SkinData()->GetItemID(), 1));
    EXPECT_FALSE(DeclineShown());
    world.StepSeconds(2.9);
    EXPECT_FALSE(DeclineShown());
    world.StepSeconds(0.2);
    EXPECT_TRUE(DeclineShown());

    // Declining closes the offer and gives nothing; shown again, the delay starts over.
    const ItemID offered = frame->SkinData()->GetItemID();
    frame->btnNo->onClick.Invoke();
    world.Step();
    EXPECT_FALSE(Open());
    EXPECT_FALSE(Record().Enought(offered, 1));
    frame->OnShow(nullptr, true);
    EXPECT_FALSE(DeclineShown());
    world.StepSeconds(1);
    EXPECT_FALSE(DeclineShown());
}

TEST_F(FreeSkinFixture, OffersOnlyASkinNotOwnedAndClosesWhenNoneIsLeft) {
    data->SetFreeSkin({ItemID::SKIN_12, ItemID::SKIN_13});
    Record().AddItem(ItemStack(ItemID::SKIN_12, 1));
    for (int i = 0; i < 5; ++i) {
        frame->OnShow(nullptr, true);
        ASSERT_NE(frame->SkinData(), nullptr);
        EXPECT_EQ(frame->SkinData()->GetItemID(), ItemID::SKIN_13);
    }

    // With every offered skin owned the frame closes at once, with nothing to advertise.
    Record().AddItem(ItemStack(ItemID::SKIN_13, 1));
    frame->OnShow(nullptr, true);
    world.Step();
    EXPECT_FALSE(Open());
    EXPECT_EQ(frame->SkinData(), nullptr);
    frame->AdsButton();  // a late press offers nothing
    EXPECT_EQ(Record().GetItemSaveByItemId(ItemID::SKIN_13).Amount(), 1);
}

}  // namespace
}  // namespace game
