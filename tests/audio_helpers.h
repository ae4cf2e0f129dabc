// Shared by the audio tests: the engine's start-up state and a direct run of the mixer.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "audio/audio_local.h"
#include "audio/synth.h"

// Every test starts from the engine's start-up state: no tune, free slots, default volumes.
class AudioStartState : public ::testing::Test {
protected:
    void SetUp() override {
        memset(&audio, 0, sizeof audio);
        audio.currentTrack = -1;
        audio.musicVolume = 0.8f;
        audio.effectsVolume = 1.0f;
    }
};

// The next count samples of the mix, as the audio callback would hand them to the device.
inline std::vector<int16_t> render(int count) {
    std::vector<int16_t> out(count);
    mixAudio(out.data(), count);
    return out;
}
