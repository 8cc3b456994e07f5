/*
 * Reports a colony to the home city through the board's event handler, if one is set, and allows
 * the commemorative either way. The colony is saved after the base class's data, so read() and
 * write() must keep the same order; mColony is filled only when the reference is resolved.
 */
#include "board/ecolonymonumentaction.h"

#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/ebuildingtype.h"
#include "campaign/eworldcity.h"

eColonyMonumentAction::eColonyMonumentAction(const std::shared_ptr<eWorldCity>& colony)
    : ePlannedAction(sType, false, sPeriod), mColony(colony) {}

void eColonyMonumentAction::run(eGameBoard& board) {
    const eCityId home = board.homeCityId();
    if(const auto& handler = board.eventHandler()) {
        eEventData ed(1, home);
        ed.worldCity = mColony;
        handler(eEvent::colonyMonument, ed);
    }
    board.allowBuilding(home, eBuildingType::commemorative, 2);
}

void eColonyMonumentAction::read(eReadStream& src, eGameBoard& board) {
    ePlannedAction::read(src, board);
    // Captured by value: the check must not reach mLife through this, which may already be gone.
    const std::weak_ptr<bool> life = mLife;
    src.readWorldCityRef(board.worldBoard(),
                         [this, life](const std::shared_ptr<eWorldCity>& c) {
                             if(life.expired()) return;
                             mColony = c;
                         });
}

void eColonyMonumentAction::write(eWriteStream& dst) const {
    ePlannedAction::write(dst);
    dst.writeWorldCityRef(mColony.get());
}
