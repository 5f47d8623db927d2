#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_instance.h"
#include "platform/skeleton/skeleton_mesh.h"
#include "platform/ui/graphic.h"

namespace engine {

// A skeleton drawn inside an interface canvas, its root at the RectTransform's pivot (menu heroes,
// the win screen's chest). One skeleton unit is canvas.referencePixelsPerUnit x `scale` canvas
// units. Tinted by the graphic's colour and the canvas groups' alpha as any graphic; advanced
// each Update by game time (or real time with useUnscaledTime).
class SkeletonGraphic : public Graphic {
  public:
    SkeletonGraphic();
    ~SkeletonGraphic() override;

    // As SkeletonAnimation: read at Awake when set by a template.
    std::string skeletonDataName;
    std::string initialSkinName;
    std::string initialAnimation;
    bool initialLoop = true;
    bool useUnscaledTime = false;
    float scale = 1;

    // Loads assets/skeletons/<name>.json; false (logged) when missing or malformed.
    bool Initialize(std::string_view dataName) { return instance_.Initialize(dataName); }
    void Initialize(std::shared_ptr<const SkeletonData> data) { instance_.Initialize(std::move(data)); }
    bool valid() const { return instance_.valid(); }

    // Never null; empty until initialised.
    Skeleton& skeleton() { return instance_.skeleton(); }
    AnimationState& state() { return instance_.state(); }

    // Advances the state by `seconds` and poses the skeleton (Update does this each frame).
    void Advance(float seconds) { instance_.Advance(seconds); }

    void PopulateMesh(UiMesh& mesh, const Canvas& canvas) const override;
    void Draw(UiDrawList& list, const Canvas& canvas, float groupAlpha) override;
    void Awake() override;
    void Update() override;

  private:
    SkeletonInstance instance_;
};

}  // namespace engine
