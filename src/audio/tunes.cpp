// The five tunes: melodies as note text, accompaniment written out from chord progressions,
// drums from repeated patterns.
#include <cstring>

#include "audio/audio_local.h"
#include "common/bounded.h"

// Chords of the accompaniment. Rest and ShortG only open and close the third level tune.
enum Chord { C, F, G, D, D7, A7, B7, Em, ShortG, Rest };

// What the arpeggio (channel 1) and the bass (channel 2) play for one chord.
struct ChordGroup {
    Chord chord;
    const char* arpeggio;
    const char* bass;
};

// One chord, count times in a row.
struct ChordRun {
    Chord chord;
    int count;
};

// A tune's accompaniment: its progression and the groups its chords stand for.
struct Accompaniment {
    const ChordRun* progression;
    int runCount;
    const ChordGroup* groups;
    int groupCount;
};

// A drum pattern played repeats times.
struct DrumLoop {
    const char* pattern;
    int repeats;
};

// ---- Melodies (channel 0) ----

static const char titleMelody[] =
    "g4/3 a4/1 g4/2 e4/6 g4/3 a4/1 g4/2 e4/6 d5/4 d5/2 b4/6 c5/4 c5/2 g4/6 a4/4 a4/2 c5/3 b4/1 "
    "a4/2 g4/3 a4/1 g4/2 e4/6 a4/4 a4/2 c5/3 b4/1 a4/2 g4/3 a4/1 g4/2 e4/6 d5/4 d5/2 f5/3 d5/1 "
    "b4/2 c5/6 e5/6 c5/3 g4/1 e4/2 g4/3 f4/1 d4/2 c4/12 ";

static const char level1Melody[] =
    "g4/4 e5/4 d5/4 c5/4 g4/12 g4/2 g4/2 g4/4 e5/4 d5/4 c5/4 a4/16 a4/4 f5/4 e5/4 d5/4 b4/16 "
    "g5/4 g5/4 f5/4 d5/4 e5/16 g4/4 e5/4 d5/4 c5/4 g4/16 g4/4 e5/4 d5/4 c5/4 a4/12 a4/4 a4/4 "
    "f5/4 e5/4 d5/4 g5/4 g5/4 g5/4 g5/4 a5/4 g5/4 f5/4 d5/4 c5/8 g5/8 e5/4 e5/4 e5/8 e5/4 e5/4 "
    "e5/8 e5/4 g5/4 c5/6 d5/2 e5/16 f5/4 f5/4 f5/6 f5/2 f5/4 e5/4 e5/4 e5/2 e5/2 e5/4 d5/4 d5/4 "
    "e5/4 d5/8 g5/8 e5/4 e5/4 e5/8 e5/4 e5/4 e5/8 e5/4 g5/4 c5/6 d5/2 e5/16 f5/4 f5/4 f5/4 f5/4 "
    "f5/4 e5/4 e5/4 e5/2 e5/2 g5/4 g5/4 f5/4 d5/4 c5/16 ";

static const char level2Melody[] =
    "d5/6 c5/2 b4/4 a4/4 g4/4 a4/4 b4/4 g4/4 a4/2 b4/2 c5/2 a4/2 b4/6 a4/2 g4/4 f#4/4 g4/8 "
    "d5/6 c5/2 b4/4 a4/4 g4/4 a4/4 b4/4 g4/4 a4/2 b4/2 c5/2 a4/2 b4/6 a4/2 g4/4 f#4/4 g4/8 "
    "a4/6 b4/2 c5/4 a4/4 b4/6 c5/2 d5/4 a4/4 b4/2 c#5/2 d5/4 e5/2 f#5/2 g5/4 f#5/4 e5/4 d5/8 "
    "d5/6 c5/2 b4/4 a4/4 g4/4 a4/4 b4/4 g4/4 e5/2 e5/2 e5/2 e5/2 d5/6 c5/2 b4/4 a4/4 g4/8 ";

static const char level3Melody[] =
    "d4/4 g4/4 g4/2 a4/2 g4/2 f#4/2 e4/4 e4/4 e4/4 a4/4 a4/2 b4/2 a4/2 g4/2 f#4/4 d4/4 d4/4 "
    "b4/4 b4/2 c5/2 b4/2 a4/2 g4/4 e4/4 d4/2 d4/2 e4/4 a4/4 f#4/4 g4/8 d4/4 g4/4 g4/4 g4/4 "
    "f#4/8 f#4/4 g4/4 f#4/4 e4/4 d4/8 a4/4 b4/4 a4/4 g4/4 d5/4 d4/4 d4/2 d4/2 e4/4 a4/4 f#4/4 "
    "g4/8 ";

static const char levelDoneMelody[] =
    "e5/4 e5/4 e5/8 e5/4 e5/4 e5/8 e5/4 g5/4 c5/6 d5/2 e5/16 c6/16 r/16 ";

// ---- Chord groups ----

// Twelve units, one bar of three beats: the title tune.
static const ChordGroup titleGroups[] = {
    {C, "c4/2 e4/2 g4/2 c5/2 c4/2 e4/2", "c2/4 g2/4 g2/4"},
    {G, "g4/2 b4/2 d5/2 g5/2 g4/2 b4/2", "g2/4 d3/4 d3/4"},
    {F, "f4/2 a4/2 c5/2 f5/2 f4/2 a4/2", "f2/4 c3/4 c3/4"},
};

// Twelve units, one bar of three beats: the third level tune, with its pick-up rest and its
// shortened last bar.
static const ChordGroup level3Groups[] = {
    {G, "g4/2 b4/2 d5/2 g5/2 g4/2 b4/2", "g2/4 d3/4 d3/4"},
    {C, "c4/2 e4/2 g4/2 c5/2 c4/2 e4/2", "c2/4 g2/4 g2/4"},
    {A7, "a4/2 c#5/2 g5/2 a5/2 a4/2 c#5/2", "a2/4 e3/4 e3/4"},
    {D, "d4/2 f#4/2 a4/2 d5/2 d4/2 f#4/2", "d2/4 a2/4 a2/4"},
    {B7, "b4/2 d#5/2 a5/2 b5/2 b4/2 d#5/2", "b2/4 f#3/4 f#3/4"},
    {Em, "e4/2 g4/2 b4/2 e5/2 e4/2 g4/2", "e2/4 b2/4 b2/4"},
    {D7, "d4/2 f#4/2 c5/2 d5/2 d4/2 f#4/2", "d2/4 a2/4 a2/4"},
    {ShortG, "g4/2 b4/2 d5/2 g5/2", "g2/4 d3/4"},
    {Rest, "r/4", "r/4"},
};

// Eight units, half a bar of four beats: the other level tunes and the level-done tune.
static const ChordGroup halfBarGroups[] = {
    {C, "c4/2 e4/2 g4/2 c5/2", "c2/4 g2/4"},
    {F, "f4/2 a4/2 c5/2 f5/2", "f2/4 c3/4"},
    {G, "g4/2 b4/2 d5/2 g5/2", "g2/4 d3/4"},
    {D7, "d4/2 f#4/2 c5/2 d5/2", "d2/4 a2/4"},
    {D, "d4/2 f#4/2 a4/2 d5/2", "d2/4 a2/4"},
    {A7, "a4/2 c#5/2 g5/2 a5/2", "a2/4 e3/4"},
};

// ---- Progressions ----

static const ChordRun titleProgression[] = {
    {C, 2}, {G, 1}, {C, 1}, {F, 1}, {C, 1}, {F, 1}, {C, 1}, {G, 1}, {C, 1}, {G, 1}, {C, 1},
};

static const ChordRun level1Progression[] = {
    {C, 6}, {F, 4}, {G, 4}, {C, 8}, {F, 4}, {G, 4}, {C, 10}, {F, 2},
    {C, 2}, {D7, 2}, {G, 2}, {C, 8}, {F, 2}, {C, 2}, {G, 2}, {C, 2},
};

static const ChordRun level2Progression[] = {
    {G, 4}, {D7, 2}, {G, 6}, {D7, 2}, {G, 2}, {D, 2}, {G, 2}, {A7, 2}, {D, 2}, {G, 4}, {C, 2}, {G, 2},
};

static const ChordRun level3Progression[] = {
    {Rest, 1}, {G, 1}, {C, 1}, {A7, 1}, {D, 1}, {B7, 1}, {Em, 1}, {D7, 1},
    {G, 2}, {D, 3}, {G, 1}, {D7, 2}, {ShortG, 1},
};

static const ChordRun levelDoneProgression[] = {
    {C, 12},
};

#define ACCOMPANIMENT(progression, groups) \
    {progression, sizeof progression / sizeof progression[0], groups, sizeof groups / sizeof groups[0]}

// Indexed by MusicTrack.
static const Accompaniment accompaniments[MusicTrackCount] = {
    ACCOMPANIMENT(titleProgression, titleGroups),
    ACCOMPANIMENT(level1Progression, halfBarGroups),
    ACCOMPANIMENT(level2Progression, halfBarGroups),
    ACCOMPANIMENT(level3Progression, level3Groups),
    ACCOMPANIMENT(levelDoneProgression, halfBarGroups),
};

// ---- Drums (channel 3) ----

// Indexed by MusicTrack; the title tune has none.
static const DrumLoop drumLoops[MusicTrackCount] = {
    {nullptr, 0},
    {"k/4 h/2 h/2 s/4 h/2 h/2", 32},
    {"k/4 h/4 s/4 h/4", 16},
    {"k/4 h/4 h/4", 16},
    {"k/4 s/4", 12},
};

// ---- Written-out texts and the tune table ----

// Room for the longest written-out channel (the first level tune's 64 arpeggio groups).
enum { AccompanimentTextSize = 1600, DrumTextSize = 800 };

static char arpeggioTexts[MusicTrackCount][AccompanimentTextSize];
static char bassTexts[MusicTrackCount][AccompanimentTextSize];
static char drumTexts[MusicTrackCount][DrumTextSize];

// Indexed by MusicTrack: tempo, channel count, then melody, arpeggio, bass and drums as
// waveform, duty, volume, notes.
static const TuneDefinition tunes[MusicTrackCount] = {
    {70, 3, {{Triangle, 0.5f, 0.55f, titleMelody},
             {Pulse, 0.125f, 0.05f, arpeggioTexts[0]},
             {Triangle, 0.5f, 0.42f, bassTexts[0]},
             {Pulse, 0.0f, 0.0f, nullptr}}},
    {176, 4, {{Pulse, 0.25f, 0.2f, level1Melody},
              {Pulse, 0.125f, 0.06f, arpeggioTexts[1]},
              {Triangle, 0.5f, 0.42f, bassTexts[1]},
              {Noise, 0.0f, 0.2f, drumTexts[1]}}},
    {150, 4, {{Pulse, 0.25f, 0.2f, level2Melody},
              {Pulse, 0.125f, 0.06f, arpeggioTexts[2]},
              {Triangle, 0.5f, 0.42f, bassTexts[2]},
              {Noise, 0.0f, 0.2f, drumTexts[2]}}},
    {168, 4, {{Pulse, 0.25f, 0.2f, level3Melody},
              {Pulse, 0.125f, 0.06f, arpeggioTexts[3]},
              {Triangle, 0.5f, 0.42f, bassTexts[3]},
              {Noise, 0.0f, 0.2f, drumTexts[3]}}},
    {200, 4, {{Pulse, 0.25f, 0.2f, levelDoneMelody},
              {Pulse, 0.125f, 0.06f, arpeggioTexts[4]},
              {Triangle, 0.5f, 0.42f, bassTexts[4]},
              {Noise, 0.0f, 0.2f, drumTexts[4]}}},
};

// Appends text and the space that ends every token group; used counts the bytes written.
static void appendGroup(char* text, size_t size, size_t& used, const char* group) {
    copyText(text + used, size - used, group);
    used += strlen(text + used);
    copyText(text + used, size - used, " ");
    used += strlen(text + used);
}

static const ChordGroup* findGroup(const Accompaniment& a, Chord chord) {
    for (int g = 0; g < a.groupCount; g++)
        if (a.groups[g].chord == chord) return &a.groups[g];
    return nullptr;
}

// Writes the arpeggio and bass texts of one tune from its progression.
static void writeAccompaniment(int track) {
    const Accompaniment& a = accompaniments[track];
    size_t arpeggioUsed = 0;
    size_t bassUsed = 0;
    for (int r = 0; r < a.runCount; r++) {
        const ChordGroup* group = findGroup(a, a.progression[r].chord);
        if (group == nullptr) continue;
        for (int n = 0; n < a.progression[r].count; n++) {
            appendGroup(arpeggioTexts[track], AccompanimentTextSize, arpeggioUsed, group->arpeggio);
            appendGroup(bassTexts[track], AccompanimentTextSize, bassUsed, group->bass);
        }
    }
}

static void writeDrums(int track) {
    const DrumLoop& loop = drumLoops[track];
    size_t used = 0;
    for (int n = 0; n < loop.repeats; n++) appendGroup(drumTexts[track], DrumTextSize, used, loop.pattern);
}

// Called on the main thread only (playMusic looks the tune up before it locks the device), so
// the texts are complete before the audio thread ever reads them, and written once.
const TuneDefinition& tuneDefinition(int track) {
    static bool textsWritten = false;
    static const TuneDefinition none = {};
    if (!textsWritten) {
        for (int t = 0; t < MusicTrackCount; t++) {
            writeAccompaniment(t);
            writeDrums(t);
        }
        textsWritten = true;
    }
    if (track < 0 || track >= MusicTrackCount) return none;
    return tunes[track];
}
