#pragma once

#include <cstdint>
#include <vector>

#include "framework/singleton.h"
#include "platform/core/coroutine.h"

namespace engine {
class Template;
}

namespace game {

// Lives for the whole run: keeps its object across scene loads, creates the application-wide
// managers as its children one per frame, then announces LoadFinal. Carries the run-wide state
// the screens share (the level to play next, whether the daily reward was offered).
class GameManager final : public Singleton<GameManager> {
  public:
    enum class States : int32_t { None = 0, Loaded = 1, Started = 2, Quiting = 3 };

    // Frame rate asked of the engine at wake-up.
    int targetFrameRate = 60;
    bool multiTouchEnabled = false;
    // The application-wide managers, created in this order during the launch.
    std::vector<const engine::Template*> managers;
    // True once the home screen has offered the daily reward in this run.
    bool ShowDaily = false;

    States State() const { return state; }
    int CurLevel() const { return curLevel; }
    // Stores the level to play next (nothing when it is the current one).
    void SetCurLevel(int value);

    // Managers created so far by the launch (for the launch screen's progress bar).
    int CreatedManagerCount() const { return createdManagers; }

    void Start() override;

  protected:
    void OnAwake() override;

  private:
    engine::Coroutine Launch();

    States state = States::None;
    int curLevel = 0;
    int createdManagers = 0;
    engine::CoroutineHandle launchRoutine;
};

}  // namespace game
