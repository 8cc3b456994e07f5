/*
 * Splits the forces on offer by kind into list widgets, gathers what the player picks in them and
 * hands it to a callback. The lists share one change callback, which rebuilds the stored selection
 * from all of them, and confirming reads that stored selection. The bulk buttons act on the area
 * each list currently shows and then rebuild the selection themselves. Messages are timed by a
 * count of paints instead of a clock: confirming without a banner or hero queues one, and a later
 * paint removes it.
 */
#include "ui/game/eenlistforcesdialog.h"

#include "characters/soldiers/esoldierbanner.h"
#include "text/egametexts.h"
#include "ui/ecentreddialog.h"
#include "ui/eframedbutton.h"
#include "ui/eframedlabel.h"
#include "ui/elabel.h"
#include "ui/evaluewidgets.h"
#include "ui/game/eenlistarea.h"
#include "ui/game/eenlistwidget.h"

// The result is reset before the input is read, so one object can be reused for several calls, but
// out and forces must not be the same object. Null banners are skipped.
void bannersOfType(eEnlistedForces& out, int bannerType, const eEnlistedForces& forces) {
    out = eEnlistedForces();
    for(const auto& b : forces.banners) {
        if(b && static_cast<int>(b->type()) == bannerType) out.banners.push_back(b);
    }
}

namespace {

// Font and text are set before the fit, which measures them. The caller must add the button to a
// widget.
eFramedButton* enlistDialogButton(eMainWindow* window, const std::string& text,
                                  const std::function<void()>& action) {
    auto* const b = new eFramedButton(window);
    b->setRenderBackground(false);
    b->disableUnderline();
    b->setTinyFontSize();
    b->setText(text);
    b->fitContent();
    b->setPressAction(action);
    return b;
}

} // namespace

// Sizes flow from the outside in: dialog, inner area, top and bottom rows, then the lists in the
// height left over. It adds widgets without removing earlier ones, so it is meant to run once,
// after the dialog has its parent.
void eEnlistForcesDialog::initialize(const eEnlistedForces& forces,
                                     const std::vector<eCityId>& cityIds,
                                     const std::vector<std::string>& names,
                                     const std::vector<eHeroType>& heroTypes,
                                     const eAction& action,
                                     const std::vector<eResourceType>& resources) {
    mAction = action;
    mResources = resources;
    setType(1);
    const double s = interfaceScale();
    const int W = static_cast<int>(660 * s);
    const int H = static_cast<int>(540 * s);
    resize(W, H);
    if(eWidget* const p = parent()) move((p->width() - W) / 2, (p->height() - H) / 2);

    // The outer margin is one and a half paddings and the gap half a padding, rounded down: a
    // padding of 15 gives 22 and 7.
    const int g = defaultPadding(s) * 3 / 2;
    const int h = defaultPadding(s) / 2;
    auto* const inner = new eWidget(window());
    inner->setPadding(0);
    inner->move(g, g);
    inner->resize(W - 2 * g, H - 2 * g);
    addWidget(inner);
    const int IW = inner->width();
    const int IH = inner->height();

    // Top row: the city switch, the title and the good to carry off.
    auto* const top = new eWidget(window());
    top->setPadding(0);
    top->setWidth(IW);
    inner->addWidget(top);
    int x0 = g;
    if(names.size() >= 2) {
        mCitySwitch = new eSwitchButton(window());
        mCitySwitch->disableUnderline();
        for(const auto& n : names) mCitySwitch->addValue(n);
        mCitySwitch->fitValues();
        top->addWidget(mCitySwitch);
        mCitySwitch->move(0, 0);
        // The callback keeps its own copy of cityIds, whose reference ends with this call. The
        // index counts names, hence the check against the number of cities. Choices stay in their
        // areas, so the selection needs no rebuild here.
        mCitySwitch->setSwitchAction([this, cityIds](int i) {
            if(i < 0 || i >= static_cast<int>(cityIds.size())) return;
            const eCityId city = cityIds[static_cast<size_t>(i)];
            // The allies are not switched: they answer to the player.
            for(int l = horsemen; l < allies; l++) mLists[static_cast<size_t>(l)]->setCity(city);
        });
        x0 += mCitySwitch->width();
    }
    mTitle = new eLabel(window());
    mTitle->setHalfPadding();
    mTitle->setText(gameText(283, 0));
    mTitle->fitContent();
    top->addWidget(mTitle);
    // The title is centred when it has the right side to itself; with a goods button there it
    // starts at x0, past the switch if there is one.
    if(resources.empty()) mTitle->move((IW - mTitle->width()) / 2, 0);
    else mTitle->move(x0, 0);
    if(!resources.empty()) {
        auto* const group = new eWidget(window());
        group->setPadding(0);
        auto* const label = new eLabel(window());
        label->setSmallFontSize();
        label->setSmallPadding();
        label->setText(gameText(283, 22));
        label->fitContent();
        group->addWidget(label);
        mResourceButton = new eFramedButton(window());
        mResourceButton->setRenderBackground(false);
        mResourceButton->disableUnderline();
        mResourceButton->setSmallPadding();
        mResourceButton->setSmallFontSize();
        mResourceButton->setText(gameText(283, 23));
        mResourceButton->fitContent();
        // The button takes the label's width, and a later choice replaces the text without another
        // fit.
        mResourceButton->setWidth(label->width());
        mResourceButton->setPressAction([this]() { openResourceChoice(); });
        group->addWidget(mResourceButton);
        group->stackHorizontally();
        group->fitContent();
        top->addWidget(group);
        group->move(top->width() - group->width(), 0);
    }
    top->fitHeight();

    // All six are created before the buttons and layout below refer to them; until then the
    // entries are null, which updateSelection and the bulk buttons allow for.
    for(auto& l : mLists) l = new eEnlistWidget(window());

    // Bottom row: cancel, select all, clear, confirm.
    auto* const bottom = new eWidget(window());
    bottom->setPadding(0);
    // Cancelling closes the dialog without running the action.
    mCancelButton = enlistDialogButton(window(), gameText(283, 18), [this]() { deleteLater(); });
    mSelectAllButton = enlistDialogButton(window(), gameText(283, 19), [this]() { selectAll(); });
    mClearButton = enlistDialogButton(window(), gameText(283, 20), [this]() { deselectAll(); });
    mConfirmButton = enlistDialogButton(window(), gameText(283, 21), [this]() { confirm(); });
    int rowHeight = 0;
    for(eFramedButton* const b : {mCancelButton, mSelectAllButton, mClearButton, mConfirmButton}) {
        bottom->addWidget(b);
        rowHeight = std::max(rowHeight, b->height());
    }
    bottom->resize(IW, rowHeight);
    bottom->spreadHorizontally(true);

    // The lists: two halves on the left, four quarters on the right. Every
    // row and column ends flush with its far edge.
    const int L = IH - top->height() - bottom->height() - 2 * h;
    // The lists get the inner height less both rows and two gaps: with 496 inside, rows of 40 and
    // 30 and a gap of 7, L is 412.
    auto* const container = new eWidget(window());
    container->setPadding(0);
    container->resize(IW, L);
    auto* const left = new eWidget(window());
    auto* const right = new eWidget(window());
    for(eWidget* const column : {left, right}) {
        column->setPadding(0);
        column->resize(IW / 2 - h, L);
        container->addWidget(column);
    }
    container->spreadHorizontally(true);
    // The loops depend on the order of eList, which also decides the order from top to bottom.
    for(int l = horsemen; l <= hoplites; l++) {
        eEnlistWidget* const list = mLists[static_cast<size_t>(l)];
        // A list derives its inner layout from its own size, so it is resized before its
        // initialize. With L 412 and h 7, two lists of 199 leave 14 between them.
        list->resize(IW / 2 - h, L / 2 - h);
        left->addWidget(list);
    }
    left->spreadVertically(true);
    for(int l = others; l <= allies; l++) {
        eEnlistWidget* const list = mLists[static_cast<size_t>(l)];
        list->resize(IW / 2 - h, L / 4 - h);
        right->addWidget(list);
    }
    right->spreadVertically(true);

    const auto changed = [this]() { updateSelection(); };
    const std::vector<eHeroType> noHeroes;
    eEnlistedForces part;
    bannersOfType(part, static_cast<int>(eSoldierBannerType::horseman), forces);
    mLists[horsemen]->initialize(part, cityIds, noHeroes, changed, gameText(283, 7), true);
    bannersOfType(part, static_cast<int>(eSoldierBannerType::hoplite), forces);
    mLists[hoplites]->initialize(part, cityIds, noHeroes, changed, gameText(283, 14), true);
    // This list still gets an empty area per city, so the city switch and bulk buttons can treat
    // it like the others.
    mLists[others]->initialize(eEnlistedForces(), cityIds, noHeroes, changed, gameText(283, 6),
                               false);
    part = eEnlistedForces();
    part.heroes = forces.heroes;
    mLists[heroes]->initialize(part, cityIds, heroTypes, changed, gameText(283, 9), false);
    part = eEnlistedForces();
    // Two banner types share this list, so they are gathered in one pass that keeps their order; a
    // second bannersOfType call would discard the first one's result.
    for(const auto& b : forces.banners) {
        if(!b) continue;
        const auto t = b->type();
        if(t == eSoldierBannerType::amazon || t == eSoldierBannerType::aresWarrior) {
            part.banners.push_back(b);
        }
    }
    mLists[sacred]->initialize(part, cityIds, noHeroes, changed, gameText(283, 10), true);
    part = eEnlistedForces();
    part.allies = forces.allies;
    // The allies answer to the player: shown under the first city only.
    std::vector<eCityId> first;
    // An area takes every ally it is given without looking at the city, so more cities here would
    // repeat each ally with separate choices.
    if(!cityIds.empty()) first.push_back(cityIds.front());
    mLists[allies]->initialize(part, first, noHeroes, changed, gameText(283, 24), false);

    inner->addWidget(container);
    inner->addWidget(bottom);
    // The spread comes last because it needs the final heights of all three rows.
    inner->spreadVertically(true);
}

// A message queued at count 20 expires at 120 and is removed in paint 121, before that paint draws
// the dialog. How long it stays therefore depends on how often the dialog is painted.
void eEnlistForcesDialog::paintEvent(ePainter& painter) {
    mPaintCount++;
    bool removed = false;
    for(auto it = mMessages.begin(); it != mMessages.end();) {
        if(it->expiry < mPaintCount) {
            it->label->deleteLater();
            it = mMessages.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    if(removed) layoutMessages();
    eClosableDialog::paintEvent(painter);
}

// Rebuilding from empty means a deselected force drops out without being tracked. Hidden cities
// count too, since each list reports all its areas.
void eEnlistForcesDialog::updateSelection() {
    mSelection = eEnlistedForces();
    for(eEnlistWidget* const l : mLists) {
        if(l) mSelection.add(l->selection());
    }
}

void eEnlistForcesDialog::selectAll() {
    for(eEnlistWidget* const l : mLists) {
        if(l && l->currentArea()) l->currentArea()->selectAll();
    }
    updateSelection();
}

// Choices in cities not shown survive: with three banners chosen in one city and two in the shown
// one, three remain selected.
void eEnlistForcesDialog::deselectAll() {
    for(eEnlistWidget* const l : mLists) {
        if(l && l->currentArea()) l->currentArea()->deselectAll();
    }
    updateSelection();
}

// Allies alone are not enough to confirm: a selection holding just allies gets the message as
// well.
void eEnlistForcesDialog::confirm() {
    if(mSelection.banners.empty() && mSelection.heroes.empty()) {
        auto* const label = new eFramedLabel(window());
        label->setType(1);
        label->setWrapWidth(width() / 2);
        label->setSmallFontSize();
        label->setText(gameText(5, 13));
        label->fitContent();
        const int p = label->padding();
        // The fitted size is widened by a padding on each side: 200 by 40 with padding 10 becomes
        // 220 by 60.
        label->resize(label->width() + 2 * p, label->height() + 2 * p);
        addWidget(label);
        // Aligning needs the parent, so it follows addWidget. layoutMessages then replaces the
        // vertical position and leaves the horizontal one.
        label->align(eAlignment::center);
        mMessages.push_back({label, mPaintCount + 100});
        layoutMessages();
        return;
    }
    if(mAction) {
        // The action takes a reference it may change, so it works on a copy and mSelection stays
        // as chosen.
        eEnlistedForces chosen = mSelection;
        mAction(chosen, mResource);
    }
    deleteLater();
}

// The texts run parallel to mResources, so the chosen index serves both. The callback holds its
// own copy of the texts because it runs after this function's locals may be gone.
void eEnlistForcesDialog::openResourceChoice() {
    std::vector<std::string> texts;
    for(const eResourceType r : mResources) {
        texts.push_back(r == eResourceType::none ? gameText(283, 23) : eResourceType::name(r));
    }
    openChooser(window(), 8, texts, [this, texts](int i) {
        if(i < 0 || i >= static_cast<int>(texts.size())) return;
        if(mResourceButton) mResourceButton->setText(texts[static_cast<size_t>(i)]);
        mResource = mResources[static_cast<size_t>(i)];
    });
}

// It runs after each addition and removal, so later messages close the gap. With padding 10 and
// labels 30 high, they sit at 60, 110 and 160.
void eEnlistForcesDialog::layoutMessages() {
    const int p = padding();
    int y = 6 * p;
    for(const auto& m : mMessages) {
        m.label->setY(y);
        y += m.label->height() + 2 * p;
    }
}
