/*
 * Answers whether a player can meet a demand now, by looking through his cities and stopping at
 * the first match. Nothing is reserved or changed, so an answer holds only until the board's state
 * moves on.
 */
#include "board/eplayerdemands.h"

#include <algorithm>

#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "buildings/military/eheroshall.h"
#include "characters/soldiers/esoldierbanner.h"

eBoardPlayer* humanBoardPlayer(eGameBoard* board) {
    return board ? board->boardPlayer(board->activePlayerId()) : nullptr;
}

bool humanDemandPending(eGameBoard* board, std::vector<eGameEvent*>& (eBoardPlayer::*list)(),
                        const eGameEvent* event) {
    eBoardPlayer* const p = humanBoardPlayer(board);
    if(!p || !event) return false;
    // The caller picks the list by passing the accessor, which is called on the human player.
    const auto& events = (p->*list)();
    // The event is compared by address and not dereferenced, so it may already have left the list.
    return std::find(events.begin(), events.end(), event) != events.end();
}

eHerosHall* firstHallOfHero(eGameBoard& board, int playerId, eHeroType hero) {
    for(const eCityId id : board.cityIdsOfPlayer(playerId)) {
        eBoardCity* const c = board.boardCity(id);
        if(!c) continue;
        for(eBuilding* const b : c->herosHalls()) {
            auto* const hall = dynamic_cast<eHerosHall*>(b);
            if(hall && hall->heroType() == hero) return hall;
        }
    }
    return nullptr;
}

bool heroReadyForQuest(eGameBoard& board, int playerId, eHeroType hero) {
    const eHerosHall* const hall = firstHallOfHero(board, playerId, hero);
    // Only the first matching hall counts: if it is not in state 2, a second hall of the same hero
    // is not tried.
    return hall && hall->state() == 2;
}

std::optional<eCityId> firstCityHolding(eGameBoard& board, int playerId, eResourceType type,
                                        int count) {
    for(const eCityId id : board.cityIdsOfPlayer(playerId)) {
        const eBoardCity* const c = board.boardCity(id);
        const int have = c ? c->resourceCount(type) : 0;
        // Stocks are not added up across cities: 60 in one and 50 in another do not satisfy a
        // count of 100. With a count of 0 the first city id matches, even without a board city.
        if(have >= count) return id;
    }
    return std::nullopt;
}

bool troopsAvailable(eGameBoard& board, int playerId) {
    for(const eCityId id : board.cityIdsOfPlayer(playerId)) {
        eBoardCity* const c = board.boardCity(id);
        if(!c) continue;
        for(const auto& b : c->banners()) {
            // One banner at home is enough, and the halls of this city are then not looked at.
            if(b && !b->isAbroad()) return true;
        }
        for(eBuilding* const b : c->herosHalls()) {
            const auto* const hall = dynamic_cast<const eHerosHall*>(b);
            if(hall && !hall->away()) return true;
        }
    }
    return false;
}
