// The card album screen and the greeting picture a card is sent as.
#include "screens/album.h"

#include <SDL.h>
#include <cstdlib>
#include <cstring>

#include "embedded.h"
#include "gfx/assets.h"
#include "gfx/cards.h"
#include "gfx/draw.h"
#include "text/font.h"
#include "text/language.h"
#include "text/messages.h"
#include "text/msgdraw.h"

static const PackedColor Gold = packColor(255, 222, 120);
static const PackedColor Parchment = packColor(255, 236, 200);
static const PackedColor Muted = packColor(225, 210, 200);
static const PackedColor Night = packColor(24, 8, 12);

// A picture is the card shrunk by 5 each way, 960 / 5 = 192 by 640 / 5 = 128, which is the size
// shrinkPicture and the static buffers below assume.
enum { CardW = 960, CardH = 640, Shrink = 5, PictureW = CardW / Shrink, PictureH = CardH / Shrink };
// Five columns of 196 starting at x 18 span 18..998, and each 180-wide thumbnail sits (196 - 180)
// / 2 = 8 pixels in from its column's edge.
enum { AlbumCardCount = AlbumColumns * AlbumRows, ColumnWidth = 196, GridLeft = 18 };

// The album's own pictures of the cards, 192 x 128, made a few a frame as they come into view
// (the card cache holds three cards; the grid shows twenty), and the frost that hides the rest.
static SDL_Texture* pictures[AlbumCardCount];
static SDL_Texture* frostTile;
static SDL_Renderer* picturesRenderer;  // the renderer they belong to

// The selection keeps one row of context above it, clamped to the grid: selected 22 gives 4 - 1 =
// 3, selected 2 gives -1 and so 0, and selected 47 gives 8, held at 10 - 4 = 6 so that the last
// four rows fill the screen.
int albumFirstRow(int selected) {
    int row = selected / AlbumColumns - 1;
    if (row > AlbumRows - AlbumVisibleRows) row = AlbumRows - AlbumVisibleRows;
    return row < 0 ? 0 : row;
}

// Card 7 with firstRow 1 is in column 2 of row 1, so x = 18 + 2 * 196 + 8 = 418 and y = 84. Right
// to left, card 5 moves from column 0 to column 4.
void albumCellOrigin(int card, int firstRow, int rightToLeft, int& x, int& y) {
    int column = card % AlbumColumns;
    if (rightToLeft) column = AlbumColumns - 1 - column;
    x = GridLeft + column * ColumnWidth + (ColumnWidth - AlbumThumbW) / 2;
    y = AlbumGridTop + (card / AlbumColumns - firstRow) * AlbumRowHeight;
}

// Each picture pixel is the plain average of a 5 x 5 block of the card's (or pattern's) pixels.
static void shrinkPicture(const uint8_t* rgba, int channels, uint8_t* out) {
    // The source must be 960 x 640 with the given number of bytes per pixel. With one channel, the
    // same byte feeds all three sums, so the result is grey. With four channels, the source alpha
    // is ignored.
    for (int y = 0; y < PictureH; y++) {
        for (int x = 0; x < PictureW; x++) {
            int sum[3] = {0, 0, 0};
            for (int dy = 0; dy < Shrink; dy++) {
                const uint8_t* p = rgba + ((y * Shrink + dy) * CardW + x * Shrink) * channels;
                for (int dx = 0; dx < Shrink * channels; dx += channels)
                    for (int c = 0; c < 3; c++) sum[c] += p[dx + (channels == 4 ? c : 0)];
            }
            uint8_t* o = out + (y * PictureW + x) * 4;
            for (int c = 0; c < 3; c++) o[c] = (uint8_t)(sum[c] / (Shrink * Shrink));
            o[3] = 255;
        }
    }
}

// The fern pattern tinted the pale blue of the frost in play.
static SDL_Texture* makeFrostTile() {
    static uint8_t tile[PictureW * PictureH * 4];
    const uint8_t* pattern = frostPatternPixels();
    // Without a pattern the tile is all zero, and the tint gives every pixel a plain 196, 212,
    // 230. At the other end, a grey of 255 becomes 251, 252, 255.
    if (pattern) shrinkPicture(pattern, 1, tile);
    else memset(tile, 0, sizeof tile);
    for (int i = 0; i < PictureW * PictureH; i++) {
        int v = tile[4 * i];
        tile[4 * i + 0] = (uint8_t)(196 + 55 * v / 255);
        tile[4 * i + 1] = (uint8_t)(212 + 40 * v / 255);
        tile[4 * i + 2] = (uint8_t)(230 + 25 * v / 255);
        tile[4 * i + 3] = 255;
    }
    return createStaticTexture(tile, PictureW, PictureH);
}

static SDL_Texture* makeCardPicture(int card) {
    uint8_t* pixels = decodeCard(card);
    if (!pixels) return nullptr;
    static uint8_t small[PictureW * PictureH * 4];
    shrinkPicture(pixels, 4, small);
    // This caller owns the decoded buffer and releases it with free as soon as it has been shrunk.
    free(pixels);
    return createStaticTexture(small, PictureW, PictureH);
}

// Textures belong to one renderer: another one (a test canvas) starts the pictures afresh.
static void usePicturesOf(SDL_Renderer* renderer) {
    // Clearing the pointers makes drawGrid rebuild the frost tile, and makeVisiblePictures rebuild
    // each found card's picture, for the new renderer.
    if (picturesRenderer == renderer) return;
    memset(pictures, 0, sizeof pictures);
    frostTile = nullptr;
    picturesRenderer = renderer;
}

// The border of the given width lies wholly outside the w x h area, as four strips: full-width top
// and bottom strips, then left and right strips at the area's height.
static void frame(int x, int y, int w, int h, int width, PackedColor colour) {
    fillRect(x - width, y - width, w + 2 * width, width, colour);
    fillRect(x - width, y + h, w + 2 * width, width, colour);
    fillRect(x - width, y, width, h, colour);
    fillRect(x + w, y, width, h, colour);
}

static void drawCell(const AlbumView& view, int card, int x, int y) {
    SDL_Rect r = {x, y, AlbumThumbW, AlbumThumbH};
    int selected = card == view.selected;
    frame(x, y, AlbumThumbW, AlbumThumbH, selected ? 4 : 2,
          selected ? Gold : packColor(110, 70, 50));
    int centre = x + AlbumThumbW / 2;
    if (view.found[card]) {
        // A found card whose picture is not made yet passes a null texture, which SDL_RenderCopy
        // rejects, so on that frame only its frame and name show.
        SDL_RenderCopy(assets.renderer, pictures[card], nullptr, &r);
        drawMessageFit(MessageId::LevelNameFirst + card, centre, y + AlbumThumbH + 5, 0, Centre,
                       selected ? Gold : Parchment, ColumnWidth - 8);
    } else {
        SDL_RenderCopy(assets.renderer, frostTile, nullptr, &r);
        drawTextAt(formatNumber(card + 1), centre, y + AlbumThumbH / 2 - 18, 1, Centre,
                   packColor(70, 100, 140));
    }
}

// Builds the pictures of visible found cards, two a frame, so opening the album never stalls.
static void makeVisiblePictures(const AlbumView& view, int firstRow) {
    // Stopping at two new pictures a frame spreads out the work: a screen of twenty found cards
    // fills in over ten frames.
    int made = 0;
    for (int card = firstRow * AlbumColumns;
         card < (firstRow + AlbumVisibleRows) * AlbumColumns && made < 2; card++) {
        // Cards not found, and cards already pictured, are skipped without counting. A failed
        // build leaves the slot null, so it is tried again on the next frame.
        if (!view.found[card] || pictures[card]) continue;
        pictures[card] = makeCardPicture(card);
        made++;
    }
}

static void drawGrid(const AlbumView& view) {
    usePicturesOf(assets.renderer);
    if (!frostTile) frostTile = makeFrostTile();
    int firstRow = albumFirstRow(view.selected);
    makeVisiblePictures(view, firstRow);
    int found = 0;
    for (int card = 0; card < AlbumCardCount; card++) found += view.found[card] ? 1 : 0;
    drawMessage(MessageId::AlbumTitle, 500, 8, 1, Centre, Gold);
    drawMessage(MessageId::AlbumCount, 500, 52, 0, Centre, Parchment, formatNumber(found),
                formatNumber(AlbumCardCount));
    int rightToLeft = languageTable[currentLanguage()].rightToLeft;
    for (int card = firstRow * AlbumColumns; card < (firstRow + AlbumVisibleRows) * AlbumColumns;
         card++) {
        int x = 0, y = 0;
        albumCellOrigin(card, firstRow, rightToLeft, x, y);
        drawCell(view, card, x, y);
    }
    // Where the four rows lie among the ten, at the side the rows end on.
    int barX = rightToLeft ? 4 : 992;
    // The track is 4 * 154 - 20 = 596 high. The thumb is 596 * 4 / 10 = 238 high and starts
    // firstRow tenths of the way down, so firstRow 6 puts it at 357..595, flush with the track's
    // end.
    int track = AlbumVisibleRows * AlbumRowHeight - 20;
    fillRect(barX, AlbumGridTop, 4, track, packColor(255, 255, 255, 40));
    fillRect(barX, AlbumGridTop + track * firstRow / AlbumRows, 4,
             track * AlbumVisibleRows / AlbumRows, packColor(255, 222, 120, 200));
    drawMessageFit(MessageId::AlbumKeys, 500, 708, 0, Centre, Muted, 960);
}

static void drawOpenCard(const AlbumView& view) {
    SDL_Rect r = {20, 12, CardW, CardH};
    frame(r.x, r.y, r.w, r.h, 4, packColor(210, 170, 90));
    SDL_Texture* card = cardTexture(view.selected);
    // The alpha mod belongs to the texture rather than to one copy, so it is reset to opaque
    // before this copy.
    SDL_SetTextureAlphaMod(card, 255);
    SDL_RenderCopy(assets.renderer, card, nullptr, &r);
    drawMessageFit(MessageId::LevelNameFirst + view.selected, 500, 662, 1, Centre, Gold, 960);
    if (view.status == SendSaved)
        drawMessageFit(MessageId::CardSaved, 500, 708, 0, Centre, Parchment, 960, view.savedPath);
    else if (view.status == SendFailed)
        drawMessageFit(MessageId::CardSaveFailed, 500, 708, 0, Centre, packColor(255, 150, 130), 960);
    else
        drawMessageFit(MessageId::CardKeys, 500, 708, 0, Centre, Muted, 960);
}

void drawAlbumScreen(const AlbumView& view) {
    fillRect(0, 0, 1000, 736, Night);
    drawSnowfall(view.clock, 110);
    if (view.viewing && view.found[view.selected])
        drawOpenCard(view);
    else
        drawGrid(view);
}

// ---------------------------------------------------------------- the greeting picture

// The card, a dark strip along its foot with the greeting, and the logo at the strip's end,
// where the line of text ends (the left end in right-to-left languages).
static void drawGreeting(SDL_Texture* card, SDL_Texture* logo) {
    // The strip covers y 548..640, the card's bottom 92 rows, and the 56-high logo placed at y 566
    // ends at 622.
    enum { Margin = 14, LogoH = 56, Gap = 18 };
    SDL_RenderCopy(assets.renderer, card, nullptr, nullptr);
    fillRect(0, 548, CardW, 92, packColor(20, 4, 6, 175));
    fillRect(0, 548, CardW, 2, packColor(255, 222, 120, 200));
    int rightToLeft = languageTable[currentLanguage()].rightToLeft;
    int w = 0, h = 0;
    if (logo) SDL_QueryTexture(logo, nullptr, nullptr, &w, &h);
    // The logo keeps its aspect ratio at 56 high, so a 400 x 100 logo becomes 224 wide. Without a
    // logo the width is 0, and the text takes the strip's whole width between the margins.
    int logoW = h > 0 ? w * LogoH / h : 0;
    // Left to right with that 224-wide logo: x = 960 - 14 - 224 = 722, and the text runs from 14
    // to 704, centred at 359 and at most 690 wide.
    SDL_Rect r = {rightToLeft ? Margin : CardW - Margin - logoW, 566, logoW, LogoH};
    if (logo) SDL_RenderCopy(assets.renderer, logo, nullptr, &r);
    int left = rightToLeft ? r.x + logoW + Gap : Margin;
    int right = rightToLeft ? CardW - Margin : r.x - Gap;
    drawMessageFit(MessageId::CardGreeting, (left + right) / 2, 574, 1, Centre, Gold, right - left);
}

int renderGreetingCard(int card, uint8_t* rgba) {
    uint8_t* pixels = decodeCard(card);
    SDL_Surface* surface =
        pixels ? SDL_CreateRGBSurfaceWithFormat(0, CardW, CardH, 32, SDL_PIXELFORMAT_ABGR8888) : nullptr;
    // ABGR8888 packs red into the low byte, as PackedColor does, so the rows copied out keep that
    // order.
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    int ok = renderer != nullptr;
    if (ok) {
        // Every draw helper goes through assets.renderer, so it is pointed at the software
        // renderer for the drawing, and the screen's copy is put back afterwards.
        AssetTextures screen = assets;
        assets.renderer = renderer;
        beginMessageTarget();
        SDL_Texture* picture = createStaticTexture(pixels, CardW, CardH);
        SDL_Texture* logo = loadEmbeddedTexture(asset_logo, (int)asset_logo_len);
        ok = picture != nullptr;
        if (ok) drawGreeting(picture, logo);
        SDL_RenderPresent(renderer);
        if (picture) SDL_DestroyTexture(picture);
        if (logo) SDL_DestroyTexture(logo);
        endMessageTarget();
        assets = screen;
        // Rows are copied one by one because the surface's pitch can exceed 960 * 4. Nothing is
        // copied when the card picture failed.
        for (int y = 0; ok && y < CardH; y++)
            memcpy(rgba + y * CardW * 4, (const uint8_t*)surface->pixels + y * surface->pitch, CardW * 4);
        SDL_DestroyRenderer(renderer);
    }
    if (surface) SDL_FreeSurface(surface);
    free(pixels);
    return ok;
}
