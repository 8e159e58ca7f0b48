/*
 * Exercises file access on a real temporary folder. Writes go by way of a neighbouring name ending
 * in ".tmp", so a failure leaves the old content, and the tests obstruct that name to prove it.
 * Reads separate three outcomes: content, an empty result for a missing file, and a FileError for
 * something that exists but cannot be read. ReadOwn is stricter than Read and also refuses links.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/io/DiskFiles.hpp"
#include "support/TempFolder.hpp"

namespace orvalin {
namespace {

class DiskFilesTest : public testing::Test {
protected:
    TempFolder Folder;
    // Built from Folder, so it must be declared after it. The folders in between do not exist yet,
    // and Write has to create them.
    const std::string Path = Folder / "deep/er/save";
    DiskFiles Disk;
};

TEST_F(DiskFilesTest, WritesReplacesAppendsAndRemoves) {
    EXPECT_FALSE(Disk.Read(Path, kAnySize));
    const Bytes large(200'000, 7);
    Disk.Write(Path, large);
    EXPECT_EQ(Disk.Read(Path, kAnySize), large);

    Disk.Write(Path, AsBytes("ab"));
    Disk.Append(Path, AsBytes("c"));
    EXPECT_EQ(AsText(Disk.Read(Path, kAnySize).value()), "abc");
    EXPECT_EQ(Disk.Size(Path), 3u);

    Disk.Remove(Path);
    // Removing a file that is already gone must not throw.
    Disk.Remove(Path);
    // An empty folder also proves that no temporary file was left behind.
    EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::path(Path).parent_path()));
}

TEST_F(DiskFilesTest, AFailedWriteIsReportedAndLeavesTheOldContent) {
    Disk.Write(Path, AsBytes("old"));
    // A folder that is not empty now occupies the temporary name, so it can neither be opened as a
    // file nor simply unlinked.
    std::filesystem::create_directories(Path + ".tmp/in the way");
    EXPECT_THROW(Disk.Write(Path, AsBytes("new")), FileError);
    EXPECT_EQ(AsText(Disk.Read(Path, kAnySize).value()), "old");
    EXPECT_THROW(Disk.Write(Path + "/below", AsBytes("new")), FileError);
}

TEST_F(DiskFilesTest, WhatExistsButCannotBeReadIsAFailureNotAMissingFile) {
    Disk.Write(Path, AsBytes("12345"));
    EXPECT_EQ(AsText(Disk.Read(Path, 5).value()), "12345");
    // The size limit is inclusive: five bytes pass a limit of 5 and fail a limit of 4, rather than
    // being cut short.
    EXPECT_THROW(Disk.Read(Path, 4), FileError);

    // None of these may hang or fill the memory.
    const std::string folder = Folder / "folder", pipe = Folder / "pipe", endless = Folder / "endless";
    std::filesystem::create_directories(folder);
    // Opening a pipe that has no other end normally blocks, and /dev/zero never reports an end, so
    // a plain open and read would hang on one and grow without bound on the other.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", endless);
    for (const std::string& path : {folder, pipe, endless}) {
        EXPECT_THROW(Disk.Read(path, kAnySize), FileError) << path;
        EXPECT_THROW(Disk.Append(path, AsBytes("x")), FileError) << path;
    }
}

TEST_F(DiskFilesTest, AFileOfTheGamesOwnIsNeverReadThroughALinkNorTakenForMissing) {
    namespace fs = std::filesystem;
    const std::string outside = Folder / "outside", file = Folder / "file";
    Disk.Write(outside, AsBytes("precious"));
    fs::create_symlink(outside, Folder / "link");
    fs::create_symlink(Folder / "unmounted/upd", Folder / "dangling");
    fs::create_symlink(Folder / "link", Folder / "link to link");

    EXPECT_EQ(AsText(Disk.Read(Folder / "link", kAnySize).value()), "precious");
    for (const char* name : {"link", "dangling", "link to link"}) {
        // The message is checked too, because the dangling link could otherwise fail merely for
        // its absent target.
        EXPECT_THAT([&] { Disk.ReadOwn(Folder / name, kAnySize); },
                    testing::ThrowsMessage<FileError>(testing::HasSubstr("it is a link")))
            << name;
    }
    // A path through something that is no folder: Read takes it for missing, as a cache may.
    Disk.Write(file, AsBytes("a file"));
    EXPECT_FALSE(Disk.Read(file + "/upd", kAnySize));
    EXPECT_THROW(Disk.ReadOwn(file + "/upd", kAnySize), FileError);
    EXPECT_FALSE(Disk.ReadOwn(Folder / "absent", kAnySize));
    EXPECT_EQ(AsText(Disk.ReadOwn(file, kAnySize).value()), "a file");
}

TEST_F(DiskFilesTest, NeitherWritesNorAppendsFollowAPlantedLink) {
    const std::string outside = Folder / "outside";
    Disk.Write(outside, AsBytes("precious"));
    std::filesystem::create_directories(std::filesystem::path(Path).parent_path());
    std::filesystem::create_symlink(outside, Path + ".tmp");
    Disk.Write(Path, AsBytes("new"));
    EXPECT_EQ(AsText(Disk.Read(Path, kAnySize).value()), "new");

    const std::string log = Folder / "events.jsonl";
    std::filesystem::create_symlink(outside, log);
    EXPECT_THROW(Disk.Append(log, AsBytes("event")), FileError);
    // Covers both halves of the test: neither the write through the temporary name nor the append
    // reached the link's target.
    EXPECT_EQ(AsText(Disk.Read(outside, kAnySize).value()), "precious");
}

}  // namespace
}  // namespace orvalin
