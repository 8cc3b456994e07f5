/*
 * Shows a city's paid or demanded tribute as an amount and a resource button and writes each
 * change straight into the city. A small helper hides which of the two tributes is meant, so the
 * callbacks are the same for both.
 */
#include "ui/editor/etributesettingswidget.h"

#include "campaign/eworldcity.h"
#include "ui/editor/eresourcebutton.h"
#include "ui/evaluewidgets.h"

namespace {
// Reads and writes one of the two tributes of a city.
struct eTribute {
    // Shared ownership keeps the city alive as long as a button's callback holds a copy of the
    // helper.
    std::shared_ptr<eWorldCity> city;
    bool demanded;

    eResourceType type() const { return demanded ? city->demandType() : city->tributeType(); }
    int count() const { return demanded ? city->demandCount() : city->tributeCount(); }
    // Type and count are written together, so a caller that changes one passes the present value
    // of the other.
    void set(eResourceType t, int n) const {
        if(demanded) city->setDemand(t, n);
        else city->setTribute(t, n);
    }
};
} // namespace

void eTributeSettingsWidget::initialize(const std::shared_ptr<eWorldCity>& city, bool demanded) {
    if(!city) return;
    setType(1);
    const int p = padding();
    const eTribute tribute{city, demanded};

    auto* const inner = new eWidget(window());
    inner->setNoPadding();
    inner->move(2 * p, 2 * p);
    addWidget(inner);
    // The editor holds the inner widget at (2p, 2p) with 2p beyond it.
    const auto fit = [this, inner, p]() {
        inner->fitContent();
        // With p = 5 an inner widget of 200 by 40 at (10, 10) makes the editor 220 by 60.
        resize(inner->width() + inner->x() + 2 * p, inner->height() + inner->y() + 2 * p);
    };

    auto* const amount = new eValueButton(window());
    amount->initialize(1, 9999);
    amount->setValue(tribute.count());
    // The type is read from the city at each change, so a resource picked in the meantime is kept.
    amount->setValueChangeAction([tribute](int v) { tribute.set(tribute.type(), v); });
    inner->addWidget(amount);

    auto* const resource = new eResourceButton(window());
    resource->initialize(
        [tribute, fit](eResourceType t) {
            tribute.set(t, tribute.count());
            // Another resource can change the button's width, so the frame is fitted again.
            fit();
        },
        eResourceType::allBasic | eResourceType::drachmas, false, false);
    resource->setResource(tribute.type());
    inner->addWidget(resource);

    inner->stackHorizontally(0);
    fit();
}
