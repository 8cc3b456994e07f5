#pragma once

#include <memory>
#include <vector>

#include "board/ecityid.h"
#include "board/estdpointer.h"

class eGameBoard;
class eWorldCity;
class eInvasionEvent;
class eCharacter;
class eSoldierBanner;
class eTile;

// One army that attacks a city of the board. It lives in its target city's
// list of invasion handlers from construction to destruction.
class eInvasionHandler {
public:
    // Joins the invasion handlers of the board city with the id.
    eInvasionHandler(eGameBoard* board, eCityId targetCity,
                     const std::shared_ptr<eWorldCity>& invader,
                     eInvasionEvent* event);
    // Leaves its city's list.
    ~eInvasionHandler();

    eInvasionHandler(const eInvasionHandler&) = delete;
    eInvasionHandler& operator=(const eInvasionHandler&) = delete;

    // The march step of one tick: landing, gathering, marching on the
    // palace and the end of the invasion, which deletes the handler.
    void incTime(int ms);
    // Lands one boatload at the landing tile; called when an enemy boat has
    // arrived and been taken off the board.
    void disembark();
    // Every soldier and attacker of the invasion dies with a corpse (a god
    // vanishes instead); the step timer restarts.
    void killAll();

    eGameBoard* board() const { return mBoard; }
    eCityId targetCity() const { return mTargetCity; }
    const std::shared_ptr<eWorldCity>& invader() const { return mInvader; }
    eInvasionEvent* invasionEvent() const { return mInvasionEvent.get(); }
    int stage() const { return mStage; }
    void setStage(int s) { mStage = s; }
    std::vector<std::shared_ptr<eSoldierBanner>>& banners() { return mBanners; }
    std::vector<eStdPointer<eCharacter>>& attackers() { return mAttackers; }
    int stepTimer() const { return mStepTimer; }
    void setStepTimer(int t) { mStepTimer = t; }
    int boatsLeft() const { return mBoatsLeft; }
    void setBoatsLeft(int b) { mBoatsLeft = b; }
    int ioId() const { return mIoId; }
    void setIoId(int id) { mIoId = id; }
    // Where the soldiers appear, and where the banners are sent now (none
    // until the first soldiers appear).
    eTile* landingTile() const { return mLandingTile; }
    void setLandingTile(eTile* t) { mLandingTile = t; }
    eTile* gatheringTile() const { return mGatheringTile; }
    void setGatheringTile(eTile* t) { mGatheringTile = t; }
    // The tile the army stands at: the gathering tile, else the landing
    // tile.
    eTile* tile() const { return mGatheringTile ? mGatheringTile : mLandingTile; }

private:
    eGameBoard* const mBoard;
    const eCityId mTargetCity;
    std::shared_ptr<eWorldCity> mInvader;
    eStdPointer<eInvasionEvent> mInvasionEvent;
    eTile* mLandingTile = nullptr;
    eTile* mGatheringTile = nullptr;
    int mStage = 0;
    std::vector<std::shared_ptr<eSoldierBanner>> mBanners;
    std::vector<eStdPointer<eCharacter>> mAttackers;
    int mStepTimer = 0;
    int mBoatsLeft = 0;
    int mBoatCapacity = 32;
    int mIoId = -1;
};

// True when the handler is in the invasion list of one of the board's
// cities (callers that keep a plain pointer check it before use).
bool isInvasionHandlerOnBoard(eGameBoard* board, const eInvasionHandler* handler);
