// A shared object without a package manifest.
extern "C" int PlainLibraryValue() { return 42; }
