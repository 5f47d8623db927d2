/*
 * Turns the level's colliders into one byte of flags per unit cell and answers where the hero can
 * fit, stand or land. Build or Reset sizes the grid and clears it, so hazards have to be marked
 * afterwards. The queries read cells through At, which also decides what lies beyond the edges, so
 * callers may pass coordinates outside the map.
 */
#include "autoplay/level_grid.h"

#include <cmath>

#include "level/placed_object.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/one_way_platform.h"
#include "platform/physics/physics2d.h"

namespace game {

namespace {

// A collider of the level's own ground, not of something placed on it.
bool IsLevelGround(const engine::Collider2D* c) {
    if (!c || c->isTrigger()) return false;
    // The marker may sit on an ancestor, so a collider nested deep inside a placed object is
    // rejected as well.
    for (const engine::Transform* t = c->transform(); t; t = t->parent())
        if (t->gameObject()->GetComponent<PlacedObject>()) return false;
    return true;
}

bool IsOneWay(const engine::Collider2D* c) {
    return c->gameObject()->GetComponent<engine::OneWayPlatform>() != nullptr;
}

}  // namespace

void LevelGrid::Reset(int width, int height, engine::Vec2 origin) {
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    origin_ = origin;
    cells_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
}

void LevelGrid::Set(int x, int y, uint8_t flags) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) cells_[static_cast<size_t>(y * width_ + x)] = flags;
}

void LevelGrid::Build(const engine::Rect& bounds, int groundMask) {
    // Rounding instead of truncating keeps a width of 19.999 at 20 columns.
    Reset(static_cast<int>(std::lround(bounds.width)), static_cast<int>(std::lround(bounds.height)),
          {bounds.xMin(), bounds.yMin()});
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const float cx = CellCentreX(x), by = CellBottomY(y);
            uint8_t flags = 0;
            // The middle of a solid tile; a platform is a thin slab along the top of its tile.
            for (const engine::Collider2D* c :
                 engine::Physics2D::OverlapBoxAll({cx, by + 0.5f}, {0.5f, 0.5f}, 0, groundMask)) {
                if (IsLevelGround(c) && !IsOneWay(c)) flags = kSolid;
            }
            // Platforms are looked for only where no solid ground was found, so Build never gives
            // a cell both flags.
            if (!flags) {
                for (const engine::Collider2D* c :
                     engine::Physics2D::OverlapBoxAll({cx, by + 0.9f}, {0.5f, 0.1f}, 0, groundMask)) {
                    if (IsLevelGround(c) && IsOneWay(c)) flags = kOneWay;
                }
            }
            cells_[static_cast<size_t>(y * width_ + x)] = flags;
        }
    }
}

void LevelGrid::MarkHazard(const engine::Rect& area) {
    // The inset keeps an edge lying on a tile border out of the next cell: with origin 0, a span
    // from 3 to 4 marks column 3 alone.
    const int x0 = Column(area.xMin() + 0.05f), x1 = Column(area.xMax() - 0.05f);
    const int y0 = Row(area.yMin() + 0.05f), y1 = Row(area.yMax() - 0.05f);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (x >= 0 && y >= 0 && x < width_ && y < height_)
                cells_[static_cast<size_t>(y * width_ + x)] |= kHazard;
}

int LevelGrid::Column(float worldX) const {
    // Floor, unlike a plain cast, puts a point 0.3 left of the origin in column -1 rather than
    // column 0.
    return static_cast<int>(std::floor(worldX - origin_.x));
}

int LevelGrid::Row(float worldY) const {
    return static_cast<int>(std::floor(worldY - origin_.y));
}

uint8_t LevelGrid::At(int x, int y) const {
    if (x < 0 || x >= width_ || y < 0) return kSolid;
    if (y >= height_) return 0;
    return cells_[static_cast<size_t>(y * width_ + x)];
}

bool LevelGrid::Solid(int x, int y) const {
    return (At(x, y) & kSolid) != 0;
}

bool LevelGrid::StandsOn(int x, int y) const {
    // Below row 0 At reports solid, so without the y > 0 test the bottom of the map would pass for
    // a floor.
    return y > 0 && (At(x, y - 1) & (kSolid | kOneWay)) != 0;
}

bool LevelGrid::Safe(int x, int y) const {
    return x >= 0 && x < width_ && y > 0 && y < height_ && Fits(x, y) && StandsOn(x, y) && !Hazard(x, y) &&
           !Hazard(x, y + 1);
}

int LevelGrid::Landing(int x, int from) const {
    if (x < 0 || x >= width_) return -1;
    // A start above the map is lowered to the top row. With ground in row 2 and a start in row 6,
    // rows 6 to 4 have nothing beneath them and row 3 is returned.
    for (int y = from < height_ ? from : height_ - 1; y > 0; --y) {
        if (Solid(x, y)) return -1;
        if (Hazard(x, y)) return -1;
        if (StandsOn(x, y)) return Hazard(x, y + 1) ? -1 : y;
    }
    return -1;
}

}  // namespace game
