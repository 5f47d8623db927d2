/*
 * Keeps the countdown start as text and parses it on each query, so taking a spin only rewrites
 * that string. A spin taken at 09:00 makes the next one free from 12:00 on.
 */
#include "data/spin_save.h"

#include "data/moment_text.h"
#include "platform/core/clock.h"

namespace game {

SpinSave::SpinSave() : str_timeStart(MomentText::Write(MomentText::YesterdayMidnight())) {}

engine::DateTime SpinSave::DateStart() const {
    return MomentText::Read(str_timeStart);
}

engine::DateTime SpinSave::TimeGetReward() const {
    return DateStart().AddSeconds(TIME_COUNT_DOWN);
}

bool SpinSave::CanGetFree() const {
    return engine::Clock::Now() >= TimeGetReward();
}

void SpinSave::SetTimeStart() {
    str_timeStart = MomentText::Write(engine::Clock::Now());
}

}  // namespace game
