/*
 * Plays the editor's choice buttons, event editors and pyramid list with clicks and keys, and
 * compares what they show with what they write. The fixture builds one screen; callbacks append a
 * line to a shared log, while the event editors and the pyramid list work on objects the fixture
 * holds. A test opens a chooser with a click, picks an entry by its text, then reads the button,
 * the log and the edited object. Order matters: texts must be loaded before the widgets are built,
 * since widths and captions come from them, and a frame runs before the first click.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_scancode.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/emainloop.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "events/egodevents.h"
#include "events/egodquestevents.h"
#include "events/einvasionevent.h"
#include "support/charactertestutil.h"
#include "support/gametextsfill.h"
#include "support/playerinput.h"
#include "support/shippeddata.h"
#include "text/egametexts.h"
#include "text/ekeyvaluefile.h"
#include "ui/ebuttonslist.h"
#include "ui/echoosebutton.h"
#include "ui/editor/egodattackeventwidget.h"
#include "ui/editor/egodbutton.h"
#include "ui/editor/egoddisastereventwidget.h"
#include "ui/editor/egodquesteventwidget.h"
#include "ui/editor/egodselectionwidget.h"
#include "ui/editor/eherobutton.h"
#include "ui/editor/einvasioneventwidget.h"
#include "ui/editor/emonsterbutton.h"
#include "ui/editor/epyramidbutton.h"
#include "ui/editor/epyramidselectionwidget.h"
#include "ui/editor/epyramidwidget.h"
#include "ui/editor/etypebutton.h"
#include "ui/eframedbutton.h"
#include "ui/elineedit.h"
#include "ui/evaluewidgets.h"
#include "../uitestutil.h"
#include "../widgetsearch.h"
#include "../widgettestutil.h"

namespace {

// A test screen of the editor's widgets on a real window, played through the
// main loop with synthetic input, with the texts the program ships: the
// five choice buttons in a column, a settings panel holding the four kind
// editors, and a pyramid list.
class EditorWidgetsOnDisplay : public eOnDisplayTest {
protected:
    void SetUp() override {
        eOnDisplayTest::SetUp();
        // A skip or fatal failure in the base only leaves the base's own SetUp, so it must be
        // asked for here; going on would use a window that may not exist.
        if(IsSkipped() || HasFatalFailure()) return;
        std::map<int, std::map<int, std::string>> shipped;
        ASSERT_TRUE(readTextXml(shipped, shippedDataDir() + "Tesk_Text.xml"));
        // Only the groups these widgets and tests read are copied. A group absent from the shipped
        // file yields an empty map here, so its loop does nothing.
        for(const int group : {157, 163, 190, 28, 44, 194, 160}) {
            for(const auto& [index, text] : shipped[group]) mTexts.set(group, index, text);
        }
        // The translations are a global map shared with other tests, so they are saved before the
        // shipped ones are read into it.
        mSavedLanguage = languageTexts;
        ASSERT_TRUE(readKeyValueFile(shippedDataDir() + "Text/language.txt", languageTexts));
        // The input helper refers to the loop, so the loop is made first; as members they are
        // destroyed in reverse order, the helper before the loop.
        mLoop = std::make_unique<eMainLoop>(mDisplay.window());
        mInput = std::make_unique<ePlayerInput>(mDisplay.window(), *mLoop);
        build();
    }
    void TearDown() override {
        // A skipped run saved nothing, and restoring then would replace the global translations
        // with an empty map.
        if(!IsSkipped()) languageTexts = mSavedLanguage;
    }

    eMainWindow& window() { return mDisplay.window(); }

    // Builds the screen from left to right: buttons at x 20, the panel from 360 to 920, the
    // pyramid list from 930 to 1260. The areas must not overlap, or a synthetic click meant for
    // one widget could land on another.
    void build() {
        eMainWindow* const w = &window();
        mScreen = new eWidget(w);
        mScreen->resize(1280, 720);
        window().setCurrentWidget(mScreen);
        // The callbacks below capture this lambda by value because they run long after build() has
        // returned; a reference to the local would dangle.
        const auto note = [this](const std::string& what) { mCalls.push_back(what); };

        auto* const buttons = new eWidget(w);
        buttons->setNoPadding();
        mGod = new eGodButton(w);
        // Each button gets its callback first and its starting value after. The starting values
        // must not be reported, as the chooser test compares the whole log with its own five
        // choices.
        mGod->initialize([note](eGodType g) { note("god " + std::to_string(static_cast<int>(g))); });
        mGod->setGod(eGodType::athena);
        mHero = new eHeroButton(w);
        mHero->initialize([note](eHeroType h) { note("hero " + std::to_string(static_cast<int>(h))); });
        mHero->setHero(eHeroType::jason);
        mMonster = new eMonsterButton(w);
        mMonster->initialize(
                [note](eMonsterType m) { note("monster " + std::to_string(static_cast<int>(m))); },
                true, true);
        mMonster->setMonster(eMonsterType::cyclops);
        mPyramid = new ePyramidButton(w);
        mPyramid->initialize(
                [note](eBuildingType t) { note("pyramid " + std::to_string(static_cast<int>(t))); });
        mPyramid->setType(static_cast<eBuildingType>(130));
        for(int i = 0; i < 12; i++) mMonths.push_back(gameText(160, i));
        mType = new eTypeButton(w);
        // The 2 is the index of the starting text, so the button first reads mMonths[2]; the
        // callback reports an index into the same list.
        mType->initialize(2, mMonths, [note](int i) { note("type " + std::to_string(i)); });
        for(eWidget* const b : std::vector<eWidget*>{mGod, mHero, mMonster, mPyramid, mType}) {
            buttons->addWidget(b);
        }
        // The children are placed before the container is fitted, since its size depends on where
        // they stand.
        buttons->stackVertically(10);
        buttons->fitContent();
        buttons->move(20, 20);
        mScreen->addWidget(buttons);

        mPanel = new eFramedWidget(w);
        mPanel->setType(1);
        mPanel->resize(560, 420);
        mPanel->move(360, 20);
        mScreen->addWidget(mPanel);
        auto* const editors = new eWidget(w);
        editors->setNoPadding();
        // The fixture's shared pointers keep the events alive during a test; the editors are
        // handed plain pointers to them.
        mAttack = makeSelfRef<eGodAttackEvent>(0, 0, mBoard.get());
        // Two gods give the selection two rows to edit; 13 is the one that reads "Tesk" in its
        // second row.
        mAttack->gods = {4, 13};
        mInvasion = makeSelfRef<eInvasionEvent>(0, 0, mBoard.get());
        mQuest = makeSelfRef<eGodQuestEvent>(0, 0, mBoard.get());
        mDisaster = makeSelfRef<eGodDisasterEvent>(0, 0, mBoard.get());
        mAttackEditor = new eGodAttackEventWidget(w);
        // The panel is passed along because the god selection opened from this editor takes the
        // panel's size, which must therefore be set already.
        mAttackEditor->initialize(mPanel, mAttack.get());
        mInvasionEditor = new eInvasionEventWidget(w);
        mInvasionEditor->initialize(mInvasion.get());
        mQuestEditor = new eGodQuestEventWidget(w);
        mQuestEditor->initialize(mQuest.get());
        mDisasterEditor = new eGodDisasterEventWidget(w);
        mDisasterEditor->initialize(mDisaster.get());
        for(eWidget* const e : std::vector<eWidget*>{mAttackEditor, mInvasionEditor, mQuestEditor,
                                                     mDisasterEditor}) {
            editors->addWidget(e);
        }
        editors->stackVertically(10);
        editors->fitContent();
        editors->move(2 * mPanel->padding(), 2 * mPanel->padding());
        mPanel->addWidget(editors);

        // The list reads and changes mPyramids only through the functions given below. The remover
        // compares shared pointers, so it takes out that very record and leaves another with equal
        // settings alone.
        mPyramids.push_back(std::make_shared<ePyramidSettings>(ePyramidSettings{129, {false, true, false, true}}));
        mPyramidList = new ePyramidSelectionWidget(w);
        mPyramidList->resize(330, 300);
        mPyramidList->move(930, 20);
        mScreen->addWidget(mPyramidList);
        fillPyramidButtonsList(
                mPyramidList, [this]() { return mPyramids; },
                [this](const std::shared_ptr<ePyramidSettings>& p) { mPyramids.push_back(p); },
                [this](const std::shared_ptr<ePyramidSettings>& p) { std::erase(mPyramids, p); },
                [note]() { note("pyramid changed"); });
        mInput->frames(1);
    }

    // The open chooser on top; null when none.
    eChooseButton* chooser() {
        // The last match counts as the topmost, as later children are painted over earlier ones.
        const auto found = findWidgets<eChooseButton>(mScreen);
        return found.empty() ? nullptr : found.back();
    }
    // Clicks the open chooser's entry showing text.
    void pick(const std::string& text) {
        // The assertions in here only leave this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well. The last check requires that the
        // choice also closed the chooser.
        eChooseButton* const c = chooser();
        ASSERT_NE(c, nullptr) << text;
        eFramedButton* const entry = findWithText<eFramedButton>(c, text);
        ASSERT_NE(entry, nullptr) << text;
        mInput->click(entry);
        EXPECT_EQ(chooser(), nullptr) << text;
    }
    // The width of a framed button fitted to text.
    int fittedWidth(const std::string& text) {
        // A throwaway button on the same window measures the text, so expected widths follow the
        // font and frame in use instead of fixed numbers.
        eFramedButton probe(text, &window());
        probe.fitContent();
        return probe.width();
    }
    template <typename T>
    T* only() {
        // Null for none and for several alike, so a comparison with a remembered pointer also
        // proves that no second widget of the type is open.
        const auto found = findWidgets<T>(mScreen);
        return found.size() == 1 ? found[0] : nullptr;
    }
    std::vector<uint32_t> paintAndRead(const std::string& name) {
        // Painting comes first because the pixels read back are those it leaves on the window's
        // target.
        paintAndSave(*mScreen, name);
        return readTargetPixels(mDisplay.renderer(), nullptr, 1280, 720);
    }

    eGameTextsFill mTexts;
    eWidgetPointersReset mReset;
    std::map<std::string, std::string> mSavedLanguage;
    std::unique_ptr<eMainLoop> mLoop;
    std::unique_ptr<ePlayerInput> mInput;
    std::shared_ptr<eGameBoard> mBoard = makeCharacterTestBoard(4, 4);

    eWidget* mScreen = nullptr;
    eGodButton* mGod = nullptr;
    eHeroButton* mHero = nullptr;
    eMonsterButton* mMonster = nullptr;
    ePyramidButton* mPyramid = nullptr;
    eTypeButton* mType = nullptr;
    std::vector<std::string> mMonths;
    eFramedWidget* mPanel = nullptr;
    std::shared_ptr<eGodAttackEvent> mAttack;
    std::shared_ptr<eInvasionEvent> mInvasion;
    std::shared_ptr<eGodQuestEvent> mQuest;
    std::shared_ptr<eGodDisasterEvent> mDisaster;
    eGodAttackEventWidget* mAttackEditor = nullptr;
    eInvasionEventWidget* mInvasionEditor = nullptr;
    eGodQuestEventWidget* mQuestEditor = nullptr;
    eGodDisasterEventWidget* mDisasterEditor = nullptr;
    std::vector<std::shared_ptr<ePyramidSettings>> mPyramids;
    ePyramidSelectionWidget* mPyramidList = nullptr;
    // One line per callback in the order of the calls, such as "god 10", so tests can check order,
    // value and number of calls at once.
    std::vector<std::string> mCalls;
};

TEST_F(EditorWidgetsOnDisplay, ButtonsKeepTheSizeOfTheirSizingValue) {
    // Each width is compared with that of one fixed text of the button's group, whatever value the
    // button shows at the moment.
    const struct {
        const char* name;
        eButtonBase* button;
        std::string sizing;
    } cases[] = {
            {"god", mGod, gameText(157, 9)},
            {"hero", mHero, gameText(163, 7)},
            {"monster", mMonster, gameText(190, 6)},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.button->width(), fittedWidth(c.sizing));
    }
    // The pyramid button, whose list is fixed, takes the widest of its
    // texts ("none" included), so that every choice reads in its frame.
    std::vector<eBuildingType> pyramidTypes;
    std::vector<std::string> pyramidNames;
    pyramidTypesAndNames(pyramidTypes, pyramidNames, true);
    int widestPyramid = 0;
    for(const std::string& n : pyramidNames) widestPyramid = std::max(widestPyramid, fittedWidth(n));
    EXPECT_EQ(mPyramid->width(), widestPyramid);
    // Proves that the widest text is really wider than this one; with equal widths the check above
    // could not tell a fit to the widest from a fit to this name.
    EXPECT_GT(widestPyramid, fittedWidth(gameText(28, 106)));
    // A longer name set later does not widen the button.
    const int godWidth = mGod->width();
    // Text 12 of group 157 is Hera's name. It is replaced after the buttons were built, so the
    // chooser opened next has to read the texts afresh for the pick to succeed.
    mTexts.set(157, 12, "Hera, queen of the heavens and of every hearth");
    mInput->click(mGod);
    ASSERT_NO_FATAL_FAILURE(pick("Hera, queen of the heavens and of every hearth"));
    EXPECT_EQ(mGod->width(), godWidth);
    // Without this the unchanged width would prove nothing: the new text must really need more
    // room than the button has.
    EXPECT_GT(fittedWidth(mGod->text()), godWidth);

    // The type button fits its largest text; the invasion switch its first.
    int largest = 0;
    for(const std::string& m : mMonths) largest = std::max(largest, fittedWidth(m));
    EXPECT_EQ(mType->width(), largest);
    EXPECT_EQ(mType->text(), mMonths[2]);
    auto* const force = findWidgets<eSwitchButton>(mInvasionEditor).at(0);
    EXPECT_EQ(force->width(), fittedWidth(languageText("hardcoded")));
    // The second text is wider, which shows that the switch was fitted to its first text and not
    // to the larger of the two.
    EXPECT_LT(force->width(), fittedWidth(languageText("automatic")));
}

TEST_F(EditorWidgetsOnDisplay, EveryChooserOpensOnAClickAndAnswers) {
    // The choice buttons.
    mInput->click(mGod);
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(chooser()->children().size(), 14u);
    ASSERT_NO_FATAL_FAILURE(pick("Hera"));
    mInput->click(mHero);
    ASSERT_NO_FATAL_FAILURE(pick("Perseus"));
    mInput->click(mMonster);
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(chooser()->children().size(), 14u);
    paintAndRead("monster_chooser");
    // The entry names more than the monster, while the button afterwards reads just "Hector", so
    // the two texts have to be looked up separately.
    ASSERT_NO_FATAL_FAILURE(pick("Hector (Aphrodite, Achilles)"));
    mInput->click(mPyramid);
    ASSERT_NO_FATAL_FAILURE(pick(gameText(28, 110)));
    mInput->click(mType);
    ASSERT_NO_FATAL_FAILURE(pick(mMonths[5]));
    // Comparing the whole log shows one report per choice, in click order. The numbers are enum
    // values, so reordering those enums breaks this line.
    EXPECT_EQ(mCalls, (std::vector<std::string>{"god 10", "hero 6", "monster 7", "pyramid 176",
                                                "type 5"}));
    EXPECT_EQ(mGod->text(), "Hera");
    EXPECT_EQ(mHero->text(), "Perseus");
    EXPECT_EQ(mMonster->text(), "Hector");
    EXPECT_EQ(mPyramid->text(), gameText(28, 110));
    EXPECT_EQ(mType->text(), mMonths[5]);

    // A right press beside a chooser closes it without a choice.
    mInput->click(mHero);
    ASSERT_NE(chooser(), nullptr);
    // The point lies 10 pixels inside the 1280 x 720 screen's far corner, away from the widgets
    // built above.
    mInput->click(1270, 710, SDL_BUTTON_RIGHT);
    EXPECT_EQ(chooser(), nullptr);
    EXPECT_EQ(mHero->text(), "Perseus");
    EXPECT_EQ(mCalls.size(), 5u);
}

TEST_F(EditorWidgetsOnDisplay, KindEditorsWriteTheirEventsAndEscapeClosesTheTopDialog) {
    // God attack: the order and the gods, through the god selection of the
    // panel's size; Escape closes its chooser, then the selection.
    mInput->click(findWithText<eSwitchButton>(mAttackEditor, "One after another"));
    // The switch showed the ordered mode, so one click flips the event's flag to true.
    EXPECT_TRUE(mAttack->random);
    mInput->click(findWithText<eFramedButton>(mAttackEditor, gameText(44, 360)));
    eGodSelectionWidget* const gods = only<eGodSelectionWidget>();
    ASSERT_NE(gods, nullptr);
    EXPECT_EQ(gods->width(), mPanel->width());
    EXPECT_EQ(gods->height(), mPanel->height());
    auto* const list = findWidgets<eButtonsListWidget>(gods).at(0);
    ASSERT_EQ(list->rows().size(), 2u);
    EXPECT_EQ(list->rows()[1]->textButton()->text(), "Tesk");
    // The add button opens a chooser over the selection. Escape must take only that chooser and
    // leave the same selection standing, with no god added.
    mInput->click(list->addRowButton());
    ASSERT_NE(chooser(), nullptr);
    mInput->key(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(chooser(), nullptr);
    ASSERT_EQ(only<eGodSelectionWidget>(), gods);
    mInput->click(list->addRowButton());
    ASSERT_NO_FATAL_FAILURE(pick("Hera"));
    // The list is traced through three edits: adding Hera appends 10, picking Ares on the first
    // row replaces 4 by 2 in place, and removing the second row drops 13, which leaves {2, 10}.
    EXPECT_EQ(mAttack->gods, (std::vector<int>{4, 13, 10}));
    mInput->click(list->rows()[0]->textButton());
    ASSERT_NO_FATAL_FAILURE(pick("Ares"));
    EXPECT_EQ(mAttack->gods, (std::vector<int>{2, 13, 10}));
    mInput->click(list->rows()[1]->removeButton());
    EXPECT_EQ(mAttack->gods, (std::vector<int>{2, 10}));
    // Hera's row was third and has moved up, so its number must be counted anew from its position.
    EXPECT_EQ(list->rows()[1]->numberLabel()->text(), "2");
    paintAndRead("god_selection");
    mInput->key(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(only<eGodSelectionWidget>(), nullptr);

    // Invasion: the army by the city's strength.
    mInput->click(findWithText<eSwitchButton>(mInvasionEditor, "Fixed army"));
    EXPECT_FALSE(mInvasion->useCount());
    EXPECT_FALSE(mInvasionEditor->hardcoded());

    // God quest: Tesk's first quest is Jason's, the second Odysseus'; a hero
    // picked by hand.
    EXPECT_EQ(mQuestEditor->heroButton()->text(), "Jason");
    // The switch counts from one while the event counts from zero: it reads "1" for quest 0, and
    // the click moves the event to quest 1 and the hero along with it.
    mInput->click(findWithText<eSwitchButton>(mQuestEditor, "1"));
    EXPECT_EQ(mQuestEditor->heroButton()->text(), "Odysseus");
    EXPECT_EQ(mQuest->quest(), 1);
    mInput->click(mQuestEditor->heroButton());
    ASSERT_NO_FATAL_FAILURE(pick("Achilles"));
    EXPECT_EQ(mQuest->hero(), 0);

    // God disaster: the duration emptied to 0 and accepted.
    mInput->click(findWidgets<eValueButton>(mDisasterEditor).at(0));
    // Three presses empty a number of up to three digits, and the emptied field reads "0" instead
    // of staying blank.
    for(int i = 0; i < 3; i++) mInput->key(SDL_SCANCODE_BACKSPACE);
    // The open number dialog is reached through the widget that holds the keyboard; the cast gives
    // null if that is no line edit or nothing holds it.
    auto* const edit = dynamic_cast<eLineEdit*>(eWidget::sKeyboardGrabber);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "0");
    // The dialog's last child is its accept button. The value reaches the event through this
    // click, and zero has to be kept as a valid duration.
    mInput->click(edit->parent()->children().back());
    EXPECT_EQ(mDisaster->duration(), 0);
    EXPECT_EQ(findWidgets<eValueButton>(mDisasterEditor).at(0)->text(), "0");
}

TEST_F(EditorWidgetsOnDisplay, PyramidListAddsEditsAndShowsItsRows) {
    mInput->click(mPyramidList->addRowButton());
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(chooser()->children().size(), 15u);
    ASSERT_NO_FATAL_FAILURE(pick("Aphrodite pyramid"));
    ASSERT_EQ(mPyramids.size(), 2u);
    // A shared copy of the list's own record, so the edits made in the dialog below can be read
    // from it directly.
    const auto added = mPyramids[1];
    EXPECT_EQ(added->type, 148);
    ePyramidWidget* const editor = only<ePyramidWidget>();
    ASSERT_NE(editor, nullptr);
    // Two thirds of the list's width of 330, which is 220.
    EXPECT_EQ(editor->width(), 2 * 330 / 3);

    // The god chooser over the editor: Escape closes only the chooser.
    eGodButton* const god = findWidgets<eGodButton>(editor).at(0);
    EXPECT_EQ(god->text(), "Aphrodite");
    mInput->click(god);
    mInput->key(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(chooser(), nullptr);
    ASSERT_EQ(only<ePyramidWidget>(), editor);
    mInput->click(god);
    ASSERT_NO_FATAL_FAILURE(pick("Hermes"));
    // Choosing another god changes the type of the same record, here from 148 to 159, instead of
    // adding a second one.
    EXPECT_EQ(added->type, 159);
    eSwitchButton* const level1 = findWithText<eSwitchButton>(editor, "Level 1 Black");
    ASSERT_NE(level1, nullptr);
    mInput->click(level1);
    EXPECT_EQ(level1->text(), "Level 1 White");
    // Black stands for true and white for false, so the click cleared the first level and the
    // second one was white already.
    EXPECT_EQ(added->levels, (std::vector<bool>{false, false}));
    // The log is compared whole, so an extra report, for instance from the chooser left by Escape,
    // would fail here.
    EXPECT_EQ(mCalls, (std::vector<std::string>{"pyramid changed", "pyramid changed"}));
    paintAndRead("pyramid_editor");
    mInput->key(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(only<ePyramidWidget>(), nullptr);

    // The rows: the first record's name and the new one's, numbered.
    const auto& rows = mPyramidList->list()->rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->textButton()->text(), gameText(28, 102));
    // The record is Hermes' by now, but the row keeps the text it got when it was added; the
    // editor does not rename it.
    EXPECT_EQ(rows[1]->textButton()->text(), "Aphrodite pyramid");
    EXPECT_EQ(rows[1]->numberLabel()->text(), "2");

    // The whole test screen: framed buttons' borders (348-355), the
    // dialogs' frames (140-151) and the rows' remove buttons (128).
    paintAndRead("editorwidgets");
#ifdef GAME_BUILD_DIR
    // The range 348 to 355 has eight numbers and eight marks are expected. For 128 one mark is
    // expected although two rows stand in the list, so these are not counts per button.
    EXPECT_EQ(panelingMarks(348, 355).size(), 8u);
    EXPECT_FALSE(panelingMarks(140, 151).empty());
    EXPECT_EQ(panelingMarks(128, 128).size(), 1u);
#endif
}

} // namespace
