/*
 * Lays out an agora's six goods buttons in a grid three wide and lets a press switch a vendor's
 * deliveries on or off. The panel creates the buttons, and each button builds its own name, stock
 * row and state line. A press looks the vendor up again on the agora and then has the button redo
 * its state line, so the text follows the change at once. The buttons keep no vendor pointer, so a
 * vendor may come or go while the panel is open.
 */
#include "ui/game/eagorainfowidget.h"

#include <string>

#include "board/estdpointer.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/agoras/evendor.h"
#include "buildings/ebuildingtype.h"
#include "text/egametexts.h"
#include "ui/elabel.h"

namespace {

// The stock of the first vendor selling exactly the resource, 0 without.
int vendorStock(const eAgoraBase* agora, eResourceType resource) {
    const eVendor* const vendor = agora->vendor(resource);
    return vendor ? vendor->units() : 0;
}

eLabel* agoraSmallLabel(eMainWindow* window, const std::string& text) {
    auto* const label = new eLabel(window);
    label->setSmallFontSize();
    label->setHalfPadding();
    label->setText(text);
    label->fitContent();
    return label;
}

}  // namespace

void eAgoraInfoWidget::initialize(eAgoraBase* agora) {
    eInfoWidget::initialize(buildingName(agora));
    eWidget* const central = addCentralWidget();
    eEmployingBuildingInfoWidget::initialize(agora);

    // The sixth good depends on the agora: chariots in an atlantean one, horses in any other.
    const eResourceType last =
        agora->atlantean() ? eResourceType::chariot : eResourceType::horse;
    const eResourceType resources[6] = {eResourceType::food,   eResourceType::fleece,
                                        eResourceType::oliveOil, eResourceType::wine,
                                        eResourceType::armor,  last};
    const int pad = padding();
    // The press actions hold the agora weakly because it may be gone by the time a button is
    // pressed.
    const eStdPointer<eAgoraBase> weak(agora);
    for(int i = 0; i < 6; i++) {
        const eResourceType resource = resources[i];
        auto* const button = new eAgoraButton(window());
        button->initialize(agora, resource);
        central->addWidget(button);
        // Index 4, armor, lands in column 1 of row 1.
        const int column = i % 3;
        const int row = i / 3;
        button->move(column * (button->width() + 2 * pad), row * (button->height() + 2 * pad));
        button->setPressAction([weak, button, resource]() {
            eAgoraBase* const a = weak.get();
            if(!a) return;
            eVendor* const vendor = a->vendor(resource);
            if(!vendor) return;
            vendor->setAcceptingDeliveries(!vendor->acceptingDeliveries());
            button->updateStatus(a, resource);
        });
    }
}

void eAgoraButton::initialize(eAgoraBase* agora, eResourceType resource) {
    const double s = interfaceScale();
    eMainWindow* const w = window();
    auto* const body = new eWidget(w);
    body->setNoPadding();
    body->resize(static_cast<int>(123 * s), static_cast<int>(80 * s));

    eLabel* const name = agoraSmallLabel(w, eResourceType::name(resource));
    body->addWidget(name);
    name->move(0, 0);

    auto* const stockRow = new eWidget(w);
    stockRow->setNoPadding();
    auto* const icon = new eLabel(w);
    icon->setHalfPadding();
    icon->setTexture(eResourceType::icon(resolution().uiSize(), resource));
    icon->fitContent();
    stockRow->addWidget(icon);
    icon->move(0, 0);
    eLabel* const stock = agoraSmallLabel(w, std::to_string(vendorStock(agora, resource)));
    stockRow->addWidget(stock);
    stock->move(icon->width(), 0);
    // The row is fitted before its height is used to place the state line below it.
    stockRow->fitContent();
    body->addWidget(stockRow);
    stockRow->move(0, name->height());

    mStatusLabel = new eLabel(w);
    mStatusLabel->setSmallFontSize();
    mStatusLabel->setHalfPadding();
    updateStatus(agora, resource);
    body->addWidget(mStatusLabel);
    mStatusLabel->move(0, stockRow->y() + stockRow->height());

    addWidget(body);
    body->move(static_cast<int>(5 * s), static_cast<int>(5 * s));
    // At scale 1.5 the body is 184 x 120, as 184.5 is cut off, and the button 199 x 135.
    resize(static_cast<int>(body->width() + 10 * s), static_cast<int>(body->height() + 10 * s));
}

// Deliveries switched off win over stock, so a vendor that still holds goods but accepts none
// shows text 11. Colour style 0 marks the stocked state; the other three states use style 1.
void eAgoraButton::updateStatus(eAgoraBase* agora, eResourceType resource) {
    if(!mStatusLabel) return;
    const eVendor* const vendor = agora->vendor(resource);
    int index = 10;
    int style = 1;
    if(vendor && !vendor->acceptingDeliveries()) {
        index = 11;
    } else if(vendor && vendorStock(agora, resource) != 0) {
        index = 17;
        style = 0;
    } else if(vendor) {
        index = 12;
    }
    mStatusLabel->setColourStyle(style);
    mStatusLabel->setText(gameText(97, index));
    mStatusLabel->fitContent();
}
