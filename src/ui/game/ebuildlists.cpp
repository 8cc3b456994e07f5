/*
 * Holds the contents of the build menu as fixed tables and turns them into entries on request.
 * buildButtonRows gives the buttons, some of which carry a list letter, and buildList turns such a
 * letter into the entries of its popup. Most lists are copied from a table, with texts fetched on
 * each call; list S puts a computed run before its table, and list T is computed entirely.
 */
#include "buildings/sanctuaries/esanctuary.h"
#include "characters/gods/egodtype.h"
#include "text/egametexts.h"
#include "ui/game/ebuildmenu.h"

namespace {

// A popup row by mode and name text (group, index).
struct eListRow {
    // The same numbering as eBuildingMode: 6 here is the wheat farm that buildingCreator makes for
    // case 6.
    int mode;
    int group;
    int index;
};

// Ties a list letter to its rows. The rows are borrowed from the constant arrays below, and the
// count is stored because a pointer does not carry the array's length.
struct eListTable {
    char list;
    const eListRow* rows;
    size_t count;
};

const eListRow kA[] = {{6, 28, 31}, {7, 28, 33}, {8, 28, 32}};
const eListRow kB[] = {{9, 28, 35}, {10, 28, 36}, {11, 28, 217}, {12, 28, 214}, {13, 28, 37}};
const eListRow kC[] = {{14, 28, 42}, {15, 28, 39}, {16, 28, 41}, {17, 28, 40}};
// Entries come out in row order, not by mode number, which is why 18 can stand last here. Moving a
// row moves it in the result.
const eListRow kD[] = {{19, 28, 44}, {20, 28, 45}, {21, 28, 46}, {22, 28, 216}, {18, 28, 220}};
const eListRow kE[] = {{23, 28, 48}, {24, 28, 50},  {25, 28, 51},
                       {26, 28, 49}, {27, 28, 211}, {28, 28, 218}};
const eListRow kF[] = {{29, 28, 53}, {30, 28, 54}, {31, 28, 55}};
const eListRow kG[] = {{56, 28, 63}, {57, 28, 64}, {58, 28, 68}, {59, 28, 69},  {60, 28, 70},
                       {61, 28, 71}, {62, 28, 72}, {63, 28, 73}, {64, 28, 215}};
const eListRow kH[] = {{193, 28, 200}, {194, 28, 201}};
const eListRow kI[] = {{40, 28, 81}, {41, 28, 77}};
const eListRow kJ[] = {{42, 28, 82}, {43, 28, 78}};
const eListRow kK[] = {{47, 28, 203}, {48, 28, 204}};
const eListRow kL[] = {{49, 28, 205}, {50, 28, 206}};
// The sanctuaries; each row also shows its god's marble.
const eListRow kM[] = {{130, 28, 84}, {129, 28, 85}, {125, 28, 95}, {127, 28, 96}, {123, 28, 86},
                       {121, 28, 92}, {120, 28, 88}, {118, 28, 87}, {122, 28, 97}, {119, 28, 89},
                       {126, 28, 93}, {117, 28, 90}, {128, 28, 91}, {124, 28, 94}};
const eListRow kN[] = {{131, 185, 8},  {132, 185, 14}, {133, 185, 15}, {134, 185, 9},
                       {135, 185, 10}, {136, 185, 11}, {137, 185, 12}, {138, 185, 13}};
const eListRow kO[] = {{37, 28, 130}, {38, 28, 132}, {39, 28, 131}};
const eListRow kP[] = {{33, 28, 135}, {34, 28, 133}, {35, 28, 212}, {36, 28, 136}};
// This list mixes both ways of building: 105 is served by buildingCreator, 72 to 75 by
// placingTileAction.
const eListRow kQ[] = {{72, 28, 128}, {105, 28, 25}, {73, 28, 129},
                       {74, 28, 145}, {75, 28, 146}, {76, 28, 118}};
// Covers modes 100 to 116 except 105, which is in list Q.
const eListRow kR[] = {{100, 28, 127}, {106, 28, 152}, {107, 28, 24}, {108, 28, 19},
                       {101, 28, 15},  {102, 28, 16},  {109, 28, 150}, {110, 28, 20},
                       {103, 28, 17},  {111, 28, 148}, {112, 28, 149}, {113, 28, 22},
                       {114, 28, 21},  {104, 28, 18},  {115, 28, 151}, {116, 28, 23}};
// The god monuments after the commemoratives 77 to 85 with (198, 1..9).
const eListRow kS[] = {{86, 198, 16}, {87, 198, 13}, {88, 198, 15}, {89, 198, 14}, {90, 198, 18},
                       {91, 198, 35}, {92, 198, 12}, {93, 198, 20}, {94, 198, 21}, {95, 198, 19},
                       {96, 198, 34}, {97, 198, 17}, {98, 198, 11}, {99, 198, 10}};

// The count comes from sizeof, so rows must be the array itself and not a pointer to it; kA gives
// 3.
#define GAME_LIST(letter, rows) {letter, rows, sizeof(rows) / sizeof(rows[0])}
// Each letter should appear once, because buildList appends the rows of every table that matches.
// T has no table, as pyramidList computes it.
const eListTable kLists[] = {
    GAME_LIST('A', kA), GAME_LIST('B', kB), GAME_LIST('C', kC), GAME_LIST('D', kD),
    GAME_LIST('E', kE), GAME_LIST('F', kF), GAME_LIST('G', kG), GAME_LIST('H', kH),
    GAME_LIST('I', kI), GAME_LIST('J', kJ), GAME_LIST('K', kK), GAME_LIST('L', kL),
    GAME_LIST('M', kM), GAME_LIST('N', kN), GAME_LIST('O', kO), GAME_LIST('P', kP),
    GAME_LIST('Q', kQ), GAME_LIST('R', kR), GAME_LIST('S', kS),
};
#undef GAME_LIST

// Sets only mode and name; the marble cost is added by buildList for the sanctuaries.
eBuildEntry entry(int mode, const std::string& name) {
    eBuildEntry e;
    e.mode = mode;
    e.name = name;
    return e;
}

// The pyramids: seven plain ones, three of every god, five more.
std::vector<eBuildEntry> pyramidList() {
    // The three loops together cover modes 139 to 192 without a gap: 7 + 42 + 5 = 54 entries.
    std::vector<eBuildEntry> out;
    // Mode 139 takes text 100 and mode 145 takes text 106.
    for(int m = 139; m <= 145; m++) out.push_back(entry(m, gameText(28, 100 + m - 139)));
    for(int part = 0; part < 3; part++) {
        // The blocks of 14 start at 146, 160 and 174. The offset within a block is used as the
        // eGodType value, so the first 14 gods must keep their order. Mode 163 is in block 1 with
        // god 3, and its name is that god's name, a space and text 108.
        const int first = 146 + 14 * part;
        for(int m = first; m < first + 14; m++) {
            out.push_back(entry(m, godName(static_cast<eGodType>(m - first)) + " " +
                                       gameText(28, 107 + part)));
        }
    }
    for(int m = 188; m <= 192; m++) out.push_back(entry(m, gameText(28, 110 + m - 188)));
    return out;
}

} // namespace

std::vector<eBuildEntry> buildList(char list) {
    if(list == 'T') return pyramidList();
    std::vector<eBuildEntry> out;
    if(list == 'S') {
        // Pushed before the table loop so that these nine come ahead of the kS rows, which are
        // appended to the same vector. Mode 80 takes text 4.
        for(int m = 77; m <= 85; m++) out.push_back(entry(m, gameText(198, m - 76)));
    }
    // A letter without a table matches nothing and gives an empty list.
    for(const eListTable& t : kLists) {
        if(t.list != list) continue;
        for(size_t i = 0; i < t.count; i++) {
            const eListRow& r = t.rows[i];
            eBuildEntry e = entry(r.mode, gameText(r.group, r.index));
            // Sanctuary modes 117 to 130 become cost indexes 0 to 13, so mode 120 asks for index
            // 3. The index comes from the mode because the rows are not in mode order.
            if(list == 'M') e.marble = sanctuaryMarbleCost(r.mode - 117);
            out.push_back(e);
        }
    }
    return out;
}

const std::vector<eBuildButtonRow>& buildButtonRows() {
    using T = eInterfaceTextures;
    // Built on the first call and shared by all later ones, so the returned reference stays valid.
    // The fourth value is a build mode, such as 52 for the granary, and is 0 on rows that open a
    // lettered list; the '$' row has mode 54 and a letter for which buildList returns nothing. The
    // textures are pointers to members, so the table needs no loaded eInterfaceTextures. Either
    // one may be null, but no row lacks both.
    static const std::vector<eBuildButtonRow> rows = {
        {0, 0, 2, 4, 0, &T::newButton04, &T::koralithButton28},
        {0, 1, 9, 5, 0, &T::newButton07, &T::koralithButton31},
        {1, 0, 30, 0, 'A', &T::newButton10, nullptr},
        {1, 1, 34, 0, 'B', &T::newButton13, nullptr},
        {1, 2, 38, 0, 'C', &T::newButton16, nullptr},
        {1, 3, 43, 0, 'D', &T::newButton19, nullptr},
        {2, 0, 47, 0, 'E', &T::newButton22, nullptr},
        {2, 1, 52, 0, 'F', &T::newButton25, nullptr},
        {2, 2, 56, 32, 0, &T::newButton28, nullptr},
        {3, 0, 57, 52, 0, &T::newButton31, nullptr},
        {3, 1, 58, 53, 0, &T::newButton34, nullptr},
        {3, 2, 67, 0, 'G', &T::newButton37, nullptr},
        {3, 3, 26, 54, '$', &T::newButton40, nullptr},
        {4, 0, 74, 66, 0, &T::newButton46, nullptr},
        {4, 1, 76, 67, 0, &T::newButton52, nullptr},
        {4, 2, 121, 65, 0, &T::newButton43, nullptr},
        {4, 3, 124, 68, 0, &T::newButton49, nullptr},
        {5, 0, 117, 70, 0, &T::newButton55, nullptr},
        {5, 1, 122, 69, 0, &T::newButton58, nullptr},
        {5, 2, 120, 71, 0, &T::newButton61, &T::koralithButton25},
        {5, 3, 199, 0, 'H', &T::koralithButton22, &T::koralithButton22},
        {6, 0, 137, 0, 'I', &T::newButton67, nullptr},
        {6, 1, 79, 44, 0, &T::newButton70, nullptr},
        {6, 2, 27, 0, 'J', &T::newButton73, nullptr},
        {6, 3, 80, 45, 0, &T::newButton76, nullptr},
        {7, 0, 202, 46, 0, nullptr, &T::koralithButton01},
        {7, 1, 208, 0, 'K', nullptr, &T::koralithButton04},
        {7, 2, 209, 0, 'L', nullptr, &T::koralithButton07},
        {7, 3, 207, 51, 0, nullptr, &T::koralithButton10},
        {8, 0, 83, 0, 'M', &T::newButton79, &T::koralithButton13},
        {8, 1, 125, 0, 'N', &T::newButton82, &T::koralithButton16},
        {9, 0, 139, 0, 'O', &T::newButton85, nullptr},
        {9, 1, 140, 0, 'P', &T::newButton88, nullptr},
        {10, 0, 142, 0, 'Q', &T::newButton91, nullptr},
        {10, 1, 141, 0, 'R', &T::newButton94, nullptr},
        {10, 2, 157, 0, 'S', &T::newButton97, nullptr},
        {10, 3, 157, 0, 'T', &T::koralithButton19, nullptr},
    };
    return rows;
}
