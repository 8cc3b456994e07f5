/*
 * Cuts the sprite sheets of fourteen gods into the collections of a container that serves one tile
 * size. A named loader tests and sets its god's flag, then hands the god to cutGod, which looks up
 * the image ranges in a constant table and has a sprite loader fill the walk, fight, appear and
 * fourth members. loadGod reaches the same loaders by enum value. godSet gives out pointers to
 * those members without loading anything, so a god's loader has to run before its set holds
 * sprites.
 */
#include "textures/egodtextures.h"

#include <iterator>

#include "textures/espriteloader.h"
#include "textures/tables/tables.h"

// The direction lists need no entry here: they start as empty vectors and cutGod fills them later,
// passing on the renderer stored here.
eGodTextures::eGodTextures(int tileW, int tileH, SDL_Renderer* r)
    : tileWidth(tileW),
      tileHeight(tileH),
      renderer(r),
      aphroditeAppear(r),
      apolloAppear(r),
      aresAppear(r),
      artemisAppear(r),
      athenaAppear(r),
      atlasAppear(r),
      demeterAppear(r),
      dionysusAppear(r),
      dionysusDisappear(r),
      hadesAppear(r),
      hephaestusAppear(r),
      heraAppear(r),
      hermesAppear(r),
      koralithAppear(r),
      teskAppear(r) {}

// Hands out addresses of this container's members, so a set goes stale when the container is
// destroyed or moved. The loaded flags are not consulted: before the god's loader has run, walk
// and fight are non-null but empty.
eGodSpriteSet eGodTextures::godSet(eGodType god) const {
    switch(god) {
    case eGodType::aphrodite: return {&aphroditeWalk, &aphroditeAppear, &aphroditeFight, nullptr, nullptr};
    case eGodType::apollo: return {&apolloWalk, &apolloAppear, &apolloFight, &apolloAct, nullptr};
    case eGodType::ares: return {&aresWalk, &aresAppear, &aresFight, nullptr, nullptr};
    case eGodType::artemis: return {&artemisWalk, &artemisAppear, &artemisFight, &artemisAct, nullptr};
    case eGodType::athena: return {&athenaWalk, &athenaAppear, &athenaFight, &athenaAct, nullptr};
    case eGodType::atlas: return {&atlasWalk, &atlasAppear, &atlasFight, &atlasAct, nullptr};
    case eGodType::demeter: return {&demeterWalk, &demeterAppear, &demeterFight, nullptr, nullptr};
    // The disappearance is a single collection, so it takes the fifth slot and the direction list
    // in the fourth stays null.
    case eGodType::dionysus: return {&dionysusWalk, &dionysusAppear, &dionysusFight, nullptr, &dionysusDisappear};
    case eGodType::hades: return {&hadesWalk, &hadesAppear, &hadesFight, nullptr, nullptr};
    case eGodType::hephaestus: return {&hephaestusWalk, &hephaestusAppear, &hephaestusFight, nullptr, nullptr};
    case eGodType::hera: return {&heraWalk, &heraAppear, &heraFight, nullptr, nullptr};
    // The appear pointer is non-null although cutGod leaves that collection empty, so a null test
    // does not tell that there is nothing to draw.
    case eGodType::hermes: return {&hermesWalk, &hermesAppear, &hermesFight, &hermesRun, nullptr};
    case eGodType::koralith: return {&koralithWalk, &koralithAppear, &koralithFight, nullptr, nullptr};
    case eGodType::tesk: return {&teskWalk, &teskAppear, &teskFight, &teskAct, nullptr};
    }
    return {};
}

// Goes through the named loaders, not straight to cutGod, because they test and set the flags. A
// new god needs a case here, one in godSet and a row in gGodSheets.
void eGodTextures::loadGod(eGodType god) {
    switch(god) {
    case eGodType::aphrodite: loadAphrodite(); return;
    case eGodType::apollo: loadApollo(); return;
    case eGodType::ares: loadAres(); return;
    case eGodType::artemis: loadArtemis(); return;
    case eGodType::athena: loadAthena(); return;
    case eGodType::atlas: loadAtlas(); return;
    case eGodType::demeter: loadDemeter(); return;
    case eGodType::dionysus: loadDionysus(); return;
    case eGodType::hades: loadHades(); return;
    case eGodType::hephaestus: loadHephaestus(); return;
    case eGodType::hera: loadHera(); return;
    case eGodType::hermes: loadHermes(); return;
    case eGodType::koralith: loadKoralith(); return;
    case eGodType::tesk: loadTesk(); return;
    }
}

namespace {
// Where a god's members lie on its sheet: image ranges, both ends included;
// a range from 0 is not cut. Direction lists are cut in groups of eight
// images, directions 4-6 mirroring 2-0; appear and disappear image by image.
struct eGodSheet {
    const char* name;
    const eFrameTables* frames;
    // One offset table per god, passed on unchanged whatever the tile height; the frame table is
    // the one chosen by height.
    const std::vector<eSpriteOffset>* offsets;
    // Pointers to members, not to objects, let one constant table serve the containers of every
    // size; cutGod binds them with this->*.
    std::vector<eTextureCollection> eGodTextures::*walk;
    eTextureCollection eGodTextures::*appear;
    std::vector<eTextureCollection> eGodTextures::*fight;
    // A row sets at most one of this and fourthCollection, and the fourth range belongs to
    // whichever is set. With both null the range is 0, 0 and is not read.
    std::vector<eTextureCollection> eGodTextures::*fourthList;
    eTextureCollection eGodTextures::*fourthCollection;
    // A range for a direction list holds a multiple of eight images: Aphrodite's walk, 1 to 208,
    // makes 26 groups.
    int walkFrom, walkTo;
    int appearFrom, appearTo;
    int fightFrom, fightTo;
    int fourthFrom, fourthTo;
};

using G = eGodTextures;
// Rows must stand in the numeric order of eGodType, since cutGod indexes with the enum value; a
// misplaced row would fill another god's members. Ranges need not touch: Apollo's appear ends at
// 200 and his fight starts at 202, so image 201 is not cut.
const eGodSheet gGodSheets[] = {
    {"aphrodite", &aphroditeFrames, &aphroditeOffsets, &G::aphroditeWalk, &G::aphroditeAppear,
     &G::aphroditeFight, nullptr, nullptr, 1, 208, 209, 240, 241, 440, 0, 0},
    {"apollo", &apolloFrames, &apolloOffsets, &G::apolloWalk, &G::apolloAppear, &G::apolloFight,
     &G::apolloAct, nullptr, 1, 184, 185, 200, 202, 345, 347, 514},
    {"ares", &aresFrames, &aresOffsets, &G::aresWalk, &G::aresAppear, &G::aresFight, nullptr,
     nullptr, 1, 248, 249, 264, 265, 432, 0, 0},
    {"artemis", &artemisFrames, &artemisOffsets, &G::artemisWalk, &G::artemisAppear,
     &G::artemisFight, &G::artemisAct, nullptr, 1, 104, 105, 121, 122, 265, 267, 402},
    {"athena", &athenaFrames, &athenaOffsets, &G::athenaWalk, &G::athenaAppear, &G::athenaFight,
     &G::athenaAct, nullptr, 1, 120, 121, 136, 137, 296, 298, 425},
    {"atlas", &atlasFrames, &atlasOffsets, &G::atlasWalk, &G::atlasAppear, &G::atlasFight,
     &G::atlasAct, nullptr, 1, 160, 161, 194, 195, 354, 356, 603},
    {"demeter", &demeterFrames, &demeterOffsets, &G::demeterWalk, &G::demeterAppear,
     &G::demeterFight, nullptr, nullptr, 1, 224, 225, 242, 243, 506, 0, 0},
    {"dionysus", &dionysusFrames, &dionysusOffsets, &G::dionysusWalk, &G::dionysusAppear,
     &G::dionysusFight, nullptr, &G::dionysusDisappear, 1, 192, 193, 211, 212, 475, 476, 497},
    {"hades", &hadesFrames, &hadesOffsets, &G::hadesWalk, &G::hadesAppear, &G::hadesFight,
     nullptr, nullptr, 1, 184, 185, 216, 217, 344, 0, 0},
    {"hephaestus", &hephaestusFrames, &hephaestusOffsets, &G::hephaestusWalk,
     &G::hephaestusAppear, &G::hephaestusFight, nullptr, nullptr, 1, 136, 137, 170, 171, 306, 0, 0},
    {"hera", &heraFrames, &heraOffsets, &G::heraWalk, &G::heraAppear, &G::heraFight, nullptr,
     nullptr, 1, 176, 177, 207, 208, 455, 0, 0},
    // Hermes runs instead of appearing: his appear collection stays empty.
    {"hermes", &hermesFrames, &hermesOffsets, &G::hermesWalk, &G::hermesAppear, &G::hermesFight,
     &G::hermesRun, nullptr, 1, 184, 0, 0, 369, 536, 185, 368},
    {"koralith", &koralithFrames, &koralithOffsets, &G::koralithWalk, &G::koralithAppear,
     &G::koralithFight, nullptr, nullptr, 1, 136, 137, 169, 170, 417, 0, 0},
    {"tesk", &teskFrames, &teskOffsets, &G::teskWalk, &G::teskAppear, &G::teskFight, &G::teskAct,
     nullptr, 1, 184, 185, 224, 226, 393, 395, 650},
};
} // namespace

void eGodTextures::cutGod(eGodType god) {
    const int g = static_cast<int>(god);
    // The bound follows the row count: fourteen rows admit 0 to 13.
    if(g < 0 || g >= static_cast<int>(std::size(gGodSheets))) return;
    const eGodSheet& s = gGodSheets[g];
    eSpriteLoader loader(tileHeight, s.name, s.frames->forHeight(tileHeight), s.offsets, renderer);
    // The end passed is exclusive, hence the + 1 on the table's inclusive value: 1 to 208 is
    // passed as 1 and 209. Walk and fight are cut without a test, so a row must give both.
    loader.loadEightDirections(1, s.walkFrom, s.walkTo + 1, this->*s.walk);
    loader.loadEightDirections(1, s.fightFrom, s.fightTo + 1, this->*s.fight);
    // Hermes' row has 0 here; without the test image 0 would be requested, below the sheet's first
    // image, 1.
    if(s.appearFrom) {
        for(int i = s.appearFrom; i <= s.appearTo; i++) loader.load(1, i, this->*s.appear);
    }
    // The null test has to come first, as applying a null member pointer is undefined behaviour.
    if(s.fourthList) loader.loadEightDirections(1, s.fourthFrom, s.fourthTo + 1, this->*s.fourthList);
    if(s.fourthCollection) {
        for(int i = s.fourthFrom; i <= s.fourthTo; i++) loader.load(1, i, this->*s.fourthCollection);
    }
}

// Every loader sets its flag before anything is cut, so a sheet whose pages
// are missing is not read again.
void eGodTextures::loadAphrodite() {
    if(aphroditeLoaded) return;
    aphroditeLoaded = true;
    cutGod(eGodType::aphrodite);
}

void eGodTextures::loadApollo() {
    if(apolloLoaded) return;
    apolloLoaded = true;
    cutGod(eGodType::apollo);
}

void eGodTextures::loadAres() {
    if(aresLoaded) return;
    aresLoaded = true;
    cutGod(eGodType::ares);
}

void eGodTextures::loadArtemis() {
    if(artemisLoaded) return;
    artemisLoaded = true;
    cutGod(eGodType::artemis);
}

void eGodTextures::loadAthena() {
    if(athenaLoaded) return;
    athenaLoaded = true;
    cutGod(eGodType::athena);
}

// His act, images 356 to 603, makes 31 groups of eight; image 355 before it is left out.
void eGodTextures::loadAtlas() {
    if(atlasLoaded) return;
    atlasLoaded = true;
    cutGod(eGodType::atlas);
}

void eGodTextures::loadDemeter() {
    if(demeterLoaded) return;
    demeterLoaded = true;
    cutGod(eGodType::demeter);
}

void eGodTextures::loadDionysus() {
    if(dionysusLoaded) return;
    dionysusLoaded = true;
    cutGod(eGodType::dionysus);
}

void eGodTextures::loadHades() {
    if(hadesLoaded) return;
    hadesLoaded = true;
    cutGod(eGodType::hades);
}

void eGodTextures::loadHephaestus() {
    if(hephaestusLoaded) return;
    hephaestusLoaded = true;
    cutGod(eGodType::hephaestus);
}

void eGodTextures::loadHera() {
    if(heraLoaded) return;
    heraLoaded = true;
    cutGod(eGodType::hera);
}

// Three direction lists and no appear images: walk 1 to 184, run 185 to 368 and fight 369 to 536,
// which make 23, 23 and 21 groups.
void eGodTextures::loadHermes() {
    if(hermesLoaded) return;
    hermesLoaded = true;
    cutGod(eGodType::hermes);
}

void eGodTextures::loadKoralith() {
    if(koralithLoaded) return;
    koralithLoaded = true;
    cutGod(eGodType::koralith);
}

// Images 225 and 394 lie between his ranges and are not cut.
void eGodTextures::loadTesk() {
    if(teskLoaded) return;
    teskLoaded = true;
    cutGod(eGodType::tesk);
}
