#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/ecityid.h"
#include "board/eresourcetype.h"
#include "ui/eframedwidget.h"

class eEnlistedForces;
enum class eHeroType;

// The base of the dialogs that close on Escape or a right press. Its key
// and press handling are not yet available: wire in here.
class eClosableDialog : public eFramedWidget {
public:
    using eFramedWidget::eFramedWidget;
};

// The choice of what goes to war: soldier banners, heroes and allied
// cities, and for a raid the good to carry off; confirming runs the action
// with the chosen forces and good.
//
// Built so far: the empty dialog the game view opens. Its lists and
// buttons are not yet available: wire in here.
class eEnlistForcesDialog : public eClosableDialog {
public:
    // Frame type 0.
    explicit eEnlistForcesDialog(eMainWindow* window) : eClosableDialog(window) { setType(0); }

    // Takes what the board passed to the view's enlist callback. Not yet
    // available: wire in here.
    void initialize(const eEnlistedForces& forces, const std::vector<eCityId>& cityIds,
                    const std::vector<std::string>& names,
                    const std::vector<eHeroType>& heroTypes,
                    const std::function<void(eEnlistedForces&, eResourceType)>& action,
                    const std::vector<eResourceType>& resources);
};
