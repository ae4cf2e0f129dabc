// The synthesizer: one oscillator per voice, the eight-voice mixer and the SDL output device.
#include "audio/synth.h"

#include <SDL.h>
#include <cmath>

#include "audio/audio_local.h"

// The open playback device; 0 while none is open (headless modes, or no sound card).
static SDL_AudioDeviceID audioDevice = 0;

// Music and effect state shared with the sequencer; silent until a tune or effect starts.
AudioState audio = {{}, {}, -1, 0.0, 0.8f, 1.0f, nullptr};

// Fixed output gains of the two groups; together with the clamp they keep eight loud voices
// from wrapping around.
static const float MusicWeight = 0.6f;
static const float EffectsWeight = 0.7f;
static const float OutputPeak = 30000.0f;

// Ramps of 2 ms in and 5 ms out so that notes start and stop without clicks.
enum { AttackSamples = 96, ReleaseSamples = 240 };

// Called once at start-up, after the pictures are loaded and before the first tune. A device
// that will not open leaves audioDevice at 0: the game runs silently, state still updates.
void openAudio() {
    SDL_AudioSpec wanted;
    SDL_AudioSpec obtained;
    SDL_zero(wanted);
    SDL_zero(obtained);
    wanted.freq = SampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = AudioBufferSamples;
    wanted.callback = audioCallback;
    wanted.userdata = nullptr;
    audioDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (audioDevice != 0) SDL_PauseAudioDevice(audioDevice, 0);
}

// SDL calls this on its audio thread, holding the device lock, for every output buffer.
void audioCallback(void* userdata, uint8_t* stream, int byteCount) {
    (void)userdata;
    mixAudio(reinterpret_cast<int16_t*>(stream), byteCount / 2);
}

// The main thread wraps every change of shared state in these; without a device all runs on
// the main thread and there is nothing to lock.
void lockAudio() {
    if (audioDevice != 0) SDL_LockAudioDevice(audioDevice);
}

void unlockAudio() {
    if (audioDevice != 0) SDL_UnlockAudioDevice(audioDevice);
}

// Called by the driver when music is toggled; music at 0 keeps advancing, only unheard.
void setVolumes(int musicPercent, int effectsPercent) {
    lockAudio();
    audio.musicVolume = static_cast<float>(musicPercent) / 100.0f;
    audio.effectsVolume = static_cast<float>(effectsPercent) / 100.0f;
    unlockAudio();
}

// The fade-in and fade-out applied on top of the voice's own volume ramp.
static float applyAttackRelease(float v, int32_t position, int32_t length) {
    if (position < AttackSamples) v = v * static_cast<float>(position) / static_cast<float>(AttackSamples);
    if (length - position < ReleaseSamples)
        v = v * static_cast<float>(length - position) / static_cast<float>(ReleaseSamples);
    return v;
}

// Held random value: a new one is drawn every 48000 / (f + 1) samples, so f sets brightness.
static float noiseWave(Voice& voice, float f) {
    voice.noiseCount++;
    if (voice.noiseCount < static_cast<int32_t>(48000.0f / (f + 1.0f))) return voice.noiseValue;
    voice.noiseCount = 0;
    voice.noiseState = voice.noiseState * 1103515245u + 12345u;
    voice.noiseValue = static_cast<float>((voice.noiseState >> 16) & 32767u) / 16384.0f - 1.0f;
    return voice.noiseValue;
}

// Pulse, triangle or sawtooth from the running phase; the phase sums in double so that long
// notes keep their pitch.
static float tonalWave(Voice& voice, float f) {
    float increment = f / 48000.0f;
    double sum = voice.phase + static_cast<double>(increment);
    voice.phase = sum - std::floor(sum);
    float p = static_cast<float>(voice.phase);
    switch (voice.waveform) {
    case Pulse: return voice.duty > p ? 1.0f : -1.0f;
    case Triangle: return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
    default: return 2.0f * p - 1.0f;
    }
}

// Called by the mixer for every active music channel and effect slot, once per sample.
float nextVoiceSample(Voice& voice) {
    if (voice.active == 0) return 0.0f;
    if (voice.position >= voice.length) {
        voice.active = 0;
        return 0.0f;
    }
    float t = static_cast<float>(voice.position) / static_cast<float>(voice.length);
    float f = static_cast<float>(voice.startFrequency + t * (voice.endFrequency - voice.startFrequency));
    if (voice.vibrato != 0.0f) {
        // 5.5 Hz wobble whose phase counts from the start of the note.
        float wobble = std::sin(2.0f * static_cast<float>(voice.position) * 3.14159f * 5.5f / 48000.0f);
        f = f * std::exp2(wobble * voice.vibrato / 12.0f);
    }
    float v = voice.startVolume + t * (voice.endVolume - voice.startVolume);
    v = applyAttackRelease(v, voice.position, voice.length);
    voice.position++;
    float w = voice.waveform == Noise ? noiseWave(voice, f) : tonalWave(voice, f);
    return v * w;
}

// The whole part of a phase sum. Sums from 0 to below 2 (every pitch below the sample rate)
// need no call; the result is the same as floor's.
static double wholePart(double sum) {
    if (sum >= 0.0 && sum < 1.0) return 0.0;
    if (sum >= 1.0 && sum < 2.0) return 1.0;
    return std::floor(sum);
}

// The stretch of a note between its attack and release ramps, for a waveform known in advance:
// the same arithmetic as nextVoiceSample, with every test that cannot change hoisted out of the
// loop. Adds count samples to sum.
template <int Wave, bool Vibrato>
static void addSteadySamples(Voice& voice, float* sum, int count) {
    const float length = static_cast<float>(voice.length);
    const double glide = voice.endFrequency - voice.startFrequency;
    const bool gliding = glide != 0.0;
    const float fixedF = static_cast<float>(voice.startFrequency);
    const float ramp = voice.endVolume - voice.startVolume;
    int32_t position = voice.position;
    double phase = voice.phase;
    for (int i = 0; i < count; i++) {
        float t = static_cast<float>(position) / length;
        float f = gliding ? static_cast<float>(voice.startFrequency + t * glide) : fixedF;
        if (Vibrato) {
            float wobble = std::sin(2.0f * static_cast<float>(position) * 3.14159f * 5.5f / 48000.0f);
            f = f * std::exp2(wobble * voice.vibrato / 12.0f);
        }
        float v = voice.startVolume + t * ramp;
        position++;
        float w;
        if (Wave == Noise) {
            w = noiseWave(voice, f);
        } else {
            double next = phase + static_cast<double>(f / 48000.0f);
            phase = next - wholePart(next);
            float p = static_cast<float>(phase);
            if (Wave == Pulse) w = voice.duty > p ? 1.0f : -1.0f;
            else if (Wave == Triangle) w = p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
            else w = 2.0f * p - 1.0f;
        }
        sum[i] += v * w;
    }
    voice.position = position;
    voice.phase = phase;
}

template <bool Vibrato>
static void addSteady(Voice& voice, float* sum, int count) {
    switch (voice.waveform) {
    case Pulse: addSteadySamples<Pulse, Vibrato>(voice, sum, count); break;
    case Triangle: addSteadySamples<Triangle, Vibrato>(voice, sum, count); break;
    case Noise: addSteadySamples<Noise, Vibrato>(voice, sum, count); break;
    default: addSteadySamples<-1, Vibrato>(voice, sum, count); break;
    }
}

// Adds count samples of the voice to sum, exactly as count calls of nextVoiceSample would: the
// ramps sample by sample, the steady middle of a note in one run. A silent voice adds nothing
// (adding 0 to a sum that started at +0 changes no bit).
static void addVoiceSamples(Voice& voice, float* sum, int count) {
    int i = 0;
    while (i < count && voice.active != 0) {
        int32_t steadyEnd = voice.length - ReleaseSamples + 1;  // first position of the release
        if (voice.position < AttackSamples || voice.position >= steadyEnd) {
            sum[i++] += nextVoiceSample(voice);
            continue;
        }
        int run = steadyEnd - voice.position;
        if (run > count - i) run = count - i;
        if (voice.vibrato != 0.0f)
            addSteady<true>(voice, sum + i, run);
        else
            addSteady<false>(voice, sum + i, run);
        i += run;
    }
}

// Samples a counter can still be decremented before it reaches 0 or less; 0 when it is due now.
static int samplesBeforeDue(int32_t remaining, int count) {
    int32_t free = remaining > 1 ? remaining - 1 : 0;
    return free < count ? static_cast<int>(free) : count;
}

// Adds the music channels over a block, channel by channel; each reads its next note as the
// last one runs out, at the same sample as when mixing one sample at a time.
static void mixMusic(const TuneDefinition& tune, float* music, int count) {
    int n = tune.channelCount < 2 ? 1 : tune.channelCount;
    if (n > 4) n = 4;
    for (int c = 0; c < n; c++) {
        MusicChannel& channel = audio.musicChannels[c];
        int i = 0;
        while (i < count) {
            int run = samplesBeforeDue(channel.remaining, count - i);
            if (run > 0) {
                channel.remaining -= run;
                addVoiceSamples(channel.voice, music + i, run);
                i += run;
                continue;
            }
            channel.remaining--;
            if (channel.remaining <= 0) readNextNote(c);
            music[i++] += nextVoiceSample(channel.voice);
        }
    }
}

// Adds the playing effects over a block, slot by slot; a slot moves on once its step has run
// out, and a freed slot adds nothing more.
static void mixEffects(float* effects, int count) {
    for (int s = 0; s < 4; s++) {
        EffectSlot& slot = audio.effectSlots[s];
        int i = 0;
        while (i < count && slot.effect != nullptr) {
            int run = samplesBeforeDue(slot.remaining, count - i);
            if (run > 0) {
                addVoiceSamples(slot.voice, effects + i, run);
                slot.remaining -= run;
                i += run;
                continue;
            }
            effects[i++] += nextVoiceSample(slot.voice);
            slot.remaining--;
            if (slot.remaining <= 0) advanceEffect(s);
        }
    }
}

// Called by the audio callback, or directly by the headless modes when no device is open.
// Runs without locks or allocation: the caller (SDL, or the single main thread) owns the state.
// Voice by voice over blocks of samples; each output sample is the same sum, in the same order,
// as mixing one sample at a time across all voices.
void mixAudio(int16_t* out, int count) {
    enum { Block = 256 };
    float music[Block], effects[Block];
    for (int done = 0; done < count; done += Block) {
        int n = count - done < Block ? count - done : Block;
        for (int i = 0; i < n; i++) music[i] = effects[i] = 0.0f;
        if (audio.currentTrack >= 0 && audio.tune != nullptr) mixMusic(*audio.tune, music, n);
        mixEffects(effects, n);
        for (int i = 0; i < n; i++) {
            float mix = music[i] * audio.musicVolume * MusicWeight +
                        effects[i] * audio.effectsVolume * EffectsWeight;
            if (mix > 1.0f) mix = 1.0f;
            if (mix < -1.0f) mix = -1.0f;
            out[done + i] = static_cast<int16_t>(mix * OutputPeak);
        }
    }
}
