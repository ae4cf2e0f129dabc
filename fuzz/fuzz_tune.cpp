// Fuzz target: the note reader on tune texts of any shape, and the mixer playing them.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "audio/audio_local.h"
#include "audio/synth.h"

enum { MaxChannels = 4, Reads = 64, MixSamples = 512 };

// Layout of an input: byte 0 picks the channel count and waveforms, byte 1 the tempo, the rest
// is the note text of each channel, separated by '|'.
static int splitChannels(const uint8_t* data, size_t size, char* texts[MaxChannels], size_t lengths[MaxChannels]) {
    int count = 0;
    size_t start = 0;
    for (size_t i = 0; i <= size && count < MaxChannels; i++) {
        if (i < size && data[i] != '|') continue;
        size_t n = i - start;
        texts[count] = static_cast<char*>(malloc(n + 1));
        memcpy(texts[count], data + start, n);
        texts[count][n] = 0;
        lengths[count] = strlen(texts[count]);
        count++;
        start = i + 1;
    }
    return count;
}

static void checkCursor(int c, const char* text, size_t length) {
    const MusicChannel& channel = audio.musicChannels[c];
    if (channel.cursor < text || channel.cursor > text + length) abort();
    // A note's length is held within the silent wait of 2^30 samples either way.
    if (channel.remaining > (1 << 30) || channel.remaining < -(1 << 30)) abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    TuneDefinition tune;
    memset(&tune, 0, sizeof tune);
    tune.tempo = 40 + data[1];
    char* texts[MaxChannels] = {};
    size_t lengths[MaxChannels] = {};
    int count = splitChannels(data + 2, size - 2, texts, lengths);
    tune.channelCount = count;
    for (int c = 0; c < count; c++) {
        tune.channels[c].waveform = (data[0] >> (2 * c)) & 3;
        tune.channels[c].duty = 0.125f * static_cast<float>(1 + c);
        tune.channels[c].volume = 0.3f;
        tune.channels[c].notes = texts[c];
    }
    setVolumes(80, 100);
    playTune(TitleTune, tune);
    for (int i = 0; i < Reads; i++)
        for (int c = 0; c < count; c++) {
            readNextNote(c);
            checkCursor(c, texts[c], lengths[c]);
        }
    playTune(TitleTune, tune);
    static int16_t out[MixSamples];
    mixAudio(out, MixSamples);
    playMusic(Silence);
    audio.tune = nullptr;  // the texts are freed below
    for (int c = 0; c < count; c++) free(texts[c]);
    return 0;
}
