#pragma once

#include <string>

// Number of every kind of building; saved in front of every building and the
// key of the per-type tables. -1 (and 0) stand for no building.
enum class eBuildingType {
    noBuilding = -1,
    none = 0,
    road = 1,
    commonHouse = 2,
    eliteHousing = 3,
    gymnasium = 4,
    college = 5,
    dramaSchool = 6,
    podium = 7,
    theater = 8,
    stadium = 9,
    bibliotheke = 10,
    observatory = 11,
    university = 12,
    laboratory = 13,
    inventorsWorkshop = 14,
    museum = 15,
    fountain = 16,
    hospital = 17,
    goat = 18,
    sheep = 19,
    cattle = 20,
    oliveTree = 21,
    vine = 22,
    orangeTree = 23,
    wheatFarm = 24,
    carrotFarm = 25,
    onionFarm = 26,
    huntingLodge = 27,
    fishery = 28,
    urchinQuay = 29,
    cardingShed = 30,
    dairy = 31,
    growersLodge = 32,
    orangeTendersLodge = 33,
    corral = 34,
    granary = 35,
    warehouse = 36,
    tradePost = 37,
    pier = 38,
    commonAgora = 39,
    grandAgora = 40,
    agoraSpace = 41,
    foodVendor = 42,
    fleeceVendor = 43,
    oilVendor = 44,
    wineVendor = 45,
    armsVendor = 46,
    horseVendor = 47,
    chariotVendor = 48,
    timberMill = 49,
    masonryShop = 50,
    mint = 51,
    foundry = 52,
    olivePress = 53,
    winery = 54,
    sculptureStudio = 55,
    artisansGuild = 56,
    wall = 57,
    tower = 58,
    gatehouse = 59,
    triremeWharf = 60,
    horseRanch = 61,
    horseRanchEnclosure = 62,
    chariotFactory = 63,
    armory = 64,
    maintenanceOffice = 65,
    taxOffice = 66,
    watchpost = 67,
    palace = 68,
    palaceTile = 69,
    bridge = 70,
    park = 71,
    doricColumn = 72,
    ionicColumn = 73,
    corinthianColumn = 74,
    avenue = 75,
    commemorative = 76,
    godMonument = 77,
    godMonumentTile = 78,
    bench = 79,
    flowerGarden = 80,
    gazebo = 81,
    hedgeMaze = 82,
    fishPond = 83,
    waterPark = 84,
    birdBath = 85,
    shortObelisk = 86,
    tallObelisk = 87,
    shellGarden = 88,
    sundial = 89,
    dolphinSculpture = 90,
    orrery = 91,
    spring = 92,
    topiary = 93,
    baths = 94,
    stoneCircle = 95,
    sanctuaryAphrodite = 96,
    sanctuaryApollo = 97,
    sanctuaryAres = 98,
    sanctuaryArtemis = 99,
    sanctuaryAthena = 100,
    sanctuaryAtlas = 101,
    sanctuaryDemeter = 102,
    sanctuaryDionysus = 103,
    sanctuaryHades = 104,
    sanctuaryHephaestus = 105,
    sanctuaryHera = 106,
    sanctuaryHermes = 107,
    sanctuaryKoralith = 108,
    sanctuaryTesk = 109,
    temple = 110,
    templeTile = 111,
    templeStatue = 112,
    templeMonument = 113,
    templeAltar = 114,
    herosHallAchilles = 115,
    herosHallAtalanta = 116,
    herosHallBellerophon = 117,
    herosHallHercules = 118,
    herosHallJason = 119,
    herosHallOdysseus = 120,
    herosHallPerseus = 121,
    herosHallTheseus = 122,
    ruins = 123,
    placeholder = 124,
    refinery = 125,
    blackMarbleWorkshop = 126,
    pyramid1 = 127,
    pyramid2 = 128,
    pyramid3 = 129,
    pyramid4 = 130,
    pyramid5 = 131,
    pyramid6 = 132,
    pyramid7 = 133,
    smallGodPyramidAphrodite = 134,
    smallGodPyramidApollo = 135,
    smallGodPyramidAres = 136,
    smallGodPyramidArtemis = 137,
    smallGodPyramidAthena = 138,
    smallGodPyramidAtlas = 139,
    smallGodPyramidDemeter = 140,
    smallGodPyramidDionysus = 141,
    smallGodPyramidHades = 142,
    smallGodPyramidHephaestus = 143,
    smallGodPyramidHera = 144,
    smallGodPyramidHermes = 145,
    smallGodPyramidKoralith = 146,
    smallGodPyramidTesk = 147,
    mediumGodPyramidAphrodite = 148,
    mediumGodPyramidApollo = 149,
    mediumGodPyramidAres = 150,
    mediumGodPyramidArtemis = 151,
    mediumGodPyramidAthena = 152,
    mediumGodPyramidAtlas = 153,
    mediumGodPyramidDemeter = 154,
    mediumGodPyramidDionysus = 155,
    mediumGodPyramidHades = 156,
    mediumGodPyramidHephaestus = 157,
    mediumGodPyramidHera = 158,
    mediumGodPyramidHermes = 159,
    mediumGodPyramidKoralith = 160,
    mediumGodPyramidTesk = 161,
    largeGodPyramidAphrodite = 162,
    largeGodPyramidApollo = 163,
    largeGodPyramidAres = 164,
    largeGodPyramidArtemis = 165,
    largeGodPyramidAthena = 166,
    largeGodPyramidAtlas = 167,
    largeGodPyramidDemeter = 168,
    largeGodPyramidDionysus = 169,
    largeGodPyramidHades = 170,
    largeGodPyramidHephaestus = 171,
    largeGodPyramidHera = 172,
    largeGodPyramidHermes = 173,
    largeGodPyramidKoralith = 174,
    largeGodPyramidTesk = 175,
    pyramid8 = 176,
    pyramid9 = 177,
    pyramid10 = 178,
    pyramid11 = 179,
    pyramid12 = 180,
    pyramidBuildingPart = 181,
    pyramidWall = 182,
    pyramidTop = 183,
    pyramidStatue = 184,
    pyramidMonument = 185,
    pyramidTile = 186,
    pyramidAltar = 187,
    pyramidTemple = 188,
    pyramidObservatory = 189,
    pyramidMuseum = 190,
    hippodromePiece = 191,
    hippodrome = 192,
};

// One row of the building type table: the type's name, the class the
// reader builds for it ("" for the types that name no object), its size in
// tiles (0 x 0 when it names no object or when the size comes from
// elsewhere: a sanctuary's layout file), whether it can be turned (the
// turned size swaps width and height), the employees it needs (0 for the
// buildings that employ nobody) and its display name as game text group and
// index (-1: empty).
struct eBuildingTypeInfo {
    eBuildingType type;
    const char* name;
    const char* className;
    int width;
    int height;
    bool turnable;
    int maxEmployees;
    int textGroup;
    int textIndex;
};

// The table row of a type -1 to 192; null for any other number.
const eBuildingTypeInfo* buildingTypeInfo(eBuildingType type);

// The display name of a type: for the god pyramids (134-175) the god's name,
// a blank and the group-28 word of the row; else the text of the row.
// Unknown types and rows with index -1 give an empty text.
std::string buildingTypeName(eBuildingType type);

class eBuilding;
// The name shown for one building: empty for none; 198/(kind + 1) for a
// commemorative of kind 0-8 (empty for other kinds); else the name of its
// type.
std::string buildingName(const eBuilding* building);

// True for the types walkers may pass through: none (-1), road, animal
// pens, resource trees, palace tiles, bridge, park, avenue, god monument
// tile, sanctuaries, temple tile, ruins and placeholder.
bool isWalkableBuildingType(eBuildingType type);
// The same set: a click on such a building reaches the walkers on its tile.
bool isPassableBuildingType(eBuildingType type);
// Sanctuaries, their temple parts, pyramids and pyramid parts (96-114,
// 127-190).
bool isSanctuaryBuildingType(eBuildingType type);
// Every type except none, road, pens, agora space, walls, towers,
// gatehouses, palace tiles, the aesthetic and sacred types 69-124 and the
// pyramids 127-190.
bool canBurnBuildingType(eBuildingType type);
// The same set as canBurnBuildingType.
bool isBlessableBuildingType(eBuildingType type);
// Every type except none, road, pens and trees, agora space, palace tile,
// bridge, park, avenue, god monument tile, sanctuaries and temple parts,
// ruins, placeholder and the pyramids.
bool isAttackableBuildingType(eBuildingType type);

// True for the types of the pyramids and their parts (pyramid1 to
// pyramidMuseum).
bool isPyramidBuildingType(eBuildingType type);
