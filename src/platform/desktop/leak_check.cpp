#if __has_feature(address_sanitizer)

// The OpenGL driver keeps memory in its globals, which would all count as leaked once SDL unloads it. So under the
// sanitizers, libraries stay loaded.
extern "C" int dlclose(void* /*library*/) { return 0; }  // NOLINT(readability-identifier-naming)

#endif
