#pragma once

#include "ui/elabel.h"

// The base of the two side menus on the right edge of the board view (the
// game menu and the terrain edit menu): a picture with a column of tab
// buttons and one page per tab.
//
// The tab column and the pages are not yet available: wire in here.
class eGameMenuBase : public eLabel {
public:
    using eLabel::eLabel;
};
