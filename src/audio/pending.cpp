// TEMPORARY link stand-ins until the audio lands; delete when implemented.
#include "audio/sound.h"
#include <cstring>
// Gives the audio calls bodies that do nothing, so the program links and runs silently: the shared
// state stays zeroed, mixing writes silence and both look-ups return empty definitions.
AudioState audio;
void openAudio() {}
void audioCallback(void*, uint8_t*, int) {}
// Clears two bytes per 16-bit sample; a zero or negative count writes nothing.
void mixAudio(int16_t* out, int count) { if (count > 0) memset(out, 0, count * 2); }
float nextVoiceSample(Voice&) { return 0; }
void setVolumes(int, int) {}
void lockAudio() {}
void unlockAudio() {}
void playSound(int) {}
void playMusic(int) {}
void readNextNote(int) {}
void advanceEffect(int) {}
// Zero-initialised statics, so every track and id gets the same empty definition, with no steps
// and no note texts.
static TuneDefinition t; static EffectDefinition e;
const TuneDefinition& tuneDefinition(int) { return t; }
const EffectDefinition& effectDefinition(int) { return e; }
