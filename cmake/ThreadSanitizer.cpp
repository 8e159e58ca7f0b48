// Linked into programs that use the platform under the thread sanitizer, so that only our own races are reported.

#include <cstdlib>

// NOLINTBEGIN(bugprone-reserved-identifier)

/// Pango sets fontconfig up on a thread of its own, and the test's web server answers on others. Neither library is
/// built for the sanitizer, which can't see how they synchronise within themselves. SDL needs no exception: the
/// pictures are decoded so that what it shares among threads is made only once.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libfontconfig.so\n"
           "race:libglib-2.0.so\n"
           "race:libcpp-httplib.so\n";
}

// NOLINTEND(bugprone-reserved-identifier)

/// Mesa's software driver draws on threads of its own, which it synchronises in ways that the sanitizer can't see, and
/// it is loaded and unloaded with each window, which an exception for a library can't follow. So here it draws on the
/// caller's thread, unless told otherwise. It runs before any of the program's own initialisers, so that each sees the
/// same environment as the rest of the program.
[[gnu::constructor(101)]] static void DrawOnTheCallersThread() {
    setenv("LP_NUM_THREADS", "0", 0);
}
