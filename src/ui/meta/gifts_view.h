#pragma once

#include "data/gift_data.h"
#include "data/gift_s.h"
#include "platform/core/component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class SkinItemData;
class SpineBaseUI;

// One gift: a skin shown on the hero, its advert counter, and a button to watch one more advert
// or, once enough were watched, to collect the skin. The saved entry is always the one of the
// same skin in the record.
class GiftsView final : public engine::Component {
  public:
    // The hero wearing the skin (authored; may be null).
    SpineBaseUI* spinbase = nullptr;
    // The collect button and the watch button; at most one shows.
    engine::Button* btn_Get = nullptr;
    engine::Button* btn_Ads = nullptr;
    // "{0} /{1}": adverts watched and needed.
    engine::Text* txt_Precent = nullptr;
    // The same progress as a bar (authored; may be null).
    engine::Image* img_Progress = nullptr;
    // Shown once the skin is collected (authored; may be null).
    engine::GameObject* objCollected = nullptr;

    void Show(const GiftS& gift, const GiftData& data);
    void Render();
    // The watch button: one more advert counted when watched to the end.
    void WatchAds();
    // The collect button: the skin flies to the player.
    void Collect();

    const GiftS& Gift() const { return giftS; }

    void Awake() override;

  private:
    GiftS giftS;
    GiftData giftD;
    const SkinItemData* skindata = nullptr;
};

}  // namespace game
