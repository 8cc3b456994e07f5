/*
 * Fills the interface sprites and pictures of a container made for one tile height. load does the
 * bulk in one call: block by block it opens a sheet through eSheetCut, whose helpers turn numbered
 * images into runs, groups, lists and frame grids, and in between it reads a table of loose
 * picture files. World maps and campaign maps stay out of load and have a loader and a flag each.
 * Every path raises its flag before it reads, so a picture that cannot be had is not tried again.
 */
#include "textures/einterfacetextures.h"

#include <initializer_list>
#include <utility>

#include "textures/epackreader.h"
#include "textures/espriteloader.h"
#include "textures/etexture.h"
#include "textures/tables/tables.h"

// The tile height is the top folder: height 30 and "Tesk_Defeat.jpg" give
// "30/Tesk_Data_Images/Tesk_Defeat.jpg". The Koralith pictures use the same folder.
std::string eInterfaceTextures::picturePath(const std::string& file) const {
    return std::to_string(tileHeight) + "/Tesk_Data_Images/" + file;
}

namespace {
// One sheet of one size being cut: a sprite loader with the sheet's table
// of the tile height and no offset table, and the sheet's first image
// number.
class eSheetCut {
public:
    // The frame table is picked by tile height, so the image numbers written in load hold for all
    // sizes. A sheet that does not count from 1 must pass its own first number, as the banners do
    // with 147.
    eSheetCut(const eInterfaceTextures& t, const char* sheet, const eFrameTables& tables,
              int first = 1)
        : mLoader(t.tileHeight, sheet, tables.forHeight(t.tileHeight), nullptr, t.renderer),
          mRenderer(t.renderer),
          mFirst(first) {}

    // Returns the texture to the caller, where run appends it to a collection.
    std::shared_ptr<eTexture> texture(int image) { return mLoader.loadTexture(mFirst, image); }
    // Images from to to, both included, appended in order.
    void run(eTextureCollection& into, int from, int to) {
        // What the collection already holds is kept, so several runs, even from different sheets,
        // can build up one collection. Nothing is added when from is greater than to.
        for(int i = from; i <= to; i++) mLoader.load(mFirst, i, into);
    }
    // Consecutive groups of n images from from, one member each.
    void groups(std::initializer_list<eTextureCollection*> members, int from, int n) {
        // The order of the members is the order of the images: from 4 with n = 3, the first member
        // takes 4 to 6 and the second 7 to 9. A member inserted in the middle shifts all that
        // follow.
        for(eTextureCollection* const m : members) {
            run(*m, from, from + n - 1);
            from += n;
        }
    }
    // Single textures of the images listed, one member each.
    void textures(std::initializer_list<std::pair<int, std::shared_ptr<eTexture>*>> members) {
        // Each pair carries its own image number, so gaps and any order are fine here, unlike in
        // groups.
        for(const auto& [image, member] : members) *member = texture(image);
    }
    // count fresh collections appended to list, n consecutive images each.
    void list(std::vector<eTextureCollection>& list, int from, int count, int n) {
        // For from 230, count 3 and n 4 the new collections take images 230 to 233, 234 to 237 and
        // 238 to 241.
        for(int c = 0; c < count; c++) {
            list.emplace_back(mRenderer);
            run(list.back(), from, from + n - 1);
            from += n;
        }
    }
    // A g x g grid read row by row into nine fresh collections, the pieces
    // of a frame: collection = column class + 3 x row class, the class
    // being 0 for the first, 1 for a middle and 2 for the last column or row.
    void grid(std::vector<eTextureCollection>& list, int from, int g) {
        // Remembers where the nine new collections start, so that a list that already has entries
        // is extended and not overwritten.
        const size_t base = list.size();
        // All nine are made before any image is loaded, because reading row by row fills them in
        // scattered order.
        for(int c = 0; c < 9; c++) list.emplace_back(mRenderer);
        // With g = 12, index 0 gives 0, indexes 1 to 10 give 1 and index 11 gives 2. A grid needs
        // g of at least 3 for all nine pieces to receive an image.
        auto pieceClass = [g](int i) { return i == 0 ? 0 : i == g - 1 ? 2 : 1; };
        for(int row = 0; row < g; row++) {
            for(int col = 0; col < g; col++) {
                // With from 140 and g = 12, row 0, column 11 is image 151 and goes to piece 2; row
                // 5, column 0 is image 200 and goes to piece 3; row 11, column 11 is image 283 and
                // goes to piece 8. A corner gets one image, an edge ten and the centre a hundred.
                const int c = pieceClass(col) + 3 * pieceClass(row);
                mLoader.load(mFirst, from + row * g + col, list[base + static_cast<size_t>(c)]);
            }
        }
    }

private:
    eSpriteLoader mLoader;
    // Kept beside the loader because list and grid bind their new collections to it.
    SDL_Renderer* mRenderer;
    // Handed to the loader with every image number; the numbers themselves are the sheet's own and
    // are not shifted here.
    int mFirst;
};
} // namespace

// The helpers append to the members, so the flag also keeps a second call from doubling the images
// of every button.
void eInterfaceTextures::load() {
    if(loaded) return;
    loaded = true;
    {
        // The braces end each cutter, and the loader inside it, before the next sheet is opened.
        // This sheet gives 20 pictures to the first collection and 17 to the second.
        eSheetCut s(*this, "interfaceBanners", interfaceBannersFrames, 147);
        s.run(bannerPictures, 147, 166);
        s.run(bannerPictures2, 167, 183);
    }
    {
        eSheetCut s(*this, "interfaceNewBbuttons", interfaceNewBbuttonsFrames);
        // Twenty members of three images use 4 to 63. Images 64 to 66 are passed over, which is
        // why the next groups call starts afresh at 67; its eleven members end at 99.
        s.groups({&newButton04, &newButton07, &newButton10, &newButton13, &newButton16,
                  &newButton19, &newButton22, &newButton25, &newButton28, &newButton31,
                  &newButton34, &newButton37, &newButton40, &newButton43, &newButton46,
                  &newButton49, &newButton52, &newButton55, &newButton58, &newButton61},
                 4, 3);
        s.groups({&newButton67, &newButton70, &newButton73, &newButton76, &newButton79,
                  &newButton82, &newButton85, &newButton88, &newButton91, &newButton94,
                  &newButton97},
                 67, 3);
    }
    {
        eSheetCut s(*this, "interfaceParts", interfacePartsFrames);
        armyMenuPicture = s.texture(2);
        // Seven buttons of four images, 11 to 38.
        s.groups({&armyMenuButton1, &armyMenuButton2, &armyMenuButton3, &armyMenuButton4,
                  &armyMenuButton5, &armyMenuButton6, &armyMenuButton7},
                 11, 4);
    }
    {
        eSheetCut s(*this, "interfaceNewParts", interfaceNewPartsFrames);
        s.textures({{1, &topBarBackground}, {2, &gameMenuBackground}, {3, &armyMenuBackground}});
        s.run(rotateButton, 5, 36);
        // This button is put together from two sheets: images 40 and 37 here, then 40 and 37 of
        // the world side sheet below. The two single runs keep 40 ahead of 37, and the order of
        // the blocks decides which sheet's pair comes first.
        s.run(newPartsWorldSideButton, 40, 40);
        s.run(newPartsWorldSideButton, 37, 37);
        // Eight members of four images, 37 to 68, so dataWidgetButton gets 65 to 68. Images 37 and
        // 40 are used a second time here, as part of gameMenuButton037.
        s.groups({&gameMenuButton037, &gameMenuButton041, &gameMenuButton045, &gameMenuButton049,
                  &gameMenuButton053, &gameMenuButton057, &gameMenuButton061, &dataWidgetButton},
                 37, 4);
        s.groups({&gameMenuButton089, &gameMenuButton093, &gameMenuButton097, &gameMenuButton101,
                  &gameMenuButton105, &gameMenuButton109, &gameMenuButton113, &gameMenuButton117,
                  &gameMenuButton121, &gameMenuButton125, &gameMenuButton129},
                 89, 4);
        s.run(viewModeButton, 137, 139);
        s.textures({{173, &militaryDataIcon1}, {174, &militaryDataIcon2}, {175, &militaryDataIcon3}});
        // Fifteen buttons of three images, 184 to 228.
        s.groups({&eventButton01, &eventButton02, &eventButton03, &eventButton04, &eventButton05,
                  &eventButton06, &eventButton07, &eventButton08, &eventButton09, &eventButton10,
                  &eventButton11, &eventButton12, &eventButton13, &eventButton14, &eventButton15},
                 184, 3);
        s.list(microButtons, 230, 3, 4);
        s.groups({&militaryDataButton, &newPartsButton252}, 248, 4);
        s.run(characterInfoButton, 256, 258);
        s.groups({&gameMenuButton263, &gameMenuButton267}, 263, 4);
    }
    {
        eSheetCut s(*this, "interfaceWorldSide", interfaceWorldSideFrames);
        worldMenuBackground = s.texture(1);
        // Adds the third and fourth images to the button begun in the previous block. The same two
        // images also fall to worldMenuButton9 (34 to 37) and worldMenuButton10 (38 to 41).
        s.run(newPartsWorldSideButton, 40, 40);
        s.run(newPartsWorldSideButton, 37, 37);
        s.groups({&worldMenuButton1, &worldMenuButton2, &worldMenuButton3, &worldMenuButton4,
                  &worldMenuButton5, &worldMenuButton6, &worldMenuButton7, &worldMenuButton8,
                  &worldMenuButton9, &worldMenuButton10, &worldMenuButton11},
                 2, 4);
    }
    {
        eSheetCut s(*this, "interfaceMapEditor", interfaceMapEditorFrames);
        terrainEditMenuBackground = s.texture(1);
        // Image 1 is the background, so the fourteen buttons start at 2 and end at 57.
        s.groups({&terrainEditButton1, &terrainEditButton2, &terrainEditButton3,
                  &terrainEditButton4, &terrainEditButton5, &terrainEditButton6,
                  &terrainEditButton7, &terrainEditButton8, &terrainEditButton9,
                  &terrainEditButton10, &terrainEditButton11, &terrainEditButton12,
                  &terrainEditButton13, &terrainEditButton14},
                 2, 4);
    }
    {
        eSheetCut s(*this, "empireBits", empireBitsFrames);
        // The badges, images 9 and 10, stand last although their numbers fall between the city
        // pictures; the pairs make the order irrelevant.
        s.textures({{1, &worldCityPicture01}, {2, &worldCityPicture02}, {3, &worldCityPicture03},
                    {4, &worldCityPicture04}, {5, &worldCityPicture05}, {6, &worldCityPicture06},
                    {7, &worldCityPicture07}, {8, &worldCityPicture08}, {17, &worldCityPicture17},
                    {18, &worldCityPicture18}, {19, &worldCityPicture19}, {20, &worldCityPicture20},
                    {21, &worldCityPicture21}, {22, &worldCityPicture22}, {23, &worldCityPicture23},
                    {24, &worldCityPicture24}, {25, &worldCityPicture25}, {26, &worldCityPicture26},
                    {27, &worldCityPicture27}, {9, &worldCityBadge09}, {10, &worldCityBadge10}});
        s.run(worldCityBadgeVariants, 11, 16);
        s.run(worldCityLevelsA, 33, 37);
        s.run(worldCityLevelsB, 38, 42);
        s.run(worldCityFlagVariants, 43, 48);
    }
    {
        eSheetCut s(*this, "empireFigures", empireFiguresFrames);
        s.groups({&ownArmyMarker, &armyMarkerNation0, &armyMarkerNation1, &armyMarkerNation2,
                  &armyMarkerNation3, &armyMarkerNation4},
                 1, 3);
        // Icons 1 and 2 are not on this sheet: they come from images 55 and 56 of the Koralith
        // interface sheet in the next block.
        s.textures({{25, &armyUnitIcon0}, {26, &armyUnitIcon3}, {27, &armyUnitIcon4},
                    {28, &armyUnitIcon5}, {29, &armyUnitIcon6}, {30, &armyUnitIcon7}});
    }
    {
        eSheetCut s(*this, "koralithInterface", koralithInterfaceFrames);
        s.groups({&koralithButton01, &koralithButton04, &koralithButton07, &koralithButton10,
                  &koralithButton13, &koralithButton16, &koralithButton19, &koralithButton22,
                  &koralithButton25, &koralithButton28, &koralithButton31},
                 1, 3);
        s.run(gameMenuKoralithButton034, 34, 37);
        s.run(koralithBannerPictures, 38, 40);
        s.textures({{47, &worldCityKoralithPicture47}, {48, &worldCityKoralithPicture48},
                    {49, &worldCityKoralithPicture49}, {50, &worldCityKoralithPicture50},
                    {51, &worldCityKoralithPicture51}, {52, &worldCityKoralithPicture52},
                    {53, &worldCityKoralithPicture53}, {54, &worldCityKoralithPicture54},
                    {55, &armyUnitIcon1}, {56, &armyUnitIcon2}});
        // The members follow the order of the images, not of the nations: nation 9 takes 66 to 68
        // and nation 5 takes 69 to 71. Together with the markers of the previous block, nations 0
        // to 9 are covered.
        s.groups({&ownArmyMarkerNation9, &armyMarkerNation9, &armyMarkerNation5,
                  &armyMarkerNation6, &armyMarkerNation7, &armyMarkerNation8},
                 63, 3);
    }
    {
        eSheetCut s(*this, "paneling", panelingFrames);
        // Two sets of nine images, 11 to 19 and 20 to 28.
        s.list(framePieces, 11, 2, 9);
        s.run(flatButtonHighlightPieces, 34, 36);
        s.run(flatButtonPieces, 37, 39);
        // The two grids lie back to back: 12 x 12 images fill 140 to 283 and 7 x 7 fill 284 to
        // 332, so a wrong size in either would take in images of its neighbour.
        s.grid(framePiecesType1, 140, 12);
        s.grid(framePiecesType2, 284, 7);
        s.groups({&exclamationButton, &proceedButton}, 64, 4);
        s.groups({&panelingButton333, &okButton}, 333, 4);
        s.groups({&acceptButton, &cancelButton, &scrollUpButton, &scrollDownButton}, 124, 4);
        s.groups({&framedButtonBorder, &framedButtonBorderHover}, 348, 8);
        s.groups({&smallUpArrow, &smallDownArrow}, 376, 2);
        s.groups({&upButton, &downButton, &leftButton, &rightButton}, 388, 4);
        s.run(panelingButton407, 407, 410);
        // requestButton gets 415 to 418 and panelingButton419 gets 419 to 422. The two assignments
        // below read these members and so have to stay after this call.
        s.groups({&requestButton, &panelingButton419}, 415, 4);
        // The fulfil dialog's marks share the request buttons' images.
        availableIcons = panelingButton419;
        unavailableIcons = requestButton;
    }
    {
        eSheetCut s(*this, "interfaceRadar", interfaceRadarFrames, 262);
        s.run(miniMapMarks, 262, 266);
    }

    // Ties a file name to the member it fills. The pointer to member holds no address of this
    // container, so the static table below can be shared by the containers of all sizes.
    struct ePicture {
        const char* file;
        std::shared_ptr<eTexture> eInterfaceTextures::*member;
    };
    using I = eInterfaceTextures;
    static const ePicture pictures[] = {
        {"Tesk_Load1.jpg", &I::loadingPicture01},
        {"Tesk_Load2.jpg", &I::loadingPicture02},
        {"Tesk_Load3.jpg", &I::loadingPicture03},
        {"Tesk_Load4.jpg", &I::loadingPicture04},
        {"Koralith_Load1.jpg", &I::loadingPicture05},
        {"Koralith_Load2.jpg", &I::loadingPicture06},
        {"Koralith_Load3.jpg", &I::loadingPicture07},
        {"Koralith_Load4.jpg", &I::loadingPicture08},
        {"Koralith_Load5.jpg", &I::loadingPicture09},
        {"Koralith_Load6.jpg", &I::loadingPicture10},
        {"Koralith_Load7.jpg", &I::loadingPicture11},
        {"Koralith_Load8.jpg", &I::loadingPicture12},
        {"Tesk_FE_Registry.jpg", &I::mainMenuPicture},
        {"Tesk_FE_MissionIntroduction.jpg", &I::episodeIntroPicture},
        {"Tesk_Defeat.jpg", &I::defeatPicture},
    };
    for(const ePicture& p : pictures) {
        // These are whole picture files and not sheets, so no frame table is involved and the path
        // alone selects the size.
        this->*p.member = loadPackedImage(renderer, picturePath(p.file));
    }

    {
        // The sheet is opened at its image 114, and four icons in a row are taken from there.
        eSheetCut s(*this, "koralithUnits", koralithUnitsFrames, 114);
        s.textures({{114, &orangesIcon}, {115, &orichalcIcon}, {116, &blackMarbleIcon},
                    {117, &chariotsIcon}});
    }
    {
        eSheetCut s(*this, "koralithQuestButtons", koralithQuestButtonsFrames, 129);
        s.textures({{129, &atlasIcon}, {130, &heraIcon}});
    }
    {
        eSheetCut s(*this, "interface_stor_bays", interface_stor_baysFrames, 117);
        // The numbers have gaps (136, 138, 140 to 152 and 165 to 170 are not taken), so each icon
        // is paired with its image instead of being counted off.
        s.textures({{117, &urchinIcon}, {118, &fishIcon}, {119, &meatIcon}, {120, &cheeseIcon},
                    {121, &carrotsIcon}, {122, &onionsIcon}, {123, &wheatIcon}, {124, &woodIcon},
                    {125, &bronzeIcon}, {126, &marbleIcon}, {127, &grapesIcon}, {128, &olivesIcon},
                    {129, &fleeceIcon}, {130, &horsesIcon}, {131, &armorIcon},
                    {132, &sculptureIcon}, {133, &oliveOilIcon}, {134, &wineIcon},
                    {135, &foodIcon}, {137, &storBaysIcon137}, {139, &storBaysIcon139},
                    {153, &storBaysIcon153}, {154, &storBaysIcon154}, {155, &storBaysIcon155},
                    {156, &storBaysIcon156}, {157, &storBaysIcon157}, {158, &storBaysIcon158},
                    {159, &storBaysIcon159}, {160, &storBaysIcon160}, {161, &storBaysIcon161},
                    {162, &storBaysIcon162}, {163, &storBaysIcon163}, {164, &storBaysIcon164},
                    {171, &teskIcon}, {172, &koralithIcon}, {173, &demeterIcon},
                    {174, &apolloIcon}, {175, &artemisIcon}, {176, &aresIcon},
                    {177, &aphroditeIcon}, {178, &hermesIcon}, {179, &athenaIcon},
                    {180, &hephaestusIcon}, {181, &dionysusIcon}, {182, &hadesIcon},
                    {183, &storBaysIcon183}, {184, &drachmasIcon}, {185, &storBaysIcon185},
                    {186, &storBaysIcon186}});
        // The world screen's dialogs show troops with the icon of image 183.
        troopsIcon.addTexture() = storBaysIcon183;
    }
    {
        eSheetCut s(*this, "teskPortraits", teskPortraitsFrames);
        // Portraits are appended in image order to an empty collection, so image k sits at
        // position k - 1. The same holds for the two portrait sheets below.
        s.run(teskPortraits, 1, 121);
    }
    {
        eSheetCut s(*this, "teskGodPortraits", teskGodPortraitsFrames);
        s.run(teskGodPortraits, 1, 32);
    }
    {
        eSheetCut s(*this, "koralithPortraits", koralithPortraitsFrames);
        s.run(koralithPortraits, 1, 45);
    }
}

// Does not test the flag itself: the callers do, and pass the flag and the member that belong
// together. The flag goes up before the read, so out keeps whatever the first attempt returned.
void eInterfaceTextures::loadPicture(bool& flag, const std::string& file,
                                     std::shared_ptr<eTexture>& out) {
    flag = true;
    out = loadPackedImage(renderer, picturePath(file));
}

// The world maps are read one by one on request, and a repeated call costs only the flag test.
void eInterfaceTextures::loadTeskWorldMap1() {
    if(!teskWorldMap1Loaded) loadPicture(teskWorldMap1Loaded, "Tesk_MapOfGreece01.JPG", teskWorldMap1);
}
void eInterfaceTextures::loadTeskWorldMap2() {
    if(!teskWorldMap2Loaded) loadPicture(teskWorldMap2Loaded, "Tesk_MapOfGreece02.JPG", teskWorldMap2);
}
void eInterfaceTextures::loadTeskWorldMap3() {
    if(!teskWorldMap3Loaded) loadPicture(teskWorldMap3Loaded, "Tesk_MapOfGreece03.JPG", teskWorldMap3);
}
void eInterfaceTextures::loadTeskWorldMap4() {
    if(!teskWorldMap4Loaded) loadPicture(teskWorldMap4Loaded, "Tesk_MapOfGreece04.JPG", teskWorldMap4);
}
void eInterfaceTextures::loadTeskWorldMap5() {
    if(!teskWorldMap5Loaded) loadPicture(teskWorldMap5Loaded, "Tesk_MapOfGreece05.JPG", teskWorldMap5);
}
void eInterfaceTextures::loadTeskWorldMap6() {
    if(!teskWorldMap6Loaded) loadPicture(teskWorldMap6Loaded, "Tesk_MapOfGreece06.JPG", teskWorldMap6);
}
void eInterfaceTextures::loadTeskWorldMap7() {
    if(!teskWorldMap7Loaded) loadPicture(teskWorldMap7Loaded, "Tesk_MapOfGreece07.JPG", teskWorldMap7);
}
void eInterfaceTextures::loadTeskWorldMap8() {
    if(!teskWorldMap8Loaded) loadPicture(teskWorldMap8Loaded, "Tesk_MapOfGreece08.JPG", teskWorldMap8);
}
// The four Koralith maps take the same route as the eight Tesk ones, with flags of their own.
void eInterfaceTextures::loadKoralithWorldMap1() {
    if(!koralithWorldMap1Loaded) loadPicture(koralithWorldMap1Loaded, "Koralith_map01.jpg", koralithWorldMap1);
}
void eInterfaceTextures::loadKoralithWorldMap2() {
    if(!koralithWorldMap2Loaded) loadPicture(koralithWorldMap2Loaded, "Koralith_map02.jpg", koralithWorldMap2);
}
void eInterfaceTextures::loadKoralithWorldMap3() {
    if(!koralithWorldMap3Loaded) loadPicture(koralithWorldMap3Loaded, "Koralith_map03.jpg", koralithWorldMap3);
}
void eInterfaceTextures::loadKoralithWorldMap4() {
    if(!koralithWorldMap4Loaded) loadPicture(koralithWorldMap4Loaded, "Koralith_map04.jpg", koralithWorldMap4);
}

// Unlike loadPicture this tests the flag itself, so the wrappers below can call it without a
// check. A campaign map is the single image of a sheet of its own, not a picture file, and
// therefore needs a frame table.
void eInterfaceTextures::loadCampaignMapOf(int map, bool& flag, std::shared_ptr<eTexture>& out) {
    if(flag) return;
    flag = true;
    // Entry i belongs to map i + 1.
    static const eFrameTables* const tables[] = {&koralithCampaign1Frames, &koralithCampaign2Frames,
                                                 &koralithCampaign3Frames, &koralithCampaign4Frames,
                                                 &koralithCampaign5Frames, &koralithCampaign6Frames};
    // Has to come before the lookup: map 0 would read entry -1 and map 7 an entry past the end.
    if(map < 1 || map > 6) return;
    // Map 3 gives the sheet name "koralithCampaign3" and the table at index 2.
    const std::string sheet = "koralithCampaign" + std::to_string(map);
    const std::vector<eSpriteFrame>& frames = tables[map - 1]->forHeight(tileHeight);
    // Made before the test below because that test asks the loader whether the page is there.
    eSpriteLoader loader(tileHeight, sheet, frames, nullptr, renderer);
    // The one row names the whole page; a page the packs lack leaves the
    // map empty rather than a picture that draws nothing.
    if(frames.size() != 1 || frames[0].page < 0 || !loader.page(frames[0].page)) return;
    // The one image bears the map's number, which serves both as the sheet's first number and as
    // the image wanted: map 3 asks for image 3 of a sheet that counts from 3.
    out = loader.loadTexture(map, map);
}

// Each wrapper fixes a map number together with its flag and its member. The three must agree, or
// one map would be stored, or marked as loaded, under another.
void eInterfaceTextures::loadCampaignMap1() { loadCampaignMapOf(1, campaignMap1Loaded, campaignMap1); }
void eInterfaceTextures::loadCampaignMap2() { loadCampaignMapOf(2, campaignMap2Loaded, campaignMap2); }
void eInterfaceTextures::loadCampaignMap3() { loadCampaignMapOf(3, campaignMap3Loaded, campaignMap3); }
void eInterfaceTextures::loadCampaignMap4() { loadCampaignMapOf(4, campaignMap4Loaded, campaignMap4); }
void eInterfaceTextures::loadCampaignMap5() { loadCampaignMapOf(5, campaignMap5Loaded, campaignMap5); }
void eInterfaceTextures::loadCampaignMap6() { loadCampaignMapOf(6, campaignMap6Loaded, campaignMap6); }

// A number outside 1 to 6 ends here without touching a flag.
void eInterfaceTextures::loadCampaignMap(int map) {
    switch(map) {
    case 1: loadCampaignMap1(); return;
    case 2: loadCampaignMap2(); return;
    case 3: loadCampaignMap3(); return;
    case 4: loadCampaignMap4(); return;
    case 5: loadCampaignMap5(); return;
    case 6: loadCampaignMap6(); return;
    default: return;
    }
}
