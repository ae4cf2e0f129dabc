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

// Sum of the music channels for one sample; each reads its next note as the last one runs out.
static float mixMusic(const TuneDefinition& tune) {
    int n = tune.channelCount < 2 ? 1 : tune.channelCount;
    if (n > 4) n = 4;
    float music = 0.0f;
    for (int c = 0; c < n; c++) {
        MusicChannel& channel = audio.musicChannels[c];
        channel.remaining--;
        if (channel.remaining <= 0) readNextNote(c);
        music += nextVoiceSample(channel.voice);
    }
    return music;
}

// Sum of the playing effects for one sample; a slot moves on once its step has run out.
static float mixEffects() {
    float effects = 0.0f;
    for (int s = 0; s < 4; s++) {
        EffectSlot& slot = audio.effectSlots[s];
        if (slot.effect == nullptr) continue;
        effects += nextVoiceSample(slot.voice);
        slot.remaining--;
        if (slot.remaining <= 0) advanceEffect(s);
    }
    return effects;
}

// Called by the audio callback, or directly by the headless modes when no device is open.
// Runs without locks or allocation: the caller (SDL, or the single main thread) owns the state.
void mixAudio(int16_t* out, int count) {
    for (int i = 0; i < count; i++) {
        float music = 0.0f;
        if (audio.currentTrack >= 0 && audio.tune != nullptr) music = mixMusic(*audio.tune);
        float effects = mixEffects();
        float mix = music * audio.musicVolume * MusicWeight + effects * audio.effectsVolume * EffectsWeight;
        if (mix > 1.0f) mix = 1.0f;
        if (mix < -1.0f) mix = -1.0f;
        out[i] = static_cast<int16_t>(mix * OutputPeak);
    }
}
