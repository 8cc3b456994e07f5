/*
 * Turns one city's forces into a column of clickable rows and keeps the list of those chosen.
 * setForces() stores the forces and builds the rows in the same order, and the row helpers depend
 * on that match to find a row by index. A click runs the row's action, which is one of the toggles
 * here: it updates mSelection and reports the change, and the button then flips its own look.
 * selectAll() and deselectAll() set list and looks together and do not run the callback.
 */
#include "ui/game/eenlistarea.h"

#include <algorithm>

#include "campaign/eworldcity.h"
#include "characters/heroes/eherotype.h"
#include "characters/soldiers/esoldierbanner.h"

namespace {

eEnlistKind enlistKindOfBanner(eSoldierBannerType type) {
    switch(type) {
    case eSoldierBannerType::hoplite: return eEnlistKind::hoplites;
    case eSoldierBannerType::horseman: return eEnlistKind::horsemen;
    case eSoldierBannerType::amazon: return eEnlistKind::amazons;
    case eSoldierBannerType::aresWarrior: return eEnlistKind::aresWarriors;
    default: return eEnlistKind::unused;
    }
}

} // namespace

void eEnlistArea::setForces(const eEnlistedForces& forces,
                            const std::vector<eHeroType>& unavailableHeroes,
                            const std::function<void()>& changed) {
    mForces = eEnlistedForces();
    // Empty pointers are dropped before the rows are built; otherwise the sizes of mForces would
    // no longer match the rows, and the entries below would dereference null.
    for(const auto& b : forces.banners) {
        if(b) mForces.banners.push_back(b);
    }
    mForces.heroes = forces.heroes;
    for(const auto& a : forces.allies) {
        if(a) mForces.allies.push_back(a);
    }
    mChanged = changed;

    std::vector<eEnlistEntry> entries;
    for(const auto& b : mForces.banners) {
        eEnlistEntry e;
        e.kind = enlistKindOfBanner(b->type());
        e.unavailable = b->isAbroad();
        e.id = b->id();
        e.name = b->name();
        e.count = b->count();
        // The action holds its own shared pointer, so the banner stays alive as long as the row
        // can be clicked.
        e.action = [this, b]() { toggleBanner(b); };
        entries.push_back(e);
    }
    for(const auto& hero : mForces.heroes) {
        eEnlistEntry e;
        // Only the type is compared, not the city in hero.first, so a listed type blocks that hero
        // whichever city it comes from.
        e.kind = eEnlistKind::hero;
        e.unavailable = std::find(unavailableHeroes.begin(), unavailableHeroes.end(),
                                  hero.second) != unavailableHeroes.end();
        e.id = static_cast<int>(hero.second);
        e.name = heroName(hero.second);
        e.action = [this, hero]() { toggleHero(hero); };
        entries.push_back(e);
    }
    // Allies keep the default id and count of -1, so their rows show no count.
    for(const auto& ally : mForces.allies) {
        eEnlistEntry e;
        e.kind = eEnlistKind::ally;
        e.unavailable = ally->armyAway();
        e.name = ally->name();
        e.action = [this, ally]() { toggleAlly(ally); };
        entries.push_back(e);
    }

    int y = 0;
    for(const auto& e : entries) {
        auto* const row = new eEnlistButton(window());
        // The width must be set before initialize(), which places the count and state labels from
        // it; the height can be read only afterwards.
        row->setWidth(width());
        row->initialize(e.unavailable, e.kind, e.id, e.name, e.count, e.action);
        row->move(0, y);
        y += row->height();
        // Row order is what the index helpers rely on: with 2 banners and 1 hero the first ally is
        // row 3.
        mButtons.push_back(row);
        addWidget(row);
    }
}

void eEnlistArea::selectAll() {
    mSelection = eEnlistedForces();
    for(size_t i = 0; i < mForces.banners.size(); i++) {
        eEnlistButton* const row = bannerRow(i);
        // An unavailable row is skipped entirely, so it keeps the highlighted look it got when it
        // was built.
        if(row->unavailable()) continue;
        mSelection.banners.push_back(mForces.banners[i]);
        row->setSelected(true);
    }
    for(size_t i = 0; i < mForces.heroes.size(); i++) {
        eEnlistButton* const row = heroRow(i);
        if(row->unavailable()) continue;
        mSelection.heroes.push_back(mForces.heroes[i]);
        row->setSelected(true);
    }
    bool allyChosen = false;
    for(size_t i = 0; i < mForces.allies.size(); i++) {
        eEnlistButton* const row = allyRow(i);
        if(row->unavailable()) continue;
        // Later allies are switched off explicitly, since one of them may have been the chosen one
        // before.
        row->setSelected(!allyChosen);
        if(!allyChosen) mSelection.allies.push_back(mForces.allies[i]);
        allyChosen = true;
    }
}

void eEnlistArea::deselectAll() {
    mSelection = eEnlistedForces();
    for(eEnlistButton* const row : mButtons) {
        if(!row->unavailable()) row->setSelected(false);
    }
}

// Changes only the list; the row's look is left to the button's press handler. Banners are matched
// by pointer, not by id or name.
void eEnlistArea::toggleBanner(const std::shared_ptr<eSoldierBanner>& banner) {
    auto& list = mSelection.banners;
    const auto it = std::find(list.begin(), list.end(), banner);
    if(it != list.end()) list.erase(it);
    else list.push_back(banner);
    if(mChanged) mChanged();
}

void eEnlistArea::toggleHero(const std::pair<eCityId, eHeroType>& hero) {
    auto& list = mSelection.heroes;
    const auto it = std::find(list.begin(), list.end(), hero);
    if(it != list.end()) list.erase(it);
    else list.push_back(hero);
    if(mChanged) mChanged();
}

void eEnlistArea::toggleAlly(const std::shared_ptr<eWorldCity>& city) {
    auto& list = mSelection.allies;
    const auto it = std::find(list.begin(), list.end(), city);
    // A click on the chosen ally removes it and leaves none chosen.
    if(it != list.end()) {
        list.erase(it);
        if(mChanged) mChanged();
        return;
    }
    // A new ally replaces the old one, so the ally rows are switched off first. The clicked row is
    // lit afterwards by its own press handler.
    list.clear();
    for(eEnlistButton* const row : mButtons) {
        if(row->kind() == eEnlistKind::ally && !row->unavailable()) row->setSelected(false);
    }
    list.push_back(city);
    if(mChanged) mChanged();
}
