// Linked into programs that use the platform under the thread sanitizer, so that only our own races are reported.

// NOLINTBEGIN(bugprone-reserved-identifier)

/// Pango sets fontconfig up on a thread of its own, the test's web server answers on others, the atlas decodes its
/// strips side by side through SDL, which hands memory from one thread to another under locks of its own, and Mesa's
/// software driver draws on threads of its own. None of these libraries is built for the sanitizer, which can't see how
/// they synchronise within themselves.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libfontconfig.so\n"
           "race:libglib-2.0.so\n"
           "race:libcpp-httplib.so\n"
           "race:libSDL2-2.0.so\n"
           "race:swrast_dri.so\n";
}

// NOLINTEND(bugprone-reserved-identifier)
