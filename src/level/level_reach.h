#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "level/level_map_data.h"
#include "platform/core/math.h"
#include "player/enum_jump_type.h"

namespace game {

// Where the hero can go on a map, found by flying its real movement over the map data alone (no
// engine objects): from every place it can stand or cling, a family of input plans (walks, ground
// and wall jumps, air jumps at several moments, dash chains, letting go of the stick) is stepped
// at the physics rate against the solid tiles, the one-way platforms and the tracks of moving
// platforms, and where each plan comes to rest becomes an edge of the graph. Places are tracked
// with the kind of the last jump, since walking off a ledge after a second jump leaves no air
// jump. Lava and death spikes end a flight; leaving the map does too.
//
// World units as LevelMapData: one tile per unit, y up, the hero's start at the origin.
class LevelReach final {
  public:
    // The hero's movement numbers (defaults: the hero's own, see PlayerHorizontal and
    // PlayerVertical).
    struct Moves {
        float speedGround = 9;               // units per second
        float speedAir = 6;                  // units per second
        float speedDash = 36;                // units per second, flat
        float timeDash = 0.2f;               // seconds; a press during a dash restarts it
        engine::Vec2 jumpForceGround{0, 9};  // units per second, held for timeForOneJump
        engine::Vec2 jumpForceWall{9, 9};    // x pushes away from the faced wall
        float timeForOneJump = 0.2f;         // seconds
        float gravity = 9.81f;               // units per second squared
        float gravityScaleFall = 3;          // outside a jump's drive
        float fixedStep = 0.02f;             // seconds per physics step
        engine::Vec2 bodySize{0.6f, 1.8f};   // units; the body's origin is at the middle of its feet
    };

    // A press or a hold of the virtual controls, `step` physics steps after the edge starts.
    struct Action {
        enum class Kind : uint8_t {
            Axis,  // hold the axis "Horizontal" at `value` (-1, 0 or 1) from now on
            Face,  // press "MoveLeft" (value -1) or "MoveRight" (value 1): turns, also in the air
            Jump,  // press "Jump"
            Dash,  // press "Dash" (in the faced direction)
        };
        int step = 0;
        Kind kind = Kind::Axis;
        float value = 0;
    };

    // A place where the hero rests between edges.
    struct Node {
        enum class Kind : uint8_t {
            Ground,    // standing on a solid tile or a one-way platform
            Wall,      // clinging to the wall on `side` while in the air
            Platform,  // standing on a moving platform's track (ride it: wait for it where it runs)
        };
        Kind kind = Kind::Ground;
        int x = 0, y = 0;  // cell of the feet: column, and the row whose bottom the feet stand on
        int side = 0;      // Wall: -1 the wall is on the left, 1 on the right
        int platform = 0;  // Platform: the map object id of the moving platform
        EnumJumpType jump = EnumJumpType::NONE;  // kind of the last jump on arrival
        engine::Vec2 feet{0, 0};                 // world position of the feet the plans start from
    };

    // A way from one node to another: the inputs from `from`, `steps` physics steps long.
    struct Edge {
        int from = 0, to = 0;
        int steps = 0;
        std::vector<Action> actions;       // in step order; the axis is 0 until an Axis action
        int pathBegin = 0, pathCount = 0;  // into the shared path of EdgePath
    };

    // Builds the graph of every place reachable from the hero's start.
    // `map` must outlive this graph.
    explicit LevelReach(const LevelMapData& map);
    LevelReach(const LevelMapData& map, Moves moves);
    // Also with `walls` (world rectangles, such as an arena's gates) standing as solid ground,
    // and the search starting from the feet at `start` instead of the hero's start.
    LevelReach(const LevelMapData& map, Moves moves, const std::vector<engine::Rect>& walls,
               engine::Vec2 start);

    const std::vector<Node>& Nodes() const { return nodes; }
    const std::vector<Edge>& Edges() const { return edges; }
    // The feet's world position after each physics step of an edge.
    std::span<const engine::Vec2> EdgePath(int edge) const;
    // Indices into Edges() of the edges leaving `node`.
    std::span<const int> EdgesFrom(int node) const;
    // The node of the hero's start (always 0), or -1 when the start is not a place to stand.
    int StartNode() const { return nodes.empty() ? -1 : 0; }

    // Whether the hero's body touches the box (world units, lower-left corner and size) on
    // some flight from the start; `margin` widens the box on every side (an attack's reach).
    bool CanTouch(engine::Rect box, float margin = 0) const;
    // The reached node nearest to `feet` (world units), -1 when none is within `radius`.
    int NearestNode(engine::Vec2 feet, float radius = 2) const;
    // Edge indices of a route from `from` to `to` with the fewest physics steps; empty when
    // there is none or from == to.
    std::vector<int> Route(int from, int to) const;
    // A route to the nearest node from which the flight touches `box`, with the edge that
    // touches it last; empty when none does.
    std::vector<int> RouteToTouch(int from, engine::Rect box, float margin = 0) const;

    // Whether the cell is a solid tile (outside the map counts as not solid).
    bool Solid(int x, int y) const;
    // The cell holding a world point.
    void CellOf(engine::Vec2 world, int& x, int& y) const;

  private:
    struct Flight;
    struct Result;

    void Setup(const std::vector<engine::Rect>& walls);
    void Search();
    void Expand(int node);
    void FlyPlans(const Node& from, bool stateless, std::vector<Result>& results);
    bool Fly(const Node& from, const std::vector<Action>& plan, int flags, Result& result);
    int AddNode(const Node& node);
    int Key(const Node& node) const;
    void AddEdge(int from, int to, int steps, const std::vector<Action>& actions, int pathBegin,
                 int pathCount);
    void MarkBody(float x, float y);
    bool SolidLocal(int x, int y) const;  // out of the map: open (a flight that leaves it is lost)
    int LedgeAt(int x, int b) const;  // one-way surface at the bottom of row b: 0 none, 1 plank, 2+ platform
    bool FloorAt(int x, int b) const { return SolidLocal(x, b - 1) || LedgeAt(x, b) != 0; }

    const LevelMapData& map;
    Moves moves;
    std::vector<uint8_t> solid;  // the map's solid tiles with the walls added
    engine::Vec2 start{0, 0};
    std::vector<int> ledge;            // (width) x (height + 1): one-way surfaces at row bottoms
    std::vector<int> platformIds;      // ledge value 2 + i is the moving platform of id platformIds[i]
    std::vector<engine::Rect> deadly;  // lava and death spikes, local cell units
    std::vector<uint8_t> touched;      // half-tile grid of what a flight's body covered
    std::vector<Node> nodes;
    std::vector<Edge> edges;
    std::vector<engine::Vec2> paths;
    std::vector<std::vector<int>> out;  // edges leaving each node
    std::vector<int> nodeIndex;         // per place and jump kind, -1 when absent
    std::vector<std::vector<Action>> plans;
};

}  // namespace game
