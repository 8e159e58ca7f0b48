/*
 * Keeps channels and reminders in memory and writes the whole state to one file. Each change goes
 * through SaveSoon, which starts a routine unless one is already waiting, and that routine saves
 * the state as it stands at the end of the frame.
 */
#include "platform/local/LocalNotifications.hpp"

#include "engine/io/Clock.hpp"
#include "engine/io/Environment.hpp"
#include "platform/local/JsonFile.hpp"
#include "platform/local/LocalFaults.hpp"
#include "platform/local/ProviderHost.hpp"

namespace orvalin::platform {

using services::Notification;
using services::NotificationChannel;
using services::PermissionStatus;

// `_path` is declared before `_state` and so is ready when the file is loaded. A file that can't
// be used gives an empty state.
LocalNotifications::LocalNotifications()
    : _path(Environment::Instance().DataFolder + "/reminders.json"),
      _state(JsonFile::Load<State>(_path).value_or(State())) {}

void LocalNotifications::RequestPermission() {
    _permission = LocalFaults::Instance().NotificationPermission ? PermissionStatus::Denied : PermissionStatus::Allowed;
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    // Replaces a channel with the same ID. The save requested in there still includes the channel
    // added below, as it waits for the end of the frame.
    DeleteChannel(channel.ID);
    _state.Channels.push_back(channel);
}

void LocalNotifications::DeleteChannel(const std::string& id) {
    std::erase_if(_state.Channels, [&](const NotificationChannel& channel) { return channel.ID == id; });
    SaveSoon();
}

void LocalNotifications::Schedule(const Notification& notification) {
    std::erase_if(_state.Notifications, [&](const Notification& other) { return other.ID == notification.ID; });
    _state.Notifications.push_back(notification);
    SaveSoon();
}

void LocalNotifications::Cancel(bool hasFired) {
    const auto isAffected = [hasFired, now = Clock::Instance().Now()](const Notification& notification) {
        // A reminder due exactly now counts as fired.
        return (notification.FireTime <= now) == hasFired;
    };
    if (std::erase_if(_state.Notifications, isAffected) > 0) SaveSoon();
}

void LocalNotifications::SaveSoon() {
    if (!_saving.IsRunning()) _saving = ProviderHost::Instance().StartRoutine(etorSave());
}

Routine LocalNotifications::etorSave() const {
    co_await EndOfFrame();
    JsonFile::Save(_path, _state);
}

}  // namespace orvalin::platform
