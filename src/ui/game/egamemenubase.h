#pragma once

#include <memory>
#include <vector>

#include <SDL2/SDL_rect.h>

#include "ui/elabel.h"

class eCheckableButton;
class eDataWidget;
class eGameBoard;
class eInterfaceTextures;
class eMiniMap;
class eTexture;
class eTextureCollection;

// One page of a side menu: the page widget (a child of the menu) and the
// advisor panel on it, or null.
struct eMenuPage {
    eWidget* widget = nullptr;
    eDataWidget* panel = nullptr;
};

// The base of the two side menus on the right edge of the board view (the
// game menu and the terrain edit menu): a picture with a column of tab
// buttons and one page per tab. Choosing a tab shows its page, hides the
// others and unchecks the other tabs; exactly one page shows at a time.
class eGameMenuBase : public eLabel {
public:
    using eLabel::eLabel;

    // The column of tabs, the menu's first child, at a place that depends
    // on the interface size; call it before any other child is made.
    void createTabColumn();
    // A checkable tab button from the pictures, in the column, with its
    // page; neither placed nor given an action.
    eCheckableButton* addTab(const eTextureCollection& pictures, const eMenuPage& page);
    // Spreads the tabs that exist now over the column.
    void layoutTabColumn();
    // Gives every tab that exists now its choosing action.
    void connectTabs();
    // connectTabs, then layoutTabColumn.
    void finishTabs();
    // What a click on an unchecked tab does: checks it and, once the tabs
    // are connected, shows its page.
    void clickTab(eCheckableButton* tab);

    eWidget* tabColumn() const { return mTabColumn; }
    const std::vector<eCheckableButton*>& tabs() const { return mTabs; }
    // In tab order: index i belongs to tab i.
    const std::vector<eMenuPage>& tabPages() const { return mPages; }

private:
    // The choosing action of tab i.
    void chooseTab(size_t i, eCheckableButton* button, bool checked);

    size_t mConnectedCount = 0;
    eWidget* mTabColumn = nullptr;
    std::vector<eCheckableButton*> mTabs;
    std::vector<eMenuPage> mPages;
};

// A side menu shows a picture of the interface textures of its interface
// size (nothing before they exist), without padding, fitted to it; the
// interface size index + 1, by which the menus scale their pieces.
int fitMenuToPicture(eLabel& menu, std::shared_ptr<eTexture> eInterfaceTextures::*picture);
// The collection of the widget's interface size, or an empty one before
// the interface textures exist (or for a null member).
const eTextureCollection& menuPictures(const eWidget& w,
                                       eTextureCollection eInterfaceTextures::*set);
// A mini-map of the board, child of parent over rect.
eMiniMap* addMenuMiniMap(eWidget& parent, const SDL_Rect& rect, eGameBoard* board);
