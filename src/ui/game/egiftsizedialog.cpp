#include "ui/game/egiftsizedialog.h"

#include <cmath>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/etexthelpers.h"
#include "campaign/eworldcity.h"
#include "events/egameevent.h"
#include "text/egametexts.h"
#include "ui/eframedbuttonwithicon.h"
#include "ui/elabel.h"

void eGiftSizeDialog::initialize(eResourceType type, const std::shared_ptr<eWorldCity>& target,
                                 const eChosen& chosen, eGameBoard* board, eCityId cityId) {
    mTarget = target;
    setType(1);
    const double s = interfaceScale();
    const int t = static_cast<int>(std::lround(20 * s));
    auto* const content = new eWidget(window());
    content->setPadding(0);
    content->move(t, t / 2);
    addWidget(content);

    mTitle = new eLabel(window());
    std::string title = gameText(41, 0);
    replaceFirst(title, "[city_name]", target ? target->name() : std::string());
    mTitle->setTinyFontSize();
    mTitle->setSmallPadding();
    mTitle->setText(title);
    mTitle->fitContent();
    content->addWidget(mTitle);

    const int u = resourceUnitSize(type);
    const eBoardCity* const city = board ? board->boardCity(cityId) : nullptr;
    const int stock = city ? city->resourceCount(type) : 0;
    // A good without a portion of its own offers nothing: no gift of 0.
    for(int i = 1; u > 0 && i <= 3; i++) {
        const int size = i * u;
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
        mSizes.push_back(size);
        mButtons.push_back(b);
    }

    content->stackVertically();
    content->fitContent();
    fitContent();
    mTitle->align(eAlignment::hcenter);
}
