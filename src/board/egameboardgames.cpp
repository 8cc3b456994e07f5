// The board-wide routines that look across all cities: the yearly games,
// plagues and the choice of music.

#include <algorithm>
#include <cmath>

#include "audio/emusic.h"
#include "board/eboardcity.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/eplague.h"
#include "board/erandom.h"
#include "board/etile.h"
#include "buildings/houses/esmallhouse.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/actions/emonsteraction.h"
#include "characters/echaracter.h"
#include "text/eeventmessages.h"

namespace {
// The five messages of the games of a kind 0-3: Isthmian, Nemean, Pythian,
// Olympian.
const eGamesMessages& gamesMessagesOf(int kind) {
    // Kinds other than 1, 2 and 3 fall to the Isthmian set, so the reference returned is bound to
    // a message set whatever the caller passes.
    switch(kind) {
    case 1: return eventMessages.nemeanGames;
    case 2: return eventMessages.pythianGames;
    case 3: return eventMessages.olympianGames;
    default: return eventMessages.isthmianGames;
    }
}

// The message is copied first, so whatever the handler does to its argument leaves the shared
// texts in eventMessages as they were.
void gamesSend(const eGameBoard& board, eCityId cityId, const eMessageType& message) {
    eEventData ed(1, cityId);
    eMessageType copy = message;
    board.messageHandler()(ed, copy);
}

// The commemorative a winner of the games may build: kind 3 for the Nemean
// games, kind 8 for the others.
int gamesCommemorativeKind(int kind) {
    return kind == 1 ? 3 : 8;
}
}

// Only informs the active player's cities; nothing is recorded. closeGames measures the share
// again, so a city told here that it can take part may drop out by the end of the games, and the
// reverse.
void eGameBoard::openGames(int kind) {
    const auto& messages = gamesMessagesOf(kind);
    for(const eCityId id : cityIdsOfPlayer(activePlayerId())) {
        const eBoardCity* const city = boardCity(id);
        if(!city || city->atlantean()) continue;
        if(city->houseShareFactor(kind) > 0) gamesSend(*this, id, messages.begin);
        else gamesSend(*this, id, messages.cantParticipate);
    }
}

// Works in three stages: it gathers the entrants from the active cities of whichever player, draws
// at most one winner, then sends the remaining entrants a second place or a loss. A city whose
// share is 0 gets no message at all.
void eGameBoard::closeGames(int kind) {
    const auto& messages = gamesMessagesOf(kind);
    struct eEntrant {
        eBoardCity* city;
        double score;
    };
    // Only a score above 0 lets a city take part.
    std::vector<eEntrant> entrants;
    for(eBoardCity* const c : mActiveCities) {
        if(c->atlantean()) continue;
        const double score = c->houseShareFactor(kind);
        if(score > 0) entrants.push_back({c, score});
    }
    // The draw below stops at the first city that succeeds, so an early place is an advantage.
    // Without the shuffle the cities at the front of mActiveCities would win more often.
    randomShuffle(entrants);

    eBoardCity* winner = nullptr;
    for(const auto& e : entrants) {
        const int r = randomInt() % 101;
        // With r from 0 to 100, a score of 0.25 wins on 0 to 24, which is 25 of the 101 values.
        // Since each city draws for itself, all of them may fail and winner then stays null.
        if(e.score * 100 <= r) continue;
        winner = e.city;
        break;
    }
    if(winner) {
        const eCityId id = winner->id();
        gamesSend(*this, id, messages.concludeWon);
        winner->incGamesCount();
        // Only a win at the Olympian games, kind 3, reaches beyond the board: the attitude of the
        // world's cities changes by 10 toward the winner's owner.
        if(kind == 3 && mWorldBoard) {
            const int owner = playerOfCity(this, id);
            for(const auto& wc : mWorldBoard->cities()) {
                if(wc) wc->changeAttitude(10., owner);
            }
        }
        // The building is allowed before the callback runs, so a listener that reads the available
        // buildings finds the commemorative among them.
        winner->available().allow(eBuildingType::commemorative, gamesCommemorativeKind(kind));
        if(mAvailableBuildingsChanged) mAvailableBuildingsChanged();
    }
    bool second = false;
    for(const auto& e : entrants) {
        if(e.city == winner) continue;
        const int r = randomInt() % 101;
        // Second place goes to at most one entrant, in the shuffled order, at twice the winning
        // odds: a score of 0.25 succeeds on 0 to 49. It can be awarded even when nobody won, and
        // once it is taken the rest have lost.
        if(!second && e.score * 200 > r) {
            second = true;
            gamesSend(*this, e.city->id(), messages.concludeSecond);
        } else {
            gamesSend(*this, e.city->id(), messages.concludeLost);
        }
    }
}

void eGameBoard::startPlague(eSmallHouse* house) {
    if(!house) return;
    eBoardCity* const city = boardCity(house->cityId());
    if(!city) return;
    const auto plague = std::make_shared<ePlague>(this, city->id());
    plague->spread(house);
    city->plagues().push_back(plague);
    // The record is already on the city's list when the event goes out, so a handler that looks
    // for the plague finds it.
    if(mEventHandler) {
        eEventData ed(1, city->id());
        ed.tile = house->centreTile();
        mEventHandler(eEvent::plague, ed);
    }
}

void eGameBoard::cureHouse(eSmallHouse* house) {
    if(!house) return;
    eBoardCity* const city = boardCity(house->cityId());
    if(city) {
        // The list is copied along with its shared pointers, so endPlague can take the record off
        // the city's list without upsetting this loop or destroying p.
        const auto plagues = city->plagues();
        for(const auto& p : plagues) {
            if(!p->hasHouse(house)) continue;
            // The last house is not unlisted here: endPlague receives the plague with that house
            // still in it. With two or more houses, only this one leaves and the plague goes on.
            if(p->houses().size() == 1) {
                city->endPlague(p);
            } else {
                house->setPlague(false);
                std::erase(p->houses(), house);
            }
            return;
        }
    }
    // Reached when the city is gone or no plague lists the house; the flag is cleared all the
    // same.
    house->setPlague(false);
}

// The result tells whether the board is still alive, not whether a plague was changed: a null
// house or an unknown city also gives true.
bool eGameBoard::houseRemoved(eSmallHouse* house) {
    if(!mAlive) return false;
    if(!house) return true;
    eBoardCity* const city = boardCity(house->cityId());
    if(!city) return true;
    const auto plagues = city->plagues();
    for(const auto& p : plagues) {
        if(!p->hasHouse(house)) continue;
        // Unlike in cureHouse, the house leaves the list before endPlague is called, so ending the
        // plague cannot reach the removed house through that list.
        std::erase(p->houses(), house);
        if(p->houses().empty()) city->endPlague(p);
        break;
    }
    return true;
}

std::shared_ptr<ePlague> eGameBoard::nearestPlague(eCityId cityId, int x, int y,
                                                    int& distance) const {
    eBoardCity* const city = boardCity(cityId);
    if(!city) {
        // A missing city gives 100000, while a city without plagued houses leaves 0x3fffffff. Both
        // return null, so the pointer is what tells whether a plague was found.
        distance = 100000;
        return nullptr;
    }
    distance = 0x3fffffff;
    std::shared_ptr<ePlague> nearest;
    for(const auto& p : city->plagues()) {
        for(const eSmallHouse* const h : p->houses()) {
            const eTile* const t = h ? h->centreTile() : nullptr;
            if(!t) continue;
            const double dx = t->x() - x;
            const double dy = t->y() - y;
            // The distance loses its fraction before it is compared: offsets (3, 4) and (3, 5)
            // both give 5. On such a tie the plague found first is kept.
            const int d = static_cast<int>(std::sqrt(dx * dx + dy * dy));
            if(d >= distance) continue;
            distance = d;
            nearest = p;
        }
    }
    return nearest;
}

void eGameBoard::updateMusicMode() {
    if(!mAlive || !eMusic::sInstance) return;
    bool battle = false;
    for(const eCityId id : cityIdsOfPlayer(activePlayerId())) {
        eBoardCity* const city = boardCity(id);
        if(!city) continue;
        if(!city->invasionHandlers().empty() || !city->hostileCharacters().empty() ||
           city->godAttacking()) {
            battle = true;
            break;
        }
        for(eCharacter* const m : city->monsters()) {
            // The cast gives null for a monster without an action or with one of another type, so
            // such a monster doesn't call for battle music, nor does one whose state is 1 or
            // lower.
            const auto a = m ? dynamic_cast<eMonsterAction*>(m->action().get()) : nullptr;
            if(a && a->state() > 1) {
                battle = true;
                break;
            }
        }
        // The break above leaves only the monster loop; this one ends the search through the
        // cities.
        if(battle) break;
    }
    if(battle) eMusic::sInstance->playBattleMusic();
    else eMusic::sInstance->playCityMusic();
}
