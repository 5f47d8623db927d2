#include "platform/skeleton/skeleton_animation.h"

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/draw_context.h"

namespace engine {

SkeletonAnimation::SkeletonAnimation() {
    Initialize(std::shared_ptr<const SkeletonData>());
}

SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::Initialize(std::string_view dataName) {
    auto data = SkeletonData::Get(dataName);
    Initialize(data);
    return data != nullptr;
}

void SkeletonAnimation::Initialize(std::shared_ptr<const SkeletonData> data) {
    // The state goes first: its retired entries may still be referenced by nobody but it.
    state_ = std::make_unique<AnimationState>(data);
    skeleton_ = std::make_unique<Skeleton>(std::move(data));
}

void SkeletonAnimation::Advance(float seconds) {
    state_->Update(seconds);
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

const SkeletonMesh& SkeletonAnimation::BuildWorldMesh() {
    mesh_.Build(*skeleton_);
    mesh_.TransformPositions(transform()->localToWorldMatrix());
    return mesh_;
}

void SkeletonAnimation::Awake() {
    if (!skeletonDataName.empty() && !valid()) Initialize(skeletonDataName);
    if (!initialSkinName.empty() && !skeleton_->SetSkin(initialSkinName))
        Log::Warning("[Skeleton] No skin " + initialSkinName + " in skeleton " + skeletonDataName);
    skeleton_->SetSlotsToSetupPose();
    if (!initialAnimation.empty()) state_->SetAnimation(0, initialAnimation, initialLoop);
    Advance(0);
}

void SkeletonAnimation::Update() {
    Advance(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void SkeletonAnimation::Draw(DrawContext& ctx) {
    if (skeleton_->color.a <= 0) return;
    mesh_.Build(*skeleton_);
    if (mesh_.quadCount() == 0) return;
    const Mat4 world = transform()->localToWorldMatrix();
    for (Vertex& v : mesh_.vertices())
        v.position = ctx.WorldToPixels(world.MultiplyPoint(v.position));
    const auto& verts = mesh_.vertices();
    for (const SkeletonMesh::Run& run : mesh_.runs())
        ctx.DrawTriangles(run.texture, &verts[static_cast<size_t>(run.firstQuad) * 4], run.quadCount * 4,
                          SkeletonMesh::QuadIndices(run.quadCount), run.quadCount * 6);
}

}  // namespace engine
