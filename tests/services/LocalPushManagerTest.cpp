#include <set>

#include "framework/text/LocalizedText.hpp"
#include "services/Providers.hpp"
#include "services/reminders/LocalPushManager.hpp"
#include "services/reminders/NotificationService.hpp"
#include "support/ServicesTest.hpp"

namespace orvalin::services {
namespace {

using framework::LocalizedText;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct RecordedNotifications final : NotificationService {
    PermissionStatus Status = PermissionStatus::Pending;
    std::vector<NotificationChannel> Registered{{"old"}};
    std::vector<Notification> Scheduled;

    void RequestPermission() override {}
    PermissionStatus Permission() const override { return Status; }
    std::vector<NotificationChannel> Channels() const override { return Registered; }
    void RegisterChannel(const NotificationChannel& channel) override { Registered.push_back(channel); }
    void DeleteChannel(const std::string& id) override {
        std::erase_if(Registered, [&](const auto& channel) { return channel.ID == id; });
    }
    void Schedule(const Notification& notification) override { Scheduled.push_back(notification); }
    void CancelAllShown() override {}
    void CancelAllScheduled() override { Scheduled.clear(); }
};

class LocalPushManagerTest : public ServicesTest {
protected:
    LocalPushManagerTest() {
        Boot();
        Providers::Instance().TheNotifications = Service;
        LocalPushManager::Instance().SetPush();
        Frames(3);
    }

    void Answer(PermissionStatus status) {
        Service->Status = status;
        Frames(1);
    }

    std::shared_ptr<RecordedNotifications> Service = std::make_shared<RecordedNotifications>();
};

TEST_F(LocalPushManagerTest, SchedulesOneWeekInThePlayersLanguageOncePermitted) {
    const std::string english = LocalizedText::GetLocalizeText("PUSH_01");
    User().SetLastLanguage(framework::SystemLanguage::Korean);
    LocalPushManager::Instance().SetPush();
    Answer(PermissionStatus::Allowed);

    const std::string channel = "reminder_channel1_net.tandril.orvalin";
    EXPECT_THAT(Service->Registered,
                ElementsAre(testing::FieldsAre(channel, "Reminder Channel", "Reminder notifications", 3)));
    ASSERT_THAT(Service->Scheduled, SizeIs(7));
    std::set<std::string> texts;
    for (int day = 1; day <= 7; ++day) {
        EXPECT_THAT(Service->Scheduled[day - 1],
                    testing::FieldsAre(day, channel, "Orvalin", Service->Scheduled[(day - 1) % 3].Text, "icon_0",
                                       Outside.TheClock.Now() + day * kTicksPerDay));
        texts.insert(Service->Scheduled[day - 1].Text);
    }
    EXPECT_THAT(texts, testing::UnorderedElementsAre(LocalizedText::GetLocalizeText("PUSH_01"),
                                                     LocalizedText::GetLocalizeText("PUSH_02"),
                                                     LocalizedText::GetLocalizeText("PUSH_03")));
    EXPECT_FALSE(texts.contains(english));
}

TEST_F(LocalPushManagerTest, SchedulesNothingWithoutPermission) {
    Answer(PermissionStatus::Denied);
    EXPECT_THAT(Service->Scheduled, IsEmpty());
}

TEST_F(LocalPushManagerTest, SwitchingOffWhileThePermissionIsPendingSchedulesNothing) {
    LocalPushManager::Instance().ClearAll();
    Answer(PermissionStatus::Allowed);
    EXPECT_THAT(Service->Scheduled, IsEmpty());
}

}  // namespace
}  // namespace orvalin::services
