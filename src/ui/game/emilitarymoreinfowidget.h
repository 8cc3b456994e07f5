#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/ecityid.h"
#include "ui/eframedwidget.h"
#include "ui/game/einfowidget.h"

class eGameBoard;
class eMicroButton;
class eScrollWidget;
class eSoldierBanner;

// A framed section of the military details: a header (title and "status"),
// then one row per banner with its flag, type icon, name, soldier count and
// a status button giving the one order that fits. With more banners than
// max(banners not abroad, 6) the rows scroll in a viewport of that many
// rows.
class eArmySection : public eFramedWidget {
public:
    using eFramedWidget::eFramedWidget;

    // The caller sets the width first; an empty title gives no header.
    void initialize(const std::string& title,
                    const std::vector<std::shared_ptr<eSoldierBanner>>& banners, bool atlantean);
    // The button's text, tooltip and action for the banner's state:
    // abroad (no new action), fighting (send home), at home (call out),
    // else moving or standing (send home). An order shows its result at
    // once.
    static void updateBannerButton(const std::shared_ptr<eSoldierBanner>& banner,
                                   eMicroButton* button);

    // The viewport of the rows when they scroll; null otherwise.
    eScrollWidget* scrollWidget() const { return mScrollWidget; }
    // The rows, in banner order.
    const std::vector<eWidget*>& rows() const { return mRows; }
    const std::vector<eMicroButton*>& statusButtons() const { return mStatusButtons; }

private:
    eScrollWidget* mScrollWidget = nullptr;
    std::vector<eWidget*> mRows;
    std::vector<eMicroButton*> mStatusButtons;
};

// The military advisor's details of a city's forces: on the left the
// horsemen, hoplites and rock throwers (sections only for kinds the city
// has), on the right the allied forces, the triremes and the sacred
// warriors (amazons and Ares warriors). OK closes it.
class eMilitaryMoreInfoWidget : public eInfoWidget {
public:
    using eInfoWidget::eInfoWidget;

    void initialize(eGameBoard* board, eCityId city);

    eGameBoard* board() const { return mBoard; }
    // The sections in order: the left column's, then the right column's.
    const std::vector<eArmySection*>& sections() const { return mSections; }
    eWidget* leftColumn() const { return mLeftColumn; }
    eWidget* rightColumn() const { return mRightColumn; }

private:
    eGameBoard* mBoard = nullptr;
    std::vector<eArmySection*> mSections;
    eWidget* mLeftColumn = nullptr;
    eWidget* mRightColumn = nullptr;
};
