#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/ebuttonbase.h"

// What a row of the forces dialog stands for; for banners also the unit
// icon it shows (the index among the banner unit icons).
enum class eEnlistKind : int {
    horsemen = 0,
    hoplites = 1,
    unused = 2,
    hero = 3,
    amazons = 4,
    aresWarriors = 5,
    ally = 6
};

// One row of a forces list: the banner picture (banners of horsemen and
// hoplites), the unit icon (hidden but in place for heroes and allies), the
// name, the soldier count when there is one, and a state label at the right
// end shown while the row is selected. An unavailable row (a banner
// abroad, a hero away, an ally whose army is away) starts with the
// selected look and its "unavailable" state and has no action.
class eEnlistButton : public eButtonBase {
public:
    using eButtonBase::eButtonBase;

    // count -1: no count label. The row's width is set before.
    void initialize(bool unavailable, eEnlistKind kind, int id, const std::string& name,
                    int count, const std::function<void()>& action);
    // The selected look: the name and count in gold and the state shown.
    void setSelected(bool selected);

    // A thin black frame while an available row is under the mouse.
    void paintEvent(ePainter& painter) override;

    bool unavailable() const { return mUnavailable; }
    bool selected() const { return mSelected; }
    eEnlistKind kind() const { return mKind; }
    // The name label and, when there is one, the count label.
    const std::vector<eLabel*>& labels() const { return mLabels; }
    eLabel* stateLabel() const { return mStateLabel; }
    // Null for the kinds without them.
    eLabel* bannerPicture() const { return mBannerPicture; }
    eLabel* unitIcon() const { return mUnitIcon; }

private:
    bool mUnavailable = false;
    bool mSelected = false;
    eEnlistKind mKind = eEnlistKind::hoplites;
    std::vector<eLabel*> mLabels;
    eLabel* mStateLabel = nullptr;
    eLabel* mBannerPicture = nullptr;
    eLabel* mUnitIcon = nullptr;
};
