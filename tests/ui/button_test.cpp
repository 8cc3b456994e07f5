/*
 * Drives the button widgets and the picture widget with mouse events, paints them and checks what
 * they report and what they drew. The first fixture paints on a small software canvas with
 * interface textures that the tests fill themselves, so a pixel's colour tells which piece was
 * drawn where. Events arrive either through the dispatch functions of a root widget, which bring
 * in hit testing and the static pressed and hovered pointers, or straight at a widget's own
 * handlers. Actions write into locals captured by reference, so they must not fire once those
 * locals are gone. The second fixture reads pixels back from a real renderer and skips its tests
 * where there is none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/esounds.h"
#include "support/audiorecorder.h"
#include "ui/ebitmapwidget.h"
#include "ui/ebutton.h"
#include "ui/echeckablebutton.h"
#include "ui/echoosebutton.h"
#include "ui/eflatbutton.h"
#include "ui/eframedbutton.h"
#include "ui/efonts.h"
#include "ui/emicrobutton.h"
#include "uitestutil.h"
#include "widgettestutil.h"

namespace {

// A window at 1280 x 720 (interface size 1) over a registry whose interface
// containers are empty until a test fills them, and a canvas to paint on.
class Buttons : public testing::Test {
protected:
    // Hands out the static registry entry itself, not a copy, so what a test fills in here is what
    // the widgets of that interface size find. The default 1 is the size of mWindow.
    eInterfaceTextures& ui(int size = 1) {
        return eGameTextures::interfaceTextures[static_cast<size_t>(size)];
    }
    // Counts the pixels that differ from opaque black, the colour of an untouched canvas. A piece
    // painted in opaque black would not be counted, and w and h have to stay within the 200 x 60
    // canvas.
    int countLitPixels(int w, int h) const {
        int n = 0;
        for(int y = 0; y < h; y++) {
            for(int x = 0; x < w; x++) n += mCanvas.pixel(x, y) != 0xff000000u;
        }
        return n;
    }

    // First made, last gone: the registry's textures die before their
    // renderer.
    eSoftwareCanvas mCanvas{200, 60};
    // Members are destroyed in reverse order, so this one goes after the window and the registry
    // but before the canvas.
    eWidgetPointersReset mReset;
    eTestTextureRegistry mRegistry;
    eMainWindow mWindow;
    std::vector<std::string> mLog;
};

TEST_F(Buttons, PressesReleasesAndHover) {
    eAudioRecorder rec;
    eSounds sounds;
    sounds.loadButtonSound();
    // The sound counts below rest on the button family being loaded, so the test stops here
    // without it.
    ASSERT_EQ(sounds.family(eSoundFamily::button).size(), 1);

    eRecordingWidget root(&mWindow, mLog, "root");
    root.resize(200, 200);
    auto* const b = new eButton(&mWindow);
    b->resize(50, 20);
    // The button covers x 10 to 59 and y 10 to 29 of the root. A point at (20, 20) therefore hits
    // it, while (150, 150) hits only the root.
    b->move(10, 10);
    root.addWidget(b);
    int pressed = 0;
    int rightPressed = 0;
    b->setPressAction([&] { pressed++; });
    b->setRightPressAction([&] { rightPressed++; });

    // A middle press is not taken: the widget behind gets it.
    eWidget::dispatchMousePress(&root, mouseAt(20, 20, eMouseButton::middle));
    EXPECT_FALSE(b->isPressed());
    EXPECT_EQ(mLog, std::vector<std::string>{"root:press@20,20"});
    eWidget::dispatchMouseRelease(&root, mouseAt(20, 20, eMouseButton::middle));

    // Press, move out, release elsewhere: fires and clicks.
    mLog.clear();
    eWidget::dispatchMousePress(&root, mouseAt(20, 20, eMouseButton::left));
    EXPECT_TRUE(b->isPressed());
    eWidget::dispatchMouseMove(&root, mouseAt(150, 150));
    // The release is far outside the button, yet it goes to the widget that took the press. That
    // is why the action fires although the pointer has left.
    eWidget::dispatchMouseRelease(&root, mouseAt(150, 150, eMouseButton::left));
    EXPECT_FALSE(b->isPressed());
    EXPECT_EQ(pressed, 1);
    ASSERT_EQ(rec.fSounds.size(), 1u);
    EXPECT_EQ(rec.fSounds[0].set, &sounds.family(eSoundFamily::button));

    // The right button fires its own action, and clicks too.
    eWidget::dispatchMousePress(&root, mouseAt(20, 20, eMouseButton::right));
    eWidget::dispatchMouseRelease(&root, mouseAt(20, 20, eMouseButton::right));
    EXPECT_EQ(rightPressed, 1);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(rec.fSounds.size(), 2u);

    // Hover follows enter and leave.
    eWidget::dispatchMouseMove(&root, mouseAt(20, 20));
    EXPECT_TRUE(b->isHovered());
    // The static pointer and the widget's own flag are checked separately, since the dispatcher
    // keeps one and the button the other.
    EXPECT_EQ(eWidget::sHoveredWidget, b);
    eWidget::dispatchMouseMove(&root, mouseAt(150, 150));
    EXPECT_FALSE(b->isHovered());

    // A disabled button takes nothing and is never hovered: the widget
    // behind it is.
    b->setEnabled(false);
    mLog.clear();
    eWidget::dispatchMouseMove(&root, mouseAt(20, 20));
    EXPECT_FALSE(b->isHovered());
    EXPECT_EQ(eWidget::sHoveredWidget, &root);
    // Both counters must stay where the two earlier clicks left them: one left press and two
    // sounds.
    eWidget::dispatchMousePress(&root, mouseAt(20, 20, eMouseButton::left));
    eWidget::dispatchMouseRelease(&root, mouseAt(20, 20, eMouseButton::left));
    EXPECT_FALSE(b->isPressed());
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(rec.fSounds.size(), 2u);

    // A press where nothing takes it, then a release over an enabled
    // button: the release reaches the button by hit test and fires it.
    eWidget plain(&mWindow);
    plain.resize(200, 200);
    auto* const other = new eButton(&mWindow);
    other->resize(50, 20);
    other->move(10, 10);
    plain.addWidget(other);
    int otherPressed = 0;
    other->setPressAction([&] { otherPressed++; });
    eWidget::dispatchMousePress(&plain, mouseAt(150, 150, eMouseButton::left));
    EXPECT_EQ(eWidget::sPressedWidget, nullptr);
    eWidget::dispatchMouseRelease(&plain, mouseAt(20, 20, eMouseButton::left));
    EXPECT_EQ(otherPressed, 1);
    // The third sound in all: the left click, the right click and this release. The disabled
    // button added none.
    EXPECT_EQ(rec.fSounds.size(), 3u);
}

TEST_F(Buttons, ButtonsFromTexturesTakeTheirSizeFromTheNormalAndHoverLooks) {
    SDL_Renderer* r = mCanvas.renderer();
    eTextureCollection three(r);
    three.addTexture() = makeTestTexture(r, 10, 8, [](int, int) { return 0xffff0000u; });
    three.addTexture() = makeTestTexture(r, 12, 6, [](int, int) { return 0xff00ff00u; });
    three.addTexture() = makeTestTexture(r, 30, 30, [](int, int) { return 0xff0000ffu; });
    eWidget parent(&mWindow);
    eButton* const b = eButton::createButtonFromTextures(three, &mWindow, &parent);
    EXPECT_EQ(b->parent(), &parent);
    // Width and height are each the larger of the first two textures: max(10, 12) = 12 and max(8,
    // 6) = 8. The 30 x 30 pressed texture does not count, or the button would be 30 x 30.
    EXPECT_EQ(b->width(), 12);
    EXPECT_EQ(b->height(), 8);
    EXPECT_EQ(b->pressedTexture(), three.getTexture(2));
    EXPECT_EQ(b->disabledTexture(), nullptr);

    eTextureCollection four(r);
    // The index wraps, so the fourth entry is the first texture, 10 x 8, once more.
    for(int i = 0; i < 4; i++) four.addTexture() = three.getTexture(i % 3);
    // Made without a parent, the button belongs to the test, and the unique_ptr deletes it.
    std::unique_ptr<eCheckableButton> c(
        eCheckableButton::createCheckableButtonFromTextures(four, &mWindow, nullptr));
    // A checkable button leaves the pressed look empty even though the collection has a third
    // texture; only the fourth is taken, as the disabled look.
    EXPECT_EQ(c->pressedTexture(), nullptr);
    EXPECT_EQ(c->disabledTexture(), four.getTexture(3));

    // A check action sees the state already toggled.
    std::vector<bool> seen;
    c->setCheckAction([&](bool checked) { seen.push_back(checked); });
    // Two full clicks sent straight to the handlers, without dispatch. The first turns the state
    // to true, the second back to false, and the action reports each new value.
    c->mousePressEvent(mouseAt(0, 0, eMouseButton::left));
    c->mouseReleaseEvent(mouseAt(0, 0, eMouseButton::left));
    c->mousePressEvent(mouseAt(0, 0, eMouseButton::left));
    c->mouseReleaseEvent(mouseAt(0, 0, eMouseButton::left));
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(c->isChecked());

    // A collection shorter than three (its sheet not loaded, or cut short)
    // gives a button with only the looks it has.
    for(int n = 0; n < 3; n++) {
        eTextureCollection shorter(r);
        for(int i = 0; i < n; i++) shorter.addTexture() = three.getTexture(i);
        std::unique_ptr<eButton> s(eButton::createButtonFromTextures(shorter, &mWindow, nullptr));
        // With n = 0 there is no look at all, with n = 1 only the normal one, with n = 2 the
        // normal and the hover one. The pressed look needs a third texture and stays null
        // throughout.
        EXPECT_EQ(s->texture(), n > 0 ? three.getTexture(0) : nullptr) << n;
        EXPECT_EQ(s->hoverTexture(), n > 1 ? three.getTexture(1) : nullptr) << n;
        EXPECT_EQ(s->pressedTexture(), nullptr) << n;
        std::unique_ptr<eCheckableButton> sc(
            eCheckableButton::createCheckableButtonFromTextures(shorter, &mWindow, nullptr));
        EXPECT_EQ(sc->texture(), n > 0 ? three.getTexture(0) : nullptr) << n;
    }
}

TEST_F(Buttons, BasicButtonsTakeTheirSetOfTheInterfaceSize) {
    SDL_Renderer* r = mCanvas.renderer();
    for(int i = 0; i < 4; i++) {
        // The widths are 20, 21, 22 and 23, so the width of a button tells which textures its size
        // came from.
        ui().okButton.addTexture() = makeTestTexture(r, 20 + i, 10, [](int, int) { return 0u; });
    }
    eOkButton ok(&mWindow);
    EXPECT_EQ(ok.texture(), ui().okButton.getTexture(0));
    EXPECT_EQ(ok.hoverTexture(), ui().okButton.getTexture(1));
    EXPECT_EQ(ok.pressedTexture(), ui().okButton.getTexture(2));
    EXPECT_EQ(ok.disabledTexture(), nullptr);
    // 22 is the width of the pressed texture, so here that look counts towards the size, unlike in
    // a button made by createButtonFromTextures. The fourth texture, 23 wide, is neither used as
    // the disabled look nor counted.
    EXPECT_EQ(ok.width(), 22);
    // Without textures of its set a basic button is empty, not broken.
    eCancelButton cancel(&mWindow);
    EXPECT_EQ(cancel.width(), 0);
}

TEST_F(Buttons, FlatButtonPiecesAreATileApartWithTheRightEndFlush) {
    SDL_Renderer* r = mCanvas.renderer();
    // The plain pieces are set 0 and the highlighted ones set 1, which is the first argument of
    // pieceColour in the checks below.
    fillPieces(ui().flatButtonPieces, r, 0, 3);
    fillPieces(ui().flatButtonHighlightPieces, r, 1, 3);
    eFlatButton b(&mWindow);
    b.resize(100, 16);
    ePainter painter(r);

    // Nothing at all before the interface textures are loaded.
    b.paintEvent(painter);
    // The pieces are already filled in, so it is the loaded flag, still false, that keeps the
    // button from drawing.
    EXPECT_EQ(countLitPixels(200, 60), 0);

    ui().loaded = true;
    for(const bool hovered : {false, true}) {
        // Each pass starts from a black canvas, or the pixels of the plain pass would be counted
        // again in the hovered one.
        mCanvas.clear();
        if(hovered) b.mouseEnterEvent(mouseAt(0, 0));
        b.paintEvent(painter);
        const int set = hovered ? 1 : 0;
        EXPECT_EQ(mCanvas.pixel(0, 0), pieceColour(set, 0));
        // Tiles are 16 wide, so the middles start at 16, 32, 48, 64 and 80. The right end starts
        // at 100 - 16 = 84 and overlaps the last middle.
        for(const int x : {16, 32, 48, 64, 80}) EXPECT_EQ(mCanvas.pixel(x, 0), pieceColour(set, 1));
        EXPECT_EQ(mCanvas.pixel(84, 0), pieceColour(set, 2));
        // Each piece lights a single pixel, at its top left: one left end, five middles and one
        // right end make 7.
        EXPECT_EQ(countLitPixels(200, 60), 7);
    }

    // Narrower than a tile: only the left end, left of the button.
    mCanvas.clear();
    b.resize(10, 16);
    painter.translate(20, 0);
    b.paintEvent(painter);
    // The end is placed flush with the right edge, at 10 - 16 = -6 from the button, which the
    // translation by 20 turns into 14. The colour is of set 1 because the button is still hovered
    // from the last pass of the loop.
    EXPECT_EQ(mCanvas.pixel(14, 0), pieceColour(1, 0));
    EXPECT_EQ(countLitPixels(200, 60), 1);

    int w = 0;
    int h = 0;
    b.sizeHint(w, h);
    // The hint does not follow the current size: the button is only 10 wide at this point.
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 16);
}

TEST_F(Buttons, MicroButtonDrawsThePiecesOfItsState) {
    SDL_Renderer* r = mCanvas.renderer();
    for(int part = 0; part < 3; part++) {
        // One collection for each part (left, middle, right), holding one piece for each state. In
        // the checks below pieceColour therefore takes the part first and the state second.
        fillPieces(ui().microButtons.emplace_back(r), r, part, 4);
    }
    ui().loaded = true;
    eMicroButton b(&mWindow);
    b.resize(40, 13);
    ePainter painter(r);
    // Piece 18 at scale 1: the left end at 0, a middle at 18, the right at 22.
    struct eCase {
        bool enabled, pressed, hovered;
        int state;
    };
    // The order of precedence: disabled wins over pressed, and pressed over hovered. The last case
    // sets all three and still expects state 3.
    const eCase cases[] = {
        {true, false, false, 0}, {true, false, true, 1}, {true, true, true, 2},
        {false, true, true, 3}};
    for(const eCase& c : cases) {
        // A new button for each case, so that no hover or press is carried over from the one
        // before.
        eMicroButton m(&mWindow);
        m.resize(40, 13);
        if(c.hovered) m.mouseEnterEvent(mouseAt(0, 0));
        if(c.pressed) m.mousePressEvent(mouseAt(0, 0, eMouseButton::left));
        // Disabling comes last because a disabled button takes neither hover nor press; done
        // earlier, the last case would not have them set.
        m.setEnabled(c.enabled);
        mCanvas.clear();
        m.paintEvent(painter);
        EXPECT_EQ(mCanvas.pixel(0, 0), pieceColour(0, c.state)) << c.state;
        EXPECT_EQ(mCanvas.pixel(18, 0), pieceColour(1, c.state)) << c.state;
        // The right end sits flush at 40 - 18 = 22 and covers most of the middle piece, of which
        // only x 18 to 21 remain visible.
        EXPECT_EQ(mCanvas.pixel(22, 0), pieceColour(2, c.state)) << c.state;
    }
    int w = 0;
    int h = 0;
    b.sizeHint(w, h);
    EXPECT_EQ(h, 13);
}

TEST_F(Buttons, StateCheckRunsOnEveryTenthPaint) {
    eWidget parent(&mWindow);
    bool state = false;
    int checks = 0;
    // The check returns the local state by reference, so the test can change its answer between
    // paints.
    eStateCheckingFlatButton* const b = addStateCheckingFlatButton(
        &parent, "", [] {}, [&] {
            checks++;
            return state;
        });
    EXPECT_EQ(b->parent(), &parent);
    EXPECT_EQ(b->width(), 128);
    EXPECT_EQ(b->height(), 20);
    ePainter painter(mCanvas.renderer());
    for(int i = 0; i < 9; i++) b->paintEvent(painter);
    EXPECT_EQ(checks, 0);
    // Before the first check the button has style 0, the same style a check answered true gives.
    EXPECT_EQ(b->colourStyle(), 0);
    b->paintEvent(painter);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(b->colourStyle(), 2);
    // The count starts over after a check, so the next one falls on the tenth paint from here, the
    // twentieth in all.
    EXPECT_EQ(b->paintCount(), 0);
    state = true;
    for(int i = 0; i < 10; i++) b->paintEvent(painter);
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(b->colourStyle(), 0);
}

TEST_F(Buttons, AStateCheckingButtonWithoutCheckIsNeverDrawnChosen) {
    eWidget parent(&mWindow);
    eStateCheckingFlatButton* const b = addStateCheckingFlatButton(&parent, "", [] {}, {});
    ePainter painter(mCanvas.renderer());
    // 25 paints go past the tenth and the twentieth, where a check would be due, and the style is
    // 2 from the very first paint on.
    for(int i = 0; i < 25; i++) {
        b->paintEvent(painter);
        EXPECT_EQ(b->colourStyle(), 2) << i;
    }
}

TEST_F(Buttons, ChooserLaysButtonsOutInColumnsAndGoesAfterAChoice) {
    struct eCase {
        int rowsPerColumn;
        std::vector<int> column;  // column index of each button
        std::vector<int> row;
    };
    // Columns fill from top to bottom: with 2 rows, button 3 goes to column 3 / 2 = 1 and row 3 %
    // 2 = 1. A count of 0 is laid out like 1, every button in a column of its own.
    const eCase cases[] = {
        {2, {0, 0, 1, 1, 2}, {0, 1, 0, 1, 0}},
        {1, {0, 1, 2, 3, 4}, {0, 0, 0, 0, 0}},
        {0, {0, 1, 2, 3, 4}, {0, 0, 0, 0, 0}},
        {5, {0, 0, 0, 0, 0}, {0, 1, 2, 3, 4}},
    };
    const std::vector<std::string> texts{"a", "b", "c", "d", "e"};
    for(const eCase& c : cases) {
        std::vector<int> chosen;
        auto* const chooser = new eChooseButton(&mWindow);
        chooser->setPadding(4);
        chooser->initialize(c.rowsPerColumn, texts, [&](int i) { chosen.push_back(i); }, false);
        EXPECT_EQ(chooser->type(), 1);
        const auto& buttons = chooser->children();
        ASSERT_EQ(buttons.size(), 5u);
        // The first button stands for all: the positions below hold only if the buttons share one
        // width and height.
        const int w = buttons[0]->width();
        const int h = buttons[0]->height();
        for(size_t i = 0; i < 5; i++) {
            // With padding 4 the border is 8 and the gap 4. For 2 rows per column, button 4 is in
            // column 2 and row 0, at x = 8 + 2 * (w + 4) and y = 8.
            EXPECT_EQ(buttons[i]->x(), 8 + c.column[i] * (w + 4)) << c.rowsPerColumn << " " << i;
            EXPECT_EQ(buttons[i]->y(), 8 + c.row[i] * (h + 4)) << c.rowsPerColumn << " " << i;
        }
        const int columns = c.column.back() + 1;
        // The last button may stand in a short column, so its row is not the highest: rows {0, 1,
        // 0, 1, 0} end in 0 but make 2 rows. Column indices never fall, so for them the last one
        // is enough.
        const int rows = *std::max_element(c.row.begin(), c.row.end()) + 1;
        // For 3 columns and 2 rows this is 3 * w + 24 wide and 2 * h + 20 high.
        EXPECT_EQ(chooser->width(), 8 + columns * w + (columns - 1) * 4 + 8);
        EXPECT_EQ(chooser->height(), 8 + rows * h + (rows - 1) * 4 + 8);

        auto* const third = static_cast<eButtonBase*>(buttons[2]);
        third->mousePressEvent(mouseAt(0, 0, eMouseButton::left));
        third->mouseReleaseEvent(mouseAt(0, 0, eMouseButton::left));
        EXPECT_EQ(chosen, std::vector<int>{2});
        // The choice only marks the chooser for deletion, so the button whose handler is still
        // running is not deleted under it.
        EXPECT_TRUE(chooser->deletePending());
        // The chooser, the reference to its children and the third button must not be used after
        // this call.
        mWindow.runDeferredCalls();
    }
}

TEST_F(Buttons, BitmapWidgetPicturesAndSize) {
    SDL_Renderer* r = mCanvas.renderer();
    ui().loadingPicture01 = makeTestTexture(r, 4, 3, [](int, int) { return 0xff00ff00u; });
    ui().loadingPicture12 = makeTestTexture(r, 4, 3, [](int, int) { return 0xff0000ffu; });
    eBitmapWidget w(&mWindow);
    struct eCase {
        int type;
        std::shared_ptr<eTexture> expected;
    };
    // Type 0 takes picture 01 and type 11 picture 12, so types count from 0 and pictures from 1.
    // Types outside the known ones, here 20 and -1, fall back to picture 01.
    const eCase cases[] = {{0, ui().loadingPicture01}, {11, ui().loadingPicture12},
                           {20, ui().loadingPicture01}, {-1, ui().loadingPicture01}};
    for(const eCase& c : cases) {
        w.setPictureType(c.type);
        EXPECT_EQ(w.picture(), c.expected) << c.type;
    }
    // A campaign map is loaded for the interface size on first use.
    w.setPictureType(14);
    // Called only for its effect: asking for the picture is what loads the map. The entry of
    // interface size 2 must stay untouched.
    w.picture();
    EXPECT_TRUE(ui().campaignMap3Loaded);
    EXPECT_FALSE(ui(2).campaignMap3Loaded);

    int width = 0;
    int height = 0;
    w.sizeHint(width, height);
    EXPECT_EQ(width, 400);
    EXPECT_EQ(height, 300);
    // The zoom scales the hint: 400 * 0.25 = 100 and 300 * 0.25 = 75.
    w.setZoom(0.25);
    w.sizeHint(width, height);
    EXPECT_EQ(width, 100);
    EXPECT_EQ(height, 75);

    // The picture is drawn scaled into the hint's size at the origin.
    w.setPictureType(0);
    ePainter painter(r);
    painter.translate(5, 2);
    w.paintEvent(painter);
    EXPECT_EQ(mCanvas.pixel(5, 2), 0xff00ff00u);
    // The 4 x 3 picture is stretched to 100 x 75 from (5, 2), so its last column is x = 104 and x
    // = 105 is still black. Its lower part runs past the canvas, which is 60 high.
    EXPECT_EQ(mCanvas.pixel(104, 56), 0xff00ff00u);
    EXPECT_EQ(mCanvas.pixel(105, 2), 0xff000000u);
}

}

namespace {

class ButtonOnDisplay : public testing::Test {
protected:
    eTestDisplay mDisplay;
    void SetUp() override {
        // A skip or a failed ASSERT in SetUp keeps the test body from running, so the tests can
        // use the renderer without checking it.
        if(!eTestDisplay::available()) GTEST_SKIP() << "no renderer under the dummy video driver";
        ASSERT_TRUE(mDisplay.ok());
    }
    // The pixel at (x, y) of what the renderer drew, as 0xRRGGBB.
    uint32_t pixel(int x, int y) {
        uint32_t p = 0;
        const SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(mDisplay.renderer(), &r, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        // The alpha byte is masked off, so the expected colours are written without it.
        return p & 0xffffff;
    }
};

// A hovered text button without a hover texture underlines its text as if
// centred: the shadow line at height - ey, the text colour one lower and
// one to the right; without the underline, or disabled, there is none.
TEST_F(ButtonOnDisplay, HoverUnderlinesTheText) {
    SDL_Renderer* r = mDisplay.renderer();
    struct eCase {
        bool underline, enabled;
    };
    for(const eCase c : {eCase{true, true}, eCase{false, true}, eCase{true, false}}) {
        eButton b("Play", &mDisplay.window());
        // The text itself is set at the top left, away from the underline, which is placed as if
        // the text were centred.
        b.setAlignment(eAlignment::left | eAlignment::top);
        b.resize(120, 40);
        // The hover comes before the button is disabled, since a disabled one would not take it.
        b.mouseEnterEvent(mouseAt(0, 0));
        if(!c.underline) b.disableUnderline();
        b.setEnabled(c.enabled);
        ASSERT_NE(b.texture(), nullptr);
        const int tw = b.texture()->width();
        const int th = b.texture()->height();
        const int ex = (120 - tw) / 2;
        // For a text 40 x 20 this gives ex = (120 - 40) / 2 = 40 and y = 40 - 10 = 30: the shadow
        // is read at (40, 30) and the text colour at (60, 31), in the middle of its line.
        const int y = 40 - (40 - th) / 2;
        // Blue differs from the black shadow and the white line, so a missing underline shows as
        // plain background.
        SDL_SetRenderDrawColor(r, 0, 0, 255, 255);
        SDL_RenderClear(r);
        ePainter painter(r);
        b.paintEvent(painter);
        const bool line = c.underline && c.enabled;
        EXPECT_EQ(pixel(ex, y), line ? 0x000000u : 0x0000ffu) << c.underline << c.enabled;
        EXPECT_EQ(pixel(ex + tw / 2, y + 1), line ? 0xffffffu : 0x0000ffu);
        if(line) saveScreenshot(r, "button_hover_underline");
    }
}

}

namespace {

// A state-checking flat button shows its whole text on its strip: one that
// fits keeps the tiny font; a longer one is set smaller, never under 2/5
// of the base size; one too long for that is cut at a whole character,
// ends in dots and keeps its wording as the tooltip.
TEST_F(ButtonOnDisplay, AFlatButtonFitsItsTextToTheStrip) {
    struct eCase {
        const char* text;
        bool smaller;
        bool cut;
    };
    const eCase cases[] = {{"Entry point", false, false},
                           {"Disembark point of the east", true, false},
                           {"Land invasion point of the far northern marches by the sea", true, true},
                           {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
                            "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
                            "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
                            "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
                            true, true}};
    eWidget parent(&mDisplay.window());
    const int tiny = fontPresetSize(eFontPreset::tiny, 1.0);
    // Multiplying before dividing matters with whole numbers: a base size of 17 would give 34 / 5
    // = 6, while 2 / 5 on its own is 0.
    const int smallest = fontPresetSize(eFontPreset::base, 1.0) * 2 / 5;
    for(const eCase& c : cases) {
        SCOPED_TRACE(c.text);
        eStateCheckingFlatButton* const b = addStateCheckingFlatButton(&parent, c.text, [] {}, {});
        ASSERT_NE(b->texture(), nullptr);
        EXPECT_LE(b->texture()->width(), b->textRoom());
        // The strip is 128 wide and 8 of it is kept free of text, which leaves 120.
        EXPECT_EQ(b->textRoom(), 128 - 8);
        EXPECT_EQ(b->fontSize() < tiny, c.smaller);
        EXPECT_GE(b->fontSize(), smallest);
        const std::string shown = b->text();
        if(c.cut) {
            // Text is cut only once the font can shrink no further, so a cut text is at the
            // smallest size.
            EXPECT_EQ(b->fontSize(), smallest);
            // Guards the lines below: with 3 bytes or fewer the length of the kept part would wrap
            // around or the part would be empty, and back() needs a character.
            ASSERT_GT(shown.size(), 3u);
            const std::string kept = shown.substr(0, shown.size() - 3);
            EXPECT_EQ(shown.substr(shown.size() - 3), "...");
            // Searching backwards from position 0 can match only at the start, so this tests that
            // the kept part is a prefix of the text.
            EXPECT_EQ(std::string(c.text).rfind(kept, 0), 0u);
            // No blank before the dots and no character cut in two.
            EXPECT_NE(kept.back(), ' ');
            // Looks at the first byte dropped. In UTF-8 a byte of the form 10xxxxxx continues a
            // character, so finding one here would mean a cut inside it: 0xa9 & 0xc0 is 0x80,
            // while the leading 0xc3 gives 0xc0.
            EXPECT_NE(static_cast<unsigned char>(c.text[kept.size()]) & 0xc0, 0x80);
            EXPECT_EQ(b->tooltip(), c.text);
        } else {
            EXPECT_EQ(shown, c.text);
            // A text that is merely set smaller is still shown whole and gets no tooltip.
            EXPECT_TRUE(b->tooltip().empty());
        }
    }
}

} // namespace
