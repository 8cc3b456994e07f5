/*
 * Shows a city's trade in three layers: the panel hands each of the city's two lists to a list
 * widget, which passes it to a box that makes the rows. Sizes travel back the other way: the box
 * takes its height from the rows, the list widget refits around it, and the panel stacks both
 * lists from its bottom edge. The panel has to be initialized before a city is set, since setCity
 * does nothing without the lists.
 */
#include "ui/game/eworldgoodswidget.h"

#include "campaign/eworldcity.h"
#include "text/egametexts.h"
#include "ui/ebutton.h"
#include "ui/elabel.h"
#include "ui/game/eworldtextures.h"

namespace {

int interfaceMultiplier(const eWidget& w) {
    int index = 0;
    int k = 1;
    w.interfaceSizeIndices(index, k);
    return k;
}

// A fitted label in the tiny font, added to parent.
eLabel* tinyLabel(eWidget& parent, const std::string& text) {
    auto* const l = new eLabel(parent.window());
    l->setTinyFontSize();
    l->setText(text);
    l->fitContent();
    parent.addWidget(l);
    return l;
}

} // namespace

void eTradeTypesWidget::setTypes(int playerId, const std::vector<eResourceTrade>& goods) {
    // With a multiplier of 2 a row is 24 high, and three goods make the box 72 high.
    const int h = 12 * interfaceMultiplier(*this);
    setHeight(static_cast<int>(goods.size()) * h);
    // Has to come before the loop, or the new rows would be deleted with the old ones.
    deleteChildrenLater();
    const int uiSize = resolution().uiSize();
    for(size_t i = 0; i < goods.size(); i++) {
        const eResourceTrade& g = goods[i];
        auto* const row = new eWidget(window());
        row->setNoPadding();
        // Half a row height stays free on each side: in a box 150 wide with rows of 24, the row
        // starts at 12 and is 126 wide.
        row->move(h / 2, static_cast<int>(i) * h);
        row->resize(width() - h, h);
        addWidget(row);

        auto* const icon = new eLabel(window());
        icon->setNoPadding();
        icon->setTexture(eResourceType::icon(uiSize, g.type));
        icon->fitContent();
        row->addWidget(icon);
        icon->align(eAlignment::left | eAlignment::vcenter);

        eLabel* const name = tinyLabel(*row, eResourceType::name(g.type));
        name->align(eAlignment::left | eAlignment::vcenter);
        // Moves the name from the left edge, where align put it, to the end of the icon.
        name->setX(icon->width());

        const auto used = g.used.find(playerId);
        // A player without an entry has traded nothing, so a limit of 12 reads "0/12".
        const int traded = used == g.used.end() ? 0 : used->second;
        eLabel* const amount = tinyLabel(*row, std::to_string(traded) + "/" + std::to_string(g.max));
        amount->align(eAlignment::right | eAlignment::vcenter);
    }
}

void eWorldTradeWidget::initialize(const std::string& title) {
    setWidth(75 * interfaceMultiplier(*this));
    mTitle = new eLabel(window());
    mTitle->setHalfPadding();
    mTitle->setSmallFontSize();
    mTitle->setText(title);
    mTitle->fitContent();
    addWidget(mTitle);
    mTitle->align(eAlignment::hcenter | eAlignment::top);
    mRows = new eTradeTypesWidget(window());
    mRows->setType(2);
    mRows->move(0, mTitle->height());
    // The rows take their width from the box, so it is set before any goods arrive; the height
    // follows in setTypes.
    mRows->resize(width(), 0);
    addWidget(mRows);
    setNoPadding();
    fitContent();
}

void eWorldTradeWidget::setTitle(const std::string& title) {
    if(!mTitle) return;
    mTitle->setText(title);
    mTitle->fitContent();
    // The new text may be wider or narrower, so the title is centred again.
    mTitle->align(eAlignment::hcenter | eAlignment::top);
}

void eWorldTradeWidget::setGoods(int playerId, const std::vector<eResourceTrade>* goods) {
    // Points into the caller's list without owning it, so that list must outlive its use here.
    mGoods = goods;
    if(mRows) mRows->setTypes(playerId, goods ? *goods : std::vector<eResourceTrade>());
    // With y at 100 and a height of 80 the bottom is 180; after shrinking to 50 the widget moves
    // to 130.
    const int bottom = y() + height();
    fitContent();
    setY(bottom - height());
}

void eWorldGoodsWidget::initialize() {
    mTitle = new eLabel(window());
    mTitle->setSmallFontSize();
    mTitle->setHalfPadding();
    mTitle->setText(gameText(47, 6));
    mTitle->fitContent();
    addWidget(mTitle);
    mTitle->align(eAlignment::hcenter | eAlignment::top);

    // The caption wears the pictures of the back-to-city button.
    mCaption = eButton::createButtonFromTextures(worldInterfaceTextures(*this).worldMenuButton1,
                                                 window(), this);
    auto* const captionText = new eLabel(window());
    captionText->setSmallFontSize();
    captionText->setText(gameText(47, 7));
    captionText->fitContent();
    mCaption->addWidget(captionText);
    captionText->align(eAlignment::center);
    mCaption->align(eAlignment::hcenter);
    mCaption->setY(mTitle->y() + mTitle->height());

    mBuys = new eWorldTradeWidget(window());
    mBuys->initialize(gameText(47, 1));
    addWidget(mBuys);
    mSells = new eWorldTradeWidget(window());
    mSells->initialize(gameText(47, 2));
    addWidget(mSells);
    layoutLists();
}

void eWorldGoodsWidget::layoutLists() {
    // In a panel 400 high, a sells list of 100 starts at 300 and a buys list of 60 at 240. The
    // sells list goes first because the other is placed from it.
    mSells->setY(height() - mSells->height());
    mBuys->setY(mSells->y() - mBuys->height());
}

void eWorldGoodsWidget::setCity(const std::shared_ptr<eWorldCity>& city) {
    if(!mBuys || !mSells) return;
    // The amounts are counted for the player id held at this moment; a later setPlayerId does not
    // refresh the rows.
    mBuys->setGoods(mPlayerId, city ? &city->buys() : nullptr);
    mSells->setGoods(mPlayerId, city ? &city->sells() : nullptr);
    // The lists of a home city are filled like those of others and only hidden.
    const bool shown = city && !city->isHome();
    const bool buys = shown && !city->buys().empty();
    const bool sells = shown && !city->sells().empty();
    mBuys->setVisible(buys);
    mSells->setVisible(sells);
    mTitle->setVisible(buys || sells);
    mCaption->setVisible(buys || sells);
    // Needed again because setGoods changed the heights. A hidden list still keeps its place in
    // the stack.
    layoutLists();
    if(!city) return;
    const bool rival = city->isRival();
    mBuys->setTitle(gameText(47, rival ? 3 : 1));
    mSells->setTitle(gameText(47, rival ? 4 : 2));
}
