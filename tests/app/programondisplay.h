#pragma once

// The program on its own packs, texts and data, with the sample campaign
// and one leader, played through the window's events and the main loop's
// frames; and the player's answers to the boxes and dialogs that open
// meanwhile.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <SDL2/SDL.h>

#include "app/egamedirectory.h"
#include "app/emainloop.h"
#include "app/emainwindow.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "buildings/ebuildingmode.h"
#include "support/playerinput.h"
#include "support/sdltestutil.h"
#include "textures/egametextures.h"
#include "ui/ebutton.h"
#include "ui/echeckablebutton.h"
#include "ui/edialogs.h"
#include "ui/editor/echoosegameeditmenu.h"
#include "ui/eepisodeintroductionwidget.h"
#include "ui/eframedbutton.h"
#include "ui/elabel.h"
#include "ui/emessagebox.h"
#include "ui/epainter.h"
#include "ui/escrollwidget.h"
#include "ui/game/ebuildmenu.h"
#include "ui/game/egamemenu.h"
#include "ui/game/egamewidget.h"
#include "ui/evaluewidgets.h"
#include "ui/textfit.h"
#include "ui/widgetsearch.h"
#include "ui/widgettestutil.h"
#include "firstrunfolder.h"

// The first widget of type T in the tree under root that passes the test.
template <typename T>
T* findFirstWidget(eWidget* root, const std::function<bool(T*)>& test = {}) {
    if(!root) return nullptr;
    if(auto* const t = dynamic_cast<T*>(root); t && (!test || test(t))) return t;
    for(eWidget* const c : root->children()) {
        if(T* const t = findFirstWidget<T>(c, test)) return t;
    }
    return nullptr;
}

// A visible button of type T reading text under root.
template <typename T = eFramedButton>
T* buttonWithText(eWidget* root, const std::string& text) {
    return findFirstWidget<T>(root, [&text](T* b) { return b->isVisible() && b->text() == text; });
}

// Whether the widget and every parent of it are visible.
inline bool shownOnScreen(const eWidget* w) {
    for(; w; w = w->parent()) {
        if(!w->isVisible()) return false;
    }
    return true;
}

// The window point in the middle of the tile as the view shows it now,
// altitude included: the middle of the view pixels that the view reads
// back as the tile (the view is the screen, at the window's origin).
inline SDL_Point pointOfTile(const eGameWidget& view, const eTile* tile) {
    long sx = 0;
    long sy = 0;
    long n = 0;
    for(int py = 0; py < view.height(); py += 3) {
        for(int px = 0; px < view.areaWidth(); px += 3) {
            int x = 0;
            int y = 0;
            view.pixelToTile(px, py, x, y);
            if(x != tile->x() || y != tile->y()) continue;
            sx += px;
            sy += py;
            n++;
        }
    }
    EXPECT_GT(n, 0) << tile->x() << "," << tile->y();
    if(n == 0) return {0, 0};
    return {static_cast<int>(sx / n), static_cast<int>(sy / n)};
}

// What the player answers to the boxes and dialogs that open over the
// screen while time runs: each is answered by pressing one of its own
// buttons, and from one occurrence of a kind to the next the kind's
// buttons in turn. A box or dialog without a button, or a press that
// leaves it open, fails the test.
class eDialogAnswers {
    // An empty child whose deletion with its dialog sets the flag it shares.
    class eGoneWatch : public eWidget {
    public:
        eGoneWatch(eMainWindow* window, std::shared_ptr<bool> gone) : eWidget(window), mGone(std::move(gone)) {}
        ~eGoneWatch() override { *mGone = true; }

    private:
        std::shared_ptr<bool> mGone;
    };

public:
    eDialogAnswers(eMainWindow& window, ePlayerInput& input) : mWindow(window), mInput(input) {}

    // The dialogs over the current screen, bottom to top: those on dimmed
    // backgrounds and the questions and episode screens of the view.
    std::vector<eWidget*> open() const {
        eWidget* const screen = mWindow.currentWidget();
        std::vector<eWidget*> shown = dialogsOver(screen, true);
        if(!screen) return shown;
        for(eWidget* const c : screen->children()) {
            if(c->deletePending()) continue;
            if(dynamic_cast<eQuestionWidget*>(c) || dynamic_cast<eEpisodeIntroductionWidget*>(c)) {
                shown.push_back(c);
            }
        }
        return shown;
    }

    // The buttons that answer the dialog: a box's OK and answer buttons (not
    // the one that goes to the place, nor its city switch), a question's
    // two, an episode screen's proceed button, and the framed, OK, accept
    // and cancel buttons of any other dialog.
    static std::vector<eButtonBase*> answerButtons(eWidget* dialog) {
        std::vector<eButtonBase*> buttons;
        for(eButtonBase* const b : findWidgets<eButtonBase>(dialog)) {
            if(b == dialog || !shownOnScreen(b) || !b->isEnabled()) continue;
            if(dynamic_cast<eExclamationButton*>(b) || dynamic_cast<eSwitchButton*>(b)) continue;
            const bool ok = dynamic_cast<eOkButton*>(b) || dynamic_cast<eAcceptButton*>(b) ||
                            dynamic_cast<eCancelButton*>(b) || dynamic_cast<eProceedButton*>(b);
            const bool framed = dynamic_cast<eFramedButton*>(b) && !dynamic_cast<eEpisodeIntroductionWidget*>(dialog);
            if(ok || framed) buttons.push_back(b);
        }
        return buttons;
    }

    // The kind of a dialog: a box's title, else its class.
    static std::string kindOf(eWidget* dialog) {
        if(dynamic_cast<eMessageBox*>(dialog)) {
            if(auto* const title = findFirstWidget<eLabel>(dialog)) return title->text();
        }
        return typeid(*dialog).name();
    }

    // Answers the top dialog; false when none is open. Each answered kind
    // and the texts of its labels are kept.
    bool answerTop() {
        const std::vector<eWidget*> shown = open();
        if(shown.empty()) return false;
        eWidget* const dialog = shown.back();
        const std::string kind = kindOf(dialog);
        for(eLabel* const l : findWidgets<eLabel>(dialog)) mTexts.push_back(l->text());
        const std::vector<eButtonBase*> buttons = answerButtons(dialog);
        if(buttons.empty()) {
            ADD_FAILURE() << "\"" << kind << "\" offers no button";
            mFailed = true;
            return false;
        }
        int& turn = mTurns[kind];
        eButtonBase* const button = buttons[static_cast<size_t>(turn) % buttons.size()];
        turn++;
        mAnswered.push_back(kind + ": " + button->text());
        // The dialog is known by a child that marks its deletion, not by its
        // address: the next box may be made where a closed one was freed.
        const auto gone = std::make_shared<bool>(false);
        auto* const watch = new eGoneWatch(dialog->window(), gone);
        watch->hide();
        dialog->addWidget(watch);
        const auto stillOpen = [this, dialog, gone]() { return !*gone && isOpen(dialog); };
        mInput.click(button);
        mInput.frames(1);
        // A press may open another dialog over this one first (troops sent
        // through the forces dialog); that one is answered, then this one
        // must have gone.
        for(int depth = 0; depth < 4 && stillOpen() && open().back() != dialog; depth++) {
            if(!answerTop()) break;
        }
        if(stillOpen()) {
            ADD_FAILURE() << "pressing \"" << button->text() << "\" left \"" << kind << "\" open";
            mFailed = true;
            return false;
        }
        return true;
    }

    bool failed() const { return mFailed; }
    // Every label text of every dialog answered, in order.
    const std::vector<std::string>& texts() const { return mTexts; }
    // The kind and the button of each answer.
    const std::vector<std::string>& answered() const { return mAnswered; }

private:
    bool isOpen(eWidget* dialog) const {
        for(eWidget* const d : open()) {
            if(d == dialog) return true;
        }
        return false;
    }

    eMainWindow& mWindow;
    ePlayerInput& mInput;
    std::map<std::string, int> mTurns;
    std::vector<std::string> mTexts;
    std::vector<std::string> mAnswered;
    bool mFailed = false;
};

// The program's folder as the start script lays it out, with the sample
// campaign and the leader "Kyra"; the small sprites only.
class eProgramOnDisplayTest : public testing::Test {
protected:
    void SetUp() override {
        if(!eTestDisplay::available()) GTEST_SKIP() << "needs an X display";
        ASSERT_TRUE(mDisplay.ok());
        eWidgetPointersReset::reset();
        layOutFirstRunFolder(mDisplay.folder());
        prepareFolder();
        findGameDataDir();
        eGameTextures::releaseTextures();
        ASSERT_TRUE(eGameTextures::initialize(mDisplay.renderer()));
        mLoop = std::make_unique<eMainLoop>(mDisplay.window());
        mInput = std::make_unique<ePlayerInput>(mDisplay.window(), *mLoop);
        mAnswers = std::make_unique<eDialogAnswers>(mDisplay.window(), *mInput);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        if(IsSkipped()) return;
        eWidget::sKeyboardGrabber = nullptr;
        window().setCurrentWidget(nullptr);
        window().runDeferredCalls();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        eGameTextures::releaseTextures();
    }

    // What the run adds to the first run's folder: the sample campaign and
    // the leader "Kyra"; the small sprites only.
    virtual void prepareFolder() {
        addSampleCampaignsAndLeader(mDisplay.folder(), "Kyra");
        eSettings sizes;
        sizes.tinyTextures = sizes.mediumTextures = sizes.largeTextures = false;
        mDisplay.window().setTextureSizes(sizes);
    }

    eMainWindow& window() { return mDisplay.window(); }
    eWidget* screen() { return window().currentWidget(); }
    template <typename T>
    T* screenAs() {
        return dynamic_cast<T*>(screen());
    }
    // Frames until the current screen is a T; null when it does not come.
    template <typename T>
    T* waitForScreen(int seconds = 120) {
        mInput->framesUntil([this]() { return screenAs<T>() != nullptr; }, seconds);
        return screenAs<T>();
    }

    // The dialogs shown over the current screen, bottom to top.
    std::vector<eWidget*> dialogs() { return dialogsOver(screen()); }
    eWidget* topDialog() { return topDialogOver(screen()); }
    template <typename T>
    T* top() {
        return dynamic_cast<T*>(topDialog());
    }
    // The keys of a lower-case word or a number.
    void typeKeys(const std::string& text) {
        for(const char c : text) {
            if(c >= 'a' && c <= 'z') mInput->key(static_cast<SDL_Scancode>(SDL_SCANCODE_A + (c - 'a')));
            else if(c == '0') mInput->key(SDL_SCANCODE_0);
            else if(c >= '1' && c <= '9') mInput->key(static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (c - '1')));
        }
    }
    // Paints the current screen over black as a frame does and keeps the
    // picture in the build folder, not yet presented; the renderer.
    SDL_Renderer* paintAndSave(const std::string& name) {
        SDL_Renderer* const r = mDisplay.renderer();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        ePainter painter(r);
        screen()->paintTree(painter);
        saveScreenshot(r, name);
        return r;
    }
    // Paints the current screen as a frame does, keeps the picture in the
    // build folder and gives its pixels (0xAARRGGBB, read before
    // presenting).
    std::vector<uint32_t> screenshot(const std::string& name) {
        SDL_Renderer* const r = paintAndSave(name);
        expectTextsFit(screen(), 1280, 720, name);
        std::vector<uint32_t> pixels = readTargetPixels(r, nullptr, 1280, 720);
        SDL_RenderPresent(r);
        return pixels;
    }

    // A left drag on the view from tile a to tile b (a click when they are
    // one); the tool follows the pointer one move late, so it moves twice.
    void dragOnBoard(const eGameWidget& view, const eTile* a, const eTile* b) {
        const SDL_Point pa = pointOfTile(view, a);
        mInput->moveTo(pa.x, pa.y);
        mInput->moveTo(pa.x, pa.y);
        mInput->button(pa.x, pa.y, true);
        const SDL_Point pb = pointOfTile(view, b);
        mInput->moveTo(pb.x, pb.y);
        mInput->moveTo(pb.x, pb.y);
        mInput->button(pb.x, pb.y, false);
    }
    // Scrolls the view with the arrow keys until the tile lies near its
    // middle, answering the boxes that open meanwhile.
    void bringIntoView(eGameWidget& view, const eTile* t) {
        // Keys go to the widget under the pointer: the board.
        mInput->moveTo(view.areaWidth() / 2, view.height() / 2);
        for(int i = 0; i < 300; i++) {
            // Time runs while the keys are pressed: a box that opens
            // meanwhile takes the keys until it is answered, and its
            // button leaves the pointer elsewhere.
            if(mAnswers->answerTop()) {
                mInput->moveTo(view.areaWidth() / 2, view.height() / 2);
                continue;
            }
            ASSERT_FALSE(mAnswers->failed());
            const eTile* const c = view.centreTileOfView();
            ASSERT_NE(c, nullptr);
            const int px = ((t->x() - t->y()) - (c->x() - c->y())) * view.tileW() / 2;
            const int py = ((t->x() + t->y()) - (c->x() + c->y())) * view.tileH() / 2;
            if(std::abs(px) <= 200 && std::abs(py) <= 150) return;
            if(px > 200) mInput->key(SDL_SCANCODE_RIGHT);
            else if(px < -200) mInput->key(SDL_SCANCODE_LEFT);
            if(py > 150) mInput->key(SDL_SCANCODE_DOWN);
            else if(py < -150) mInput->key(SDL_SCANCODE_UP);
        }
        ADD_FAILURE() << "tile " << t->x() << "," << t->y() << " not brought into view, "
                      << mAnswers->open().size() << " dialogs open";
    }

    // The game menu's page that shows the widget.
    static int pageOf(const eGameMenu& menu, const eWidget* w) {
        const auto& pages = menu.pages();
        for(size_t p = 0; p < pages.size(); p++) {
            for(const eWidget* a = w; a; a = a->parent()) {
                if(a == pages[p].widget) return static_cast<int>(p);
            }
        }
        return -1;
    }

    // The player chooses the tool in the game menu: the road among the
    // tools, else the build button of its page or the row of that button's
    // list.
    void chooseTool(eGameWidget& view, eBuildingMode mode) {
        eGameMenu* const menu = view.gameMenu();
        if(mode == eBuildingMode::road) {
            mInput->click(menu->toolButtons().at(0));
            ASSERT_EQ(menu->buildMode(), mode);
            return;
        }
        for(const auto& record : menu->buildButtons()) {
            eButton* const button = record->greekButton();
            if(!button) continue;
            // The rows the list shows: the entries the city may build.
            std::vector<int> shown;
            for(const eBuildEntry& e : record->entries()) {
                if(view.board()->isBuildingAvailable(view.viewedCity(), static_cast<eBuildingMode>(e.mode))) {
                    shown.push_back(e.mode);
                }
            }
            const auto row = std::find(shown.begin(), shown.end(), static_cast<int>(mode));
            if(record->mode() != static_cast<int>(mode) && row == shown.end()) continue;
            mInput->click(menu->tabOfPage(pageOf(*menu, button)));
            ASSERT_TRUE(shownOnScreen(button)) << static_cast<int>(mode);
            mInput->click(button);
            if(record->mode() != static_cast<int>(mode)) {
                ASSERT_NE(menu->popup(), nullptr);
                mInput->click(menu->popup()->children().at(static_cast<size_t>(row - shown.begin())));
            }
            ASSERT_EQ(menu->buildMode(), mode);
            return;
        }
        FAIL() << "no button builds mode " << static_cast<int>(mode);
    }
    // The player unpauses the view (P) and raises its speed to the top (]).
    void setTopSpeed(eGameWidget* view) {
        // Keys go to the widget under the pointer: the board.
        mInput->moveTo(view->areaWidth() / 2, view->height() / 2);
        if(view->paused()) mInput->key(SDL_SCANCODE_P);
        while(view->speedIndex() < view->maxSpeedIndex()) mInput->key(SDL_SCANCODE_RIGHTBRACKET);
        EXPECT_FALSE(view->paused());
    }
    // Runs frames until done holds, answering every box and dialog that
    // opens meanwhile; false when the seconds pass first or a dialog could
    // not be answered. A frame whose main thread works longer than the
    // stall limit fails the test, and so does one that takes several times
    // the limit in wall time (a hang): a machine loaded by other work slows
    // the wall clock of a frame, not its own processor time.
    bool playUntil(const std::function<bool()>& done, int seconds) {
        using clock = std::chrono::steady_clock;
        const auto end = clock::now() + std::chrono::seconds(seconds);
        while(!done()) {
            if(clock::now() > end || mAnswers->failed()) return false;
            if(mAnswers->answerTop()) continue;
            if(mAnswers->failed()) return false;
            const auto start = clock::now();
            const double cpuStart = threadCpuMs();
            mLoop->runFrame();
            const std::chrono::duration<double, std::milli> spent = clock::now() - start;
            const double cpu = threadCpuMs() - cpuStart;
            mLongestFrameMs = std::max(mLongestFrameMs, spent.count());
            if(cpu > stallLimitMs || spent.count() > hangLimitMs) {
                ADD_FAILURE() << "a frame of play took " << spent.count()
                              << " ms (" << cpu << " ms of the main thread's processor time)";
                return false;
            }
        }
        return true;
    }
    // The most processor time a frame of play may take on the main thread:
    // a stall, even sanitized; and the most wall time, a hang.
    static constexpr double stallLimitMs = 5000;
    static constexpr double hangLimitMs = 30000;
    static double threadCpuMs() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
    }

    // From the main menu, "Play a campaign" on the campaign listed as
    // title, past its introduction: the game view of its first episode.
    eGameWidget* playCampaign(const std::string& title);

    eTestDisplay mDisplay;
    eTextTablesKept mTexts;
    std::unique_ptr<eMainLoop> mLoop;
    std::unique_ptr<ePlayerInput> mInput;
    std::unique_ptr<eDialogAnswers> mAnswers;
    double mLongestFrameMs = 0;
};

inline eGameWidget* eProgramOnDisplayTest::playCampaign(const std::string& title) {
    eFramedButton* const play = buttonWithText(screen(), "Play a campaign");
    EXPECT_NE(play, nullptr);
    if(!play) return nullptr;
    mInput->click(play);
    auto* const chooser = screenAs<eChooseGameEditMenu>();
    EXPECT_NE(chooser, nullptr);
    if(!chooser) return nullptr;
    eScrollWidget* const list = findFirstWidget<eScrollWidgetComplete>(chooser)->scrollWidget();
    eButtonBase* const entry = buttonWithText<eButtonBase>(list->content(), title);
    EXPECT_NE(entry, nullptr) << title;
    if(!entry) return nullptr;
    mInput->click(list, entry);
    mInput->click(findFirstWidget<eProceedButton>(chooser));
    auto* const intro = screenAs<eEpisodeIntroductionWidget>();
    EXPECT_NE(intro, nullptr);
    if(!intro) return nullptr;
    mInput->click(findFirstWidget<eProceedButton>(intro));
    return waitForScreen<eGameWidget>(300);
}
