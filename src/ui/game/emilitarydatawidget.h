#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/estdpointer.h"
#include "characters/soldiers/esoldierbannertype.h"
#include "ui/game/edatawidget.h"

class eLabel;
class eMicroButton;
class eScrollWidget;
class eSoldierBanner;
class eTexture;

// A titled grid of banner buttons, five to a row; a click on a button calls
// the grid's action with the banner while it still exists.
class eForcesWidget : public eWidget {
public:
    using eWidget::eWidget;

    // The title centred over the (empty) rows; the caller sets the width
    // first.
    void initialize(const std::string& title);
    // Rebuilds the rows when the banners differ from those shown (an
    // expired entry counts as no banner); the old buttons go after the
    // frame. The height then fits the title and the rows.
    void setBanners(const std::vector<eStdPointer<eSoldierBanner>>& list,
                    const std::function<void(const eStdPointer<eSoldierBanner>&)>& action);

    const std::vector<eStdPointer<eSoldierBanner>>& banners() const { return mBanners; }
    eWidget* rowsWidget() const { return mRowsWidget; }
    eLabel* titleLabel() const { return mTitleLabel; }

private:
    std::vector<eStdPointer<eSoldierBanner>> mBanners;
    eWidget* mRowsWidget = nullptr;
    eLabel* mTitleLabel = nullptr;
};

// The military advisor: a scrolling column of the viewed city's banners
// abroad, in the field and at home, each list shown only when it holds a
// banner; a click on a banner selects it alone and centres the view on it.
// Under the lists a strip of three orders: send the field banners home or
// call the home banners out, a caption, and man or unman the towers. The
// more-info button opens the details of the city's forces.
class eMilitaryDataWidget : public eDataWidget {
public:
    using eDataWidget::eDataWidget;

    void initialize() override;
    // The details of the viewed city's forces over the game view.
    void openMoreInfo() override;
    // Reads the viewed city's banners and towers into the lists and the
    // strip's buttons.
    void updateForces();

    eViewModeButton* viewModeButton() const { return mViewModeButton; }
    eScrollWidget* scrollWidget() const { return mScrollWidget; }
    eWidget* forcesColumn() const { return mForcesColumn; }
    eForcesWidget* abroadForces() const { return mAbroadForces; }
    eForcesWidget* fieldForces() const { return mFieldForces; }
    eForcesWidget* homeForces() const { return mHomeForces; }
    eMicroButton* forcesButton() const { return mForcesButton; }
    eMicroButton* middleButton() const { return mMiddleButton; }
    eMicroButton* towersButton() const { return mTowersButton; }

protected:
    void updateData() override { updateForces(); }

private:
    // The action of a strip button on the city with the id: act on the
    // city when it still exists, then read the forces again.
    std::function<void()> cityAction(eCityId city, const std::function<void(eBoardCity&)>& act);

    eViewModeButton* mViewModeButton = nullptr;
    eScrollWidget* mScrollWidget = nullptr;
    eWidget* mForcesColumn = nullptr;
    eForcesWidget* mAbroadForces = nullptr;
    eForcesWidget* mFieldForces = nullptr;
    eForcesWidget* mHomeForces = nullptr;
    eMicroButton* mForcesButton = nullptr;
    eMicroButton* mMiddleButton = nullptr;
    eMicroButton* mTowersButton = nullptr;
};

// The icon of a banner type in the interface textures of the size: for an
// Atlantean city's hoplites, horsemen and rock throwers entries 2, 0 and 1
// of its own three icons; else entries 1, 0, 2, 4 and 5 of the seventeen
// unit icons for types 0 to 4, entry 0 for any other type. None before the
// textures are loaded.
std::shared_ptr<eTexture> bannerTypeIcon(int uiSize, eBannerType type, bool atlantean);
// The flag picture of a banner id: entry id modulo the number of flag
// pictures (never negative); none while there are none.
std::shared_ptr<eTexture> bannerFlagPicture(int uiSize, int bannerId);
// The banner's icon as the military lists show it: by its type and its
// owner city being Atlantean.
std::shared_ptr<eTexture> bannerIcon(int uiSize, const eSoldierBanner& banner);
// A copy of the banners that holds them while orders run: calling a banner
// out may take it off the board when it has neither a count nor soldiers.
std::vector<std::shared_ptr<eSoldierBanner>> heldBanners(
    const std::vector<eSoldierBanner*>& banners);
