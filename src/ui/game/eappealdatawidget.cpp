/*
 * Shows the viewed city's monuments as a scrolling column of buttons, grouped by commemorative
 * kind and by god. The panel is built once with an empty column; each data update then compares
 * the city's list with the monuments last shown and rebuilds the column when they differ.
 * mMonuments is the shared state: it is refilled first, and both kinds of group are then gathered
 * from it. Each non-empty group becomes one button that carries the tiles and the monuments
 * themselves.
 */
#include "ui/game/eappealdatawidget.h"

#include <algorithm>
#include <map>
#include <string>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/etexthelpers.h"
#include "buildings/aesthetics/ecommemorative.h"
#include "buildings/aesthetics/egodmonument.h"
#include "characters/gods/egodtype.h"
#include "text/egametexts.h"
#include "ui/elabel.h"
#include "ui/escrollwidget.h"
#include "ui/game/emonumentbutton.h"
#include "ui/game/eviewmodebutton.h"

namespace {
// The commemorative kinds in the order of their buttons' names.
constexpr int kCommemorativeNames[9] = {5, 7, 10, 13, 8, 11, 6, 9, 12};
} // namespace

int commemorativeNameText(int kind) {
    return kind >= 0 && kind < 9 ? kCommemorativeNames[kind] : -1;
}

void eAppealDataWidget::initialize() {
    mViewModeButton = addViewModeButton(17, 23);
    eDataWidget::initialize();

    eMainWindow* const w = window();
    eWidget* const inner = innerWidget();
    const int iw = inner->width();
    const int g = spacing();

    // Every line of the panel a spacing apart.
    auto* const title = new eLabel(w);
    title->setNoPadding();
    title->setVerySmallFontSize();
    // The wrap width is set before the text is fitted, so the fitted height counts the wrapped
    // lines.
    wrapPanelText(*title, iw, g);
    title->setLineAlignment(eAlignment::hcenter);
    title->setText(gameText(133, 1));
    title->fitContent();
    inner->addWidget(title);

    // The column scrolls in the rest of the panel rather than spilling
    // over its frame.
    mMonumentsScroll = new eScrollWidget(w);
    mMonumentsScroll->setNoPadding();
    inner->addWidget(mMonumentsScroll);
    // Stacking comes before the no-monuments text is added, so that text takes no place in the
    // stack; it is laid over the top of the scroll area instead.
    inner->stackVertically(g);
    title->align(eAlignment::hcenter);
    mMonumentsScroll->resize(iw, std::max(0, inner->height() - mMonumentsScroll->y()));
    mMonumentsWidget = new eWidget(w);
    mMonumentsWidget->setNoPadding();
    mMonumentsWidget->resize(iw, 0);
    mMonumentsScroll->setScrollArea(mMonumentsWidget);
    mMonumentsScroll->addScrollButtons();

    mNoMonumentsLabel = new eLabel(w);
    wrapPanelText(*mNoMonumentsLabel, iw, g);
    mNoMonumentsLabel->setLineAlignment(eAlignment::hcenter);
    mNoMonumentsLabel->setColourStyle(2);
    mNoMonumentsLabel->setNoPadding();
    mNoMonumentsLabel->setTinyFontSize();
    mNoMonumentsLabel->setText(gameText(133, 2));
    mNoMonumentsLabel->fitContent();
    inner->addWidget(mNoMonumentsLabel);
    mNoMonumentsLabel->setY(mMonumentsScroll->y());
    mNoMonumentsLabel->align(eAlignment::hcenter);
}

void eAppealDataWidget::updateData() {
    const eBoardCity* const city = viewedBoardCity();
    // Stands in for the list when there is no viewed city, which then reads as a city without
    // monuments.
    static const std::vector<eBuilding*> kNone;
    const std::vector<eBuilding*>& list = city ? city->commemoratives() : kNone;

    // A shown monument that is gone counts as a change even when another
    // now stands at its address.
    bool same = list.size() == mMonuments.size();
    // The lists are compared place by place, so the same monuments in another order also cause a
    // rebuild.
    for(size_t i = 0; same && i < list.size(); i++) {
        same = mMonuments[i].get() && mMonuments[i].get() == list[i];
    }
    if(same) return;

    mNoMonumentsLabel->setVisible(list.empty());
    mMonuments.assign(list.begin(), list.end());
    mMonumentsWidget->deleteChildrenLater();

    for(int kind = 0; kind < 9; kind++) addCommemorativeButton(kind, kCommemorativeNames[kind]);

    // The map's keys give the ascending god order. A monument that is neither a commemorative nor
    // a god monument gets no button.
    std::map<int, std::vector<eBuilding*>> byGod;
    for(const eStdPointer<eBuilding>& m : mMonuments) {
        if(const auto* const g = dynamic_cast<const eGodMonument*>(m.get())) {
            byGod[static_cast<int>(g->god())].push_back(m.get());
        }
    }
    for(const auto& [god, group] : byGod) {
        addMonumentButton(gameText(157, godTextIndex(static_cast<eGodType>(god))), group);
    }

    mMonumentsWidget->stackVertically(spacing());
    int w = 0;
    int h = 0;
    mMonumentsWidget->sizeHint(w, h);
    // The column takes the height of its stacked buttons, and the scroll is updated afterwards so
    // that it works with the new height.
    mMonumentsWidget->setHeight(h + 2 * mMonumentsWidget->padding());
    mMonumentsScroll->updateScroll();
}

void eAppealDataWidget::addCommemorativeButton(int kind, int nameIndex) {
    std::vector<eBuilding*> group;
    for(const eStdPointer<eBuilding>& m : mMonuments) {
        const auto* const c = dynamic_cast<const eCommemorative*>(m.get());
        if(c && c->kind() == kind) group.push_back(m.get());
    }
    addMonumentButton(gameText(133, nameIndex), group);
}

// Text 3 serves a single monument and text 4 several; three of a kind use text 4 with "3" put in
// for the amount.
void eAppealDataWidget::addMonumentButton(const std::string& name, const std::vector<eBuilding*>& group) {
    if(group.empty()) return;
    std::string text = group.size() == 1 ? gameText(133, 3) : gameText(133, 4);
    replaceFirst(text, "[amount]", std::to_string(group.size()));
    replaceFirst(text, "[commemorative_monument]", name);

    // Both lists are filled in the same order, so tile i belongs to monument i. The monuments are
    // passed as eStdPointer because the button can outlast a building.
    std::vector<eTile*> tiles;
    std::vector<eStdPointer<eBuilding>> monuments;
    for(eBuilding* const b : group) {
        tiles.push_back(b->centreTile());
        monuments.emplace_back(b);
    }
    // Wrapped at the panel's width, its lines centred a spacing apart.
    auto* const button = new eMonumentButton(window());
    wrapPanelText(*button, mMonumentsWidget->width(), spacing());
    button->setLineAlignment(eAlignment::hcenter);
    button->initialize(text, tiles, gameWidget(), monuments);
    mMonumentsWidget->addWidget(button);
    button->align(eAlignment::hcenter);
}
