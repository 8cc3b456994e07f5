// The editor's campaign screen on a real window with the program's own
// texts, reached from the main menu and played as a scenario author would:
// its top row and the screens it opens, the episode lists, the episode
// settings and the saved pack.
#include <gtest/gtest.h>

#include <SDL2/SDL_scancode.h>

#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/egameviewsettings.h"
#include "app/emainloop.h"
#include "app/emainwindow.h"
#include "board/egameboard.h"
#include "campaign/ecampaign.h"
#include "campaign/eepisode.h"
#include "campaign/eworldcity.h"
#include "audio/emusic.h"
#include "support/audiorecorder.h"
#include "support/homecampaign.h"
#include "support/playerinput.h"
#include "support/shippeddata.h"
#include "text/egametexts.h"
#include "ui/ebitmapwidget.h"
#include "ui/ebutton.h"
#include "ui/ebuttonslist.h"
#include "ui/echeckablebutton.h"
#include "ui/echoosebutton.h"
#include "ui/edialogs.h"
#include "ui/editor/echoosecitydialog.h"
#include "ui/editor/echoosegameeditmenu.h"
#include "ui/editor/ecitybutton.h"
#include "ui/editor/edatebutton.h"
#include "ui/editor/edatewidget.h"
#include "ui/editor/eeditormainmenu.h"
#include "ui/editor/eeditorsettingsmenu.h"
#include "ui/editor/eepisodeswidget.h"
#include "ui/editor/eepisodewidget.h"
#include "ui/editor/egodselectionwidget.h"
#include "ui/editor/epyramidselectionwidget.h"
#include "ui/eframedbutton.h"
#include "ui/eframedlabel.h"
#include "ui/elabel.h"
#include "ui/emainmenu.h"
#include "ui/enumlineedit.h"
#include "ui/escrollwidget.h"
#include "ui/evaluewidgets.h"
#include "ui/game/egamewidget.h"
#include "ui/game/eworldwidget.h"
#include "../uitestutil.h"
#include "../widgetsearch.h"
#include "../widgettestutil.h"

namespace fs = std::filesystem;

namespace {

// The campaign "Isle" on disk: a 20 x 20 parent board holding the world
// city "Home" of player 0, a colony city "Port" in the world, texts for
// the campaign, the first parent-city episode and colony 1.
class EditorMainMenuOnDisplay : public ePlayedOnDisplayTest {
protected:
    // Puts the campaign on disk through writePack and lets the object go, so what the tests see in
    // the editor has been read from the pack and its text file. The base class may skip or fail,
    // and a skip does not end this function by itself, hence the early return.
    void SetUp() override {
        ePlayedOnDisplayTest::SetUp();
        if(IsSkipped() || HasFatalFailure()) return;
        // The program's texts must be loaded before a test calls gameText, since buttons are found
        // by their captions.
        ASSERT_TRUE(mShipped.emplace().read());
        window().setLeaderName("Ada");
        auto c = homeCityCampaign("Isle", 20, 20);
        c->title = "The Isle";
        c->introduction = "Settle the island.";
        c->completion = "The island thrives.";
        c->parentEpisodes[0]->title = "First landing";
        c->parentEpisodes[0]->introduction = "Build a harbour.";
        c->colonyEpisodes[1]->title = "Second shore";
        c->colonyEpisodes[1]->selection = "A bay in the east.";
        // The id 1 is what the tests later pass to worldBoard.city to get Port.
        auto port = std::make_shared<eWorldCity>(1);
        port->setName("Port");
        port->setType(eWorldCityType::colony);
        c->worldBoard.addCity(port);
        ASSERT_TRUE(c->writePack());
    }
    // A skipped test has no texts loaded and leaves at once. Otherwise the texts are released
    // after the display is torn down, not while its widgets still exist.
    void TearDown() override {
        if(IsSkipped()) return;
        ePlayedOnDisplayTest::TearDown();
        mShipped.reset();
    }

    eMainWindow& window() { return mDisplay.window(); }
    std::string packPath() const { return mDisplay.folder().root() + "Adventures/Isle/Isle.epak"; }
    std::string packBytes() const { return mDisplay.folder().read("Adventures/Isle/Isle.epak"); }

    // From the main menu: the editor's campaign list, the campaign chosen
    // and opened.
    eEditorMainMenu* openEditor() {
        // Fatal assertions need a function returning void, so each step here expects and then
        // returns null; callers must assert on the result. The trip through the main menu replaces
        // the current screen, so pointers to an earlier campaign screen are stale afterwards.
        window().showMainMenu();
        mInput->frames(1);
        auto* const main = dynamic_cast<eMainMenu*>(window().currentWidget());
        EXPECT_NE(main, nullptr);
        if(!main) return nullptr;
        mInput->click(findWithText<eFramedButton>(main, gameText(287, 3)));
        auto* const chooser = dynamic_cast<eChooseGameEditMenu*>(window().currentWidget());
        EXPECT_NE(chooser, nullptr);
        if(!chooser) return nullptr;
        eScrollWidget* const list = findWidgets<eScrollWidgetComplete>(chooser).at(0)->scrollWidget();
        const auto& entries = list->content()->children();
        // SetUp writes a single campaign, so the first entry is Isle.
        EXPECT_EQ(entries.size(), 1u);
        if(entries.empty()) return nullptr;
        mInput->click(list, entries.at(0));
        mInput->click(findWidgets<eProceedButton>(chooser).at(0));
        return menu();
    }
    // Null while another screen is shown, which lets a comparison with a kept pointer prove that
    // the very same menu came back.
    eEditorMainMenu* menu() { return dynamic_cast<eEditorMainMenu*>(window().currentWidget()); }

    // The dialogs shown over the current screen, bottom to top.
    std::vector<eWidget*> dialogs() { return dialogsOver(window().currentWidget(), true); }
    template <typename T>
    T* top() {
        // Null has two meanings: no dialog is open, or the topmost one is of another type. Tests
        // that need to know that nothing is open ask dialogs() instead.
        const auto shown = dialogs();
        return shown.empty() ? nullptr : dynamic_cast<T*>(shown.back());
    }
    void clickText(eWidget* root, const std::string& text) {
        ASSERT_NE(root, nullptr) << text;
        eFramedButton* const b = findWithText<eFramedButton>(root, text);
        ASSERT_NE(b, nullptr) << text;
        mInput->click(b);
    }
    void rightClick(const eWidget* w) { mInput->click(w, SDL_BUTTON_RIGHT); }
    // A right press where no dialog is: the top dialog closes.
    void closeTop() {
        // The point 3, 3 lies in the window's corner, away from the dialogs. The frame afterwards
        // gives the window its turn to take the closed dialog away before the next lookup.
        mInput->click(3, 3, SDL_BUTTON_RIGHT);
        mInput->frames(1);
    }
    // The player types the number into the number dialog of the value
    // button and accepts it.
    void enterNumber(eValueButton* button, int value) {
        ASSERT_NE(button, nullptr);
        mInput->click(button);
        // The click opens the number dialog, and its edit field takes the keyboard. Reaching it
        // through the grabber also proves that the typed keys will land there.
        auto* const edit = dynamic_cast<eNumLineEdit*>(eWidget::sKeyboardGrabber);
        ASSERT_NE(edit, nullptr);
        // The length is taken once before the loop because the text shrinks with each key. The one
        // extra backspace meets an empty field: "2500" gets five.
        const size_t n = edit->text().size() + 1;
        for(size_t i = 0; i < n; i++) mInput->key(SDL_SCANCODE_BACKSPACE);
        // Scancodes run from 1 to 9 with 0 after 9, so 0 needs its own case. The digit 3 becomes
        // SDL_SCANCODE_1 + 2, which is SDL_SCANCODE_3. There is no case for a minus sign, so the
        // value must not be negative.
        for(const char d : std::to_string(value)) {
            mInput->key(d == '0' ? SDL_SCANCODE_0
                                 : static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (d - '1')));
        }
        mInput->click(findWidgets<eOkButton>(edit->parent()).at(0));
        mInput->frames(1);
    }
    // The row's buttons by column: second (toggle, append or city),
    // settings and mark are the last three columns.
    static eFramedButton* rowButton(eEpisodeWidget* row, int fromEnd) {
        // Counts columns from the right, starting at 1, because parent and colony rows differ on
        // the left. In a row of five columns, 2 gives index 3, the settings. A colony's board
        // button is at 4. A number of 0 would go past the end and throw.
        const auto& columns = row->children();
        return dynamic_cast<eFramedButton*>(
                columns.at(columns.size() - static_cast<size_t>(fromEnd))->children().at(0));
    }
    static eFramedButton* secondButton(eEpisodeWidget* row) { return rowButton(row, 3); }
    static eFramedButton* settingsButton(eEpisodeWidget* row) { return rowButton(row, 2); }
    // Searches the top row alone, so an equal caption elsewhere on the screen is not hit by
    // mistake.
    static eFramedButton* topButton(eEditorMainMenu* m, const std::string& text) {
        return findWithText<eFramedButton>(m->topRow(), text);
    }
    // The settings menu of the row, then its entry.
    void openSetting(eEpisodeWidget* row, const std::string& entry) {
        mInput->click(settingsButton(row));
        ASSERT_NO_FATAL_FAILURE(clickText(top<eEditorSettingsMenu>(), entry));
    }
    // The settings menu of the row, its entry, then the city "Home".
    void openCitySetting(eEpisodeWidget* row, const std::string& entry) {
        ASSERT_NO_FATAL_FAILURE(openSetting(row, entry));
        ASSERT_NO_FATAL_FAILURE(clickText(top<eFramedWidget>(), "Home"));
    }
    // The dialogs are looked up anew on every turn, since one right press closes just the top one.
    // The loop ends only if each press does close something.
    void closeAll() {
        while(!dialogs().empty()) closeTop();
    }
    // Paints frames until the board editor shows.
    eGameWidget* waitForBoardEditor() {
        // The board editor does not come up with the click itself. The wait is bounded by 20, and
        // the cast below gives null when it did not appear in that time.
        mInput->framesUntil([this]() { return dynamic_cast<eGameWidget*>(window().currentWidget()); }, 20);
        return dynamic_cast<eGameWidget*>(window().currentWidget());
    }
    static eFramedButton* returnButton(eWidget* screen) {
        return findWithText<eFramedButton>(screen, languageText("return"));
    }

    // Optional because it can be filled only in SetUp, once the base class has its display ready,
    // and must be emptied at a chosen moment in TearDown.
    std::optional<eShippedTexts> mShipped;
    eWidgetPointersReset mReset;
};

TEST_F(EditorMainMenuOnDisplay, OpensFromTheMainMenuLaidOutForTheWindow) {
    eEditorMainMenu* const m = openEditor();
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->campaign(), nullptr);
    EXPECT_EQ(m->campaign()->name, "Isle");
    // Interface size 1 in 1280 x 720: p = 10.
    eWidget* const frame = m->frame();
    EXPECT_EQ(frame->width(), 1280);
    EXPECT_EQ(frame->height(), 720);
    EXPECT_EQ(frame->x(), 0);
    eWidget* const inner = frame->children().at(0);
    EXPECT_EQ(inner->x(), 10);
    EXPECT_EQ(inner->y(), 10);
    EXPECT_EQ(inner->width(), 1260);
    EXPECT_EQ(inner->height(), 700);
    eWidget* const row = m->topRow();
    EXPECT_EQ(row->y(), 0);
    // What the top row leaves of the inner height of 700 is shared by the two lists. The colony
    // list takes the remainder instead of a third of its own, so rounding loses no pixel: for 650
    // the heights are 433 and 217.
    const int hr = 700 - row->height();
    EXPECT_EQ(m->parentList()->width(), 840);
    EXPECT_EQ(m->parentList()->height(), 2 * hr / 3);
    EXPECT_EQ(m->colonyList()->height(), hr - 2 * hr / 3);
    EXPECT_EQ(m->colonyList()->y(), 2 * hr / 3);
    // The right column begins where the lists end, at 840, two thirds of 1260. With 380 it ends at
    // 1220, which leaves 40 to the inner frame's edge.
    eWidget* const right = m->titleBox()->parent();
    EXPECT_EQ(right->width(), 380);
    EXPECT_EQ(right->x(), 840);
    EXPECT_EQ(right->height(), hr);
    // The lists and the right column share an area placed below the top row, so their own y values
    // count from that area and not from the window.
    EXPECT_EQ(right->parent()->y(), row->height());

    // The top row: seven elements p apart.
    const std::vector<std::pair<std::string, std::string>> items = {
        {gameText(195, 3), gameText(278, 4)}, {gameText(195, 4), gameText(278, 5)},
        {gameText(195, 47), gameText(278, 9)}, {"x", gameText(278, 6)},
        {gameText(195, 5), ""}, {gameText(44, 74), ""}, {gameText(5, 0), ""}};
    // The sizes must agree before the loop, which indexes both sequences with the same i.
    ASSERT_EQ(row->children().size(), items.size());
    for(size_t i = 0; i < items.size(); i++) {
        eWidget* const w = row->children()[i];
        const auto* const base = dynamic_cast<eLabelBase*>(w);
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(base->text(), items[i].first);
        EXPECT_EQ(w->tooltip(), items[i].second);
        if(i > 0) {
            // Positions are derived from the left neighbour, so the test holds for whatever widths
            // the captions produce: a neighbour at 100 that is 80 wide puts this one at 190.
            EXPECT_EQ(w->x(), row->children()[i - 1]->x() + row->children()[i - 1]->width() + 10);
        }
    }

    // The campaign selected: its texts, no row marked, no selection pair.
    EXPECT_EQ(m->campaignMark()->text(), "x");
    // A row number of -1 stands for no mark in the list.
    EXPECT_EQ(m->parentList()->markedRow(), -1);
    EXPECT_EQ(m->colonyList()->markedRow(), -1);
    EXPECT_EQ(m->titleBox()->text(), "The Isle");
    EXPECT_EQ(m->textView(1)->frameLabel()->text(), "Settle the island.");
    EXPECT_EQ(m->textView(2)->frameLabel()->text(), "The island thrives.");
    // Pairs 0 to 2 belong to title, introduction and completion. Pair 3 holds the selection text,
    // which this campaign itself does not show.
    for(int pair = 0; pair < 3; pair++) {
        EXPECT_TRUE(m->previewCaption(pair)->isVisible());
        EXPECT_TRUE(m->previewView(pair)->isVisible());
    }
    EXPECT_FALSE(m->previewCaption(3)->isVisible());
    EXPECT_FALSE(m->previewView(3)->isVisible());
    ASSERT_EQ(m->parentList()->rows().size(), 1u);
    EXPECT_EQ(m->colonyList()->rows().size(), 4u);
    // The sole parent row is also the last one, and the last row offers to append where the others
    // show their colony flag.
    EXPECT_EQ(secondButton(m->parentList()->rows()[0])->text(), gameText(195, 50));
    screenshot("editormainmenu");
}

TEST_F(EditorMainMenuOnDisplay, ThePreviewFollowsTheSelectedItem) {
    eEditorMainMenu* const m = openEditor();
    ASSERT_NE(m, nullptr);
    // Two more parent-city episodes, a colony after the first.
    mInput->click(secondButton(m->parentList()->rows().back()));
    // The rows are asked for again because the first click has added one; the new last row is the
    // one that can append. The third click goes to the front row, which is no longer last, so it
    // sets the flag instead.
    mInput->click(secondButton(m->parentList()->rows().back()));
    mInput->click(secondButton(m->parentList()->rows().front()));
    mInput->click(m->colonyList()->rows()[1]->markButton());
    EXPECT_EQ(m->campaignMark()->text(), "");
    EXPECT_EQ(m->colonyList()->markedRow(), 1);
    EXPECT_EQ(m->titleBox()->text(), "Second shore");
    // SetUp gave this colony a title and a selection text but no introduction. A pair without text
    // is hidden together with its caption.
    EXPECT_FALSE(m->previewView(1)->isVisible()) << "no introduction";
    EXPECT_TRUE(m->previewView(3)->isVisible());
    EXPECT_EQ(m->textView(3)->frameLabel()->text(), "A bay in the east.");
    screenshot("editormainmenu_colony");

    mInput->click(m->parentList()->rows()[0]->markButton());
    EXPECT_EQ(m->parentList()->markedRow(), 0);
    // Each list keeps a mark of its own, while the preview shows the item clicked last. A mark
    // alone therefore does not tell what the preview shows.
    EXPECT_EQ(m->colonyList()->markedRow(), 1) << "the other list keeps its mark";
    EXPECT_EQ(m->titleBox()->text(), "First landing");
    EXPECT_EQ(m->textView(1)->frameLabel()->text(), "Build a harbour.");
    EXPECT_FALSE(m->previewView(2)->isVisible());
    EXPECT_FALSE(m->previewCaption(2)->isVisible());
    EXPECT_FALSE(m->previewView(3)->isVisible());

    // A text file changed outside shows at the next selection.
    eCampaign changed;
    changed.name = "Isle";
    changed.title = "The Green Isle";
    const std::string texts = mDisplay.folder().root() + "Adventures/Isle/Isle.txt";
    ASSERT_TRUE(changed.writeTexts(texts));
    mInput->click(m->campaignMark());
    EXPECT_EQ(m->campaignMark()->text(), "x");
    // Selecting the campaign clears the marks in both lists, unlike a click in one list, which
    // leaves the other alone.
    EXPECT_EQ(m->parentList()->markedRow(), -1);
    EXPECT_EQ(m->colonyList()->markedRow(), -1);
    EXPECT_EQ(m->titleBox()->text(), "The Green Isle");
    EXPECT_FALSE(m->previewView(1)->isVisible());
    EXPECT_FALSE(m->previewCaption(1)->isVisible());
}

TEST_F(EditorMainMenuOnDisplay, BoardEditorAndWorldScreenReturnToTheSameMenu) {
    eAudioRecorder recorder;
    std::unique_ptr<eMusic> music;
    // An instance is made here only if none exists yet. It is declared after the recorder and so
    // destroyed before it.
    if(!eMusic::sInstance) music = std::make_unique<eMusic>();
    eEditorMainMenu* const m = openEditor();
    ASSERT_NE(m, nullptr);
    const auto campaign = m->campaign();
    // A colony is selected before leaving, so that the returns further down can show that the
    // selection survived.
    mInput->click(m->colonyList()->rows()[1]->markButton());
    // The world screen: no loading screen, the music goes on.
    ASSERT_EQ(eMusic::sInstance->mode(), eMusicState::menu);
    mInput->click(topButton(m, gameText(195, 4)));
    EXPECT_NE(dynamic_cast<eWorldWidget*>(window().currentWidget()), nullptr);
    EXPECT_EQ(eMusic::sInstance->mode(), eMusicState::menu);
    mInput->click(returnButton(window().currentWidget()));
    EXPECT_EQ(menu(), m);

    mInput->click(topButton(m, gameText(195, 3)));
    // The menu is set aside in the window instead of being deleted, and this is what lets the
    // return bring back the same object with its marks.
    EXPECT_EQ(window().detachedWidget(), m);
    eGameWidget* const view = waitForBoardEditor();
    ASSERT_NE(view, nullptr);
    // The button's tooltip stays with the campaign screen: the board
    // editor shows none while the pointer rests where the button was.
    mInput->frames(1);
    EXPECT_TRUE(mLoop->tooltip().text().empty()) << mLoop->tooltip().text();
    // The view works on the campaign's own board, not on a copy, so edits made there are part of
    // the next save.
    EXPECT_EQ(view->board(), campaign->parentBoard.get());
    EXPECT_TRUE(view->board()->editorMode());
    EXPECT_TRUE(view->paused());
    EXPECT_EQ(view->viewSettings().zoom, 1);
    EXPECT_EQ(view->viewSettings().rotation, 0);
    EXPECT_EQ(view->viewSettings().speedIndex, 1);
    EXPECT_EQ(view->viewSettings().timeStep, 10);
    EXPECT_EQ(eMusic::sInstance->mode(), eMusicState::city);
    eFramedButton* back = returnButton(view);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->x(), 20);
    // Twenty pixels, twice the padding of 10, separate the button from the left and lower edges of
    // the window.
    EXPECT_EQ(back->y(), 720 - back->height() - 20);
    screenshot("editormainmenu_board_editor");
    mInput->click(back);
    EXPECT_EQ(menu(), m);
    EXPECT_EQ(window().detachedWidget(), nullptr);
    EXPECT_EQ(eMusic::sInstance->mode(), eMusicState::city) << "unchanged by the return";
    EXPECT_EQ(m->colonyList()->markedRow(), 1);
    EXPECT_EQ(m->titleBox()->text(), "Second shore");

    // A colony's board button opens that colony's board.
    mInput->click(rowButton(m->colonyList()->rows()[2], 4));
    eGameWidget* const colonyView = waitForBoardEditor();
    ASSERT_NE(colonyView, nullptr);
    // Boards and rows share their index: row 2 opens colonyBoards[2].
    EXPECT_EQ(colonyView->board(), campaign->colonyBoards[2].get());
    mInput->click(returnButton(colonyView));
    EXPECT_EQ(menu(), m);

    // A colony without a board at its index opens nothing.
    campaign->colonyBoards.resize(2);
    // After the resize the indexes 0 and 1 are left, so row 3 points beyond the end and must be
    // ignored.
    mInput->click(rowButton(m->colonyList()->rows()[3], 4));
    // Frames are run before the check because a board editor would not show up at the click
    // itself.
    mInput->frames(2);
    EXPECT_EQ(menu(), m);
    EXPECT_EQ(window().detachedWidget(), nullptr);

    // The world screen comes at once, on the campaign's world.
    mInput->click(topButton(m, gameText(195, 4)));
    // No waiting here: the world screen has to be current directly after the click.
    auto* const world = dynamic_cast<eWorldWidget*>(window().currentWidget());
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->worldBoard(), &campaign->worldBoard);
    back = returnButton(world);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->y(), 720 - back->height() - 20);
    mInput->click(back);
    EXPECT_EQ(menu(), m);
    EXPECT_EQ(m->colonyList()->markedRow(), 1);
    EXPECT_EQ(m->textView(3)->frameLabel()->text(), "A bay in the east.");

    // Left another way, the detached menu goes with the main menu.
    mInput->click(topButton(m, gameText(195, 3)));
    ASSERT_NE(waitForBoardEditor(), nullptr);
    window().showMainMenu();
    EXPECT_EQ(window().detachedWidget(), nullptr);
    // The menu is marked for deletion but still exists until deferred work runs, so it has to be
    // questioned before the next frame. After that frame m must not be used.
    EXPECT_TRUE(m->deletePending());
    mInput->frames(1);
}

TEST_F(EditorMainMenuOnDisplay, ThePickerSetsThePictureThatSavesAndReadsBack) {
    eEditorMainMenu* m = openEditor();
    ASSERT_NE(m, nullptr);
    mInput->click(topButton(m, gameText(195, 47)));
    auto* picker = top<eFramedWidget>();
    ASSERT_NE(picker, nullptr);
    const auto pictures = findWidgets<eBitmapWidget>(picker);
    ASSERT_EQ(pictures.size(), 18u);
    // The buttons fill columns of three. Button 1 stands below button 0, and button 3 starts the
    // next column at the upper margin. The outer margin is 2p and the gap between buttons is p.
    const int p = picker->padding();
    std::vector<eWidget*> buttons;
    for(eBitmapWidget* const b : pictures) buttons.push_back(b->parent());
    EXPECT_EQ(buttons[0]->x(), 2 * p);
    EXPECT_EQ(buttons[0]->y(), 2 * p);
    EXPECT_EQ(buttons[1]->y(), 2 * p + buttons[0]->height() + p);
    EXPECT_EQ(buttons[3]->x(), 2 * p + buttons[0]->width() + p);
    EXPECT_EQ(buttons[3]->y(), 2 * p);
    EXPECT_EQ(pictures[17]->pictureType(), 17);
    EXPECT_EQ(pictures[0]->width(), 100);
    EXPECT_EQ(pictures[0]->height(), 75);
    screenshot("editormainmenu_picker");
    // Escape must close the picker without choosing, so the campaign's picture number is still 0.
    mInput->key(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(top<eFramedWidget>(), nullptr);
    EXPECT_EQ(m->campaign()->classicCampaignId, 0);

    mInput->click(topButton(m, gameText(195, 47)));
    // The first picker is closed, so its pointer cannot be used again and the new one has to be
    // looked up.
    picker = top<eFramedWidget>();
    ASSERT_NE(picker, nullptr);
    mInput->click(findWidgets<eBitmapWidget>(picker).at(17)->parent());
    mInput->frames(1);
    EXPECT_EQ(top<eFramedWidget>(), nullptr);
    EXPECT_EQ(m->campaign()->classicCampaignId, 17);
    mInput->click(topButton(m, gameText(44, 74)));
    EXPECT_TRUE(dialogs().empty()) << "a save shows nothing";
    // A fresh campaign reads the pack from disk, which tells a written value from one that merely
    // sits in the editor's memory.
    eCampaign read;
    ASSERT_TRUE(read.readPack("Isle"));
    EXPECT_EQ(read.classicCampaignId, 17);
    // The campaign list opens it again.
    m = openEditor();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->campaign()->classicCampaignId, 17);
}

TEST_F(EditorMainMenuOnDisplay, TheQuitQuestionStaysCancelsOrSaves) {
    eEditorMainMenu* m = openEditor();
    ASSERT_NE(m, nullptr);
    const std::string before = packBytes();
    // An unsaved change is needed for the byte comparison below to mean something: a save by
    // mistake would put 5 into the pack.
    m->campaign()->classicCampaignId = 5;

    // Escape: the editor stays, nothing saved.
    mInput->click(topButton(m, gameText(5, 0)));
    auto* question = top<eQuestionWidget>();
    ASSERT_NE(question, nullptr);
    EXPECT_NE(findWithText<eLabel>(question, gameText(195, 23)), nullptr);
    EXPECT_NE(findWithText<eLabel>(question, gameText(195, 25)), nullptr);
    // The question tells what its answers do: the tick saves before
    // leaving, the cross leaves without saving.
    const std::string asked = gameText(195, 25);
    EXPECT_NE(asked.find("Save"), std::string::npos) << asked;
    EXPECT_NE(asked.find("without saving"), std::string::npos) << asked;
    screenshot("editormainmenu_quit_question");
    mInput->key(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(menu(), m);
    EXPECT_TRUE(dialogs().empty());

    // Cancel: the main menu, nothing saved.
    mInput->click(topButton(m, gameText(5, 0)));
    mInput->click(findWidgets<eCancelButton>(top<eQuestionWidget>()).at(0));
    // The window goes to the main menu and the 5 is dropped with the editor's campaign. The bytes
    // on disk are the proof, as the screen alone looks the same after a save.
    EXPECT_NE(dynamic_cast<eMainMenu*>(window().currentWidget()), nullptr);
    EXPECT_EQ(packBytes(), before);

    // Accept: saved, then the main menu.
    m = openEditor();
    ASSERT_NE(m, nullptr);
    // A number different from the 5 used before, so the value read back can only stem from this
    // save.
    m->campaign()->classicCampaignId = 6;
    mInput->click(topButton(m, gameText(5, 0)));
    mInput->click(findWidgets<eAcceptButton>(top<eQuestionWidget>()).at(0));
    EXPECT_NE(dynamic_cast<eMainMenu*>(window().currentWidget()), nullptr);
    eCampaign read;
    ASSERT_TRUE(read.readPack("Isle"));
    EXPECT_EQ(read.classicCampaignId, 6);
}

TEST_F(EditorMainMenuOnDisplay, AFailedSaveSaysSoAndKeepsTheEditor) {
    eEditorMainMenu* const m = openEditor();
    ASSERT_NE(m, nullptr);
    // The pack cannot be written where a folder takes its place.
    fs::create_directories(packPath() + ".part");
    // A file inside keeps the folder from being empty, so it cannot be removed or replaced like a
    // leftover empty one.
    mDisplay.folder().write("Adventures/Isle/Isle.epak.part/keep", "x");
    const std::string before = packBytes();
    mInput->click(topButton(m, gameText(44, 74)));
    auto* message = top<eMessageWidget>();
    ASSERT_NE(message, nullptr);
    EXPECT_NE(findWithText<eLabel>(message, languageText("campaign_save_failed")), nullptr);
    closeTop();
    EXPECT_TRUE(dialogs().empty());

    mInput->click(topButton(m, gameText(5, 0)));
    mInput->click(findWidgets<eAcceptButton>(top<eQuestionWidget>()).at(0));
    // Leaving would lose the changes, since the campaign exists only in the editor at this point.
    EXPECT_EQ(menu(), m) << "an accepted quit that could not save stays";
    EXPECT_NE(top<eMessageWidget>(), nullptr);
    // The failed attempts must leave the earlier pack as it was, byte for byte.
    EXPECT_EQ(packBytes(), before);
    fs::remove_all(packPath() + ".part");
}

// A campaign that cannot be played yet is saved all the same, and the
// save says which episode lacks what; leaving with a save says it over
// the main menu.
TEST_F(EditorMainMenuOnDisplay, SavingACampaignWithoutThePlayersCityWritesItAndSaysWhatIsMissing) {
    eEditorMainMenu* m = openEditor();
    ASSERT_NE(m, nullptr);
    // The player's city taken off the parent board (the world has no
    // parent city: "Home" is the player's by the active player); colony 1
    // offered on a board without its colony city Port.
    m->campaign()->parentBoard->removeBoardCity(0);
    m->campaign()->colonyEpisodes[0]->worldCity = m->campaign()->worldBoard.city(1);
    m->campaign()->classicCampaignId = 7;
    // The first line is the general message, followed by one line for each gap. The numbers count
    // from 1: parentEpisodes[0] is named Episode 1 and colonyEpisodes[0] is Colony 1.
    const std::string expected = languageText("campaign_saved_unplayable") +
                                 "\nEpisode 1: no parent city in the world to be the player's home." +
                                 "\nColony 1: the player's city Port is not on its board.";
    mInput->click(topButton(m, gameText(44, 74)));
    eCampaign read;
    // The pack must also load, so the check for playability stands in the way of neither the save
    // nor the read.
    ASSERT_TRUE(read.readPack("Isle"));
    EXPECT_EQ(read.classicCampaignId, 7);
    EXPECT_TRUE(read.parentBoard->cityIds().empty());
    auto* message = top<eMessageWidget>();
    ASSERT_NE(message, nullptr);
    EXPECT_NE(findWithText<eLabel>(message, expected), nullptr);
    screenshot("editormainmenu_saved_unplayable");
    closeTop();
    EXPECT_EQ(menu(), m);

    // Saved on leaving: the main menu, and the message over it.
    m->campaign()->classicCampaignId = 8;
    mInput->click(topButton(m, gameText(5, 0)));
    mInput->click(findWidgets<eAcceptButton>(top<eQuestionWidget>()).at(0));
    EXPECT_NE(dynamic_cast<eMainMenu*>(window().currentWidget()), nullptr);
    // The lookup starts from the current screen, by now the main menu, so finding the message
    // proves that it did not vanish with the editor.
    message = top<eMessageWidget>();
    ASSERT_NE(message, nullptr);
    EXPECT_NE(findWithText<eLabel>(message, expected), nullptr);
    eCampaign again;
    ASSERT_TRUE(again.readPack("Isle"));
    // The new number 8 separates this save from the one before, which stored 7.
    EXPECT_EQ(again.classicCampaignId, 8);
}

TEST_F(EditorMainMenuOnDisplay, PackValuesOutsideTheControlsRangesAreShownAndKept) {
    {
        // The values are set in the pack directly because the editor's number dialogs are not used
        // to enter them. The scope ends the helper campaign before the editor opens the file.
        eCampaign c;
        ASSERT_TRUE(c.readPack("Isle"));
        c.drachmas[0] = 200000;
        c.parentEpisodes[0]->maxSanctuaries[0] = 20;
        ASSERT_TRUE(c.writePack());
    }
    eEditorMainMenu* const m = openEditor();
    ASSERT_NE(m, nullptr);
    eEpisodeWidget* const row = m->parentList()->rows()[0];
    ASSERT_NO_FATAL_FAILURE(openSetting(row, gameText(44, 39)));
    // The button shows the stored amount in full, without cutting it to the range it accepts when
    // typed in.
    EXPECT_EQ(findWidgets<eValueButton>(top<eFramedWidget>()).at(0)->text(), "Home 200000");
    closeAll();
    ASSERT_NO_FATAL_FAILURE(openCitySetting(row, gameText(44, 291)));
    EXPECT_EQ(findWidgets<eValueButton>(top<eFramedWidget>()).at(0)->text(), "20");
    closeAll();
    const std::string before = packBytes();
    mInput->click(topButton(m, gameText(44, 74)));
    // Opening the dialogs must not write a limited value back into the campaign. Had 200000 or 20
    // been pulled into range, the saved bytes would differ.
    EXPECT_EQ(packBytes(), before) << "kept as read";
}

TEST_F(EditorMainMenuOnDisplay, ADamagedPackOpensNoEditor) {
    std::string bytes = packBytes();
    // Half of the pack keeps a valid beginning, so the reader gets some way before it runs out of
    // data.
    bytes.resize(bytes.size() / 2);
    mDisplay.folder().write("Adventures/Isle/Isle.epak", bytes);
    window().showEditorMenu();
    mInput->frames(1);
    auto* const chooser = dynamic_cast<eChooseGameEditMenu*>(window().currentWidget());
    ASSERT_NE(chooser, nullptr);
    eScrollWidget* const list = findWidgets<eScrollWidgetComplete>(chooser).at(0)->scrollWidget();
    // The damaged campaign is still listed; the trouble shows only when it is opened.
    ASSERT_EQ(list->content()->children().size(), 1u);
    mInput->click(list, list->content()->children().at(0));
    mInput->click(findWidgets<eProceedButton>(chooser).at(0));
    // The chooser remains the current screen and carries the message itself, leaving the player
    // free to choose again.
    EXPECT_EQ(window().currentWidget(), chooser);
    EXPECT_EQ(findWidgets<eMessageWidget>(chooser).size(), 1u);
}

TEST_F(EditorMainMenuOnDisplay, RowOperationsAndChoosersEditTheLists) {
    eEditorMainMenu* const m = openEditor();
    ASSERT_NE(m, nullptr);
    eEpisodesWidget* const parents = m->parentList();
    // A reference to the live vector, so the sizes checked below follow the editor's operations
    // without being fetched again.
    const auto& episodes = m->campaign()->parentEpisodes;
    // Append twice: three rows, the former last rows showing their flag.
    mInput->click(secondButton(parents->rows().back()));
    mInput->click(secondButton(parents->rows().back()));
    mInput->frames(1);
    ASSERT_EQ(parents->rows().size(), 3u);
    ASSERT_EQ(episodes.size(), 3u);
    // The same button now shows the flag, text 14 for no colony. The click turns it to text 15 and
    // sets colonyFollows to 1.
    EXPECT_EQ(secondButton(parents->rows()[0])->text(), gameText(195, 14));
    mInput->click(secondButton(parents->rows()[0]));
    EXPECT_EQ(secondButton(parents->rows()[0])->text(), gameText(195, 15));
    EXPECT_EQ(episodes[0]->colonyFollows, 1);
    // Holding the episodes themselves lets the test later tell by identity which ones survived,
    // not just how many.
    const auto first = episodes[0];
    const auto last = episodes[2];

    // Insert before row 1, then remove row 2 (the old row 1).
    rightClick(secondButton(parents->rows()[1]));
    auto* chooser = top<eChooseButton>();
    ASSERT_NE(chooser, nullptr);
    std::vector<std::string> texts;
    for(eFramedButton* const b : findWidgets<eFramedButton>(chooser)) texts.push_back(b->text());
    EXPECT_EQ(texts, (std::vector<std::string>{gameText(195, 50), gameText(195, 17), gameText(195, 18)}));
    ASSERT_NO_FATAL_FAILURE(clickText(chooser, gameText(195, 17)));
    mInput->frames(1);
    ASSERT_EQ(episodes.size(), 4u);
    // The inserted episode starts with its flag off and does not take over the 1 of the episode
    // before it. The order is now first, new, old row 1, last.
    EXPECT_EQ(episodes[1]->colonyFollows, 0);
    rightClick(secondButton(parents->rows()[2]));
    ASSERT_NO_FATAL_FAILURE(clickText(top<eChooseButton>(), gameText(195, 18)));
    mInput->frames(1);
    ASSERT_EQ(episodes.size(), 3u);
    // End here on row 1: the first and the last are left.
    rightClick(secondButton(parents->rows()[1]));
    ASSERT_NO_FATAL_FAILURE(clickText(top<eChooseButton>(), gameText(195, 50)));
    mInput->frames(1);
    ASSERT_EQ(episodes.size(), 2u);
    // Of first, new and last, the middle one is gone. Ending at a row makes the last episode take
    // its place, so the closing episode is kept.
    EXPECT_EQ(episodes[0], first);
    EXPECT_EQ(episodes[1], last);
    ASSERT_EQ(parents->rows().size(), 2u);

    // Copy episode 1 into row 1, then clear row 1.
    first->friendlyGods[0] = {6};
    rightClick(settingsButton(parents->rows()[1]));
    chooser = top<eChooseButton>();
    ASSERT_NE(chooser, nullptr);
    texts.clear();
    for(eFramedButton* const b : findWidgets<eFramedButton>(chooser)) texts.push_back(b->text());
    EXPECT_EQ(texts, (std::vector<std::string>{gameText(195, 34), gameText(195, 44)}));
    ASSERT_NO_FATAL_FAILURE(clickText(chooser, gameText(195, 34)));
    // The copy changes the contents of the episode object already in row 1, so the pointer kept in
    // last sees it.
    EXPECT_EQ(last->friendlyGods, first->friendlyGods);
    // The flag is copied too, yet the row goes on showing the append caption, since its place at
    // the end decides what the button shows.
    EXPECT_EQ(last->colonyFollows, 1);
    EXPECT_EQ(secondButton(parents->rows()[1])->text(), gameText(195, 50));
    rightClick(settingsButton(parents->rows()[1]));
    ASSERT_NO_FATAL_FAILURE(clickText(top<eChooseButton>(), gameText(195, 44)));
    EXPECT_TRUE(last->friendlyGods.empty());

    // The only parent-city episode cannot be removed.
    rightClick(secondButton(parents->rows()[0]));
    ASSERT_NO_FATAL_FAILURE(clickText(top<eChooseButton>(), gameText(195, 50)));
    mInput->frames(1);
    ASSERT_EQ(episodes.size(), 1u);
    rightClick(secondButton(parents->rows()[0]));
    ASSERT_NO_FATAL_FAILURE(clickText(top<eChooseButton>(), gameText(195, 18)));
    mInput->frames(1);
    // The request has no effect when a single episode is left, which keeps the rule that the list
    // has at least one row.
    EXPECT_EQ(episodes.size(), 1u);
    ASSERT_EQ(parents->rows().size(), 1u);
    EXPECT_EQ(secondButton(parents->rows()[0])->text(), gameText(195, 50));

    // A colony's city: only the colony city is offered.
    auto* const city = dynamic_cast<eCityButton*>(secondButton(m->colonyList()->rows()[0]));
    // In a colony row the second button chooses a city, where a parent row has its append or flag
    // button.
    ASSERT_NE(city, nullptr);
    mInput->click(city);
    auto* const cities = top<eChooseCityDialog>();
    ASSERT_NE(cities, nullptr);
    // Home is the player's city and not of the colony type, so it must not appear among the
    // choices.
    EXPECT_EQ(findWithText<eFramedButton>(cities, "Home"), nullptr);
    ASSERT_NO_FATAL_FAILURE(clickText(cities, "Port"));
    EXPECT_EQ(city->text(), "Port");
    EXPECT_EQ(m->campaign()->colonyEpisodes[0]->worldCity, m->campaign()->worldBoard.city(1));
}

TEST_F(EditorMainMenuOnDisplay, EveryEntryEditedSavesReadsBackAndReopensTheSame) {
    eEditorMainMenu* m = openEditor();
    ASSERT_NE(m, nullptr);
    // These references belong to the campaign opened here and go stale when the editor is opened
    // again at the end. The episode is held by pointer, so appending to the list does not move it.
    eCampaign& c = *m->campaign();
    eEpisodeWidget* const row = m->parentList()->rows()[0];
    eParentCityEpisode& episode = *c.parentEpisodes[0];

    // The campaign: start date, funds and prices.
    mInput->click(settingsButton(row));
    auto* const settings = top<eEditorSettingsMenu>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->width(), 640);
    EXPECT_EQ(settings->height(), 480);
    auto* const date = dynamic_cast<eDateButton*>(settings->children().at(0));
    ASSERT_NE(date, nullptr);
    mInput->click(date);
    auto* const editor = top<eDateWidget>();
    ASSERT_NE(editor, nullptr);
    mInput->click(editor->monthButton());
    ASSERT_NO_FATAL_FAILURE(clickText(top<eChooseButton>(), gameText(160, 3)));
    mInput->click(editor->okButton());
    mInput->frames(1);
    EXPECT_EQ(c.date.month, 3);
    EXPECT_EQ(date->text(), c.date.toString());

    ASSERT_NO_FATAL_FAILURE(clickText(settings, gameText(44, 39)));
    // One button per city with funds; the campaign has just the player's city.
    const auto funds = findWidgets<eValueButton>(top<eFramedWidget>());
    ASSERT_EQ(funds.size(), 1u);
    EXPECT_EQ(funds[0]->text(), "Home 0");
    ASSERT_NO_FATAL_FAILURE(enterNumber(funds[0], 2500));
    EXPECT_EQ(funds[0]->text(), "Home 2500");
    EXPECT_EQ(c.drachmas.at(0), 2500);
    closeTop();

    ASSERT_NO_FATAL_FAILURE(clickText(settings, gameText(54, 9)));
    auto* const prices = top<eFramedWidget>();
    ASSERT_NE(prices, nullptr);
    EXPECT_EQ(prices->children().size(), 3u);
    const auto values = findWidgets<eValueButton>(prices);
    // The value buttons follow the order of the prices map, one for each good. Button 2 therefore
    // belongs to the third entry, reached with std::next because map iterators cannot jump.
    ASSERT_EQ(values.size(), c.prices.size());
    ASSERT_NO_FATAL_FAILURE(enterNumber(values[2], 321));
    EXPECT_EQ(std::next(c.prices.begin(), 2)->second, 321);
    const std::vector<uint32_t> shown = screenshot("editormainmenu_prices");
    // Only its picture tells which good a price is for: carrots stand
    // beside an orange carrot, grapes beside purple berries, wine beside a
    // dark red jar, olive oil beside a yellow-green one, marble beside a
    // white block (the two low bits of each colour carry hidden marks).
    const struct {
        eResourceType::eValue type;
        uint32_t colour;
    } kGoodsPictures[] = {{eResourceType::carrots, 0xf08420u}, {eResourceType::grapes, 0x7a3aa0u},
                          {eResourceType::wine, 0x8a2040u}, {eResourceType::oliveOil, 0xa8a830u},
                          {eResourceType::marble, 0xfafaf4u}};
    for(const auto& good : kGoodsPictures) {
        const auto price = c.prices.find(good.type);
        ASSERT_NE(price, c.prices.end()) << good.type;
        // The good's place in the map is also the place of its value button, and the picture is
        // the first child beside that button.
        const size_t index = static_cast<size_t>(std::distance(c.prices.begin(), price));
        const eWidget* const icon = values.at(index)->parent()->children().at(0);
        const SDL_Point at = positionIn(icon, nullptr);
        int painted = 0;
        for(int y = at.y; y < at.y + icon->height(); y++) {
            for(int x = at.x; x < at.x + icon->width(); x++) {
                // The picture is one flat array with 1280 pixels to a line. The mask clears the
                // two low bits of each colour and the top byte, on both sides of the comparison:
                // 0x7a3aa0 becomes 0x7838a0.
                const uint32_t seen = shown[static_cast<size_t>(y * 1280 + x)] & 0xfcfcfcu;
                if(seen == (good.colour & 0xfcfcfcu)) painted++;
            }
        }
        // Four matching pixels are enough, since a picture has other colours as well and may be
        // small.
        EXPECT_GE(painted, 4) << good.type;
    }
    closeTop();

    // The episode: gods, events, goals, buildings, pyramids, sanctuaries.
    ASSERT_NO_FATAL_FAILURE(clickText(settings, gameText(44, 162)));
    ASSERT_NO_FATAL_FAILURE(clickText(top<eFramedWidget>(), "Home"));
    auto* const gods = top<eGodSelectionWidget>();
    ASSERT_NE(gods, nullptr);
    mInput->click(dynamic_cast<eButtonsListWidget*>(gods->children().at(0))->addRowButton());
    ASSERT_NO_FATAL_FAILURE(clickText(top<eChooseButton>(), gameText(157, 10)));
    mInput->frames(1);
    EXPECT_EQ(episode.friendlyGods[0].size(), 1u);
    // The first close removes the god list, the second the list of cities. The settings menu has
    // to stay open for the next entry.
    closeTop();
    closeTop();

    ASSERT_NO_FATAL_FAILURE(clickText(settings, gameText(44, 45)));
    auto* const goals = top<eScrollButtonsList>();
    ASSERT_NE(goals, nullptr);
    mInput->click(goals->addRowButton());
    ASSERT_NE(top<eChooseButton>(), nullptr);
    mInput->click(findWidgets<eFramedButton>(top<eChooseButton>()).at(0));
    mInput->frames(1);
    EXPECT_EQ(episode.goals.size(), 1u);
    // This closes the settings menu too, so the pointer in settings is not used again and the menu
    // is opened afresh below.
    closeAll();

    mInput->click(settingsButton(row));
    eEditorSettingsMenu* const again = top<eEditorSettingsMenu>();
    ASSERT_NE(again, nullptr);
    ASSERT_NO_FATAL_FAILURE(clickText(again, gameText(44, 44)));
    ASSERT_NO_FATAL_FAILURE(clickText(top<eFramedWidget>(), "Home"));
    const auto boxes = findWidgets<eCheckableButton>(top<eFramedWidget>());
    ASSERT_EQ(boxes.size(), 27u);
    // The state is noted before the click and its opposite expected afterwards, so the test does
    // not depend on the default.
    const bool was = boxes[4]->isChecked();
    mInput->click(boxes[4]);
    EXPECT_EQ(episode.availableBuildings[0].isAvailable(static_cast<eBuildingType>(22), -1), !was);
    screenshot("editormainmenu_buildings");
    closeTop();
    closeTop();

    ASSERT_NO_FATAL_FAILURE(clickText(again, gameText(44, 378)));
    ASSERT_NO_FATAL_FAILURE(clickText(top<eFramedWidget>(), "Home"));
    auto* const pyramids = top<ePyramidSelectionWidget>();
    ASSERT_NE(pyramids, nullptr);
    mInput->click(pyramids->addRowButton());
    ASSERT_NE(top<eChooseButton>(), nullptr);
    mInput->click(findWidgets<eFramedButton>(top<eChooseButton>()).at(0));
    mInput->frames(1);
    EXPECT_EQ(episode.availableBuildings[0].pyramidEntries().size(), 1u);
    closeAll();

    mInput->click(settingsButton(row));
    ASSERT_NO_FATAL_FAILURE(clickText(top<eEditorSettingsMenu>(), gameText(44, 291)));
    ASSERT_NO_FATAL_FAILURE(clickText(top<eFramedWidget>(), "Home"));
    const auto limit = findWidgets<eValueButton>(top<eFramedWidget>());
    ASSERT_EQ(limit.size(), 1u);
    // The episode has no limit entered yet and the button shows 16; the map is then checked with
    // at, which demands that the edit made an entry.
    EXPECT_EQ(limit[0]->text(), "16");
    ASSERT_NO_FATAL_FAILURE(enterNumber(limit[0], 5));
    EXPECT_EQ(episode.maxSanctuaries.at(0), 5);
    closeAll();

    // The lists and the picture.
    mInput->click(secondButton(m->parentList()->rows()[0]));
    mInput->frames(1);
    // The same button does two things in turn. The first click appends, as row 0 was the last row;
    // now a row follows it, and the second click sets its colony flag.
    mInput->click(secondButton(m->parentList()->rows()[0]));
    mInput->click(dynamic_cast<eCityButton*>(secondButton(m->colonyList()->rows()[3])));
    ASSERT_NO_FATAL_FAILURE(clickText(top<eChooseCityDialog>(), "Port"));
    mInput->click(topButton(m, gameText(195, 47)));
    mInput->click(findWidgets<eBitmapWidget>(top<eFramedWidget>()).at(9)->parent());
    mInput->frames(1);

    // Saved, read back and saved again: the same bytes.
    mInput->click(topButton(m, gameText(44, 74)));
    // Taken before the pack is written again below, which overwrites the same file.
    const std::string saved = packBytes();
    {
        eCampaign read;
        ASSERT_TRUE(read.readPack("Isle"));
        EXPECT_EQ(read.classicCampaignId, 9);
        EXPECT_EQ(read.date, c.date);
        EXPECT_EQ(read.drachmas, c.drachmas);
        EXPECT_EQ(read.prices, c.prices);
        // The appended episode counts, so two are expected, and the flag belongs to the first.
        ASSERT_EQ(read.parentEpisodes.size(), 2u);
        EXPECT_EQ(read.parentEpisodes[0]->colonyFollows, 1);
        EXPECT_EQ(read.parentEpisodes[0]->maxSanctuaries, episode.maxSanctuaries);
        EXPECT_EQ(read.parentEpisodes[0]->friendlyGods, episode.friendlyGods);
        EXPECT_EQ(read.parentEpisodes[0]->goals.size(), 1u);
        ASSERT_NE(read.colonyEpisodes[3]->worldCity, nullptr);
        EXPECT_EQ(read.colonyEpisodes[3]->worldCity->name(), "Port");
        ASSERT_TRUE(read.writePack());
        // The second save comes from the campaign read back, so a value lost or altered in reading
        // would show as a difference even if it is not compared above.
        EXPECT_EQ(packBytes(), saved);
    }

    // Opened again, the editor shows the same.
    m = openEditor();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->parentList()->rows().size(), 2u);
    // Text 15 is the caption of a set flag, so the row shows what the pack stored and not a
    // default.
    EXPECT_EQ(secondButton(m->parentList()->rows()[0])->text(), gameText(195, 15));
    EXPECT_EQ(secondButton(m->colonyList()->rows()[3])->text(), "Port");
    mInput->click(settingsButton(m->parentList()->rows()[0]));
    ASSERT_NO_FATAL_FAILURE(clickText(top<eEditorSettingsMenu>(), gameText(44, 39)));
    // The amount typed at the start has now passed through the pack and a newly built screen.
    EXPECT_EQ(findWidgets<eValueButton>(top<eFramedWidget>()).at(0)->text(), "Home 2500");
}

} // namespace
