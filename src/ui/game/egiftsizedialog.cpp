/*
 * Offers one to three portions of a good, as far as the giving city's stock covers them, and
 * passes the choice to the caller's action. The stock is read once, while the buttons are built;
 * pressing a button reports the amount and takes nothing from the city here.
 */
#include "ui/game/egiftsizedialog.h"

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/etexthelpers.h"
#include "campaign/eworldcity.h"
#include "events/egameevent.h"
#include "text/egametexts.h"
#include "ui/eframedbuttonwithicon.h"
#include "ui/elabel.h"
#include "ui/game/egiftdialog.h"

void eGiftSizeDialog::initialize(eResourceType type, const std::shared_ptr<eWorldCity>& target,
                                 const eChosen& chosen, eGameBoard* board, eCityId cityId) {
    mTarget = target;
    eWidget* const content = giftDialogHead(this, target.get(), mTitle);

    const int u = resourceUnitSize(type);
    const eBoardCity* const city = board ? board->boardCity(cityId) : nullptr;
    const int stock = city ? city->resourceCount(type) : 0;
    // A good without a portion of its own offers nothing: no gift of 0.
    for(int i = 1; u > 0 && i <= 3; i++) {
        const int size = i * u;
        // Sizes grow with i, so the first one above the stock ends the loop: with a unit of 4 and
        // a stock of 9, 4 and 8 are offered and 12 is not.
        if(size > stock) break;
        std::string text = gameText(41, 21 + i);
        replaceFirst(text, "[amount]", std::to_string(size));
        replaceFirst(text, "[item]", eResourceType::namePlural(type));
        auto* const b = new eFramedButtonWithIcon(window());
        b->initialize(type, text);
        b->setPressAction([chosen, type, size, cityId]() {
            if(chosen) chosen(type, size, cityId);
        });
        content->addWidget(b);
        // Both lists grow together, so an amount and its button share an index.
        mSizes.push_back(size);
        mButtons.push_back(b);
    }

    content->stackVertically();
    content->fitContent();
    fitContent();
    mTitle->align(eAlignment::hcenter);
}
