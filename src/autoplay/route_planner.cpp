#include "autoplay/route_planner.h"

#include <cmath>

#include "autoplay/level_grid.h"

namespace game {

namespace {

using ActionKind = LevelReach::Action::Kind;
using NodeKind = LevelReach::Node::Kind;

// A step to the next cell of the same floor: the graph's walks, which are worked as one run.
bool IsWalk(const LevelReach& reach, const LevelReach::Edge& e) {
    const LevelReach::Node& a = reach.Nodes()[static_cast<size_t>(e.from)];
    const LevelReach::Node& b = reach.Nodes()[static_cast<size_t>(e.to)];
    if (a.kind == NodeKind::Wall || b.kind == NodeKind::Wall || a.y != b.y || std::abs(a.x - b.x) != 1)
        return false;
    for (const LevelReach::Action& act : e.actions)
        if (act.kind == ActionKind::Jump || act.kind == ActionKind::Dash) return false;
    return true;
}

int Sign(float v) {
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

}  // namespace

RoutePlanner::RoutePlanner() {
    route_.reserve(256);
}

RoutePlanner::~RoutePlanner() = default;

void RoutePlanner::Build(const LevelGrid& grid, engine::Vec2 start) {
    Cancel();
    reach_.reset();
    data_ = LevelMapData{};
    data_.width = grid.Width();
    data_.height = grid.Height();
    data_.origin = grid.Origin();
    const size_t cells = static_cast<size_t>(data_.width) * static_cast<size_t>(data_.height);
    data_.solid.assign(cells, 0);
    data_.oneWay.assign(cells, 0);
    for (int y = 0; y < data_.height; ++y)
        for (int x = 0; x < data_.width; ++x) {
            const uint8_t f = grid.Flags(x, y);
            const size_t i = static_cast<size_t>(data_.Index(x, y));
            data_.solid[i] = (f & LevelGrid::kSolid) ? 1 : 0;
            data_.oneWay[i] = (f & LevelGrid::kOneWay) ? 1 : 0;
            if (f & LevelGrid::kHazard) {
                // A hazard cell ends a flight that enters it, as lava does.
                MapObject o;
                o.type = "Lava";
                o.position = {grid.CellCentreX(x), grid.CellBottomY(y)};
                o.size = {1, 1.25f};
                data_.objects.push_back(std::move(o));
            }
        }
    reach_ = std::make_unique<LevelReach>(data_, LevelReach::Moves{}, std::vector<engine::Rect>{}, start);
}

void RoutePlanner::Cancel() {
    route_.clear();
    next_ = 0;
    edgeStart_ = -1;
    action_ = 0;
}

bool RoutePlanner::Plan(engine::Vec2 feet, EnumJumpType jump, const engine::Rect& goal) {
    Cancel();
    if (!reach_) return false;
    // The place the hero stands on, with the jumps it has left: a ground node near the feet.
    const auto& nodes = reach_->Nodes();
    int from = -1;
    float best = 1.5f * 1.5f;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const LevelReach::Node& n = nodes[i];
        if (n.kind == NodeKind::Wall || n.jump != jump) continue;
        const float dx = n.feet.x - feet.x, dy = n.feet.y - feet.y;
        if (std::fabs(dy) > 0.5f || dx * dx + dy * dy > best) continue;
        best = dx * dx + dy * dy;
        from = static_cast<int>(i);
    }
    if (from < 0) return false;
    const std::vector<int> route = reach_->RouteToTouch(from, goal);
    route_.assign(route.begin(), route.end());
    return !route_.empty();
}

void RoutePlanner::StartEdge(int64_t at) {
    edgeStart_ = at;
    action_ = 0;
}

bool RoutePlanner::Drive(const HeroView& hero, int64_t stepsDone, int64_t stepsAtFeed, PilotCommand& out) {
    if (!Active() || !reach_) return false;
    const auto& edges = reach_->Edges();
    const auto& nodes = reach_->Nodes();

    if (edgeStart_ < 0) {
        // Walks along the floor are one run to the spot where the next flight starts.
        while (next_ + 1 < route_.size() && IsWalk(*reach_, edges[static_cast<size_t>(route_[next_])]))
            ++next_;
        const LevelReach::Edge& e = edges[static_cast<size_t>(route_[next_])];
        const bool walk = IsWalk(*reach_, e);
        const LevelReach::Node& spot = nodes[static_cast<size_t>(walk ? e.to : e.from)];
        if (spot.kind != NodeKind::Wall) {
            if (!hero.grounded || std::fabs(hero.position.y - spot.feet.y) > 0.5f) {
                Cancel();
                return false;
            }
            const float dx = spot.feet.x - hero.position.x;
            if (std::fabs(dx) > alignment) {
                out.axis = static_cast<float>(Sign(dx));
                return true;
            }
            if (walk) {
                Cancel();
                return false;
            }
        }
        StartEdge(stepsAtFeed);
    }

    const int edgeIndex = route_[next_];
    const LevelReach::Edge& e = edges[static_cast<size_t>(edgeIndex)];
    // Off the flown path: knocked away, or the flight went otherwise than planned.
    const int64_t done = stepsDone - edgeStart_ - 1;
    const auto path = reach_->EdgePath(edgeIndex);
    if (done >= 0 && done < static_cast<int64_t>(path.size())) {
        const engine::Vec2 p = path[static_cast<size_t>(done)];
        const float dx = p.x - hero.position.x, dy = p.y - hero.position.y;
        if (dx * dx + dy * dy > strayLimit * strayLimit) {
            Cancel();
            return false;
        }
    }

    // The presses due at the step that uses this frame's input; the axis holds from its action.
    const int64_t k = stepsAtFeed - edgeStart_;
    if (k >= e.steps) {
        // Flown: a wall node goes on at once with the next edge; on the ground, align again.
        const int to = e.to;
        const int64_t end = edgeStart_ + e.steps;
        ++next_;
        edgeStart_ = -1;
        action_ = 0;
        if (!Active()) return false;
        if (nodes[static_cast<size_t>(to)].kind != NodeKind::Wall) {
            out.axis = 0;
            return true;
        }
        StartEdge(end);
        return Drive(hero, stepsDone, stepsAtFeed, out);
    }
    float axis = 0;
    for (const LevelReach::Action& a : e.actions) {
        if (a.step > k) break;
        if (a.kind == ActionKind::Axis) axis = a.value;
    }
    out.axis = axis;
    for (; action_ < e.actions.size() && e.actions[action_].step <= k; ++action_) {
        const LevelReach::Action& a = e.actions[action_];
        if (a.kind == ActionKind::Face) out.face = a.value < 0 ? -1 : 1;
        if (a.kind == ActionKind::Jump) out.jump = true;
        if (a.kind == ActionKind::Dash) out.dash = true;
    }
    return true;
}

}  // namespace game
