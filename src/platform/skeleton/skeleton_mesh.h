#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/render/render_device.h"

namespace engine {

class Skeleton;
struct Attachment;
struct Bone;
struct Sprite;

// The triangles of a posed skeleton: one quad per shown attachment, in draw order, positions in
// skeleton space (world units, y up) until the owner maps them, colours already tinted. Quads of
// one texture in a row form a run, drawn with one call.
class SkeletonMesh {
  public:
    struct Run {
        TextureId texture;
        int firstQuad;
        int quadCount;
    };

    // Rebuilds from the skeleton's current world transforms. Colour of each quad = skeleton
    // colour x slot colour x `tint`; attachments whose sprite is missing, not yet on a device, or
    // fully transparent are left out. Pictures at their own size are drawn as pixel art: upright,
    // from the picture turned by the nearest of RotatedSpriteCache's steps, with the top-left
    // corner on the art's pixel grid of skeleton space; stretched or scaled ones as turned quads.
    void Build(const Skeleton& skeleton, Color tint = Color::White());
    // Maps every position through `m` (skeleton space to wherever the caller draws).
    void TransformPositions(const Mat4& m);
    // Multiplies every vertex colour.
    void MultiplyColor(Color c);

    std::vector<Vertex>& vertices() { return vertices_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Run>& runs() const { return runs_; }
    int quadCount() const { return static_cast<int>(vertices_.size() / 4); }
    void Clear() {
        vertices_.clear();
        runs_.clear();
    }

    // Indices of `quads` quads (0,1,2, 0,2,3, then +4 per quad), relative to the first vertex.
    static const int* QuadIndices(int quads);

  private:
    // False when the attachment cannot be drawn upright (stretched, scaled, no device).
    bool AddUpright(const Bone& bone, const Attachment& att, const Sprite& sprite, Color color);
    void AddTurnedQuad(const Bone& bone, const Attachment& att, const Sprite& sprite, Color color);
    void AddToRun(TextureId texture);

    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
};

}  // namespace engine
