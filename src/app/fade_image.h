#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace game {

// A full-screen plain colour drawn above everything else (the scene loader's black overlay).
// Drawn while its object is active; hiding it is deactivating the object.
class FadeImage final : public engine::Component {
  public:
    // Renderer overlay order: above every interface canvas.
    static constexpr int kOverlayOrder = 1 << 30;

    engine::Color color() const { return colour; }
    void SetColor(engine::Color value) { colour = value; }
    // Only the alpha changes; the other channels stay.
    void SetAlpha(float alpha) { colour.a = alpha; }
    // Shown (active) or hidden.
    void SetShown(bool shown);
    bool IsShown() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Color colour{0, 0, 0, 0};
    int overlay = -1;
};

}  // namespace game
