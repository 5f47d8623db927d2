#pragma once

#include "platform/core/component.h"

namespace game {

// Marks the animated figure of a frame; it has no data and no behaviour.
class SpineFrame final : public engine::Component {};

}  // namespace game
