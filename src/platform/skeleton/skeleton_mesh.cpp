#include "platform/skeleton/skeleton_mesh.h"

#include <cmath>

#include "platform/render/sprite.h"
#include "platform/render/sprite_library.h"
#include "platform/skeleton/skeleton.h"

namespace engine {

void SkeletonMesh::Build(const Skeleton& skeleton, Color tint) {
    Clear();
    const Color base = skeleton.color * tint;
    if (base.a <= 0) return;
    const auto& bones = skeleton.bones();
    for (const Slot& slot : skeleton.slots()) {
        const Attachment* att = slot.attachment;
        if (!att) continue;
        const Color color = base * slot.color;
        if (color.a <= 0) continue;
        // Looked up each build: the library's pointers do not outlive a Reload.
        const Sprite* sprite = SpriteLibrary::Get(att->sprite, att->frame);
        if (!sprite || sprite->texture == 0 || sprite->texWidth <= 0) continue;
        const Vec2 size = att->size.x > 0 && att->size.y > 0 ? att->size : sprite->worldSize();
        const float hw = size.x * 0.5f, hh = size.y * 0.5f;
        const float r = att->rotation * kDeg2Rad;
        const float cs = std::cos(r), sn = std::sin(r);
        const Bone& bone = bones[slot.bone];
        // Corners top-left, top-right, bottom-right, bottom-left of the picture.
        const Vec2 local[4] = {{-hw, hh}, {hw, hh}, {hw, -hh}, {-hw, -hh}};
        const Vec2 uvMin = sprite->uvMin(), uvMax = sprite->uvMax();
        const Vec2 uvs[4] = {{uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}, {uvMin.x, uvMax.y}};
        for (int i = 0; i < 4; ++i) {
            const Vec2 p{att->offset.x + cs * local[i].x - sn * local[i].y,
                         att->offset.y + sn * local[i].x + cs * local[i].y};
            vertices_.push_back({bone.LocalToSkeleton(p), color, uvs[i]});
        }
        const int quad = quadCount() - 1;
        if (!runs_.empty() && runs_.back().texture == sprite->texture)
            ++runs_.back().quadCount;
        else
            runs_.push_back({sprite->texture, quad, 1});
    }
}

void SkeletonMesh::TransformPositions(const Mat4& m) {
    for (Vertex& v : vertices_)
        v.position = m.MultiplyPoint(v.position).xy();
}

void SkeletonMesh::MultiplyColor(Color c) {
    for (Vertex& v : vertices_)
        v.color = v.color * c;
}

const int* SkeletonMesh::QuadIndices(int quads) {
    static std::vector<int> indices;
    const size_t need = static_cast<size_t>(quads) * 6;
    if (indices.size() < need) {
        const int pattern[6] = {0, 1, 2, 0, 2, 3};
        for (size_t q = indices.size() / 6; q < static_cast<size_t>(quads); ++q)
            for (int i : pattern)
                indices.push_back(static_cast<int>(q * 4) + i);
    }
    return indices.data();
}

}  // namespace engine
