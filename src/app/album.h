// The card album mode: its selection, the open card, the keys and buttons that move them, and
// sending a card as a picture into the user's pictures directory.
#pragma once
#include <cstddef>
#include <cstdint>

struct AlbumView;

enum AlbumCommand : int32_t {
    AlbumLeft, AlbumRight, AlbumUp, AlbumDown, AlbumOpen, AlbumBack, AlbumSend
};
// Pad buttons the album reads on their own (the drawing bits join B and Y, A and X).
enum : int32_t { PadA = 1, PadB = 2, PadY = 4 };

struct AlbumState {
    int32_t selected;   // card 0..49 under the cursor
    int32_t viewing;    // 1 while the selected card fills the screen
    int32_t status;     // AlbumStatus of the last send, cleared by any move
    int32_t heldSteps;  // steps the current pad direction has been held, for repeating
    int32_t padBits;    // pad and stick directions held at the last step
    char savedPath[512];  // where the last card went, "~" for HOME
};
extern AlbumState album;

// From the title screen (C or the pad's Y): the album opens on the last card looked at.
void openAlbum();
void albumCommand(int32_t command);
// Keys of the album and of the title screen's way in; returns 1 when the key was used.
int albumKey(int32_t keyCode, int repeat);
// Newly pressed pad buttons (PadA, PadB, PadY) of this frame.
void albumPadButtons(int32_t pressed);
// Once per fixed step in the album: Enter or Start opens, and directions held on the pad move
// the cursor, repeating while held.
void albumStep(int32_t controlBits, int enterFlag);
AlbumView albumView();

// The user's pictures directory as `xdg-user-dir PICTURES` names it: XDG_PICTURES_DIR from
// user-dirs.dirs (in XDG_CONFIG_HOME, else HOME/.config), "$HOME" put in, else HOME itself.
// 0 when there is no HOME.
int picturesDirectory(char* out, size_t size);
// The value of XDG_PICTURES_DIR in a user-dirs.dirs text, with HOME in place of "$HOME"; 1
// when a usable value (an absolute path) was found. The last such line wins.
int parseUserDirs(const char* data, size_t length, const char* home, char* out, size_t size);
// Saves card (0..49) with its greeting as a 960 x 640 PNG under a new name in dir; 1 and the
// file's path in out on success, and nothing left behind on failure.
int sendCard(int card, const char* dir, char* out, size_t size);
