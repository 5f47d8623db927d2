#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/world_drawable.h"
#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_instance.h"
#include "platform/skeleton/skeleton_mesh.h"

namespace engine {

// A skeleton drawn in the world at its object's transform (sorting layer and order as any world
// drawable; a 180-degree turn about y mirrors it). Each Update advances its AnimationState by
// the frame's game time (or real time with useUnscaledTime) and poses the skeleton.
class SkeletonAnimation : public WorldDrawable {
  public:
    SkeletonAnimation();
    ~SkeletonAnimation() override;

    // Set by templates before the object wakes: Awake loads the data by name, wears the skin and
    // starts the animation on track 0 when given.
    std::string skeletonDataName;
    std::string initialSkinName;
    std::string initialAnimation;
    bool initialLoop = true;
    // Advance by real time instead of game time (menus that run while the game is paused).
    bool useUnscaledTime = false;

    // Loads assets/skeletons/<name>.json (shared) and starts fresh on it. False (logged) when the
    // file is missing or malformed; the component then holds an empty skeleton.
    bool Initialize(std::string_view dataName) { return instance_.Initialize(dataName); }
    // Starts fresh on given data (null: empty).
    void Initialize(std::shared_ptr<const SkeletonData> data) { instance_.Initialize(std::move(data)); }
    bool valid() const { return instance_.valid(); }

    // Never null; an empty skeleton and state until initialised.
    Skeleton& skeleton() { return instance_.skeleton(); }
    AnimationState& state() { return instance_.state(); }

    // Advances the state by `seconds` and poses the skeleton (Update does this each frame).
    void Advance(float seconds) { instance_.Advance(seconds); }
    // The current pose as a mesh in world units (after the owner's transform).
    const SkeletonMesh& BuildWorldMesh();

    void Awake() override;
    void Update() override;
    void Draw(DrawContext& ctx) override;

  private:
    SkeletonInstance instance_;
    SkeletonMesh mesh_;
};

}  // namespace engine
