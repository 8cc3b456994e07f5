// The editor's board settings: the fog switch, the cities on the board,
// the resize dialog and clearing, on a real board, driven through the
// widgets' handlers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "buildings/markers/ebanner.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "ui/ebutton.h"
#include "ui/ebuttonslist.h"
#include "ui/editor/eboardresizedialog.h"
#include "ui/editor/eboardsettingsmenu.h"
#include "ui/editor/ecityonboardselectionwidget.h"
#include "ui/editor/ecitysettingswidget.h"
#include "ui/elabel.h"
#include "ui/enumlineedit.h"
#include "ui/evaluewidgets.h"
#include "support/boardroundtrip.h"
#include "editorwidgettestutil.h"

namespace {

// The range check and the rounding are tested apart from any dialog, through two static functions.
// A pair of counts is checked first, as typed, and only a pair that passes is rounded up to even
// counts.
TEST(BoardResizeCounts, FieldsOutsideTenTo999AreRefusedAndOddCountsGoUpByOne) {
    eGameTextsFill texts;
    // The refusal is expected to be this template with %1 and %2 replaced by the two limits, which
    // gives "from 10 to 999" below.
    languageTexts["board_size_outside"] = "from %1 to %2";
    struct eCase {
        int columns;
        int rows;
        bool taken;
        int evenColumns;
        int evenRows;
    };
    // The cases sit on both sides of each limit: 9 and 10, 999 and 1000. The limits hold for the
    // typed count, not the rounded one, so 999 is taken and becomes 1000, while a typed 1000 is
    // refused.
    const eCase cases[] = {
        {11, 25, true, 12, 26},   {999, 999, true, 1000, 1000}, {10, 10, true, 10, 10},
        {100, 100, true, 100, 100}, {0, 50, false, 0, 0},       {9, 50, false, 0, 0},
        {50, 1000, false, 0, 0},  {-20, 40, false, 0, 0},      {40, 0, false, 0, 0},
    };
    for(const eCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + " x " + std::to_string(c.rows));
        // An empty string means the pair is taken. One bad count is enough to refuse it: 50 x 1000
        // fails by its rows alone, 9 x 50 by its columns alone.
        EXPECT_EQ(eBoardResizeDialog::refusal(c.columns, c.rows), c.taken ? "" : "from 10 to 999");
        if(!c.taken) continue;
        EXPECT_EQ(eBoardResizeDialog::evenCount(c.columns), c.evenColumns);
        EXPECT_EQ(eBoardResizeDialog::evenCount(c.rows), c.evenRows);
    }
    // The table of texts outlives this test, so the entry set by hand is taken out again and later
    // tests do not find it.
    languageTexts.erase("board_size_outside");
}

// A world of four cities (Corinth Atlantean) and a board of 40 x 80 with
// Athens and Sparta on it.
class BoardSettings : public eEditorWidgetTest {
protected:
    // Most labels are set to their own keys, so the tests can compare a button's text with the key
    // it was looked up by.
    BoardSettings() {
        for(const char* key : {"no_fog_of_war", "fog_of_war", "cities_on_board", "resize", "clear", "width",
                               "height"}) {
            languageTexts[key] = key;
        }
        languageTexts["board_size_outside"] = "from %1 to %2";
        const char* const names[] = {"Athens", "Sparta", "Corinth", "Argos"};
        // A city's id is its index in the names, so rows of names and lists of ids can be checked
        // against each other: Sparta is 1, Corinth 2. Nationality 9 is what makes Corinth
        // Atlantean once it is put on a board.
        for(int i = 0; i < 4; i++) {
            auto city = std::make_shared<eWorldCity>(i);
            city->setName(names[i]);
            city->setNationality(i == 2 ? 9 : 1);
            mWorld.addCity(city);
        }
        mWorld.setActivePlayerId(0);
        mWorld.setCityPlayer(0, 0);
        mBoard = makeSelfRef<eGameBoard>(&mWorld);
        mBoard->threadPool().setHardwareConcurrency(2);
        // The board's own resize drops its cities along with its tiles, so the size has to be set
        // before the cities are added.
        mBoard->resize(40, 80);
        mBoard->addBoardCity(0);
        mBoard->addBoardCity(1);
        mBoard->syncPlayers();
    }
    // The menus and dialogs were given a raw pointer to the board. Deleting them is only queued by
    // the first call, so the queue is run here, while mBoard and mWorld still exist; the base
    // class's destructor would come after both are gone.
    ~BoardSettings() override {
        mScreen->deleteChildrenLater();
        mWindow.runDeferredCalls();
    }

    // Makes a new menu over the fixture's board at each call. The size is set before initialize,
    // and the layout checks below measure the buttons against this 640 x 480.
    eBoardSettingsMenu* menu() {
        auto* const m = make<eBoardSettingsMenu>();
        m->resize(640, 480);
        m->initialize(nullptr, mBoard.get());
        return m;
    }
    static std::vector<std::string> rowTexts(const eScrollButtonsList* list) {
        std::vector<std::string> out;
        for(const eListButton* r : list->list()->rows()) out.push_back(r->textButton()->text());
        return out;
    }

    // Declared before mBoard, which is built with a pointer to it: members are destroyed in
    // reverse order, so the fixture lets go of the board before the world is destroyed.
    eWorldBoard mWorld;
    std::shared_ptr<eGameBoard> mBoard;
};

TEST_F(BoardSettings, TheMenuShowsTheFogFlagAndItsButtonsWithEqualGaps) {
    // Both starting states are tried, each with a new menu, since the switch has to take its first
    // index from the board's flag.
    for(const bool fog : {true, false}) {
        SCOPED_TRACE(fog);
        mBoard->setFogOfWar(fog);
        eBoardSettingsMenu* const m = menu();
        EXPECT_EQ(m->type(), 1);
        eSwitchButton* const s = m->fogSwitch();
        // The order of the values matters: the index equals the flag, 0 for no fog and 1 for fog.
        EXPECT_EQ(s->values(), (std::vector<std::string>{"no_fog_of_war", "fog_of_war"}));
        EXPECT_EQ(s->index(), fog ? 1 : 0);
        EXPECT_EQ(s->text(), fog ? "fog_of_war" : "no_fog_of_war");
        EXPECT_FALSE(s->underlineOnHover());
        // Fitted to the larger text.
        eFramedButton larger(&mWindow);
        larger.setText("no_fog_of_war");
        larger.fitContent();
        EXPECT_EQ(s->width(), larger.width());
        // With two values the second click wraps round to the start: from fog the index goes 1, 0,
        // 1, and the board's flag follows at each click rather than when the menu closes.
        clickLeft(s);
        EXPECT_EQ(mBoard->fogOfWar(), !fog);
        EXPECT_EQ(s->text(), fog ? "no_fog_of_war" : "fog_of_war");
        clickLeft(s);
        EXPECT_EQ(mBoard->fogOfWar(), fog);

        // The one list serves as the expected order of the children and as the order from top to
        // bottom.
        const std::vector<eWidget*> order = {s, m->citiesButton(), m->resizeButton(), m->clearButton()};
        EXPECT_EQ(m->citiesButton()->text(), "cities_on_board");
        EXPECT_EQ(m->resizeButton()->text(), "resize");
        EXPECT_EQ(m->clearButton()->text(), "clear");
        ASSERT_EQ(m->children(), order);
        // The space above the first button is the measure for the spaces between the buttons and
        // for the one below the last.
        const int gap = order[0]->y();
        EXPECT_GT(gap, 0);
        for(size_t i = 0; i < order.size(); i++) {
            if(i > 0) {
                EXPECT_EQ(order[i]->y(), order[i - 1]->y() + order[i - 1]->height() + gap) << i;
            }
            EXPECT_EQ(order[i]->x(), (m->width() - order[i]->width()) / 2) << i;
        }
        // Four buttons leave five gaps, and dividing the free height by five can leave up to 4
        // pixels over, which end up at the bottom. With 402 free pixels, four gaps of 80 leave 82
        // below.
        const int below = m->height() - order.back()->y() - order.back()->height();
        EXPECT_GE(below, gap);
        EXPECT_LE(below, gap + 4);
    }
}

TEST_F(BoardSettings, TheResizeDialogShowsTheCountsAndAcceptsEvenedCounts) {
    eBoardSettingsMenu* const m = menu();
    clickLeft(m->resizeButton());
    // The dialog is looked up from the screen, as the click on the menu's button returns nothing
    // to hold on to.
    auto* const d = findWidgets<eBoardResizeDialog>(mScreen).at(0);
    EXPECT_EQ(d->type(), 1);
    EXPECT_EQ(d->widthEdit()->value(), 40);
    EXPECT_EQ(d->heightEdit()->value(), 80);
    EXPECT_EQ(d->widthEdit()->minimum(), 10);
    EXPECT_EQ(d->widthEdit()->maximum(), 999);
    // At interface size 1 the content starts at (10, 10), the buttons
    // spread under the fields over their width.
    const eWidget* const fields = d->widthEdit()->parent();
    const eWidget* const inner = fields->parent();
    EXPECT_EQ(inner->x(), 10);
    EXPECT_EQ(inner->y(), 10);
    // The 20 is the margin of 10 on both sides.
    EXPECT_EQ(d->width(), inner->width() + 20);
    EXPECT_EQ(d->height(), inner->height() + 20);
    const eWidget* const buttons = d->acceptButton()->parent();
    EXPECT_EQ(buttons->y(), fields->y() + fields->height());
    EXPECT_EQ(buttons->width(), fields->width());
    EXPECT_EQ(d->acceptButton()->x(), 0);
    // The last button has to end at the right edge of the row; one pixel is allowed for rounding
    // when the buttons are spread.
    EXPECT_GE(d->cancelButton()->x() + d->cancelButton()->width(), buttons->width() - 1);

    d->widthEdit()->setValue(11);
    d->heightEdit()->setValue(25);
    clickLeft(d->acceptButton());
    // Deletion is only marked at this point, so d can still be read after the click that closes
    // it. The accepted 11 x 25 reaches the board as 12 x 26.
    EXPECT_TRUE(d->deletePending());
    EXPECT_EQ(mBoard->width(), 12);
    EXPECT_EQ(mBoard->height(), 26);
}

TEST_F(BoardSettings, AnEmptyOrOutOfRangeFieldIsRefusedAndCancelChangesNothing) {
    eBoardSettingsMenu* const m = menu();
    eBoardResizeDialog* const d = m->openResize();
    ASSERT_NE(d, nullptr);
    // Taken before any message is shown, to check at the end that the dialog has not become lower
    // by showing one.
    const int height = d->height();
    // One text for each way to fail: no number, one below the lowest count, one above the highest.
    // The dialog stays open in between, so each round starts from the refusal before it.
    for(const std::string& typed : {std::string(""), std::string("9"), std::string("1000")}) {
        SCOPED_TRACE(typed);
        d->widthEdit()->setText(typed);
        clickLeft(d->acceptButton());
        EXPECT_FALSE(d->deletePending());
        ASSERT_NE(d->message(), nullptr);
        EXPECT_EQ(d->message()->text(), "from 10 to 999");
        // A refused text is neither clamped nor cleared, so the user can correct what was typed.
        EXPECT_EQ(d->widthEdit()->text(), typed);
        EXPECT_EQ(mBoard->width(), 40);
        EXPECT_EQ(mBoard->height(), 80);
    }
    EXPECT_GE(d->height(), height);
    d->widthEdit()->setValue(40);
    clickLeft(d->cancelButton());
    EXPECT_TRUE(d->deletePending());
    EXPECT_EQ(mBoard->width(), 40);
    EXPECT_EQ(mBoard->height(), 80);
}

TEST_F(BoardSettings, GrowingKeepsEveryTileAndShrinkingTheRemainingOnes) {
    eBoardSettingsMenu* const m = menu();
    // The pointers are compared later, not only the terrain: resizing has to keep the same tile
    // objects, as a copy with equal terrain would break whatever points at the old one. Cell (39,
    // 79) is the last of a 40 x 80 board.
    eTile* const kept = mBoard->tileAtCell(5, 7);
    eTile* const corner = mBoard->tileAtCell(39, 79);
    kept->setTerrain(eTerrain::water);
    corner->setTerrain(eTerrain::forest);
    m->resizeBoard(46, 90);
    EXPECT_EQ(mBoard->width(), 46);
    EXPECT_EQ(mBoard->height(), 90);
    EXPECT_EQ(mBoard->tileAtCell(5, 7), kept);
    EXPECT_EQ(mBoard->tileAtCell(39, 79), corner);
    EXPECT_EQ(corner->terrain(), eTerrain::forest);
    ASSERT_NE(mBoard->tileAtCell(45, 89), nullptr);
    // Columns now run from 0 to 19, so column 20 gives null. The corner tile lies outside 20 x 30,
    // and its pointer is not used from here on.
    m->resizeBoard(20, 30);
    EXPECT_EQ(mBoard->tileAtCell(5, 7), kept);
    EXPECT_EQ(kept->terrain(), eTerrain::water);
    EXPECT_EQ(mBoard->tileAtCell(20, 7), nullptr);
    // Unlike the board's own resize, the menu's keeps the cities on the board, through growing and
    // shrinking alike.
    EXPECT_EQ(mBoard->cityIds(), (std::vector<eCityId>{0, 1}));
}

TEST_F(BoardSettings, ClearMakesEveryTileAnewAtTheSameSizeAndTheMenuStays) {
    eBoardSettingsMenu* const m = menu();
    // The cities are still there after this resize, so their absence at the end is the work of the
    // clear button.
    m->resizeBoard(100, 100);
    ASSERT_EQ(mBoard->cityIds(), (std::vector<eCityId>{0, 1}));
    mBoard->tileAtCell(50, 50)->setTerrain(eTerrain::water);
    clickLeft(m->clearButton());
    EXPECT_EQ(mBoard->width(), 100);
    EXPECT_EQ(mBoard->height(), 100);
    EXPECT_EQ(mBoard->tileAtCell(50, 50)->terrain(), eTerrain::dry);
    EXPECT_FALSE(m->deletePending());
    // As the board's resize does, the cities leave with the tiles.
    EXPECT_TRUE(mBoard->cityIds().empty());
}

TEST_F(BoardSettings, CitiesAreAddedFromTheWorldAndRemovedByTheirRows) {
    eBoardSettingsMenu* const m = menu();
    clickLeft(m->citiesButton());
    auto* const list = findWidgets<eCityOnBoardSelectionWidget>(mScreen).at(0);
    EXPECT_EQ(list->width(), m->width());
    EXPECT_EQ(list->height(), m->height());
    EXPECT_EQ(rowTexts(list), (std::vector<std::string>{"Athens", "Sparta"}));

    // Only the cities not on the board are offered; Corinth is Atlantean.
    clickLeft(list->addRowButton());
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(chooserTexts(chooser()), (std::vector<std::string>{"Corinth", "Argos"}));
    // The index counts the offered names, not the world's cities: 0 is Corinth here, whose id is
    // 2. The next chooser is filled anew, so 0 is then Argos.
    ASSERT_NO_FATAL_FAILURE(pick(0));
    EXPECT_EQ(rowTexts(list), (std::vector<std::string>{"Athens", "Sparta", "Corinth"}));
    EXPECT_EQ(mBoard->cityIds(), (std::vector<eCityId>{0, 1, 2}));
    ASSERT_NE(mBoard->boardCity(2), nullptr);
    EXPECT_TRUE(mBoard->boardCity(2)->atlantean());
    clickLeft(list->addRowButton());
    EXPECT_EQ(chooserTexts(chooser()), std::vector<std::string>{"Argos"});
    ASSERT_NO_FATAL_FAILURE(pick(0));
    EXPECT_FALSE(mBoard->boardCity(3)->atlantean());

    // Removing Sparta's row: the later rows keep their cities.
    clickLeft(list->list()->rows()[1]->removeButton());
    endFrame();
    EXPECT_EQ(mBoard->cityIds(), (std::vector<eCityId>{0, 2, 3}));
    EXPECT_EQ(rowTexts(list), (std::vector<std::string>{"Athens", "Corinth", "Argos"}));
    EXPECT_EQ(mBoard->boardCity(1), nullptr);

    // A row opens its world city's settings.
    clickLeft(list->list()->rows()[1]->textButton());
    const auto settings = findWidgets<eCitySettingsWidget>(mScreen);
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_FALSE(settings[0]->children().empty());
    // Three rows are left, with indices 0 to 2; an index on either side of them gives null and no
    // dialog.
    EXPECT_EQ(list->openCitySettings(3), nullptr);
    EXPECT_EQ(list->openCitySettings(-1), nullptr);
}

TEST_F(BoardSettings, ACityTheWorldDoesNotHoldShowsInvalidAndAnEmptySettingsDialog) {
    // The world holds only ids 0 to 3, yet the board takes 7. It becomes the third row, index 2,
    // and its dialog opens without contents at two thirds of the list's size: 426 x 320 for a list
    // of 640 x 480.
    mBoard->addBoardCity(7);
    eBoardSettingsMenu* const m = menu();
    eCityOnBoardSelectionWidget* const list = m->openCitiesOnBoard();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(rowTexts(list), (std::vector<std::string>{"Athens", "Sparta", "Invalid"}));
    eCitySettingsWidget* const settings = list->openCitySettings(2);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->children().empty());
    EXPECT_EQ(settings->width(), (2 * list->width()) / 3);
    EXPECT_EQ(settings->height(), (2 * list->height()) / 3);
}

// A city added to a board none of whose land is a city's owns it whole,
// as the territory tools' "Assign All" gives it: played, the view has a
// city to show and build for. Markers put down before the city came join
// it when the board is read.
TEST_F(BoardSettings, TheFirstCityAddedToABoardGetsEveryTile) {
    // A board of its own is needed, as the fixture's already has two cities; the menu is therefore
    // built by hand instead of through menu().
    auto board = makeSelfRef<eGameBoard>(&mWorld);
    board->threadPool().setHardwareConcurrency(2);
    board->resize(20, 30);
    // A tile still of a city taken off the board is nobody's.
    board->tileAtCell(5, 5)->setCityId(3);
    eTile* const entry = board->tileAtCell(2, 3);
    createBanner(1, entry, board.get(), 3);
    auto* const m = make<eBoardSettingsMenu>();
    m->resize(640, 480);
    m->initialize(nullptr, board.get());

    m->addCity(2);
    // Counts the tiles by their own city id, which is then compared with the city's list of tiles,
    // so the two records are checked to agree.
    const auto ownedBy = [&board](eCityId id) {
        int n = 0;
        for(int c = 0; c < board->width(); c++) {
            for(int r = 0; r < board->height(); r++) n += board->tileAtCell(c, r)->cityId() == id;
        }
        return n;
    };
    // All 600 tiles, the one at (5, 5) included: an id whose city is not on the board does not
    // count as ownership.
    EXPECT_EQ(ownedBy(2), 20 * 30);
    EXPECT_EQ(board->boardCity(2)->tiles().size(), 20u * 30u);
    // The second city gets nothing: the land is the first city's.
    m->addCity(1);
    EXPECT_EQ(ownedBy(2), 20 * 30);
    EXPECT_FALSE(board->cityHasTiles(1));
    // Nor does a city added where one tile is a board city's already.
    mBoard->tileAtCell(0, 0)->setCityId(1);
    menu()->addCity(2);
    EXPECT_FALSE(mBoard->cityHasTiles(2));

    const auto loaded = saveAndLoadBoard(*board, &mWorld);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->boardCity(2)->tiles().size(), 20u * 30u);
    // Checked on the loaded board, since the marker joins the city on reading; the tile is looked
    // up there too, because loading builds a board with tiles of its own.
    EXPECT_EQ(loaded->entryPointTile(2), loaded->tileAtCell(2, 3));
}

// What the menu changes is what the board saves: the fog flag, the size
// and the cities, an added Atlantean city with its flag.
TEST_F(BoardSettings, TheMenusChangesComeBackFromTheBoardsSaveAndLoad) {
    eBoardSettingsMenu* const m = menu();
    clickLeft(m->fogSwitch());
    ASSERT_FALSE(mBoard->fogOfWar());
    m->resizeBoard(50, 60);
    m->addCity(2);
    m->removeCity(1);
    const auto loaded = saveAndLoadBoard(*mBoard, &mWorld);
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->fogOfWar());
    EXPECT_EQ(loaded->width(), 50);
    EXPECT_EQ(loaded->height(), 60);
    EXPECT_EQ(loaded->cityIds(), (std::vector<eCityId>{0, 2}));
    ASSERT_NE(loaded->boardCity(2), nullptr);
    EXPECT_TRUE(loaded->boardCity(2)->atlantean());
    EXPECT_FALSE(loaded->boardCity(0)->atlantean());
    // The flag is switched back and saved once more, so both of its values are seen to come
    // through and not just the one a new board might start with.
    clickLeft(m->fogSwitch());
    EXPECT_TRUE(saveAndLoadBoard(*mBoard, &mWorld)->fogOfWar());
}

} // namespace
