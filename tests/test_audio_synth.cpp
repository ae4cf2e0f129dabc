// Synthesizer and mixer: envelopes, waveforms, noise, vibrato, volumes, clipping, the callback.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "audio_helpers.h"

namespace {

class Synth : public AudioStartState {};

// A voice at a steady frequency and volume.
Voice steadyVoice(int waveform, double frequency, float volume, int length) {
    Voice v = {};
    v.active = 1;
    v.waveform = waveform;
    v.startFrequency = frequency;
    v.endFrequency = frequency;
    v.duty = 0.5f;
    v.startVolume = volume;
    v.endVolume = volume;
    v.length = length;
    return v;
}

int peak(const std::vector<int16_t>& samples) {
    int p = 0;
    for (int16_t s : samples) p = std::max(p, std::abs(static_cast<int>(s)));
    return p;
}

}  // namespace

// A pulse of duty 1 is +1 throughout, so each sample is the envelope itself.
TEST_F(Synth, EnvelopeIsFullExactlyBetweenAttackAndRelease) {
    Voice v = steadyVoice(Pulse, 440.0, 0.5f, 1000);
    v.duty = 1.0f;
    for (int i = 0; i < 1000; i++) {
        float s = nextVoiceSample(v);
        if (i >= 96 && i <= 760) {
            EXPECT_EQ(s, 0.5f) << "position " << i;
        } else if (i == 0) {
            EXPECT_EQ(s, 0.0f);
        } else {
            EXPECT_GT(s, 0.0f) << "position " << i;
            EXPECT_LT(s, 0.5f) << "position " << i;
        }
    }
    EXPECT_EQ(nextVoiceSample(v), 0.0f);
    EXPECT_EQ(v.active, 0);
    EXPECT_EQ(nextVoiceSample(v), 0.0f);
}

// Volume ramps linearly from startVolume towards endVolume, under the attack and release.
TEST_F(Synth, VolumeRampWithAttackAndRelease) {
    struct Case {
        int position;
        float expected;
    } cases[] = {
        {0, 0.0f},
        {48, 0.976f * 48.0f / 96.0f},
        {500, 0.75f},
        {880, 0.56f * 120.0f / 240.0f},
        {999, 0.5005f / 240.0f},
    };
    for (const Case& c : cases) {
        Voice v = steadyVoice(Pulse, 440.0, 1.0f, 1000);
        v.endVolume = 0.5f;
        v.duty = 1.0f;
        v.position = c.position;
        EXPECT_NEAR(nextVoiceSample(v), c.expected, 1e-6) << "position " << c.position;
        EXPECT_EQ(v.position, c.position + 1);
    }
}

// At 12 kHz the phase moves a quarter cycle per sample, landing on 0.25, 0.5, 0.75, 0.
TEST_F(Synth, WaveformShapes) {
    struct Case {
        int waveform;
        float duty;
        float expected[4];
    } cases[] = {
        {Pulse, 0.5f, {1.0f, -1.0f, -1.0f, 1.0f}},
        {Pulse, 0.125f, {-1.0f, -1.0f, -1.0f, 1.0f}},
        {Triangle, 0.5f, {0.0f, 1.0f, 0.0f, -1.0f}},
        {Sawtooth, 0.5f, {-0.5f, 0.0f, 0.5f, -1.0f}},
        {7, 0.5f, {-0.5f, 0.0f, 0.5f, -1.0f}},  // unknown waveforms sound as sawtooth
    };
    for (const Case& c : cases) {
        Voice v = steadyVoice(c.waveform, 12000.0, 1.0f, 100000);
        v.duty = c.duty;
        v.position = 200;  // past the attack
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(nextVoiceSample(v), c.expected[i]) << "waveform " << c.waveform << " sample " << i;
    }
}

// The phase carries over between notes, so a new note continues the old cycle.
TEST_F(Synth, PhaseIsKeptAcrossNotes) {
    Voice v = steadyVoice(Sawtooth, 12000.0, 1.0f, 3);
    v.phase = 0.5;
    nextVoiceSample(v);
    EXPECT_DOUBLE_EQ(v.phase, 0.75);
}

// The held noise value changes every floor(48000 / (f + 1)) samples.
TEST_F(Synth, NoiseHoldsItsValueForFrequencyDependentRuns) {
    struct Case {
        double frequency;
        int hold;
    } cases[] = {{9000.0, 5}, {40.0, 1170}, {47999.0, 1}, {0.0, 48000}};
    for (const Case& c : cases) {
        Voice v = steadyVoice(Noise, c.frequency, 1.0f, 200000);
        uint32_t state = v.noiseState;
        int lastDraw = -1;
        int draws = 0;
        for (int i = 0; i < 150000; i++) {
            nextVoiceSample(v);
            EXPECT_GE(v.noiseValue, -1.0f);
            EXPECT_LT(v.noiseValue, 1.0f);
            if (v.noiseState == state) continue;
            state = v.noiseState;
            EXPECT_EQ(i - lastDraw, c.hold) << c.frequency << " Hz, sample " << i;
            lastDraw = i;
            draws++;
        }
        EXPECT_EQ(draws, 150000 / c.hold) << c.frequency << " Hz";
    }
}

// The generator is the classic linear congruence, its value taken from bits 16..30.
TEST_F(Synth, NoiseValueFromGeneratorState) {
    Voice v = steadyVoice(Noise, 47999.0, 1.0f, 1000);
    v.position = 100;
    float s = nextVoiceSample(v);
    const uint32_t state = 12345u;  // one step on from state 0
    EXPECT_EQ(v.noiseState, state);
    EXPECT_EQ(s, static_cast<float>((state >> 16) & 32767u) / 16384.0f - 1.0f);
}

// The wobble peaks a quarter period in (48000 / 22 samples), raising the pitch by vibrato
// semitones; without vibrato the pitch is steady.
TEST_F(Synth, VibratoBendsPitchAtItsPeak) {
    struct Case {
        float vibrato;
        double ratio;
    } cases[] = {{0.12f, std::exp2(0.12 / 12.0)}, {0.0f, 1.0}, {1.0f, std::exp2(1.0 / 12.0)}};
    for (const Case& c : cases) {
        Voice v = steadyVoice(Sawtooth, 1000.0, 1.0f, 100000);
        v.vibrato = c.vibrato;
        v.position = 2182;
        v.phase = 0.0;
        nextVoiceSample(v);
        EXPECT_NEAR(v.phase, 1000.0 * c.ratio / 48000.0, 1e-7) << "vibrato " << c.vibrato;
    }
}

// Frequency glides linearly from start to end over the voice's length.
TEST_F(Synth, FrequencyGlides) {
    Voice v = steadyVoice(Sawtooth, 1000.0, 1.0f, 1000);
    v.endFrequency = 3000.0;
    v.position = 500;  // halfway: 2000 Hz
    nextVoiceSample(v);
    EXPECT_NEAR(v.phase, 2000.0 / 48000.0, 1e-7);
}

TEST_F(Synth, NothingPlayingMixesZeros) {
    std::vector<int16_t> out(4096, 0x7777);
    mixAudio(out.data(), 4096);
    for (int16_t s : out) ASSERT_EQ(s, 0);
}

TEST_F(Synth, NonPositiveCountWritesNothing) {
    playSound(AreaClaimed);
    int16_t out[4] = {11, 22, 33, 44};
    for (int count : {0, -1, -1024}) {
        mixAudio(out, count);
        EXPECT_EQ(out[0], 11);
        EXPECT_EQ(out[3], 44);
    }
    EXPECT_EQ(audio.effectSlots[0].remaining, 2400);
}

// A 0.25 pulse effect peaks right after its attack and then only falls with its ramp; the
// effects volume scales it.
TEST_F(Synth, PulseEffectStaysWithinItsVolume) {
    struct Case {
        int effectsPercent;
        int bound;
    } cases[] = {{100, 5250}, {50, 2625}, {0, 0}};
    for (const Case& c : cases) {
        SetUp();
        setVolumes(80, c.effectsPercent);
        playSound(MenuSelect);
        std::vector<int16_t> out = render(2880);
        int p = peak(out);
        EXPECT_LE(p, c.bound);
        EXPECT_GE(p, c.bound * 98 / 100);
        EXPECT_EQ(std::abs(out[96]), p);
        for (int i = 97; i < 2880; i++) ASSERT_LE(std::abs(out[i]), std::abs(out[i - 1])) << i;
        EXPECT_EQ(audio.effectSlots[0].effect, nullptr);
    }
}

// Eight voices at full volume would reach far beyond the 16-bit range; the mix is clamped.
TEST_F(Synth, EightLoudVoicesClipAtThirtyThousand) {
    struct Case {
        float duty;
        int16_t expected;
    } cases[] = {{1.0f, 30000}, {0.0f, -30000}};
    static const TuneDefinition fourChannels = {120, 4, {}};
    for (const Case& c : cases) {
        SetUp();
        setVolumes(100, 100);
        playTune(LevelTune1, fourChannels);
        for (int i = 0; i < 4; i++) {
            audio.musicChannels[i].remaining = 100000;
            audio.musicChannels[i].voice = steadyVoice(Pulse, 440.0, 1.0f, 100000);
            audio.musicChannels[i].voice.duty = c.duty;
            EffectSlot& slot = audio.effectSlots[i];
            slot.effect = &effectDefinition(PlayerHit);
            slot.remaining = 100000;
            slot.voice = steadyVoice(Pulse, 660.0, 1.0f, 100000);
            slot.voice.duty = c.duty;
        }
        std::vector<int16_t> out = render(4096);
        EXPECT_EQ(out[0], 0);
        EXPECT_LE(peak(out), 30000);
        for (int i = 100; i < 4096; i++) ASSERT_EQ(out[i], c.expected) << i;
    }
}

// The real tunes with four effects on top never leave the output range either.
TEST_F(Synth, TunesWithEffectsStayInRange) {
    for (int track = 0; track < MusicTrackCount; track++) {
        SetUp();
        setVolumes(100, 100);
        playMusic(track);
        for (int id : {PlayerHit, Flourish, LifeGained, LevelStart}) playSound(id);
        std::vector<int16_t> out = render(48000);
        EXPECT_LE(peak(out), 30000) << "track " << track;
        EXPECT_GT(peak(out), 1000) << "track " << track;
    }
}

// Music at 0 % is silent while effects still sound; back at 80 % it goes on where it was.
TEST_F(Synth, MusicVolumeZeroSilencesButKeepsTheTuneGoing) {
    playSound(DrawTick);
    std::vector<int16_t> effectOnly = render(2048);
    ASSERT_GT(peak(effectOnly), 0);

    SetUp();
    playMusic(LevelTune1);
    std::vector<int16_t> reference = render(4096);

    SetUp();
    playMusic(LevelTune1);
    setVolumes(0, 100);
    playSound(DrawTick);
    std::vector<int16_t> muted = render(2048);
    EXPECT_EQ(muted, effectOnly);
    setVolumes(80, 100);
    std::vector<int16_t> resumed = render(2048);
    EXPECT_TRUE(std::equal(resumed.begin(), resumed.end(), reference.begin() + 2048));
    EXPECT_GT(peak(resumed), 0);
}

TEST_F(Synth, VolumesArePercentages) {
    struct Case {
        int music, effects;
        float musicVolume, effectsVolume;
    } cases[] = {{80, 100, 0.8f, 1.0f}, {0, 100, 0.0f, 1.0f}, {50, 25, 0.5f, 0.25f}};
    for (const Case& c : cases) {
        setVolumes(c.music, c.effects);
        EXPECT_EQ(audio.musicVolume, c.musicVolume);
        EXPECT_EQ(audio.effectsVolume, c.effectsVolume);
    }
}

// The callback turns a byte count into whole 16-bit samples and renders exactly those.
TEST_F(Synth, CallbackRendersHalfItsByteCount) {
    struct Case {
        int bytes;
        int samples;
    } cases[] = {{2048, 1024}, {2049, 1024}, {2, 1}, {1, 0}};
    for (const Case& c : cases) {
        SetUp();
        playMusic(LevelTune1);
        playSound(AreaClaimed);
        std::vector<int16_t> expected = render(c.samples + 200);

        SetUp();
        playMusic(LevelTune1);
        playSound(AreaClaimed);
        std::vector<int16_t> stream(1100, 0x5a5a);
        audioCallback(nullptr, reinterpret_cast<uint8_t*>(stream.data()), c.bytes);
        EXPECT_TRUE(std::equal(stream.begin(), stream.begin() + c.samples, expected.begin())) << c.bytes;
        EXPECT_EQ(stream[c.samples], 0x5a5a) << c.bytes;
        // The engine has moved on by exactly the rendered samples.
        std::vector<int16_t> rest = render(200);
        EXPECT_TRUE(std::equal(rest.begin(), rest.end(), expected.begin() + c.samples)) << c.bytes;
    }
}

namespace {

// The mix computed the plain way, one sample at a time across all voices: the measure the
// block mixer must meet bit for bit.
void mixOneSampleAtATime(int16_t* out, int count) {
    for (int i = 0; i < count; i++) {
        float music = 0.0f, effects = 0.0f;
        if (audio.currentTrack >= 0 && audio.tune != nullptr) {
            int n = audio.tune->channelCount < 2 ? 1 : audio.tune->channelCount;
            for (int c = 0; c < n && c < 4; c++) {
                MusicChannel& channel = audio.musicChannels[c];
                if (--channel.remaining <= 0) readNextNote(c);
                music += nextVoiceSample(channel.voice);
            }
        }
        for (int s = 0; s < 4; s++) {
            EffectSlot& slot = audio.effectSlots[s];
            if (slot.effect == nullptr) continue;
            effects += nextVoiceSample(slot.voice);
            if (--slot.remaining <= 0) advanceEffect(s);
        }
        float mix = music * audio.musicVolume * 0.6f + effects * audio.effectsVolume * 0.7f;
        mix = mix > 1.0f ? 1.0f : mix < -1.0f ? -1.0f : mix;
        out[i] = static_cast<int16_t>(mix * 30000.0f);
    }
}

}  // namespace

// Every tune with effects starting and ending in the middle of buffers, for buffer sizes that
// cut notes, ramps and effect steps at every kind of place: the same samples as the plain mix.
TEST_F(Synth, BlockMixMatchesTheMixOneSampleAtATime) {
    const int sizes[] = {1, 7, 96, 255, 256, 257, 1024, 3000};
    const int effectsToPlay[] = {PlayerHit, Flourish, LifeGained, LevelStart, FuseHiss, DrawTick};
    for (int track = 0; track < MusicTrackCount; track++) {
        for (int size : sizes) {
            SetUp();
            playMusic(track);
            std::vector<int16_t> plain(size), block(size);
            for (int round = 0; round < 40; round++) {
                if (round % 5 == 0) playSound(effectsToPlay[(round / 5 + track) % 6]);
                AudioState before = audio;
                mixOneSampleAtATime(plain.data(), size);
                AudioState plainAfter = audio;
                audio = before;
                mixAudio(block.data(), size);
                ASSERT_EQ(plain, block) << "track " << track << " buffer " << size << " round " << round;
                ASSERT_EQ(memcmp(&plainAfter, &audio, sizeof audio), 0)
                    << "state after track " << track << " buffer " << size << " round " << round;
            }
        }
    }
}
