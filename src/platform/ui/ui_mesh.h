#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/render/render_device.h"

namespace engine {

// Triangles of one interface graphic in its rectangle's local units (y up); the canvas moves
// them to the screen. Texture coordinates are normalised with v growing downwards.
class UiMesh {
  public:
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // Adds a vertex; returns its index.
    int AddVertex(Vec2 position, Color color, Vec2 uv) {
        vertices.push_back({position, color, uv});
        return static_cast<int>(vertices.size()) - 1;
    }
    void AddTriangle(int a, int b, int c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    // An axis-aligned quad; uvMin is the texture corner at the lower-left of `position`.
    void AddQuad(Rect position, Vec2 uvMin, Vec2 uvMax, Color color);
    // Total area the triangles cover (they never overlap), in local units squared.
    float Area() const;
};

}  // namespace engine
