#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/frame_manager.h"
#include "app/frame_template.h"
#include "content/meta_rewards_templates.h"
#include "content/win_templates.h"
#include "data/data_manager.h"
#include "data/item_id.h"
#include "framework/pool_manager.h"
#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/input/input.h"
#include "platform/services/ad_provider.h"
#include "platform/services/fake_ad_service.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "services/ads_manager.h"
#include "tests/support/test_world.h"
#include "ui/meta/daily_frame.h"
#include "ui/meta/gifts_frame.h"
#include "ui/meta/spin_frame.h"

namespace game {

// The reward screens as the game builds them: the record, the pool, the advert manager on the
// fake service, and a canvas with the frame manager and the reward flight.
class RewardScreensFixture : public ::testing::Test {
  protected:
    void SetUp() override { Launch(); }

    // What a start of the game builds (again after a restart).
    void Launch() {
        engine::Input::SetScreenSize(1920, 1080);
        auto service = std::make_unique<engine::FakeAdService>();
        fake = service.get();
        engine::AdProvider::Install(std::move(service));
        content::RegisterWinTemplates();
        content::RegisterMetaRewardsTemplates();
        engine::BuildObjects([this] {
            // The launch's managers live across scenes, as in the game: a quit reaches them last.
            engine::GameObject* managers = engine::GameObject::Create("GameManager");
            engine::DontDestroyOnLoad(managers);
            data =
                engine::GameObject::Create("DataManager", managers->transform())->AddComponent<DataManager>();
            engine::GameObject::Create("PoolManager", managers->transform())->AddComponent<PoolManager>();
            ads = engine::GameObject::Create("AdsManager", managers->transform())->AddComponent<AdsManager>();
            engine::RectTransform* canvas = engine::RectTransform::Create("HomeInterface");
            canvas->gameObject()->AddComponent<engine::Canvas>();
            frames = engine::RectTransform::Create("FrameManager", canvas)
                         ->gameObject()
                         ->AddComponent<FrameManager>();
            Add<DailyFrame>("DailyFrame");
            Add<SpinFrame>("SpinFrame");
            Add<GiftsFrame>("GiftsFrame");
            content::AddCollectionController(canvas);
        });
        world.Step(2);
    }
    // A quit (which saves) and a new start of the game, `hours` later by the clock.
    void Restart(double hours) {
        world.engine().SendApplicationQuit();
        world.Restart();
        engine::Clock::Advance(hours * 3600);
        Launch();
    }
    template <class F>
    void Add(const char* name) {
        if (const engine::Template* t = engine::Templates::Find(name))
            frames->lstFrameCollectes.push_back(FrameTemplate::Of<F>(*t));
    }
    template <class F>
    F* Open() {
        F* f = frames->Push<F>();
        world.Step();
        return f;
    }
    // The rewarded advert that is asked for next is loaded, then watched to the end or closed early.
    void LoadAdvert() {
        if (engine::FakeAdService::Record* r = fake->Find(engine::AdFormat::Rewarded); r && r->pending)
            fake->Loaded(engine::AdFormat::Rewarded);
    }
    void Answer(bool watched) {
        if (watched) fake->EarnReward(engine::AdFormat::Rewarded);
        fake->Close(engine::AdFormat::Rewarded);
    }
    PlayerData& Record() { return data->GetPlayerData(); }
    int32_t Amount(ItemID id) { return Record().GetItemSaveByItemId(id).Amount(); }
    static void Click(engine::Button* button) { button->onClick.Invoke(); }

    engine::TestWorld world;
    engine::FakeAdService* fake = nullptr;
    DataManager* data = nullptr;
    AdsManager* ads = nullptr;
    FrameManager* frames = nullptr;
};

}  // namespace game
