#pragma once

// Which sanitizer the tests are built with: GCC names them with macros of its own, Clang as features.
#if defined(__SANITIZE_ADDRESS__)
#define ORVALIN_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVALIN_ADDRESS_SANITIZER
#endif
#endif

#if defined(__SANITIZE_THREAD__)
#define ORVALIN_THREAD_SANITIZER
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ORVALIN_THREAD_SANITIZER
#endif
#endif
