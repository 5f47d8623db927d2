#pragma once

#include "platform/ui/pointer_event_data.h"

namespace engine {

// Implemented by components that want the event; the event system finds the nearest one from
// the hit object up through its ancestors.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    // Pressed and released on this same object.
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine
