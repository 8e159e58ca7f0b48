/*
 * Follows a week of reminders through reminders.json as they are set, fall due, are cleared and
 * are refused.
 */
#include <nlohmann/json.hpp>

#include "platform/local/LocalProvidersTest.hpp"
#include "services/reminders/LocalPushManager.hpp"

namespace orvalin::platform {
namespace {

using services::LocalPushManager;
using LocalNotificationsTest = LocalProvidersTest;

TEST_F(LocalNotificationsTest, TheFileHoldsOneWeekOfRemindersUntilTheyAreCleared) {
    const auto countOf = [this](const char* list) {
        Frames(1);
        return nlohmann::json::parse(DataFile("reminders.json")).at(list).size();
    };
    BootLocally();
    LocalPushManager::Instance().SetPush();
    // Setting them again replaces the first set: 7 reminders, not 14.
    LocalPushManager::Instance().SetPush();
    EXPECT_EQ(countOf("channels"), 1u);
    EXPECT_EQ(countOf("notifications"), 7u);

    // After two days two of the seven have fallen due, which leaves five.
    Outside.TheClock.Advance(2 * 86'400);
    BootLocally();
    LocalPushManager::Instance().ClearShowing();
    EXPECT_EQ(countOf("notifications"), 5u);
    LocalPushManager::Instance().ClearAll();
    // With this fault, setting the reminders adds none to the cleared list.
    Faults().NotificationPermission = true;
    LocalPushManager::Instance().SetPush();
    EXPECT_EQ(countOf("notifications"), 0u);
}

}  // namespace
}  // namespace orvalin::platform
