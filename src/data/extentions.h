#pragma once

#include <string>
#include <string_view>

#include "data/item_data.h"
#include "data/item_stack.h"
#include "data/weapon_data.h"
#include "platform/core/log.h"
#include "platform/core/math.h"

namespace game {

// Small helpers used all over the game. The interface helpers are templates over the engine's
// widgets, so this layer needs no link to them: a tween handle (engine::TweenHandle), a text
// element with a `text` field (engine::Text, engine::TextMesh) and a rectangle
// (engine::RectTransform).
class Extentions final {
  public:
    Extentions() = delete;

    // Kills the tween if it still runs; with OnComplate it first jumps to its end so its
    // completion action runs.
    template <class Tween>
    static void CheckKillTween(Tween& tween, bool OnComplate = false) {
        if (tween.IsActive()) tween.Kill(OnComplate);
    }

    // 0 green, 1 red, 2 yellow, 3 blue, anything else white.
    static engine::Color GetColorByInt(int index);

    // The catalogue entry of the item, or null.
    static const ItemData* GetDataByID(ItemID id);
    // The player's stack of the item (a zero stack is created when it is not held).
    static ItemStack& GetSaveByID(ItemID id);
    // The weapon's catalogue entry, or null.
    static const WeaponData* GetDataWeaponByID(WeaponID ID);

    // "hh : mm : ss", each at least two digits (hours are not limited to two).
    static std::string GetHoursBySeconds(int secs);

    // Sets the text unless the element is missing or the content empty.
    template <class Text>
    static bool CheckSetString(Text* text, std::string_view content) {
        if (!text || content.empty()) {
            engine::Log::Debug("Fall: text or content == null");
            return false;
        }
        text->text.assign(content);  // the widgets draw `text` as it is at their next draw
        return true;
    }

    // Edges of an interface rectangle, as insets from its anchors.
    template <class Rect>
    static void SetLeft(Rect* rt, float left) {
        engine::Vec2 v = rt->offsetMin();
        rt->SetOffsetMin(engine::Vec2(left, v.y));
    }
    template <class Rect>
    static void SetRight(Rect* rt, float right) {
        engine::Vec2 v = rt->offsetMax();
        rt->SetOffsetMax(engine::Vec2(-right, v.y));
    }
    template <class Rect>
    static void SetTop(Rect* rt, float top) {
        engine::Vec2 v = rt->offsetMax();
        rt->SetOffsetMax(engine::Vec2(v.x, -top));
    }
    template <class Rect>
    static void SetBottom(Rect* rt, float bottom) {
        engine::Vec2 v = rt->offsetMin();
        rt->SetOffsetMin(engine::Vec2(v.x, bottom));
    }
};

}  // namespace game
