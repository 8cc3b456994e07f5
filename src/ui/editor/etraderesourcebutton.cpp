/*
 * Builds one row of limit, good and remove button and passes their events on to the owner's
 * callbacks. It keeps no copy of the values: the owner reads them from the two value widgets.
 */
#include "ui/editor/etraderesourcebutton.h"

#include "ui/ebutton.h"
#include "ui/editor/eresourcebutton.h"
#include "ui/evaluewidgets.h"

void eTradeResourceButton::initialize(eResourceType type, int count,
                                      const std::function<void()>& changed,
                                      const std::function<void()>& remove) {
    setNoPadding();
    mValueButton = new eValueButton(window());
    // The limit cannot reach 0, so a trade is ended with the remove button.
    mValueButton->initialize(1, 99);
    mValueButton->setValueChangeAction([changed](int) {
        if(changed) changed();
    });
    addWidget(mValueButton);

    mResourceButton = new eResourceButton(window());
    mResourceButton->initialize(
        [this, changed](eResourceType) {
            // The button fits itself to the new name: the remove button
            // moves along instead of being covered.
            layOut();
            // The row is laid out before the owner hears of the change, so the owner finds its
            // final size.
            if(changed) changed();
        },
        eResourceType::allBasic, false, false);
    addWidget(mResourceButton);

    auto* const removeButton = new eCancelButton(window());
    removeButton->setPressAction([remove]() {
        if(remove) remove();
    });
    // Added last on purpose: layOut finds the remove button as the last child.
    addWidget(removeButton);

    mResourceButton->setResource(type);
    mValueButton->setValue(count);
    layOut();
}

void eTradeResourceButton::layOut() {
    stackHorizontally(0);
    fitContent();
    eWidget* const removeButton = children().back();
    // Needs the height fitContent has just set: a button 20 high in a row 40 high gets y = 10.
    removeButton->setY((height() - removeButton->height()) / 2);
}
