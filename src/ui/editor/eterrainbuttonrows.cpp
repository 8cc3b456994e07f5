// The buttons of the terrain editor's pages as data: page, label, what a
// press stores and when the button is drawn chosen.
#include <string>
#include <vector>

#include "text/egametexts.h"
#include "ui/editor/eterraineditmenu.h"

namespace {

using K = eTerrainButtonKind;

// A button labelled by a translation key.
eTerrainButtonRow keyed(int page, K kind, const char* key, int tool, int parameter = -1) {
    // The group and index stay 0 and go unread, since terrainButtonText prefers the key whenever
    // there is one.
    return {page, kind, key, 0, 0, tool, parameter, -1};
}

// A button labelled by game text group:index.
eTerrainButtonRow texted(int page, K kind, int group, int index, int tool, int parameter = -1) {
    // The null key is what sends terrainButtonText to the game texts.
    return {page, kind, nullptr, group, index, tool, parameter, -1};
}

// count marker buttons of one tool, labelled from text 48:firstText on,
// for the ids firstId, firstId + 1, ...
void markers(std::vector<eTerrainButtonRow>& rows, int page, int firstText, int count, int tool,
             int firstId) {
    // For example, count 8 with first text 56, tool 1051 and first id 9 gives the labels 48:56 to
    // 48:63 and the ids 9 to 16.
    for(int i = 0; i < count; i++) {
        eTerrainButtonRow row = texted(page, K::marker, 48, firstText + i, tool, firstId + i);
        // The type depends on the tool alone, so all rows of one call share it. A tool that
        // markerTypeOfTool does not know leaves -1 here.
        row.bannerType = markerTypeOfTool(tool);
        rows.push_back(row);
    }
}

// Builds the whole table page by page, in the order the rows are returned. Page numbers have gaps:
// 2 and 5 have no rows.
std::vector<eTerrainButtonRow> makeRows() {
    std::vector<eTerrainButtonRow> r;
    // 1: the brushes.
    r.push_back(keyed(1, K::rectangle, "terrain_apply", 0));
    // Tool 1 takes parameters 1 to 5, under the texts 48:0 to 48:4.
    for(int i = 0; i < 5; i++) r.push_back(texted(1, K::brush, 48, i, 1, i + 1));
    // Tool 2 takes parameters 2 to 6, under the texts 48:5 to 48:9. The beach row on page 4 also
    // stores tool 2, so a tool number has a clear meaning only together with the row's kind.
    for(int j = 0; j < 5; j++) r.push_back(texted(1, K::brush, 48, 5 + j, 2, j + 2));
    // 3: forests.
    r.push_back(keyed(3, K::tool, "terrain_forest", 16));
    r.push_back(keyed(3, K::tool, "terrain_chopped_forest", 32));
    // Tool numbers must be compared whole and not tested as bits: 1030 is 1024 + 4 + 2, so it
    // contains the numbers of marble, water and beach.
    r.push_back(keyed(3, K::tool, "terrain_rainforest", 1030));
    r.push_back(keyed(3, K::tool, "terrain_normal_forest", 1031));
    // 4: water.
    r.push_back(keyed(4, K::tool, "terrain_water", 4));
    r.push_back(keyed(4, K::tool, "terrain_beach", 2));
    r.push_back(keyed(4, K::tool, "terrain_marsh", 0x4000));
    // 6: sea life.
    r.push_back(keyed(6, K::tool, "terrain_fish", 1042));
    r.push_back(keyed(6, K::tool, "terrain_urchin", 1043));
    // 7: rocks.
    r.push_back(keyed(7, K::tool, "terrain_flat_rock", 64));
    r.push_back(keyed(7, K::tool, "terrain_tall_rock", 512));
    r.push_back(keyed(7, K::tool, "terrain_marble", 1024));
    r.push_back(keyed(7, K::tool, "terrain_black_marble", 8192));
    r.push_back(keyed(7, K::tool, "terrain_copper_ore", 128));
    r.push_back(keyed(7, K::tool, "terrain_silver_ore", 256));
    r.push_back(keyed(7, K::tool, "terrain_orichalc", 4096));
    // 8: scrub.
    r.push_back(keyed(8, K::tool, "terrain_scrub", 1026));
    r.push_back(keyed(8, K::tool, "terrain_scrub_area", 1027));
    r.push_back(keyed(8, K::tool, "terrain_remove_scrub", 1028));
    r.push_back(keyed(8, K::tool, "terrain_soften_scrub", 1029));
    // 9: elevation.
    for(int i = 0; i < 4; i++) r.push_back(texted(9, K::tool, 48, 12 + i, 1032 + i));
    r.push_back(keyed(9, K::tool, "terrain_level_out", 1036));
    r.push_back(keyed(9, K::tool, "terrain_reset_elevation", 1037));
    // The label order departs from the tool order here: text 18 goes with 1038 and text 16 with
    // 1039, so neither can be worked out from the other.
    r.push_back(texted(9, K::tool, 48, 18, 1038));
    r.push_back(texted(9, K::tool, 48, 16, 1039));
    // 10: disasters.
    r.push_back(texted(10, K::tool, 48, 67, 1054));
    r.push_back(texted(10, K::tool, 48, 68, 1055));
    r.push_back(texted(10, K::tool, 48, 69, 1056));
    r.push_back(texted(10, K::tool, 156, 5, 1057));
    markers(r, 10, 70, 8, 1058, 1);
    // These ids start again at 1, as those of tool 1058 do; the tool, and the marker type that
    // follows from it, tells the two sets apart.
    markers(r, 10, 89, 3, 1059, 1);
    // 11: the sea; its invasion points 9-16 never clash with the land's.
    markers(r, 11, 56, 8, 1051, 9);
    markers(r, 11, 64, 3, 1052, 1);
    // 12: the land.
    markers(r, 12, 19, 8, 1050, 1);
    markers(r, 12, 86, 3, 1053, 1);
    // 13: the city's points and its territory.
    markers(r, 13, 10, 1, 1046, 1);
    markers(r, 13, 11, 1, 1047, 1);
    markers(r, 13, 27, 1, 1048, 1);
    markers(r, 13, 28, 1, 1049, 1);
    // Tool 0 is also stored by the rectangle row on page 1, so the kind must decide what a press
    // does.
    r.push_back(keyed(13, K::assignAll, "terrain_assign_all", 0));
    // The -1 equals the default parameter of keyed, so only the kind shows that this row has a
    // parameter to pass on.
    r.push_back(keyed(13, K::toolWithParameter, "terrain_neutral", 1060, -1));
    // 14: animals.
    markers(r, 14, 47, 3, 1040, 1);
    markers(r, 14, 92, 3, 1041, 1);
    return r;
}

} // namespace

const std::vector<eTerrainButtonRow>& terrainButtonRows() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference and to pointers into it.
    static const std::vector<eTerrainButtonRow> rows = makeRows();
    return rows;
}

std::string terrainButtonText(const eTerrainButtonRow& row) {
    // Looked up at each call, as the rows store keys and text numbers instead of finished labels.
    if(row.key) return languageText(row.key);
    return gameText(row.group, row.index);
}

// Gives the marker type for each tool used by a marker row, and -1 for every other tool. A new
// marker tool needs a case here as well as its rows in makeRows, or those rows carry -1. The
// results do not follow the tool order: 1050 gives 2, while 1051 gives 8.
int markerTypeOfTool(int tool) {
    switch(tool) {
    case 1040: return 0;
    case 1041: return 1;
    case 1046: return 3;
    case 1047: return 4;
    case 1048: return 11;
    case 1049: return 12;
    case 1050: return 2;
    case 1051: return 8;
    case 1052: return 9;
    case 1053: return 5;
    case 1058: return 6;
    case 1059: return 13;
    default: return -1;
    }
}
