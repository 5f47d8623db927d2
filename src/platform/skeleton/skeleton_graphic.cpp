/*
 * Shows a skeleton's current pose as interface triangles. Update steps the instance, and each
 * PopulateMesh or Draw call turns the pose into quads anew, so no geometry is kept between frames.
 * Both multiply positions by the same factor, from skeleton units to canvas units.
 */
#include "platform/skeleton/skeleton_graphic.h"

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_mesh.h"

namespace engine {

SkeletonGraphic::SkeletonGraphic() {
    receivesUpdates_ = true;  // graphics are static by default; this one animates
}

SkeletonGraphic::~SkeletonGraphic() = default;

void SkeletonGraphic::Awake() {
    Graphic::Awake();
    instance_.WakeUp(skeletonDataName, initialSkinName, initialAnimation, initialLoop);
}

void SkeletonGraphic::Update() {
    Advance(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

// Puts the whole pose into one mesh and drops the texture runs; Draw is the method that keeps them
// apart.
void SkeletonGraphic::PopulateMesh(UiMesh& mesh, const Canvas& canvas) const {
    SkeletonMesh pose;
    pose.Build(instance_.skeleton(), DrawColor());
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
    pose.Build(instance_.skeleton(), DrawColor());
    const float s = canvas.referencePixelsPerUnit * scale;
    UiMesh mesh;
    for (const SkeletonMesh::Run& run : pose.runs()) {
        mesh.Clear();
        for (int q = 0; q < run.quadCount * 4; ++q) {
            Vertex v = pose.vertices()[static_cast<size_t>(run.firstQuad) * 4 + static_cast<size_t>(q)];
            v.position = v.position * s;
            mesh.vertices.push_back(v);
        }
        // Indices restart at 0 because `mesh` holds this run alone: with firstQuad 3 and quadCount
        // 2, vertices 12 to 19 are copied and indexed as 0 to 7.
        const int* idx = SkeletonMesh::QuadIndices(run.quadCount);
        mesh.indices.assign(idx, idx + run.quadCount * 6);
        Submit(list, mesh, run.texture, groupAlpha);
    }
}

}  // namespace engine
