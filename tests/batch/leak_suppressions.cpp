// PLplot's drivers and the fonts behind Cairo keep what they load for the
// rest of the process (libltdl's handles, fontconfig's configuration):
// not leaks of the program. Used by the leak checker of the sanitizer build.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libltdl.so\n"; }
