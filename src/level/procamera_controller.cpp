/*
 * Steers the game camera by moving a single follow point that the engine's controller chases. Each
 * Update, FocusPoint averages the live targets, lets the result drift inside a slack box, adds a
 * lead in the hero's running direction and keeps it within a locked room; LateUpdate then fits the
 * backdrop and parallax layers to the view. The zoom setting is a share between minSize and
 * maxSize, loaded on awake and saved on disable, quit, pause or loss of focus. A new game event
 * resets room, zoom, shake, targets and bounds, and snaps the view.
 */
#include "level/procamera_controller.h"

#include <algorithm>
#include <cmath>

#include "framework/event_dispatcher.h"
#include "level/in_game_manager.h"
#include "level/level_map.h"
#include "platform/camera/camera_controller.h"
#include "platform/camera/camera_numeric_boundaries.h"
#include "platform/camera/camera_rooms.h"
#include "platform/camera/camera_shake.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/camera.h"
#include "platform/storage/prefs.h"
#include "player/player.h"

namespace game {

void ProcameraController::OnAwake() {
    if (!engine::Prefs::HasKey(SETTING_ROOM)) {
        // A first run stores minSize as the setting; SetValueSetting clamps it into [0, 1].
        valueSetting = minSize;
        engine::Prefs::SetFloat(SETTING_ROOM, valueSetting);
    } else {
        valueSetting = engine::Prefs::GetFloat(SETTING_ROOM, minSize);
    }
}

void ProcameraController::OnEnable() {
    EventDispatcher::AddListener(this, &ProcameraController::HalderSetupNewGame);
}

void ProcameraController::OnDisable() {
    EventDispatcher::RemoveListener(this, &ProcameraController::HalderSetupNewGame);
    Save();
}

void ProcameraController::OnApplicationQuit() {
    Save();
}

void ProcameraController::OnApplicationFocus(bool focused) {
    if (!focused) Save();
}

void ProcameraController::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void ProcameraController::Save() const {
    engine::Prefs::SetFloat(SETTING_ROOM, valueSetting);
}

void ProcameraController::Start() {
    // The engine's controller chases the follow point alone; this component moves the point.
    if (proCamera && focus) proCamera->SetCameraTargets({focus});
    SetUpDefault();
}

void ProcameraController::SetValueSetting(float value) {
    valueSetting = std::clamp(value, 0.0f, 1.0f);
    SetOrthographic(GetSizCameraByPercent(valueSetting));
}

float ProcameraController::GetSizCameraByPercent(float percent) const {
    // Linear blend: with sizes 5 to 9, a setting of 0.25 gives 5 + 4 * 0.25 = 6.
    return minSize + (maxSize - minSize) * percent;
}

void ProcameraController::SetOrthographic(float size) {
    if (camera) camera->SetOrthographicSize(size);
}

void ProcameraController::AddRoom(engine::Rect rect) {
    if (!camRoom) return;
    engine::CameraRoom room;
    room.dimensions = rect;
    room.transitionDuration = 1;
    room.scaleCameraToFit = false;
    room.zoom = false;
    camRoom->AddRoom(room);
    // SetUpDefault leaves the rooms component disabled, so adding a room has to switch it on
    // again.
    camRoom->SetEnabled(true);
}

void ProcameraController::SheckCamera() {
    if (camShake) camShake->ShakeUsingPreset(0);
}

void ProcameraController::SetTarget(const std::vector<engine::Transform*>& targets) {
    lstTarget.clear();
    for (engine::Transform* t : targets)
        if (t) lstTarget.emplace_back(t);
    // A new subject starts its own slack box; the lead fades out on anything but the hero.
    anchored = false;
}

void ProcameraController::SetUpDefault() {
    if (camRoom) {
        camRoom->SetEnabled(false);
        camRoom->RemoveAllRooms();
    }
    // Reapplies the player's stored zoom, replacing any size set directly through SetOrthographic.
    SetValueSetting(valueSetting);
}

void ProcameraController::UseLevelBounds(float seconds) {
    if (!camBounds) return;
    const LevelMap* map = InGameManager::HasInstance() ? InGameManager::Instance()->GetLevelMap() : nullptr;
    // Without a map there is nothing to confine the view to, so the limits are lifted rather than
    // left at the previous level's.
    if (!map) {
        camBounds->SetUseNumericBoundaries(false);
        return;
    }
    const engine::CameraBounds bounds = engine::CameraBounds::FromRect(map->bounds);
    if (seconds > 0) {
        camBounds->TransitionTo(bounds, seconds);
    } else {
        // Without a duration the new limits are written at once and switched on here, instead of
        // through a transition.
        camBounds->bounds = bounds;
        camBounds->FinishTransition();
        camBounds->SetUseNumericBoundaries(true);
    }
}

engine::Vec2 ProcameraController::ViewCentre() const {
    return proCamera ? proCamera->restPosition() : engine::Vec2{};
}

float ProcameraController::ViewSize() const {
    return camera ? camera->orthographicSize() : 0.0f;
}

std::vector<engine::Transform*> ProcameraController::Targets() const {
    std::vector<engine::Transform*> out;
    for (const auto& t : lstTarget)
        if (engine::Transform* p = t.Get()) out.push_back(p);
    return out;
}

engine::Transform* ProcameraController::HeroTransform() const {
    if (!InGameManager::HasInstance()) return nullptr;
    Player* player = InGameManager::Instance()->GetPlayer();
    return player ? player->transform() : nullptr;
}

void ProcameraController::HalderSetupNewGame(const EventKey::EventSetupNewGame&) {
    // A restart may come mid-fight: the arena's room, the fight's size and the boss as subject
    // all give way to the default view on the hero.
    SetUpDefault();
    // The steps below depend on their order: the room is already off and the hero is the target
    // before FocusPoint is asked, and the follow point is moved before the camera centres on it.
    if (camShake) camShake->StopShaking();
    if (engine::Transform* hero = HeroTransform()) SetTarget({hero});
    if (proCamera && focus) proCamera->SetCameraTargets({focus});
    UseLevelBounds(0);
    if (focus) {
        // Snapping drops the old anchor and lead, so the new game does not open with a leftover
        // offset.
        const engine::Vec2 p = FocusPoint(0, true);
        focus->SetPosition({p.x, p.y, focus->position().z});
    }
    if (proCamera) proCamera->CenterOnTargets();
}

// Computes where the follow point belongs and advances the anchor and lead as it goes, so it
// should run once per frame. With `snap` both restart from the subject.
engine::Vec2 ProcameraController::FocusPoint(float dt, bool snap) {
    engine::Transform* hero = HeroTransform();
    engine::Vec2 sum;
    int n = 0;
    bool onHero = false;
    for (const auto& ref : lstTarget) {
        engine::Transform* t = ref.Get();
        if (!t || !t->gameObject()->activeInHierarchy()) continue;
        // The drawn position, not the physics step's, or the world judders under a smooth figure.
        engine::Vec2 p = engine::Rigidbody2D::DrawnPositionOf(t).xy();
        if (t == hero) {
            // Only the hero is raised, which frames more of the space above; other targets count
            // at their own position.
            p.y += heightAbove;
            onHero = true;
        }
        sum += p;
        ++n;
    }
    // With no live target the point stays where it is, and the anchor and lead are left untouched.
    if (n == 0) return focus ? focus->position().xy() : engine::Vec2{};
    const engine::Vec2 subject = sum / static_cast<float>(n);
    // Slack and lead apply only when the hero is the sole live target; a group or another subject
    // is followed exactly.
    const bool follower = onHero && n == 1;

    if (snap || !anchored || !follower) {
        anchor = subject;
        anchored = true;
    } else {
        // The anchor moves only when the subject pushes the edge of the box: with a slack of 1, an
        // anchor at 10 and a subject at 11.5, the range is 10.5 to 12.5 and the anchor becomes
        // 10.5.
        anchor.x = std::clamp(anchor.x, subject.x - slack.x, subject.x + slack.x);
        anchor.y = std::clamp(anchor.y, subject.y - slack.y, subject.y + slack.y);
    }

    if (follower) {
        if (const auto* body = hero->GetComponent<engine::Rigidbody2D>()) {
            const float vx = body->velocity().x;
            // Below the threshold the last side is kept, so the view does not swing back whenever
            // the hero stops.
            if (std::fabs(vx) >= lookAheadMinSpeed) leadSide = vx > 0 ? 1.0f : -1.0f;
        }
    } else {
        leadSide = 0;
    }
    const float leadTarget = leadSide * lookAhead;
    // A time of zero or less makes the lead jump straight to its target, which also keeps the
    // division below from dividing by zero.
    if (snap || lookAheadTime <= 0) {
        lead = snap ? 0.0f : leadTarget;
        if (snap) leadSide = 0;
    } else {
        // Constant speed: a full swing from one side to the other takes lookAheadTime.
        const float step = 2 * lookAhead / lookAheadTime * dt;
        // With a lookAhead of 3, a time of 1.5 and a dt of 0.02, the step is 0.08 units; the clamp
        // also stops the lead from overshooting its target.
        lead += std::clamp(leadTarget - lead, -step, step);
    }

    engine::Vec2 point{anchor.x + lead, anchor.y};
    // Inside a locked room the point stays in it, so the lead never carries the view out.
    if (camRoom && camRoom->isActiveAndEnabled()) {
        for (const engine::CameraRoom& room : camRoom->rooms()) {
            const engine::Rect r = room.dimensions;
            // The room is chosen by the subject, not by the led point, which may already lie
            // beyond the edge. The first room that contains it wins.
            if (!r.Contains(subject)) continue;
            point.x = std::clamp(point.x, r.xMin(), r.xMax());
            point.y = std::clamp(point.y, r.yMin(), r.yMax());
            break;
        }
    }
    return point;
}

void ProcameraController::Update() {
    if (!focus) return;
    // The z of the follow point is preserved, since only x and y are computed.
    const engine::Vec2 p = FocusPoint(engine::Time::deltaTime(), false);
    focus->SetPosition({p.x, p.y, focus->position().z});
}

void ProcameraController::LateUpdate() {
    if (!proCamera) return;
    const engine::Vec2 view = proCamera->transform()->position().xy();
    float scale = 1;
    // Both sizes must be positive, so the scale that divides the shift below is never zero.
    if (backdrop && backdropViewSize > 0 && ViewSize() > 0) {
        scale = ViewSize() / backdropViewSize;
        backdrop->SetLocalScale({scale, scale, 1});
    }
    for (const ParallaxLayer& layer : parallax) {
        if (!layer.layer) continue;
        // The layer lags the view by (1 - factor) of its travel (world units, so a zoom does not
        // change the depth), wrapped so the tiling never ends.
        float shift = -view.x * (1 - layer.factor) / scale;
        // For a view at x 40, a factor of 0.25 and a scale of 2, the shift is -40 * 0.75 / 2 =
        // -15; a wrap of 10 reduces it to -5. The remainder keeps the sign of the shift. A wrap of
        // zero or less leaves the shift unbounded.
        if (layer.wrap > 0) shift = std::fmod(shift, layer.wrap);
        const engine::Vec3 local = layer.layer->localPosition();
        layer.layer->SetLocalPosition({shift, local.y, local.z});
    }
}

}  // namespace game
