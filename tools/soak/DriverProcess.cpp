/*
 * Runs the game as a child process and talks to it in lines over a socket pair, while inotify
 * reports changes in its data folder. The kill plan is checked only while ReadLine waits for an
 * answer, so a planned kill surfaces as an exception from Ask.
 */
#include "soak/DriverProcess.hpp"

#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <system_error>
#include <utility>

#include "soak/Finding.hpp"

namespace orvalin::soak {
namespace {

// Must hold at least one whole inotify event with the longest file name, or the read would fail.
constexpr std::size_t kBlockSize = 4096;

int Checked(int result, const char* what) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), what);
    return result;
}

/// With all three of its streams on the socket, so that a line of its log arrives in place of an answer.
pid_t Spawn(const std::string& program, const std::string& dataFolder, int socket) {
    const std::array<const char*, 8> arguments{
        program.c_str(), "--data-dir", dataFolder.c_str(), "--seed", "1", "--locale", "en_US", nullptr};
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 stay open in the new program, while the close-on-exec originals do
    // not.
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        ::posix_spawn_file_actions_adddup2(&actions, socket, stream);
    }
    pid_t process = 0;
    // The error comes as the return value and not in errno. The parent then closes its copy of the
    // child's end, without which a read would never see that the game has ended.
    const int error =
        ::posix_spawn(&process, program.c_str(), &actions, nullptr, const_cast<char**>(arguments.data()), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(socket);
    if (error != 0) throw std::system_error(error, std::generic_category(), program);
    return process;
}

}  // namespace

DriverProcess::DriverProcess(const std::string& program, const std::string& dataFolder, KillPlan plan)
    : _plan(plan), _watch(Checked(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK), "inotify")) {
    // The watch is set before the game is spawned, so its first changes count too.
    Checked(::inotify_add_watch(_watch, dataFolder.c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_FROM),
            "inotify");
    std::array<int, 2> ends{};
    Checked(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()), "socketpair");
    _socket = ends[0];
    _process = Spawn(program, dataFolder, ends[1]);
}

DriverProcess::~DriverProcess() {
    Kill();
    ::close(_socket);
    ::close(_watch);
}

std::string DriverProcess::Ask(const std::string& command) {
    const std::string line = command + '\n';
    // Should the game have ended, the reading tells.
    ::send(_socket, line.data(), line.size(), MSG_NOSIGNAL);
    std::string answer = ReadLine();
    Require(answer.starts_with(R"({"ok":true)"), "'{}' was answered with {}", command, answer);
    return answer;
}

// With a delay planned, the poll wakes every millisecond to look at the time; otherwise it sleeps
// until something arrives. File changes are counted before the socket is read, so a kill that is
// due wins over an answer still waiting there.
std::string DriverProcess::ReadLine() {
    while (_received.find('\n') == std::string::npos) {
        std::array<pollfd, 2> sources{{{_socket, POLLIN, 0}, {_watch, POLLIN, 0}}};
        ::poll(sources.data(), sources.size(), _plan.Delay ? 1 : -1);
        CountFileChanges();
        if (IsTimeToKill()) {
            Kill();
            throw Killed();
        }
        if (sources[0].revents == 0) continue;
        std::array<char, kBlockSize> block{};
        const ssize_t size = ::read(_socket, block.data(), block.size());
        Require(size > 0, "the game ended by itself");
        _received.append(block.data(), static_cast<std::size_t>(size));
    }
    const std::size_t end = _received.find('\n');
    // Keeps what follows the line for the next call: from "a\nb" it returns "a" and leaves "b".
    return std::exchange(_received, _received.substr(end + 1)).substr(0, end);
}

// The watch does not block: with nothing to read the size is -1 and the loop is skipped.
void DriverProcess::CountFileChanges() {
    alignas(inotify_event) std::array<char, kBlockSize> block{};
    const ssize_t size = ::read(_watch, block.data(), block.size());
    for (ssize_t at = 0; at < size;) {
        const auto& event = *reinterpret_cast<const inotify_event*>(block.data() + at);
        // Every save goes through a temporary file; the log of events does not.
        if (event.len > 0 && std::string_view(event.name).ends_with(".tmp")) ++_fileChanges;
        // Events vary in length, since each is followed by len bytes of name and padding.
        at += static_cast<ssize_t>(sizeof event + event.len);
    }
}

bool DriverProcess::IsTimeToKill() const {
    // One read can count several changes and step past the planned number, hence the comparison
    // with >=.
    return (_plan.FileChange && _fileChanges >= *_plan.FileChange) ||
           (_plan.Delay && std::chrono::steady_clock::now() - _start >= *_plan.Delay);
}

// Returns once the process is dead and reaped. Setting _process to 0 lets the destructor call this
// again without effect.
void DriverProcess::Kill() {
    if (_process == 0) return;
    ::kill(_process, SIGKILL);
    ::waitpid(std::exchange(_process, 0), nullptr, 0);
}

}  // namespace orvalin::soak
