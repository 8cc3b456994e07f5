/*
 * Fills the texture members of eBuildingTextures on demand, with one load method for a building or
 * a group of related pictures. A method tests its own loaded flag through alreadyLoaded, then
 * opens one or more eBuildingSheet objects and has them put numbered images into textures and
 * collections. Three small helpers cover the common layouts, and the remaining methods drive the
 * sheet directly. Some methods call others: overlays shared by two buildings have their own loader
 * and flag, so they load once whichever building comes first, and loadTeskSanctuary3 adds to
 * collections that loadSanctuary creates.
 */
#include "textures/ebuildingsheet.h"
#include "textures/ebuildingtextures.h"
#include "textures/etexture.h"
#include "textures/tables/tables.h"

namespace {
// These pointers only shorten the calls below. Nothing is copied, so the tables must outlive the
// loaders. A loader passes one of them when its images have entries in that table, and nullptr
// when the sheet is cut without an offset table.
const std::vector<eSpriteOffset>* const overlay = &overlayImageOffsets;
const std::vector<eSpriteOffset>* const expansion = &expansionImageOffsets;
const std::vector<eSpriteOffset>* const hippodromeOffsets = &hippodromeImageOffsets;

// The loaded flag of a loader: true when it already ran, set otherwise.
bool alreadyLoaded(bool& loaded) {
    // The flag is taken by reference, so the test and the set act on the caller's member. There is
    // no locking between the two, so loaders have to be called from one thread.
    if(loaded) return true;
    // Set before the caller has loaded anything. A load that is broken off halfway is therefore
    // not tried again, and a nested call to the same loader returns at once.
    loaded = true;
    return false;
}

// A building picture and its animation: the sheet's first image, then the
// rest of its images up to last.
void plainSheet(const eBuildingTextures& c, const char* name, const eFrameTables& frames,
                int first, int last, std::shared_ptr<eTexture>& picture,
                eTextureCollection& animation) {
    // The last argument is the number of the sheet's first image. Numbers often run on from one
    // building to the next although each has its own sheet: college covers 1 to 25 and gymnasium
    // starts at 26. A wrong start would shift which frame a number selects.
    eBuildingSheet s(c, name, frames, nullptr, first);
    s.texture(picture, first);
    // Starts one past the picture so that the still image does not become a frame of the
    // animation. For the fountain, 1 to 7, image 1 is the picture and 2 to 7 are six animation
    // frames.
    s.range(animation, first + 1, last);
}

// A whole sheet into one collection.
void wholeSheet(const eBuildingTextures& c, const char* name, const eFrameTables& frames,
                const std::vector<eSpriteOffset>* offsets, int first, int last,
                eTextureCollection& target) {
    // Here the offset table is a parameter, unlike in the other two helpers, because overlay
    // sheets go through this one with a table while building sheets pass nullptr.
    eBuildingSheet s(c, name, frames, offsets, first);
    s.range(target, first, last);
}

// A one-image sheet into a texture member.
void singleSheet(const eBuildingTextures& c, const char* name, const eFrameTables& frames,
                 int image, std::shared_ptr<eTexture>& target) {
    // The image number serves both as the sheet's first number and as the image to cut, so this
    // helper only suits a picture that comes first in its sheet.
    eBuildingSheet s(c, name, frames, nullptr, image);
    s.texture(target, image);
}
}

// Houses, culture, health, farms and workshops

void eBuildingTextures::loadCommonHouse() {
    if(alreadyLoaded(commonHouseLoaded)) return;
    eBuildingSheet s(*this, "commonHouse", commonHouseFrames, nullptr, 1);
    // The vacant picture is image 15, right behind the grouped ones, and is kept out of
    // commonHouse so that group indexes there match house levels without an extra entry.
    s.texture(commonHouseVacant, 15);
    // The arguments are first image, number of groups and images per group: 7 groups of 2 starting
    // at 1 use images 1 to 14.
    s.groups(commonHouse, 1, 7, 2);
}

void eBuildingTextures::loadEliteHouse() {
    if(alreadyLoaded(eliteHouseLoaded)) return;
    eBuildingSheet s(*this, "eliteHouse", eliteHouseFrames, nullptr, 16);
    // Six groups of five use images 16 to 45, which is why the overlay begins at 46. Changing
    // either count means moving the overlay range too.
    s.groups(eliteHouse, 16, 6, 5);
    s.range(eliteHouseOverlay, 46, 49);
}

void eBuildingTextures::loadCollege() {
    if(alreadyLoaded(collegeLoaded)) return;
    plainSheet(*this, "college", collegeFrames, 1, 25, college, collegeOverlay);
}

void eBuildingTextures::loadGymnasium() {
    if(alreadyLoaded(gymnasiumLoaded)) return;
    plainSheet(*this, "gymnasium", gymnasiumFrames, 26, 58, gymnasium, gymnasiumOverlay);
}

void eBuildingTextures::loadDramaSchool() {
    if(alreadyLoaded(dramaSchoolLoaded)) return;
    plainSheet(*this, "dramaSchool", dramaSchoolFrames, 59, 83, dramaSchool, dramaSchoolOverlay);
}

void eBuildingTextures::loadPodium() {
    if(alreadyLoaded(podiumLoaded)) return;
    plainSheet(*this, "podium", podiumFrames, 84, 108, podium, podiumOverlay);
}

void eBuildingTextures::loadTheater() {
    if(alreadyLoaded(theaterLoaded)) return;
    // The building and its animation come from separate sheets with unrelated numbers, so
    // plainSheet does not fit: image 109 is the picture, and 656 to 679 are 24 overlay images that
    // use the overlay offsets.
    singleSheet(*this, "theater", theaterFrames, 109, theater);
    wholeSheet(*this, "theaterOverlay", theaterOverlayFrames, overlay, 656, 679, theaterOverlay);
}

void eBuildingTextures::loadStadium() {
    if(alreadyLoaded(stadiumLoaded)) return;
    {
        eBuildingSheet s(*this, "stadium", stadiumFrames, nullptr, 110);
        // The first two pictures are stored crosswise: image 110 belongs to stadium2 and 111 to
        // stadium1. Putting the lines in numeric order of the members would swap the two pictures.
        s.texture(stadium2, 110);
        s.texture(stadium1, 111);
        s.texture(stadium3, 112);
        s.texture(stadium4, 113);
    }
    {
        // The inner blocks end each sheet's life before the next one is opened, and let the name s
        // be used again.
        eBuildingSheet s(*this, "stadiumOverlays1", stadiumOverlays1Frames, overlay, 1492);
        s.range(stadiumOverlay1, 1492, 1509);
        s.range(stadiumOverlay2, 1510, 1529);
        s.range(stadiumOverlay3, 1530, 1546);
        // Overlays 4 and 5 share one run of 82 images, so both are filled by a single call instead
        // of two ranges. Overlays 6 and 7 are filled the same way from the second sheet.
        s.alternate(stadiumOverlay4, stadiumOverlay5, 1547, 1628);
        s.range(stadiumOverlay8, 1629, 1652);
        s.range(stadiumOverlay9, 1653, 1676);
        s.range(stadiumOverlay10, 1677, 1700);
        s.range(stadiumOverlay11, 1701, 1724);
    }
    // Overlays 6 and 7 come from this second sheet because their images, 1773 to 1936, lie beyond
    // the first sheet's last cut image, 1724. The numbers between belong to the sanctuary overlay.
    eBuildingSheet s(*this, "stadiumOverlays2", stadiumOverlays2Frames, overlay, 1773);
    s.alternate(stadiumOverlay6, stadiumOverlay7, 1773, 1936);
}

void eBuildingTextures::loadFountain() {
    if(alreadyLoaded(fountainLoaded)) return;
    plainSheet(*this, "fountain", fountainFrames, 1, 7, fountain, fountainOverlay);
}

void eBuildingTextures::loadHospital() {
    if(alreadyLoaded(hospitalLoaded)) return;
    plainSheet(*this, "hospital", hospitalFrames, 8, 20, hospital, hospitalOverlay);
}

void eBuildingTextures::loadOliveTree() {
    if(alreadyLoaded(oliveTreeLoaded)) return;
    wholeSheet(*this, "oliveTree", oliveTreeFrames, nullptr, 1, 6, oliveTree);
}

void eBuildingTextures::loadVine() {
    if(alreadyLoaded(vineLoaded)) return;
    wholeSheet(*this, "vine", vineFrames, nullptr, 7, 12, vine);
}

void eBuildingTextures::loadPlantation() {
    if(alreadyLoaded(plantationLoaded)) return;
    eBuildingSheet s(*this, "plantation", plantationFrames, nullptr, 13);
    s.texture(plantation, 13);
    // The remaining images form three equal runs of six: 14 to 19, 20 to 25 and 26 to 31.
    s.range(plantation1, 14, 19);
    s.range(plantation2, 20, 25);
    s.range(plantation3, 26, 31);
}

void eBuildingTextures::loadHuntingLodge() {
    if(alreadyLoaded(huntingLodgeLoaded)) return;
    plainSheet(*this, "huntingLodge", huntingLodgeFrames, 32, 47, huntingLodge, huntingLodgeOverlay);
}

void eBuildingTextures::loadFishery() {
    if(alreadyLoaded(fisheryLoaded)) return;
    wholeSheet(*this, "fishery", fisheryFrames, nullptr, 48, 51, fishery);
    {
        eBuildingSheet s(*this, "fisheryBoatBuilding", fisheryBoatBuildingFrames, overlay, 982);
        // Two runs of ten images, 982 to 991 and 992 to 1001, one for each boat building
        // collection.
        s.range(fisheryBoatBuilding1, 982, 991);
        s.range(fisheryBoatBuilding2, 992, 1001);
    }
    {
        eBuildingSheet s(*this, "fisheryUnpackingOverlay", fisheryUnpackingOverlayFrames, overlay, 890);
        // Four runs of 20 images each, 890 to 969. The urchin quay has the same four-part layout
        // but with 50 images a run, so the two cannot share lengths.
        s.range(fisheryUnpacking1, 890, 909);
        s.range(fisheryUnpacking2, 910, 929);
        s.range(fisheryUnpacking3, 930, 949);
        s.range(fisheryUnpacking4, 950, 969);
    }
    // The urchin quay calls this as well. Its separate flag keeps the second building from adding
    // another eight directions to fisheryOverlay.
    loadFisheryOverlay();
}

void eBuildingTextures::loadFisheryOverlay() {
    if(alreadyLoaded(fisheryOverlayLoaded)) return;
    fisheryOverlay.reserve(fisheryOverlay.size() + 8);
    // The index of the first new collection is taken before any are added, so the code below
    // addresses its own eight entries even if the vector already held some.
    const size_t base = fisheryOverlay.size();
    // All eight collections are created before any is filled. The vector then stops growing, so
    // the references to its elements passed below stay valid.
    for(int d = 0; d < 8; d++) addTextureCollection(fisheryOverlay, renderer);
    eBuildingSheet s(*this, "fisheryOverlay", fisheryOverlayFrames, overlay, 2117);
    for(int g = 0; g < 12; g++) {
        // The sheet is laid out in 12 steps of eight numbers, one number per direction. Directions
        // 4, 5 and 6 are skipped because they are made by mirroring. Step 0 cuts 2117, 2118, 2119,
        // 2120 and 2124, and step 11 starts at 2205 and ends at 2212.
        for(const int d : {0, 1, 2, 3, 7}) s.image(fisheryOverlay[base + static_cast<size_t>(d)], 2117 + 8 * g + d);
    }
    // Mirroring has to wait until the source directions hold all their frames. The pairs are 0 to
    // 6, 1 to 5 and 2 to 4, while 3 and 7 come from the sheet and have no mirrored partner.
    addMirrored(fisheryOverlay[base + 0], fisheryOverlay[base + 6]);
    addMirrored(fisheryOverlay[base + 1], fisheryOverlay[base + 5]);
    addMirrored(fisheryOverlay[base + 2], fisheryOverlay[base + 4]);
}

void eBuildingTextures::loadUrchinQuay() {
    if(alreadyLoaded(urchinQuayLoaded)) return;
    wholeSheet(*this, "urchinQuay", urchinQuayFrames, nullptr, 52, 55, urchinQuay);
    {
        eBuildingSheet s(*this, "urchinUnpackingOverlay", urchinUnpackingOverlayFrames, overlay, 680);
        // Each of the four runs has 50 images, 680 to 879 in all, and the fishery's unpacking
        // images follow at 890.
        s.range(urchinUnpacking1, 680, 729);
        s.range(urchinUnpacking2, 730, 779);
        s.range(urchinUnpacking3, 780, 829);
        s.range(urchinUnpacking4, 830, 879);
    }
    // Both quays use the same fisheryOverlay. If the fishery was loaded earlier, this call returns
    // at once.
    loadFisheryOverlay();
}

void eBuildingTextures::loadCardingShed() {
    if(alreadyLoaded(cardingShedLoaded)) return;
    plainSheet(*this, "cardingShed", cardingShedFrames, 56, 68, cardingShed, cardingShedOverlay);
}

void eBuildingTextures::loadDairy() {
    if(alreadyLoaded(dairyLoaded)) return;
    plainSheet(*this, "dairy", dairyFrames, 69, 90, dairy, dairyOverlay);
}

void eBuildingTextures::loadGrowersLodge() {
    if(alreadyLoaded(growersLodgeLoaded)) return;
    plainSheet(*this, "growersLodge", growersLodgeFrames, 91, 101, growersLodge, growersLodgeOverlay);
}

void eBuildingTextures::loadTimberMill() {
    if(alreadyLoaded(timberMillLoaded)) return;
    plainSheet(*this, "timberMill", timberMillFrames, 1, 11, timberMill, timberMillOverlay);
}

void eBuildingTextures::loadMasonryShop() {
    if(alreadyLoaded(masonryShopLoaded)) return;
    plainSheet(*this, "masonryShop", masonryShopFrames, 12, 20, masonryShop, masonryShopOverlay);
    // These overlays have their own loader because loadBlackMarbleWorkshop needs them too. Loading
    // them inline would fill them twice when both buildings are present.
    loadMasonryShopOverlays();
}

void eBuildingTextures::loadMasonryShopOverlays() {
    if(alreadyLoaded(masonryShopOverlaysLoaded)) return;
    eBuildingSheet s(*this, "masonryShopOverlays", masonryShopOverlaysFrames, overlay, 1937);
    // Each call covers 80 images for eight directions, which is ten per direction. The length of a
    // range has to stay a multiple of eight for the directions to come out equal.
    s.eightDirections(masonryShopOverlays1, 1937, 2016);
    s.eightDirections(masonryShopOverlays2, 2017, 2096);
}

void eBuildingTextures::loadMint() {
    if(alreadyLoaded(mintLoaded)) return;
    plainSheet(*this, "mint", mintFrames, 21, 31, mint, mintOverlay);
}

void eBuildingTextures::loadFoundry() {
    if(alreadyLoaded(foundryLoaded)) return;
    plainSheet(*this, "foundry", foundryFrames, 36, 48, foundry, foundryOverlay);
}

void eBuildingTextures::loadArtisansGuild() {
    if(alreadyLoaded(artisansGuildLoaded)) return;
    plainSheet(*this, "artisansGuild", artisansGuildFrames, 49, 59, artisansGuild, artisansGuildOverlay);
}

void eBuildingTextures::loadOlivePress() {
    if(alreadyLoaded(olivePressLoaded)) return;
    plainSheet(*this, "olivePress", olivePressFrames, 60, 72, olivePress, olivePressOverlay);
}

void eBuildingTextures::loadWinery() {
    if(alreadyLoaded(wineryLoaded)) return;
    plainSheet(*this, "winery", wineryFrames, 73, 85, winery, wineryOverlay);
}

void eBuildingTextures::loadSculptureStudio() {
    if(alreadyLoaded(sculptureStudioLoaded)) return;
    plainSheet(*this, "sculptureStudio", sculptureStudioFrames, 86, 121, sculptureStudio,
               sculptureStudioOverlay);
}

void eBuildingTextures::loadHorseRanch() {
    if(alreadyLoaded(horseRanchLoaded)) return;
    plainSheet(*this, "horseRanch", horseRanchFrames, 5, 21, horseRanch, horseRanchOverlay);
    // The enclosure is image 41 in a sheet of its own. It does not follow the ranch's 5 to 21
    // because the armory uses 22 to 40, so it cannot be reached by extending the range above.
    singleSheet(*this, "horseRanchEnclosure", horseRanchEnclosureFrames, 41, horseRanchEnclosure);
}

void eBuildingTextures::loadArmory() {
    if(alreadyLoaded(armoryLoaded)) return;
    plainSheet(*this, "armory", armoryFrames, 22, 40, armory, armoryOverlay);
}

// Defence, administration, palace and sanctuary

void eBuildingTextures::loadTriremeWharf() {
    if(alreadyLoaded(triremeWharfLoaded)) return;
    wholeSheet(*this, "triremeWharf", triremeWharfFrames, nullptr, 1, 4, triremeWharf);
    {
        eBuildingSheet s(*this, "triremeWharfOverlay1", triremeWharfOverlay1Frames, overlay, 1338);
        // The first four overlays have 28 images each, 1338 to 1449. The other four come from the
        // second sheet with ten images each, 1450 to 1489.
        s.range(triremeWharfOverlay1, 1338, 1365);
        s.range(triremeWharfOverlay2, 1366, 1393);
        s.range(triremeWharfOverlay3, 1394, 1421);
        s.range(triremeWharfOverlay4, 1422, 1449);
    }
    eBuildingSheet s(*this, "triremeWharfOverlay2", triremeWharfOverlay2Frames, overlay, 1450);
    s.range(triremeWharfOverlay5, 1450, 1459);
    s.range(triremeWharfOverlay6, 1460, 1469);
    s.range(triremeWharfOverlay7, 1470, 1479);
    s.range(triremeWharfOverlay8, 1480, 1489);
}

void eBuildingTextures::loadGatehouseAndTower() {
    if(alreadyLoaded(gatehouseAndTowerLoaded)) return;
    eBuildingSheet s(*this, "gatehouseAndTower", gatehouseAndTowerFrames, nullptr, 50);
    // The two gatehouse collections take turns in the sheet, and the tower at 56 breaks the
    // pattern: the last pair is 57 and 58 rather than 56 and 57. That is why the numbers are
    // listed instead of computed. The order in each list is the order inside the collection.
    for(const int i : {50, 52, 54, 57}) s.image(gatehouse1, i);
    for(const int i : {51, 53, 55, 58}) s.image(gatehouse2, i);
    s.texture(tower, 56);
}

void eBuildingTextures::loadWall() {
    if(alreadyLoaded(wallLoaded)) return;
    wholeSheet(*this, "wall", wallFrames, nullptr, 59, 94, wall);
}

void eBuildingTextures::loadMaintenanceOffice() {
    if(alreadyLoaded(maintenanceOfficeLoaded)) return;
    plainSheet(*this, "maintenanceOffice", maintenanceOfficeFrames, 1, 45, maintenanceOffice,
               maintenanceOfficeOverlay);
}

void eBuildingTextures::loadTaxOffice() {
    if(alreadyLoaded(taxOfficeLoaded)) return;
    plainSheet(*this, "taxOffice", taxOfficeFrames, 46, 64, taxOffice, taxOfficeOverlay);
}

void eBuildingTextures::loadWatchpost() {
    if(alreadyLoaded(watchpostLoaded)) return;
    // Picture and animation lie in separate sheets: image 65 is the still picture, and 2958 to
    // 3010 are the overlay, cut with the overlay offsets.
    singleSheet(*this, "watchpost", watchpostFrames, 65, watchpost);
    wholeSheet(*this, "watchPostOverlay", watchPostOverlayFrames, overlay, 2958, 3010, watchPostOverlay);
}

void eBuildingTextures::loadRoadblock() {
    if(alreadyLoaded(roadblockLoaded)) return;
    singleSheet(*this, "roadblock", roadblockFrames, 76, roadblock);
}

void eBuildingTextures::loadBridge() {
    if(alreadyLoaded(bridgeLoaded)) return;
    wholeSheet(*this, "bridge", bridgeFrames, nullptr, 77, 88, bridge);
}

void eBuildingTextures::loadPalaceTiles() {
    if(alreadyLoaded(palaceTilesLoaded)) return;
    wholeSheet(*this, "palaceTiles", palaceTilesFrames, nullptr, 25, 26, palaceTiles);
}

void eBuildingTextures::loadPalace() {
    if(alreadyLoaded(palaceLoaded)) return;
    // The tiles have their own loader and flag, so they can be loaded without the palace. When
    // that has already happened, this call does nothing.
    loadPalaceTiles();
    {
        eBuildingSheet s(*this, "mun_Palace", mun_PalaceFrames, nullptr, 1);
        // The pictures do not follow the order of the members: image 1 is palace2 and image 12 is
        // palace1. The numbers between them are not cut here.
        s.texture(palace2, 1);
        s.texture(palace1, 12);
        s.texture(palace3, 13);
        s.texture(palace4, 14);
    }
    wholeSheet(*this, "palaceOverlay", palaceOverlayFrames, overlay, 3011, 3034, palaceOverlay);
    // The mirrored set is made from palaceOverlay, so this must come after the sheet has filled
    // it. Run earlier, it would have no frames to mirror.
    addMirrored(palaceOverlay, palaceOverlayMirrored);
}

void eBuildingTextures::loadSanctuary() {
    if(alreadyLoaded(sanctuaryLoaded)) return;
    {
        eBuildingSheet s(*this, "teskSanctuaryElements", teskSanctuaryElementsFrames, nullptr, 1);
        s.range(teskSanctuaryStatue, 1, 4);
        // Images 5-8 are not cut.
        eTextureCollection* const statues[] = {
            &hadesSanctuaryStatue, &demeterSanctuaryStatue, &athenaSanctuaryStatue,
            &artemisSanctuaryStatue, &apolloSanctuaryStatue, &aresSanctuaryStatue,
            &hephaestusSanctuaryStatue, &aphroditeSanctuaryStatue, &hermesSanctuaryStatue,
            &dionysusSanctuaryStatue};
        // Each statue takes four images, so the ten entries use 9 to 48 and n ends at 49, where
        // the sanctuary tiles begin. The order of the array is the order in the sheet, and moving
        // an entry gives a god another god's statue.
        int n = 9;
        for(eTextureCollection* const statue : statues) {
            s.range(*statue, n, n + 3);
            n += 4;
        }
        s.range(sanctuaryTiles, 49, 54);
        s.range(sanctuaryUnfinishedTiles, 55, 60);
        s.texture(sanctuaryAltar, 61);
    }
    {
        eBuildingSheet s(*this, "koralithStatues1", koralithStatues1Frames, nullptr, 1);
        s.range(heraSanctuaryStatue, 1, 4);
        s.range(atlasSanctuaryStatue, 5, 8);
    }
    wholeSheet(*this, "koralithStatues2", koralithStatues2Frames, nullptr, 11, 14,
               koralithSanctuaryStatue);
    wholeSheet(*this, "sanctuaryFire", sanctuaryFireFrames, overlay, 2105, 2116, sanctuaryFire);
    wholeSheet(*this, "sanctuaryOverlay", sanctuaryOverlayFrames, overlay, 1725, 1772, sanctuaryOverlay);
    // Needs the 48 images that the line above has just put into sanctuaryOverlay.
    addMirrored(sanctuaryOverlay, sanctuaryOverlayMirrored);
    singleSheet(*this, "blankStatue", blankStatueFrames, 1, blankStatue);
    {
        eBuildingSheet s(*this, "teskSanctuary1", teskSanctuary1Frames, nullptr, 1);
        // Four groups of one image create the four collections of teskSanctuary. The code below
        // relies on there being exactly four, and loadTeskSanctuary3 adds to the same ones.
        s.groups(teskSanctuary, 1, 4, 1);
    }
    eBuildingSheet s(*this, "teskSanctuary2", teskSanctuary2Frames, nullptr, 1);
    // This sheet counts from 1 again, and its image k joins collection k - 1 behind the image from
    // the first sheet. Image 3, for example, goes to teskSanctuary[2]. Loading the two sheets in
    // the other order would swap the positions inside each collection.
    for(int k = 1; k <= 4; k++) s.image(teskSanctuary[static_cast<size_t>(k - 1)], k);
}

void eBuildingTextures::loadAltarSheepOverlay() {
    if(alreadyLoaded(altarSheepOverlayLoaded)) return;
    wholeSheet(*this, "altarSheepOverlay", altarSheepOverlayFrames, nullptr, 493, 516, altarSheepOverlay);
}

void eBuildingTextures::loadAltarGoodsOverlay() {
    if(alreadyLoaded(altarGoodsOverlayLoaded)) return;
    wholeSheet(*this, "altarGoodsOverlay", altarGoodsOverlayFrames, nullptr, 517, 528, altarGoodsOverlay);
}

// Sanctuary stage 3, heroes' hall, god statues, recreation and beauty

void eBuildingTextures::loadTeskSanctuary3() {
    if(alreadyLoaded(teskSanctuary3Loaded)) return;
    // The third images belong behind those of the first two sheets, so the base collections have
    // to exist first. Without this call, an early request for stage 3 would find no collection to
    // add to.
    if(teskSanctuary.empty()) loadSanctuary();
    eBuildingSheet s(*this, "teskSanctuary3", teskSanctuary3Frames, nullptr, 1);
    // The size test covers the case where loadSanctuary had already run, and so returned at once,
    // but teskSanctuary holds fewer than four collections. The loop then stops early instead of
    // indexing past the end.
    for(int k = 1; k <= 4 && k <= static_cast<int>(teskSanctuary.size()); k++) {
        s.image(teskSanctuary[static_cast<size_t>(k - 1)], k);
    }
}

void eBuildingTextures::loadTeskHerosHall() {
    if(alreadyLoaded(teskHerosHallLoaded)) return;
    plainSheet(*this, "teskHerosHall", teskHerosHallFrames, 62, 68, teskHerosHall, herosHallOverlay);
    // Goes into the same herosHallOverlay as images 63 to 68 of the sheet above. Exchanging the
    // two calls would change the position of the images in that collection.
    wholeSheet(*this, "koralithHerosHall", koralithHerosHallFrames, nullptr, 9, 10, herosHallOverlay);
}

// Builds one statue loader from two spellings of a name: the capitalised one goes into the method
// name, the other into the flag, the frame table, the target collection and the sheet name.
// GOD_STATUE(Hera, hera) gives loadHeraStatue, which cuts images 1 to 4 of "heraStatue" into
// heraStatue. A new statue needs all of these names to exist. The macro is undefined after its
// last use.
#define GOD_STATUE(Name, member)                                              \
    void eBuildingTextures::load##Name##Statue() {                            \
        if(alreadyLoaded(member##StatueLoaded)) return;                       \
        wholeSheet(*this, #member "Statue", member##StatueFrames, nullptr, 1, 4, \
                   member##Statue);                                           \
    }
GOD_STATUE(Tesk, tesk)
GOD_STATUE(Koralith, koralith)
GOD_STATUE(Hades, hades)
GOD_STATUE(Demeter, demeter)
GOD_STATUE(Athena, athena)
GOD_STATUE(Artemis, artemis)
GOD_STATUE(Apollo, apollo)
GOD_STATUE(Ares, ares)
GOD_STATUE(Hephaestus, hephaestus)
GOD_STATUE(Aphrodite, aphrodite)
GOD_STATUE(Hermes, hermes)
GOD_STATUE(Dionysus, dionysus)
GOD_STATUE(Hera, hera)
GOD_STATUE(Atlas, atlas)
#undef GOD_STATUE

void eBuildingTextures::loadWaterPark() {
    if(alreadyLoaded(waterParkLoaded)) return;
    eBuildingSheet s(*this, "waterPark", waterParkFrames, nullptr, 64);
    // This array and the one below are read with the same index, so picture and animation of a
    // variant must stand at the same position in both.
    std::shared_ptr<eTexture>* const pictures[] = {&waterPark1, &waterPark2, &waterPark3, &waterPark4,
                                                   &waterPark5, &waterPark6, &waterPark7, &waterPark8};
    eTextureCollection* const animations[] = {
        &waterParkOverlay1, &waterParkOverlay2, &waterParkOverlay3, &waterParkOverlay4,
        &waterParkOverlay5, &waterParkOverlay6, &waterParkOverlay7, &waterParkOverlay8};
    for(int v = 1; v <= 8; v++) {
        // Each variant takes eight numbers, one picture and seven frames. Variant 1 has picture 64
        // and frames 65 to 71, and variant 8 has picture 120 and frames 121 to 127.
        const int b = 56 + 8 * v;
        s.texture(*pictures[v - 1], b);
        s.range(*animations[v - 1], b + 1, b + 7);
    }
}

void eBuildingTextures::loadBaths() {
    if(alreadyLoaded(bathsLoaded)) return;
    plainSheet(*this, "baths", bathsFrames, 36, 52, baths, bathsOverlay);
}

void eBuildingTextures::loadShellGarden() {
    if(alreadyLoaded(shellGardenLoaded)) return;
    singleSheet(*this, "shellGarden", shellGardenFrames, 35, shellGarden);
}

void eBuildingTextures::loadOrrery() {
    if(alreadyLoaded(orreryLoaded)) return;
    singleSheet(*this, "orrery", orreryFrames, 34, orrery);
}

void eBuildingTextures::loadDolphinSculpture() {
    if(alreadyLoaded(dolphinSculptureLoaded)) return;
    singleSheet(*this, "dolphinSculpture", dolphinSculptureFrames, 33, dolphinSculpture);
}

void eBuildingTextures::loadStoneCircle() {
    if(alreadyLoaded(stoneCircleLoaded)) return;
    plainSheet(*this, "stoneCircle", stoneCircleFrames, 27, 32, stoneCircle, stoneCircleOverlay);
}

void eBuildingTextures::loadSpring() {
    if(alreadyLoaded(springLoaded)) return;
    wholeSheet(*this, "spring", springFrames, nullptr, 20, 26, spring);
}

void eBuildingTextures::loadTopiary() {
    if(alreadyLoaded(topiaryLoaded)) return;
    singleSheet(*this, "topiary", topiaryFrames, 19, topiary);
}

void eBuildingTextures::loadSundial() {
    if(alreadyLoaded(sundialLoaded)) return;
    singleSheet(*this, "sundial", sundialFrames, 18, sundial);
}

void eBuildingTextures::loadTallObelisk() {
    if(alreadyLoaded(tallObeliskLoaded)) return;
    singleSheet(*this, "tallObelisk", tallObeliskFrames, 17, tallObelisk);
}

void eBuildingTextures::loadAvenue() {
    if(alreadyLoaded(avenueLoaded)) return;
    eBuildingSheet s(*this, "avenue", avenueFrames, nullptr, 39);
    s.range(avenueRoad, 39, 87);
    // Four groups of nine use 88 to 123. The fifth group has only eight images, 124 to 131, so it
    // needs a call of its own; a single call with five groups of nine would run one image too far.
    // The order of the calls makes it the last group.
    s.groups(avenue, 88, 4, 9);
    s.groups(avenue, 124, 1, 8);
}

void eBuildingTextures::loadColumns() {
    if(alreadyLoaded(columnsLoaded)) return;
    eBuildingSheet s(*this, "columns", columnsFrames, nullptr, 34);
    s.texture(doricColumn, 34);
    s.texture(ionicColumn, 35);
    s.texture(corinthianColumn, 36);
    s.texture(corinthianColumnLink1, 37);
    s.texture(corinthianColumnLink2, 38);
}

void eBuildingTextures::loadCommemorative() {
    if(alreadyLoaded(commemorativeLoaded)) return;
    wholeSheet(*this, "commemorative", commemorativeFrames, nullptr, 25, 33, commemorative);
}

void eBuildingTextures::loadFishPond() {
    if(alreadyLoaded(fishPondLoaded)) return;
    singleSheet(*this, "fishPond", fishPondFrames, 24, fishPond);
    wholeSheet(*this, "fishPondOverlay", fishPondOverlayFrames, overlay, 2759, 2789, fishPondOverlay);
}

void eBuildingTextures::loadHedgeMaze() {
    if(alreadyLoaded(hedgeMazeLoaded)) return;
    singleSheet(*this, "hedgeMaze", hedgeMazeFrames, 23, hedgeMaze);
}

void eBuildingTextures::loadGazebo() {
    if(alreadyLoaded(gazeboLoaded)) return;
    singleSheet(*this, "gazebo", gazeboFrames, 22, gazebo);
}

void eBuildingTextures::loadFlowerGarden() {
    if(alreadyLoaded(flowerGardenLoaded)) return;
    singleSheet(*this, "flowerGarden", flowerGardenFrames, 21, flowerGarden);
}

void eBuildingTextures::loadBench() {
    if(alreadyLoaded(benchLoaded)) return;
    singleSheet(*this, "bench", benchFrames, 20, bench);
}

void eBuildingTextures::loadPark() {
    if(alreadyLoaded(parkLoaded)) return;
    eBuildingSheet s(*this, "park", parkFrames, nullptr, 12);
    s.range(park1, 12, 15);
    s.range(park2, 16, 18);
    // A range of one image, because park3 is a collection like park1 and park2 and not a single
    // texture.
    s.range(park3, 19, 19);
}

void eBuildingTextures::loadHippodrome() {
    if(alreadyLoaded(hippodromeLoaded)) return;
    wholeSheet(*this, "hippodrome", hippodromeFrames, nullptr, 1, 14, hippodrome);
}

void eBuildingTextures::loadBirdBath() {
    if(alreadyLoaded(birdBathLoaded)) return;
    plainSheet(*this, "birdBath", birdBathFrames, 53, 62, birdBath, birdBathOverlay);
}

void eBuildingTextures::loadShortObelisk() {
    if(alreadyLoaded(shortObeliskLoaded)) return;
    singleSheet(*this, "shortObelisk", shortObeliskFrames, 63, shortObelisk);
}

// Agora and vendors, granary, pier, trading post and producers

void eBuildingTextures::loadWaitingOverlay() {
    if(alreadyLoaded(waitingOverlayLoaded)) return;
    eBuildingSheet s(*this, "waitingOverlay", waitingOverlayFrames, overlay, 2277);
    // The two waiting overlays differ in length: 160 images make 20 per direction, and the 96 of
    // the second make 12.
    s.eightDirections(waitingOverlay1, 2277, 2436);
    s.eightDirections(waitingOverlay2, 2437, 2532);
}

void eBuildingTextures::loadOrangeTendersLodge() {
    if(alreadyLoaded(orangeTendersLodgeLoaded)) return;
    plainSheet(*this, "orangeTendersLodge", orangeTendersLodgeFrames, 51, 86, orangeTendersLodge,
               orangeTendersLodgeOverlay);
}

void eBuildingTextures::loadAgora() {
    if(alreadyLoaded(agoraLoaded)) return;
    {
        eBuildingSheet s(*this, "agora", agoraFrames, nullptr, 1);
        std::shared_ptr<eTexture>* const pictures[] = {
            &foodVendor1, &foodVendor2, &fleeceVendor1, &fleeceVendor2, &oilVendor1, &oilVendor2,
            &wineVendor1, &wineVendor2, &armsVendor1, &armsVendor2, &horseVendor1, &horseVendor2};
        int image = 1;
        // The twelve vendor pictures are images 1 to 12 in the order of the array, two for each
        // vendor. Any change to the array's length or order shifts the pictures, and agoraRoad
        // expects to start at 13.
        for(std::shared_ptr<eTexture>* const picture : pictures) s.texture(*picture, image++);
        s.range(agoraRoad, 13, 15);
        s.range(agoraSpace, 16, 18);
    }
    eBuildingSheet s(*this, "vendorOverlays", vendorOverlaysFrames, overlay, 2639);
    // The wine and chariot vendors are absent here because their overlays come from other sheets
    // with their own loaders. The runs also differ in length, from 12 images for fleece to 40 for
    // oil, so they cannot be cut in a loop with a fixed step.
    s.range(fleeceVendorOverlay, 2639, 2650);
    s.range(foodVendorOverlay, 2651, 2662);
    s.range(horseVendorOverlay, 2663, 2678);
    s.range(oilVendorOverlay, 2679, 2718);
    s.range(armsVendorOverlay, 2719, 2758);
}

void eBuildingTextures::loadWineVendorOverlay() {
    if(alreadyLoaded(wineVendorOverlayLoaded)) return;
    wholeSheet(*this, "wineVendorOverlay", wineVendorOverlayFrames, overlay, 429, 452, wineVendorOverlay);
}

void eBuildingTextures::loadChariotVendor() {
    if(alreadyLoaded(chariotVendorLoaded)) return;
    {
        eBuildingSheet s(*this, "chariotVendor", chariotVendorFrames, nullptr, 49);
        s.texture(chariotVendor1, 49);
        s.texture(chariotVendor2, 50);
    }
    // This overlay uses the expansion's offset table, not the one the other vendors use. Its
    // numbers, 3674 to 3717, have to be looked up in the table they belong to.
    wholeSheet(*this, "chariotVendorOverlay", chariotVendorOverlayFrames, expansion, 3674, 3717,
               chariotVendorOverlay);
}

void eBuildingTextures::loadGranary() {
    if(alreadyLoaded(granaryLoaded)) return;
    eBuildingSheet s(*this, "granary", granaryFrames, nullptr, 29);
    s.texture(granary, 29);
    s.range(granaryOverlay, 30, 45);
    s.texture(granaryUrchin, 46);
    s.texture(granaryFish, 47);
    s.texture(granaryMeat, 48);
    // Cheese and onions pass an extra pair of numbers of their own, and the other goods do
    // without. The pair belongs to the picture, so it has to move along if the image number
    // changes.
    s.texture(granaryCheese, 49, -3, 2);
    s.texture(granaryCarrots, 50);
    s.texture(granaryOnions, 51, -4, 0);
    s.texture(granaryWheat, 52);
}

void eBuildingTextures::loadPier1() {
    if(alreadyLoaded(pier1Loaded)) return;
    wholeSheet(*this, "pier1", pier1Frames, nullptr, 19, 22, pier1);
    eBuildingSheet s(*this, "pier2", pier2Frames, nullptr, 25);
    // Cut with pageTexture instead of texture, with the pair -88 and 90 that the trading post uses
    // as well. The warehouse has its own pair, -58 and 60.
    s.pageTexture(pier2, 25, -88, 90);
}

void eBuildingTextures::loadTradingPostOverlay() {
    if(alreadyLoaded(tradingPostOverlayLoaded)) return;
    wholeSheet(*this, "tradingPostOverlay", tradingPostOverlayFrames, overlay, 43, 81, tradingPostOverlay);
    eBuildingSheet s(*this, "tradingPost", tradingPostFrames, nullptr, 27);
    s.pageTexture(tradingPost, 27, -88, 90);
}

// Start-up storage step

void eBuildingTextures::loadStorage() {
    if(alreadyLoaded(storageLoaded)) return;
    wholeSheet(*this, "warehouseOverlay", warehouseOverlayFrames, overlay, 269, 292, warehouseOverlay);
    wholeSheet(*this, "fish", fishFrames, overlay, 453, 492, fish);
    wholeSheet(*this, "urchin", urchinFrames, overlay, 3035, 3050, urchin);
    {
        eBuildingSheet s(*this, "stor_bays", stor_baysFrames, nullptr, 1);
        eTextureCollection* const stacks[] = {
            &urchinStorage, &fishStorage,   &meatStorage,    &cheeseStorage, &carrotsStorage,
            &onionsStorage, &wheatStorage,  &woodStorage,    &bronzeStorage, &marbleStorage,
            &grapesStorage, &olivesStorage, &fleeceStorage,  &armorStorage};
        // The fourteen stacks take four images each, so they use 1 to 56 and the single sculpture
        // picture follows at 57. The array must keep the order of the sheet, or one good is drawn
        // as another.
        int n = 1;
        for(eTextureCollection* const stack : stacks) {
            s.range(*stack, n, n + 3);
            n += 4;
        }
        s.texture(sculptureStorage, 57);
        s.range(oliveOilStorage, 58, 61);
        s.range(wineStorage, 62, 65);
        // The piles do not share one length as the stacks do: wheat has eight images, grapes and
        // olives three, and the others five. Each range is therefore written out.
        s.range(meatPile, 71, 75);
        s.range(cheesePile, 76, 80);
        s.range(wheatPile, 81, 88);
        s.range(woodPile, 89, 93);
        s.range(bronzePile, 94, 98);
        s.range(grapesPile, 99, 101);
        s.range(olivesPile, 102, 104);
        s.range(armorPile, 105, 109);
        s.texture(emptyStorage, 115);
    }
    {
        eBuildingSheet s(*this, "warehouse", warehouseFrames, nullptr, 23);
        s.pageTexture(warehouse, 23, -58, 60);
    }
    {
        eBuildingSheet s(*this, "storage", storageFrames, nullptr, 87);
        // A second goods sheet with its own numbering. Some numbers are passed over, such as 109
        // between the orichalc and chariot piles, so the ranges cannot be computed by a running
        // counter.
        s.range(orangesStorage, 87, 90);
        s.range(blackMarbleStorage, 91, 94);
        s.range(orichalcStorage, 95, 98);
        s.range(orangesPile, 99, 103);
        s.range(orichalcPile, 104, 108);
        s.range(chariotPile, 110, 113);
        s.texture(granaryOranges, 122, -3, -3);
        s.range(orangeTree, 123, 128);
    }
    {
        eBuildingSheet s(*this, "interfaceSprites", interfaceSpritesFrames, nullptr, 1);
        // Five sets of three images use 1 to 15. The banner rod starts at 20, and the numbers
        // between are not cut.
        s.range(interfaceSprites1, 1, 3);
        s.range(interfaceSprites2, 4, 6);
        s.range(interfaceSprites3, 7, 9);
        s.range(interfaceSprites4, 10, 12);
        s.range(interfaceSprites5, 13, 15);
        s.range(bannerRod, 20, 27);
        std::shared_ptr<eTexture>* const tops[] = {
            &bannerTop0, &bannerTop1, &bannerTop2, &bannerTop3, &bannerTop4, &bannerTop5,
            &bannerTop6, &bannerTop7, &bannerTop8, &bannerTop9, &bannerTop10, &bannerTop11};
        // The twelve banner tops follow the rod's last image, 27, and use 28 to 39 in the order of
        // the array.
        int image = 28;
        for(std::shared_ptr<eTexture>* const top : tops) s.texture(*top, image++);
    }
    singleSheet(*this, "deerTop", deerTopFrames, 57, deerTop);
    {
        // The ruins a collapsed building leaves, drawn as their tiles'
        // ground. Left empty when their pictures cannot be read, so that a
        // ruin shows its ground instead of a hole in the board.
        eBuildingSheet s(*this, "teskOverlay", teskOverlayFrames, nullptr, 1);
        // The sheet is opened at 1 although the first image cut is 29, because the constructor
        // wants the number of the sheet's first image, not of the first one needed.
        s.range(ruins, 29, 36);
        for(int i = 0; i < ruins.size(); i++) {
            const std::shared_ptr<eTexture>& t = ruins.getTexture(i);
            // A picture counts as read only if the texture exists and its root has an SDL texture.
            // The null test must come first, since root() is called through t.
            if(t && t->root()->sdlTexture()) continue;
            // One missing picture clears all of them, so that ruins is either complete or empty
            // and never has gaps. The loop has to end right after, because the collection it
            // walks, and t with it, has been replaced.
            ruins = eTextureCollection(renderer);
            break;
        }
    }
    eBuildingSheet s(*this, "supplies", suppliesFrames, nullptr, 137);
    s.texture(suppliesPanel1, 137);
    s.texture(suppliesPanel2, 139);
    std::shared_ptr<eTexture>* const icons[] = {
        &supplyIcon1, &supplyIcon2, &supplyIcon3, &supplyIcon4,  &supplyIcon5,  &supplyIcon6,
        &supplyIcon7, &supplyIcon8, &supplyIcon9, &supplyIcon10, &supplyIcon11, &supplyIcon12};
    // The icons are not stored in the order of the members, so each gets its number from this
    // list: supplyIcon1 is image 155 and supplyIcon2 is 153. The list uses each number from 153 to
    // 164 once and must stay as long as the icons array, since both are read with the same index.
    const int images[] = {155, 153, 156, 157, 154, 158, 161, 159, 162, 163, 160, 164};
    for(int i = 0; i < 12; i++) s.texture(*icons[i], images[i]);
}

// The expansion's buildings

void eBuildingTextures::loadKoralithPyramid() {
    if(alreadyLoaded(koralithPyramidLoaded)) return;
    wholeSheet(*this, "koralithPyramid", koralithPyramidFrames, nullptr, 1, 45, koralithPyramid);
}

void eBuildingTextures::loadKoralithPyramid2() {
    if(alreadyLoaded(koralithPyramid2Loaded)) return;
    wholeSheet(*this, "koralithPyramid2", koralithPyramid2Frames, nullptr, 1, 38, koralithPyramid2);
}

void eBuildingTextures::loadRefinery() {
    if(alreadyLoaded(refineryLoaded)) return;
    plainSheet(*this, "refinery", refineryFrames, 1, 14, refinery, refineryOverlay);
}

void eBuildingTextures::loadBlackMarbleWorkshop() {
    if(alreadyLoaded(blackMarbleWorkshopLoaded)) return;
    plainSheet(*this, "blackMarbleWorkshop", blackMarbleWorkshopFrames, 36, 44, blackMarbleWorkshop,
               blackMarbleWorkshopOverlay);
    // The workshop uses the masonry shop's overlays. The loader's own flag makes this a plain
    // return if a masonry shop was loaded earlier.
    loadMasonryShopOverlays();
}

void eBuildingTextures::loadAltarBullOverlay() {
    if(alreadyLoaded(altarBullOverlayLoaded)) return;
    wholeSheet(*this, "altarBullOverlay", altarBullOverlayFrames, nullptr, 3650, 3673, altarBullOverlay);
}

void eBuildingTextures::loadKoralithHerosHall2() {
    if(alreadyLoaded(koralithHerosHall2Loaded)) return;
    // The sheet's name ends in 2 but the picture goes into koralithHerosHall. The sheet named
    // "koralithHerosHall" is a different one, which loadTeskHerosHall cuts into the overlay.
    singleSheet(*this, "koralithHerosHall2", koralithHerosHall2Frames, 1, koralithHerosHall);
}

void eBuildingTextures::loadKoralithSanctuary() {
    if(alreadyLoaded(koralithSanctuaryLoaded)) return;
    wholeSheet(*this, "koralithSanctuary", koralithSanctuaryFrames, nullptr, 1, 4, koralithSanctuary);
}

void eBuildingTextures::loadKoralithCommonHouse() {
    if(alreadyLoaded(koralithCommonHouseLoaded)) return;
    eBuildingSheet s(*this, "koralithCommonHouse", koralithCommonHouseFrames, nullptr, 1);
    // Five groups of two use images 1 to 10, and the elite house continues at 11 in its own sheet.
    // There is no separate vacant picture as there is for commonHouse.
    s.groups(koralithCommonHouse, 1, 5, 2);
}

void eBuildingTextures::loadKoralithEliteHouse() {
    if(alreadyLoaded(koralithEliteHouseLoaded)) return;
    eBuildingSheet s(*this, "koralithEliteHouse", koralithEliteHouseFrames, nullptr, 11);
    // Six groups of five, images 11 to 40, the same grouping as eliteHouse, so a level and a
    // variant index the same way in both.
    s.groups(koralithEliteHouse, 11, 6, 5);
}

void eBuildingTextures::loadChariotFactory() {
    if(alreadyLoaded(chariotFactoryLoaded)) return;
    plainSheet(*this, "chariotFactory", chariotFactoryFrames, 15, 35, chariotFactory,
               chariotFactoryOverlay);
    // The second animation and the horses come from sheets that use the expansion's offset table,
    // while the factory and its first overlay are cut without one.
    wholeSheet(*this, "chariotFactoryOverlay1", chariotFactoryOverlay1Frames, expansion, 3718, 3741,
               chariotFactoryOverlay1);
    eBuildingSheet s(*this, "chariotFactoryHorses", chariotFactoryHorsesFrames, expansion, 5374);
    // Four groups of 46 images use 5374 to 5557.
    s.groups(chariotFactoryHorses, 5374, 4, 46);
}

void eBuildingTextures::loadBibliotheke() {
    if(alreadyLoaded(bibliothekeLoaded)) return;
    plainSheet(*this, "bibliotheke", bibliothekeFrames, 105, 140, bibliotheke, bibliothekeOverlay);
}

void eBuildingTextures::loadObservatory() {
    if(alreadyLoaded(observatoryLoaded)) return;
    plainSheet(*this, "observatory", observatoryFrames, 141, 161, observatory, observatoryOverlay);
}

void eBuildingTextures::loadUniversity() {
    if(alreadyLoaded(universityLoaded)) return;
    plainSheet(*this, "university", universityFrames, 1, 25, university, universityOverlay);
}

void eBuildingTextures::loadLaboratory() {
    if(alreadyLoaded(laboratoryLoaded)) return;
    plainSheet(*this, "laboratory", laboratoryFrames, 26, 66, laboratory, laboratoryOverlay);
}

void eBuildingTextures::loadInventorsWorkshop() {
    if(alreadyLoaded(inventorsWorkshopLoaded)) return;
    plainSheet(*this, "inventorsWorkshop", inventorsWorkshopFrames, 67, 104, inventorsWorkshop,
               inventorsWorkshopOverlay);
}

void eBuildingTextures::loadMuseum() {
    if(alreadyLoaded(museumLoaded)) return;
    plainSheet(*this, "museum", museumFrames, 162, 184, museum, museumOverlay);
}

void eBuildingTextures::loadCorral() {
    if(alreadyLoaded(corralLoaded)) return;
    plainSheet(*this, "corral", corralFrames, 1, 48, corral, corralOverlay);
    {
        eBuildingSheet s(*this, "corralCattleOverlay", corralCattleOverlayFrames, nullptr, 1815);
        // Three groups of 21 use 1815 to 1877, and the processing images follow directly at 1878.
        s.groups(corralCattle, 1815, 3, 21);
    }
    wholeSheet(*this, "corralProcessingOverlay", corralProcessingOverlayFrames, nullptr, 1878, 1937,
               corralProcessing);
}

void eBuildingTextures::loadHippodromeSpectators() {
    if(alreadyLoaded(hippodromeSpectatorsLoaded)) return;
    eBuildingSheet s(*this, "hippodromeSpectators", hippodromeSpectatorsFrames, hippodromeOffsets, 993);
    // Four groups of 32 use 993 to 1120. The finish images begin at 1121 in the next loader, so a
    // longer group here would reach into them.
    s.groups(hippodromeSpectators, 993, 4, 32);
}

void eBuildingTextures::loadHippodromeFeces() {
    if(alreadyLoaded(hippodromeFecesLoaded)) return;
    eBuildingSheet s(*this, "hippodromeFeces", hippodromeFecesFrames, hippodromeOffsets, 327);
    for(std::vector<eTextureCollection>* const list : {&hippodromeFeces1, &hippodromeFeces2}) {
        // Both lists get two more collections before any image is cut. After this loop neither
        // vector grows, so the element references passed to alternate below remain valid.
        list->reserve(list->size() + 2);
        addTextureCollection(*list, renderer);
        addTextureCollection(*list, renderer);
    }
    // Counts back from the end to find the two collections just added, whatever the list held
    // before. With an empty list at the start, a is 0.
    const size_t a = hippodromeFeces1.size() - 2;
    const size_t b = hippodromeFeces2.size() - 2;
    // The first pair shares 298 images and the second pair 46. Both counts are even, so the two
    // collections of a pair can come out equally long.
    s.alternate(hippodromeFeces1[a], hippodromeFeces1[a + 1], 327, 624);
    s.alternate(hippodromeFeces2[b], hippodromeFeces2[b + 1], 625, 670);
}

void eBuildingTextures::loadHippodromeFinish() {
    if(alreadyLoaded(hippodromeFinishLoaded)) return;
    eBuildingSheet s(*this, "hippodromeFinish", hippodromeFinishFrames, hippodromeOffsets, 1121);
    // Adds four directions to a list and fills them from groups of four consecutive images. The
    // sheet is captured by reference, so both calls below read the same open sheet.
    const auto finish = [&](std::vector<eTextureCollection>& list, int from, int groups) {
        list.reserve(list.size() + 4);
        const size_t base = list.size();
        // Creates all four entries, including the one that has no image in the sheet, so that
        // list[base + 2] exists when the mirrored frames are written to it.
        for(int d = 0; d < 4; d++) addTextureCollection(list, renderer);
        for(int k = 0; k < groups; k++) {
            const int image = from + 4 * k;
            s.image(list[base], image);
            s.image(list[base + 1], image + 1);
            // The third image of each group is not in the sheet: its
            // direction mirrors the fourth.
            s.image(list[base + 3], image + 3);
        }
        // Runs after the loop because direction 2 is made from the finished frames of direction 3.
        addMirrored(list[base + 3], list[base + 2]);
    };
    // 23 groups of four use the numbers 1121 to 1212, so the second list starts at 1213, and its
    // 50 groups end at 1412. The group count sets the number of frames in each direction.
    finish(hippodromeFinish1, 1121, 23);
    finish(hippodromeFinish2, 1213, 50);
}
