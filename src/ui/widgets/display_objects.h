#pragma once

#include <span>
#include <vector>

#include "platform/core/component.h"

namespace engine {
class GameObject;
}

namespace game {

// Shows one chosen subset of a list of objects.
class DisplayObjects final : public engine::Component {
  public:
    // The objects, by index (authored).
    std::vector<engine::GameObject*> lstObj;

    // {-1}: every object shown; {-2}: every object hidden; otherwise object i is shown exactly
    // when i is in `indexs`.
    void Active(std::span<const int> indexs);
    void ActiveAll(bool active);
    // Whether object `index` is active in the hierarchy (false out of range).
    bool CheckActiveByIndex(int index) const;
};

}  // namespace game
