#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

struct LevelMapData;

// Builds a read map as one object tree: the LevelMap root, the solid ground merged into few
// boxes, the one-way platforms, the drawn tile layers and every placed thing, configured by its
// type. The whole tree wakes once it is complete (properties are applied before any Awake).
class LevelMapBuilder final {
  public:
    LevelMapBuilder() = delete;

    // The map root, under `parent` (may be null) at local origin. Ground and platforms go on the
    // physics layer named "Ground" (0 when no layer has that name).
    static engine::GameObject* Build(const LevelMapData& data, engine::Transform* parent);
};

}  // namespace game
