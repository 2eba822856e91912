#if __has_feature(address_sanitizer)

// The OpenGL driver keeps memory in its globals, which would all count as leaked once SDL unloads it. So under the
// sanitizers, libraries stay loaded.
extern "C" int dlclose(void* /*library*/) { return 0; }

// Fontconfig reaches its caches through offsets, which the leak checker cannot follow. D-Bus, which SDL
// loads, never frees the error it gets where there is no bus.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

#endif
