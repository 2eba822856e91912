#if __has_feature(address_sanitizer)

// Fontconfig links its caches by offsets instead of pointers, so the leak checker takes them for lost.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }

#endif
