#include "ui/editor/eeditorsettingsmenu.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "app/emainwindow.h"
#include "board/eavailablebuildings.h"
#include "board/egameboard.h"
#include "campaign/ecampaign.h"
#include "campaign/eepisode.h"
#include "campaign/eworldboard.h"
#include "characters/gods/egodtype.h"
#include "text/egametexts.h"
#include "ui/ecentreddialog.h"
#include "ui/echeckablebutton.h"
#include "ui/editor/edatebutton.h"
#include "ui/editor/eepisodegoalselectionwidget.h"
#include "ui/editor/eeventselectionwidget.h"
#include "ui/editor/egodselectionwidget.h"
#include "ui/editor/epyramidselectionwidget.h"
#include "ui/eframedbutton.h"
#include "ui/elabel.h"
#include "ui/evaluewidgets.h"

namespace {
// The highest starting funds and price the dialogs take, and the highest
// sanctuary limit (also a city's limit without an entry).
constexpr int sMaxValue = 99999;
constexpr int sMaxSanctuaries = 16;
// Price rows to a column.
constexpr int sPriceRows = 7;

// What the menu's dialogs work on, captured by value so that a dialog does
// not depend on the menu that opened it.
struct eSettingsContext {
    eMainWindow* window;
    eCampaign* campaign;
    eEpisode* episode;
    eWorldBoard* worldBoard;
    int width;
    int height;
};

void centreHorizontally(eWidget* w) {
    if(eWidget* const p = w->parent()) w->setX((p->width() - w->width()) / 2);
}

// A dialog frame (type 1) of the menu's size.
eFramedWidget* newDialog(const eSettingsContext& c) {
    auto* const d = new eFramedWidget(c.window);
    d->setType(1);
    d->resize(c.width, c.height);
    return d;
}

// The ids of the board's cities in the board's order; none without a
// board.
std::vector<eCityId> boardCities(const eSettingsContext& c) {
    if(!c.episode || !c.episode->board) return {};
    return c.episode->board->cityIds();
}

std::string cityNameOf(const eSettingsContext& c, eCityId id) {
    return c.worldBoard ? c.worldBoard->cityName(id) : std::to_string(id);
}

// A button per city of the board, opening that city's dialog.
void openCityList(const eSettingsContext& c, bool makeRecords,
                  const std::function<void(const eSettingsContext&, eCityId)>& open) {
    auto* const dialog = newDialog(c);
    for(const eCityId id : boardCities(c)) {
        if(makeRecords) c.episode->availableBuildings[id];
        auto* const b = plainFramedButton(c.window, cityNameOf(c, id), [c, id, open]() { open(c, id); });
        dialog->addWidget(b);
        centreHorizontally(b);
    }
    if(!showCentredDialog(c.window, dialog)) return;
    dialog->layoutVertically();
}

// A player of the board's cities and the first of its cities there.
struct eBoardPlayer {
    int player;
    eCityId firstCity;
};

// The players of the board's cities in the order of their first city;
// neither the neutral sides nor cities without an owner give one.
std::vector<eBoardPlayer> boardPlayers(const eSettingsContext& c) {
    std::vector<eBoardPlayer> players;
    if(!c.worldBoard) return players;
    const auto& owners = c.worldBoard->cityToPlayer();
    for(const eCityId id : boardCities(c)) {
        if(id == -1 || id == -2) continue;
        const auto it = owners.find(id);
        if(it == owners.end()) continue;
        const int player = it->second;
        if(player == -1 || player == -2) continue;
        const bool known = std::any_of(players.begin(), players.end(),
                                       [player](const eBoardPlayer& p) { return p.player == player; });
        if(!known) players.push_back({player, id});
    }
    return players;
}

// A player's name: its capital's, else (a world without capitals) that of
// its first city on the board rather than the text of an invalid city.
std::string playerName(const eSettingsContext& c, const eBoardPlayer& p) {
    const eCityId capital = c.worldBoard->playerCapital(p.player);
    return cityNameOf(c, capital >= 0 && c.worldBoard->city(capital) ? capital : p.firstCity);
}

void openFunds(const eSettingsContext& c) {
    auto* const dialog = newDialog(c);
    for(const eBoardPlayer& p : boardPlayers(c)) {
        const int player = p.player;
        const std::string name = playerName(c, p);
        const auto& funds = c.campaign->drachmas;
        const auto it = funds.find(player);
        const int value = it == funds.end() ? 0 : it->second;
        auto* const b = new eValueButton(c.window);
        b->initialize(0, sMaxValue);
        b->setValue(value);
        b->setText(name + " " + std::to_string(sMaxValue));
        b->fitContent();
        b->setText(name + " " + std::to_string(value));
        eCampaign* const campaign = c.campaign;
        b->setValueChangeAction([b, name, campaign, player](int v) {
            b->setText(name + " " + std::to_string(v));
            campaign->drachmas[player] = v;
        });
        dialog->addWidget(b);
        centreHorizontally(b);
    }
    if(!showCentredDialog(c.window, dialog)) return;
    dialog->layoutVertically();
}

// Closes a column of the prices dialog: fitted and centred vertically.
void closePriceColumn(eWidget* column) {
    column->stackVertically();
    column->fitContent();
    column->align(eAlignment::vcenter);
}

void openPrices(const eSettingsContext& c) {
    auto* const dialog = newDialog(c);
    eCampaign* const campaign = c.campaign;
    const int uiSize = c.window->settings().resolution.uiSize();
    auto buttons = std::make_shared<std::map<eResourceType, eValueButton*>>();
    eWidget* column = nullptr;
    int rows = 0;
    for(const auto& [type, price] : campaign->prices) {
        if(rows % sPriceRows == 0) {
            if(column) closePriceColumn(column);
            column = new eWidget(c.window);
            dialog->addWidget(column);
        }
        rows++;
        auto* const row = new eWidget(c.window);
        row->setNoPadding();
        auto* const icon = new eLabel(c.window);
        icon->setTexture(eResourceType::icon(uiSize, type));
        icon->fitContent();
        row->addWidget(icon);
        auto* const value = new eValueButton(c.window);
        value->initialize(0, sMaxValue);
        value->setValue(price);
        value->fitContent();
        const eResourceType t = type;
        value->setValueChangeAction([campaign, t](int v) { campaign->prices[t] = v; });
        row->addWidget(value);
        (*buttons)[type] = value;
        row->stackHorizontally();
        int w = 0;
        int h = 0;
        row->sizeHint(w, h);
        row->resize(w, h);
        column->addWidget(row);
    }
    if(column) {
        auto* const reset = plainFramedButton(c.window, gameText(44, 214), [campaign, buttons]() {
            for(auto& [type, price] : campaign->prices) {
                price = eResourceType::defaultPrice(type);
                const auto it = buttons->find(type);
                if(it != buttons->end()) it->second->setValue(price);
            }
        });
        column->addWidget(reset);
        closePriceColumn(column);
    }
    if(!showCentredDialog(c.window, dialog)) return;
    dialog->layoutHorizontally();
}

void openGods(const eSettingsContext& c, eCityId id) {
    eEpisode* const episode = c.episode;
    auto* const dialog = new eGodSelectionWidget(c.window);
    dialog->resize(c.width, c.height);
    std::vector<eGodType> gods;
    for(const int g : episode->friendlyGods[id]) gods.push_back(static_cast<eGodType>(g));
    dialog->initialize(
        [episode, id](const std::vector<eGodType>& chosen) {
            std::vector<int>& list = episode->friendlyGods[id];
            list.clear();
            for(const eGodType g : chosen) list.push_back(static_cast<int>(g));
        },
        gods);
    showCentredDialog(c.window, dialog);
}

void openAvailableBuildings(const eSettingsContext& c, eCityId id) {
    auto* const dialog = newDialog(c);
    eAvailableBuildings* const record = &c.episode->availableBuildings[id];
    std::vector<eCheckableButton*> buttons;
    int widest = 0;
    for(const int t : eEditorSettingsMenu::offeredBuildingTypes()) {
        const auto type = static_cast<eBuildingType>(t);
        auto* const b = new eCheckableButton(c.window);
        b->setSmallFontSize();
        b->setSmallPadding();
        b->setText(buildingTypeName(type));
        b->fitContent();
        b->setChecked(record->isAvailable(type, -1));
        b->setCheckAction([record, type](bool checked) {
            if(checked) record->allow(type, -1);
            else record->disallow(type);
        });
        widest = std::max(widest, b->width());
        buttons.push_back(b);
        dialog->addWidget(b);
    }
    // Columns of the dialog's height that touch, 2p from its edges; the
    // width they take.
    const int p = dialog->padding();
    const auto layout = [&buttons, widest, p](int height) {
        int x = 2 * p;
        int y = 2 * p;
        bool first = true;
        for(eCheckableButton* const b : buttons) {
            b->setWidth(widest);
            if(!first && y + b->height() + 2 * p > height) {
                x += widest;
                y = 2 * p;
            }
            b->move(x, y);
            y += b->height() + p;
            first = false;
        }
        return x + widest + 2 * p;
    };
    // Where the menu's size is short for the columns (a narrow window at a
    // large interface size) the dialog grows to hold them: wider, and
    // first as high as the window where they would not fit its width.
    int needed = layout(dialog->height());
    const eResolution window = dialog->resolution();
    if(needed > window.width() && dialog->height() < window.height()) {
        dialog->setHeight(window.height());
        needed = layout(dialog->height());
    }
    dialog->setWidth(std::max(dialog->width(), needed));
    showCentredDialog(c.window, dialog);
}

// Writes the edited pyramids back into the city's record: the table holds
// one allowed entry per type, with the levels of the type's last setting.
void writePyramids(eAvailableBuildings& record,
                   const std::vector<std::shared_ptr<ePyramidSettings>>& settings) {
    record.clearPyramids();
    for(const auto& s : settings) {
        auto& entry = record.pyramidEntry(static_cast<eBuildingType>(s->type));
        entry.state = 1;
        entry.flags = s->levels;
    }
}

void openPyramids(const eSettingsContext& c, eCityId id) {
    eAvailableBuildings* const record = &c.episode->availableBuildings[id];
    using eList = std::vector<std::shared_ptr<ePyramidSettings>>;
    auto settings = std::make_shared<eList>();
    for(const auto& [type, entry] : record->pyramidEntries()) {
        auto s = std::make_shared<ePyramidSettings>();
        s->type = static_cast<int>(type);
        s->levels = entry.flags;
        settings->push_back(s);
    }
    auto* const dialog = new ePyramidSelectionWidget(c.window);
    dialog->resize(c.width, c.height);
    fillPyramidButtonsList(
        dialog, [settings]() { return *settings; },
        [settings, record](const std::shared_ptr<ePyramidSettings>& s) {
            settings->push_back(s);
            writePyramids(*record, *settings);
        },
        [settings, record](const std::shared_ptr<ePyramidSettings>& s) {
            const auto it = std::find(settings->begin(), settings->end(), s);
            if(it != settings->end()) settings->erase(it);
            writePyramids(*record, *settings);
        },
        [settings, record]() { writePyramids(*record, *settings); });
    showCentredDialog(c.window, dialog);
}

void openMaxSanctuaries(const eSettingsContext& c, eCityId id) {
    auto* const dialog = newDialog(c);
    eEpisode* const episode = c.episode;
    const auto it = episode->maxSanctuaries.find(id);
    auto* const b = new eValueButton(c.window);
    b->setSmallFontSize();
    b->setSmallPadding();
    b->initialize(0, sMaxSanctuaries);
    b->setValue(it == episode->maxSanctuaries.end() ? sMaxSanctuaries : it->second);
    b->fitContent();
    b->setValueChangeAction([episode, id](int v) { episode->maxSanctuaries[id] = v; });
    dialog->addWidget(b);
    b->align(eAlignment::center);
    showCentredDialog(c.window, dialog);
}
} // namespace

const std::vector<int>& eEditorSettingsMenu::offeredBuildingTypes() {
    static const std::vector<int> sTypes = {3,  24, 25, 26, 22, 21,  23,  31, 30,
                                            28, 29, 27, 34, 51, 52,  49,  50, 125,
                                            126, 54, 53, 55, 64, 61, 63, 60, 191};
    return sTypes;
}

void eEditorSettingsMenu::initialize(bool firstParent, eCampaign* campaign, eEpisode* episode,
                                     eWorldBoard* worldBoard) {
    setType(1);
    eMainWindow* const w = window();
    const eSettingsContext c{w, campaign, episode, worldBoard, width(), height()};
    const auto add = [this](eWidget* entry) {
        addWidget(entry);
        centreHorizontally(entry);
    };
    if(firstParent && campaign) {
        auto* const date = new eDateButton(w);
        date->initialize();
        date->setDate(campaign->date);
        date->disableUnderline();
        date->fitContent();
        date->setDateChangeAction([campaign](const eDate& d) { campaign->date = d; });
        add(date);
        add(plainFramedButton(w, gameText(44, 39), [c]() { openFunds(c); }));
        add(plainFramedButton(w, gameText(54, 9), [c]() { openPrices(c); }));
    }
    if(episode) {
        add(plainFramedButton(w, gameText(44, 162),
                        [c]() { openCityList(c, false, openGods); }));
        add(plainFramedButton(w, gameText(44, 94), [c]() {
            openCityList(c, false, [](const eSettingsContext& cc, eCityId id) {
                showCityEventList(cc.window, cc.episode, id, cc.width, cc.height);
            });
        }));
        add(plainFramedButton(w, gameText(44, 45), [c]() {
            showEpisodeGoalList(c.window, c.episode, c.width, c.height);
        }));
        add(plainFramedButton(w, gameText(44, 44),
                        [c]() { openCityList(c, true, openAvailableBuildings); }));
        add(plainFramedButton(w, gameText(44, 378),
                        [c]() { openCityList(c, true, openPyramids); }));
        add(plainFramedButton(w, gameText(44, 291),
                        [c]() { openCityList(c, false, openMaxSanctuaries); }));
    }
    // Where the entries do not fit (a short window at a large interface
    // size) their gaps would turn negative: they would overlap one another
    // and the frame. The menu grows to keep half a padding around each.
    const int gap = padding() / 2;
    int needed = gap;
    for(const eWidget* const entry : children()) needed += entry->height() + gap;
    if(needed > height()) setHeight(needed);
    layoutVertically();
}
