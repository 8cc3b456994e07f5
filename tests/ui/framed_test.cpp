#include <gtest/gtest.h>

#include <vector>

#include "board/eresourcetype.h"
#include "ui/eframedbutton.h"
#include "ui/eframedlabel.h"
#include "ui/eframedwidget.h"
#include "uitestutil.h"
#include "widgettestutil.h"

namespace {

TEST(FrameGrid, ColumnsRowsAndPieces) {
    struct eCase {
        int width, height, tile;
        std::vector<int> xs, ys;
    };
    const eCase cases[] = {
        {100, 50, 16, {0, 16, 32, 48, 64, 80, 84}, {0, 16, 32, 34}},
        // A multiple of the tile: the last column covers the one before.
        {64, 16, 16, {0, 16, 32, 48, 48}, {0, 0}},
        // Narrower than a tile: one column, left of the widget.
        {10, 5, 16, {-6}, {-11}},
        {100, 50, 8, {0, 8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 92},
         {0, 8, 16, 24, 32, 40, 42}},
    };
    for(const eCase& c : cases) {
        const eFrameGrid g(c.width, c.height, c.tile);
        std::vector<int> xs;
        std::vector<int> ys;
        for(int col = 0; col < g.columns; col++) xs.push_back(g.columnX(col));
        for(int r = 0; r < g.rows; r++) ys.push_back(g.rowY(r));
        EXPECT_EQ(xs, c.xs) << c.width << "x" << c.height;
        EXPECT_EQ(ys, c.ys) << c.width << "x" << c.height;
    }
    const eFrameGrid g(100, 50, 16);
    EXPECT_EQ(g.piece(0, 0), 0);
    EXPECT_EQ(g.piece(3, 0), 1);
    EXPECT_EQ(g.piece(6, 0), 2);
    EXPECT_EQ(g.piece(0, 2), 3);
    EXPECT_EQ(g.piece(3, 1), 4);
    EXPECT_EQ(g.piece(6, 2), 5);
    EXPECT_EQ(g.piece(0, 3), 6);
    EXPECT_EQ(g.piece(3, 3), 7);
    EXPECT_EQ(g.piece(6, 3), 8);
    // A single column and row show only the top-left piece.
    EXPECT_EQ(eFrameGrid(10, 5, 16).piece(0, 0), 0);
}

TEST(FrameGrid, VariantDrawIsAPinnedSequenceFromSeedOne) {
    eFrameVariantDraw draw;
    std::vector<uint32_t> values;
    for(int i = 0; i < 8; i++) values.push_back(draw.next());
    EXPECT_EQ(values, (std::vector<uint32_t>{77935, 33311, 39187, 63316, 91259, 84811, 95507,
                                             3433}));
    // Every value stays in 0 to 100000 over a long run.
    for(int i = 0; i < 100000; i++) ASSERT_LE(draw.next(), 100000u);
}

class Framed : public testing::Test {
protected:
    eInterfaceTextures& ui() { return eGameTextures::interfaceTextures[1]; }
    std::vector<uint32_t> pixels() const {
        std::vector<uint32_t> p;
        for(int y = 0; y < 60; y++) {
            for(int x = 0; x < 120; x++) p.push_back(mCanvas.pixel(x, y));
        }
        return p;
    }

    // First made, last gone: the registry's textures die before their
    // renderer.
    eSoftwareCanvas mCanvas{120, 60};
    eWidgetPointersReset mReset;
    eTestTextureRegistry mRegistry;
    eMainWindow mWindow;
};

TEST_F(Framed, FixedFrameDrawsThePieceOfEveryTile) {
    SDL_Renderer* r = mCanvas.renderer();
    fillPieces(ui().framePieces.emplace_back(r), r, 0, 9);
    fillPieces(ui().framePieces.emplace_back(r), r, 1, 9);
    eFramedWidget w(&mWindow);
    w.resize(100, 50);
    ePainter painter(r);

    // An unloaded container draws no frame.
    w.paintEvent(painter);
    EXPECT_EQ(pixels(), std::vector<uint32_t>(120 * 60, 0xff000000u));

    ui().loaded = true;
    w.paintEvent(painter);
    const eFrameGrid g(100, 50, 16);
    for(int c = 0; c < g.columns; c++) {
        for(int row = 0; row < g.rows; row++) {
            // The second fixed frame is the widgets' one.
            EXPECT_EQ(mCanvas.pixel(g.columnX(c), g.rowY(row)), pieceColour(1, g.piece(c, row)))
                << c << "," << row;
        }
    }
}

TEST_F(Framed, VariantFramesFollowTheDrawInGridOrderAndRepeat) {
    SDL_Renderer* r = mCanvas.renderer();
    // Piece p of the large frame has p + 1 variants, coloured by variant.
    for(int p = 0; p < 9; p++) fillPieces(ui().framePiecesType1.emplace_back(r), r, p, p + 1);
    for(int p = 0; p < 9; p++) fillPieces(ui().framePiecesType2.emplace_back(r), r, 10, 1);
    ui().loaded = true;
    eFramedWidget w(&mWindow);
    w.setType(1);
    w.resize(100, 50);
    ePainter painter(r);
    w.paintEvent(painter);
    const std::vector<uint32_t> first = pixels();

    // Each tile shows the variant a new draw gives it in grid order.
    auto expectFollowsDraw = [&](int width, int height) {
        const eFrameGrid g(width, height, 16);
        eFrameVariantDraw draw;
        for(int c = 0; c < g.columns; c++) {
            for(int row = 0; row < g.rows; row++) {
                const int p = g.piece(c, row);
                const int variant = static_cast<int>(draw.next() % static_cast<uint32_t>(p + 1));
                EXPECT_EQ(mCanvas.pixel(g.columnX(c), g.rowY(row)), pieceColour(p, variant))
                    << width << "x" << height << " " << c << "," << row;
            }
        }
    };
    expectFollowsDraw(100, 50);
    // The next paint shows the same pattern.
    mCanvas.clear();
    w.paintEvent(painter);
    EXPECT_EQ(pixels(), first);

    // Another height moves every column's values down the draw: the
    // pattern changes and still follows the draw of the new grid.
    w.resize(100, 58);
    mCanvas.clear();
    w.paintEvent(painter);
    EXPECT_NE(pixels(), first);
    expectFollowsDraw(100, 58);

    // Any other type takes the small frame.
    w.setType(7);
    mCanvas.clear();
    w.paintEvent(painter);
    EXPECT_EQ(mCanvas.pixel(0, 0), pieceColour(10, 0));
}

TEST_F(Framed, FramedButtonBorderLeavesTheInsideFreeUnlessAskedForTheBackground) {
    SDL_Renderer* r = mCanvas.renderer();
    fillPieces(ui().framedButtonBorder, r, 0, 8);
    fillPieces(ui().framedButtonBorderHover, r, 1, 8);
    for(int p = 0; p < 9; p++) fillPieces(ui().framePiecesType1.emplace_back(r), r, 5, 1);
    eFramedButton b(&mWindow);
    b.resize(100, 50);
    ePainter painter(r);
    b.setRenderBackground(true);
    b.paintEvent(painter);
    EXPECT_EQ(pixels(), std::vector<uint32_t>(120 * 60, 0xff000000u));

    ui().loaded = true;
    b.setRenderBackground(false);
    for(const bool hovered : {false, true}) {
        if(hovered) b.mouseEnterEvent(mouseAt(0, 0));
        const int set = hovered ? 1 : 0;
        mCanvas.clear();
        b.paintEvent(painter);
        struct eTile {
            int x, y, piece;
        };
        const eTile tiles[] = {{0, 0, 0},   {16, 0, 1},  {84, 0, 2},  {84, 16, 3},
                               {84, 34, 4}, {16, 34, 5}, {0, 34, 6},  {0, 16, 7}};
        for(const eTile& t : tiles) {
            EXPECT_EQ(mCanvas.pixel(t.x, t.y), pieceColour(set, t.piece)) << t.x << "," << t.y;
        }
        EXPECT_EQ(mCanvas.pixel(16, 16), 0xff000000u);
    }
    b.setRenderBackground(true);
    mCanvas.clear();
    b.paintEvent(painter);
    EXPECT_EQ(mCanvas.pixel(16, 16), pieceColour(5, 0));
}

TEST_F(Framed, FramedLabelMeasuresItsTextOnly) {
    eFramedLabel label(&mWindow);
    label.addWidget(new eWidget(&mWindow));
    label.children()[0]->resize(30, 30);
    int w = -1;
    int h = -1;
    label.sizeHint(w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(label.alignment(), eAlignment::center);
}

TEST_F(Framed, IconRowsAtInterfaceSizeTwo) {
    mWindow.applyResolution(eResolution(1920, 1080));
    const auto icon = makeTestTexture(mCanvas.renderer(), 10, 10, [](int, int) { return 0u; });
    eWidget row(&mWindow);
    row.initIconRow(icon, "");
    EXPECT_EQ(row.width(), 720);
    EXPECT_EQ(row.height(), 40);
    EXPECT_EQ(row.padding(), 0);
    ASSERT_EQ(row.children().size(), 2u);
    EXPECT_EQ(row.children()[0]->x(), 20);
    EXPECT_EQ(row.children()[0]->y(), 15);
    EXPECT_EQ(row.children()[1]->x(), 10 + 40);

    // Silver and drachmas share one icon; a size without a container has none.
    eGameTextures::interfaceTextures[2].drachmasIcon = icon;
    EXPECT_EQ(eResourceType::icon(2, eResourceType::silver), icon);
    EXPECT_EQ(eResourceType::icon(2, eResourceType::drachmas), icon);
    EXPECT_EQ(eResourceType::icon(7, eResourceType::drachmas), nullptr);
    eWidget silverRow(&mWindow);
    silverRow.initResourceRow(eResourceType::silver, "");
    EXPECT_EQ(silverRow.children()[0]->width(), 10);

    // A resource without an icon: the text starts at 2 d.
    eWidget noIcon(&mWindow);
    noIcon.initResourceRow(eResourceType::none, "");
    EXPECT_EQ(noIcon.children()[0]->width(), 0);
    EXPECT_EQ(noIcon.children()[1]->x(), 40);
}


// Each resource value takes its own icon of the interface container, by
// the values' numbers; combined values other than all foods have none.
TEST_F(Framed, ResourceIconsByValue) {
    using I = eInterfaceTextures;
    struct eCase {
        int32_t value;
        std::shared_ptr<eTexture> I::*member;
    };
    const eCase cases[] = {
        {0x1, &I::urchinIcon},      {0x2, &I::fishIcon},          {0x4, &I::meatIcon},
        {0x8, &I::cheeseIcon},      {0x10, &I::carrotsIcon},      {0x20, &I::onionsIcon},
        {0x40, &I::wheatIcon},      {0x80, &I::orangesIcon},      {0xff, &I::foodIcon},
        {0x100, &I::grapesIcon},    {0x200, &I::olivesIcon},      {0x400, &I::wineIcon},
        {0x800, &I::oliveOilIcon},  {0x1000, &I::fleeceIcon},     {0x2000, &I::woodIcon},
        {0x4000, &I::bronzeIcon},   {0x8000, &I::marbleIcon},     {0x10000, &I::armorIcon},
        {0x20000, &I::sculptureIcon}, {0x40000, &I::orichalcIcon}, {0x80000, &I::blackMarbleIcon},
        {0x100000, &I::horsesIcon}, {0x200000, &I::chariotsIcon}, {0x400000, &I::drachmasIcon},
        {0x800000, &I::drachmasIcon},
    };
    eInterfaceTextures& ui3 = eGameTextures::interfaceTextures[3];
    int n = 0;
    for(const eCase& c : cases) {
        if(!(ui3.*c.member)) {
            ui3.*c.member = makeTestTexture(mCanvas.renderer(), ++n, 1, [](int, int) { return 0u; });
        }
    }
    for(const eCase& c : cases) {
        EXPECT_EQ(eResourceType::icon(3, eResourceType(c.value)), ui3.*c.member) << std::hex << c.value;
        // Another size's container answers with its own (empty) member.
        EXPECT_EQ(eResourceType::icon(1, eResourceType(c.value)), nullptr) << std::hex << c.value;
    }
    for(const int32_t other : {0x0, 0x3, 0xfffff, 0x1000000}) {
        EXPECT_EQ(eResourceType::icon(3, eResourceType(other)), nullptr) << std::hex << other;
    }
}

}
