// Names typed in scripts the bitmap font lacks: typed through text-input events, drawn shaped
// in the name entry and the high-score table, in reading order, and stored as typed.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cstring>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/app_local.h"
#include "app/input.h"
#include "common/bounded.h"
#include "game/game.h"
#include "screens/title.h"
#include "support.h"
#include "text/font.h"
#include "text/language.h"
#include "text/shaped.h"

namespace {

struct TypedName {
    const char* script;
    const char* name;  // at most 11 bytes, as the name entry takes
    int rightToLeft;
};
const TypedName typedNames[] = {
    {"Hebrew", "דנה", 1},      {"Arabic", "سارة", 1},  {"Persian", "مینا", 1},
    {"Urdu", "نور", 1},        {"Hindi", "राम", 0},    {"Bengali", "রাম", 0},
    {"Thai", "ดาว", 0},        {"Korean", "민수", 0},   {"Japanese", "さくら", 0},
    {"Chinese", "李明", 0},
};

// The characters of a UTF-8 text, one string each, as a keyboard sends them.
std::vector<std::string> characters(const char* text) {
    std::vector<std::string> out;
    for (const char* p = text; *p;) {
        const char* start = p;
        decodeUtf8(p);
        out.emplace_back(start, p);
    }
    return out;
}

void typeText(const std::string& text) {
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = SDL_TEXTINPUT;
    copyText(e.text.text, sizeof e.text.text, text.c_str());
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    while (SDL_PollEvent(&e)) handleEvent(e);
}

int channel(uint32_t c, int k) { return (c >> (8 * k)) & 255; }

// The canvas rows top..bottom-1, every column.
std::vector<uint32_t> band(int top, int bottom) {
    std::vector<uint32_t> px;
    for (int y = top; y < bottom; y++)
        for (int x = 0; x < 1000; x++) px.push_back(canvasPixel(x, y));
    return px;
}

int differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); i++) n += a[i] != b[i];
    return n;
}

// Light letter pixels in the band: the name's fill, whatever its tint.
int lightPixels(int top, int bottom, int left, int right) {
    int n = 0;
    for (int y = top; y < bottom; y++)
        for (int x = left; x < right; x++) {
            uint32_t p = canvasPixel(x, y);
            n += channel(p, 0) > 200 && channel(p, 1) > 200 && channel(p, 2) > 200;
        }
    return n;
}

// Ink per column of a name drawn alone on black, columns 0..999.
std::vector<int> inkColumns(const char* name, int x, int align) {
    clearCanvas(0, 0, 0);
    drawNameAt(name, x, 300, 1, align, packColor(255, 255, 255));
    std::vector<int> cols(1000, 0);
    for (int y = 280; y < 380; y++)
        for (int c = 0; c < 1000; c++) cols[c] += (canvasPixel(c, y) & 0xFFFFFF) != 0;
    return cols;
}

int firstInk(const std::vector<int>& cols) {
    for (int c = 0; c < 1000; c++)
        if (cols[c]) return c;
    return -1;
}

int lastInk(const std::vector<int>& cols) {
    for (int c = 999; c >= 0; c--)
        if (cols[c]) return c;
    return -1;
}

// Whether the first (or last) k ink columns of a and b hold the same amount of ink.
bool sameEnd(const std::vector<int>& a, const std::vector<int>& b, int k, bool fromLeft, int slack) {
    int ea = fromLeft ? firstInk(a) : lastInk(a), eb = fromLeft ? firstInk(b) : lastInk(b);
    if (ea < 0 || eb < 0) return false;
    for (int i = 0; i < k; i++) {
        int ca = fromLeft ? ea + i : ea - i, cb = fromLeft ? eb + i : eb - i;
        if (abs(a[ca] - b[cb]) > slack) return false;
    }
    return true;
}

std::string questionMarks(const char* name) { return std::string(characters(name).size(), '?'); }

class TypedNames : public ::testing::Test {
protected:
    std::string home;
    int savedLanguage = 0;
    void SetUp() override {
        testCanvas();
        SDL_InitSubSystem(SDL_INIT_EVENTS);
        savedLanguage = currentLanguage();
        setCurrentLanguage(DefaultLanguage);
        home = makeTempDir();
        prepareDataFiles(home.c_str());
        setDefaultHighScores();
        memset(&game, 0, sizeof game);
        memset(&app, 0, sizeof app);
    }
    void TearDown() override {
        SDL_StopTextInput();
        setCurrentLanguage(savedLanguage);
    }
    // A lost game with the best score: the driver opens the name entry.
    static void finishGame() {
        app.mode = AppMode::Playing;
        game.phase = GameOver;
        game.phaseSteps = 250;
        game.score = 99999;
        game.level = 6;
        endOfGameCheck();
    }
};

}  // namespace

TEST_F(TypedNames, ShapedInNameEntryAndTableAndStoredAsTyped) {
    for (const TypedName& t : typedNames) {
        SCOPED_TRACE(t.script);
        setDefaultHighScores();
        finishGame();
        ASSERT_EQ(app.mode, AppMode::EnterName);
        for (const std::string& c : characters(t.name)) typeText(c);
        EXPECT_STREQ(app.nameBuffer, t.name);
        EXPECT_TRUE(needsShaping(t.name));

        // Name entry, cursor shown: shaped, and not what the bitmap font's "?" would give.
        app.titleClock = 20;
        std::string withCursor = std::string(t.name) + "_";
        EXPECT_TRUE(nameIsShaped(withCursor.c_str(), 1));
        clearCanvas(0, 0, 0);
        drawNameEntryScreen(screenView());
        std::vector<uint32_t> typed = band(386, 452);
        EXPECT_GT(lightPixels(386, 452, 300, 700), 150);
        char held[16];
        memcpy(held, app.nameBuffer, sizeof held);
        copyText(app.nameBuffer, sizeof app.nameBuffer, questionMarks(t.name).c_str());
        clearCanvas(0, 0, 0);
        drawNameEntryScreen(screenView());
        EXPECT_GT(differing(typed, band(386, 452)), 300);
        memcpy(app.nameBuffer, held, sizeof held);

        // Enter stores the name in the file exactly as typed.
        app.enterFlag = 1;
        runFixedStep(0);
        app.enterFlag = 0;
        ASSERT_EQ(app.mode, AppMode::Title);
        EXPECT_STREQ(highScores[0].name, t.name);
        std::string file = readFile(highScorePath());
        EXPECT_EQ(file.substr(0, file.find('\n')), "99999 7 " + std::string(t.name));

        // The title screen opens on the table; its first row shows the name shaped.
        EXPECT_EQ(titleTiming(app.titleClock).page, 1);
        EXPECT_TRUE(nameIsShaped(t.name, 0));
        clearCanvas(0, 0, 0);
        drawTitleScreen(screenView());
        std::vector<uint32_t> row = band(340, 372);
        EXPECT_GT(lightPixels(340, 372, 350, 500), 40);
        copyText(highScores[0].name, sizeof highScores[0].name, questionMarks(t.name).c_str());
        clearCanvas(0, 0, 0);
        drawTitleScreen(screenView());
        EXPECT_GT(differing(row, band(340, 372)), 100);
    }
}

// Typing one more letter: in a left-to-right script the start of the name stays at its left
// end; in a right-to-left one it stays at the right end and the new letter appears on the left.
TEST_F(TypedNames, LettersStandInReadingOrder) {
    for (const TypedName& t : typedNames) {
        SCOPED_TRACE(t.script);
        std::vector<std::string> chars = characters(t.name);
        std::string prefix;
        for (size_t i = 0; i + 1 < chars.size(); i++) prefix += chars[i];
        ASSERT_TRUE(nameIsShaped(prefix.c_str(), 1));
        std::vector<int> shortLeft = inkColumns(prefix.c_str(), 100, Left);
        std::vector<int> longLeft = inkColumns(t.name, 100, Left);
        EXPECT_EQ(sameEnd(shortLeft, longLeft, 10, true, 0), !t.rightToLeft);
        std::vector<int> shortRight = inkColumns(prefix.c_str(), 900, Right);
        std::vector<int> longRight = inkColumns(t.name, 900, Right);
        EXPECT_EQ(sameEnd(shortRight, longRight, 10, false, 0), (bool)t.rightToLeft);
    }
}

// A mixed name: the Hebrew word reads from the right, the number after it stands on its left
// and still reads left to right ("1" before "2").
TEST_F(TypedNames, DigitsKeepTheirOrderInARightToLeftName) {
    std::vector<int> word = inkColumns("דנה", 900, Right);
    std::vector<int> both = inkColumns("דנה 12", 900, Right);
    EXPECT_TRUE(sameEnd(word, both, 10, false, 0));
    EXPECT_LT(firstInk(both), firstInk(word) - 20);
    // Digits have one width, so these three names are equally wide: the left end shows the
    // number's first digit.
    std::vector<int> twelve = inkColumns("דנה 12", 100, Left);
    std::vector<int> thirteen = inkColumns("דנה 13", 100, Left);
    std::vector<int> thirtyTwo = inkColumns("דנה 32", 100, Left);
    EXPECT_TRUE(sameEnd(twelve, thirteen, 8, true, 0));
    EXPECT_FALSE(sameEnd(twelve, thirtyTwo, 8, true, 0));
}

// One picture per name: drawing it again, frame after frame, shapes nothing anew; names the
// bitmap font covers are never shaped.
TEST_F(TypedNames, ShapedOncePerName) {
    drawNameAt("李明", 500, 300, 0, Centre, packColor(255, 255, 255));
    int made = shapedPicturesMade();
    for (int frame = 0; frame < 30; frame++) drawNameAt("李明", 500, 300, 0, Centre, packColor(255, 255, 255));
    EXPECT_EQ(shapedPicturesMade(), made);
    EXPECT_FALSE(needsShaping("Bjørn"));
    EXPECT_FALSE(needsShaping("Tiếng Việt"));
    EXPECT_FALSE(needsShaping("\xFF?"));
    EXPECT_FALSE(nameIsShaped("Bjørn", 0));
    EXPECT_EQ(drawNameAt("Bjørn", 500, 300, 0, Centre, packColor(255, 255, 255)), measureText("Bjørn", 0));
}
