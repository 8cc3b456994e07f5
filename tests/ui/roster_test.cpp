/*
 * Checks the folders that stand for leaders and the eRosterOfLeaders screen that lists, adds,
 * deletes and chooses them, over a temporary program folder. The first tests call the folder
 * functions directly; the fixture's tests click buttons found by their text and then compare the
 * folders, the window's leader name and two call counters. Deleting or creating a leader replaces
 * the whole screen, so a test must fetch the new roster and its widgets before it goes on. The
 * replaced roster goes only when the deferred calls run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/gametextsfill.h"
#include "support/tempprogramfolder.h"
#include "text/egametexts.h"
#include "ui/ebutton.h"
#include "ui/eframedbutton.h"
#include "ui/eframedwidget.h"
#include "ui/elineedit.h"
#include "ui/enamewidget.h"
#include "ui/erosterofleaders.h"
#include "ui/escrollwidget.h"
#include "uitestutil.h"
#include "widgetsearch.h"
#include "widgettestutil.h"

namespace fs = std::filesystem;

namespace {

// Takes a copy so that a call's result can be passed straight in; sorting keeps the checks free of
// the order in which listLeaders returns the names.
std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

TEST(LeaderFolders, ListsFoldersOnlyAndNothingWithoutASaveRoot) {
    eTempProgramFolder folder;
    EXPECT_TRUE(listLeaders().empty());
    folder.write("Save/Ann/a.et", "save");
    folder.write("Save/Bob/deeper/b.et", "save");
    folder.write("Save/notes.txt", "not a leader");
    // Only the first level counts: neither Bob's inner folder nor notes.txt becomes a leader.
    EXPECT_EQ(sorted(listLeaders()), (std::vector<std::string>{"Ann", "Bob"}));
}

TEST(LeaderFolders, NamesThatCouldLeaveTheSaveRootAreRefused) {
    struct Case {
        std::string name;
        bool valid;
    };
    // A name may have 64 characters but not 65. Slashes of both kinds, control characters and the
    // special names . and .. are refused, while three dots are an ordinary name. The string with a
    // NUL needs its length of 5, as otherwise it would end at the NUL and test the valid name nul.
    const std::vector<Case> cases = {
        {"Ann", true},
        {"Sir Ann-2", true},
        {std::string(64, 'a'), true},
        {std::string(65, 'a'), false},
        {"", false},
        {".", false},
        {"..", false},
        {"a/b", false},
        {"..\\up", false},
        {"tab\there", false},
        {std::string("nul\0x", 5), false},
        {"del\x7f", false},
        {"...", true},
    };
    eTempProgramFolder folder;
    for(const auto& c : cases) {
        EXPECT_EQ(validLeaderName(c.name), c.valid) << c.name;
        EXPECT_EQ(createLeader(c.name), c.valid) << c.name;
    }
    // Nothing was made outside the save root.
    EXPECT_FALSE(folder.exists("up"));
    EXPECT_FALSE(folder.exists("a"));
    EXPECT_TRUE(folder.exists("Save/..."));
}

TEST(LeaderFolders, CreatingAnExistingLeaderKeepsItsSaves) {
    eTempProgramFolder folder;
    folder.write("Save/Ann/first.et", "kept");
    // True means that the folder exists afterwards, not that it is new.
    EXPECT_TRUE(createLeader("Ann"));
    EXPECT_EQ(folder.read("Save/Ann/first.et"), "kept");
}

TEST(LeaderFolders, DeletesOnlyRealFoldersInsideTheSaveRoot) {
    eTempProgramFolder folder;
    folder.write("Save/Ann/a.et", "save");
    folder.write("Save/file", "plain file");
    folder.write("elsewhere/keep.et", "outside");
    // A delete that followed this link would empty a folder outside the save root, so both the
    // link and its target have to survive.
    fs::create_directory_symlink(fs::path(folder.root()) / "elsewhere",
                                 fs::path(folder.root()) / "Save" / "Link");

    EXPECT_FALSE(deleteLeader("Link"));
    EXPECT_TRUE(folder.exists("elsewhere/keep.et"));
    EXPECT_TRUE(fs::is_symlink(fs::path(folder.root()) / "Save" / "Link"));
    EXPECT_FALSE(deleteLeader("file"));
    EXPECT_TRUE(folder.exists("Save/file"));
    // From the save root this is the program folder itself.
    EXPECT_FALSE(deleteLeader(".."));
    EXPECT_FALSE(deleteLeader("Nobody"));
    EXPECT_TRUE(folder.exists("Save"));

    EXPECT_TRUE(deleteLeader("Ann"));
    EXPECT_FALSE(folder.exists("Save/Ann"));
}

// A roster of the window's size over a temporary save root, with the two
// screen operations counted; showRoster builds a new roster, as the main
// window does.
class Roster : public testing::Test {
protected:
    Roster() {
        mTexts.set(292, 0, "New").set(292, 1, "Delete").set(292, 2, "Choose");
        mTexts.set(292, 3, "Leaders").set(292, 4, "Back").set(44, 374, "Your name");
        auto& ui = eGameTextures::interfaceTextures[1];
        fillSolid(ui.proceedButton, mCanvas.renderer(), 30, 20, 3);
    }
    // Replaced screens go after the frame, as in the main loop.
    ~Roster() override { mWindow.runDeferredCalls(); }

    // The size is set before initialize so that the layout can work from it. The second action
    // runs inside a click on the old roster and puts a new one in its place, so the old one has to
    // outlive that call. The first action only counts, and the roster stays current.
    eRosterOfLeaders* show() {
        auto* const roster = new eRosterOfLeaders(&mWindow);
        roster->resize(1280, 720);
        roster->initialize([this]() { mMainMenus++; }, [this]() {
            mRosters++;
            show();
        });
        mWindow.setCurrentWidget(roster);
        return roster;
    }
    // The name buttons of the roster's list.
    static std::vector<eButton*> nameButtons(eRosterOfLeaders* roster) {
        auto* const area = findWidgets<eScrollWidgetComplete>(roster).at(0);
        std::vector<eButton*> buttons;
        for(eWidget* w : area->scrollWidget()->content()->children()) {
            buttons.push_back(dynamic_cast<eButton*>(w));
        }
        return buttons;
    }
    static eButton* nameButton(eRosterOfLeaders* roster, const std::string& name) {
        for(eButton* b : nameButtons(roster)) {
            if(b->text() == name) return b;
        }
        return nullptr;
    }

    // Members are destroyed from the last to the first: the window goes before the folder, texts
    // and textures, and the canvas with its renderer goes last.
    eSoftwareCanvas mCanvas{8, 8};
    eWidgetPointersReset mReset;
    eTestTextureRegistry mRegistry;
    eGameTextsFill mTexts;
    eTempProgramFolder mFolder;
    eMainWindow mWindow;
    // How often a roster asked for the main menu and for a new roster.
    int mMainMenus = 0;
    int mRosters = 0;
};

TEST_F(Roster, FrameAndButtonsAtInterfaceSizeOne) {
    mFolder.write("Save/Ann/a.et", "save");
    eRosterOfLeaders* const roster = show();
    const auto frames = findWidgets<eFramedWidget>(roster);
    ASSERT_FALSE(frames.empty());
    eFramedWidget* const frame = frames[0];
    EXPECT_EQ(roster->children().front(), frame);
    EXPECT_EQ(frame->width(), 480);
    EXPECT_EQ(frame->height(), 400);
    EXPECT_EQ(frame->x(), (1280 - 480) / 2);
    EXPECT_EQ(frame->y(), (720 - 400) / 2);
    for(int i = 0; i < 3; i++) {
        auto* const b = findWithText<eFramedButton>(roster, gameText(292, i));
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->width(), 140);
    }
    // No leader set: no back button, and nothing selected.
    EXPECT_EQ(findWithText<eFramedButton>(roster, "Back"), nullptr);
    ASSERT_EQ(nameButtons(roster).size(), 1u);
    // Style 1 is a plain name and 0 a highlighted one.
    EXPECT_EQ(nameButtons(roster)[0]->colourStyle(), 1);

    // The name is set before another roster is built; the Back button appears on that one and
    // leaves the name as it was.
    mWindow.setLeaderName("Ann");
    eRosterOfLeaders* const withLeader = show();
    auto* const back = findWithText<eFramedButton>(withLeader, "Back");
    ASSERT_NE(back, nullptr);
    clickLeft(back);
    EXPECT_EQ(mMainMenus, 1);
    EXPECT_EQ(mWindow.leaderName(), "Ann");
}

TEST_F(Roster, SelectionHighlightsOneNameAndChooseTakesIt) {
    mFolder.write("Save/Ann/a.et", "save");
    mFolder.write("Save/Bob/b.et", "save");
    eRosterOfLeaders* const roster = show();
    eButton* const ann = nameButton(roster, "Ann");
    eButton* const bob = nameButton(roster, "Bob");
    ASSERT_TRUE(ann && bob);

    // Choose and delete without a selection do nothing.
    clickLeft(findWithText<eFramedButton>(roster, "Choose"));
    clickLeft(findWithText<eFramedButton>(roster, "Delete"));
    EXPECT_EQ(mMainMenus, 0);
    EXPECT_EQ(mRosters, 0);
    EXPECT_EQ(sorted(listLeaders()), (std::vector<std::string>{"Ann", "Bob"}));

    // Hovering highlights a name only while the pointer is over it; once clicked, it keeps style 0
    // after the pointer leaves.
    ann->mouseEnterEvent(mouseAt(1, 1));
    EXPECT_EQ(ann->colourStyle(), 0);
    ann->mouseLeaveEvent(mouseAt(1, 1));
    EXPECT_EQ(ann->colourStyle(), 1);
    clickLeft(ann);
    ann->mouseLeaveEvent(mouseAt(1, 1));
    EXPECT_EQ(ann->colourStyle(), 0);
    // One selection at a time: clicking Bob takes the highlight from Ann, and Choose then acts on
    // Bob.
    clickLeft(bob);
    EXPECT_EQ(ann->colourStyle(), 1);
    EXPECT_EQ(bob->colourStyle(), 0);

    clickLeft(findWithText<eFramedButton>(roster, "Choose"));
    EXPECT_EQ(mWindow.leaderName(), "Bob");
    EXPECT_EQ(mMainMenus, 1);
}

TEST_F(Roster, DeletingTheCurrentLeaderEmptiesTheNameAndDropsTheBackButton) {
    mFolder.write("Save/Ann/a.et", "save");
    mFolder.write("Save/Bob/b.et", "save");
    mWindow.setLeaderName("Ann");
    eRosterOfLeaders* const roster = show();
    ASSERT_NE(findWithText<eFramedButton>(roster, "Back"), nullptr);
    clickLeft(nameButton(roster, "Ann"));
    clickLeft(findWithText<eFramedButton>(roster, "Delete"));
    EXPECT_EQ(mRosters, 1);
    EXPECT_EQ(mWindow.leaderName(), "");
    EXPECT_FALSE(mFolder.exists("Save/Ann"));
    EXPECT_TRUE(mFolder.exists("Save/Bob/b.et"));

    auto* const rebuilt = dynamic_cast<eRosterOfLeaders*>(mWindow.currentWidget());
    ASSERT_NE(rebuilt, nullptr);
    // The addresses can be compared because the replaced roster exists until the deferred calls
    // run, so the new one cannot have taken its place in memory.
    EXPECT_NE(rebuilt, roster);
    EXPECT_EQ(findWithText<eFramedButton>(rebuilt, "Back"), nullptr);
    EXPECT_EQ(nameButtons(rebuilt).size(), 1u);

    // Deleting another leader keeps the current one.
    mWindow.setLeaderName("Carl");
    clickLeft(nameButton(rebuilt, "Bob"));
    clickLeft(findWithText<eFramedButton>(rebuilt, "Delete"));
    EXPECT_EQ(mWindow.leaderName(), "Carl");
}

TEST_F(Roster, NewLeaderDialogCreatesTheFolderOnProceed) {
    mFolder.write("Save/Ann/a.et", "kept");
    eRosterOfLeaders* const roster = show();
    clickLeft(findWithText<eFramedButton>(roster, "New"));
    const auto dialogs = findWidgets<eNameWidget>(roster);
    ASSERT_EQ(dialogs.size(), 1u);
    auto* const edit = findWidgets<eLineEdit>(dialogs[0]).at(0);
    EXPECT_EQ(edit->text(), "");
    // The field has the keyboard as soon as the dialog opens, with no click on it.
    EXPECT_EQ(eWidget::sKeyboardGrabber, edit);
    auto* const proceed = findWidgets<eProceedButton>(dialogs[0]).at(0);

    // An empty name and a refused one do nothing.
    clickLeft(proceed);
    // The dialog stays open after a refusal, so the same field and button serve for the next try.
    edit->setText("..");
    clickLeft(proceed);
    EXPECT_EQ(mRosters, 0);
    EXPECT_EQ(listLeaders(), (std::vector<std::string>{"Ann"}));

    // An existing leader keeps his saves.
    edit->setText("Ann");
    clickLeft(proceed);
    EXPECT_EQ(mRosters, 1);
    EXPECT_EQ(mFolder.read("Save/Ann/a.et"), "kept");

    // The first dialog belonged to the replaced roster, so field and button are looked up again in
    // the new one.
    auto* const again = dynamic_cast<eRosterOfLeaders*>(mWindow.currentWidget());
    ASSERT_NE(again, nullptr);
    clickLeft(findWithText<eFramedButton>(again, "New"));
    auto* const edit2 = findWidgets<eLineEdit>(again).at(0);
    edit2->setText("Dora");
    clickLeft(findWidgets<eProceedButton>(again).at(0));
    EXPECT_EQ(mRosters, 2);
    EXPECT_TRUE(mFolder.exists("Save/Dora"));
    // Creating a leader does not choose him.
    EXPECT_EQ(mWindow.leaderName(), "");
}

} // namespace
