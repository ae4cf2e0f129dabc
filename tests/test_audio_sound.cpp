// Effects and tunes: the effect player, slot choice, track changes and the note-text reader.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "audio_helpers.h"

namespace {

// Each test starts from the state the AudioStartState fixture sets up. Tests that loop over cases
// call SetUp() again for each case, because TEST_F runs it only once before the body.
class Sound : public AudioStartState {};

// A tune whose channel 0 plays text: pitched on a pulse, or drums on noise.
TuneDefinition oneChannelTune(int tempo, int waveform, const char* text) {
    // Zero-initialising leaves channels 1 to 3 with null notes, so only channel 0 has anything to
    // read.
    TuneDefinition tune = {};
    tune.tempo = tempo;
    tune.channelCount = 1;
    // The fields go in the order waveform, duty, volume, notes. The 0.2 volume is the base that
    // the note and drum volume checks below multiply from.
    tune.channels[0] = {waveform, 0.5f, 0.2f, text};
    return tune;
}

// Units of one token: the number after "/", else 1.
long tokenUnits(const std::string& token) {
    // "g4/12" gives 12 and "g4" gives 1. strtol stops at the first non-digit, so anything after
    // the number adds nothing.
    size_t slash = token.find('/');
    return slash == std::string::npos ? 1 : strtol(token.c_str() + slash + 1, nullptr, 10);
}

// Splits a written-out text into tokens, failing the test on any stray space or bad token.
std::vector<std::string> tokensOf(const char* text, bool drums) {
    // The reader caps tokens at 15 characters, so the size check here keeps stored tunes from
    // depending on that split.
    std::vector<std::string> tokens;
    std::string s = text;
    EXPECT_FALSE(s.empty());
    EXPECT_EQ(s.back(), ' ') << "text must end with one space";
    size_t at = 0;
    while (at < s.size()) {
        // Every token must be followed by one space; the check on s.back() enforces that for the
        // last token.
        size_t space = s.find(' ', at);
        std::string token = s.substr(at, space - at);
        EXPECT_FALSE(token.empty()) << "double or leading space at " << at;
        EXPECT_LE(token.size(), 15u) << token;
        // Drum channels start tokens with k, s, h or r. Pitched channels start with a note letter
        // a to g or the rest r.
        const char* allowed = drums ? "kshr" : "abcdefgr";
        EXPECT_TRUE(!token.empty() && strchr(allowed, token[0]) != nullptr) << token;
        tokens.push_back(token);
        at = space + 1;
    }
    return tokens;
}

}  // namespace

// ---- Effects ----

// Each step lasts durationMs at 48 kHz and fades from its volume to 0.7 of it.
TEST_F(Sound, EffectStepsLoadTheirLengths) {
    // Each length is the step's milliseconds times 48. For example, DrawTick's 1200 samples is 25
    // ms.
    struct Case {
        int id;
        std::vector<int32_t> samples;
    } cases[] = {
        {DrawTick, {1200}},
        {AreaClaimed, {2400, 2400, 2400, 3360, 7680}},
        {PlayerHit, {9600, 10560, 10560, 20160}},
        {SparkSpawn, {2880, 2880}},
        {Flourish, {4320, 4320, 4320, 4320, 4320, 14400}},
        {LifeGained, {3360, 3360, 3360, 3360, 3360, 9600}},
        {MenuSelect, {2880}},
        {BonusTick, {1200}},
        {LevelStart, {5760, 5760, 5760, 12480}},
        {FuseHiss, {1920}},
    };
    for (const Case& c : cases) {
        // The audio state is reset per case so that each effect lands in free slot 0.
        SetUp();
        const EffectDefinition& def = effectDefinition(c.id);
        ASSERT_EQ(def.stepCount, static_cast<int32_t>(c.samples.size())) << "effect " << c.id;
        playSound(c.id);
        EffectSlot& slot = audio.effectSlots[0];
        ASSERT_EQ(slot.effect, &def);
        for (size_t k = 0; k < c.samples.size(); k++) {
            EXPECT_EQ(slot.step, static_cast<int32_t>(k));
            EXPECT_EQ(slot.remaining, c.samples[k]) << "effect " << c.id << " step " << k;
            EXPECT_EQ(slot.voice.length, c.samples[k]);
            EXPECT_EQ(slot.voice.position, 0);
            EXPECT_EQ(slot.voice.active, 1);
            EXPECT_EQ(slot.voice.waveform, def.steps[k].waveform);
            EXPECT_EQ(slot.voice.startFrequency, static_cast<double>(def.steps[k].startFrequency));
            EXPECT_EQ(slot.voice.endFrequency, static_cast<double>(def.steps[k].endFrequency));
            EXPECT_EQ(slot.voice.startVolume, def.steps[k].volume);
            // The end volume is exactly 0.7 times the step volume, compared as floats without
            // tolerance.
            EXPECT_EQ(slot.voice.endVolume, 0.7f * def.steps[k].volume);
            // This loads the next step with its own length and pitch. After the last step it
            // clears slot.effect, which is checked after the loop.
            advanceEffect(0);
        }
        EXPECT_EQ(slot.effect, nullptr) << "effect " << c.id;
    }
}

// Every effect's pitch as heard, step by step: where each step starts and ends, in hertz.
TEST_F(Sound, EffectStepsGlideBetweenTheirPitches) {
    struct Glide {
        double from, to;
    };
    struct Case {
        int id;
        std::vector<Glide> steps;
    } cases[] = {
        {DrawTick, {{1400, 1700}}},
        {AreaClaimed, {{1046, 1046}, {1318, 1318}, {1568, 1568}, {2093, 2093}, {2637, 2637}}},
        {PlayerHit, {{4000, 600}, {660, 330}, {330, 165}, {165, 60}}},
        {SparkSpawn, {{7000, 3000}, {1800, 2400}}},
        {Flourish, {{784, 784}, {988, 988}, {1175, 1175}, {1568, 1568}, {1976, 1976}, {2349, 2349}}},
        {LifeGained, {{523, 523}, {659, 659}, {784, 784}, {1046, 1046}, {1318, 1318}, {1568, 1568}}},
        {MenuSelect, {{880, 1320}}},
        {BonusTick, {{1976, 1976}}},
        {LevelStart, {{1568, 1568}, {1318, 1318}, {1046, 1046}, {1568, 1568}}},
        {FuseHiss, {{9000, 6000}}},
    };
    for (const Case& c : cases) {
        SetUp();
        playSound(c.id);
        EffectSlot& slot = audio.effectSlots[0];
        ASSERT_EQ(slot.effect->stepCount, static_cast<int32_t>(c.steps.size())) << "effect " << c.id;
        for (size_t k = 0; k < c.steps.size(); k++) {
            // Equality is exact because the pitches are whole hertz and widen from float to double
            // without loss.
            EXPECT_EQ(slot.voice.startFrequency, c.steps[k].from) << "effect " << c.id << " step " << k;
            EXPECT_EQ(slot.voice.endFrequency, c.steps[k].to) << "effect " << c.id << " step " << k;
            advanceEffect(0);
        }
    }
}

// Through the mixer an effect holds its slot for exactly the sum of its steps.
TEST_F(Sound, EffectFreesItsSlotAfterItsLastStep) {
    for (int id = 0; id < SoundEffectCount; id++) {
        SetUp();
        const EffectDefinition& def = effectDefinition(id);
        int total = 0;
        // Each step is truncated on its own before summing. For AreaClaimed this gives 2400*3 +
        // 3360 + 7680 = 18240.
        for (int k = 0; k < def.stepCount; k++)
            total += static_cast<int>(def.steps[k].durationMs * 48000.0f / 1000.0f);
        playSound(id);
        // One sample short of the total, the slot still holds the last step with remaining 1, and
        // the next single sample frees it.
        std::vector<int16_t> out = render(total - 1);
        EXPECT_NE(audio.effectSlots[0].effect, nullptr) << "effect " << id;
        EXPECT_EQ(audio.effectSlots[0].step, def.stepCount - 1);
        EXPECT_EQ(audio.effectSlots[0].remaining, 1);
        render(1);
        EXPECT_EQ(audio.effectSlots[0].effect, nullptr) << "effect " << id;
        int loud = 0;
        for (int16_t s : out) loud += s != 0;
        // More than half the samples must be non-zero, so the effect is actually heard through the
        // mixer and not just counted down.
        EXPECT_GT(loud, total / 2) << "effect " << id;
    }
}

// A free slot is taken first; with none free, the step closest to its end is cut off.
TEST_F(Sound, SlotChoice) {
    struct Case {
        // Only the remaining counts matter for the choice, so every busy slot shares the same
        // effect pointer.
        int32_t remaining[4];  // 0 marks a free slot
        int expected;
    } cases[] = {
        {{5, 5, 5, 5}, 0}, {{9, 3, 7, 3}, 1}, {{9, 8, 7, 6}, 3}, {{4, 9, 2, 2}, 2},
        {{3, 2, 1, 1}, 2}, {{7, 7, 0, 7}, 2}, {{0, 0, 0, 0}, 0}, {{7, 0, 1, 0}, 1},
    };
    const EffectDefinition* busy = &effectDefinition(PlayerHit);
    for (const Case& c : cases) {
        SetUp();
        for (int s = 0; s < 4; s++) {
            audio.effectSlots[s].effect = c.remaining[s] != 0 ? busy : nullptr;
            audio.effectSlots[s].remaining = c.remaining[s];
        }
        playSound(BonusTick);
        for (int s = 0; s < 4; s++) {
            EffectSlot& slot = audio.effectSlots[s];
            if (s == c.expected) {
                EXPECT_EQ(slot.effect, &effectDefinition(BonusTick));
                EXPECT_EQ(slot.step, 0);
                EXPECT_EQ(slot.remaining, 1200);
            } else {
                // Slots not chosen keep both their effect and their countdown untouched.
                EXPECT_EQ(slot.effect, c.remaining[s] != 0 ? busy : nullptr) << "slot " << s;
                EXPECT_EQ(slot.remaining, c.remaining[s]) << "slot " << s;
            }
        }
    }
}

// With no rendering in between, the first four effects fill slots 0 to 3 in order. Each keeps its
// first-step length, which the case comments list.
TEST_F(Sound, FiveEffectsInQuickSuccession) {
    struct Case {
        int ids[5];
        int replaced;
    } cases[] = {
        {{MenuSelect, MenuSelect, MenuSelect, MenuSelect, DrawTick}, 0},  // all tied
        {{PlayerHit, BonusTick, LevelStart, FuseHiss, MenuSelect}, 1},    // 9600 1200 5760 1920
        {{PlayerHit, LevelStart, SparkSpawn, FuseHiss, MenuSelect}, 3},   // 9600 5760 2880 1920
    };
    for (const Case& c : cases) {
        SetUp();
        // Each call finds the first free slot, so slot s ends up holding ids[s].
        for (int i = 0; i < 4; i++) playSound(c.ids[i]);
        for (int s = 0; s < 4; s++) EXPECT_EQ(audio.effectSlots[s].effect, &effectDefinition(c.ids[s]));
        playSound(c.ids[4]);
        for (int s = 0; s < 4; s++) {
            int id = s == c.replaced ? c.ids[4] : c.ids[s];
            EXPECT_EQ(audio.effectSlots[s].effect, &effectDefinition(id)) << "slot " << s;
        }
    }
}

TEST_F(Sound, UnknownEffectIdsAreIgnored) {
    playMusic(LevelTune2);
    playSound(PlayerHit);
    // Rendering first puts the state mid-tune and mid-effect, so an ignored id is checked against
    // live state, not the start state.
    render(3000);
    AudioState before;
    // The whole AudioState is compared byte for byte. An unknown id must change nothing at all,
    // not even a slot countdown.
    memcpy(&before, &audio, sizeof before);
    for (int id : {10, -1, 11, INT_MIN, INT_MAX}) {
        playSound(id);
        EXPECT_EQ(memcmp(&before, &audio, sizeof before), 0) << "id " << id;
    }
}

// ---- Track selection ----

TEST_F(Sound, SelectingThePlayingTrackDoesNotRestartIt) {
    playMusic(LevelTune1);
    render(30000);
    MusicChannel before[4];
    // The channels are snapshotted after 30000 samples. Choosing the same track again must leave
    // every byte of them as it was.
    memcpy(before, audio.musicChannels, sizeof before);
    double samplesPerUnit = audio.samplesPerUnit;
    playMusic(LevelTune1);
    EXPECT_EQ(audio.currentTrack, LevelTune1);
    EXPECT_EQ(audio.samplesPerUnit, samplesPerUnit);
    EXPECT_EQ(memcmp(before, audio.musicChannels, sizeof before), 0);
}

// Silence freezes the channels; choosing the track again plays it from the start.
TEST_F(Sound, SilenceThenTheSameTrackRestartsIt) {
    playMusic(LevelTune1);
    // These are the first 20000 samples of the tune, compared against a restart at the end.
    std::vector<int16_t> opening = render(20000);
    render(7000);
    // Ids 7, 5, -1 and INT_MIN all select silence, as currentTrack becoming -1 shows.
    for (int silence : {7, -1, 5, INT_MIN}) {
        playMusic(silence);
        EXPECT_EQ(audio.currentTrack, -1);
    }
    MusicChannel frozen[4];
    memcpy(frozen, audio.musicChannels, sizeof frozen);
    std::vector<int16_t> quiet = render(4096);
    // While silent the mixer outputs zeros and does not advance the frozen channels.
    for (int16_t s : quiet) ASSERT_EQ(s, 0);
    EXPECT_EQ(memcmp(frozen, audio.musicChannels, sizeof frozen), 0);
    playMusic(LevelTune1);
    // Because currentTrack is -1, LevelTune1 no longer matches the playing track and restarts from
    // its first note, giving identical samples.
    EXPECT_EQ(render(20000), opening);
}

// A new track resets all four channels, used or not, with their own noise seeds.
TEST_F(Sound, NewTrackResetsEveryChannel) {
    playMusic(LevelTune1);
    render(10000);
    playMusic(TitleTune);
    const TuneDefinition& title = tuneDefinition(TitleTune);
    EXPECT_EQ(audio.currentTrack, TitleTune);
    EXPECT_EQ(audio.tune, &title);
    for (int c = 0; c < 4; c++) {
        const MusicChannel& channel = audio.musicChannels[c];
        const char* notes = title.channels[c].notes;
        // A channel whose notes are null gets a cursor on an empty string, which TitleTune's
        // fourth channel shows.
        if (notes != nullptr) EXPECT_EQ(channel.cursor, notes);
        else EXPECT_STREQ(channel.cursor, "");
        EXPECT_EQ(channel.remaining, 0);
        EXPECT_EQ(channel.voice.active, 0);
        EXPECT_EQ(channel.voice.phase, 0.0);
        // Each channel's noise generator starts from 12345 plus its index, so a restart reproduces
        // the same noise.
        EXPECT_EQ(channel.voice.noiseState, 12345u + static_cast<uint32_t>(c));
        EXPECT_EQ(channel.voice.noiseCount, 0);
    }
}

// Tempo, channels, waveforms, duties and volumes of the five tunes.
TEST_F(Sound, TuneSetUp) {
    struct Channel {
        int waveform;
        float duty, volume;
    };
    const Channel levelChannels[4] = {{Pulse, 0.25f, 0.2f}, {Pulse, 0.125f, 0.06f},
                                      {Triangle, 0.5f, 0.42f}, {Noise, 0.0f, 0.2f}};
    const Channel titleChannels[4] = {{Triangle, 0.5f, 0.55f}, {Pulse, 0.125f, 0.05f},
                                      {Triangle, 0.5f, 0.42f}, {Pulse, 0.0f, 0.0f}};
    struct Case {
        int track, tempo, channels;
        const Channel* set;
    } cases[] = {
        {TitleTune, 70, 3, titleChannels},  {LevelTune1, 176, 4, levelChannels},
        {LevelTune2, 150, 4, levelChannels}, {LevelTune3, 168, 4, levelChannels},
        {LevelDoneTune, 200, 4, levelChannels},
    };
    for (const Case& c : cases) {
        const TuneDefinition& tune = tuneDefinition(c.track);
        EXPECT_EQ(tune.tempo, c.tempo);
        EXPECT_EQ(tune.channelCount, c.channels);
        for (int ch = 0; ch < 4; ch++) {
            EXPECT_EQ(tune.channels[ch].waveform, c.set[ch].waveform) << c.track << "/" << ch;
            EXPECT_EQ(tune.channels[ch].duty, c.set[ch].duty) << c.track << "/" << ch;
            EXPECT_EQ(tune.channels[ch].volume, c.set[ch].volume) << c.track << "/" << ch;
        }
        // TitleTune is the only tune with no fourth part, matching its channel count of 3.
        EXPECT_EQ(tune.channels[3].notes == nullptr, c.track == TitleTune);
        playMusic(c.track);
        // The formula is 48000 samples a second times 60, divided by the tempo, then a quarter. At
        // tempo 176 that is 4090.909 samples per unit.
        EXPECT_EQ(audio.samplesPerUnit, 2880000.0 / c.tempo * 0.25);
    }
}

// Every channel of a tune adds up to the same length, so the parts stay together.
TEST_F(Sound, ChannelsOfEachTuneAddUpToItsLength) {
    struct Case {
        int track;
        long units;
        double seconds;
    } cases[] = {{TitleTune, 144, 30.9}, {LevelTune1, 512, 43.6}, {LevelTune2, 256, 25.6},
                 {LevelTune3, 192, 17.1}, {LevelDoneTune, 96, 7.2}};
    for (const Case& c : cases) {
        const TuneDefinition& tune = tuneDefinition(c.track);
        for (int ch = 0; ch < tune.channelCount; ch++) {
            // Noise channels hold drum text, so their tokens are checked against the drum letters.
            bool drums = tune.channels[ch].waveform == Noise;
            long units = 0;
            for (const std::string& token : tokensOf(tune.channels[ch].notes, drums)) units += tokenUnits(token);
            EXPECT_EQ(units, c.units) << "track " << c.track << " channel " << ch;
        }
        double spu = 2880000.0 / tune.tempo * 0.25;
        // LevelTune2 at tempo 150 has 4800 samples per unit, and 256 units * 4800 / 48000 = 25.6
        // s.
        EXPECT_NEAR(c.units * spu / 48000.0, c.seconds, 0.05) << "track " << c.track;
    }
}

// The third level tune opens with a pick-up rest and closes on a shortened bar.
TEST_F(Sound, ThirdLevelTuneFramesItsAccompaniment) {
    const TuneDefinition& tune = tuneDefinition(LevelTune3);
    std::string arpeggio = tune.channels[1].notes;
    std::string bass = tune.channels[2].notes;
    // rfind with position 0 only matches at the start, so comparing with 0 is a starts-with check.
    EXPECT_EQ(arpeggio.rfind("r/4 g4/2 b4/2 d5/2 g5/2 g4/2 b4/2 c4/2 ", 0), 0u);
    EXPECT_EQ(bass.rfind("r/4 g2/4 d3/4 d3/4 c2/4 g2/4 g2/4 ", 0), 0u);
    const std::string arpeggioEnd = "d4/2 f#4/2 g4/2 b4/2 d5/2 g5/2 ";
    const std::string bassEnd = "a2/4 a2/4 g2/4 d3/4 ";
    // Comparing the last arpeggioEnd.size() characters makes this an ends-with check.
    EXPECT_EQ(arpeggio.compare(arpeggio.size() - arpeggioEnd.size(), arpeggioEnd.size(), arpeggioEnd), 0);
    EXPECT_EQ(bass.compare(bass.size() - bassEnd.size(), bassEnd.size(), bassEnd), 0);
}

// Each channel of each tune renders sound, and only the tune's own channels are advanced.
TEST_F(Sound, TunesSoundOnTheirChannelsOnly) {
    for (int track = 0; track < MusicTrackCount; track++) {
        SetUp();
        playMusic(track);
        // 96000 samples is two seconds. More than 48000 of them must exceed 100 in magnitude.
        std::vector<int16_t> out = render(96000);
        int loud = 0;
        for (int16_t s : out) loud += std::abs(s) > 100;
        EXPECT_GT(loud, 48000) << "track " << track;
        int channels = tuneDefinition(track).channelCount;
        for (int c = 0; c < 4; c++) {
            // Channels past the tune's count never read a note, so they keep the zero countdown
            // the track change gave them.
            if (c < channels) EXPECT_GT(audio.musicChannels[c].remaining, 0) << track << "/" << c;
            else EXPECT_EQ(audio.musicChannels[c].remaining, 0) << track << "/" << c;
        }
    }
}

// FNV-1a over the samples: enough to notice any changed sample of a rendered loop.
static uint64_t sampleDigest(const std::vector<int16_t>& samples) {
    // These are the standard 64-bit FNV-1a offset basis and prime.
    uint64_t h = 14695981039346656037ull;
    for (int16_t s : samples) {
        uint16_t u = static_cast<uint16_t>(s);
        for (int b = 0; b < 2; b++) {
            // Each sample is fed as two bytes, low byte first, so the digest depends on every bit
            // of every sample.
            h ^= (u >> (8 * b)) & 0xFFu;
            h *= 1099511628211ull;
        }
    }
    return h;
}

// The sound test hears only the first twelve seconds of each tune; this hears every note of
// every channel to the end of the loop, mixed as the game mixes it. A digest that moves means
// the tune changed: if that was meant, take the new value from the failure message.
TEST_F(Sound, WholeLoopOfEveryTuneAsStored) {
    struct Case {
        int track;
        long units;
        uint64_t digest;
    } cases[] = {
        {TitleTune, 144, 0xeb600d9ea98d9629ull},
        {LevelTune1, 512, 0x21aa0e3f3ad8542full},
        {LevelTune2, 256, 0x73a8a6cb953dc482ull},
        {LevelTune3, 192, 0xf88cbf6da017e6b8ull},
        {LevelDoneTune, 96, 0x2af48281d56642eaull},
    };
    for (const Case& c : cases) {
        SetUp();
        playMusic(c.track);
        // The length is rounded up to cover the last fractional sample. TitleTune at tempo 70 has
        // 10285.714 samples per unit, and 144 units gives 1481142.86, which rounds to 1481143.
        int samples = static_cast<int>(std::ceil(c.units * audio.samplesPerUnit));
        uint64_t digest = sampleDigest(render(samples));
        EXPECT_EQ(digest, c.digest) << "track " << c.track << " now renders to 0x" << std::hex << digest << "ull";
    }
}

// A channel count below 2 still plays channel 0.
TEST_F(Sound, ChannelCountBelowTwoPlaysOneChannel) {
    for (int count : {0, 1, -3}) {
        SetUp();
        // The initializer order is tempo, channel count, then channels. Channel 1 has notes, so
        // leaving it silent shows that the count is what limits play.
        TuneDefinition tune = {120, count, {{Pulse, 0.5f, 0.2f, "c4/1 "}, {Pulse, 0.5f, 0.2f, "d4/1 "}}};
        playTune(0, tune);
        // A single mixed sample is enough to make channel 0 read its first note.
        render(1);
        EXPECT_GT(audio.musicChannels[0].remaining, 0) << count;
        EXPECT_EQ(audio.musicChannels[1].remaining, 0) << count;
    }
}

// ---- Note text ----

TEST_F(Sound, NoteLengthsTruncateUnitsTimesSamplesPerUnit) {
    TuneDefinition tune = oneChannelTune(176, Pulse, "g4/12 g4/2 g4 g4/0 g4/16 ");
    playTune(1, tune);
    // At tempo 176 one unit is 4090.909 samples. /12 gives 49090.9, truncated to 49090. /2 gives
    // 8181, a bare note 4090, /0 gives 0, and /16 gives 65454.
    for (int32_t expected : {49090, 8181, 4090, 0, 65454}) {
        readNextNote(0);
        EXPECT_EQ(audio.musicChannels[0].remaining, expected);
        EXPECT_EQ(audio.musicChannels[0].voice.length, expected);
        EXPECT_EQ(audio.musicChannels[0].voice.position, 0);
    }
}

// Through the mixer a note lasts exactly its samples before the next one is read.
TEST_F(Sound, MixerReadsTheNextNoteWhenOneRunsOut) {
    TuneDefinition tune = oneChannelTune(176, Pulse, "g4/12 a4/2 ");
    playTune(1, tune);
    // After g4's 49090 samples the countdown reads 1, and only the next sample reads a4 with its
    // 8181.
    render(49090);
    EXPECT_EQ(audio.musicChannels[0].remaining, 1);
    EXPECT_NEAR(audio.musicChannels[0].voice.startFrequency, 392.0, 0.01);
    render(1);
    EXPECT_EQ(audio.musicChannels[0].remaining, 8181);
    EXPECT_NEAR(audio.musicChannels[0].voice.startFrequency, 440.0, 1e-9);
}

TEST_F(Sound, NoteFrequencies) {
    struct Case {
        const char* text;
        double hz;
    } cases[] = {
        {"a4 ", 440.0},         {"A4/2 ", 440.0},      {"a#4 ", 466.1638},  {"bb4 ", 466.1638},
        {"b ", 30.8677},        {"bb ", 30.8677},      {"c4 ", 261.6256},   {"c2 ", 65.4064},
        {"c#5/2 ", 554.3653},   {"f#3 ", 184.9972},    {"cb4 ", 246.9417},  {"E5 ", 659.2551},
        {"g ", 24.4997},        {"d#5 ", 622.2540},    {"c6/16 ", 1046.5023},
    };
    for (const Case& c : cases) {
        SetUp();
        TuneDefinition tune = oneChannelTune(120, Triangle, c.text);
        playTune(1, tune);
        readNextNote(0);
        const Voice& v = audio.musicChannels[0].voice;
        EXPECT_NEAR(v.startFrequency, c.hz, 1e-3) << c.text;
        // Notes do not glide: the end pitch equals the start pitch. The volume fades to 0.55 of
        // the channel volume.
        EXPECT_EQ(v.endFrequency, v.startFrequency) << c.text;
        EXPECT_EQ(v.active, 1);
        EXPECT_EQ(v.waveform, Triangle);
        EXPECT_EQ(v.duty, 0.5f);
        EXPECT_EQ(v.startVolume, 0.2f);
        EXPECT_EQ(v.endVolume, 0.55f * 0.2f);
    }
}

// Tokens that name no note take no time; "r" rests on any channel.
TEST_F(Sound, SkippedTokensAndRests) {
    struct Case {
        int waveform;
        const char* text;
        int active;
        long units;
    } cases[] = {
        {Pulse, "x/4 H2 #4 /3 c4/2 ", 1, 2},
        {Pulse, "r/3 c4 ", 0, 3},
        {Pulse, "R/5 r c4 ", 0, 1},
        {Noise, "r/2 k ", 0, 2},
    };
    for (const Case& c : cases) {
        SetUp();
        TuneDefinition tune = oneChannelTune(120, c.waveform, c.text);
        playTune(1, tune);
        // The voice is forced on so that a rest can be seen switching it off.
        audio.musicChannels[0].voice.active = 1;
        readNextNote(0);
        EXPECT_EQ(audio.musicChannels[0].voice.active, c.active) << c.text;
        EXPECT_EQ(audio.musicChannels[0].remaining, static_cast<int32_t>(c.units * 6000)) << c.text;
    }
}

// Drums sound for their own length while the channel waits out the whole note.
TEST_F(Sound, DrumHits) {
    struct Case {
        const char* text;
        int32_t length, remaining;
        double startHz, endHz;
        float volumeFactor;
    } cases[] = {
        {"k/4 ", 5760, 14400, 220.0, 40.0, 1.6f},
        {"s/2 ", 4800, 7200, 3000.0, 1500.0, 1.1f},
        {"h/1 ", 1680, 3600, 9000.0, 9000.0, 0.45f},
        {"x/3 ", 1680, 10800, 9000.0, 9000.0, 0.45f},
        {"K ", 1680, 3600, 9000.0, 9000.0, 0.45f},
        {"k/1 ", 5760, 3600, 220.0, 40.0, 1.6f},
    };
    for (const Case& c : cases) {
        SetUp();
        TuneDefinition tune = oneChannelTune(200, Noise, c.text);
        playTune(4, tune);
        readNextNote(0);
        const Voice& v = audio.musicChannels[0].voice;
        EXPECT_EQ(audio.musicChannels[0].remaining, c.remaining) << c.text;
        EXPECT_EQ(v.length, c.length) << c.text;
        EXPECT_EQ(v.active, 1);
        EXPECT_EQ(v.waveform, Noise);
        EXPECT_EQ(v.startFrequency, c.startHz) << c.text;
        EXPECT_EQ(v.endFrequency, c.endHz) << c.text;
        EXPECT_EQ(v.startVolume, c.volumeFactor * 0.2f) << c.text;
        EXPECT_EQ(v.endVolume, 0.0f);
    }
}

// "k/4" at tempo 200: a 5,760-sample kick, then silence until the next kick at 14,400.
TEST_F(Sound, KickThenSilenceUntilTheNextBeat) {
    TuneDefinition tune = oneChannelTune(200, Noise, "k/4 ");
    playTune(4, tune);
    std::vector<int16_t> out = render(14400 + 5760);
    int loud = 0;
    for (int i = 0; i < 5760; i++) loud += out[i] != 0;
    EXPECT_GT(loud, 5500);
    // The first sample of each hit is zero, here and at 14400.
    EXPECT_EQ(out[0], 0);
    // Between the kick's end and the next beat the channel is fully silent.
    for (int i = 5760; i < 14400; i++) ASSERT_EQ(out[i], 0) << i;
    EXPECT_EQ(out[14400], 0);
    loud = 0;
    for (int i = 14400; i < 14400 + 5760; i++) loud += out[i] != 0;
    EXPECT_GT(loud, 5500);
}

TEST_F(Sound, VibratoOnlyOnLongNotes) {
    struct Case {
        const char* text;
        float vibrato;
    } cases[] = {{"c4/5 ", 0.0f}, {"c4/6 ", 0.12f}, {"c4/12 ", 0.12f}, {"c4 ", 0.0f}, {"c4/16 ", 0.12f}};
    for (const Case& c : cases) {
        SetUp();
        TuneDefinition tune = oneChannelTune(120, Pulse, c.text);
        playTune(1, tune);
        // Vibrato is preset to 0.5 so the check shows each note overwriting it. Notes of 6 units
        // or more get 0.12, and shorter ones get 0.
        audio.musicChannels[0].voice.vibrato = 0.5f;
        readNextNote(0);
        EXPECT_EQ(audio.musicChannels[0].voice.vibrato, c.vibrato) << c.text;
    }
}

// A run of 16 or more characters reads as a 15-character token and then the rest.
TEST_F(Sound, LongTokensSplitAfterFifteenCharacters) {
    struct Note {
        double hz;
        long units;
    };
    struct Case {
        const char* text;
        Note notes[4];
    } cases[] = {
        {"c4/2xxxxxxxxxxxd4/3 e4/1 ", {{261.6256, 2}, {293.6648, 3}, {329.6276, 1}, {261.6256, 2}}},
        {"c4/2xxxxxxxxxxx e4/1 ", {{261.6256, 2}, {329.6276, 1}, {261.6256, 2}, {329.6276, 1}}},
        {"c4/2xxxxxxxxxxxa4", {{261.6256, 2}, {440.0, 1}, {261.6256, 2}, {440.0, 1}}},
    };
    for (const Case& c : cases) {
        SetUp();
        TuneDefinition tune = oneChannelTune(120, Pulse, c.text);
        playTune(1, tune);
        for (const Note& n : c.notes) {
            readNextNote(0);
            EXPECT_NEAR(audio.musicChannels[0].voice.startFrequency, n.hz, 1e-3) << c.text;
            EXPECT_EQ(audio.musicChannels[0].remaining, static_cast<int32_t>(n.units * 6000)) << c.text;
        }
    }
}

// A text with nothing to play leaves its channel silent instead of searching for ever.
TEST_F(Sound, ChannelsWithNothingToPlayStaySilent) {
    struct Case {
        int waveform;
        const char* text;
    } cases[] = {{Pulse, nullptr}, {Pulse, ""}, {Noise, nullptr}, {Pulse, "   "}, {Pulse, "x y/4 Z "}};
    for (const Case& c : cases) {
        SetUp();
        TuneDefinition tune = oneChannelTune(120, c.waveform, c.text);
        playTune(1, tune);
        std::vector<int16_t> out = render(2000);
        // With nothing playable, the channel waits 1073741824 (2^30) samples in silence instead of
        // looping over the text. After 2000 mixed samples, 1999 of that wait have been counted
        // down.
        EXPECT_EQ(audio.musicChannels[0].remaining, 1073741824 - 1999) << (c.text ? c.text : "(null)");
        EXPECT_EQ(audio.musicChannels[0].voice.active, 0);
        for (int16_t s : out) ASSERT_EQ(s, 0);
    }
}

// Unit counts far beyond any tune are held to the silent wait rather than overflowing.
TEST_F(Sound, HugeUnitCountsStayInRange) {
    // Unit counts are clamped to plus or minus 2^30. A huge octave must still give a finite
    // frequency, and rendering must then run normally.
    TuneDefinition tune = oneChannelTune(120, Pulse, "c4/99999999999 c4/-99999999999 c99999999999 ");
    playTune(1, tune);
    readNextNote(0);
    EXPECT_EQ(audio.musicChannels[0].remaining, 1073741824);
    readNextNote(0);
    EXPECT_EQ(audio.musicChannels[0].remaining, -1073741824);
    readNextNote(0);
    EXPECT_TRUE(std::isfinite(audio.musicChannels[0].voice.startFrequency));
    render(1000);
}

TEST_F(Sound, TextsRepeatForEver) {
    // Leading and repeated spaces are skipped. After the last token, reading starts again at the
    // front of the text.
    TuneDefinition tune = oneChannelTune(120, Pulse, "  c4/1   d4/2 ");
    playTune(1, tune);
    const double expected[] = {261.6256, 293.6648, 261.6256, 293.6648, 261.6256};
    for (double hz : expected) {
        readNextNote(0);
        EXPECT_NEAR(audio.musicChannels[0].voice.startFrequency, hz, 1e-3);
    }
}
