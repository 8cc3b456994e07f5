// The editor's board view as a user works it: the board settings (fog,
// resize, the cities on the board), a district's conditions and the top
// bar's date, through the main loop's handler with synthetic input,
// checked on the board and the dialogs' contents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <SDL2/SDL_scancode.h>

#include "board/etexthelpers.h"
#include "campaign/eaicityplan.h"
#include "support/boardroundtrip.h"
#include "support/shippeddata.h"
#include "text/egametexts.h"
#include "ui/ebutton.h"
#include "ui/ebuttonslist.h"
#include "ui/echoosebutton.h"
#include "ui/editor/eboardresizedialog.h"
#include "ui/editor/eboardsettingsmenu.h"
#include "ui/editor/ecityonboardselectionwidget.h"
#include "ui/editor/econditionsettingswidget.h"
#include "ui/editor/edatewidget.h"
#include "ui/editor/edistrictconditionswidget.h"
#include "ui/editor/eterraineditmenu.h"
#include "ui/eflatbutton.h"
#include "ui/eframedbutton.h"
#include "ui/elabel.h"
#include "ui/enumlineedit.h"
#include "ui/escrollwidget.h"
#include "ui/game/etopbarwidget.h"
#include "ui/game/gameviewdisplay.h"
#include "ui/widgetsearch.h"

namespace {

class BoardEditorOnDisplay : public eGameViewOnDisplayTest {
protected:
    // An editor board of 40 x 80 held by Athens with Sparta on it too, in a
    // world that also has Corinth (Atlantean) and Argos; the view on its
    // middle tile.
    void openBoard() {
        const char* const more[] = {"Corinth", "Argos"};
        for(int i = 0; i < 2; i++) {
            auto city = std::make_shared<eWorldCity>(2 + i);
            city->setName(more[i]);
            city->setNationality(i == 0 ? 9 : 1);
            mWorld.addCity(city);
        }
        eGameBoard& board = makeBoard(40, 80);
        board.setEditorMode(true);
        board.assignAllTilesToCity(0);
        // Athens plans one district, whose conditions the editor lists.
        board.boardCity(0)->plan().districts().emplace_back();
        showView();
        mView->viewTile(board.tileAtCell(20, 40));
        mLoop->runFrame();
        ASSERT_EQ(mView->viewedCity(), 0);
    }
    void clickText(eWidget* root, const std::string& text) {
        eFramedButton* const b = findWithText<eFramedButton>(root, text);
        ASSERT_NE(b, nullptr) << text;
        mInput->click(b);
    }
    // The open dialog of type T shown last over the view.
    template <typename T>
    T* top() {
        const std::vector<eWidget*> shown = dialogsOver(mView);
        return shown.empty() ? nullptr : dynamic_cast<T*>(shown.back());
    }
    // The player replaces a number field's text by typing.
    void type(eNumLineEdit* field, const std::vector<SDL_Scancode>& keys) {
        mInput->moveOnto(field);
        const size_t n = field->text().size() + 1;
        for(size_t i = 0; i < n; i++) mInput->key(SDL_SCANCODE_BACKSPACE);
        for(const SDL_Scancode k : keys) mInput->key(k);
    }
    void escape() {
        mInput->key(SDL_SCANCODE_ESCAPE);
        mInput->frames(1);
    }
    static std::vector<std::string> rowTexts(const eScrollButtonsList* list) {
        std::vector<std::string> out;
        for(const eListButton* r : list->list()->rows()) out.push_back(r->textButton()->text());
        return out;
    }
    // The player clicks a widget of a scrolling list's rows.
    void clickInList(eScrollButtonsList* list, const eWidget* w) {
        mInput->click(findWidgets<eScrollWidgetComplete>(list).at(0)->scrollWidget(), w);
    }
    std::string territoryText(const std::string& city) {
        std::string text = languageText("terrain_city_territory");
        replaceAll(text, "%1", city);
        return text;
    }
    bool hasTerritoryButton(const std::string& city) {
        return findWithText<eStateCheckingFlatButton>(mView->terrainEditMenu(), territoryText(city)) != nullptr;
    }

    eShippedTexts mShipped;
};

TEST_F(BoardEditorOnDisplay, SettingsSwitchTheFogResizeTheBoardAndChangeItsCities) {
    ASSERT_NO_FATAL_FAILURE(openBoard());
    eTile* const kept = mBoard->tileAtCell(5, 7);
    kept->setTerrain(eTerrain::water);
    ASSERT_TRUE(mBoard->fogOfWar());

    ASSERT_NO_FATAL_FAILURE(clickText(mView, languageText("editor")));
    ASSERT_TRUE(mView->terrainEditMenu()->isVisible());
    ASSERT_NO_FATAL_FAILURE(clickText(mView, languageText("settings")));
    auto* const menu = top<eBoardSettingsMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->width(), mView->width() / 2);
    EXPECT_EQ(menu->fogSwitch()->text(), languageText("fog_of_war"));

    // The fog switch writes the flag at each click.
    mInput->click(menu->fogSwitch());
    EXPECT_FALSE(mBoard->fogOfWar());
    EXPECT_EQ(menu->fogSwitch()->text(), languageText("no_fog_of_war"));
    shot("boardsettings");

    // A size typed and accepted: the counts go up to even ones, the old
    // tiles stay and the editor's mini-map follows.
    mInput->click(menu->resizeButton());
    auto* const resize = top<eBoardResizeDialog>();
    ASSERT_NE(resize, nullptr);
    EXPECT_EQ(resize->widthEdit()->text(), "40");
    EXPECT_EQ(resize->heightEdit()->text(), "80");
    type(resize->widthEdit(), {SDL_SCANCODE_4, SDL_SCANCODE_5});
    type(resize->heightEdit(), {SDL_SCANCODE_8, SDL_SCANCODE_1});
    mInput->click(resize->acceptButton());
    mInput->frames(1);
    EXPECT_EQ(top<eBoardSettingsMenu>(), menu);
    EXPECT_EQ(mBoard->width(), 46);
    EXPECT_EQ(mBoard->height(), 82);
    EXPECT_EQ(mBoard->tileAtCell(5, 7), kept);
    EXPECT_EQ(kept->terrain(), eTerrain::water);
    EXPECT_EQ(mView->terrainEditMenu()->miniMap()->mapWidth(), 46 * 2);

    // A field cleared: refused with the range, nothing changes.
    mInput->click(menu->resizeButton());
    eBoardResizeDialog* const refused = top<eBoardResizeDialog>();
    ASSERT_NE(refused, nullptr);
    type(refused->widthEdit(), {});
    mInput->click(refused->acceptButton());
    mInput->frames(1);
    EXPECT_EQ(top<eBoardResizeDialog>(), refused);
    ASSERT_NE(refused->message(), nullptr);
    EXPECT_NE(refused->message()->text().find("10"), std::string::npos);
    EXPECT_NE(refused->message()->text().find("999"), std::string::npos);
    EXPECT_EQ(mBoard->width(), 46);
    EXPECT_EQ(mBoard->height(), 82);
    shot("board_resize_refused");
    escape();
    EXPECT_EQ(top<eBoardSettingsMenu>(), menu);

    // The cities on the board: Corinth added from the world, Atlantean,
    // with a territory button of its own.
    mInput->click(menu->citiesButton());
    auto* const cities = top<eCityOnBoardSelectionWidget>();
    ASSERT_NE(cities, nullptr);
    EXPECT_EQ(rowTexts(cities), (std::vector<std::string>{"Athens", "Sparta"}));
    mInput->click(cities->addRowButton());
    auto* const chooser = top<eChooseButton>();
    ASSERT_NE(chooser, nullptr);
    std::vector<std::string> offered;
    for(eFramedButton* const b : findWidgets<eFramedButton>(chooser)) offered.push_back(b->text());
    EXPECT_EQ(offered, (std::vector<std::string>{"Corinth", "Argos"}));
    ASSERT_NO_FATAL_FAILURE(clickText(chooser, "Corinth"));
    mInput->frames(1);
    EXPECT_EQ(top<eCityOnBoardSelectionWidget>(), cities);
    EXPECT_EQ(rowTexts(cities), (std::vector<std::string>{"Athens", "Sparta", "Corinth"}));
    EXPECT_EQ(mBoard->cityIds(), (std::vector<eCityId>{0, 1, 2}));
    EXPECT_TRUE(mBoard->boardCity(2)->atlantean());
    EXPECT_TRUE(hasTerritoryButton("Corinth"));
    mInput->frames(1);
    shot("board_cities");

    // Sparta's row removed: its city leaves the board, Corinth keeps its
    // row.
    clickInList(cities, cities->list()->rows()[1]->removeButton());
    mInput->frames(1);
    EXPECT_EQ(mBoard->cityIds(), (std::vector<eCityId>{0, 2}));
    EXPECT_EQ(rowTexts(cities), (std::vector<std::string>{"Athens", "Corinth"}));
    EXPECT_FALSE(hasTerritoryButton("Sparta"));
    EXPECT_TRUE(hasTerritoryButton("Corinth"));
    escape();

    // Clear: new tiles at the same size, the menu still open; the board's
    // cities leave with the tiles, and so do their territory buttons.
    mInput->click(menu->clearButton());
    mInput->frames(1);
    EXPECT_EQ(top<eBoardSettingsMenu>(), menu);
    EXPECT_EQ(mBoard->width(), 46);
    EXPECT_EQ(mBoard->height(), 82);
    EXPECT_EQ(mBoard->tileAtCell(5, 7)->terrain(), eTerrain::dry);
    EXPECT_TRUE(mBoard->cityIds().empty());
    EXPECT_FALSE(hasTerritoryButton("Athens"));
    escape();
    EXPECT_EQ(top<eBoardSettingsMenu>(), nullptr);
}

TEST_F(BoardEditorOnDisplay, ConditionsAreAddedGivenAValueAndRemoved) {
    ASSERT_NO_FATAL_FAILURE(openBoard());
    ASSERT_NO_FATAL_FAILURE(clickText(mView, languageText("city_editor")));
    ASSERT_NO_FATAL_FAILURE(clickText(mView, languageText("conditions")));
    auto* const list = top<eDistrictConditionsWidget>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(rowTexts(list).empty());
    const auto conditions = [this]() { return mBoard->boardCity(0)->plan().districts().at(0).readyConditions; };

    // Add: the default condition, its settings open over the list.
    mInput->click(list->addRowButton());
    mInput->frames(1);
    auto* const settings = top<eConditionSettingsWidget>();
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(conditions().size(), 1u);
    EXPECT_EQ(rowTexts(list), std::vector<std::string>{conditions()[0].text()});
    EXPECT_EQ(conditions()[0].value, 16);

    // A value typed into the value dialog changes the row at once.
    mInput->click(settings->valueButton());
    auto* const number = top<eNumLineEditWidget>();
    ASSERT_NE(number, nullptr);
    type(number->lineEdit(), {SDL_SCANCODE_4, SDL_SCANCODE_0});
    mInput->click(findWidgets<eOkButton>(number).at(0));
    mInput->frames(1);
    EXPECT_EQ(top<eConditionSettingsWidget>(), settings);
    ASSERT_EQ(conditions().size(), 1u);
    EXPECT_EQ(conditions()[0].value, 40);
    EXPECT_EQ(mBoard->boardCity(0)->districtConditions().at(0).at(0).value, 40);
    EXPECT_EQ(rowTexts(list), std::vector<std::string>{conditions()[0].text()});
    EXPECT_NE(rowTexts(list)[0].find("40"), std::string::npos);
    shot("conditions");
    escape();

    // Two more, then the middle one removed.
    for(int i = 0; i < 2; i++) {
        mInput->click(list->addRowButton());
        mInput->frames(1);
        ASSERT_NE(top<eConditionSettingsWidget>(), nullptr);
        escape();
    }
    EXPECT_EQ(rowTexts(list).size(), 3u);
    clickInList(list, list->list()->rows()[1]->removeButton());
    mInput->frames(1);
    EXPECT_EQ(rowTexts(list).size(), 2u);
    ASSERT_EQ(conditions().size(), 2u);
    EXPECT_EQ(conditions()[0].value, 40);
    EXPECT_EQ(conditions()[1].value, 16);

    // What the list wrote is what the board saves.
    const auto loaded = saveAndLoadBoard(*mBoard, &mWorld);
    ASSERT_NE(loaded, nullptr);
    const auto& back = loaded->boardCity(0)->plan().districts().at(0).readyConditions;
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].value, 40);
    EXPECT_EQ(back[0].resource, eResourceType::food);
    EXPECT_EQ(back[0].id, 13);
    EXPECT_EQ(back[1].type, eDistrictReadyCondition::eType::districtResourceCount);
}

TEST_F(BoardEditorOnDisplay, TheTopBarsDateIsEditedAndADayOutsideItsMonthRefused) {
    ASSERT_NO_FATAL_FAILURE(openBoard());
    mBoard->setDate(eDate(3, 4, -1200));
    mInput->frames(1);
    eButton* const date = mView->topBar()->dateButton();
    ASSERT_TRUE(date->isEnabled());
    mInput->click(date);
    auto* const editor = top<eDateWidget>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->date(), eDate(3, 4, -1200));
    type(editor->dayEdit(), {SDL_SCANCODE_1, SDL_SCANCODE_7});
    mInput->click(editor->monthButton());
    ASSERT_NO_FATAL_FAILURE(clickText(top<eChooseButton>(), gameText(160, 7)));
    mInput->frames(1);
    type(editor->yearEdit(), {SDL_SCANCODE_9, SDL_SCANCODE_0, SDL_SCANCODE_0, SDL_SCANCODE_MINUS});
    mInput->click(editor->okButton());
    mInput->frames(1);
    EXPECT_EQ(top<eDateWidget>(), nullptr);
    EXPECT_EQ(mBoard->date(), eDate(17, 7, -900));

    // Day 31 of February: refused, the dialog open with the day as typed.
    mInput->click(date);
    auto* const second = top<eDateWidget>();
    ASSERT_NE(second, nullptr);
    mInput->click(second->monthButton());
    ASSERT_NO_FATAL_FAILURE(clickText(top<eChooseButton>(), gameText(160, 1)));
    mInput->frames(1);
    type(second->dayEdit(), {SDL_SCANCODE_3, SDL_SCANCODE_1});
    mInput->click(second->okButton());
    mInput->frames(1);
    EXPECT_EQ(top<eDateWidget>(), second);
    ASSERT_NE(second->message(), nullptr);
    EXPECT_NE(second->message()->text().find("28"), std::string::npos);
    EXPECT_EQ(second->dayEdit()->text(), "31");
    EXPECT_EQ(mBoard->date(), eDate(17, 7, -900));
    shot("board_date_refused");
    escape();
    const auto loaded = saveAndLoadBoard(*mBoard, &mWorld);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->date(), eDate(17, 7, -900));
}

} // namespace
