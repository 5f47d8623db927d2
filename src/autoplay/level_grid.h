#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace game {

// The level as the built-in player sees it: one cell per tile, solid ground, one-way platforms
// and cells where a hazard sits, read from the physics world once a map is built (so it holds
// for any map, authored or given on the command line). Row 0 is the bottom row, y up.
class LevelGrid final {
  public:
    enum : uint8_t { kSolid = 1, kOneWay = 2, kHazard = 4 };

    // Samples every tile of `bounds` (world units, whole tiles) against the colliders on
    // `groundMask` that belong to the level itself (things placed on the map are left out:
    // a moving platform is not ground to plan on).
    void Build(const engine::Rect& bounds, int groundMask);
    // Marks every cell the rectangle (world units) touches as dangerous to stand in.
    void MarkHazard(const engine::Rect& area);
    // An empty grid of that size with its lower-left corner at `origin` (for tests).
    void Reset(int width, int height, engine::Vec2 origin);
    void Set(int x, int y, uint8_t flags);

    bool operator==(const LevelGrid&) const = default;

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Column(float worldX) const;
    int Row(float worldY) const;
    float CellCentreX(int x) const { return origin_.x + static_cast<float>(x) + 0.5f; }
    float CellBottomY(int y) const { return origin_.y + static_cast<float>(y); }
    engine::Vec2 Origin() const { return origin_; }
    // The flags of a cell (kSolid, kOneWay, kHazard), as Solid() counts outside the map.
    uint8_t Flags(int x, int y) const { return At(x, y); }

    // Outside the map sideways and below it counts as solid, above it as open sky.
    bool Solid(int x, int y) const;
    bool Hazard(int x, int y) const { return (At(x, y) & kHazard) != 0; }
    // Feet in row y of column x rest on something: the cell below is solid or a platform.
    bool StandsOn(int x, int y) const;
    // The hero (two cells tall) fits with its feet in row y.
    bool Fits(int x, int y) const { return !Solid(x, y) && !Solid(x, y + 1); }
    // A place to stand in column x with feet in row y: fits, rests on ground, no hazard.
    bool Safe(int x, int y) const;
    // The row the feet come to rest in when falling down column x from row `from` (the first
    // row at or below it that rests on ground); -1 when it falls out of the map or into a hazard.
    int Landing(int x, int from) const;

  private:
    uint8_t At(int x, int y) const;

    int width_ = 0, height_ = 0;
    engine::Vec2 origin_{0, 0};
    std::vector<uint8_t> cells_;
};

}  // namespace game
