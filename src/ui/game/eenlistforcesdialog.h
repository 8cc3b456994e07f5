#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "board/ecityid.h"
#include "board/eresourcetype.h"
#include "events/eenlistedforces.h"
#include "ui/game/eclosabledialog.h"

class eEnlistWidget;
class eFramedButton;
class eFramedLabel;
class eLabel;
class eSwitchButton;

// out becomes the banners of forces whose type is bannerType, in order;
// no heroes and no allies.
void bannersOfType(eEnlistedForces& out, int bannerType, const eEnlistedForces& forces);

// The choice of what goes to war: soldier banners, heroes and allied
// cities, and for a raid the good to carry off; confirming runs the action
// with the chosen forces and good.
//
// Six lists (horsemen, hoplites, a list never filled, heroes, amazons and
// Ares warriors, allies) show one of the player's cities at a time, chosen
// with a switch at the top when there are two cities or more; what is
// chosen in every city goes. Buttons select everything shown, clear it,
// cancel, or confirm.
class eEnlistForcesDialog : public eClosableDialog {
public:
    using eAction = std::function<void(eEnlistedForces&, eResourceType)>;
    // The lists in creation order.
    enum eList { horsemen = 0, hoplites, others, heroes, sacred, allies, listCount };

    // Frame type 0.
    explicit eEnlistForcesDialog(eMainWindow* window) : eClosableDialog(window) { setType(0); }

    // Takes what the board passed to the view's enlist callback: the
    // forces, the player's cities with their names, the hero types away,
    // the action and the goods that may be carried off (none but for a
    // raid). The dialog keeps copies. Without a city the lists stay empty.
    void initialize(const eEnlistedForces& forces, const std::vector<eCityId>& cityIds,
                    const std::vector<std::string>& names,
                    const std::vector<eHeroType>& heroTypes, const eAction& action,
                    const std::vector<eResourceType>& resources);

    // Counts the paints and drops the messages that have expired.
    void paintEvent(ePainter& painter) override;

    // The union of the lists' choices.
    void updateSelection();
    // Every available force of the shown city (and one ally) chosen.
    void selectAll();
    // Nothing of the shown city chosen.
    void deselectAll();
    // Without a banner or a hero: a message, the dialog stays. Otherwise
    // the action runs once with the choice and the dialog closes.
    void confirm();
    // The chooser of the good to carry off.
    void openResourceChoice();
    // The messages one under another from the top.
    void layoutMessages();

    int paintCount() const { return mPaintCount; }
    const eEnlistedForces& selection() const { return mSelection; }
    eResourceType resource() const { return mResource; }
    size_t messageCount() const { return mMessages.size(); }
    eFramedLabel* message(size_t i) const { return mMessages[i].label; }
    eEnlistWidget* list(eList l) const { return mLists[static_cast<size_t>(l)]; }
    // Null with fewer than two cities.
    eSwitchButton* citySwitch() const { return mCitySwitch; }
    eLabel* titleLabel() const { return mTitle; }
    // Null without goods to carry off.
    eFramedButton* resourceButton() const { return mResourceButton; }
    eFramedButton* cancelButton() const { return mCancelButton; }
    eFramedButton* selectAllButton() const { return mSelectAllButton; }
    eFramedButton* clearButton() const { return mClearButton; }
    eFramedButton* confirmButton() const { return mConfirmButton; }

private:
    struct eMessage {
        eFramedLabel* label = nullptr;
        int expiry = 0;
    };

    int mPaintCount = 0;
    std::deque<eMessage> mMessages;
    eEnlistedForces mSelection;
    eResourceType mResource = eResourceType::none;

    eAction mAction;
    std::vector<eResourceType> mResources;
    std::array<eEnlistWidget*, listCount> mLists{};
    eSwitchButton* mCitySwitch = nullptr;
    eLabel* mTitle = nullptr;
    eFramedButton* mResourceButton = nullptr;
    eFramedButton* mCancelButton = nullptr;
    eFramedButton* mSelectAllButton = nullptr;
    eFramedButton* mClearButton = nullptr;
    eFramedButton* mConfirmButton = nullptr;
};
