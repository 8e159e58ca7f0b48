// The linker sends the game's calls of these system functions here (see --wrap in CMakeLists.txt).

#include "soak/DiskFault.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <optional>

// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
int __real_open(const char* path, int flags, ...);
ssize_t __real_write(int descriptor, const void* data, std::size_t size);
int __real_fsync(int descriptor);
int __real_close(int descriptor);
int __real_rename(const char* from, const char* to);
}

namespace orvalin {
namespace {

using enum DiskFault::Step;

struct Plan {
    std::string TemporaryName;
    DiskFault::Step Step;
    int GoodWrites = 0;
    /// Whether the file that was last opened for replacing is one to fail.
    bool IsAimed = false;
    int Descriptor = -1;
    bool IsDiskFull = false;
    bool HasStruck = false;
};

thread_local std::optional<Plan> plan;

bool Strikes(DiskFault::Step step) {
    const bool strikes = plan && plan->IsAimed && plan->Step == step;
    if (strikes) plan->HasStruck = true;
    return strikes;
}

bool IsTheFile(int descriptor) {
    return plan && plan->Descriptor == descriptor;
}

int Fail(int code) {
    errno = code;
    return -1;
}

}  // namespace

DiskFault::DiskFault(std::string fileName, Step step, int goodWrites) {
    plan = Plan{std::move(fileName) + ".tmp", step, goodWrites};
}

DiskFault::~DiskFault() {
    plan.reset();
}

bool DiskFault::HasStruck() const {
    return plan->HasStruck;
}

extern "C" int __wrap_open(const char* path, int flags, ...) {
    std::va_list rest;
    va_start(rest, flags);
    const int mode = (flags & O_CREAT) != 0 ? va_arg(rest, int) : 0;
    va_end(rest);
    // Only a file that replaces another is made new this way.
    if (!plan || (flags & O_EXCL) == 0) return __real_open(path, flags, mode);

    plan->IsAimed = std::string_view(path).ends_with(plan->TemporaryName) && --plan->GoodWrites < 0;
    plan->IsDiskFull = false;
    return plan->Descriptor = Strikes(Open) ? Fail(EMFILE) : __real_open(path, flags, mode);
}

extern "C" ssize_t __wrap_write(int descriptor, const void* data, std::size_t size) {
    if (IsTheFile(descriptor)) {
        if (Strikes(Write)) return Fail(EIO);
        if (plan->IsDiskFull) return Fail(ENOSPC);
        plan->IsDiskFull = Strikes(FullDisk);
        if (plan->IsDiskFull || Strikes(ShortWrite)) size = (size + 1) / 2;
    }
    return __real_write(descriptor, data, size);
}

extern "C" int __wrap_fsync(int descriptor) {
    return Strikes(IsTheFile(descriptor) ? Sync : FolderSync) ? Fail(EIO) : __real_fsync(descriptor);
}

extern "C" int __wrap_close(int descriptor) {
    const int result = __real_close(descriptor);
    if (!IsTheFile(descriptor)) return result;
    plan->Descriptor = -1;
    return Strikes(Close) ? Fail(EIO) : result;
}

extern "C" int __wrap_rename(const char* from, const char* to) {
    return Strikes(Rename) ? Fail(EIO) : __real_rename(from, to);
}
// NOLINTEND(bugprone-reserved-identifier)

}  // namespace orvalin
