#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/ecityid.h"
#include "buildings/ebuildingmode.h"
#include "textures/einterfacetextures.h"
#include "ui/eflatbutton.h"

class eButton;
class eGameBoard;
class eGameMenu;

// One row of a build popup: the tool it chooses, its text, the marble the
// building needs (shown above 0) and, for trade posts and piers, the
// partner's index in the world board's list of cities (-1 otherwise).
struct eBuildEntry {
    int mode = 0;
    std::string name;
    int marble = 0;
    int worldCity = -1;
};

// A picture collection of the interface textures.
using eInterfacePictures = eTextureCollection eInterfaceTextures::*;

// The description of one build button of a category page: the tool a
// click sets (0 for a button that opens a popup), the hovered name, the
// click action, the cost shown while hovered (0 none), the grid slot and
// cost row, the buttons for other and for Atlantean cities (either may be
// null) and the popup list.
struct eBuildButtonData {
    int mode = 0;
    std::string name;
    std::function<void()> action;
    int cost = 0;
    int slot = 0;
    eInterfacePictures greekPictures = nullptr;
    eInterfacePictures atlanteanPictures = nullptr;
    std::vector<eBuildEntry> entries;
};

// The game menu's record of one build button: which of its two buttons
// shows for the viewed city, or neither.
class eBuildMenuButton {
public:
    eBuildMenuButton(int mode, eButton* greekButton, eButton* atlanteanButton,
                     const std::vector<eBuildEntry>& entries, eGameBoard* board)
        : mMode(mode), mGreekButton(greekButton), mAtlanteanButton(atlanteanButton),
          mEntries(entries), mBoard(board) {}

    // Shows the button of the city's kind when the city's owner may build
    // it there; hides both otherwise.
    void update(eCityId city, bool editor);
    // Whether the city's owner may use the button now.
    bool available(eCityId city, bool editor) const;

    int mode() const { return mMode; }
    eButton* greekButton() const { return mGreekButton; }
    eButton* atlanteanButton() const { return mAtlanteanButton; }
    const std::vector<eBuildEntry>& entries() const { return mEntries; }

private:
    int mMode;
    eButton* mGreekButton;
    eButton* mAtlanteanButton;
    std::vector<eBuildEntry> mEntries;
    eGameBoard* mBoard;
};

// A build popup: rows that draw themselves; it draws nothing.
class eBuildWidget : public eWidget {
public:
    using eWidget::eWidget;
    void paintEvent(ePainter&) override {}
};

// One row of a build popup: its name, the marble and the cost with their
// icons, over a flat button strip.
class eBuildButton : public eFlatButton {
public:
    using eFlatButton::eFlatButton;

    void initialize(const std::string& name, int marble, int cost);
};

// The cost of a mode's building at the difficulty of the board's human
// player (0 without that player's record).
int buildModeCost(const eGameBoard& board, int mode);
// The player owning the city: -1 and -2 pass through, an unknown city
// gives -1.
int cityOwner(const eGameBoard& board, eCityId city);
// Appends a trade post or pier row per world city the city may start to
// trade with.
void tradePostEntries(eCityId city, std::vector<eBuildEntry>& out, eGameBoard& board, bool editor);
// One popup row for the entry; its click chooses the entry's tool.
eBuildButton* createBuildButton(eGameMenu& menu, const eBuildEntry& entry);

// A popup list of the build menu by its letter 'A' to 'T'; empty for
// another.
std::vector<eBuildEntry> buildList(char list);

// One build button of the category pages: page, slot, name text (28,
// nameIndex), the tool a click sets (0: it opens list instead; '$' is the
// trade list) and the two picture collections.
struct eBuildButtonRow {
    int page;
    int slot;
    int nameIndex;
    int tool;
    char list;
    eInterfacePictures greekPictures;
    eInterfacePictures atlanteanPictures;
};
// Every build button of the category pages, in page and slot order.
const std::vector<eBuildButtonRow>& buildButtonRows();
