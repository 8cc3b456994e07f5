#include "events/eeventlists.h"

#include <vector>

#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "events/egodquestevents.h"
#include "events/einvasionevent.h"
#include "events/eplayerconquesteventbase.h"

void restoreEventListsAfterLoad(eGameBoard& board) {
    board.armyEvents().clear();
    for(const auto& p : board.players()) {
        if(!p) continue;
        p->conquestEvents().clear();
        // The open quests are saved by the events' numbers: one that names
        // no god quest of the board is left out.
        auto& quests = p->godQuestEvents();
        std::erase_if(quests, [](const eGameEvent* e) {
            return !e || e->type() != eGodQuestEvent::sType;
        });
    }
    // A copy: the list does not change here, but stays safe if it does.
    const std::vector<eGameEvent*> events = board.events();
    for(eGameEvent* const e : events) {
        if(auto* const invasion = dynamic_cast<eInvasionEvent*>(e)) {
            if(invasion->planned()) {
                invasion->planLanding();
                invasion->addToBoardList();
            }
            continue;
        }
        auto* const army = dynamic_cast<eArmyEventBase*>(e);
        if(!army || army->repeats() <= 0) continue;
        board.armyEvents().push_back(army);
        if(auto* const conquest = dynamic_cast<ePlayerConquestEventBase*>(army)) {
            if(eBoardPlayer* const p = board.boardPlayer(playerOfCity(&board, e->cityId()))) {
                p->conquestEvents().push_back(conquest);
            }
        }
    }
}
