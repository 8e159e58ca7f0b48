/*
 * Stores three separate pairs of a day number and a time stamp under named keys. The setters go
 * through the base record's Set, and UserData::Watch hooks the record's PropertyChanged so that a
 * change marks the user save for writing. Nothing here advances a day, compares it with a clock or
 * limits its range; that is left to the callers.
 */
#pragma once

#include <cstdint>

#include "data/codec/Named.hpp"
#include "data/save/NotifyingRecord.hpp"

namespace orvalin::data {

/// How far the player is in each reward cycle, and when it was last reset (in ticks of the local clock).
class PackedServiceData : public NotifyingRecord {
public:
    int DailyRewardDay() const { return _dailyRewardDay; }
    // Leaves the time stamp alone: restarting a cycle takes two calls, one for the day and one for
    // the time.
    void SetDailyRewardDay(int value) { Set(_dailyRewardDay, value); }
    std::int64_t DailyRewardDayResetTimeStamp() const { return _dailyRewardDayResetTimeStamp; }
    void SetDailyRewardDayResetTimeStamp(std::int64_t value) { Set(_dailyRewardDayResetTimeStamp, value); }

    int SequentialRewardDay() const { return _sequentialRewardDay; }
    void SetSequentialRewardDay(int value) { Set(_sequentialRewardDay, value); }
    std::int64_t SequentialRewardDayResetTimeStamp() const { return _sequentialRewardDayResetTimeStamp; }
    void SetSequentialRewardDayResetTimeStamp(std::int64_t value) { Set(_sequentialRewardDayResetTimeStamp, value); }

    int ParadeRewardDay() const { return _paradeRewardDay; }
    void SetParadeRewardDay(int value) { Set(_paradeRewardDay, value); }
    std::int64_t ParadeRewardDayResetTimeStamp() const { return _paradeRewardDayResetTimeStamp; }
    void SetParadeRewardDayResetTimeStamp(std::int64_t value) { Set(_paradeRewardDayResetTimeStamp, value); }

    // Hands over the fields themselves, not the setters, so filling a record through this list
    // does not go through Set.
    static void Fields(auto& self, auto& codec) {
        // These strings are the keys in stored saves: a member can be renamed freely, but a
        // changed string no longer matches older saves.
        codec.NameKeyed(Named{"DailyRewardDay", self._dailyRewardDay},
                        Named{"DailyRewardDayResetTimeStamp", self._dailyRewardDayResetTimeStamp},
                        Named{"SequentialRewardDay", self._sequentialRewardDay},
                        Named{"SequentialRewardDayResetTimeStamp", self._sequentialRewardDayResetTimeStamp},
                        Named{"ParadeRewardDay", self._paradeRewardDay},
                        Named{"ParadeRewardDayResetTimeStamp", self._paradeRewardDayResetTimeStamp});
    }

private:
    int _dailyRewardDay = 0;
    std::int64_t _dailyRewardDayResetTimeStamp = 0;
    int _sequentialRewardDay = 0;
    std::int64_t _sequentialRewardDayResetTimeStamp = 0;
    int _paradeRewardDay = 0;
    std::int64_t _paradeRewardDayResetTimeStamp = 0;
};

}  // namespace orvalin::data
