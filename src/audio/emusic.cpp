/*
 * Keeps the current mood and turns it into requests to the audio output. A mood change either
 * starts a track at once or fades the old one out, and restartWhenSilent, called repeatedly, then
 * starts the new mood's track. Narrations interrupt the stream without changing the mood, so the
 * mood's music comes back once they end.
 */
#include "audio/emusic.h"

#include <fstream>

#include <initializer_list>
#include <string>

#include "app/egamedirectory.h"
#include "audio/eaudiooutput.h"

eMusic* eMusic::sInstance = nullptr;

eMusic::eMusic() { sInstance = this; }

eMusic::~eMusic() {
    // A newer player may have taken the pointer over; it must then stay.
    if(sInstance == this) sInstance = nullptr;
}

void eMusic::playMode(eMusicState mode, eMusicVector& list, bool loop) {
    const eMusicState previous = mMode;
    // Stored before the stream is looked at, because restartWhenSilent reads it after the fade.
    // With city music playing, a call for battle only sets the mode and fades; the battle track
    // starts at a later silent step.
    mMode = mode;
    auto& output = eAudioOutput::instance();
    if(!output.musicPlaying()) {
        output.haltMusic();
        list.playRandom(loop);
    } else if(previous != mode) {
        // The new mood's track starts when the main loop finds the stream
        // silent after the fade.
        output.fadeOutMusic(1000);
    }
}

void eMusic::playMenuMusic() { playMode(eMusicState::menu, mMenuList, true); }

// Not looped, so that each track's end leaves silence and restartWhenSilent draws a new one.
void eMusic::playCityMusic() { playMode(eMusicState::city, mCityList, false); }

void eMusic::playBattleMusic() { playMode(eMusicState::battle, mBattleList, false); }

namespace {
void addTracks(eMusicVector& list, std::initializer_list<const char*> files) {
    const std::string folder = gameDataPath("Audio/Music/");
    for(const char* f : files) list.addFile(folder + f);
}
} // namespace

void eMusic::loadMenuMusic() {
    if(mMenuListsLoaded) return;
    mMenuListsLoaded = true;
    addTracks(mMenuList, {"Setup.mp3"});
    addTracks(mMissionIntroList, {"mission_intro.wav"});
}

void eMusic::loadGameMusic() {
    if(mGameListsLoaded) return;
    mGameListsLoaded = true;
    addTracks(mCityList, {"Afigisi.mp3", "Amolfi.mp3", "Eilavia.mp3", "Eplitha.mp3",
                          "Fengari.mp3", "Iremos.mp3", "Mnimio.mp3", "Naoss.mp3",
                          "Oyonos.mp3", "Perifanos.mp3", "Pnevma.mp3", "Proi.mp3"});
    addTracks(mBattleList, {"Battle1.mp3", "Battle2.mp3", "Battle3.mp3", "Battle4.mp3",
                            "Battle_long.mp3", "Battle_long2.mp3"});
    addTracks(mMissionVictoryList, {"mission_victory.wav"});
    addTracks(mCampaignVictoryList, {"campaign_victory.wav"});
}

bool eMusic::playFile(const std::string& path) {
    // Tested before the map is touched, so a path that cannot be opened leaves no entry behind.
    if(!std::ifstream(path, std::ios::binary)) return false;
    auto& list = mNarrations[path];
    if(!list) {
        list = std::make_shared<eMusicVector>();
        list->addFile(path);
    }
    // Decoded before the music is halted: a file that opens but cannot be
    // decoded leaves the music alone and lets the caller play its fallback.
    if(!list->music(0)) return false;
    eAudioOutput::instance().haltMusic();
    // The list has one entry, so the random pick can only be that one.
    list->playRandom(false);
    return true;
}

bool eMusic::playNarration(const std::string& path, eMusicVector& fallback) {
    if(playFile(path)) return true;
    eAudioOutput::instance().haltMusic();
    fallback.playRandom(false);
    return false;
}

void eMusic::restartWhenSilent() {
    // Past this test the play operations find the stream silent too, so playMode takes its
    // starting branch.
    if(eAudioOutput::instance().musicPlaying()) return;
    switch(mMode) {
    case eMusicState::menu: playMenuMusic(); break;
    case eMusicState::city: playCityMusic(); break;
    case eMusicState::battle: playBattleMusic(); break;
    case eMusicState::none: break;
    }
}
