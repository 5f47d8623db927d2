#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Base of everything that lives in a scene (objects and components). Each has an instance id
// unique while it lives, and a slot in the registry that weak references check.
class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique among living objects; never reused during a run.
    int GetInstanceID() const { return instanceId_; }
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    uint32_t registrySlot() const { return slot_; }
    uint32_t registryGeneration() const { return generation_; }

    // True while an object with this slot and generation lives.
    static bool IsAlive(uint32_t slot, uint32_t generation);
    // Number of living objects (objects and components).
    static size_t LiveCount();

  protected:
    std::string name_;

  private:
    int instanceId_;
    uint32_t slot_;
    uint32_t generation_;
};

}  // namespace engine
