#pragma once

#include <string>

#include "platform/core/date_time.h"

namespace game {

// The free spin of the lucky wheel: available again TIME_COUNT_DOWN seconds after the last one.
class SpinSave {
  public:
    static constexpr int TIME_COUNT_DOWN = 10800;  // seconds

    // A new record: the last free spin was yesterday at midnight, so one is available now.
    SpinSave();

    // When the last free spin was taken.
    engine::DateTime DateStart() const;
    engine::DateTime TimeGetReward() const;
    bool CanGetFree() const;
    // The free spin is taken now.
    void SetTimeStart();

    std::string str_timeStart;
};

}  // namespace game
