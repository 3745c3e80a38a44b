// In the sanitizer build a report ends the run by abort, so the crash path
// restores the terminal and writes out the kept standard error, where the
// report is; a plain exit would leave both behind.
extern "C" const char* __asan_default_options() { return "abort_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1"; }
// What PLplot's drivers and fontconfig keep loaded until the end is not a leak.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libltdl.so\n"; }
