// Headless modes: the scripted test run, the sound test and the title capture.
#include "app/app_local.h"

#include <SDL.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/app.h"
#include "app/input.h"
#include "audio/sound.h"
#include "common/bounded.h"
#include "game/game.h"
#include "gfx/assets.h"
#include "screens/gameview.h"
#include "screens/title.h"

enum {
    StepSamples = 800,                 // 1/60 s at 48,000 samples per second
    TestRunSamples = 5760000,          // 120 s of sound
    SoundTestChunk = 48000,            // one second
    SoundTestSeconds = 12
};

ScriptTables script;
static int16_t testRunSound[TestRunSamples];  // everything a test run produced
static int16_t soundTestChunk[SoundTestChunk];

static void scriptLine(const char* line) {
    int step = 0, bits = 0;
    char flag = 0;
    if (sscanf(line, "%d %d %c", &step, &bits, &flag) < 2) return;
    if (step < 0 || step >= ScriptSteps) return;
    script.bits[step] = bits;
    script.hasBits[step] = 1;
    script.saveFrame[step] = flag == 's';
}

// The one reader of the script format: the test run hands it the file, the fuzzer a memory stream.
void readScriptFrom(FILE* f) {
    char line[128];
    while (fgets(line, sizeof line, f)) scriptLine(line);
}

static void loadScript(const char* path) {
    if (!path) return;
    FILE* f = fopen(path, "rb");
    if (!f) return;
    readScriptFrom(f);
    fclose(f);
}

struct Canvas {
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

static Canvas openCanvas() {
    Canvas c;
    c.surface = SDL_CreateRGBSurfaceWithFormat(0, ScreenW, ScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
    c.renderer = c.surface ? SDL_CreateSoftwareRenderer(c.surface) : nullptr;
    return c;
}

static void saveCanvas(const Canvas& c, const char* path) {
    SDL_RenderFlush(c.renderer);
    SDL_SaveBMP_RW(c.surface, SDL_RWFromFile(path, "wb"), 1);
}

static void saveFrame(const Canvas& c, const char* outputDir, int step) {
    SDL_SetRenderDrawColor(c.renderer, 0, 0, 0, 255);
    SDL_RenderClear(c.renderer);
    drawPlayScreen(app.paused);
    SDL_RenderPresent(c.renderer);
    char path[600];
    formatText(path, sizeof path, "%s/f%05d.bmp", outputDir, step);
    saveCanvas(c, path);
}

static void writeSound(const char* outputDir, int samples) {
    char path[600];
    formatText(path, sizeof path, "%s/lyd.raw", outputDir);
    FILE* f = fopen(path, "wb");
    if (!f) return;
    fwrite(testRunSound, sizeof(int16_t), (size_t)samples, f);
    fclose(f);
}

// The two lines a scripted run prints at its end: the player and the game.
static void formatStateLines(char* out, size_t size) {
    char player[128];
    formatPlayerDebug(player, sizeof player);
    formatText(out, size, "%stilstand %d, bane %d, point %d, liv %d, afdækket %d %%\n", player,
               game.phase, game.level + 1, game.score, game.lives, game.uncoveredPercent);
}

int runTestRun(int steps, const char* scriptPath, const char* outputDir, int startLevel) {
    SDL_Init(0);
    srand(1);
    loadScript(scriptPath);
    Canvas canvas = openCanvas();
    if (!canvas.renderer) {
        fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    loadAssets(canvas.renderer);
    startGame(startLevel);
    int32_t bits = 0, previous = 0;
    int samples = 0;
    for (int i = 0; i < steps; i++) {
        if (i < ScriptSteps && script.hasBits[i]) bits = script.bits[i];
        stepGame(buildScriptedInput(bits, previous));
        previous = bits;
        if (samples <= TestRunSamples - StepSamples) {
            mixAudio(testRunSound + samples, StepSamples);
            samples += StepSamples;
        }
        if ((i < ScriptSteps && script.saveFrame[i]) || i == steps - 1)
            saveFrame(canvas, outputDir, i);
    }
    writeSound(outputDir, samples);
    char lines[256];
    formatStateLines(lines, sizeof lines);
    fputs(lines, stdout);
    fflush(stdout);
    return 0;
}

// The five tunes, twelve seconds each. A file that cannot be written is an error worth a status.
int runSoundTest(const char* path) {
    FILE* f = fopen(path, "wb");
    if (!f) {
        fprintf(stderr, "Vinterkort: kan ikke skrive lydprøven %s: %s\n", path, strerror(errno));
        return 1;
    }
    int ok = 1;
    for (int track = 0; track < MusicTrackCount; track++) {
        playMusic(track);
        for (int s = 0; s < SoundTestSeconds; s++) {
            mixAudio(soundTestChunk, SoundTestChunk);
            ok = fwrite(soundTestChunk, sizeof(int16_t), SoundTestChunk, f) == SoundTestChunk && ok;
        }
    }
    ok = fclose(f) == 0 && ok;
    if (!ok) {
        fprintf(stderr, "Vinterkort: kan ikke skrive lydprøven %s: %s\n", path, strerror(errno));
        return 1;
    }
    return 0;
}

int runTitleCapture(const char* path) {
    SDL_Init(0);
    Canvas canvas = openCanvas();
    if (!canvas.renderer) {
        fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    loadAssets(canvas.renderer);
    app.titleClock = 31;
    drawTitleScreen(screenView());
    saveCanvas(canvas, path);
    app.titleClock = 451;
    drawTitleScreen(screenView());
    char second[1100];
    formatText(second, sizeof second, "%s.2.bmp", path);
    saveCanvas(canvas, second);
    return 0;
}

// The status file of VINTERKORT_STATUS: the scripted run's lines plus the screen, rewritten
// whole (temporary file and rename) whenever they change, so a test driving the real window
// can wait for what the game really did instead of guessing from the clock.
static char statusPath[1024];
static char lastStatus[512];

void openStatusFile(const char* path) {
    statusPath[0] = 0;
    lastStatus[0] = 0;
    if (path && path[0]) copyText(statusPath, sizeof statusPath, path);
}

void writeStatusFile(int mode, int paused, const char* name) {
    if (!statusPath[0]) return;
    char text[512], lines[256];
    formatStateLines(lines, sizeof lines);
    formatText(text, sizeof text, "%sskaerm %d, pause %d, navn %s\n", lines, mode, paused, name);
    if (strcmp(text, lastStatus) == 0) return;
    char tmp[1100];
    formatText(tmp, sizeof tmp, "%s.tmp", statusPath);
    FILE* f = fopen(tmp, "wb");
    if (!f) return;
    int ok = fputs(text, f) >= 0;
    ok = fclose(f) == 0 && ok;
    if (ok && rename(tmp, statusPath) == 0) copyText(lastStatus, sizeof lastStatus, text);
}
