/*
 * Builds the sound registry and fills it with file paths. The constructor creates the god, hero
 * and monster groups from the name tables, and load then lets each group register its own files
 * before it adds the families and the walker voice sets. The order in which files are added fixes
 * their index within a set, and callers that play by index depend on it.
 */
#include "audio/esounds.h"

#include <filesystem>
#include <system_error>

#include "app/egamedirectory.h"
#include "audio/eaudiopaths.h"
#include "audio/esoundtables.h"

eSounds* eSounds::sInstance = nullptr;

eSounds::eSounds() {
    mGods.reserve(sGodCount);
    // Groups are added in table order, so a group's index is its row in the table; loadVoiceSets
    // uses the same rows for the voice sets.
    for(const auto& n : gGodSoundNames) mGods.emplace_back(n.fPrefix, n.fName);
    mHeroes.reserve(sHeroCount);
    for(const auto& n : gHeroSoundNames) mHeroes.emplace_back(n.fPrefix, n.fName);
    mMonsters.reserve(sMonsterCount);
    for(const auto& n : gMonsterSoundNames) mMonsters.emplace_back(n.fPrefix, n.fName);
    sInstance = this;
}

eSounds::~eSounds() {
    // A newer registry may have replaced this one; its pointer must then stay.
    if(sInstance == this) sInstance = nullptr;
}

void eSounds::load() {
    if(mLoaded) return;
    mLoaded = true;
    for(auto& g : mGods) g.load();
    for(auto& h : mHeroes) h.load();
    for(auto& m : mMonsters) m.load();
    mSatyr.load();
    loadFamilies();
    loadVoiceSets();
}

void eSounds::loadButtonSound() {
    // Needs nothing from load, so it can be called before or after it.
    family(eSoundFamily::button).addFile(effectFolderPath() + "button.wav");
}

void eSounds::loadFamilies() {
    // Folder by folder: the Layer1 family, the Layer2 families, then the
    // effect families, each family's files in table order.
    const eSoundFolder folders[] = {eSoundFolder::layer1, eSoundFolder::layer2,
                                    eSoundFolder::wavs};
    // Matches folders above position by position; f indexes both.
    const std::string paths[] = {gameDataPath("Audio/Ambient/Layer1/"),
                                 gameDataPath("Audio/Ambient/Layer2/"), effectFolderPath()};
    for(int f = 0; f < 3; f++) {
        for(int i = 0; i < gFamilyFileRunCount; i++) {
            const eFamilyFileRun& run = gFamilyFileRuns[i];
            // The whole table is scanned once per folder, so a family with runs in two folders
            // gets its files in folder order, whatever the order of the rows.
            if(run.fFolder != folders[f]) continue;
            eSoundVector& set = family(run.fFamily);
            // A last number of 0 marks a single file whose fName is already complete, ending
            // included; otherwise fName is a stem, and fFirst to fLast are put after it.
            if(run.fLast == 0) {
                set.addFile(paths[f] + run.fName);
            } else {
                addNumberedFiles(set, paths[f] + run.fName, run.fFirst, run.fLast, ".wav");
            }
        }
    }
}

namespace {
// The registration operations of the walker voice sets; every file lies in
// the voice folder.
class eVoiceLines {
public:
    eVoiceLines() : mFolder(voiceFolderPath()) {}

    void addNumberedVoiceLines(const std::string& stem, eSoundVector& set, int count) const {
        addNumberedFiles(set, mFolder + stem, 1, count, ".mp3");
    }
    void addVoiceLinesE(const std::string& prefix, eSoundVector& set, int count) const {
        addNumberedVoiceLines(prefix + "_e_", set, count);
    }
    void addVoiceLinesG(const std::string& prefix, eSoundVector& set) const {
        addNumberedVoiceLines(prefix + "_g_", set, 7);
    }
    void addVoiceLineI(const std::string& prefix, eSoundVector& set) const {
        set.addFile(mFolder + prefix + "_i_1.mp3");
    }
    // The order gives fixed indexes: 0 to 6 are the _g_ lines, 7 is _e_1 and 8 is _i_1.
    void addHeroVoiceLines(const std::string& prefix, eSoundVector& set) const {
        addVoiceLinesG(prefix, set);
        set.addFile(mFolder + prefix + "_e_1.mp3");
        addVoiceLineI(prefix, set);
    }
    void addMonsterVoiceLine(const std::string& voiceName, eSoundVector& set) const {
        set.addFile(mFolder + voiceName + ".mp3");
    }
    // Three lines, and the fourth only when its file exists (no message
    // when it does not).
    void addGodVoiceLines(const std::string& prefix, eSoundVector& set) const {
        addVoiceLinesE(prefix, set, 3);
        const std::string fourth = mFolder + prefix + "_e_4.mp3";
        std::error_code error;
        // The error_code form does not throw; when the check itself fails it returns false and the
        // set keeps three lines.
        if(std::filesystem::exists(fourth, error)) set.addFile(fourth);
    }

private:
    std::string mFolder;
};
} // namespace

void eSounds::loadVoiceSets() {
    const eVoiceLines lines;
    for(int g = 0; g < sGodCount; g++) {
        lines.addGodVoiceLines(gGodSoundNames[g].fPrefix, mGodVoices[g]);
    }
    for(int h = 0; h < sHeroCount; h++) {
        lines.addHeroVoiceLines(gHeroSoundNames[h].fPrefix, mHeroVoices[h]);
    }
    for(int m = 0; m < sMonsterCount; m++) {
        lines.addMonsterVoiceLine(std::string("M_") + gMonsterSoundNames[m].fPrefix,
                                  mMonsterVoices[m]);
    }
    // The satyr takes the extra last place, index 16, after the monsters' 0 to 15.
    lines.addMonsterVoiceLine("sat_e_1", mMonsterVoices[sMonsterCount]);
    for(int i = 0; i < gVoiceSetLineCount; i++) {
        const eVoiceSetLines& v = gVoiceSetLines[i];
        eSoundVector& set = voice(v.fSet);
        // The _g_ lines shift all that follows: with them the _i_ line is index 7 and the _w_
        // lines start at 8, without them these are 0 and 1. The _e_ lines come last, and a count
        // of 0 adds nothing.
        if(v.fGLines) lines.addVoiceLinesG(v.fPrefix, set);
        lines.addVoiceLineI(v.fPrefix, set);
        lines.addNumberedVoiceLines(std::string(v.fPrefix) + "_w_", set, v.fWLines);
        lines.addVoiceLinesE(v.fPrefix, set, v.fELines);
    }
}
