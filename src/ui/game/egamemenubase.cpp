/*
 * Builds the column of tabs of a side menu and the pieces such menus share. Tabs are added one by
 * one, each with its page at the same index, and finishTabs then gives them their actions and
 * spreads them over the column. From then on choosing a tab runs chooseTab, which shows its page
 * and unchecks the other tabs. The free functions at the end pick pictures and a scale by
 * interface size and place a mini-map.
 */
#include "ui/game/egamemenubase.h"

#include "textures/egametextures.h"
#include "textures/einterfacetextures.h"
#include "ui/echeckablebutton.h"
#include "ui/game/edatawidget.h"
#include "ui/game/eminimap.h"

void eGameMenuBase::createTabColumn() {
    static const int positions[4][2] = {{2, 11}, {6, 22}, {9, 33}, {12, 44}};
    int uiSize = 0;
    int m = 1;
    interfaceSizeIndices(uiSize, m);
    // Clamped so that an index outside 0 to 3 still reads within the table: 5 takes the last row.
    const int i = uiSize < 0 ? 0 : (uiSize > 3 ? 3 : uiSize);
    mTabColumn = new eWidget(window());
    mTabColumn->setNoPadding();
    addWidget(mTabColumn);
    mTabColumn->move(positions[i][0], positions[i][1]);
}

eCheckableButton* eGameMenuBase::addTab(const eTextureCollection& pictures,
                                        const eMenuPage& page) {
    if(!mTabColumn) createTabColumn();
    eCheckableButton* const b =
        eCheckableButton::createCheckableButtonFromTextures(pictures, window(), mTabColumn);
    mTabs.push_back(b);
    mPages.push_back(page);
    return b;
}

void eGameMenuBase::layoutTabColumn() {
    if(!mTabColumn || mTabs.empty()) return;
    int uiSize = 0;
    int m = 1;
    interfaceSizeIndices(uiSize, m);
    const double gap = uiSize <= 1 ? 1.0 : (uiSize == 2 ? 1.85 : 2.0);
    const int h = mTabs.front()->height();
    const double n = static_cast<double>(mTabs.size());
    // The gap enters through the height alone: 5 tabs of 20 at size index 2 give 5 * 21.85 =
    // 109.25, cut to 109. The first tab's height stands for them all.
    mTabColumn->setHeight(static_cast<int>(n * (h + gap)));
    // Only the tabs take part: a tab's column holds nothing else.
    mTabColumn->spreadVertically();
    for(eCheckableButton* const t : mTabs) t->setX(0);
    mTabColumn->fitContent();
}

void eGameMenuBase::chooseTab(size_t i, eCheckableButton* button, bool checked) {
    if(!checked) {
        // The tab already chosen stays chosen; nothing else changes.
        button->setChecked(true);
        return;
    }
    for(size_t j = 0; j < mTabs.size(); j++) {
        if(j < mPages.size()) {
            const eMenuPage& p = mPages[j];
            if(p.widget) p.widget->setVisible(j == i);
            if(j == i && p.panel) p.panel->resetRefreshCounter();
        }
        if(j != i) mTabs[j]->setChecked(false);
    }
}

void eGameMenuBase::connectTabs() {
    mConnectedCount = mTabs.size();
    for(size_t i = 0; i < mTabs.size(); i++) {
        eCheckableButton* const b = mTabs[i];
        // The index is captured by value, so a tab must keep its place in mTabs; one added later
        // has no action until connectTabs runs again.
        b->setCheckAction([this, i, b](bool checked) { chooseTab(i, b, checked); });
    }
}

void eGameMenuBase::clickTab(eCheckableButton* tab) {
    for(size_t i = 0; i < mTabs.size(); i++) {
        if(mTabs[i] != tab) continue;
        tab->setChecked(true);
        // A tab added after the last connectTabs is merely checked: no page changes and the others
        // keep their state.
        if(i < mConnectedCount) chooseTab(i, tab, true);
        return;
    }
}

void eGameMenuBase::finishTabs() {
    connectTabs();
    layoutTabColumn();
}

int fitMenuToPicture(eLabel& menu, std::shared_ptr<eTexture> eInterfaceTextures::*picture) {
    int uiSize = 0;
    int m = 1;
    menu.interfaceSizeIndices(uiSize, m);
    if(const eInterfaceTextures* const t = interfaceTexturesOfSize(uiSize)) {
        menu.setTexture(t->*picture);
    }
    menu.setNoPadding();
    menu.fitContent();
    return m;
}

const eTextureCollection& menuPictures(const eWidget& w,
                                       eTextureCollection eInterfaceTextures::*set) {
    // Static, so that the reference returned stays valid after the call.
    static const eTextureCollection empty;
    const eInterfaceTextures* const t = interfaceTexturesOfSize(w.resolution().uiSize());
    return t && set ? t->*set : empty;
}

eMiniMap* addMenuMiniMap(eWidget& parent, const SDL_Rect& rect, eGameBoard* board) {
    auto* const map = new eMiniMap(parent.window());
    map->resize(rect.w, rect.h);
    parent.addWidget(map);
    map->move(rect.x, rect.y);
    map->setBoard(board);
    return map;
}
