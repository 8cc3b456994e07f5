/*
 * Keeps a separate area of rows and choices for each city and shows one of them in a scroll view.
 * Switching city just swaps the area in the view, so choices made for hidden cities persist and
 * still count in the selection. The view deletes what it holds, so an area has to be taken out
 * before it is swapped or destroyed here.
 */
#include "ui/game/eenlistwidget.h"

#include "characters/soldiers/esoldierbanner.h"
#include "text/egametexts.h"
#include "ui/elabel.h"
#include "ui/escrollwidget.h"
#include "ui/game/eenlistarea.h"

eEnlistWidget::~eEnlistWidget() {
    // The view deletes its content: take it back, the areas are ours.
    if(mScroll) mScroll->takeScrollArea();
    // The map holds each area once, shown or hidden, so each is freed exactly once.
    for(const auto& [id, area] : mAreas) delete area;
}

void eEnlistWidget::initialize(const eEnlistedForces& forces, const std::vector<eCityId>& cities,
                               const std::vector<eHeroType>& unavailableHeroes,
                               const std::function<void()>& changed, const std::string& title,
                               bool countHeader) {
    setType(2);
    const int h = halfPadding(interfaceScale());
    auto* const inner = new eWidget(window());
    inner->setPadding(0);
    inner->move(h, h);
    inner->resize(width() - 2 * h, height() - 2 * h);
    addWidget(inner);

    mTitle = new eLabel(window());
    mTitle->setTinyFontSize();
    mTitle->setPadding(0);
    mTitle->setText(title);
    mTitle->fitContent();
    inner->addWidget(mTitle);

    if(countHeader) {
        mCountHeader = new eLabel(window());
        mCountHeader->setTinyFontSize();
        mCountHeader->setPadding(0);
        mCountHeader->setText(gameText(283, 11));
        mCountHeader->fitContent();
        // Multiplying first matters in integers, where 11 / 18 alone is 0: a width of 360 gives
        // 220.
        mCountHeader->move(width() * 11 / 18, 0);
        inner->addWidget(mCountHeader);
    }

    const int areaHeight = inner->height() - mTitle->height();
    for(const eCityId city : cities) {
        // A repeated city would overwrite its map entry and lose the first area.
        if(mAreas.count(city)) continue;
        auto* const area = new eEnlistArea(window());
        area->resize(inner->width(), areaHeight);
        mAreas[city] = area;

        eEnlistedForces own;
        for(const auto& b : forces.banners) {
            if(b && b->cityId() == city) own.banners.push_back(b);
        }
        for(const auto& hero : forces.heroes) {
            if(hero.first == city) own.heroes.push_back(hero);
        }
        own.allies = forces.allies;
        area->setForces(own, unavailableHeroes, changed);
        area->fitHeight();

        // The first city creates the view. Without cities both mScroll and mCurrentArea stay null,
        // which setCity and the dialog's bulk buttons check.
        if(!mScroll) {
            mScroll = new eScrollWidget(window());
            mScroll->setPadding(0);
            mScroll->resize(inner->width(), areaHeight);
            inner->addWidget(mScroll);
            mScroll->align(eAlignment::bottom | eAlignment::hcenter);
            mCurrentArea = area;
            mScroll->setScrollArea(area);
            mScroll->updateScroll();
        }
    }
}

eEnlistedForces eEnlistWidget::selection() const {
    eEnlistedForces result;
    for(const auto& [id, area] : mAreas) result.add(area->selection());
    return result;
}

void eEnlistWidget::setCity(eCityId city) {
    const auto it = mAreas.find(city);
    if(it == mAreas.end() || !mScroll) return;
    mCurrentArea = it->second;
    // The old area is taken out first so that it stays owned by the map; the scroll is updated
    // afterwards because areas can differ in height.
    mScroll->takeScrollArea();
    mScroll->setScrollArea(mCurrentArea);
    mScroll->updateScroll();
}
