#pragma once

#include <string>
#include <vector>

#include "engine/core/Ticks.hpp"

namespace orvalin::services {

enum class PermissionStatus { Pending, Allowed, Denied };

struct NotificationChannel {
    std::string ID;
    std::string Name;
    std::string Description;
    int Importance = 0;
};

struct Notification {
    int ID = 0;
    std::string ChannelID;
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    /// On the local clock.
    Ticks FireTime = 0;
};

/// The device's local notifications.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void RequestPermission() = 0;
    /// The outcome of the last request.
    virtual PermissionStatus Permission() const = 0;

    virtual std::vector<NotificationChannel> Channels() const = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void DeleteChannel(const std::string& id) = 0;

    /// Replaces a scheduled notification of the same ID.
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAllShown() = 0;
    virtual void CancelAllScheduled() = 0;
};

}  // namespace orvalin::services
