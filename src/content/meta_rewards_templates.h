#pragma once

namespace game::content {

// The daily calendar, the lucky wheel and the gifts: their sprites and the frame templates
// "DailyFrame", "SpinFrame" and "GiftsFrame" (pushed by name from Home), with the reward lists
// of assets/Items/Lists.
void RegisterMetaRewardsTemplates();

}  // namespace game::content
