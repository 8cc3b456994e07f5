/*
 * Drives the dialog that lists what one world city asks of the player, from opening it to clicking
 * a row, picking a city and confirming. Events go onto the player's lists first, then the dialog
 * is initialized with board and city and handed to the world screen. Choosers, warnings and
 * questions are searched for from the screen, with the window's deferred calls run between the
 * steps. An answer shows in the city's stock and in the player's request list. The last test
 * paints the same dialog and looks for the sheet pictures on the display.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "events/ereceiverequestevent.h"
#include "events/etroopsrequestevent.h"
#include "events/offertestutil.h"
#include "support/gametextsfill.h"
#include "ui/ebutton.h"
#include "ui/echoosebutton.h"
#include "ui/edialogs.h"
#include "ui/efulfilldialog.h"
#include "ui/eframedbutton.h"
#include "ui/elabel.h"
#include "ui/game/eworldwidget.h"
#include "uitestutil.h"
#include "widgettestutil.h"

namespace {

// Walks the tree depth first, a widget before its children, so matches come out in child order and
// the root itself can be one. The dynamic_cast also accepts classes derived from T.
template <typename T>
void findAll(eWidget* root, std::vector<T*>& out) {
    if(auto* const t = dynamic_cast<T*>(root)) out.push_back(t);
    for(eWidget* c : root->children()) findAll(c, out);
}
template <typename T>
std::vector<T*> findAll(eWidget* root) {
    std::vector<T*> out;
    findAll(root, out);
    return out;
}

// The world map of a board whose human player (1) owns board city 0, named
// "Home" on the world; world cities 1 ("Athens") and 3 ("Sparta") ask.
class FulfillDialog : public testing::Test, public eMessageWorld {
protected:
    // The textures and texts are filled before any dialog is made, because the dialog's layout and
    // the comparisons with getTexture(0) rely on them.
    FulfillDialog() {
        world.city(0)->setName("Home");
        world.city(1)->setName("Athens");
        world.city(3)->setName("Sparta");
        auto& ui = eGameTextures::interfaceTextures[1];
        fillSolid(ui.okButton, mCanvas.renderer(), 30, 20, 3);
        fillSolid(ui.acceptButton, mCanvas.renderer(), 30, 20, 3);
        fillSolid(ui.cancelButton, mCanvas.renderer(), 30, 20, 3);
        fillSolid(ui.availableIcons, mCanvas.renderer(), 8, 8, 4);
        fillSolid(ui.unavailableIcons, mCanvas.renderer(), 8, 8, 4);
        fillSolid(ui.troopsIcon, mCanvas.renderer(), 8, 8, 1);
        ui.loaded = true;
        // The title holds the placeholder twice on purpose: the first test expects the name in the
        // first place and the second left as it is.
        mTexts.set(41, 2, "Requests of [city_name] ([city_name])").set(41, 21, "Nothing asked");
        mTexts.set(61, 187, "Troops").set(5, 6, "Request").set(5, 7, "Send?").set(5, 9, "Too few");
        mScreen = new eWorldWidget(&mWindow);
        mScreen->resize(1280, 720);
        mWindow.setCurrentWidget(mScreen);
        store = warehouse(0, eResourceType::wheat, 10);
        // Requests are sized from this count, so stock + 1 is one unit too many whatever the store
        // reports.
        stock = city->resourceCount(eResourceType::wheat);
    }

    // An open request of the world city, joined to the player's list.
    std::shared_ptr<eReceiveRequestEvent> request(eCityId from, eResourceType type, int count) {
        auto e = std::dynamic_pointer_cast<eReceiveRequestEvent>(
                createGameEvent(0, 8, 0, board.get()));
        e->setRequest(type, count, world.city(from));
        // The root events share ownership of the event, while the player's list holds plain
        // pointers to it. The request is filled in before the trigger and the event is stored
        // before it too.
        city->rootEvents().push_back(e);
        e->trigger();
        return e;
    }
    eFulfillDialog* open(eCityId worldCity) {
        // The dialog is initialized before the screen opens it. Tests keep only the plain pointer,
        // and a test may open a second dialog beside the first.
        auto* const d = new eFulfillDialog(&mWindow, nullptr, true, true);
        d->initialize(board.get(), world.city(worldCity));
        mScreen->openDialog(d);
        return d;
    }
    static eWidget* content(eFulfillDialog* d) { return d->contentWidgets()[0]->children()[0]; }
    // The row buttons of the dialog.
    static std::vector<eFramedButton*> rows(eFulfillDialog* d) {
        // Children that are not framed buttons are skipped, so an index here counts requests and
        // not widgets.
        std::vector<eFramedButton*> out;
        for(eWidget* c : content(d)->children()) {
            if(auto* const b = dynamic_cast<eFramedButton*>(c)) out.push_back(b);
        }
        return out;
    }
    // The labels inside a row: mark, picture, text.
    static eLabel* rowLabel(eFramedButton* row, int i) {
        // The labels sit in a container inside the button, hence the two steps down. The index is
        // unchecked, and a child that is no label gives null.
        return dynamic_cast<eLabel*>(row->children()[0]->children()[static_cast<size_t>(i)]);
    }
    // Picks the city of the open chooser.
    void choose(int index) {
        const auto choosers = findAll<eChooseButton>(mScreen);
        // Exactly one chooser may be open, or the index could reach the wrong one. A failed ASSERT
        // leaves only this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(choosers.size(), 1u);
        clickLeft(choosers[0]->children()[static_cast<size_t>(index)]);
        // The used chooser has to be gone before the next call, which again insists on finding
        // just one.
        mWindow.runDeferredCalls();
    }
    static void accept(eQuestionWidget* q) { clickLeft(q->children()[0]->children()[2]->children()[1]); }

    // Members are destroyed in reverse order, so the window goes before the texts, the registry
    // and the canvas it draws with. The base class goes last, which keeps world and board alive
    // until the window is gone.
    eSoftwareCanvas mCanvas{8, 8};
    eWidgetPointersReset mReset;
    eTestTextureRegistry mRegistry;
    eGameTextsFill mTexts;
    eMainWindow mWindow;
    eWorldWidget* mScreen = nullptr;
    std::shared_ptr<eStorageBuilding> store;
    int stock = 0;
};

TEST_F(FulfillDialog, WithoutRequestsTheCentredNotice) {
    eFulfillDialog* const d = open(3);
    EXPECT_EQ(d->width(), 480);
    EXPECT_EQ(d->height(), 400);
    EXPECT_EQ(d->titleLabel()->text(), "Requests of Sparta ([city_name])");
    eWidget* const c = content(d);
    ASSERT_EQ(c->children().size(), 1u);
    auto* const notice = dynamic_cast<eLabel*>(c->children()[0]);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(), "Nothing asked");
    EXPECT_EQ(notice->x(), (c->width() - notice->width()) / 2);
    EXPECT_EQ(notice->y(), (c->height() - notice->height()) / 2);
    clickLeft(d->okButton());
    // The click only marks the dialog for deletion, so it can still be read here.
    EXPECT_TRUE(d->deletePending());
}

TEST_F(FulfillDialog, RowsOfTheCityOnlyMarkedByTheStockAndTheTreasury) {
    const auto wheat = request(1, eResourceType::wheat, stock + 1);
    const auto other = request(3, eResourceType::wheat, 1);
    // Drachmas are measured against the treasury, not the stores: 1500 covers the 1000 asked, so
    // that row is marked available.
    board->boardPlayer(1)->setTreasury(1500);
    const auto gold = request(1, eResourceType::drachmas, 1000);
    const auto& ui = eGameTextures::interfaceTextures[1];

    eFulfillDialog* const d = open(1);
    const auto r = rows(d);
    // Three requests are open, but the one from city 3 must not appear in the dialog of city 1.
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(rowLabel(r[0], 0)->texture(), ui.unavailableIcons.getTexture(0));
    EXPECT_EQ(rowLabel(r[0], 2)->text(), std::to_string(stock + 1) + "  " +
                                             eResourceType::namePlural(eResourceType::wheat));
    EXPECT_EQ(rowLabel(r[1], 0)->texture(), ui.availableIcons.getTexture(0));
    const int e = 10;
    EXPECT_EQ(r[0]->x(), e);
    EXPECT_EQ(r[0]->y(), e);
    EXPECT_EQ(r[0]->width(), content(d)->width() - 2 * e);
    // With a spacing of 10 the second row starts at 10 + the first row's height + 10.
    EXPECT_EQ(r[1]->y(), r[0]->y() + r[0]->height() + e);
    EXPECT_EQ(r[0]->children()[0]->x(), e);

    // One more unit in store makes the goods available.
    store->add(eResourceType::wheat, 1);
    // The store was changed directly, so the city's goods are counted anew before a dialog judges
    // them.
    recount();
    eFulfillDialog* const again = open(1);
    EXPECT_EQ(rowLabel(rows(again)[0], 0)->texture(), ui.availableIcons.getTexture(0));
}

TEST_F(FulfillDialog, ChoosingACityWarnsOrAsksAndAnswersOnce) {
    const auto tooMuch = request(1, eResourceType::wheat, stock + 1);
    // The rows follow the order of the requests: row 0 asks for stock + 1, row 1 for 4.
    const auto wheat = request(1, eResourceType::wheat, 4);
    eFulfillDialog* const d = open(1);
    ASSERT_EQ(rows(d).size(), 2u);

    // Too much asked of the chosen city: a warning, nothing taken.
    clickLeft(rows(d)[0]);
    ASSERT_NO_FATAL_FAILURE(choose(0));
    EXPECT_EQ(findAll<eMessageWidget>(mScreen).size(), 1u);
    EXPECT_TRUE(findAll<eQuestionWidget>(mScreen).empty());
    EXPECT_EQ(city->resourceCount(eResourceType::wheat), stock);

    // Enough: two confirmations of the same row answer only once.
    eFramedButton* const row = rows(d)[1];
    clickLeft(row);
    ASSERT_NO_FATAL_FAILURE(choose(0));
    clickLeft(row);
    ASSERT_NO_FATAL_FAILURE(choose(0));
    // Both questions are open before either is accepted. This is the case where a request could be
    // paid twice.
    const auto questions = findAll<eQuestionWidget>(mScreen);
    ASSERT_EQ(questions.size(), 2u);
    accept(questions[0]);
    accept(questions[1]);
    mWindow.runDeferredCalls();
    recount();
    // One payment leaves stock - 4; if the second confirmation also counted, it would be stock -
    // 8.
    EXPECT_EQ(city->resourceCount(eResourceType::wheat), stock - 4);
    // Only the answered request leaves the player's list; the one that drew the warning stays
    // open.
    EXPECT_EQ(board->boardPlayer(1)->receivedRequests(), std::vector<eGameEvent*>{tooMuch.get()});
    EXPECT_TRUE(d->answered(wheat.get(), board.get()));
    EXPECT_FALSE(d->answered(tooMuch.get(), board.get()));

    // The answered row opens no chooser any more.
    clickLeft(row);
    EXPECT_TRUE(findAll<eChooseButton>(mScreen).empty());
}

TEST_F(FulfillDialog, TroopsRowsShowTheTroopsPictureAndDispatch) {
    auto troops = std::dynamic_pointer_cast<eTroopsRequestEvent>(
            createGameEvent(0, eTroopsRequestEvent::sType, 0, board.get()));
    ASSERT_TRUE(troops);
    troops->setCity(world.city(1));
    // The request is put on the list by hand instead of being triggered. The list takes a plain
    // pointer, so the local shared pointer must keep the event alive while the dialog uses it.
    board->boardPlayer(1)->troopsRequests().push_back(troops.get());
    const auto& ui = eGameTextures::interfaceTextures[1];
    eFulfillDialog* const d = open(1);
    const auto r = rows(d);
    ASSERT_EQ(r.size(), 1u);
    // No banner and no hero at home.
    EXPECT_EQ(rowLabel(r[0], 0)->texture(), ui.unavailableIcons.getTexture(0));
    EXPECT_EQ(rowLabel(r[0], 1)->texture(), ui.troopsIcon.getTexture(0));
    EXPECT_EQ(rowLabel(r[0], 2)->text(), "Troops");
    clickLeft(r[0]);
    // Pressing a troops row leaves the dialog open.
    EXPECT_FALSE(d->deletePending());
    // A request gone before the press leaves the row without effect.
    troops.reset();
    // Nothing is compared after this press; the test passes by getting through it without touching
    // the dead event.
    clickLeft(r[0]);
}

} // namespace

namespace {

// The dialog drawn from the small interface's sheets over the world screen:
// the availability marks, resource and troops icons, framed rows and the
// OK button each show their hidden marks.
// The world is made first and goes last, after the window and its screens.
class FulfillDialogOnDisplay : public eMessageWorld, public eOnDisplayTest {};

TEST_F(FulfillDialogOnDisplay, RowsShowTheSheetsMarksAndIcons) {
    eGameTextsFill texts;
    texts.set(41, 2, "Requests of [city_name]").set(61, 187, "Troops");
    world.city(0)->setName("Home");
    world.city(1)->setName("Athens");
    const auto store = warehouse(0, eResourceType::wheat, 10);
    const int stock = city->resourceCount(eResourceType::wheat);
    std::vector<std::shared_ptr<eReceiveRequestEvent>> requests;
    // One request is just beyond the stock and one is within the treasury of 1500 set below, so
    // both kinds of mark appear in a single picture.
    for(const auto& [type, count] : {std::pair{eResourceType::wheat, stock + 1},
                                     std::pair{eResourceType::drachmas, 1000}}) {
        auto e = std::dynamic_pointer_cast<eReceiveRequestEvent>(createGameEvent(0, 8, 0, board.get()));
        e->setRequest(type, count, world.city(1));
        city->rootEvents().push_back(e);
        e->trigger();
        requests.push_back(e);
    }
    board->boardPlayer(1)->setTreasury(1500);
    auto troops = std::dynamic_pointer_cast<eTroopsRequestEvent>(
            createGameEvent(0, eTroopsRequestEvent::sType, 0, board.get()));
    ASSERT_TRUE(troops);
    troops->setCity(world.city(1));
    board->boardPlayer(1)->troopsRequests().push_back(troops.get());

    eMainWindow& window = mDisplay.window();
    auto* const screen = new eWorldWidget(&window);
    screen->resize(1280, 720);
    window.setCurrentWidget(screen);
    auto* const d = new eFulfillDialog(&window, nullptr, true, true);
    d->initialize(board.get(), world.city(1));
    screen->openDialog(d);
    paintAndSave(*d, "fulfil_dialog", d->x(), d->y());

    // Unavailable wheat (415) and available drachmas (419), the OK button
    // (337) and the framed rows' borders.
    EXPECT_EQ(panelingMarks(415, 422), (std::set<int>{415, 419}));
    EXPECT_EQ(panelingMarks(337, 340), (std::set<int>{337}));
    // All eight numbers from 348 to 355 must be found, so a border with one piece undrawn fails.
    EXPECT_EQ(panelingMarks(348, 355).size(), 8u);
    // Wheat (123), drachmas (184) and troops (183) from "interface_stor_bays".
    int w = 0;
    int h = 0;
    // The pixels are read at the renderer's real output size, and the search needs the same width
    // and height to find its way in the buffer.
    SDL_GetRendererOutputSize(mDisplay.renderer(), &w, &h);
    const auto pixels = readTargetPixels(mDisplay.renderer(), nullptr, w, h);
    EXPECT_EQ(marksInPicture(pixels.data(), w, h, "interface_stor_bays", interface_stor_baysFrames, 30, 117,
                             117, 186),
              (std::set<int>{123, 183, 184}));
}

} // namespace
