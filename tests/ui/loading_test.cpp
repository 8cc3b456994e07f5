/*
 * Exercises the loading screens and their progress bar, painting on software canvases and, in the
 * last test, through the display fixture. Painting drives the loading: a paint runs pending work,
 * updates the status text and the bar, and calls the done action when it finds nothing left.
 * Finished work is remembered outside the widget, in the shared step lists and the loaders, so a
 * later widget picks up where an earlier one stopped. The fixture therefore fills the global
 * registry and the data directory before a widget is made, and its steps log their names so that
 * the tests can compare the order.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

#include "app/egamedirectory.h"
#include "audio/emusic.h"
#include "audio/esounds.h"
#include "board/erandom.h"
#include "support/audiorecorder.h"
#include "text/eeventmessages.h"
#include "text/egametexts.h"
#include "ui/elabel.h"
#include "ui/eloadingwidget.h"
#include "ui/eprogressbar.h"
#include "uitestutil.h"
#include "widgettestutil.h"

namespace {

// The twelve loading pictures of an interface container, in order.
std::array<std::shared_ptr<eTexture>*, 12> loadingPictures(eInterfaceTextures& ui) {
    return {&ui.loadingPicture01, &ui.loadingPicture02, &ui.loadingPicture03,
            &ui.loadingPicture04, &ui.loadingPicture05, &ui.loadingPicture06,
            &ui.loadingPicture07, &ui.loadingPicture08, &ui.loadingPicture09,
            &ui.loadingPicture10, &ui.loadingPicture11, &ui.loadingPicture12};
}

TEST(ProgressBar, FilledWidthByRangeAndValue) {
    struct Case {
        int minimum;
        int maximum;
        int value;
        int expected;
    };
    // Expected widths for a bar 200 wide: 200 * (value - minimum) / (maximum - minimum), rounded
    // down, so 1 of 0..3 gives 66. Values outside the range are held to its ends, and an empty or
    // reversed range gives 0. The last case has a range of 2^32 - 1 and an offset of 2^31; neither
    // fits a 32-bit int, so the differences and the product need wider arithmetic.
    const std::vector<Case> cases = {
        {0, 100, 0, 0},        {0, 100, 100, 200},     {0, 6, 3, 100},
        {0, 3, 1, 66},         {10, 20, 15, 100},      {0, 4, 9, 200},
        {0, 4, -3, 0},         {0, 0, 0, 0},           {5, 3, 4, 0},
        {INT_MIN, INT_MAX, 0, 100},
    };
    eMainWindow window;
    eProgressBar bar(&window);
    bar.resize(200, 10);
    for(const auto& c : cases) {
        bar.setMinimum(c.minimum);
        bar.setMaximum(c.maximum);
        bar.setValue(c.value);
        EXPECT_EQ(bar.filledWidth(), c.expected)
            << c.minimum << ".." << c.maximum << " at " << c.value;
    }
    int w = 0;
    int h = 0;
    bar.setPadding(10);
    bar.sizeHint(w, h);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 20);
}

TEST(ProgressBar, PaintsWhiteFromTheLeftAndNothingForAnEmptyRange) {
    eSoftwareCanvas canvas(40, 10);
    eMainWindow window;
    eProgressBar bar(&window);
    bar.resize(40, 10);
    bar.setMaximum(4);
    bar.setValue(1);
    ePainter painter(canvas.renderer());
    bar.paintEvent(painter);
    // One of four on a bar 40 wide fills 40 * 1 / 4 = 10 columns, 0 to 9. Column 9 is thus the
    // last white one, checked in the bottom row, and column 10 keeps the canvas's black.
    EXPECT_EQ(canvas.pixel(9, 9), 0xffffffffu);
    EXPECT_EQ(canvas.pixel(10, 0), 0xff000000u);

    // Without the clear, the white of the first paint would still be at (0, 0) and hide whether
    // the second paint drew. The value stays 1 while the maximum drops to 0.
    canvas.clear();
    bar.setMaximum(0);
    bar.paintEvent(painter);
    EXPECT_EQ(canvas.pixel(0, 0), 0xff000000u);
}

// A registry with eight game steps (terrain and buildings of sizes 0 to 3)
// and four menu steps that note what they ran, twelve loading pictures of
// widths 1 to 12 at interface size 1, and a window with only the small
// texture size enabled.
class Loading : public testing::Test {
protected:
    void SetUp() override {
        mSavedDataDirectory = gameDataDirectory;
        gameDataDirectory = mFolder.root();
        for(int s = 0; s < 4; s++) {
            for(const char* family : {"terrain", "buildings"}) {
                const std::string name = std::string(family) + " " + std::to_string(s);
                // A step reports its name through `text`, which ends up as the status text, and
                // logs it. The size index decides whether it runs, and the last field is its done
                // mark. The lambda captures `this` while the list is static, so a step must not
                // run once its fixture is gone.
                eGameTextures::gameLoadingSteps.push_back({[this, name](std::string& text) {
                    text = name;
                    mLog.push_back(name);
                }, s, false});
            }
            const std::string name = "interface " + std::to_string(s);
            eGameTextures::menuLoadingSteps.push_back({[this, name](std::string& text) {
                text = name;
                mLog.push_back(name);
            }, s, false});
        }
        const auto pictures = loadingPictures(eGameTextures::interfaceTextures[1]);
        for(int i = 0; i < 12; i++) {
            *pictures[i] = makeTestTexture(mCanvas.renderer(), i + 1, 2,
                                           [](int, int) { return 0xff808080u; });
            // This second reference lets pictureShown() still recognise a picture after a test has
            // replaced the registry's entry.
            mPictures.push_back(*pictures[i]);
        }
        eSettings small;
        small.tinyTextures = false;
        small.mediumTextures = false;
        small.largeTextures = false;
        mWindow.setTextureSizes(small);
    }
    void TearDown() override { gameDataDirectory = mSavedDataDirectory; }

    // The number (1-12) of the picture the label shows, 0 for none.
    int pictureShown(const eLoadingWidget& w) const {
        const auto t = w.pictureLabel()->texture();
        for(int i = 0; i < 12; i++) {
            if(t == mPictures[static_cast<size_t>(i)]) return i + 1;
        }
        return 0;
    }

    eSoftwareCanvas mCanvas{64, 64};
    eWidgetPointersReset mReset;
    eTestTextureRegistry mRegistry;
    eTempProgramFolder mFolder;
    eMainWindow mWindow;
    eAudioRecorder mRecorder;
    std::string mSavedDataDirectory;
    std::vector<std::string> mLog;
    std::vector<std::shared_ptr<eTexture>> mPictures;
};

TEST_F(Loading, GameLoadingRunsTheEnabledStepsThenEachLoaderOnceInTheRun) {
    eMusic music;
    eSounds sounds;
    // The layouts and the messages load once per program run: another test
    // of this run may have loaded them.
    const int loaders = 2 + !eGameLoadingWidget::sanctuaryLayoutsLoaded() + !eventMessages.loaded;
    // The count takes in four loaders even when the layouts and messages are already loaded. With
    // both loaded, the bar's maximum is still 6 but only 4 paints have work to do.
    const int count = eGameLoadingWidget::stepCountFor(mWindow.settings());
    EXPECT_EQ(count, 2 + 4);

    eGameLoadingWidget w(&mWindow, count);
    w.resize(640, 480);
    w.initialize();
    int done = 0;
    w.setDoneAction([&] { done++; });
    ASSERT_NE(w.pictureLabel(), nullptr);
    EXPECT_EQ(w.children().front(), w.pictureLabel());
    EXPECT_EQ(pictureShown(w), 1);
    EXPECT_EQ(w.progressBar()->maximum(), 6);
    EXPECT_EQ(w.statusText()->text(), "Waiting...");
    EXPECT_EQ(w.statusLabel()->y(), 2 * 480 / 3);

    ePainter painter(mCanvas.renderer());
    // Seeding twice with the same number makes the widget's first draw equal the one taken here,
    // so the test needs no knowledge of the generator's output.
    seedRandom(11);
    const int firstPicture = randomInt() % 12 + 1;
    seedRandom(11);
    w.paintEvent(painter);
    EXPECT_EQ(mLog, std::vector<std::string>{"terrain 1"});
    EXPECT_EQ(pictureShown(w), firstPicture);
    // Hidden, and still up to date.
    EXPECT_FALSE(w.statusLabel()->isVisible());
    EXPECT_FALSE(w.progressBar()->isVisible());
    EXPECT_EQ(w.statusText()->text(), "terrain 1");
    EXPECT_EQ(w.progressBar()->value(), 1);
    EXPECT_EQ(w.statusLabel()->x(), (640 - w.statusLabel()->width()) / 2);
    EXPECT_EQ(w.progressBar()->width(), w.statusLabel()->width());

    // The paint above counts as the first, which makes 2 + loaders in all, from 4 to 6. The paint
    // that runs the last loader must not call the done action yet.
    for(int i = 1; i < 2 + loaders; i++) w.paintEvent(painter);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(mLog, (std::vector<std::string>{"terrain 1", "buildings 1"}));
    EXPECT_EQ(w.progressBar()->value(), 2 + loaders);
    EXPECT_TRUE(music.gameListsLoaded());
    EXPECT_EQ(music.cityList().size(), 12);
    EXPECT_TRUE(sounds.loaded());
    EXPECT_TRUE(eGameLoadingWidget::sanctuaryLayoutsLoaded());
    EXPECT_TRUE(eventMessages.loaded);
    // Skipped steps stay not done.
    for(const auto& s : eGameTextures::gameLoadingSteps) EXPECT_EQ(s.done, s.sizeIndex == 1);

    // The done action fires on each of these paints without work, not just on the first, so a
    // handler must bear being called again. The bar stays at its last value.
    w.paintEvent(painter);
    EXPECT_EQ(done, 1);
    w.paintEvent(painter);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(w.progressBar()->value(), 2 + loaders);

    // A second game loading finds everything done: its first paint calls
    // the done action and still shows picture 1.
    EXPECT_EQ(eGameLoadingWidget::stepCountFor(mWindow.settings()), 4);
    eGameLoadingWidget second(&mWindow, 4);
    second.resize(640, 480);
    second.initialize();
    int secondDone = 0;
    second.setDoneAction([&] { secondDone++; });
    second.paintEvent(painter);
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(pictureShown(second), 1);
    EXPECT_EQ(second.progressBar()->value(), 0);

    // A size enabled later runs exactly its own steps.
    eSettings more = mWindow.settings();
    more.mediumTextures = true;
    mWindow.setTextureSizes(more);
    EXPECT_EQ(eGameLoadingWidget::stepCountFor(mWindow.settings()), 6);
    // Two calls run the size 2 steps and only the third returns true: the result means that
    // nothing was left to run, not that the last step has just run. The size 1 steps keep their
    // done marks and stay out of the log.
    mLog.clear();
    std::string text;
    EXPECT_FALSE(eGameLoadingWidget::step(mWindow.settings(), text));
    EXPECT_FALSE(eGameLoadingWidget::step(mWindow.settings(), text));
    EXPECT_TRUE(eGameLoadingWidget::step(mWindow.settings(), text));
    EXPECT_EQ(text, "Finished");
    EXPECT_EQ(mLog, (std::vector<std::string>{"terrain 2", "buildings 2"}));
}

TEST_F(Loading, MenuLoadingRunsTheInterfaceSizeInUseAndRegistersTheButtonSoundEachRun) {
    eMusic music;
    eSounds sounds;
    eMenuLoadingWidget w(&mWindow, 4);
    w.initialize();
    w.resize(1280, 720);
    int done = 0;
    w.setDoneAction([&] { done++; });
    EXPECT_EQ(w.pictureLabel(), nullptr);
    EXPECT_EQ(w.progressBar()->maximum(), 4);

    ePainter painter(mCanvas.renderer());
    w.paintEvent(painter);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(mLog, std::vector<std::string>{"interface 1"});
    EXPECT_EQ(w.statusText()->text(), "interface 1");
    // No interface step is left for the second paint. By its end the music list, the texts and the
    // button sound are loaded and the done action has run, yet the bar stays at 1 of 4.
    w.paintEvent(painter);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(music.menuListsLoaded());
    EXPECT_EQ(music.menuList().size(), 1);
    EXPECT_TRUE(gameTextsLoaded);
    EXPECT_EQ(sounds.family(eSoundFamily::button).size(), 1);
    EXPECT_EQ(w.progressBar()->value(), 1);

    // The next run (a new resolution of the same interface size) finishes on
    // its first paint; only the button sound is registered again.
    eMenuLoadingWidget again(&mWindow, 4);
    again.initialize();
    int againDone = 0;
    again.setDoneAction([&] { againDone++; });
    again.paintEvent(painter);
    EXPECT_EQ(againDone, 1);
    EXPECT_EQ(music.menuList().size(), 1);
    EXPECT_EQ(sounds.family(eSoundFamily::button).size(), 2);
    EXPECT_EQ(mLog, std::vector<std::string>{"interface 1"});
    for(const auto& s : eGameTextures::menuLoadingSteps) EXPECT_EQ(s.done, s.sizeIndex == 1);
}

TEST_F(Loading, PictureNumbersOutsideOneToElevenShowTheTwelfthCentred) {
    eGameLoadingWidget w(&mWindow, 1);
    // Odd sizes bring out the rounding in the centring: for padding p, picture 12 gives a label 12
    // + 2p wide, so x is (89 - 2p) / 2, cut to a whole number.
    w.resize(101, 51);
    w.initialize();
    const std::vector<std::pair<int, int>> cases = {
        {1, 1}, {5, 5}, {11, 11}, {12, 12}, {0, 12}, {-3, 12}, {13, 12}, {INT_MAX, 12}};
    for(const auto& [number, shown] : cases) {
        w.setPicture(number);
        EXPECT_EQ(pictureShown(w), shown) << number;
        const eLabel* const l = w.pictureLabel();
        EXPECT_EQ(l->width(), shown + 2 * l->padding());
        EXPECT_EQ(l->x(), (101 - l->width()) / 2);
        EXPECT_EQ(l->y(), (51 - l->height()) / 2);
    }
    // A missing picture leaves the label empty.
    eGameTextures::interfaceTextures[1].loadingPicture03 = nullptr;
    // The last case of the loop left picture 12 on the label, so a null texture here shows that
    // the old picture is removed, not kept.
    w.setPicture(3);
    EXPECT_EQ(w.pictureLabel()->texture(), nullptr);
}

// The start-up screen as a person sees it, with loading picture 1 behind
// the hidden status.
class LoadingOnDisplay : public eOnDisplayTest {};

TEST_F(LoadingOnDisplay, GameLoadingScreenShowsItsPicture) {
    SDL_Renderer* const r = mDisplay.renderer();
    // Every picture the same: a paint runs a step and picks one at random.
    const auto picture = makeTestTexture(r, 400, 300, [](int x, int y) {
        // Blue is 0x40 in every pixel, so the picture is nowhere opaque black, even where red and
        // green are 0. The check at the centre relies on this.
        return 0xff000000u | static_cast<uint32_t>(x % 256) << 16 |
               static_cast<uint32_t>(y % 256) << 8 | 0x40u;
    });
    for(auto* p : loadingPictures(eGameTextures::interfaceTextures[1])) *p = picture;
    eGameLoadingWidget w(&mDisplay.window(), 6);
    w.resize(1280, 720);
    w.initialize();
    paintAndSave(w, "game_loading_screen");
    int cw = 0;
    int ch = 0;
    SDL_GetRendererOutputSize(r, &cw, &ch);
    const auto pixels = readTargetPixels(r, nullptr, cw, ch);
    // The picture's centre, and black around it.
    EXPECT_NE(pixels[static_cast<size_t>(ch / 2 * cw + cw / 2)], 0xff000000u);
    EXPECT_EQ(pixels[0], 0xff000000u);
}

} // namespace
