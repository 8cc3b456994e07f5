/*
 * Brings one city's army home when the event fires. The god, the heroes and the banners are
 * handled in that order at the city's entry point, sharing one running delay so that walkers step
 * in one after another. Allies are then marked as back and the message is sent. Without an entry
 * tile no walker appears there, but the sanctuary, halls and banners are still updated. After
 * loading, the event's city is worked out again from its forces, because the whole return depends
 * on it.
 */
#include "events/earmyreturnevent.h"

#include "board/eboardcity.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "buildings/military/eheroshall.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "campaign/eworldcity.h"
#include "characters/actions/eheroaction.h"
#include "characters/actions/egodworshippedaction.h"
#include "characters/actions/esoldieraction.h"
#include "characters/echaracter.h"
#include "characters/gods/egodtype.h"
#include "characters/soldiers/esoldier.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/eeventactions.h"
#include "text/egametexts.h"

namespace {
// The delay between two returning walkers stepping in at the entry point.
constexpr int sReturnStep = 150;
// Ares's sanctuary.
constexpr int sAresGod = 2;
}

eArmyReturnEvent::eArmyReturnEvent(eCityId cityId, int branch, eGameBoard* board)
    : eArmyEventBase(cityId, sType, branch, board) {}

void eArmyReturnEvent::trigger() {
    unregister();
    eGameBoard* const b = board();
    // An army sent against no city (or one gone from the world) still
    // comes home; the message then names no city.
    if(!b) return;
    const eCityId home = cityId();
    eTile* const entry = b->entryPointTile(home);
    // Grows by 150 per walker: with Ares, one hero and three soldiers, the hero waits 150 and the
    // soldiers 300, 450 and 600.
    int delay = 0;
    eEnlistedForces& f = forces();

    eBoardCity* const homeCity = b->boardCity(home);
    if(f.aresGoes && homeCity) {
        auto* const s = dynamic_cast<eSanctuary*>(b->citySanctuaryOf(home, sAresGod));
        if(s) {
            s->setGodAway(false);
            if(entry) {
                const auto god = createGod(static_cast<eGodType>(sAresGod), b);
                if(god) {
                    god->setCityId(home);
                    god->setBoardCityId(home);
                    god->setAction(makeSelfRef<eGodWorshippedAction>(god.get()));
                    god->changeTile(entry);
                    delay = sReturnStep;
                }
            }
        }
    }

    for(const auto& [heroCity, heroType] : f.heroes) {
        auto* const hall = dynamic_cast<eHerosHall*>(b->herosHallOf(heroCity, heroType));
        if(!hall) continue;
        // Cleared before the entry check, so the hero counts as back even when there is no tile to
        // walk in from.
        hall->setAway(false);
        if(!entry) continue;
        eCharacter* const hero = hall->spawnHero();
        auto* const action = hero ? dynamic_cast<eHeroAction*>(hero->action().get()) : nullptr;
        if(!action) continue;
        hero->changeTile(entry);
        action->waitAndGoToHall(delay);
        delay += sReturnStep;
    }

    // Copies: a banner taken off the board leaves its city's lists.
    const auto banners = f.banners;
    for(const auto& banner : banners) {
        if(!banner) continue;
        // Drops leftover characters but keeps the count, so the loop below starts from an empty
        // list and still knows how many to make.
        banner->killAllSoldiers();
        // Home, it serves in no other city.
        banner->setReinforcing(false);
        banner->setCityId(home);
        banner->setCurrentCityId(home);
        // A banner that is not abroad gets no new place and no new soldiers here.
        if(!banner->isAbroad()) continue;
        if(banner->count() <= 0) {
            b->removeSoldierBanner(banner.get());
            continue;
        }
        banner->setAbroad(false);
        banner->placeAtPalace();
        // With no board city or no entry tile nobody can walk in, so goHome takes over.
        eTile* const ownerEntry = b->boardCity(banner->cityId()) ? entry : nullptr;
        if(!ownerEntry) {
            banner->goHome();
            continue;
        }
        const int wanted = std::min(banner->count(), eSoldierBanner::sMaxCount);
        // The loop limits attempts as well as list size; a count of 130 makes at most 100
        // characters.
        for(int i = 0; i < wanted && static_cast<int>(banner->soldiers().size()) < wanted; i++) {
            const auto soldier = banner->createSoldier(ownerEntry);
            if(!soldier) break;
            if(auto* const a = dynamic_cast<eSoldierAction*>(soldier->action().get())) {
                a->waitAndGoHome(delay);
            }
            delay += sReturnStep;
        }
        // Set after the loop, because createSoldier sends soldiers of a home banner home at once,
        // without their turn in the delay.
        banner->setHome(true);
    }

    for(const auto& ally : f.allies) {
        if(ally) ally->setArmyAway(false);
    }

    eEventData ed(1, home);
    ed.tile = entry;
    ed.worldCity = worldCity();
    sendEventMessage(b, eEvent::armyReturns, ed);
}

void eArmyReturnEvent::read(eReadStream& src) {
    eArmyEventBase::read(src);
    if(src.failed()) return;
    // Queued after the forces' own fix-ups, so that the banners are found.
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    // The weak reference is checked first because the lambda uses the event itself, which may be
    // gone when the fix-up runs.
    src.addFixup([this, self]() {
        if(self.expired()) return;
        // One owner's share: its banners, heroes and god all belong to it.
        const eEnlistedForces& f = forces();
        for(const auto& b : f.banners) {
            if(!b) continue;
            // The first banner present decides; heroes and then Ares are asked only without one,
            // and with none of them the city id stays as read.
            setCityId(b->cityId());
            return;
        }
        if(!f.heroes.empty()) setCityId(f.heroes.front().first);
        else if(f.aresGoes) setCityId(f.aresCity);
    });
}

std::string eArmyReturnEvent::longName() const {
    return languageText("army_returns_event_long_name");
}
