#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "board/ecityid.h"
#include "board/eresourcetype.h"
#include "ui/game/eclosabledialog.h"

class eFramedButtonWithIcon;
class eGameBoard;
class eLabel;
class eWorldCity;

// The choice of how much of a good to give: one, two or three portions,
// as far as the giving city holds them when the dialog opens. Choosing one
// calls the chosen action with the good, the amount and the giving city.
class eGiftSizeDialog : public eClosableDialog {
public:
    using eChosen = std::function<void(eResourceType, int, eCityId)>;

    using eClosableDialog::eClosableDialog;

    void initialize(eResourceType type, const std::shared_ptr<eWorldCity>& target,
                    const eChosen& chosen, eGameBoard* board, eCityId cityId);

    eLabel* titleLabel() const { return mTitle; }
    // The amounts offered, smallest first, and their buttons.
    const std::vector<int>& sizes() const { return mSizes; }
    const std::vector<eFramedButtonWithIcon*>& buttons() const { return mButtons; }

private:
    std::shared_ptr<eWorldCity> mTarget;
    eLabel* mTitle = nullptr;
    std::vector<int> mSizes;
    std::vector<eFramedButtonWithIcon*> mButtons;
};
