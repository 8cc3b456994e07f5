/*
 * Shows one city's tribute as a caption with an icon and amount, or as a single note laid over the
 * same space. initialize builds the four labels, and setCity then switches which of them are
 * visible, working out the city's standing through eWorldCityTerms. A city that fits none of the
 * cases leaves the panel blank.
 */
#include "ui/game/eworldtributewidget.h"

#include "campaign/eworldcity.h"
#include "text/egametexts.h"
#include "ui/elabel.h"
#include "ui/game/eworldcityterms.h"

void eWorldTributeWidget::initialize() {
    mCaption = new eLabel(window());
    mCaption->setTinyFontSize();
    mCaption->setNoPadding();
    mCaption->setText(gameText(44, 320));
    mCaption->fitContent();
    addWidget(mCaption);
    mCaption->align(eAlignment::hcenter | eAlignment::top);

    mIcon = new eLabel(window());
    mIcon->setNoPadding();
    mIcon->move(0, mCaption->height());
    addWidget(mIcon);

    mAmount = new eLabel(window());
    mAmount->setTinyFontSize();
    mAmount->setNoPadding();
    mAmount->move(0, mCaption->height());
    addWidget(mAmount);

    mNote = new eLabel(window());
    mNote->setTinyFontSize();
    mNote->setNoPadding();
    mNote->resize(width(), height());
    mNote->setLineAlignment(eAlignment::hcenter);
    mNote->setWrapWidth(width());
    mNote->setText(gameText(44, 323));
    addWidget(mNote);
    mNote->hide();
}

void eWorldTributeWidget::setCity(const std::shared_ptr<eWorldCity>& city) {
    // The note is the last label initialize makes, so once it is set the other three are set too.
    if(!mNote) return;
    // Start from a blank panel: the early returns and the unmatched cases below then show nothing
    // of the previous city.
    for(eLabel* const l : {mCaption, mIcon, mAmount, mNote}) l->hide();
    if(!city) return;
    // Which player owns the city does not matter here.
    const eWorldCityTerms terms(*city, -1);
    if(terms.boardColony) return;
    const auto note = [this](int index) {
        mNote->setText(gameText(44, index));
        mNote->show();
    };
    if(terms.distant) {
        note(325);
    } else if(terms.subject) {
        const eResourceType type = city->tributeType();
        mIcon->setTexture(eResourceType::icon(resolution().uiSize(), type));
        mIcon->fitContent();
        mAmount->setText(std::to_string(city->tributeCount()) + " " + eResourceType::name(type) +
                         " " + gameText(44, 322));
        mAmount->fitContent();
        // The icon's width follows the good's texture, so the amount can be placed only after the
        // icon is fitted.
        mAmount->setX(mIcon->x() + mIcon->width());
        for(eLabel* const l : {mCaption, mIcon, mAmount}) l->show();
    } else if(city->type() == eWorldCityType::foreignCity &&
              city->relationship() == eWorldCityRelationship::ally) {
        note(323);
    } else if(city->isRival()) {
        note(324);
    }
}
