/*
 * Checks how `RunProgram` turns the end of a program into an exit code, a line on standard error
 * and, for the game, a message box. `RunWithBoxes` passes it a body that returns or throws and
 * gathers all three in an `Outcome`. `NotedBoxes` records the boxes, so no desktop is needed.
 */
#include <gmock/gmock.h>

#include "app/Identity.hpp"
#include "app/RunProgram.hpp"
#include "app/StartError.hpp"

namespace orvalin::app {
namespace {

using testing::HasSubstr;

/// Takes note of each box asked for, in place of the desktop.
class NotedBoxes final : public platform::MessageBox {
public:
    bool Show(const std::string& title, const std::string& text) override {
        Shown.push_back(title + " | " + text);
        return true;
    }

    std::vector<std::string> Shown;
};

struct Outcome {
    int ExitCode;
    std::string Errors;
    std::vector<std::string> Boxes;
};

// Puts the program's name in front, so tests list only the options. Standard output is captured to
// keep it out of the test's own and is then dropped.
Outcome RunWithBoxes(Program program, std::vector<const char*> argv, const std::function<void(const Options&)>& body) {
    argv.insert(argv.begin(), NameOf(program));
    NotedBoxes boxes;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int exitCode = RunProgram(program, static_cast<int>(argv.size()), argv.data(), body, boxes);
    testing::internal::GetCapturedStdout();
    return {exitCode, testing::internal::GetCapturedStderr(), boxes.Shown};
}

// The message has a line break in it, which must come out as a space to keep the report on one
// line.
void Stop(const Options&) {
    throw StartError("Could not read 'data/upd': Is a directory.\nThe game stops rather than write over it");
}

TEST(RunProgramTest, TheGameShowsItsStopLineInABoxAsWellAsOnStandardError) {
    const Outcome stopped = RunWithBoxes(Program::Game, {}, Stop);
    const std::string line = "Could not read 'data/upd': Is a directory. The game stops rather than write over it";
    EXPECT_EQ(stopped.ExitCode, EXIT_FAILURE);
    EXPECT_EQ(stopped.Errors, "orvalin: " + line + "\n");
    EXPECT_THAT(stopped.Boxes, testing::ElementsAre(std::string(kAppTitle) + " | " + line));

    // The body must not run when the options are refused, and would fail the test if it did.
    const Outcome refused = RunWithBoxes(Program::Game, {"--seed", "-1"}, [](const Options&) { FAIL() << "started"; });
    EXPECT_EQ(refused.ExitCode, EXIT_FAILURE);
    EXPECT_THAT(refused.Boxes, testing::ElementsAre(HasSubstr("--seed needs a whole number")));

    // An exception other than `StartError` must be reported in the same way, not end the process.
    const Outcome failed = RunWithBoxes(Program::Game, {}, [](const Options&) { throw std::bad_alloc(); });
    EXPECT_EQ(failed.ExitCode, EXIT_FAILURE);
    EXPECT_THAT(failed.Boxes, testing::ElementsAre(HasSubstr("bad_alloc")));
}

TEST(RunProgramTest, NoBoxForTheDriverNorForAStopThePlayerAskedFor) {
    const Outcome driver = RunWithBoxes(Program::Driver, {}, Stop);
    EXPECT_EQ(driver.ExitCode, EXIT_FAILURE);
    EXPECT_THAT(driver.Errors, HasSubstr("orvalin-drive: Could not read"));
    EXPECT_THAT(driver.Boxes, testing::IsEmpty());

    // These also end before the body runs, but as a success.
    for (const char* asked : {"--help", "--version"}) {
        SCOPED_TRACE(asked);
        const Outcome outcome = RunWithBoxes(Program::Game, {asked}, [](const Options&) { FAIL() << "started"; });
        EXPECT_EQ(outcome.ExitCode, EXIT_SUCCESS);
        EXPECT_THAT(outcome.Boxes, testing::IsEmpty());
    }

    EXPECT_THAT(RunWithBoxes(Program::Game, {}, [](const Options&) {}).Boxes, testing::IsEmpty());
}

}  // namespace
}  // namespace orvalin::app
