#include "platform/input/input_pump.h"

#include "platform/core/process_state.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"

namespace engine {

void InputPump::OnBeginFrame() {
    if (script_) script_->ApplyFrame(Time::frameCount());
    Input::BeginFrame();
}

// Every run that reads input has the pump, so it registers the reset of Input's process-wide state.
[[maybe_unused]] const bool kResetWithTheProcess = ProcessState::RegisterReset(&Input::Reset);

}  // namespace engine
