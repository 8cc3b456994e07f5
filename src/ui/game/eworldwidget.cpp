#include "ui/game/eworldwidget.h"

#include <algorithm>
#include <cstddef>
#include <set>

#include <SDL2/SDL_scancode.h>

#include "app/egameviewsettings.h"
#include "app/emainwindow.h"
#include "campaign/ecampaign.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "text/egametexts.h"
#include "ui/editor/ecitysettingswidget.h"
#include "ui/eframedbutton.h"
#include "ui/elabel.h"
#include "ui/game/eworldmapwidget.h"
#include "ui/game/eworldmenu.h"

eWorldWidget::~eWorldWidget() = default;

void eWorldWidget::initialize() {
    if(mMapWidget) return;
    mMenu = new eWorldMenu(window());
    mMenu->initialize([this]() { openRequestDialog(); }, [this]() { openFulfillDialog(); },
                      [this]() { openGiftDialog(); }, [this]() { raid(); }, [this]() { attack(); },
                      true);
    mMapWidget = new eWorldMapWidget(window());
    mMapWidget->resize(width(), height());
    mMapWidget->setSelectCityAction([this](const std::shared_ptr<eWorldCity>& c) { selectCity(c); });
    mMapWidget->setInfoAction([this](const std::string& text) { showInfo(text); });
    addWidget(mMapWidget);
    addWidget(mMenu);
    mMenu->align(eAlignment::right | eAlignment::top);

    const int p = padding();
    const auto button = [this](const char* key, void (eWorldWidget::*action)()) {
        auto* const b = new eFramedButton(languageText(key), window());
        b->disableUnderline();
        b->setRenderBackground(true);
        b->fitContent();
        b->setPressAction([this, action]() { (this->*action)(); });
        addWidget(b);
        return b;
    };
    // A column at the top right of the map area, just left of the menu,
    // above the map and its markers.
    mMapButton = button("map", &eWorldWidget::nextMap);
    mMapButton->move(width() - mMapButton->width() - mMenu->width() - p, p);
    mAddCityButton = button("add_city", &eWorldWidget::addCity);
    mAddCityButton->move(width() - mAddCityButton->width() - mMenu->width() - p,
                         mMapButton->y() + mMapButton->height() + p);
    mSettingsButton = button("settings", &eWorldWidget::openCitySettings);
    mSettingsButton->move(width() - mMenu->width() - mSettingsButton->width() - p,
                          mAddCityButton->y() + mAddCityButton->height() + p);
    mSettingsButton->hide();
}

bool eWorldWidget::editing() const { return mWorldBoard && mWorldBoard->editorMode(); }

void eWorldWidget::updateSettingsButton() {
    if(mSettingsButton) mSettingsButton->setVisible(mCity && editing());
}

void eWorldWidget::setWorldBoard(eWorldBoard* world) {
    mWorldBoard = world;
    if(!mMapWidget) return;
    mMapWidget->setWorldBoard(world);
    if(world) mMapWidget->setMap(world->mapImageId());
    mMapWidget->updateWidgets();
    mMenu->setWorldBoard(world);
    if(world) setMap(world->mapImageId());
    const bool editor = editing();
    mMapButton->setVisible(editor);
    mAddCityButton->setVisible(editor);
    updateSettingsButton();
    mMapWidget->updateWidgets();
}

void eWorldWidget::setMap(int mapId) {
    if(!mMapWidget) return;
    mMapWidget->setMap(mapId);
    // Centred in the area left of the menu; a larger map is cut.
    mMapWidget->move((width() - mMenu->width() - mMapWidget->width()) / 2,
                     (height() - mMapWidget->height()) / 2);
}

void eWorldWidget::scrollMap(int dx, int dy) {
    if(!mMapWidget || !mMenu) return;
    // One side: a map longer than the area ends no further in than the
    // area's edges; a shorter one keeps its centred place.
    const auto place = [](int at, int by, int length, int area) {
        if(length <= area) return (area - length) / 2;
        return std::clamp(at + by, area - length, 0);
    };
    mMapWidget->move(place(mMapWidget->x(), dx, mMapWidget->width(), width() - mMenu->width()),
                     place(mMapWidget->y(), dy, mMapWidget->height(), height()));
}

void eWorldWidget::selectCity(const std::shared_ptr<eWorldCity>& city) {
    mCity = city;
    updateSettingsButton();
    if(mMenu) mMenu->setCity(city);
}

void eWorldWidget::showInfo(const std::string& text) {
    if(!mMenu) return;
    // The menu drops its city; the screen keeps its own selection.
    mMenu->setCity(nullptr);
    mMenu->infoLabel()->setText(text);
    mMenu->infoLabel()->show();
}

void eWorldWidget::nextMap() {
    if(!mWorldBoard) return;
    const int id = mWorldBoard->mapImageId();
    mWorldBoard->setMapImageId(id >= 11 ? 0 : id + 1);
    setMap(mWorldBoard->mapImageId());
}

void eWorldWidget::addCity() {
    if(!mWorldBoard) return;
    auto& cities = mWorldBoard->cities();
    const auto city = createWorldCity();

    std::set<int> ids;
    for(const auto& c : cities) ids.insert(c->cityId());
    int id = 0;
    while(ids.count(id)) id++;
    city->setCityId(id);

    // A new player, of the human player's team, whose capital it is.
    std::set<int> players;
    for(const auto& [c, player] : mWorldBoard->cityToPlayer()) players.insert(player);
    int player = 0;
    while(players.count(player)) player++;
    city->setCapitalOf(player);
    mWorldBoard->setPlayerTeam(player, mWorldBoard->playerTeam(mWorldBoard->activePlayerId()));

    // A city's index is its id: look-ups by id and the saved form rely on
    // it, so the city goes to its id's place, not to the end.
    const size_t at = std::min(static_cast<size_t>(id), cities.size());
    cities.insert(cities.begin() + static_cast<std::ptrdiff_t>(at), city);
    mWorldBoard->setCityPlayer(id, player);
    if(mMapWidget) mMapWidget->updateWidgets();
}

void eWorldWidget::openCitySettings() {
    eMainWindow* const w = window();
    if(!mCity || !w) return;
    auto* const settings = new eCitySettingsWidget(w);
    settings->initialize(mCity, nullptr, mWorldBoard);
    // Every edit is written at once; closing shows the edited city in the
    // menu and on the map again.
    w->showEventDialog(settings, true, [this, settings]() {
        settings->deleteLater();
        if(mMenu) mMenu->setCity(mCity);
        if(mMapWidget) mMapWidget->updateWidgets();
    }, this);
    eWidget* const background = settings->parent();
    if(!background) {
        delete settings;
        return;
    }
    settings->move((background->width() - settings->width()) / 2,
                   (background->height() - settings->height()) / 2);
}

void eWorldWidget::openDialog(eWidget* dialog) {
    addWidget(dialog);
    const int mapX = mMapWidget ? mMapWidget->x() : 0;
    const int mapWidth = mMapWidget ? mMapWidget->width() : width();
    dialog->move(mapX + (mapWidth - dialog->width()) / 2, (height() - dialog->height()) / 2);
    // On a dimmed background that closes it on Escape or a right press;
    // the background covers the screen, so the dialog keeps its place.
    if(eMainWindow* const w = window()) w->showEventDialog(dialog, true, {}, this);
}

bool eWorldWidget::keyPressEvent(const eKeyPressEvent& e) {
    if(e.key == SDL_SCANCODE_ESCAPE && mWorldBoard && !mWorldBoard->editorMode()) {
        // Not paused, speed 1, time step 10, no offset, zoom 1, no
        // bookmarks: the kept game view of the board shows as it was.
        if(eMainWindow* const w = window()) w->showGameWidget(nullptr, eGameViewSettings());
        return true;
    }
    const int step = mapScrollStep();
    switch(e.key) {
    case SDL_SCANCODE_UP: scrollMap(0, step); break;
    case SDL_SCANCODE_DOWN: scrollMap(0, -step); break;
    case SDL_SCANCODE_LEFT: scrollMap(step, 0); break;
    case SDL_SCANCODE_RIGHT: scrollMap(-step, 0); break;
    default: break;
    }
    return true;
}

bool eWorldWidget::mouseWheelEvent(const eMouseWheelEvent& e) {
    // Turned away from the player the wheel shows what lies above.
    scrollMap(0, e.dy * mapScrollStep());
    return true;
}

int eWorldWidget::mapScrollStep() const { return 4 * padding(); }

eWorldWidget* showWorldEditor(eMainWindow* window, eCampaign& campaign) {
    if(!window) return nullptr;
    auto* const world = new eWorldWidget(window);
    const eResolution r = world->resolution();
    world->resize(r.width(), r.height());
    world->initialize();
    campaign.worldBoard.setEditorMode(true);
    world->setWorldBoard(&campaign.worldBoard);
    window->setCurrentWidget(world);
    return world;
}
