#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "events/eenlistedforces.h"
#include "ui/game/eenlistbutton.h"
#include "ui/ewidget.h"

// The record one row of a forces list is built from.
struct eEnlistEntry {
    bool unavailable = false;
    eEnlistKind kind = eEnlistKind::hoplites;
    int id = -1;
    std::string name;
    // -1: no count.
    int count = -1;
    // Run when an available row is clicked.
    std::function<void()> action;
};

// The rows of one city's forces in a list of the forces dialog, and what
// of them is chosen: banners, then heroes, then allied cities, stacked
// without gaps. At most one ally is chosen at a time.
class eEnlistArea : public eWidget {
public:
    using eWidget::eWidget;

    // One row per banner, hero and ally of the forces (empty entries are
    // left out); a hero whose type is listed is unavailable, as is a banner
    // abroad and an ally whose army is away. changed runs after every
    // toggle. The area's width is set before.
    void setForces(const eEnlistedForces& forces, const std::vector<eHeroType>& unavailableHeroes,
                   const std::function<void()>& changed);
    // Chooses every available banner and hero and the first available ally
    // (unavailable forces are never chosen: they are abroad or away).
    void selectAll();
    // Chooses nothing; the unavailable rows keep their look.
    void deselectAll();

    void toggleBanner(const std::shared_ptr<eSoldierBanner>& banner);
    void toggleHero(const std::pair<eCityId, eHeroType>& hero);
    void toggleAlly(const std::shared_ptr<eWorldCity>& city);

    const eEnlistedForces& forces() const { return mForces; }
    const eEnlistedForces& selection() const { return mSelection; }
    // In display order: banners, heroes, allies.
    const std::vector<eEnlistButton*>& buttons() const { return mButtons; }

private:
    eEnlistButton* bannerRow(size_t i) const { return mButtons[i]; }
    eEnlistButton* heroRow(size_t i) const { return mButtons[mForces.banners.size() + i]; }
    eEnlistButton* allyRow(size_t i) const {
        return mButtons[mForces.banners.size() + mForces.heroes.size() + i];
    }

    eEnlistedForces mForces;
    eEnlistedForces mSelection;
    std::vector<eEnlistButton*> mButtons;
    std::function<void()> mChanged;
};
