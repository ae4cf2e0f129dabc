// Sound effects and music playback: the effect table, the effect player and the note sequencer.
#include "audio/audio_local.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

// A silent channel waits this long before it looks at its text again.
static const int32_t SilentWait = 1073741824;  // 2^30

// Longest token; a longer run of characters goes on as the next token.
enum { TokenChars = 15 };

// The ten effects, one row per step: waveform, start Hz, end Hz, ms, volume, duty.
// Each step fades to 0.7 of its volume.
static const EffectDefinition effects[SoundEffectCount] = {
    // DrawTick
    {1, {{Triangle, 1400, 1700, 25, 0.12f, 0.5f}}},
    // AreaClaimed
    {5, {{Triangle, 1046, 1046, 50, 0.35f, 0.5f},
         {Triangle, 1318, 1318, 50, 0.35f, 0.5f},
         {Triangle, 1568, 1568, 50, 0.35f, 0.5f},
         {Triangle, 2093, 2093, 70, 0.3f, 0.5f},
         {Pulse, 2637, 2637, 160, 0.12f, 0.25f}}},
    // PlayerHit
    {4, {{Noise, 4000, 600, 200, 0.45f, 0.0f},
         {Pulse, 660, 330, 220, 0.3f, 0.5f},
         {Pulse, 330, 165, 220, 0.3f, 0.5f},
         {Pulse, 165, 60, 420, 0.3f, 0.5f}}},
    // SparkSpawn
    {2, {{Noise, 7000, 3000, 60, 0.25f, 0.0f},
         {Pulse, 1800, 2400, 60, 0.12f, 0.25f}}},
    // Flourish
    {6, {{Pulse, 784, 784, 90, 0.3f, 0.25f},
         {Pulse, 988, 988, 90, 0.3f, 0.25f},
         {Pulse, 1175, 1175, 90, 0.3f, 0.25f},
         {Pulse, 1568, 1568, 90, 0.3f, 0.25f},
         {Pulse, 1976, 1976, 90, 0.3f, 0.25f},
         {Pulse, 2349, 2349, 300, 0.3f, 0.25f}}},
    // LifeGained
    {6, {{Pulse, 523, 523, 70, 0.3f, 0.5f},
         {Pulse, 659, 659, 70, 0.3f, 0.5f},
         {Pulse, 784, 784, 70, 0.3f, 0.5f},
         {Pulse, 1046, 1046, 70, 0.3f, 0.5f},
         {Pulse, 1318, 1318, 70, 0.3f, 0.5f},
         {Pulse, 1568, 1568, 200, 0.3f, 0.5f}}},
    // MenuSelect
    {1, {{Pulse, 880, 1320, 60, 0.25f, 0.25f}}},
    // BonusTick
    {1, {{Pulse, 1976, 1976, 25, 0.12f, 0.25f}}},
    // LevelStart
    {4, {{Triangle, 1568, 1568, 120, 0.35f, 0.5f},
         {Triangle, 1318, 1318, 120, 0.35f, 0.5f},
         {Triangle, 1046, 1046, 120, 0.35f, 0.5f},
         {Triangle, 1568, 1568, 260, 0.35f, 0.5f}}},
    // FuseHiss
    {1, {{Noise, 9000, 6000, 40, 0.12f, 0.0f}}},
};

// Exposed for the tests of the table; an unknown id gives an effect with no steps.
const EffectDefinition& effectDefinition(int id) {
    static const EffectDefinition none = {};
    if (id < 0 || id >= SoundEffectCount) return none;
    return effects[id];
}

// Puts the slot's current step into its voice. Phase and noise carry over from the previous
// step, so a chain of steps sounds as one gliding tone.
static void loadEffectStep(EffectSlot& slot) {
    const EffectStep& step = slot.effect->steps[slot.step];
    Voice& voice = slot.voice;
    voice.active = 1;
    voice.waveform = step.waveform;
    voice.duty = step.duty;
    voice.startFrequency = step.startFrequency;
    voice.endFrequency = step.endFrequency;
    voice.startVolume = step.volume;
    voice.endVolume = 0.7f * step.volume;
    voice.length = static_cast<int32_t>(step.durationMs * 48000.0f / 1000.0f);
    voice.position = 0;
    voice.vibrato = 0.0f;
    slot.remaining = voice.length;
}

// A free slot if there is one, else the one closest to the end of its step (lowest on a tie),
// so a burst of effects cuts off what would have stopped soonest anyway.
static int chooseEffectSlot() {
    for (int s = 0; s < 4; s++)
        if (audio.effectSlots[s].effect == nullptr) return s;
    int pick = 0;
    for (int s = 1; s < 4; s++)
        if (audio.effectSlots[s].remaining < audio.effectSlots[pick].remaining) pick = s;
    return pick;
}

// Called by the game and the driver at their events; unknown ids are ignored before locking.
void playSound(int id) {
    if (id > 9 || id < 0) return;
    lockAudio();
    EffectSlot& slot = audio.effectSlots[chooseEffectSlot()];
    slot.effect = &effects[id];
    slot.step = 0;
    loadEffectStep(slot);
    unlockAudio();
}

// Called by the mixer when a slot's step has run out: the next step, or the slot is freed.
void advanceEffect(int s) {
    EffectSlot& slot = audio.effectSlots[s];
    slot.step++;
    if (slot.step >= slot.effect->stepCount) {
        slot.effect = nullptr;
        return;
    }
    loadEffectStep(slot);
}

// Resets every channel so the tune starts from its first note with fresh voices; each channel
// gets its own noise seed so drums never share a pattern with another channel.
static void startTune(int track, const TuneDefinition& tune) {
    audio.currentTrack = track;
    audio.tune = &tune;
    audio.samplesPerUnit = 2880000.0 / tune.tempo * 0.25;
    for (int c = 0; c < 4; c++) {
        MusicChannel& channel = audio.musicChannels[c];
        memset(&channel, 0, sizeof channel);
        const char* notes = tune.channels[c].notes;
        channel.cursor = notes != nullptr ? notes : "";
        channel.voice.noiseState = 12345u + static_cast<uint32_t>(c);
    }
}

void playTune(int track, const TuneDefinition& tune) {
    lockAudio();
    startTune(track, tune);
    unlockAudio();
}

// Called by start-up, level setup and the game's phases. The same track again keeps playing
// where it is; anything outside the table stops the music but keeps the channels as they are.
void playMusic(int track) {
    // Looked up before locking: the first look-up writes out the tune texts.
    const TuneDefinition* tune = track >= 0 && track < MusicTrackCount ? &tuneDefinition(track) : nullptr;
    lockAudio();
    if (tune == nullptr)
        audio.currentTrack = -1;
    else if (track != audio.currentTrack)
        startTune(track, *tune);
    unlockAudio();
}

// Copies the next token (at most TokenChars characters) into name and moves the cursor on.
static void takeToken(MusicChannel& channel, char (&name)[TokenChars + 1]) {
    int n = 0;
    while (n < TokenChars && channel.cursor[n] != ' ' && channel.cursor[n] != 0) {
        name[n] = channel.cursor[n];
        n++;
    }
    name[n] = 0;
    channel.cursor += n;
}

// Cuts "/units" off name and returns the units, 1 when there is no "/".
static long takeUnits(char* name) {
    char* slash = strchr(name, '/');
    if (slash == nullptr) return 1;
    *slash = 0;
    return strtol(slash + 1, nullptr, 10);
}

// Note length in samples; absurd unit counts are held to the silent wait so the conversion
// stays in range.
static int32_t noteSamples(long units) {
    double samples = static_cast<double>(units) * audio.samplesPerUnit;
    if (!(samples <= SilentWait)) return SilentWait;
    if (samples < -SilentWait) return -SilentWait;
    return static_cast<int32_t>(samples);
}

// A drum hit has its own length; the channel still waits for the whole note.
static void startDrum(Voice& voice, const TuneChannel& def, char kind) {
    voice.active = 1;
    voice.waveform = Noise;
    voice.endVolume = 0.0f;
    if (kind == 'k') {
        voice.length = 5760;
        voice.startFrequency = 220.0;
        voice.endFrequency = 40.0;
        voice.startVolume = 1.6f * def.volume;
    } else if (kind == 's') {
        voice.length = 4800;
        voice.startFrequency = 3000.0;
        voice.endFrequency = 1500.0;
        voice.startVolume = 1.1f * def.volume;
    } else {
        voice.length = 1680;
        voice.startFrequency = 9000.0;
        voice.endFrequency = 9000.0;
        voice.startVolume = 0.45f * def.volume;
    }
}

// Frequency of a note name such as "a4", "f#3" or "bb2"; -1 when it names no note.
static double noteFrequency(const char* name) {
    static const int letterSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    char letter = name[0];
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    if (letter < 'a' || letter > 'g') return -1.0;
    long semitone = letterSemitone[letter - 'a'];
    const char* octaveText = name + 1;
    if (name[1] == 'b' && name[2] >= '0' && name[2] <= '9') {
        semitone -= 1;
        octaveText = name + 2;
    } else if (name[1] == '#') {
        semitone += 1;
        octaveText = name + 2;
    }
    long octave = strtol(octaveText, nullptr, 10);
    if (octave > 16) octave = 16;  // beyond hearing either way; keeps the pitch finite
    if (octave < -16) octave = -16;
    return 440.0 * std::exp2(static_cast<double>(semitone + 12 * octave - 57) / 12.0);
}

// Starts a pitched note; long notes get a slight vibrato so held tones sing.
static void startNote(Voice& voice, const TuneChannel& def, double frequency, long units) {
    voice.active = 1;
    voice.waveform = def.waveform;
    voice.startFrequency = frequency;
    voice.endFrequency = frequency;
    voice.duty = def.duty;
    voice.startVolume = def.volume;
    voice.endVolume = 0.55f * def.volume;
    voice.vibrato = units >= 6 ? 0.12f : 0.0f;
}

// Reads one token into the channel's voice; false when the token names no note and is skipped.
static bool playToken(MusicChannel& channel, const TuneChannel& def) {
    char name[TokenChars + 1];
    takeToken(channel, name);
    long units = takeUnits(name);
    channel.remaining = noteSamples(units);
    channel.voice.length = channel.remaining;
    channel.voice.position = 0;
    if (!strcmp(name, "r")) {
        channel.voice.active = 0;
        return true;
    }
    if (def.waveform == Noise) {
        startDrum(channel.voice, def, name[0]);
        return true;
    }
    double frequency = noteFrequency(name);
    if (frequency < 0.0) return false;
    startNote(channel.voice, def, frequency, units);
    return true;
}

// Called by the mixer, one sample at a time, when a channel's note has run out. Texts repeat
// for ever; a text with nothing to play (empty, or a whole pass without a note) leaves the
// channel silent instead of searching for ever on the audio thread.
void readNextNote(int c) {
    if (c < 0 || c > 3 || audio.tune == nullptr) return;
    MusicChannel& channel = audio.musicChannels[c];
    const TuneChannel& def = audio.tune->channels[c];
    const char* start = def.notes != nullptr ? def.notes : "";
    int wraps = 0;
    for (;;) {
        while (*channel.cursor == ' ') channel.cursor++;
        if (*channel.cursor == 0) {
            channel.cursor = start;
            if (*start == 0 || ++wraps > 1) {
                channel.remaining = SilentWait;
                return;
            }
            continue;
        }
        if (playToken(channel, def)) return;
    }
}
