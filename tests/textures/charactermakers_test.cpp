// Every character kind made by its maker on the packs this build made, in
// all four texture sizes: each sprite its rule picks, in every action type
// and direction, is a piece of a page (or the mirror of one) carrying the
// hidden mark of an image of one of its kind's sheets.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "mark.h"
#include "app/egamedirectory.h"
#include "app/esettings.h"
#include "characters/animals/esheep.h"
#include "characters/citizens/ebasicpatroler.h"
#include "characters/citizens/ecarttransporter.h"
#include "characters/citizens/egrower.h"
#include "characters/citizens/ehunter.h"
#include "characters/citizens/etrailer.h"
#include "characters/echaracter.h"
#include "characters/echaracterfactory.h"
#include "characters/eracinghorse.h"
#include "characters/soldiers/eamazon.h"
#include "support/charactertestutil.h"
#include "support/sdltestutil.h"
#include "textures/egametextures.h"
#include "textures/esheetlist.h"
#include "textures/etexture.h"
#include "textures/charactermarks.h"
#include "textures/sheetchecks.h"

namespace {

using eFaults = std::vector<std::string>;

// The character containers of the registry bound to a canvas, the case's
// texture size the only one enabled, the packs of the build as the program
// folder. A case checks every kind and then every variant, so each sheet of
// its size is cut once; each size is a case of its own, so that the test
// shards take the sizes side by side and a process holds one size's pages.
class CharacterMakers : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        setProgramFolderOverride(std::string(GAME_BUILD_DIR) + "/bin/");
        mSettings = currentSettings;
        mSize = GetParam();
        currentSettings.tinyTextures = mSize == 0;
        currentSettings.smallTextures = mSize == 1;
        currentSettings.mediumTextures = mSize == 2;
        currentSettings.largeTextures = mSize == 3;
        static constexpr int kSizes[4][2] = {{30, 15}, {60, 30}, {90, 45}, {120, 60}};
        for(const auto& s : kSizes) {
            eGameTextures::characterTextures.emplace_back(s[0], s[1], mCanvas.renderer());
            eGameTextures::effectTextures.emplace_back(s[0], s[1], mCanvas.renderer());
            eGameTextures::godTextures.emplace_back(s[0], s[1], mCanvas.renderer());
        }
        mBoard = makeCharacterTestBoard(12, 12);
        mBoard->addBoardCity(0);
    }
    void TearDown() override {
        mBoard->clear();
        eGameTextures::releaseTextures();
        currentSettings = mSettings;
        setProgramFolderOverride(std::nullopt);
    }

    // The faults of one sprite: a page (or a mirrored source with one), a
    // positive rectangle, and the mark of an image of one of the sheets.
    void checkSprite(const std::shared_ptr<eTexture>& t, const std::vector<const char*>& sheets,
                     const std::string& where) {
        if(!mChecked.insert(t.get()).second) return;
        const eTexture* source = t->flipTexture() ? t->flipTexture().get() : t.get();
        if(!source->parentTexture() || !source->parentTexture()->sdlTexture()) {
            mFaults.push_back(where + ": no page");
            return;
        }
        if(t->width() <= 0 || t->height() <= 0) {
            mFaults.push_back(where + ": empty rectangle");
            return;
        }
        // Drawn at (0, 0), only the row of the mark let through.
        const artgen::MarkSpot spot = artgen::markSpot(t->width(), t->height());
        SDL_Rect clip{0, spot.y, t->width(), 1};
        SDL_RenderSetClipRect(mCanvas.renderer(), &clip);
        t->render(mCanvas.renderer(), 0, 0, false);
        SDL_RenderSetClipRect(mCanvas.renderer(), nullptr);
        const std::string fault =
            checkDrawnMark(*t, 0, 0, [&](int x, int y) { return mCanvas.pixel(x, y); }, sheets);
        if(!fault.empty()) mFaults.push_back(where + ": " + fault);
    }

    // Every action type in every direction at the case's size; the sprites
    // the rules pick are checked, and the action types that gave one are
    // returned.
    std::set<int> checkCharacter(eCharacter& c, const std::vector<const char*>& sheets, const std::string& name) {
        std::set<int> drawn;
        for(int a = 0; a <= 22; a++) {
            c.setActionType(static_cast<eCharacterActionType>(a));
            for(int d = 0; d < 8; d++) {
                c.setOrientation(d);
                const int size = mSize;
                const std::string where =
                    name + " action " + std::to_string(a) + " direction " + std::to_string(d) + " size " +
                    std::to_string(size);
                if(const auto t = c.texture(size)) {
                    drawn.insert(a);
                    checkSprite(t, sheets, where);
                }
                if(const auto o = c.overlay(size).texture) checkSprite(o, sheets, where + " overlay");
            }
        }
        return drawn;
    }

    void checkEveryKind();
    void checkEveryVariant();

    eSoftwareCanvas mCanvas{2048, 2048};
    eSettings mSettings;
    int mSize = 0;
    std::shared_ptr<eGameBoard> mBoard;
    std::set<const eTexture*> mChecked;
    eFaults mFaults;
};

} // namespace

// Every kind but the gods: walking and dying draw for all (standing for
// all that stand), and every sprite drawn is its sheets'.
void CharacterMakers::checkEveryKind() {
    testing::internal::CaptureStdout();
    for(const auto& [type, sheets] : characterKindSheets()) {
        const auto c = createCharacter(static_cast<eCharacterType>(type), mBoard.get());
        ASSERT_NE(c, nullptr) << type;
        const std::set<int> drawn = checkCharacter(*c, sheets, "type " + std::to_string(type));
        // The trailer shows its load whatever it does.
        if(type != 18) {
            EXPECT_TRUE(drawn.count(3) && drawn.count(6)) << "type " << type;
        }
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_GT(mChecked.size(), 1500u);
    EXPECT_EQ(mFaults, eFaults{});
}

// The variants: both settler and sheep sets, both amazons, the transporter
// kinds with the elephant, both growers, the deer hunter, both tower
// archers, every load of the trailer, and the racing horses.
void CharacterMakers::checkEveryVariant() {
    testing::internal::CaptureStdout();
    auto make = [&](int type) { return createCharacter(static_cast<eCharacterType>(type), mBoard.get()); };
    auto check = [&](eCharacter& c, const std::string& name) {
        const std::set<int> drawn = checkCharacter(c, characterKindSheets().at(c.type()), name);
        EXPECT_FALSE(drawn.empty()) << name;
    };
    for(const auto set : {eCharacterSpriteSet::settlers1, eCharacterSpriteSet::settlers2}) {
        const auto c = make(1);
        static_cast<eBasicPatroler&>(*c).setSpriteSet(set);
        check(*c, "settler");
    }
    {
        const auto c = make(8);
        check(*c, "fleeced sheep");
        static_cast<eSheep&>(*c).resourceTaken();
        mChecked.clear();
        check(*c, "shorn sheep");
    }
    for(const bool archer : {false, true}) {
        const auto c = make(50);
        static_cast<eAmazon&>(*c).setArcher(archer);
        check(*c, archer ? "archer amazon" : "spear amazon");
    }
    for(int kind = 0; kind <= 8; kind++) {
        for(const bool elephant : {false, true}) {
            const auto c = make(76);
            c->setAtlantean(elephant);
            static_cast<eCartTransporter&>(*c).setSupport(kind);
            if(kind == 0) static_cast<eCartTransporter&>(*c).setCarried(eResourceType::urchin, 8);
            check(*c, "transporter kind " + std::to_string(kind));
        }
    }
    for(const auto good : {eResourceType::oranges, eResourceType::orichalc, eResourceType::wine}) {
        const auto c = make(76);
        static_cast<eCartTransporter&>(*c).setCarried(good, 4);
        check(*c, "cart of " + std::to_string(static_cast<int>(good)));
    }
    for(const int kind : {0, 1}) {
        const auto c = make(16);
        static_cast<eGrower&>(*c).setGrowerKind(kind);
        check(*c, "grower kind " + std::to_string(kind));
    }
    for(const bool deer : {false, true}) {
        const auto c = make(27);
        static_cast<eHunter&>(*c).setDeerHunter(deer);
        check(*c, deer ? "deer hunter" : "hunter");
    }
    for(const bool atlantean : {false, true}) {
        const auto c = make(43);
        c->setAtlantean(atlantean);
        check(*c, atlantean ? "expansion tower archer" : "tower archer");
    }
    const auto cart = make(76);
    for(const bool quarry : {false, true}) {
        for(const auto& [good, count] : std::vector<std::pair<eResourceType, int>>{
                {eResourceType::none, 0}, {eResourceType::wood, 4}, {eResourceType::wood, 8},
                {eResourceType::marble, 2}, {eResourceType::marble, 4}, {eResourceType::blackMarble, 2},
                {eResourceType::blackMarble, 4}, {eResourceType::sculpture, 1}}) {
            const auto c = make(18);
            auto& trailer = static_cast<eTrailer&>(*c);
            trailer.setQuarryTrailer(quarry);
            static_cast<eCartTransporter&>(*cart).setCarried(good, count);
            trailer.setCart(static_cast<eCartTransporter*>(cart.get()));
            check(*c, "trailer of " + std::to_string(count));
        }
    }
    // Racing horses of the four sheets, running in sixteen headings.
    for(int lane = 0; lane < 4; lane++) {
        for(int k = 0; k < 16; k++) {
            const double a = k * 3.14159265358979 / 8.;
            const auto horse = makeSelfRef<eRacingHorse>(
                    mBoard.get(), lane,
                    std::vector<eMissile::ePoint>{{5., 5., 0.}, {5. + 4. * std::cos(a), 5. + 4. * std::sin(a), 0.}});
            const auto t = horse->texture(mSize);
            EXPECT_NE(t, nullptr) << lane << " " << k;
            if(t) {
                checkSprite(t, {"hippodromeHorse1", "hippodromeHorse2", "hippodromeHorse3", "hippodromeHorse4"},
                            "racing horse " + std::to_string(lane));
            }
        }
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(mFaults, eFaults{});
}

// Every kind, then every variant, in each size.
TEST_P(CharacterMakers, EveryKindAndVariantDrawsFromItsSheets) {
    checkEveryKind();
    mChecked.clear();
    checkEveryVariant();
}

INSTANTIATE_TEST_SUITE_P(EverySize, CharacterMakers, testing::Values(0, 1, 2, 3));
