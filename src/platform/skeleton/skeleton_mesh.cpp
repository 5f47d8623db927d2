/*
 * Builds the textured quads that draw a skeleton's pose. Build walks the slots in order and tries
 * AddUpright for each visible attachment, which lays an unscaled picture, or a cached turned copy,
 * along the pixel grid. Where that is impossible, AddTurnedQuad carries the picture's corners
 * through the bone. Both add four vertices and then call AddToRun, which joins neighbours that
 * share a texture, so draw order is kept.
 */
#include "platform/skeleton/skeleton_mesh.h"

#include <cmath>
#include <utility>

#include "platform/render/sprite.h"
#include "platform/render/sprite_library.h"
#include "platform/skeleton/rotated_sprite_cache.h"
#include "platform/skeleton/skeleton.h"

namespace engine {

namespace {

// A size without two positive sides means the picture's own size, so it counts as native.
bool NativeSize(const Attachment& att, const Sprite& sprite) {
    if (!(att.size.x > 0 && att.size.y > 0)) return true;
    const Vec2 own = sprite.worldSize();
    return std::fabs(att.size.x - own.x) < 1e-4f && std::fabs(att.size.y - own.y) < 1e-4f;
}

}  // namespace

bool SkeletonMesh::AddUpright(const Bone& bone, const Attachment& att, const Sprite& sprite, Color color) {
    if (!NativeSize(att, sprite)) return false;
    // The attachment's own axes in skeleton space.
    const float r = att.rotation * kDeg2Rad, ra = std::cos(r), rc = std::sin(r);
    // The bone's matrix times the attachment's rotation: (ma, mc) is the picture's right axis and
    // (mb, md) its up axis.
    const float ma = bone.a * ra + bone.b * rc, mb = -bone.a * rc + bone.b * ra;
    const float mc = bone.c * ra + bone.d * rc, md = -bone.c * rc + bone.d * ra;
    // Only unscaled pictures have pixels that match the art's grid.
    if (std::fabs(std::hypot(ma, mc) - 1) > 0.01f || std::fabs(std::hypot(mb, md) - 1) > 0.01f) return false;
    // Angle of the picture's up axis; a mirrored picture is the mirror of one turned the other way.
    const bool mirrored = ma * md - mb * mc < 0;
    // An up axis of (-0.5, 0.87) gives 30 degrees. Mirrored, (0.5, 0.87) gives -30 and is negated,
    // so the copy turned by 30 is used and flipped below.
    float angle = std::atan2(-mb, md) * kRad2Deg;
    if (mirrored) angle = -angle;
    const int step = RotatedSpriteCache::StepOf(angle);
    TextureId texture = sprite.texture;
    Vec2 uvMin = sprite.uvMin(), uvMax = sprite.uvMax();
    float w = static_cast<float>(sprite.width), h = static_cast<float>(sprite.height);
    float cx = w * 0.5f, cy = h * 0.5f;
    if (step != 0) {
        const RotatedSpriteCache::Turned* t = RotatedSpriteCache::Get(sprite, step);
        // No vertex has been added yet, so Build can still fall back to AddTurnedQuad.
        if (!t) return false;
        texture = t->texture;
        uvMin = t->uvMin;
        uvMax = t->uvMax;
        w = static_cast<float>(t->width);
        h = static_cast<float>(t->height);
        cx = t->centreX;
        cy = t->centreY;
    }
    if (mirrored) {
        // Flipping moves the centre to the other side: width 20 with cx 8 gives 12.
        cx = w - cx;
        std::swap(uvMin.x, uvMax.x);
    }
    // Upright, with its top-left corner on the art's pixel grid.
    const float ppu = sprite.pixelsPerUnit;
    const Vec2 centre = bone.LocalToSkeleton(att.offset);
    // The corner is rounded, not the centre, so odd widths also land on whole pixels. With ppu 16,
    // centre.x 1.03 and cx 4, 12.48 rounds to 12 and left is 0.75.
    const float left = std::round((centre.x - cx / ppu) * ppu) / ppu;
    const float top = std::round((centre.y + cy / ppu) * ppu) / ppu;
    const float right = left + w / ppu, bottom = top - h / ppu;
    vertices_.push_back({{left, top}, color, {uvMin.x, uvMin.y}});
    vertices_.push_back({{right, top}, color, {uvMax.x, uvMin.y}});
    vertices_.push_back({{right, bottom}, color, {uvMax.x, uvMax.y}});
    vertices_.push_back({{left, bottom}, color, {uvMin.x, uvMax.y}});
    AddToRun(texture);
    return true;
}

void SkeletonMesh::AddTurnedQuad(const Bone& bone, const Attachment& att, const Sprite& sprite, Color color) {
    const Vec2 size = att.size.x > 0 && att.size.y > 0 ? att.size : sprite.worldSize();
    const float hw = size.x * 0.5f, hh = size.y * 0.5f;
    const float r = att.rotation * kDeg2Rad;
    const float cs = std::cos(r), sn = std::sin(r);
    // Corners top-left, top-right, bottom-right, bottom-left of the picture.
    const Vec2 local[4] = {{-hw, hh}, {hw, hh}, {hw, -hh}, {-hw, -hh}};
    const Vec2 uvMin = sprite.uvMin(), uvMax = sprite.uvMax();
    const Vec2 uvs[4] = {{uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}, {uvMin.x, uvMax.y}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p{att.offset.x + cs * local[i].x - sn * local[i].y,
                     att.offset.y + sn * local[i].x + cs * local[i].y};
        vertices_.push_back({bone.LocalToSkeleton(p), color, uvs[i]});
    }
    AddToRun(sprite.texture);
}

void SkeletonMesh::AddToRun(TextureId texture) {
    // The quad's vertices must be in before this call. Textures A, A, B, A make three runs;
    // joining the last A to the first would draw it too early.
    const int quad = quadCount() - 1;
    if (!runs_.empty() && runs_.back().texture == texture)
        ++runs_.back().quadCount;
    else
        runs_.push_back({texture, quad, 1});
}

void SkeletonMesh::Build(const Skeleton& skeleton, Color tint) {
    // Cleared before the early return, so a fully transparent skeleton leaves an empty mesh, not
    // the previous pose.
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
        const Bone& bone = bones[slot.bone];
        if (!AddUpright(bone, *att, *sprite, color)) AddTurnedQuad(bone, *att, *sprite, color);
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

// The shared list just grows, and growth may move it, so use the pointer before asking for more
// quads. Quad 2 gets 8, 9, 10, 8, 10, 11.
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
