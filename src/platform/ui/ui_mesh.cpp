#include "platform/ui/ui_mesh.h"

#include <cmath>

namespace engine {

void UiMesh::AddQuad(Rect p, Vec2 uvMin, Vec2 uvMax, Color color) {
    // Top-left, top-right, bottom-right, bottom-left, split along the top-left to bottom-right
    // diagonal: the split SDL's software renderer draws texel-exact (see
    // SdlRenderDevice::SplitQuadsForSampling).
    const int a = AddVertex({p.xMin(), p.yMax()}, color, {uvMin.x, uvMax.y});
    const int b = AddVertex({p.xMax(), p.yMax()}, color, {uvMax.x, uvMax.y});
    const int c = AddVertex({p.xMax(), p.yMin()}, color, {uvMax.x, uvMin.y});
    const int d = AddVertex({p.xMin(), p.yMin()}, color, {uvMin.x, uvMin.y});
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

float UiMesh::Area() const {
    float sum = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec2 a = vertices[static_cast<size_t>(indices[i])].position;
        const Vec2 b = vertices[static_cast<size_t>(indices[i + 1])].position;
        const Vec2 c = vertices[static_cast<size_t>(indices[i + 2])].position;
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return sum;
}

}  // namespace engine
