// The herds popup of the build menu on the sample campaign, with the
// shipped texts, played in the real window: the row that reads "Sheep"
// puts a sheep on the meadow beside a carding shed, and the row that reads
// "Goat" refuses without a dairy with the goats' own message. The sheep's
// placement outline follows the pointer over the board and goes when the
// pointer moves onto the side menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/erandom.h"
#include "board/etile.h"
#include "buildings/ebuildingmode.h"
#include "buildings/production/ecardingshed.h"
#include "characters/echaracter.h"
#include "samplecampaignview.h"
#include "text/egametexts.h"
#include "textures/echaractertextures.h"
#include "textures/tables/tables.h"
#include "ui/echeckablebutton.h"
#include "ui/elabel.h"
#include "ui/game/ebuildmenu.h"

namespace {

class BuildMenuHerdsOnDisplay : public eSampleCampaignViewOnDisplayTest {
protected:
    void SetUp() override {
        eSampleCampaignViewOnDisplayTest::SetUp();
        if(IsSkipped() || HasFatalFailure()) return;
        ASSERT_NE(mSampleView, nullptr);
        // The carding shed's and the sheep's sprites of zoom 1, cut from
        // the packs.
        setProgramFolderOverride(std::string(GAME_BUILD_DIR) + "/bin/");
        eGameTextures::buildingTextures[1].loadCardingShed();
        eCharacterTextures& walkers = eGameTextures::characterTextures[1];
        walkers = eCharacterTextures(60, 30, mDisplay.renderer());
        walkers.loadFleecedSheep();
        setProgramFolderOverride(mDisplay.folder().bin());
        mView = mSampleView;
        mHome = mSample->homeCityId();
        mPlayer = world().activePlayerId();
        ASSERT_NE(mSample->boardPlayer(mPlayer), nullptr);
        mSample->boardPlayer(mPlayer)->setTreasury(10000);
        // The sheep's first decisions, from the shared generator.
        seedRandom(1);
        ASSERT_TRUE(findMeadowBesideShed());
        mSampleView->viewTile(mPen);
        mInput->frames(1);
    }

    // A free meadow site for one pen (the tile and the one below it) whose
    // left neighbours take a carding shed of the city; the shed is built.
    bool findMeadowBesideShed() {
        for(int col = 0; col < mSample->width(); col++) {
            for(int row = 0; row < mSample->height(); row++) {
                eTile* const t = mSample->tileAtCell(col, row);
                eTile* const below = tileAtXY(mSample, t->x(), t->y() + 1);
                if(!below || t->cityId() != mHome || t->altitude() != 0) continue;
                if(t->terrain() != eTerrain::fertile || below->terrain() != eTerrain::fertile) continue;
                if(!mSample->canBuildAt(t->x(), t->y(), 1, 2, false, mHome, mPlayer, true, true)) {
                    continue;
                }
                eGameBoard* const b = mSample;
                const eCityId home = mHome;
                if(!mSample->placeBuilding(t->x() - 2, t->y(), t->x() - 1, t->y() + 1,
                                           [b, home]() { return makeSelfRef<eCardingShed>(b, home); },
                                           mPlayer, mHome, true)) {
                    continue;
                }
                mPen = t;
                return true;
            }
        }
        return false;
    }

    int count(eBuildingType type) const { return mSample->boardCity(mHome)->countBuildingsMatching(type); }

    // The row of the herds popup whose name reads name, opened from the
    // husbandry tab as a player opens it; null when the popup has none.
    eWidget* herdsRow(const std::string& name) {
        eGameMenu* const menu = mSampleView->gameMenu();
        mInput->click(menu->tabOfPage(1));
        eBuildMenuButton* herds = nullptr;
        for(const auto& b : menu->buildButtons()) {
            for(const eBuildEntry& e : b->entries()) {
                if(e.mode == static_cast<int>(eBuildingMode::sheep)) herds = b.get();
            }
        }
        if(!herds || !herds->greekButton() || !herds->greekButton()->isVisible()) return nullptr;
        mInput->click(herds->greekButton());
        if(!menu->popup()) return nullptr;
        for(eWidget* const row : menu->popup()->children()) {
            if(findWithText<eLabel>(row, name)) return row;
        }
        return nullptr;
    }

    std::vector<std::string> tipTexts() const {
        std::vector<std::string> texts;
        for(const eTip& tip : mSampleView->tips()) texts.push_back(tip.text);
        return texts;
    }

    eCityId mHome = -1;
    int mPlayer = -1;
    eTile* mPen = nullptr;
};

TEST_F(BuildMenuHerdsOnDisplay, EachRowPlacesTheAnimalItNamesBesideItsOwnBuilding) {
    ASSERT_TRUE(mShipped.read());
    const int sheep = count(eBuildingType::sheep);
    const int goats = count(eBuildingType::goat);
    const SDL_Point pen = tileCentre(mPen);
    ASSERT_TRUE(onBoardArea(pen, 120));

    // No dairy in the city: the goat row places nothing and says why.
    eWidget* const goatRow = herdsRow("Goat");
    ASSERT_NE(goatRow, nullptr);
    mInput->click(goatRow);
    EXPECT_EQ(mSampleView->gameMenu()->buildMode(), eBuildingMode::goat);
    mInput->click(pen.x, pen.y);
    EXPECT_EQ(count(eBuildingType::goat), goats);
    EXPECT_EQ(count(eBuildingType::sheep), sheep);
    EXPECT_EQ(mPen->building(), nullptr);
    const std::vector<std::string> tips = tipTexts();
    const auto tipShown = [&tips](const std::string& text) {
        return std::find(tips.begin(), tips.end(), text) != tips.end();
    };
    EXPECT_TRUE(tipShown("Each dairy looks after no more than eight goats."));
    EXPECT_TRUE(tipShown("Build another dairy to keep more goats."));
    EXPECT_FALSE(tipShown(gameText(19, 211)));
    shot("herds_goat_refused");

    // The sheep row, over the meadow beside the carding shed: a green
    // outline, then a sheep in its pen.
    eWidget* const sheepRow = herdsRow("Sheep");
    ASSERT_NE(sheepRow, nullptr);
    mInput->click(sheepRow);
    EXPECT_EQ(mSampleView->gameMenu()->buildMode(), eBuildingMode::sheep);
    mInput->moveTo(pen.x, pen.y);
    ASSERT_EQ(std::make_pair(mSampleView->hoverX(), mSampleView->hoverY()),
              std::make_pair(mPen->x(), mPen->y()));
    const auto px = shot("herds_sheep_outline");
    EXPECT_GT(tinted(px, pen, 40, 40, true), 200);
    EXPECT_LT(tinted(px, pen, 40, 40, false), 20);
    mInput->click(pen.x, pen.y);
    EXPECT_EQ(count(eBuildingType::sheep), sheep + 1);
    ASSERT_NE(mPen->building(), nullptr);
    EXPECT_EQ(mPen->building()->type(), eBuildingType::sheep);
    eCharacter* grazing = nullptr;
    for(const auto& c : mPen->characters()) {
        if(c->type() == static_cast<int>(eCharacterType::sheep)) grazing = c.get();
    }
    ASSERT_NE(grazing, nullptr);
    // Resumed for a moment, the sheep stirs and is drawn where it stands:
    // the marks of a sheep's sprites that show there only while it does.
    mInput->key(SDL_SCANCODE_P);
    mInput->frames(3);
    mInput->key(SDL_SCANCODE_P);
    ASSERT_TRUE(mSampleView->paused());
    ASSERT_NE(grazing->tile(), nullptr);
    // The tool's outline follows the pointer: away from the sheep.
    mInput->moveTo(pen.x - 300, pen.y + 200);
    const SDL_Point where = tileCentre(grazing->tile());
    const auto sheepMarks = [&where](const std::vector<uint32_t>& picture) {
        std::set<int> found;
        for(const auto& [sheet, tables, first] : {std::tuple{"nudeSheep", &nudeSheepFrames, 7873},
                                                  std::tuple{"fleecedSheep", &fleecedSheepFrames, 3183}}) {
            const int rows = static_cast<int>(tables->forHeight(30).size());
            found.merge(marksNear(picture, {where.x, where.y - 20}, 50, 50, sheet, *tables, first, first,
                                  first + rows - 1));
        }
        return found;
    };
    const std::set<int> drawn = sheepMarks(shot("herds_sheep_placed"));
    grazing->setVisible(false);
    const std::set<int> hidden = sheepMarks(shot("herds_sheep_hidden"));
    grazing->setVisible(true);
    std::set<int> own;
    std::set_difference(drawn.begin(), drawn.end(), hidden.begin(), hidden.end(),
                        std::inserter(own, own.end()));
    EXPECT_FALSE(own.empty());
}

TEST_F(BuildMenuHerdsOnDisplay, TheSheepOutlineFollowsThePointerOrGoes) {
    ASSERT_TRUE(mShipped.read());
    eWidget* const sheepRow = herdsRow("Sheep");
    ASSERT_NE(sheepRow, nullptr);
    mInput->click(sheepRow);
    ASSERT_EQ(mSampleView->gameMenu()->buildMode(), eBuildingMode::sheep);
    // The carding shed's tile refuses a pen: a red outline there.
    eTile* const shed = tileAtXY(mSample, mPen->x() - 2, mPen->y());
    ASSERT_NE(shed, nullptr);
    const SDL_Point refused = tileCentre(shed);
    const SDL_Point pen = tileCentre(mPen);
    ASSERT_TRUE(onBoardArea(refused, 120));

    eGameMenu* const menu = mSampleView->gameMenu();
    const SDL_Point background = sideMenuBackground();
    ASSERT_GE(background.x, mView->areaWidth());
    // A tab takes the move (the view gets none), the menu's picture and its
    // left edge do not.
    const SDL_Point tab = ePlayerInput::centreOf(menu->tabOfPage(2));
    const SDL_Point edge{mView->areaWidth(), refused.y};
    struct ePlace {
        const char* name;
        SDL_Point at;
    };
    for(const ePlace& place : {ePlace{"menu_background", background}, ePlace{"menu_tab", tab},
                               ePlace{"menu_edge", edge}}) {
        SCOPED_TRACE(place.name);
        mInput->moveTo(refused.x, refused.y);
        const auto over = shot(std::string("herds_sheep_refused_") + place.name);
        EXPECT_GT(tinted(over, refused, 40, 40, false), 100);
        mInput->moveTo(place.at.x, place.at.y);
        const auto away = shot(std::string("herds_sheep_away_") + place.name);
        EXPECT_EQ(tintedOnBoard(away, false), 0);
        EXPECT_EQ(tintedOnBoard(away, true), 0);
    }
    // Over the board the outline follows the pointer: green on the meadow,
    // nothing left on the shed.
    mInput->moveTo(refused.x, refused.y);
    mInput->moveTo(pen.x, pen.y);
    const auto moved = shot("herds_sheep_moved");
    EXPECT_GT(tinted(moved, pen, 40, 40, true), 200);
    EXPECT_EQ(tintedOnBoard(moved, false), 0);
}

} // namespace
