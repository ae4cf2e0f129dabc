// Internals of the audio module shared by its files: the sequencer's steps and the tables as
// data. The tests drive them directly.
#pragma once
#include "audio/sound.h"

// Starts tune from its beginning as track, even if that track is already playing; playMusic
// uses it for the table's tunes, tests for their own note texts.
void playTune(int track, const TuneDefinition& tune);
void readNextNote(int channel);
void advanceEffect(int slot);

// The tune table as data; exposed for the tests of its unit totals. Main thread only: the
// first call writes out the accompaniment texts.
const TuneDefinition& tuneDefinition(int track);
const EffectDefinition& effectDefinition(int id);
