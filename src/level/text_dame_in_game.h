#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class TextMesh;
}

namespace game {

// A pooled floating text in the world (damage numbers, coin amounts): it rises and goes back
// to the pool.
class TextDameInGame final : public engine::Component {
  public:
    enum class TypeTextShow : int32_t {
        UP = 0,       // rise and vanish
        UP_DOWN = 1,  // jump up sideways, then drop
    };

    engine::TextMesh* text = nullptr;
    // x: largest sideways spread, y: rise height (world units).
    engine::Vec3 ofset{0.6f, 1, 0};
    // Seconds of the rise.
    float timeMove = 0.8f;

    // Shows `txt` at `startPostion` and moves it by `type`; any other type leaves it standing.
    void Show(const std::string& txt, engine::Vec3 startPostion, TypeTextShow type);

    void OnDisable() override;

  private:
    void BackToPool();

    engine::TweenHandle tweenMove;
};

}  // namespace game
