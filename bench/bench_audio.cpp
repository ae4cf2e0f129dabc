// Cost of one audio buffer: the mixer with a tune and four effects, all eight voices busy.
#include <benchmark/benchmark.h>

#include <cstring>

#include "audio/audio_local.h"
#include "audio/synth.h"

// Long effects, one of them noise; any that ends is started again so four always play.
static const int benchEffects[4] = {PlayerHit, Flourish, LifeGained, LevelStart};

static void keepEffectsPlaying() {
    for (int s = 0; s < 4; s++)
        if (audio.effectSlots[s].effect == nullptr) playSound(benchEffects[s]);
}

static void mixTuneAndEffects(benchmark::State& state, int track) {
    memset(&audio, 0, sizeof audio);
    audio.currentTrack = -1;
    setVolumes(80, 100);
    playMusic(track);
    int16_t buffer[AudioBufferSamples];
    for (auto _ : state) {
        keepEffectsPlaying();
        mixAudio(buffer, AudioBufferSamples);
        benchmark::DoNotOptimize(buffer);
    }
    state.SetItemsProcessed(state.iterations() * AudioBufferSamples);
}

// The busiest level tune: four channels with drums and vibrato on its long notes.
static void BM_MixBufferLevelTune(benchmark::State& state) { mixTuneAndEffects(state, LevelTune1); }
BENCHMARK(BM_MixBufferLevelTune);

// The title tune: three channels, mostly long notes with vibrato.
static void BM_MixBufferTitleTune(benchmark::State& state) { mixTuneAndEffects(state, TitleTune); }
BENCHMARK(BM_MixBufferTitleTune);
