/*
 * Leaves fading copies of a skeleton's pose behind it. While ghosting is on, LateUpdate stores a
 * world-space mesh at intervals, so each copy stays where it was taken as the figure moves on, and
 * Draw fades it by age. Turning ghosting off only stops new copies, while disabling the component
 * removes them all.
 */
#include "platform/skeleton/skeleton_ghost.h"

#include "platform/core/time.h"
#include "platform/render/draw_context.h"
#include "platform/skeleton/skeleton_animation.h"

namespace engine {

void SkeletonGhost::SetGhosting(bool on) {
    // Only the change from off to on asks for an immediate copy, so calling this every frame does
    // not disturb the interval.
    if (on && !ghosting_) {
        spawnNow_ = true;
        sinceSpawn_ = 0;
    }
    ghosting_ = on;
}

void SkeletonGhost::Awake() {
    if (!skeletonAnimation) skeletonAnimation = GetComponent<SkeletonAnimation>();
}

void SkeletonGhost::LateUpdate() {
    const float dt = Time::deltaTime();
    // Age and drop faded copies.
    for (Ghost& g : ghosts_)
        g.age += dt;
    std::erase_if(ghosts_, [this](const Ghost& g) { return g.age >= fadeTime; });
    // Stay just behind the skeleton.
    if (skeletonAnimation) {
        sortingLayer = skeletonAnimation->sortingLayer;
        sortingOrder = skeletonAnimation->sortingOrder - 1;
    }
    if (!ghosting_) return;
    sinceSpawn_ += dt;
    // At most one copy per frame, and the excess time is dropped: with an interval of 0.05 and
    // frames of 0.03, one appears every second frame.
    if (spawnNow_ || sinceSpawn_ >= spawnInterval) {
        spawnNow_ = false;
        sinceSpawn_ = 0;
        Spawn();
    }
}

void SkeletonGhost::OnDisable() {
    ghosting_ = false;
    ghosts_.clear();
}

void SkeletonGhost::Spawn() {
    if (!skeletonAnimation || maximumGhosts <= 0) return;
    const SkeletonMesh& pose = skeletonAnimation->BuildWorldMesh();
    if (pose.quadCount() == 0) return;
    // New copies go to the back, so the front one is the oldest.
    if (static_cast<int>(ghosts_.size()) >= maximumGhosts) ghosts_.erase(ghosts_.begin());
    ghosts_.push_back({pose, 0});
}

void SkeletonGhost::Draw(DrawContext& ctx) {
    std::vector<Vertex> verts;
    for (const Ghost& g : ghosts_) {
        // At age 0.3 with a fadeTime of 0.5, 0.4 of the alpha is left.
        const float left = fadeTime > 0 ? 1 - g.age / fadeTime : 0;
        if (left <= 0) continue;
        const Color tint{color.r, color.g, color.b, color.a * left};
        // Works on a scratch copy, because the stored mesh must stay untinted and in world units
        // for later frames.
        verts.assign(g.mesh.vertices().begin(), g.mesh.vertices().end());
        for (Vertex& v : verts) {
            v.position = ctx.WorldToPixels(v.position);
            v.color = v.color * tint;
        }
        for (const SkeletonMesh::Run& run : g.mesh.runs())
            ctx.DrawTriangles(run.texture, &verts[static_cast<size_t>(run.firstQuad) * 4], run.quadCount * 4,
                              SkeletonMesh::QuadIndices(run.quadCount), run.quadCount * 6, blend);
    }
}

}  // namespace engine
