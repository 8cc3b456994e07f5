/*
 * Holds the sprites of the characters for one tile size and hands them out in one uniform form, so
 * a caller can ask by set, place and direction without knowing which record type stands behind a
 * character. The container starts with its sets bound to a renderer but unfilled. A loader, run
 * directly or through loadSet, fills the sets of its sheets and raises a flag that makes later
 * runs do nothing. The const group call does not load, so loadSet has to come first. It returns an
 * eSpriteGroup that points into the container, and forDirection then picks one collection from it,
 * so the container must outlive both results.
 */
#pragma once

#include <vector>

#include "textures/echaracterspriteset.h"
#include "textures/etexturecollection.h"

// A forward declaration is enough because only pointers to the renderer appear here. A source file
// that calls SDL with it needs the SDL header itself.
struct SDL_Renderer;

// One group of a character sprite set: a list of collections (in a direction
// list, entry d is what is seen in direction d) or one collection. Both are
// null when the set has no group at that place.
struct eSpriteGroup {
    // Points at the vector inside a record, not at a copy, so entries a loader adds later are seen
    // through it. A pointer got from forDirection is more fragile: it addresses one entry and goes
    // stale when the vector reallocates. With 8 entries, directions 0 to 7 give an entry, while -1
    // and 8 give none.
    const std::vector<eTextureCollection>* list = nullptr;
    // Set for places that hold one collection instead of a list. Such a group does not count as
    // empty even before its loader has run: on a fresh fighting set, group(0) has an empty list
    // and reports empty, but group(1), the single die collection, does not. Test a list place to
    // learn whether a set has been filled.
    const eTextureCollection* collection = nullptr;

    // The list's entry of the direction (none for a direction outside the
    // list), or the single collection whatever the direction.
    const eTextureCollection* forDirection(int direction) const;
    // A list holding no collection, or no group at all.
    bool empty() const;
};

// The sprite set records: plain structures whose collections are bound to
// the container's renderer and whose lists start empty. group(i) is the
// member at place i of the record (0 is the first member).

struct eBasicCharacterTextures {
    // Being the only declared constructor, it leaves the record without a default one, so a
    // container must name the record in its initialiser list and pass the renderer. The explicit
    // keyword stops a bare renderer pointer from turning into a sprite set by itself.
    explicit eBasicCharacterTextures(SDL_Renderer* r);
    // The result points at the members of this very record. It must not be kept past the record's
    // life, and after a copy it still refers to the record it was asked from.
    eSpriteGroup group(int i) const;

    // Place 0, chosen by direction. The vector has no tie to the renderer while it is empty, so
    // the collections put into it must be given one when they are made.
    std::vector<eTextureCollection> walk;
    // Place 1, one collection shared by the directions: forDirection(0) and forDirection(5) return
    // the same one. Place 2 and above give an empty group in this record.
    eTextureCollection die;
};

// Keeps walk and die at the places they have in the basic record and adds fight at place 2. Code
// that uses only places 0 and 1 therefore works on both types.
struct eFightingCharacterTextures {
    explicit eFightingCharacterTextures(SDL_Renderer* r);
    eSpriteGroup group(int i) const;

    std::vector<eTextureCollection> walk;
    eTextureCollection die;
    std::vector<eTextureCollection> fight;
};

// Place 2 is carry here but fight in the fighting record, so a place number has a meaning only
// together with the record type of the set.
struct eWorkerCharacterTextures {
    explicit eWorkerCharacterTextures(SDL_Renderer* r);
    eSpriteGroup group(int i) const;

    std::vector<eTextureCollection> walk;
    eTextureCollection die;
    std::vector<eTextureCollection> carry;
    std::vector<eTextureCollection> work;
};

// The order is walk, die, fight, idle, which makes idle place 3. The bull record has the last two
// the other way round.
struct eAnimalCharacterTextures {
    explicit eAnimalCharacterTextures(SDL_Renderer* r);
    eSpriteGroup group(int i) const;

    std::vector<eTextureCollection> walk;
    eTextureCollection die;
    std::vector<eTextureCollection> fight;
    std::vector<eTextureCollection> idle;
};

// Mixes both kinds of group: carry at place 2 depends on the direction, while collect at 3 and
// groom at 4 are single collections that ignore it.
struct eHerderCharacterTextures {
    explicit eHerderCharacterTextures(SDL_Renderer* r);
    eSpriteGroup group(int i) const;

    std::vector<eTextureCollection> walk;
    eTextureCollection die;
    std::vector<eTextureCollection> carry;
    eTextureCollection collect;
    eTextureCollection groom;
};

// Has the same places as the fighting record, but die is a list. The direction therefore matters
// at place 1 too, and one outside the list yields none instead of the shared collection a fighting
// set would give.
struct eHeroCharacterTextures {
    explicit eHeroCharacterTextures(SDL_Renderer* r);
    eSpriteGroup group(int i) const;

    std::vector<eTextureCollection> walk;
    std::vector<eTextureCollection> die;
    std::vector<eTextureCollection> fight;
};

// Has no die group, so place 1 is a list of another kind, eightDirections, and the single
// collection stands at place 2.
struct eRacingHorseTextures {
    explicit eRacingHorseTextures(SDL_Renderer* r);
    eSpriteGroup group(int i) const;

    std::vector<eTextureCollection> run;
    std::vector<eTextureCollection> eightDirections;
    eTextureCollection extra;
};

// Consists of single collections only, so the direction has no effect on what a group of this
// record returns. The load is chosen by place: 0 is empty, 3 is marbleSmall, 7 is sculpture and 10
// is blackMarble2. Inserting a member in the middle would shift the places after it.
struct eTrailerTextures {
    explicit eTrailerTextures(SDL_Renderer* r);
    eSpriteGroup group(int i) const;

    // A collection for place 0, not to be confused with eSpriteGroup::empty(), which is a test.
    eTextureCollection empty;
    eTextureCollection woodSmall;
    eTextureCollection woodLarge;
    eTextureCollection marbleSmall;
    eTextureCollection marbleLarge;
    eTextureCollection blackMarbleSmall;
    eTextureCollection blackMarbleLarge;
    eTextureCollection sculpture;
    eTextureCollection empty2;
    eTextureCollection marble2;
    eTextureCollection blackMarble2;
};

// Matches the animal record place for place, with idle at 3, but is a separate type, so a change
// to one does not reach the other.
struct eTowerArcherCharacterTextures {
    explicit eTowerArcherCharacterTextures(SDL_Renderer* r);
    eSpriteGroup group(int i) const;

    std::vector<eTextureCollection> walk;
    eTextureCollection die;
    std::vector<eTextureCollection> fight;
    std::vector<eTextureCollection> idle;
};

// Has two attacks, fight at place 2 and rangedFight at place 3. The monster records use these same
// two places for them.
struct eRockThrowerCharacterTextures {
    explicit eRockThrowerCharacterTextures(SDL_Renderer* r);
    eSpriteGroup group(int i) const;

    std::vector<eTextureCollection> walk;
    eTextureCollection die;
    std::vector<eTextureCollection> fight;
    std::vector<eTextureCollection> rangedFight;
};

// Pairs the two crops: tending is at places 2 and 3, harvesting at 4 and 5, with the vine first
// each time. The harvest group of a crop is thus its tending place plus 2, for example 3 for
// tendOliveTree and 5 for harvestOliveTree. Keep the pairs in step when the order changes.
struct eGrowerCharacterTextures {
    explicit eGrowerCharacterTextures(SDL_Renderer* r);
    eSpriteGroup group(int i) const;

    std::vector<eTextureCollection> walk;
    eTextureCollection die;
    std::vector<eTextureCollection> tendVine;
    std::vector<eTextureCollection> tendOliveTree;
    std::vector<eTextureCollection> harvestVine;
    std::vector<eTextureCollection> harvestOliveTree;
};

// Serves a single crop, so harvest is at place 3, where the grower record has tendOliveTree.
struct eOrangeTenderCharacterTextures {
    explicit eOrangeTenderCharacterTextures(SDL_Renderer* r);
    eSpriteGroup group(int i) const;

    std::vector<eTextureCollection> walk;
    eTextureCollection die;
    std::vector<eTextureCollection> tend;
    std::vector<eTextureCollection> harvest;
};

// Gives one place to each kind of load, from urchin at 1 to wine at 14. Place 0 is a single
// collection, so the empty cart looks up the same collection for any direction, while the loaded
// ones go by direction.
struct eCartTextures {
    explicit eCartTextures(SDL_Renderer* r);
    eSpriteGroup group(int i) const;

    eTextureCollection empty;
    std::vector<eTextureCollection> urchin;
    std::vector<eTextureCollection> fish;
    std::vector<eTextureCollection> meat;
    std::vector<eTextureCollection> cheese;
    std::vector<eTextureCollection> carrots;
    std::vector<eTextureCollection> onions;
    std::vector<eTextureCollection> wheat;
    std::vector<eTextureCollection> bronze;
    std::vector<eTextureCollection> grapes;
    std::vector<eTextureCollection> olives;
    std::vector<eTextureCollection> fleece;
    std::vector<eTextureCollection> armor;
    std::vector<eTextureCollection> oliveOil;
    std::vector<eTextureCollection> wine;
};

// Begins with the single stand collection, which moves walk to place 1 and puts die, here a list,
// at place 3. Code written for records that start with walk would pick the wrong groups.
struct eFishingBoatCharacterTextures {
    explicit eFishingBoatCharacterTextures(SDL_Renderer* r);
    eSpriteGroup group(int i) const;

    eTextureCollection stand;
    std::vector<eTextureCollection> walk;
    std::vector<eTextureCollection> fishing;
    std::vector<eTextureCollection> die;
};

// Puts die last, at place 4, after the four lists. Place 1, which is die in many other records, is
// gather here.
struct eUrchinGathererCharacterTextures {
    explicit eUrchinGathererCharacterTextures(SDL_Renderer* r);
    eSpriteGroup group(int i) const;

    std::vector<eTextureCollection> walk;
    std::vector<eTextureCollection> gather;
    std::vector<eTextureCollection> carry;
    std::vector<eTextureCollection> deposit;
    eTextureCollection die;
};

// Like the fishing boat without the fishing group, so die comes at place 2 instead of 3.
struct eBoatCharacterTextures {
    explicit eBoatCharacterTextures(SDL_Renderer* r);
    eSpriteGroup group(int i) const;

    eTextureCollection stand;
    std::vector<eTextureCollection> walk;
    std::vector<eTextureCollection> die;
};

// Has die as a list, so a dying monster is looked up by direction. Otherwise the places equal
// those of the water monster and rock thrower records.
struct eMonsterCharacterTextures {
    explicit eMonsterCharacterTextures(SDL_Renderer* r);
    eSpriteGroup group(int i) const;

    std::vector<eTextureCollection> walk;
    std::vector<eTextureCollection> die;
    std::vector<eTextureCollection> fight;
    std::vector<eTextureCollection> rangedFight;
};

// Differs from the monster record only in die, which is one collection whatever the direction.
struct eWaterMonsterCharacterTextures {
    explicit eWaterMonsterCharacterTextures(SDL_Renderer* r);
    eSpriteGroup group(int i) const;

    std::vector<eTextureCollection> walk;
    eTextureCollection die;
    std::vector<eTextureCollection> fight;
    std::vector<eTextureCollection> rangedFight;
};

// Places idle at 2 and fight at 3, the reverse of the animal record. Changing a set between the
// two types without changing its place numbers would swap resting and fighting.
struct eBullCharacterTextures {
    explicit eBullCharacterTextures(SDL_Renderer* r);
    eSpriteGroup group(int i) const;

    std::vector<eTextureCollection> walk;
    eTextureCollection die;
    std::vector<eTextureCollection> idle;
    std::vector<eTextureCollection> fight;
};

// Has no stand group, so its places do not line up with the boat record used for the ship itself:
// walk is 0 here and 1 there, and place 1 here is fight. Only die is at 2 in both.
struct eTriremeOverlayTextures {
    explicit eTriremeOverlayTextures(SDL_Renderer* r);
    eSpriteGroup group(int i) const;

    std::vector<eTextureCollection> walk;
    std::vector<eTextureCollection> fight;
    std::vector<eTextureCollection> die;
};

// Here the list at place 1 holds flags, while rods, tops and koralithTops are single collections
// at 0, 2 and 3.
struct eBannerTextures {
    explicit eBannerTextures(SDL_Renderer* r);
    eSpriteGroup group(int i) const;

    eTextureCollection rods;
    std::vector<eTextureCollection> flags;
    eTextureCollection tops;
    eTextureCollection koralithTops;
};

// The per-size container of the character sprites: one sprite set per
// character kind, filled on demand by one loader per sheet (or group of
// sheets). A loader sets its loaded flag the first time it runs and does
// nothing afterwards; it cuts its sheets of the container's tile height (the
// frame tables of 30 for any height but 15, 45 and 60, the pages of the
// folder named after the height) with their offset tables. Copying a
// container shares its textures.
class eCharacterTextures {
public:
    // Every flag clear, every collection bound to the renderer, every list
    // empty; nothing is read.
    eCharacterTextures(int tileW, int tileH, SDL_Renderer* r);

    // The group at place i of a set (see the records); empty for none.
    eSpriteGroup group(eCharacterSpriteSet set, int i) const;
    // Runs the loader that fills a set (the loader of its group of sheets).
    void loadSet(eCharacterSpriteSet set);

    // Called with the container and a sheet's name each time a loader that
    // passed its flag test starts cutting that sheet; a test seam.
    static void (*sheetLoadObserver)(const eCharacterTextures&, const char* sheet);

    // The loaders and the flags further down run in the same order, one flag to a loader. A new
    // loader needs a flag of its own, since sharing one would let whichever ran first block the
    // other.
    void loadPeddler();
    void loadActor();
    void loadOx();
    void loadPorter();
    void loadOxHandler();
    void loadTrailer();
    void loadSettlers1();
    void loadFireFighter();
    void loadWatchman();
    void loadGoatherd();
    void loadBronzeMiner();
    void loadOrichalcMiner();
    void loadArtisan();
    void loadFoodVendor();
    void loadFleeceVendor();
    void loadOilVendor();
    void loadWineVendor();
    void loadArmsVendor();
    void loadHorseVendor();
    void loadFleecedSheep();
    void loadHorse();
    void loadShepherd();
    void loadMarbleMiner();
    void loadSilverMiner();
    void loadArcher();
    void loadKoralithTowerArcher();
    void loadLumberjack();
    void loadTaxCollector();
    void loadTransporter();
    void loadGrower();
    void loadOrangeTender();
    void loadTrader();
    void loadWaterDistributor();
    void loadRockThrower();
    void loadHoplite();
    void loadHorseman();
    void loadAmazonSpear();
    void loadAmazonArcher();
    void loadTrojanHoplite();
    void loadTrojanSpearthrower();
    void loadTrojanHorseman();
    void loadCentaurHorseman();
    void loadCentaurArcher();
    void loadPersianHoplite();
    void loadPersianHorseman();
    void loadPersianArcher();
    void loadEgyptianHoplite();
    void loadEgyptianChariot();
    void loadEgyptianArcher();
    void loadMayanHoplite();
    void loadMayanArcher();
    void loadOceanidHoplite();
    void loadOceanidSpearthrower();
    void loadPhoenicianHorseman();
    void loadPhoenicianArcher();
    void loadAtlanteanHoplite();
    void loadAtlanteanChariot();
    void loadAtlanteanArcher();
    void loadAresWarrior();
    void loadHealer();
    void loadCart();
    void loadOrichalcCart();
    void loadOrangesCart();
    // Has a loader and a flag but no set of its own name in the container; the black marble
    // collections are members of the trailer record.
    void loadBlackMarbleTrailer();
    void loadBoar();
    void loadGymnast();
    void loadCompetitor();
    void loadGoat();
    void loadWolf();
    void loadHunter();
    void loadDeerHunter();
    void loadPhilosopher();
    void loadUrchinGatherer();
    void loadFishingBoat();
    void loadTradeBoat();
    void loadTrireme();
    void loadTriremeOverlay();
    void loadEnemyBoat();
    void loadDeer();
    void loadGreekHoplite();
    void loadGreekHorseman();
    void loadGreekRockThrower();
    void loadDonkey();
    void loadDisgruntled();
    void loadSick();
    void loadHomeless();
    void loadCalydonianBoar();
    void loadCerberus();
    void loadChimera();
    void loadCyclops();
    void loadDragon();
    void loadEchidna();
    void loadHarpie();
    void loadHector();
    void loadHydra();
    void loadKraken();
    void loadMaenads();
    void loadMedusa();
    void loadMinotaur();
    void loadScylla();
    void loadSphinx();
    void loadTalos();
    void loadAchilles();
    void loadAtalanta();
    void loadBellerophon();
    void loadHeracles();
    void loadJason();
    void loadOdysseus();
    void loadPerseus();
    void loadTheseus();
    void loadScholar();
    void loadAstronomer();
    void loadInventor();
    void loadCurator();
    void loadHopliteKoralith();
    void loadArcherKoralith();
    void loadChariotKoralith();
    // Some loaders stand for a group of sheets. cattle2, cattle3, settlers2, nudeSheep and
    // hippodromeHorse2 to 4 have no loader or flag under their own names, so go through loadSet
    // when starting from a set.
    void loadCattle1();
    void loadBull();
    void loadButcher();
    void loadChariotVendorCharacter();
    void loadChariot();
    void loadElephant();
    void loadSatyr();
    void loadBanners();
    void loadEliteCitizen();
    void loadHippodromeHorse1();

    // The flags belong to one container. A copy takes over their state at that moment, and loading
    // a set in the original afterwards does not mark it as loaded in the copy, nor fill the copy's
    // lists.
    bool peddlerLoaded = false;
    bool actorLoaded = false;
    bool oxLoaded = false;
    bool porterLoaded = false;
    bool oxHandlerLoaded = false;
    bool trailerLoaded = false;
    bool settlers1Loaded = false;
    bool fireFighterLoaded = false;
    bool watchmanLoaded = false;
    bool goatherdLoaded = false;
    bool bronzeMinerLoaded = false;
    bool orichalcMinerLoaded = false;
    bool artisanLoaded = false;
    bool foodVendorLoaded = false;
    bool fleeceVendorLoaded = false;
    bool oilVendorLoaded = false;
    bool wineVendorLoaded = false;
    bool armsVendorLoaded = false;
    bool horseVendorLoaded = false;
    bool fleecedSheepLoaded = false;
    bool horseLoaded = false;
    bool shepherdLoaded = false;
    bool marbleMinerLoaded = false;
    bool silverMinerLoaded = false;
    bool archerLoaded = false;
    bool koralithTowerArcherLoaded = false;
    bool lumberjackLoaded = false;
    bool taxCollectorLoaded = false;
    bool transporterLoaded = false;
    bool growerLoaded = false;
    bool orangeTenderLoaded = false;
    bool traderLoaded = false;
    bool waterDistributorLoaded = false;
    bool rockThrowerLoaded = false;
    bool hopliteLoaded = false;
    bool horsemanLoaded = false;
    bool amazonSpearLoaded = false;
    bool amazonArcherLoaded = false;
    bool trojanHopliteLoaded = false;
    bool trojanSpearthrowerLoaded = false;
    bool trojanHorsemanLoaded = false;
    bool centaurHorsemanLoaded = false;
    bool centaurArcherLoaded = false;
    bool persianHopliteLoaded = false;
    bool persianHorsemanLoaded = false;
    bool persianArcherLoaded = false;
    bool egyptianHopliteLoaded = false;
    bool egyptianChariotLoaded = false;
    bool egyptianArcherLoaded = false;
    bool mayanHopliteLoaded = false;
    bool mayanArcherLoaded = false;
    bool oceanidHopliteLoaded = false;
    bool oceanidSpearthrowerLoaded = false;
    bool phoenicianHorsemanLoaded = false;
    bool phoenicianArcherLoaded = false;
    bool atlanteanHopliteLoaded = false;
    bool atlanteanChariotLoaded = false;
    bool atlanteanArcherLoaded = false;
    bool aresWarriorLoaded = false;
    bool healerLoaded = false;
    bool cartLoaded = false;
    bool orichalcCartLoaded = false;
    bool orangesCartLoaded = false;
    bool blackMarbleTrailerLoaded = false;
    bool boarLoaded = false;
    bool gymnastLoaded = false;
    bool competitorLoaded = false;
    bool goatLoaded = false;
    bool wolfLoaded = false;
    bool hunterLoaded = false;
    bool deerHunterLoaded = false;
    bool philosopherLoaded = false;
    bool urchinGathererLoaded = false;
    bool fishingBoatLoaded = false;
    bool tradeBoatLoaded = false;
    bool triremeLoaded = false;
    bool triremeOverlayLoaded = false;
    bool enemyBoatLoaded = false;
    bool deerLoaded = false;
    bool greekHopliteLoaded = false;
    bool greekHorsemanLoaded = false;
    bool greekRockThrowerLoaded = false;
    bool donkeyLoaded = false;
    bool disgruntledLoaded = false;
    bool sickLoaded = false;
    bool homelessLoaded = false;
    bool calydonianBoarLoaded = false;
    bool cerberusLoaded = false;
    bool chimeraLoaded = false;
    bool cyclopsLoaded = false;
    bool dragonLoaded = false;
    bool echidnaLoaded = false;
    bool harpieLoaded = false;
    bool hectorLoaded = false;
    bool hydraLoaded = false;
    bool krakenLoaded = false;
    bool maenadsLoaded = false;
    bool medusaLoaded = false;
    bool minotaurLoaded = false;
    bool scyllaLoaded = false;
    bool sphinxLoaded = false;
    bool talosLoaded = false;
    bool achillesLoaded = false;
    bool atalantaLoaded = false;
    bool bellerophonLoaded = false;
    bool heraclesLoaded = false;
    bool jasonLoaded = false;
    bool odysseusLoaded = false;
    bool perseusLoaded = false;
    bool theseusLoaded = false;
    bool scholarLoaded = false;
    bool astronomerLoaded = false;
    bool inventorLoaded = false;
    bool curatorLoaded = false;
    bool hopliteKoralithLoaded = false;
    bool archerKoralithLoaded = false;
    bool chariotKoralithLoaded = false;
    bool cattle1Loaded = false;
    bool bullLoaded = false;
    bool butcherLoaded = false;
    bool chariotVendorCharacterLoaded = false;
    bool chariotLoaded = false;
    bool elephantLoaded = false;
    bool satyrLoaded = false;
    bool bannersLoaded = false;
    bool eliteCitizenLoaded = false;
    bool hippodromeHorse1Loaded = false;

    // The sizes and the renderer are declared before the sets, and C++ initialises members in the
    // order of declaration. Keep them first so that they already have their values when the sets
    // are constructed.
    int tileWidth;
    // Decides which frame tables and which page folder the loaders use: a height of 20 takes the
    // tables of 30 but the pages of the folder for 20. Do not change it once a loader has run,
    // because the flags do not record the height and the filled sets would not be cut again.
    int tileHeight;
    // Not owned; every collection of the container is bound to it.
    SDL_Renderer* renderer;

    // The record type chosen for a set fixes which groups it can offer. A basic set such as this
    // has walk and die, and asking it for place 2 gives an empty group, not an error.
    eBasicCharacterTextures peddler;
    eBasicCharacterTextures actor;
    eBasicCharacterTextures taxCollector;
    eBasicCharacterTextures waterDistributor;
    eFightingCharacterTextures watchman;
    eWorkerCharacterTextures fireFighter;
    eBasicCharacterTextures healer;
    eBasicCharacterTextures gymnast;
    eBasicCharacterTextures competitor;
    eBasicCharacterTextures philosopher;
    eBasicCharacterTextures ox;
    eBasicCharacterTextures oxHandler;
    eTrailerTextures trailer;
    eWorkerCharacterTextures marbleMiner;
    eWorkerCharacterTextures silverMiner;
    eWorkerCharacterTextures bronzeMiner;
    eWorkerCharacterTextures orichalcMiner;
    eWorkerCharacterTextures lumberjack;
    eWorkerCharacterTextures artisan;
    eWorkerCharacterTextures hunter;
    eWorkerCharacterTextures deerHunter;
    eHerderCharacterTextures shepherd;
    eHerderCharacterTextures goatherd;
    eBasicCharacterTextures foodVendor;
    eBasicCharacterTextures fleeceVendor;
    eBasicCharacterTextures oilVendor;
    eBasicCharacterTextures wineVendor;
    eBasicCharacterTextures armsVendor;
    eBasicCharacterTextures horseVendor;
    eGrowerCharacterTextures grower;
    eAnimalCharacterTextures boar;
    eAnimalCharacterTextures deer;
    eAnimalCharacterTextures wolf;
    // The cattle use the fighting record, so unlike the bull and the other animal sets they have
    // no idle group, and fight is at place 2.
    eFightingCharacterTextures cattle1;
    eFightingCharacterTextures cattle2;
    eFightingCharacterTextures cattle3;
    eBullCharacterTextures bull;
    eBasicCharacterTextures butcher;
    eAnimalCharacterTextures goat;
    eAnimalCharacterTextures nudeSheep;
    eAnimalCharacterTextures fleecedSheep;
    eFightingCharacterTextures horse;
    eBasicCharacterTextures settlers1;
    eBasicCharacterTextures settlers2;
    eBasicCharacterTextures transporter;
    eCartTextures cart;
    // This list and orichalcCart are kept outside the cart record, whose places end at 14. Being
    // bare vectors, they have no group(i) of their own and need no entry in the constructor's
    // initialiser list.
    std::vector<eTextureCollection> orangesCart;
    std::vector<eTextureCollection> orichalcCart;
    eOrangeTenderCharacterTextures orangeTender;
    eTowerArcherCharacterTextures archer;
    eTowerArcherCharacterTextures koralithTowerArcher;
    eRockThrowerCharacterTextures rockThrower;
    eFightingCharacterTextures hoplite;
    eFightingCharacterTextures horseman;
    eFightingCharacterTextures hopliteKoralith;
    // The chariots and aresWarrior use the hero record, so their die group goes by direction,
    // unlike that of the hoplites, horsemen and archers around them.
    eHeroCharacterTextures chariotKoralith;
    eFightingCharacterTextures archerKoralith;
    eRockThrowerCharacterTextures greekRockThrower;
    eFightingCharacterTextures greekHoplite;
    eFightingCharacterTextures greekHorseman;
    eFightingCharacterTextures amazonSpear;
    eFightingCharacterTextures amazonArcher;
    eFightingCharacterTextures trojanHoplite;
    eFightingCharacterTextures trojanSpearthrower;
    eFightingCharacterTextures trojanHorseman;
    eFightingCharacterTextures centaurHorseman;
    eFightingCharacterTextures centaurArcher;
    eFightingCharacterTextures egyptianHoplite;
    eHeroCharacterTextures egyptianChariot;
    eFightingCharacterTextures egyptianArcher;
    eFightingCharacterTextures mayanHoplite;
    eFightingCharacterTextures mayanArcher;
    eFightingCharacterTextures phoenicianHorseman;
    eFightingCharacterTextures phoenicianArcher;
    eFightingCharacterTextures oceanidHoplite;
    eFightingCharacterTextures oceanidSpearthrower;
    eFightingCharacterTextures persianHoplite;
    eFightingCharacterTextures persianHorseman;
    eFightingCharacterTextures persianArcher;
    eFightingCharacterTextures atlanteanHoplite;
    eHeroCharacterTextures atlanteanChariot;
    eFightingCharacterTextures atlanteanArcher;
    eHeroCharacterTextures aresWarrior;
    eBannerTextures banners;
    eBasicCharacterTextures trader;
    eBasicCharacterTextures donkey;
    eBasicCharacterTextures porter;
    eFishingBoatCharacterTextures fishingBoat;
    eUrchinGathererCharacterTextures urchinGatherer;
    eBoatCharacterTextures tradeBoat;
    eBoatCharacterTextures trireme;
    // Kept apart from the trireme and filled under a separate flag, so loading one does not show
    // that the other is ready.
    eTriremeOverlayTextures triremeOverlay;
    eBoatCharacterTextures enemyBoat;
    eFightingCharacterTextures disgruntled;
    eFightingCharacterTextures sick;
    eBasicCharacterTextures homeless;
    eMonsterCharacterTextures calydonianBoar;
    eMonsterCharacterTextures cerberus;
    eMonsterCharacterTextures chimera;
    eMonsterCharacterTextures cyclops;
    eMonsterCharacterTextures dragon;
    eMonsterCharacterTextures echidna;
    eMonsterCharacterTextures harpie;
    eMonsterCharacterTextures hector;
    eMonsterCharacterTextures hydra;
    eWaterMonsterCharacterTextures kraken;
    eMonsterCharacterTextures maenads;
    eMonsterCharacterTextures medusa;
    eMonsterCharacterTextures minotaur;
    eWaterMonsterCharacterTextures scylla;
    eMonsterCharacterTextures sphinx;
    eMonsterCharacterTextures talos;
    eMonsterCharacterTextures satyr;
    eHeroCharacterTextures achilles;
    eHeroCharacterTextures atalanta;
    eHeroCharacterTextures bellerophon;
    eHeroCharacterTextures heracles;
    eHeroCharacterTextures jason;
    eHeroCharacterTextures odysseus;
    eHeroCharacterTextures perseus;
    eHeroCharacterTextures theseus;
    eBasicCharacterTextures scholar;
    eBasicCharacterTextures astronomer;
    eBasicCharacterTextures inventor;
    eBasicCharacterTextures curator;
    eBasicCharacterTextures chariotVendorCharacter;
    // Another bare list without a record, indexed directly. It is separate from
    // chariotVendorCharacter, which has its own loader and flag.
    std::vector<eTextureCollection> chariot;
    eBasicCharacterTextures elephant;
    eFightingCharacterTextures eliteCitizen;
    // The four horses are separate sets of one type, so the same place and direction can be used
    // on each of them, but only this one has a loader and flag in its name.
    eRacingHorseTextures hippodromeHorse1;
    eRacingHorseTextures hippodromeHorse2;
    eRacingHorseTextures hippodromeHorse3;
    eRacingHorseTextures hippodromeHorse4;
};
