#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/DiskFiles.hpp"
#include "support/TempFolder.hpp"

namespace orvalin {
namespace {

class DiskFilesTest : public testing::Test {
protected:
    TempFolder Folder;
    const std::string Path = Folder / "deep/er/save";
    DiskFiles Disk;
};

TEST_F(DiskFilesTest, WritesReplacesAppendsAndRemoves) {
    EXPECT_FALSE(Disk.Read(Path));
    const Bytes large(200'000, 7);
    Disk.Write(Path, large);
    EXPECT_EQ(Disk.Read(Path), large);

    Disk.Write(Path, AsBytes("ab"));
    Disk.Append(Path, AsBytes("c"));
    EXPECT_EQ(AsText(Disk.Read(Path).value()), "abc");
    EXPECT_EQ(Disk.Size(Path), 3u);

    Disk.Remove(Path);
    Disk.Remove(Path);
    EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::path(Path).parent_path()));
}

TEST_F(DiskFilesTest, AFailedWriteIsReportedAndLeavesTheOldContent) {
    Disk.Write(Path, AsBytes("old"));
    std::filesystem::create_symlink("/dev/full", Path + ".tmp");
    EXPECT_THROW(Disk.Write(Path, AsBytes("new")), FileError);
    EXPECT_EQ(AsText(Disk.Read(Path).value()), "old");
    EXPECT_THROW(Disk.Write(Path + "/below", AsBytes("new")), FileError);
}

TEST_F(DiskFilesTest, WhatExistsButCannotBeReadIsAFailureNotAMissingFile) {
    std::filesystem::create_directories(Path);
    EXPECT_THROW(Disk.Read(Path), FileError);
}

}  // namespace
}  // namespace orvalin
