// The scenario editor's children of the game view: the switch between the
// game menu and the terrain edit menu, the board settings dialog, and the
// district-plan tools (city editor, conditions, plan rebuild, restore and
// the 21 district buttons).

#include <string>
#include <vector>

#include "app/emainwindow.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "campaign/eaicityplan.h"
#include "text/egametexts.h"
#include "ui/editor/eboardsettingsmenu.h"
#include "ui/editor/edistrictconditionswidget.h"
#include "ui/editor/eterraineditmenu.h"
#include "ui/eframedbutton.h"
#include "ui/game/egamemenu.h"
#include "ui/game/egamewidget.h"

namespace {
// A framed button of the editor: background on, no hover underline, fitted
// to its text.
eFramedButton* editorButton(eMainWindow* window, const std::string& text,
                            const std::function<void()>& action) {
    auto* const b = new eFramedButton(text, window);
    b->setRenderBackground(true);
    b->disableUnderline();
    b->fitContent();
    b->setPressAction(action);
    return b;
}

// Shows an editor dialog of half the view's width and two thirds of its
// height, closable, centred in its new parent.
void showEditorDialog(eMainWindow* window, eWidget* dialog) {
    if(!window) return;
    window->showEventDialog(dialog, true);
    if(eWidget* const parent = dialog->parent()) {
        dialog->move((parent->width() - dialog->width()) / 2,
                     (parent->height() - dialog->height()) / 2);
    }
}

// Builds every district of every board city's plan at once.
void editorBuildAllPlans(eGameBoard& board) {
    for(const auto& city : board.cities()) buildAllDistricts(city->plan(), board);
}
} // namespace

void eGameWidget::createEditorChildren() {
    const int W = padding();
    eMainWindow* const w = window();
    const int menuX = mGameMenu ? mGameMenu->x() : width();

    eFramedButton* const settings = editorButton(w, languageText("settings"), [this, w]() {
        eGameBoard* const board = mBoard.get();
        if(!board) return;
        auto* const menu = new eBoardSettingsMenu(w);
        menu->resize(width() / 2, (height() * 2) / 3);
        menu->initialize(this, board);
        showEditorDialog(w, menu);
    });
    addWidget(settings);
    settings->move(menuX - settings->width() - W, topBarHeight() + W);
    settings->hide();

    eFramedButton* const editor = editorButton(w, languageText("editor"), [this, settings]() {
        mTerrainEditor = !mTerrainEditor;
        if(mTerrainEditMenu) mTerrainEditMenu->setVisible(mTerrainEditor);
        if(mGameMenu) mGameMenu->setVisible(!mTerrainEditor);
        settings->setVisible(mTerrainEditor);
    });
    addWidget(editor);
    editor->move(menuX - editor->width() - W, topBarHeight() + W);
    settings->move(menuX - settings->width() - W, editor->y() + editor->height() + W);

    auto* const panel = new eWidget(w);
    eFramedButton* const conditions =
        editorButton(w, languageText("conditions"), [this]() { openDistrictConditions(); });
    eFramedButton* const rebuild = editorButton(w, gameText(44, 74), [this]() {
        if(eGameBoard* const board = mBoard.get()) board->rebuildCityPlans();
    });
    eFramedButton* const restore = editorButton(w, languageText("restore"), [this]() {
        eGameBoard* const board = mBoard.get();
        if(!board) return;
        board->eraseAllBuildings();
        editorBuildAllPlans(*board);
    });
    int y = 0;
    for(eFramedButton* const b : {conditions, rebuild, restore}) {
        panel->addWidget(b);
        b->move(0, y);
        y += b->height() + W;
    }
    addWidget(panel);

    eFramedButton* const cityEditor = editorButton(w, languageText("city_editor"), [this, panel]() {
        mCityEditor = !mCityEditor;
        if(mGameMenu) {
            mGameMenu->setEditor(mCityEditor);
            mGameMenu->updateForViewedCity();
        }
        eGameBoard* const board = mBoard.get();
        if(board && mCityEditor) {
            if(board->currentDistrict() == -1) board->setCurrentDistrict(0);
            editorBuildAllPlans(*board);
        } else if(board) {
            board->rebuildCityPlans();
            board->eraseAllBuildings();
        }
        panel->setVisible(mCityEditor);
    });
    addWidget(cityEditor);
    cityEditor->move(W, topBarHeight() + W);
    panel->move(W, cityEditor->y() + cityEditor->height() + W);

    // The district buttons, in columns that wrap before the view's bottom.
    const int count = 21;
    auto buttons = std::make_shared<std::vector<eFramedButton*>>();
    const int firstY = restore->y() + restore->height() + W;
    int x = 0;
    y = firstY;
    for(int i = 0; i < count; i++) {
        eFramedButton* const b = editorButton(w, std::to_string(i), {});
        panel->addWidget(b);
        b->move(x, y);
        buttons->push_back(b);
        y += b->height() + W;
        if(y + b->height() + panel->y() > height() - 2 * W - b->height()) {
            y = firstY;
            x += b->width() + W;
        }
    }
    for(int i = 0; i < count; i++) {
        (*buttons)[i]->setPressAction([this, i, count, buttons]() { selectDistrict(i, count, *buttons); });
    }
    selectDistrict(0, count, *buttons);
    panel->fitContent();
    panel->hide();
}

void eGameWidget::selectDistrict(int index, int count, const std::vector<eFramedButton*>& buttons) {
    for(int i = 0; i < count && i < static_cast<int>(buttons.size()); i++) {
        buttons[i]->setText(i == index ? "*" + std::to_string(i) + "*" : std::to_string(i));
    }
    if(eGameBoard* const board = mBoard.get()) board->setCurrentDistrict(index);
}

void eGameWidget::openDistrictConditions() {
    const eStdPointer<eGameBoard> weakBoard = mBoard;
    const eCityId cityId = mViewedCity;
    // The viewed board city; null when there is none (or no board).
    const auto city = [weakBoard, cityId]() -> eBoardCity* {
        eGameBoard* const board = weakBoard.get();
        return board ? board->boardCity(cityId) : nullptr;
    };
    // The plan's district of the index being edited; null when the plan has
    // no such district.
    const auto planList = [city]() -> std::vector<eDistrictReadyCondition>* {
        eBoardCity* const c = city();
        if(!c) return nullptr;
        const int e = c->currentDistrict();
        auto& districts = c->plan().districts();
        if(e < 0 || e >= static_cast<int>(districts.size())) return nullptr;
        return &districts[e].readyConditions;
    };
    // The city's own list of that district; null while it has none.
    const auto cityList = [city]() -> std::vector<eDistrictReadyCondition>* {
        eBoardCity* const c = city();
        if(!c) return nullptr;
        auto& all = c->districtConditions();
        const auto it = all.find(c->currentDistrict());
        return it == all.end() ? nullptr : &it->second;
    };
    // Entry i of a list is replaced or erased only when the list has it.
    const auto inList = [](const std::vector<eDistrictReadyCondition>* list, int i) {
        return list && i >= 0 && i < static_cast<int>(list->size());
    };

    auto* const widget = new eDistrictConditionsWidget(window());
    widget->resize(width() / 2, (height() * 2) / 3);
    widget->initialize(
        [cityList]() {
            const auto* const list = cityList();
            return list ? *list : std::vector<eDistrictReadyCondition>();
        },
        [city, planList](const eDistrictReadyCondition& condition) {
            eBoardCity* const c = city();
            if(!c) return;
            c->districtConditions()[c->currentDistrict()].push_back(condition);
            if(auto* const list = planList()) list->push_back(condition);
        },
        [cityList, planList, inList](int i, const eDistrictReadyCondition& c) {
            for(auto* const list : {cityList(), planList()}) {
                if(inList(list, i)) (*list)[i] = c;
            }
        },
        [cityList, planList, inList](int i) {
            for(auto* const list : {cityList(), planList()}) {
                if(inList(list, i)) list->erase(list->begin() + i);
            }
        });
    showEditorDialog(window(), widget);
}
