#pragma once

#include <string>

#include "platform/services/house_ad_settings.h"

namespace game::content {

// The house adverts' promotions and look, for the given --ads setting ("fill", "nofill", "fail"),
// the --offline switch and the run's seed.
engine::HouseAdSettings HouseAdvertSettings(const std::string& fill, bool offline, uint64_t seed);
// Registers the templates of the advert manager and the app-open launcher, and routes the
// level's advert calls to the advert manager.
void RegisterAdsContent();
// Installs the house-advert service on the current engine, from the run's options.
void InstallAdServices(uint64_t seed);

}  // namespace game::content
