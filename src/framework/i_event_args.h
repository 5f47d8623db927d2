#pragma once

namespace game {

// Marker base of every event record of EventKey.
struct IEventArgs {
  protected:
    IEventArgs() = default;
    ~IEventArgs() = default;
};

}  // namespace game
