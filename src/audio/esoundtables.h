#pragma once

#include "audio/esounds.h"

// The tables from which the sound registry registers its files and picks a
// building's family.

// The folders of the effect and ambient families.
enum class eSoundFolder { layer1, layer2, wavs };

// A run of files of one family: the single file name when last is 0, else
// name + N + ".wav" for N from first to last.
struct eFamilyFileRun {
    eSoundFamily fFamily;
    eSoundFolder fFolder;
    const char* fName;
    int fFirst = 0;
    int fLast = 0;
};
// Every family's files in registration order, the families in their order
// (the button family is registered on its own and is not here).
extern const eFamilyFileRun gFamilyFileRuns[];
extern const int gFamilyFileRunCount;

// The ambient family of the building types first to last.
struct eBuildingSoundRange {
    int fFirst;
    int fLast;
    eSoundFamily fFamily;
};
extern const eBuildingSoundRange gBuildingSounds[];
extern const int gBuildingSoundCount;

// How a walker voice set with a prefix is filled: g 1-7 when gLines is
// set, the i line, w 1-wLines, then e 1-eLines.
struct eVoiceSetLines {
    eWalkerVoice fSet;
    const char* fPrefix;
    bool fGLines;
    int fWLines;
    int fELines;
};
// The 50 sets in their field order.
extern const eVoiceSetLines gVoiceSetLines[];
extern const int gVoiceSetLineCount;

// The voice prefix and the name of a god, hero or monster group.
struct eGroupNames {
    const char* fPrefix;
    const char* fName;
};
extern const eGroupNames gGodSoundNames[eSounds::sGodCount];
extern const eGroupNames gHeroSoundNames[eSounds::sHeroCount];
extern const eGroupNames gMonsterSoundNames[eSounds::sMonsterCount];
