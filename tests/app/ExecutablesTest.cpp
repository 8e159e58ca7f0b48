/*
 * Starts the built game and driver as separate processes and judges them by exit code, output,
 * errors and the files they leave. `Run` goes through the shell in a temporary folder that also
 * serves as the home, so relative paths in arguments and expectations mean the same place.
 * `ExpectRefusal` builds on it for starts that must fail. The refusal tests also look at the disk,
 * because a refused start must not harm or create a save.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "data/codec/PackedEncoding.hpp"
#include "data/tables/BlockData.hpp"
#include "engine/io/DiskFiles.hpp"
#include "platform/desktop/DataFolderLock.hpp"
#include "support/TempFolder.hpp"

namespace orvalin::app {
namespace {

using testing::HasSubstr;

/// Runs the real programs in a folder that is also their home, without a display.
class ExecutablesTest : public testing::Test {
protected:
    struct Outcome {
        int ExitCode;
        std::string Output;
        std::string Errors;
    };

    // Input and both outputs pass through the files `in`, `out` and `err`, which the next call
    // overwrites. The display variables are removed so that no window can open, and the XDG ones
    // so that the default data folder falls under the given HOME. As the input is a file, the
    // program meets its end after the last line.
    Outcome Run(std::string_view program, std::string_view arguments, std::string_view input = "") {
        Write("in", input);
        const std::string command = fmt::format(
            "cd '{0}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_DATA_HOME -u XDG_CACHE_HOME "
            "HOME='{0}' '{1}' {2} <in >out 2>err",
            Folder.Path().string(), program, arguments);
        const int status = std::system(command.c_str());
        return {WEXITSTATUS(status), Read("out"), Read("err")};
    }

    // A refusal is exit code 1, nothing on standard output, and exactly one line of errors. The
    // pattern must match the whole text, so a second line fails it. Its start fits the names of
    // both programs, `orvalin` and `orvalin-drive`.
    void ExpectRefusal(std::string_view program, std::string_view arguments, const char* words,
                       std::string_view input = "") {
        SCOPED_TRACE(fmt::format("{} {}", program, arguments));
        const Outcome outcome = Run(program, arguments, input);
        EXPECT_EQ(outcome.ExitCode, 1);
        EXPECT_EQ(outcome.Output, "");
        EXPECT_THAT(outcome.Errors, testing::MatchesRegex("orvalin[^\n]*\n"));
        EXPECT_THAT(outcome.Errors, HasSubstr(words));
    }

    void Write(const char* name, std::string_view text) { DiskFiles().Write(Folder / name, AsBytes(text)); }
    std::string Read(const char* name) {
        return std::string(AsText(DiskFiles().Read(Folder / name, kAnySize).value()));
    }

    // The fixture is built anew for each test, so no test sees another's files.
    TempFolder Folder;
};

TEST_F(ExecutablesTest, BadInputGetsOneLineAndAFailure) {
    Write("broken.toml", "\n[servers\n");
    Write("unknown.toml", "[servers]\ngmae = ''");
    Write("quoted.toml", "ads.banner = 'true'");
    Write("number.toml", "cloud.folder = 3");
    // Held until the test ends, so that the programs find the folder in use when they are given
    // `--data-dir busy`.
    const platform::DataFolderLock otherCopy(Folder / "busy");
    // Nor does that let a second copy in.
    std::filesystem::remove(Folder / "busy/lock");

    // Each pair is the arguments and words that the error must contain. Several lie just past an
    // edge: port 65536 is one above the highest, a width of 0 is no size, and 30 February is well
    // formed but not a date. `busy` also serves as a folder given where a settings file is needed.
    const std::pair<const char*, const char*> cases[] = {
        {"--colour", "--colour"},
        {"--size 720", "such as 720x1280"},
        {"--size 0x1280", "such as 720x1280"},
        {"--seed -1", "--seed needs a whole number"},
        {"--locale korean", "such as ko_KR"},
        {"--now 2026-02-30T10:00:00", "--now"},
        {"--set ads.banner", "KEY=VALUE"},
        {"--set ads.baner=true", "no setting 'ads.baner'"},
        {"--set ads.banner=yes", "true or false"},
        {"--set servers.banner_port=65536", "from 1 to 65535"},
        {"--set servers.game=file:///etc", "http or https"},
        {"--settings absent.toml", "no settings file 'absent.toml'"},
        {"--settings busy", "check --settings"},
        {"--settings broken.toml", "broken.toml:2:"},
        {"--settings unknown.toml", "unknown.toml:2: there is no setting 'servers.gmae'"},
        {"--settings quoted.toml", "without quotes"},
        {"--settings number.toml", "must be a text"},
        {"--resources absent", "check --resources"},
        {"--data-dir ''", "--data-dir needs a value"},
        {"--data-dir broken.toml/data", "Could not create the data folder"},
        {"--data-dir /proc", "Could not write to the data folder"},
        {"--data-dir busy", "already running"},
    };
    // The game has no display here either, so getting these words shows that the options are
    // checked before the display is.
    for (const char* program : {ORVALIN_GAME, ORVALIN_DRIVE}) {
        for (const auto& [arguments, words] : cases) ExpectRefusal(program, arguments, words);
    }
}

TEST_F(ExecutablesTest, AKeptFileThatCannotBeReadStopsTheStartAndStaysAsItIs) {
    namespace fs = std::filesystem;
    const fs::path elsewhere = Folder / "elsewhere";
    Write("elsewhere", "kept");
    for (const char* name : {"upd", "lod", "preferences.json", "store.json"}) {
        // A link that leads nowhere stands for a folder on a drive that is not there yet.
        for (const std::string_view kind : {"folder", "pipe", "endless", "dangling", "link"}) {
            // One data folder for each pairing, such as `upd-pipe`, so that a single bad file is
            // present at a time.
            const fs::path data = Folder / fmt::format("{}-{}", name, kind), file = data / name;
            fs::create_directories(data);
            if (kind == "folder") fs::create_directory(file);
            if (kind == "pipe") {
                // Opening a pipe that has no writer normally blocks, so a program that simply read
                // it would hang the test.
                ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
            }
            // This file never ends, so reading until the end would not finish.
            if (kind == "endless") fs::create_symlink("/dev/zero", file);
            if (kind == "dangling") fs::create_symlink(Folder / "unmounted" / name, file);
            if (kind == "link") fs::create_symlink(elsewhere, file);
            // The driver would answer the `ready` line on standard output, which must stay empty,
            // so the stop has to come before any command runs.
            ExpectRefusal(ORVALIN_DRIVE, fmt::format("--data-dir '{}'", data.string()), "rather than write over it",
                          "ready\n");
            // `symlink_status` looks at the link itself. Following it would report the target, and
            // for the dangling link nothing at all.
            EXPECT_EQ(fs::symlink_status(file).type(), kind == "folder" ? fs::file_type::directory
                                                       : kind == "pipe" ? fs::file_type::fifo
                                                                        : fs::file_type::symlink);
            // Nor may the file be set aside under a new name, such as `updbroken`.
            EXPECT_FALSE(fs::exists(data / (std::string(name) + "broken")));
        }
    }
    EXPECT_EQ(Read("elsewhere"), "kept");
}

TEST_F(ExecutablesTest, TheGameNeedsADisplayAndItsResources) {
    ExpectRefusal(ORVALIN_GAME, "", "no display");

    std::filesystem::create_directory(Folder / "bin");
    // The copy stands alone in a new `bin`, away from the installed resources. There is no display
    // here either, so the missing resources are reported first.
    std::filesystem::copy(ORVALIN_GAME, Folder / "bin/orvalin");
    ExpectRefusal("bin/orvalin", "", "install the game again");
}

TEST_F(ExecutablesTest, ADamagedTableOrABrickWithoutItsPictureStopsTheStartBeforeThereIsASave) {
    const Bytes blocks = DiskFiles().Read(std::string(ORVALIN_RESOURCES) + "/Tables/Blocks", kAnySize).value();
    auto kinds = data::PackedEncoding::Decode<data::BlockDataCollection>(blocks).value();
    kinds.BuildDataDict();
    // Changes one row in a copy of the real table and packs it again, so the picture is the only
    // thing wrong. `DataDict` gives the row's index for an id.
    const auto withoutPicture = [&](std::string_view id) {
        data::BlockDataCollection changed = kinds;
        changed.DataArray.at(kinds.DataDict.at(std::string(id))).ResourcePath = "Nowhere/None";
        return data::PackedEncoding::Encode(changed);
    };
    // The table is cut in half, then broken in its first row, then in a later one whose number is
    // looked up, so the check must go beyond row 0.
    const std::pair<Bytes, std::string> cases[] = {
        {Bytes(blocks.begin(), blocks.begin() + static_cast<std::ptrdiff_t>(blocks.size() / 2)),
         "Tables/Blocks: packed data is malformed"},
        {withoutPicture("BLK001"), "Tables/Blocks, row 0 (BLK001): there is no template Nowhere/None"},
        {withoutPicture("BLK044"), fmt::format("Tables/Blocks, row {} (BLK044)", kinds.DataDict.at("BLK044"))},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::filesystem::path resources = Folder / fmt::format("resources{}", i);
        std::filesystem::create_directories(resources / "Tables");
        DiskFiles().Write(resources / "Tables/Blocks", cases[i].first);
        ExpectRefusal(ORVALIN_DRIVE, fmt::format("--resources '{}' --data-dir data", resources.string()),
                      cases[i].second.c_str(), "ready\n");
        // `data` is relative to the folder that the program runs in, and the cases share it, so a
        // save from any of them would show here.
        EXPECT_FALSE(std::filesystem::exists(Folder / "data/upd"));
    }
}

TEST_F(ExecutablesTest, HelpAndVersionSucceedAndTouchNothing) {
    const Outcome help = Run(ORVALIN_GAME, "--help");
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_THAT(help.Output, testing::AllOf(HasSubstr("--data-dir"), HasSubstr("servers.game")));
    EXPECT_THAT(Run(ORVALIN_DRIVE, "--version").Output, testing::MatchesRegex("orvalin-drive [0-9.]+\n"));
    // The default data folder lies under `.local`, so its absence shows that neither call created
    // one.
    EXPECT_FALSE(std::filesystem::exists(Folder / ".local"));
}

TEST_F(ExecutablesTest, TheDriverAnswersEachLineAndKeepsItsDataInTheUsersFolder) {
    // Four lines get three answers: the empty one is passed over, the carriage return is dropped
    // from `dance`, and the last line runs although no newline ends it. The rest of the `shot`
    // line is the file name, space included.
    const Outcome outcome = Run(ORVALIN_DRIVE, "", "frames 2\n\ndance\r\nshot a picture.png");
    EXPECT_EQ(outcome.ExitCode, 0);
    EXPECT_EQ(outcome.Output,
              "{\"ok\":true}\n{\"ok\":false,\"error\":\"there is no command 'dance'\"}\n{\"ok\":true}\n");
    EXPECT_THAT(Read("a picture.png"), testing::StartsWith("\x89PNG"));
    EXPECT_TRUE(std::filesystem::exists(Folder / ".local/share/orvalin/device-id"));
}

}  // namespace
}  // namespace orvalin::app
