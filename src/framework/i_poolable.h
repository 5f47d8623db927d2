#pragma once

namespace game {

// Implemented by a component of a pooled object that wants to hear when its object leaves the
// pool (OnSpawned) and when it is parked again (OnRecycled).
class IPoolable {
  public:
    virtual ~IPoolable() = default;
    virtual void OnSpawned() = 0;
    virtual void OnRecycled() = 0;
};

}  // namespace game
