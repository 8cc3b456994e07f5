#pragma once

#include <functional>
#include <vector>

#include "board/eeventdata.h"
#include "textures/einterfacetextures.h"
#include "ui/ebutton.h"

enum class eEvent : int32_t;
class eTile;

// The icon collection of the interface textures that shows a board
// message in the game menu's event list; null for a code without an icon.
eTextureCollection eInterfaceTextures::*eventIconSet(eEvent code);

// One icon of the event list: the normal, hover and pressed pictures of
// its code's icon, no text, no padding, sized to its pictures.
class eEventButton : public eButton {
public:
    eEventButton(eEvent code, eMainWindow* window);
};

// The row of icons of the latest board messages of certain kinds, newest
// at the left, at most four. A click on an icon hands the tile callback
// the tile of the message's walker while it lives, else the message's
// tile.
class eEventWidget : public eWidget {
public:
    explicit eEventWidget(eMainWindow* window) : eWidget(window) {}

    // A button for the message at the front; the fifth, oldest, leaves the
    // row at once and is freed after the frame. A code without an icon
    // adds nothing.
    void addEvent(eEvent code, const eEventData& data);
    void setTileCallback(const std::function<void(eTile*)>& callback) { mTileCallback = callback; }
    const std::function<void(eTile*)>& tileCallback() const { return mTileCallback; }
    // Newest first.
    const std::vector<eEventButton*>& eventButtons() const { return mEventButtons; }

private:
    // A click on the icon of the message.
    void goTo(const eEventData& data) const;

    std::function<void(eTile*)> mTileCallback;
    std::vector<eEventButton*> mEventButtons;
};
