#pragma once

#include "platform/core/engine.h"

namespace engine {

class InputScript;

// The frame's input poll: applies a script's actions for the frame (if any), then the queued
// events. Register it first thing on a fresh engine (GetService<InputPump>()).
class InputPump final : public EngineService {
  public:
    // May be null; must outlive the engine when set.
    void SetScript(const InputScript* script) { script_ = script; }
    void OnBeginFrame() override;

  private:
    const InputScript* script_ = nullptr;
};

}  // namespace engine
