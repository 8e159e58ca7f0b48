#pragma once

#include "engine/scene/Routine.hpp"
#include "services/reminders/NotificationService.hpp"

namespace orvalin::platform {

/// Keeps the channels and the schedule in "reminders.json" in the data folder. The desktop does not show them: one
/// whose time has come counts as shown.
class LocalNotifications final : public services::NotificationService {
public:
    LocalNotifications();

    void RequestPermission() override;
    services::PermissionStatus Permission() const override { return _permission; }

    std::vector<services::NotificationChannel> Channels() const override { return _state.Channels; }
    void RegisterChannel(const services::NotificationChannel& channel) override;
    void DeleteChannel(const std::string& id) override;

    void Schedule(const services::Notification& notification) override;
    void CancelAllShown() override { Cancel(/*hasFired=*/true); }
    void CancelAllScheduled() override { Cancel(/*hasFired=*/false); }

private:
    struct State {
        std::vector<services::NotificationChannel> Channels;
        std::vector<services::Notification> Notifications;

        static void Fields(auto& self, auto& codec) {
            codec.NameKeyed(data::Named{"channels", self.Channels}, data::Named{"notifications", self.Notifications});
        }
    };

    void Cancel(bool hasFired);
    /// The changes of a frame are written together.
    void SaveSoon();
    Routine etorSave() const;

    std::string _path;
    State _state;
    services::PermissionStatus _permission = services::PermissionStatus::Pending;
    RoutineHandle _saving;
};

}  // namespace orvalin::platform
