/*
 * Builds the list of audio requests by loading the sound registry and the music player and reading
 * back the paths they hold. registeredAudio points the global data folder at an invented temporary
 * path, loads both objects and hands their sets to a Collector, which cuts that path off and notes
 * the owner, group, set and position. The data folder and both instance pointers are global, so
 * they are saved first and put back before the list is returned.
 */
#include "names.h"

#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/egamedirectory.h"
#include "app/equietstdout.h"
#include "audio/emusic.h"
#include "audio/esounds.h"

namespace audiogen {

namespace {

class Collector {
public:
    explicit Collector(std::string folder) : mFolder(std::move(folder)) {}

    void add(const eSoundVector& set, Owner owner, int group, int index) {
        for(int i = 0; i < set.size(); ++i) push(set.path(i), owner, group, index, i, set.size());
    }
    void add(const eMusicVector& list, MusicList which) {
        for(int i = 0; i < list.size(); ++i)
            push(list.path(i), Owner::music, static_cast<int>(which), 0, i, list.size());
    }

    std::vector<Request> take() { return std::move(mOut); }

private:
    void push(const std::string& path, Owner owner, int group, int set, int line, int lines) {
        Request r;
        // A search limited to position 0 matches at the start or not at all. With the folder
        // "/tmp/no-older-game-41/", the path "/tmp/no-older-game-41/Audio/Wavs/button.wav" becomes
        // "Audio/Wavs/button.wav"; a path outside the folder is kept whole.
        r.path = path.rfind(mFolder, 0) == 0 ? path.substr(mFolder.size()) : path;
        r.owner = owner;
        r.group = group;
        r.set = set;
        r.line = line;
        r.lines = lines;
        mOut.push_back(std::move(r));
    }

    std::string mFolder;
    std::vector<Request> mOut;
};

} // namespace

std::vector<Request> registeredAudio() {
    // The registry and the music player fill their sets over a data folder
    // that does not exist; the missing-file lines go nowhere. Whatever
    // instances the process had are put back afterwards.
    const std::string savedFolder = gameDataDirectory;
    eSounds* const savedSounds = eSounds::sInstance;
    eMusic* const savedMusic = eMusic::sInstance;
    // The process id keeps apart two runs at the same time. The closing slash is part of the
    // prefix to cut: a path left with a leading slash would count as absolute and replace outDir
    // when the runner joins the two.
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("no-older-game-" + std::to_string(::getpid()))).string() + "/";
    gameDataDirectory = folder;
    Collector c(folder);
    {
        // Both objects end with this block, so their destructors have run before the saved
        // pointers are put back.
        eMusic music;
        eSounds sounds;
        {
            eQuietStdout quiet;
            music.loadMenuMusic();
            music.loadGameMusic();
            sounds.loadButtonSound();
            sounds.load();
        }
        // The order from here on matters, because distinctFiles keeps the first request for a
        // path: a file held by a god set and by a family goes out as the god set's.
        c.add(music.menuList(), MusicList::menu);
        c.add(music.cityList(), MusicList::city);
        c.add(music.battleList(), MusicList::battle);
        c.add(music.missionIntroList(), MusicList::missionIntro);
        c.add(music.missionVictoryList(), MusicList::missionVictory);
        c.add(music.campaignVictoryList(), MusicList::campaignVictory);
        for(int g = 0; g < eSounds::sGodCount; ++g) {
            for(int k = 0; k < eGodSounds::sSetCount; ++k) c.add(*sounds.god(g).set(k), Owner::godSet, g, k);
        }
        for(int h = 0; h < eSounds::sHeroCount; ++h) {
            const eHeroSounds& s = sounds.hero(h);
            c.add(s.voice(), Owner::heroSet, h, static_cast<int>(HeroSet::voice));
            c.add(s.attack(), Owner::heroSet, h, static_cast<int>(HeroSet::attack));
            c.add(s.hit(), Owner::heroSet, h, static_cast<int>(HeroSet::hit));
            c.add(s.die(), Owner::heroSet, h, static_cast<int>(HeroSet::die));
        }
        for(int m = 0; m < eSounds::sMonsterCount; ++m) {
            const eMonsterSounds& s = sounds.monster(m);
            // MonsterSet has die before hit, HeroSet the reverse, so 2 means die here but hit for
            // a hero.
            c.add(s.voice(), Owner::monsterSet, m, static_cast<int>(MonsterSet::voice));
            c.add(s.attack(), Owner::monsterSet, m, static_cast<int>(MonsterSet::attack));
            c.add(s.die(), Owner::monsterSet, m, static_cast<int>(MonsterSet::die));
            c.add(s.hit(), Owner::monsterSet, m, static_cast<int>(MonsterSet::hit));
        }
        const eSatyrSounds& satyr = sounds.satyr();
        c.add(satyr.voice(), Owner::satyrSet, 16, static_cast<int>(MonsterSet::voice));
        c.add(satyr.attack(), Owner::satyrSet, 16, static_cast<int>(MonsterSet::attack));
        c.add(satyr.die(), Owner::satyrSet, 16, static_cast<int>(MonsterSet::die));
        c.add(satyr.hit(), Owner::satyrSet, 16, static_cast<int>(MonsterSet::hit));
        for(int f = 0; f < eSounds::sFamilyCount; ++f) {
            c.add(sounds.family(static_cast<eSoundFamily>(f)), Owner::family, f, 0);
        }
        for(int g = 0; g < eSounds::sGodCount; ++g) c.add(sounds.godVoice(g), Owner::godVoice, g, 0);
        for(int h = 0; h < eSounds::sHeroCount; ++h) c.add(sounds.heroVoice(h), Owner::heroVoice, h, 0);
        // Goes one past the monster count, since the last index holds the satyr's voices.
        for(int m = 0; m <= eSounds::sMonsterCount; ++m) c.add(sounds.monsterVoice(m), Owner::monsterVoice, m, 0);
        for(int v = 0; v < eSounds::sVoiceCount; ++v) {
            c.add(sounds.voice(static_cast<eWalkerVoice>(v)), Owner::walkerVoice, v, 0);
        }
    }
    gameDataDirectory = savedFolder;
    eSounds::sInstance = savedSounds;
    eMusic::sInstance = savedMusic;
    return c.take();
}

} // namespace audiogen
