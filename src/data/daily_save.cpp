/*
 * Decides which daily reward is claimable by comparing the stored day of the last claim with
 * today, both taken at midnight, and by counting the claims made.
 */
#include "data/daily_save.h"

#include <algorithm>

#include "data/moment_text.h"
#include "platform/core/clock.h"

namespace game {

DailySave::DailySave() : str_TimeStart(MomentText::Write(MomentText::YesterdayMidnight())) {}

engine::DateTime DailySave::dateStart() const {
    return MomentText::Read(str_TimeStart);
}

int DailySave::DaysSinceLastClaim() const {
    const double seconds = engine::Clock::Now().Date() - dateStart();
    return static_cast<int>(seconds / 86400.0);  // truncation toward zero
}

// Works from the number of claims, not from the stored indices: three claims give 2 on the day of
// the last one and 3 from the next day on. Seven claims give 0 once a day has passed, even before
// GetUpDate empties the list.
int DailySave::GetCurIndex() const {
    const int count = static_cast<int>(std::min(lstIndexReceived.size(), static_cast<size_t>(DAY_COUNT)));
    if (DaysSinceLastClaim() < 1) return count - 1;
    if (count >= DAY_COUNT) return 0;
    return count;
}

bool DailySave::CheckReceived(int index) const {
    return std::find(lstIndexReceived.begin(), lstIndexReceived.end(), index) != lstIndexReceived.end();
}

void DailySave::AddIndexDay(int index) {
    if (lstIndexReceived.size() >= static_cast<size_t>(DAY_COUNT)) return;
    lstIndexReceived.push_back(index);
    str_TimeStart = MomentText::Write(engine::Clock::Now().Date());
}

void DailySave::GetUpDate() {
    if (lstIndexReceived.size() >= static_cast<size_t>(DAY_COUNT) && DaysSinceLastClaim() >= 1) {
        lstIndexReceived.clear();
    }
}

}  // namespace game
