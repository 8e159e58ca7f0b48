/*
 * Checks that preferences reach storage without an explicit save and that damaged, unreadable or
 * unwritable files do not cost the player data. Damaged content is copied aside before it is
 * replaced, while a file that cannot be read at all stops the program. The tests inject failures
 * through the fake file system's hooks and then build a fresh Preferences to see what was kept.
 */
#include "engine/io/Preferences.hpp"
#include "support/EngineTest.hpp"

namespace orvalin {
namespace {

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, WhatAFrameSetSurvivesAKill) {
    Preferences::Instance().SetInt("count", -3);
    // The quote needs escaping in JSON and the other characters are multi-byte UTF-8, so both must
    // survive the round trip.
    Preferences::Instance().SetString("name", "한\"글");
    Frames(1);
    Restart();
    EXPECT_EQ(Preferences::Instance().GetInt("count"), -3);
    EXPECT_EQ(Preferences::Instance().GetString("name"), "한\"글");
    // A value of another type counts as missing and yields the default.
    EXPECT_EQ(Preferences::Instance().GetInt("name", 7), 7);
}

TEST_F(PreferencesTest, ADamagedFileOrValueReadsAsMissing) {
    // 4294967297 is 2^32 + 1, which would turn into 1 if it were cut to 32 bits.
    for (const char* content : {"", R"({"a": 1)", "[1]", R"({"a": 1.5})", R"({"a": 4294967297})"}) {
        Outside.TheFiles.Write("/dev/null/file", AsBytes(content));
        EXPECT_FALSE(Preferences(Outside.TheFiles, "/dev/null/file").Has("a")) << content;
    }
}

TEST_F(PreferencesTest, ADamagedFileIsCopiedAsideBeforeItIsReplaced) {
    const std::string path = "/dev/null/preferences.json", damaged = R"({"MainMenuFreeGold": 1, "LASTLANGUAGE": "k)";
    Outside.TheFiles.Write(path, AsBytes(damaged));
    // Fails just the copy aside, so Flush has to give up before it touches the original.
    Outside.TheFiles.FailsToWrite = [&](const std::string& written) { return written == path + "broken"; };
    Preferences preferences(Outside.TheFiles, path);
    preferences.SetInt("IsSFX", 0);
    EXPECT_FALSE(preferences.Flush());
    EXPECT_EQ(AsText(*Outside.TheFiles.Read(path, kAnySize)), damaged);

    Outside.TheFiles.FailsToWrite = nullptr;
    EXPECT_TRUE(preferences.Flush());
    EXPECT_EQ(AsText(*Outside.TheFiles.Read(path + "broken", kAnySize)), damaged);
    EXPECT_EQ(Preferences(Outside.TheFiles, path).GetInt("IsSFX", 1), 0);

    Outside.TheFiles.Write(path, AsBytes("{"));
    // The name "broken" is taken by the first copy, so the second damaged file must go to
    // "broken2" instead of overwriting it.
    Preferences(Outside.TheFiles, path).Flush();
    EXPECT_EQ(AsText(*Outside.TheFiles.Read(path + "broken", kAnySize)), damaged);
    EXPECT_EQ(AsText(*Outside.TheFiles.Read(path + "broken2", kAnySize)), "{");
    TakeErrors();
}

TEST_F(PreferencesTest, AFileThatCannotBeReadIsFatalAndKept) {
    const std::string path = "/dev/null/preferences.json";
    Outside.TheFiles.Write(path, AsBytes(R"({"MainMenuFreeGold": 1})"));
    Outside.TheFiles.FailsToRead = [&](const std::string& read) { return read == path; };
    EXPECT_THROW(Preferences(Outside.TheFiles, path), FatalError);

    Outside.TheFiles.FailsToRead = nullptr;
    // One byte more than 1 MiB. Too large counts as unreadable rather than damaged, so no copy
    // aside is made.
    Outside.TheFiles.Write(path, Bytes((1 << 20) + 1, ' '));
    EXPECT_THROW(Preferences(Outside.TheFiles, path), FatalError);
    EXPECT_FALSE(Outside.TheFiles.Exists(path + "broken"));
}

TEST_F(PreferencesTest, AFailedWriteIsRetriedButNotInEveryFrame) {
    Outside.TheFiles.FailsToWrite = [](const std::string&) { return true; };
    Preferences::Instance().SetInt("count", 1);
    RunFor(0.5f);
    // Half a second spans many frames, yet a single error shows that the write is not attempted in
    // each of them.
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));

    Outside.TheFiles.FailsToWrite = nullptr;
    RunFor(1);
    Restart();
    EXPECT_EQ(Preferences::Instance().GetInt("count"), 1);
}

}  // namespace
}  // namespace orvalin
