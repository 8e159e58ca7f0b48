/*
 * Schedules seven daily reminders as local notifications. SetPush starts a routine that asks for
 * permission, checks the answer once a frame, and goes on to Schedule when the answer is Allowed;
 * a denial ends the routine and leaves the existing schedule alone. The routine's handle is what
 * lets ClearAll end a wait that is still going on.
 */
#include "services/reminders/LocalPushManager.hpp"

#include "engine/io/Clock.hpp"
#include "engine/io/Environment.hpp"
#include "engine/scene/Scenes.hpp"
#include "framework/random/SelectorExt.hpp"
#include "framework/text/LocalizedText.hpp"
#include "services/Providers.hpp"
#include "services/reminders/NotificationService.hpp"

namespace orvalin::services {
namespace {

constexpr int kReminderCount = 7;
constexpr int kDefaultImportance = 3;

NotificationService& Service() {
    return *Providers::Instance().TheNotifications;
}

}  // namespace

LocalPushManager& LocalPushManager::Instance() {
    return SceneSingleton<LocalPushManager>("LocalPushManager");
}

bool LocalPushManager::IsInstanceNull() {
    return !Registered<LocalPushManager>();
}

std::string LocalPushManager::NotificationChannelID() {
    return "reminder_channel1_" + Environment::Instance().AppIdentifier;
}

void LocalPushManager::ClearShowing() {
    Service().CancelAllShown();
}

void LocalPushManager::ClearAll() {
    // Stopped before the cancel, so a routine that still waits for permission can't fill the
    // schedule again afterwards.
    _scheduling.Stop();
    Service().CancelAllScheduled();
}

void LocalPushManager::SetPush() {
    RestartRoutine(_scheduling, etorSchedule());
}

Routine LocalPushManager::etorSchedule() {
    Service().RequestPermission();
    while (Service().Permission() == PermissionStatus::Pending) co_await NextFrame();
    if (Service().Permission() == PermissionStatus::Allowed) Schedule();
}

void LocalPushManager::Schedule() {
    using framework::LocalizedText;

    // Channels returns its own list, so deleting while looping is harmless. The channel in use is
    // deleted too, and registered again just below.
    for (const NotificationChannel& channel : Service().Channels()) {
        if (!channel.ID.empty()) Service().DeleteChannel(channel.ID);
    }
    Service().RegisterChannel(
        {NotificationChannelID(), "Reminder Channel", "Reminder notifications", kDefaultImportance});

    framework::SelectorExt::ShuffleList(kDescriptionLocKeys);
    // The IDs 1 to 7 are the same on each run, so a new schedule overwrites the old one. With
    // three keys the shuffled order repeats: days 1, 4 and 7 share a text, as do 2 and 5, and 3
    // and 6.
    for (int day = 1; day <= kReminderCount; ++day) {
        const std::string& textKey = kDescriptionLocKeys[(day - 1) % kDescriptionLocKeys.size()];
        // The texts are looked up now, so a later change of language shows only after the next
        // scheduling.
        Service().Schedule({.ID = day,
                            .ChannelID = NotificationChannelID(),
                            .Title = LocalizedText::GetLocalizeText("GAME_TITLE"),
                            .Text = LocalizedText::GetLocalizeText(textKey),
                            .SmallIcon = "icon_0",
                            .FireTime = Clock::Instance().Now() + day * kTicksPerDay});
    }
}

}  // namespace orvalin::services
