/*
 * Builds the screen on which the player picks one of several colonies, with the world map beside a
 * menu frame that holds the texts and the proceed button. The current choice lives in a shared
 * cell: a click on the map runs the choose function, which fills the cell and both labels, and the
 * proceed button reads the cell when pressed. The first choice is made through the same function
 * once the widgets stand.
 */
#include "ui/game/eselectcolonywidget.h"

#include "campaign/eepisode.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "text/egametexts.h"
#include "ui/ebutton.h"
#include "ui/elabel.h"
#include "ui/game/eworldmapwidget.h"
#include "ui/game/eworldmenu.h"

void eSelectColonyWidget::initialize(const std::vector<eColonyEpisode*>& colonies,
                                     const eProceedAction& proceed, eWorldBoard* worldBoard) {
    const double s = interfaceScale();
    mChosen = std::make_shared<std::shared_ptr<eWorldCity>>();

    mMenu = new eWorldMenu(window());
    mMenu->initialize({}, {}, {}, {}, {}, false);

    mTitle = new eLabel(window());
    mTitle->setPadding(0);
    mTitle->setSmallFontSize();
    // Positions and sizes are base pixels times the interface scale, cut to whole pixels: 31 at
    // scale 1.5 becomes 46.
    mTitle->move(static_cast<int>(18 * s), static_cast<int>(31 * s));
    mTitle->resize(static_cast<int>(155 * s), static_cast<int>(58 * s));
    mMenu->addWidget(mTitle);

    auto* const panel = new eWidget(window());
    panel->setPadding(0);
    panel->move(static_cast<int>(17 * s), static_cast<int>(178 * s));
    panel->resize(static_cast<int>(158 * s), static_cast<int>(216 * s));
    mMenu->addWidget(panel);

    mDescription = new eLabel(window());
    mDescription->setPadding(0);
    mDescription->setSmallFontSize();
    mDescription->setWrapWidth(panel->width());
    mDescription->move(0, 0);
    panel->addWidget(mDescription);

    auto* const proceedRow = new eWidget(window());
    proceedRow->setPadding(0);
    auto* const proceedLabel = new eLabel(window());
    proceedLabel->setTinyFontSize();
    proceedLabel->setPadding(0);
    proceedLabel->setText(gameText(62, 38));
    proceedLabel->fitContent();
    proceedRow->addWidget(proceedLabel);
    mProceed = new eProceedButton(window());
    proceedRow->addWidget(mProceed);
    // The row takes its size from its children before they are centred in it, and joins the panel
    // before it is aligned to the panel's corner.
    proceedRow->stackHorizontally();
    proceedRow->fitContent();
    proceedLabel->align(eAlignment::vcenter);
    mProceed->align(eAlignment::vcenter);
    panel->addWidget(proceedRow);
    proceedRow->align(eAlignment::right | eAlignment::bottom);
    // The button holds the cell and not its present content, so it hands over the latest choice,
    // or an empty pointer when there was none.
    const auto chosen = mChosen;
    mProceed->setPressAction([chosen, proceed]() {
        if(proceed) proceed(*chosen);
    });

    std::vector<std::shared_ptr<eWorldCity>> cities;
    for(const eColonyEpisode* const c : colonies) {
        if(c && c->worldCity) cities.push_back(c->worldCity);
    }

    // The choice of a city: it is drawn active, kept, and described.
    const auto title = mTitle;
    const auto description = mDescription;
    // The list is copied but its colonies are not, so they must outlive this function.
    const auto choose = [chosen, colonies, title, description](const std::shared_ptr<eWorldCity>& c) {
        if(!c) return;
        c->setInactive(0);
        *chosen = c;
        // The first colony with this city supplies the text, even if a later one shares the city.
        for(const eColonyEpisode* const e : colonies) {
            if(!e || e->worldCity != c) continue;
            description->setText(e->selection);
            description->fitContent();
            break;
        }
        title->setText(c->name());
    };

    mMap = new eWorldMapWidget(window());
    mMap->setSelectionMode(true);
    mMap->setSelectableCities(cities);
    mMap->setSelectCityAction(choose);
    mMap->setWorldBoard(worldBoard);
    addWidget(mMap);
    if(worldBoard) {
        mMap->setMap(worldBoard->mapImageId());
        mMap->updateWidgets();
    }
    mMap->align(eAlignment::center);
    // Replaces the horizontal centring: the map is centred in the width left of the menu. With
    // widths of 1000, 700 and 200 it stands at 50.
    mMap->setX((width() - mMap->width() - mMenu->width()) / 2);

    addWidget(mMenu);
    mMenu->align(eAlignment::right | eAlignment::top);

    // Colonies without a city were filtered out, so this is the first one that has a city.
    if(!cities.empty()) choose(cities.front());
}
