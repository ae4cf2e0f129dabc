// The card album: the found-cards file, the album's keys and buttons, the pictures directory,
// sending a card as a picture, the album screen, and pausing when the window loses focus.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <stb/stb_image.h>

#include "app/album.h"
#include "app/app.h"
#include "app/app_local.h"
#include "app/input.h"
#include "app/progress.h"
#include "game/game.h"
#include "gfx/assets.h"
#include "gfx/cards.h"
#include "screens/album.h"
#include "screens/title.h"
#include "support.h"
#include "text/language.h"

namespace {

// Byte k of a canvasPixel value: 0 is red, 1 green, 2 blue and 3 alpha.
int channel(uint32_t c, int k) { return (c >> (8 * k)) & 255; }

// One-based numbers of the found entries, each followed by a space; for example found[0] and
// found[49] give "1 50 ", and none gives "".
std::string cardsOf(const uint8_t* found) {
    std::string s;
    for (int i = 0; i < AlbumCards; i++)
        if (found[i]) s += std::to_string(i + 1) + " ";
    return s;
}

// Sets an environment variable for one scope and puts the old value back.
struct ScopedEnv {
    std::string name, old;
    // Records whether the variable existed, so the destructor can remove it again rather than
    // leave it set to an empty string.
    bool had;
    ScopedEnv(const char* n, const char* value) : name(n) {
        const char* v = getenv(n);
        had = v != nullptr;
        if (had) old = v;
        if (value) setenv(n, value, 1);
        else unsetenv(n);
    }
    // Locals are destroyed in reverse order, so nested ScopedEnv objects on one name restore the
    // values step by step back to the first.
    ~ScopedEnv() {
        if (had) setenv(name.c_str(), old.c_str(), 1);
        else unsetenv(name.c_str());
    }
};

}  // namespace

// Each case gives the text, whether parseProgress accepts it, and which cards it leaves marked.
TEST(Progress, ReadingAcceptsOnlyOurOwnLines) {
    struct Case { const char* text; int valid; const char* cards; };
    const Case cases[] = {
        {"", 1, ""},
        {"1\n", 1, "1 "},
        {"50\n3\n3\n", 1, "3 50 "},
        {"1\n2\n17\n50\n", 1, "1 2 17 50 "},
        {"51\n", 0, ""},
        {"0\n", 0, ""},
        {"1\n07\n", 0, ""},       // a leading zero is not ours: the whole file counts for nothing
        {"1\n+2\n", 0, ""},
        {"1\n 2\n", 0, ""},
        {"1\n2x\n", 0, ""},
        {"1\n\n", 0, ""},
        {"1\n2", 0, ""},          // the last line was cut short
        {"100\n", 0, ""},
        {"1\r\n", 0, ""},
        {"kort 1\n", 0, ""},
    };
    for (const Case& c : cases) {
        uint8_t found[AlbumCards];
        // Filling with 7 shows that parseProgress writes every entry: a rejected text must clear
        // them all, or cardsOf would list every card.
        memset(found, 7, sizeof found);
        EXPECT_EQ(parseProgress(c.text, strlen(c.text), found), c.valid) << c.text;
        EXPECT_EQ(cardsOf(found), c.cards) << c.text;
    }
}

TEST(Progress, WrittenTextReadsBackTheSameCards) {
    uint8_t found[AlbumCards] = {0};
    char text[ProgressTextSize];
    // With no cards the formatted text is empty, so 0 bytes are returned.
    EXPECT_EQ(formatProgress(found, text), 0u);
    for (int i = 0; i < AlbumCards; i++) found[i] = 1;
    size_t n = formatProgress(found, text);
    EXPECT_EQ(std::string(text, 6), "1\n2\n3\n");
    uint8_t again[AlbumCards];
    // n is the length formatProgress returned, so the text needs no terminator to be read back.
    EXPECT_EQ(parseProgress(text, n, again), 1);
    EXPECT_EQ(cardsOf(again), cardsOf(found));
}

class ProgressFile : public ::testing::Test {
protected:
    std::string home, path;
    // Each test gets a fresh home, so no cards carry over between tests; path is where the cards
    // are expected to be kept under it.
    void SetUp() override {
        home = makeTempDir();
        prepareDataFiles(home.c_str());
        path = home + "/.local/share/vinterkort/kort.txt";
    }
};

TEST_F(ProgressFile, MissingBrokenOrOversizedFilesMeanNoCards) {
    loadProgress();
    EXPECT_EQ(foundCardCount(), 0);
    EXPECT_EQ(std::string(progressPath()), path);
    writeFile(path, "2\n5\n");
    // The contents of each load replace the earlier cards rather than merge with them: after "2 5
    // ", a broken line leaves none.
    loadProgress();
    EXPECT_EQ(cardsOf(foundCards), "2 5 ");
    writeFile(path, "2\nfive\n");
    loadProgress();
    EXPECT_EQ(foundCardCount(), 0);
    std::string big;
    for (int i = 0; i < 60; i++) big += "1\n2\n";
    writeFile(path, big);  // longer than any file we write
    loadProgress();
    EXPECT_EQ(foundCardCount(), 0);
    unlink(path.c_str());
    // A plain open for reading of a FIFO with no writer blocks, so a loadProgress that opened it
    // that way would hang the test rather than fail it.
    mkfifo(path.c_str(), 0644);  // a FIFO must neither block nor count
    loadProgress();
    EXPECT_EQ(foundCardCount(), 0);
    unlink(path.c_str());
}

TEST_F(ProgressFile, OnlyTheStepThatCompletesALevelRecordsItsCard) {
    // The cases run in order on the same foundCards, so each expected list still holds the cards
    // recorded earlier; a level index n records card n + 1.
    loadProgress();
    struct Case { int before, after, level; const char* cards; };
    const Case cases[] = {
        {Playing, Playing, 0, ""},
        {Playing, Dying, 0, ""},
        {Playing, LevelComplete, 0, "1 "},
        {LevelComplete, LevelComplete, 4, "1 "},  // still the same completion
        {LevelComplete, Victory, 49, "1 "},
        {Playing, LevelComplete, 49, "1 50 "},
        {Playing, LevelComplete, 50, "1 50 "},    // no such card
        {Playing, LevelComplete, -1, "1 50 "},
    };
    for (const Case& c : cases) {
        noteCompletedLevel(c.before, c.after, c.level);
        EXPECT_EQ(cardsOf(foundCards), c.cards) << c.before << " " << c.after << " " << c.level;
    }
    // Only the two recorded cards are kept, one per line in ascending order.
    EXPECT_EQ(readFile(path), "1\n50\n");
    loadProgress();
    EXPECT_EQ(cardsOf(foundCards), "1 50 ");
}

TEST_F(ProgressFile, AFailedSaveKeepsTheOldFileAndTheCardForTheRun) {
    loadProgress();
    noteCompletedLevel(Playing, LevelComplete, 2);
    // A directory at the .tmp name blocks the save; card 7 still stays marked in memory while the
    // kept text still reads "3\n".
    mkdir((path + ".tmp").c_str(), 0755);  // the temporary file cannot be made
    noteCompletedLevel(Playing, LevelComplete, 6);
    EXPECT_EQ(readFile(path), "3\n");
    EXPECT_EQ(cardsOf(foundCards), "3 7 ");
    rmdir((path + ".tmp").c_str());
    // After the blocker is gone, one save writes every card held in memory, including the 7 that
    // was not saved earlier.
    noteCompletedLevel(Playing, LevelComplete, 8);  // the next save takes everything along
    EXPECT_EQ(readFile(path), "3\n7\n9\n");
}

// Runs the built program through the shell with a temporary HOME and working directory; its
// printed lines go to "lines" in out.
TEST(Progress, HeadlessRunsRecordNothing) {
    std::string home = makeTempDir(), out = makeTempDir();
    // This scripted run completes the first level (it ends on the second), and keeps nothing.
    std::string cmd = "cd " + out + " && HOME=" + home + " " + VK_BINARY + " --test 7883 --script " + VK_SOURCE_DIR +
                      "/tests/regress/level_done.script --ud . > lines";
    ASSERT_EQ(system(cmd.c_str()), 0);
    // The printed lines must contain "bane 2", which the scripted run reaches.
    EXPECT_NE(readFile(out + "/lines").find("bane 2"), std::string::npos);
    struct stat st;
    // The data directory is made, but no cards are written into it.
    EXPECT_EQ(stat((home + "/.local/share/vinterkort").c_str(), &st), 0);
    EXPECT_NE(stat((home + "/.local/share/vinterkort/kort.txt").c_str(), &st), 0);
}

class AlbumInput : public ::testing::Test {
protected:
    // Cards 1 and 8 are found; the mode and language are reset because they are global and shared
    // with other tests.
    void SetUp() override {
        memset(foundCards, 0, sizeof foundCards);
        foundCards[0] = foundCards[7] = 1;
        app.mode = AppMode::Title;
        album.selected = 0;
        album.viewing = 0;
        setCurrentLanguage(DefaultLanguage);
    }
    void TearDown() override {
        app.mode = AppMode::Title;
        setCurrentLanguage(DefaultLanguage);
    }
    // A key down followed by a key up through handleEvent, as a real keystroke arrives; repeat
    // sets SDL's key-repeat flag.
    static void press(SDL_Keycode key, int repeat = 0) {
        SDL_Event e;
        memset(&e, 0, sizeof e);
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.repeat = (Uint8)repeat;
        handleEvent(e);
        e.type = SDL_KEYUP;
        handleEvent(e);
    }
};

TEST_F(AlbumInput, CKeyOrPadYOpensItAndEscapeOrBGoesBack) {
    press(SDLK_c);
    EXPECT_EQ(app.mode, AppMode::Album);
    EXPECT_EQ(app.quitFlag, 0);
    press(SDLK_ESCAPE);
    EXPECT_EQ(app.mode, AppMode::Title);
    // The Escape that leaves the album must not also count as an Escape on the title screen.
    EXPECT_EQ(app.quitFlag, 0);  // the same Escape does not also quit from the title
    albumPadButtons(PadY);
    EXPECT_EQ(app.mode, AppMode::Album);
    albumPadButtons(PadB);
    EXPECT_EQ(app.mode, AppMode::Title);
    // On the title screen A and B do nothing; only Y leads into the album.
    albumPadButtons(PadA | PadB);  // on the title screen only Y leads in
    EXPECT_EQ(app.mode, AppMode::Title);
    // While a game runs, neither C nor Y opens the album.
    app.mode = AppMode::Playing;
    press(SDLK_c);
    albumPadButtons(PadY);
    EXPECT_EQ(app.mode, AppMode::Playing);
}

TEST_F(AlbumInput, SelectionMovesWithinTheGridAndFollowsTheReadingOrder) {
    openAlbum();
    struct Case { int language, start, command, end; };
    // Rows hold five cards: 0 Down gives 5, and 5 Left gives 4, the end of the row above. Moves
    // past an edge stay put: 47 Down would give 52, past the last card 49. In Arabic and Hebrew
    // left and right swap, so 3 Left gives 4.
    const Case cases[] = {
        {DefaultLanguage, 0, AlbumLeft, 0},   {DefaultLanguage, 0, AlbumUp, 0},
        {DefaultLanguage, 0, AlbumRight, 1},  {DefaultLanguage, 0, AlbumDown, 5},
        {DefaultLanguage, 49, AlbumRight, 49}, {DefaultLanguage, 47, AlbumDown, 47},
        {DefaultLanguage, 5, AlbumLeft, 4},   // rows run on into each other
        {findLanguage("ar"), 3, AlbumLeft, 4}, {findLanguage("he"), 3, AlbumRight, 2},
    };
    for (const Case& c : cases) {
        setCurrentLanguage(c.language);
        album.selected = c.start;
        albumCommand(c.command);
        EXPECT_EQ(album.selected, c.end) << c.language << " " << c.start << " " << c.command;
    }
}

TEST_F(AlbumInput, OnlyFoundCardsOpenAndSIsSendOnlyThere) {
    openAlbum();
    album.selected = 1;
    // Card index 1 is not found, so Enter does not open it.
    albumStep(0, 1);  // Enter on a frosted card
    EXPECT_EQ(album.viewing, 0);
    album.selected = 7;
    albumStep(0, 1);
    EXPECT_EQ(album.viewing, 1);
    // While a card is open, directions from commands or keys leave the selection alone.
    albumCommand(AlbumDown);  // the open card stays put
    press(SDLK_LEFT);
    EXPECT_EQ(album.selected, 7);
    // B closes the open card but stays in the album; A opens it again.
    albumPadButtons(PadB);
    EXPECT_EQ(album.viewing, 0);
    EXPECT_EQ(app.mode, AppMode::Album);
    albumPadButtons(PadA);
    EXPECT_EQ(album.viewing, 1);
    // Escape first closes the open card instead of leaving the album.
    press(SDLK_ESCAPE);
    EXPECT_EQ(album.viewing, 0);
    press(SDLK_s);  // in the grid S is a direction, not send
    // In the grid S moves down a row: 7 + 5 = 12.
    EXPECT_EQ(album.selected, 12);
    EXPECT_EQ(album.status, SendNone);
}

TEST_F(AlbumInput, HeldPadDirectionRepeatsAfterAPause) {
    openAlbum();
    app.heldKeyBits = 0;
    album.selected = 0;
    std::string pattern;
    for (int step = 0; step < 60; step++) {
        int before = album.selected;
        albumStep(MoveRight, 0);
        if (album.selected != before) pattern += std::to_string(step) + " ";
    }
    // A held direction moves at once, then after 20 steps, then every 12: steps 0, 20, 32, 44 and
    // 56, which leaves card 5 selected.
    EXPECT_EQ(pattern, "0 20 32 44 56 ");
    // A step with no direction counts as a release, so the next press moves at once, from 5 to 6.
    albumStep(0, 0);
    albumStep(MoveRight, 0);  // a new press moves at once
    EXPECT_EQ(album.selected, 6);
}

TEST_F(AlbumInput, KeyboardDirectionsMoveOnEveryPressAndRepeat) {
    openAlbum();
    album.selected = 0;
    press(SDLK_RIGHT);      // pressed and released before any step: still one move
    press(SDLK_d, 1);       // the keyboard's own repeat moves too
    press(SDLK_s);          // in the grid S is down
    // Right moves 0 to 1, the repeated d moves 1 to 2, and s moves down 2 to 7.
    EXPECT_EQ(album.selected, 7);
    // Every key was released, so no held direction is left.
    EXPECT_EQ(app.heldKeyBits, 0);
    // A key held on the keyboard is not taken a second time as a pad direction.
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_LEFT;
    // Only the key down is sent, so the key stays held: it moves 7 to 6 once.
    handleEvent(e);
    EXPECT_EQ(album.selected, 6);
    // Feeding heldKeyBits back as pad input for 40 steps would trigger pad repeat after 20 steps
    // if the held key counted there.
    for (int step = 0; step < 40; step++) albumStep(app.heldKeyBits, 0);
    EXPECT_EQ(album.selected, 6);
    e.type = SDL_KEYUP;
    // The key up releases the key so later tests do not start with it held.
    handleEvent(e);
}

TEST(Focus, LosingTheWindowPausesOnlyARunningGame) {
    struct Case { int mode, paused, event, after; };
    // Losing focus pauses only in Playing and never unpauses; gaining focus leaves the pause as it
    // is in both cases.
    const Case cases[] = {
        {AppMode::Playing, 0, SDL_WINDOWEVENT_FOCUS_LOST, 1},
        {AppMode::Playing, 1, SDL_WINDOWEVENT_FOCUS_LOST, 1},    // stays paused, not toggled
        {AppMode::Playing, 0, SDL_WINDOWEVENT_FOCUS_GAINED, 0},  // the player resumes with P
        {AppMode::Playing, 1, SDL_WINDOWEVENT_FOCUS_GAINED, 1},
        {AppMode::Title, 0, SDL_WINDOWEVENT_FOCUS_LOST, 0},
        {AppMode::Album, 0, SDL_WINDOWEVENT_FOCUS_LOST, 0},
    };
    for (const Case& c : cases) {
        app.mode = c.mode;
        app.paused = c.paused;
        SDL_Event e;
        memset(&e, 0, sizeof e);
        e.type = SDL_WINDOWEVENT;
        e.window.event = (Uint8)c.event;
        handleEvent(e);
        EXPECT_EQ(app.paused, c.after) << c.mode << " " << c.event;
    }
    // app is global, so the mode and pause are put back for the tests that follow.
    app.mode = AppMode::Title;
    app.paused = 0;
}

TEST(Focus, TheWindowEventFromSDLsQueuePausesTheGame) {
    // SDL_PushEvent needs the events subsystem running.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    app.mode = AppMode::Playing;
    app.paused = 0;
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    // The event reaches the game only through pollFrameInput reading SDL's queue.
    pollFrameInput();
    EXPECT_EQ(app.paused, 1);
    // The game stands still while paused: steps change nothing.
    game.phase = Playing;
    int32_t steps = game.phaseSteps;
    // phaseSteps would grow with a step in play, so an unchanged count shows the paused step did
    // nothing.
    runFixedStep(MoveRight);
    EXPECT_EQ(game.phaseSteps, steps);
    app.mode = AppMode::Title;
    app.paused = 0;
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(PicturesDirectory, UserDirsLinesAsTheDesktopWritesThem) {
    struct Case { const char* text; int found; const char* dir; };
    // $HOME is replaced only as a whole word at the start, by the home passed in; the last of
    // repeated entries wins; escaped quotes are unescaped and leading spaces skipped. Relative
    // paths, other $ forms, missing quotes and commented lines find nothing.
    const Case cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Billeder\"\n", 1, "/home/ada/Billeder"},
        {"# comment\nXDG_MUSIC_DIR=\"$HOME/Musik\"\nXDG_PICTURES_DIR=\"/srv/pics\"\n", 1, "/srv/pics"},
        {"XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n", 1, "/home/ada/B"},
        {"XDG_PICTURES_DIR=\"$HOME\"\n", 1, "/home/ada"},
        {"XDG_PICTURES_DIR=\"$HOME/Mine \\\"Billeder\\\"\"", 1, "/home/ada/Mine \"Billeder\""},
        {"  XDG_PICTURES_DIR=\"$HOME/Indented\"\n", 1, "/home/ada/Indented"},
        {"XDG_PICTURES_DIR=\"relative/pics\"\n", 0, ""},
        {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"\n", 0, ""},
        {"XDG_PICTURES_DIR=\"$HOME/unterminated\n", 0, ""},
        {"XDG_PICTURES_DIR=$HOME/unquoted\n", 0, ""},
        {"#XDG_PICTURES_DIR=\"$HOME/commented\"\n", 0, ""},
        {"XDG_PICTURES_DIR=\"$(rm -rf ~)\"\n", 0, ""},  // never run, never taken
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        char out[256] = "";
        EXPECT_EQ(parseUserDirs(c.text, strlen(c.text), "/home/ada", out, sizeof out), c.found) << c.text;
        if (c.found) {
            EXPECT_STREQ(out, c.dir) << c.text;
        }
    }
    char tiny[8];
    const char* longer = "XDG_PICTURES_DIR=\"$HOME/Billeder\"\n";
    // The result, the home plus "/Billeder", needs 19 bytes with its terminator, so an 8-byte
    // buffer gives 0 rather than a cut path.
    EXPECT_EQ(parseUserDirs(longer, strlen(longer), "/home/ada", tiny, sizeof tiny), 0);
}

TEST(PicturesDirectory, ConfiguredMadeWhenMissingElseHome) {
    std::string home = makeTempDir(), config = makeTempDir();
    ScopedEnv h("HOME", home.c_str());
    char out[1024];
    {
        ScopedEnv x("XDG_CONFIG_HOME", nullptr);
        // With XDG_CONFIG_HOME unset, the settings are looked for under HOME/.config; with none
        // there, HOME itself is the answer.
        ASSERT_EQ(picturesDirectory(out, sizeof out), 1);
        EXPECT_EQ(std::string(out), home);  // no user-dirs.dirs
        mkdir((home + "/.config").c_str(), 0755);
        writeFile(home + "/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Billeder\"\n");
        ASSERT_EQ(picturesDirectory(out, sizeof out), 1);
        EXPECT_EQ(std::string(out), home + "/Billeder");
        struct stat st;
        // The configured directory did not exist before this call, so picturesDirectory made it.
        EXPECT_EQ(stat(out, &st), 0);  // made, as the desktop would
    }
    {
        ScopedEnv x("XDG_CONFIG_HOME", config.c_str());
        writeFile(config + "/user-dirs.dirs", "XDG_PICTURES_DIR=\"" + home + "/file/sub\"\n");
        writeFile(home + "/file", "not a directory");
        ASSERT_EQ(picturesDirectory(out, sizeof out), 1);
        // home/file is an ordinary file, so home/file/sub cannot be made and the answer falls back
        // to HOME.
        EXPECT_EQ(std::string(out), home);  // cannot be made there: HOME
    }
    ScopedEnv none("HOME", nullptr);
    // With no HOME at all there is no fallback, and the call reports 0.
    EXPECT_EQ(picturesDirectory(out, sizeof out), 0);
}

class SendCard : public ::testing::Test {
protected:
    void SetUp() override {
        // The canvas is made here, which also runs loadAssets, before any card is sent.
        testCanvas();
        setCurrentLanguage(DefaultLanguage);
    }
    void TearDown() override { setCurrentLanguage(DefaultLanguage); }
};

TEST_F(SendCard, APictureOfTheCardWithItsGreetingUnderANewName) {
    std::string dir = makeTempDir();
    char first[1200], second[1200];
    // Index 6 gives card number 07 in the name; a second send of the same card takes the next free
    // name, ending in -2.
    ASSERT_EQ(sendCard(6, dir.c_str(), first, sizeof first), 1);
    EXPECT_EQ(std::string(first), dir + "/vinterkort-julekort-07.png");
    ASSERT_EQ(sendCard(6, dir.c_str(), second, sizeof second), 1);
    EXPECT_EQ(std::string(second), dir + "/vinterkort-julekort-07-2.png");
    std::string png = readFile(first);
    int w = 0, h = 0, n = 0;
    // The last argument asks stb_image for four channels whatever the image holds, so offsets
    // below use 4 bytes a pixel.
    uint8_t* pixels = stbi_load_from_memory((const uint8_t*)png.data(), (int)png.size(), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 960);
    EXPECT_EQ(h, 640);
    uint8_t* card = decodeCard(6);
    ASSERT_NE(card, nullptr);
    // Above the greeting strip the card itself, pixel for pixel.
    int same = 0;
    // Every 7th pixel of rows 0 to 539 must match the card in red, green and blue; that is (546 /
    // 7) * (966 / 7) = 78 * 138 = 10764 samples.
    for (int y = 0; y < 540; y += 7)
        for (int x = 0; x < 960; x += 7) same += !memcmp(pixels + (y * 960 + x) * 4, card + (y * 960 + x) * 4, 3);
    EXPECT_EQ(same, ((540 + 6) / 7) * ((960 + 6) / 7));
    // The strip: darker than the card under it, with gold letters and the logo on it.
    int gold = 0, logo = 0, darker = 0, strip = 0;
    // Rows 552 to 639: pixels bright in red and green and low in blue count as gold, left of x 760
    // as letters and from there on as logo.
    for (int y = 552; y < 640; y++)
        for (int x = 0; x < 960; x++) {
            const uint8_t* p = pixels + (y * 960 + x) * 4;
            const uint8_t* c = card + (y * 960 + x) * 4;
            int isGold = p[0] > 230 && p[1] > 195 && p[2] < 150;
            if (isGold) (x < 760 ? gold : logo)++;
            darker += p[0] + p[1] + p[2] < c[0] + c[1] + c[2];
            strip++;
        }
    EXPECT_GT(gold, 1500);
    EXPECT_GT(logo + darker, strip / 2);
    EXPECT_GT(darker, strip / 2);
    free(card);
    stbi_image_free(pixels);
}

TEST_F(SendCard, FailureLeavesNothingBehind) {
    std::string dir = makeTempDir();
    char out[1200];
    // A directory that does not exist gives 0.
    EXPECT_EQ(sendCard(0, (dir + "/missing").c_str(), out, sizeof out), 0);
    std::string full = dir + "/full";
    mkdir(full.c_str(), 0755);
    // The copies 01 and 01-2 to 01-999 are made beforehand, so every name sendCard tries is taken.
    for (int copy = 1; copy < 1000; copy++) {
        std::string name = copy == 1 ? "/vinterkort-julekort-01.png"
                                     : "/vinterkort-julekort-01-" + std::to_string(copy) + ".png";
        writeFile(full + name, "mine");
    }
    EXPECT_EQ(sendCard(0, full.c_str(), out, sizeof out), 0);  // every name taken: none replaced
    EXPECT_EQ(readFile(full + "/vinterkort-julekort-01.png"), "mine");
}

TEST_F(SendCard, TheAlbumShowsWhereTheCardWentOrThatItFailed) {
    std::string home = makeTempDir();
    ScopedEnv h("HOME", home.c_str());
    // XDG_CONFIG_HOME points at a directory that is not there, so no settings are found and HOME
    // is the pictures directory.
    ScopedEnv x("XDG_CONFIG_HOME", (home + "/none").c_str());
    memset(foundCards, 0, sizeof foundCards);
    foundCards[0] = 1;
    album.selected = 0;
    openAlbum();
    albumCommand(AlbumOpen);
    albumCommand(AlbumSend);
    EXPECT_EQ(album.status, SendSaved);
    // The saved path is shown with HOME written as ~.
    EXPECT_STREQ(album.savedPath, "~/vinterkort-julekort-01.png");
    // A HOME that is not there: no pictures directory to write in.
    ScopedEnv gone("HOME", (home + "/gone").c_str());
    albumCommand(AlbumSend);
    EXPECT_EQ(album.status, SendFailed);
    // Going back clears the send status.
    albumCommand(AlbumBack);
    EXPECT_EQ(album.status, SendNone);
    // Restores the title mode for the tests that follow.
    app.mode = AppMode::Title;
}

class AlbumScreen : public ::testing::Test {
protected:
    uint8_t found[AlbumCards] = {0};
    void SetUp() override {
        testCanvas();
        setCurrentLanguage(DefaultLanguage);
    }
    // Each call starts from a black canvas, so pixels from an earlier draw cannot pass a check.
    void draw(int selected, int viewing, int status = SendNone) {
        AlbumView v = {0, selected, viewing, status, "~/x.png", found};
        clearCanvas(0, 0, 0);
        // Pictures are made two a frame: a few frames bring every visible one in.
        for (int i = 0; i < 12; i++) drawAlbumScreen(v);
    }
};

TEST_F(AlbumScreen, FoundCardsArePicturesTheRestFrost) {
    found[0] = 1;
    draw(0, 0);
    uint8_t* card = decodeCard(0);
    ASSERT_NE(card, nullptr);
    int x = 0, y = 0;
    albumCellOrigin(0, 0, 0, x, y);
    // The picture's middle is the card's middle.
    uint32_t p = canvasPixel(x + AlbumThumbW / 2, y + 20);
    const uint8_t* c = card + ((20 * 640 / AlbumThumbH) * 960 + 480) * 4;
    EXPECT_NEAR(channel(p, 0), c[0], 40);
    EXPECT_NEAR(channel(p, 1), c[1], 40);
    free(card);
    // Card indices 1, 2, 9 and 19 are not found, so each shows frost: a strong blue with a high
    // red.
    for (int k : {1, 2, 9, 19}) {
        albumCellOrigin(k, 0, 0, x, y);
        uint32_t f = canvasPixel(x + 10, y + 10);
        EXPECT_GT(channel(f, 2), 225) << k;  // pale frost blue
        EXPECT_GT(channel(f, 0), 190) << k;
    }
    // The selected card has the gold frame.
    albumCellOrigin(0, 0, 0, x, y);
    // Two pixels left of the selected thumbnail lie on its frame, which must be gold: high red and
    // green.
    uint32_t rim = canvasPixel(x - 2, y + 60);
    EXPECT_GT(channel(rim, 0), 230);
    EXPECT_GT(channel(rim, 1), 200);
}

TEST_F(AlbumScreen, RowsScrollToKeepTheSelectionInView) {
    struct Case { int selected, first; };
    // The first row shown is the selection's row minus one, never below 0 and never past 6: card
    // 10 in row 2 gives 1, and card 49 in row 9 gives 6.
    const Case cases[] = {{0, 0}, {4, 0}, {9, 0}, {10, 1}, {27, 4}, {35, 6}, {49, 6}};
    for (const Case& c : cases) EXPECT_EQ(albumFirstRow(c.selected), c.first) << c.selected;
    found[49] = 1;
    draw(49, 0);
    int x = 0, y = 0;
    albumCellOrigin(49, albumFirstRow(49), 0, x, y);
    // The last card's thumbnail must end above y 700 on the 736-pixel canvas.
    EXPECT_LT(y + AlbumThumbH, 700);
    int rx = 0, ry = 0;
    // The last argument 1 lays the rows out right to left, so card 1 lands far to the right.
    albumCellOrigin(0, 0, 1, rx, ry);  // right to left: card 1 at the top right
    EXPECT_GT(rx, 700);
}

TEST_F(AlbumScreen, AnOpenCardFillsTheScreen) {
    found[3] = 1;
    draw(3, 1);
    uint8_t* card = decodeCard(3);
    ASSERT_NE(card, nullptr);
    // Five points along a diagonal: the open card is drawn at full size from (20, 12), so the
    // canvas pixel matches the card's own within 2.
    for (int k = 0; k < 5; k++) {
        int cx = 100 + 170 * k, cy = 60 + 110 * k;
        uint32_t p = canvasPixel(20 + cx, 12 + cy);
        const uint8_t* c = card + (cy * 960 + cx) * 4;
        EXPECT_NEAR(channel(p, 0), c[0], 2) << k;
        EXPECT_NEAR(channel(p, 2), c[2], 2) << k;
    }
    free(card);
    // A frosted card does not open, even if asked.
    draw(4, 1);
    int x = 0, y = 0;
    albumCellOrigin(4, 0, 0, x, y);
    EXPECT_GT(channel(canvasPixel(x + 10, y + 10), 2), 225);
}

TEST_F(AlbumScreen, TitleHintIsDrawnOnTheInstructionPage) {
    // The line under the language hint carries letters of the hint's colour in every language.
    for (int language = 0; language < LanguageCount; language++) {
        setCurrentLanguage(language);
        // A fixed titleClock makes every language draw the same moment of the title screen.
        app.titleClock = 30;
        clearCanvas(0, 0, 0);
        drawTitleScreen(screenView());
        int bright = 0;
        // Rows 542 to 559 and columns 300 to 699: pixels with red above 240 and green and blue
        // near 190 and 175 count as hint letters; each language needs more than 40.
        for (int y = 542; y < 560; y++)
            for (int x = 300; x < 700; x++) {
                uint32_t p = canvasPixel(x, y);
                bright += channel(p, 0) > 240 && abs(channel(p, 1) - 190) < 20 && abs(channel(p, 2) - 175) < 20;
            }
        EXPECT_GT(bright, 40) << languageCode(language);
    }
    setCurrentLanguage(DefaultLanguage);
}
