#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::content {

// Registers the pooled floating text "TextDame", the hit effect "EffectDame" and the firework
// bursts "Firework_<n>".
void RegisterSpawnerTemplates();

// Builds the level's spawners (coins, hit effects, floating texts, fireworks) on one object
// under `parent`. The coin is the template "Coin" when one is registered. Call inside a build.
engine::GameObject* BuildSpawners(engine::Transform* parent);

}  // namespace game::content
