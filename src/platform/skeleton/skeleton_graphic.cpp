#include "platform/skeleton/skeleton_graphic.h"

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_mesh.h"

namespace engine {

SkeletonGraphic::SkeletonGraphic() {
    receivesUpdates_ = true;  // graphics are static by default; this one animates
    Initialize(std::shared_ptr<const SkeletonData>());
}

SkeletonGraphic::~SkeletonGraphic() = default;

bool SkeletonGraphic::Initialize(std::string_view dataName) {
    auto data = SkeletonData::Get(dataName);
    Initialize(data);
    return data != nullptr;
}

void SkeletonGraphic::Initialize(std::shared_ptr<const SkeletonData> data) {
    state_ = std::make_unique<AnimationState>(data);
    skeleton_ = std::make_unique<Skeleton>(std::move(data));
}

void SkeletonGraphic::Advance(float seconds) {
    state_->Update(seconds);
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

void SkeletonGraphic::Awake() {
    Graphic::Awake();
    if (!skeletonDataName.empty() && !valid()) Initialize(skeletonDataName);
    if (!initialSkinName.empty() && !skeleton_->SetSkin(initialSkinName))
        Log::Warning("[Skeleton] No skin " + initialSkinName + " in skeleton " + skeletonDataName);
    skeleton_->SetSlotsToSetupPose();
    if (!initialAnimation.empty()) state_->SetAnimation(0, initialAnimation, initialLoop);
    Advance(0);
}

void SkeletonGraphic::Update() {
    Advance(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void SkeletonGraphic::PopulateMesh(UiMesh& mesh, const Canvas& canvas) const {
    SkeletonMesh pose;
    pose.Build(*skeleton_, DrawColor());
    const float s = canvas.referencePixelsPerUnit * scale;
    for (Vertex v : pose.vertices()) {
        v.position = v.position * s;
        mesh.vertices.push_back(v);
    }
    const int* idx = SkeletonMesh::QuadIndices(pose.quadCount());
    mesh.indices.assign(idx, idx + pose.quadCount() * 6);
}

void SkeletonGraphic::Draw(UiDrawList& list, const Canvas& canvas, float groupAlpha) {
    // One submission per texture run, in draw order.
    SkeletonMesh pose;
    pose.Build(*skeleton_, DrawColor());
    const float s = canvas.referencePixelsPerUnit * scale;
    UiMesh mesh;
    for (const SkeletonMesh::Run& run : pose.runs()) {
        mesh.Clear();
        for (int q = 0; q < run.quadCount * 4; ++q) {
            Vertex v = pose.vertices()[static_cast<size_t>(run.firstQuad) * 4 + static_cast<size_t>(q)];
            v.position = v.position * s;
            mesh.vertices.push_back(v);
        }
        const int* idx = SkeletonMesh::QuadIndices(run.quadCount);
        mesh.indices.assign(idx, idx + run.quadCount * 6);
        Submit(list, mesh, run.texture, groupAlpha);
    }
}

}  // namespace engine
