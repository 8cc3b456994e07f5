/*
 * Keeps a row of at most four icon buttons for board messages, newest first. A message code
 * selects a set of textures through a table, and a code outside the table gets no button. Pressing
 * a button passes the place of its message to the tile callback.
 */
#include "ui/game/eeventwidget.h"

#include "board/eevent.h"
#include "characters/echaracter.h"
#include "textures/egametextures.h"

namespace {

using eIconSet = eTextureCollection eInterfaceTextures::*;

// Board message codes and the icon each shows (frames 184 to 228 of the
// interface's parts sheet, in triples).
struct eEventIcon {
    int code;
    // A pointer to a member names the collection without tying it to an interface size; the button
    // applies it to the textures of the current size.
    eIconSet set;
};

const eEventIcon kEventIcons[] = {
    {0, &eInterfaceTextures::eventButton01},   {294, &eInterfaceTextures::eventButton02},
    {295, &eInterfaceTextures::eventButton02}, {296, &eInterfaceTextures::eventButton03},
    {297, &eInterfaceTextures::eventButton03}, {298, &eInterfaceTextures::eventButton05},
    {1, &eInterfaceTextures::eventButton06},   {222, &eInterfaceTextures::eventButton09},
    {38, &eInterfaceTextures::eventButton10},  {43, &eInterfaceTextures::eventButton10},
    {7, &eInterfaceTextures::eventButton11},   {30, &eInterfaceTextures::eventButton11},
    {32, &eInterfaceTextures::eventButton11},  {3, &eInterfaceTextures::eventButton12},
    {44, &eInterfaceTextures::eventButton12},  {2, &eInterfaceTextures::eventButton13},
    {4, &eInterfaceTextures::eventButton13},   {24, &eInterfaceTextures::eventButton14},
    {237, &eInterfaceTextures::eventButton15}, {287, &eInterfaceTextures::eventButton15},
};

} // namespace

// Null means the code has no icon, and addEvent relies on that to leave the message out.
eIconSet eventIconSet(eEvent code) {
    for(const eEventIcon& i : kEventIcons) {
        if(i.code == static_cast<int>(code)) return i.set;
    }
    return nullptr;
}

// The textures are, in order, the normal, hover and pressed looks, and a shorter collection sets
// just those it has. The fit follows because it depends on the texture.
eEventButton::eEventButton(eEvent code, eMainWindow* window) : eButton(window) {
    setPadding(0);
    const eIconSet set = eventIconSet(code);
    const eInterfaceTextures* const t = interfaceTexturesOfSize(resolution().uiSize());
    if(set && t) {
        const eTextureCollection& c = t->*set;
        if(c.size() > 0) setTexture(c.getTexture(0));
        if(c.size() > 1) setHoverTexture(c.getTexture(1));
        if(c.size() > 2) setPressedTexture(c.getTexture(2));
    }
    fitContent();
}

void eEventWidget::addEvent(eEvent code, const eEventData& data) {
    // Without an icon the button would shrink the row to an empty button's
    // size until the next icon: such messages stay out of the row.
    if(!eventIconSet(code)) return;
    auto* const b = new eEventButton(code, window());
    mEventButtons.insert(mEventButtons.begin(), b);
    // With A, B, C, D in the row, adding E leaves E, A, B, C.
    if(mEventButtons.size() > 4) {
        eEventButton* const oldest = mEventButtons.back();
        mEventButtons.pop_back();
        oldest->deleteLater();
    }
    addWidgetFirst(b);
    // The press comes later, so the callback keeps a copy of the data.
    b->setPressAction([this, data]() { goTo(data); });
    // The row is four buttons wide even when it holds fewer, measured by the newest button.
    resize(4 * b->width(), b->height());
    int x = 0;
    for(eWidget* const c : children()) {
        c->setX(x);
        x += c->width();
    }
}

// A character may have moved since the message, so its present tile is preferred to the recorded
// one.
void eEventWidget::goTo(const eEventData& data) const {
    if(!mTileCallback) return;
    if(const eCharacter* const c = data.character.get()) {
        mTileCallback(c->tile());
        return;
    }
    mTileCallback(data.tile);
}
