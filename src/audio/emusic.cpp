#include "audio/emusic.h"

#include "audio/eaudiooutput.h"

eMusic* eMusic::sInstance = nullptr;

eMusic::eMusic() { sInstance = this; }

eMusic::~eMusic() {
    if(sInstance == this) sInstance = nullptr;
}

void eMusic::playMode(eMusicState mode, eMusicVector& list, bool loop) {
    const eMusicState previous = mMode;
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

void eMusic::playCityMusic() { playMode(eMusicState::city, mCityList, false); }

void eMusic::playBattleMusic() { playMode(eMusicState::battle, mBattleList, false); }
