#pragma once

#include <string>
#include <vector>

#include "data/item_id.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class Button;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class WeaponData;

// The slide-out weapon drawer of the play screen: a sword or a bow box is spent to put a random
// weapon of that kind in the hero's hand.
class WeaponArea final : public engine::Component {
  public:
    // The drawer that slides.
    engine::RectTransform* display = nullptr;
    // Opens and closes the drawer; `arrow` (its arrow, may be null) turns with it.
    engine::Button* btn_Move = nullptr;
    engine::Transform* arrow = nullptr;
    engine::Button* btn_Bow = nullptr;
    engine::Button* btn_Sword = nullptr;
    // Open position (x, y); closed is (-x, y). Anchored units (authored).
    engine::Vec2 positionDisplay{0, 0};
    // Anchored units per second, degrees per second (authored).
    float speedMove = 1000;
    float speedRotation = 720;
    // The owned ITEMSWORD and ITEMBOW amounts.
    engine::Text* swordView = nullptr;
    engine::Text* bowView = nullptr;

    // Named buttons that spend a sword or a bow box straight from the keyboard or the gamepad
    // (authored; empty: none). They act only during play, and close the drawer if it is open.
    std::string swordButton;
    std::string bowButton;

    bool Ondisplay() const { return ondisplay; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // What the buttons do.
    void OnMove();
    void OnBow();
    void OnSword();

  private:
    // Spends one `item` and arms the hero with a weapon drawn from `weapons`; false (nothing
    // done) when none is owned or the list is empty.
    bool Spend(ItemID item, const std::vector<const WeaponData*>& weapons);
    void RefreshViews();
    // A box spent by its named button; the drawer closes when it was open.
    void UseByButton(ItemID item, const std::vector<const WeaponData*>& weapons);
    // The hero can take a weapon: the game runs and the hero is neither dead nor winning.
    bool InPlay() const;

    bool ondisplay = false;
    engine::TweenHandle tweenmove;
    engine::TweenHandle tweenRotate;
    std::vector<const WeaponData*> lstBow;
    std::vector<const WeaponData*> lstSword;
};

}  // namespace game
