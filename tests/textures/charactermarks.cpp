/*
 * Lists the sheets that characters may draw from by type number, and tells from drawn pixels
 * whether a sprite came from one of a given list of sheets. A test takes the sheet names for a
 * type from the map, draws a sprite, and passes both to the mark check with a function that reads
 * the drawn pixels. The check rebuilds a number from the lowest colour bits of a few pixels and
 * compares it with the mark each named sheet would give. It returns text and not a test failure,
 * so callers can collect faults or compare with an empty string.
 */
#include "textures/charactermarks.h"

#include "mark.h"
#include "textures/esheetlist.h"
#include "textures/etexture.h"
#include "textures/sheetchecks.h"

// The numbers jump from 80 to 95, where the gods lie. Tests walk this map and create a character
// for each key, so a key must be a type the factory can make; they also look types up with at(),
// which throws for a missing key.
const std::map<int, std::vector<const char*>>& characterKindSheets() {
    // Built on the first call and kept until the program ends, so the returned reference and its
    // name pointers stay valid.
    static const std::map<int, std::vector<const char*>> sheets = {
        {1, {"settlers1", "settlers2"}}, {2, {"homeless"}}, {3, {"boar"}}, {4, {"deer"}}, {5, {"wolf"}},
        {6, {"shepherd"}}, {7, {"goatherd"}}, {8, {"fleecedSheep", "nudeSheep"}}, {9, {"goat"}},
        {10, {"cattle1"}}, {11, {"cattle2"}}, {12, {"cattle3"}}, {13, {"bull"}}, {14, {"horse"}},
        {15, {"chariot"}}, {16, {"grower", "orangeTender"}}, {17, {"peddler"}},
        {18, {"trailer", "blackMarbleTrailer"}}, {19, {"ox"}}, {20, {"marbleMiner"}}, {21, {"lumberjack"}},
        {22, {"bronzeMiner"}}, {23, {"silverMiner"}}, {24, {"trader"}}, {25, {"donkey"}}, {26, {"artisan"}},
        {27, {"hunter", "deerHunter"}}, {28, {"butcher"}}, {29, {"gymnast"}}, {30, {"philosopher"}},
        {31, {"actor"}}, {32, {"competitor"}}, {33, {"scholar"}}, {34, {"astronomer"}}, {35, {"inventor"}},
        {36, {"curator"}}, {37, {"taxCollector"}}, {38, {"watchman"}}, {39, {"waterDistributor"}},
        {40, {"fireFighter"}}, {41, {"disgruntled"}}, {42, {"sick"}}, {43, {"archer", "koralithTowerArcher"}},
        {44, {"rockThrower"}}, {45, {"hoplite"}}, {46, {"horseman"}}, {47, {"hopliteKoralith"}},
        {48, {"chariotKoralith"}}, {49, {"archerKoralith"}}, {50, {"amazonSpear", "amazonArcher"}},
        {51, {"aresWarrior"}}, {52, {"trojanHoplite"}}, {53, {"trojanSpearthrower"}}, {54, {"trojanHorseman"}},
        {55, {"centaurHorseman"}}, {56, {"centaurArcher"}}, {57, {"persianHoplite"}}, {58, {"persianArcher"}},
        {59, {"persianHorseman"}}, {60, {"oceanidHoplite"}}, {61, {"oceanidSpearthrower"}},
        {62, {"egyptianHoplite"}}, {63, {"egyptianArcher"}}, {64, {"egyptianChariot"}},
        {65, {"atlanteanHoplite"}}, {66, {"atlanteanArcher"}}, {67, {"atlanteanChariot"}},
        {68, {"phoenicianHorseman"}}, {69, {"phoenicianArcher"}}, {70, {"mayanHoplite"}}, {71, {"mayanArcher"}},
        {72, {"greekRockThrower"}}, {73, {"greekHoplite"}}, {74, {"greekHorseman"}}, {75, {"healer"}},
        {76, {"transporter", "oxHandler", "elephant", "foodVendor", "fleeceVendor", "oilVendor", "wineVendor",
              "armsVendor", "horseVendor", "chariotVendorCharacter", "cart", "orangesCart", "orichalcCart"}},
        {77, {"porter"}}, {78, {"urchinGatherer"}}, {79, {"fishingBoat"}}, {80, {"tradeBoat"}},
        {95, {"calydonianBoar"}}, {96, {"cerberus"}}, {97, {"chimera"}}, {98, {"cyclops"}}, {99, {"dragon"}},
        {100, {"echidna"}}, {101, {"harpie"}}, {102, {"hector"}}, {103, {"hydra"}}, {104, {"kraken"}},
        {105, {"maenads"}}, {106, {"medusa"}}, {107, {"minotaur"}}, {108, {"scylla"}}, {109, {"sphinx"}},
        {110, {"talos"}}, {111, {"satyr"}}, {112, {"achilles"}}, {113, {"atalanta"}}, {114, {"bellerophon"}},
        {115, {"heracles"}}, {116, {"jason"}}, {117, {"odysseus"}}, {118, {"perseus"}}, {119, {"theseus"}},
        {120, {"eliteCitizen"}}, {121, {"trireme", "triremeOverlay"}}, {122, {"enemyBoat"}},
        {123, {"orichalcMiner"}},
    };
    return sheets;
}

std::string checkDrawnMark(const eTexture& t, int x, int y, const std::function<uint32_t(int, int)>& pixel,
                           const std::vector<const char*>& sheets) {
    // The spot depends on the sprite's size alone, so a small sprite may have room for fewer than
    // the four pixels of a whole mark.
    const artgen::MarkSpot spot = artgen::markSpot(t.width(), t.height());
    uint32_t value = 0;
    for(int i = 0; i < spot.count; ++i) {
        // A mirror shows its source's mark read right to left.
        const int px = t.flipTexture() ? t.width() - 1 - (spot.x + i) : spot.x + i;
        const uint32_t p = pixel(x + px, y + spot.y);
        const uint32_t rgb[3] = {(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF};
        // Each pixel holds six bits, two per channel with red lowest. For example, green of the
        // second pixel (i = 1, c = 1) lands at shift 6 + 2 = 8, bits 8 and 9.
        for(int c = 0; c < 3; ++c) value |= (rgb[c] & 3u) << (6 * i + 2 * c);
    }
    // Bits that had no pixel must not be compared: two pixels give 12 bits and the mask 0xFFF.
    // Four pixels give the full 24 bits.
    const uint32_t mask = spot.count >= 4 ? 0xFFFFFFu : (1u << (6 * spot.count)) - 1u;
    // The low 16 bits are the image number. With two pixels just its low 12 bits were read, so it
    // may be cut short.
    const int image = static_cast<int>(value & 0xFFFFu);
    for(const char* name : sheets) {
        const eSheetListEntry* sheet = findSheet(sheetList, name);
        if(!sheet || (artgen::markValue(image, name) & mask) != value) continue;
        // The range of image numbers is tested for whole marks alone, since a shortened number
        // could fall outside the sheet although the sprite is right.
        if(spot.count < 4 || (image >= sheet->first && image < sheet->first + sheet->rows)) return "";
    }
    return "mark " + std::to_string(value) + " is of no image of its sheets";
}
