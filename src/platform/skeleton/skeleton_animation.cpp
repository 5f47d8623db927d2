/*
 * Connects a skeleton instance to the object's life: waking loads it, each update advances it, and
 * drawing rebuilds its mesh from the current pose and converts it to pixels.
 */
#include "platform/skeleton/skeleton_animation.h"

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/draw_context.h"

namespace engine {

SkeletonAnimation::SkeletonAnimation() = default;

SkeletonAnimation::~SkeletonAnimation() = default;

// The result lives in mesh_, which the next call or Draw overwrites, so a caller that keeps a pose
// must copy it.
const SkeletonMesh& SkeletonAnimation::BuildWorldMesh() {
    mesh_.Build(instance_.skeleton());
    mesh_.TransformPositions(transform()->localToWorldMatrix());
    return mesh_;
}

void SkeletonAnimation::Awake() {
    instance_.WakeUp(skeletonDataName, initialSkinName, initialAnimation, initialLoop);
}

void SkeletonAnimation::Update() {
    Advance(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void SkeletonAnimation::Draw(DrawContext& ctx) {
    if (instance_.skeleton().color.a <= 0) return;
    mesh_.Build(instance_.skeleton());
    if (mesh_.quadCount() == 0) return;
    const Mat4 world = transform()->localToWorldMatrix();
    for (Vertex& v : mesh_.vertices())
        v.position = ctx.WorldToPixels(world.MultiplyPoint(v.position));
    const auto& verts = mesh_.vertices();
    // Each quad has 4 vertices and 6 indices. A run with firstQuad 3 and quadCount 2 starts at
    // vertex 12 and passes 8 vertices and 12 indices.
    for (const SkeletonMesh::Run& run : mesh_.runs())
        ctx.DrawTriangles(run.texture, &verts[static_cast<size_t>(run.firstQuad) * 4], run.quadCount * 4,
                          SkeletonMesh::QuadIndices(run.quadCount), run.quadCount * 6);
}

}  // namespace engine
