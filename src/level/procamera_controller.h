#pragma once

#include <string>
#include <vector>

#include "framework/event_key.h"
#include "framework/singleton.h"
#include "platform/core/math.h"
#include "platform/core/weak_ref.h"

namespace engine {
class Camera;
class CameraController;
class CameraNumericBoundaries;
class CameraRooms;
class CameraShake;
class Transform;
}  // namespace engine

namespace game {

// The level camera: owns the player's zoom setting (0 closest to 1 widest, kept in the preference
// store) and the few camera operations the game uses. It feeds the engine's controller one follow
// point: the drawn position of its targets, with a little slack and a look-ahead in the hero's
// running direction. By default the view stays inside the level map's extent; a boss room locks it
// to the arena while the room is on.
class ProcameraController final : public Singleton<ProcameraController> {
  public:
    static constexpr const char* SETTING_ROOM = "SettingRoom";

    // The engine's controller and its extensions on the camera object (authored).
    engine::CameraController* proCamera = nullptr;
    engine::CameraRooms* camRoom = nullptr;
    engine::CameraShake* camShake = nullptr;
    engine::CameraNumericBoundaries* camBounds = nullptr;
    engine::Camera* camera = nullptr;
    // The point the controller follows; moved here every frame (authored, a plain object).
    engine::Transform* focus = nullptr;
    // Orthographic sizes at zoom setting 0 and 1, units (authored).
    float minSize = 5;
    float maxSize = 7;
    // Half sizes of the box the hero may move in before the view follows, units.
    engine::Vec2 slack{0.75f, 1.0f};
    // How far the view leads the running hero, units, and the seconds it takes to swing over.
    float lookAhead = 2.5f;
    float lookAheadTime = 0.6f;
    // Running speeds below this (units/s) keep the lead where it is.
    float lookAheadMinSpeed = 1.5f;
    // The view aims this far above the hero's feet, units.
    float heightAbove = 1.5f;
    // Seconds of the move into the level's extent after a bounded area is left.
    float boundsTransition = 1;

    // A backdrop layer under `backdrop` scrolling at `factor` of the camera's speed (1: fixed to
    // the view, 0: fixed to the world), repeating every `wrap` of the backdrop's local units (0: no
    // repeat). Farther layers have larger factors.
    struct ParallaxLayer {
        engine::Transform* layer = nullptr;
        float factor = 1;
        float wrap = 0;
    };
    std::vector<ParallaxLayer> parallax;
    // The camera's child holding the layers, drawn for a view of orthographic size
    // `backdropViewSize` and scaled with the view so every zoom shows the same picture; may be null.
    engine::Transform* backdrop = nullptr;
    float backdropViewSize = 10;

    engine::CameraController* ProCamera() const { return proCamera; }
    float ValueSetting() const { return valueSetting; }

    // Clamps `value` to [0, 1], keeps it and shows the size it stands for.
    void SetValueSetting(float value);
    // minSize + (maxSize - minSize) * percent, unclamped.
    float GetSizCameraByPercent(float percent) const;
    // Sets the orthographic size; the zoom setting is kept.
    void SetOrthographic(float size);
    // Adds a room (1 s ease in-out, no fit, no zoom) and switches rooms on.
    void AddRoom(engine::Rect rect);
    // Plays the first shake preset.
    void SheckCamera();
    // Follows these instead, in order (null entries are skipped).
    void SetTarget(const std::vector<engine::Transform*>& targets);
    // Rooms off and cleared, the zoom setting applied again.
    void SetUpDefault();

    // The view keeps inside the level map's extent again, easing over `seconds` (0: at once).
    void UseLevelBounds(float seconds);
    // The view's centre (without shake) and orthographic size.
    engine::Vec2 ViewCentre() const;
    float ViewSize() const;
    // The transforms followed, in order.
    std::vector<engine::Transform*> Targets() const;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationQuit() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

  protected:
    void OnAwake() override;

  private:
    void HalderSetupNewGame(const EventKey::EventSetupNewGame& e);
    void Save() const;
    // Where the follow point should be this frame; `snap` drops the slack and the lead.
    engine::Vec2 FocusPoint(float dt, bool snap);
    engine::Transform* HeroTransform() const;

    float valueSetting = 0;
    std::vector<engine::WeakRef<engine::Transform>> lstTarget;
    engine::Vec2 anchor;
    bool anchored = false;
    float lead = 0;      // current look-ahead, units along x
    float leadSide = 0;  // -1, 0 or +1: the side the lead swings to
};

}  // namespace game
