/*
 * Fills a scene with dynamic crates and balls that fall and bounce. AddFallingProps derives each
 * body's place, tilt, size, bounce and colour from its index alone, so the same arguments give the
 * same layout on every call. It hands them to AddFaller, which creates the object with its body, a
 * collider of matching shape and a look. Crates are drawn from a sliced sprite, while balls use
 * SandboxShape, which builds its own triangles each time it is drawn.
 */
#include "content/falling_props.h"

#include <cmath>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/draw_context.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_drawable.h"

namespace game::content {

namespace {

using engine::Vec2;
using engine::Vec3;

// Draws a plain coloured disc-like octagon over its object (the bouncing balls).
class SandboxShape final : public engine::WorldDrawable {
  public:
    Vec2 size{1, 1};
    bool round = false;
    engine::Color color = engine::Color::White();

    void Draw(engine::DrawContext& ctx) override {
        const engine::Mat4 m = transform()->localToWorldMatrix();
        std::vector<engine::Vertex> v;
        std::vector<int> idx;
        const int sides = round ? 8 : 4;
        v.push_back({ctx.WorldToPixels(m.MultiplyPoint(Vec3(0, 0, 0))), color, {}});
        // The rim starts at 45 degrees, so with four sides the signs of cosine and sine pick the
        // corners: 45 gives (+, +), 135 gives (-, +).
        for (int i = 0; i < sides; ++i) {
            const float a =
                (2 * engine::kPi * static_cast<float>(i)) / static_cast<float>(sides) + engine::kPi / 4;
            const float r = round ? size.x * 0.5f : size.x * 0.5f * 1.41421356f;
            const Vec3 local = round ? Vec3(std::cos(a) * r, std::sin(a) * r, 0)
                                     : Vec3(std::cos(a) > 0 ? size.x / 2 : -size.x / 2,
                                            std::sin(a) > 0 ? size.y / 2 : -size.y / 2, 0);
            v.push_back({ctx.WorldToPixels(m.MultiplyPoint(local)), color, {}});
            // Vertex 0 is the centre and the rim starts at 1. The modulo closes the fan: the last
            // of eight triangles is 0, 8, 1.
            idx.insert(idx.end(), {0, 1 + i, 1 + (i + 1) % sides});
        }
        ctx.DrawTriangles(0, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
    }
};

// Only a ball takes `color`; a crate keeps the look of its sprite.
void AddFaller(const std::string& name, Vec2 at, float angle, bool round, float size, float bounce,
               engine::Color color) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(Vec3(at));
    go->transform()->SetEulerAngles({0, 0, angle});
    go->AddComponent<engine::Rigidbody2D>();
    engine::Collider2D* collider = nullptr;
    if (round) {
        auto* circle = go->AddComponent<engine::CircleCollider2D>();
        circle->SetRadius(size * 0.5f);
        collider = circle;
    } else {
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize({size, size});
        collider = box;
    }
    collider->SetSharedMaterial({0.4f, bounce});
    if (round) {
        auto* shape = go->AddComponent<SandboxShape>();
        shape->size = {size, size};
        shape->round = true;
        shape->color = color;
        shape->sortingOrder = 1;
    } else {
        auto* sprite = go->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite("props/crate");
        sprite->drawMode = engine::SpriteDrawMode::Sliced;
        sprite->size = {size, size};
        sprite->sortingOrder = 1;
    }
}

}  // namespace

void AddFallingProps(engine::Vec2 from, float width, int count) {
    const engine::Color colors[] = {
        engine::Color::FromRGBA8(222, 158, 65), engine::Color::FromRGBA8(88, 166, 214),
        engine::Color::FromRGBA8(120, 200, 90), engine::Color::FromRGBA8(214, 82, 82)};
    // Five bodies over 8 units stand 2 apart, the last exactly at from.x + 8. A single body has no
    // gap, and the test keeps the division from being by zero.
    const float step = count > 1 ? width / static_cast<float>(count - 1) : 0;
    for (int i = 0; i < count; ++i) {
        // Bodies 2, 5, 8 and so on are balls. Number 5, for example, starts 1.5 up, tilted 85 % 45
        // = 40 degrees and 1 unit wide.
        const bool round = i % 3 == 2;
        AddFaller(round ? "Ball" : "Crate",
                  {from.x + step * static_cast<float>(i), from.y + static_cast<float>(i % 4) * 1.5f},
                  static_cast<float>(i * 17 % 45), round, i % 2 ? 1.0f : 1.5f, round ? 0.7f : 0.25f,
                  colors[i % 4]);
    }
}

}  // namespace game::content
