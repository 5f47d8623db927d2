#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ItemStackView;
class SkinItemData;

// The action area under the skin preview: wear it, buy it, or how it is obtained.
class SkinBtnBuy final : public engine::Component {
  public:
    static constexpr const char* UNLOCK_BY_ADS = "UnLock By Ads";
    static constexpr const char* GET_AT = "Get at: \n";

    // Panels: 0 use, 1 buy, 2 lock.
    std::vector<engine::GameObject*> disPlayBtn;
    engine::Button* btnUse = nullptr;
    engine::Button* btnBuy = nullptr;
    // Shows the price (may be null).
    ItemStackView* itemStackView = nullptr;
    engine::Text* txtDetailLock = nullptr;

    const SkinItemData* DataSkin() const { return dataSkin; }
    // Sets up the panel that fits the skin; a LEVEL skin whose level was passed is granted here.
    void Show(const SkinItemData* itemData);
    // The lock panel's text for a skin that is neither worn, owned nor for sale.
    static std::string LockText(const SkinItemData& skin);
    void Use();
    void Buy();

    void Awake() override;

  private:
    void SetUp();

    const SkinItemData* dataSkin = nullptr;
};

}  // namespace game
