#pragma once

#include <map>
#include <memory>
#include <string>

#include "audio/emusicvector.h"

// What the music stream plays.
enum class eMusicState { none = 0, menu = 1, city = 2, battle = 3 };

// The music player: knows the mood (menu, city, battle) and its tracks.
// Screens and the board only say which mood applies; a track of another
// mood is faded out and the main loop starts a new track whenever the
// stream is silent.
class eMusic {
public:
    // Stores itself in sInstance.
    eMusic();
    // Clears sInstance when it points here.
    ~eMusic();

    eMusic(const eMusic&) = delete;
    eMusic& operator=(const eMusic&) = delete;

    static eMusic* sInstance;

    // Mode 1, the menu track looping.
    void playMenuMusic();
    // Mode 2, one random city track played once.
    void playCityMusic();
    // Mode 3, one random battle track played once.
    void playBattleMusic();

    // Plays one narration file once, halting what plays; the mode stays.
    // False, touching nothing, when the file cannot be opened or decoded.
    bool playFile(const std::string& path);
    // playFile; when that fails, halts the music and plays the fallback
    // list once. True when the narration plays.
    bool playNarration(const std::string& path, eMusicVector& fallback);
    // The main loop's step: while the music stream is silent, the play
    // operation of the current mode (nothing in mode none).
    void restartWhenSilent();
    // Registers the menu track and the episode introduction jingle; only
    // the first call does anything (the flag is set before the lists).
    void loadMenuMusic();
    // Registers the city and battle tracks and the two victory jingles;
    // only the first call does anything.
    void loadGameMusic();

    eMusicState mode() const { return mMode; }
    bool gameListsLoaded() const { return mGameListsLoaded; }
    bool menuListsLoaded() const { return mMenuListsLoaded; }

    eMusicVector& menuList() { return mMenuList; }
    eMusicVector& cityList() { return mCityList; }
    eMusicVector& battleList() { return mBattleList; }
    eMusicVector& missionIntroList() { return mMissionIntroList; }
    eMusicVector& missionVictoryList() { return mMissionVictoryList; }
    eMusicVector& campaignVictoryList() { return mCampaignVictoryList; }
    // The narrations played so far, one list per path.
    const std::map<std::string, std::shared_ptr<eMusicVector>>& narrations() const {
        return mNarrations;
    }

private:
    // Sets the mode; starts the list at once when nothing plays, fades a
    // track of another mood out over 1000 ms, leaves a track of the same
    // mood playing.
    void playMode(eMusicState mode, eMusicVector& list, bool loop);

    bool mGameListsLoaded = false;
    bool mMenuListsLoaded = false;
    eMusicState mMode = eMusicState::none;
    std::map<std::string, std::shared_ptr<eMusicVector>> mNarrations;
    eMusicVector mMenuList;
    eMusicVector mCityList;
    eMusicVector mBattleList;
    eMusicVector mMissionIntroList;
    eMusicVector mMissionVictoryList;
    eMusicVector mCampaignVictoryList;
};
