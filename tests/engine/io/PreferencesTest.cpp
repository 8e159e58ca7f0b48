#include "engine/io/Preferences.hpp"
#include "support/EngineTest.hpp"

namespace orvalin {
namespace {

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, WhatAFrameSetSurvivesAKill) {
    Preferences::Instance().SetInt("count", -3);
    Preferences::Instance().SetString("name", "한\"글");
    Frames(1);
    Restart();
    EXPECT_EQ(Preferences::Instance().GetInt("count"), -3);
    EXPECT_EQ(Preferences::Instance().GetString("name"), "한\"글");
    EXPECT_EQ(Preferences::Instance().GetInt("name", 7), 7);
}

TEST_F(PreferencesTest, ADamagedFileOrValueReadsAsMissing) {
    for (const char* content : {"", R"({"a": 1)", "[1]", R"({"a": 1.5})", R"({"a": 4294967297})"}) {
        Outside.TheFiles.Write("/dev/null/file", AsBytes(content));
        EXPECT_FALSE(Preferences(Outside.TheFiles, "/dev/null/file").Has("a")) << content;
    }
}

TEST_F(PreferencesTest, AFailedWriteIsRetriedButNotInEveryFrame) {
    Outside.TheFiles.FailsToWrite = [](const std::string&) { return true; };
    Preferences::Instance().SetInt("count", 1);
    RunFor(0.5f);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));

    Outside.TheFiles.FailsToWrite = nullptr;
    RunFor(1);
    Restart();
    EXPECT_EQ(Preferences::Instance().GetInt("count"), 1);
}

}  // namespace
}  // namespace orvalin
