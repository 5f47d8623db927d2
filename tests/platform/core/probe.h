/*
 * A component for tests that logs most of its lifecycle hooks into a journal owned by the test, so
 * objects sharing one journal show their relative order.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace engine::test {

// Records every lifecycle call it gets, as "name:Hook", into a shared journal.
class Probe : public Component {
  public:
    // Not owned: it must outlive the probe, since OnDestroy still writes to it. While null, hooks
    // leave no entry.
    std::vector<std::string>* journal = nullptr;
    std::string tag = "p";
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    // Counted apart; fixed steps never reach the journal.
    void FixedUpdate() override { ++fixedCount; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    int fixedCount = 0;

  private:
    void Note(const char* hook) {
        if (journal) journal->push_back(tag + ":" + hook);
    }
};

inline constexpr int64_t kFrame = 16667;

}  // namespace engine::test
