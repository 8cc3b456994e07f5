#pragma once

#include <map>
#include <string>

#include "board/ecityid.h"
#include "board/eresourcetype.h"
#include "ui/game/einfowidget.h"

class eBoardCity;
class eButton;
class eGameBoard;

// How the workers of a city are shared among its eight employment sectors,
// opened by the employment advisor's more-info button: per sector two
// arrows and the priority's name, the sector's name, its jobs and the
// workers it gets; below, one button per good the city produces, which
// halts ("*", gold) or resumes its production. A step of a priority or a
// halt redistributes the workers at once.
class eWorkforceAllocationWidget : public eInfoWidget {
public:
    using eInfoWidget::eInfoWidget;

    // Builds the panel; for an id without a board city only the title and
    // the OK button.
    void initialize(eGameBoard* board, eCityId cityId);
    // Brings the distribution up to date (the workforce changed or the
    // sectors are dirty) and rewrites every row's jobs and workers.
    void updateNumbers();

    // The arrows' and the goods buttons' actions; nothing once the city
    // is gone.
    void lowerPriority(int sector, eLabel* label);
    void raisePriority(int sector, eLabel* label);
    void toggleProduction(eResourceType good, eButton* button, const std::string& name);

    eGameBoard* board() const { return mBoard; }
    eCityId cityId() const { return mCityId; }
    const std::map<int, eLabel*>& jobsLabels() const { return mJobsLabels; }
    const std::map<int, eLabel*>& employedLabels() const { return mEmployedLabels; }

private:
    eBoardCity* city() const;
    // The distribution step of updateNumbers.
    void updateDistribution();
    void stepPriority(int sector, eLabel* label, int by);

    eGameBoard* mBoard = nullptr;
    eCityId mCityId = -1;
    std::map<int, eLabel*> mJobsLabels;
    std::map<int, eLabel*> mEmployedLabels;
};
