// The character container cut from the packs this build made: every
// loader's sheets into their sets, member by member (set, member, direction,
// frame -> image), each sprite its frame row, its own offset row and the
// hidden mark of its image; the loaders' own offset moves; the sheets run
// once; the pageless sinking frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/egamedirectory.h"
#include "support/sdltestutil.h"
#include "support/texturetestutil.h"
#include "textures/echaractertextures.h"
#include "textures/egametextures.h"
#include "textures/esheetlist.h"
#include "textures/etexture.h"
#include "textures/sheetchecks.h"
#include "textures/sheetcutter.h"
#include "textures/tables/tables.h"

namespace {

using C = eCharacterTextures;
using S = eCharacterSpriteSet;
using eFaults = std::vector<std::string>;

// How a member is cut: eight or sixteen directions, eight directions from
// every second image of sixteen, one picture per direction into one
// collection, pictures in order, or (banner flags) collections of seven.
enum class eCutKind { dir8, dir16, everyOther, flat, pictures, runsOf7 };

// One member of a sprite set and the images that fill it. The member number is the one given to
// group(); from and to are image numbers of the whole image list, counted from 1, and both ends
// are included.
struct eMemberCut {
    int member;
    eCutKind kind;
    int from;
    int to;
    // What the loader adds to the draw offset y of every picture.
    int dy = 0;
};

// One sheet, the loader that cuts it and the members it fills. Several rows may name the same
// loader (the two settlers, the three cattle) or the same set (the two trailer sheets). The images
// in the cuts plus unread must add up to the sheet's rows.
struct eSheetRow {
    const char* sheet;
    void (C::*loader)();
    S set;
    std::vector<eMemberCut> cuts;
    // Images of the sheet in no member.
    int unread = 0;
};

// Short names that keep the rows of the table below readable.
constexpr eCutKind D8 = eCutKind::dir8;
constexpr eCutKind D16 = eCutKind::dir16;
constexpr eCutKind EO = eCutKind::everyOther;
constexpr eCutKind FL = eCutKind::flat;
constexpr eCutKind PI = eCutKind::pictures;

// Walk then die: the basic walkers of 104 images.
eSheetRow basic(const char* sheet, void (C::*loader)(), S set, int first) {
    // Twelve walking frames in eight directions take 96 images, then come eight dying pictures.
    // The peddler from image 1 walks on 1-96 and dies on 97-104.
    return {sheet, loader, set, {{0, D8, first, first + 95}, {1, PI, first + 96, first + 103}}};
}
// Walk, die, then fight of n frames.
eSheetRow fighting(const char* sheet, void (C::*loader)(), S set, int first, int fight) {
    // The fight starts right after the 104 images of walk and die. The hoplite from 7105 with 8
    // frames fights on 7209-7272, and the horseman's sheet begins at 7273.
    return {sheet, loader, set,
            {{0, D8, first, first + 95}, {1, PI, first + 96, first + 103}, {2, D8, first + 104, first + 103 + 8 * fight}}};
}
// Walk, fight, then a dying run.
eSheetRow dieLast(const char* sheet, void (C::*loader)(), S set, int first, int walk, int fight, int die) {
    // f is the first fighting image and d the first dying one. The spear amazon (1, 15, 15, 20)
    // gives f = 121 and d = 241, so she dies on 241-260 and the archer amazon starts at 261. The
    // die argument counts single pictures, while walk and fight count frames of eight directions.
    const int f = first + 8 * walk;
    const int d = f + 8 * fight;
    return {sheet, loader, set, {{0, D8, first, f - 1}, {2, D8, f, d - 1}, {1, PI, d, d + die - 1}}};
}
// Lists one after the other from image 1 (heroes and land monsters).
eSheetRow lists(const char* sheet, void (C::*loader)(), S set, std::vector<int> frames) {
    // The position in frames is the member number, so the order must be walk, die, fight and then
    // the fourth list if there is one.
    eSheetRow r{sheet, loader, set, {}};
    int from = 1;
    for(size_t m = 0; m < frames.size(); m++) {
        r.cuts.push_back({static_cast<int>(m), D8, from, from + 8 * frames[m] - 1});
        // Each frame takes eight images. The war god's soldiers with {11, 19, 20} get 1-88, 89-240
        // and 241-400.
        from += 8 * frames[m];
    }
    return r;
}
eSheetRow chariot(const char* sheet, void (C::*loader)(), S set, int first) {
    // Unlike the walkers, a chariot dies in eight directions: 72 images make nine frames. With 96
    // walking and 96 fighting images a chariot takes 264, so the Egyptian one from 201 ends at
    // 464.
    return {sheet, loader, set, {{0, D8, first, first + 95}, {1, D8, first + 96, first + 167}, {2, D8, first + 168, first + 263}}};
}
eSheetRow boat(const char* sheet, void (C::*loader)(), S set, int first) {
    // The first 64 images hold sixteen directions of four frames, of which every second one is
    // taken, starting at the second image. The other 32 are in no member, hence the last value.
    // Sinking takes the next 96 images and the standing pictures the last eight.
    return {sheet, loader, set,
            {{1, EO, first + 1, first + 63}, {2, D8, first + 64, first + 159}, {0, FL, first + 160, first + 167}}, 32};
}
eSheetRow racingHorse(const char* sheet, S set, int first, int eight) {
    // The run of 13 frames in sixteen directions takes 208 images, so e is the first image after
    // it. Then come the eight-direction frames and nine single pictures: the first horse from 5558
    // has e = 5766, its pictures are 5870-5878 and the second horse starts at 5879. One loader
    // cuts all four horses.
    const int e = first + 208;
    return {sheet, &C::loadHippodromeHorse1, set,
            {{0, D16, first, e - 1}, {1, D8, e, e + 8 * eight - 1}, {2, PI, e + 8 * eight, e + 8 * eight + 8}}};
}

// Every sheet of every loader in flag order, with the members the sheet's
// images fill.
const std::vector<eSheetRow>& sheetRows() {
    // Gaps between the cuts of a row must be matched by its unread count. The ox walks on 209-304
    // and dies on 497-504, which leaves 305-496, or 192 images. A non-zero fifth value of a cut is
    // the loader's move of the offsets, such as -7 for most of the trailer's collections.
    static const std::vector<eSheetRow> rows = {
        basic("peddler", &C::loadPeddler, S::peddler, 1),
        basic("actor", &C::loadActor, S::actor, 105),
        {"ox", &C::loadOx, S::ox, {{0, D8, 209, 304, 4}, {1, PI, 497, 504}}, 192},
        basic("porter", &C::loadPorter, S::porter, 1233),
        basic("oxHandler", &C::loadOxHandler, S::oxHandler, 1337),
        {"trailer", &C::loadTrailer, S::trailer,
         {{0, FL, 2991, 2998, -7}, {1, FL, 2999, 3006, -7}, {2, FL, 3007, 3014, -7}, {3, FL, 3015, 3022, -7},
          {4, FL, 3023, 3030, -7}, {7, FL, 3031, 3038, -7}, {8, FL, 3039, 3046, -4}, {9, FL, 3047, 3054, -4}}},
        basic("settlers1", &C::loadSettlers1, S::settlers1, 505),
        basic("settlers2", &C::loadSettlers1, S::settlers2, 1793),
        {"fireFighter", &C::loadFireFighter, S::fireFighter,
         {{0, D8, 609, 704}, {2, D8, 705, 800}, {1, PI, 801, 808}, {3, D8, 809, 1128}}},
        fighting("watchman", &C::loadWatchman, S::watchman, 2209, 8),
        {"goatherd", &C::loadGoatherd, S::goatherd,
         {{0, D8, 2377, 2472}, {1, PI, 2473, 2480}, {3, PI, 2481, 2488}, {2, D8, 2489, 2584}, {4, PI, 2585, 2594}}},
        {"bronzeMiner", &C::loadBronzeMiner, S::bronzeMiner,
         {{0, D8, 2595, 2690}, {1, PI, 2691, 2698}, {2, D8, 2711, 2806}, {3, D8, 2807, 2886}}, 12},
        {"orichalcMiner", &C::loadOrichalcMiner, S::orichalcMiner,
         {{0, D8, 1507, 1602}, {2, D8, 1719, 1814}, {3, D8, 1611, 1706}, {1, PI, 1603, 1610}}, 12},
        {"artisan", &C::loadArtisan, S::artisan,
         {{0, D8, 1545, 1640}, {1, PI, 1641, 1648}, {2, D8, 1649, 1720}, {3, D8, 1721, 1792}}},
        basic("foodVendor", &C::loadFoodVendor, S::foodVendor, 2887),
        basic("fleeceVendor", &C::loadFleeceVendor, S::fleeceVendor, 1897),
        basic("oilVendor", &C::loadOilVendor, S::oilVendor, 5297),
        basic("wineVendor", &C::loadWineVendor, S::wineVendor, 5401),
        basic("armsVendor", &C::loadArmsVendor, S::armsVendor, 2105),
        basic("horseVendor", &C::loadHorseVendor, S::horseVendor, 1129),
        {"fleecedSheep", &C::loadFleecedSheep, S::fleecedSheep,
         {{0, D8, 3183, 3278}, {1, PI, 3279, 3286}, {2, D8, 3287, 3350}, {3, D8, 3351, 3414}}},
        {"nudeSheep", &C::loadFleecedSheep, S::nudeSheep,
         {{0, D8, 7873, 7968}, {1, PI, 7969, 7976}, {2, D8, 7977, 8040}, {3, D8, 8041, 8104}}},
        fighting("horse", &C::loadHorse, S::horse, 5001, 24),
        {"shepherd", &C::loadShepherd, S::shepherd,
         {{0, D8, 3415, 3510}, {1, PI, 3511, 3518}, {3, PI, 3519, 3530}, {2, D8, 3531, 3626}, {4, PI, 3627, 3636}}},
        {"marbleMiner", &C::loadMarbleMiner, S::marbleMiner,
         {{0, D8, 11044, 11139}, {1, PI, 11140, 11147}, {3, D8, 11148, 11227}}},
        {"silverMiner", &C::loadSilverMiner, S::silverMiner,
         {{0, D8, 3741, 3836}, {1, PI, 3837, 3844}, {2, D8, 3857, 3952}, {3, D8, 3953, 4032}}, 12},
        {"archer", &C::loadArcher, S::archer,
         {{0, D8, 4033, 4128}, {2, D8, 4137, 4232}, {3, D8, 4233, 4328}, {1, PI, 4129, 4136}}},
        {"koralithTowerArcher", &C::loadKoralithTowerArcher, S::koralithTowerArcher,
         {{0, D8, 4398, 4493}, {1, PI, 4494, 4501}, {2, D8, 4502, 4621}, {3, D8, 4622, 4717}}},
        {"lumberjack", &C::loadLumberjack, S::lumberjack,
         {{0, D8, 4329, 4424}, {3, D8, 4433, 4528}, {2, D8, 4529, 4624}, {1, PI, 4425, 4432}}},
        basic("taxCollector", &C::loadTaxCollector, S::taxCollector, 4625),
        basic("transporter", &C::loadTransporter, S::transporter, 4729),
        {"grower", &C::loadGrower, S::grower,
         {{0, D8, 5505, 5600}, {2, D8, 5609, 5688}, {3, D8, 5689, 5768}, {4, D8, 5769, 5848}, {5, D8, 5849, 5928},
          {1, PI, 5601, 5608}}},
        {"orangeTender", &C::loadOrangeTender, S::orangeTender,
         {{0, D8, 1211, 1306}, {2, D8, 1315, 1410}, {3, D8, 1411, 1506}, {1, PI, 1307, 1314}}},
        basic("trader", &C::loadTrader, S::trader, 5929),
        basic("waterDistributor", &C::loadWaterDistributor, S::waterDistributor, 6737),
        {"rockThrower", &C::loadRockThrower, S::rockThrower,
         {{0, D8, 6841, 6936}, {3, D8, 6945, 7040}, {2, D8, 7041, 7104}, {1, PI, 6937, 6944}}},
        fighting("hoplite", &C::loadHoplite, S::hoplite, 7105, 8),
        fighting("horseman", &C::loadHorseman, S::horseman, 7273, 12),
        dieLast("amazonSpear", &C::loadAmazonSpear, S::amazonSpear, 1, 15, 15, 20),
        dieLast("amazonArcher", &C::loadAmazonArcher, S::amazonArcher, 261, 15, 18, 15),
        fighting("trojanHoplite", &C::loadTrojanHoplite, S::trojanHoplite, 1, 10),
        fighting("trojanSpearthrower", &C::loadTrojanSpearthrower, S::trojanSpearthrower, 185, 10),
        fighting("trojanHorseman", &C::loadTrojanHorseman, S::trojanHorseman, 369, 12),
        dieLast("centaurHorseman", &C::loadCentaurHorseman, S::centaurHorseman, 1, 19, 14, 15),
        dieLast("centaurArcher", &C::loadCentaurArcher, S::centaurArcher, 280, 17, 15, 15),
        dieLast("persianHoplite", &C::loadPersianHoplite, S::persianHoplite, 1, 15, 15, 16),
        dieLast("persianHorseman", &C::loadPersianHorseman, S::persianHorseman, 532, 15, 15, 15),
        dieLast("persianArcher", &C::loadPersianArcher, S::persianArcher, 257, 15, 18, 11),
        fighting("egyptianHoplite", &C::loadEgyptianHoplite, S::egyptianHoplite, 1, 12),
        chariot("egyptianChariot", &C::loadEgyptianChariot, S::egyptianChariot, 201),
        fighting("egyptianArcher", &C::loadEgyptianArcher, S::egyptianArcher, 465, 12),
        fighting("mayanHoplite", &C::loadMayanHoplite, S::mayanHoplite, 1, 12),
        fighting("mayanArcher", &C::loadMayanArcher, S::mayanArcher, 201, 12),
        fighting("oceanidHoplite", &C::loadOceanidHoplite, S::oceanidHoplite, 201, 8),
        fighting("oceanidSpearthrower", &C::loadOceanidSpearthrower, S::oceanidSpearthrower, 1, 12),
        fighting("phoenicianHorseman", &C::loadPhoenicianHorseman, S::phoenicianHorseman, 1, 12),
        fighting("phoenicianArcher", &C::loadPhoenicianArcher, S::phoenicianArcher, 201, 12),
        fighting("atlanteanHoplite", &C::loadAtlanteanHoplite, S::atlanteanHoplite, 489, 8),
        chariot("atlanteanChariot", &C::loadAtlanteanChariot, S::atlanteanChariot, 1),
        fighting("atlanteanArcher", &C::loadAtlanteanArcher, S::atlanteanArcher, 265, 15),
        lists("aresWarrior", &C::loadAresWarrior, S::aresWarrior, {11, 19, 20}),
        basic("healer", &C::loadHealer, S::healer, 7473),
        {"cart", &C::loadCart, S::cart,
         {{0, FL, 8428, 8435}, {1, D8, 8436, 8459}, {2, D8, 8460, 8483}, {3, D8, 8484, 8507}, {4, D8, 8508, 8531},
          {5, D8, 8532, 8555}, {6, D8, 8556, 8579}, {7, D8, 8580, 8603}, {8, D8, 8604, 8619}, {9, D8, 8620, 8643},
          {10, D8, 8644, 8667}, {11, D8, 8668, 8683}, {12, D8, 8684, 8699}, {13, D8, 8700, 8715},
          {14, D8, 8716, 8731}}},
        {"orichalcCart", &C::loadOrichalcCart, S::orichalcCart, {{0, D8, 1115, 1130}}},
        {"orangesCart", &C::loadOrangesCart, S::orangesCart, {{0, D8, 1091, 1114}}},
        {"blackMarbleTrailer", &C::loadBlackMarbleTrailer, S::trailer,
         {{10, FL, 1019, 1026, -4}, {5, FL, 1027, 1034, -7}, {6, FL, 1035, 1042, -7}}},
        {"boar", &C::loadBoar, S::boar,
         {{0, D8, 10124, 10219}, {2, D8, 10228, 10355}, {3, D8, 10356, 10419}, {1, PI, 10220, 10227}}},
        basic("gymnast", &C::loadGymnast, S::gymnast, 10588),
        basic("competitor", &C::loadCompetitor, S::competitor, 10692),
        {"goat", &C::loadGoat, S::goat,
         {{0, D8, 11228, 11323}, {2, D8, 11332, 11459}, {3, D8, 11460, 11523}, {1, PI, 11324, 11331}}},
        {"wolf", &C::loadWolf, S::wolf,
         {{0, D8, 11524, 11619}, {2, D8, 11628, 11755}, {3, D8, 11756, 11819}, {1, PI, 11620, 11627}}},
        {"hunter", &C::loadHunter, S::hunter,
         {{0, D8, 11820, 11915}, {3, D8, 11924, 12019}, {2, D8, 12032, 12127}, {1, PI, 11916, 11923}}, 12},
        {"deerHunter", &C::loadDeerHunter, S::deerHunter,
         {{0, D8, 183, 278}, {3, D8, 287, 406}, {2, D8, 435, 530}, {1, PI, 279, 286}}, 28},
        basic("philosopher", &C::loadPhilosopher, S::philosopher, 12128),
        {"urchinGatherer", &C::loadUrchinGatherer, S::urchinGatherer,
         {{0, D8, 9508, 9603}, {1, D8, 9604, 9923}, {2, D8, 9924, 10019}, {3, D8, 10020, 10115},
          {4, PI, 10116, 10123}}},
        {"fishingBoat", &C::loadFishingBoat, S::fishingBoat,
         {{1, EO, 10797, 10859}, {2, D8, 10860, 10939}, {0, FL, 10940, 10947}, {3, D8, 10948, 11035}}, 32},
        boat("tradeBoat", &C::loadTradeBoat, S::tradeBoat, 10420),
        boat("trireme", &C::loadTrireme, S::trireme, 6569),
        {"triremeOverlay", &C::loadTriremeOverlay, S::triremeOverlay,
         {{0, D8, 8300, 8331}, {2, D8, 8332, 8427}, {1, D8, 8428, 8523}}},
        boat("enemyBoat", &C::loadEnemyBoat, S::enemyBoat, 4833),
        {"deer", &C::loadDeer, S::deer,
         {{0, D8, 531, 626}, {2, D8, 635, 858}, {3, D8, 859, 954}, {1, PI, 627, 634}}},
        fighting("greekHoplite", &C::loadGreekHoplite, S::greekHoplite, 1, 8),
        fighting("greekHorseman", &C::loadGreekHorseman, S::greekHorseman, 169, 12),
        {"greekRockThrower", &C::loadGreekRockThrower, S::greekRockThrower,
         {{0, D8, 369, 464}, {3, D8, 473, 568}, {2, D8, 569, 632}, {1, PI, 465, 472}}},
        basic("donkey", &C::loadDonkey, S::donkey, 529),
        fighting("disgruntled", &C::loadDisgruntled, S::disgruntled, 6033, 8),
        fighting("sick", &C::loadSick, S::sick, 12232, 12),
        basic("homeless", &C::loadHomeless, S::homeless, 1441),
        lists("calydonianBoar", &C::loadCalydonianBoar, S::calydonianBoar, {12, 13, 20, 12}),
        lists("cerberus", &C::loadCerberus, S::cerberus, {23, 22, 13, 21}),
        lists("chimera", &C::loadChimera, S::chimera, {16, 20, 25, 19}),
        lists("cyclops", &C::loadCyclops, S::cyclops, {15, 21, 17, 16}),
        lists("dragon", &C::loadDragon, S::dragon, {20, 31, 18, 18}),
        lists("echidna", &C::loadEchidna, S::echidna, {19, 24, 21, 17}),
        lists("harpie", &C::loadHarpie, S::harpie, {42, 35, 19, 20}),
        lists("hector", &C::loadHector, S::hector, {15, 10, 16, 17}),
        lists("hydra", &C::loadHydra, S::hydra, {15, 21, 23, 17}),
        {"kraken", &C::loadKraken, S::kraken,
         {{0, D8, 1, 168}, {1, PI, 169, 199}, {2, D8, 200, 487}, {3, D8, 488, 727}}},
        lists("maenads", &C::loadMaenads, S::maenads, {16, 20, 21, 13}),
        lists("medusa", &C::loadMedusa, S::medusa, {16, 18, 17, 17}),
        lists("minotaur", &C::loadMinotaur, S::minotaur, {20, 20, 20, 20}),
        {"scylla", &C::loadScylla, S::scylla,
         {{0, D8, 1, 160}, {1, PI, 161, 191}, {2, D8, 192, 431}, {3, D8, 432, 679}}},
        lists("sphinx", &C::loadSphinx, S::sphinx, {17, 23, 26, 33}),
        lists("talos", &C::loadTalos, S::talos, {18, 16, 15, 19}),
        lists("achilles", &C::loadAchilles, S::achilles, {32, 25, 15}),
        lists("atalanta", &C::loadAtalanta, S::atalanta, {20, 21, 18}),
        lists("bellerophon", &C::loadBellerophon, S::bellerophon, {15, 21, 30}),
        lists("heracles", &C::loadHeracles, S::heracles, {23, 20, 17}),
        lists("jason", &C::loadJason, S::jason, {31, 20, 31}),
        lists("odysseus", &C::loadOdysseus, S::odysseus, {30, 31, 35}),
        lists("perseus", &C::loadPerseus, S::perseus, {16, 20, 16}),
        lists("theseus", &C::loadTheseus, S::theseus, {23, 28, 22}),
        basic("scholar", &C::loadScholar, S::scholar, 2082),
        basic("astronomer", &C::loadAstronomer, S::astronomer, 79),
        basic("inventor", &C::loadInventor, S::inventor, 3442),
        basic("curator", &C::loadCurator, S::curator, 79),
        fighting("hopliteKoralith", &C::loadHopliteKoralith, S::hopliteKoralith, 3742, 8),
        fighting("archerKoralith", &C::loadArcherKoralith, S::archerKoralith, 4174, 15),
        chariot("chariotKoralith", &C::loadChariotKoralith, S::chariotKoralith, 3910),
        dieLast("cattle1", &C::loadCattle1, S::cattle1, 2290, 12, 12, 8),
        dieLast("cattle2", &C::loadCattle1, S::cattle2, 2490, 12, 12, 8),
        dieLast("cattle3", &C::loadCattle1, S::cattle3, 2690, 12, 12, 8),
        {"bull", &C::loadBull, S::bull,
         {{0, D8, 2890, 2985}, {2, D8, 2986, 3081}, {1, PI, 3082, 3089}, {3, D8, 3090, 3441}}},
        basic("butcher", &C::loadButcher, S::butcher, 2186),
        basic("chariotVendorCharacter", &C::loadChariotVendorCharacter, S::chariotVendorCharacter, 7876),
        {"chariot", &C::loadChariot, S::chariot, {{0, D8, 7756, 7795}}},
        basic("elephant", &C::loadElephant, S::elephant, 5078),
        lists("satyr", &C::loadSatyr, S::satyr, {16, 20, 16, 18}),
        {"banners", &C::loadBanners, S::banners,
         {{0, PI, 1, 21}, {1, eCutKind::runsOf7, 43, 203}, {2, PI, 204, 206}}, 21},
        {"koralithBannerTops", &C::loadBanners, S::banners, {{3, PI, 44, 46}}},
        fighting("eliteCitizen", &C::loadEliteCitizen, S::eliteCitizen, 6201, 12),
        racingHorse("hippodromeHorse1", S::hippodromeHorse1, 5558, 13),
        racingHorse("hippodromeHorse2", S::hippodromeHorse2, 5879, 20),
        racingHorse("hippodromeHorse3", S::hippodromeHorse3, 6256, 13),
        racingHorse("hippodromeHorse4", S::hippodromeHorse4, 6577, 20),
    };
    return rows;
}

// The sprites a member holds by image number, after checking the shape of
// the member (collections and pictures each).
std::vector<eCutSprite> memberSprites(const C& c, S set, const eMemberCut& m) {
    // Filled in the order of the member's collections. It stays empty when the member has the
    // wrong shape, and the caller's count of images then fails as well.
    std::vector<eCutSprite> out;
    // A group holds either a list of collections or one collection, and each kind of cut expects a
    // particular one of the two.
    const eSpriteGroup g = c.group(set, m.member);
    // Both ends belong to the member, hence the added one.
    const int n = m.to - m.from + 1;
    switch(m.kind) {
    case eCutKind::dir8:
    case eCutKind::dir16:
    case eCutKind::everyOther: {
        const int dirs = m.kind == eCutKind::dir16 ? 16 : 8;
        // The number of images one frame takes in the sheet. An every-other cut has eight
        // directions but still moves on by sixteen images per frame.
        const int group = m.kind == eCutKind::dir8 ? 8 : 16;
        // The every-other range ends on its last taken image, so it is one short of full groups: a
        // boat's 63 images give (63 + 1) / 16 = 4 frames. Sixteen directions over 208 images give
        // 13.
        const int frames = m.kind == eCutKind::everyOther ? (n + 1) / 16 : n / dirs;
        EXPECT_NE(g.list, nullptr);
        // The expectation above records the failure but does not stop the function, so it must
        // leave before the list is read.
        if(!g.list) return out;
        // One entry per direction, all with the same number of frames. This catches both a missing
        // direction and an uneven one.
        EXPECT_EQ(collectionSizes(*g.list), std::vector<int>(static_cast<size_t>(dirs), frames));
        // The step of 2 takes the images from, from + 2 and so on up to from + 14 for the eight
        // directions of the first frame.
        appendDirectionSprites(*g.list, m.from, group, m.kind == eCutKind::everyOther ? 2 : 1, dirs, out);
        break;
    }
    // Both kinds fill one collection with images in order. They differ in the mirrors alone: a
    // flat collection has one picture per direction, a run of pictures has no directions to
    // mirror.
    case eCutKind::flat:
    case eCutKind::pictures: {
        EXPECT_NE(g.collection, nullptr);
        if(!g.collection) return out;
        EXPECT_EQ(g.collection->size(), n);
        // Runs over the pictures really there and not over n, so a wrong size is reported above
        // without reading past the end.
        for(int k = 0; k < g.collection->size(); k++) {
            // Directions 4, 5 and 6 show directions 2, 1 and 0 turned round, so picture k mirrors
            // from + 6 - k: picture 4 mirrors from + 2. Directions 3 and 7 have images of their
            // own.
            const bool mirror = m.kind == eCutKind::flat && k >= 4 && k <= 6;
            // Zero marks a picture that is no mirror, which is free for this because image numbers
            // start at 1.
            out.push_back({m.from + k, g.collection->getTexture(k), mirror ? m.from + 6 - k : 0});
        }
        break;
    }
    case eCutKind::runsOf7: {
        EXPECT_NE(g.list, nullptr);
        if(!g.list) return out;
        // The flags on images 43-203 are 161 images, so 23 collections of seven are expected.
        EXPECT_EQ(collectionSizes(*g.list), std::vector<int>(static_cast<size_t>(n / 7), 7));
        for(size_t r = 0; r < g.list->size(); r++) {
            for(int k = 0; k < (*g.list)[r].size(); k++) {
                // Collection 22 starts at image 43 + 7 * 22 = 197.
                out.push_back({m.from + 7 * static_cast<int>(r) + k, (*g.list)[r].getTexture(k), 0});
            }
        }
        break;
    }
    }
    return out;
}

// Points the program folder at the build's own packs for each test and takes that back afterwards.
// Tests that want other pages or none put an eTestPages on top of it.
class CharacterSheets : public testing::Test {
protected:
    void SetUp() override { setProgramFolderOverride(std::string(GAME_BUILD_DIR) + "/bin/"); }
    void TearDown() override {
        setProgramFolderOverride(std::nullopt);
        // The observer is static and outlives the test's container, so it is removed here.
        // Otherwise later tests would go on recording into the lists below.
        C::sheetLoadObserver = nullptr;
    }

    eSoftwareCanvas mCanvas{2048, 2048};
};

// recordSheet is given just the container and the sheet's name, so it hands its findings to the
// tests through these variables. They keep their contents between tests, and a test must clear
// them before it counts.
std::vector<std::string> gSheetsCut;
// Runs in step with gSheetsCut: entry i is the state of the watched flag when sheet i was cut.
std::vector<bool> gFlagAtCut;
// The flag of the loader under test, as a pointer to member so that one observer serves every
// case. While it is null, recordSheet notes false.
bool C::*gWatchedFlag = nullptr;

void recordSheet(const C& c, const char* sheet) {
    gSheetsCut.push_back(sheet);
    // Read at the moment of the cut and not after the loader returns, which is what shows the
    // order of flag and cut.
    gFlagAtCut.push_back(gWatchedFlag && c.*gWatchedFlag);
}

} // namespace

// Every sheet at every height: each member's collections and pictures, and
// each sprite its frame row, its page, its own offset row (moved as the
// loader moves it) and the mark of its image; every image of a sheet in
// one member but those never cut; only the boats' sinking frames pageless;
// nothing missing from the packs.
TEST_F(CharacterSheets, EachSheetIsCutIntoItsMembers) {
    for(const int h : {15, 30, 45, 60}) {
        SCOPED_TRACE(h);
        // Tiles are twice as wide as high. A new container per height starts with no flag set, so
        // each loader cuts again.
        C c(2 * h, h, mCanvas.renderer());
        // Collected over all sheets of a height and compared once, so that one run reports every
        // faulty sprite.
        eFaults faults;
        int pageless = 0;
        for(const eSheetRow& r : sheetRows()) {
            SCOPED_TRACE(r.sheet);
            // A page that cannot be found is reported on stdout, so empty output means that all
            // pages were there. For the second row of a shared loader the call does nothing and
            // prints nothing either.
            testing::internal::CaptureStdout();
            (c.*r.loader)();
            EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
            const eSheetListEntry* sheet = findSheet(sheetList, r.sheet);
            // Must stop the test, since the sheet is read through this pointer from here on.
            ASSERT_NE(sheet, nullptr);
            const eOffsetTableEntry* table0 = findOffsetTable(offsetTableList, sheet->offsets);
            // May stay null for a sheet without an offset table. It is read for cuts with a move
            // alone, so a row with a non-zero dy needs a sheet that has a table.
            const std::vector<eSpriteOffset>* offsets = table0 ? table0->table : nullptr;
            std::vector<eCutSprite> sprites;
            for(const eMemberCut& m : r.cuts) {
                std::vector<eCutSprite> s = memberSprites(c, r.set, m);
                // The loader's move of the offsets, checked and taken back
                // for the row check (and put again below).
                for(const eCutSprite& x : s) {
                    // The move is the same for the whole member, so nothing is left to do for any
                    // of its sprites.
                    if(m.dy == 0) break;
                    // Offset rows follow the number of the image itself, counted from 0: image
                    // 2991 of the trailer reads row 2990. A mirror also uses its own row and not
                    // that of its source.
                    const eSpriteOffset& o = (*offsets)[static_cast<size_t>(x.image - 1)];
                    EXPECT_EQ(x.texture->offsetY(), o.y + m.dy) << x.image;
                    // checkCutSprites compares with the plain table, so the move is taken off the
                    // shared texture itself and not off a copy.
                    x.texture->setOffset(x.texture->offsetX(), x.texture->offsetY() - m.dy);
                }
                sprites.insert(sprites.end(), s.begin(), s.end());
            }
            std::set<int> images;
            for(const eCutSprite& s : sprites) images.insert(s.image);
            // A set drops repeated numbers, so equal sizes mean that no image is in two members.
            EXPECT_EQ(images.size(), sprites.size());
            // With the check above this accounts for every image of the sheet: the ox has 104
            // sprites and 192 unread images, 296 rows in all.
            EXPECT_EQ(static_cast<int>(sprites.size()) + r.unread, sheet->rows);
            // The set is sorted, so its two ends bound the rest. The test for an empty set comes
            // first because an empty one has no ends to read.
            EXPECT_TRUE(images.empty() || (*images.begin() >= sheet->first &&
                                           *images.rbegin() < sheet->first + sheet->rows));

            // Pageless sprites (and their mirrors) draw nothing; the rest is
            // checked row by row.
            const auto& table = sheet->frames->forHeight(h);
            std::vector<eCutSprite> drawn;
            for(const eCutSprite& s : sprites) {
                // A mirror has no picture of its own to draw, so whether it has a page is decided
                // by the frame row of its source.
                const int source = s.mirrorOf ? s.mirrorOf : s.image;
                // Frame rows start with the sheet's first image, unlike offset rows, which start
                // with image 1. A negative page means that the frame was left out of the pages.
                if(table[static_cast<size_t>(source - sheet->first)].page < 0) {
                    pageless++;
                    EXPECT_EQ(s.texture->parentTexture(), nullptr);
                    // Kept out of the drawn check, which would look for a mark that was never
                    // drawn.
                    continue;
                }
                drawn.push_back(s);
            }
            const eFaults f = checkCutSprites(*sheet, h, drawn, mCanvas);
            faults.insert(faults.end(), f.begin(), f.end());
            // Puts the loader's moves back once the row check is done, so the container is again
            // as the loaders left it. Asking for the sprites anew reaches the same textures, and
            // members without a move get 0 added.
            for(const eMemberCut& m : r.cuts) {
                for(const eCutSprite& x : memberSprites(c, r.set, m)) {
                    x.texture->setOffset(x.texture->offsetX(), x.texture->offsetY() + m.dy);
                }
            }
        }
        EXPECT_EQ(faults, eFaults{});
        // The trade boat's last two sinking frames, the trireme's and the
        // enemy boat's last one, in eight directions: nothing else.
        EXPECT_EQ(pageless, 16 + 8 + 8);
    }
}

// A loader sets its flag before its sheet is cut and a second call cuts
// nothing: the observer hears each sheet once, the lists keep 8 (or 16)
// collections and the pictures stay the same.
TEST_F(CharacterSheets, TheFlagComesFirstAndASecondCallCutsNothing) {
    // With no pages to find, each cut leaves a message on stdout. That gives a second count of the
    // cuts beside the observer's.
    const eTestPages none({});
    C::sheetLoadObserver = &recordSheet;
    C c(60, 30, mCanvas.renderer());
    // Loaders of one sheet stand beside loaders of two, three and four, where a single flag has to
    // cover all the sheets.
    const struct {
        void (C::*loader)();
        bool C::*flag;
        std::vector<std::string> sheets;
    } cases[] = {
        {&C::loadPeddler, &C::peddlerLoaded, {"peddler"}},
        {&C::loadSettlers1, &C::settlers1Loaded, {"settlers1", "settlers2"}},
        {&C::loadCattle1, &C::cattle1Loaded, {"cattle1", "cattle2", "cattle3"}},
        {&C::loadBull, &C::bullLoaded, {"bull"}},
        {&C::loadKoralithTowerArcher, &C::koralithTowerArcherLoaded, {"koralithTowerArcher"}},
        {&C::loadHippodromeHorse1, &C::hippodromeHorse1Loaded,
         {"hippodromeHorse1", "hippodromeHorse2", "hippodromeHorse3", "hippodromeHorse4"}},
        {&C::loadBanners, &C::bannersLoaded, {"banners", "koralithBannerTops"}},
    };
    for(const auto& k : cases) {
        SCOPED_TRACE(k.sheets.front());
        gSheetsCut.clear();
        gFlagAtCut.clear();
        // Must be set before the loader runs, as the observer reads the flag during the cut.
        gWatchedFlag = k.flag;
        testing::internal::CaptureStdout();
        (c.*k.loader)();
        const std::string first = testing::internal::GetCapturedStdout();
        // Compares the order too: the sheets of one loader are cut in the order listed in the
        // case.
        EXPECT_EQ(gSheetsCut, k.sheets);
        // A loader that set its flag only after cutting would put a false in here.
        EXPECT_EQ(gFlagAtCut, std::vector<bool>(k.sheets.size(), true));
        // Each missing page is asked for once, by the first call only.
        std::string expected;
        // The container has tile height 30, so the pages are looked for in the folder 30,
        // beginning with page 0 of each sheet.
        for(const std::string& s : k.sheets) expected += "Could not find '30/" + s + "_0.png' image\n";
        EXPECT_EQ(first, expected);
        // Emptied between the two calls so that whatever stands in it afterwards came from the
        // second one.
        gSheetsCut.clear();
        testing::internal::CaptureStdout();
        (c.*k.loader)();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_TRUE(gSheetsCut.empty());
    }
    // Leaves no flag watched for the tests that follow.
    gWatchedFlag = nullptr;
    // An assertion and not an expectation, because the last line of this test reads the first
    // walking collection.
    ASSERT_EQ(c.peddler.walk.size(), 8u);
    EXPECT_EQ(c.bull.fight.size(), 8u);
    EXPECT_EQ(c.banners.flags.size(), 23u);
    // After two calls the run still has sixteen collections. A second cut that appended would have
    // made it 32.
    EXPECT_EQ(c.hippodromeHorse4.run.size(), 16u);
    EXPECT_EQ(c.hippodromeHorse4.eightDirections.size(), 8u);
    EXPECT_EQ(c.cattle3.die.size(), 8);
    // The pictures are there and draw nothing.
    EXPECT_EQ(c.peddler.walk[0].getTexture(0)->parentTexture(), nullptr);
}

// The examples of the sheets' tables, one by one at tile height 30.
TEST_F(CharacterSheets, TheTablesExamplesHold) {
    C c(60, 30, mCanvas.renderer());
    testing::internal::CaptureStdout();
    // Loads everything into one container. Rows that share a loader call it again, which changes
    // nothing.
    for(const eSheetRow& r : sheetRows()) (c.*r.loader)();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    auto sizes = [](const std::vector<eTextureCollection>& l) { return collectionSizes(l); };
    auto eight = [](int n) { return std::vector<int>(8, n); };
    auto offsetY = [](const std::shared_ptr<eTexture>& t) { return t->offsetY(); };

    // The peddler: 8 x 12 walking, 8 dying; direction 4 mirrors direction 2.
    EXPECT_EQ(sizes(c.peddler.walk), eight(12));
    EXPECT_EQ(c.peddler.die.size(), 8);
    // Compares the pointers: the mirror refers to the very texture of direction 2 and not to an
    // equal one.
    EXPECT_EQ(c.peddler.walk[4].getTexture(5)->flipTexture(), c.peddler.walk[2].getTexture(5));

    // The ox walks four lower than its rows, mirrors included; it dies on
    // frame rows 288-295 with offset rows 496-503 as they are.
    for(size_t d = 0; d < 8; d++) {
        for(int k = 0; k < 12; k++) {
            // Row 208 belongs to image 209, the first walking one. Frame 2 in direction 3 reads
            // row 208 + 16 + 3 = 227 and lies four lower.
            EXPECT_EQ(offsetY(c.ox.walk[d].getTexture(k)), walkerImageOffsets[208 + 8 * k + d].y + 4);
        }
    }
    for(int k = 0; k < 8; k++) {
        const auto& t = c.ox.die.getTexture(k);
        // The ox's sheet starts at image 209, so image 497 is frame row 497 - 209 = 288, while its
        // offset row is 496. The two tables need different indices for the same picture.
        const eSpriteFrame& f = oxFrames.frames30[static_cast<size_t>(288 + k)];
        EXPECT_EQ(t->x(), f.x);
        EXPECT_EQ(t->width(), f.width);
        EXPECT_EQ(t->offsetX(), walkerImageOffsets[496 + k].x);
        // The dying pictures are not moved, so the 4 of the walk must not show up here.
        EXPECT_EQ(t->offsetY(), walkerImageOffsets[496 + k].y);
    }
    // The trailer and the black-marble trailer move their offsets.
    for(int d = 0; d < 8; d++) {
        // The empty trailer moves by -7 and the marble2 collection by -4, so the loader cannot use
        // one move for the whole sheet.
        EXPECT_EQ(offsetY(c.trailer.empty.getTexture(d)), walkerImageOffsets[2990 + d].y - 7);
        EXPECT_EQ(offsetY(c.trailer.marble2.getTexture(d)), walkerImageOffsets[3046 + d].y - 4);
        EXPECT_EQ(offsetY(c.trailer.blackMarbleSmall.getTexture(d)), expansionImageOffsets[1026 + d].y - 7);
        EXPECT_EQ(offsetY(c.trailer.blackMarble2.getTexture(d)), expansionImageOffsets[1018 + d].y - 4);
        // The moves change y alone; x stays as the table has it.
        EXPECT_EQ(c.trailer.blackMarbleLarge.getTexture(d)->offsetX(), expansionImageOffsets[1034 + d].x);
    }
    // The marble miner carries with walk.
    EXPECT_TRUE(c.marbleMiner.carry.empty());
    // Images 11148-11227 are 80, or ten frames in each of eight directions.
    EXPECT_EQ(sizes(c.marbleMiner.work), eight(10));

    // The archer's three lists; the cart's levels; the fishing boat's walk.
    EXPECT_EQ(sizes(c.archer.walk), eight(12));
    EXPECT_EQ(sizes(c.archer.fight), eight(12));
    EXPECT_EQ(sizes(c.archer.idle), eight(12));
    EXPECT_EQ(c.archer.die.size(), 8);
    // One collection with a picture per direction, whereas the loads checked next are lists with a
    // picture per level.
    EXPECT_EQ(c.cart.empty.size(), 8);
    EXPECT_EQ(sizes(c.cart.urchin), eight(3));
    EXPECT_EQ(sizes(c.cart.wine), eight(2));
    // Four frames come from the 32 images taken out of the first 64. Taking all of them would give
    // a different shape.
    EXPECT_EQ(sizes(c.fishingBoat.walk), eight(4));
    EXPECT_EQ(sizes(c.hunter.work), eight(12));
    EXPECT_EQ(sizes(c.tradeBoat.die), eight(12));
    for(size_t d = 0; d < 8; d++) {
        // Frames 10 and 11 are there as textures, so the list keeps its twelve entries, but they
        // have no page. Frame 9 is the last one with a picture.
        EXPECT_EQ(c.tradeBoat.die[d].getTexture(10)->parentTexture(), nullptr);
        EXPECT_EQ(c.tradeBoat.die[d].getTexture(11)->parentTexture(), nullptr);
        EXPECT_NE(c.tradeBoat.die[d].getTexture(9)->width(), 0);
    }

    // Banners: 21 rods, 23 flags of 7, 3 tops, 3 expansion tops, all at
    // (0, 0).
    EXPECT_EQ(c.banners.rods.size(), 21);
    EXPECT_EQ(sizes(c.banners.flags), std::vector<int>(23, 7));
    EXPECT_EQ(c.banners.tops.size(), 3);
    EXPECT_EQ(c.banners.koralithTops.size(), 3);
    for(int k = 0; k < 7; k++) {
        // The last flag is taken because a wrong count earlier in the run would show up there
        // first.
        EXPECT_EQ(c.banners.flags[22].getTexture(k)->offsetX(), 0);
        EXPECT_EQ(c.banners.flags[22].getTexture(k)->offsetY(), 0);
    }
    // The deer hunter works in 15 frames (images 287-406), the other hunter in 12.
    EXPECT_EQ(sizes(c.deerHunter.work), eight(15));

    // Heroes and monsters.
    EXPECT_EQ(sizes(c.jason.walk), eight(31));
    // The second list of a hero is the dying one and the third the fight. The jason row {31, 20,
    // 31} shows a swap of die with either of the others.
    EXPECT_EQ(sizes(c.jason.die), eight(20));
    EXPECT_EQ(sizes(c.jason.fight), eight(31));
    EXPECT_EQ(c.kraken.die.size(), 31);
    // The kraken dies in a single run of 31 pictures, images 169-199, so the fight begins at image
    // 200, row 199. Its sheet starts at image 1, which makes the frame row and the offset row the
    // same here.
    EXPECT_EQ(c.kraken.fight[0].getTexture(0)->x(), krakenFrames.frames30[199].x);
    EXPECT_EQ(c.kraken.fight[0].getTexture(0)->offsetX(), krakenOffsets[199].x);
    EXPECT_EQ(sizes(c.harpie.walk), eight(42));
    EXPECT_EQ(sizes(c.harpie.die), eight(35));
    EXPECT_EQ(sizes(c.harpie.fight), eight(19));
    // The fourth list of the harpie row, on the images after the 19 fighting frames.
    EXPECT_EQ(sizes(c.harpie.rangedFight), eight(20));

    // Outcasts and foreign soldiers.
    EXPECT_EQ(sizes(c.disgruntled.fight), eight(8));
    EXPECT_EQ(c.persianHoplite.die.size(), 16);
    EXPECT_EQ(c.amazonSpear.die.size(), 20);
    // Dying is a list here, with eight directions, unlike the single runs of the soldiers just
    // above.
    EXPECT_EQ(sizes(c.aresWarrior.walk), eight(11));
    EXPECT_EQ(sizes(c.aresWarrior.die), eight(19));
    EXPECT_EQ(sizes(c.aresWarrior.fight), eight(20));
    EXPECT_EQ(sizes(c.atlanteanChariot.die), eight(9));
    // Image 5 of the Persian hoplite, a mirror, reads offset row 4.
    EXPECT_EQ(c.persianHoplite.walk[4].getTexture(0)->offsetX(), persianOffsets[4].x);
    EXPECT_EQ(c.persianHoplite.walk[4].getTexture(0)->offsetY(), persianOffsets[4].y);

    // Expansion: trireme, overlay, racing horses, bull, chariot.
    EXPECT_EQ(sizes(c.trireme.walk), eight(4));
    EXPECT_EQ(sizes(c.trireme.die), eight(12));
    EXPECT_EQ(c.trireme.stand.size(), 8);
    EXPECT_EQ(sizes(c.triremeOverlay.walk), eight(4));
    EXPECT_EQ(sizes(c.triremeOverlay.die), eight(12));
    EXPECT_EQ(sizes(c.triremeOverlay.fight), eight(12));
    for(const eRacingHorseTextures* horse :
        {&c.hippodromeHorse1, &c.hippodromeHorse2, &c.hippodromeHorse3, &c.hippodromeHorse4}) {
        EXPECT_EQ(collectionSizes(horse->run), std::vector<int>(16, 13));
        for(int k = 0; k < 13; k++) {
            // With sixteen directions the mirrors pair up around direction 7: 8 shows 6 and 14
            // shows 0, so the two numbers add up to 14.
            EXPECT_EQ(horse->run[8].getTexture(k)->flipTexture(), horse->run[6].getTexture(k));
            EXPECT_EQ(horse->run[14].getTexture(k)->flipTexture(), horse->run[0].getTexture(k));
        }
    }
    // The horses differ in these lists: the first and third have 13 frames, the second and fourth
    // 20.
    EXPECT_EQ(sizes(c.hippodromeHorse2.eightDirections), eight(20));
    EXPECT_EQ(sizes(c.hippodromeHorse3.eightDirections), eight(13));
    EXPECT_EQ(sizes(c.bull.walk), eight(12));
    EXPECT_EQ(sizes(c.bull.idle), eight(12));
    // Images 3090-3441 are 352, which makes 44 frames per direction.
    EXPECT_EQ(sizes(c.bull.fight), eight(44));
    EXPECT_EQ(sizes(c.chariot), eight(5));

    // The curator starts at image 79 and reads the astronomer's offset rows
    // 78-181, with its own frames.
    EXPECT_EQ(c.curator.walk[0].getTexture(0)->offsetX(), expansionImageOffsets[78].x);
    // Picture 7 of the dying run is image 79 + 96 + 7 = 182, so offset row 181.
    EXPECT_EQ(c.curator.die.getTexture(7)->offsetY(), expansionImageOffsets[181].y);
    EXPECT_EQ(c.curator.walk[0].getTexture(0)->width(), curatorFrames.frames30[0].width);
    // Both sheets start at image 79 and share offset rows, so a mix-up would not show in the
    // offsets. Different pages prove that each has its own pictures.
    EXPECT_NE(c.curator.walk[0].getTexture(0)->parentTexture(), c.astronomer.walk[0].getTexture(0)->parentTexture());
}

// Heroes and monsters set their own flags, 86-109 and 123, and no other:
// after them every other loader still cuts its sheets, and theirs none.
TEST_F(CharacterSheets, HeroesAndMonstersSetOnlyTheirFlags) {
    const eTestPages none({});
    C c(60, 30, mCanvas.renderer());
    // Held as pointers to members so that the list serves twice: to run the loaders and to tell
    // their rows from the others.
    const std::vector<void (C::*)()> heroesAndMonsters = {
        &C::loadCalydonianBoar, &C::loadCerberus, &C::loadChimera, &C::loadCyclops, &C::loadDragon,
        &C::loadEchidna, &C::loadHarpie, &C::loadHector, &C::loadHydra, &C::loadKraken,
        &C::loadMaenads, &C::loadMedusa, &C::loadMinotaur, &C::loadScylla, &C::loadSphinx,
        &C::loadTalos, &C::loadAchilles, &C::loadAtalanta, &C::loadBellerophon, &C::loadHeracles,
        &C::loadJason, &C::loadOdysseus, &C::loadPerseus, &C::loadTheseus, &C::loadSatyr};
    testing::internal::CaptureStdout();
    // Runs before the observer is set, so these first cuts are not recorded.
    for(auto loader : heroesAndMonsters) (c.*loader)();
    C::sheetLoadObserver = &recordSheet;
    // Earlier tests may have left names in the list.
    gSheetsCut.clear();
    // Calls all loaders, the 25 included. Those have their flags set already and cut nothing, so
    // just the other sheets are heard; a flag set by mistake would leave its sheet out.
    for(const eSheetRow& r : sheetRows()) (c.*r.loader)();
    testing::internal::GetCapturedStdout();
    std::vector<std::string> others;
    for(const eSheetRow& r : sheetRows()) {
        const bool own = std::find(heroesAndMonsters.begin(), heroesAndMonsters.end(), r.loader) !=
                         heroesAndMonsters.end();
        if(!own) others.push_back(r.sheet);
    }
    // Both lists are sorted so that the order of the cuts does not matter. A sheet cut twice would
    // still make them differ.
    std::sort(others.begin(), others.end());
    std::sort(gSheetsCut.begin(), gSheetsCut.end());
    EXPECT_EQ(gSheetsCut, others);
    // Each of the 25 loaders fills exactly one row. The count fails if one of them is missing from
    // the table or appears there twice.
    EXPECT_EQ(others.size(), sheetRows().size() - 25);
}

// A spear amazon loads only its own sheet.
TEST_F(CharacterSheets, EachAmazonVariantHasItsOwnLoader) {
    const eTestPages none({});
    C c(60, 30, mCanvas.renderer());
    testing::internal::CaptureStdout();
    c.loadAmazonSpear();
    testing::internal::GetCapturedStdout();
    // The eight directions are made even without a page, so the lists tell whether a loader ran.
    EXPECT_EQ(c.amazonSpear.walk.size(), 8u);
    // Checks the flag as well as the list, since a flag set without a cut would keep the archer's
    // sheet from ever being loaded.
    EXPECT_FALSE(c.amazonArcherLoaded);
    EXPECT_TRUE(c.amazonArcher.walk.empty());
}

// A trireme at tile height 60 spreads over pages 0 and 1.
TEST_F(CharacterSheets, ATriremeAtSixtyReadsTwoPages) {
    C c(120, 60, mCanvas.renderer());
    testing::internal::CaptureStdout();
    c.loadTrireme();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // Plain pointers are enough to tell pages apart, because the textures in the container keep
    // them alive.
    std::set<const eTexture*> pages;
    auto add = [&](const eTextureCollection& coll) {
        for(int k = 0; k < coll.size(); k++) {
            // The pageless sinking frames have no parent and must not count as a page.
            if(const auto& p = coll.getTexture(k)->parentTexture()) pages.insert(p.get());
        }
    };
    for(const auto& d : c.trireme.walk) add(d);
    for(const auto& d : c.trireme.die) add(d);
    add(c.trireme.stand);
    EXPECT_EQ(pages.size(), 2u);
}

// A height other than 15, 30, 45 and 60 cuts with the tables of 30 from the
// pages of its own folder.
TEST_F(CharacterSheets, AnOtherHeightTakesTheTablesOfThirty) {
    const eSheetListEntry* sheet = findSheet(sheetList, "peddler");
    ASSERT_NE(sheet, nullptr);
    // The page made below takes the size of the real one at height 30, so the rectangles of that
    // table fit into it.
    const eSheetPage* page30 = findSheetPage(*sheet, 30, 0);
    ASSERT_NE(page30, nullptr);
    const int w = page30->width;
    const int h = page30->height;
    // Just the folder 20 has a page. A loader that looked in the folder 30 would find nothing and
    // print a message.
    const eTestPages pages({{"20/peddler_0.png", w, h}});
    C c(40, 20, mCanvas.renderer());
    testing::internal::CaptureStdout();
    c.loadPeddler();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // Row 8 * 3 + 1 = 25 is frame 3 in direction 1, the same picture that is read from the
    // container on the next line.
    const eSpriteFrame& f = peddlerFrames.frames30[8 * 3 + 1];
    const auto& t = c.peddler.walk[1].getTexture(3);
    EXPECT_EQ(t->x(), f.x);
    EXPECT_EQ(t->y(), f.y);
    EXPECT_EQ(t->width(), f.width);
    EXPECT_NE(t->parentTexture(), nullptr);
}

// Through the registry a sheet fills the containers of the enabled sizes
// only.
TEST_F(CharacterSheets, OnlyEnabledSizesFill) {
    const eTestPages none({});
    eTestTextureRegistry registry;
    // Only the second size is switched on, so a loader that ignored the settings would fill the
    // other containers too.
    currentSettings.tinyTextures = false;
    currentSettings.smallTextures = true;
    currentSettings.mediumTextures = false;
    currentSettings.largeTextures = false;
    testing::internal::CaptureStdout();
    eGameTextures::loadCharacterSheet(S::peddler);
    testing::internal::GetCapturedStdout();
    std::vector<size_t> walks;
    for(const C& c : eGameTextures::characterTextures) walks.push_back(c.peddler.walk.size());
    // One entry per container in order of size. The enabled one has its eight directions although
    // no page was found, and the rest were not touched.
    EXPECT_EQ(walks, (std::vector<size_t>{0, 8, 0, 0}));
}
