// Linked into every program of a sanitizer build: libraries loaded at run
// time stay loaded until the process ends, so that LeakSanitizer, which looks
// at exit, still sees their data and can name them in a report. Mesa's EGL
// unloads its driver when Qt's Wayland plugin shuts EGL down; the driver's
// own variables then vanish, the blocks they pointed to look leaked, and the
// report can only say "<unknown module>". The program's own dlclose wins over
// the C library's for every library, as the executable exports it.
extern "C" int dlclose(void*) { return 0; }
