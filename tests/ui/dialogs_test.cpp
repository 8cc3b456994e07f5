#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/gametextsfill.h"
#include "support/homecampaign.h"
#include "ui/eframedbutton.h"
#include "ui/eloadingwidget.h"
#include "ui/emainmenu.h"
#include "ui/escrollwidget.h"
#include "widgetsearch.h"
#include "ui/ebutton.h"
#include "ui/edialogs.h"
#include "ui/efilewidget.h"
#include "ui/elabel.h"
#include "ui/elineedit.h"
#include "uitestutil.h"
#include "widgettestutil.h"

namespace fs = std::filesystem;

namespace {

// A temporary save folder whose entries get last write times of a fixed
// day.
class SaveFolder {
public:
    SaveFolder() {
        mPath = fs::temp_directory_path() /
                ("filedialog-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        fs::create_directories(mPath);
    }
    ~SaveFolder() {
        std::error_code ec;
        fs::permissions(mPath, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(mPath, ec);
    }
    // A file (or, with folder, a folder) written at hh:mm:ss of 2020-05-01.
    void add(const std::string& name, int h, int m, int s, bool folder = false) const {
        const fs::path p = mPath / name;
        if(folder) fs::create_directory(p);
        else std::ofstream(p) << "save";
        using namespace std::chrono;
        const sys_seconds when = sys_days{year{2020} / May / 1} + hours{h} + minutes{m} + seconds{s};
        fs::last_write_time(p, file_clock::from_sys(when));
    }
    std::string folder() const { return mPath.string() + "/"; }

private:
    fs::path mPath;
};

std::vector<std::string> stems(const std::vector<eSavedGameEntry>& entries) {
    std::vector<std::string> result;
    for(const auto& e : entries) result.push_back(e.stem);
    return result;
}

TEST(SavedGames, NewestFirstOnlyTheExactExtension) {
    SaveFolder saves;
    saves.add("ten.et", 10, 0, 0);
    saves.add("five past.et", 10, 5, 0);
    saves.add("nine.et", 9, 0, 0);
    saves.add("X.ET", 11, 0, 0);
    saves.add("notes.txt", 11, 1, 0);
    saves.add("old.et.bak", 11, 2, 0);
    saves.add("x.et", 8, 0, 0, true);
    saves.add(".et", 7, 0, 0);
    saves.add("archive.tar.et", 6, 0, 0);
    const auto entries = listSavedGames(saves.folder());
    EXPECT_EQ(stems(entries), (std::vector<std::string>{"five past", "ten", "nine", "x", "",
                                                       "archive.tar"}));
    EXPECT_EQ(entries[0].path, saves.folder() + "five past.et");

    // Two in the same second make one row.
    SaveFolder same;
    same.add("a.et", 12, 0, 0);
    same.add("b.et", 12, 0, 0);
    EXPECT_EQ(listSavedGames(same.folder()).size(), 1u);

    // Before 1970 the seconds are negative and still order newest first.
    SaveFolder early;
    early.add("late.et", 1, 0, 0);
    const fs::path old = fs::path(early.folder()) / "old.et";
    std::ofstream(old) << "save";
    using namespace std::chrono;
    fs::last_write_time(old, file_clock::from_sys(sys_seconds{sys_days{year{1960} / 1 / 1}}));
    EXPECT_EQ(stems(listSavedGames(early.folder())), (std::vector<std::string>{"late", "old"}));
}

TEST(SavedGames, MissingOrUnreadableFoldersListWhatTheyCan) {
    EXPECT_TRUE(listSavedGames("/nonexistent/folder/").empty());
    EXPECT_TRUE(listSavedGames("").empty());
    SaveFolder saves;
    saves.add("a.et", 10, 0, 0);
    fs::permissions(saves.folder(), fs::perms::owner_all | fs::perms::group_all |
                                        fs::perms::others_all, fs::perm_options::remove);
    // Unreadable unless the test runs with the rights to read anyway.
    const auto entries = listSavedGames(saves.folder());
    EXPECT_LE(entries.size(), 1u);
}

class Dialogs : public testing::Test {
protected:
    Dialogs() {
        auto& ui = eGameTextures::interfaceTextures[1];
        fillSolid(ui.acceptButton, mCanvas.renderer(), 30, 20, 3);
        fillSolid(ui.cancelButton, mCanvas.renderer(), 30, 20, 3);
        mTexts.set(13, 1, "Right click to close");
    }

    eSoftwareCanvas mCanvas{8, 8};
    eWidgetPointersReset mReset;
    eTestTextureRegistry mRegistry;
    eGameTextsFill mTexts;
    eMainWindow mWindow;
};

TEST_F(Dialogs, FileDialogListsPicksAndAccepts) {
    SaveFolder saves;
    saves.add("first", 0, 0, 0, true); // a folder without the extension
    saves.add("ten.et", 10, 0, 0);
    saves.add("five past.et", 10, 5, 0);
    saves.add("nine.et", 9, 0, 0);

    auto* const dialog = new eFileWidget(&mWindow);
    eWidget root(&mWindow);
    root.addWidget(dialog);
    EXPECT_EQ(dialog->type(), 0);
    std::vector<std::string> accepted;
    bool acceptAnswer = false;
    int cancels = 0;
    dialog->initialize("Load", saves.folder(),
                       [&](const std::string& path) {
                           accepted.push_back(path);
                           return acceptAnswer;
                       },
                       [&] { cancels++; });
    EXPECT_EQ(dialog->type(), 1);
    EXPECT_EQ(dialog->width(), 480);
    EXPECT_EQ(dialog->height(), 400);
    EXPECT_EQ(dialog->folder(), saves.folder());
    eAcceptButton* const accept = dialog->acceptButton();
    EXPECT_EQ(accept->x() + accept->width(), 480 - 20);
    EXPECT_EQ(accept->y() + accept->height(), 400 - 20);
    EXPECT_EQ(dialog->cancelButton()->x(), 20);
    EXPECT_EQ(eWidget::sKeyboardGrabber, dialog->nameEdit());
    EXPECT_EQ(dialog->nameEdit()->text(), "");

    std::vector<std::string> rows;
    int y = 0;
    for(eWidget* w : dialog->rows()) {
        auto* const b = dynamic_cast<eButton*>(w);
        ASSERT_NE(b, nullptr);
        rows.push_back(b->text());
        EXPECT_EQ(b->colourStyle(), 1);
        EXPECT_EQ(b->y(), y);
        y += b->height();
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"five past", "ten", "nine"}));

    // Hover turns a row white; a click puts its name into the line.
    auto* const ten = dynamic_cast<eButton*>(dialog->rows()[1]);
    ten->mouseEnterEvent(mouseAt(1, 1));
    EXPECT_EQ(ten->colourStyle(), 0);
    ten->mouseLeaveEvent(mouseAt(1, 1));
    EXPECT_EQ(ten->colourStyle(), 1);
    clickLeft(ten);
    EXPECT_EQ(dialog->nameEdit()->text(), "ten");
    EXPECT_EQ(dialog->filePath(), saves.folder() + "ten.et");

    // Accept hides the dialog and hands the path on once the frame is
    // over. An accept answered false shows the dialog again; true closes it
    // through the cancel action.
    clickLeft(accept);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(accepted.empty());
    clickLeft(accept);
    mWindow.runDeferredCalls();
    EXPECT_EQ(accepted, std::vector<std::string>{saves.folder() + "ten.et"});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(cancels, 0);
    acceptAnswer = true;
    // A name that would leave the folder or name no file is not handed on.
    for(const char* bad : {"", ".", "..", "../up", "a\\b", "/"}) {
        dialog->nameEdit()->setText(bad);
        clickLeft(accept);
        mWindow.runDeferredCalls();
        EXPECT_TRUE(dialog->isVisible()) << bad;
        EXPECT_EQ(accepted.size(), 1u) << bad;
        EXPECT_EQ(cancels, 0) << bad;
    }
    dialog->nameEdit()->setText("eleven");
    clickLeft(accept);
    mWindow.runDeferredCalls();
    ASSERT_FALSE(accepted.empty());
    EXPECT_EQ(accepted.back(), saves.folder() + "eleven.et");
    EXPECT_EQ(cancels, 1);
    clickLeft(dialog->cancelButton());
    EXPECT_EQ(cancels, 2);
}

TEST_F(Dialogs, FileDialogOverAMissingFolderAndWithoutActions) {
    eFileWidget dialog(&mWindow);
    dialog.initialize("Save", "/nonexistent/folder/", {}, {});
    EXPECT_TRUE(dialog.rows().empty());
    clickLeft(dialog.acceptButton());
    clickLeft(dialog.cancelButton());
    EXPECT_EQ(dialog.filePath(), "/nonexistent/folder/.et");
}

TEST_F(Dialogs, QuestionDialogLayoutAndButtons) {
    struct Case {
        bool accept;
        bool withActions;
    };
    for(const Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        auto* const q = new eQuestionWidget(&mWindow);
        eWidget root(&mWindow);
        root.addWidget(q);
        std::vector<std::string> log;
        q->initialize("Title", "Question?",
                      c.withActions ? std::function<void()>([&] { log.push_back("accept"); })
                                    : std::function<void()>(),
                      c.withActions ? std::function<void()>([&] { log.push_back("cancel"); })
                                    : std::function<void()>());
        EXPECT_EQ(q->type(), 1);
        const eWidget* const inner = q->children()[0];
        EXPECT_EQ(inner->x(), 10);
        EXPECT_EQ(q->width(), inner->width() + 20);
        const auto* const question = dynamic_cast<const eLabel*>(inner->children()[1]);
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->wrapWidth(), 400);
        EXPECT_EQ(question->x(), 0);
        const eWidget* const row = inner->children()[2];
        ASSERT_EQ(row->children().size(), 2u);
        eWidget* const cancel = row->children()[0];
        eWidget* const accept = row->children()[1];
        EXPECT_EQ(accept->x() - cancel->x(), 80);
        EXPECT_EQ(row->y(), question->y() + question->height() + 10);
        EXPECT_EQ(row->x(), (inner->width() - row->width()) / 2);

        clickLeft(c.accept ? accept : cancel);
        if(c.withActions) {
            EXPECT_EQ(log, std::vector<std::string>{c.accept ? "accept" : "cancel"});
        }
        EXPECT_TRUE(q->deletePending());
        mWindow.runDeferredCalls();
    }
}

TEST_F(Dialogs, MessageDialogLayout) {
    eMessageWidget m(&mWindow);
    m.initialize("Title", "Message");
    EXPECT_EQ(m.type(), 1);
    const eWidget* const inner = m.children()[0];
    EXPECT_EQ(inner->x(), 20);
    EXPECT_EQ(m.width(), inner->width() + 40);
    EXPECT_EQ(m.height(), inner->height() + 40);
    const auto* const title = dynamic_cast<const eLabel*>(inner->children()[0]);
    const auto* const text = dynamic_cast<const eLabel*>(inner->children()[1]);
    const auto* const hint = dynamic_cast<const eLabel*>(inner->children()[2]);
    ASSERT_TRUE(title && text && hint);
    EXPECT_EQ(text->wrapWidth(), 800);
    EXPECT_EQ(hint->text(), "Right click to close");
    EXPECT_EQ(text->y(), title->y() + title->height() + 20);
    EXPECT_EQ(hint->y(), text->y() + text->height() + 20);
    EXPECT_EQ(text->x(), 0);
    EXPECT_EQ(hint->x(), (inner->width() - hint->width()) / 2);
}

// Keys that come after the click on accept, before the frame is over, still
// reach the name line: the file handed on is the one named at the click.
TEST_F(Dialogs, FileDialogHandsOnTheNameOfTheClickWhateverKeysFollow) {
    eWidget root(&mWindow);
    auto* const dialog = new eFileWidget(&mWindow);
    root.addWidget(dialog);
    std::vector<std::string> accepted;
    dialog->initialize("Save", "/saves/",
                       [&](const std::string& path) {
                           accepted.push_back(path);
                           return true;
                       },
                       {});
    dialog->nameEdit()->setText("ten");
    clickLeft(dialog->acceptButton());
    for(const int key : {SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_X}) eWidget::dispatchKeyPress(&root, keyAt(0, 0, key));
    ASSERT_EQ(dialog->nameEdit()->text(), "tex");
    mWindow.runDeferredCalls();
    EXPECT_EQ(accepted, std::vector<std::string>{"/saves/ten.et"});
}

// An accept action that takes the dialog with it (its screen deleted) has
// the last word: nothing of the dialog is used afterwards, whether the
// action answered true (the owner's close) or false (the failure message).
TEST_F(Dialogs, FileDialogDeletedByItsAcceptActionIsNotUsedAfterIt) {
    for(const bool answer : {false, true}) {
        SCOPED_TRACE(answer);
        auto* const screen = new eWidget(&mWindow);
        auto* const dialog = new eFileWidget(&mWindow);
        screen->addWidget(dialog);
        int accepts = 0;
        int closes = 0;
        dialog->initialize("Load", "/saves/",
                           [&](const std::string&) {
                               accepts++;
                               delete screen;
                               return answer;
                           },
                           [&, dialog]() {
                               // As the owners close it.
                               closes++;
                               dialog->deleteLater();
                           });
        dialog->nameEdit()->setText("gone");
        clickLeft(dialog->acceptButton());
        mWindow.runDeferredCalls();
        EXPECT_EQ(accepts, 1);
        EXPECT_EQ(closes, 0);
    }
}

class DialogsOnDisplay : public eOnDisplayTest {};

TEST_F(DialogsOnDisplay, FileDialogScreen) {
    SaveFolder saves;
    saves.add("Athens", 10, 0, 0);
    saves.add("Athens.et", 10, 0, 0);
    saves.add("Sparta.et", 11, 0, 0);
    eFileWidget dialog(&mDisplay.window());
    dialog.initialize("Load game", saves.folder(), {}, {});
    paintAndSave(dialog, "file_dialog", 400, 160);
    // The accept and cancel buttons in their normal look, from the sheet.
    EXPECT_EQ(panelingMarks(124, 131), (std::set<int>{124, 128}));
    ASSERT_EQ(dialog.rows().size(), 2u);
    EXPECT_GT(dialog.rows()[0]->height(), 0);
}

// The main menu's load dialog played in the window: a player's click on a
// saved game and one on accept start the game. The dialog is gone in the
// frame of the click, before the game is read, so that a slow first read
// never leaves the dialog standing as if the click had been missed.
// A widget that tells when it is painted.
class ePaintProbe : public eWidget {
public:
    using eWidget::eWidget;
    void paintEvent(ePainter&) override {
        if(onPaint) onPaint();
    }
    std::function<void()> onPaint;
};

class FileDialogPlayedOnDisplay : public ePlayedOnDisplayTest {
protected:
    // The game "kept" saved, beside files of the names given that hold no
    // game; the main menu's load dialog opened by a click: mMenu, mDialog.
    void openLoadDialog(const std::vector<std::string>& damaged = {}) {
        mTexts.set(1, 3, "Load a saved game");
        eMainWindow& window = mDisplay.window();
        window.setLeaderName("Kyra");
        window.setCampaign(homeCityCampaign("Kept", 8, 8));
        ASSERT_TRUE(window.saveGame(window.saveDirectory() + "kept.et"));
        for(const std::string& name : damaged) std::ofstream(window.saveDirectory() + name + ".et") << "not a saved game";
        window.showMainMenu();
        mLoop->runFrame();
        mMenu = window.currentWidget();
        ASSERT_NE(dynamic_cast<eMainMenu*>(mMenu), nullptr);
        auto* const load = findWithText<eFramedButton>(mMenu, "Load a saved game");
        ASSERT_NE(load, nullptr);
        mInput->click(load);
        const auto dialogs = findWidgets<eFileWidget>(mMenu);
        ASSERT_EQ(dialogs.size(), 1u);
        mDialog = dialogs[0];
    }

    eGameTextsFill mTexts;
    eWidgetPointersReset mReset;
    eWidget* mMenu = nullptr;
    eFileWidget* mDialog = nullptr;
};

TEST_F(FileDialogPlayedOnDisplay, OneClickOnAcceptLoadsTheChosenGame) {
    ASSERT_NO_FATAL_FAILURE(openLoadDialog());
    eMainWindow& window = mDisplay.window();
    eWidget* const menu = mMenu;
    eFileWidget* const dialog = mDialog;
    ASSERT_EQ(dialog->rows().size(), 1u);
    auto* const list = findWidgets<eScrollWidgetComplete>(dialog).at(0);
    mInput->click(list->scrollWidget(), dialog->rows()[0]);
    EXPECT_EQ(dialog->nameEdit()->text(), "kept");

    // What each painted frame of the menu shows of the dialog.
    std::vector<bool> shown;
    auto* const probe = new ePaintProbe(&window);
    probe->onPaint = [&shown, dialog]() { shown.push_back(dialog->isVisible()); };
    menu->addWidget(probe);
    mInput->click(dialog->acceptButton());
    // The frame of the click painted the menu without the dialog; the game
    // was read after it, and the loading screen is up.
    ASSERT_FALSE(shown.empty());
    EXPECT_FALSE(shown.back());
    EXPECT_NE(dynamic_cast<eGameLoadingWidget*>(window.currentWidget()), nullptr);
}

// A key typed right after the click on accept, handled in the same frame,
// changes the name line of the hidden dialog but not the game loaded: the
// one named at the click ("keptx", damaged, would not load).
TEST_F(FileDialogPlayedOnDisplay, KeysInTheFrameOfTheClickLeaveTheChosenGame) {
    ASSERT_NO_FATAL_FAILURE(openLoadDialog({"keptx"}));
    eMainWindow& window = mDisplay.window();
    eFileWidget* const dialog = mDialog;
    dialog->nameEdit()->setText("kept");
    ASSERT_EQ(eWidget::sKeyboardGrabber, dialog->nameEdit());

    // Press, release and the key "x" queued together: one frame takes them.
    const SDL_Point at = ePlayerInput::centreOf(dialog->acceptButton());
    mInput->moveTo(at.x, at.y);
    SDL_Event e{};
    e.button.windowID = SDL_GetWindowID(window.window());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = at.x;
    e.button.y = at.y;
    for(const uint32_t type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        e.type = type;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
    }
    SDL_Event key{};
    key.key.windowID = SDL_GetWindowID(window.window());
    key.key.keysym.scancode = SDL_SCANCODE_X;
    for(const uint32_t type : {SDL_KEYDOWN, SDL_KEYUP}) {
        key.type = type;
        key.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&key);
    }
    mLoop->runFrame();
    // Only "kept" reads: the loading screen is up.
    EXPECT_NE(dynamic_cast<eGameLoadingWidget*>(window.currentWidget()), nullptr);
}

} // namespace
