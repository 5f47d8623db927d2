#pragma once

// The account settings (keys and identifiers) of the analytics services. Generated from
// analytics_settings.json beside this file, whose text the string holds verbatim; edit the JSON
// file and copy it here (a test checks that the two agree).
namespace game::content {

inline constexpr const char* kAnalyticsSettingsJson = R"json(
{
  "GameFirebase": {
    "appId": "1:480213957722:desktop:6b1f0c9e2a7d4e31",
    "apiKey": "blockblade-desktop-local-key",
    "debug": false
  },
  "GameAppsflyer": {
    "devKey": "bBlAdE7xQm2LkWc9RtYu4H",
    "appID": "id1589047261",
    "UWPAppID": "9NBLOCKBLADE1",
    "isDebug": false
  }
}
)json";

}  // namespace game::content
