#include <gtest/gtest.h>

#include "gameviewdisplay.h"

#include "characters/echaracter.h"
#include "characters/echaracteractiontype.h"
#include "characters/echaracterfactory.h"
#include "support/screenmarks.h"
#include "textures/echaractertextures.h"

namespace {

// What the generated walkers carry: the soldiers' weapons are metal, the
// settler's bundle undyed linen.
constexpr uint32_t kMetal = 0xffc8c8d0u;
constexpr uint32_t kLinen = 0xffecdcb4u;

// Settlers and soldiers walking on open land, seen in the game view at
// every zoom: each found by its sprite's hidden marks, and what its sprite
// shows counted in a box around it.
class GameViewSettlerOnDisplay : public eGameViewOnDisplayTest {
protected:
    void SetUp() override {
        eGameViewOnDisplayTest::SetUp();
        if(IsSkipped() || HasFatalFailure()) return;
        // The terrain and the walkers' sprites of every zoom, cut from the
        // packs.
        static constexpr int kSizes[4][2] = {{30, 15}, {60, 30}, {90, 45}, {120, 60}};
        SDL_Renderer* const r = mDisplay.renderer();
        setProgramFolderOverride(std::string(GAME_BUILD_DIR) + "/bin/");
        for(int z = 0; z < 4; z++) {
            if(z != 1) {
                auto& t = eGameTextures::terrainTextures[static_cast<size_t>(z)];
                t = eTerrainTextures(kSizes[z][0], kSizes[z][1], r);
                t.load();
            }
            auto& c = eGameTextures::characterTextures[static_cast<size_t>(z)];
            c = eCharacterTextures(kSizes[z][0], kSizes[z][1], r);
            c.loadSettlers1();
            c.loadHoplite();
            c.loadHorseman();
            c.loadArcher();
            c.loadRockThrower();
            c.loadGreekHoplite();
        }
        setProgramFolderOverride(mDisplay.folder().bin());
    }

    std::shared_ptr<eCharacter> walker(eCharacterType type, eTile* tile) {
        auto c = createCharacter(type, mBoard.get());
        EXPECT_TRUE(c);
        if(!c) return c;
        c->changeTile(tile);
        c->setX(0.5);
        c->setY(0.5);
        // Facing the viewer (a direction the sheets store, not a mirror).
        c->setOrientation(3);
        c->setActionType(eCharacterActionType::walk);
        return c;
    }

    // The box around a walker standing on a tile: a tile wide, two high,
    // above the tile's middle.
    struct eBox {
        int x0, y0, x1, y1;
    };
    eBox boxOf(const eTile* tile) const {
        int vx = tile->x();
        int vy = tile->y();
        toViewCoordinates(vx, vy, mBoard->rotation(), mBoard->width(), mBoard->height());
        const int w = mView->tileW();
        const int h = mView->tileH();
        const int cx = mView->dx() + (vx - vy) * w / 2;
        const int cy = mView->dy() + (vx + vy) * h / 2 + h / 2;
        return {cx - w / 2, cy - 2 * h, cx + w / 2, cy + h / 2};
    }
    static int count(const std::vector<uint32_t>& px, const eBox& b, uint32_t colour) {
        int n = 0;
        for(int y = std::max(0, b.y0); y < std::min(kHeight, b.y1); y++) {
            for(int x = std::max(0, b.x0); x < std::min(kWidth, b.x1); x++) n += pixel(px, {x, y}) == colour;
        }
        return n;
    }
    // The images of a sheet whose marks show in the box.
    std::set<int> marks(const std::vector<uint32_t>& px, const eBox& b, std::string_view sheet,
                        const eFrameTables& tables, int first) const {
        const int rows = static_cast<int>(tables.forHeight(mView->tileH()).size());
        return marksInBox(px.data(), kWidth, kHeight, (b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2, (b.x1 - b.x0) / 2,
                          (b.y1 - b.y0) / 2, sheet, tables, mView->tileH(), first, first, first + rows - 1);
    }
};

TEST_F(GameViewSettlerOnDisplay, SettlersCarryABundleAndNoWeaponUnlikeEverySoldierAtEveryZoom) {
    eGameBoard& board = makeBoard(40, 80);
    board.assignAllTilesToCity(0);
    eTile* const middle = board.tileAtCell(20, 40);
    ASSERT_NE(middle, nullptr);
    const auto at = [&](int dx, int dy) { return tileAtXY(&board, middle->x() + dx, middle->y() + dy); };
    // Two settlers (each takes one of the two settler sheets at random)
    // and a soldier of every kind the city and an invader field, two tiles
    // apart across the view, all in it at the largest zoom.
    struct eWalker {
        eCharacterType type;
        int dx, dy;
        const char* sheet;
        const eFrameTables* tables;
        int first;
    };
    const eWalker soldiers[] = {
        {eCharacterType::hoplite, -4, 4, "hoplite", &hopliteFrames, 7105},
        {eCharacterType::horseman, -2, 2, "horseman", &horsemanFrames, 7273},
        {eCharacterType::archer, 2, -2, "archer", &archerFrames, 4033},
        {eCharacterType::rockThrower, 4, -4, "rockThrower", &rockThrowerFrames, 6841},
        {eCharacterType::greekHoplite, 5, 1, "greekHoplite", &greekHopliteFrames, 1},
    };
    std::vector<std::shared_ptr<eCharacter>> kept;
    for(const eWalker& s : soldiers) kept.push_back(walker(s.type, at(s.dx, s.dy)));
    eTile* const settlerTiles[] = {at(0, 0), at(1, 5)};
    for(eTile* const t : settlerTiles) kept.push_back(walker(eCharacterType::settler, t));
    board.markTerrainChanged();
    showView();
    // The pointer rests on the side menu: a walker under it would be drawn
    // tinted as hovered.
    const SDL_Point menu = sideMenuBackground();
    mInput->moveTo(menu.x, menu.y);

    for(int zoom = 0; zoom < 4; zoom++) {
        mView->setZoom(zoom);
        mView->viewTile(at(0, 0));
        mLoop->runFrame();
        const auto px = shot("gameview_settler_z" + std::to_string(zoom));
        const std::string where = "zoom " + std::to_string(zoom);
        for(eTile* const t : settlerTiles) {
            const eBox b = boxOf(t);
            std::set<int> found = marks(px, b, "settlers1", settlers1Frames, 505);
            const auto other = marks(px, b, "settlers2", settlers2Frames, 1793);
            found.insert(other.begin(), other.end());
            EXPECT_FALSE(found.empty()) << where;
            // A bundle on the back, nothing of metal.
            EXPECT_GT(count(px, b, kLinen), 0) << where;
            EXPECT_EQ(count(px, b, kMetal), 0) << where;
        }
        for(const eWalker& s : soldiers) {
            const eBox b = boxOf(at(s.dx, s.dy));
            EXPECT_FALSE(marks(px, b, s.sheet, *s.tables, s.first).empty()) << s.sheet << " " << where;
            EXPECT_GT(count(px, b, kMetal), 0) << s.sheet << " " << where;
            EXPECT_EQ(count(px, b, kLinen), 0) << s.sheet << " " << where;
        }
    }
}

} // namespace
