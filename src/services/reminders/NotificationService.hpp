/*
 * Declares the interface to local notifications and the two records that pass through it. A
 * notification refers to its channel by ID, so the channel is registered before anything is
 * scheduled on it. Both records name their members in Fields, which lets a codec handle them
 * without knowing their types.
 */
#pragma once

#include <string>
#include <vector>

#include "data/codec/Named.hpp"
#include "engine/core/Ticks.hpp"

namespace orvalin::services {

// Pending means that no answer has come yet, so callers poll until it changes.
enum class PermissionStatus { Pending, Allowed, Denied };

struct NotificationChannel {
    std::string ID;
    std::string Name;
    std::string Description;
    int Importance = 0;

    // The type of `self` is deduced, so one list serves both const objects being written and
    // mutable ones being read.
    static void Fields(auto& self, auto& codec) {
        using data::Named;
        codec.NameKeyed(Named{"id", self.ID}, Named{"name", self.Name}, Named{"description", self.Description},
                        Named{"importance", self.Importance});
    }
};

struct Notification {
    int ID = 0;
    // The ID of a registered NotificationChannel.
    std::string ChannelID;
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    /// On the local clock.
    Ticks FireTime = 0;

    static void Fields(auto& self, auto& codec) {
        using data::Named;
        // Some keys differ from the member names, such as "channel" for ChannelID and "icon" for
        // SmallIcon. A member can be renamed freely, but a new key changes the format.
        codec.NameKeyed(Named{"id", self.ID}, Named{"channel", self.ChannelID}, Named{"title", self.Title},
                        Named{"text", self.Text}, Named{"icon", self.SmallIcon}, Named{"fire_time", self.FireTime});
    }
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
