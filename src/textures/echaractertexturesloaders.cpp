/*
 * Cuts numbered image ranges out of character sheets and fills the sprite collections of
 * eCharacterTextures with them. A load method opens an eCharacterSheetCut, and that cut, directly
 * or through a helper for a common layout, has eSpriteLoader put the pictures into collections
 * such as walk, die and fight. The cut keeps a cursor, so the order of calls decides which images
 * a "next" cut takes. The loaded flags and the collections belong to the eCharacterTextures
 * object, while the observer told of a new sheet is static. Some load methods fill several sheets
 * under one flag.
 */
#include "textures/echaractertextures.h"

#include "textures/espriteloader.h"
#include "textures/etexture.h"
#include "textures/tables/tables.h"

namespace {

using eList = std::vector<eTextureCollection>;
using eOffsets = std::vector<eSpriteOffset>;

// The cutting of one sheet on one container: a sprite loader for the
// container's tile height and the sheet's first image. Ranges name image
// numbers, both ends included; the observer hears of the sheet when it is
// made. Dropping it drops the page cache; the sprites keep their pages.
class eCharacterSheetCut {
public:
    // The cursor begins at the first image, so a next cut made before an explicit one would start
    // at the top of the sheet. The frame table is picked by the same tile height that the loader
    // receives, which keeps the two in step.
    eCharacterSheetCut(const eCharacterTextures& t, const char* sheet, const eFrameTables& frames,
              const eOffsets* offsets, int first)
        : mLoader(t.tileHeight, sheet, frames.forHeight(t.tileHeight), offsets, t.renderer),
          mFirst(first),
          mNext(first) {
        // The observer is optional, so it is tested before the call. It runs once the loader is
        // built but before a range is cut, so it tells of an opened sheet and not of filled
        // collections.
        if(eCharacterTextures::sheetLoadObserver) eCharacterTextures::sheetLoadObserver(t, sheet);
    }

    // Eight direction collections of (to - from + 1) / 8 frames.
    void dir8(int from, int to, eList& list) {
        // Callers give an inclusive end and the loader is handed the number after it. Images 1 to
        // 96 are passed as 1 and 97: 96 pictures, or twelve frames for each of eight directions.
        // The length has to be a multiple of eight for the directions to come out even.
        mLoader.loadEightDirections(mFirst, from, to + 1, list);
        // The cursor follows the range cut last, not the highest image reached, so an explicit cut
        // further back in the sheet moves it back too.
        mNext = to + 1;
    }
    // Sixteen direction collections of (to - from + 1) / 16 frames.
    void dir16(int from, int to, eList& list) {
        // The length has to be a multiple of sixteen here. Images 5558 to 5765 are 208 pictures,
        // which makes thirteen frames in each direction.
        mLoader.loadSixteenDirections(mFirst, from, to + 1, list);
        mNext = to + 1;
    }
    // Eight directions from every second image of groups of sixteen.
    void everyOther(int from, int to, eList& list) {
        // The range starts at the first image wanted, not at the start of its group of sixteen.
        // Images 6570 to 6632 span 63 numbers, and every second one gives 32 pictures: four frames
        // in eight directions.
        mLoader.loadEightDirectionsEveryOther(mFirst, from, to + 1, list);
        // The skipped images count as passed, so after a cut ending at 6632 the cursor stands at
        // 6633.
        mNext = to + 1;
    }
    // One picture per direction into one collection.
    void flat(int from, int to, eTextureCollection& coll) {
        // The result is a single collection, so a direction is found by picture index and not by
        // picking a collection from a list.
        mLoader.loadEightDirectionsFlat(mFirst, from, to + 1, coll);
        mNext = to + 1;
    }
    // Each image in order into one collection.
    void pictures(int from, int to, eTextureCollection& coll) {
        // A range whose end lies before its start loads nothing but still sets the cursor to to +
        // 1. A count of zero in nextPictures therefore leaves the cursor where it was.
        for(int i = from; i <= to; i++) mLoader.load(mFirst, i, coll);
        mNext = to + 1;
    }

    // The same cuts continuing where the last one ended.
    void nextDir8(int frames, eList& list) { dir8(mNext, mNext + 8 * frames - 1, list); }
    // Both ends are worked out from the cursor before the cut moves it. With the cursor at 97 and
    // a count of 8, images 97 to 104 are loaded and the cursor ends at 105.
    void nextPictures(int count, eTextureCollection& coll) { pictures(mNext, mNext + count - 1, coll); }

    // Lets a layout helper place its ranges relative to the sheet's start, so that one helper
    // serves sheets beginning at different image numbers.
    int first() const { return mFirst; }

private:
    // Held by value, so it goes away with the cut. Load methods that open more than one sheet put
    // a block around the earlier cuts to end them before the next sheet is opened.
    eSpriteLoader mLoader;
    // Stays the same for the life of the cut and is handed to the loader with each range. The
    // image numbers beside it are absolute and not counted from it.
    int mFirst;
    // One past the end of the latest cut. nextDir8 and nextPictures read it, and the explicit cuts
    // they call set it again.
    int mNext;
};

// Moves the draw offset of the textures of a collection from index from on.
void shiftY(eTextureCollection& coll, int from, int dy) {
    // When from is at or past the size, nothing is moved.
    for(int i = from; i < coll.size(); i++) {
        eTexture& t = *coll.getTexture(i);
        // The shift adds to the offset the texture already has, so a second run over the same
        // textures would move them twice. A positive dy draws the sprite lower, a negative one
        // higher.
        t.setOffset(t.offsetX(), t.offsetY() + dy);
    }
}

// A flat cut of eight pictures whose draw offsets then move by dy.
void flatShifted(eCharacterSheetCut& c, int from, eTextureCollection& coll, int dy) {
    // The size is taken before the cut, so that pictures already in the collection keep their
    // offsets and the shift covers just those added by this call.
    const int base = coll.size();
    c.flat(from, from + 7, coll);
    shiftY(coll, base, dy);
}

// Twelve walking frames from the first image, then eight dying pictures.
void walkDie(eCharacterSheetCut& c, eBasicCharacterTextures& s) {
    // The 95 is 8 * 12 - 1, because the end is inclusive. For a sheet starting at 105, walk takes
    // 105 to 200, which leaves the cursor at 201, and die takes 201 to 208. The layout uses 104
    // images in all.
    c.dir8(c.first(), c.first() + 95, s.walk);
    c.nextPictures(8, s.die);
}

// Twelve walking frames, eight dying pictures, then the fighting frames.
void walkDieFight(eCharacterSheetCut& c, eFightingCharacterTextures& s, int fightFrames) {
    // With a first image of 2209 and eight fighting frames, walk takes 2209 to 2304, die 2305 to
    // 2312 and fight 2313 to 2376. The die cut has to stay between the other two, since fight
    // starts wherever it ends.
    c.dir8(c.first(), c.first() + 95, s.walk);
    c.nextPictures(8, s.die);
    c.nextDir8(fightFrames, s.fight);
}

// Walking and fighting frames, then a dying run of its own length.
void walkFightDie(eCharacterSheetCut& c, eFightingCharacterTextures& s, int walkFrames, int fightFrames,
                  int dieCount) {
    // Walking has a variable length here, so its end is computed. With 15, 15 and 20 from image 1,
    // walk is 1 to 120, fight 121 to 240 and die 241 to 260. The first two numbers count frames
    // per direction, while dieCount counts single pictures.
    c.dir8(c.first(), c.first() + 8 * walkFrames - 1, s.walk);
    c.nextDir8(fightFrames, s.fight);
    c.nextPictures(dieCount, s.die);
}

// Twelve walking frames, eight dying pictures, fighting then idle frames
// (animals and tower archers).
template<class eSet>
void walkDieFightIdle(eCharacterSheetCut& c, eSet& s, int fightFrames, int idleFrames) {
    // A template, because it is used with set types that need nothing in common but walk, die,
    // fight and idle. From 4033 with twelve and twelve, fight takes 4137 to 4232 and idle 4233 to
    // 4328.
    c.dir8(c.first(), c.first() + 95, s.walk);
    c.nextPictures(8, s.die);
    c.nextDir8(fightFrames, s.fight);
    c.nextDir8(idleFrames, s.idle);
}

// A worker: twelve walking frames, eight dying pictures, then carry and
// work where they lie.
void worker(eCharacterSheetCut& c, eWorkerCharacterTextures& s, int carryFrom, int carryFrames, int workFrom,
            int workFrames) {
    // Carry and work are given by absolute image numbers because their order differs between
    // sheets and unused images may lie between them. The cursor therefore matters just for the
    // dying pictures.
    c.dir8(c.first(), c.first() + 95, s.walk);
    c.nextPictures(8, s.die);
    // A worker without carrying frames passes zero for both carry numbers. The test skips the cut,
    // which would otherwise ask for the range 0 to -1, and leaves the carry list untouched.
    if(carryFrames > 0) c.dir8(carryFrom, carryFrom + 8 * carryFrames - 1, s.carry);
    c.dir8(workFrom, workFrom + 8 * workFrames - 1, s.work);
}

// A chariot: twelve walking frames, nine dying frames in eight directions
// and twelve fighting frames; the dying frames are cut last.
void chariotSheet(eCharacterSheetCut& c, eHeroCharacterTextures& s) {
    // With f at 201, walk is 201 to 296, die 297 to 368 and fight 369 to 464, which makes 264
    // images.
    const int f = c.first();
    c.dir8(f, f + 95, s.walk);
    c.dir8(f + 168, f + 263, s.fight);
    // Because this range lies before the fighting frames, the cursor ends at f + 168, the start of
    // fight. A next cut added after this helper would read the fighting frames again.
    c.dir8(f + 96, f + 167, s.die);
}

// Heroes: walk, die and fight one after the other from image 1.
void hero(eCharacterSheetCut& c, eHeroCharacterTextures& s, int walkFrames, int dieFrames, int fightFrames) {
    // The range starts at a literal 1 and not at first(), so the helper fits just those sheets
    // whose cut was opened with first image 1. With 32, 25 and 15 frames, walk is 1 to 256, die
    // 257 to 456 and fight 457 to 576.
    c.dir8(1, 8 * walkFrames, s.walk);
    c.nextDir8(dieFrames, s.die);
    c.nextDir8(fightFrames, s.fight);
}

// Land monsters: walk, die, fight and rangedFight one after the other.
void monster(eCharacterSheetCut& c, eMonsterCharacterTextures& s, int walkFrames, int dieFrames, int fightFrames,
             int rangedFrames) {
    // Like the heroes, this counts from image 1 whatever first() says. All four arguments are
    // frames per direction, so four times 20 uses 640 images, with rangedFight at 481 to 640.
    c.dir8(1, 8 * walkFrames, s.walk);
    c.nextDir8(dieFrames, s.die);
    c.nextDir8(fightFrames, s.fight);
    c.nextDir8(rangedFrames, s.rangedFight);
}

// Water monsters: their 31 dying pictures are one collection.
void waterMonster(eCharacterSheetCut& c, eWaterMonsterCharacterTextures& s, int walkFrames, int fightFrames,
                  int rangedFrames) {
    // Walking starts at a literal image 1 here too, so the cut has to be opened with that first
    // image.
    c.dir8(1, 8 * walkFrames, s.walk);
    // 31 does not divide by eight, so this run cannot be cut by direction. With 21 walking frames
    // it covers 169 to 199, and fighting starts at 200.
    c.nextPictures(31, s.die);
    c.nextDir8(fightFrames, s.fight);
    c.nextDir8(rangedFrames, s.rangedFight);
}

// A boat: four moving frames stored in sixteen directions (every second
// image from the sheet's second), twelve sinking frames, then standing.
void boat(eCharacterSheetCut& c, eBoatCharacterTextures& s) {
    // The first image itself is not read. The whole layout spans 168 numbers: for a sheet starting
    // at 6569 it ends at 6736.
    const int f = c.first();
    c.everyOther(f + 1, f + 63, s.walk);
    c.dir8(f + 64, f + 159, s.die);
    // One standing picture for each direction, so stand is a single collection and not a list like
    // walk and die.
    c.flat(f + 160, f + 167, s.stand);
}

// A racing horse: thirteen running frames in sixteen directions, frames in
// eight directions, then nine single pictures.
void racingHorse(eCharacterSheetCut& c, eRacingHorseTextures& s, int eightFrames) {
    // The 207 is 16 * 13 - 1. From 5558 with thirteen eight-direction frames, run is 5558 to 5765,
    // eightDirections 5766 to 5869 and extra 5870 to 5878.
    c.dir16(c.first(), c.first() + 207, s.run);
    c.nextDir8(eightFrames, s.eightDirections);
    c.nextPictures(9, s.extra);
}

} // namespace

// Every loader: test and set the flag first (a sheet is never tried twice,
// also when its pages are missing), then cut its sheets in order, one
// sprite loader per sheet, and last run the loaders it chains.
void eCharacterTextures::loadPeddler() {
    if(peddlerLoaded) return;
    peddlerLoaded = true;
    // The last argument must be the sheet's own first image, because walkDie takes its ranges from
    // it. Here walk becomes 1 to 96 and die 97 to 104.
    eCharacterSheetCut c(*this, "peddler", peddlerFrames, &walkerImageOffsets, 1);
    walkDie(c, peddler);
}

void eCharacterTextures::loadActor() {
    if(actorLoaded) return;
    actorLoaded = true;
    eCharacterSheetCut c(*this, "actor", actorFrames, &walkerImageOffsets, 105);
    walkDie(c, actor);
}

void eCharacterTextures::loadOx() {
    if(oxLoaded) return;
    oxLoaded = true;
    eCharacterSheetCut c(*this, "ox", oxFrames, &walkerImageOffsets, 209);
    // This cut must come before the shift, which walks over the collections it puts into ox.walk.
    // The dying pictures go into another collection and keep their offsets.
    c.dir8(209, 304, ox.walk);
    // The ox stands four pixels lower than its rows say while it walks.
    for(eTextureCollection& d : ox.walk) shiftY(d, 0, 4);
    // Images 305-496 are never cut.
    c.pictures(497, 504, ox.die);
}

void eCharacterTextures::loadPorter() {
    if(porterLoaded) return;
    porterLoaded = true;
    eCharacterSheetCut c(*this, "porter", porterFrames, &walkerImageOffsets, 1233);
    walkDie(c, porter);
}

void eCharacterTextures::loadOxHandler() {
    if(oxHandlerLoaded) return;
    oxHandlerLoaded = true;
    eCharacterSheetCut c(*this, "oxHandler", oxHandlerFrames, &walkerImageOffsets, 1337);
    walkDie(c, oxHandler);
}

void eCharacterTextures::loadTrailer() {
    if(trailerLoaded) return;
    trailerLoaded = true;
    {
        // The block ends this cut before the chained load method opens a sheet of its own.
        eCharacterSheetCut c(*this, "trailer", trailerFrames, &walkerImageOffsets, 2991);
        // Eight groups of eight pictures follow one another from 2991 to 3054. Each goes to its
        // own collection with its own shift, so a group can be changed without touching the
        // others.
        flatShifted(c, 2991, trailer.empty, -7);
        flatShifted(c, 2999, trailer.woodSmall, -7);
        flatShifted(c, 3007, trailer.woodLarge, -7);
        flatShifted(c, 3015, trailer.marbleSmall, -7);
        flatShifted(c, 3023, trailer.marbleLarge, -7);
        flatShifted(c, 3031, trailer.sculpture, -7);
        // The two groups from 3039 on are raised by four pixels and not by seven, so they cannot
        // share the shift of the groups before them.
        flatShifted(c, 3039, trailer.empty2, -4);
        flatShifted(c, 3047, trailer.marble2, -4);
    }
    // The chained method fills further collections of the same trailer set from another sheet. It
    // has its own flag, so nothing is cut twice if it was called earlier by itself.
    loadBlackMarbleTrailer();
}

void eCharacterTextures::loadSettlers1() {
    if(settlers1Loaded) return;
    // One flag stands for both settlers sheets, so settlers2 is filled by this method too.
    settlers1Loaded = true;
    {
        eCharacterSheetCut c(*this, "settlers1", settlers1Frames, &walkerImageOffsets, 505);
        walkDie(c, settlers1);
    }
    eCharacterSheetCut c(*this, "settlers2", settlers2Frames, &walkerImageOffsets, 1793);
    walkDie(c, settlers2);
}

void eCharacterTextures::loadFireFighter() {
    if(fireFighterLoaded) return;
    fireFighterLoaded = true;
    eCharacterSheetCut c(*this, "fireFighter", fireFighterFrames, &walkerImageOffsets, 609);
    // The carrying frames sit before the dying pictures in this sheet, which the worker helper
    // does not allow for, so the ranges are written out.
    c.dir8(609, 704, fireFighter.walk);
    c.dir8(705, 800, fireFighter.carry);
    c.pictures(801, 808, fireFighter.die);
    // 320 images, which makes forty working frames in each direction.
    c.dir8(809, 1128, fireFighter.work);
}

void eCharacterTextures::loadWatchman() {
    if(watchmanLoaded) return;
    watchmanLoaded = true;
    eCharacterSheetCut c(*this, "watchman", watchmanFrames, &walkerImageOffsets, 2209);
    walkDieFight(c, watchman, 8);
}

void eCharacterTextures::loadGoatherd() {
    if(goatherdLoaded) return;
    goatherdLoaded = true;
    eCharacterSheetCut c(*this, "goatherd", goatherdFrames, &walkerImageOffsets, 2377);
    c.dir8(2377, 2472, goatherd.walk);
    c.pictures(2473, 2480, goatherd.die);
    // The collecting and grooming pictures, eight and ten of them, are single runs without
    // directions, unlike walk and carry.
    c.pictures(2481, 2488, goatherd.collect);
    c.dir8(2489, 2584, goatherd.carry);
    c.pictures(2585, 2594, goatherd.groom);
}

void eCharacterTextures::loadBronzeMiner() {
    if(bronzeMinerLoaded) return;
    bronzeMinerLoaded = true;
    eCharacterSheetCut c(*this, "bronzeMiner", bronzeMinerFrames, &walkerImageOffsets, 2595);
    // Images 2699-2710 are never cut.
    worker(c, bronzeMiner, 2711, 12, 2807, 10);
}

void eCharacterTextures::loadOrichalcMiner() {
    if(orichalcMinerLoaded) return;
    orichalcMinerLoaded = true;
    eCharacterSheetCut c(*this, "orichalcMiner", orichalcMinerFrames, &expansionImageOffsets, 1507);
    // Images 1707-1718 are never cut.
    worker(c, orichalcMiner, 1719, 12, 1611, 12);
}

void eCharacterTextures::loadArtisan() {
    if(artisanLoaded) return;
    artisanLoaded = true;
    eCharacterSheetCut c(*this, "artisan", artisanFrames, &walkerImageOffsets, 1545);
    // Carry is 1649 to 1720 and work 1721 to 1792, nine frames each, directly after the dying
    // pictures that end at 1648.
    worker(c, artisan, 1649, 9, 1721, 9);
}

void eCharacterTextures::loadFoodVendor() {
    if(foodVendorLoaded) return;
    foodVendorLoaded = true;
    eCharacterSheetCut c(*this, "foodVendor", foodVendorFrames, &walkerImageOffsets, 2887);
    walkDie(c, foodVendor);
}

void eCharacterTextures::loadFleeceVendor() {
    if(fleeceVendorLoaded) return;
    fleeceVendorLoaded = true;
    eCharacterSheetCut c(*this, "fleeceVendor", fleeceVendorFrames, &walkerImageOffsets, 1897);
    walkDie(c, fleeceVendor);
}

void eCharacterTextures::loadOilVendor() {
    if(oilVendorLoaded) return;
    oilVendorLoaded = true;
    eCharacterSheetCut c(*this, "oilVendor", oilVendorFrames, &walkerImageOffsets, 5297);
    walkDie(c, oilVendor);
}

void eCharacterTextures::loadWineVendor() {
    if(wineVendorLoaded) return;
    wineVendorLoaded = true;
    eCharacterSheetCut c(*this, "wineVendor", wineVendorFrames, &walkerImageOffsets, 5401);
    walkDie(c, wineVendor);
}

void eCharacterTextures::loadArmsVendor() {
    if(armsVendorLoaded) return;
    armsVendorLoaded = true;
    eCharacterSheetCut c(*this, "armsVendor", armsVendorFrames, &walkerImageOffsets, 2105);
    walkDie(c, armsVendor);
}

void eCharacterTextures::loadHorseVendor() {
    if(horseVendorLoaded) return;
    horseVendorLoaded = true;
    eCharacterSheetCut c(*this, "horseVendor", horseVendorFrames, &walkerImageOffsets, 1129);
    walkDie(c, horseVendor);
}

void eCharacterTextures::loadFleecedSheep() {
    if(fleecedSheepLoaded) return;
    // Both sheep sheets hang on this one flag, so asking for fleecedSheep also fills nudeSheep.
    fleecedSheepLoaded = true;
    {
        // The numbers run to 3414: fight takes 3287 to 3350 and idle 3351 to 3414.
        eCharacterSheetCut c(*this, "fleecedSheep", fleecedSheepFrames, &walkerImageOffsets, 3183);
        walkDieFightIdle(c, fleecedSheep, 8, 8);
    }
    eCharacterSheetCut c(*this, "nudeSheep", nudeSheepFrames, &walkerImageOffsets, 7873);
    walkDieFightIdle(c, nudeSheep, 8, 8);
}

void eCharacterTextures::loadHorse() {
    if(horseLoaded) return;
    horseLoaded = true;
    eCharacterSheetCut c(*this, "horse", horseFrames, &walkerImageOffsets, 5001);
    // 24 frames in eight directions are 192 images, so fight covers 5105 to 5296.
    walkDieFight(c, horse, 24);
}

void eCharacterTextures::loadShepherd() {
    if(shepherdLoaded) return;
    shepherdLoaded = true;
    eCharacterSheetCut c(*this, "shepherd", shepherdFrames, &walkerImageOffsets, 3415);
    c.dir8(3415, 3510, shepherd.walk);
    c.pictures(3511, 3518, shepherd.die);
    // Twelve collecting pictures here against the goatherd's eight, which moves the carrying
    // frames to 3531.
    c.pictures(3519, 3530, shepherd.collect);
    c.dir8(3531, 3626, shepherd.carry);
    c.pictures(3627, 3636, shepherd.groom);
}

void eCharacterTextures::loadMarbleMiner() {
    if(marbleMinerLoaded) return;
    marbleMinerLoaded = true;
    eCharacterSheetCut c(*this, "marbleMiner", marbleMinerFrames, &walkerImageOffsets, 11044);
    // The marble miner has no carrying frames: it carries with walk.
    worker(c, marbleMiner, 0, 0, 11148, 10);
}

void eCharacterTextures::loadSilverMiner() {
    if(silverMinerLoaded) return;
    silverMinerLoaded = true;
    eCharacterSheetCut c(*this, "silverMiner", silverMinerFrames, &walkerImageOffsets, 3741);
    // Images 3845-3856 are never cut.
    worker(c, silverMiner, 3857, 12, 3953, 10);
}

void eCharacterTextures::loadArcher() {
    if(archerLoaded) return;
    archerLoaded = true;
    eCharacterSheetCut c(*this, "archer", archerFrames, &walkerImageOffsets, 4033);
    walkDieFightIdle(c, archer, 12, 12);
}

void eCharacterTextures::loadKoralithTowerArcher() {
    if(koralithTowerArcherLoaded) return;
    koralithTowerArcherLoaded = true;
    eCharacterSheetCut c(*this, "koralithTowerArcher", koralithTowerArcherFrames, &expansionImageOffsets, 4398);
    // Fight is longer than idle in this sheet: fifteen frames at 4502 to 4621, then twelve at 4622
    // to 4717. Swapping the two counts would still read the same total but split it in the wrong
    // place.
    walkDieFightIdle(c, koralithTowerArcher, 15, 12);
}

void eCharacterTextures::loadLumberjack() {
    if(lumberjackLoaded) return;
    lumberjackLoaded = true;
    eCharacterSheetCut c(*this, "lumberjack", lumberjackFrames, &walkerImageOffsets, 4329);
    // Work lies before carry in this sheet, at 4433 to 4528 and 4529 to 4624, while the helper's
    // arguments name carry first.
    worker(c, lumberjack, 4529, 12, 4433, 12);
}

void eCharacterTextures::loadTaxCollector() {
    if(taxCollectorLoaded) return;
    taxCollectorLoaded = true;
    eCharacterSheetCut c(*this, "taxCollector", taxCollectorFrames, &walkerImageOffsets, 4625);
    walkDie(c, taxCollector);
}

void eCharacterTextures::loadTransporter() {
    if(transporterLoaded) return;
    transporterLoaded = true;
    eCharacterSheetCut c(*this, "transporter", transporterFrames, &walkerImageOffsets, 4729);
    walkDie(c, transporter);
}

void eCharacterTextures::loadGrower() {
    if(growerLoaded) return;
    growerLoaded = true;
    {
        eCharacterSheetCut c(*this, "grower", growerFrames, &walkerImageOffsets, 5505);
        c.dir8(5505, 5600, grower.walk);
        c.pictures(5601, 5608, grower.die);
        // From here the cursor leads: four runs of 80 images at 5609, 5689, 5769 and 5849, the
        // last ending at 5928. Their order is the order in the sheet, so moving a line changes
        // which pictures a collection gets.
        c.nextDir8(10, grower.tendVine);
        c.nextDir8(10, grower.tendOliveTree);
        c.nextDir8(10, grower.harvestVine);
        c.nextDir8(10, grower.harvestOliveTree);
    }
    // Growers also need the orange tender's set, which comes from a sheet using the expansion
    // offset table.
    loadOrangeTender();
}

void eCharacterTextures::loadOrangeTender() {
    if(orangeTenderLoaded) return;
    orangeTenderLoaded = true;
    eCharacterSheetCut c(*this, "orangeTender", orangeTenderFrames, &expansionImageOffsets, 1211);
    c.dir8(1211, 1306, orangeTender.walk);
    c.pictures(1307, 1314, orangeTender.die);
    // Twelve frames for each task here, not the grower's ten: tend is 1315 to 1410 and harvest
    // 1411 to 1506.
    c.nextDir8(12, orangeTender.tend);
    c.nextDir8(12, orangeTender.harvest);
}

void eCharacterTextures::loadTrader() {
    if(traderLoaded) return;
    traderLoaded = true;
    eCharacterSheetCut c(*this, "trader", traderFrames, &walkerImageOffsets, 5929);
    walkDie(c, trader);
}

void eCharacterTextures::loadWaterDistributor() {
    if(waterDistributorLoaded) return;
    waterDistributorLoaded = true;
    eCharacterSheetCut c(*this, "waterDistributor", waterDistributorFrames, &walkerImageOffsets, 6737);
    walkDie(c, waterDistributor);
}

namespace {
// The rock throwers: throwing frames before melee frames in the sheet.
void rockThrowerSheet(eCharacterSheetCut& c, eRockThrowerCharacterTextures& s) {
    c.dir8(c.first(), c.first() + 95, s.walk);
    c.nextPictures(8, s.die);
    // From 6841, rangedFight is 6945 to 7040 and fight 7041 to 7104. The usual walkDieFight would
    // put the first of the throwing frames into fight.
    c.nextDir8(12, s.rangedFight);
    c.nextDir8(8, s.fight);
}
}

void eCharacterTextures::loadRockThrower() {
    if(rockThrowerLoaded) return;
    rockThrowerLoaded = true;
    eCharacterSheetCut c(*this, "rockThrower", rockThrowerFrames, &walkerImageOffsets, 6841);
    rockThrowerSheet(c, rockThrower);
}

void eCharacterTextures::loadHoplite() {
    if(hopliteLoaded) return;
    hopliteLoaded = true;
    eCharacterSheetCut c(*this, "hoplite", hopliteFrames, &walkerImageOffsets, 7105);
    walkDieFight(c, hoplite, 8);
}

void eCharacterTextures::loadHorseman() {
    if(horsemanLoaded) return;
    horsemanLoaded = true;
    eCharacterSheetCut c(*this, "horseman", horsemanFrames, &walkerImageOffsets, 7273);
    walkDieFight(c, horseman, 12);
}

void eCharacterTextures::loadAmazonSpear() {
    if(amazonSpearLoaded) return;
    amazonSpearLoaded = true;
    eCharacterSheetCut c(*this, "amazonSpear", amazonSpearFrames, &amazonOffsets, 1);
    // The dying run is twenty single pictures, 241 to 260, so it is passed as a picture count and
    // not as frames per direction.
    walkFightDie(c, amazonSpear, 15, 15, 20);
}

void eCharacterTextures::loadAmazonArcher() {
    if(amazonArcherLoaded) return;
    amazonArcherLoaded = true;
    eCharacterSheetCut c(*this, "amazonArcher", amazonArcherFrames, &amazonOffsets, 261);
    walkFightDie(c, amazonArcher, 15, 18, 15);
}

void eCharacterTextures::loadTrojanHoplite() {
    if(trojanHopliteLoaded) return;
    trojanHopliteLoaded = true;
    // The three Trojan sets number their images in one series with one offset table: this one uses
    // 1 to 184, and the next two start at 185 and 369.
    eCharacterSheetCut c(*this, "trojanHoplite", trojanHopliteFrames, &trojanOffsets, 1);
    walkDieFight(c, trojanHoplite, 10);
}

void eCharacterTextures::loadTrojanSpearthrower() {
    if(trojanSpearthrowerLoaded) return;
    trojanSpearthrowerLoaded = true;
    eCharacterSheetCut c(*this, "trojanSpearthrower", trojanSpearthrowerFrames, &trojanOffsets, 185);
    walkDieFight(c, trojanSpearthrower, 10);
}

void eCharacterTextures::loadTrojanHorseman() {
    if(trojanHorsemanLoaded) return;
    trojanHorsemanLoaded = true;
    eCharacterSheetCut c(*this, "trojanHorseman", trojanHorsemanFrames, &trojanOffsets, 369);
    walkDieFight(c, trojanHorseman, 12);
}

void eCharacterTextures::loadCentaurHorseman() {
    if(centaurHorsemanLoaded) return;
    centaurHorsemanLoaded = true;
    eCharacterSheetCut c(*this, "centaurHorseman", centaurHorsemanFrames, &centaurOffsets, 1);
    // Nineteen walking frames end at 152, fourteen fighting frames at 264 and the fifteen dying
    // pictures at 279, just before the centaur archer's first image, 280.
    walkFightDie(c, centaurHorseman, 19, 14, 15);
}

void eCharacterTextures::loadCentaurArcher() {
    if(centaurArcherLoaded) return;
    centaurArcherLoaded = true;
    eCharacterSheetCut c(*this, "centaurArcher", centaurArcherFrames, &centaurOffsets, 280);
    walkFightDie(c, centaurArcher, 17, 15, 15);
}

void eCharacterTextures::loadPersianHoplite() {
    if(persianHopliteLoaded) return;
    persianHopliteLoaded = true;
    eCharacterSheetCut c(*this, "persianHoplite", persianHopliteFrames, &persianOffsets, 1);
    walkFightDie(c, persianHoplite, 15, 15, 16);
}

void eCharacterTextures::loadPersianHorseman() {
    if(persianHorsemanLoaded) return;
    persianHorsemanLoaded = true;
    eCharacterSheetCut c(*this, "persianHorseman", persianHorsemanFrames, &persianOffsets, 532);
    // Walk is 532 to 651, fight 652 to 771 and die 772 to 786.
    walkFightDie(c, persianHorseman, 15, 15, 15);
}

void eCharacterTextures::loadPersianArcher() {
    if(persianArcherLoaded) return;
    persianArcherLoaded = true;
    eCharacterSheetCut c(*this, "persianArcher", persianArcherFrames, &persianOffsets, 257);
    // The eighteen fighting frames reach 520 and the eleven dying pictures 531, so the horseman's
    // numbering carries on at 532.
    walkFightDie(c, persianArcher, 15, 18, 11);
}

void eCharacterTextures::loadEgyptianHoplite() {
    if(egyptianHopliteLoaded) return;
    egyptianHopliteLoaded = true;
    eCharacterSheetCut c(*this, "egyptianHoplite", egyptianHopliteFrames, &egyptianOffsets, 1);
    walkDieFight(c, egyptianHoplite, 12);
}

void eCharacterTextures::loadEgyptianChariot() {
    if(egyptianChariotLoaded) return;
    egyptianChariotLoaded = true;
    eCharacterSheetCut c(*this, "egyptianChariot", egyptianChariotFrames, &egyptianOffsets, 201);
    chariotSheet(c, egyptianChariot);
}

void eCharacterTextures::loadEgyptianArcher() {
    if(egyptianArcherLoaded) return;
    egyptianArcherLoaded = true;
    eCharacterSheetCut c(*this, "egyptianArcher", egyptianArcherFrames, &egyptianOffsets, 465);
    walkDieFight(c, egyptianArcher, 12);
}

void eCharacterTextures::loadMayanHoplite() {
    if(mayanHopliteLoaded) return;
    mayanHopliteLoaded = true;
    eCharacterSheetCut c(*this, "mayanHoplite", mayanHopliteFrames, &mayanOffsets, 1);
    walkDieFight(c, mayanHoplite, 12);
}

void eCharacterTextures::loadMayanArcher() {
    if(mayanArcherLoaded) return;
    mayanArcherLoaded = true;
    eCharacterSheetCut c(*this, "mayanArcher", mayanArcherFrames, &mayanOffsets, 201);
    walkDieFight(c, mayanArcher, 12);
}

void eCharacterTextures::loadOceanidHoplite() {
    if(oceanidHopliteLoaded) return;
    oceanidHopliteLoaded = true;
    // The hoplite's images come after the spearthrower's in the shared numbering, so it starts at
    // 201 although it is loaded by the earlier method.
    eCharacterSheetCut c(*this, "oceanidHoplite", oceanidHopliteFrames, &oceanidOffsets, 201);
    walkDieFight(c, oceanidHoplite, 8);
}

void eCharacterTextures::loadOceanidSpearthrower() {
    if(oceanidSpearthrowerLoaded) return;
    oceanidSpearthrowerLoaded = true;
    eCharacterSheetCut c(*this, "oceanidSpearthrower", oceanidSpearthrowerFrames, &oceanidOffsets, 1);
    walkDieFight(c, oceanidSpearthrower, 12);
}

void eCharacterTextures::loadPhoenicianHorseman() {
    if(phoenicianHorsemanLoaded) return;
    phoenicianHorsemanLoaded = true;
    eCharacterSheetCut c(*this, "phoenicianHorseman", phoenicianHorsemanFrames, &phoenicianOffsets, 1);
    walkDieFight(c, phoenicianHorseman, 12);
}

void eCharacterTextures::loadPhoenicianArcher() {
    if(phoenicianArcherLoaded) return;
    phoenicianArcherLoaded = true;
    eCharacterSheetCut c(*this, "phoenicianArcher", phoenicianArcherFrames, &phoenicianOffsets, 201);
    walkDieFight(c, phoenicianArcher, 12);
}

void eCharacterTextures::loadAtlanteanHoplite() {
    if(atlanteanHopliteLoaded) return;
    atlanteanHopliteLoaded = true;
    // The last of the three Atlantean ranges: the chariot uses 1 to 264, the archer 265 to 488 and
    // this set 489 to 656.
    eCharacterSheetCut c(*this, "atlanteanHoplite", atlanteanHopliteFrames, &atlanteanOffsets, 489);
    walkDieFight(c, atlanteanHoplite, 8);
}

void eCharacterTextures::loadAtlanteanChariot() {
    if(atlanteanChariotLoaded) return;
    atlanteanChariotLoaded = true;
    eCharacterSheetCut c(*this, "atlanteanChariot", atlanteanChariotFrames, &atlanteanOffsets, 1);
    chariotSheet(c, atlanteanChariot);
}

void eCharacterTextures::loadAtlanteanArcher() {
    if(atlanteanArcherLoaded) return;
    atlanteanArcherLoaded = true;
    eCharacterSheetCut c(*this, "atlanteanArcher", atlanteanArcherFrames, &atlanteanOffsets, 265);
    walkDieFight(c, atlanteanArcher, 15);
}

void eCharacterTextures::loadAresWarrior() {
    if(aresWarriorLoaded) return;
    aresWarriorLoaded = true;
    eCharacterSheetCut c(*this, "aresWarrior", aresWarriorFrames, &aresWarriorOffsets, 1);
    // Dying in eight directions, cut last like the chariots'.
    c.dir8(1, 88, aresWarrior.walk);
    // Twenty fighting frames taken from behind the nineteen dying ones. With walking at eleven
    // frames, neither the chariot nor the hero helper fits all of these ranges.
    c.dir8(241, 400, aresWarrior.fight);
    c.dir8(89, 240, aresWarrior.die);
}

void eCharacterTextures::loadHealer() {
    if(healerLoaded) return;
    healerLoaded = true;
    eCharacterSheetCut c(*this, "healer", healerFrames, &walkerImageOffsets, 7473);
    walkDie(c, healer);
}

void eCharacterTextures::loadCart() {
    if(cartLoaded) return;
    cartLoaded = true;
    {
        eCharacterSheetCut c(*this, "cart", cartFrames, &walkerImageOffsets, 8428);
        // One empty cart per direction. This cut also puts the cursor at 8436, where the first
        // cargo begins.
        c.flat(8428, 8435, cart.empty);
        // Cargo lists: their pictures are load levels, three or two.
        c.nextDir8(3, cart.urchin);
        c.nextDir8(3, cart.fish);
        c.nextDir8(3, cart.meat);
        c.nextDir8(3, cart.cheese);
        c.nextDir8(3, cart.carrots);
        c.nextDir8(3, cart.onions);
        c.nextDir8(3, cart.wheat);
        // Two load levels take 16 images where three take 24, so bronze is 8604 to 8619 and grapes
        // start at 8620. A wrong level count in one line would shift the cargoes after it.
        c.nextDir8(2, cart.bronze);
        c.nextDir8(3, cart.grapes);
        c.nextDir8(3, cart.olives);
        c.nextDir8(2, cart.fleece);
        c.nextDir8(2, cart.armor);
        c.nextDir8(2, cart.oliveOil);
        c.nextDir8(2, cart.wine);
    }
    // Oranges and orichalc fill lists of their own outside the cart set, and each method has its
    // own flag.
    loadOrangesCart();
    loadOrichalcCart();
}

void eCharacterTextures::loadOrichalcCart() {
    if(orichalcCartLoaded) return;
    orichalcCartLoaded = true;
    eCharacterSheetCut c(*this, "orichalcCart", orichalcCartFrames, &expansionImageOffsets, 1115);
    // Sixteen images are two load levels in eight directions.
    c.dir8(1115, 1130, orichalcCart);
}

void eCharacterTextures::loadOrangesCart() {
    if(orangesCartLoaded) return;
    orangesCartLoaded = true;
    eCharacterSheetCut c(*this, "orangesCart", orangesCartFrames, &expansionImageOffsets, 1091);
    // Twenty-four images are three load levels in eight directions, one more than for orichalc.
    c.dir8(1091, 1114, orangesCart);
}

void eCharacterTextures::loadBlackMarbleTrailer() {
    if(blackMarbleTrailerLoaded) return;
    blackMarbleTrailerLoaded = true;
    eCharacterSheetCut c(*this, "blackMarbleTrailer", blackMarbleTrailerFrames, &expansionImageOffsets, 1019);
    // The sheet begins with the blackMarble2 group, raised by four pixels like marble2, while the
    // two groups after it get seven like the other marble loads.
    flatShifted(c, 1019, trailer.blackMarble2, -4);
    flatShifted(c, 1027, trailer.blackMarbleSmall, -7);
    flatShifted(c, 1035, trailer.blackMarbleLarge, -7);
}

void eCharacterTextures::loadBoar() {
    if(boarLoaded) return;
    boarLoaded = true;
    eCharacterSheetCut c(*this, "boar", boarFrames, &walkerImageOffsets, 10124);
    // Sixteen fighting frames fill 10228 to 10355 and eight idle frames 10356 to 10419.
    walkDieFightIdle(c, boar, 16, 8);
}

void eCharacterTextures::loadGymnast() {
    if(gymnastLoaded) return;
    gymnastLoaded = true;
    eCharacterSheetCut c(*this, "gymnast", gymnastFrames, &walkerImageOffsets, 10588);
    walkDie(c, gymnast);
}

void eCharacterTextures::loadCompetitor() {
    if(competitorLoaded) return;
    competitorLoaded = true;
    eCharacterSheetCut c(*this, "competitor", competitorFrames, &walkerImageOffsets, 10692);
    walkDie(c, competitor);
}

void eCharacterTextures::loadGoat() {
    if(goatLoaded) return;
    goatLoaded = true;
    eCharacterSheetCut c(*this, "goat", goatFrames, &walkerImageOffsets, 11228);
    walkDieFightIdle(c, goat, 16, 8);
}

void eCharacterTextures::loadWolf() {
    if(wolfLoaded) return;
    wolfLoaded = true;
    eCharacterSheetCut c(*this, "wolf", wolfFrames, &walkerImageOffsets, 11524);
    walkDieFightIdle(c, wolf, 16, 8);
}

void eCharacterTextures::loadHunter() {
    if(hunterLoaded) return;
    hunterLoaded = true;
    {
        eCharacterSheetCut c(*this, "hunter", hunterFrames, &walkerImageOffsets, 11820);
        // Images 12020-12031 are never cut.
        worker(c, hunter, 12032, 12, 11924, 12);
    }
    // The deer hunter comes along with the hunter, but can also be loaded alone because it has its
    // own flag.
    loadDeerHunter();
}

void eCharacterTextures::loadDeerHunter() {
    if(deerHunterLoaded) return;
    deerHunterLoaded = true;
    eCharacterSheetCut c(*this, "deerHunter", deerHunterFrames, &expansionImageOffsets, 183);
    // Images 407-434 are never cut.
    worker(c, deerHunter, 435, 12, 287, 15);
}

void eCharacterTextures::loadPhilosopher() {
    if(philosopherLoaded) return;
    philosopherLoaded = true;
    eCharacterSheetCut c(*this, "philosopher", philosopherFrames, &walkerImageOffsets, 12128);
    walkDie(c, philosopher);
}

void eCharacterTextures::loadUrchinGatherer() {
    if(urchinGathererLoaded) return;
    urchinGathererLoaded = true;
    eCharacterSheetCut c(*this, "urchinGatherer", urchinGathererFrames, &walkerImageOffsets, 9508);
    c.dir8(9508, 9603, urchinGatherer.walk);
    // Gathering takes forty frames per direction, 9604 to 9923. Carrying and depositing follow
    // with twelve each.
    c.nextDir8(40, urchinGatherer.gather);
    c.nextDir8(12, urchinGatherer.carry);
    c.nextDir8(12, urchinGatherer.deposit);
    // The dying pictures close this sheet at 10116 to 10123, so they have to be cut after the
    // three runs above.
    c.nextPictures(8, urchinGatherer.die);
}

void eCharacterTextures::loadFishingBoat() {
    if(fishingBoatLoaded) return;
    fishingBoatLoaded = true;
    eCharacterSheetCut c(*this, "fishingBoat", fishingBoatFrames, &walkerImageOffsets, 10796);
    // Image 10796, the first of the sheet, is never read.
    c.everyOther(10797, 10859, fishingBoat.walk);
    // Ten fishing frames come between moving and standing, and sinking comes last with eleven
    // frames. That differs from the boat helper's layout, so the ranges are given one by one.
    c.dir8(10860, 10939, fishingBoat.fishing);
    c.flat(10940, 10947, fishingBoat.stand);
    c.dir8(10948, 11035, fishingBoat.die);
}

void eCharacterTextures::loadTradeBoat() {
    if(tradeBoatLoaded) return;
    tradeBoatLoaded = true;
    eCharacterSheetCut c(*this, "tradeBoat", tradeBoatFrames, &walkerImageOffsets, 10420);
    // Its last two sinking frames have no picture: the sunk boat vanishes.
    boat(c, tradeBoat);
}

void eCharacterTextures::loadTrireme() {
    if(triremeLoaded) return;
    triremeLoaded = true;
    // The moving frames are read from 6570 on, sinking takes 6633 to 6728 and standing 6729 to
    // 6736.
    eCharacterSheetCut c(*this, "trireme", triremeFrames, &walkerImageOffsets, 6569);
    boat(c, trireme);
}

void eCharacterTextures::loadTriremeOverlay() {
    if(triremeOverlayLoaded) return;
    triremeOverlayLoaded = true;
    eCharacterSheetCut c(*this, "triremeOverlay", triremeOverlayFrames, &expansionImageOffsets, 8300);
    // 32 images are four moving frames in eight directions, the same number of frames that the
    // boat helper cuts for the trireme's walk.
    c.dir8(8300, 8331, triremeOverlay.walk);
    // Twelve sinking frames, again matching the boat helper's count; here they are followed by
    // twelve fighting frames, which the trireme's own sheet does not supply.
    c.nextDir8(12, triremeOverlay.die);
    c.nextDir8(12, triremeOverlay.fight);
}

void eCharacterTextures::loadEnemyBoat() {
    if(enemyBoatLoaded) return;
    enemyBoatLoaded = true;
    eCharacterSheetCut c(*this, "enemyBoat", enemyBoatFrames, &walkerImageOffsets, 4833);
    boat(c, enemyBoat);
}

void eCharacterTextures::loadDeer() {
    if(deerLoaded) return;
    deerLoaded = true;
    eCharacterSheetCut c(*this, "deer", deerFrames, &expansionImageOffsets, 531);
    // The longest fighting run cut by this helper: 28 frames at 635 to 858, then idle at 859 to
    // 954.
    walkDieFightIdle(c, deer, 28, 12);
}

void eCharacterTextures::loadGreekHoplite() {
    if(greekHopliteLoaded) return;
    greekHopliteLoaded = true;
    // The Greek soldiers use their own offset table with numbers from 1, not the walker numbers of
    // the plain hoplite, though the layout is the same.
    eCharacterSheetCut c(*this, "greekHoplite", greekHopliteFrames, &greekSoldierOffsets, 1);
    walkDieFight(c, greekHoplite, 8);
}

void eCharacterTextures::loadGreekHorseman() {
    if(greekHorsemanLoaded) return;
    greekHorsemanLoaded = true;
    eCharacterSheetCut c(*this, "greekHorseman", greekHorsemanFrames, &greekSoldierOffsets, 169);
    walkDieFight(c, greekHorseman, 12);
}

void eCharacterTextures::loadGreekRockThrower() {
    if(greekRockThrowerLoaded) return;
    greekRockThrowerLoaded = true;
    eCharacterSheetCut c(*this, "greekRockThrower", greekRockThrowerFrames, &greekSoldierOffsets, 369);
    rockThrowerSheet(c, greekRockThrower);
}

void eCharacterTextures::loadDonkey() {
    if(donkeyLoaded) return;
    donkeyLoaded = true;
    // This set reads the overlay offset table, so its first image belongs to that numbering and
    // not to the walkers'.
    eCharacterSheetCut c(*this, "donkey", donkeyFrames, &overlayImageOffsets, 529);
    walkDie(c, donkey);
}

void eCharacterTextures::loadDisgruntled() {
    if(disgruntledLoaded) return;
    disgruntledLoaded = true;
    eCharacterSheetCut c(*this, "disgruntled", disgruntledFrames, &walkerImageOffsets, 6033);
    // Fighting from 6137, after the dying run, in line with the sheet.
    walkDieFight(c, disgruntled, 8);
}

void eCharacterTextures::loadSick() {
    if(sickLoaded) return;
    sickLoaded = true;
    eCharacterSheetCut c(*this, "sick", sickFrames, &walkerImageOffsets, 12232);
    // Twelve fighting frames against the eight of the disgruntled: 12336 to 12431.
    walkDieFight(c, sick, 12);
}

void eCharacterTextures::loadHomeless() {
    if(homelessLoaded) return;
    homelessLoaded = true;
    eCharacterSheetCut c(*this, "homeless", homelessFrames, &walkerImageOffsets, 1441);
    walkDie(c, homeless);
}

void eCharacterTextures::loadCalydonianBoar() {
    if(calydonianBoarLoaded) return;
    calydonianBoarLoaded = true;
    eCharacterSheetCut c(*this, "calydonianBoar", calydonianBoarFrames, &calydonianBoarOffsets, 1);
    // The four counts are walk, die, fight and rangedFight. They give 1 to 96, 97 to 200, 201 to
    // 360 and 361 to 456. The helper does not check that their sum fits the sheet.
    monster(c, calydonianBoar, 12, 13, 20, 12);
}

void eCharacterTextures::loadCerberus() {
    if(cerberusLoaded) return;
    cerberusLoaded = true;
    eCharacterSheetCut c(*this, "cerberus", cerberusFrames, &cerberusOffsets, 1);
    monster(c, cerberus, 23, 22, 13, 21);
}

void eCharacterTextures::loadChimera() {
    if(chimeraLoaded) return;
    chimeraLoaded = true;
    eCharacterSheetCut c(*this, "chimera", chimeraFrames, &chimeraOffsets, 1);
    monster(c, chimera, 16, 20, 25, 19);
}

void eCharacterTextures::loadCyclops() {
    if(cyclopsLoaded) return;
    cyclopsLoaded = true;
    eCharacterSheetCut c(*this, "cyclops", cyclopsFrames, &cyclopsOffsets, 1);
    monster(c, cyclops, 15, 21, 17, 16);
}

void eCharacterTextures::loadDragon() {
    if(dragonLoaded) return;
    dragonLoaded = true;
    eCharacterSheetCut c(*this, "dragon", dragonFrames, &dragonOffsets, 1);
    monster(c, dragon, 20, 31, 18, 18);
}

void eCharacterTextures::loadEchidna() {
    if(echidnaLoaded) return;
    echidnaLoaded = true;
    eCharacterSheetCut c(*this, "echidna", echidnaFrames, &echidnaOffsets, 1);
    monster(c, echidna, 19, 24, 21, 17);
}

void eCharacterTextures::loadHarpie() {
    if(harpieLoaded) return;
    harpieLoaded = true;
    eCharacterSheetCut c(*this, "harpie", harpieFrames, &harpieOffsets, 1);
    // The longest walking and dying runs among the land monsters: walk ends at 336 and die at 616,
    // so fight starts only at 617.
    monster(c, harpie, 42, 35, 19, 20);
}

void eCharacterTextures::loadHector() {
    if(hectorLoaded) return;
    hectorLoaded = true;
    eCharacterSheetCut c(*this, "hector", hectorFrames, &hectorOffsets, 1);
    // Hector is cut in the monster layout because this sheet has a rangedFight run, which the hero
    // helper does not cut.
    monster(c, hector, 15, 10, 16, 17);
}

void eCharacterTextures::loadHydra() {
    if(hydraLoaded) return;
    hydraLoaded = true;
    eCharacterSheetCut c(*this, "hydra", hydraFrames, &hydraOffsets, 1);
    monster(c, hydra, 15, 21, 23, 17);
}

void eCharacterTextures::loadKraken() {
    if(krakenLoaded) return;
    krakenLoaded = true;
    eCharacterSheetCut c(*this, "kraken", krakenFrames, &krakenOffsets, 1);
    // The counts are walk, fight and rangedFight; the 31 dying pictures are fixed in the helper.
    // Fight is 200 to 487 and rangedFight 488 to 727.
    waterMonster(c, kraken, 21, 36, 30);
}

void eCharacterTextures::loadMaenads() {
    if(maenadsLoaded) return;
    maenadsLoaded = true;
    eCharacterSheetCut c(*this, "maenads", maenadsFrames, &maenadsOffsets, 1);
    monster(c, maenads, 16, 20, 21, 13);
}

void eCharacterTextures::loadMedusa() {
    if(medusaLoaded) return;
    medusaLoaded = true;
    eCharacterSheetCut c(*this, "medusa", medusaFrames, &medusaOffsets, 1);
    monster(c, medusa, 16, 18, 17, 17);
}

void eCharacterTextures::loadMinotaur() {
    if(minotaurLoaded) return;
    minotaurLoaded = true;
    eCharacterSheetCut c(*this, "minotaur", minotaurFrames, &minotaurOffsets, 1);
    monster(c, minotaur, 20, 20, 20, 20);
}

void eCharacterTextures::loadScylla() {
    if(scyllaLoaded) return;
    scyllaLoaded = true;
    eCharacterSheetCut c(*this, "scylla", scyllaFrames, &scyllaOffsets, 1);
    // Fight starts at 192, after 160 walking images and the 31 dying pictures, and rangedFight
    // covers 432 to 679.
    waterMonster(c, scylla, 20, 30, 31);
}

void eCharacterTextures::loadSphinx() {
    if(sphinxLoaded) return;
    sphinxLoaded = true;
    eCharacterSheetCut c(*this, "sphinx", sphinxFrames, &sphinxOffsets, 1);
    monster(c, sphinx, 17, 23, 26, 33);
}

void eCharacterTextures::loadTalos() {
    if(talosLoaded) return;
    talosLoaded = true;
    eCharacterSheetCut c(*this, "talos", talosFrames, &talosOffsets, 1);
    monster(c, talos, 18, 16, 15, 19);
}

void eCharacterTextures::loadAchilles() {
    if(achillesLoaded) return;
    achillesLoaded = true;
    eCharacterSheetCut c(*this, "achilles", achillesFrames, &achillesOffsets, 1);
    // The counts go walk, die, fight, an order that differs from walkFightDie, and dying is
    // counted here in frames per direction.
    hero(c, achilles, 32, 25, 15);
}

void eCharacterTextures::loadAtalanta() {
    if(atalantaLoaded) return;
    atalantaLoaded = true;
    eCharacterSheetCut c(*this, "atalanta", atalantaFrames, &atalantaOffsets, 1);
    hero(c, atalanta, 20, 21, 18);
}

void eCharacterTextures::loadBellerophon() {
    if(bellerophonLoaded) return;
    bellerophonLoaded = true;
    eCharacterSheetCut c(*this, "bellerophon", bellerophonFrames, &bellerophonOffsets, 1);
    hero(c, bellerophon, 15, 21, 30);
}

void eCharacterTextures::loadHeracles() {
    if(heraclesLoaded) return;
    heraclesLoaded = true;
    eCharacterSheetCut c(*this, "heracles", heraclesFrames, &heraclesOffsets, 1);
    hero(c, heracles, 23, 20, 17);
}

void eCharacterTextures::loadJason() {
    if(jasonLoaded) return;
    jasonLoaded = true;
    eCharacterSheetCut c(*this, "jason", jasonFrames, &jasonOffsets, 1);
    hero(c, jason, 31, 20, 31);
}

void eCharacterTextures::loadOdysseus() {
    if(odysseusLoaded) return;
    odysseusLoaded = true;
    eCharacterSheetCut c(*this, "odysseus", odysseusFrames, &odysseusOffsets, 1);
    // 30, 31 and 35 frames put die at 241 to 488 and fight at 489 to 768.
    hero(c, odysseus, 30, 31, 35);
}

void eCharacterTextures::loadPerseus() {
    if(perseusLoaded) return;
    perseusLoaded = true;
    eCharacterSheetCut c(*this, "perseus", perseusFrames, &perseusOffsets, 1);
    hero(c, perseus, 16, 20, 16);
}

void eCharacterTextures::loadTheseus() {
    if(theseusLoaded) return;
    theseusLoaded = true;
    eCharacterSheetCut c(*this, "theseus", theseusFrames, &theseusOffsets, 1);
    hero(c, theseus, 23, 28, 22);
}

void eCharacterTextures::loadScholar() {
    if(scholarLoaded) return;
    scholarLoaded = true;
    eCharacterSheetCut c(*this, "scholar", scholarFrames, &expansionImageOffsets, 2082);
    walkDie(c, scholar);
}

void eCharacterTextures::loadAstronomer() {
    if(astronomerLoaded) return;
    astronomerLoaded = true;
    eCharacterSheetCut c(*this, "astronomer", astronomerFrames, &expansionImageOffsets, 79);
    walkDie(c, astronomer);
}

void eCharacterTextures::loadInventor() {
    if(inventorLoaded) return;
    inventorLoaded = true;
    eCharacterSheetCut c(*this, "inventor", inventorFrames, &expansionImageOffsets, 3442);
    walkDie(c, inventor);
}

void eCharacterTextures::loadCurator() {
    if(curatorLoaded) return;
    curatorLoaded = true;
    // The curator starts at image 79 like the astronomer and reads the same
    // offset rows, with its own frame tables and pages.
    eCharacterSheetCut c(*this, "curator", curatorFrames, &expansionImageOffsets, 79);
    // The result goes to its own set, so sharing image numbers 79 to 182 with the astronomer mixes
    // nothing up.
    walkDie(c, curator);
}

void eCharacterTextures::loadHopliteKoralith() {
    if(hopliteKoralithLoaded) return;
    hopliteKoralithLoaded = true;
    eCharacterSheetCut c(*this, "hopliteKoralith", hopliteKoralithFrames, &expansionImageOffsets, 3742);
    walkDieFight(c, hopliteKoralith, 8);
}

void eCharacterTextures::loadArcherKoralith() {
    if(archerKoralithLoaded) return;
    archerKoralithLoaded = true;
    eCharacterSheetCut c(*this, "archerKoralith", archerKoralithFrames, &expansionImageOffsets, 4174);
    // Fifteen fighting frames, 4278 to 4397, where the hoplite of the same series has eight.
    walkDieFight(c, archerKoralith, 15);
}

void eCharacterTextures::loadChariotKoralith() {
    if(chariotKoralithLoaded) return;
    chariotKoralithLoaded = true;
    eCharacterSheetCut c(*this, "chariotKoralith", chariotKoralithFrames, &expansionImageOffsets, 3910);
    chariotSheet(c, chariotKoralith);
}

void eCharacterTextures::loadCattle1() {
    if(cattle1Loaded) return;
    // One flag covers three sheets, so cattle2 and cattle3 are filled here as well.
    cattle1Loaded = true;
    {
        eCharacterSheetCut c(*this, "cattle1", cattle1Frames, &expansionImageOffsets, 2290);
        // Although dying has the usual eight pictures, it lies behind the fighting frames: walk
        // 2290 to 2385, fight 2386 to 2481, die 2482 to 2489. The next two sheets repeat this at
        // steps of 200.
        walkFightDie(c, cattle1, 12, 12, 8);
    }
    {
        eCharacterSheetCut c(*this, "cattle2", cattle2Frames, &expansionImageOffsets, 2490);
        walkFightDie(c, cattle2, 12, 12, 8);
    }
    eCharacterSheetCut c(*this, "cattle3", cattle3Frames, &expansionImageOffsets, 2690);
    walkFightDie(c, cattle3, 12, 12, 8);
}

void eCharacterTextures::loadBull() {
    if(bullLoaded) return;
    bullLoaded = true;
    eCharacterSheetCut c(*this, "bull", bullFrames, &expansionImageOffsets, 2890);
    c.dir8(2890, 2985, bull.walk);
    // Idle comes before die in this sheet, and fight is last, so the helper for animals would fill
    // the wrong collections.
    c.nextDir8(12, bull.idle);
    c.nextPictures(8, bull.die);
    // 44 frames in eight directions are 352 images, 3090 to 3441.
    c.nextDir8(44, bull.fight);
}

void eCharacterTextures::loadButcher() {
    if(butcherLoaded) return;
    butcherLoaded = true;
    eCharacterSheetCut c(*this, "butcher", butcherFrames, &expansionImageOffsets, 2186);
    walkDie(c, butcher);
}

void eCharacterTextures::loadChariotVendorCharacter() {
    if(chariotVendorCharacterLoaded) return;
    chariotVendorCharacterLoaded = true;
    eCharacterSheetCut c(*this, "chariotVendorCharacter", chariotVendorCharacterFrames, &expansionImageOffsets,
                7876);
    walkDie(c, chariotVendorCharacter);
}

void eCharacterTextures::loadChariot() {
    if(chariotLoaded) return;
    chariotLoaded = true;
    eCharacterSheetCut c(*this, "chariot", chariotFrames, &expansionImageOffsets, 7756);
    // Forty images make five frames in each direction. The chariot has no set of its own: the list
    // itself is the member.
    c.dir8(7756, 7795, chariot);
}

void eCharacterTextures::loadElephant() {
    if(elephantLoaded) return;
    elephantLoaded = true;
    eCharacterSheetCut c(*this, "elephant", elephantFrames, &expansionImageOffsets, 5078);
    walkDie(c, elephant);
}

void eCharacterTextures::loadSatyr() {
    if(satyrLoaded) return;
    satyrLoaded = true;
    eCharacterSheetCut c(*this, "satyr", satyrFrames, &satyrOffsets, 1);
    monster(c, satyr, 16, 20, 16, 18);
}

void eCharacterTextures::loadBanners() {
    if(bannersLoaded) return;
    bannersLoaded = true;
    {
        // No offset table: banner sprites are drawn at (0, 0).
        eCharacterSheetCut c(*this, "banners", bannersFrames, nullptr, 1);
        // Banner pictures have no directions, so they are loaded one by one. The ranges are
        // absolute, which lets the loop below jump over the gap.
        c.pictures(1, 21, banners.rods);
        // Images 22-42 are never cut; then one collection per banner look.
        for(int from = 43; from < 204; from += 7) {
            // The new collection must exist before the cut that fills it through back(). Starting
            // at 43 in steps of seven, the last round begins at 197 and ends at 203, which makes
            // 23 flags of seven pictures and stops right before the tops at 204.
            banners.flags.emplace_back(renderer);
            c.pictures(from, from + 6, banners.flags.back());
        }
        c.pictures(204, 206, banners.tops);
    }
    // The Koralith tops come from another sheet whose numbering starts at 44, unrelated to image
    // 44 of the flags above.
    eCharacterSheetCut c(*this, "koralithBannerTops", koralithBannerTopsFrames, nullptr, 44);
    c.pictures(44, 46, banners.koralithTops);
}

void eCharacterTextures::loadEliteCitizen() {
    if(eliteCitizenLoaded) return;
    eliteCitizenLoaded = true;
    eCharacterSheetCut c(*this, "eliteCitizen", eliteCitizenFrames, &walkerImageOffsets, 6201);
    // Twelve fighting frames, 6305 to 6400, behind the usual walking and dying runs.
    walkDieFight(c, eliteCitizen, 12);
}

void eCharacterTextures::loadHippodromeHorse1() {
    if(hippodromeHorse1Loaded) return;
    // One flag stands for all four horses, so a single call opens four sheets, one after the
    // other.
    hippodromeHorse1Loaded = true;
    {
        eCharacterSheetCut c(*this, "hippodromeHorse1", hippodromeHorse1Frames, &expansionImageOffsets, 5558);
        // The argument is the number of eight-direction frames, which is not the same for all
        // horses: the first and third have 13, the second and fourth 20. The sheets therefore use
        // 321 and 377 images in turn.
        racingHorse(c, hippodromeHorse1, 13);
    }
    {
        eCharacterSheetCut c(*this, "hippodromeHorse2", hippodromeHorse2Frames, &expansionImageOffsets, 5879);
        racingHorse(c, hippodromeHorse2, 20);
    }
    {
        eCharacterSheetCut c(*this, "hippodromeHorse3", hippodromeHorse3Frames, &expansionImageOffsets, 6256);
        racingHorse(c, hippodromeHorse3, 13);
    }
    eCharacterSheetCut c(*this, "hippodromeHorse4", hippodromeHorse4Frames, &expansionImageOffsets, 6577);
    // Run is 6577 to 6784, the twenty eight-direction frames 6785 to 6944 and the nine single
    // pictures 6945 to 6953.
    racingHorse(c, hippodromeHorse4, 20);
}
