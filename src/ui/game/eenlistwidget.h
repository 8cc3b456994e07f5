#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board/ecityid.h"
#include "events/eenlistedforces.h"
#include "ui/eframedwidget.h"

class eEnlistArea;
class eLabel;
class eScrollWidget;

// One list of the forces dialog: a title (and a count header for the
// banner lists) over a scrolling view of the rows of one city at a time.
// Each city has its own area of rows and choices; the widget owns the
// areas (they are not children: the view shows one of them).
class eEnlistWidget : public eFramedWidget {
public:
    using eFramedWidget::eFramedWidget;
    ~eEnlistWidget() override;

    // An area per city with the banners and heroes of that city and every
    // ally; the first city's is shown. The widget's size is set before.
    void initialize(const eEnlistedForces& forces, const std::vector<eCityId>& cities,
                    const std::vector<eHeroType>& unavailableHeroes,
                    const std::function<void()>& changed, const std::string& title,
                    bool countHeader);
    // What is chosen in every city, in ascending city id order.
    eEnlistedForces selection() const;
    // Shows the city's area; a city without an area changes nothing.
    void setCity(eCityId city);

    eEnlistArea* currentArea() const { return mCurrentArea; }
    const std::map<eCityId, eEnlistArea*>& areas() const { return mAreas; }
    eScrollWidget* scroll() const { return mScroll; }
    eLabel* titleLabel() const { return mTitle; }
    // Null without a count header.
    eLabel* countHeader() const { return mCountHeader; }

private:
    eScrollWidget* mScroll = nullptr;
    eEnlistArea* mCurrentArea = nullptr;
    std::map<eCityId, eEnlistArea*> mAreas;
    eLabel* mTitle = nullptr;
    eLabel* mCountHeader = nullptr;
};
