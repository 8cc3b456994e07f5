// The interface container cut from the packs this build made, and from an
// emptied pack directory: which image each member holds, which pages are
// read, and the pictures and campaign maps loaded on demand.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/egamedirectory.h"
#include "app/esettings.h"
#include "board/eresourcetype.h"
#include "support/tempprogramfolder.h"
#include "textures/egametextures.h"
#include "textures/tables/tables.h"
#include "ui/ebitmapwidget.h"
#include "ui/eloadingwidget.h"
#include "app/emainwindow.h"
#include "support/sdltestutil.h"
#include "support/texturetestutil.h"
#include "textures/einterfacetextures.h"
#include "textures/epackreader.h"
#include "textures/esheetlist.h"
#include "textures/etexture.h"
#include "textures/sheetchecks.h"
#include "textures/sheetcutter.h"

namespace {

using I = eInterfaceTextures;
using eFaults = std::vector<std::string>;

// Shared ground for the interface tests: the program folder points at the build's packs for the
// length of one test, and one software canvas serves as renderer. Each test builds its own
// containers on that renderer, so a container's loaded flags start unset whatever an earlier test
// did. The runner tests further down derive from this class and extend both SetUp and TearDown.
class InterfaceSheets : public testing::Test {
protected:
    // The program runs from <build>/bin/, the packs lie one folder up.
    void SetUp() override { setProgramFolderOverride(std::string(GAME_BUILD_DIR) + "/bin/"); }
    // The override outlives the fixture object unless it is cleared here, and the next test in the
    // process would inherit it.
    void TearDown() override { setProgramFolderOverride(std::nullopt); }

    // As a fixture member the canvas outlives the containers local to a test body, so their
    // textures are released while the renderer still exists.
    eSoftwareCanvas mCanvas{2048, 2048};
};

// What one member of the container should hold: a collection of images
// from, from + 1, ... (count of them), or one texture of image from.
struct eMemberRow {
    // Key into sheetList, and the name under which the load test groups its sprites.
    const char* sheet;
    // Exactly one of collection and texture is set in a row. The load test looks at texture first
    // and takes a null there to mean a collection.
    eTextureCollection I::*collection;
    std::shared_ptr<eTexture> I::*texture;
    // Image numbers count from 1, while the frame tables are indexed from 0: image 337 is row 336.
    int from;
    // Compared with the size of a collection. A texture row carries 1 and the count is not read.
    int count;
};

// The null texture pointer is what sends the row down the collection branch of the load test.
eMemberRow coll(const char* sheet, eTextureCollection I::*m, int from, int count) {
    return {sheet, m, nullptr, from, count};
}
// The mirror of coll(): a null collection and a single image number.
eMemberRow tex(const char* sheet, std::shared_ptr<eTexture> I::*m, int image) {
    return {sheet, nullptr, m, image, 1};
}

// Every collection and texture member the sheets fill, with its images.
std::vector<eMemberRow> memberRows() {
    // One image may stand in several rows, because some members share textures: paneling 415 and
    // 419 and interface_stor_bays 183 each appear under two members. Adding a member here means
    // giving its first image and its exact count, as a wrong count is reported as a fault.
    std::vector<eMemberRow> rows = {
        coll("interfaceBanners", &I::bannerPictures, 147, 20),
        coll("interfaceBanners", &I::bannerPictures2, 167, 17),
        tex("interfaceParts", &I::armyMenuPicture, 2),
        tex("interfaceNewParts", &I::topBarBackground, 1),
        tex("interfaceNewParts", &I::gameMenuBackground, 2),
        tex("interfaceNewParts", &I::armyMenuBackground, 3),
        coll("interfaceNewParts", &I::rotateButton, 5, 32),
        coll("interfaceNewParts", &I::dataWidgetButton, 65, 4),
        coll("interfaceNewParts", &I::viewModeButton, 137, 3),
        tex("interfaceNewParts", &I::militaryDataIcon1, 173),
        tex("interfaceNewParts", &I::militaryDataIcon2, 174),
        tex("interfaceNewParts", &I::militaryDataIcon3, 175),
        coll("interfaceNewParts", &I::militaryDataButton, 248, 4),
        coll("interfaceNewParts", &I::newPartsButton252, 252, 4),
        coll("interfaceNewParts", &I::characterInfoButton, 256, 3),
        coll("interfaceNewParts", &I::gameMenuButton263, 263, 4),
        coll("interfaceNewParts", &I::gameMenuButton267, 267, 4),
        tex("interfaceWorldSide", &I::worldMenuBackground, 1),
        tex("interfaceMapEditor", &I::terrainEditMenuBackground, 1),
        tex("empireBits", &I::worldCityBadge09, 9),
        tex("empireBits", &I::worldCityBadge10, 10),
        coll("empireBits", &I::worldCityBadgeVariants, 11, 6),
        coll("empireBits", &I::worldCityLevelsA, 33, 5),
        coll("empireBits", &I::worldCityLevelsB, 38, 5),
        coll("empireBits", &I::worldCityFlagVariants, 43, 6),
        tex("empireFigures", &I::armyUnitIcon0, 25),
        tex("empireFigures", &I::armyUnitIcon3, 26),
        tex("empireFigures", &I::armyUnitIcon7, 30),
        coll("koralithInterface", &I::gameMenuKoralithButton034, 34, 4),
        coll("koralithInterface", &I::koralithBannerPictures, 38, 3),
        tex("koralithInterface", &I::armyUnitIcon1, 55),
        tex("koralithInterface", &I::armyUnitIcon2, 56),
        coll("koralithInterface", &I::ownArmyMarkerNation9, 63, 3),
        coll("koralithInterface", &I::armyMarkerNation9, 66, 3),
        coll("koralithInterface", &I::armyMarkerNation5, 69, 3),
        coll("koralithInterface", &I::armyMarkerNation8, 78, 3),
        coll("paneling", &I::flatButtonHighlightPieces, 34, 3),
        coll("paneling", &I::flatButtonPieces, 37, 3),
        coll("paneling", &I::exclamationButton, 64, 4),
        coll("paneling", &I::proceedButton, 68, 4),
        coll("paneling", &I::acceptButton, 124, 4),
        coll("paneling", &I::cancelButton, 128, 4),
        coll("paneling", &I::scrollUpButton, 132, 4),
        coll("paneling", &I::scrollDownButton, 136, 4),
        coll("paneling", &I::panelingButton333, 333, 4),
        coll("paneling", &I::okButton, 337, 4),
        coll("paneling", &I::framedButtonBorder, 348, 8),
        coll("paneling", &I::framedButtonBorderHover, 356, 8),
        coll("paneling", &I::smallUpArrow, 376, 2),
        coll("paneling", &I::smallDownArrow, 378, 2),
        coll("paneling", &I::upButton, 388, 4),
        coll("paneling", &I::downButton, 392, 4),
        coll("paneling", &I::leftButton, 396, 4),
        coll("paneling", &I::rightButton, 400, 4),
        coll("paneling", &I::panelingButton407, 407, 4),
        coll("paneling", &I::requestButton, 415, 4),
        coll("paneling", &I::panelingButton419, 419, 4),
        coll("paneling", &I::availableIcons, 419, 4),
        coll("paneling", &I::unavailableIcons, 415, 4),
        coll("interfaceRadar", &I::miniMapMarks, 262, 5),
        tex("koralithUnits", &I::orangesIcon, 114),
        tex("koralithUnits", &I::orichalcIcon, 115),
        tex("koralithUnits", &I::blackMarbleIcon, 116),
        tex("koralithUnits", &I::chariotsIcon, 117),
        tex("koralithQuestButtons", &I::atlasIcon, 129),
        tex("koralithQuestButtons", &I::heraIcon, 130),
        tex("interface_stor_bays", &I::urchinIcon, 117),
        tex("interface_stor_bays", &I::wheatIcon, 123),
        tex("interface_stor_bays", &I::woodIcon, 124),
        tex("interface_stor_bays", &I::horsesIcon, 130),
        tex("interface_stor_bays", &I::foodIcon, 135),
        tex("interface_stor_bays", &I::storBaysIcon137, 137),
        tex("interface_stor_bays", &I::storBaysIcon139, 139),
        tex("interface_stor_bays", &I::storBaysIcon155, 155),
        tex("interface_stor_bays", &I::storBaysIcon164, 164),
        tex("interface_stor_bays", &I::teskIcon, 171),
        tex("interface_stor_bays", &I::aphroditeIcon, 177),
        tex("interface_stor_bays", &I::hadesIcon, 182),
        tex("interface_stor_bays", &I::storBaysIcon183, 183),
        tex("interface_stor_bays", &I::drachmasIcon, 184),
        tex("interface_stor_bays", &I::storBaysIcon186, 186),
        coll("interface_stor_bays", &I::troopsIcon, 183, 1),
        coll("teskPortraits", &I::teskPortraits, 1, 121),
        coll("teskGodPortraits", &I::teskGodPortraits, 1, 32),
        coll("koralithPortraits", &I::koralithPortraits, 1, 45),
    };
    // Runs of members of one size, cut from consecutive images.
    auto run = [&rows](const char* sheet, std::initializer_list<eTextureCollection I::*> ms, int from, int n) {
        // The parameter from is the lambda's own copy and moves on by n after each member, so the
        // order of the list decides the images. With from 11 and n 4, the first member gets 11-14,
        // the second 15-18 and the seventh 35-38. Leaving out or swapping a member shifts what the
        // following ones are expected to hold.
        for(auto m : ms) {
            rows.push_back(coll(sheet, m, from, n));
            from += n;
        }
    };
    // Twenty members of three images cover 4-63. The number in each name is its first image, which
    // allows a quick check: the last one starts at 4 + 19 * 3 = 61.
    run("interfaceNewBbuttons",
        {&I::newButton04, &I::newButton07, &I::newButton10, &I::newButton13, &I::newButton16, &I::newButton19,
         &I::newButton22, &I::newButton25, &I::newButton28, &I::newButton31, &I::newButton34, &I::newButton37,
         &I::newButton40, &I::newButton43, &I::newButton46, &I::newButton49, &I::newButton52, &I::newButton55,
         &I::newButton58, &I::newButton61},
        4, 3);
    // A separate run because images 64-66 belong to no member listed here. Eleven members from 67
    // end at image 99.
    run("interfaceNewBbuttons",
        {&I::newButton67, &I::newButton70, &I::newButton73, &I::newButton76, &I::newButton79, &I::newButton82,
         &I::newButton85, &I::newButton88, &I::newButton91, &I::newButton94, &I::newButton97},
        67, 3);
    run("interfaceParts",
        {&I::armyMenuButton1, &I::armyMenuButton2, &I::armyMenuButton3, &I::armyMenuButton4, &I::armyMenuButton5,
         &I::armyMenuButton6, &I::armyMenuButton7},
        11, 4);
    // Seven members of four end at image 64, directly before dataWidgetButton at 65. Images 37 and
    // 40 of this run turn up again in newPartsWorldSideButton.
    run("interfaceNewParts",
        {&I::gameMenuButton037, &I::gameMenuButton041, &I::gameMenuButton045, &I::gameMenuButton049,
         &I::gameMenuButton053, &I::gameMenuButton057, &I::gameMenuButton061},
        37, 4);
    // Eleven members of four, images 89-132. The last starts at 89 + 10 * 4 = 129, as its name
    // says.
    run("interfaceNewParts",
        {&I::gameMenuButton089, &I::gameMenuButton093, &I::gameMenuButton097, &I::gameMenuButton101,
         &I::gameMenuButton105, &I::gameMenuButton109, &I::gameMenuButton113, &I::gameMenuButton117,
         &I::gameMenuButton121, &I::gameMenuButton125, &I::gameMenuButton129},
        89, 4);
    // Fifteen members of three, images 184-228. These names count the buttons and not the images,
    // so eventButton15 starts at 184 + 14 * 3 = 226.
    run("interfaceNewParts",
        {&I::eventButton01, &I::eventButton02, &I::eventButton03, &I::eventButton04, &I::eventButton05,
         &I::eventButton06, &I::eventButton07, &I::eventButton08, &I::eventButton09, &I::eventButton10,
         &I::eventButton11, &I::eventButton12, &I::eventButton13, &I::eventButton14, &I::eventButton15},
        184, 3);
    // Image 1 is the menu's background, so the buttons start at 2 and end at 45. Image 37 is the
    // last of worldMenuButton9 and image 40 the third of worldMenuButton10; both are also in
    // newPartsWorldSideButton.
    run("interfaceWorldSide",
        {&I::worldMenuButton1, &I::worldMenuButton2, &I::worldMenuButton3, &I::worldMenuButton4,
         &I::worldMenuButton5, &I::worldMenuButton6, &I::worldMenuButton7, &I::worldMenuButton8,
         &I::worldMenuButton9, &I::worldMenuButton10, &I::worldMenuButton11},
        2, 4);
    // Again image 1 is the background; fourteen members of four take images 2-57.
    run("interfaceMapEditor",
        {&I::terrainEditButton1, &I::terrainEditButton2, &I::terrainEditButton3, &I::terrainEditButton4,
         &I::terrainEditButton5, &I::terrainEditButton6, &I::terrainEditButton7, &I::terrainEditButton8,
         &I::terrainEditButton9, &I::terrainEditButton10, &I::terrainEditButton11, &I::terrainEditButton12,
         &I::terrainEditButton13, &I::terrainEditButton14},
        2, 4);
    // The own army's marker comes first, so nation n starts at image 4 + 3 * n: nation 4 holds
    // 16-18. The markers of nations 5, 8 and 9 are cut from koralithInterface and have rows of
    // their own above.
    run("empireFigures",
        {&I::ownArmyMarker, &I::armyMarkerNation0, &I::armyMarkerNation1, &I::armyMarkerNation2,
         &I::armyMarkerNation3, &I::armyMarkerNation4},
        1, 3);
    // Eleven members of three, images 1-33; gameMenuKoralithButton034 carries on at 34.
    run("koralithInterface",
        {&I::koralithButton01, &I::koralithButton04, &I::koralithButton07, &I::koralithButton10,
         &I::koralithButton13, &I::koralithButton16, &I::koralithButton19, &I::koralithButton22,
         &I::koralithButton25, &I::koralithButton28, &I::koralithButton31},
        1, 3);
    // empireBits cuts its singles in the order 1-8, 17-27, 9, 10.
    const std::pair<std::shared_ptr<eTexture> I::*, int> cities[] = {
        {&I::worldCityPicture01, 1},  {&I::worldCityPicture02, 2},  {&I::worldCityPicture03, 3},
        {&I::worldCityPicture04, 4},  {&I::worldCityPicture05, 5},  {&I::worldCityPicture06, 6},
        {&I::worldCityPicture07, 7},  {&I::worldCityPicture08, 8},  {&I::worldCityPicture17, 17},
        {&I::worldCityPicture18, 18}, {&I::worldCityPicture19, 19}, {&I::worldCityPicture20, 20},
        {&I::worldCityPicture21, 21}, {&I::worldCityPicture22, 22}, {&I::worldCityPicture23, 23},
        {&I::worldCityPicture24, 24}, {&I::worldCityPicture25, 25}, {&I::worldCityPicture26, 26},
        {&I::worldCityPicture27, 27}};
    // These are single textures, so run(), which makes collection rows, does not fit. The image
    // numbers are written out because they jump from 8 to 17: 9 and 10 are badges and 11-16 the
    // badge variants.
    for(const auto& [m, image] : cities) rows.push_back(tex("empireBits", m, image));
    for(int k = 0; k < 8; k++) {
        // Static and constexpr, so the table is not rebuilt on each turn of the loop.
        static constexpr std::shared_ptr<eTexture> I::*koralith[8] = {
            &I::worldCityKoralithPicture47, &I::worldCityKoralithPicture48, &I::worldCityKoralithPicture49,
            &I::worldCityKoralithPicture50, &I::worldCityKoralithPicture51, &I::worldCityKoralithPicture52,
            &I::worldCityKoralithPicture53, &I::worldCityKoralithPicture54};
        // Index k stands for image 47 + k: 47 for the first picture, 54 for the eighth. The order
        // of the table has to follow the image numbers.
        rows.push_back(tex("koralithInterface", koralith[k], 47 + k));
    }
    return rows;
}

// The images of a list of collections: collection c holds images[c].
void appendList(const std::vector<eTextureCollection>& list, const std::vector<std::vector<int>>& images,
                std::vector<eCutSprite>& out, eFaults& faults, const char* name) {
    // With a different number of collections the index c would no longer pair the two lists and
    // could run past the end of images, so one fault is noted and no sprite is added.
    if(list.size() != images.size()) {
        faults.push_back(std::string(name) + ": " + std::to_string(list.size()) + " collections");
        return;
    }
    for(size_t c = 0; c < list.size(); c++) {
        // A collection of the wrong size is reported and passed over, which keeps getTexture()
        // from being asked for an entry beyond its end. The other collections are still checked.
        if(list[c].size() != static_cast<int>(images[c].size())) {
            faults.push_back(std::string(name) + " " + std::to_string(c) + ": " +
                             std::to_string(list[c].size()) + " entries");
            continue;
        }
        for(size_t k = 0; k < images[c].size(); k++) {
            out.push_back({images[c][k], list[c].getTexture(static_cast<int>(k)), 0});
        }
    }
}

// Both ends are included: range(230, 233) gives four numbers. A from above to gives an empty list.
std::vector<int> range(int from, int to) {
    std::vector<int> r;
    for(int i = from; i <= to; i++) r.push_back(i);
    return r;
}

// The nine piece collections of a g x g frame grid from image s.
std::vector<std::vector<int>> gridImages(int s, int g) {
    // Slots run row by row: 0-2 for the top left corner, top edge and top right corner, 3-5 for
    // the left edge, middle and right edge, 6-8 for the bottom row.
    std::vector<std::vector<int>> pieces(9);
    // Reduces a row or column to first (0), inner (1) or last (2), so the same rule serves any
    // grid size. For g = 7, index 0 gives 0, 1 to 5 give 1, and 6 gives 2.
    auto cls = [g](int i) { return i == 0 ? 0 : i == g - 1 ? 2 : 1; };
    for(int r = 0; r < g; r++) {
        // Images lie row by row in the grid. For s = 284 and g = 7, row 0 column 6 is image 290
        // and goes to slot 2, while row 3 column 3 is 284 + 21 + 3 = 308 and goes to slot 4.
        // Within a slot the images keep ascending order, which is the order the collection's
        // entries are compared in.
        for(int c = 0; c < g; c++) pieces[static_cast<size_t>(cls(c) + 3 * cls(r))].push_back(s + r * g + c);
    }
    return pieces;
}

// The sheet of a "Could not find" page path ("30/paneling_0.png") with its
// page, or the picture path as it stands.
std::map<std::string, std::set<int>> missingPages(const std::string& out, std::vector<std::string>& pictures) {
    // The height folder is dropped from the key, so one table of expected pages can serve several
    // heights. The set folds repeated requests for a page into one.
    std::map<std::string, std::set<int>> pages;
    std::istringstream lines(out);
    std::string line;
    const std::string head = "Could not find '";
    while(std::getline(lines, line)) {
        // rfind with position 0 can match only at the start of the line, so this is a prefix test;
        // other output is ignored.
        if(line.rfind(head, 0) != 0) continue;
        // The search for the closing quote starts behind the prefix, because the prefix itself
        // contains an opening quote.
        const std::string path = line.substr(head.size(), line.find('\'', head.size()) - head.size());
        const size_t slash = path.find('/');
        // Cut at the first slash only. "30/paneling_0.png" leaves "paneling_0.png", while a
        // picture in a subfolder still has a slash in its name, which is how the two are told
        // apart below.
        const std::string name = path.substr(slash + 1);
        // The last underscore is the one before the page number; sheet names may contain
        // underscores too. "interface_stor_bays_0.png" splits into "interface_stor_bays" and 0.
        const size_t under = name.rfind('_');
        // Pictures are recognised by a further folder or by an ending other than .png. The length
        // test comes before the substr because size() - 4 would wrap around on a shorter name.
        // Pictures keep their order and repeats, which the tests rely on when they look at the
        // first, the last and the count.
        if(name.find('/') != std::string::npos || name.size() < 4 || name.substr(name.size() - 4) != ".png") {
            pictures.push_back(path);
            continue;
        }
        // stoi stops at the dot, so "0.png" reads as 0. It throws if no digit follows the
        // underscore, so a page path must have the form sheet_number.png.
        pages[name.substr(0, under)].insert(std::stoi(name.substr(under + 1)));
    }
    return pages;
}

} // namespace

// Each member holds its images of its sheet: the frame row's rectangle on a
// loaded page, and drawn, the image's hidden mark. Lists and frame grids by
// their pieces; a second load changes nothing.
TEST_F(InterfaceSheets, LoadCutsEveryMemberFromItsSheetAtEveryHeight) {
    // Built once for all heights: the rows hold pointers to members and image numbers, neither of
    // which depends on the container's size.
    const std::vector<eMemberRow> rows = memberRows();
    for(const int h : {15, 30, 45, 60}) {
        SCOPED_TRACE(h);
        I ui(2 * h, h, mCanvas.renderer());
        // The loader reports a page it can't find on standard output, so capturing it turns
        // silence into a check.
        testing::internal::CaptureStdout();
        ui.load();
        // Every page and picture the loader reads is in the packs.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        ASSERT_TRUE(ui.loaded);

        // Members of one sheet may be spread over the rows and the lists below, so their sprites
        // are gathered by sheet first and each sheet is checked in one go.
        std::map<std::string, std::vector<eCutSprite>> bySheet;
        eFaults faults;
        for(const eMemberRow& r : rows) {
            std::vector<eCutSprite>& out = bySheet[r.sheet];
            if(r.texture) {
                out.push_back({r.from, ui.*r.texture, 0});
                continue;
            }
            const eTextureCollection& c = ui.*r.collection;
            // Faults are collected as text instead of failing at once, so that one run shows
            // everything wrong at this height. A collection of the wrong size adds no sprites.
            if(c.size() != r.count) {
                faults.push_back(std::string(r.sheet) + " from " + std::to_string(r.from) + ": " +
                                 std::to_string(c.size()) + " entries");
                continue;
            }
            for(int k = 0; k < c.size(); k++) out.push_back({r.from + k, c.getTexture(k), 0});
        }
        // Three collections of four images, 230-241, which have no place in the member rows
        // because microButtons is a vector of collections.
        appendList(ui.microButtons, {range(230, 233), range(234, 237), range(238, 241)},
                   bySheet["interfaceNewParts"], faults, "microButtons");
        appendList(ui.framePieces, {range(11, 19), range(20, 28)}, bySheet["paneling"], faults, "framePieces");
        // A 12 x 12 grid takes images 140-283, and the 7 x 7 grid of type 2 follows at once with
        // 284-332. Both end up as nine collections by position in the frame.
        appendList(ui.framePiecesType1, gridImages(140, 12), bySheet["paneling"], faults, "framePiecesType1");
        appendList(ui.framePiecesType2, gridImages(284, 7), bySheet["paneling"], faults, "framePiecesType2");
        // The collection two sheets share: 40, 37 of each.
        ASSERT_EQ(ui.newPartsWorldSideButton.size(), 4);
        // Each entry must be checked against the frame table of the sheet it was cut from, so the
        // first two go to one sheet's list and the last two to the other's. The image number alone
        // would not tell them apart, as both sheets supply 40 and 37.
        bySheet["interfaceNewParts"].push_back({40, ui.newPartsWorldSideButton.getTexture(0), 0});
        bySheet["interfaceNewParts"].push_back({37, ui.newPartsWorldSideButton.getTexture(1), 0});
        bySheet["interfaceWorldSide"].push_back({40, ui.newPartsWorldSideButton.getTexture(2), 0});
        bySheet["interfaceWorldSide"].push_back({37, ui.newPartsWorldSideButton.getTexture(3), 0});

        // Indexing the map creates an entry for a name it has not seen, so a misspelt sheet in a
        // row would raise this count.
        EXPECT_EQ(bySheet.size(), 17u);
        for(const auto& [name, sprites] : bySheet) {
            const eSheetListEntry* sheet = findSheet(sheetList, name);
            ASSERT_NE(sheet, nullptr) << name;
            // The sprites are checked at the container's own height, since each height has its own
            // frame rows.
            const eFaults f = checkCutSprites(*sheet, h, sprites, mCanvas);
            faults.insert(faults.end(), f.begin(), f.end());
        }
        // Comparing with an empty list, and not just testing for emptiness, makes a failure print
        // every fault.
        EXPECT_EQ(faults, eFaults{});

        // Corners hold one image, edges g - 2 and the middle (g - 2) squared. For g = 12 that is 4
        // * 1 + 4 * 10 + 100 = 144, the whole grid.
        EXPECT_EQ(collectionSizes(ui.framePiecesType1), (std::vector<int>{1, 10, 1, 10, 100, 10, 1, 10, 1}));
        EXPECT_EQ(collectionSizes(ui.framePiecesType2), (std::vector<int>{1, 5, 1, 5, 25, 5, 1, 5, 1}));
        // The fulfil dialog's marks are the request buttons' own textures.
        EXPECT_EQ(ui.availableIcons.getTexture(0), ui.panelingButton419.getTexture(0));
        // This compares pointers: both members must hold the same texture object, not two cuts of
        // the same image.
        EXPECT_EQ(ui.unavailableIcons.getTexture(0), ui.requestButton.getTexture(0));
        EXPECT_EQ(ui.troopsIcon.getTexture(0), ui.storBaysIcon183);
        // The pictures are whole pages of their size's folder.
        ASSERT_NE(ui.mainMenuPicture, nullptr);
        ASSERT_NE(ui.defeatPicture, nullptr);
        // A sprite cut from a sheet points to its page as parent. A whole picture owns its pixels
        // and has none.
        EXPECT_EQ(ui.mainMenuPicture->parentTexture(), nullptr);

        // A second call cuts and reads nothing.
        const auto ok0 = ui.okButton.getTexture(0);
        // Held across the second load so that the pointers can be compared afterwards.
        const auto picture = ui.loadingPicture05;
        testing::internal::CaptureStdout();
        ui.load();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        // Sizes are checked as well as pointers, because a loader that appended its images a
        // second time would leave entry 0 unchanged while okButton grew to eight.
        EXPECT_EQ(ui.okButton.size(), 4);
        EXPECT_EQ(ui.okButton.getTexture(0), ok0);
        EXPECT_EQ(ui.loadingPicture05, picture);
        EXPECT_EQ(ui.framePieces.size(), 2u);
        EXPECT_EQ(ui.microButtons.size(), 3u);
        EXPECT_EQ(ui.troopsIcon.size(), 1);
    }
}

// With no page in the packs, the loader asks for exactly the pages of the
// images it cuts, the fifteen pictures of its folder, and nothing else; its
// sprites are there but draw nothing and its pictures stay empty.
TEST_F(InterfaceSheets, EmptiedPacksShowWhichPagesEachSheetReads) {
    // Replaces the pack directory until the test ends, so it has to exist before the first load.
    const eTestPages none({});
    using ePages = std::map<std::string, std::set<int>>;
    // The sheet pages read at heights 30, 45 and 60. interfaceNewParts is left out because its
    // pages differ at 15 and are filled in for each height below.
    const ePages base = {{"interfaceBanners", {0}},     {"interfaceNewBbuttons", {0}}, {"interfaceParts", {0}},
                         {"interfaceWorldSide", {0, 1}}, {"interfaceMapEditor", {0, 1}}, {"empireBits", {0}},
                         {"empireFigures", {0}},        {"koralithInterface", {0}},    {"paneling", {0}},
                         {"interfaceRadar", {0}},       {"koralithUnits", {0}},        {"koralithQuestButtons", {0}},
                         {"interface_stor_bays", {0}},  {"teskPortraits", {0}},        {"teskGodPortraits", {0}},
                         {"koralithPortraits", {0}}};
    for(const int h : {15, 30, 45, 60}) {
        SCOPED_TRACE(h);
        I ui(2 * h, h, mCanvas.renderer());
        testing::internal::CaptureStdout();
        ui.load();
        std::vector<std::string> pictures;
        const ePages pages = missingPages(testing::internal::GetCapturedStdout(), pictures);
        ePages expected = base;
        // At height 15 the images sit on fewer pages: interfaceNewParts needs two in place of
        // four, and the two sheets that otherwise need two get by with one.
        if(h == 15) {
            expected["interfaceNewParts"] = {0, 1};
            expected["interfaceWorldSide"] = {0};
            expected["interfaceMapEditor"] = {0};
        } else {
            expected["interfaceNewParts"] = {0, 1, 2, 3};
        }
        // Comparing the whole maps catches a page that was asked for without need as well as one
        // that was not asked for.
        EXPECT_EQ(pages, expected);
        ASSERT_EQ(pictures.size(), 15u);
        // The first and last picture pin the order of loading; the count before them keeps front()
        // and back() from being called on an empty vector.
        EXPECT_EQ(pictures.front(), std::to_string(h) + "/Tesk_Data_Images/Tesk_Load1.jpg");
        EXPECT_EQ(pictures.back(), std::to_string(h) + "/Tesk_Data_Images/Tesk_Defeat.jpg");
        // The two kinds of member fail differently. A whole picture has nothing to hold and stays
        // null, while a cut sprite still exists with its frame and lacks only the parent page.
        EXPECT_EQ(ui.mainMenuPicture, nullptr);
        ASSERT_EQ(ui.okButton.size(), 4);
        ASSERT_NE(ui.okButton.getTexture(0), nullptr);
        EXPECT_EQ(ui.okButton.getTexture(0)->parentTexture(), nullptr);
        ASSERT_NE(ui.heraIcon, nullptr);
        EXPECT_EQ(ui.heraIcon->parentTexture(), nullptr);
    }
}

// One picture missing from the packs leaves its member alone empty.
TEST_F(InterfaceSheets, AMissingDefeatPictureLeavesOnlyItEmpty) {
    const std::string path = "30/Tesk_Data_Images/Tesk_Defeat.jpg";
    const auto it = packDirectory.find(path);
    ASSERT_NE(it, packDirectory.end());
    // Copied before the erase, which invalidates the iterator.
    const ePackedImage saved = it->second;
    packDirectory.erase(it);
    I ui(60, 30, mCanvas.renderer());
    testing::internal::CaptureStdout();
    ui.load();
    const std::string out = testing::internal::GetCapturedStdout();
    // The directory is shared by the whole process, so the entry goes back as soon as the load is
    // over, ahead of the checks. Later tests then find the picture whatever the outcome here.
    packDirectory[path] = saved;
    // The text must match in full, so a second request or any other page not found would fail
    // here.
    EXPECT_EQ(out, "Could not find '" + path + "' image\n");
    EXPECT_EQ(ui.defeatPicture, nullptr);
    // Pictures from other places in the list, to show that loading goes on after one has failed.
    // Pointers are listed so that the shared pointers are not copied.
    for(const auto* p : {&ui.loadingPicture01, &ui.loadingPicture12, &ui.mainMenuPicture, &ui.episodeIntroPicture}) {
        EXPECT_NE(*p, nullptr);
    }
    EXPECT_EQ(ui.okButton.size(), 4);
    // The sheets are cut as usual: the first ok button still has its page.
    EXPECT_NE(ui.okButton.getTexture(0)->parentTexture(), nullptr);
}

// A campaign map is the page of its one-row sheet itself, page 0 at 15 and
// 30 and page 1 at 45 and 60; its flag is set first, and a page the packs
// lack leaves the member empty and is not asked for again.
TEST_F(InterfaceSheets, CampaignMapsAreTheirWholePages) {
    struct eCase {
        int height;
        // Counts from 1, so the tables below are indexed with map - 1.
        int map;
        // The page path exactly as the loader reports it, with height folder and page number.
        const char* page;
        // Expected picture size in pixels. It grows with the tile height: 200 x 150 at 15, 400 x
        // 300 at 30, 800 x 600 at 60.
        int width;
        int pictureHeight;
    };
    // The cases visit all four heights, and height 30 twice. Map 4 is not among them; the bitmap
    // widget test below loads it.
    const eCase cases[] = {
        {60, 2, "60/koralithCampaign2_1.png", 800, 600}, {45, 3, "45/koralithCampaign3_1.png", 600, 450},
        {30, 1, "30/koralithCampaign1_0.png", 400, 300}, {15, 6, "15/koralithCampaign6_0.png", 200, 150},
        {30, 5, "30/koralithCampaign5_0.png", 400, 300},
    };
    const std::shared_ptr<eTexture> I::*members[] = {&I::campaignMap1, &I::campaignMap2, &I::campaignMap3,
                                                     &I::campaignMap4, &I::campaignMap5, &I::campaignMap6};
    // Must stay in the same order as members, since one index selects a map's texture and its
    // flag.
    const bool I::*flags[] = {&I::campaignMap1Loaded, &I::campaignMap2Loaded, &I::campaignMap3Loaded,
                              &I::campaignMap4Loaded, &I::campaignMap5Loaded, &I::campaignMap6Loaded};
    for(const eCase& c : cases) {
        SCOPED_TRACE(c.page);
        {
            I ui(2 * c.height, c.height, mCanvas.renderer());
            testing::internal::CaptureStdout();
            ui.loadCampaignMap(c.map);
            EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
            EXPECT_TRUE(ui.*flags[c.map - 1]);
            const std::shared_ptr<eTexture>& m = ui.*members[c.map - 1];
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->parentTexture(), nullptr);
            // With no parent to draw from, the picture needs an SDL texture of its own.
            EXPECT_NE(m->sdlTexture(), nullptr);
            EXPECT_EQ(m->width(), c.width);
            EXPECT_EQ(m->height(), c.pictureHeight);
            // No other map was loaded.
            for(int k = 0; k < 6; k++) {
                // Loading one map must leave the flags of the other five alone.
                if(k != c.map - 1) {
                    EXPECT_FALSE(ui.*flags[k]) << k;
                }
            }
        }
        {
            const eTestPages none({});
            // A second container is needed here: in the first one the flag is already set, so a
            // call would not ask for the page at all.
            I ui(2 * c.height, c.height, mCanvas.renderer());
            testing::internal::CaptureStdout();
            ui.loadCampaignMap(c.map);
            ui.loadCampaignMap(c.map);
            // One line for two calls: the flag set by the first call keeps the second from asking
            // again, even though no picture was found.
            EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string("Could not find '") + c.page + "' image\n");
            EXPECT_TRUE(ui.*flags[c.map - 1]);
            EXPECT_EQ(ui.*members[c.map - 1], nullptr);
        }
        // The emptied folder's end gave the program folder back to SDL.
        SetUp();
    }
}

// World maps are read once per container, by their names' exact case; the
// picture operation itself reads again whatever its flag says.
TEST_F(InterfaceSheets, WorldMapsAreReadOnce) {
    // The second name is spelt with a small k while the loader asks for "Koralith_map02.jpg". That
    // difference alone has to make the lookup fail.
    const eTestPages pages({{"30/Tesk_Data_Images/Tesk_MapOfGreece04.JPG", 6, 4, 0},
                            {"30/Tesk_Data_Images/koralith_map02.jpg", 6, 4, 0}});
    I ui(60, 30, mCanvas.renderer());
    testing::internal::CaptureStdout();
    ui.loadTeskWorldMap4();
    // Holding a reference keeps the first texture alive, so a later one can't be given the same
    // address and the pointer comparison at the end of the test means something.
    const std::shared_ptr<eTexture> first = ui.teskWorldMap4;
    ui.loadTeskWorldMap4();
    ui.loadKoralithWorldMap2();
    ui.loadKoralithWorldMap2();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Could not find '30/Tesk_Data_Images/Koralith_map02.jpg' image\n");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width(), 6);
    EXPECT_EQ(ui.teskWorldMap4, first);
    // The flag records that loading was tried, not that it worked; this is why the failed name is
    // reported once and not twice.
    EXPECT_TRUE(ui.koralithWorldMap2Loaded);
    EXPECT_EQ(ui.koralithWorldMap2, nullptr);
    EXPECT_FALSE(ui.teskWorldMap3Loaded);

    // The flag passed in is already true at this point, so a new texture shows that the check for
    // it lies in the callers of loadPicture() and not in loadPicture() itself.
    ui.loadPicture(ui.teskWorldMap4Loaded, "Tesk_MapOfGreece04.JPG", ui.teskWorldMap4);
    ASSERT_NE(ui.teskWorldMap4, nullptr);
    EXPECT_NE(ui.teskWorldMap4, first);
}

namespace {

// The registry set up for real on a software renderer, in a folder that
// holds the older game's DATA; put back empty afterwards.
class LoadingRunners : public InterfaceSheets {
protected:
    // The order matters: the globals are saved before they are changed, and the data folder has to
    // exist and be named before initialize() runs. Releasing first gives each test a registry
    // without textures from an earlier one.
    void SetUp() override {
        InterfaceSheets::SetUp();
        eGameTextures::releaseTextures();
        mSavedDirectory = gameDataDirectory;
        mSavedSettings = currentSettings;
        // The file is empty; writing it is what creates the DATA folder.
        mFolder.write("older/DATA/x", "");
        gameDataDirectory = mFolder.root() + "older/";
        // If this fails, Google Test skips the test body but still calls TearDown, so the saved
        // globals are put back.
        ASSERT_TRUE(eGameTextures::initialize(mCanvas.renderer()));
    }
    // The textures go first, while the renderer they were made with still exists; the canvas is
    // destroyed with the fixture, after this method. The base class comes last and clears the
    // program folder.
    void TearDown() override {
        eGameTextures::releaseTextures();
        gameDataDirectory = mSavedDirectory;
        currentSettings = mSavedSettings;
        InterfaceSheets::TearDown();
    }

    // Removed from use only when the fixture ends, so the folder named in gameDataDirectory lasts
    // through the whole test.
    eTempProgramFolder mFolder;
    std::string mSavedDirectory;
    eSettings mSavedSettings;
};

} // namespace

// The menu runner at the large interface loads interface container 3 alone,
// cut from the packs, and then finishes.
TEST_F(LoadingRunners, MenuRunnerLoadsTheInterfaceSizeInUseOnly) {
    std::string text;
    testing::internal::CaptureStdout();
    // One call both names the step in text and carries it out: container 3 is checked as loaded
    // straight afterwards.
    EXPECT_FALSE(eMenuLoadingWidget::step(3, text));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(text, "Loading large interface textures...");
    for(size_t i = 0; i < 4; i++) EXPECT_EQ(eGameTextures::interfaceTextures[i].loaded, i == 3) << i;
    const I& large = eGameTextures::interfaceTextures[3];
    ASSERT_EQ(large.okButton.size(), 4);
    EXPECT_NE(large.okButton.getTexture(0)->parentTexture(), nullptr);
    // Ties size index 3 to the table of height 60. Row 336 is image 337, the first of okButton.
    EXPECT_EQ(large.okButton.getTexture(0)->width(), panelingFrames.frames60[336].width);
    EXPECT_NE(large.mainMenuPicture, nullptr);
    EXPECT_TRUE(eGameTextures::interfaceTextures[1].okButton.empty());
    // The shared step list must mark the steps of size 3 as done and leave those of other sizes
    // open.
    for(const auto& s : eGameTextures::menuLoadingSteps) EXPECT_EQ(s.done, s.sizeIndex == 3);

    // Resource icons come from the loaded container: silver and drachmas
    // share one, a value naming no resource has none.
    ASSERT_NE(large.drachmasIcon, nullptr);
    EXPECT_EQ(eResourceType::icon(3, eResourceType(0x400000)), large.drachmasIcon);
    EXPECT_EQ(eResourceType::icon(3, eResourceType(0x800000)), large.drachmasIcon);
    EXPECT_EQ(eResourceType::icon(3, eResourceType(0x80)), large.orangesIcon);
    EXPECT_EQ(eResourceType::icon(3, eResourceType(0x3)), nullptr);
    // The same value gave an icon for size 3 above. Container 1 was not loaded, so its icon is
    // still null.
    EXPECT_EQ(eResourceType::icon(1, eResourceType(0x80)), nullptr);
}

// With only the small size on, the game runner runs the terrain and
// building steps of size 1 and nothing else; a later game runs no texture
// step, and a size switched on since runs its own two.
TEST_F(LoadingRunners, GameRunnerRunsTheStepsOfTheEnabledSizesOnce) {
    // Starts from the current settings and sets all four size switches, so the result doesn't
    // depend on their defaults.
    eSettings small = currentSettings;
    small.tinyTextures = false;
    small.smallTextures = true;
    small.mediumTextures = false;
    small.largeTextures = false;
    // Two texture steps for the one enabled size, terrain and buildings, plus the four closing
    // loads.
    EXPECT_EQ(eGameLoadingWidget::stepCountFor(small), 2 + 4);
    std::string text;
    std::vector<std::string> texts;
    testing::internal::CaptureStdout();
    // Stops after the two texture steps; the four closing loads are not run in this test, so they
    // remain in the counts that follow.
    for(int i = 0; i < 2; i++) {
        EXPECT_FALSE(eGameLoadingWidget::step(small, text));
        texts.push_back(text);
    }
    // Ends the capture and drops the text, as the output is not what is tested here.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(texts, (std::vector<std::string>{"Loading small terrain textures...",
                                               "Loading small building textures..."}));
    for(size_t i = 0; i < 4; i++) EXPECT_EQ(eGameTextures::buildingTextures[i].storageLoaded, i == 1) << i;
    // The done marks live in the shared step list and not in the runner, which is why a later game
    // can leave these steps out.
    for(const auto& s : eGameTextures::gameLoadingSteps) EXPECT_EQ(s.done, s.sizeIndex == 1);
    // The next game: only the four closing loads are left.
    EXPECT_EQ(eGameLoadingWidget::stepCountFor(small), 4);

    // The small size stays on. The count is 2 + 4 and not 4 + 4 because its two steps are already
    // done.
    eSettings more = small;
    more.mediumTextures = true;
    EXPECT_EQ(eGameLoadingWidget::stepCountFor(more), 2 + 4);
    texts.clear();
    for(int i = 0; i < 2; i++) {
        EXPECT_FALSE(eGameLoadingWidget::step(more, text));
        texts.push_back(text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Loading medium terrain textures...",
                                               "Loading medium building textures..."}));
    EXPECT_EQ(eGameLoadingWidget::stepCountFor(more), 4);
    // Sizes 0 and 3 were switched off in both settings, so their building containers must still be
    // unloaded.
    EXPECT_FALSE(eGameTextures::buildingTextures[0].storageLoaded);
    EXPECT_FALSE(eGameTextures::buildingTextures[3].storageLoaded);
    // No interface container was touched by the game runner.
    for(const auto& ui : eGameTextures::interfaceTextures) EXPECT_FALSE(ui.loaded);
}

// The bitmap widget's pictures 12-17 are the campaign maps 1-6 of the
// interface size in use, loaded from the packs when first shown.
TEST_F(LoadingRunners, BitmapWidgetShowsTheCampaignMapsOfTheInterfaceSize) {
    eMainWindow window;
    // The test takes its container from index 1, so it stops here if the window uses another
    // interface size.
    ASSERT_EQ(window.settings().resolution.uiSize(), 1);
    const I& small = eGameTextures::interfaceTextures[1];
    const std::shared_ptr<eTexture> I::*maps[] = {&I::campaignMap1, &I::campaignMap2, &I::campaignMap3,
                                                  &I::campaignMap4, &I::campaignMap5, &I::campaignMap6};
    eBitmapWidget w(&window);
    for(int id = 12; id <= 17; id++) {
        w.setPictureType(id);
        const std::shared_ptr<eTexture> p = w.picture();
        ASSERT_NE(p, nullptr) << id;
        // Picture type 12 is index 0, campaign map 1, and 17 is index 5, campaign map 6. The
        // widget must show the container's own texture and not a copy of it.
        EXPECT_EQ(p, small.*maps[id - 12]) << id;
        // 400 x 300 is the map size of tile height 30, the same as in the whole-page test above.
        EXPECT_EQ(p->width(), 400) << id;
        EXPECT_EQ(p->height(), 300) << id;
    }
    // The maps were loaded for the size in use, so the container of size 3 must be untouched.
    EXPECT_FALSE(eGameTextures::interfaceTextures[3].campaignMap1Loaded);
}
