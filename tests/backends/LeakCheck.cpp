// The graphics drivers that SDL loads keep memory to the end and are unloaded before a leak check could name them, so
// this program, which draws through them, checks addresses without leaks. The engine's own leaks are checked by the
// programs that run it without a display.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }
