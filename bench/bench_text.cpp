// Cost of localised text: a change of language (new atlas and title picture decoded) and a
// screen's worth of messages drawn from the atlas.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "bench_canvas.h"

#include "gfx/assets.h"
#include "gfx/draw.h"
#include "text/font.h"
#include "text/language.h"
#include "text/messages.h"
#include "text/msgdraw.h"
#include "text/shaped.h"
#include "common/bounded.h"


// What the title screen does on its first frame in a new language: the first message decodes
// the atlas, measuring the title picture decodes that.
static void changeTo(int language) {
    setCurrentLanguage(language);
    drawMessage(MessageId::HighScores, 500, 298, 1, Centre, packColor(255, 210, 90));
    benchmark::DoNotOptimize(drawTitlePicture(-2000, 0, 104));
}

// Two rows in turn, so that every iteration really changes: English (5) and German (6), the
// common case, or Japanese (30) and Greek (17), the largest atlases.
static void BM_LanguageChange(benchmark::State& state) {
    canvas();
    const int a = (int)state.range(0), b = (int)state.range(1);
    int next = a;
    for (auto _ : state) {
        changeTo(next);
        next = next == a ? b : a;
    }
    SDL_RenderFlush(canvas());
    setCurrentLanguage(DefaultLanguage);
}
BENCHMARK(BM_LanguageChange)
    ->Args({5, 6})
    ->Args({30, 17})
    ->Unit(benchmark::kMillisecond);

// Twenty messages: the title screen's texts, the status bar and the level start panel, in
// English (5), Arabic (21, right to left) and Japanese (30).
static void drawTwentyMessages() {
    const PackedColor gold = packColor(255, 210, 90), white = packColor(255, 255, 255);
    drawMessage(MessageId::HighScores, 500, 298, 1, Centre, gold);
    for (int i = 0; i < 5; i++)
        drawMessage(MessageId::HighScoreLevel, 700, 340 + 24 * i, 0, Right, white,
                    formatNumber(i + 1));
    drawMessageFit(MessageId::IntroStory, 500, 320, 0, Centre, gold, 940);
    drawMessageFit(MessageId::HelpControls, 500, 380, 0, Centre, white, 940);
    drawMessageFit(MessageId::HelpDangers, 500, 414, 0, Centre, white, 940);
    drawMessageFit(MessageId::HelpKeys, 500, 448, 0, Centre, white, 940);
    drawMessage(MessageId::HelpLanguage, 500, 506, 0, Centre, white,
                messageReference(MessageId::LanguageName));
    drawMessage(MessageId::UkraineGreeting, 500, 560, 0, Centre, white);
    drawMessage(MessageId::PressEnter, 500, 608, 1, Centre, gold);
    drawMessageFit(MessageId::Credits, 500, 708, 0, Centre, white, 960);
    drawMessage(MessageId::HudScore, 24, 6, 0, Left, white);
    drawMessage(MessageId::HudLevelOf, 500, 6, 0, Centre, white, formatNumber(3), formatNumber(50));
    drawMessageFit(MessageId::LevelNameFirst + 2, 500, 28, 0, Centre, white, 360);
    drawMessageFit(MessageId::HudUncovered, 978, 6, 0, Right, white, 230);
    drawMessageScaled(MessageId::LevelNameFirst + 2, 500, 288, Centre, gold, 920, 1.9f);
    drawMessage(MessageId::LevelGoal, 500, 350, 0, Centre, white, formatNumber(75));
}

static void BM_TwentyMessages(benchmark::State& state) {
    canvas();
    setCurrentLanguage((int)state.range(0));
    drawTwentyMessages();  // the atlas is decoded here, outside the timing
    SDL_RenderFlush(canvas());
    for (auto _ : state) {
        drawTwentyMessages();
        SDL_RenderFlush(canvas());
    }
    setCurrentLanguage(DefaultLanguage);
}
BENCHMARK(BM_TwentyMessages)
    ->Arg(5)
    ->Arg(21)
    ->Arg(30)
    ->Unit(benchmark::kMicrosecond);

// Ten names as the high-score table draws them: Latin ones from the bitmap font (0), or one
// in each of ten other scripts (1), shaped on first sight and then drawn from their pictures.
static const char* const latinNames[10] = {"Julemanden", "Nissefar", "Nissemor", "Rudolf", "Pibbo",
                                           "Pyrus", "Gertrud", "Fjodor", "Nissepigen", "Tomte"};
static const char* const scriptNames[10] = {"דנה", "سارة", "مینا", "نور", "राम",
                                            "রাম", "ดาว", "민수", "さくら", "李明"};

static void drawNameRows(const char* const* names) {
    for (int i = 0; i < 10; i++) drawNameAt(names[i], 350, 348 + 22 * i, 0, Left, packColor(255, 255, 255));
}

static void BM_NameRows(benchmark::State& state) {
    canvas();
    const char* const* names = state.range(0) ? scriptNames : latinNames;
    drawNameRows(names);  // any shaping happens here, outside the timing
    SDL_RenderFlush(canvas());
    for (auto _ : state) {
        drawNameRows(names);
        SDL_RenderFlush(canvas());
    }
}
BENCHMARK(BM_NameRows)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A name never seen before: shaped, composed and made into a texture (each iteration a new one).
static void BM_ShapeNewName(benchmark::State& state) {
    canvas();
    drawNameAt("דנה", 500, 300, 1, Centre, packColor(255, 255, 255));  // fonts found and opened
    char name[24];
    int n = 0;
    for (auto _ : state) {
        formatText(name, sizeof name, "דנה %d", n++);
        drawNameAt(name, 500, 300, 1, Centre, packColor(255, 255, 255));
    }
    SDL_RenderFlush(canvas());
}
BENCHMARK(BM_ShapeNewName)->Unit(benchmark::kMicrosecond);
