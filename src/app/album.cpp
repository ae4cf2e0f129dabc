// The card album mode: moving through the grid, opening a card, and sending it as a picture.
#include "app/album.h"

#include <SDL.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stb/stb_image_write.h>

#include "app/app.h"
#include "app/app_local.h"
#include "app/input.h"
#include "app/progress.h"
#include "audio/sound.h"
#include "common/bounded.h"
#include "game/game.h"
#include "screens/album.h"
#include "text/language.h"

AlbumState album;

// A held direction moves once, then again after a third of a second, then five times a second.
enum { RepeatDelay = 20, RepeatEvery = 12 };

void openAlbum() {
    app.mode = AppMode::Album;
    album.viewing = 0;
    album.status = SendNone;
    album.heldSteps = 0;
    album.padBits = 0;
    playSound(MenuSelect);
}

static void moveSelection(int delta) {
    int next = album.selected + delta;
    if (next < 0 || next >= AlbumCards) return;
    album.selected = next;
    album.status = SendNone;
}

static void sendSelectedCard() {
    char dir[1024];
    char file[1200];
    album.status = SendFailed;
    if (!picturesDirectory(dir, sizeof dir) || !sendCard(album.selected, dir, file, sizeof file))
        return;
    album.status = SendSaved;
    // Shown the way people write it: their home as "~".
    const char* home = getenv("HOME");
    size_t h = home ? strlen(home) : 0;
    if (h > 1 && !strncmp(file, home, h) && file[h] == '/')
        formatText(album.savedPath, sizeof album.savedPath, "~%s", file + h);
    else
        copyText(album.savedPath, sizeof album.savedPath, file);
    playSound(MenuSelect);
}

void albumCommand(int32_t command) {
    // Rows read from the right in right-to-left languages, so Left goes on to the next card.
    int forward = languageTable[currentLanguage()].rightToLeft ? -1 : 1;
    if (album.viewing) {
        if (command == AlbumBack || command == AlbumOpen) {
            album.viewing = 0;
            album.status = SendNone;
        } else if (command == AlbumSend) {
            sendSelectedCard();
        }
        return;
    }
    switch (command) {
    case AlbumLeft: moveSelection(-forward); break;
    case AlbumRight: moveSelection(forward); break;
    case AlbumUp: moveSelection(-AlbumColumns); break;
    case AlbumDown: moveSelection(AlbumColumns); break;
    case AlbumOpen:
        if (foundCards[album.selected]) {
            album.viewing = 1;
            album.status = SendNone;
            playSound(MenuSelect);
        }
        break;
    case AlbumBack: app.mode = AppMode::Title; break;
    default: break;
    }
}

// C opens the album: it does nothing on the title screen otherwise, is no movement key in
// any layout's WASD, and stands for the cards. S sends, for "send". Directions move on each
// key press and on the keyboard's own repeats, so a quick tap is never lost between steps.
int albumKey(int32_t keyCode, int repeat) {
    if (app.mode == AppMode::Title) {
        if (keyCode != SDLK_c || repeat) return 0;
        openAlbum();
        return 1;
    }
    if (app.mode != AppMode::Album) return 0;
    if (keyCode == SDLK_s && album.viewing) {
        if (!repeat) albumCommand(AlbumSend);
        return 1;
    }
    if (keyCode == SDLK_ESCAPE) {
        if (!repeat) albumCommand(AlbumBack);
        return 1;
    }
    static const int32_t directions[4] = {AlbumRight, AlbumLeft, AlbumUp, AlbumDown};
    static const int32_t bits[4] = {MoveRight, MoveLeft, MoveUp, MoveDown};
    int32_t bit = keyBit(keyCode);
    for (int i = 0; i < 4; i++) {
        if (bit != bits[i]) continue;
        albumCommand(directions[i]);
        return 1;
    }
    return 0;
}

void albumPadButtons(int32_t pressed) {
    if (app.mode == AppMode::Title) {
        if (pressed & PadY) openAlbum();
        return;
    }
    if (app.mode != AppMode::Album) return;
    if (pressed & PadA) albumCommand(AlbumOpen);
    else if (pressed & PadB) albumCommand(AlbumBack);
    else if (pressed & PadY) albumCommand(AlbumSend);
}

// Keyboard directions come as key presses (albumKey); here only the pad's and stick's.
void albumStep(int32_t bits, int enterFlag) {
    if (enterFlag) albumCommand(AlbumOpen);
    if (app.mode != AppMode::Album) return;
    static const int32_t directions[4][2] = {
        {MoveLeft, AlbumLeft}, {MoveRight, AlbumRight}, {MoveUp, AlbumUp}, {MoveDown, AlbumDown}};
    int32_t held = bits & ~app.heldKeyBits & (MoveLeft | MoveRight | MoveUp | MoveDown);
    int32_t before = album.padBits;
    album.padBits = held;
    if (!held) {
        album.heldSteps = 0;
        return;
    }
    int fresh = (held & ~before) != 0;
    album.heldSteps = fresh ? 0 : album.heldSteps + 1;
    int due = fresh || (album.heldSteps >= RepeatDelay && (album.heldSteps - RepeatDelay) % RepeatEvery == 0);
    if (!due) return;
    for (const auto& d : directions)
        if (held & d[0]) albumCommand(d[1]);
}

AlbumView albumView() {
    return {app.titleClock, album.selected, album.viewing, album.status, album.savedPath, foundCards};
}

// ---------------------------------------------------------------- the pictures directory

// A shell-quoted value as user-dirs.dirs holds it: backslash escapes one character.
static int unquote(const char* p, const char* end, char* out, size_t size) {
    size_t n = 0;
    for (; p < end && *p != '"'; p++) {
        if (*p == '\\' && p + 1 < end) p++;
        if (n + 1 >= size) return 0;
        out[n++] = *p;
    }
    out[n] = 0;
    return p < end;  // the closing quote was there
}

int parseUserDirs(const char* data, size_t length, const char* home, char* out, size_t size) {
    static const char key[] = "XDG_PICTURES_DIR=\"";
    const size_t keyLength = sizeof key - 1;
    int found = 0;
    const char* p = data;
    const char* end = data + length;
    while (p < end) {
        const char* stop = (const char*)memchr(p, '\n', (size_t)(end - p));
        if (!stop) stop = end;
        while (p < stop && (*p == ' ' || *p == '\t')) p++;
        char value[1024];
        if ((size_t)(stop - p) > keyLength && !memcmp(p, key, keyLength) &&
            unquote(p + keyLength, stop, value, sizeof value)) {
            char path[1024];
            int ok = 0;
            if (!strncmp(value, "$HOME", 5) && (value[5] == '/' || value[5] == 0))
                ok = formatText(path, sizeof path, "%s%s", home, value + 5) < (int)sizeof path;
            else if (value[0] == '/')
                ok = formatText(path, sizeof path, "%s", value) < (int)sizeof path;
            if (ok && strlen(path) < size) {
                copyText(out, size, path);
                found = 1;
            }
        }
        p = stop + 1;
    }
    return found;
}

static int isDirectory(const char* path) {
    struct stat st;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

int picturesDirectory(char* out, size_t size) {
    const char* home = getenv("HOME");
    if (!home || !home[0] || strlen(home) >= size) return 0;
    copyText(out, size, home);
    const char* config = getenv("XDG_CONFIG_HOME");
    char file[1024];
    if (config && config[0] == '/')
        formatText(file, sizeof file, "%s/user-dirs.dirs", config);
    else
        formatText(file, sizeof file, "%s/.config/user-dirs.dirs", home);
    static char text[16384];
    long n = readSmallFile(file, text, sizeof text);
    char named[1024];
    if (n < 0 || !parseUserDirs(text, (size_t)n, home, named, sizeof named)) return 1;
    // A named directory that is not there yet is made, as the desktop would; one that cannot
    // be made leaves HOME.
    if (!isDirectory(named)) mkdir(named, 0755);
    if (isDirectory(named)) copyText(out, size, named);
    return 1;
}

// ---------------------------------------------------------------- sending a card

struct PngBuffer {
    uint8_t* bytes;
    size_t length, capacity;
    int failed;
};

static void appendPng(void* context, void* data, int size) {
    PngBuffer& b = *(PngBuffer*)context;
    if (b.failed || size <= 0) return;
    if (b.length + (size_t)size > b.capacity) {
        size_t grown = (b.length + (size_t)size) * 2;
        uint8_t* bigger = (uint8_t*)realloc(b.bytes, grown);
        if (!bigger) {
            b.failed = 1;
            return;
        }
        b.bytes = bigger;
        b.capacity = grown;
    }
    memcpy(b.bytes + b.length, data, (size_t)size);
    b.length += (size_t)size;
}

// A new name is claimed with O_EXCL, so no picture the user already has is ever replaced.
static int claimName(const char* dir, int card, char* out, size_t size) {
    for (int copy = 1; copy < 1000; copy++) {
        int n = copy == 1 ? formatText(out, size, "%s/vinterkort-julekort-%02d.png", dir, card + 1)
                          : formatText(out, size, "%s/vinterkort-julekort-%02d-%d.png", dir,
                                       card + 1, copy);
        if (n >= (int)size) return -1;
        int fd = open(out, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

int sendCard(int card, const char* dir, char* out, size_t size) {
    enum { W = 960, H = 640 };
    uint8_t* pixels = (uint8_t*)malloc((size_t)W * H * 4);
    if (!pixels) return 0;
    PngBuffer png = {nullptr, 0, 0, 0};
    int ok = renderGreetingCard(card, pixels) &&
             stbi_write_png_to_func(appendPng, &png, W, H, 4, pixels, W * 4) && !png.failed;
    free(pixels);
    int fd = ok ? claimName(dir, card, out, size) : -1;
    if (fd >= 0) {
        ok = writeAll(fd, (const char*)png.bytes, png.length);
        ok = fsync(fd) == 0 && ok;
        ok = close(fd) == 0 && ok;
        if (!ok) unlink(out);
    } else {
        ok = 0;
    }
    free(png.bytes);
    return ok;
}
