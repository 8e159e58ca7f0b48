#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.hpp"

namespace orvalin::services {

/// Schedules one reminder a day for the coming week, in the player's language.
class LocalPushManager final : public Component {
public:
    static LocalPushManager& Instance();
    static bool IsInstanceNull();

    static std::string NotificationChannelID();

    void ClearShowing();
    /// Cancels the scheduled reminders, and a scheduling that still waits for permission.
    void ClearAll();
    /// Asks for permission and, if it is given, replaces the schedule.
    void SetPush();

private:
    Routine etorSchedule();
    void Schedule();

    /// Shuffled in place at every scheduling.
    std::vector<std::string> kDescriptionLocKeys{"PUSH_01", "PUSH_02", "PUSH_03"};
    RoutineHandle _scheduling;
};

}  // namespace orvalin::services
