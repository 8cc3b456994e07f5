#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "board/ecityid.h"
#include "board/eresourcetype.h"
#include "ui/game/eclosabledialog.h"

class eBoardCitySwitchButton;
class eFramedButtonWithIcon;
class eLabel;
class eWorldBoard;
class eWorldCity;

// What the player may ask of a world city: one of the goods it sells or
// drachmas, military aid for one of the player's cities, or a strike on a
// rival. What is offered follows what the city is to the player, its
// attitude and its army's strength; where a request cannot be made a line
// of text says why. The dialog only chooses: its actions belong to the
// caller, which also closes it.
class eRequestDialog : public eClosableDialog {
public:
    using eRequestGoods = std::function<void(eCityId, eResourceType)>;
    using eRequestTroops = std::function<void(eCityId)>;
    using eChooseStrikeTarget = std::function<void()>;

    using eClosableDialog::eClosableDialog;

    // The goods and aid requests are made for the player's city the switch
    // shows (the first one at the start). Without any city of the player
    // on the world there is nothing to ask for: a line says so.
    void initialize(const std::shared_ptr<eWorldCity>& city, eWorldBoard* world,
                    const eRequestGoods& requestGoods, const eRequestTroops& requestTroops,
                    const eChooseStrikeTarget& chooseStrikeTarget, int player);

    // The city the requests are for; -1 without one.
    eCityId chosenCity() const { return mChosen ? *mChosen : -1; }
    eLabel* titleLabel() const { return mTitle; }
    // Null with fewer than two cities of the player.
    eBoardCitySwitchButton* citySwitch() const { return mSwitch; }
    // One per good, drachmas last; empty when the goods show as lines.
    const std::vector<eFramedButtonWithIcon*>& goodsButtons() const { return mGoodsButtons; }
    const std::vector<eResourceType>& goods() const { return mGoods; }
    // Null unless the military requests can be made.
    eFramedButtonWithIcon* aidButton() const { return mAidButton; }
    eFramedButtonWithIcon* strikeButton() const { return mStrikeButton; }
    // Every line of text below the title, in order.
    const std::vector<eLabel*>& lines() const { return mLines; }

private:
    std::shared_ptr<eCityId> mChosen;
    eLabel* mTitle = nullptr;
    eBoardCitySwitchButton* mSwitch = nullptr;
    std::vector<eFramedButtonWithIcon*> mGoodsButtons;
    std::vector<eResourceType> mGoods;
    eFramedButtonWithIcon* mAidButton = nullptr;
    eFramedButtonWithIcon* mStrikeButton = nullptr;
    std::vector<eLabel*> mLines;
};
