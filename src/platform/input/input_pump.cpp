#include "platform/input/input_pump.h"

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"

namespace engine {

void InputPump::OnBeginFrame() {
    if (script_) script_->ApplyFrame(Time::frameCount());
    Input::BeginFrame();
}

}  // namespace engine
