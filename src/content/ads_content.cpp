/*
 * Sets up the game's house adverts and joins them to the level code. The advert setting, offline
 * switch and seed become one settings object, which goes to the service installed as the advert
 * provider. Separately, registration supplies templates for the advert manager and the app-open
 * launcher and gives the level two callbacks. Those callbacks look for the manager at the moment
 * of each call, so it need not exist when they are registered.
 */
#include "content/ads_content.h"

#include <memory>

#include "content/ads_home_banner.h"
#include "content/run_options.h"
#include "level/level_adverts.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/template.h"
#include "platform/services/ad_provider.h"
#include "platform/services/house_ad_service.h"
#include "services/ads_manager.h"
#include "services/app_open_ad_launcher.h"

namespace game::content {

namespace {

using engine::Color;

// The game's palette.
constexpr Color kNavy = Color::FromRGBA8(0x29, 0x36, 0x6f);
constexpr Color kWine = Color::FromRGBA8(0x5d, 0x27, 0x5d);
constexpr Color kDeepGreen = Color::FromRGBA8(0x25, 0x71, 0x79);
constexpr Color kPaleYellow = Color::FromRGBA8(0xff, 0xcd, 0x75);
constexpr Color kCyan = Color::FromRGBA8(0x73, 0xef, 0xf7);
constexpr Color kLime = Color::FromRGBA8(0xa7, 0xf0, 0x70);

}  // namespace

engine::HouseAdSettings HouseAdvertSettings(const std::string& fill, bool offline, uint64_t seed) {
    engine::HouseAdSettings s;
    // Only the exact words "nofill" and "fail" change the outcome; other text, including a
    // misspelling or an empty string, selects Fill.
    s.fill = fill == "nofill" ? engine::HouseAdSettings::Fill::NoFill
             : fill == "fail" ? engine::HouseAdSettings::Fill::Fail
                              : engine::HouseAdSettings::Fill::Fill;
    s.offline = offline;
    s.seed = seed;
    s.loadSecondsMin = 0.3f;
    s.loadSecondsMax = 1.2f;
    s.rewardedSeconds = 5;
    s.rewardedSkipAfter = 2;
    s.closeAfter = 2;
    s.bannerHeight = 96;
    s.panelSprite = "ui/panel";
    s.buttonSprite = "ui/button";
    s.closeSprite = "ui/icon_close";
    // Each card gives its title, text and picture, then two palette colours; the banner below
    // follows the same order.
    s.cards = {
        {"SKIN SHOP", "34 SKINS TO WEAR. FIND YOURS IN THE SHOP!", "items/skin_07", kNavy, kPaleYellow},
        {"LUCKY SPIN", "SPIN THE WHEEL FOR FREE EVERY 3 HOURS!", "items/luckyweel", kWine, kCyan},
        {"DAILY REWARDS", "COME BACK EVERY DAY: SEVEN DAYS OF GIFTS!", "items/coin", kDeepGreen, kLime},
    };
    s.banner = {"LUCKY SPIN", "A FREE SPIN EVERY 3 HOURS", "items/luckyweel", kNavy, kPaleYellow};
    return s;
}

void InstallAdServices(uint64_t seed) {
    const RunOptions& options = Options();
    engine::AdProvider::Install(
        std::make_unique<engine::HouseAdService>(HouseAdvertSettings(options.ads, options.offline, seed)));
    if (options.offline)
        engine::Log::Info("[HouseAds] offline: every advert load fails as without a network");
}

void RegisterAdsContent() {
    engine::Templates::Register("AdsManager", [] {
        auto* root = engine::GameObject::Create("AdsManager");
        root->AddComponent<AdsManager>();
        root->AddComponent<AdsHomeBanner>();
        return root;
    });
    engine::Templates::Register("AppOpenAdLauncher", [] {
        auto* root = engine::GameObject::Create("AppOpenAdLauncher");
        root->AddComponent<AppOpenAdLauncher>();
        return root;
    });
    // With no manager an interstitial request is dropped silently, since its caller passes no
    // callback to wait on.
    LevelAdverts::SetBackend(
        [](std::string_view position) {
            if (AdsManager::HasInstance()) AdsManager::Instance()->ShowInterstitial(position);
        },
        [](std::string_view position, LevelAdverts::RewardCallback done) {
            if (AdsManager::HasInstance()) {
                AdsManager::Instance()->ShowRewarded(std::move(done), std::nullopt, position);
            } else if (done) {
                // A rewarded request still gets its answer without a manager: false, so the level
                // grants nothing and isn't left waiting. An empty callback is skipped.
                done(false);
            }
        });
}

}  // namespace game::content
