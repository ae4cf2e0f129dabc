// The window title, set through SDL and, on X11, as UTF-8 in the four title properties.
#include "app/wintitle.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <cstring>

// libX11 is loaded at run time only for this; its calls are typed here by hand.
typedef unsigned long (*InternAtomFn)(void* display, const char* name, int onlyIfExists);
typedef int (*ChangePropertyFn)(void* display, unsigned long window, unsigned long property,
                                unsigned long type, int format, int mode,
                                const unsigned char* data, int count);
typedef int (*FlushFn)(void* display);

static const char* const titleProperties[] = {"_NET_WM_NAME", "_NET_WM_ICON_NAME", "WM_NAME",
                                              "WM_ICON_NAME"};

// Called at start-up and after every language change on the title screen.
void setWindowTitle(SDL_Window* window, const char* text) {
    SDL_SetWindowTitle(window, text);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    void* display = (void*)info.info.x11.display;
    if (!display) return;
    // The loader only counts references, so loading again each time is cheap.
    void* lib = dlopen("libX11.so.6", RTLD_LAZY);
    if (!lib) return;
    InternAtomFn internAtom = (InternAtomFn)dlsym(lib, "XInternAtom");
    ChangePropertyFn changeProperty = (ChangePropertyFn)dlsym(lib, "XChangeProperty");
    FlushFn flush = (FlushFn)dlsym(lib, "XFlush");
    if (!internAtom || !changeProperty || !flush) return;
    unsigned long utf8 = internAtom(display, "UTF8_STRING", 0);
    int length = (int)strlen(text);
    for (const char* name : titleProperties) {
        unsigned long property = internAtom(display, name, 0);
        changeProperty(display, (unsigned long)info.info.x11.window, property, utf8, 8,
                       0 /* PropModeReplace */, (const unsigned char*)text, length);
    }
    flush(display);
}
