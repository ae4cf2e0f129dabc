// Message catalogue, argument ring, message layout and drawing from the text atlases.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "support.h"
#include "text/font.h"
#include "text/language.h"
#include "text/messages.h"
#include "text/msgdraw.h"

namespace {

// Pure white ink. Every drawing test first clears the canvas to black, so any pixel these calls
// draw shows up as changed.
const PackedColor White = packColor(255, 255, 255);
// These are indices into languageTable and line up with the ownNames list below. The fixture
// restores English after each test; Hebrew and Arabic are the right-to-left cases tested here.
const int English = 5, Hebrew = 20, Arabic = 21;

// Width and height stored in a PNG file's header.
void pngSize(const uint8_t* png, int* w, int* h) {
    // A PNG file stores its width and height as big-endian 32-bit values at byte offsets 16 and
    // 20. For example, the bytes 00 00 08 00 at offset 16 give a width of 2048.
    auto be32 = [](const uint8_t* p) { return (p[0] << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; };
    *w = be32(png + 16);
    *h = be32(png + 20);
}

// Walks a piece list from start up to its 0 terminator. A negative entry -n stands for placeholder
// {n}, and a positive entry is a 1-based atlas piece. For example, the list {3, -1, 5, -2, 0}
// yields {1, 2}.
std::multiset<int> placeholdersOfList(int language, int start) {
    std::multiset<int> found;
    const int16_t* lists = languageTable[language].pieceLists;
    for (int i = start; lists[i] != 0; i++)
        if (lists[i] < 0) found.insert(-lists[i]);
    return found;
}

// Counts {1} to {9} in a multiset, so a placeholder used twice counts twice. The && chain stops at
// the terminating zero before reading further. For example, "LEVEL {1} OF {2}" yields {1, 2}.
std::multiset<int> placeholdersOfText(const char* text) {
    std::multiset<int> found;
    for (const char* p = text; *p; p++)
        if (p[0] == '{' && p[1] >= '1' && p[1] <= '9' && p[2] == '}') found.insert(p[1] - '0');
    return found;
}

// The ids whose large variant must exist in every language's index. The catalogue test checks the
// table against exactly this list, in both directions.
bool hasLargeVariant(int id) {
    const int large[] = {0, 8, 10, 12, 13, 14, 16, 17, 18, 24, 27, MessageId::AlbumTitle, MessageId::CardGreeting};
    for (int l : large)
        if (l == id) return true;
    return false;
}

// The columns and rows of the canvas whose colour differs from the black background.
CanvasBox inkOnCanvas() { return changedPixels(0, 0xFFFFFF); }

// "Level 3 of 50" in the current language: atlas pieces with the two numbers between them.
void layoutLevelLine(MessageLayout& layout) {
    const char* args[] = {"3", "50"};
    layoutMessage(MessageId::HudLevelOf, 0, args, 2, layout);
    // An ASSERT inside a void helper only returns from the helper, which is why callers wrap this
    // call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(layout.count, 4);
    EXPECT_GE(layout.pieces[0].piece, 0);
    EXPECT_STREQ(layout.pieces[1].text, "3");
    EXPECT_GE(layout.pieces[2].piece, 0);
    EXPECT_STREQ(layout.pieces[3].text, "50");
}

// Each drawing test starts on a black test canvas in English. TearDown switches back to English so
// a test that changed language cannot affect the next one.
class MessageDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        testCanvas();
        clearCanvas(0, 0, 0);
        setCurrentLanguage(English);
    }
    void TearDown() override { setCurrentLanguage(English); }
};

TEST(Catalogue, EveryLanguageKeepsTheFixedTexts) {
    const char* ownNames[LanguageCount] = {
        "Dansk", "Svenska", "Norsk", "Suomi", "Íslenska", "English", "Deutsch", "Nederlands",
        "Français", "Italiano", "Español", "Português", "Português (Brasil)", "Polski", "Čeština",
        "Magyar", "Română", "Ελληνικά", "Türkçe", "Українська", "עברית", "العربية", "فارسی",
        "اردو", "हिन्दी", "বাংলা", "ไทย", "Tiếng Việt", "Bahasa Indonesia", "한국어", "日本語",
        "中文"};
    // Every language keeps the Ukrainian greeting verbatim and its own name in its own script.
    // gameTitle follows setCurrentLanguage.
    for (int i = 0; i < LanguageCount; i++) {
        EXPECT_STREQ(messageText(i, MessageId::UkraineGreeting), "Слава Україні!");
        EXPECT_STREQ(messageText(i, MessageId::LanguageName), ownNames[i]);
        setCurrentLanguage(i);
        EXPECT_STREQ(gameTitle(), messageText(i, MessageId::Title));
        EXPECT_GT(strlen(gameTitle()), 0u);
    }
    EXPECT_STREQ(messageText(English, MessageId::HudLevelOf), "LEVEL {1} OF {2}");
    EXPECT_STREQ(messageText(Hebrew, MessageId::HudLevelOf), "שלב {1} מתוך {2}");
    // The MessageCount id and a language index past the list both give empty text rather than
    // failing.
    EXPECT_STREQ(messageText(English, MessageId::MessageCount), "");
    EXPECT_STREQ(messageText(32, 0), "");
    // This is a plain TEST without the fixture, so it restores the language itself.
    setCurrentLanguage(English);
}

TEST(Catalogue, EveryLanguageHasTheSamePlaceholdersAsEnglish) {
    const LanguageEntry& en = languageTable[English];
    for (int lang = 0; lang < LanguageCount; lang++) {
        const LanguageEntry& row = languageTable[lang];
        for (int id = 0; id < MessageId::MessageCount; id++) {
            SCOPED_TRACE(std::string(row.code) + " message " + std::to_string(id));
            EXPECT_EQ(placeholdersOfText(row.messages[id]), placeholdersOfText(en.messages[id]));
            // messageIndex holds two entries per message: normal at 2*id and large at 2*id+1. Each
            // is an offset into pieceLists, or 0xFFFF when that variant is absent. Only message 0
            // lacks a normal variant.
            uint16_t normal = row.messageIndex[2 * id], large = row.messageIndex[2 * id + 1];
            EXPECT_EQ(normal == 0xFFFF, id == 0);
            EXPECT_EQ(large != 0xFFFF, hasLargeVariant(id));
            if (normal != 0xFFFF) {
                EXPECT_EQ(placeholdersOfList(lang, normal), placeholdersOfText(en.messages[id]));
            }
            // Message 0's large variant is the one-pixel title piece and carries no placeholders,
            // so it is left out of the comparison.
            if (large != 0xFFFF && id != 0) {
                EXPECT_EQ(placeholdersOfList(lang, large), placeholdersOfText(en.messages[id]));
            }
        }
    }
}

TEST(Catalogue, AtlasesAndPiecesFitTogether) {
    for (int lang = 0; lang < LanguageCount; lang++) {
        const LanguageEntry& row = languageTable[lang];
        SCOPED_TRACE(row.code);
        int aw, ah, tw, th;
        pngSize(row.textAtlas, &aw, &ah);
        pngSize(row.titlePicture, &tw, &th);
        // Every text atlas is 2048 pixels wide, and every title picture is 208 pixels tall.
        EXPECT_EQ(aw, 2048);
        EXPECT_EQ(th, 208);
        EXPECT_GT(tw, 300);
        // Message 0 is only ever a title picture: its large variant is one empty pixel.
        const int16_t* title = row.pieceLists + row.messageIndex[1];
        ASSERT_GT(title[0], 0);
        EXPECT_EQ(title[1], 0);
        const PieceRect& dot = row.pieceRects[title[0] - 1];
        EXPECT_EQ(dot.w, 1);
        EXPECT_EQ(dot.h, 1);
        // e walks both variants of each message. Odd e is a large variant, whose pieces are 116
        // tall with baseline 80; even e is normal, with pieces 68 tall and baseline 44.
        for (int e = 0; e < 2 * MessageId::MessageCount; e++) {
            if (row.messageIndex[e] == 0xFFFF || e == 1) continue;
            int count = 0;
            for (const int16_t* p = row.pieceLists + row.messageIndex[e]; *p; p++, count++) {
                if (*p < 0) continue;
                const PieceRect& r = row.pieceRects[*p - 1];
                EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= aw && r.y + r.h <= ah);
                EXPECT_EQ(r.h, e % 2 ? 116 : 68);
                EXPECT_EQ(r.baseline, e % 2 ? 80 : 44);
                EXPECT_GE(r.w, 16);
            }
            // The loop's increment also runs on continue, so count includes placeholders. The
            // whole list, pieces and arguments together, must fit in a MessageLayout.
            EXPECT_LE(count, MaxMessagePieces);
        }
    }
}

TEST(ArgumentRing, NumbersAndReferences) {
    // formatNumber handles the full int range, including the most negative value.
    EXPECT_STREQ(formatNumber(0), "0");
    EXPECT_STREQ(formatNumber(-5), "-5");
    EXPECT_STREQ(formatNumber(2147483647), "2147483647");
    EXPECT_STREQ(formatNumber(-2147483647 - 1), "-2147483648");
    // A reference is the byte 1 followed by the message id in decimal.
    EXPECT_STREQ(messageReference(2), "\x01" "2");
    EXPECT_STREQ(messageReference(77), "\x01" "77");
}

// Both functions share one ring of 16 buffers. Sixteen calls give distinct pointers, and the 17th
// reuses and overwrites the first, so a result stays valid only until 16 later calls. Here call 16
// is formatNumber(16), so seen[0] now reads "16".
TEST(ArgumentRing, SeventeenCallsReuseTheFirstBuffer) {
    std::vector<const char*> seen;
    for (int i = 0; i < 17; i++) seen.push_back(i % 2 ? messageReference(i) : formatNumber(i));
    std::set<const char*> distinct(seen.begin(), seen.begin() + 16);
    EXPECT_EQ(distinct.size(), 16u);
    EXPECT_EQ(seen[16], seen[0]);
    EXPECT_STREQ(seen[16], "16");
    EXPECT_STREQ(seen[15], "\x01" "15");  // still intact after 16 calls
}

TEST_F(MessageDrawing, EnglishLevelLineRunsLeftToRightCentred) {
    MessageLayout layout;
    ASSERT_NO_FATAL_FAILURE(layoutLevelLine(layout));
    // A bitmap-font argument is laid out 4 pixels narrower than measureText reports at size 0.
    EXPECT_FLOAT_EQ(layout.pieces[1].width, (float)(measureText("3", 0) - 4));
    float slots[MaxMessagePieces];
    // Left to right, slot 0 sits at the start x and each later slot at the previous slot plus the
    // previous width. With widths 120, 20, 60 the slots are 100, 220, 240, 300.
    placeMessagePieces(layout, 100.0f, 1.0f, 0, slots);
    EXPECT_FLOAT_EQ(slots[0], 100.0f);
    for (int i = 1; i < 4; i++)
        EXPECT_FLOAT_EQ(slots[i], slots[i - 1] + layout.pieces[i - 1].width);

    // With Centre at x=500, the ink midpoint must lie within 4 pixels of 500. The return value is
    // layout.total truncated to int.
    int w = drawMessage(MessageId::HudLevelOf, 500, 300, 0, Centre, White, "3", "50");
    EXPECT_EQ(w, (int)layout.total);
    CanvasBox ink = inkOnCanvas();
    ASSERT_TRUE(ink.any());
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 500.0, 4.0);
    EXPECT_NEAR(ink.right - ink.left, w, 8);
    // Pieces span from 2 above the line top to 32 below it.
    EXPECT_GE(ink.top, 298);
    EXPECT_LE(ink.bottom, 332);
}

TEST_F(MessageDrawing, HebrewLevelLineRunsRightToLeft) {
    setCurrentLanguage(Hebrew);
    MessageLayout layout;
    ASSERT_NO_FATAL_FAILURE(layoutLevelLine(layout));
    float slots[MaxMessagePieces];
    placeMessagePieces(layout, 200.0f, 1.0f, languageTable[Hebrew].rightToLeft, slots);
    // The first piece is rightmost and "50" starts at the left edge.
    EXPECT_FLOAT_EQ(slots[0] + layout.pieces[0].width, 200.0f + layout.total);
    for (int i = 1; i < 4; i++) EXPECT_LT(slots[i], slots[i - 1]);
    EXPECT_FLOAT_EQ(slots[3], 200.0f);

    // "50" is drawn with the bitmap font left to right at the message's left end: its
    // ink matches the number drawn on its own there.
    int w = drawMessage(MessageId::HudLevelOf, 500, 300, 0, Centre, White, "3", "50");
    // A centred message starts at 500 - w/2. Drawing the number alone 3 pixels left of that point
    // must reproduce the message's leftmost ink within a pixel.
    float left = 500.0f - 0.5f * (float)w;
    CanvasBox whole = inkOnCanvas();
    clearCanvas(0, 0, 0);
    drawText("50", 0, Left, White, left - 3.0f, 300.0f, 1.0f);
    CanvasBox number = inkOnCanvas();
    EXPECT_NEAR(whole.left, number.left, 1);
}

TEST_F(MessageDrawing, LanguageNameComesFromTheAtlas) {
    const int languages[] = {English, Arabic};
    for (int lang : languages) {
        setCurrentLanguage(lang);
        // The argument is a reference, so the name becomes a sub-message drawn from the atlas. Its
        // width is that message's whole layout width.
        const char* args[] = {messageReference(MessageId::LanguageName)};
        MessageLayout layout, name;
        layoutMessage(MessageId::HelpLanguage, 0, args, 1, layout);
        layoutMessage(MessageId::LanguageName, 0, nullptr, 0, name);
        int sub = -1;
        for (int i = 0; i < layout.count; i++) {
            EXPECT_EQ(layout.pieces[i].text, nullptr) << "no bitmap-font text";
            if (layout.pieces[i].subMessage >= 0) sub = i;
        }
        // The name's slot comes after at least one atlas piece in both languages.
        ASSERT_GE(sub, 1);
        EXPECT_EQ(layout.pieces[sub].subMessage, MessageId::LanguageName);
        EXPECT_FLOAT_EQ(layout.pieces[sub].width, name.total);
        float slots[MaxMessagePieces];
        placeMessagePieces(layout, 0.0f, 1.0f, languageTable[lang].rightToLeft, slots);
        // In Arabic the name lands left of the first piece; in English it lands right of it.
        if (lang == Arabic) {
            EXPECT_LT(slots[sub], slots[0]);  // the name stands left of the first piece
        } else {
            EXPECT_GT(slots[sub], slots[0]);
        }
    }
}

TEST_F(MessageDrawing, LargeVariantOrGrownNormalPieces) {
    MessageLayout paused, level;
    // Paused has a large variant, so the scale stays 1 and its one 116-tall piece lays out at (w -
    // 16) / 2. For example, a piece 216 wide lays out 100 wide.
    layoutMessage(MessageId::Paused, 1, nullptr, 0, paused);
    EXPECT_FLOAT_EQ(paused.pieceScale, 1.0f);
    ASSERT_EQ(paused.count, 1);
    const PieceRect& big = languageTable[English].pieceRects[paused.pieces[0].piece];
    EXPECT_EQ(big.h, 116);
    EXPECT_FLOAT_EQ(paused.pieces[0].width, (big.w - 16) * 0.5f);

    const char* args[] = {"7"};
    // HighScoreLevel has no large variant, so its normal pieces grow by 1.8888888, that is 17/9. A
    // 216-wide normal piece then lays out at 100 × 17/9 ≈ 188.9.
    layoutMessage(MessageId::HighScoreLevel, 1, args, 1, level);
    EXPECT_FLOAT_EQ(level.pieceScale, 1.8888888f);
    ASSERT_EQ(level.count, 2);
    const PieceRect& normal = languageTable[English].pieceRects[level.pieces[0].piece];
    EXPECT_EQ(normal.h, 68);
    EXPECT_FLOAT_EQ(level.pieces[0].width, (normal.w - 16) * 0.5f * 1.8888888f);
    // At size 1, a bitmap argument is laid out 6 pixels narrower than measureText reports.
    EXPECT_FLOAT_EQ(level.pieces[1].width, (float)(measureText("7", 1) - 6));
}

TEST_F(MessageDrawing, MissingArgumentsAreEmptyText) {
    MessageLayout normal, large;
    // A missing argument becomes empty text. Its fixed width adjustment still applies, giving 1 at
    // size 0 and -1 at size 1.
    layoutMessage(MessageId::HighScoreLevel, 0, nullptr, 0, normal);
    layoutMessage(MessageId::PointsCount, 1, nullptr, 0, large);
    ASSERT_EQ(normal.count, 2);
    EXPECT_STREQ(normal.pieces[1].text, "");
    EXPECT_FLOAT_EQ(normal.pieces[1].width, 1.0f);
    ASSERT_EQ(large.count, 2);
    EXPECT_STREQ(large.pieces[0].text, "");
    EXPECT_FLOAT_EQ(large.pieces[0].width, -1.0f);
    // A reference to no message is empty text too.
    const char* bad[] = {"\x01" "99"};
    // Id 99 names no message, so this reference yields empty text with no sub-message.
    layoutMessage(MessageId::HighScoreLevel, 0, bad, 1, normal);
    EXPECT_STREQ(normal.pieces[1].text, "");
    EXPECT_EQ(normal.pieces[1].subMessage, -1);
}

TEST_F(MessageDrawing, WideMessagesShrinkAboutTheirMiddle) {
    MessageLayout layout;
    layoutMessage(MessageId::IntroStory, 0, nullptr, 0, layout);
    ASSERT_GT(layout.total, 400.0f);
    // With a limit of 0 and a width under the default limit, drawMessageFit draws and returns the
    // full width.
    EXPECT_EQ(drawMessageFit(MessageId::IntroStory, 0, 300, 0, Left, White, 0), (int)layout.total);

    // A limit of 5/9 of the width shrinks by s = 5/9, which moves the line (1 - s) x 9 = 4 down.
    int limit = (int)(layout.total * 5.0f / 9.0f);
    float s = (float)limit / layout.total;
    ASSERT_NEAR((1.0f - s) * 9.0f, 4.0f, 0.05f);
    clearCanvas(0, 0, 0);
    int w = drawMessageFit(MessageId::IntroStory, 0, 300, 0, Left, White, limit);
    EXPECT_GE(w, limit - 1);
    // The fitted width is truncated from a float product, so it may fall one pixel short of the
    // limit.
    EXPECT_LE(w, limit);
    CanvasBox fitted = inkOnCanvas();
    // The same pieces at the same scale, drawn with their top 4 lower, without any fitting.
    clearCanvas(0, 0, 0);
    // The same pieces at y 304, which is 300 plus the 4-pixel shift worked out above.
    drawMessageScaled(MessageId::IntroStory, 0, 304, Left, White, 0, s);
    CanvasBox moved = inkOnCanvas();
    ASSERT_TRUE(fitted.any());
    EXPECT_NEAR(fitted.top, moved.top, 1);
    EXPECT_NEAR(fitted.bottom, moved.bottom, 1);
    EXPECT_NEAR(fitted.left, moved.left, 1);
    EXPECT_NEAR(fitted.right, moved.right, 1);
    EXPECT_LE(fitted.right, limit + 2);
}

TEST_F(MessageDrawing, LargeLinesMoveBySeventeenTimesTheShrink) {
    MessageLayout layout;
    layoutMessage(MessageId::AllCardsFound, 1, nullptr, 0, layout);
    // s = 9/17 moves a large line (1 - s) x 17 = 8 down.
    int limit = (int)(layout.total * 9.0f / 17.0f);
    float s = (float)limit / layout.total;
    ASSERT_NEAR((1.0f - s) * 17.0f, 8.0f, 0.05f);
    // Size 1 selects the large variant, whose line moves by 17 times the shrink.
    drawMessageFit(MessageId::AllCardsFound, 0, 300, 1, Left, White, limit);
    CanvasBox fitted = inkOnCanvas();
    clearCanvas(0, 0, 0);
    drawMessageFit(MessageId::AllCardsFound, 0, 0, 1, Left, White, 0);
    CanvasBox full = inkOnCanvas();
    ASSERT_TRUE(fitted.any() && full.any());
    // Shrunk about the top by s, then 8 lower (sampling moves ink by up to a pixel or two).
    EXPECT_NEAR(fitted.top, 300 + 8 + full.top * s, 2.0);
    EXPECT_NEAR(fitted.bottom, 300 + 8 + full.bottom * s, 2.0);
}

TEST_F(MessageDrawing, DefaultLimitIsNineHundredSixtyEight) {
    // The widest English message is wider than the screen's text limit.
    int widest = 0;
    float widestWidth = 0;
    // Starts at 1 because message 0 has no normal variant to lay out.
    for (int id = 1; id < MessageId::MessageCount; id++) {
        MessageLayout layout;
        layoutMessage(id, 0, nullptr, 0, layout);
        if (layout.total > widestWidth) widest = id, widestWidth = layout.total;
    }
    ASSERT_GT(widestWidth, 968.0f);
    // drawMessageFit with limit 0 still returns the full width here. drawMessage instead shrinks
    // the line to at most 968.
    EXPECT_EQ(drawMessageFit(widest, 0, 0, 0, Left, White, 0), (int)widestWidth);
    int w = drawMessage(widest, 0, 0, 0, Left, White);
    EXPECT_GE(w, 967);
    EXPECT_LE(w, 968);
}

TEST_F(MessageDrawing, UnknownIdsDrawNothing) {
    // Ids past the catalogue and negative ids give 0 from every drawing call and an empty layout.
    const int ids[] = {MessageId::MessageCount, -1, 1000};
    for (int id : ids) {
        EXPECT_EQ(drawMessage(id, 500, 300, 0, Centre, White), 0);
        EXPECT_EQ(drawMessageFit(id, 500, 300, 1, Centre, White, 0), 0);
        EXPECT_EQ(drawMessageScaled(id, 500, 300, Centre, White, 920, 1.9f), 0);
        MessageLayout layout;
        layoutMessage(id, 0, nullptr, 0, layout);
        EXPECT_EQ(layout.count, 0);
    }
    // Message 0 has no normal variant: nothing, 0 wide.
    EXPECT_EQ(drawMessage(MessageId::Title, 500, 300, 0, Centre, White), 0);
    // None of the calls above put any ink on the canvas.
    EXPECT_FALSE(inkOnCanvas().any());
}

TEST_F(MessageDrawing, ScaledLevelNameKeepsWithinItsLimit) {
    // Level names are consecutive ids from LevelNameFirst, so this is the 43rd.
    const int level = MessageId::LevelNameFirst + 42;
    MessageLayout layout;
    layoutMessage(level, 0, nullptr, 0, layout);
    int w = drawMessageScaled(level, 500, 200, Centre, White, 0, 1.9f);
    // With no limit, the width is total × scale truncated. With a limit of 300, the line shrinks
    // to fit and stays centred, so its ink lies within 150 pixels (plus 3 of slack) of x 500.
    EXPECT_EQ(w, (int)(layout.total * 1.9f));
    clearCanvas(0, 0, 0);
    int limited = drawMessageScaled(level, 500, 200, Centre, White, 300, 1.9f);
    EXPECT_GE(limited, 299);
    EXPECT_LE(limited, 300);
    CanvasBox ink = inkOnCanvas();
    EXPECT_GE(ink.left, 500 - 150 - 3);
    EXPECT_LE(ink.right, 500 + 150 + 3);
}

TEST_F(MessageDrawing, ChangingLanguageSwitchesAtlas) {
    int en = drawMessage(MessageId::Paused, 500, 300, 1, Centre, White);
    CanvasBox before = inkOnCanvas();
    // Index 30 is the language whose own name is 日本語 in the list above.
    const int ja = 30;
    setCurrentLanguage(ja);
    clearCanvas(0, 0, 0);
    int other = drawMessage(MessageId::Paused, 500, 300, 1, Centre, White);
    CanvasBox after = inkOnCanvas();
    EXPECT_NE(en, other);
    ASSERT_TRUE(after.any());
    // In both languages, the ink width tracks the returned width within 10 pixels.
    EXPECT_NEAR(after.right - after.left, other, 10);
    EXPECT_NEAR(before.right - before.left, en, 10);
}

TEST_F(MessageDrawing, TitlePictureMeasuresWithoutDrawing) {
    const int languages[] = {English, 17, Arabic, 30};
    for (int lang : languages) {
        setCurrentLanguage(lang);
        int pw, ph;
        pngSize(languageTable[lang].titlePicture, &pw, &ph);
        // The returned width is the picture's width scaled to height 104. For example, a 600×208
        // picture gives 600 × 104 / 208 = 300. Drawn at x -2000, the picture leaves no ink on the
        // canvas.
        EXPECT_EQ(drawTitlePicture(-2000, 0, 104), pw * 104 / ph) << languageCode(lang);
    }
    EXPECT_FALSE(inkOnCanvas().any());
    setCurrentLanguage(English);
    // Drawn at (10, 20), all ink stays within the returned width and the requested height of 104.
    int w = drawTitlePicture(10, 20, 104);
    CanvasBox ink = inkOnCanvas();
    ASSERT_TRUE(ink.any());
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 10 + w);
    EXPECT_GE(ink.top, 20);
    EXPECT_LE(ink.bottom, 20 + 104);
}

}  // namespace
