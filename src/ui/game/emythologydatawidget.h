#pragma once

#include <string>
#include <vector>

#include "board/estdpointer.h"
#include "ui/game/edatawidget.h"

class eCharacter;
class eSanctuary;
class eTile;
class eTitledWidget;

// The mythology advisor: three titled lists of the viewed city, its
// sanctuaries (the god's name and the state of each), the gods attacking
// it and the monsters in it. A click on an entry centres the view on the
// god, the sanctuary or the monster. A list is rebuilt only when what it
// shows has changed. Its view-mode button shows the sanctuaries.
class eMythologyDataWidget : public eDataWidget {
public:
    using eDataWidget::eDataWidget;

    void initialize() override;

    // What the sanctuaries list last showed of each sanctuary.
    struct eSanctuaryEntry {
        eStdPointer<eSanctuary> sanctuary;
        bool complete;
        bool altarActive;
    };

    eViewModeButton* viewModeButton() const { return mViewModeButton; }
    eTitledWidget* sanctuariesSection() const { return mSanctuariesSection; }
    eTitledWidget* godsSection() const { return mGodsSection; }
    eTitledWidget* monstersSection() const { return mMonstersSection; }

protected:
    // The three lists of the viewed city (empty without one), each rebuilt
    // when changed, then the sections stacked again.
    void updateData() override;

private:
    void updateSanctuaries(const std::vector<eSanctuaryEntry>& list);
    // The gods' or the monsters' list: rebuilt when the characters differ
    // from the cache (an entry gone since counts as changed); the text of a
    // character's entry by nameOf.
    void updateCharacters(eTitledWidget* section, std::vector<eStdPointer<eCharacter>>& cache, bool& dirty,
                          const std::vector<eCharacter*>& list, std::string (*nameOf)(const eCharacter&));
    // The centring on the tile, through the game view.
    void viewTile(eTile* tile) const;

    eViewModeButton* mViewModeButton = nullptr;
    bool mSanctuariesDirty = true;
    std::vector<eSanctuaryEntry> mSanctuaryCache;
    eTitledWidget* mSanctuariesSection = nullptr;
    bool mGodsDirty = true;
    std::vector<eStdPointer<eCharacter>> mGodsCache;
    eTitledWidget* mGodsSection = nullptr;
    bool mMonstersDirty = true;
    std::vector<eStdPointer<eCharacter>> mMonstersCache;
    eTitledWidget* mMonstersSection = nullptr;
};

// A (283, 12) entry without action, added to parent and centred in it.
void addNoneButton(eWidget* parent);
