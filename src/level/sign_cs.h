#pragma once

#include "platform/core/component.h"

namespace engine {
class TextMesh;
}

namespace game {

namespace EventKey {
struct EnemyDie;
}

// A sign showing the enemies killed so far against the map's total.
class SignCS final : public engine::Component {
  public:
    // Either may be null.
    engine::TextMesh* txt_SumEnemy = nullptr;
    engine::TextMesh* txt_CurEnemy = nullptr;
    // The map's number of enemies, read before the first frame.
    int sumEnemy = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void HalderEnemyDie(const EventKey::EnemyDie& e);
};

}  // namespace game
