/*
 * Runs a hero's hall through three states: 0 while requirements are measured, 1 after summonHero,
 * and 2 once the hero has arrived. timeChanged drives the timers and makes the move from 1 to 2,
 * and in state 2 it replaces a hero that is missing from the board unless the hall is marked away.
 * spawnHero is the single place where a hero is created, used for the arrival, the replacement and
 * the quest. The hall also keeps three culture counters, filled by provide and worn down over
 * time.
 */
#include "buildings/military/eheroshall.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/eevent.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/eplayercitytarget.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/evectorhelpers.h"
#include "board/ewritestream.h"
#include "characters/actions/eheroaction.h"
#include "characters/echaracter.h"
#include "characters/heroes/eherotype.h"
#include "text/egametexts.h"
#include "textures/egametextures.h"

namespace {
// A hero type outside 0-7 becomes Theseus, whose hall type 122 it gets.
eHeroType hallHeroType(eHeroType heroType) {
    // Going through the hall type and back keeps hero and building type in step: hero type 9 gives
    // type 122, which gives hero 7.
    return heroTypeFromHallType(hallTypeFromHeroType(heroType));
}

void hallBuildingsChanged(eGameBoard* board) {
    if(board && board->availableBuildingsChanged()) board->availableBuildingsChanged()();
}
}

eBuildingType hallTypeFromHeroType(eHeroType heroType) {
    const int h = static_cast<int>(heroType);
    if(h >= 0 && h <= 6) return static_cast<eBuildingType>(115 + h);
    return eBuildingType::herosHallTheseus;
}

eHeroType heroTypeFromHallType(eBuildingType type) {
    const int t = static_cast<int>(type);
    // Type 115 is not tested because the fallback already gives its hero, Achilles.
    if(t >= 116 && t <= 122) return static_cast<eHeroType>(t - 115);
    return eHeroType::achilles;
}

int heroAnnouncementIndex(eHeroType heroType) {
    // By hero type: Achilles, Atalanta, Bellerophon, Hercules, Jason,
    // Odysseus, Perseus, Theseus.
    static const int sIndex[8] = {0, 6, 7, 1, 2, 3, 4, 5};
    const int h = static_cast<int>(heroType);
    return h >= 0 && h <= 7 ? sIndex[h] : 0;
}

int heroHallOverlayIndex(eHeroType heroType) {
    // Atalanta and Bellerophon stand the other way round than in the announcement table, so the
    // two tables cannot be merged.
    static const int sIndex[8] = {0, 7, 6, 1, 2, 3, 4, 5};
    const int h = static_cast<int>(heroType);
    return h >= 0 && h <= 7 ? sIndex[h] : 0;
}

eHerosHall::eHerosHall(eGameBoard* board, eHeroType heroType, eCityId cityId)
    : eBuilding(board, hallTypeFromHeroType(heroType), 4, 4, cityId),
      mHeroType(hallHeroType(heroType)) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadTeskHerosHall);
    if(atlantean()) eGameTextures::loadBuildingSheet(&eBuildingTextures::loadKoralithHerosHall2);
    eBoardCity* const city = board ? board->boardCity(cityId) : nullptr;
    if(board && board->alive() && city) {
        city->herosHalls().push_back(this);
        hallBuildingsChanged(board);
    }
    // The list must be filled before it is measured, since an empty list counts as met and would
    // set off the announcement.
    mRequirements = heroRequirements(mHeroType);
    updateRequirements();
    if(city) {
        const auto& arrived = city->heroesArrived();
        // The hero need not be summoned again. The spawn countdown starts at 0, so the first
        // timeChanged makes the hero, without a second arrival event.
        if(std::find(arrived.begin(), arrived.end(), mHeroType) != arrived.end()) mState = 2;
    }
}

eHerosHall::~eHerosHall() {
    eGameBoard* const board = getBoard();
    if(!board) return;
    board->buildingDestroyed(cityId(), type());
    // When the board is no longer alive, neither the city's list nor the hero is touched.
    if(!board->alive()) return;
    if(eBoardCity* const city = board->boardCity(cityId())) {
        if(eraseFirst(city->herosHalls(), static_cast<eBuilding*>(this))) {
            hallBuildingsChanged(board);
        }
    }
    if(heroOnBoard()) mHero->changeTile(nullptr);
}

bool eHerosHall::heroOnBoard() const {
    const eCharacter* const h = mHero.get();
    // A hero without a tile counts as missing, which is what lets timeChanged make a new one.
    return h && !h->deleted() && h->tile();
}

std::shared_ptr<eTexture> eHerosHall::getTexture(int size) const {
    const eBuildingTextures* const texs = buildingTexturesOfSize(size);
    if(!texs) return nullptr;
    const eBuildingTextures& c = *texs;
    return atlantean() ? c.koralithHerosHall : c.teskHerosHall;
}

std::vector<eBuilding::eOverlay> eHerosHall::getOverlays(int size) const {
    const auto& containers = eGameTextures::buildingTextures;
    if(size < 0 || size >= static_cast<int>(containers.size())) return {};
    const eTextureCollection& coll = containers[static_cast<size_t>(size)].herosHallOverlay;
    const int i = heroHallOverlayIndex(mHeroType);
    if(i >= coll.size()) return {};
    eOverlay o;
    o.x = 0.;
    o.y = -1.5;
    o.texture = coll.getTexture(i);
    o.alignBottom = true;
    return {o};
}

bool eHerosHall::requirementsMet() const {
    return std::all_of(mRequirements.begin(), mRequirements.end(),
                       [](const eHeroRequirement& r) { return r.met(); });
}

void eHerosHall::updateRequirements() {
    for(eHeroRequirement& r : mRequirements) updateRequirement(r);
    if(mAnnounced || !requirementsMet()) return;
    // Set before the callback is checked, so the announcement is used up even when no tip can be
    // shown. Later calls still measure but stay silent.
    mAnnounced = true;
    eGameBoard* const board = getBoard();
    if(!board || !board->showTip()) return;
    const ePlayerCityTarget target(1, cityId());
    board->showTip()(target, gameText(19, 234 + heroAnnouncementIndex(mHeroType)));
    // Indices 0 to 7 take texts 234 to 241, and 242 is the second text shared by all heroes.
    board->showTip()(target, gameText(19, 242));
}

void eHerosHall::timeChanged(int ms) {
    if(mState == 0) {
        mRequirementsTime = clampedAdd(mRequirementsTime, ms);
        if(mRequirementsTime > 10000) {
            // Subtracting the period keeps the remainder: 9990 plus a step of 25 gives 10015 and
            // leaves 15. One call measures at most once, however large the step.
            mRequirementsTime -= 10000;
            updateRequirements();
        }
    }
    mCultureTime = clampedAdd(mCultureTime, ms);
    const int period = eNumbers::house_culture_decrement_period_i;
    if(mCultureTime > period) {
        mCultureTime -= period;
        for(int& c : mCulture) c = std::max(0, c - 1);
    }
    if(mState == 1) {
        // The step is negated in 64 bits because the negative of the smallest int does not fit an
        // int.
        mArrivalCountdown = clampedAdd(mArrivalCountdown, -int64_t{ms});
        if(mArrivalCountdown < 0) {
            mState = 2;
            // This can give null when no road tile is found. The hero still counts as arrived and
            // the event goes out without character or tile; the block for state 2 below tries
            // again.
            eCharacter* const hero = spawnHero();
            eGameBoard* const board = getBoard();
            if(board && board->eventHandler()) {
                eEventData ed(1, cityId());
                ed.hero = mHeroType;
                ed.character = hero;
                ed.tile = hero ? hero->tile() : nullptr;
                board->eventHandler()(eEvent::heroArrives, ed);
            }
            eBoardCity* const city = board ? board->boardCity(cityId()) : nullptr;
            // Recorded so that a hall built later for the same hero starts in state 2.
            if(city) city->heroesArrived().push_back(mHeroType);
        }
    }
    // The countdown runs only while the hero is missing and not away, so a hero on a quest is not
    // replaced.
    if(mState == 2 && !heroOnBoard() && !mAway) {
        mSpawnCountdown = clampedAdd(mSpawnCountdown, -int64_t{ms});
        if(mSpawnCountdown <= 0) spawnHero();
    }
}

int eHerosHall::provide(int kind, int amount) {
    if(kind == 1) return eBuilding::provide(kind, amount);
    if(kind < 3 || kind > 5 || amount <= 0) return 0;
    int& c = mCulture[static_cast<size_t>(kind - 3)];
    // A counter at 6 offered 5 takes 2 and stops at 8; the caller learns from the return value how
    // much was used.
    const int taken = std::min(amount, std::max(0, 8 - c));
    c += taken;
    return taken;
}

// Only starts the countdown; timeChanged brings the hero when it falls below 0. Neither the
// requirements nor the present state are checked here, so that is up to the caller.
void eHerosHall::summonHero() {
    mState = 1;
    mArrivalCountdown = eNumbers::heros_hall_arrival_period_i;
}

eCharacter* eHerosHall::spawnHero() {
    eGameBoard* const board = getBoard();
    if(!board) return nullptr;
    // The previous hero leaves first, so the hall never has two on the board.
    if(heroOnBoard()) mHero->changeTile(nullptr);
    // Set before the steps that can fail, so a failed attempt waits a full period instead of
    // repeating on each time step.
    mSpawnCountdown = eNumbers::heros_hall_spawn_period_i;
    const auto hero = createHero(board, mHeroType);
    mHero = hero;
    if(!hero) return nullptr;
    hero->setCityId(cityId());
    hero->setBoardCityId(cityId());
    const eTile* const centre = centreTile();
    eTile* const road = centre ? findRoadTileNear(centre->x(), centre->y(), board, 1) : nullptr;
    // Without a tile the new hero is dropped again at once; the spawn
    // countdown tries later.
    if(!road) return nullptr;
    hero->changeTile(road);
    hero->setAction(makeSelfRef<eHeroAction>(hero.get()));
    return hero.get();
}

void eHerosHall::sendHeroOnQuest() {
    // Marked before the hero leaves, so that timeChanged does not make a replacement.
    mAway = true;
    if(!heroOnBoard()) spawnHero();
    // Checked again because spawnHero may have found no tile; the hall then stays marked away.
    eCharacter* const hero = heroOnBoard() ? mHero.get() : nullptr;
    if(!hero) return;
    if(auto* const a = dynamic_cast<eHeroAction*>(hero->action().get())) {
        a->leaveCity();
    } else {
        // A hero with no action, or one of another type, cannot be told to walk out and is taken
        // off the board directly.
        hero->changeTile(nullptr);
    }
}

// The order must match read. The hero type and requirements are not written, as the constructor
// sets them.
void eHerosHall::write(eWriteStream& dst) const {
    eBuilding::write(dst);
    dst.writeInt(mState);
    dst.writeInt(mArrivalCountdown);
    for(const int c : mCulture) dst.writeInt(c);
    dst.writeInt(mCultureTime);
    dst.writeBool(mAway);
    dst.writeInt(mSpawnCountdown);
    dst.writeCharacterRef(mHero.get());
}

void eHerosHall::read(eReadStream& src) {
    eBuilding::read(src);
    if(src.failed()) return;
    src.readInt(mState);
    src.readInt(mArrivalCountdown);
    for(int& c : mCulture) src.readInt(c);
    src.readInt(mCultureTime);
    src.readBool(mAway);
    src.readInt(mSpawnCountdown);
    if(!src.failed() && (mState < 0 || mState > 2)) {
        src.fail("heroes' hall state out of range");
        return;
    }
    if(!src.failed() && std::any_of(mCulture.begin(), mCulture.end(),
                                    [](int c) { return c < 0 || c > 8; })) {
        src.fail("heroes' hall culture out of range");
        return;
    }
    // The callback holds a plain this, so the weak reference keeps it from writing into a hall
    // that has been destroyed by the time it runs.
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    src.readCharacterRef(getBoard(), [this, self](eCharacter* c) {
        if(self.expired()) return;
        mHero = c;
    });
}
