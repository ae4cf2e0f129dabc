// The title screen (card slideshow, instructions, high scores) and the name-entry screen.
#include "screens/title.h"

#include <SDL.h>

#include "common/bounded.h"
#include "game/game.h"
#include "gfx/assets.h"
#include "gfx/cards.h"
#include "gfx/draw.h"
#include "screens/gameview.h"
#include "screens/screens_local.h"
#include "text/font.h"
#include "text/language.h"
#include "text/messages.h"
#include "text/msgdraw.h"
#include "text/shaped.h"

static const PackedColor White = packColor(255, 255, 255);
static const PackedColor Gold = packColor(255, 222, 120);
static const PackedColor Parchment = packColor(255, 236, 200);
static const PackedColor Muted = packColor(225, 210, 200);

// A card every 8 s, pages every 7 s, a prompt blinking every half second.
TitleTiming titleTiming(int c) {
    TitleTiming t;
    t.card = (c / 480) % 50;
    t.fadeAlpha = c % 480 > 420 ? (c % 480 - 420) * 255 / 60 : 0;
    t.page = (c / 420) % 2;
    t.prompt = (c / 30) % 2;
    t.wave = (c / 10) % 4;
    t.cursor = (c / 20) % 2;
    return t;
}

void titlePictureSize(int measuredWidth, int& w, int& h) {
    w = measuredWidth;
    h = 104;
    if (w >= 721) {
        h = 74880 / w;
        w = 720;
    }
}

int nameEntryHeading(int phase) {
    return phase == Victory ? MessageId::AllCardsFound : MessageId::NewHighScore;
}

void nameWithCursor(char* out, const char* name, int clock) {
    formatText(out, 24, "%s%s", name, titleTiming(clock).cursor ? "_" : " ");
}

// The slideshow fills the screen with the card enlarged by 1.15, cut at the sides, under a
// gradient that darkens the top for the title.
struct Slides {
    SDL_Texture* card;
    SDL_Texture* next;  // fading in, or null
    int fadeAlpha;
};

static void paintSlides(const void* arg) {
    const Slides& s = *(const Slides*)arg;
    const SDL_Rect fill = {-52, 0, 1104, 736};
    SDL_SetTextureAlphaMod(s.card, 255);
    SDL_RenderCopy(assets.renderer, s.card, nullptr, &fill);
    if (s.next) {
        SDL_SetTextureAlphaMod(s.next, (Uint8)s.fadeAlpha);
        SDL_RenderCopy(assets.renderer, s.next, nullptr, &fill);
        SDL_SetTextureAlphaMod(s.next, 255);
    }
    for (int k = 0; k < 26; k++) fillRect(0, 8 * k, 1000, 8, packColor(20, 4, 6, 190 - 7 * k));
}

// The picture changes only when a card fades in, so most frames copy it from a texture.
static void drawSlideshow(const TitleTiming& t, int plan) {
    static LayerCache cache;
    Slides s = {cardTexture(t.card), nullptr, t.fadeAlpha};
    if (t.fadeAlpha != 0) s.next = cardTexture(t.card + 1);
    const uintptr_t key[LayerKeyWords] = {(uintptr_t)normaliseCard(t.card), (uintptr_t)s.card,
                                          (uintptr_t)s.next, (uintptr_t)t.fadeAlpha};
    if ((plan & PlanBackdropCache) && screenIsUnscaled(assets.renderer) &&
        prepareLayers(cache, key, paintSlides, &s)) {
        copyLayers(cache, nullptr, 0);
        return;
    }
    paintSlides(&s);
}

// The logo in the first language; elsewhere the language's own title picture with the hero.
// Returns the top of the space below it.
static int drawTitle() {
    if (currentLanguage() == 0) {
        drawLogo(500, 12, 210);
        return 222;
    }
    int w = 0, h = 0;
    titlePictureSize(drawTitlePicture(-2000, 0, 104), w, h);
    drawHero((844 - w) / 2 + 75, 22, 160);
    drawTitlePicture((844 - w) / 2 + 156, 102 - h / 2, h);
    return 190;
}

// Anchors of the table in a left-to-right language; right-to-left ones read it mirrored about
// the middle of the screen. The score column stays well clear of the level text: the widest
// translation of "level 50" must not touch the widest score a whole game can reach.
static const TableColumn leftToRightColumns[TableColumns] = {
    {RankRight, Right}, {RankRight + 20, Left}, {ScoreRight, Right}, {LevelRight, Right},
};

void highScoreColumns(int rightToLeft, TableColumn out[TableColumns]) {
    for (int i = 0; i < TableColumns; i++) {
        out[i] = leftToRightColumns[i];
        mirrorAnchor(rightToLeft, out[i].x, out[i].align);
    }
}

static TextSpan spanOf(const TableColumn& c, int width) {
    if (c.align == Right) return {c.x - width, c.x};
    if (c.align == Centre) return {c.x - width / 2, c.x - width / 2 + width};
    return {c.x, c.x + width};
}

void drawHighScoreRow(const HighScoreEntry& row, int rank, int y, TextSpan spans[TableColumns]) {
    int rightToLeft = languageTable[currentLanguage()].rightToLeft;
    TableColumn col[TableColumns];
    highScoreColumns(rightToLeft, col);
    char text[24];
    // The padding space lines the ranks up on their right; mirrored, they line up on the left.
    formatText(text, sizeof text, rightToLeft ? "%d." : "%2d.", rank);
    int w[TableColumns];
    w[RankColumn] = drawTextAt(text, col[RankColumn].x, y, 0, col[RankColumn].align, Muted);
    w[NameColumn] = drawNameAt(row.name, col[NameColumn].x, y, 0, col[NameColumn].align, White);
    formatText(text, sizeof text, "%d", row.score);
    w[ScoreColumn] = drawTextAt(text, col[ScoreColumn].x, y, 0, col[ScoreColumn].align, Gold);
    w[LevelColumn] = drawMessage(MessageId::HighScoreLevel, col[LevelColumn].x, y, 0,
                                 col[LevelColumn].align, Muted, formatNumber(row.level));
    if (!spans) return;
    for (int i = 0; i < TableColumns; i++) spans[i] = spanOf(col[i], w[i]);
}

static void drawHighScorePage(const HighScoreEntry* highScores) {
    drawMessage(MessageId::HighScores, 500, 298, 1, Centre, Gold);
    for (int i = 0; i < HighScoreRows; i++)
        drawHighScoreRow(highScores[i], i + 1, 348 + 22 * i, nullptr);
}

static void drawInstructionPage(int c) {
    drawMessageFit(MessageId::IntroStory, 500, 320, 0, Centre, Gold, 940);
    drawMessageFit(MessageId::HelpControls, 500, 380, 0, Centre, Parchment, 940);
    drawMessageFit(MessageId::HelpDangers, 500, 414, 0, Centre, Parchment, 940);
    drawMessageFit(MessageId::HelpKeys, 500, 448, 0, Centre, Parchment, 940);
    drawMessage(MessageId::HelpLanguage, 500, 506, 0, Centre, packColor(255, 190, 175),
                messageReference(MessageId::LanguageName));
    drawMessageFit(MessageId::AlbumHint, 500, 540, 0, Centre, packColor(255, 190, 175), 700);
    drawSpriteRotated(Snowflake + 0, 230, 60, 526, 34, (float)(-2 * c));
    drawSpriteRotated(Snowflake + 1, 230, 110, 526, 34, (float)(2 * c));
    drawSpriteRotated(Snowflake + 2, 230, 940, 526, 34, (float)(-2 * c));
    drawSpriteRotated(Snowflake + 3, 230, 890, 526, 34, (float)(2 * c));
}

void drawTitleScreen(const ScreenView& view) { drawTitleScreenUsing(view, PlanFast); }

void drawTitleScreenUsing(const ScreenView& view, int plan) {
    int c = view.titleClock;
    TitleTiming t = titleTiming(c);
    drawSlideshow(t, plan);
    drawSnowfall(c, 200);
    int d = drawTitle();
    if (russianLocale()) {
        fillRect(370, d, 260, 15, packColor(0, 87, 183, 240));
        fillRect(370, d + 15, 260, 15, packColor(255, 215, 0, 240));
        drawMessage(MessageId::UkraineGreeting, 500, d + 3, 0, Centre, White);
    }
    drawBand(290, 290);
    if (t.page == 1)
        drawHighScorePage(view.highScores);
    else
        drawInstructionPage(c);
    drawBand(600, 64);
    if (t.prompt) drawMessage(MessageId::PressEnter, 500, 608, 1, Centre, Gold);
    drawSprite(PlayerWave + t.wave, 0, 255, 80, 632, 70);
    drawSprite(PlayerWave + (c / 10 + 2) % 4, 1, 255, 920, 632, 70);
    fillRect(0, 702, 1000, 34, packColor(20, 4, 6, 170));
    drawMessageFit(MessageId::Credits, 500, 708, 0, Centre, Muted, 960);
}

// The finished game stays frozen underneath while the player types a name.
void drawNameEntryScreen(const ScreenView& view) {
    drawGameView();
    drawBand(220, 260);
    drawMessage(nameEntryHeading(game.phase), 500, 236, 1, Centre, Gold);
    drawMessage(MessageId::PointsCount, 500, 292, 1, Centre, White, formatNumber(game.score));
    drawMessage(MessageId::TypeYourName, 500, 356, 0, Centre, Parchment);
    char name[24];
    nameWithCursor(name, view.nameBuffer, view.titleClock);
    drawNameAt(name, 500, 398, 1, Centre, White);
}
