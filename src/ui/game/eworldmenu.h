#pragma once

#include <functional>
#include <memory>

#include "ui/elabel.h"

class eButton;
class eWorldBoard;
class eWorldCity;
class eWorldGoodsWidget;
class eWorldTributeWidget;

// The side panel of the world screen for the city selected on the world
// map: its name, what it is to the player, its leader and attitude, the
// goods it trades with this year's amounts, the tribute it pays, five
// action buttons (request, fulfil, gift, raid, conquer or reinforce) whose
// actions the owner gives, and a button back to the city view. Every child
// sits at a fixed place over the world-side picture; the colony choice
// uses a menu without actions as the frame of its title.
class eWorldMenu : public eLabel {
public:
    using eAction = std::function<void()>;

    explicit eWorldMenu(eMainWindow* window);

    // Builds the children; any action may be empty. A menu that is not
    // interactive has no back button and shows no prompt.
    void initialize(const eAction& request, const eAction& fulfil, const eAction& gift,
                    const eAction& raid, const eAction& conquer, bool interactive);

    // Needed before a city is selected: its human player and editor flag.
    void setWorldBoard(eWorldBoard* world) { mWorldBoard = world; }
    eWorldBoard* worldBoard() const { return mWorldBoard; }

    // Selects a city, or none with an empty pointer, and shows it.
    void setCity(const std::shared_ptr<eWorldCity>& city);
    const std::shared_ptr<eWorldCity>& city() const { return mCity; }
    // The name, relationship, leader and attitude lines of the city.
    void updateTexts();
    // Which action buttons the city allows.
    void updateButtons();

    bool interactive() const { return mInteractive; }
    // The prompt shown without a city; the world screen also writes there.
    eLabel* infoLabel() const { return mInfoLabel; }
    eLabel* relationshipLabel() const { return mRelationshipLabel; }
    eLabel* nameLabel() const { return mNameLabel; }
    eLabel* leaderLabel() const { return mLeaderLabel; }
    eLabel* attitudeLabel() const { return mAttitudeLabel; }
    eWorldGoodsWidget* goodsWidget() const { return mGoods; }
    eWorldTributeWidget* tributeWidget() const { return mTribute; }
    eButton* requestButton() const { return mRequestButton; }
    eButton* fulfilButton() const { return mFulfilButton; }
    eButton* giftButton() const { return mGiftButton; }
    eButton* raidButton() const { return mRaidButton; }
    eButton* conquerButton() const { return mConquerButton; }
    // Null for a menu that is not interactive.
    eButton* backButton() const { return mBackButton; }

private:
    // True while the world is being edited: the buttons then do nothing.
    bool editing() const;

    eWorldBoard* mWorldBoard = nullptr;
    eLabel* mInfoLabel = nullptr;
    eLabel* mRelationshipLabel = nullptr;
    eLabel* mNameLabel = nullptr;
    eLabel* mLeaderLabel = nullptr;
    eLabel* mAttitudeLabel = nullptr;
    eWorldGoodsWidget* mGoods = nullptr;
    eWorldTributeWidget* mTribute = nullptr;
    eButton* mRequestButton = nullptr;
    eButton* mFulfilButton = nullptr;
    eButton* mGiftButton = nullptr;
    eButton* mRaidButton = nullptr;
    eButton* mConquerButton = nullptr;
    eButton* mBackButton = nullptr;
    std::shared_ptr<eWorldCity> mCity;
    bool mInteractive = true;
};
