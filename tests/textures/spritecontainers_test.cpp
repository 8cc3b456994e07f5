/*
 * Exercises the sprite containers for characters, gods and effects, and the registry that fills
 * them size by size. The fixture hooks a static observer on eCharacterTextures, so each character
 * sheet that gets cut leaves its name and tile height in two file-level vectors. The tests call
 * loaders, then compare those vectors and the containers' loaded flags with what should have
 * happened. The later tests go through eGameTextures and createCharacter, where currentSettings
 * decides which of the four sizes receive a sheet.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/echaracterfactory.h"
#include "characters/gods/egodtype.h"
#include "support/charactertestutil.h"
#include "support/texturetestutil.h"
#include "textures/echaractertextures.h"
#include "textures/eeffecttextures.h"
#include "textures/egametextures.h"
#include "textures/egodtextures.h"

namespace {
// The sheets cut, as reported to the loaders' observer.
std::vector<std::string> gContainerSheetsCut;
// Grows in step with gContainerSheetsCut: entry i is the tile height of the container that cut
// sheet i.
std::vector<int> gContainerSheetHeights;

// Has to be a plain function because the observer is set from its address, which is why the
// results go into file-level vectors and not into the fixture.
void recordContainerSheet(const eCharacterTextures& t, const char* sheet) {
    gContainerSheetsCut.push_back(sheet);
    gContainerSheetHeights.push_back(t.tileHeight);
}

// The vectors and the observer outlive a single test, so the fixture resets them around every test
// that uses it.
class SpriteContainerTest : public ::testing::Test {
protected:
    SpriteContainerTest() {
        gContainerSheetsCut.clear();
        gContainerSheetHeights.clear();
        // Set after the vectors are cleared, so a test starts from an empty record.
        eCharacterTextures::sheetLoadObserver = &recordContainerSheet;
    }
    // Unhooks the observer so that sheets cut by tests outside this fixture are not recorded here.
    ~SpriteContainerTest() override { eCharacterTextures::sheetLoadObserver = nullptr; }
};

// A made-up non-null address. These tests only compare it, to tell a bound renderer from a null
// one, so it must not reach code that draws with it.
SDL_Renderer* fakeRenderer() { return reinterpret_cast<SDL_Renderer*>(0x40); }
}

// Looks at members at several depths, such as peddler.die, cart.empty and banners.koralithTops,
// because each nested collection has to be given the renderer too.
TEST_F(SpriteContainerTest, NewContainersHoldNothingAndBindTheirRenderer) {
    const eCharacterTextures c(60, 30, fakeRenderer());
    EXPECT_EQ(c.tileWidth, 60);
    EXPECT_EQ(c.tileHeight, 30);
    EXPECT_FALSE(c.peddlerLoaded);
    EXPECT_FALSE(c.hippodromeHorse1Loaded);
    EXPECT_TRUE(c.peddler.walk.empty());
    EXPECT_EQ(c.peddler.die.renderer(), fakeRenderer());
    EXPECT_EQ(c.trailer.blackMarble2.renderer(), fakeRenderer());
    EXPECT_EQ(c.cart.empty.renderer(), fakeRenderer());
    EXPECT_EQ(c.banners.koralithTops.renderer(), fakeRenderer());

    const eGodTextures g(90, 45, fakeRenderer());
    EXPECT_EQ(g.tileHeight, 45);
    EXPECT_FALSE(g.teskLoaded);
    EXPECT_EQ(g.dionysusDisappear.renderer(), fakeRenderer());
    EXPECT_TRUE(g.hermesRun.empty());

    const eEffectTextures e(120, 60, fakeRenderer());
    EXPECT_EQ(e.tileWidth, 120);
    EXPECT_FALSE(e.dustLoaded);
    EXPECT_EQ(e.wave.renderer(), fakeRenderer());
    EXPECT_TRUE(e.lava.empty());
}

// Calls each loader twice and expects one set of cuts, in the listed order. The second call finds
// the loaded flag set and does nothing.
TEST_F(SpriteContainerTest, LoadersRunOnceAndSomeRunOthers) {
    eCharacterTextures c(60, 30, nullptr);
    c.loadPeddler();
    c.loadPeddler();
    EXPECT_TRUE(c.peddlerLoaded);
    EXPECT_EQ(gContainerSheetsCut, std::vector<std::string>{"peddler"});

    // Pairs a loader with all the sheets it must cut, its own first. loadCattle1, for example,
    // brings cattle2 and cattle3 with it.
    const struct {
        void (eCharacterTextures::*loader)();
        std::vector<std::string> sheets;
    } cases[] = {
            {&eCharacterTextures::loadSettlers1, {"settlers1", "settlers2"}},
            {&eCharacterTextures::loadFleecedSheep, {"fleecedSheep", "nudeSheep"}},
            {&eCharacterTextures::loadCattle1, {"cattle1", "cattle2", "cattle3"}},
            {&eCharacterTextures::loadTrailer, {"trailer", "blackMarbleTrailer"}},
            {&eCharacterTextures::loadCart, {"cart", "orangesCart", "orichalcCart"}},
            {&eCharacterTextures::loadGrower, {"grower", "orangeTender"}},
            {&eCharacterTextures::loadHunter, {"hunter", "deerHunter"}},
            {&eCharacterTextures::loadHippodromeHorse1,
             {"hippodromeHorse1", "hippodromeHorse2", "hippodromeHorse3", "hippodromeHorse4"}},
    };
    for(const auto& k : cases) {
        // The container is shared by all cases, so only the record is cleared. A case would come
        // up short if an earlier one had already cut one of its sheets.
        gContainerSheetsCut.clear();
        (c.*k.loader)();
        (c.*k.loader)();
        EXPECT_EQ(gContainerSheetsCut, k.sheets);
    }
    EXPECT_TRUE(c.blackMarbleTrailerLoaded);
    EXPECT_TRUE(c.deerHunterLoaded);
    // A sheet that another loader already ran is not cut again.
    gContainerSheetsCut.clear();
    // loadHunter and loadCart ran in the cases above and took these two sheets with them, so both
    // calls must leave the record empty.
    c.loadDeerHunter();
    c.loadOrangesCart();
    EXPECT_TRUE(gContainerSheetsCut.empty());
}

TEST_F(SpriteContainerTest, EverySetHasItsLoader) {
    eCharacterTextures c(60, 30, nullptr);
    // Walks the enum's values from 0 up to hippodromeHorse4. A set added after that one is not
    // covered until this bound moves.
    for(int s = 0; s <= static_cast<int>(eCharacterSpriteSet::hippodromeHorse4); s++) {
        // A new container for each set, since a shared one would skip the sheets that an earlier
        // set had already brought in.
        eCharacterTextures fresh(60, 30, nullptr);
        gContainerSheetsCut.clear();
        fresh.loadSet(static_cast<eCharacterSpriteSet>(s));
        EXPECT_FALSE(gContainerSheetsCut.empty()) << "set " << s;
    }
    // Asking for a later sheet of a family must run the family's first loader: nudeSheep sets
    // fleecedSheepLoaded, and cattle3 sets cattle1Loaded.
    c.loadSet(eCharacterSpriteSet::nudeSheep);
    c.loadSet(eCharacterSpriteSet::cattle3);
    c.loadSet(eCharacterSpriteSet::settlers2);
    c.loadSet(eCharacterSpriteSet::hippodromeHorse3);
    c.loadSet(eCharacterSpriteSet::none);
    EXPECT_TRUE(c.fleecedSheepLoaded);
    EXPECT_TRUE(c.cattle1Loaded);
    EXPECT_TRUE(c.settlers1Loaded);
    EXPECT_TRUE(c.hippodromeHorse1Loaded);
}

// Checks by address that an index into a set picks the right member. Reordering a record's members
// would shift these indices and show up here.
TEST_F(SpriteContainerTest, GroupsAreTheRecordMembersInOrder) {
    const eCharacterTextures c(60, 30, nullptr);
    using S = eCharacterSpriteSet;
    const struct {
        S set;
        int index;
        const void* member;
    } cases[] = {
            {S::peddler, 0, &c.peddler.walk},
            {S::peddler, 1, &c.peddler.die},
            {S::fireFighter, 2, &c.fireFighter.carry},
            {S::fireFighter, 3, &c.fireFighter.work},
            {S::shepherd, 3, &c.shepherd.collect},
            {S::shepherd, 4, &c.shepherd.groom},
            {S::urchinGatherer, 1, &c.urchinGatherer.gather},
            {S::urchinGatherer, 4, &c.urchinGatherer.die},
            {S::bull, 2, &c.bull.idle},
            {S::bull, 3, &c.bull.fight},
            {S::grower, 5, &c.grower.harvestOliveTree},
            {S::trireme, 0, &c.trireme.stand},
            {S::kraken, 1, &c.kraken.die},
            {S::chariotKoralith, 1, &c.chariotKoralith.die},
            {S::chariot, 0, &c.chariot},
            {S::hippodromeHorse2, 0, &c.hippodromeHorse2.run},
    };
    for(const auto& k : cases) {
        const eSpriteGroup g = c.group(k.set, k.index);
        // A group points either to a list of collections or to a single collection, so the address
        // to compare comes from whichever pointer is set.
        const void* const found = g.list ? static_cast<const void*>(g.list)
                                         : static_cast<const void*>(g.collection);
        EXPECT_EQ(found, k.member) << static_cast<int>(k.set) << " " << k.index;
    }
    // An index past the last member, a negative index and the set none all give an empty group.
    EXPECT_TRUE(c.group(S::peddler, 2).empty());
    EXPECT_TRUE(c.group(S::chariot, 1).empty());
    EXPECT_TRUE(c.group(S::none, 0).empty());
    EXPECT_TRUE(c.group(S::peddler, -1).empty());
}

TEST_F(SpriteContainerTest, GroupDirectionsStayInsideTheList) {
    std::vector<eTextureCollection> list;
    fillTextureList(list, 2);
    eTextureCollection single;
    const eSpriteGroup directional{&list, nullptr};
    // The list holds one entry for each of eight directions, so 7 is the last valid one, and 8 and
    // -1 give null.
    EXPECT_EQ(directional.forDirection(7), &list[7]);
    EXPECT_EQ(directional.forDirection(8), nullptr);
    EXPECT_EQ(directional.forDirection(-1), nullptr);
    // A group with a single collection has no directions to choose from and returns it even for
    // 12.
    EXPECT_EQ((eSpriteGroup{nullptr, &single}).forDirection(12), &single);
    EXPECT_TRUE((eSpriteGroup{}).empty());
}

TEST_F(SpriteContainerTest, GodSetsAndLoaders) {
    eGodTextures g(60, 30, nullptr);
    const eGodSpriteSet apollo = g.godSet(eGodType::apollo);
    EXPECT_EQ(apollo.walk, &g.apolloWalk);
    EXPECT_EQ(apollo.appear, &g.apolloAppear);
    EXPECT_EQ(apollo.fight, &g.apolloFight);
    // The fourth action is a list for some gods and a single collection for others. Apollo and
    // hermes fill fourthList, dionysus fills fourthCollection, and ares leaves both null.
    EXPECT_EQ(apollo.fourthList, &g.apolloAct);
    EXPECT_EQ(g.godSet(eGodType::dionysus).fourthCollection, &g.dionysusDisappear);
    EXPECT_EQ(g.godSet(eGodType::hermes).fourthList, &g.hermesRun);
    const eGodSpriteSet ares = g.godSet(eGodType::ares);
    EXPECT_EQ(ares.fourthList, nullptr);
    EXPECT_EQ(ares.fourthCollection, nullptr);
    EXPECT_EQ(g.godSet(static_cast<eGodType>(14)).walk, nullptr);
    g.loadGod(eGodType::koralith);
    // A value outside the enum must be ignored, without loading some other god.
    g.loadGod(static_cast<eGodType>(-1));
    EXPECT_TRUE(g.koralithLoaded);
    EXPECT_FALSE(g.teskLoaded);
}

TEST_F(SpriteContainerTest, RegistryLoadsInTheEnabledSizesOnly) {
    // Nothing to load into before the registry holds its containers.
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::boar);
    eGameTextures::loadAres();
    EXPECT_TRUE(gContainerSheetsCut.empty());

    // From here on the registry has containers, so the same calls that did nothing above now cut
    // sheets.
    eTestTextureRegistry registry;
    currentSettings = eSettings();
    currentSettings.tinyTextures = false;
    currentSettings.largeTextures = false;
    // With tiny and large off, sizes 1 and 2 remain. Five calls still give two cuts, one at height
    // 30 and one at 45.
    for(int i = 0; i < 5; i++) eGameTextures::loadCharacterSheet(eCharacterSpriteSet::boar);
    EXPECT_EQ(gContainerSheetsCut, (std::vector<std::string>{"boar", "boar"}));
    EXPECT_EQ(gContainerSheetHeights, (std::vector<int>{30, 45}));
    EXPECT_FALSE(registry.characters(0).boarLoaded);
    EXPECT_TRUE(registry.characters(2).boarLoaded);

    eGameTextures::loadCattle();
    EXPECT_TRUE(registry.characters(1).cattle1Loaded);
    eGameTextures::loadAres();
    EXPECT_TRUE(eGameTextures::godTextures[1].aresLoaded);
    EXPECT_FALSE(eGameTextures::godTextures[3].aresLoaded);
    eGameTextures::loadGodRedMissile();
    EXPECT_TRUE(eGameTextures::effectTextures[2].godRedMissileLoaded);
    EXPECT_FALSE(eGameTextures::effectTextures[0].godRedMissileLoaded);
    // A size switched on later gets the sheet at the next call.
    currentSettings.largeTextures = true;
    // Sizes 1 and 2 already have the boar, so this call adds one cut, for size 3.
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::boar);
    EXPECT_TRUE(registry.characters(3).boarLoaded);
    // Two boars, three cattle sheets in each of two sizes, one boar more.
    EXPECT_EQ(gContainerSheetsCut.size(), 9u);
}

TEST_F(SpriteContainerTest, SheetsLoadOncePerSizeHoweverManyCharactersAreMade) {
    eTestTextureRegistry registry;
    currentSettings = eSettings();
    // Leaves heights 15, 45 and 60 enabled, so each sheet is expected three times.
    currentSettings.smallTextures = false;
    const auto board = makeCharacterTestBoard(4, 4);
    for(int i = 0; i < 6; i++) {
        createCharacter(eCharacterType::boar, board.get());
        createCharacter(eCharacterType::hoplite, board.get());
    }
    EXPECT_EQ(gContainerSheetsCut,
              (std::vector<std::string>{"boar", "boar", "boar", "hoplite", "hoplite", "hoplite"}));
    EXPECT_EQ(gContainerSheetHeights, (std::vector<int>{15, 45, 60, 15, 45, 60}));
    // A bull's sheet waits until it is first drawn.
    gContainerSheetsCut.clear();
    // Making a bull loads the cattle sheets in the enabled sizes, but not the bull's own sheet.
    const auto bull = createCharacter(eCharacterType::bull, board.get());
    EXPECT_EQ(gContainerSheetsCut.size(), 9u); // the three cattle sheets in three sizes
    EXPECT_FALSE(registry.characters(0).bullLoaded);
    // Drawing is what triggers the bull's load. Afterwards sizes 0 and 3 have the sheet, while
    // size 1, which is switched off, does not.
    bull->texture(0);
    bull->texture(2);
    EXPECT_TRUE(registry.characters(0).bullLoaded);
    EXPECT_TRUE(registry.characters(3).bullLoaded);
    EXPECT_FALSE(registry.characters(1).bullLoaded);
}
