#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/render/render_device.h"
#include "platform/render/world_drawable.h"
#include "platform/skeleton/skeleton_mesh.h"

namespace engine {

class SkeletonAnimation;

// After-image trail of a skeleton (the dash): while on, every `spawnInterval` seconds of game
// time it leaves a copy of the current pose where it is, which fades out over `fadeTime` and
// stays put as the figure moves on. Switching it off stops new copies; the old ones fade out.
// Drawn just behind its skeleton.
class SkeletonGhost : public WorldDrawable {
  public:
    // The skeleton to copy; found on the same object at Awake when not set.
    SkeletonAnimation* skeletonAnimation = nullptr;
    // Seconds of game time between copies.
    float spawnInterval = 0.05f;
    // Seconds a copy takes to fade from `color` to nothing.
    float fadeTime = 0.25f;
    // At most this many copies at once; the oldest goes first.
    int maximumGhosts = 10;
    // Tint of the copies (alpha is their starting opacity).
    Color color{0.55f, 0.8f, 1.0f, 0.6f};
    BlendMode blend = BlendMode::Alpha;

    // Starts (true) or stops (false) leaving copies. Starting leaves the first copy at once.
    void SetGhosting(bool on);
    bool ghosting() const { return ghosting_; }
    // Copies alive now.
    int ghostCount() const { return static_cast<int>(ghosts_.size()); }
    // Removes every copy at once.
    void ClearGhosts() { ghosts_.clear(); }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void Draw(DrawContext& ctx) override;

  private:
    struct Ghost {
        SkeletonMesh mesh;  // world units
        float age = 0;      // seconds
    };
    void Spawn();

    std::vector<Ghost> ghosts_;
    bool ghosting_ = false;
    bool spawnNow_ = false;
    float sinceSpawn_ = 0;
};

}  // namespace engine
