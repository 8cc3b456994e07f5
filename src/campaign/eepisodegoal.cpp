#include "campaign/eepisodegoal.h"

#include "board/edate.h"
#include "board/egameboard.h"

void eEpisodeGoal::update(eGameBoard& board) {
    const eDate& now = board.date();
    const eDate goalDate(targetId, secondary, requiredCount);
    switch(type) {
    case sSurviveUntil:
        statusCount = now > goalDate ? 1 : 0;
        break;
    case sDeadline:
        if(now > goalDate) board.setEpisodeLost(true);
        else statusCount = now < goalDate ? 1 : 0;
        break;
    default:
        // The measures of the other goal types and the tips that tell the
        // player when a goal becomes met. // not yet available: wire in here
        break;
    }
}
