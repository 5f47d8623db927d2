#pragma once

#include <string>
#include <vector>

#include "platform/core/date_time.h"

namespace game {

// The seven-day daily reward: the day indices claimed in this cycle and the day of the last claim.
class DailySave {
  public:
    // Days in one cycle: indices 0 to DAY_COUNT - 1.
    static constexpr int DAY_COUNT = 7;

    // A new record: nothing claimed, last claim yesterday (so day 0 is claimable today).
    DailySave();

    // The day of the last claim (midnight).
    engine::DateTime dateStart() const;
    // The index claimable now, or the one claimed today (-1 when the stored day is today and
    // nothing is claimed); always -1 to DAY_COUNT - 1, even for a list that holds too many.
    int GetCurIndex() const;
    bool CheckReceived(int index) const;
    // Records a claim made today. Nothing while the cycle is full: a full cycle is emptied only by
    // GetUpDate at the next start, so a day past midnight with the game open claims nothing.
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
