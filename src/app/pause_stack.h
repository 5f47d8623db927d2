#pragma once

#include <vector>

#include "platform/core/engine.h"

namespace game {

// The one owner of pausing: full-screen adverts, popups, focus loss and minimising each push a
// request and release it when done. While any request stands, game time is stopped (time scale
// 0) and, when a request asks for it, the game's controls read released. Releasing a request
// gives back what was before it, whatever that was: the last one out restores the time scale the
// game had before the first (a popup that had set 0 keeps its 0). Requests may end in any order.
// Per engine.
class PauseStack final : public engine::EngineService {
  public:
    PauseStack() { requests_.reserve(8); }

    // Pushes a request; returns its ticket (never 0).
    static int Push(bool holdControls);
    // Ends the request of `ticket`; harmless for 0 or a ticket already released.
    static void Release(int ticket);
    // True while any request stands.
    static bool IsPaused();
    // Requests standing now.
    static int Count();

  private:
    struct Request {
        int ticket;
        float timeScaleBefore;
        bool holdControls;
    };
    void ApplyControls() const;

    std::vector<Request> requests_;
    int lastTicket_ = 0;
};

}  // namespace game
