/*
 * Rewrites a label once a second with the time left in the day.
 */
#include "screens/rewards/Countdown.hpp"

#include <fmt/core.h>

#include "engine/io/Clock.hpp"

namespace orvalin::screens {

Routine etorCountDownToMidnight(Handle<Label> label) {
    while (true) {
        // 34867 seconds give "09:41:07". Exactly at midnight the remainder is 0, so the label
        // shows "24:00:00".
        const Ticks seconds = (kTicksPerDay - Clock::Instance().Now() % kTicksPerDay) / kTicksPerSecond;
        label->SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
        co_await Seconds(1);
    }
}

}  // namespace orvalin::screens
