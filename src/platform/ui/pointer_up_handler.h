#pragma once

#include "platform/ui/pointer_event_data.h"

namespace engine {

// Implemented by components that want the event; the event system finds the nearest one from
// the hit object up through its ancestors.
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    // The pointer that went down here was released (anywhere).
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
