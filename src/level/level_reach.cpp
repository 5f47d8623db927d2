/*
 * Simulates the hero's jumps, dashes and falls over a level and builds a graph of the places where
 * it can come to rest, which the query methods then search. Construction does all the work: Setup
 * fills the solid, ledge and hazard tables, then Search expands each node found, with FlyPlans
 * making input scripts and Fly running them. Flights that end at rest become nodes and edges, and
 * their points stay in one shared array that edges refer to by offset and count. Simulation runs
 * in map-local cell units, while node feet and path points are kept in world units.
 */
#include "level/level_reach.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <queue>
#include <unordered_map>

namespace game {

namespace {

using Kind = LevelReach::Node::Kind;
using ActionKind = LevelReach::Action::Kind;

// Geometry tolerances, units.
constexpr float kEps = 1e-4f;
// A body held a hair above its floor must still count as standing, or a jump pressed there would
// be taken as an air jump.
constexpr float kGroundReach = 0.03f;  // how far below the feet the ground box reaches
constexpr float kWallReach = 0.12f;    // depth of the wall box in front of the body
constexpr float kWallBottom = 0.1f;    // the wall box starts this far above the feet
// Applies to the sides as well: Fly gives up on a body this far left or right of the map.
constexpr float kBelowMap = 3;         // a flight this far below the map's bottom is lost
// The hazards' kill boxes as their templates build them, units.
constexpr float kLavaSink = 0.25f;
constexpr float kSpikeDieHeight = 0.4f;
constexpr float kSpikeDieInset = 0.2f;
constexpr float kPlatformWidth = 3;  // a moving platform placed as a point

// Flight options.
constexpr int kStopAtWall = 1;  // a flight that meets a wall in the air rests there
constexpr int kNeedAir = 2;     // a flight rests only after it has left the ground once

// A flight not at rest after this many steps is dropped. With a fixed step of 0.02 s that would be
// 7.2 s of play.
constexpr int kMaxSteps = 360;

// A plain cast rounds toward zero, so -0.3 would land in cell 0; floor gives -1, which keeps
// positions left of or below the map out of the first cell.
int Floor(float v) {
    return static_cast<int>(std::floor(v));
}

}  // namespace

// The hero between physics steps: the game's movers reduced to their numbers.
struct LevelReach::Flight {
    // Position of the middle of the feet, in map-local units. The body spans half its width to
    // either side and its full height upward.
    float x = 0, y = 0, vx = 0, vy = 0;
    int facing = 1;
    float axis = 0;
    // The last jump used, not reset by landing: a hero that jumped, landed and then walks off a
    // ledge has only the second jump left. This is why nodes carry it too.
    EnumJumpType jump = EnumJumpType::NONE;
    // While timeJump is above zero the force is applied anew on each step, so a jump is a push of
    // fixed duration and not a single impulse.
    float forceX = 0, forceY = 0, timeJump = 0;
    bool dashing = false;
    int dashDir = 1;
    float dashTime = 0;
};

// Where one plan came to rest.
struct LevelReach::Result {
    // The target is not yet a node of the graph; Expand turns it into one with AddNode.
    Node target;
    int steps = 0;
    // Index into plans. An index, unlike a pointer, survives the growth of that vector.
    int plan = 0;
    int pathBegin = 0, pathCount = 0;
};

LevelReach::LevelReach(const LevelMapData& map_) : LevelReach(map_, Moves{}) {}

LevelReach::LevelReach(const LevelMapData& map_, Moves moves_) : map(map_), moves(moves_) {
    Setup({});
}

// The start has to be set in the initializer list, since Setup ends by running the search from it.
LevelReach::LevelReach(const LevelMapData& map_, Moves moves_, const std::vector<engine::Rect>& walls,
                       engine::Vec2 start_)
    : map(map_), moves(moves_), start(start_) {
    Setup(walls);
}

// The order matters: solid cells, ledges, hazards and the two lookup tables must be complete
// before Search, because the flights read or write all of them.
void LevelReach::Setup(const std::vector<engine::Rect>& walls) {
    const int w = map.width, h = map.height;
    // A working copy, so that the extra walls can be added without changing the map's own grid.
    solid = map.solid;
    for (const engine::Rect& r : walls) {
        // Every cell the rectangle covers more than half of.
        const float x0 = r.x - map.origin.x, y0 = r.y - map.origin.y;
        // A wall from 2.6 to 3.6 runs from Floor(3.1) = 3 up to but not including Floor(4.1) = 4,
        // so only cell 3 becomes solid. The max and min clip walls that stick out of the map.
        for (int y = std::max(0, Floor(y0 + 0.5f)); y < std::min(h, Floor(y0 + r.height + 0.5f)); ++y)
            for (int x = std::max(0, Floor(x0 + 0.5f)); x < std::min(w, Floor(x0 + r.width + 0.5f)); ++x)
                solid[static_cast<size_t>(map.Index(x, y))] = 1;
    }
    // One entry per cell column and row boundary, where boundary b is the bottom of row b. There
    // are h + 1 boundaries because the top of the highest row counts too. 0 means no ledge, 1 a
    // one-way plank, and 2 or more a moving platform, whose id is platformIds[value - 2].
    ledge.assign(static_cast<size_t>(w) * static_cast<size_t>(h + 1), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool plank = map.oneWay[static_cast<size_t>(map.Index(x, y))] != 0;
            const bool above = y + 1 < h && map.oneWay[static_cast<size_t>(map.Index(x, y + 1))] != 0;
            // Only the top plank of a vertical stack gives a ledge: planks in rows 3 and 4 of one
            // column mark boundary 5 and not boundary 4.
            if (plank && !above) ledge[static_cast<size_t>((y + 1) * w + x)] = 1;
        }
    // Objects in local cell units (the map's lower-left corner at 0).
    const auto local = [&](engine::Vec2 p) { return engine::Vec2{p.x - map.origin.x, p.y - map.origin.y}; };
    // Filled before the main pass because a platform may refer to an end point that comes later in
    // the list. If an id occurs twice, the last object wins.
    std::unordered_map<int, const MapObject*> byId;
    for (const MapObject& o : map.objects)
        byId[o.id] = &o;
    for (const MapObject& o : map.objects) {
        const engine::Vec2 p = local(o.position);
        if (o.type == "Lava") {
            // The position is the middle of the bottom edge. A lava placed as a point counts as 2
            // by 1, giving a box 0.75 high after the sink; very flat lava still keeps 0.1.
            const float lw = o.size.x > 0 ? o.size.x : 2, lh = o.size.y > 0 ? o.size.y : 1;
            deadly.push_back({p.x - lw / 2, p.y, lw, std::max(0.1f, lh - kLavaSink)});
        } else if (o.type == "SpikeDie") {
            // A spike of width 1 kills over 0.8, centred on its position. The lower limit keeps a
            // narrow one from ending up with a zero or negative width.
            const float sw = std::max(0.2f, (o.size.x > 0 ? o.size.x : 1) - kSpikeDieInset);
            deadly.push_back({p.x - sw / 2, p.y, sw, kSpikeDieHeight});
        } else if (o.type == "MovingPlatform") {
            // Its top runs from the top of where it is drawn to the far end of its track; every
            // row boundary it passes is a place to stand while it is there.
            auto end = byId.find(o.ObjectRef("pointEnd"));
            const engine::Vec2 a{p.x, p.y + o.size.y};
            // Without a valid end point the track has no length and the platform is treated as
            // standing still at its start.
            const engine::Vec2 b = end == byId.end() ? a : local(end->second->position);
            const float pw = o.size.x > 0 ? o.size.x : kPlatformWidth;
            const int value = 2 + static_cast<int>(platformIds.size());
            platformIds.push_back(o.id);
            const float length = std::hypot(b.x - a.x, b.y - a.y);
            // Samples lie at most 0.25 apart, so a track rising one unit gets at least four and
            // does not skip a row between two of them. At least one sample keeps the division
            // below valid for a platform that does not move.
            const int samples = std::max(1, static_cast<int>(std::ceil(length / 0.25f)));
            for (int i = 0; i <= samples; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(samples);
                const float cx = a.x + (b.x - a.x) * t, top = a.y + (b.y - a.y) * t;
                const int row = static_cast<int>(std::lround(top));
                if (row < 0 || row > h) continue;
                // A column counts when the platform covers at least a quarter of a unit of it.
                // With centre 5 and width 3 the platform spans 3.5 to 6.5, and the bounds give
                // columns 3 to 6. Cells that already hold a plank or an earlier platform keep
                // their value.
                for (int col = Floor(cx - pw / 2 + 0.25f); col <= Floor(cx + pw / 2 - 0.25f); ++col)
                    if (col >= 0 && col < w && ledge[static_cast<size_t>(row * w + col)] == 0)
                        ledge[static_cast<size_t>(row * w + col)] = value;
            }
        }
    }
    // A grid of half cells with four extra cell rows above the map, for bodies whose head is
    // higher than the top row.
    touched.assign(static_cast<size_t>(2 * w) * static_cast<size_t>(2 * (h + 4)), 0);
    // Nine slots per cell and boundary: three places (standing, wall on the left, wall on the
    // right) times three jump states. Key computes the slot, so both must change together.
    nodeIndex.assign(static_cast<size_t>(w) * static_cast<size_t>(h + 1) * 9, -1);
    Search();
}

bool LevelReach::SolidLocal(int x, int y) const {
    // The built map has invisible walls at its sides and over its top; only the bottom is open.
    if (y < 0) return false;
    // The test for the bottom comes first, so below the map even the columns beyond the sides are
    // open.
    if (x < 0 || x >= map.width || y >= map.height) return true;
    return solid[static_cast<size_t>(map.Index(x, y))] != 0;
}

int LevelReach::LedgeAt(int x, int b) const {
    // The boundary may equal the map's height, unlike a cell row, since the top of the highest row
    // is a boundary as well.
    if (x < 0 || x >= map.width || b < 0 || b > map.height) return 0;
    return ledge[static_cast<size_t>(b * map.width + x)];
}

// Anything outside the map is not solid here, while SolidLocal treats the sides and the top as
// walls for the simulation.
bool LevelReach::Solid(int x, int y) const {
    if (x < 0 || x >= map.width || y < 0 || y >= map.height) return false;
    return solid[static_cast<size_t>(map.Index(x, y))] != 0;
}

// The result is not clamped, so a point outside the map gives a cell outside it.
void LevelReach::CellOf(engine::Vec2 world, int& x, int& y) const {
    x = Floor(world.x - map.origin.x);
    y = Floor(world.y - map.origin.y);
}

std::span<const int> LevelReach::EdgesFrom(int node) const {
    if (node < 0 || node >= static_cast<int>(out.size())) return {};
    return out[static_cast<size_t>(node)];
}

std::span<const engine::Vec2> LevelReach::EdgePath(int edge) const {
    if (edge < 0 || edge >= static_cast<int>(edges.size())) return {};
    const Edge& e = edges[static_cast<size_t>(edge)];
    return {paths.data() + e.pathBegin, static_cast<size_t>(e.pathCount)};
}

// Two nodes with equal keys are the same state. Standing on ground and on a platform share place
// 0. On a map 100 wide, cell (5, 2) with a wall on the right and jump value 1 gives (205 * 3 + 2)
// * 3 + 1 = 1852.
int LevelReach::Key(const Node& n) const {
    if (n.x < 0 || n.x >= map.width || n.y < 0 || n.y > map.height) return -1;
    const int place = n.kind == Kind::Wall ? (n.side < 0 ? 1 : 2) : 0;
    return ((n.y * map.width + n.x) * 3 + place) * 3 + static_cast<int>(n.jump);
}

// Returns the existing index when the state is known; the first node found then keeps its exact
// feet, even if a later flight ended slightly elsewhere in the cell. A new node gets its empty
// edge list at once, so nodes and out stay the same length.
int LevelReach::AddNode(const Node& n) {
    const int key = Key(n);
    if (key < 0) return -1;
    int& index = nodeIndex[static_cast<size_t>(key)];
    if (index < 0) {
        index = static_cast<int>(nodes.size());
        nodes.push_back(n);
        out.emplace_back();
    }
    return index;
}

// Keeps at most one edge per ordered pair of nodes, the one with the fewest steps. A faster edge
// overwrites the old one in place, so the indices held in out remain valid.
void LevelReach::AddEdge(int from, int to, int steps, const std::vector<Action>& actions, int pathBegin,
                         int pathCount) {
    if (from == to || to < 0) return;
    for (int i : out[static_cast<size_t>(from)]) {
        Edge& e = edges[static_cast<size_t>(i)];
        if (e.to != to) continue;
        if (steps < e.steps) e = Edge{from, to, steps, actions, pathBegin, pathCount};
        return;
    }
    out[static_cast<size_t>(from)].push_back(static_cast<int>(edges.size()));
    edges.push_back(Edge{from, to, steps, actions, pathBegin, pathCount});
}

// Takes map-local feet and marks each half cell the body's box reaches; parts outside the grid are
// skipped.
void LevelReach::MarkBody(float x, float y) {
    const float hw = moves.bodySize.x / 2;
    const int w2 = 2 * map.width, h2 = 2 * (map.height + 4);
    for (int cy = Floor(2 * y); cy <= Floor(2 * (y + moves.bodySize.y)); ++cy)
        for (int cx = Floor(2 * (x - hw)); cx <= Floor(2 * (x + hw)); ++cx)
            if (cx >= 0 && cx < w2 && cy >= 0 && cy < h2) touched[static_cast<size_t>(cy * w2 + cx)] = 1;
}

// Works on half cells, so the answer is coarse: a box from 3 to 4 with no margin looks at half
// cells 6, 7 and 8, and the last of these reaches to 4.5.
bool LevelReach::CanTouch(engine::Rect box, float margin) const {
    const int w2 = 2 * map.width, h2 = 2 * (map.height + 4);
    const float x0 = box.x - map.origin.x - margin, x1 = box.x + box.width - map.origin.x + margin;
    const float y0 = box.y - map.origin.y - margin, y1 = box.y + box.height - map.origin.y + margin;
    for (int cy = Floor(2 * y0); cy <= Floor(2 * y1); ++cy)
        for (int cx = Floor(2 * x0); cx <= Floor(2 * x1); ++cx)
            if (cx >= 0 && cx < w2 && cy >= 0 && cy < h2 && touched[static_cast<size_t>(cy * w2 + cx)])
                return true;
    return false;
}

int LevelReach::NearestNode(engine::Vec2 feet, float radius) const {
    int best = -1;
    float bestD = radius * radius;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const float dx = nodes[i].feet.x - feet.x, dy = nodes[i].feet.y - feet.y;
        // A node exactly on the radius still counts, and among equally near nodes the one found
        // last wins. With none in range the result is -1.
        if (dx * dx + dy * dy <= bestD) {
            bestD = dx * dx + dy * dy;
            best = static_cast<int>(i);
        }
    }
    return best;
}

namespace {

// Fewest-steps distances from `from` and the edge that reached each node.
void Dijkstra(int from, const std::vector<LevelReach::Edge>& edges, const std::vector<std::vector<int>>& out,
              std::vector<int>& dist, std::vector<int>& via) {
    // The largest int marks a node that was not reached. It is safe from overflow because only
    // nodes taken from the queue, which have a real distance, are added to.
    dist.assign(out.size(), std::numeric_limits<int>::max());
    via.assign(out.size(), -1);
    if (from < 0 || from >= static_cast<int>(out.size())) return;
    using Item = std::pair<int, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
    dist[static_cast<size_t>(from)] = 0;
    queue.push({0, from});
    while (!queue.empty()) {
        const auto [d, n] = queue.top();
        queue.pop();
        // A node is queued again when a shorter way to it turns up; the older, longer entry is
        // dropped here.
        if (d > dist[static_cast<size_t>(n)]) continue;
        for (int i : out[static_cast<size_t>(n)]) {
            const LevelReach::Edge& e = edges[static_cast<size_t>(i)];
            const int nd = d + e.steps;
            if (nd < dist[static_cast<size_t>(e.to)]) {
                dist[static_cast<size_t>(e.to)] = nd;
                via[static_cast<size_t>(e.to)] = i;
                queue.push({nd, e.to});
            }
        }
    }
}

// Follows the arriving edges back from `to` until a node without one, the start, then reverses
// them into travel order. For the start itself the route is empty. `to` must be a valid index.
std::vector<int> Unwind(int to, const std::vector<LevelReach::Edge>& edges, const std::vector<int>& via) {
    std::vector<int> route;
    for (int n = to; via[static_cast<size_t>(n)] >= 0;
         n = edges[static_cast<size_t>(via[static_cast<size_t>(n)])].from)
        route.push_back(via[static_cast<size_t>(n)]);
    std::reverse(route.begin(), route.end());
    return route;
}

}  // namespace

// An empty route can mean that both nodes are the same, that one index is out of range or that no
// way exists; a caller that needs to know which must check first.
std::vector<int> LevelReach::Route(int from, int to) const {
    if (to < 0 || to >= static_cast<int>(nodes.size()) || from == to) return {};
    std::vector<int> dist, via;
    Dijkstra(from, edges, out, dist, via);
    if (dist[static_cast<size_t>(to)] == std::numeric_limits<int>::max()) return {};
    return Unwind(to, edges, via);
}

// Looks for contact during the move and not only at its end, so things passed in mid-jump count.
// The cost is the way to an edge's start plus the whole edge, even if the box is met early in it.
std::vector<int> LevelReach::RouteToTouch(int from, engine::Rect box, float margin) const {
    std::vector<int> dist, via;
    Dijkstra(from, edges, out, dist, via);
    const float hw = moves.bodySize.x / 2;
    int best = -1;
    int bestD = std::numeric_limits<int>::max();
    for (size_t i = 0; i < edges.size(); ++i) {
        const Edge& e = edges[i];
        const int d0 = dist[static_cast<size_t>(e.from)];
        // Skips edges that start out of reach and those that cannot beat the best so far, which
        // saves walking through their points.
        if (d0 == std::numeric_limits<int>::max() || d0 + e.steps >= bestD) continue;
        for (const engine::Vec2& p : EdgePath(static_cast<int>(i))) {
            if (p.x + hw >= box.x - margin && p.x - hw <= box.x + box.width + margin &&
                p.y + moves.bodySize.y >= box.y - margin && p.y <= box.y + box.height + margin) {
                best = static_cast<int>(i);
                bestD = d0 + e.steps;
                break;
            }
        }
    }
    if (best < 0) return {};
    std::vector<int> route = Unwind(edges[static_cast<size_t>(best)].from, edges, via);
    // Unwind leads only to the node where the touching edge starts, so that edge has to be added
    // last.
    route.push_back(best);
    return route;
}

// Plans

namespace {

using Plan = std::vector<LevelReach::Action>;

void Add(Plan& p, int step, ActionKind kind, float value = 0) {
    p.push_back({step, kind, value});
}

// Dashes pressed every `every` steps from `start`, `count` of them, after turning to `dir`.
void Dashes(Plan& p, int start, int count, int dir, int every) {
    // A turn pressed with a dash is lost (the dash takes the old facing): turn a step before.
    Add(p, start, ActionKind::Face, static_cast<float>(dir));
    // The first dash comes one step after the turn. With start 24, count 2 and every 10, the turn
    // is at 24 and the dashes are at 25 and 35.
    for (int i = 0; i < count; ++i)
        Add(p, start + 1 + i * every, ActionKind::Dash);
}

// Fly takes actions in list order and reads the last step from the back, so the plan must be
// sorted. The sort is stable because a later action in the same step overrides an earlier one of
// its kind.
void Sort(Plan& p) {
    std::stable_sort(p.begin(), p.end(), [](const auto& a, const auto& b) { return a.step < b.step; });
}

}  // namespace

// Runs one plan to its first place of rest and fills `result`. On a fall out of the map, a hazard,
// a landing without room or running out of steps, it returns false and removes the points it
// added.
bool LevelReach::Fly(const Node& from, const std::vector<Action>& plan, int flags, Result& result) {
    const float dt = moves.fixedStep;
    const float hw = moves.bodySize.x / 2, bh = moves.bodySize.y;
    Flight f;
    f.x = from.feet.x - map.origin.x;
    f.y = from.feet.y - map.origin.y;
    f.jump = from.jump;
    if (from.kind == Kind::Wall) {
        f.facing = from.side;
        // Pressed against the wall as the body rests there.
        const int wallCol = Floor(f.x) + (from.side > 0 ? 1 : -1);
        f.x = from.side > 0 ? static_cast<float>(wallCol) - hw - kEps
                            : static_cast<float>(wallCol + 1) + hw + kEps;
    }
    const int pathBegin = static_cast<int>(paths.size());
    const int last = plan.empty() ? 0 : plan.back().step;
    size_t next = 0;
    bool wasAir = false;

    // Shrinking the body by the tolerance keeps a mere touch from counting as overlap: with feet
    // at 2 and height 2 it takes rows 2 and 3, not 4.
    const auto rows = [&](float y, int& r0, int& r1) {
        r0 = Floor(y + kEps);
        r1 = Floor(y + bh - kEps);
    };
    const auto cols = [&](float x, int& c0, int& c1) {
        c0 = Floor(x - hw + kEps);
        c1 = Floor(x + hw - kEps);
    };
    const auto ground = [&]() {
        int c0, c1;
        cols(f.x, c0, c1);
        // Row boundaries within the ground box's reach below the feet.
        for (int b = Floor(f.y - kGroundReach); b <= Floor(f.y + kEps); ++b) {
            // With feet at 2.02 the loop starts at boundary 1, which is out of reach below 1.99
            // and skipped; boundary 2 is within reach and gets tested.
            if (static_cast<float>(b) > f.y + kEps || static_cast<float>(b) < f.y - kGroundReach) continue;
            for (int c = c0; c <= c1; ++c)
                if (FloorAt(c, b)) return true;
        }
        return false;
    };
    // Looks only on the side the hero faces, so turning away from a wall is enough to lose contact
    // with it.
    const auto wall = [&]() {
        const float x0 = f.facing > 0 ? f.x + hw : f.x - hw - kWallReach;
        const float x1 = x0 + kWallReach;
        for (int r = Floor(f.y + kWallBottom); r <= Floor(f.y + bh - 0.02f); ++r)
            for (int c = Floor(x0); c <= Floor(x1); ++c)
                if (SolidLocal(c, r)) return true;
        return false;
    };

    for (int step = 0; step < kMaxSteps; ++step) {
        // Contact state, read before the movers as the game reads it once per frame.
        enum { AIR, WALL, GROUND } contact = ground() ? GROUND : (wall() ? WALL : AIR);
        // Inputs of this step.
        bool doJump = false, dash = false;
        int turn = 0;
        for (; next < plan.size() && plan[next].step <= step; ++next) {
            const Action& a = plan[next];
            if (a.kind == ActionKind::Axis) f.axis = a.value;
            if (a.kind == ActionKind::Face) turn = a.value < 0 ? -1 : 1;
            if (a.kind == ActionKind::Jump) doJump = true;
            if (a.kind == ActionKind::Dash) dash = true;
        }
        if (dash) {
            // A new dash cuts a rising jump; a dash pressed during a dash only restarts it.
            if (!f.dashing) f.timeJump = 0;
            f.dashing = true;
            f.dashDir = f.facing;
            f.dashTime = moves.timeDash;
        }
        // Horizontal mover.
        if (turn != 0 && !f.dashing) f.facing = turn;
        if (f.dashing) {
            f.vx = moves.speedDash * static_cast<float>(f.dashDir);
            f.vy = 0;
        } else if (contact != AIR) {
            // Pushing into the wall leaves the horizontal speed as it was; any other input on a
            // wall moves the hero as on the ground.
            if (!(contact == WALL && f.axis * static_cast<float>(f.facing) > 0))
                f.vx = f.axis * moves.speedGround;
        } else {
            f.vx = f.axis * moves.speedAir;
        }
        if (!f.dashing && f.axis != 0 && contact == GROUND) f.facing = f.axis > 0 ? 1 : -1;
        if (f.dashing) {
            // The step that starts the dash already counts. With a dash of 0.2 s and a step of
            // 0.02 s it lasts about ten steps, and the speed set above still applies to the last
            // of them.
            f.dashTime -= dt;
            if (f.dashTime <= 0) f.dashing = false;
        }
        // Vertical mover.
        if (doJump) {
            bool set = true;
            // Ground and wall contact begin again at the first jump whatever was used before. In
            // the air NONE leads to JUMP_I and JUMP_I to JUMP_II, after which a press does
            // nothing.
            if (contact == GROUND) {
                f.jump = EnumJumpType::JUMP_I;
                f.forceX = moves.jumpForceGround.x;
                f.forceY = moves.jumpForceGround.y;
            } else if (contact == WALL) {
                f.jump = EnumJumpType::JUMP_I;
                // The kick goes away from the side the hero faces at this moment, after any turn
                // of the same step has been applied.
                f.forceX = f.facing > 0 ? -moves.jumpForceWall.x : moves.jumpForceWall.x;
                f.forceY = moves.jumpForceWall.y;
            } else if (f.jump == EnumJumpType::JUMP_II) {
                set = false;
            } else {
                f.jump = f.jump == EnumJumpType::JUMP_I ? EnumJumpType::JUMP_II : EnumJumpType::JUMP_I;
                f.forceX = moves.jumpForceGround.x;
                f.forceY = moves.jumpForceGround.y;
            }
            if (set) f.timeJump = moves.timeForOneJump;
        }
        float scale = moves.gravityScaleFall;
        if (f.timeJump > 0) {
            scale = 1;
            // The speed was set afresh from the input above, so this does not add up over the
            // steps, except while the hero is pushing into a wall, where the old speed is kept.
            f.vx += f.forceX;
            f.vy = f.forceY;
        } else if (contact == GROUND) {
            f.vy = 0;
        }
        if (f.timeJump > 0) f.timeJump -= dt;
        // The body: gravity into the velocity, then the move, one axis at a time.
        f.vy -= moves.gravity * scale * dt;
        float nx = f.x + f.vx * dt;
        {
            int r0, r1;
            rows(f.y, r0, r1);
            if (f.vx > 0) {
                // Tests each column the leading edge enters, so a fast dash cannot jump over a
                // thin wall. An edge going from 4.7 to 6.5 checks columns 5 and 6; if 5 is solid,
                // the edge stops just short of 5.
                for (int c = Floor(f.x + hw - kEps) + 1; c <= Floor(nx + hw - kEps); ++c) {
                    bool hit = false;
                    for (int r = r0; r <= r1 && !hit; ++r)
                        hit = SolidLocal(c, r);
                    if (hit) {
                        nx = static_cast<float>(c) - hw - kEps;
                        f.vx = 0;
                        break;
                    }
                }
            } else if (f.vx < 0) {
                for (int c = Floor(f.x - hw + kEps) - 1; c >= Floor(nx - hw + kEps); --c) {
                    bool hit = false;
                    for (int r = r0; r <= r1 && !hit; ++r)
                        hit = SolidLocal(c, r);
                    if (hit) {
                        nx = static_cast<float>(c + 1) + hw + kEps;
                        f.vx = 0;
                        break;
                    }
                }
            }
        }
        f.x = nx;
        float ny = f.y + f.vy * dt;
        {
            int c0, c1;
            cols(f.x, c0, c1);
            if (f.vy < 0) {
                // Tests each row boundary the feet pass on the way down, starting with the one
                // they may stand on. A fall from 3.2 to 1.9 checks 3 and then 2, and the first
                // floor found stops it.
                for (int b = Floor(f.y + kEps); static_cast<float>(b) >= ny; --b) {
                    bool hit = false;
                    for (int c = c0; c <= c1 && !hit; ++c)
                        hit = FloorAt(c, b);
                    if (hit) {
                        ny = static_cast<float>(b);
                        f.vy = 0;
                        break;
                    }
                }
            } else if (f.vy > 0) {
                // Rising tests solid cells only, so the hero passes up through planks and moving
                // platforms.
                for (int r = Floor(f.y + bh - kEps) + 1; r <= Floor(ny + bh - kEps); ++r) {
                    bool hit = false;
                    for (int c = c0; c <= c1 && !hit; ++c)
                        hit = SolidLocal(c, r);
                    if (hit) {
                        ny = static_cast<float>(r) - bh - kEps;
                        f.vy = 0;
                        break;
                    }
                }
            }
        }
        f.y = ny;
        // One point per step, in world units, so that a finished flight has as many points as
        // steps.
        paths.push_back({f.x + map.origin.x, f.y + map.origin.y});
        // Where the flight ends.
        if (f.y < -kBelowMap || f.x < -kBelowMap || f.x > static_cast<float>(map.width) + kBelowMap) break;
        const engine::Rect body{f.x - hw, f.y, 2 * hw, bh};
        bool dead = false;
        for (const engine::Rect& d : deadly)
            if (body.x < d.x + d.width && body.x + body.width > d.x && body.y < d.y + d.height &&
                body.y + body.height > d.y)
                dead = true;
        if (dead) break;
        const bool onGround = ground();
        if (!onGround) wasAir = true;
        // No rest counts before the last input has been used and the dash, the jump's push and the
        // rise are over; otherwise the plan would be cut short at its own take-off.
        if (step < last || f.dashing || f.timeJump > 0 || f.vy > 0) continue;
        // Without this, a plan for walking off a ledge would end on the ledge during its first
        // steps.
        if ((flags & kNeedAir) && !wasAir) continue;
        Node n;
        n.jump = f.jump;
        if (onGround) {
            const int b = static_cast<int>(std::lround(f.y));
            int cx = Floor(f.x);
            // Standing needs a floor and two free cells above it.
            const auto fits = [&](int c) {
                return FloorAt(c, b) && !SolidLocal(c, b) && !SolidLocal(c, b + 1);
            };
            if (!fits(cx)) {
                // The body may rest on a floor that its middle has already passed. At x = 5.2 the
                // middle is nearer the left edge of cell 5, so cell 4 is tried first and then cell
                // 6.
                const int toward = f.x - static_cast<float>(cx) < 0.5f ? -1 : 1;
                if (fits(cx + toward))
                    cx += toward;
                else if (fits(cx - toward))
                    cx -= toward;
                else
                    break;
            }
            n.x = cx;
            n.y = b;
            // Standing nodes are placed at the middle of their cell, so landings at different
            // points of a cell become one state.
            n.feet = {static_cast<float>(cx) + 0.5f + map.origin.x, static_cast<float>(b) + map.origin.y};
            // Solid ground below takes precedence: a platform that passes level with it does not
            // turn the place into a platform node.
            const int l = SolidLocal(cx, b - 1) ? 0 : LedgeAt(cx, b);
            if (l >= 2) {
                n.kind = Kind::Platform;
                n.platform = platformIds[static_cast<size_t>(l - 2)];
            }
        } else if ((flags & kStopAtWall) && wall()) {
            n.kind = Kind::Wall;
            n.side = f.facing;
            n.x = Floor(f.x);
            n.y = Floor(f.y + kEps);
            // A hold on a wall keeps its real height within the cell, as there is no floor to
            // align it to.
            n.feet = {f.x + map.origin.x, f.y + map.origin.y};
        } else {
            continue;
        }
        result.target = n;
        result.steps = step + 1;
        result.pathBegin = pathBegin;
        result.pathCount = static_cast<int>(paths.size()) - pathBegin;
        // Only a flight that ends at rest marks what it touched, so places reached just before a
        // death or a fall out of the map do not count as reachable.
        for (int i = pathBegin; i < static_cast<int>(paths.size()); ++i)
            MarkBody(paths[static_cast<size_t>(i)].x - map.origin.x,
                     paths[static_cast<size_t>(i)].y - map.origin.y);
        return true;
    }
    paths.resize(static_cast<size_t>(pathBegin));
    return false;
}

// Tries a fixed set of input scripts and keeps those that end at rest. The stateless ones that
// jump do so on step 0, where contact resets the jump count; the others leave the ground or wall
// without jumping, so the jumps left in `from` decide how far they get.
void LevelReach::FlyPlans(const Node& from, bool stateless, std::vector<Result>& results) {
    // The length of one dash in steps, so each dash in a chain is pressed as the one before runs
    // out. A dash of 0.2 s at 0.02 s per step gives 10.
    const int dashEvery = std::max(1, static_cast<int>(std::lround(moves.timeDash / moves.fixedStep)));
    static const int kChains[] = {1, 2, 3, 5, 8, 12, 20};
    std::vector<std::pair<Plan, int>> batch;
    const auto push = [&](Plan p, int flags) {
        Sort(p);
        batch.emplace_back(std::move(p), flags);
    };
    if (from.kind != Kind::Wall && stateless) {
        for (int d = -1; d <= 1; ++d) {
            Plan base;
            if (d != 0) Add(base, 0, ActionKind::Face, static_cast<float>(d));
            Add(base, 0, ActionKind::Axis, static_cast<float>(d));
            Plan jump = base;
            Add(jump, 0, ActionKind::Jump);
            push(jump, kStopAtWall);
            for (int k : {6, 12, 18, 24}) {
                Plan p = jump;
                Add(p, k, ActionKind::Jump);
                push(p, kStopAtWall);
            }
            if (d != 0) {
                // Letting go of the direction in mid-air gives shorter arcs, which reach landings
                // that a full jump would fly past.
                for (int r : {12, 20, 28, 36}) {
                    Plan p = jump;
                    Add(p, r, ActionKind::Axis, 0);
                    push(p, kStopAtWall);
                }
                for (int r : {26, 34, 42}) {
                    Plan p = jump;
                    Add(p, 18, ActionKind::Jump);
                    Add(p, r, ActionKind::Axis, 0);
                    push(p, kStopAtWall);
                }
            }
            for (int dir = -1; dir <= 1; dir += 2) {
                // With a direction held, only dashes the same way are tried; a jump straight up
                // tries both sides.
                if (d != 0 && dir != d) continue;
                for (int n : kChains) {
                    Plan p = jump;
                    Dashes(p, 24, n, dir, dashEvery);
                    push(p, kStopAtWall);
                    Plan q = jump;
                    Add(q, 18, ActionKind::Jump);
                    Dashes(q, 42, n, dir, dashEvery);
                    push(q, kStopAtWall);
                    if (d == 0) continue;
                    Plan g = base;
                    Dashes(g, 0, n, dir, dashEvery);
                    push(g, kStopAtWall);
                }
            }
        }
    } else if (from.kind == Kind::Wall && stateless) {
        const int s = from.side;
        for (int d : {s, 0, -s}) {
            Plan base;
            Add(base, 0, ActionKind::Axis, static_cast<float>(d));
            Add(base, 0, ActionKind::Jump);
            // The turn waits until step 1. On step 0 it would change the facing before the jump
            // reads it, and the kick would then push into the wall.
            if (d == -s) Add(base, 1, ActionKind::Face, static_cast<float>(-s));
            push(base, kStopAtWall);
            for (int k : {8, 14, 20}) {
                Plan p = base;
                Add(p, k, ActionKind::Jump);
                push(p, kStopAtWall);
            }
            if (d != -s) continue;
            for (int n : {1, 2, 3, 5, 8, 12}) {
                Plan p = base;
                Dashes(p, 12, n, -s, dashEvery);
                push(p, kStopAtWall);
                Plan q = base;
                Add(q, 14, ActionKind::Jump);
                Dashes(q, 30, n, -s, dashEvery);
                push(q, kStopAtWall);
            }
        }
    } else {
        // Plans whose end depends on the jumps left: walking off a ledge, letting go of a wall.
        const bool onWall = from.kind == Kind::Wall;
        for (int d = -1; d <= 1; d += 2) {
            if (onWall && d == from.side) continue;
            // If the floor goes on, the walking edge in Expand covers this side.
            if (!onWall && FloorAt(from.x + d, from.y)) continue;
            Plan base;
            Add(base, 0, ActionKind::Face, static_cast<float>(d));
            Add(base, 0, ActionKind::Axis, static_cast<float>(d));
            push(base, kStopAtWall | kNeedAir);
            for (int k : {6, 12}) {
                Plan p = base;
                Add(p, k, ActionKind::Jump);
                push(p, kStopAtWall | kNeedAir);
                Plan q = p;
                Add(q, k + 16, ActionKind::Jump);
                push(q, kStopAtWall | kNeedAir);
            }
            for (int n : {1, 2, 3, 5, 8, 12}) {
                Plan p = base;
                Dashes(p, 4, n, d, dashEvery);
                push(p, kStopAtWall | kNeedAir);
            }
        }
        if (onWall) {
            Plan fall;
            Add(fall, 0, ActionKind::Axis, 0);
            // Does not stop at walls: the hero still faces the wall it let go of and would
            // otherwise come to rest on it again at once.
            push(fall, kNeedAir);
        }
    }
    for (auto& [plan, flags] : batch) {
        Result r;
        if (!Fly(from, plan, flags, r)) continue;
        // Only plans that worked are stored, so the index is taken just before the plan is moved
        // in.
        r.plan = static_cast<int>(plans.size());
        plans.push_back(std::move(plan));
        results.push_back(r);
    }
}

void LevelReach::Expand(int index) {
    // A copy, because AddNode below can make the nodes vector grow and would leave a reference
    // dangling.
    const Node from = nodes[static_cast<size_t>(index)];
    std::vector<Result> results;
    FlyPlans(from, true, results);
    FlyPlans(from, false, results);
    for (const Result& r : results) {
        const int to = AddNode(r.target);
        AddEdge(index, to, r.steps, plans[static_cast<size_t>(r.plan)], r.pathBegin, r.pathCount);
    }
    // Walking to the next cell of the same floor.
    if (from.kind != Kind::Wall) {
        // Enough steps to cross one cell, plus one to spare. At speed 4 and a step of 0.02 s the
        // hero covers 0.08 per step: 12.5 is rounded up to 13, and the edge costs 14.
        const int walkSteps = static_cast<int>(std::ceil(1 / (moves.speedGround * moves.fixedStep))) + 1;
        for (int d = -1; d <= 1; d += 2) {
            const int x = from.x + d;
            // The same conditions for standing as at the end of a flight: a floor and two free
            // cells.
            if (!FloorAt(x, from.y) || SolidLocal(x, from.y) || SolidLocal(x, from.y + 1)) continue;
            // The copy carries the jump state along, since walking does not change it.
            Node n = from;
            n.x = x;
            n.kind = Kind::Ground;
            n.platform = 0;
            n.feet = {static_cast<float>(x) + 0.5f + map.origin.x, static_cast<float>(from.y) + map.origin.y};
            const int l = SolidLocal(x, from.y - 1) ? 0 : LedgeAt(x, from.y);
            if (l >= 2) {
                n.kind = Kind::Platform;
                n.platform = platformIds[static_cast<size_t>(l - 2)];
            }
            const int pathBegin = static_cast<int>(paths.size());
            for (int i = 1; i <= walkSteps; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(walkSteps);
                // Walking is not simulated; its points are spread evenly between the middles of
                // the two places.
                paths.push_back({from.feet.x + (n.feet.x - from.feet.x) * t, n.feet.y});
                MarkBody(paths.back().x - map.origin.x, paths.back().y - map.origin.y);
            }
            const Plan walk = {{0, ActionKind::Face, static_cast<float>(d)},
                               {0, ActionKind::Axis, static_cast<float>(d)}};
            AddEdge(index, AddNode(n), walkSteps, walk, pathBegin, walkSteps);
        }
    }
}

// The nodes vector is also the work queue: Expand appends to it and the loop goes on until no new
// state turns up. It ends because there are only as many nodes as slots in nodeIndex. A start
// outside the map leaves the graph empty.
void LevelReach::Search() {
    Node first;
    first.feet = start;
    // The small lift puts a start lying exactly on a row boundary into the row above it, even if
    // rounding left it slightly low.
    CellOf({start.x, start.y + 0.001f}, first.x, first.y);
    if (AddNode(first) < 0) return;
    MarkBody(start.x - map.origin.x, start.y - map.origin.y);
    for (size_t i = 0; i < nodes.size(); ++i)
        Expand(static_cast<int>(i));
}

}  // namespace game
