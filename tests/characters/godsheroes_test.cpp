/*
 * Pins the look-ups that turn god, hero and monster values into characters, names, slayers, target
 * buildings and textures, and the message that closes a fight between gods. Tables of inputs and
 * expected results include values outside the enums, so the fallbacks are fixed as firmly as the
 * ordinary answers. The fixture supplies a small board, but texts, the fight table, settings and
 * texture flags are reached through global state. A test that alters the fight table therefore
 * refills it before it ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/eplayercitytarget.h"
#include "characters/actions/egodactioncallbacks.h"
#include "characters/actions/egodmonsteractionind.h"
#include "characters/gods/eapollo.h"
#include "characters/gods/egod.h"
#include "characters/gods/egodtype.h"
#include "characters/gods/etesk.h"
#include "characters/heroes/eherotype.h"
#include "characters/heroes/etheseus.h"
#include "characters/monsters/ekraken.h"
#include "characters/monsters/emonster.h"
#include "characters/monsters/emonstertype.h"
#include "characters/monsters/etalos.h"
#include "support/charactertestutil.h"
#include "support/gametextsfill.h"
#include "support/texturetestutil.h"

namespace {
// GoogleTest builds a new fixture for every test, so cities, characters and tip handlers put on
// this board do not carry over to the next one.
class GodsHeroesTest : public ::testing::Test {
protected:
    GodsHeroesTest() : fBoard(makeCharacterTestBoard(6, 6)) {}

    std::shared_ptr<eGameBoard> fBoard;
};
}

TEST_F(GodsHeroesTest, TypesConvertFromCharacterTypes) {
    // Starts as false so that the first EXPECT_TRUE proves that the conversion writes the flag.
    bool ok = false;
    EXPECT_EQ(godTypeFromCharacterType(eCharacterType::koralith, &ok), eGodType::koralith);
    EXPECT_TRUE(ok);
    // A type that is no god still yields aphrodite, which is also a genuine answer. Only the flag
    // tells the two apart, so a caller that may pass other types has to read it.
    EXPECT_EQ(godTypeFromCharacterType(eCharacterType::calydonianBoar, &ok), eGodType::aphrodite);
    EXPECT_FALSE(ok);
    // The flag is optional: the conversion also works without a pointer to write to.
    EXPECT_EQ(godTypeFromCharacterType(eCharacterType::aphrodite), eGodType::aphrodite);
    EXPECT_EQ(monsterTypeFromCharacterType(eCharacterType::satyr, &ok), eMonsterType::satyr);
    EXPECT_TRUE(ok);
    // The same rule for monsters: a hero's type clears the flag and falls back to the boar.
    EXPECT_EQ(monsterTypeFromCharacterType(eCharacterType::achilles, &ok),
              eMonsterType::calydonianBoar);
    EXPECT_FALSE(ok);
}

TEST_F(GodsHeroesTest, MakersByTypeAndTheirLimits) {
    const auto tesk = createGod(eGodType::tesk, fBoard.get());
    // The cast checks the class that was built, which a comparison of type values alone would not
    // show.
    EXPECT_TRUE(std::dynamic_pointer_cast<eTesk>(tesk));
    // The plain number pins the enumerator's value; a character type inserted ahead of it would
    // shift it and fail here.
    EXPECT_EQ(tesk->type(), 94);
    // God values run from 0 to 13, so 14 and -1 lie just outside at either end and give null
    // instead of a default god.
    EXPECT_EQ(createGod(static_cast<eGodType>(14), fBoard.get()), nullptr);
    EXPECT_EQ(createGod(static_cast<eGodType>(-1), fBoard.get()), nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<eTalos>(createMonster(eMonsterType::talos, fBoard.get())));
    EXPECT_EQ(createMonster(eMonsterType::satyr, fBoard.get())->type(), 111);
    EXPECT_TRUE(std::dynamic_pointer_cast<eKraken>(createMonster(eMonsterType::kraken, fBoard.get())));
    // Value 16 still names a monster, the satyr, which makes 17 the first value refused.
    EXPECT_EQ(createMonster(static_cast<eMonsterType>(17), fBoard.get()), nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<eTheseus>(createHero(fBoard.get(), eHeroType::theseus)));
    // Outside 0-7 there is no hero.
    EXPECT_EQ(createHero(fBoard.get(), static_cast<eHeroType>(8)), nullptr);
    EXPECT_EQ(createHero(fBoard.get(), static_cast<eHeroType>(-1)), nullptr);
}

TEST_F(GodsHeroesTest, NamesComeFromTheirTextGroups) {
    eGameTextsFill texts;
    texts.set(157, 0, "Tesk").set(157, 6, "Aphrodite").set(157, 13, "Atlas");
    texts.set(163, 1, "Hercules").set(163, 5, "Theseus").set(163, -1, "nobody");
    texts.set(190, 17, "Satyr").set(190, 6, "Boar");
    // Pairs of god value and index in text group 157. The last two gods are out of range and get
    // index 0, the same one that god 13 has by right.
    const struct {
        int god;
        int index;
    } godCases[] = {{0, 6}, {1, 3}, {2, 5}, {3, 4}, {4, 8}, {5, 13}, {6, 2},
                    {7, 10}, {8, 11}, {9, 9}, {10, 12}, {11, 7}, {12, 1}, {13, 0},
                    {14, 0}, {-1, 0}};
    for(const auto& k : godCases) {
        EXPECT_EQ(godTextIndex(static_cast<eGodType>(k.god)), k.index) << k.god;
    }
    // Names take the detour through the index: aphrodite has god value 0 and index 6, so text 6 is
    // read, not text 0.
    EXPECT_EQ(godName(eGodType::aphrodite), "Aphrodite");
    EXPECT_EQ(godName(eGodType::atlas), "Atlas");
    EXPECT_EQ(godName(eGodType::tesk), "Tesk");
    EXPECT_EQ(heroName(eHeroType::hercules), "Hercules");
    EXPECT_EQ(heroName(eHeroType::theseus), "Theseus");
    // Index -1 holds no text in a real table; here it shows the look-up.
    EXPECT_EQ(heroName(static_cast<eHeroType>(8)), "nobody");
    EXPECT_EQ(monsterName(eMonsterType::satyr), "Satyr");
    EXPECT_EQ(monsterName(static_cast<eMonsterType>(16)), "Satyr");
    // One past the last monster there is no text to read, and the name is empty.
    EXPECT_EQ(monsterName(static_cast<eMonsterType>(17)), "");
}

TEST_F(GodsHeroesTest, SlayersAndOlderIds) {
    using M = eMonsterType;
    using H = eHeroType;
    // Jason is also the fallback: the satyr and the invalid value -2 get him, just as talos does
    // by his own entry.
    const struct {
        M monster;
        H slayer;
    } slayers[] = {{M::calydonianBoar, H::theseus}, {M::cerberus, H::hercules},
                   {M::chimera, H::bellerophon},    {M::cyclops, H::odysseus},
                   {M::echidna, H::bellerophon},    {M::harpies, H::atalanta},
                   {M::hector, H::achilles},        {M::kraken, H::perseus},
                   {M::maenads, H::achilles},       {M::minotaur, H::theseus},
                   {M::sphinx, H::atalanta},        {M::talos, H::jason},
                   {M::satyr, H::jason},            {static_cast<M>(-2), H::jason}};
    for(const auto& k : slayers) {
        EXPECT_EQ(monsterSlayer(k.monster), k.slayer) << static_cast<int>(k.monster);
    }
    // Id 9 is the real entry for talos; 14, 15 and -1 have no monster of their own and fall back
    // to him.
    const struct {
        int id;
        M monster;
    } ids[] = {{0, M::hector}, {1, M::scylla}, {3, M::calydonianBoar}, {8, M::cerberus},
               {9, M::talos}, {10, M::sphinx}, {13, M::cyclops}, {14, M::talos},
               {15, M::talos}, {-1, M::talos}};
    for(const auto& k : ids) EXPECT_EQ(monsterTypeFromClassicId(k.id), k.monster) << k.id;
}

TEST_F(GodsHeroesTest, GodsTargetTheirBuildings) {
    using G = eGodType;
    // Casting plain numbers lets the table hold values such as 999 that need not name a building.
    const auto b = [](int t) { return static_cast<eBuildingType>(t); };
    // Where a god has targets, a matching type is mostly paired with one that must be refused.
    // Ares accepts neither type tried, tesk accepts even 999, and a god value past the end accepts
    // nothing.
    const struct {
        G god;
        int type;
        bool target;
    } cases[] = {{G::aphrodite, 16, true}, {G::aphrodite, 4, false}, {G::apollo, 4, true},
                 {G::apollo, 15, true},    {G::apollo, 16, false},   {G::ares, 2, false},
                 {G::ares, 64, false},     {G::artemis, 35, true},   {G::athena, 53, true},
                 {G::atlas, 56, true},     {G::demeter, 33, true},   {G::demeter, 36, false},
                 {G::dionysus, 54, true},  {G::hades, 125, true},    {G::hades, 55, false},
                 {G::hephaestus, 126, true}, {G::hera, 63, true},    {G::hera, 48, false},
                 {G::hermes, 38, true},    {G::hermes, 60, false},   {G::koralith, 38, true},
                 {G::koralith, 60, true},  {G::tesk, 1, true},       {G::tesk, 999, true},
                 {static_cast<G>(14), 2, false}};
    for(const auto& k : cases) {
        EXPECT_EQ(isGodTargetBuilding(k.god, b(k.type)), k.target)
                << static_cast<int>(k.god) << " " << k.type;
    }
}

TEST_F(GodsHeroesTest, MissingFightPairIsWonByTheFirstAndRemembered) {
    // Empties the shared table so that the pair of ares and demeter is certain to be missing
    // below.
    godFightTable().clear();
    // The second god is made the winner on purpose: the fallback for a missing pair names the
    // first, so this answer can only come from the table.
    godFightTable()[{eGodType::tesk, eGodType::hera}] = eGodType::hera;
    EXPECT_EQ(godFightWinner(eGodType::tesk, eGodType::hera), eGodType::hera);
    EXPECT_EQ(godFightWinner(eGodType::ares, eGodType::demeter), eGodType::ares);
    // The count has to be checked before the table is indexed, because operator[] would itself
    // insert a missing pair.
    ASSERT_EQ(godFightTable().count({eGodType::ares, eGodType::demeter}), 1u);
    EXPECT_EQ((godFightTable()[{eGodType::ares, eGodType::demeter}]), eGodType::ares);
    // Puts the regular winners back, since the table outlives this test.
    fillGodFightTable();
}

TEST_F(GodsHeroesTest, EditorChoicesListValuesAndLabels) {
    // Every text of the three groups reads as its own reference.
    eGameTextsFill texts;
    // A label then spells out which texts it was built from, for example "157:6", so a wrong group
    // or index can be read straight from a failure.
    const auto ref = [](int group, int index) {
        return std::to_string(group) + ":" + std::to_string(index);
    };
    for(int i = 0; i <= 17; i++) {
        for(const int group : {157, 163, 190}) texts.set(group, i, ref(group, i));
    }

    // God value -> text 157 index.
    const int godTexts[14] = {6, 3, 5, 4, 8, 13, 2, 10, 11, 9, 12, 7, 1, 0};
    std::vector<eGodType> gods;
    std::vector<std::string> godLabels;
    // Fills two parallel lists: the label at a position belongs to the value at the same position.
    // The sizes are asserted first because the loop indexes both.
    godTypesAndNames(gods, godLabels);
    ASSERT_EQ(gods.size(), 14u);
    ASSERT_EQ(godLabels.size(), 14u);
    for(int g = 0; g < 14; g++) {
        EXPECT_EQ(static_cast<int>(gods[static_cast<size_t>(g)]), g);
        EXPECT_EQ(godLabels[static_cast<size_t>(g)], ref(157, godTexts[g])) << g;
    }

    // Hero value -> text 163 index.
    const int heroTexts[8] = {0, 6, 7, 1, 2, 3, 4, 5};
    std::vector<eHeroType> heroes;
    std::vector<std::string> heroLabels;
    heroTypesAndNames(heroes, heroLabels);
    ASSERT_EQ(heroes.size(), 8u);
    ASSERT_EQ(heroLabels.size(), 8u);
    for(int h = 0; h < 8; h++) {
        EXPECT_EQ(static_cast<int>(heroes[static_cast<size_t>(h)]), h);
        EXPECT_EQ(heroLabels[static_cast<size_t>(h)], ref(163, heroTexts[h])) << h;
    }

    // Monster value -> name (190), god (157, -1 for "-") and hero (163).
    const struct {
        int name;
        int god;
        int hero;
    } monsters[16] = {{6, 4, 5},  {2, 11, 1}, {13, 13, 7}, {3, 0, 3},  {7, 5, 2},  {15, -1, 7},
                      {14, -1, 6}, {9, 6, 0},  {0, 8, 1},   {1, 1, 4},  {11, 10, 0}, {5, 2, 4},
                      {4, 7, 5},  {10, 3, 3}, {12, 12, 6}, {8, 9, 2}};
    std::vector<eMonsterType> all;
    std::vector<std::string> allLabels;
    // With false and true the list keeps monsters that no god sends and the label names the god.
    // The call with true and false below drops both.
    monsterTypesAndNames(all, allLabels, false, true);
    ASSERT_EQ(all.size(), 16u);
    ASSERT_EQ(allLabels.size(), 16u);
    std::vector<eMonsterType> godly;
    std::vector<std::string> godlyLabels;
    monsterTypesAndNames(godly, godlyLabels, true, false);
    ASSERT_EQ(godly.size(), 14u);
    ASSERT_EQ(godlyLabels.size(), 14u);
    // Position in the shorter list. It falls behind m at the two rows without a god, so monster 7
    // is found at position 5.
    size_t k = 0;
    for(int m = 0; m < 16; m++) {
        const auto& c = monsters[m];
        const std::string god = c.god < 0 ? "-" : ref(157, c.god);
        EXPECT_EQ(static_cast<int>(all[static_cast<size_t>(m)]), m);
        EXPECT_EQ(allLabels[static_cast<size_t>(m)],
                  ref(190, c.name) + " (" + god + ", " + ref(163, c.hero) + ")")
                << m;
        if(c.god < 0) continue;  // Echidna and the Harpies: no god sends them
        ASSERT_LT(k, godly.size());
        EXPECT_EQ(static_cast<int>(godly[k]), m);
        EXPECT_EQ(godlyLabels[k], ref(190, c.name) + " (" + ref(163, c.hero) + ")") << m;
        k++;
    }
    // All 16 rows less the two without a god: the shorter list has been walked to its end with
    // nothing left over.
    EXPECT_EQ(k, 14u);
}

TEST_F(GodsHeroesTest, GodSheetsAndMissileSetsLoadInEveryEnabledSize) {
    eTestTextureRegistry registry;
    currentSettings = eSettings();
    // With the small size switched off, index 1 of the texture arrays has to stay unloaded while
    // the other sizes checked below are filled.
    currentSettings.smallTextures = false;
    loadGodTextures(eGodType::hera);
    // A god value out of range must pass without effect.
    loadGodTextures(static_cast<eGodType>(20));
    EXPECT_TRUE(eGameTextures::godTextures[0].heraLoaded);
    EXPECT_FALSE(eGameTextures::godTextures[1].heraLoaded);
    // Member pointers let one loop cover eight gods: set is the expected result of the look-up,
    // loaded the flag that belongs to that set.
    const struct {
        eGodType god;
        eEffectSet set;
        bool eEffectTextures::*loaded;
    } cases[] = {
            {eGodType::aphrodite, &eEffectTextures::godBlueMissile, &eEffectTextures::godBlueMissileLoaded},
            {eGodType::apollo, &eEffectTextures::godOrangeArrow, &eEffectTextures::godOrangeArrowLoaded},
            {eGodType::hades, &eEffectTextures::godOrangeMissile, &eEffectTextures::godOrangeMissileLoaded},
            {eGodType::artemis, &eEffectTextures::godBlueArrow, &eEffectTextures::godBlueArrowLoaded},
            {eGodType::hera, &eEffectTextures::godRedMissile, &eEffectTextures::godRedMissileLoaded},
            {eGodType::atlas, &eEffectTextures::godPinkMissile, &eEffectTextures::godPinkMissileLoaded},
            {eGodType::demeter, &eEffectTextures::godGreenMissile, &eEffectTextures::godGreenMissileLoaded},
            {eGodType::dionysus, &eEffectTextures::godPurpleMissile, &eEffectTextures::godPurpleMissileLoaded},
    };
    for(const auto& k : cases) {
        // The look-up has to come before the flags are read, because asking for a god's set is
        // what loads it.
        EXPECT_EQ(godMissileTextures(k.god), k.set) << static_cast<int>(k.god);
        EXPECT_TRUE(eGameTextures::effectTextures[3].*k.loaded);
        EXPECT_FALSE(eGameTextures::effectTextures[1].*k.loaded);
    }
    EXPECT_EQ(godMissileTextures(static_cast<eGodType>(14)), nullptr);
    // Making a god loads its sheet.
    createGod(eGodType::apollo, fBoard.get());
    EXPECT_TRUE(eGameTextures::godTextures[2].apolloLoaded);
}

TEST_F(GodsHeroesTest, GodFightEndsWithTheWinnersMessage) {
    eGameTextsFill texts;
    // Tesk (text index 0) beats Apollo (3), and the other way round.
    texts.set(332, 3, "Tesk beat Apollo").set(332, 42, "Apollo beat Tesk");
    const auto city = fBoard->addBoardCity(4);
    (void)city;
    const auto tesk = createGod(eGodType::tesk, fBoard.get());
    const auto apollo = createGod(eGodType::apollo, fBoard.get());
    // The two gods stand in different board cities, so a tip aimed at the winner would show 2
    // instead of 4.
    apollo->setBoardCityId(4);
    tesk->setBoardCityId(2);
    const auto teskAction = makeGodMonsterActionInd(tesk.get());
    const auto apolloAction = makeGodMonsterActionInd(apollo.get());
    std::vector<std::pair<int, eCityId>> targets;
    std::vector<std::string> shown;
    fBoard->setShowTip([&](const ePlayerCityTarget& t, const std::string& text) {
        targets.push_back({t.kind, t.cityId});
        shown.push_back(text);
    });
    godFightTable().clear();
    // The table is keyed by ordered pairs, so both orders need an entry; without the second one,
    // apollo would win it merely by being named first.
    godFightTable()[{eGodType::tesk, eGodType::apollo}] = eGodType::tesk;
    godFightTable()[{eGodType::apollo, eGodType::tesk}] = eGodType::tesk;
    std::make_shared<eGAA_fightFinish>(*fBoard, teskAction.get(), apolloAction.get(), 13, 1)
            ->call();
    // The second order names the loser first.
    std::make_shared<eGAA_fightFinish>(*fBoard, apolloAction.get(), teskAction.get(), 1, 13)
            ->call();
    godFightTable()[{eGodType::apollo, eGodType::tesk}] = eGodType::apollo;
    // Now the loser's action is null. The message still comes out, because the god types are
    // passed separately as numbers.
    std::make_shared<eGAA_fightFinish>(*fBoard, apolloAction.get(), nullptr, 1, 13)->call();
    fillGodFightTable();
    EXPECT_EQ(shown, (std::vector<std::string>{"Tesk beat Apollo", "Tesk beat Apollo",
                                               "Apollo beat Tesk"}));
    // The tip points at the loser's board city; a gone loser leaves it empty.
    EXPECT_EQ(targets, (std::vector<std::pair<int, eCityId>>{{1, 4}, {1, 4}, {0, -1}}));
    // The handler holds references to local lists, while the board lives until the fixture is
    // destroyed; it must be gone before those lists are.
    fBoard->setShowTip(nullptr);
}
