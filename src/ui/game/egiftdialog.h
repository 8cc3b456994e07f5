#pragma once

#include <functional>
#include <map>
#include <memory>

#include "board/ecityid.h"
#include "board/eresourcetype.h"
#include "ui/game/eclosabledialog.h"

class eBoardCitySwitchButton;
class eGameBoard;
class eLabel;
class eWorldCity;

// The goods a gift may be made of, in offer order: drachmas, then the
// goods in bit order; only goods with a portion of their own (a good
// without a unit size cannot be given in portions).
std::vector<eResourceType> giftableResources();

// The head both gift dialogs open with: the dialog framed with frame type
// 1, a content column placed (t, t / 2) in (t = 20 at scale 1) and, first
// in it, the title naming the target city (none without one). Returns the
// column; title receives the title's label.
eWidget* giftDialogHead(eFramedWidget* dialog, const eWorldCity* target, eLabel*& title);

// The choice of a good to give a world city: for one of the player's
// board cities at a time (a switch chooses which with two or more), the
// goods that city holds at least one portion of. Choosing one calls the
// chosen action with the good and the giving city's id.
class eGiftDialog : public eClosableDialog {
public:
    using eChosen = std::function<void(eResourceType, eCityId)>;

    using eClosableDialog::eClosableDialog;

    void initialize(const std::shared_ptr<eWorldCity>& target, const eChosen& chosen,
                    eGameBoard* board);

    eLabel* titleLabel() const { return mTitle; }
    // Null with fewer than two giving cities.
    eBoardCitySwitchButton* citySwitch() const { return mSwitch; }
    // The goods row of each giving city: its buttons, or the line saying
    // there is nothing to give.
    const std::map<eCityId, eWidget*>& rows() const { return mRows; }
    // The giving city whose row shows; -1 without one.
    eCityId shownCity() const;

private:
    std::shared_ptr<eWorldCity> mTarget;
    eLabel* mTitle = nullptr;
    eBoardCitySwitchButton* mSwitch = nullptr;
    std::map<eCityId, eWidget*> mRows;
};
