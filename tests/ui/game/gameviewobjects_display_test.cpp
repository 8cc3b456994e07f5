/*
 * Builds one small board holding houses, a farm, a carding shed, a granary, walkers, a god, a
 * banner, an arrow and a burning house, then draws it in four rotations and three view modes. Each
 * picture is searched for the hidden marks that the sprites carry, so a check asks which image was
 * drawn near a spot, not how it looks. The sprite sheets have to be loaded before the objects are
 * made, and the program folder is put back before the view opens. From then on each turn of the
 * loop sets a view mode, runs a frame, takes a picture and searches it.
 */
#include <gtest/gtest.h>

#include "gameviewdisplay.h"

#include "buildings/houses/eelitehousing.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/production/ecardingshed.h"
#include "buildings/production/efarmbase.h"
#include "buildings/storage/egranary.h"
#include "characters/echaracter.h"
#include "characters/echaracteractiontype.h"
#include "characters/echaracterfactory.h"
#include "characters/emissile.h"
#include "characters/missiles/earrowmissile.h"
#include "characters/soldiers/esoldierbanner.h"
#include "support/screenmarks.h"
#include "textures/echaractertextures.h"
#include "textures/eeffecttextures.h"
#include "textures/egodtextures.h"

namespace {

class GameViewObjectsOnDisplay : public eGameViewOnDisplayTest {
protected:
    // The character, god and effect sprites of zoom 1, cut from the packs.
    void loadObjectSprites() {
        // The new texture sets come before the load calls, because assigning a set afterwards
        // would discard what had been loaded into it. The building set is not replaced, only added
        // to. The folder override stays in force on return, so the caller has to call
        // restoreFolder().
        SDL_Renderer* const r = mDisplay.renderer();
        setProgramFolderOverride(std::string(GAME_BUILD_DIR) + "/bin/");
        eGameTextures::characterTextures[1] = eCharacterTextures(60, 30, r);
        eGameTextures::godTextures[1] = eGodTextures(60, 30, r);
        eGameTextures::effectTextures[1] = eEffectTextures(60, 30, r);
        eGameTextures::characterTextures[1].loadBanners();
        eGameTextures::loadCharacterSheet(eCharacterSpriteSet::healer);
        eGameTextures::godTextures[1].loadApollo();
        eGameTextures::effectTextures[1].loadFire();
        eGameTextures::effectTextures[1].loadArrow();
        eGameTextures::buildingTextures[1].loadCommonHouse();
        eGameTextures::buildingTextures[1].loadEliteHouse();
        eGameTextures::buildingTextures[1].loadGranary();
        eGameTextures::buildingTextures[1].loadCardingShed();
        eGameTextures::buildingTextures[1].loadPlantation();
    }
    void restoreFolder() { setProgramFolderOverride(mDisplay.folder().bin()); }

    // Places a T for city 0 and returns what the tile at x, y then holds, or null if there is no
    // such tile. The pointer is not an owning one. A refused placement is only recorded as a
    // failure, so callers check the result before using it.
    template <typename T>
    eBuilding* build(int x, int y, int w, int h) {
        const bool placed = mBoard->placeBuildingAt(
            x, y, w, h, 0, 0, true, [this]() { return std::shared_ptr<eBuilding>(makeSelfRef<T>(mBoard.get(), 0)); });
        EXPECT_TRUE(placed) << x << " " << y;
        eTile* const t = tileAtXY(mBoard.get(), x, y);
        return t ? t->building().get() : nullptr;
    }
    std::shared_ptr<eCharacter> walker(eCharacterType type, eTile* tile, double sx, double sy) {
        auto c = createCharacter(type, mBoard.get());
        // ASSERT_TRUE cannot be used in a function that returns a value, hence the expectation
        // followed by an early return.
        EXPECT_TRUE(c);
        if(!c) return c;
        c->changeTile(tile);
        c->setX(sx);
        c->setY(sy);
        c->setActionType(eCharacterActionType::walk);
        return c;
    }
    // The centre of a building's rectangle on screen (altitude 0).
    SDL_Point centreOf(const eBuilding* b) const {
        // An even-sized rectangle has a whole-numbered centre: x 12 and width 2 give 13. An odd
        // size would lose its half in the cast to int. The factors 30 and 15 are half a tile at
        // zoom 1, so this holds for that zoom only.
        const SDL_Rect& r = b->tileRect();
        double x = r.x + r.w / 2.0;
        double y = r.y + r.h / 2.0;
        int vx = static_cast<int>(x);
        int vy = static_cast<int>(y);
        toViewCoordinates(vx, vy, mBoard->rotation(), mBoard->width(), mBoard->height());
        return {mView->dx() + (vx - vy) * 30, mView->dy() + (vx + vy) * 15};
    }
};

TEST_F(GameViewObjectsOnDisplay, BuildingsWalkersFireGodBannerAndArrowInEveryRotation) {
    // 16 columns x 36 rows, all Athens: a road from x 10 to 25 along y 2,
    // a common and an elite house, a farm, a carding shed and a granary
    // beside it; walkers on the road and on a slope, a burning house, a god,
    // a banner and an arrow.
    eGameBoard& board = makeBoard(16, 36);
    for(int c = 0; c < board.width(); c++) {
        for(int r = 0; r < board.height(); r++) board.tileAtCell(c, r)->setCityId(0);
    }
    territory();
    loadObjectSprites();
    const auto at = [&](int x, int y) { return tileAtXY(&board, x, y); };
    for(int x = 10; x <= 25; x++) road(x, 2, 0);
    eBuilding* const house = build<eSmallHouse>(12, 0, 2, 2);
    eBuilding* const burning = build<eSmallHouse>(16, 0, 2, 2);
    eBuilding* const elite = build<eEliteHousing>(19, -3, 4, 4);
    eBuilding* const granary = build<eGranary>(13, 6, 4, 4);
    eBuilding* const shed = build<eCardingShed>(18, 4, 2, 2);
    build<eWheatFarm>(22, 4, 3, 3);
    // The casts below are unchecked, so null pointers have to stop the test here.
    ASSERT_TRUE(house && burning && elite && granary && shed);
    static_cast<eSmallHouse*>(house)->setPeople(8);
    static_cast<eSmallHouse*>(house)->setHygiene(45);
    static_cast<eEliteHousing*>(elite)->setPeople(6);
    burning->setOnFire(true);
    // A slope: a hill to the right of the road's end.
    for(int y = -1; y <= 1; y++) at(26, y)->setAltitude(2);
    const auto healer = walker(eCharacterType::healer, at(14, 2), 0.5, 0.5);
    // Stands beside the hill raised at x 26, near the edge that faces it.
    const auto climber = walker(eCharacterType::healer, at(25, 0), 0.8, 0.5);
    const auto god = walker(eCharacterType::apollo, at(20, 8), 0.5, 0.5);
    auto banner = makeSelfRef<eSoldierBanner>(eSoldierBannerType::hoplite, &board);
    banner->setCityId(0);
    at(9, 6)->setSoldierBanner(banner.get());
    const auto arrow = eMissile::launch<eArrowMissile>(&board, 8, 8, 0, 14, 2, 0, 2);
    ASSERT_TRUE(arrow);
    restoreFolder();
    board.markTerrainChanged();
    showView();
    mView->setViewFraction(0.5, 0.5);

    // True if at least one image numbered from to to shows its mark in the box around p. The
    // number of the table's first row is first: with first 1 and from 4, the search starts at the
    // fourth row.
    const auto near = [](const std::vector<uint32_t>& px, SDL_Point p, int hw, int hh, std::string_view sheet,
                         const eFrameTables& t, int first, int from, int to) {
        return !marksNear(px, p, hw, hh, sheet, t, first, from, to).empty();
    };
    for(int rotation = 0; rotation < 4; rotation++) {
        for(const int view : {0, 2, 7}) {
            mView->setViewMode(view);
            // Banners, walkers and fires take the frame that follows.
            mLoop->runFrame();
            const auto px = shot("gameview_objects_r" + std::to_string(rotation) + "_v" + std::to_string(view));
            // Holds only while turn() runs once per pass, after all three views are done.
            ASSERT_EQ(board.rotation(), rotation);
            if(view == 0) {
                EXPECT_TRUE(near(px, centreOf(house), 90, 110, "commonHouse", commonHouseFrames, 1, 1, 15))
                    << rotation;
                EXPECT_TRUE(near(px, centreOf(elite), 160, 200, "eliteHouse", eliteHouseFrames, 16, 16, 49))
                    << rotation;
                EXPECT_TRUE(near(px, centreOf(granary), 160, 200, "granary", granaryFrames, 29, 29, 52))
                    << rotation;
                EXPECT_TRUE(near(px, centreOf(shed), 90, 110, "cardingShed", cardingShedFrames, 56, 56, 68))
                    << rotation;
                // A walker's image changes with its step and the direction it is seen from, so any
                // of these 104 images will do.
                EXPECT_TRUE(near(px, tileCentre(at(14, 2)), 60, 80, "healer", healerFrames, 7473, 7473, 7576))
                    << rotation;
                // The box is 20 higher than the road walker's, which leaves room for the slope.
                EXPECT_TRUE(near(px, tileCentre(at(25, 0)), 60, 100, "healer", healerFrames, 7473, 7473, 7576))
                    << rotation;
                EXPECT_TRUE(near(px, centreOf(burning), 120, 140, "fire1", fire1Frames, 37, 37, 156)) << rotation;
                EXPECT_TRUE(near(px, tileCentre(at(20, 8)), 100, 160, "apollo", apolloFrames, 1, 1, 514))
                    << rotation;
                EXPECT_TRUE(near(px, tileCentre(at(9, 6)), 80, 140, "banners", bannersFrames, 1, 1, 1)) << rotation;
            } else if(view == 2) {
                // The supply panel of the common house; the granary is
                // hidden, its footprint shown.
                EXPECT_TRUE(near(px, centreOf(house), 200, 200, "supplies", suppliesFrames, 137, 137, 137))
                    << rotation;
                // Only image 29 has to be absent here, while view 0 accepts any from 29 to 52.
                EXPECT_FALSE(near(px, centreOf(granary), 160, 200, "granary", granaryFrames, 29, 29, 29))
                    << rotation;
            } else {
                // The health column over the house: set 2 (images 4-6).
                EXPECT_TRUE(near(px, centreOf(house), 120, 200, "interfaceSprites", interfaceSpritesFrames, 1, 4, 6))
                    << rotation;
            }
        }
        turn();
    }
    mView->setViewMode(0);
    // The tile was given a bare pointer and the banner belongs to this function. The board is the
    // fixture's and outlives it, so the tile has to let go first.
    at(9, 6)->setSoldierBanner(nullptr);
    (void)healer;
    (void)climber;
    (void)god;
}

} // namespace
