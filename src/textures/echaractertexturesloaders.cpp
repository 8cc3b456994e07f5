#include "textures/echaractertextures.h"

// Every loader: test and set the flag first (a sheet is never tried twice),
// then cut its sheets in order. // not yet available: wire in here (the
// cutting of the sheets with their frame and offset tables)
void eCharacterTextures::loadPeddler() {
    if(peddlerLoaded) return;
    peddlerLoaded = true;
    cutSheet("peddler");
}

void eCharacterTextures::loadActor() {
    if(actorLoaded) return;
    actorLoaded = true;
    cutSheet("actor");
}

void eCharacterTextures::loadOx() {
    if(oxLoaded) return;
    oxLoaded = true;
    cutSheet("ox");
}

void eCharacterTextures::loadPorter() {
    if(porterLoaded) return;
    porterLoaded = true;
    cutSheet("porter");
}

void eCharacterTextures::loadOxHandler() {
    if(oxHandlerLoaded) return;
    oxHandlerLoaded = true;
    cutSheet("oxHandler");
}

void eCharacterTextures::loadTrailer() {
    if(trailerLoaded) return;
    trailerLoaded = true;
    cutSheet("trailer");
    loadBlackMarbleTrailer();
}

void eCharacterTextures::loadSettlers1() {
    if(settlers1Loaded) return;
    settlers1Loaded = true;
    cutSheet("settlers1");
    cutSheet("settlers2");
}

void eCharacterTextures::loadFireFighter() {
    if(fireFighterLoaded) return;
    fireFighterLoaded = true;
    cutSheet("fireFighter");
}

void eCharacterTextures::loadWatchman() {
    if(watchmanLoaded) return;
    watchmanLoaded = true;
    cutSheet("watchman");
}

void eCharacterTextures::loadGoatherd() {
    if(goatherdLoaded) return;
    goatherdLoaded = true;
    cutSheet("goatherd");
}

void eCharacterTextures::loadBronzeMiner() {
    if(bronzeMinerLoaded) return;
    bronzeMinerLoaded = true;
    cutSheet("bronzeMiner");
}

void eCharacterTextures::loadOrichalcMiner() {
    if(orichalcMinerLoaded) return;
    orichalcMinerLoaded = true;
    cutSheet("orichalcMiner");
}

void eCharacterTextures::loadArtisan() {
    if(artisanLoaded) return;
    artisanLoaded = true;
    cutSheet("artisan");
}

void eCharacterTextures::loadFoodVendor() {
    if(foodVendorLoaded) return;
    foodVendorLoaded = true;
    cutSheet("foodVendor");
}

void eCharacterTextures::loadFleeceVendor() {
    if(fleeceVendorLoaded) return;
    fleeceVendorLoaded = true;
    cutSheet("fleeceVendor");
}

void eCharacterTextures::loadOilVendor() {
    if(oilVendorLoaded) return;
    oilVendorLoaded = true;
    cutSheet("oilVendor");
}

void eCharacterTextures::loadWineVendor() {
    if(wineVendorLoaded) return;
    wineVendorLoaded = true;
    cutSheet("wineVendor");
}

void eCharacterTextures::loadArmsVendor() {
    if(armsVendorLoaded) return;
    armsVendorLoaded = true;
    cutSheet("armsVendor");
}

void eCharacterTextures::loadHorseVendor() {
    if(horseVendorLoaded) return;
    horseVendorLoaded = true;
    cutSheet("horseVendor");
}

void eCharacterTextures::loadFleecedSheep() {
    if(fleecedSheepLoaded) return;
    fleecedSheepLoaded = true;
    cutSheet("fleecedSheep");
    cutSheet("nudeSheep");
}

void eCharacterTextures::loadHorse() {
    if(horseLoaded) return;
    horseLoaded = true;
    cutSheet("horse");
}

void eCharacterTextures::loadShepherd() {
    if(shepherdLoaded) return;
    shepherdLoaded = true;
    cutSheet("shepherd");
}

void eCharacterTextures::loadMarbleMiner() {
    if(marbleMinerLoaded) return;
    marbleMinerLoaded = true;
    cutSheet("marbleMiner");
}

void eCharacterTextures::loadSilverMiner() {
    if(silverMinerLoaded) return;
    silverMinerLoaded = true;
    cutSheet("silverMiner");
}

void eCharacterTextures::loadArcher() {
    if(archerLoaded) return;
    archerLoaded = true;
    cutSheet("archer");
}

void eCharacterTextures::loadKoralithTowerArcher() {
    if(koralithTowerArcherLoaded) return;
    koralithTowerArcherLoaded = true;
    cutSheet("koralithTowerArcher");
}

void eCharacterTextures::loadLumberjack() {
    if(lumberjackLoaded) return;
    lumberjackLoaded = true;
    cutSheet("lumberjack");
}

void eCharacterTextures::loadTaxCollector() {
    if(taxCollectorLoaded) return;
    taxCollectorLoaded = true;
    cutSheet("taxCollector");
}

void eCharacterTextures::loadTransporter() {
    if(transporterLoaded) return;
    transporterLoaded = true;
    cutSheet("transporter");
}

void eCharacterTextures::loadGrower() {
    if(growerLoaded) return;
    growerLoaded = true;
    cutSheet("grower");
    loadOrangeTender();
}

void eCharacterTextures::loadOrangeTender() {
    if(orangeTenderLoaded) return;
    orangeTenderLoaded = true;
    cutSheet("orangeTender");
}

void eCharacterTextures::loadTrader() {
    if(traderLoaded) return;
    traderLoaded = true;
    cutSheet("trader");
}

void eCharacterTextures::loadWaterDistributor() {
    if(waterDistributorLoaded) return;
    waterDistributorLoaded = true;
    cutSheet("waterDistributor");
}

void eCharacterTextures::loadRockThrower() {
    if(rockThrowerLoaded) return;
    rockThrowerLoaded = true;
    cutSheet("rockThrower");
}

void eCharacterTextures::loadHoplite() {
    if(hopliteLoaded) return;
    hopliteLoaded = true;
    cutSheet("hoplite");
}

void eCharacterTextures::loadHorseman() {
    if(horsemanLoaded) return;
    horsemanLoaded = true;
    cutSheet("horseman");
}

void eCharacterTextures::loadAmazonSpear() {
    if(amazonSpearLoaded) return;
    amazonSpearLoaded = true;
    cutSheet("amazonSpear");
}

void eCharacterTextures::loadAmazonArcher() {
    if(amazonArcherLoaded) return;
    amazonArcherLoaded = true;
    cutSheet("amazonArcher");
}

void eCharacterTextures::loadTrojanHoplite() {
    if(trojanHopliteLoaded) return;
    trojanHopliteLoaded = true;
    cutSheet("trojanHoplite");
}

void eCharacterTextures::loadTrojanSpearthrower() {
    if(trojanSpearthrowerLoaded) return;
    trojanSpearthrowerLoaded = true;
    cutSheet("trojanSpearthrower");
}

void eCharacterTextures::loadTrojanHorseman() {
    if(trojanHorsemanLoaded) return;
    trojanHorsemanLoaded = true;
    cutSheet("trojanHorseman");
}

void eCharacterTextures::loadCentaurHorseman() {
    if(centaurHorsemanLoaded) return;
    centaurHorsemanLoaded = true;
    cutSheet("centaurHorseman");
}

void eCharacterTextures::loadCentaurArcher() {
    if(centaurArcherLoaded) return;
    centaurArcherLoaded = true;
    cutSheet("centaurArcher");
}

void eCharacterTextures::loadPersianHoplite() {
    if(persianHopliteLoaded) return;
    persianHopliteLoaded = true;
    cutSheet("persianHoplite");
}

void eCharacterTextures::loadPersianHorseman() {
    if(persianHorsemanLoaded) return;
    persianHorsemanLoaded = true;
    cutSheet("persianHorseman");
}

void eCharacterTextures::loadPersianArcher() {
    if(persianArcherLoaded) return;
    persianArcherLoaded = true;
    cutSheet("persianArcher");
}

void eCharacterTextures::loadEgyptianHoplite() {
    if(egyptianHopliteLoaded) return;
    egyptianHopliteLoaded = true;
    cutSheet("egyptianHoplite");
}

void eCharacterTextures::loadEgyptianChariot() {
    if(egyptianChariotLoaded) return;
    egyptianChariotLoaded = true;
    cutSheet("egyptianChariot");
}

void eCharacterTextures::loadEgyptianArcher() {
    if(egyptianArcherLoaded) return;
    egyptianArcherLoaded = true;
    cutSheet("egyptianArcher");
}

void eCharacterTextures::loadMayanHoplite() {
    if(mayanHopliteLoaded) return;
    mayanHopliteLoaded = true;
    cutSheet("mayanHoplite");
}

void eCharacterTextures::loadMayanArcher() {
    if(mayanArcherLoaded) return;
    mayanArcherLoaded = true;
    cutSheet("mayanArcher");
}

void eCharacterTextures::loadOceanidHoplite() {
    if(oceanidHopliteLoaded) return;
    oceanidHopliteLoaded = true;
    cutSheet("oceanidHoplite");
}

void eCharacterTextures::loadOceanidSpearthrower() {
    if(oceanidSpearthrowerLoaded) return;
    oceanidSpearthrowerLoaded = true;
    cutSheet("oceanidSpearthrower");
}

void eCharacterTextures::loadPhoenicianHorseman() {
    if(phoenicianHorsemanLoaded) return;
    phoenicianHorsemanLoaded = true;
    cutSheet("phoenicianHorseman");
}

void eCharacterTextures::loadPhoenicianArcher() {
    if(phoenicianArcherLoaded) return;
    phoenicianArcherLoaded = true;
    cutSheet("phoenicianArcher");
}

void eCharacterTextures::loadAtlanteanHoplite() {
    if(atlanteanHopliteLoaded) return;
    atlanteanHopliteLoaded = true;
    cutSheet("atlanteanHoplite");
}

void eCharacterTextures::loadAtlanteanChariot() {
    if(atlanteanChariotLoaded) return;
    atlanteanChariotLoaded = true;
    cutSheet("atlanteanChariot");
}

void eCharacterTextures::loadAtlanteanArcher() {
    if(atlanteanArcherLoaded) return;
    atlanteanArcherLoaded = true;
    cutSheet("atlanteanArcher");
}

void eCharacterTextures::loadAresWarrior() {
    if(aresWarriorLoaded) return;
    aresWarriorLoaded = true;
    cutSheet("aresWarrior");
}

void eCharacterTextures::loadHealer() {
    if(healerLoaded) return;
    healerLoaded = true;
    cutSheet("healer");
}

void eCharacterTextures::loadCart() {
    if(cartLoaded) return;
    cartLoaded = true;
    cutSheet("cart");
    loadOrangesCart();
    loadOrichalcCart();
}

void eCharacterTextures::loadOrichalcCart() {
    if(orichalcCartLoaded) return;
    orichalcCartLoaded = true;
    cutSheet("orichalcCart");
}

void eCharacterTextures::loadOrangesCart() {
    if(orangesCartLoaded) return;
    orangesCartLoaded = true;
    cutSheet("orangesCart");
}

void eCharacterTextures::loadBlackMarbleTrailer() {
    if(blackMarbleTrailerLoaded) return;
    blackMarbleTrailerLoaded = true;
    cutSheet("blackMarbleTrailer");
}

void eCharacterTextures::loadBoar() {
    if(boarLoaded) return;
    boarLoaded = true;
    cutSheet("boar");
}

void eCharacterTextures::loadGymnast() {
    if(gymnastLoaded) return;
    gymnastLoaded = true;
    cutSheet("gymnast");
}

void eCharacterTextures::loadCompetitor() {
    if(competitorLoaded) return;
    competitorLoaded = true;
    cutSheet("competitor");
}

void eCharacterTextures::loadGoat() {
    if(goatLoaded) return;
    goatLoaded = true;
    cutSheet("goat");
}

void eCharacterTextures::loadWolf() {
    if(wolfLoaded) return;
    wolfLoaded = true;
    cutSheet("wolf");
}

void eCharacterTextures::loadHunter() {
    if(hunterLoaded) return;
    hunterLoaded = true;
    cutSheet("hunter");
    loadDeerHunter();
}

void eCharacterTextures::loadDeerHunter() {
    if(deerHunterLoaded) return;
    deerHunterLoaded = true;
    cutSheet("deerHunter");
}

void eCharacterTextures::loadPhilosopher() {
    if(philosopherLoaded) return;
    philosopherLoaded = true;
    cutSheet("philosopher");
}

void eCharacterTextures::loadUrchinGatherer() {
    if(urchinGathererLoaded) return;
    urchinGathererLoaded = true;
    cutSheet("urchinGatherer");
}

void eCharacterTextures::loadFishingBoat() {
    if(fishingBoatLoaded) return;
    fishingBoatLoaded = true;
    cutSheet("fishingBoat");
}

void eCharacterTextures::loadTradeBoat() {
    if(tradeBoatLoaded) return;
    tradeBoatLoaded = true;
    cutSheet("tradeBoat");
}

void eCharacterTextures::loadTrireme() {
    if(triremeLoaded) return;
    triremeLoaded = true;
    cutSheet("trireme");
}

void eCharacterTextures::loadTriremeOverlay() {
    if(triremeOverlayLoaded) return;
    triremeOverlayLoaded = true;
    cutSheet("triremeOverlay");
}

void eCharacterTextures::loadEnemyBoat() {
    if(enemyBoatLoaded) return;
    enemyBoatLoaded = true;
    cutSheet("enemyBoat");
}

void eCharacterTextures::loadDeer() {
    if(deerLoaded) return;
    deerLoaded = true;
    cutSheet("deer");
}

void eCharacterTextures::loadGreekHoplite() {
    if(greekHopliteLoaded) return;
    greekHopliteLoaded = true;
    cutSheet("greekHoplite");
}

void eCharacterTextures::loadGreekHorseman() {
    if(greekHorsemanLoaded) return;
    greekHorsemanLoaded = true;
    cutSheet("greekHorseman");
}

void eCharacterTextures::loadGreekRockThrower() {
    if(greekRockThrowerLoaded) return;
    greekRockThrowerLoaded = true;
    cutSheet("greekRockThrower");
}

void eCharacterTextures::loadDonkey() {
    if(donkeyLoaded) return;
    donkeyLoaded = true;
    cutSheet("donkey");
}

void eCharacterTextures::loadDisgruntled() {
    if(disgruntledLoaded) return;
    disgruntledLoaded = true;
    cutSheet("disgruntled");
}

void eCharacterTextures::loadSick() {
    if(sickLoaded) return;
    sickLoaded = true;
    cutSheet("sick");
}

void eCharacterTextures::loadHomeless() {
    if(homelessLoaded) return;
    homelessLoaded = true;
    cutSheet("homeless");
}

void eCharacterTextures::loadCalydonianBoar() {
    if(calydonianBoarLoaded) return;
    calydonianBoarLoaded = true;
    cutSheet("calydonianBoar");
}

void eCharacterTextures::loadCerberus() {
    if(cerberusLoaded) return;
    cerberusLoaded = true;
    cutSheet("cerberus");
}

void eCharacterTextures::loadChimera() {
    if(chimeraLoaded) return;
    chimeraLoaded = true;
    cutSheet("chimera");
}

void eCharacterTextures::loadCyclops() {
    if(cyclopsLoaded) return;
    cyclopsLoaded = true;
    cutSheet("cyclops");
}

void eCharacterTextures::loadDragon() {
    if(dragonLoaded) return;
    dragonLoaded = true;
    cutSheet("dragon");
}

void eCharacterTextures::loadEchidna() {
    if(echidnaLoaded) return;
    echidnaLoaded = true;
    cutSheet("echidna");
}

void eCharacterTextures::loadHarpie() {
    if(harpieLoaded) return;
    harpieLoaded = true;
    cutSheet("harpie");
}

void eCharacterTextures::loadHector() {
    if(hectorLoaded) return;
    hectorLoaded = true;
    cutSheet("hector");
}

void eCharacterTextures::loadHydra() {
    if(hydraLoaded) return;
    hydraLoaded = true;
    cutSheet("hydra");
}

void eCharacterTextures::loadKraken() {
    if(krakenLoaded) return;
    krakenLoaded = true;
    cutSheet("kraken");
}

void eCharacterTextures::loadMaenads() {
    if(maenadsLoaded) return;
    maenadsLoaded = true;
    cutSheet("maenads");
}

void eCharacterTextures::loadMedusa() {
    if(medusaLoaded) return;
    medusaLoaded = true;
    cutSheet("medusa");
}

void eCharacterTextures::loadMinotaur() {
    if(minotaurLoaded) return;
    minotaurLoaded = true;
    cutSheet("minotaur");
}

void eCharacterTextures::loadScylla() {
    if(scyllaLoaded) return;
    scyllaLoaded = true;
    cutSheet("scylla");
}

void eCharacterTextures::loadSphinx() {
    if(sphinxLoaded) return;
    sphinxLoaded = true;
    cutSheet("sphinx");
}

void eCharacterTextures::loadTalos() {
    if(talosLoaded) return;
    talosLoaded = true;
    cutSheet("talos");
}

void eCharacterTextures::loadAchilles() {
    if(achillesLoaded) return;
    achillesLoaded = true;
    cutSheet("achilles");
}

void eCharacterTextures::loadAtalanta() {
    if(atalantaLoaded) return;
    atalantaLoaded = true;
    cutSheet("atalanta");
}

void eCharacterTextures::loadBellerophon() {
    if(bellerophonLoaded) return;
    bellerophonLoaded = true;
    cutSheet("bellerophon");
}

void eCharacterTextures::loadHeracles() {
    if(heraclesLoaded) return;
    heraclesLoaded = true;
    cutSheet("heracles");
}

void eCharacterTextures::loadJason() {
    if(jasonLoaded) return;
    jasonLoaded = true;
    cutSheet("jason");
}

void eCharacterTextures::loadOdysseus() {
    if(odysseusLoaded) return;
    odysseusLoaded = true;
    cutSheet("odysseus");
}

void eCharacterTextures::loadPerseus() {
    if(perseusLoaded) return;
    perseusLoaded = true;
    cutSheet("perseus");
}

void eCharacterTextures::loadTheseus() {
    if(theseusLoaded) return;
    theseusLoaded = true;
    cutSheet("theseus");
}

void eCharacterTextures::loadScholar() {
    if(scholarLoaded) return;
    scholarLoaded = true;
    cutSheet("scholar");
}

void eCharacterTextures::loadAstronomer() {
    if(astronomerLoaded) return;
    astronomerLoaded = true;
    cutSheet("astronomer");
}

void eCharacterTextures::loadInventor() {
    if(inventorLoaded) return;
    inventorLoaded = true;
    cutSheet("inventor");
}

void eCharacterTextures::loadCurator() {
    if(curatorLoaded) return;
    curatorLoaded = true;
    cutSheet("curator");
}

void eCharacterTextures::loadHopliteKoralith() {
    if(hopliteKoralithLoaded) return;
    hopliteKoralithLoaded = true;
    cutSheet("hopliteKoralith");
}

void eCharacterTextures::loadArcherKoralith() {
    if(archerKoralithLoaded) return;
    archerKoralithLoaded = true;
    cutSheet("archerKoralith");
}

void eCharacterTextures::loadChariotKoralith() {
    if(chariotKoralithLoaded) return;
    chariotKoralithLoaded = true;
    cutSheet("chariotKoralith");
}

void eCharacterTextures::loadCattle1() {
    if(cattle1Loaded) return;
    cattle1Loaded = true;
    cutSheet("cattle1");
    cutSheet("cattle2");
    cutSheet("cattle3");
}

void eCharacterTextures::loadBull() {
    if(bullLoaded) return;
    bullLoaded = true;
    cutSheet("bull");
}

void eCharacterTextures::loadButcher() {
    if(butcherLoaded) return;
    butcherLoaded = true;
    cutSheet("butcher");
}

void eCharacterTextures::loadChariotVendorCharacter() {
    if(chariotVendorCharacterLoaded) return;
    chariotVendorCharacterLoaded = true;
    cutSheet("chariotVendorCharacter");
}

void eCharacterTextures::loadChariot() {
    if(chariotLoaded) return;
    chariotLoaded = true;
    cutSheet("chariot");
}

void eCharacterTextures::loadElephant() {
    if(elephantLoaded) return;
    elephantLoaded = true;
    cutSheet("elephant");
}

void eCharacterTextures::loadSatyr() {
    if(satyrLoaded) return;
    satyrLoaded = true;
    cutSheet("satyr");
}

void eCharacterTextures::loadBanners() {
    if(bannersLoaded) return;
    bannersLoaded = true;
    cutSheet("banners");
    cutSheet("koralithBannerTops");
}

void eCharacterTextures::loadEliteCitizen() {
    if(eliteCitizenLoaded) return;
    eliteCitizenLoaded = true;
    cutSheet("eliteCitizen");
}

void eCharacterTextures::loadHippodromeHorse1() {
    if(hippodromeHorse1Loaded) return;
    hippodromeHorse1Loaded = true;
    cutSheet("hippodromeHorse1");
    cutSheet("hippodromeHorse2");
    cutSheet("hippodromeHorse3");
    cutSheet("hippodromeHorse4");
}
