#pragma once

#include <string>
#include <vector>

#include "platform/core/date_time.h"

namespace game {

// The seven-day daily reward: the day indices claimed in this cycle and the day of the last claim.
class DailySave {
  public:
    // A new record: nothing claimed, last claim yesterday (so day 0 is claimable today).
    DailySave();

    // The day of the last claim (midnight).
    engine::DateTime dateStart() const;
    // The index claimable now, or the one claimed today (-1 when the stored day is today and
    // nothing is claimed).
    int GetCurIndex() const;
    bool CheckReceived(int index) const;
    // Records a claim made today.
    void AddIndexDay(int index);
    // Starts a new cycle when all seven days are claimed and the last claim was before today.
    void GetUpDate();

    std::vector<int> lstIndexReceived;
    std::string str_TimeStart;

  private:
    // Whole days from the last claim to today, truncated toward zero.
    int DaysSinceLastClaim() const;
};

}  // namespace game
