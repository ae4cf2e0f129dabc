// The synthesizer: voices, the mixer, the output device and the volumes.
#pragma once
#include <cstdint>

enum Waveform : int32_t { Pulse = 0, Triangle = 1, Noise = 2, Sawtooth = 3 };

enum { SampleRate = 48000, AudioBufferSamples = 1024 };

struct Voice {
    int32_t active;
    int32_t waveform;
    double phase;
    double startFrequency;
    double endFrequency;
    float duty;
    float startVolume;
    float endVolume;
    int32_t length;
    int32_t position;
    uint32_t noiseState;
    float noiseValue;
    int32_t noiseCount;
    float vibrato;
};

// Opens the default playback device and starts it; a failure leaves the game silent.
void openAudio();
void audioCallback(void* userdata, uint8_t* stream, int byteCount);
// Renders count samples of the music and effects into out.
void mixAudio(int16_t* out, int count);
float nextVoiceSample(Voice& voice);
void setVolumes(int musicPercent, int effectsPercent);

// Device lock around every change from the main thread; no-ops without a device.
void lockAudio();
void unlockAudio();
