/*
 * Turns a sprite set and a group number into the textures to draw, and sends load requests to the
 * loader for that set. eCharacterTextures holds one member per set; its group() picks the member
 * by enum value and passes the number on, and the member answers with an eSpriteGroup that points
 * at its own sprites. The drawing side then asks that group for a direction. Lookups do not load
 * anything, so loadSet() should run for a set before its sprites are expected. An unknown number
 * gives an empty group, not an error.
 */
#include "textures/echaractertextures.h"

// Resolves the group to one collection. The two pointers are alternatives: a group either has one
// collection that serves for every direction, or a list with one collection per direction. Callers
// need not know which kind they hold, but they must handle a null result.
const eTextureCollection* eSpriteGroup::forDirection(int direction) const {
    // The single collection wins before direction is looked at, so even -1 or 99 returns it. The
    // range check below applies to lists only.
    if(collection) return collection;
    // The null test has to come first because the size is read through the pointer. The size is
    // cast to int so that the comparison is signed. With 8 entries, direction 7 passes and 8 gives
    // nullptr; a list that has not been filled gives nullptr for every direction.
    if(!list || direction < 0 || direction >= static_cast<int>(list->size())) return nullptr;
    // The result points at an element inside the list, not at a copy. It stops being valid if the
    // list is destroyed or moves its elements while growing, so fetch it again after a load
    // instead of keeping it.
    return &(*list)[static_cast<size_t>(direction)];
}

// Tells whether forDirection() has anything to return. For a list, false means that at least
// direction 0 works, not that all the directions a caller may want are there.
bool eSpriteGroup::empty() const {
    // Only the presence of the collection counts here; its contents are not examined. A group
    // built on a single collection therefore reports non-empty even before textures have been
    // added to it.
    if(collection) return false;
    // A default group has both pointers null and ends up here, so it counts as empty just like a
    // list without entries.
    return !list || list->empty();
}

// Only die takes the renderer, because it is a single collection. walk is a list of collections
// and is default-initialised here. The other constructors follow the same split: what is built
// from r is returned in the second slot of a group, and the rest in the first.
eBasicCharacterTextures::eBasicCharacterTextures(SDL_Renderer* r) : die(r) {}

// The braces fill eSpriteGroup in field order: list first, then collection. Exactly one of them is
// set for a known number. The pointers refer to members of this object, so a group must not
// outlive the object it came from.
eSpriteGroup eBasicCharacterTextures::group(int i) const {
    switch(i) {
    case 0: return {&walk, nullptr};
    // One death sequence serves all directions: group(1).forDirection(5) returns &die, while
    // group(0).forDirection(5) needs at least six entries in walk.
    case 1: return {nullptr, &die};
    // Numbers outside the cases, negatives included, give a group with two null pointers. A caller
    // can probe with empty() instead of knowing how many groups a type has.
    default: return {};
    }
}

eFightingCharacterTextures::eFightingCharacterTextures(SDL_Renderer* r) : die(r) {}

// Numbers 0 and 1 mean the same as in eBasicCharacterTextures, so code that only walks or dies can
// treat both types alike. The attack is added after them as 2.
eSpriteGroup eFightingCharacterTextures::group(int i) const {
    switch(i) {
    case 0: return {&walk, nullptr};
    case 1: return {nullptr, &die};
    case 2: return {&fight, nullptr};
    default: return {};
    }
}

eWorkerCharacterTextures::eWorkerCharacterTextures(SDL_Renderer* r) : die(r) {}

// The numbers are positions private to each type, not a shared list of actions. Here 2 is carry,
// whereas in eFightingCharacterTextures 2 is fight, so a caller has to know which type backs the
// set it asks for.
eSpriteGroup eWorkerCharacterTextures::group(int i) const {
    switch(i) {
    case 0: return {&walk, nullptr};
    case 1: return {nullptr, &die};
    case 2: return {&carry, nullptr};
    // Work frames are kept per direction, so the direction passed to forDirection() matters here
    // as it does for walking.
    case 3: return {&work, nullptr};
    default: return {};
    }
}

eAnimalCharacterTextures::eAnimalCharacterTextures(SDL_Renderer* r) : die(r) {}

// Same first three groups as eFightingCharacterTextures, with idle added as 3.
// eBullCharacterTextures holds the same four kinds of sprite but swaps the last two numbers.
eSpriteGroup eAnimalCharacterTextures::group(int i) const {
    switch(i) {
    case 0: return {&walk, nullptr};
    case 1: return {nullptr, &die};
    case 2: return {&fight, nullptr};
    case 3: return {&idle, nullptr};
    default: return {};
    }
}

// Three members take the renderer because dying, collecting and grooming are each one collection
// shared by all directions.
eHerderCharacterTextures::eHerderCharacterTextures(SDL_Renderer* r) : die(r), collect(r), groom(r) {}

// Numbers 0 to 2 match eWorkerCharacterTextures, but 3 and 4 differ in kind as well as in meaning:
// they ignore the direction, where the worker's group 3 picks an entry by it.
eSpriteGroup eHerderCharacterTextures::group(int i) const {
    switch(i) {
    case 0: return {&walk, nullptr};
    case 1: return {nullptr, &die};
    case 2: return {&carry, nullptr};
    case 3: return {nullptr, &collect};
    case 4: return {nullptr, &groom};
    default: return {};
    }
}

// All of this type's groups are directional lists, which need no renderer to be constructed. The
// parameter stays so that eCharacterTextures can build this member with r like the others, and the
// cast to void keeps the compiler from warning that it is unused.
eHeroCharacterTextures::eHeroCharacterTextures(SDL_Renderer* r) {
    (void)r;
}

// Uses the numbers of eFightingCharacterTextures, but the storage of die differs.
eSpriteGroup eHeroCharacterTextures::group(int i) const {
    switch(i) {
    case 0: return {&walk, nullptr};
    // Death is directional here. An out-of-range direction gives nullptr, where the types with a
    // single die collection would still return it.
    case 1: return {&die, nullptr};
    case 2: return {&fight, nullptr};
    default: return {};
    }
}

// Only extra is a single collection; run and eightDirections are lists and start without the
// renderer.
eRacingHorseTextures::eRacingHorseTextures(SDL_Renderer* r) : extra(r) {}

// This type has no walk or die group. Number 0 is run and number 1 is a second directional list,
// so the common reading of 1 as death does not hold here.
eSpriteGroup eRacingHorseTextures::group(int i) const {
    switch(i) {
    case 0: return {&run, nullptr};
    case 1: return {&eightDirections, nullptr};
    // Returned for any direction, so a caller that wants a certain image has to choose it inside
    // the collection, not through forDirection().
    case 2: return {nullptr, &extra};
    default: return {};
    }
}

// Each load variant is one collection, so all eleven need the renderer and none of the groups is a
// list.
eTrailerTextures::eTrailerTextures(SDL_Renderer* r) : empty(r), woodSmall(r), woodLarge(r), marbleSmall(r), marbleLarge(r), blackMarbleSmall(r), blackMarbleLarge(r), sculpture(r), empty2(r), marble2(r), blackMarble2(r) {}

// The number selects what the trailer carries, not an action. Since every group is a single
// collection, forDirection() gives the same result whatever direction is passed: group(3) yields
// marbleSmall for direction 0 and for direction 7.
eSpriteGroup eTrailerTextures::group(int i) const {
    switch(i) {
    case 0: return {nullptr, &empty};
    // From 1 to 6 the loads come in small and large pairs, small on the odd number and large on
    // the even one after it: wood 1 and 2, marble 3 and 4, black marble 5 and 6.
    case 1: return {nullptr, &woodSmall};
    case 2: return {nullptr, &woodLarge};
    case 3: return {nullptr, &marbleSmall};
    case 4: return {nullptr, &marbleLarge};
    case 5: return {nullptr, &blackMarbleSmall};
    case 6: return {nullptr, &blackMarbleLarge};
    case 7: return {nullptr, &sculpture};
    // The second series is numbered after sculpture and has three entries, without wood or size
    // variants. There is no fixed offset from the first series: empty goes from 0 to 8, while
    // marble2 is 9 and marbleSmall is 3.
    case 8: return {nullptr, &empty2};
    case 9: return {nullptr, &marble2};
    case 10: return {nullptr, &blackMarble2};
    default: return {};
    }
}

eTowerArcherCharacterTextures::eTowerArcherCharacterTextures(SDL_Renderer* r) : die(r) {}

// Same numbering as eAnimalCharacterTextures: attack is 2 and idle is 3.
eSpriteGroup eTowerArcherCharacterTextures::group(int i) const {
    switch(i) {
    case 0: return {&walk, nullptr};
    case 1: return {nullptr, &die};
    case 2: return {&fight, nullptr};
    case 3: return {&idle, nullptr};
    default: return {};
    }
}

eRockThrowerCharacterTextures::eRockThrowerCharacterTextures(SDL_Renderer* r) : die(r) {}

// Both attacks are directional lists with numbers of their own, 2 for fight and 3 for rangedFight.
// Code written for eTowerArcherCharacterTextures would read 3 as idle.
eSpriteGroup eRockThrowerCharacterTextures::group(int i) const {
    switch(i) {
    case 0: return {&walk, nullptr};
    case 1: return {nullptr, &die};
    case 2: return {&fight, nullptr};
    case 3: return {&rangedFight, nullptr};
    default: return {};
    }
}

eGrowerCharacterTextures::eGrowerCharacterTextures(SDL_Renderer* r) : die(r) {}

// Two crops share one type. Tending uses 2 and 3 and harvesting 4 and 5, with the vine first each
// time, so the harvest group of a crop is its tend group plus 2: olive tree goes from 3 to 5. Keep
// that order if groups are added.
eSpriteGroup eGrowerCharacterTextures::group(int i) const {
    switch(i) {
    case 0: return {&walk, nullptr};
    case 1: return {nullptr, &die};
    case 2: return {&tendVine, nullptr};
    case 3: return {&tendOliveTree, nullptr};
    case 4: return {&harvestVine, nullptr};
    case 5: return {&harvestOliveTree, nullptr};
    default: return {};
    }
}

eOrangeTenderCharacterTextures::eOrangeTenderCharacterTextures(SDL_Renderer* r) : die(r) {}

// With a single crop the pairs of eGrowerCharacterTextures shrink to one number each. Harvest is 3
// here, but 3 on a grower is tending the olive tree.
eSpriteGroup eOrangeTenderCharacterTextures::group(int i) const {
    switch(i) {
    case 0: return {&walk, nullptr};
    case 1: return {nullptr, &die};
    case 2: return {&tend, nullptr};
    case 3: return {&harvest, nullptr};
    default: return {};
    }
}

// The unloaded cart is the only single collection; the lists for the goods are built without the
// renderer.
eCartTextures::eCartTextures(SDL_Renderer* r) : empty(r) {}

// As with the trailer, the number stands for the cargo. It mixes both kinds of group: group(0)
// ignores the direction, while group(7).forDirection(3) returns the fourth entry of wheat, or
// nullptr if fewer than four exist.
eSpriteGroup eCartTextures::group(int i) const {
    switch(i) {
    case 0: return {nullptr, &empty};
    // Numbers 1 to 14 are directional lists, one per good. Oranges and orichalc are not among
    // them; they are separate sprite sets that eCharacterTextures::group() answers directly.
    case 1: return {&urchin, nullptr};
    case 2: return {&fish, nullptr};
    case 3: return {&meat, nullptr};
    case 4: return {&cheese, nullptr};
    case 5: return {&carrots, nullptr};
    case 6: return {&onions, nullptr};
    case 7: return {&wheat, nullptr};
    case 8: return {&bronze, nullptr};
    case 9: return {&grapes, nullptr};
    case 10: return {&olives, nullptr};
    case 11: return {&fleece, nullptr};
    case 12: return {&armor, nullptr};
    case 13: return {&oliveOil, nullptr};
    case 14: return {&wine, nullptr};
    default: return {};
    }
}

// The standing boat is one collection for all directions, while its other states are lists.
eFishingBoatCharacterTextures::eFishingBoatCharacterTextures(SDL_Renderer* r) : stand(r) {}

// Boats put standing at 0 and move walking to 1, so the land character numbering must not be used
// for them: 0 is not movement and 1 is not death.
eSpriteGroup eFishingBoatCharacterTextures::group(int i) const {
    switch(i) {
    case 0: return {nullptr, &stand};
    case 1: return {&walk, nullptr};
    case 2: return {&fishing, nullptr};
    // Death follows fishing as 3. In eBoatCharacterTextures, which has no fishing group, it is 2.
    case 3: return {&die, nullptr};
    default: return {};
    }
}

eUrchinGathererCharacterTextures::eUrchinGathererCharacterTextures(SDL_Renderer* r) : die(r) {}

// The numbers follow the job from walking through gathering and carrying to depositing, and death
// comes last as 4 instead of 1. Death is also the only group that ignores the direction.
eSpriteGroup eUrchinGathererCharacterTextures::group(int i) const {
    switch(i) {
    case 0: return {&walk, nullptr};
    case 1: return {&gather, nullptr};
    case 2: return {&carry, nullptr};
    case 3: return {&deposit, nullptr};
    case 4: return {nullptr, &die};
    default: return {};
    }
}

eBoatCharacterTextures::eBoatCharacterTextures(SDL_Renderer* r) : stand(r) {}

// Shares 0 and 1 with eFishingBoatCharacterTextures, then differs: 2 is death here but fishing
// there.
eSpriteGroup eBoatCharacterTextures::group(int i) const {
    switch(i) {
    case 0: return {nullptr, &stand};
    case 1: return {&walk, nullptr};
    case 2: return {&die, nullptr};
    default: return {};
    }
}

// As with the heroes, all four groups are lists, so the renderer has no use here and is accepted
// only to match the other constructors.
eMonsterCharacterTextures::eMonsterCharacterTextures(SDL_Renderer* r) {
    (void)r;
}

// Same numbers as eRockThrowerCharacterTextures, but with a directional death, so group(1) comes
// up empty until die has entries.
eSpriteGroup eMonsterCharacterTextures::group(int i) const {
    switch(i) {
    case 0: return {&walk, nullptr};
    case 1: return {&die, nullptr};
    case 2: return {&fight, nullptr};
    case 3: return {&rangedFight, nullptr};
    default: return {};
    }
}

eWaterMonsterCharacterTextures::eWaterMonsterCharacterTextures(SDL_Renderer* r) : die(r) {}

// Numbered like eMonsterCharacterTextures; only death differs, being one collection for all
// directions. Callers that go through forDirection() can treat the two types alike.
eSpriteGroup eWaterMonsterCharacterTextures::group(int i) const {
    switch(i) {
    case 0: return {&walk, nullptr};
    case 1: return {nullptr, &die};
    case 2: return {&fight, nullptr};
    case 3: return {&rangedFight, nullptr};
    default: return {};
    }
}

eBullCharacterTextures::eBullCharacterTextures(SDL_Renderer* r) : die(r) {}

// Idle comes before fight, the reverse of eAnimalCharacterTextures. Passing an animal's number for
// fighting, 2, would show the bull idling.
eSpriteGroup eBullCharacterTextures::group(int i) const {
    switch(i) {
    case 0: return {&walk, nullptr};
    case 1: return {nullptr, &die};
    case 2: return {&idle, nullptr};
    case 3: return {&fight, nullptr};
    default: return {};
    }
}

// Walking, fighting and dying are all directional lists, so nothing is built from the renderer.
eTriremeOverlayTextures::eTriremeOverlayTextures(SDL_Renderer* r) {
    (void)r;
}

// Fight is 1 and death is 2, the other way round from eHeroCharacterTextures, and there is no
// standing group as the boats have.
eSpriteGroup eTriremeOverlayTextures::group(int i) const {
    switch(i) {
    case 0: return {&walk, nullptr};
    case 1: return {&fight, nullptr};
    case 2: return {&die, nullptr};
    default: return {};
    }
}

// Rods and both kinds of tops are single collections; flags is a list and is left out.
eBannerTextures::eBannerTextures(SDL_Renderer* r) : rods(r), tops(r), koralithTops(r) {}

// The numbers name the parts of a banner, not actions, so drawing a whole one takes several
// lookups.
eSpriteGroup eBannerTextures::group(int i) const {
    switch(i) {
    case 0: return {nullptr, &rods};
    // The only list in this type. The value given to forDirection() is simply an index into flags,
    // and one past the end gives nullptr.
    case 1: return {&flags, nullptr};
    case 2: return {nullptr, &tops};
    case 3: return {nullptr, &koralithTops};
    default: return {};
    }
}

// Being static, this one hook is shared by all eCharacterTextures objects, and the object passed
// as the first argument tells them apart. It starts as null, meaning that nobody is listening, so
// code that calls through it has to test it first.
void (*eCharacterTextures::sheetLoadObserver)(const eCharacterTextures&, const char*) = nullptr;

// Stores the tile size and renderer and builds the members; it calls no loader, so the cost of
// loading is put off to loadSet(). orangesCart, orichalcCart and chariot are not in the list
// because they are bare directional lists without a wrapper type and need no renderer. C++
// initialises members in the order the class declares them, whatever the order written here. A new
// set with a wrapper type needs an entry here as well as a case in both group() and loadSet().
eCharacterTextures::eCharacterTextures(int tileW, int tileH, SDL_Renderer* r)
    : tileWidth(tileW),
      tileHeight(tileH),
      renderer(r),
      peddler(r),
      actor(r),
      taxCollector(r),
      waterDistributor(r),
      watchman(r),
      fireFighter(r),
      healer(r),
      gymnast(r),
      competitor(r),
      philosopher(r),
      ox(r),
      oxHandler(r),
      trailer(r),
      marbleMiner(r),
      silverMiner(r),
      bronzeMiner(r),
      orichalcMiner(r),
      lumberjack(r),
      artisan(r),
      hunter(r),
      deerHunter(r),
      shepherd(r),
      goatherd(r),
      foodVendor(r),
      fleeceVendor(r),
      oilVendor(r),
      wineVendor(r),
      armsVendor(r),
      horseVendor(r),
      grower(r),
      boar(r),
      deer(r),
      wolf(r),
      cattle1(r),
      cattle2(r),
      cattle3(r),
      bull(r),
      butcher(r),
      goat(r),
      nudeSheep(r),
      fleecedSheep(r),
      horse(r),
      settlers1(r),
      settlers2(r),
      transporter(r),
      cart(r),
      orangeTender(r),
      archer(r),
      koralithTowerArcher(r),
      rockThrower(r),
      hoplite(r),
      horseman(r),
      hopliteKoralith(r),
      chariotKoralith(r),
      archerKoralith(r),
      greekRockThrower(r),
      greekHoplite(r),
      greekHorseman(r),
      amazonSpear(r),
      amazonArcher(r),
      trojanHoplite(r),
      trojanSpearthrower(r),
      trojanHorseman(r),
      centaurHorseman(r),
      centaurArcher(r),
      egyptianHoplite(r),
      egyptianChariot(r),
      egyptianArcher(r),
      mayanHoplite(r),
      mayanArcher(r),
      phoenicianHorseman(r),
      phoenicianArcher(r),
      oceanidHoplite(r),
      oceanidSpearthrower(r),
      persianHoplite(r),
      persianHorseman(r),
      persianArcher(r),
      atlanteanHoplite(r),
      atlanteanChariot(r),
      atlanteanArcher(r),
      aresWarrior(r),
      banners(r),
      trader(r),
      donkey(r),
      porter(r),
      fishingBoat(r),
      urchinGatherer(r),
      tradeBoat(r),
      trireme(r),
      triremeOverlay(r),
      enemyBoat(r),
      disgruntled(r),
      sick(r),
      homeless(r),
      calydonianBoar(r),
      cerberus(r),
      chimera(r),
      cyclops(r),
      dragon(r),
      echidna(r),
      harpie(r),
      hector(r),
      hydra(r),
      kraken(r),
      maenads(r),
      medusa(r),
      minotaur(r),
      scylla(r),
      sphinx(r),
      talos(r),
      satyr(r),
      achilles(r),
      atalanta(r),
      bellerophon(r),
      heracles(r),
      jason(r),
      odysseus(r),
      perseus(r),
      theseus(r),
      scholar(r),
      astronomer(r),
      inventor(r),
      curator(r),
      chariotVendorCharacter(r),
      elephant(r),
      eliteCitizen(r),
      hippodromeHorse1(r),
      hippodromeHorse2(r),
      hippodromeHorse3(r),
      hippodromeHorse4(r) {}

// Finds the member for the set and lets it interpret i, so the same number can mean different
// things for different sets. The method is const and does not trigger a load: for a set that was
// never loaded, a directional group may well be empty. The switch has no default, which lets
// compilers that check enum switches warn when a new enumerator has no case.
eSpriteGroup eCharacterTextures::group(eCharacterSpriteSet set, int i) const {
    switch(set) {
    case eCharacterSpriteSet::peddler: return peddler.group(i);
    case eCharacterSpriteSet::actor: return actor.group(i);
    case eCharacterSpriteSet::taxCollector: return taxCollector.group(i);
    case eCharacterSpriteSet::waterDistributor: return waterDistributor.group(i);
    case eCharacterSpriteSet::watchman: return watchman.group(i);
    case eCharacterSpriteSet::fireFighter: return fireFighter.group(i);
    case eCharacterSpriteSet::healer: return healer.group(i);
    case eCharacterSpriteSet::gymnast: return gymnast.group(i);
    case eCharacterSpriteSet::competitor: return competitor.group(i);
    case eCharacterSpriteSet::philosopher: return philosopher.group(i);
    case eCharacterSpriteSet::ox: return ox.group(i);
    case eCharacterSpriteSet::oxHandler: return oxHandler.group(i);
    case eCharacterSpriteSet::trailer: return trailer.group(i);
    case eCharacterSpriteSet::marbleMiner: return marbleMiner.group(i);
    case eCharacterSpriteSet::silverMiner: return silverMiner.group(i);
    case eCharacterSpriteSet::bronzeMiner: return bronzeMiner.group(i);
    case eCharacterSpriteSet::orichalcMiner: return orichalcMiner.group(i);
    case eCharacterSpriteSet::lumberjack: return lumberjack.group(i);
    case eCharacterSpriteSet::artisan: return artisan.group(i);
    case eCharacterSpriteSet::hunter: return hunter.group(i);
    case eCharacterSpriteSet::deerHunter: return deerHunter.group(i);
    case eCharacterSpriteSet::shepherd: return shepherd.group(i);
    case eCharacterSpriteSet::goatherd: return goatherd.group(i);
    case eCharacterSpriteSet::foodVendor: return foodVendor.group(i);
    case eCharacterSpriteSet::fleeceVendor: return fleeceVendor.group(i);
    case eCharacterSpriteSet::oilVendor: return oilVendor.group(i);
    case eCharacterSpriteSet::wineVendor: return wineVendor.group(i);
    case eCharacterSpriteSet::armsVendor: return armsVendor.group(i);
    case eCharacterSpriteSet::horseVendor: return horseVendor.group(i);
    case eCharacterSpriteSet::grower: return grower.group(i);
    case eCharacterSpriteSet::boar: return boar.group(i);
    case eCharacterSpriteSet::deer: return deer.group(i);
    case eCharacterSpriteSet::wolf: return wolf.group(i);
    case eCharacterSpriteSet::cattle1: return cattle1.group(i);
    case eCharacterSpriteSet::cattle2: return cattle2.group(i);
    case eCharacterSpriteSet::cattle3: return cattle3.group(i);
    case eCharacterSpriteSet::bull: return bull.group(i);
    case eCharacterSpriteSet::butcher: return butcher.group(i);
    case eCharacterSpriteSet::goat: return goat.group(i);
    case eCharacterSpriteSet::nudeSheep: return nudeSheep.group(i);
    case eCharacterSpriteSet::fleecedSheep: return fleecedSheep.group(i);
    case eCharacterSpriteSet::horse: return horse.group(i);
    case eCharacterSpriteSet::settlers1: return settlers1.group(i);
    case eCharacterSpriteSet::settlers2: return settlers2.group(i);
    case eCharacterSpriteSet::transporter: return transporter.group(i);
    case eCharacterSpriteSet::cart: return cart.group(i);
    // A bare list has no group() of its own, so the range check is done here: 0 is the only group
    // and any other number gives an empty one. Cargo numbers of the ordinary cart do not apply, so
    // group(orangesCart, 1) is empty although group 1 exists on cart.
    case eCharacterSpriteSet::orangesCart: return i == 0 ? eSpriteGroup{&orangesCart, nullptr} : eSpriteGroup{};
    case eCharacterSpriteSet::orichalcCart: return i == 0 ? eSpriteGroup{&orichalcCart, nullptr} : eSpriteGroup{};
    case eCharacterSpriteSet::orangeTender: return orangeTender.group(i);
    case eCharacterSpriteSet::archer: return archer.group(i);
    case eCharacterSpriteSet::koralithTowerArcher: return koralithTowerArcher.group(i);
    case eCharacterSpriteSet::rockThrower: return rockThrower.group(i);
    case eCharacterSpriteSet::hoplite: return hoplite.group(i);
    case eCharacterSpriteSet::horseman: return horseman.group(i);
    case eCharacterSpriteSet::hopliteKoralith: return hopliteKoralith.group(i);
    case eCharacterSpriteSet::chariotKoralith: return chariotKoralith.group(i);
    case eCharacterSpriteSet::archerKoralith: return archerKoralith.group(i);
    case eCharacterSpriteSet::greekRockThrower: return greekRockThrower.group(i);
    case eCharacterSpriteSet::greekHoplite: return greekHoplite.group(i);
    case eCharacterSpriteSet::greekHorseman: return greekHorseman.group(i);
    case eCharacterSpriteSet::amazonSpear: return amazonSpear.group(i);
    case eCharacterSpriteSet::amazonArcher: return amazonArcher.group(i);
    case eCharacterSpriteSet::trojanHoplite: return trojanHoplite.group(i);
    case eCharacterSpriteSet::trojanSpearthrower: return trojanSpearthrower.group(i);
    case eCharacterSpriteSet::trojanHorseman: return trojanHorseman.group(i);
    case eCharacterSpriteSet::centaurHorseman: return centaurHorseman.group(i);
    case eCharacterSpriteSet::centaurArcher: return centaurArcher.group(i);
    case eCharacterSpriteSet::egyptianHoplite: return egyptianHoplite.group(i);
    case eCharacterSpriteSet::egyptianChariot: return egyptianChariot.group(i);
    case eCharacterSpriteSet::egyptianArcher: return egyptianArcher.group(i);
    case eCharacterSpriteSet::mayanHoplite: return mayanHoplite.group(i);
    case eCharacterSpriteSet::mayanArcher: return mayanArcher.group(i);
    case eCharacterSpriteSet::phoenicianHorseman: return phoenicianHorseman.group(i);
    case eCharacterSpriteSet::phoenicianArcher: return phoenicianArcher.group(i);
    case eCharacterSpriteSet::oceanidHoplite: return oceanidHoplite.group(i);
    case eCharacterSpriteSet::oceanidSpearthrower: return oceanidSpearthrower.group(i);
    case eCharacterSpriteSet::persianHoplite: return persianHoplite.group(i);
    case eCharacterSpriteSet::persianHorseman: return persianHorseman.group(i);
    case eCharacterSpriteSet::persianArcher: return persianArcher.group(i);
    case eCharacterSpriteSet::atlanteanHoplite: return atlanteanHoplite.group(i);
    case eCharacterSpriteSet::atlanteanChariot: return atlanteanChariot.group(i);
    case eCharacterSpriteSet::atlanteanArcher: return atlanteanArcher.group(i);
    case eCharacterSpriteSet::aresWarrior: return aresWarrior.group(i);
    case eCharacterSpriteSet::banners: return banners.group(i);
    case eCharacterSpriteSet::trader: return trader.group(i);
    case eCharacterSpriteSet::donkey: return donkey.group(i);
    case eCharacterSpriteSet::porter: return porter.group(i);
    case eCharacterSpriteSet::fishingBoat: return fishingBoat.group(i);
    case eCharacterSpriteSet::urchinGatherer: return urchinGatherer.group(i);
    case eCharacterSpriteSet::tradeBoat: return tradeBoat.group(i);
    case eCharacterSpriteSet::trireme: return trireme.group(i);
    case eCharacterSpriteSet::triremeOverlay: return triremeOverlay.group(i);
    case eCharacterSpriteSet::enemyBoat: return enemyBoat.group(i);
    case eCharacterSpriteSet::disgruntled: return disgruntled.group(i);
    case eCharacterSpriteSet::sick: return sick.group(i);
    case eCharacterSpriteSet::homeless: return homeless.group(i);
    case eCharacterSpriteSet::calydonianBoar: return calydonianBoar.group(i);
    case eCharacterSpriteSet::cerberus: return cerberus.group(i);
    case eCharacterSpriteSet::chimera: return chimera.group(i);
    case eCharacterSpriteSet::cyclops: return cyclops.group(i);
    case eCharacterSpriteSet::dragon: return dragon.group(i);
    case eCharacterSpriteSet::echidna: return echidna.group(i);
    case eCharacterSpriteSet::harpie: return harpie.group(i);
    case eCharacterSpriteSet::hector: return hector.group(i);
    case eCharacterSpriteSet::hydra: return hydra.group(i);
    case eCharacterSpriteSet::kraken: return kraken.group(i);
    case eCharacterSpriteSet::maenads: return maenads.group(i);
    case eCharacterSpriteSet::medusa: return medusa.group(i);
    case eCharacterSpriteSet::minotaur: return minotaur.group(i);
    case eCharacterSpriteSet::scylla: return scylla.group(i);
    case eCharacterSpriteSet::sphinx: return sphinx.group(i);
    case eCharacterSpriteSet::talos: return talos.group(i);
    case eCharacterSpriteSet::satyr: return satyr.group(i);
    case eCharacterSpriteSet::achilles: return achilles.group(i);
    case eCharacterSpriteSet::atalanta: return atalanta.group(i);
    case eCharacterSpriteSet::bellerophon: return bellerophon.group(i);
    case eCharacterSpriteSet::heracles: return heracles.group(i);
    case eCharacterSpriteSet::jason: return jason.group(i);
    case eCharacterSpriteSet::odysseus: return odysseus.group(i);
    case eCharacterSpriteSet::perseus: return perseus.group(i);
    case eCharacterSpriteSet::theseus: return theseus.group(i);
    case eCharacterSpriteSet::scholar: return scholar.group(i);
    case eCharacterSpriteSet::astronomer: return astronomer.group(i);
    case eCharacterSpriteSet::inventor: return inventor.group(i);
    case eCharacterSpriteSet::curator: return curator.group(i);
    case eCharacterSpriteSet::chariotVendorCharacter: return chariotVendorCharacter.group(i);
    // The third bare list, handled like the two special carts. It is a set apart from
    // chariotVendorCharacter, which is the person and has groups of its own.
    case eCharacterSpriteSet::chariot: return i == 0 ? eSpriteGroup{&chariot, nullptr} : eSpriteGroup{};
    case eCharacterSpriteSet::elephant: return elephant.group(i);
    case eCharacterSpriteSet::eliteCitizen: return eliteCitizen.group(i);
    case eCharacterSpriteSet::hippodromeHorse1: return hippodromeHorse1.group(i);
    case eCharacterSpriteSet::hippodromeHorse2: return hippodromeHorse2.group(i);
    case eCharacterSpriteSet::hippodromeHorse3: return hippodromeHorse3.group(i);
    case eCharacterSpriteSet::hippodromeHorse4: return hippodromeHorse4.group(i);
    // none is listed so that the switch covers it explicitly. It leaves the switch and shares the
    // empty result below.
    case eCharacterSpriteSet::none: break;
    }
    // Also reached if set holds a value that matches no enumerator, for instance after a cast from
    // an integer, so the function returns a usable group in that case too.
    return {};
}

// Runs the loader for one set. No record of past calls is kept here: asking twice calls the loader
// twice, so any skipping of repeated work has to happen inside the loader. Pointers taken from
// forDirection() earlier should be fetched again afterwards, as loading may change the lists. As
// in group(), there is no default, and a value without a case does nothing.
void eCharacterTextures::loadSet(eCharacterSpriteSet set) {
    switch(set) {
    case eCharacterSpriteSet::peddler: loadPeddler(); return;
    case eCharacterSpriteSet::actor: loadActor(); return;
    case eCharacterSpriteSet::taxCollector: loadTaxCollector(); return;
    case eCharacterSpriteSet::waterDistributor: loadWaterDistributor(); return;
    case eCharacterSpriteSet::watchman: loadWatchman(); return;
    case eCharacterSpriteSet::fireFighter: loadFireFighter(); return;
    case eCharacterSpriteSet::healer: loadHealer(); return;
    case eCharacterSpriteSet::gymnast: loadGymnast(); return;
    case eCharacterSpriteSet::competitor: loadCompetitor(); return;
    case eCharacterSpriteSet::philosopher: loadPhilosopher(); return;
    case eCharacterSpriteSet::ox: loadOx(); return;
    case eCharacterSpriteSet::oxHandler: loadOxHandler(); return;
    case eCharacterSpriteSet::trailer: loadTrailer(); return;
    case eCharacterSpriteSet::marbleMiner: loadMarbleMiner(); return;
    case eCharacterSpriteSet::silverMiner: loadSilverMiner(); return;
    case eCharacterSpriteSet::bronzeMiner: loadBronzeMiner(); return;
    case eCharacterSpriteSet::orichalcMiner: loadOrichalcMiner(); return;
    case eCharacterSpriteSet::lumberjack: loadLumberjack(); return;
    case eCharacterSpriteSet::artisan: loadArtisan(); return;
    case eCharacterSpriteSet::hunter: loadHunter(); return;
    case eCharacterSpriteSet::deerHunter: loadDeerHunter(); return;
    case eCharacterSpriteSet::shepherd: loadShepherd(); return;
    case eCharacterSpriteSet::goatherd: loadGoatherd(); return;
    case eCharacterSpriteSet::foodVendor: loadFoodVendor(); return;
    case eCharacterSpriteSet::fleeceVendor: loadFleeceVendor(); return;
    case eCharacterSpriteSet::oilVendor: loadOilVendor(); return;
    case eCharacterSpriteSet::wineVendor: loadWineVendor(); return;
    case eCharacterSpriteSet::armsVendor: loadArmsVendor(); return;
    case eCharacterSpriteSet::horseVendor: loadHorseVendor(); return;
    case eCharacterSpriteSet::grower: loadGrower(); return;
    case eCharacterSpriteSet::boar: loadBoar(); return;
    case eCharacterSpriteSet::deer: loadDeer(); return;
    case eCharacterSpriteSet::wolf: loadWolf(); return;
    case eCharacterSpriteSet::cattle1: loadCattle1(); return;
    // The three cattle sets go through one loader, so a request for cattle2 or cattle3 runs
    // loadCattle1(). Whatever these two sets need has to be filled there, because loadSet() has no
    // other route to them. group() still keeps the three apart.
    case eCharacterSpriteSet::cattle2: loadCattle1(); return;
    case eCharacterSpriteSet::cattle3: loadCattle1(); return;
    case eCharacterSpriteSet::bull: loadBull(); return;
    case eCharacterSpriteSet::butcher: loadButcher(); return;
    case eCharacterSpriteSet::goat: loadGoat(); return;
    // Both sheep sets share the loader named after the fleeced one, so a change to
    // loadFleecedSheep() affects nudeSheep as well.
    case eCharacterSpriteSet::nudeSheep: loadFleecedSheep(); return;
    case eCharacterSpriteSet::fleecedSheep: loadFleecedSheep(); return;
    case eCharacterSpriteSet::horse: loadHorse(); return;
    case eCharacterSpriteSet::settlers1: loadSettlers1(); return;
    // Shares the loader of settlers1. Loading both sets in turn calls it twice.
    case eCharacterSpriteSet::settlers2: loadSettlers1(); return;
    case eCharacterSpriteSet::transporter: loadTransporter(); return;
    case eCharacterSpriteSet::cart: loadCart(); return;
    // The special carts have loaders of their own; loading cart does not go through them, so each
    // must be requested separately.
    case eCharacterSpriteSet::orangesCart: loadOrangesCart(); return;
    case eCharacterSpriteSet::orichalcCart: loadOrichalcCart(); return;
    case eCharacterSpriteSet::orangeTender: loadOrangeTender(); return;
    case eCharacterSpriteSet::archer: loadArcher(); return;
    case eCharacterSpriteSet::koralithTowerArcher: loadKoralithTowerArcher(); return;
    case eCharacterSpriteSet::rockThrower: loadRockThrower(); return;
    case eCharacterSpriteSet::hoplite: loadHoplite(); return;
    case eCharacterSpriteSet::horseman: loadHorseman(); return;
    case eCharacterSpriteSet::hopliteKoralith: loadHopliteKoralith(); return;
    case eCharacterSpriteSet::chariotKoralith: loadChariotKoralith(); return;
    case eCharacterSpriteSet::archerKoralith: loadArcherKoralith(); return;
    case eCharacterSpriteSet::greekRockThrower: loadGreekRockThrower(); return;
    case eCharacterSpriteSet::greekHoplite: loadGreekHoplite(); return;
    case eCharacterSpriteSet::greekHorseman: loadGreekHorseman(); return;
    case eCharacterSpriteSet::amazonSpear: loadAmazonSpear(); return;
    case eCharacterSpriteSet::amazonArcher: loadAmazonArcher(); return;
    case eCharacterSpriteSet::trojanHoplite: loadTrojanHoplite(); return;
    case eCharacterSpriteSet::trojanSpearthrower: loadTrojanSpearthrower(); return;
    case eCharacterSpriteSet::trojanHorseman: loadTrojanHorseman(); return;
    case eCharacterSpriteSet::centaurHorseman: loadCentaurHorseman(); return;
    case eCharacterSpriteSet::centaurArcher: loadCentaurArcher(); return;
    case eCharacterSpriteSet::egyptianHoplite: loadEgyptianHoplite(); return;
    case eCharacterSpriteSet::egyptianChariot: loadEgyptianChariot(); return;
    case eCharacterSpriteSet::egyptianArcher: loadEgyptianArcher(); return;
    case eCharacterSpriteSet::mayanHoplite: loadMayanHoplite(); return;
    case eCharacterSpriteSet::mayanArcher: loadMayanArcher(); return;
    case eCharacterSpriteSet::phoenicianHorseman: loadPhoenicianHorseman(); return;
    case eCharacterSpriteSet::phoenicianArcher: loadPhoenicianArcher(); return;
    case eCharacterSpriteSet::oceanidHoplite: loadOceanidHoplite(); return;
    case eCharacterSpriteSet::oceanidSpearthrower: loadOceanidSpearthrower(); return;
    case eCharacterSpriteSet::persianHoplite: loadPersianHoplite(); return;
    case eCharacterSpriteSet::persianHorseman: loadPersianHorseman(); return;
    case eCharacterSpriteSet::persianArcher: loadPersianArcher(); return;
    case eCharacterSpriteSet::atlanteanHoplite: loadAtlanteanHoplite(); return;
    case eCharacterSpriteSet::atlanteanChariot: loadAtlanteanChariot(); return;
    case eCharacterSpriteSet::atlanteanArcher: loadAtlanteanArcher(); return;
    case eCharacterSpriteSet::aresWarrior: loadAresWarrior(); return;
    case eCharacterSpriteSet::banners: loadBanners(); return;
    case eCharacterSpriteSet::trader: loadTrader(); return;
    case eCharacterSpriteSet::donkey: loadDonkey(); return;
    case eCharacterSpriteSet::porter: loadPorter(); return;
    case eCharacterSpriteSet::fishingBoat: loadFishingBoat(); return;
    case eCharacterSpriteSet::urchinGatherer: loadUrchinGatherer(); return;
    case eCharacterSpriteSet::tradeBoat: loadTradeBoat(); return;
    case eCharacterSpriteSet::trireme: loadTrireme(); return;
    case eCharacterSpriteSet::triremeOverlay: loadTriremeOverlay(); return;
    case eCharacterSpriteSet::enemyBoat: loadEnemyBoat(); return;
    case eCharacterSpriteSet::disgruntled: loadDisgruntled(); return;
    case eCharacterSpriteSet::sick: loadSick(); return;
    case eCharacterSpriteSet::homeless: loadHomeless(); return;
    case eCharacterSpriteSet::calydonianBoar: loadCalydonianBoar(); return;
    case eCharacterSpriteSet::cerberus: loadCerberus(); return;
    case eCharacterSpriteSet::chimera: loadChimera(); return;
    case eCharacterSpriteSet::cyclops: loadCyclops(); return;
    case eCharacterSpriteSet::dragon: loadDragon(); return;
    case eCharacterSpriteSet::echidna: loadEchidna(); return;
    case eCharacterSpriteSet::harpie: loadHarpie(); return;
    case eCharacterSpriteSet::hector: loadHector(); return;
    case eCharacterSpriteSet::hydra: loadHydra(); return;
    case eCharacterSpriteSet::kraken: loadKraken(); return;
    case eCharacterSpriteSet::maenads: loadMaenads(); return;
    case eCharacterSpriteSet::medusa: loadMedusa(); return;
    case eCharacterSpriteSet::minotaur: loadMinotaur(); return;
    case eCharacterSpriteSet::scylla: loadScylla(); return;
    case eCharacterSpriteSet::sphinx: loadSphinx(); return;
    case eCharacterSpriteSet::talos: loadTalos(); return;
    case eCharacterSpriteSet::satyr: loadSatyr(); return;
    case eCharacterSpriteSet::achilles: loadAchilles(); return;
    case eCharacterSpriteSet::atalanta: loadAtalanta(); return;
    case eCharacterSpriteSet::bellerophon: loadBellerophon(); return;
    case eCharacterSpriteSet::heracles: loadHeracles(); return;
    case eCharacterSpriteSet::jason: loadJason(); return;
    case eCharacterSpriteSet::odysseus: loadOdysseus(); return;
    case eCharacterSpriteSet::perseus: loadPerseus(); return;
    case eCharacterSpriteSet::theseus: loadTheseus(); return;
    case eCharacterSpriteSet::scholar: loadScholar(); return;
    case eCharacterSpriteSet::astronomer: loadAstronomer(); return;
    case eCharacterSpriteSet::inventor: loadInventor(); return;
    case eCharacterSpriteSet::curator: loadCurator(); return;
    case eCharacterSpriteSet::chariotVendorCharacter: loadChariotVendorCharacter(); return;
    case eCharacterSpriteSet::chariot: loadChariot(); return;
    case eCharacterSpriteSet::elephant: loadElephant(); return;
    case eCharacterSpriteSet::eliteCitizen: loadEliteCitizen(); return;
    case eCharacterSpriteSet::hippodromeHorse1: loadHippodromeHorse1(); return;
    // All four racing horses use the loader of the first. Requesting any one of them is the same
    // call, while group() returns sprites from the separate member for each horse.
    case eCharacterSpriteSet::hippodromeHorse2: loadHippodromeHorse1(); return;
    case eCharacterSpriteSet::hippodromeHorse3: loadHippodromeHorse1(); return;
    case eCharacterSpriteSet::hippodromeHorse4: loadHippodromeHorse1(); return;
    // Nothing to load, so callers may pass the value of a character without sprites and need no
    // check beforehand.
    case eCharacterSpriteSet::none: return;
    }
}

