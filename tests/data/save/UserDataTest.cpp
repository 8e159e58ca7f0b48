/*
 * Takes UserData through whole runs of the game on the files, clock and device of the test, and
 * checks its two files: upd, the user save, and lod, the queues of purchases and web requests. The
 * first call of User() loads or creates the data, a change marks it dirty, the checks at the end
 * of a frame in Play write it, and Restart begins a run that reads it back. Faults are set on
 * Outside.TheFiles and last until a test clears them, and TakeErrors hands over what was logged
 * meanwhile.
 */
#include <gmock/gmock.h>

#include "../DataTest.hpp"
#include "../codec/Hex.hpp"
#include "data/constant/Save.hpp"
#include "data/save/UserDataHooks.hpp"
#include "data/save/UserSaveFormat.hpp"

namespace orvalin::data {
namespace {

using PackedEncoding::Encode;

class UserDataTest : public DataTest {
protected:
    std::string Path(const std::string& name) const { return NextEnvironment.DataFolder + "/" + name; }
    std::optional<Bytes> File(const std::string& name) { return Outside.TheFiles.Read(Path(name), kAnySize); }
    void PutFile(const std::string& name, const Bytes& bytes) { Outside.TheFiles.Write(Path(name), bytes); }

    /// Makes writes to one file fail, and counts them.
    void FailWritesTo(const std::string& name) {
        // The path is worked out here once and kept in the callback, which stays in force until
        // FailsToWrite is set to nullptr.
        Outside.TheFiles.FailsToWrite = [this, failing = Path(name)](const std::string& path) {
            _failedWrites += path == failing;
            return path == failing;
        };
    }

    /// Frames that end as the application ends them.
    void Play(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            User().CheckDirtyUserData();
            User().CheckDirtyLocalOnlyData();
        }
    }

    static auto& Purchases() { return User().ThePackedLocalOnlyData.ThePackedMarketProductResultQueue.TheQueue; }
    static auto& Requests() { return User().ThePackedLocalOnlyData.TheWebAPIRequestQueue.TheQueue; }
    static void QueuePurchase() {
        Purchases().push_back({.product_dataid = "SHOP02"});
        // The push goes straight into the queue, so the data has to be marked dirty by hand or the
        // next check would not write it.
        User().DirtyLocalOnlyData();
    }

    int _failedWrites = 0;
};

TEST_F(UserDataTest, AFirstRunMakesBothSavesAtTheEndOfTheFrame) {
    std::string heard;
    // Both listeners are set before the first User(), which sets them off. The text they build
    // shows that the request sender comes first and that the gold can already be read when the
    // data is announced.
    UserDataHooks::Instance().InitializeRequestSender = [&] { heard += "sender, "; };
    UserData::DataLoadedEvent().Add([&] { heard += std::to_string(User().Gold()); });
    EXPECT_EQ(User().Personal().MUID(), Outside.TheDevice.Facts.UniqueId);
    EXPECT_EQ(heard, fmt::format("sender, {}", Constant::AppStartGoldQuantity));
    EXPECT_EQ(User().GameItemQuantity("ITM004"), Constant::GameItemAppStartCount);
    EXPECT_EQ(User().LogValue(Constant::InventoryItemLogID_SubscriptionOpenTimeStamp), Outside.TheClock.Today());
    // Creating the data writes nothing yet. That is left to the end of the frame.
    EXPECT_FALSE(File("upd"));

    Play();
    EXPECT_EQ(File("upd"), Encode(User().ThePackedUserData));
    // 83 is a map of three names, and each queue is 91 90, a record whose single field is an empty
    // array.
    EXPECT_EQ(File("lod"),
              Hex("83 AB'DataVersion' 03 B5'TheWebAPIRequestQueue' 9190 D921'ThePackedMarketProductResultQueue' 9190"));
    // Having no file at all is not damage, so no copy is set aside.
    EXPECT_FALSE(File("updbroken"));
}

TEST_F(UserDataTest, EveryChangeReachesTheNextRun) {
    // Each of these has to mark the data dirty by itself. They build on one another: the second
    // spends the starting gold and the 50 just added, and the rank needs the stage added before
    // it.
    const std::function<void()> changes[] = {
        [] { User().AddGold(50); },
        [] { EXPECT_TRUE(User().TrySpendGold(Constant::AppStartGoldQuantity + 50)); },
        [] { User().AddStars(3); },
        [] { User().AddGameItem("ITM002", -1); },
        [] { User().AddBall("BAL005"); },
        [] { User().Personal().SetSelectedBallID("BAL005"); },
        [] { User().Service().SetParadeRewardDay(2); },
        [] { User().AddStageInfo({.ID = "A1"}); },
        [] { User().FindStageInfo(0)->SetClearRank(3); },
        [] { User().SetBestScore(900); },
        [] { User().SetBestTurn(12); },
    };
    for (const auto& change : changes) {
        // Leaves nothing unsaved, so that the write after the change can come from that change
        // alone.
        Play();
        change();
        const Bytes changed = Encode(User().ThePackedUserData);
        Play();
        Restart();
        EXPECT_EQ(Encode(User().ThePackedUserData), changed) << "change " << &change - changes;
    }
    EXPECT_FALSE(User().TrySpendGold(1));
    EXPECT_EQ(User().Gold(), 0);
    EXPECT_EQ(User().Stars(), 3);
    EXPECT_EQ(User().GameItemQuantity("ITM002"), Constant::GameItemAppStartCount - 1);
    EXPECT_TRUE(User().OwnsBall("BAL005"));
    EXPECT_FALSE(User().OwnsBall("BAL006"));
    // Adding a stage that is already there returns the existing one with its rank, instead of
    // starting it afresh.
    EXPECT_EQ(User().AddStageInfo({.ID = "A1"}).ClearRank(), 3);
    EXPECT_EQ(User().ClearRank(0), 3);
    // There is no second stage, and its rank is 0 rather than an error.
    EXPECT_EQ(User().ClearRank(1), 0);
    EXPECT_EQ(User().BestScore(), 900);
    EXPECT_EQ(User().BestTurn(), 12);
}

TEST_F(UserDataTest, ABrokenUserSaveIsCopiedAsideAndTheQueuesSurvive) {
    User().AddGold(1);
    QueuePurchase();
    Play();
    // The real save without its last byte, so the damage shows only at the very end of reading.
    Bytes truncated = *File("upd");
    truncated.pop_back();

    // Each damage after the first is of the fresh save that replaced it, and the copies of all earlier ones stay.
    const Bytes damages[] = {truncated, Bytes(), Hex("C0"), Hex("80"), Hex("F3 9A 07 C1 DD 55"), Hex("C1")};
    // One name fewer than there are damages. Once updbroken5 is taken no further copy is made, so
    // the sixth damage is replaced without one.
    const char* copies[] = {"updbroken", "updbroken2", "updbroken3", "updbroken4", "updbroken5"};
    for (const Bytes& broken : damages) {
        PutFile("upd", broken);
        Restart();
        Play();
        EXPECT_EQ(User().Gold(), Constant::AppStartGoldQuantity);
        EXPECT_EQ(File("upd"), Encode(User().ThePackedUserData));
        // The purchase is in lod, so replacing upd again and again must not touch it.
        EXPECT_EQ(Purchases().size(), 1u);
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::StartsWith("Broken kRawDataPath data.")));
    }
    for (std::size_t i = 0; i < std::size(copies); ++i) EXPECT_EQ(File(copies[i]), damages[i]) << copies[i];
    EXPECT_FALSE(File("updbroken6"));
}

TEST_F(UserDataTest, ASaveThatCannotBeReadStopsTheGameAndIsNeverWrittenOver) {
    User().AddGold(4800);
    Play();
    // Ends the run before the files are tampered with, so that the next User() has to load them.
    UserData::DestroySingleton();
    const Bytes saves[] = {*File("upd"), *File("lod")};

    // One byte more than 16 MiB, which is the largest size that is still read.
    const Bytes tooLarge((16 << 20) + 1, 0xC0);
    for (const std::string name : {"upd", "lod"}) {
        for (const bool isTooLarge : {false, true}) {
            SCOPED_TRACE(name + (isTooLarge ? " too large" : " unreadable"));
            // Taken before the fault is set, since the file cannot be read while it lasts.
            const std::optional<Bytes> kept = File(name);
            if (isTooLarge) {
                PutFile(name, tooLarge);
            } else {
                Outside.TheFiles.FailsToRead = [path = Path(name)](const std::string& read) { return read == path; };
            }
            // Moving the file away would lose what it holds.
            EXPECT_THAT([] { User(); }, testing::ThrowsMessage<FatalError>(testing::Not(testing::HasSubstr("move"))));
            // The failed load leaves no half-made instance behind, so the next User() tries again
            // from the start.
            EXPECT_TRUE(UserData::IsInstanceNull());
            // A file that could not be read is not known to be broken, so it is not treated as
            // such and no copy appears.
            EXPECT_FALSE(File(name + "broken"));

            Outside.TheFiles.FailsToRead = nullptr;
            if (isTooLarge) {
                EXPECT_EQ(File(name)->size(), tooLarge.size());
            }
            // Puts the good bytes back, so that the next round has a single fault.
            PutFile(name, *kept);
        }
    }
    Restart();
    Play();
    EXPECT_EQ(User().Gold(), Constant::AppStartGoldQuantity + 4800);
    // After four refused starts both files still have the bytes they had before the first.
    EXPECT_EQ(File("upd"), saves[0]);
    EXPECT_EQ(File("lod"), saves[1]);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(UserDataTest, NeitherSaveIsOverwrittenUntilItsBrokenCopyIsMade) {
    const Bytes broken = Hex("DE AD");
    for (const std::string name : {"upd", "lod"}) {
        PutFile(name, broken);
        // While the copy fails, the broken file is the one place that still holds the old bytes.
        // Neither the frames nor the save at quit may replace it.
        FailWritesTo(name + "broken");
        Restart();
        Play(2 * Time::kFrameRate);
        EXPECT_FALSE(User().SaveBeforeQuit());
        EXPECT_EQ(File(name), broken);

        Outside.TheFiles.FailsToWrite = nullptr;
        // Two seconds are enough for another attempt, which makes the copy first and then lets the
        // fresh save take the place of the broken one.
        Play(2 * Time::kFrameRate);
        EXPECT_EQ(File(name + "broken"), broken);
        EXPECT_NE(File(name), broken);
        EXPECT_FALSE(TakeErrors().empty());

        // Damage to the fresh file that replaced it gets a copy of its own.
        const Bytes later = Hex("C1");
        PutFile(name, later);
        Restart();
        Play();
        EXPECT_EQ(File(name + "broken"), broken);
        EXPECT_EQ(File(name + "broken2"), later);
        TakeErrors();
    }
}

TEST_F(UserDataTest, NoSaveIsWrittenLargerThanItCanBeReadBackAndNoPurchaseIsLost) {
    QueuePurchase();
    Play();
    const Bytes userSave = *File("upd");

    // The oldest requests make room; the purchases never do.
    const std::string body(9 << 20, 'x');
    // Two bodies of 9 MiB come to 18 and exceed the 16 MiB that can be read back, while one of
    // them fits.
    for (const char* url : {"oldest", "newest"}) Requests().push_back({url, "POST", body});
    QueuePurchase();
    // Nor is a user save written that could not be read back.
    User().AddBall(std::string(5 << 20, 'B'));
    Play();
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("is not saved")));
    EXPECT_EQ(File("upd"), userSave);
    EXPECT_EQ(Purchases().size(), 2u);

    // Takes the huge ball out again. The list is changed directly, so PropertyChanged has to
    // announce it.
    User().Inventory().UnifiedInventoryDict[UnifiedInventoryItemType::BallInventory].pop_back();
    User().PropertyChanged();
    Play(2 * Time::kFrameRate);
    Restart();
    EXPECT_EQ(Purchases().size(), 2u);
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests().front().URL, "newest");
    EXPECT_LE(File("lod")->size(), std::size_t{16 << 20});
}

TEST_F(UserDataTest, AFailedWriteIsTriedOnceASecondAndAgainAtQuit) {
    Play();
    FailWritesTo("upd");
    User().AddGold(1);
    // Attempts fall at the start, after one second and after two, which makes three in two and a
    // half seconds instead of one in every frame.
    Play(Time::kFrameRate * 5 / 2);
    EXPECT_EQ(_failedWrites, 3);
    EXPECT_TRUE(User().IsDirtyUserData);

    Outside.TheFiles.FailsToWrite = nullptr;
    // Quitting does not wait for the next attempt to fall due.
    EXPECT_TRUE(User().SaveBeforeQuit());
    Restart();
    EXPECT_EQ(User().Gold(), Constant::AppStartGoldQuantity + 1);
}

TEST_F(UserDataTest, WhenSavedWaitsForBothFiles) {
    for (const char* name : {"upd", "lod"}) {
        int calls = 0;
        // One file fails while the other can be written, so a callback that waited for just one of
        // them would already have run in one of the two rounds.
        FailWritesTo(name);
        User().AddGold(1);
        QueuePurchase();
        User().WhenSaved([&] { ++calls; });
        Play(2 * Time::kFrameRate);
        EXPECT_EQ(calls, 0) << name;

        Outside.TheFiles.FailsToWrite = nullptr;
        Play(2 * Time::kFrameRate);
        // Once both are written the callback runs, and it does not run again in the frames that
        // follow.
        EXPECT_EQ(calls, 1) << name;
    }
}

TEST_F(UserDataTest, OldLocalOnlySavesAreUpgradedAndUnknownOnesKeepTheirVersion) {
    // Versions 1 and 2 become 3. Version 7 is not known and is kept, as raising or lowering it
    // would misstate what the file is.
    for (const auto& [before, after] : {std::pair{1, 3}, {2, 3}, {7, 7}}) {
        PackedLocalOnlyData save{.DataVersion = before};
        save.TheWebAPIRequestQueue.TheQueue = {{"first", "POST", "{}"}, {"second", "POST", ""}};
        PutFile("lod", Encode(save));
        Restart();
        Play();
        // The version is the one thing that may differ: both requests have to come through in
        // their order, the empty body included.
        save.DataVersion = after;
        EXPECT_EQ(File("lod"), Encode(save));
    }
}

TEST_F(UserDataTest, ARestoreReplacesTheSaveButNotAnUnwrittenPurchase) {
    // Taken before the gold is added, so restoring it brings back the starting amount. C9 opens
    // the compressed envelope, unlike the plain bytes of upd.
    const Bytes blob = User().GetThePackedUserData();
    EXPECT_EQ(blob.front(), 0xC9);
    User().AddGold(1);
    Play();
    // No frame follows, so this purchase exists in memory alone. A restore that read lod again
    // would lose it.
    QueuePurchase();

    User().LoadRawDataExternal(blob);
    EXPECT_EQ(User().Gold(), Constant::AppStartGoldQuantity);
    EXPECT_EQ(Purchases().size(), 1u);
    // The restored data is not in the file yet and has to be written like any other change.
    EXPECT_TRUE(User().IsDirtyUserData);
}

TEST_F(UserDataTest, AnUnusableRestoreChangesNothing) {
    User().AddGold(1);
    Play();
    UserData::DataLoadedEvent().Add([] { ADD_FAILURE() << "nothing was loaded"; });
    // Nothing at all, a null, and a record that can be decoded but lacks the parts a save must
    // have.
    for (const Bytes& bytes : {Bytes(), Hex("C0"), Encode(PackedUserData{})}) {
        EXPECT_FALSE(User().CheckRawCompressDataExternal(bytes));
        EXPECT_THAT(TakeErrors(), testing::Contains("null == tempRawData"));
        EXPECT_THROW(User().LoadRawDataExternal(bytes), DecodeError);
    }
    // A good save passes the check, even as plain bytes without the envelope. Checking does not
    // load it, so the gold and the saved state stay as they were.
    EXPECT_TRUE(User().CheckRawCompressDataExternal(*File("upd")));
    EXPECT_EQ(User().Gold(), Constant::AppStartGoldQuantity + 1);
    EXPECT_TRUE(User().IsSaved());
}

}  // namespace
}  // namespace orvalin::data
