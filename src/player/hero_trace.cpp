/*
 * Appends one JSON line per frame about the hero to a file. Awake opens the file, LateUpdate
 * builds the line with FrameLine and writes it, and OnDestroy closes it. The open stream doubles
 * as the on/off switch: with no path, or after a failed open, LateUpdate returns at once.
 */
#include "player/hero_trace.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "data/item_id.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/camera.h"
#include "player/player.h"
#include "player/player_horizontal.h"
#include "player/player_movement.h"

namespace game {

namespace {
// Four decimals keep lines short and readable while far finer than a pixel (1/16 unit).
double Rounded(float v) {
    // For example 3.14159 becomes 31415.9, rounds to 31416 and gives 3.1416; -0.00001 rounds to
    // negative zero, which compares equal to 0 and is replaced below.
    const double r = std::round(static_cast<double>(v) * 10000.0) / 10000.0;
    return r == 0 ? 0.0 : r;  // no "-0.0"
}
}  // namespace

void HeroTrace::Awake() {
    if (path.empty()) return;
    out.open(path, std::ios::out | std::ios::trunc);
    if (!out) engine::Log::Error("[Trace] The trace file could not be opened\n <path>: " + path);
}

std::string HeroTrace::FrameLine() const {
    // Without a player or its body, the line falls back to this object's own position for both the
    // stepped and the drawn place.
    engine::Vec2 pos{transform()->position().x, transform()->position().y};
    engine::Vec2 vel;
    engine::Vec2 drawn = pos;
    if (player && player->RG2D()) {
        pos = player->RG2D()->position();
        vel = player->RG2D()->velocity();
        drawn = player->RG2D()->drawnPosition();
    }
    // The ordered variant keeps keys in the order they are inserted; the plain json type would
    // sort them by name.
    nlohmann::ordered_json line;
    line["frame"] = engine::Time::frameCount();
    line["x"] = Rounded(pos.x);
    line["y"] = Rounded(pos.y);
    line["vx"] = Rounded(vel.x);
    line["vy"] = Rounded(vel.y);
    line["status"] = std::string(EnumName(player ? player->CurStatus().TypeStatus : EnumPlayerStatus::NONE));
    line["touch"] =
        std::string(EnumName(playerMovement ? playerMovement->PlayerTourch() : PlayerTourch::AIR));
    line["heart"] = player ? player->curHeart : 0;
    line["face"] =
        std::string(EnumName(playerHorizontal ? playerHorizontal->PlayerFace() : DirHorizontal::RIGHT));
    line["dx"] = Rounded(drawn.x);
    if (const engine::Camera* camera = engine::Camera::main()) {
        const engine::Vec3 c = camera->transform()->position();
        line["camera"] = {Rounded(c.x), Rounded(c.y), Rounded(camera->orthographicSize())};
    }
    // The function is tested before the call, because calling an empty std::function throws.
    if (const auto counts = levelCounts ? levelCounts() : std::nullopt) {
        line["level"] = counts->level;
        line["kills"] = counts->kills;
        line["coins"] = counts->coins;
    }
    if (player) line["skin"] = ItemIDName(player->skinID);
    return line.dump();
}

void HeroTrace::LateUpdate() {
    // The frame number guards against a second line for the same frame.
    if (!out.is_open() || engine::Time::frameCount() == lastFrame) return;
    lastFrame = engine::Time::frameCount();
    out << FrameLine() << '\n';
    out.flush();  // a run that crashes still leaves every frame before the crash
}

void HeroTrace::OnDestroy() {
    if (out.is_open()) out.close();
}

}  // namespace game
