#include "player/player_figure_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/transform.h"
#include "platform/physics/physics2d.h"
#include "platform/skeleton/skeleton_animation.h"

namespace game {

namespace {
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Free room along `dir` from `origin` up to `reach`; a ray starting inside a solid (a one-way
// platform passed through) says nothing about the room beside the figure, so it counts as free.
float FreeRoom(engine::Vec2 origin, engine::Vec2 dir, float reach, int mask) {
    if (reach <= 0) return kInfinity;
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(origin, dir, reach, mask);
    return hit && hit.distance > 0 ? hit.distance : kInfinity;
}
}  // namespace

void PlayerFigureFit::LateUpdate() {
    Fit();
}

void PlayerFigureFit::OnDisable() {
    SetShift(0);
}

void PlayerFigureFit::SetShift(float value) {
    shift = value;
    if (!figure) return;
    const engine::Vec3 p = figure->localPosition();
    figure->SetLocalPosition({value, p.y, p.z});
}

void PlayerFigureFit::Fit() {
    if (!figure || !skeleton || !skeleton->valid()) return SetShift(0);
    // The pose in the figure's own space: x forward, y up from the feet.
    mesh.Build(skeleton->skeleton());
    const int quads = mesh.quadCount();
    if (quads == 0) return SetShift(0);
    const auto& v = mesh.vertices();
    float bottom = kInfinity, top = -kInfinity, ahead = 0, behind = 0;
    for (const engine::Vertex& p : v) {
        bottom = std::min(bottom, p.position.y);
        top = std::max(top, p.position.y);
        ahead = std::max(ahead, p.position.x);
        behind = std::max(behind, -p.position.x);
    }

    // The figure's node sits at the feet, under the display; its parent's x axis is forward.
    const engine::Transform* display = figure->parent();
    const engine::Vec3 feet = display ? display->position() : figure->position();
    const engine::Vec3 right3 = display ? display->right() : figure->right();
    const engine::Vec2 forward{right3.x >= 0 ? 1.0f : -1.0f, 0};
    const engine::Vec2 back{-forward.x, 0};

    const float step = std::max(sampleStep, 0.01f);
    const int samples = std::clamp(static_cast<int>(std::ceil((top - bottom) / step)), 1, kMaxSamples);
    const float spacing = (top - bottom) / static_cast<float>(samples);
    for (int k = 0; k < samples; ++k) {
        const engine::Vec2 origin{feet.x, feet.y + bottom + (static_cast<float>(k) + 0.5f) * spacing};
        freeAhead[static_cast<size_t>(k)] = FreeRoom(origin, forward, ahead, layerMask);
        freeBehind[static_cast<size_t>(k)] = FreeRoom(origin, back, behind, layerMask);
    }

    // How far the posed parts reach into the solids at the heights they cover.
    float intoAhead = 0, intoBehind = 0;
    for (int q = 0; q < quads; ++q) {
        float x0 = kInfinity, x1 = -kInfinity, y0 = kInfinity, y1 = -kInfinity;
        for (int c = 0; c < 4; ++c) {
            const engine::Vec2 p = v[static_cast<size_t>(q * 4 + c)].position;
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        const int first = std::clamp(static_cast<int>(std::floor((y0 - bottom) / spacing)), 0, samples - 1);
        const int last =
            std::clamp(static_cast<int>(std::ceil((y1 - bottom) / spacing)) - 1, first, samples - 1);
        for (int k = first; k <= last; ++k) {
            intoAhead = std::max(intoAhead, x1 - freeAhead[static_cast<size_t>(k)]);
            intoBehind = std::max(intoBehind, -x0 - freeBehind[static_cast<size_t>(k)]);
        }
    }
    SetShift(std::clamp(intoBehind - intoAhead, -maxShift, maxShift));
}

}  // namespace game
