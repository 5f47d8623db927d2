/*
 * Builds a closed physics test room from a text map. The map's solid cells are merged into larger
 * blocks, which yield the colliders and then the pictures laid over them, so both come from the
 * same data. A scaled backdrop, a row of falling crates and balls with differing size, tilt and
 * bounce, and a camera that frames the room complete the scene.
 */
#include "content/sandbox_scene.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/tile_merger.h"
#include "platform/render/camera.h"
#include "platform/render/draw_context.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_drawable.h"

namespace game::content {

namespace {

using engine::Vec2;
using engine::Vec3;

// The room, top row first; '#' is solid. 40 x 22 tiles, one unit each.
const std::vector<std::string> kRoom = {
    "########################################", "#......................................#",
    "#......................................#", "#......................................#",
    "#......................................#", "#......................................#",
    "#......................................#", "#......................................#",
    "#..........................######......#", "#......................................#",
    "#......................................#", "#......######..........................#",
    "#......................................#", "#......................................#",
    "#.................########.............#", "#......................................#",
    "#......................................#", "#...................................####",
    "#..................................#####", "#.................................######",
    "########################################", "########################################",
};

// Draws a plain coloured disc-like octagon over its object (the bouncing balls).
class SandboxShape final : public engine::WorldDrawable {
  public:
    // A round shape uses only the x part, as its diameter; a square one uses both.
    Vec2 size{1, 1};
    bool round = false;
    engine::Color color = engine::Color::White();

    // Builds a triangle fan: vertex 0 is the centre and the rim follows from 1. Each corner passes
    // through the object's matrix before it becomes pixels, so the drawing turns and scales with
    // the body.
    void Draw(engine::DrawContext& ctx) override {
        const engine::Mat4 m = transform()->localToWorldMatrix();
        std::vector<engine::Vertex> v;
        std::vector<int> idx;
        const int sides = round ? 8 : 4;
        v.push_back({ctx.WorldToPixels(m.MultiplyPoint(Vec3(0, 0, 0))), color, {}});
        for (int i = 0; i < sides; ++i) {
            // The extra eighth of a turn puts a square's angles at 45, 135, 225 and 315 degrees.
            // Sine and cosine are then clearly positive or negative, and their signs alone pick
            // the corner.
            const float a =
                (2 * engine::kPi * static_cast<float>(i)) / static_cast<float>(sides) + engine::kPi / 4;
            const float r = round ? size.x * 0.5f : size.x * 0.5f * 1.41421356f;
            const Vec3 local = round ? Vec3(std::cos(a) * r, std::sin(a) * r, 0)
                                     : Vec3(std::cos(a) > 0 ? size.x / 2 : -size.x / 2,
                                            std::sin(a) > 0 ? size.y / 2 : -size.y / 2, 0);
            v.push_back({ctx.WorldToPixels(m.MultiplyPoint(local)), color, {}});
            // The remainder closes the fan by leading the last triangle back to the first rim
            // vertex: with 8 sides, i = 7 gives 0, 8, 1.
            idx.insert(idx.end(), {0, 1 + i, 1 + (i + 1) % sides});
        }
        ctx.DrawTriangles(0, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
    }
};

// A tiled or sliced sprite covering `size` units, centred at `centre` under `parent`.
void AddTiles(engine::Transform* parent, const char* sprite, Vec2 centre, Vec2 size,
              engine::SpriteDrawMode mode) {
    engine::GameObject* view = engine::GameObject::Create(sprite, parent);
    view->transform()->SetLocalPosition(Vec3(centre));
    auto* r = view->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(sprite);
    r->drawMode = mode;
    r->size = size;
}

// Floors get grass on top of earth, thin free blocks are platforms, the rest is stone.
void AddBlockDrawings(engine::GameObject* tiles, const std::vector<engine::TileMerger::Block>& blocks,
                      int roomWidth) {
    // Block positions count from the room's lower left corner while sprites are placed by their
    // centre, hence the added halves. A block at x 27 with width 6 is centred at 30.
    for (const auto& b : blocks) {
        const float x = b.x + b.width * 0.5f, w = static_cast<float>(b.width),
                    h = static_cast<float>(b.height);
        // Free means touching neither side wall. Without this test, a ledge one tile high that is
        // joined to a wall would be drawn as a floating platform.
        const bool free = b.x > 0 && b.x + b.width < roomWidth;
        // Tested first, so a block resting on the bottom row counts as floor whatever its width.
        // The top tile is grass and the rest earth: at height 2, the earth is 1 tall and centred
        // at 0.5, and the grass is centred at 1.5.
        if (b.y == 0) {
            AddTiles(tiles->transform(), "tiles/meadow_fill", {x, (h - 1) * 0.5f}, {w, h - 1},
                     engine::SpriteDrawMode::Tiled);
            AddTiles(tiles->transform(), "tiles/meadow", {x, h - 0.5f}, {w, 1},
                     engine::SpriteDrawMode::Tiled);
        } else if (free && b.height == 1) {
            AddTiles(tiles->transform(), "props/platform", {x, b.y + 0.5f}, {w, 1},
                     engine::SpriteDrawMode::Sliced);
        } else {
            AddTiles(tiles->transform(), "tiles/stone", {x, b.y + h * 0.5f}, {w, h},
                     engine::SpriteDrawMode::Tiled);
        }
    }
}

// Makes one dynamic body whose collider and picture share `size`, so what is seen is what
// collides. For a ball, `size` is the diameter. `color` reaches only balls, since crates show
// their own sprite.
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
    // Both collider kinds meet here through the base pointer, so the friction of 0.4 is the same
    // for each and only the bounce varies.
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

void BuildSandboxScene() {
    const int h = static_cast<int>(kRoom.size());
    // The first row sets the width for the whole room, so each row has to be as long; a shorter
    // one would be read past its end.
    const int w = static_cast<int>(kRoom[0].size());
    const auto blocks = engine::TileMerger::Merge(w, h, [&](int x, int y) {
        // The text lists the top row first while world y grows upwards, so the row is flipped:
        // with 22 rows, y = 0 reads row 21, the floor, and y = 21 reads row 0.
        return kRoom[static_cast<size_t>(h - 1 - y)][static_cast<size_t>(x)] == '#';
    });
    engine::GameObject* tiles = engine::TileMerger::Build(blocks, "Tiles", nullptr);
    tiles->SetTag("Ground");
    AddBlockDrawings(tiles, blocks, w);

    engine::GameObject* backdrop = engine::GameObject::Create("Backdrop");
    backdrop->transform()->SetPosition({w * 0.5f, h * 0.5f, 0});
    auto* sky = backdrop->AddComponent<engine::SpriteRenderer>();
    sky->SetSprite("backgrounds/meadow");
    sky->sortingLayer = -1;
    // The scale needs the picture's real height, so a sprite that wasn't found skips the sizing.
    if (sky->sprite) {
        // One picture tall, repeated across: scaled up so its height fills the room.
        const float tall = static_cast<float>(sky->sprite->height) / sky->sprite->pixelsPerUnit;
        const float scale = static_cast<float>(h) / tall;
        backdrop->transform()->SetLocalScale({scale, scale, 1});
        sky->drawMode = engine::SpriteDrawMode::Tiled;
        // The size is measured before scaling, so the width is divided by the scale. If the
        // picture were 11 units tall, the scale would be 2 and the width 20, which covers 40 units
        // on screen.
        sky->size = {static_cast<float>(w) / scale, tall};
    }

    const engine::Color colors[] = {
        engine::Color::FromRGBA8(222, 158, 65), engine::Color::FromRGBA8(88, 166, 214),
        engine::Color::FromRGBA8(120, 200, 90), engine::Color::FromRGBA8(214, 82, 82)};
    // Every third object is a ball: 2, 5, 8 and 11, which happen to take each of the four colours
    // once. Objects stand 2.7 apart, more than the 2.12 diagonal of the largest crate, so none
    // overlap at the start whatever their tilt. The last stands at x 33.7, inside the right wall.
    for (int i = 0; i < 12; ++i) {
        const bool round = i % 3 == 2;
        AddFaller(round ? "Ball" : "Crate",
                  {4.0f + 2.7f * static_cast<float>(i), 14.0f + static_cast<float>(i % 4) * 1.5f},
                  static_cast<float>(i * 17 % 45), round, i % 2 ? 1.0f : 1.5f, round ? 0.7f : 0.25f,
                  colors[i % 4]);
    }

    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({w * 0.5f, h * 0.5f, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    // The orthographic size is half the visible height: 11.5 shows 23 units, leaving half a unit
    // above and below the 22-unit room. The width shown depends on the window; 16:9 gives about
    // 40.9, just enough for 40.
    camera->SetOrthographicSize(h * 0.5f + 0.5f);
    camera->backgroundColor = engine::Color::FromRGBA8(40, 44, 60);
}

}  // namespace game::content
