#include "engine/io/Preferences.hpp"
#include "flows/PurchaseTest.hpp"
#include "shell/SceneStateManager.hpp"
#include "soak/DiskFault.hpp"

namespace orvalin {
namespace {

using enum DiskFault::Step;
using testing::AnyOf;

constexpr char kCounterKey[] = "Counter";

/// Each case buys on a failing disk, is killed, and looks at what the next start finds.
class FailedWritesTest : public PurchaseTest, public testing::WithParamInterface<const char*> {
protected:
    /// Tells whether the fault came to strike.
    bool Survives(DiskFault::Step step, int goodWrites) {
        SCOPED_TRACE(fmt::format("step {} after {} good writes", static_cast<int>(step), goodWrites));
        const int counter = Preferences::Instance().GetInt(kCounterKey, 0);
        std::optional<DiskFault> fault(std::in_place, GetParam(), step, goodWrites);
        Preferences::Instance().SetInt(kCounterKey, counter + 1);
        Shop();
        Kill();
        const bool hasStruck = fault->HasStruck();
        fault.reset();
        TakeErrors();

        Start();
        CollectAll();
        EXPECT_EQ(Gained(), GoodsOf(_paidCount * GoodsIn("SHOP02")[0]));
        EXPECT_THAT(Preferences::Instance().GetInt(kCounterKey, 0), AnyOf(counter, counter + 1));
        EXPECT_THAT(LogLines, testing::Not(testing::Contains(testing::HasSubstr("unreadable"))));
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        return hasStruck;
    }

private:
    /// One purchase that the shop takes, and one that goes through the queue of undelivered ones.
    void Shop() {
        LogLines.clear();
        Tap("UIMainMenuPanel/ShopBtn");
        Purchase("GoldPack1/BuyBtn");
        Defer("GoldPack1/BuyBtn");
        AwaitDeferred();
        shell::SceneStateManager::Instance().SendMessage(shell::SceneChangeStateMessage(shell::SceneState::Main));
        CollectAll();
        _paidCount += 2 - std::count(LogLines.begin(), LogLines.end(), "The purchase of SHOP02 failed");
    }

    void CollectAll() {
        for (Ready(); !TopPopup().empty(); Ready()) Collect();
    }

    std::int64_t _paidCount = 0;
};

TEST_P(FailedWritesTest, NoStepLosesASaveOrAPurchase) {
    for (const DiskFault::Step step : {Open, Write, ShortWrite, FullDisk, Sync, Close, Rename, FolderSync}) {
        EXPECT_TRUE(Survives(step, 0));
    }
}

/// With every file failing, these are all the moments at which a kill can leave the files in another state.
TEST_P(FailedWritesTest, NoMomentLosesOrDoublesAPurchase) {
    for (const DiskFault::Step step : {Rename, FolderSync}) {
        for (int goodWrites = 1; Survives(step, goodWrites) && !HasFailure();) ++goodWrites;
    }
}

INSTANTIATE_TEST_SUITE_P(EachFile, FailedWritesTest,
                         testing::Values("upd", "lod", "store.json", "preferences.json", ""), [](const auto& info) {
                             const std::string file = info.param;
                             return file.empty() ? "all" : file.substr(0, file.find('.'));
                         });

}  // namespace
}  // namespace orvalin
