#include "campaign/eaicityplan.h"

#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "campaign/edifficulty.h"

int eAICityPlan::districtCost(eGameBoard& board, int district, int* sanctuaryMarble) const {
    if(sanctuaryMarble) *sanctuaryMarble = 0;
    if(district < 0 || district >= districtCount()) return 0;
    const eBoardPlayer* const owner = board.boardPlayer(playerOfCity(&board, mCityId));
    const auto difficulty = static_cast<eDifficulty>(owner ? owner->difficulty() : 0);
    int cost = 0;
    for(const auto& b : mDistricts[district].buildings) {
        cost += buildingCost(difficulty, b.type);
        const int t = static_cast<int>(b.type);
        if(sanctuaryMarble && t >= 96 && t <= 109) *sanctuaryMarble += sanctuaryMarbleCost(t - 96);
    }
    return cost;
}

void eAICityPlan::buildPending(eGameBoard& board) {
    (void)board;
    // Planned buildings are placed by the plan builder; until it exists
    // pending rebuilds stay queued.
}

bool buildNextDistrict(eAICityPlan& plan, eGameBoard& board) {
    const int c = plan.currentDistrict();
    if(c == -2 || c >= plan.districtCount() - 1) return false;
    plan.setCurrentDistrict(c + 1);
    const int oldDistrict = board.currentDistrict();
    board.setCurrentDistrict(c + 1);
    // The district's buildings are placed here once the plan builder exists.
    board.setCurrentDistrict(oldDistrict);
    return true;
}
