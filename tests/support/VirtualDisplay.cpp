/*
 * Looks for Xvfb on the PATH, and runs it as a child process for as long as the object lives. The
 * constructor blocks until the server reports its display number through a pipe, so the name is
 * ready for clients as soon as the object exists. The destructor ends the server and reaps it.
 */
#include "support/VirtualDisplay.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <vector>

namespace orvalin {
namespace {

constexpr const char* kServer = "Xvfb";

}  // namespace

bool VirtualDisplay::IsInstalled() {
    const char* const path = std::getenv("PATH");
    for (std::string_view rest = path ? path : ""; !rest.empty();) {
        // For "/usr/bin:/bin", the first round takes 8 characters and drops 9 with the colon; the
        // second takes 4 and drops 4, which ends the loop.
        const std::size_t end = std::min(rest.find(':'), rest.size());
        std::error_code ignored;
        if (std::filesystem::exists(std::filesystem::path(rest.substr(0, end)) / kServer, ignored)) return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

VirtualDisplay::VirtualDisplay(int width, int height) {
    // The server picks a free number itself, and writes it to the pipe once it takes clients.
    int ends[2];
    if (::pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    ::fcntl(ends[0], F_SETFD, FD_CLOEXEC);
    std::vector<std::string> words{
        kServer,     "-displayfd", std::to_string(ends[1]),
        "-screen",   "0",          std::to_string(width) + "x" + std::to_string(height) + "x24",
        "-nolisten", "tcp",        "-noreset"};
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int code = ::posix_spawnp(&_server, kServer, &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    // posix_spawnp returns the error rather than setting errno.
    if (code != 0) {
        ::close(ends[0]);
        throw std::system_error(code, std::generic_category(), kServer);
    }

    // This process has closed its write end by now, so a server that exits without a number ends
    // the read instead of hanging it.
    std::string number;
    char letter = 0;
    while (::read(ends[0], &letter, 1) == 1 && letter != '\n') number += letter;
    ::close(ends[0]);
    // The destructor does not run when a constructor throws, so the child is ended and reaped
    // here.
    if (number.empty()) {
        ::kill(_server, SIGTERM);
        ::waitpid(_server, nullptr, 0);
        throw std::runtime_error("The virtual X server did not start");
    }
    _name = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
    ::kill(_server, SIGTERM);
    ::waitpid(_server, nullptr, 0);
}

}  // namespace orvalin
