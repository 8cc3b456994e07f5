/*
 * Checks which sound set is recorded for buildings, tiles, characters, gods, monsters and
 * disasters. The first tests call the static functions of eSounds directly and compare the
 * recorded sets with tables written out as raw type numbers. The last test runs a table of
 * situations in small scenes, once for each state of the view, and expects on-screen sounds only
 * where the board reports its tiles as visible. Sets are compared by address, so a test names the
 * exact registry entry and not merely equal contents. The recorder is shared within a test and has
 * to be cleared before each case, or earlier sounds would be counted again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/enumbers.h"
#include "audio/esounds.h"
#include "audiotestutil.h"
#include "board/eboardplayer.h"
#include "board/erandom.h"
#include "board/pooltestutil.h"
#include "buildings/buildingtestutil.h"
#include "buildings/ebuilding.h"
#include "buildings/military/etower.h"
#include "characters/actions/earcheraction.h"
#include "characters/actions/ecollectaction.h"
#include "characters/actions/egodmonsteractioncallbacks.h"
#include "characters/actions/ewaitaction.h"
#include "characters/citizens/ecarttransporter.h"
#include "characters/citizens/egrower.h"
#include "characters/citizens/ehunter.h"
#include "characters/citizens/esettler.h"
#include "characters/echaracterfactory.h"
#include "characters/godactiontestutil.h"
#include "characters/gods/egodact.h"
#include "characters/monsters/emonstertype.h"
#include "support/audiorecorder.h"
#include "support/randomtestutil.h"

// Which set of the registry sounds in which situation. The registry is
// loaded over an empty older game's folder, so every set that is ever
// filled holds its entries; the recorder stands in for the mixer.

namespace {
using F = eSoundFamily;
using V = eWalkerVoice;

// A loaded registry with the recorder in place of the mixer.
struct eLoadedSounds {
    // Loading runs in the constructor body, when recorder and game are already built, because
    // members are constructed in the order they are declared. The output of load is captured so
    // that it stays out of the test log.
    eLoadedSounds() {
        capturedStdout([this] { sounds.load(); });
    }
    // Returns the sets in the order they were played, repeats included, so comparing the whole
    // vector also catches a sound played twice or one too many.
    std::vector<const eSoundVector*> played() const {
        std::vector<const eSoundVector*> sets;
        for(const auto& s : recorder.fSounds) sets.push_back(s.set);
        return sets;
    }

    // The declaration order matters: sounds comes last, so it is built after the recorder and the
    // folder and destroyed before them.
    eAudioRecorder recorder;
    eOlderGameFolder game;
    eSounds sounds;
};

// Makes a 1 by 1 building of the base class, whatever class the game would use for that type
// number. The caller has to keep the pointer and erase the building before the board goes.
std::shared_ptr<eBuilding> plainBuildingAt(eGameBoard& board, eTile* t, int type) {
    const auto b = makeSelfRef<eBuilding>(&board, static_cast<eBuildingType>(type), 1, 1, 0);
    placeOnTiles(board, b, t->x(), t->y(), 1, 1);
    return b;
}
} // namespace

// A type number that falls in none of the ranges, such as 21 to 23, is expected to play nothing
// and to return false.
TEST(WhatPlaysWhen, EveryBuildingTypeHasItsFamilyOrNone) {
    eLoadedSounds s;
    struct eRange {
        int first;
        int last;
        eSoundFamily family;
    };
    // The ranges include both ends and do not overlap, so their order is free; 5 and 7 share one
    // family while 6 has its own.
    const eRange rows[] = {
        {2, 2, F::city},          {3, 3, F::elite},        {4, 4, F::gym},
        {5, 5, F::philosophy},    {7, 7, F::philosophy},   {6, 6, F::thtrSpin},
        {8, 8, F::drama},         {9, 9, F::cheer},        {10, 10, F::reading},
        {11, 11, F::observatory}, {12, 12, F::university}, {13, 13, F::lab},
        {14, 14, F::invention},   {15, 15, F::museum},     {16, 16, F::fountain},
        {17, 17, F::infirmary},   {18, 18, F::goat},       {19, 19, F::sheep},
        {20, 20, F::cattle},      {24, 26, F::dig},        {27, 27, F::hunting},
        {28, 29, F::dock},        {30, 30, F::shearing},   {31, 31, F::goatherd},
        {32, 33, F::fruitLodge},  {34, 34, F::corral},     {35, 36, F::storage},
        {37, 38, F::trade},       {42, 42, F::agoraFood},  {43, 43, F::agoraFleece},
        {44, 44, F::agoraOil},    {45, 45, F::agoraWine},  {46, 46, F::agoraArms},
        {47, 47, F::agoraHorse},  {48, 48, F::agoraChariot}, {49, 49, F::timberMill},
        {50, 50, F::marble},      {126, 126, F::marble},   {51, 51, F::mint},
        {52, 52, F::foundry},     {125, 125, F::foundry},  {56, 56, F::artisanGuild},
        {61, 62, F::horse},       {63, 63, F::chariotBuild}, {64, 64, F::armory},
        {65, 65, F::maintenance}, {66, 66, F::tax},        {68, 68, F::palace},
        {71, 95, F::winChime},    {96, 114, F::sanctuary}, {127, 190, F::sanctuary},
    };
    // Starts below zero and runs past 190, the last number in the table, so numbers outside the
    // table are tried as well.
    for(int type = -1; type <= 193; type++) {
        const eSoundVector* expected = nullptr;
        for(const auto& r : rows) {
            // There is no break, so a later match would win; this gives one answer only while the
            // ranges stay disjoint.
            if(type >= r.first && type <= r.last) expected = &s.sounds.family(r.family);
        }
        s.recorder.fSounds.clear();
        const bool played = eSounds::playBuildingSound(static_cast<eBuildingType>(type));
        // The return value and the recording are checked separately, since a call could report a
        // sound without playing it, or the reverse.
        EXPECT_EQ(played, expected != nullptr) << type;
        const auto sets = s.played();
        EXPECT_EQ(sets, expected ? std::vector<const eSoundVector*>{expected}
                                 : std::vector<const eSoundVector*>{})
                << type;
    }
}

// The expected order is fire first, then the building's own sound, then the characters on the
// tile. Bare terrain is tried on tiles that have neither.
TEST(WhatPlaysWhen, ATilesSoundFollowsTheFirstRuleThatApplies) {
    eLoadedSounds s;
    const auto board = makeCharacterTestBoard(20, 20);
    int next = 0;
    // A fresh tile for each case.
    const auto freshTile = [&]() {
        // Fills columns 2 to 16 and then moves two rows down: n = 14 gives cell (16, 2) and n = 15
        // gives (2, 4). The 7 cases and 12 terrains use 19 tiles, ending at (5, 4), well inside
        // the 20 by 20 board.
        const int n = next++;
        return board->tileAtCell(2 + n % 15, 2 + 2 * (n / 15));
    };
    // The character is returned so that the caller can store it; the characters vector keeps it
    // alive until the clean-up at the end.
    const auto put = [&](eTile* t, int type) {
        const auto c = createCharacter(static_cast<eCharacterType>(type), board.get());
        c->changeTile(t);
        return c;
    };
    std::vector<std::shared_ptr<eBuilding>> buildings;
    std::vector<std::shared_ptr<eCharacter>> characters;
    // make builds its case only when the loop calls it, and hands back the tile whose sound is to
    // be played.
    struct eCase {
        const char* what;
        std::function<eTile*()> make;
        eSoundFamily family;
    };
    const std::vector<eCase> cases = {
        {"burning house", [&] {
             eTile* t = freshTile();
             // Type 2 would give the city sound by itself, so hearing fire shows that burning
             // comes before the type.
             buildings.push_back(plainBuildingAt(*board, t, 2));
             buildings.back()->setOnFire(true);
             return t;
         }, F::fire},
        {"house and deer", [&] {
             eTile* t = freshTile();
             buildings.push_back(plainBuildingAt(*board, t, 2));
             characters.push_back(put(t, 4));
             return t;
         }, F::city},
        {"road and deer", [&] {
             eTile* t = freshTile();
             // Type 1 has no building sound, as the first test shows, so the choice passes on to
             // the deer.
             buildings.push_back(plainBuildingAt(*board, t, 1));
             characters.push_back(put(t, 4));
             return t;
         }, F::deer},
        {"settler before wolf", [&] {
             eTile* t = freshTile();
             // The settler, type 1, adds no tile sound and is passed over. The wolf, put down
             // before the boar, then decides, so a single sound is heard and not one for each
             // animal.
             characters.push_back(put(t, 1));
             characters.push_back(put(t, 5));
             characters.push_back(put(t, 3));
             return t;
         }, F::wolf},
        {"lumberjack", [&] {
             eTile* t = freshTile();
             characters.push_back(put(t, 21));
             return t;
         }, F::timberMill},
        {"bull", [&] {
             eTile* t = freshTile();
             // Type 13 has no voice set in the voice test and still sounds as cattle here: tile
             // sounds and voices are separate mappings. The lumberjack and the cart also differ
             // between the two.
             characters.push_back(put(t, 13));
             return t;
         }, F::cattle},
        {"cart", [&] {
             eTile* t = freshTile();
             characters.push_back(put(t, 76));
             return t;
         }, F::storage},
    };
    for(const auto& c : cases) {
        s.recorder.fSounds.clear();
        // The case is built after the recorder was cleared, so a sound made while setting it up
        // would fail the comparison too.
        eSounds::playTileSound(c.make());
        EXPECT_EQ(s.played(), std::vector<const eSoundVector*>{&s.sounds.family(c.family)})
                << c.what;
    }
    // Each terrain value is a single bit, tried alone on a tile without building or character.
    const std::vector<std::pair<int, eSoundFamily>> terrains = {
        {4, F::waterSpace}, {2, F::wave},       {8, F::wind},       {1, F::wind},
        {16, F::wind},      {64, F::rockslide}, {128, F::rockslide}, {256, F::rockslide},
        {512, F::rockslide}, {4096, F::rockslide}, {1024, F::wind}, {8192, F::wind},
    };
    for(const auto& [terrain, family] : terrains) {
        eTile* const t = freshTile();
        t->setTerrain(static_cast<eTerrain>(terrain));
        s.recorder.fSounds.clear();
        eSounds::playTileSound(t);
        EXPECT_EQ(s.played(), std::vector<const eSoundVector*>{&s.sounds.family(family)})
                << terrain;
    }
    // No tile: nothing.
    s.recorder.fSounds.clear();
    // The null tile must be accepted quietly, without a crash or a recorded sound.
    eSounds::playTileSound(nullptr);
    EXPECT_TRUE(s.played().empty());
    // Characters leave their tiles and buildings are erased while the board still exists.
    for(const auto& c : characters) c->changeTile(nullptr);
    for(const auto& b : buildings) b->erase();
}

// Only the choice of voice is tested here: voiceSet returns a pointer into the registry, or null
// for a character without a voice.
TEST(WhatPlaysWhen, EachCharacterHasItsVoiceSet) {
    eLoadedSounds s;
    eSounds& r = s.sounds;
    const auto board = makeCharacterTestBoard(4, 4);
    // Creates a character of the type, lets set adjust it, and asks for its voice. The result
    // points into the registry, so it stays valid after the character is gone.
    const auto voiceOf = [&](int type, const std::function<void(eCharacter&)>& set = {}) {
        const auto c = createCharacter(static_cast<eCharacterType>(type), board.get());
        // A null row therefore also covers a type for which the factory makes no character. The
        // cast gives both return statements the same type, which the deduced return type of a
        // lambda requires.
        if(!c) return static_cast<eSoundVector*>(nullptr);
        // On a tile, as in play: a cart's ox and trailer stand beside it.
        c->changeTile(board->tileAtCell(1, 1));
        if(set) set(*c);
        eSoundVector* const voice = eSounds::voiceSet(c.get());
        // Loops over a copy of the list, because taking a character off the tile changes the
        // original while it is being walked. Emptying the tile also removes any companions, which
        // would otherwise still stand there in the next call.
        for(const auto& other : std::vector(board->tileAtCell(1, 1)->characters())) {
            other->changeTile(nullptr);
        }
        board->clearPendingDeletes();
        return voice;
    };
    struct eRow {
        int type;
        eSoundVector* voice;
    };
    std::vector<eRow> rows = {
        {1, &r.voice(V::imm)},     {2, &r.voice(V::emi)},     {3, &r.family(F::boar)},
        {4, &r.family(F::deer)},   {5, &r.family(F::wolf)},   {6, &r.voice(V::shp)},
        {7, &r.voice(V::gth)},     {8, &r.family(F::sheep)},  {9, &r.family(F::goat)},
        {10, &r.family(F::cattle)}, {11, &r.family(F::cattle)}, {12, &r.family(F::cattle)},
        {13, nullptr},             {14, nullptr},             {15, nullptr},
        {16, &r.voice(V::gro)},    {17, &r.voice(V::pdl)},    {18, nullptr},
        {19, nullptr},             {20, &r.voice(V::stn)},    {21, &r.voice(V::lmb)},
        {22, &r.voice(V::cop)},    {23, &r.voice(V::slv)},    {24, &r.voice(V::trd)},
        {25, nullptr},             {26, &r.voice(V::art)},    {27, &r.voice(V::bht)},
        {28, &r.voice(V::rch)},    {29, &r.voice(V::ath)},    {30, &r.voice(V::phl)},
        {31, &r.voice(V::act)},    {32, &r.voice(V::cmp)},    {33, &r.voice(V::sch)},
        {34, &r.voice(V::ast)},    {35, &r.voice(V::inv)},    {36, &r.voice(V::cur)},
        {37, &r.voice(V::clk)},    {38, &r.voice(V::wtc)},    {39, &r.voice(V::wtb)},
        {40, &r.voice(V::sup)},    {41, &r.voice(V::omg)},    {42, &r.voice(V::pla)},
        {43, nullptr},             {44, &r.voice(V::rbl)},    {45, &r.voice(V::hpl)},
        {46, &r.voice(V::hsm)},    {47, &r.voice(V::hpl)},    {48, &r.voice(V::cht)},
        {49, nullptr},             {50, &r.voice(V::acf)},    {75, &r.voice(V::hlr)},
        {76, &r.voice(V::crt)},    {77, nullptr},             {78, &r.voice(V::urc)},
        {79, &r.voice(V::fsh)},    {80, &r.voice(V::trs)},    {111, &r.monsterVoice(16)},
        {120, &r.voice(V::nob)},   {121, &r.voice(V::tri)},   {122, nullptr},
        {123, nullptr},
    };
    // The remaining types follow in blocks: 51 to 74 have no voice, gods take 81 to 94, monsters
    // 95 to 110 and heroes 112 to 119. The type is the block's first number plus the index, so
    // monster 4 is type 99.
    for(int t = 51; t <= 74; t++) rows.push_back({t, nullptr});
    for(int g = 0; g < 14; g++) rows.push_back({81 + g, &r.godVoice(g)});
    for(int m = 0; m < 16; m++) rows.push_back({95 + m, &r.monsterVoice(m)});
    for(int h = 0; h < 8; h++) rows.push_back({112 + h, &r.heroVoice(h)});
    for(const auto& row : rows) EXPECT_EQ(voiceOf(row.type), row.voice) << row.type;

    // The kinds within one class.
    EXPECT_EQ(voiceOf(1, [](eCharacter& c) { static_cast<eSettler&>(c).setLeaving(true); }),
              &r.voice(V::emi));
    // The same type 27 has the voice bht in the table above; the flag alone changes it to dht.
    EXPECT_EQ(voiceOf(27, [](eCharacter& c) { static_cast<eHunter&>(c).setDeerHunter(true); }),
              &r.voice(V::dht));
    // Kind 0 gives the same voice as a grower left as created, and kind 2 is expected to have
    // none.
    const std::vector<std::pair<int, eSoundVector*>> growers = {
        {0, &r.voice(V::gro)}, {1, &r.voice(V::tdr)}, {2, nullptr}};
    for(const auto& [kind, voice] : growers) {
        // The init-capture k = kind is needed because a lambda cannot capture a structured binding
        // by name before C++20.
        EXPECT_EQ(voiceOf(16, [k = kind](eCharacter& c) { static_cast<eGrower&>(c).setGrowerKind(k); }),
                  voice)
                << kind;
    }
    // The index is the value handed to setSupport. Kind 0 gives the voice of an unchanged cart,
    // and kind 1 has none.
    const eSoundVector* const carts[9] = {&r.voice(V::crt), nullptr,         &r.voice(V::fdv),
                                          &r.voice(V::flv), &r.voice(V::oiv), &r.voice(V::wiv),
                                          &r.voice(V::arv), &r.voice(V::htr), &r.voice(V::chv)};
    for(int kind = 0; kind < 9; kind++) {
        EXPECT_EQ(voiceOf(76, [kind](eCharacter& c) {
                      static_cast<eCartTransporter&>(c).setSupport(kind);
                  }),
                  carts[kind])
                << kind;
    }
    EXPECT_EQ(eSounds::voiceSet(nullptr), nullptr);
    // Naming a set plays nothing.
    EXPECT_TRUE(s.played().empty());
}

TEST(WhatPlaysWhen, MonsterVoicesGodSoundsAndThePlacingSound) {
    eLoadedSounds s;
    eSounds& r = s.sounds;
    // Covers one number beyond each end: -1 and 17 must be silent, 0 to 15 use the numbered
    // monsters, and 16 is the satyr, which the registry keeps apart.
    for(int m = -1; m <= 17; m++) {
        s.recorder.fSounds.clear();
        eSounds::playMonsterVoice(static_cast<eMonsterType>(m));
        std::vector<const eSoundVector*> expected;
        if(m >= 0 && m < 16) expected = {&r.monster(m).voice()};
        if(m == 16) expected = {&r.satyr().voice()};
        EXPECT_EQ(s.played(), expected) << m;
    }
    s.recorder.fSounds.clear();
    // The calls are checked together, in order. The god numbers 14 and -1 and the sound number 14
    // are out of range and must add nothing, so six calls leave three sets. The expected god(5) is
    // the index of atlas.
    eSounds::playGodSound(eGodType::atlas, eGodSound::invades);
    eSounds::playGodSound(static_cast<eGodType>(14), eGodSound::wooing);
    eSounds::playGodSound(static_cast<eGodType>(-1), eGodSound::wooing);
    eSounds::playGodSound(eGodType::atlas, static_cast<eGodSound>(14));
    eSounds::playPlaceBuildingSound();
    eSounds::playAttackSound(eCharacterType::boar);
    EXPECT_EQ(s.played(),
              (std::vector<const eSoundVector*>{r.god(5).set(eGodSound::invades),
                                                &r.family(F::placeBuilding),
                                                &r.family(F::boarAttack)}));
    // The sets that nothing fills are silent when played.
    s.recorder.fSounds.clear();
    for(int type : {27, 45, 73}) eSounds::playAttackSound(type);
    EXPECT_TRUE(s.played().empty());
}

// ---- who plays what, on a small board ----

namespace {
// none means that the board is given no visibility test at all; on-screen sounds are expected to
// stay silent then, just as with hidden.
enum class eView { shown, hidden, none };

// The military world (city 0 of the active player 1 owns every tile, city
// 1 is an enemy) with the view's visibility test of the case.
struct eSoundScene : eMilitaryWorld {
    // The values in eNumbers are static and outlive a scene, so the defaults are set both here and
    // in the destructor; a case can then change its tuning without affecting the next one.
    explicit eSoundScene(eView view) {
        eNumbers::setDefaults();
        if(view == eView::shown) board->setTileVisible([](eTile*) { return true; });
        if(view == eView::hidden) board->setTileVisible([](eTile*) { return false; });
    }
    ~eSoundScene() {
        // The building vector still holds those a case has destroyed, so they are skipped instead
        // of being erased twice. The board belongs to the base class and is still alive at this
        // point.
        for(const auto& b : buildings) {
            if(!b->deleted()) b->erase();
        }
        eNumbers::setDefaults();
    }

    std::shared_ptr<eBuilding> plain(int type, int x, int y) {
        buildings.push_back(plainBuildingAt(*board, tile(x, y), type));
        return buildings.back();
    }
    // A god or monster of city 1 standing on (x, y), driven by a god action.
    std::pair<std::shared_ptr<eCharacter>, std::shared_ptr<eTestGodAction>> caster(int type, int x,
                                                                                  int y) {
        // Type numbers 81 to 94 are gods and become god numbers by subtracting 81, so 84 is god 3.
        // Other numbers go to the general factory unchanged.
        auto c = type >= 81 && type <= 94 ? createGod(static_cast<eGodType>(type - 81), board.get())
                                          : createCharacter(static_cast<eCharacterType>(type),
                                                            board.get());
        // The caster belongs to the enemy city 1, while its board city is 0, the owner of the
        // tiles it stands on.
        c->setCityId(1);
        c->setBoardCityId(0);
        c->changeTile(tile(x, y));
        c->setActionType(eCharacterActionType::walk);
        // The action refers to its character by raw pointer, so the caller has to hold on to the
        // character for as long as it uses the action.
        auto a = makeSelfRef<eTestGodAction>(c.get());
        c->setAction(a);
        return {c, a};
    }
    std::shared_ptr<eTower> tower(int x, int y) {
        const auto t = makeSelfRef<eTower>(board.get(), 0);
        placeOnTiles(*board, t, tile(x, y)->x(), tile(x, y)->y(), 1, 1);
        // The tower is given employees and set working before it is used, so that the cases only
        // need to advance its time.
        t->setEmployees(15);
        t->setWorking(true);
        buildings.push_back(t);
        return t;
    }
    std::shared_ptr<eCharacter> enemy(int x, int y) {
        auto e = fighter(45, 1, x, y);
        // With this many hit points the enemy outlives the missiles of a case, so no death can add
        // a sound of its own.
        e->setHp(1e9);
        return e;
    }
    static eGodActTarget at(eTile* t) {
        eGodActTarget target;
        target.tile = t;
        return target;
    }

    // Keeps the buildings alive after a case returns, so that the destructor can still ask whether
    // they were deleted.
    std::vector<std::shared_ptr<eBuilding>> buildings;
};

using eSets = std::vector<const eSoundVector*>;

// One situation. With onScreenOnly false the sound is expected whatever the view; what only labels
// a failure.
struct eWhen {
    const char* what;
    bool onScreenOnly;
    // Sets the case up and makes it happen; the sets it should play.
    std::function<eSets(eSoundScene&, eSounds&)> run;
};

// Building tuning that leaves chance out of a building's tick of 10 ms.
void quietBuildingTicks() {
    // The three periods are set below the tick of 10 and the two risks to zero. Call this before
    // the tick; a case that wants one of these effects then changes its own value back.
    eNumbers::maintenance_decrement_period_i = 9;
    eNumbers::spread_fire_period_i = 9;
    eNumbers::fire_collapse_period_i = 9;
    eNumbers::fire_risk_period_multiplier_d = 0;
    eNumbers::collapse_risk_period_multiplier_d = 0;
}

// Each entry is self-contained: it builds its case in the scene it is given, triggers the sound,
// and returns the expected sets. Checks inside an entry prove that the event really took place,
// since a silent case could otherwise pass for the wrong reason.
std::vector<eWhen> whenTable() {
    const auto godCast = [](int kind) {
        // kind is captured by value because the returned function is called long after godCast has
        // ended.
        return [kind](eSoundScene& s, eSounds& r) {
            auto [god, a] = s.caster(81 + 3, 5, 5);
            a->spawnGodMissile(eCharacterActionType::fight, 81 + 3, eSoundScene::at(s.tile(8, 8)),
                               kind, nullptr, nullptr);
            return eSets{r.god(3).set(kind)};
        };
    };
    return {
        {"a burning building now and then", true,
         [](eSoundScene& s, eSounds& r) {
             quietBuildingTicks();
             const auto b = s.plain(24, 5, 5);
             b->setOnFire(true);
             // The seed is chosen so that the draw is a multiple of 100, the case in which the
             // burning building sounds. It is set right before the tick, so that no set-up step
             // uses up the draw.
             seedRandom(seedWhere([](int v) { return v % 100 == 0; }));
             b->incTime(10);
             return eSets{&r.family(F::fire)};
         }},
        {"the fire spreads", false,
         [](eSoundScene& s, eSounds& r) {
             quietBuildingTicks();
             // The period now equals the tick of 10, so the fire spreads within the single incTime
             // call.
             eNumbers::spread_fire_period_i = 10;
             const auto b = s.plain(24, 5, 5);
             const auto next = s.plain(24, 5, 6);
             b->setOnFire(true);
             // This is the opposite condition to the one in the case before. Both sounds come from
             // the same family, so the occasional sound of burning has to be kept out for the one
             // recorded entry to stand for the spreading.
             seedRandom(seedWhere([](int v) { return v % 100 != 0; }));
             b->incTime(10);
             EXPECT_TRUE(next->isOnFire());
             return eSets{&r.family(F::fire)};
         }},
        {"a lumberjack's work passes 100", true,
         [](eSoundScene& s, eSounds& r) {
             const auto c = s.fighter(21, 0, 5, 5);
             const auto work = makeSelfRef<eCollectAction>(c.get(), 0);
             // Eleven steps of 100 add up to 1100, and exactly one sound is expected over the
             // whole run.
             for(int i = 0; i < 11; i++) work->increment(100);
             return eSets{&r.family(F::treecutter)};
         }},
        {"a tower shoots", true,
         [](eSoundScene& s, eSounds& r) {
             const auto t = s.tower(5, 5);
             const auto e = s.enemy(8, 7);
             // The time steps are bounded, so a tower that finds no target fails the check below
             // instead of looping forever.
             for(int i = 0; i < 10 && !t->attacking(); i++) t->timeChanged(100);
             EXPECT_TRUE(t->attacking());
             // The missiles are counted once the attack has begun, and the loop stops at the first
             // new one. Going on could bring a second shot and a second recorded set.
             const size_t missiles = s.board->missiles().size();
             for(int i = 0; i < 20 && s.board->missiles().size() == missiles; i++) {
                 t->timeChanged(50);
             }
             EXPECT_EQ(s.board->missiles().size(), missiles + 1);
             return eSets{&r.family(F::archerVolley)};
         }},
        {"a tower's archer shoots", true,
         [](eSoundScene& s, eSounds& r) {
             const auto t = s.tower(5, 5);
             t->spawnArcher();
             eCharacter* const archer = t->archer();
             auto* const a = dynamic_cast<eArcherAction*>(archer->action().get());
             EXPECT_NE(a, nullptr);
             // EXPECT_NE does not stop the test, and ASSERT_NE cannot be used in a function that
             // returns a value, so the null case leaves by hand.
             if(!a) return eSets{};
             // The archer's current action is replaced by a wait, and only the archer's own action
             // is advanced. The tower gets no time in this case, so the missile must come from the
             // archer.
             a->setCurrentAction(makeSelfRef<eWaitAction>(archer));
             const auto e = s.enemy(5, 11);
             for(int i = 0; i < 5 && !a->attacking(); i++) a->increment(200);
             EXPECT_TRUE(a->attacking());
             const size_t missiles = s.board->missiles().size();
             for(int i = 0; i < 20 && s.board->missiles().size() == missiles; i++) {
                 a->increment(50);
             }
             EXPECT_EQ(s.board->missiles().size(), missiles + 1);
             return eSets{&r.family(F::archerVolley)};
         }},
        {"500 ms of fighting", true,
         [](eSoundScene& s, eSounds& r) {
             const auto c = s.walker(3, 0, 5, 5);
             c->setAction(makeSelfRef<eTestLeafAction>(c.get()));
             c->setFighting(true);
             c->setActionType(eCharacterActionType::fight);
             // The first step stays below 500 ms and the second brings the total to 501, so the
             // sound falls in the second call. Seeding between the two makes sure that the odd
             // draw, which goes with boarHit, is the one used there.
             c->incTime(400);
             seedRandom(seedWhere([](int v) { return v % 2 == 1; }));
             c->incTime(101);
             return eSets{&r.family(F::boarHit)};
         }},
        {"a death with a corpse", true,
         [](eSoundScene& s, eSounds& r) {
             s.walker(17, 0, 5, 5)->killWithCorpse();
             return eSets{&r.family(F::genDie)};
         }},
        {"a god appears", true,
         [](eSoundScene& s, eSounds& r) {
             s.caster(81, 5, 5).second->appear();
             return eSets{r.god(0).set(eGodSound::appear)};
         }},
        {"a god vanishes", true,
         [](eSoundScene& s, eSounds& r) {
             s.caster(81 + 6, 5, 5).second->disappear(false, nullptr);
             return eSets{r.god(6).set(eGodSound::disappear)};
         }},
        {"a god's help missile", true, godCast(13)},
        {"a god's attack missile", true, godCast(10)},
        {"a god's curse missile", true, godCast(11)},
        {"a monster throws", true,
         [](eSoundScene& s, eSounds& r) {
             auto [monster, a] = s.caster(95 + 4, 5, 5);
             a->spawnMissile(eCharacterActionType::fight, 95 + 4, 100,
                             eSoundScene::at(s.tile(8, 8)), nullptr, nullptr, nullptr);
             return eSets{&r.monster(4).attack()};
         }},
        {"a god is hit by a god", true,
         [](eSoundScene& s, eSounds& r) {
             const auto god = s.caster(81 + 8, 5, 5).first;
             // The callback is run directly, so no missile has to fly and land first.
             ePlayFightGodHitSoundGodAct(s.board.get(), god.get()).act();
             return eSets{r.god(8).set(eGodSound::hit)};
         }},
        {"a monster hits a building", true,
         [](eSoundScene& s, eSounds& r) {
             const auto b = s.plain(35, 5, 5);
             ePlayMonsterBuildingAttackSoundGodAct(s.board.get(), b.get()).act();
             return eSets{&r.family(F::fireballHit)};
         }},
        {"a monster destroys a building", false,
         [](eSoundScene& s, eSounds& r) {
             auto [monster, a] = s.caster(95, 3, 3);
             const auto b = s.plain(35, 5, 5);
             // The building is really deleted, not only heard to collapse; the scene's destructor
             // then leaves it alone.
             eMA_destroyBuildingFinish(*s.board, a.get(), b.get()).call();
             EXPECT_TRUE(b->deleted());
             return eSets{&r.family(F::collapse)};
         }},
        {"a god's attack destroys a building", false,
         [](eSoundScene& s, eSounds& r) {
             const auto god = s.caster(81 + 2, 3, 3).first;
             const auto b = s.plain(4, 5, 5);
             eLookForAttackGodAct act(s.board.get(), god.get());
             // find has to come before act: it must report a target on the tile, and act, which
             // takes no argument, then deletes the building there.
             EXPECT_FALSE(act.find(s.tile(5, 5)).empty());
             act.act();
             EXPECT_TRUE(b->deleted());
             return eSets{&r.family(F::collapse)};
         }},
        {"an earthquake's step", false,
         [](eSoundScene& s, eSounds& r) {
             // Starting the quake must itself be silent, since one progress step is expected to
             // leave exactly one sound.
             s.board->startEarthquake(s.tile(5, 5), 1);
             s.board->progressEarthquakes();
             return eSets{&r.family(F::rumble)};
         }},
        {"a land slide's step", false,
         [](eSoundScene& s, eSounds& r) {
             eTile* const foot = s.tile(5, 5);
             // The neighbour is raised first and the slope flags of the foot are refreshed after
             // it, so that they reflect the new height when the slide is started.
             s.tile(4, 5)->setAltitude(4);
             foot->updateSlopeFlags();
             s.board->startLandSlide(foot);
             EXPECT_EQ(s.board->landslides().size(), 1u);
             s.board->progressLandSlides();
             return eSets{&r.family(F::rumble)};
         }},
        {"sinking land's step", false,
         [](eSoundScene& s, eSounds& r) {
             // Makes a 3 by 3 patch of water around (5, 5) for the sinking to work on. Sinking
             // land is registered as a tidal wave, which is why that list is checked and advanced.
             for(int x = 4; x <= 6; x++) {
                 for(int y = 4; y <= 6; y++) s.tile(x, y)->setTerrain(eTerrain::water);
             }
             s.board->sinkLand(0, 1);
             EXPECT_EQ(s.board->tidalWaves().size(), 1u);
             s.board->progressTidalWaves();
             return eSets{&r.family(F::wave)};
         }},
        {"a lava flow's step", false,
         [](eSoundScene& s, eSounds& r) {
             // Two neighbouring tiles are marked as lava zone before the flow starts, so that it
             // has somewhere to go.
             s.tile(6, 5)->setLavaZone(true);
             s.tile(7, 5)->setLavaZone(true);
             s.board->startLavaFlow(s.tile(5, 5));
             EXPECT_EQ(s.board->lavaFlows().size(), 1u);
             s.board->progressLavaFlows();
             return eSets{&r.family(F::lava)};
         }},
        {"a disaster destroys a building", false,
         [](eSoundScene& s, eSounds& r) {
             const auto b = s.plain(24, 5, 5);
             s.board->devastateTile(s.tile(5, 5));
             EXPECT_TRUE(b->deleted());
             return eSets{&r.family(F::collapse)};
         }},
        {"a sanctuary of the active player sends its god", false,
         [](eSoundScene& s, eSounds& r) {
             eBoardPlayer* const player = s.board->addBoardPlayer(1);
             s.board->addBoardCity(1);
             const auto sanctuary = makeTestSanctuary(*s.board, 2, true, 0);
             // Both waiting times, the sanctuary's and the player's, are set far beyond any normal
             // wait, so that helpAttack is not refused for coming too soon.
             sanctuary->setTimeSinceHelp(1 << 30);
             player->setTicksSinceGodHelpAttack(1 << 30);
             int reason = -1;
             EXPECT_TRUE(sanctuary->helpAttack(1, reason));
             return eSets{r.god(2).set(eGodSound::invades)};
         }},
        {"a sanctuary of another player sends its god", false,
         [](eSoundScene& s, eSounds&) {
             eBoardPlayer* const player = s.board->addBoardPlayer(3);
             s.board->addBoardCity(1);
             s.board->addBoardCity(2);
             // The same set-up for city 2. helpAttack must succeed here as well, so the silence
             // comes from whose sanctuary it is and not from a refused request.
             const auto sanctuary = makeTestSanctuary(*s.board, 2, true, 2);
             sanctuary->setTimeSinceHelp(1 << 30);
             player->setTicksSinceGodHelpAttack(1 << 30);
             int reason = -1;
             EXPECT_TRUE(sanctuary->helpAttack(1, reason));
             return eSets{};
         }},
    };
}
} // namespace

TEST(WhatPlaysWhen, OnScreenSoundsNeedTheViewAndTheRestPlayRegardless) {
    eLoadedSounds s;
    for(const eWhen& when : whenTable()) {
        for(const eView view : {eView::shown, eView::hidden, eView::none}) {
            SCOPED_TRACE(std::string(when.what) + " / view " +
                         std::to_string(static_cast<int>(view)));
            s.recorder.fSounds.clear();
            // Every view gets a fresh scene, because a case may destroy buildings or change
            // terrain. The recorder is read while the scene still exists, so sounds from tearing
            // it down are not counted.
            eSoundScene scene(view);
            const eSets expected = when.run(scene, s.sounds);
            // For example, a spreading fire is expected in all three views, while a tower's shot
            // is expected only when shown.
            const bool heard = !when.onScreenOnly || view == eView::shown;
            EXPECT_EQ(s.played(), heard ? expected : eSets{});
            // Each expected set holds something to play.
            for(const eSoundVector* const set : expected) EXPECT_FALSE(set->empty());
        }
    }
}
