#pragma once

#include "app/frame_base.h"

namespace game {

// The popup shown when an action needs the internet and the device has none; its text and its
// close button are authored.
class ConectFrame final : public FrameBase {};

}  // namespace game
