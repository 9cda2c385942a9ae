// A shared object without a manifest.
extern "C" __attribute__((visibility("default"))) void Initialize() {}
