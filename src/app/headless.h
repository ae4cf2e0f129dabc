// Headless modes: the scripted test run, the sound test and the title capture.
#pragma once
#include <cstddef>
#include <cstdint>

enum { ScriptSteps = 200000 };

int runTestRun(int steps, const char* scriptPath, const char* outputDir, int startLevel);
int runSoundTest(const char* path);
int runTitleCapture(const char* path);
// VINTERKORT_STATUS names a file that the interactive game keeps up to date with its state
// lines, for the tests that drive the real window; without it nothing is written.
void openStatusFile(const char* path);
void writeStatusFile(int mode, int paused, const char* name);
