// Linked into programs that use the platform under the address sanitizer, so that only our own leaks are reported.

// NOLINTBEGIN(bugprone-reserved-identifier)

/// Fontconfig's caches refer to their parts by offsets, which the sanitizer can't follow. SDL's connection to the
/// session bus, which it opens on X11, and Mesa's copy of a driver setting given in the environment are kept until
/// the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus-1\nleak:swrast_dri";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// NOLINTEND(bugprone-reserved-identifier)

/// Keeps Mesa's driver loaded: unloading it would orphan the tables that its globals point to.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
