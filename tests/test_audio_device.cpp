// The open output device: changes from the main thread go through its lock while SDL's audio
// thread keeps mixing. Runs on SDL's dummy driver, in its own program because the device
// stays open for the rest of the process.
#include <gtest/gtest.h>

#include <SDL.h>

#include "audio/audio_local.h"
#include "audio/synth.h"

// Reads a channel's progress under the lock, as any main-thread reader must.
static int32_t lockedRemaining() {
    lockAudio();
    int32_t r = audio.musicChannels[0].remaining;
    unlockAudio();
    return r;
}

TEST(AudioDevice, MixesOnItsOwnThreadWhileTheMainThreadChangesState) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    openAudio();
    playMusic(LevelTune1);
    playSound(DrawTick);
    setVolumes(0, 100);

    lockAudio();
    EXPECT_EQ(audio.currentTrack, LevelTune1);
    EXPECT_EQ(audio.musicVolume, 0.0f);
    EXPECT_NE(audio.effectSlots[0].effect, nullptr);
    int32_t start = audio.musicChannels[0].remaining;
    unlockAudio();

    // The callback thread advances the tune; wait for it rather than for a fixed time.
    bool advanced = false;
    for (int tries = 0; tries < 1000 && !advanced; tries++) {
        SDL_Delay(10);
        advanced = lockedRemaining() != start;
    }
    EXPECT_TRUE(advanced) << "no audio callback ran";

    playMusic(Silence);
    setVolumes(80, 100);
    lockAudio();
    EXPECT_EQ(audio.currentTrack, -1);
    EXPECT_EQ(audio.musicVolume, 0.8f);
    unlockAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
