/*
 * Draws characters of many kinds at fixed action types, orientations and clock times and compares
 * the texture they return with the one expected from the texture sets. The fixture owns the sets
 * and a board; each test first fills the sets it needs, then creates a character, orients it,
 * starts an action at time 0 and moves the clock on before asking for a texture. The expected side
 * is read straight from the filled collections, so a wrong group, direction or frame shows up as a
 * different pointer. Null is a result too, for action types without a sprite, directions out of
 * range and animations that have run out.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/egameboard.h"
#include "characters/boats/etrireme.h"
#include "characters/citizens/ecarttransporter.h"
#include "characters/citizens/egrower.h"
#include "characters/citizens/etrailer.h"
#include "characters/echaracterfactory.h"
#include "characters/echaractersprites.h"
#include "characters/eracinghorse.h"
#include "characters/gods/egod.h"
#include "characters/gods/egodtype.h"
#include "support/charactertestutil.h"
#include "support/texturetestutil.h"

// Sprites are checked by identity: every group of a set is filled with new
// textures of its own, so the texture returned names its group, direction
// and frame.

namespace {
using eSet = eCharacterSpriteSet;

// The size the sprite tests draw at.
constexpr int kSpriteSize = 1;
// Eight frames per collection and a clock of 200 ms after the action type
// was set: frame 10, so a looping animation shows frame 2, a held one
// frame 7, a standing pose frame 0.
constexpr int kSpriteFrames = 8;
// A frame lasts 20 ms, so 200 ms is frame 10. That is past the end of an 8-frame collection on
// purpose of the check: looping gives 10 modulo 8 = 2 and holding stops at 7, so the two cannot be
// confused with each other or with frame 0.
constexpr int kSpriteClock = 200;

// Shared ground for the sprite tests. The characters are locals of the test bodies and get the
// board as a plain pointer, so they are gone before the board and the registry are destroyed.
class SpriteRuleTest : public ::testing::Test {
protected:
    // The tests put in the sprites they draw: no loader cuts sheets over
    // them, in any size.
    SpriteRuleTest() : fBoard(makeCharacterTestBoard(8, 8)) {
        // All four sizes are marked, not just the one drawn at, because the rule test also asks
        // for a texture of size 0 and expects to find nothing there.
        for(int size = 0; size < 4; size++) markCharacterSheetsLoaded(fRegistry.characters(size));
    }

    // Returns a reference, so what a test fills here is the very data the characters draw from.
    eCharacterTextures& texs() { return fRegistry.characters(kSpriteSize); }

    // The texture of group g of a set: frame of the collection of direction
    // d, or of the single collection.
    std::shared_ptr<eTexture> spriteAt(eSet set, int g, int d, int frame) {
        // Yields null both when the direction has no collection and when the frame lies past the
        // end. A caller that expects a real texture must therefore check for null first, or two
        // nulls would compare equal.
        const eSpriteGroup group = texs().group(set, g);
        const eTextureCollection* const coll = group.forDirection(d);
        if(!coll || frame >= coll->size()) return nullptr;
        return coll->getTexture(frame);
    }

    // Sets the action type at time 0 and moves the clock on.
    static void spriteAnimate(eCharacter& c, int actionType, int clock = kSpriteClock) {
        // The order matters: the action type takes its start from the current time, so it is set
        // at 0 and the clock moved afterwards. Set after the clock had moved, the action would
        // have run for 0 ms and show its first frame.
        c.setTime(0);
        c.setActionType(static_cast<eCharacterActionType>(actionType));
        c.setTime(clock);
    }

    eTestTextureRegistry fRegistry;
    std::shared_ptr<eGameBoard> fBoard;
};

// What a case should draw with eight frames at frame 10: none is a null texture, first is frame 0,
// loop frame 2 and hold frame 7. With stand the frame number is the direction itself and the clock
// plays no part.
enum class eSpriteExpect { none, first, loop, hold, stand };

// One row of the rule table: a character type, the set it should draw from, the action type and
// the group expected. Rows that expect nothing carry group -1 or leave the choice to the
// expectation; prepare is empty unless the character needs a setting before it is drawn.
struct eSpriteRuleCase {
    const char* name;
    int type;
    eSet set;
    int actionType;
    int group;
    eSpriteExpect expect;
    std::function<void(eCharacter&)> prepare = {};
};
}

// Runs one table over the character families, since the same action type picks different groups in
// them: 7 is group 0 for a soldier, 2 for an animal and 3 for a bull. A new row needs only a type,
// a set, an action type and the group with its expectation.
TEST_F(SpriteRuleTest, EachFamilyPicksItsGroupByActionType) {
    using E = eSpriteExpect;
    // The cast is unchecked, so this and the next helper may only be used in rows of type 16,
    // which create an eGrower.
    const auto orangeTender = [](eCharacter& c) { static_cast<eGrower&>(c).setGrowerKind(1); };
    const auto otherKind = [](eCharacter& c) { static_cast<eGrower&>(c).setGrowerKind(2); };
    const auto atlantean = [](eCharacter& c) { c.setAtlantean(true); };
    const eSpriteRuleCase cases[] = {
            {"walker initial", 17, eSet::peddler, 0, -1, E::none},
            {"walker stand", 17, eSet::peddler, 1, 0, E::first},
            {"walker type 2", 17, eSet::peddler, 2, -1, E::none},
            {"walker walk", 17, eSet::peddler, 3, 0, E::loop},
            {"walker 4", 17, eSet::peddler, 4, 0, E::loop},
            {"walker 5", 17, eSet::peddler, 5, -1, E::none},
            {"walker die", 17, eSet::peddler, 6, 1, E::hold},
            {"walker carry", 17, eSet::peddler, 14, 0, E::loop},
            {"watchman fight", 38, eSet::watchman, 5, 2, E::loop},
            {"soldier stand", 45, eSet::hoplite, 1, 0, E::first},
            {"soldier 7", 45, eSet::hoplite, 7, 0, E::loop},
            {"soldier fight", 45, eSet::hoplite, 4, 2, E::loop},
            {"soldier die", 45, eSet::hoplite, 6, 1, E::hold},
            {"soldier 2", 45, eSet::hoplite, 2, -1, E::none},
            {"chariot 17", 64, eSet::egyptianChariot, 17, 2, E::loop},
            {"chariot 7", 64, eSet::egyptianChariot, 7, 2, E::loop},
            {"chariot die 16", 64, eSet::egyptianChariot, 16, 1, E::hold},
            {"ares warrior 18", 51, eSet::aresWarrior, 18, 2, E::loop},
            {"rock thrower 4", 44, eSet::rockThrower, 4, 2, E::loop},
            {"rock thrower 5", 44, eSet::rockThrower, 5, 3, E::loop},
            {"greek rock thrower 7", 72, eSet::greekRockThrower, 7, 0, E::loop},
            {"archer 2", 43, eSet::archer, 2, 0, E::first},
            {"archer 7", 43, eSet::archer, 7, 2, E::loop},
            {"archer 19", 43, eSet::archer, 19, 3, E::loop},
            {"atlantean archer", 43, eSet::koralithTowerArcher, 4, 2, E::loop, atlantean},
            {"artisan 20", 26, eSet::artisan, 20, 2, E::loop},
            {"artisan 21", 26, eSet::artisan, 21, 3, E::loop},
            {"artisan 4", 26, eSet::artisan, 4, 3, E::loop},
            {"animal idle", 3, eSet::boar, 2, 3, E::loop},
            {"animal 7", 3, eSet::boar, 7, 2, E::loop},
            {"animal 14", 5, eSet::wolf, 14, 0, E::loop},
            {"horse stand", 14, eSet::horse, 1, 2, E::loop},
            {"horse walk", 14, eSet::horse, 3, 0, E::loop},
            {"horse die", 14, eSet::horse, 6, 1, E::hold},
            {"calf stand", 10, eSet::cattle1, 1, 2, E::loop},
            {"grown cattle 5", 12, eSet::cattle3, 5, -1, E::none},
            {"bull stand", 13, eSet::bull, 2, 2, E::loop},
            {"bull fight", 13, eSet::bull, 5, 3, E::loop},
            {"bull 7", 13, eSet::bull, 7, 3, E::loop},
            {"fire fighter carry", 40, eSet::fireFighter, 14, 2, E::loop},
            {"fire fighter 7", 40, eSet::fireFighter, 7, 0, E::loop},
            {"collector work", 21, eSet::lumberjack, 4, 3, E::loop},
            {"collector carry", 22, eSet::bronzeMiner, 14, 2, E::loop},
            {"collector 7", 27, eSet::hunter, 7, 3, E::loop},
            {"shepherd groom", 6, eSet::shepherd, 4, 4, E::loop},
            {"goatherd collect", 7, eSet::goatherd, 7, 3, E::loop},
            {"goatherd carry", 7, eSet::goatherd, 14, 2, E::loop},
            {"grower 8", 16, eSet::grower, 8, 2, E::loop},
            {"grower 9", 16, eSet::grower, 9, 3, E::loop},
            {"grower 11", 16, eSet::grower, 11, 4, E::loop},
            {"grower 12", 16, eSet::grower, 12, 5, E::loop},
            {"orange tender 10", 16, eSet::orangeTender, 10, 2, E::loop, orangeTender},
            {"orange tender 13", 16, eSet::orangeTender, 13, 3, E::loop, orangeTender},
            {"grower of kind 2", 16, eSet::grower, 3, -1, E::none, otherKind},
            {"urchin 7", 78, eSet::urchinGatherer, 7, 1, E::loop},
            {"urchin 22", 78, eSet::urchinGatherer, 22, 3, E::loop},
            {"urchin die", 78, eSet::urchinGatherer, 6, 4, E::hold},
            {"boat stand", 122, eSet::enemyBoat, 1, 0, E::stand},
            {"boat sail", 80, eSet::tradeBoat, 14, 1, E::loop},
            {"boat sink", 121, eSet::trireme, 6, 2, E::hold},
            {"fishing boat 7", 79, eSet::fishingBoat, 7, 2, E::loop},
            {"fishing boat sink", 79, eSet::fishingBoat, 6, 3, E::hold},
            {"hero 5", 112, eSet::achilles, 5, 2, E::loop},
            {"hero die 16", 115, eSet::heracles, 16, 1, E::hold},
            {"hero 15", 119, eSet::theseus, 15, -1, E::none},
            {"monster 5", 103, eSet::hydra, 5, 3, E::hold},
            {"monster 17", 101, eSet::harpie, 17, 2, E::loop},
            {"water monster 5", 104, eSet::kraken, 5, 3, E::loop},
            {"water monster die", 108, eSet::scylla, 6, 1, E::hold},
    };
    // Direction 3 differs from frames 0, 2 and 7, so a standing boat that shows the frame of its
    // direction cannot pass for a first, looping or held frame.
    const int d = 3;
    std::set<eSet> filled;
    for(const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Several rows share a set, so it is filled only when first met; insert reports true just
        // that once. The expected texture is looked up after this step, when the set has its
        // frames.
        if(filled.insert(k.set).second) fillCharacterSet(texs(), k.set, kSpriteFrames);
        const auto c = createCharacter(static_cast<eCharacterType>(k.type), fBoard.get());
        ASSERT_TRUE(c);
        if(k.prepare) k.prepare(*c);
        c->setOrientation(d);
        spriteAnimate(*c, k.actionType);
        std::shared_ptr<eTexture> expected;
        switch(k.expect) {
        case E::none: break;
        case E::first: expected = spriteAt(k.set, k.group, d, 0); break;
        case E::loop: expected = spriteAt(k.set, k.group, d, 2); break;
        case E::hold: expected = spriteAt(k.set, k.group, d, 7); break;
        // A standing boat has one collection with a frame per direction, so d is passed a second
        // time as the frame: direction 3 expects frame 3, even though the clock stands at frame
        // 10.
        case E::stand: expected = spriteAt(k.set, k.group, d, d); break;
        }
        // Guards the comparison below. Without it a row with a wrong group number would expect
        // null and pass whenever the character also drew nothing.
        ASSERT_EQ(k.expect == E::none, expected == nullptr);
        EXPECT_EQ(c->texture(kSpriteSize), expected);
        // Another size holds nothing.
        EXPECT_EQ(c->texture(0), nullptr);
    }
}

// Tests the frame arithmetic alone, with a collection passed in directly. The action starts at a
// time other than 0, so the result depends on the start being subtracted.
TEST_F(SpriteRuleTest, FrameFollowsTheAnimationClock) {
    const auto c = makeWalker(*fBoard);
    eTextureCollection coll;
    fillTextureCollection(coll, 8);
    c->setTime(800);
    c->setActionType(eCharacterActionType::stand); // actionStart 40
    // Frame 50 less the start at 40 leaves 10 elapsed frames, two more than the collection holds.
    c->setTime(1000);
    ASSERT_EQ(c->actionStart(), 40);
    // Looping wraps 10 to 2; the next call, without looping, stops at the last frame, 7. With the
    // last flag set, an animation that has run past its end gives no texture instead of holding.
    EXPECT_EQ(c->animationTexture(&coll, true, false, false), coll.getTexture(2));
    EXPECT_EQ(c->animationTexture(&coll, false, false, false), coll.getTexture(7));
    EXPECT_EQ(c->animationTexture(&coll, false, false, true), nullptr);
    // Backwards it holds on its first frame.
    EXPECT_EQ(c->animationTexture(&coll, false, true, false), coll.getTexture(0));
    // An empty collection has no frame to wrap to or hold, and a missing one has no size to ask
    // for. Both must give null, even when looping.
    eTextureCollection empty;
    EXPECT_EQ(c->animationTexture(&empty, true, false, false), nullptr);
    EXPECT_EQ(c->animationTexture(nullptr, true, false, false), nullptr);
}

// The action plays forwards for one pass and backwards for the next, so its period is twice the
// number of frames. The frame numbers are recovered from the textures and compared as one
// sequence.
TEST_F(SpriteRuleTest, FireFighterFightsFireBackAndForth) {
    const auto f = createCharacter(eCharacterType::fireFighter, fBoard.get());
    fillTextureList(texs().fireFighter.work, 4);
    f->setOrientation(2);
    spriteAnimate(*f, 4, 0);
    std::vector<int> frames;
    for(int step = 0; step < 9; step++) {
        // Each step is exactly one frame. The action type is set once before the loop and not
        // again, as that would start the animation anew.
        f->setTime(step * 20);
        const auto t = f->texture(kSpriteSize);
        // Stays -1 when the texture is none of the four, which matches no expected entry and so
        // fails the comparison.
        int frame = -1;
        for(int i = 0; i < 4; i++) {
            if(texs().fireFighter.work[2].getTexture(i) == t) frame = i;
        }
        frames.push_back(frame);
    }
    // Steps 0 to 3 count up. From step 4 the frame is (8 - step) modulo 4: step 4 gives 0, step 5
    // gives 3, step 7 gives 1, and step 8 is back at 0.
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 0, 3, 2, 1, 0}));
}

TEST_F(SpriteRuleTest, CarryingWithoutACarryingAnimationWalks) {
    // The marble miner's set has no carrying group; the herders' may lack one.
    for(const auto& [type, set] : {std::pair{eCharacterType::marbleMiner, eSet::marbleMiner},
                                   std::pair{eCharacterType::shepherd, eSet::shepherd}}) {
        // The group gives its list read-only, while filling needs to write, hence the cast. Only
        // group 0 is filled, so the shepherd's carrying group stays empty and the fallback to
        // walking is what gets drawn.
        auto& walk = const_cast<std::vector<eTextureCollection>&>(*texs().group(set, 0).list);
        fillTextureList(walk, kSpriteFrames);
        const auto c = createCharacter(type, fBoard.get());
        c->setOrientation(5);
        spriteAnimate(*c, 14);
        EXPECT_EQ(c->texture(kSpriteSize), spriteAt(set, 0, 5, 2));
    }
}

// Orientations run from 0 to 7 for these characters. Values beyond that must give null where the
// direction selects a collection or a frame, and make no difference where the animation has a
// single collection.
TEST_F(SpriteRuleTest, DamagedOrientationDrawsNothing) {
    fillCharacterSet(texs(), eSet::peddler, kSpriteFrames);
    fillCharacterSet(texs(), eSet::enemyBoat, kSpriteFrames);
    fillCharacterSet(texs(), eSet::cart, kSpriteFrames);
    fillCharacterSet(texs(), eSet::trailer, kSpriteFrames);
    // The types cover both uses of the direction: a walker picks a collection by it, while the
    // standing boat of type 122 picks a frame, and frame 9 is past the end of eight.
    for(const int type : {17, 122, 18}) {
        const auto c = createCharacter(static_cast<eCharacterType>(type), fBoard.get());
        c->setOrientation(9);
        spriteAnimate(*c, type == 18 ? 3 : 1);
        EXPECT_EQ(c->texture(kSpriteSize), nullptr) << type;
    }
    const auto carter = makeCartTransporter(fBoard.get());
    // The overlay looks up its own texture by direction, so it needs the same range check as the
    // character's body.
    carter->setOrientation(12);
    carter->setActionType(eCharacterActionType::walk);
    EXPECT_EQ(carter->overlay(kSpriteSize).texture, nullptr);
    // A dying walker's one collection does not depend on the direction.
    const auto w = createCharacter(eCharacterType::peddler, fBoard.get());
    w->setOrientation(9);
    spriteAnimate(*w, 6);
    // Direction 0 is only a filler here, as group 1 is a single collection. The death at frame 10
    // is held on frame 7.
    EXPECT_EQ(w->texture(kSpriteSize), spriteAt(eSet::peddler, 1, 0, 7));
    // Nor a dying water monster's, whatever its orientation.
    fillCharacterSet(texs(), eSet::scylla, kSpriteFrames);
    const auto m = createCharacter(eCharacterType::scylla, fBoard.get());
    for(const int o : {0, 5, 9}) {
        m->setOrientation(o);
        spriteAnimate(*m, 6);
        EXPECT_EQ(m->texture(kSpriteSize), texs().scylla.die.getTexture(7)) << o;
    }
}

// The frame comes from the direction as seen on screen, not from the orientation alone. A quarter
// turn of the board adds two of the eight directions, so orientation 3 at rotation 1 shows frame
// 5; the clock would have given 2.
TEST_F(SpriteRuleTest, StandingBoatShowsTheFrameOfItsViewedDirection) {
    fillCharacterSet(texs(), eSet::tradeBoat, kSpriteFrames);
    const auto b = createCharacter(eCharacterType::tradeBoat, fBoard.get());
    b->setOrientation(3);
    spriteAnimate(*b, 1);
    fBoard->setRotation(1);
    EXPECT_EQ(b->texture(kSpriteSize), texs().tradeBoat.stand.getTexture(5));
    fBoard->setRotation(0);
}

// Action types 0, 1 and 6, which for a walker mean nothing, the first frame and a held death, must
// all loop the running animation here: frame 2 of direction 6.
TEST_F(SpriteRuleTest, ChariotFollowerAlwaysRunsItsDirection) {
    fillTextureList(texs().chariot, kSpriteFrames);
    const auto c = createCharacter(eCharacterType::chariot, fBoard.get());
    c->setOrientation(6);
    for(const int at : {0, 1, 6}) {
        spriteAnimate(*c, at);
        EXPECT_EQ(c->texture(kSpriteSize), texs().chariot[6].getTexture(2)) << at;
    }
}

// The overlay is drawn apart from the hull and moves differently: the hull's sinking runs forwards
// and holds on frame 7, while the overlay's starts at 7 and ends on 0.
TEST_F(SpriteRuleTest, TriremeOverlayPlaysItsSinkingBackwardsAndHolds) {
    fillCharacterSet(texs(), eSet::triremeOverlay, kSpriteFrames);
    const auto t = createCharacter(eCharacterType::trireme, fBoard.get());
    EXPECT_TRUE(t->hasOverlay());
    t->setOrientation(1);
    const auto& o = texs().triremeOverlay;
    // The rows copy their textures when the table is built, so the set must be filled before this
    // point. Sinking shows 7 less the elapsed frames: 40 ms is two frames and gives 5, and 400 ms
    // is twenty and stops at 0. Standing, type 1, plays the walking group.
    const struct {
        int actionType;
        int clock;
        std::shared_ptr<eTexture> expected;
    } cases[] = {
            {6, 0, o.die[1].getTexture(7)},   {6, 40, o.die[1].getTexture(5)},
            {6, 400, o.die[1].getTexture(0)}, {4, 200, o.fight[1].getTexture(2)},
            {5, 20, o.fight[1].getTexture(1)}, {3, 200, o.walk[1].getTexture(2)},
            {1, 20, o.walk[1].getTexture(1)},
    };
    for(const auto& k : cases) {
        spriteAnimate(*t, k.actionType, k.clock);
        const eCharacter::eOverlay overlay = t->overlay(kSpriteSize);
        EXPECT_EQ(overlay.texture, k.expected) << k.actionType << " " << k.clock;
        EXPECT_EQ(overlay.x, 0.);
        EXPECT_EQ(overlay.y, 0.);
        EXPECT_FALSE(overlay.flag);
    }
}

// The lane picks the horse's set and the heading on screen picks one of sixteen directions, twice
// as many as other characters have.
TEST_F(SpriteRuleTest, RacingHorseHeadingPicksOneOfSixteenDirections) {
    for(const eSet s : {eSet::hippodromeHorse1, eSet::hippodromeHorse2, eSet::hippodromeHorse3,
                        eSet::hippodromeHorse4}) {
        auto& run = const_cast<std::vector<eTextureCollection>&>(*texs().group(s, 0).list);
        // Sixteen directions of 13 frames each, in place of the usual eight directions.
        fillTextureList(run, 13, 16);
    }
    // From (0, 0) towards (0, -1): the heading is 270 degrees.
    const std::vector<eMissile::ePoint> path{{0, 0, 0}, {0, -1, 0}};
    // The angle is the heading less a base that falls by 90 degrees with each board rotation: 225,
    // 135, 45, then 315. For rotation 1, 270 - 135 = 135, and 135 / 22.5 - 1 = 5. Rotation 3 gives
    // -45, so -3, which wraps to 13. The sets repeat every four lanes: lane 5 uses the second and
    // lane 6 the third.
    const struct {
        int lane;
        int rotation;
        eSet set;
        int direction;
    } cases[] = {
            {0, 0, eSet::hippodromeHorse1, 1},  // round(45 / 22.5) - 1
            {5, 1, eSet::hippodromeHorse2, 5},  // base 135
            {6, 2, eSet::hippodromeHorse3, 9},  // base 45
            {3, 3, eSet::hippodromeHorse4, 13}, // base 315: -2 - 1 taken modulo 16
    };
    for(const auto& k : cases) {
        const auto horse = makeSelfRef<eRacingHorse>(fBoard.get(), k.lane, path);
        // Every direction in the table is worked out from 270 degrees, so a different heading
        // stops the test here and not in a misleading texture mismatch.
        ASSERT_DOUBLE_EQ(horse->heading(), 270.);
        fBoard->setRotation(k.rotation);
        const auto& coll = (*texs().group(k.set, 0).list)[static_cast<size_t>(k.direction)];
        EXPECT_EQ(horse->texture(kSpriteSize), coll.getTexture(0)) << k.lane;
    }
    fBoard->setRotation(0);
    // Five frames per 20 ms of its clock.
    const auto horse = makeSelfRef<eRacingHorse>(fBoard.get(), 0, path);
    // The horse runs on its own clock, so it is advanced with incTime and no action type is set.
    // One 20 ms step moves it from frame 0 to frame 5.
    horse->incTime(20);
    EXPECT_EQ(horse->texture(kSpriteSize), texs().hippodromeHorse1.run[1].getTexture(5));
    // A negative lane belongs to no set and must draw nothing, not wrap round to one of the four.
    const auto lost = makeSelfRef<eRacingHorse>(fBoard.get(), -1, path);
    EXPECT_EQ(lost->texture(kSpriteSize), nullptr);
}

// Gods share a scheme for walking and fighting but differ in how they act, appear and vanish. Four
// of them cover the variants, each checked at chosen times in its animations.
TEST_F(SpriteRuleTest, GodsAppearFightAndActFromTheirSets) {
    // The gods' textures are kept per size in eGameTextures, apart from the character sets that
    // the fixture's registry gives out.
    auto& gods = eGameTextures::godTextures[kSpriteSize];
    // The lists are filled here by hand: marked loaded, so that the gods'
    // own loaders do not cut their sheets into them as well.
    gods.aphroditeLoaded = gods.apolloLoaded = gods.dionysusLoaded = gods.hermesLoaded = true;
    for(auto* list : {&gods.aphroditeWalk, &gods.aphroditeFight, &gods.apolloWalk,
                      &gods.apolloFight, &gods.apolloAct, &gods.dionysusWalk,
                      &gods.dionysusFight, &gods.hermesWalk, &gods.hermesFight,
                      &gods.hermesRun}) {
        fillTextureList(*list, kSpriteFrames);
    }
    // Appearing and disappearing use a single collection, so the orientation of 4 set below has no
    // effect on them.
    for(auto* coll : {&gods.aphroditeAppear, &gods.apolloAppear, &gods.dionysusAppear,
                      &gods.dionysusDisappear}) {
        fillTextureCollection(*coll, kSpriteFrames);
    }
    const auto basic = createGod(eGodType::aphrodite, fBoard.get());
    const auto extended = createGod(eGodType::apollo, fBoard.get());
    const auto dionysus = createGod(eGodType::dionysus, fBoard.get());
    const auto hermes = createGod(eGodType::hermes, fBoard.get());
    for(const auto& g : {basic, extended, dionysus, hermes}) g->setOrientation(4);
    // Vanishing without a sheet of its own plays the appearing one backwards: 40 ms gives 7 - 2 =
    // 5, and it holds on 0. Dionysus has both sheets and appears by playing the disappearing one
    // backwards. An appearance that has ended gives null, as at 200 ms, frame 10 of 8. Hermes
    // loops his run instead, and a god without acting frames holds the last fighting frame.
    const struct {
        const char* name;
        std::shared_ptr<eCharacter> god;
        int actionType;
        int clock;
        std::shared_ptr<eTexture> expected;
    } cases[] = {
            {"still", basic, 1, 200, gods.aphroditeWalk[4].getTexture(0)},
            {"walk", extended, 14, 200, gods.apolloWalk[4].getTexture(2)},
            {"fight", basic, 4, 200, gods.aphroditeFight[4].getTexture(2)},
            {"strike", basic, 7, 200, gods.aphroditeFight[4].getTexture(7)},
            {"basic act", basic, 17, 200, gods.aphroditeFight[4].getTexture(7)},
            {"extended act", extended, 17, 200, gods.apolloAct[4].getTexture(7)},
            {"extended act begins", extended, 18, 20, gods.apolloAct[4].getTexture(1)},
            {"appear", basic, 6, 60, gods.aphroditeAppear.getTexture(3)},
            {"appeared", basic, 16, 200, nullptr},
            {"vanish", extended, 15, 40, gods.apolloAppear.getTexture(5)},
            {"vanished", extended, 15, 400, gods.apolloAppear.getTexture(0)},
            {"dionysus disappears", dionysus, 15, 400, gods.dionysusDisappear.getTexture(7)},
            {"dionysus appears", dionysus, 16, 40, gods.dionysusDisappear.getTexture(5)},
            {"dionysus appeared", dionysus, 16, 200, nullptr},
            {"dionysus dies", dionysus, 6, 20, gods.dionysusAppear.getTexture(1)},
            {"hermes runs in", hermes, 6, 200, gods.hermesRun[4].getTexture(2)},
            {"hermes runs off", hermes, 15, 20, gods.hermesRun[4].getTexture(1)},
            {"unlisted", hermes, 2, 20, nullptr},
    };
    for(const auto& k : cases) {
        spriteAnimate(*k.god, k.actionType, k.clock);
        EXPECT_EQ(k.god->texture(kSpriteSize), k.expected) << k.name;
    }
    // 8 is the first orientation past the valid range, so even walking, which has frames for the
    // others, gives null.
    basic->setOrientation(8);
    spriteAnimate(*basic, 3);
    EXPECT_EQ(basic->texture(kSpriteSize), nullptr);
}
