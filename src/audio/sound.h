// Sound effects and tunes: the tables, the effect player and the note sequencer.
#pragma once
#include <cstdint>
#include "audio/synth.h"

enum SoundEffect : int32_t {
    DrawTick = 0, AreaClaimed = 1, PlayerHit = 2, SparkSpawn = 3, Flourish = 4,
    LifeGained = 5, MenuSelect = 6, BonusTick = 7, LevelStart = 8, FuseHiss = 9,
    SoundEffectCount = 10
};

enum MusicTrack : int32_t {
    Silence = -1, TitleTune = 0, LevelTune1 = 1, LevelTune2 = 2, LevelTune3 = 3,
    LevelDoneTune = 4, MusicTrackCount = 5
};

struct EffectStep {
    int32_t waveform;
    float startFrequency, endFrequency, durationMs, volume, duty;
};

struct EffectDefinition {
    int32_t stepCount;
    EffectStep steps[6];
};

struct EffectSlot {
    const EffectDefinition* effect;  // null = free
    int32_t step;
    int32_t remaining;
    Voice voice;
};

struct TuneChannel {
    int32_t waveform;
    float duty;
    float volume;
    const char* notes;
};

struct TuneDefinition {
    int32_t tempo;
    int32_t channelCount;
    TuneChannel channels[4];
};

struct MusicChannel {
    const char* cursor;
    int32_t remaining;
    Voice voice;
};

// Engine state shared by the mixer and the sequencer (audio thread under the device lock).
struct AudioState {
    MusicChannel musicChannels[4];
    EffectSlot effectSlots[4];
    int32_t currentTrack;
    double samplesPerUnit;
    float musicVolume;
    float effectsVolume;
    const TuneDefinition* tune;  // definition of the playing tune, set with currentTrack
};
extern AudioState audio;

void playSound(int id);
void playMusic(int track);
