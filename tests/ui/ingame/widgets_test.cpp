// The amount label that counts to the saved amount, and the countdown clock.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "data/data_manager.h"
#include "data/item_stack.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/ui/text.h"
#include "tests/support/test_world.h"
#include "ui/widgets/count_down.h"
#include "ui/ingame/item_listener.h"

namespace game {
namespace {

class WidgetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::BuildObjects([this] {
            engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
            auto* go = engine::GameObject::Create("Coins");
            listener = go->AddComponent<ItemListener>();
            listener->itemID = ItemID::COIN;
            listener->txt_Amount = go->AddComponent<engine::Text>();
            auto* clockObject = engine::GameObject::Create("Clock");
            clock = clockObject->AddComponent<CountDown>();
            clock->txt_Text = clockObject->AddComponent<engine::Text>();
        });
        world.Step();
    }
    PlayerData& Record() { return DataManager::Instance()->GetPlayerData(); }
    int32_t Coins() { return Record().GetItemSaveByItemId(ItemID::COIN).Amount(); }
    const std::string& Shown() const { return listener->txt_Amount->text; }
    // Hours of game time in the longest frames the engine takes.
    void Advance(double seconds) {
        for (double t = 0; t < seconds; t += 0.25)
            world.StepMicros(engine::Engine::kMaxFrameMicros);
    }

    engine::TestWorld world;
    ItemListener* listener = nullptr;
    CountDown* clock = nullptr;
};

TEST_F(WidgetsTest, TheAmountCountsThroughToTheSavedAmountAndEndsOnTheLatest) {
    const int32_t start = Coins();
    EXPECT_EQ(Shown(), std::to_string(start));
    Record().AddItem(ItemStack(ItemID::COIN, 100));
    world.StepSeconds(0.25);
    const int mid = std::stoi(Shown());
    EXPECT_GT(mid, start);  // in between, not a jump
    EXPECT_LT(mid, start + 100);
    world.StepSeconds(0.3);
    EXPECT_EQ(Shown(), std::to_string(start + 100));
    EXPECT_EQ(listener->CurInt(), start + 100);

    // Two changes in quick succession, one of another item: the label ends on the latest amount.
    Record().AddItem(ItemStack(ItemID::COIN, 50));
    world.Step(3);
    Record().RemoveItem(ItemStack(ItemID::COIN, 20));
    Record().AddItem(ItemStack(ItemID::LIFE, 1));
    world.StepSeconds(0.6);
    EXPECT_EQ(Shown(), std::to_string(start + 130));
    EXPECT_EQ(listener->CurInt(), start + 130);
}

TEST_F(WidgetsTest, TheClockShowsHoursMinutesSecondsAndCallsBackOnceAtZero) {
    int calls = 0;
    clock->Show(std::chrono::seconds(10747), [&calls] { ++calls; });
    EXPECT_EQ(clock->txt_Text->text, "02 : 59 : 07");
    Advance(10747 - 1.5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(clock->txt_Text->text.substr(0, 10), "00 : 00 : ");
    world.StepSeconds(2);
    EXPECT_EQ(clock->txt_Text->text, "00 : 00 : 00");
    EXPECT_EQ(calls, 1);
    world.Step(30);
    EXPECT_EQ(calls, 1);

    // A new count replaces the running one; a clock that goes away never calls back.
    clock->Show(std::chrono::hours(3), [&calls] { calls += 10; });
    EXPECT_EQ(clock->txt_Text->text, "03 : 00 : 00");
    clock->Show(std::chrono::seconds(5), [&calls] { calls += 100; });
    world.StepSeconds(2);
    clock->gameObject()->SetActive(false);
    world.StepSeconds(5);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace game
