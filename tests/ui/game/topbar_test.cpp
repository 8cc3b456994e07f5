// The top bar over the game view and the date editor it opens in the
// scenario editor.
#include <gtest/gtest.h>

#include "board/edate.h"
#include "support/boardroundtrip.h"
#include "ui/ebutton.h"
#include "ui/editor/edatewidget.h"
#include "ui/elabel.h"
#include "ui/enumlineedit.h"
#include "ui/eframedbutton.h"
#include "ui/game/etopbarwidget.h"
#include "../widgetsearch.h"
#include "gamewidgettestutil.h"

namespace {

class TopBar : public eGameViewTest {
protected:
    TopBar() {
        for(int i = 0; i < 12; i++) mTexts.set(160, i, "M" + std::to_string(i));
        for(int i = 0; i < 12; i++) mTexts.set(25, i, "m" + std::to_string(i));
        makeBoard(40, 80);
        makeView();
    }
    eTopBarWidget* bar() const { return mView->topBar(); }
};

TEST_F(TopBar, NineChildrenInARowWithEqualGaps) {
    // Interface size index 1 (1280 x 720): 24 high, gaps of 40, the last
    // spacer 30.
    eTopBarWidget* const b = bar();
    EXPECT_EQ(b->height(), 24);
    const auto& c = b->children();
    ASSERT_EQ(c.size(), 9u);
    for(int i : {0, 2, 4, 6}) EXPECT_EQ(c[static_cast<size_t>(i)]->width(), 40) << i;
    EXPECT_EQ(c[8]->width(), 30);
    EXPECT_EQ(c[1], b->cityLabel());
    EXPECT_EQ(c[3], b->moneyBox());
    EXPECT_EQ(c[5], b->populationBox());
    EXPECT_EQ(c[7], b->dateButton());
    int sum = 0;
    for(const eWidget* w : c) sum += w->width();
    const int gap = (b->width() - sum) / 10;
    int x = gap;
    for(const eWidget* w : c) {
        EXPECT_EQ(w->x(), x);
        x += w->width() + gap;
    }
    EXPECT_FALSE(b->dateButton()->isEnabled());
}

TEST_F(TopBar, BackgroundCopiesFromTheRightEdge) {
    using eCopies = std::vector<std::pair<int, bool>>;
    EXPECT_EQ(eTopBarWidget::backgroundCopies(1000, 300),
              (eCopies{{700, false}, {400, true}, {100, false}, {-200, true}}));
    EXPECT_EQ(eTopBarWidget::backgroundCopies(600, 300), (eCopies{{300, false}, {0, true}}));
    // A texture without width draws nothing (and does not loop).
    EXPECT_TRUE(eTopBarWidget::backgroundCopies(1000, 0).empty());
    EXPECT_TRUE(eTopBarWidget::backgroundCopies(1000, -3).empty());
}

TEST_F(TopBar, TextsFollowTheBoardAtEachPaint) {
    mBoard->boardPlayer(0)->setTreasury(1234);
    mBoard->boardCity(0)->changePopulation(321);
    mView->viewTile(tileAtXY(mBoard.get(), 20, 10));
    frame();
    ASSERT_EQ(mView->viewedCity(), 0);
    EXPECT_EQ(bar()->cityLabel()->text(), "Athens");
    EXPECT_EQ(bar()->moneyBox()->textLabel()->text(), "1234");
    EXPECT_EQ(bar()->populationBox()->textLabel()->text(), "321");
    EXPECT_EQ(bar()->dateButton()->text(), mBoard->date().toString());
    // The boxes do not move when their texts change.
    const int moneyX = bar()->moneyBox()->x();
    mBoard->boardPlayer(0)->setTreasury(-5);
    frame();
    EXPECT_EQ(bar()->moneyBox()->textLabel()->text(), "-5");
    EXPECT_EQ(bar()->moneyBox()->x(), moneyX);
}

TEST_F(TopBar, UnknownCityUnboardedCityAndMissingPlayer) {
    // A world city without a board city: its name, "-" for the population.
    mView->viewTile(tileAtXY(mBoard.get(), 20, 10));
    frame();
    eTopBarWidget* const b = bar();
    // Viewing is by tile: give every tile to world city 2, which has no
    // board city.
    mBoard->assignAllTilesToCity(2);
    mView->viewTile(tileAtXY(mBoard.get(), 21, 10));
    frame();
    ASSERT_EQ(mView->viewedCity(), 2);
    EXPECT_EQ(b->cityLabel()->text(), "Corinth");
    EXPECT_EQ(b->populationBox()->textLabel()->text(), "-");
    // A city id beyond the world's list: "-" for both.
    mBoard->assignAllTilesToCity(7);
    mView->viewTile(tileAtXY(mBoard.get(), 20, 10));
    frame();
    ASSERT_EQ(mView->viewedCity(), 7);
    EXPECT_EQ(b->cityLabel()->text(), "-");
    EXPECT_EQ(b->populationBox()->textLabel()->text(), "-");
    // A human player the board holds no record of: money "0".
    mWorld.setActivePlayerId(5);
    frame();
    EXPECT_EQ(b->moneyBox()->textLabel()->text(), "0");
}

TEST_F(TopBar, DateButtonOnlyInTheEditorSetsTheBoardDate) {
    frame();
    EXPECT_FALSE(bar()->dateButton()->isEnabled());
    mBoard->setEditorMode(true);
    frame();
    ASSERT_TRUE(bar()->dateButton()->isEnabled());
    mBoard->setDate(eDate(3, 4, -1200));
    bar()->openDateEditor();
    const auto editors = findWidgets<eDateWidget>(mView);
    ASSERT_EQ(editors.size(), 1u);
    eDateWidget* const e = editors[0];
    EXPECT_EQ(e->dayEdit()->value(), 3);
    EXPECT_EQ(e->month(), 4);
    EXPECT_EQ(e->yearEdit()->value(), -1200);
    e->dayEdit()->setValue(17);
    e->chooseMonth(7);
    e->yearEdit()->setValue(-900);
    clickLeft(findWidgets<eOkButton>(e).at(0));
    EXPECT_EQ(mBoard->date(), eDate(17, 7, -900));
    EXPECT_EQ(bar()->dateButton()->text(), eDate(17, 7, -900).toString());
    mWindow.runDeferredCalls();
}

TEST_F(TopBar, DateEditorMonthsClampTheDayOnlyWhenChosen) {
    auto* const dialog = new eDateWidget(&mWindow);
    mView->addWidget(dialog);
    eDateWidget& editor = *dialog;
    eDate accepted;
    int accepts = 0;
    editor.initialize([&](const eDate& d) {
        accepted = d;
        accepts++;
    });
    // Day 10, month 0, year -1500 at first; the month button as wide as the
    // widest name and showing the month.
    EXPECT_EQ(editor.date(), eDate(10, 0, -1500));
    EXPECT_EQ(editor.monthButton()->text(), "M0");
    EXPECT_EQ(editor.dayEdit()->maximum(), 31);
    // setDate shows the values as given, without clamping.
    editor.setDate(eDate(31, 3, 5));
    EXPECT_EQ(editor.date(), eDate(31, 3, 5));
    EXPECT_EQ(editor.dayEdit()->maximum(), 30);
    EXPECT_EQ(editor.monthButton()->text(), "M3");
    // Choosing February clamps 31 to 28; choosing a month never accepts.
    editor.chooseMonth(1);
    EXPECT_EQ(editor.date(), eDate(28, 1, 5));
    editor.dayEdit()->setValue(0);
    editor.chooseMonth(11);
    EXPECT_EQ(editor.date(), eDate(1, 11, 5));
    EXPECT_EQ(accepts, 0);
    // An empty day field reads 0, which no month has: OK refuses it and the
    // editor stays with the field as typed.
    editor.dayEdit()->setText("");
    clickLeft(findWidgets<eOkButton>(&editor).at(0));
    EXPECT_EQ(accepts, 0);
    EXPECT_FALSE(editor.deletePending());
    EXPECT_EQ(editor.dayEdit()->text(), "");
    editor.dayEdit()->setValue(31);
    clickLeft(findWidgets<eOkButton>(&editor).at(0));
    EXPECT_EQ(accepts, 1);
    EXPECT_EQ(accepted, eDate(31, 11, 5));
    mWindow.runDeferredCalls();
}

TEST_F(TopBar, ARefusedDateLeavesTheBoardDateAndTheBoardStillLoads) {
    mBoard->setEditorMode(true);
    frame();
    mBoard->setDate(eDate(12, 1, -700));
    bar()->openDateEditor();
    eDateWidget* const e = findWidgets<eDateWidget>(mView).at(0);
    // Day 0, day 31 of February, year 0, year 10000.
    for(const eDate& d : {eDate(0, 1, -700), eDate(31, 1, -700), eDate(3, 1, 0), eDate(3, 1, 10000)}) {
        e->dayEdit()->setValue(d.day);
        e->yearEdit()->setValue(d.year);
        clickLeft(e->okButton());
        EXPECT_FALSE(e->deletePending()) << d.day << " " << d.year;
        EXPECT_EQ(mBoard->date(), eDate(12, 1, -700));
    }
    const auto loaded = saveAndLoadBoard(*mBoard, &mWorld);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->date(), eDate(12, 1, -700));
    e->dayEdit()->setValue(28);
    e->yearEdit()->setValue(-9999);
    clickLeft(e->okButton());
    EXPECT_TRUE(e->deletePending());
    EXPECT_EQ(mBoard->date(), eDate(28, 1, -9999));
    mWindow.runDeferredCalls();
}

} // namespace

namespace {

// The bar and the date editor drawn with the small interface's sprites.
class TopBarOnDisplay : public eOnDisplayTest {};

TEST_F(TopBarOnDisplay, BarAndDateEditorScreens) {
    eGameTextsFill texts;
    for(int i = 0; i < 12; i++) texts.set(160, i, "Month" + std::to_string(i));
    eWorldBoard world;
    auto city = std::make_shared<eWorldCity>(0);
    city->setName("Athens");
    world.addCity(city);
    world.setActivePlayerId(0);
    world.setCityPlayer(0, 0);
    auto board = makeSelfRef<eGameBoard>(&world);
    board->threadPool().setHardwareConcurrency(2);
    board->resize(100, 200);
    board->addBoardCity(0);
    board->assignAllTilesToCity(0);
    board->syncPlayers();
    board->boardPlayer(0)->setTreasury(4321);

    eMainWindow& window = mDisplay.window();
    auto* const view = new eGameWidget(&window);
    view->setBoard(board.get());
    view->resize(1280, 720);
    view->initialize();
    window.setCurrentWidget(view);
    view->viewTile(tileAtXY(board.get(), 40, 20));
    view->updateViewedCity();

    paintAndSave(*view->topBar(), "top_bar");
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(mDisplay.renderer(), &w, &h);
    auto pixels = readTargetPixels(mDisplay.renderer(), nullptr, w, h);
    // The background (image 1 of "interfaceNewParts") and the money and
    // population icons (185, 186 of "interface_stor_bays").
    EXPECT_EQ(marksInPicture(pixels.data(), w, h, "interfaceNewParts", interfaceNewPartsFrames, 30, 1, 1, 1),
              (std::set<int>{1}));
    EXPECT_EQ(marksInPicture(pixels.data(), w, h, "interface_stor_bays", interface_stor_baysFrames, 30,
                             117, 183, 186),
              (std::set<int>{185, 186}));
    EXPECT_EQ(view->topBar()->moneyBox()->textLabel()->text(), "4321");
    EXPECT_EQ(view->topBar()->cityLabel()->text(), "Athens");

    // In the editor the date opens its editor over the view.
    board->setEditorMode(true);
    paintAndSave(*view->topBar(), "top_bar_editor");
    ASSERT_TRUE(view->topBar()->dateButton()->isEnabled());
    clickLeft(view->topBar()->dateButton());
    const auto editors = findWidgets<eDateWidget>(view);
    ASSERT_EQ(editors.size(), 1u);
    paintAndSave(*view, "date_editor");
    EXPECT_EQ(panelingMarks(337, 337), (std::set<int>{337}));
    editors[0]->chooseMonth(3);
    clickLeft(findWidgets<eOkButton>(editors[0]).at(0));
    EXPECT_EQ(board->date().month, 3);
    window.setCurrentWidget(nullptr);
    window.runDeferredCalls();
}

} // namespace
