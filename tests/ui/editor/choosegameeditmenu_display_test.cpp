/*
 * Drives the campaign chooser on a real window, in play mode and in editor mode, with synthetic
 * mouse and keyboard input. The fixture swaps in plain coloured pictures and fixed texts, points
 * the older game's directory into the temporary program folder, and wires a main loop and an input
 * player to the window. A test writes campaigns or adventure files first, then opens the chooser,
 * because the list is built from what is on disk at that moment. It then clicks through the
 * widgets and checks which screen is current, what the labels and pixels show and which files
 * remain. Actions that change the disk rebuild the screen, so the chooser has to be fetched again
 * after them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/egamedirectory.h"
#include "app/emainloop.h"
#include "board/egameboard.h"
#include "board/etexthelpers.h"
#include "board/ewritestream.h"
#include "campaign/ecampaign.h"
#include "campaign/eepisode.h"
#include "support/gametextsfill.h"
#include "support/homecampaign.h"
#include "support/pakfixtures.h"
#include "support/playerinput.h"
#include "ui/ebitmapwidget.h"
#include "ui/edialogs.h"
#include "ui/editor/echoosegameeditmenu.h"
#include "ui/editor/eeditormainmenu.h"
#include "ui/eepisodeintroductionwidget.h"
#include "ui/eframedbutton.h"
#include "ui/elineedit.h"
#include "text/egametexts.h"
#include "ui/emainmenu.h"
#include "ui/escrollwidget.h"
#include "../uitestutil.h"
#include "../widgetsearch.h"
#include "../widgettestutil.h"

namespace fs = std::filesystem;

namespace {

// The colour of loading picture n (0-11) in these tests.
uint32_t pictureColour(int n) {
    // Alpha is full and only the red part varies: picture 5 gives 40 + 80 = 120, so 0xff782080.
    // Picture 11 gives 216, which still fits the byte.
    return 0xff000000u | static_cast<uint32_t>(40 + n * 16) << 16 | 0x2080u;
}

// The campaign list on a real window, played through the main loop with
// synthetic input; the interface is drawn with plain test pictures.
class ChooseGameEditMenuOnDisplay : public eOnDisplayTest {
protected:
    void SetUp() override {
        eOnDisplayTest::SetUp();
        // Returning from the base class's SetUp doesn't stop this one. Without a display there is
        // no renderer to work with.
        if(IsSkipped() || HasFatalFailure()) return;
        SDL_Renderer* const r = mDisplay.renderer();
        auto& ui = eGameTextures::interfaceTextures[1];
        // Plain test pictures in place of the sheets the display test cut.
        ui = eInterfaceTextures(ui.tileWidth, ui.tileHeight, r);
        // Runs before the loading pictures are set, so that their colours are the last word.
        fillMenuTextures(ui, r);
        // The position in this array is the picture type: type 5 is loadingPicture06, painted with
        // colour 5.
        std::shared_ptr<eTexture>* const pictures[] = {
            &ui.loadingPicture01, &ui.loadingPicture02, &ui.loadingPicture03,
            &ui.loadingPicture04, &ui.loadingPicture05, &ui.loadingPicture06,
            &ui.loadingPicture07, &ui.loadingPicture08, &ui.loadingPicture09,
            &ui.loadingPicture10, &ui.loadingPicture11, &ui.loadingPicture12};
        for(int i = 0; i < 12; i++) {
            // The lambda captures nothing, so the colour has to reach it through a static
            // variable, set anew before each picture.
            static uint32_t sColour;
            sColour = pictureColour(i);
            *pictures[i] = makeTestTexture(r, 40, 30, [](int, int) { return sColour; });
        }
        mTexts.set(287, 0, "New campaign").set(287, 1, "Delete").set(287, 2, "Edit");
        mTexts.set(287, 3, "Campaign editor").set(287, 6, "Play").set(293, 9, "Campaigns");
        mTexts.set(5, 179, "Delete the campaign").set(5, 180, "Its folder goes for good.");
        mTexts.set(13, 1, "Right click to close").set(1, 1, "Play a campaign");
        mSavedDataDirectory = gameDataDirectory;
        gameDataDirectory = mDisplay.folder().root() + "older/";
        mLoop = std::make_unique<eMainLoop>(mDisplay.window());
        // Keeps a reference to the loop, which therefore has to exist first.
        mInput = std::make_unique<ePlayerInput>(mDisplay.window(), *mLoop);
    }
    void TearDown() override {
        // A skipped SetUp saved nothing, and writing that back would blank the global directory.
        if(!IsSkipped()) gameDataDirectory = mSavedDataDirectory;
    }

    eMainWindow& window() { return mDisplay.window(); }
    const eTempProgramFolder& folder() { return mDisplay.folder(); }

    // An own campaign with its texts and picture: its parent board holds
    // the player's city, or, withoutCity, nothing, as the editor writes a
    // new one.
    void writeCampaign(const std::string& name, const std::string& title,
                       const std::string& introduction, int pictureId, bool withoutCity = false) {
        std::shared_ptr<eCampaign> c;
        if(withoutCity) {
            c = std::make_shared<eCampaign>();
            c->create(name);
        } else {
            // Gives the campaign a city of the player, without which play mode refuses it.
            c = homeCityCampaign(name, 20, 20);
        }
        c->title = title;
        c->introduction = introduction;
        c->classicCampaignId = pictureId;
        // A fatal check leaves only this helper, so callers wrap the call to stop their test too.
        ASSERT_TRUE(c->writePack());
    }

    // The chooser made the current screen, as the main window makes it.
    eChooseGameEditMenu* show(bool editor) {
        // The editor's chooser comes up directly, while play mode is reached through a click in
        // the main menu, so that path is tested along the way.
        if(editor) window().showEditorMenu();
        else window().showMainMenu();
        // Lets the loop run once before the current screen is looked at.
        mInput->frames(1);
        if(!editor) {
            auto* const menu = dynamic_cast<eMainMenu*>(window().currentWidget());
            // A fatal check can't be used in a function that returns a value, so failure is
            // reported here and handed on as null.
            EXPECT_NE(menu, nullptr);
            if(!menu) return nullptr;
            mInput->click(findWithText<eFramedButton>(menu, "Play a campaign"));
        }
        return current();
    }
    // Null when another kind of screen is showing. Comparing the pointer with an earlier one tells
    // whether the chooser stayed or was built anew.
    eChooseGameEditMenu* current() {
        return dynamic_cast<eChooseGameEditMenu*>(window().currentWidget());
    }
    static eScrollWidget* listOf(eChooseGameEditMenu* menu) {
        return findWidgets<eScrollWidgetComplete>(menu).at(0)->scrollWidget();
    }
    // Keeps the list's order, so an index here is the entry's place on the screen.
    static std::vector<eButtonBase*> entriesOf(eChooseGameEditMenu* menu) {
        std::vector<eButtonBase*> buttons;
        for(eWidget* const w : listOf(menu)->content()->children()) {
            buttons.push_back(dynamic_cast<eButtonBase*>(w));
        }
        return buttons;
    }
    // What the window shows, read before presenting.
    std::vector<uint32_t> paintAndRead(const std::string& name) {
        SDL_Renderer* const r = mDisplay.renderer();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        // Cleared and repainted in full, because SDL doesn't promise what the back buffer holds
        // after a present.
        SDL_RenderClear(r);
        ePainter painter(r);
        window().currentWidget()->paintTree(painter);
        saveScreenshot(r, name);
        expectTextsFitWindow(*window().currentWidget(), name);
        // The pixels come row by row, so the point x, y is at y * 1280 + x.
        return readTargetPixels(r, nullptr, 1280, 720);
    }

    eGameTextsFill mTexts;
    eWidgetPointersReset mReset;
    std::string mSavedDataDirectory;
    // Declared before the input player, which refers to it: members are destroyed in reverse
    // order, so the loop outlives its user.
    std::unique_ptr<eMainLoop> mLoop;
    std::unique_ptr<ePlayerInput> mInput;
};

TEST_F(ChooseGameEditMenuOnDisplay, SizesFollowTheInterfaceScale) {
    struct eCase {
        int width;
        int height;
        int f;
        int d;
        int picture[2];
    };
    // s = 1, 1.5 and 2: F = int(10 s), D = int(400 s), the picture
    // round(400 s) by round(300 s).
    const eCase cases[] = {{1280, 720, 10, 400, {400, 300}},
                           {1920, 1080, 15, 600, {600, 450}},
                           {2560, 1440, 20, 800, {800, 600}}};
    for(const eCase& c : cases) {
        SCOPED_TRACE(c.width);
        // Has to precede the menu, which takes its sizes from the scale when it is initialised.
        window().applyResolution(eResolution(c.width, c.height));
        eChooseGameEditMenu menu(&window());
        menu.resize(c.width, c.height);
        // Editor mode, with no campaign on disk: the layout has to hold for an empty list too.
        menu.initialize(true);
        eWidget* const outer = menu.children().at(0);
        EXPECT_EQ(outer->x(), (c.width - outer->width()) / 2);
        EXPECT_EQ(outer->y(), (c.height - outer->height()) / 2);
        eWidget* const left = outer->children().at(0);
        eWidget* const right = outer->children().at(1);
        EXPECT_EQ(left->width(), c.d);
        EXPECT_EQ(left->height(), c.d);
        // The columns stand one F apart: at scale 1.5 the right one starts at 600 + 15 = 615.
        EXPECT_EQ(right->x(), c.d + c.f);
        eWidget* const inner = left->children().at(0);
        // The inner widget keeps 2 F free on either side, at scale 1 an x of 20 and a width of
        // 360.
        EXPECT_EQ(inner->x(), 2 * c.f);
        EXPECT_EQ(inner->width(), c.d - 4 * c.f);
        auto* const area = findWidgets<eScrollWidgetComplete>(&menu).at(0);
        EXPECT_EQ(area->width(), c.d - 4 * c.f);
        EXPECT_EQ(area->height(), c.d / 2);
        // Heading first, bottom row at the inner widget's bottom (short of
        // it by the remainder of the equal gaps).
        EXPECT_EQ(inner->children().front()->y(), 0);
        const int bottom = inner->children().back()->y() + inner->children().back()->height();
        EXPECT_LE(bottom, inner->height());
        // Four children leave three equal gaps, and dividing the free height by three loses at
        // most 2 pixels.
        EXPECT_GE(bottom, inner->height() - 2);
        EXPECT_EQ(inner->children().size(), 4u) << "the editor's button row";

        EXPECT_EQ(menu.picture()->width(), c.picture[0]);
        EXPECT_EQ(menu.picture()->height(), c.picture[1]);
        EXPECT_EQ(menu.picture()->x(), c.f);
        eWidget* const pictureFrame = right->children().at(0);
        eWidget* const textFrame = right->children().at(1);
        // The frame adds F on each side: at scale 1 it is 420 by 320 around a 400 by 300 picture.
        EXPECT_EQ(pictureFrame->width(), c.picture[0] + 2 * c.f);
        EXPECT_EQ(pictureFrame->height(), c.picture[1] + 2 * c.f);
        EXPECT_EQ(textFrame->y(), pictureFrame->height() + c.f);
        EXPECT_EQ(textFrame->width(), pictureFrame->width());
        // Two thirds, rounded down: a frame 320 high gives 640 / 3 = 213.
        EXPECT_EQ(textFrame->height(), 2 * pictureFrame->height() / 3);
        eWidget* const textArea = menu.titleLabel()->parent();
        EXPECT_EQ(textArea->width(), textFrame->width() - 4 * c.f);
        // One line high although the list is empty and the title with it.
        EXPECT_EQ(menu.titleLabel()->text(), "");
        EXPECT_GT(menu.titleLabel()->height(), 5 * c.f / 10);
        // The introduction is placed below the title's height, so a title of height zero would
        // pull it up.
        EXPECT_EQ(menu.introductionLabel()->y(), menu.titleLabel()->height() + c.f);
        EXPECT_EQ(menu.introductionLabel()->wrapWidth(), textArea->width());
    }
    window().applyResolution(eResolution(1280, 720));
}

TEST_F(ChooseGameEditMenuOnDisplay, PlayListsSelectsAndShowsTheChosenCampaign) {
    ASSERT_NO_FATAL_FAILURE(writeCampaign("Argo", "The Voyage", "Far @Lwest.", 5));
    ASSERT_NO_FATAL_FAILURE(writeCampaign("Thebes", "Seven Gates", "Walls.", 2));
    // Far too short for an adventure, yet the # in its name gets it listed, without a title.
    folder().write("older/Adventures/sub/old#.pak", std::string(100, '\0'));
    eChooseGameEditMenu* const menu = show(false);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(findWithText<eLabel>(menu, "Campaigns") != nullptr, true);
    EXPECT_EQ(findWithText<eLabel>(menu, "Play") != nullptr, true);
    EXPECT_TRUE(findWidgets<eFramedButton>(menu).empty()) << "no editor buttons in play mode";

    const std::vector<eButtonBase*> entries = entriesOf(menu);
    ASSERT_EQ(entries.size(), 3u);
    // The older game's adventure comes last and, without a title, shows
    // its file name.
    EXPECT_EQ(entries[2]->text(), "old#.pak");
    // The first entry is selected from the start.
    EXPECT_EQ(entries[0]->colourStyle(), 2);
    EXPECT_EQ(entries[1]->colourStyle(), 0);
    EXPECT_EQ(menu->title(), entries[0]->text());
    // Own campaigns come in the file system's order, so the test has to find out which of the two
    // is first.
    const bool argoFirst = menu->name() == "Argo";
    eButtonBase* const thebes = argoFirst ? entries[1] : entries[0];
    eButtonBase* const argo = argoFirst ? entries[0] : entries[1];

    // A click on an entry selects it: its picture, title and converted
    // introduction are shown.
    mInput->click(listOf(menu), argo);
    EXPECT_EQ(menu->name(), "Argo");
    EXPECT_FALSE(menu->classic());
    EXPECT_EQ(menu->picture()->pictureType(), 5);
    EXPECT_EQ(menu->titleLabel()->text(), "The Voyage");
    EXPECT_EQ(menu->introductionLabel()->text(), "Far \nwest.");
    // Only the label holds the converted text; the menu keeps the @L as it was stored.
    EXPECT_EQ(menu->introduction(), "Far @Lwest.");
    EXPECT_EQ(argo->colourStyle(), 2);
    EXPECT_EQ(thebes->colourStyle(), 0);
    // The title is centred in the text area.
    eLabel* const title = menu->titleLabel();
    EXPECT_EQ(title->x(), (title->parent()->width() - title->width()) / 2);
    const auto pixels = paintAndRead("campaign_chooser_play");
    const SDL_Point p = ePlayerInput::centreOf(menu->picture());
    // A solid picture, so its centre pixel tells which one was drawn.
    EXPECT_EQ(pixels[static_cast<size_t>(p.y * 1280 + p.x)], pictureColour(5));

    // Hovering lights an entry; leaving it dims it unless it is selected.
    mInput->moveTo(ePlayerInput::centreIn(listOf(menu), thebes).x,
                   ePlayerInput::centreIn(listOf(menu), thebes).y);
    EXPECT_EQ(thebes->colourStyle(), 2);
    // A point away from the entries. The campaign selected by the earlier click has to stay lit.
    mInput->moveTo(5, 5);
    EXPECT_EQ(thebes->colourStyle(), 0);
    EXPECT_EQ(argo->colourStyle(), 2);

    mInput->click(listOf(menu), entries[2]);
    EXPECT_TRUE(menu->classic());
    // An adventure is identified by its full path, an own campaign by its folder name.
    EXPECT_EQ(menu->path(), folder().root() + "older/Adventures/sub/old#.pak");
    EXPECT_EQ(menu->picture()->pictureType(), 0);
    EXPECT_EQ(argo->colourStyle(), 0);
}

TEST_F(ChooseGameEditMenuOnDisplay, ProceedStartsTheEpisodeAndCancelLeaves) {
    ASSERT_NO_FATAL_FAILURE(writeCampaign("Argo", "The Voyage", "Far west.", 1));
    eChooseGameEditMenu* menu = show(false);
    ASSERT_NE(menu, nullptr);
    mInput->click(findWidgets<eProceedButton>(menu).at(0));
    auto* const intro = dynamic_cast<eEpisodeIntroductionWidget*>(window().currentWidget());
    ASSERT_NE(intro, nullptr);
    // The campaign has to be in the window by the time its first introduction shows.
    ASSERT_NE(window().campaign(), nullptr);
    EXPECT_EQ(window().campaign()->name, "Argo");
    EXPECT_EQ(window().campaign()->title, "The Voyage");

    // The window still holds Argo from the first half, so the null at the end shows that leaving
    // the chooser doesn't keep a campaign.
    menu = show(false);
    ASSERT_NE(menu, nullptr);
    mInput->click(findWidgets<eCancelButton>(menu).at(0));
    EXPECT_NE(dynamic_cast<eMainMenu*>(window().currentWidget()), nullptr);
    EXPECT_EQ(window().campaign(), nullptr);
}

// A campaign whose first episode has no city of the player on its board
// is refused with what it lacks; the list stays to choose again. The
// editor still opens it.
TEST_F(ChooseGameEditMenuOnDisplay, ACampaignWithoutThePlayersCityIsRefusedAndTheListStays) {
    // Restores the texts in its destructor, so they come back even when a fatal check ends the
    // test early.
    struct eLanguageRestore {
        std::map<std::string, std::string> saved = languageTexts;
        ~eLanguageRestore() { languageTexts = saved; }
    } restore;
    languageTexts["episode_n"] = "Episode %1";
    // The %1 takes the finished episode text, not a bare number: 1 goes into "Episode %1", and the
    // result opens this sentence.
    languageTexts["lacks_parent_city"] = "%1: no parent city in the world to be the player's home.";
    ASSERT_NO_FATAL_FAILURE(writeCampaign("Empty", "Bare Rock", "", 4, true));
    eChooseGameEditMenu* menu = show(false);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->name(), "Empty");
    mInput->click(findWidgets<eProceedButton>(menu).at(0));
    // The same pointer, so the chooser was neither left nor rebuilt.
    EXPECT_EQ(current(), menu);
    EXPECT_EQ(window().campaign(), nullptr);
    auto messages = findWidgets<eMessageWidget>(menu);
    ASSERT_EQ(messages.size(), 1u);
    // The message names the campaign by its title, not by its folder name Empty.
    EXPECT_NE(findWithText<eLabel>(messages[0], "Bare Rock"), nullptr);
    EXPECT_NE(findWithText<eLabel>(messages[0], "Episode 1: no parent city in the world to be the player's home."),
              nullptr);
    paintAndRead("campaign_chooser_unplayable");
    // Escape must close just the message and leave the chooser beneath it open.
    mInput->key(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(findWidgets<eMessageWidget>(menu).empty());
    EXPECT_EQ(current(), menu);

    // The same campaign again, since an unfinished one must stay open to editing.
    menu = show(true);
    ASSERT_NE(menu, nullptr);
    mInput->click(findWidgets<eProceedButton>(menu).at(0));
    EXPECT_NE(dynamic_cast<eEditorMainMenu*>(window().currentWidget()), nullptr);
}

TEST_F(ChooseGameEditMenuOnDisplay, ADamagedPackIsReportedAndTheListStays) {
    ASSERT_NO_FATAL_FAILURE(writeCampaign("Broken", "Cracked", "", 3));
    // The header and the picture id read; the body does not.
    const std::string pack = folder().read("Adventures/Broken/Broken.epak");
    folder().write("Adventures/Broken/Broken.epak", pack.substr(0, 40));
    // Both modes load the whole pack on proceeding, so both have to cope with the failure.
    for(const bool editor : {false, true}) {
        SCOPED_TRACE(editor);
        eChooseGameEditMenu* const menu = show(editor);
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->name(), "Broken");
        // Keeps what the failed load prints out of the test's output; the text itself isn't
        // checked.
        testing::internal::CaptureStdout();
        mInput->click(findWidgets<eProceedButton>(menu).at(0));
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(current(), menu);
        EXPECT_EQ(window().campaign(), nullptr);
        auto messages = findWidgets<eMessageWidget>(menu);
        ASSERT_EQ(messages.size(), 1u);
        paintAndRead(editor ? "campaign_chooser_damaged_editor" : "campaign_chooser_damaged");
        // Escape closes it; the list is there to choose again.
        mInput->key(SDL_SCANCODE_ESCAPE);
        EXPECT_TRUE(findWidgets<eMessageWidget>(menu).empty());
        EXPECT_EQ(current(), menu);
    }
}

TEST_F(ChooseGameEditMenuOnDisplay, AnEmptyListOpensNothing) {
    eChooseGameEditMenu* const menu = show(false);
    ASSERT_NE(menu, nullptr);
    // Building the list creates the missing campaigns directory.
    EXPECT_TRUE(fs::is_directory(folder().root() + "Adventures"));
    EXPECT_TRUE(entriesOf(menu).empty());
    EXPECT_EQ(menu->picture()->pictureType(), 0);
    EXPECT_EQ(menu->titleLabel()->text(), "");
    EXPECT_EQ(menu->introductionLabel()->text(), "");
    // Nothing is selected, so proceeding has to do nothing at all, without even a message.
    mInput->click(findWidgets<eProceedButton>(menu).at(0));
    EXPECT_EQ(current(), menu);
    EXPECT_EQ(findWidgets<eMessageWidget>(menu).size(), 0u);
}

TEST_F(ChooseGameEditMenuOnDisplay, EditorCreatesOpensAndDeletesCampaigns) {
    eChooseGameEditMenu* menu = show(true);
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(findWithText<eLabel>(menu, "Campaign editor"), nullptr);
    EXPECT_NE(findWithText<eLabel>(menu, "Edit"), nullptr);

    // A name of blanks only creates nothing; the dialog stays.
    mInput->click(findWithText<eFramedButton>(menu, "New campaign"));
    auto* edit = findWidgets<eLineEdit>(menu).at(0);
    // The dialog takes the keyboard as it opens; the key presses below reach the field without a
    // click.
    EXPECT_EQ(eWidget::sKeyboardGrabber, edit);
    for(int i = 0; i < 3; i++) mInput->key(SDL_SCANCODE_SPACE);
    EXPECT_EQ(edit->text(), "   ");
    // Searched from the field's parent, because the chooser beneath has a proceed button of its
    // own.
    eProceedButton* dialogProceed = findWidgets<eProceedButton>(edit->parent()).at(0);
    mInput->click(dialogProceed);
    EXPECT_EQ(current(), menu);
    EXPECT_TRUE(fs::is_empty(folder().root() + "Adventures"));

    // Blanks around a name are dropped.
    for(const SDL_Scancode k : {SDL_SCANCODE_S, SDL_SCANCODE_E, SDL_SCANCODE_A,
                                SDL_SCANCODE_SPACE, SDL_SCANCODE_SPACE}) {
        // The three blanks typed before are still in the field, so it now holds "   sea  " and the
        // campaign must be called "sea".
        mInput->key(k);
    }
    paintAndRead("campaign_chooser_new_campaign");
    mInput->click(dialogProceed);
    EXPECT_TRUE(folder().exists("Adventures/sea/sea.epak"));
    EXPECT_TRUE(folder().exists("Adventures/sea/sea.txt"));
    // The screen is built anew and lists it, selected.
    menu = current();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->name(), "sea");
    // A new campaign starts with its name as its title.
    EXPECT_EQ(menu->title(), "sea");
    paintAndRead("campaign_chooser_editor");

    // Opening it in the editor marks the campaign's boards.
    mInput->click(findWidgets<eProceedButton>(menu).at(0));
    auto* const editorMenu = dynamic_cast<eEditorMainMenu*>(window().currentWidget());
    ASSERT_NE(editorMenu, nullptr);
    ASSERT_NE(editorMenu->campaign(), nullptr);
    EXPECT_EQ(editorMenu->campaign()->name, "sea");
    // World, parent and colony boards each carry their own flag, so all of them are checked.
    EXPECT_TRUE(editorMenu->campaign()->worldBoard.editorMode());
    EXPECT_TRUE(editorMenu->campaign()->parentBoard->editorMode());
    for(const auto& b : editorMenu->campaign()->colonyBoards) EXPECT_TRUE(b->editorMode());

    // Delete: the question, then the folder goes and the list is rebuilt.
    menu = show(true);
    ASSERT_NE(menu, nullptr);
    mInput->click(findWithText<eFramedButton>(menu, "Delete"));
    auto* const question = findWidgets<eQuestionWidget>(menu).at(0);
    EXPECT_NE(findWithText<eLabel>(question, "Delete the campaign"), nullptr);
    // Refusing first proves that the click on Delete alone removes nothing.
    mInput->click(findWidgets<eCancelButton>(question).at(0));
    EXPECT_TRUE(folder().exists("Adventures/sea/sea.epak")) << "refused";
    mInput->click(findWithText<eFramedButton>(menu, "Delete"));
    // The button is looked for inside the question, so that no other accept button can be hit by
    // mistake.
    mInput->click(findWidgets<eAcceptButton>(findWidgets<eQuestionWidget>(menu).at(0)).at(0));
    EXPECT_FALSE(folder().exists("Adventures/sea"));
    ASSERT_NE(current(), nullptr);
    // Deleting builds a new chooser, which here has nothing left to list.
    EXPECT_NE(current(), menu);
    EXPECT_TRUE(entriesOf(current()).empty());
}

TEST_F(ChooseGameEditMenuOnDisplay, DeleteNeverFollowsALinkOrTouchesAnAdventure) {
    folder().write("outside/keep.txt", "keep");
    ASSERT_NO_FATAL_FAILURE(writeCampaign("Real", "Real", "", 0));
    // A link in the campaigns directory to a campaign folder elsewhere.
    folder().write("elsewhere/Linked/Linked.txt", "Adventure_Title=\"Linked\"\n");
    {
        std::ostringstream bytes;
        eWriteStream dst(bytes);
        // A header and a picture id are enough for the folder to be listed, and it has to be
        // listed to be chosen for deletion.
        dst.writeFormatHeader("eTesk.epak");
        dst.writeInt(0);
        folder().write("elsewhere/Linked/Linked.epak", bytes.str());
    }
    // Needs the campaigns directory, which writing the campaign above has created.
    fs::create_directory_symlink(folder().root() + "elsewhere/Linked",
                                 folder().root() + "Adventures/Linked");
    folder().write("older/Adventures/old#.pak", std::string(10, '\0'));
    eChooseGameEditMenu* menu = show(true);
    ASSERT_NE(menu, nullptr);
    for(const std::string target : {"Linked", "old#.pak"}) {
        SCOPED_TRACE(target);
        // Each deletion replaces the chooser, so the second round must not go on with the first
        // one's pointer.
        menu = current();
        for(eButtonBase* const b : entriesOf(menu)) {
            // Matched by the shown text: the linked campaign's title equals its name, and the
            // untitled adventure shows its file name.
            if(b->text() == target) mInput->click(listOf(menu), b);
        }
        // Guards the test itself: if the click had missed, Delete would act on another entry.
        ASSERT_TRUE(menu->name() == target || menu->classic());
        mInput->click(findWithText<eFramedButton>(menu, "Delete"));
        testing::internal::CaptureStdout();
        mInput->click(findWidgets<eAcceptButton>(findWidgets<eQuestionWidget>(menu).at(0)).at(0));
        testing::internal::GetCapturedStdout();
        // The list is rebuilt even when nothing was removed, so a new screen is no proof of a
        // deletion.
        EXPECT_NE(current(), menu) << "rebuilt all the same";
    }
    // Checked on disk: the link's target, the adventure and the campaign that was never chosen all
    // remain.
    EXPECT_TRUE(folder().exists("elsewhere/Linked/Linked.epak"));
    EXPECT_TRUE(folder().exists("older/Adventures/old#.pak"));
    EXPECT_TRUE(folder().exists("Adventures/Real/Real.epak"));
}

} // namespace

namespace {
// An older game's adventure: one parent episode on a small map, its texts
// from game messages.
ePakBytes trialAdventure() {
    ePakAdventureWriter w(false, false);
    w.setParentCount(1);
    // One message supplies both texts: 6001 the campaign's title and introduction, 6002 those of
    // the first episode.
    w.setCampaignMessages(6001, 0);
    w.setMessages(0, 6002, 0);
    // Header byte 5 comes out as picture 9, which the import test expects.
    w.setHeader(5);
    w.setGoals(0, {{0, {500, 0, 0, 0}}});
    ePakMapSpec map = variedPakMap(24);
    // The world has to be in the map before it is turned into a block, or the block would lack it.
    setPakWorld(map, pakAdventureWorld());
    w.addMap(writePakMapBlock(map));
    return w.bytes();
}
} // namespace

TEST_F(ChooseGameEditMenuOnDisplay, AnOlderAdventureIsImportedPlayedOrEdited) {
    gameMessages[6001] = {"Trial Title", "A trial of the import.", ""};
    gameMessages[6002] = {"First Steps", "Build a city by the sea.", ""};
    // Built once; the valid file and the shortened one come from the same bytes.
    const ePakBytes bytes = trialAdventure();
    folder().write("older/Adventures/Trial#.pak", std::string(bytes.begin(), bytes.end()));
    // The list offers an adventure without a texts file when its name holds
    // one of the older game's marks. One too short to hold a map is refused.
    folder().write("older/Adventures/Zbroken#.pak", std::string(bytes.begin(), bytes.begin() + 50000));

    // Selects an adventure by file name and proceeds. The menu it returns is the one proceeded
    // from, so it may be used afterwards only when the import failed and the list stayed.
    const auto chooseAndProceed = [this](bool editor, const std::string& file) {
        eChooseGameEditMenu* const menu = show(editor);
        EXPECT_NE(menu, nullptr);
        // Returns the null menu rather than nullptr, because the lambda's return type is deduced
        // and both returns must agree.
        if(!menu) return menu;
        for(eButtonBase* const b : entriesOf(menu)) {
            mInput->click(listOf(menu), b);
            // An entry with a title doesn't show its file name, so each is selected in turn and
            // the menu's path compared. Stopping here leaves the right one selected.
            if(fileNameOf(menu->path()) == file) break;
        }
        EXPECT_TRUE(menu->classic());
        testing::internal::CaptureStdout();
        mInput->click(findWidgets<eProceedButton>(menu).at(0));
        testing::internal::GetCapturedStdout();
        return menu;
    };

    // Play: the first episode's introduction under the campaign's title.
    chooseAndProceed(false, "Trial#.pak");
    auto* const intro = dynamic_cast<eEpisodeIntroductionWidget*>(window().currentWidget());
    ASSERT_NE(intro, nullptr);
    ASSERT_NE(window().campaign(), nullptr);
    // The name is the file name without its extension; the title comes from the message instead.
    EXPECT_EQ(window().campaign()->name, "Trial#");
    EXPECT_TRUE(window().campaign()->fromClassic);
    EXPECT_EQ(window().campaign()->classicCampaignId, 9);
    EXPECT_NE(findWithText<eLabel>(intro, "Trial Title"), nullptr);
    EXPECT_EQ(window().campaign()->parentEpisodes.at(0)->introduction,
              "Build a city by the sea.");
    paintAndRead("campaign_chooser_adventure_introduction");

    // Editor: the campaign's boards are flagged for the editor.
    chooseAndProceed(true, "Trial#.pak");
    auto* const editorMenu = dynamic_cast<eEditorMainMenu*>(window().currentWidget());
    ASSERT_NE(editorMenu, nullptr);
    const auto& edited = *editorMenu->campaign();
    EXPECT_TRUE(edited.worldBoard.editorMode());
    EXPECT_TRUE(edited.parentBoard->editorMode());
    // A board wider than one tile shows that the map itself was imported, not just the texts.
    EXPECT_GT(edited.parentBoard->width(), 1);
    for(const auto& b : edited.colonyBoards) EXPECT_TRUE(b->editorMode());

    // The short file: a message, and the list stays.
    for(const bool editor : {false, true}) {
        eChooseGameEditMenu* const menu = chooseAndProceed(editor, "Zbroken#.pak");
        ASSERT_NE(menu, nullptr);
        // The failed import must leave the very same chooser in place, in either mode.
        EXPECT_EQ(current(), menu);
        EXPECT_EQ(findWidgets<eMessageWidget>(menu).size(), 1u) << editor;
        // Closes the message, so the next round starts without one.
        mInput->key(SDL_SCANCODE_ESCAPE);
    }
    // The messages are global and this fixture's own SetUp doesn't save them, so the test takes
    // out the two it added.
    gameMessages.erase(6001);
    gameMessages.erase(6002);
}
