#include "ui/game/eworldwidget.h"

#include "campaign/eworldboard.h"
#include "ui/elabel.h"
#include "ui/game/eworldmapwidget.h"
#include "ui/game/eworldmenu.h"

void eWorldWidget::initialize() {
    if(mMapWidget) return;
    mMapWidget = new eWorldMapWidget(window());
    mMapWidget->resize(width(), height());
    mMapWidget->setSelectCityAction([this](const std::shared_ptr<eWorldCity>& c) { selectCity(c); });
    mMapWidget->setInfoAction([this](const std::string& text) { showInfo(text); });
    addWidget(mMapWidget);
    mMenu = new eWorldMenu(window());
    mMenu->initialize({}, {}, {}, {}, {}, true);
    addWidget(mMenu);
    mMenu->align(eAlignment::right | eAlignment::top);
}

void eWorldWidget::setWorldBoard(eWorldBoard* world) {
    mWorldBoard = world;
    if(!mMapWidget) return;
    mMapWidget->setWorldBoard(world);
    if(world) {
        mMapWidget->setMap(world->mapImageId());
        // Centred in the area left of the menu; a larger map is cut.
        mMapWidget->move((width() - mMenu->width() - mMapWidget->width()) / 2,
                         (height() - mMapWidget->height()) / 2);
    }
    mMenu->setWorldBoard(world);
    mMapWidget->updateWidgets();
}

void eWorldWidget::selectCity(const std::shared_ptr<eWorldCity>& city) {
    if(mMenu) mMenu->setCity(city);
}

void eWorldWidget::showInfo(const std::string& text) {
    if(!mMenu) return;
    mMenu->setCity(nullptr);
    mMenu->infoLabel()->setText(text);
    mMenu->infoLabel()->show();
}

void eWorldWidget::openDialog(eWidget* dialog) {
    addWidget(dialog);
    dialog->align(eAlignment::center);
}
