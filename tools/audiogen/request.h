#pragma once

#include <string>
#include <vector>

// One file the game registers, with the set that registers it, which tells
// the generator what the file stands for.
namespace audiogen {

// Which kind of set holds the file.
enum class Owner {
    family,       // group: eSoundFamily
    godSet,       // group: the god (eGodType), set: eGodSound
    heroSet,      // group: the hero (eHeroType), set: HeroSet
    monsterSet,   // group: the monster (eMonsterType 0-15), set: MonsterSet
    satyrSet,     // set: MonsterSet
    walkerVoice,  // group: eWalkerVoice
    godVoice,     // group: the god
    heroVoice,    // group: the hero
    monsterVoice, // group: the monster (16 the satyr)
    music         // group: MusicList
};

// The sets of a hero group and of a monster or satyr group, in field order.
enum class HeroSet { voice, attack, hit, die };
enum class MonsterSet { voice, attack, die, hit };
enum class MusicList { menu, city, battle, missionIntro, missionVictory, campaignVictory };

struct Request {
    std::string path; // below the older game's data folder, as "Audio/Wavs/button.wav"
    Owner owner = Owner::family;
    int group = 0;
    int set = 0;
    int line = 0;  // its index in its set
    int lines = 1; // the entries of its set
};

// The file name without its folder and extension ("button").
std::string stemOf(const std::string& path);
// The number at the end of a stem ("wind3" gives 3), 0 without one.
int numberOf(const std::string& stem);
// Whether the file is an MP3 stream (by its name), else a WAVE file.
bool isMp3(const std::string& path);

} // namespace audiogen
