#include <gtest/gtest.h>

#include "board/estdselfref.h"
#include "buildings/ebuilding.h"
#include "campaign/eaicityplan.h"
#include "text/egametexts.h"
#include "ui/editor/eboardsettingsmenu.h"
#include "ui/editor/edistrictconditionswidget.h"
#include "ui/editor/eterraineditmenu.h"
#include "ui/eframedbutton.h"
#include "ui/game/egamemenu.h"
#include "../widgetsearch.h"
#include "gamewidgettestutil.h"

namespace {

constexpr const char* kEditorKeys[] = {"settings", "editor", "conditions", "restore",
                                       "city_editor"};

// An editor board of cities 0 (player 0) and 1 (player 1) and its view; the
// editor's language keys read as themselves.
class GameViewEditor : public eGameViewTest {
protected:
    GameViewEditor() {
        for(const char* key : kEditorKeys) languageTexts[key] = key;
        mTexts.set(44, 74, "rebuild");
    }
    ~GameViewEditor() override {
        for(const char* key : kEditorKeys) languageTexts.erase(key);
    }
    void makeEditorView(int height = 720) {
        makeBoard(60, 120);
        mBoard->setEditorMode(true);
        mWorld.setCityPlayer(1, 1);
        mBoard->addBoardCity(1);
        mView = new eGameWidget(&mWindow);
        mView->setBoard(mBoard.get());
        mView->resize(1280, height);
        mView->initialize();
        mWindow.setCurrentWidget(mView);
    }
    eFramedButton* button(const std::string& text) const {
        return findWithText<eFramedButton>(mView, text);
    }
    // The district panel: the parent of the "conditions" button.
    eWidget* panel() const { return button("conditions")->parent(); }
    std::vector<eFramedButton*> districtButtons() const {
        std::vector<eFramedButton*> result;
        for(eWidget* const c : panel()->children()) {
            auto* const b = dynamic_cast<eFramedButton*>(c);
            if(b && c != button("conditions") && c != button("rebuild") && c != button("restore")) {
                result.push_back(b);
            }
        }
        return result;
    }
};

TEST_F(GameViewEditor, EditorChildrenExistOnlyInTheEditorAndStartAsThePartSays) {
    makeEditorView();
    EXPECT_TRUE(mView->editorMode());
    const int W = mView->padding();
    const int top = mView->topBarHeight();
    eFramedButton* const settings = button("settings");
    eFramedButton* const editor = button("editor");
    eFramedButton* const cityEditor = button("city_editor");
    ASSERT_TRUE(settings && editor && cityEditor);
    for(eFramedButton* const b : {settings, editor, cityEditor, button("rebuild")}) {
        EXPECT_TRUE(b->renderBackground());
        EXPECT_FALSE(b->underlineOnHover());
    }
    const int menuX = mView->gameMenu()->x();
    EXPECT_EQ(editor->x(), menuX - editor->width() - W);
    EXPECT_EQ(editor->y(), top + W);
    EXPECT_EQ(settings->x(), menuX - settings->width() - W);
    EXPECT_EQ(settings->y(), editor->y() + editor->height() + W);
    EXPECT_FALSE(settings->isVisible());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(cityEditor->x(), W);
    EXPECT_EQ(cityEditor->y(), top + W);
    EXPECT_EQ(panel()->x(), W);
    EXPECT_EQ(panel()->y(), cityEditor->y() + cityEditor->height() + W);
    EXPECT_FALSE(panel()->isVisible());

    // District 0 is chosen in the buttons, the board and every city.
    const auto districts = districtButtons();
    ASSERT_EQ(districts.size(), 21u);
    EXPECT_EQ(districts[0]->text(), "*0*");
    for(int i = 1; i < 21; i++) EXPECT_EQ(districts[i]->text(), std::to_string(i));
    EXPECT_EQ(mBoard->currentDistrict(), 0);
    for(const auto& city : mBoard->cities()) EXPECT_EQ(city->currentDistrict(), 0);

    clickLeft(districts[7]);
    EXPECT_EQ(districts[7]->text(), "*7*");
    EXPECT_EQ(districts[0]->text(), "0");
    EXPECT_EQ(mBoard->currentDistrict(), 7);
    for(const auto& city : mBoard->cities()) EXPECT_EQ(city->currentDistrict(), 7);
}

TEST_F(GameViewEditor, TheSettingsButtonShowsOnlyWithTheTerrainMenu) {
    makeEditorView();
    for(const bool on : {true, false, true}) {
        clickLeft(button("editor"));
        EXPECT_EQ(mView->terrainEditor(), on);
        EXPECT_EQ(mView->terrainEditMenu()->isVisible(), on);
        EXPECT_EQ(mView->gameMenu()->isVisible(), !on);
        EXPECT_EQ(button("settings")->isVisible(), on);
    }
    // The settings dialog: half the width, two thirds of the height,
    // centred in its event background.
    clickLeft(button("settings"));
    auto menus = findWidgets<eBoardSettingsMenu>(mView);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0]->width(), 640);
    EXPECT_EQ(menus[0]->height(), 480);
    EXPECT_EQ(menus[0]->x(), (1280 - 640) / 2);
    EXPECT_EQ(menus[0]->y(), (720 - 480) / 2);
}

TEST_F(GameViewEditor, AShortViewWrapsTheDistrictButtonsIntoColumns) {
    makeEditorView(400);
    const auto districts = districtButtons();
    ASSERT_EQ(districts.size(), 21u);
    // Without a renderer a button is its padding: 20 x 20, W = 10. The top
    // bar is 24 high, so the city editor button lies at y 34 and the panel
    // at y 64; the district buttons start under restore (y 60) at y 90 and
    // step by 30. A column ends when the next y + 20 + 64 exceeds
    // 400 - 2 W - 20 = 360: the next y after 240 is 270 (354, kept), after
    // 270 it is 300 (384): seven to a column, three columns 30 apart.
    ASSERT_EQ(districts[0]->height(), 20);
    ASSERT_EQ(panel()->y(), 64);
    for(int i = 0; i < 21; i++) {
        EXPECT_EQ(districts[i]->x(), (i / 7) * 30) << i;
        EXPECT_EQ(districts[i]->y(), 90 + (i % 7) * 30) << i;
    }
    EXPECT_GE(panel()->width(), 80);
}

TEST_F(GameViewEditor, TheCityEditorBuildsThePlansAndTurnsBuildingsBackIntoThem) {
    makeEditorView();
    eBoardCity* const city = mBoard->boardCity(0);
    eAIDistrict district;
    eAIBuilding mill;
    mill.type = eBuildingType::timberMill;
    mill.rect = {20, 0, 2, 2};
    district.addBuilding(mill);
    city->plan().districts().push_back(district);
    mBoard->setCurrentDistrict(-1);

    clickLeft(button("city_editor"));
    EXPECT_TRUE(mView->cityEditor());
    EXPECT_TRUE(mView->gameMenu()->editor());
    EXPECT_TRUE(panel()->isVisible());
    // The district index -1 became 0 before the plans were built.
    EXPECT_EQ(mBoard->currentDistrict(), 0);
    for(const auto& c : mBoard->cities()) EXPECT_EQ(c->currentDistrict(), 0);
    EXPECT_EQ(city->countBuildingsMatching(eBuildingType::timberMill), 1);

    // Restore: every building erased, the plans built again.
    ASSERT_TRUE(mBoard->placeBuilding(
        30, 0, 31, 1,
        [this]() {
            return makeSelfRef<eBuilding>(mBoard.get(), eBuildingType::masonryShop, 2, 2, 0);
        },
        0, 0, true));
    EXPECT_EQ(city->countBuildingsMatching(eBuildingType::masonryShop), 1);
    clickLeft(button("restore"));
    mBoard->clearPendingDeletes();
    EXPECT_EQ(city->countBuildingsMatching(eBuildingType::masonryShop), 0);
    EXPECT_EQ(city->countBuildingsMatching(eBuildingType::timberMill), 1);

    // Off: the standing buildings become the plan, then go.
    clickLeft(button("city_editor"));
    EXPECT_FALSE(mView->cityEditor());
    EXPECT_FALSE(panel()->isVisible());
    mBoard->clearPendingDeletes();
    EXPECT_EQ(city->countBuildingsMatching(eBuildingType::timberMill), 0);
    ASSERT_EQ(city->plan().districts().size(), 1u);
    ASSERT_EQ(city->plan().districts()[0].buildings.size(), 1u);
    EXPECT_EQ(city->plan().districts()[0].buildings[0].type, eBuildingType::timberMill);
}

TEST_F(GameViewEditor, ConditionEditsReachThePlanOnlyWithinItsList) {
    makeEditorView();
    mView->viewTile(mBoard->tileAtCell(10, 20));
    frame();
    ASSERT_EQ(mView->viewedCity(), 0);
    eBoardCity* const city = mBoard->boardCity(0);
    city->setCurrentDistrict(1);
    // The plan has districts 0 and 1; district 1 holds one condition less
    // than the city's list will.
    city->plan().districts().resize(2);

    clickLeft(button("conditions"));
    auto widgets = findWidgets<eDistrictConditionsWidget>(mView);
    ASSERT_EQ(widgets.size(), 1u);
    eDistrictConditionsWidget* const w = widgets[0];
    EXPECT_EQ(w->width(), 640);
    EXPECT_EQ(w->height(), 480);
    EXPECT_TRUE(w->getter()().empty());

    eDistrictReadyCondition a;
    a.value = 1;
    eDistrictReadyCondition b;
    b.value = 2;
    w->adder()(a);
    auto& cityList = city->districtConditions()[1];
    auto& planList = city->plan().districts()[1].readyConditions;
    ASSERT_EQ(cityList.size(), 1u);
    ASSERT_EQ(planList.size(), 1u);
    // A condition only the city's list has.
    cityList.push_back(a);
    EXPECT_EQ(w->getter()().size(), 2u);

    w->setter()(1, b);
    EXPECT_EQ(cityList[1].value, 2);
    ASSERT_EQ(planList.size(), 1u);
    EXPECT_EQ(planList[0].value, 1);
    w->remover()(1);
    EXPECT_EQ(cityList.size(), 1u);
    EXPECT_EQ(planList.size(), 1u);
    // Out of both lists: nothing.
    w->setter()(5, b);
    w->remover()(-1);
    w->remover()(5);
    EXPECT_EQ(cityList.size(), 1u);
    w->remover()(0);
    EXPECT_TRUE(cityList.empty());
    EXPECT_TRUE(planList.empty());

    // A district the plan does not have changes the city's list only.
    city->setCurrentDistrict(4);
    w->adder()(a);
    EXPECT_EQ(city->districtConditions()[4].size(), 1u);
    EXPECT_EQ(city->plan().districts().size(), 2u);
}

TEST_F(GameViewEditor, WithoutACityTheConditionListIsEmpty) {
    makeEditorView();
    mView->viewTile(mBoard->tileAtCell(10, 20));
    for(int c = 0; c < mBoard->width(); c++) {
        for(int r = 0; r < mBoard->height(); r++) mBoard->tileAtCell(c, r)->setCityId(5);
    }
    frame();
    ASSERT_EQ(mView->viewedCity(), 5);
    clickLeft(button("conditions"));
    eDistrictConditionsWidget* const w = findWidgets<eDistrictConditionsWidget>(mView).at(0);
    EXPECT_TRUE(w->getter()().empty());
    w->adder()(eDistrictReadyCondition());
    w->setter()(0, eDistrictReadyCondition());
    w->remover()(0);
    EXPECT_TRUE(w->getter()().empty());
}

} // namespace
