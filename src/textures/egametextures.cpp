#include "textures/egametextures.h"

#include <iterator>

#include "app/esettings.h"

std::vector<eTerrainTextures> eGameTextures::terrainTextures;
std::vector<eGodTextures> eGameTextures::godTextures;
std::vector<eBuildingTextures> eGameTextures::buildingTextures;
std::vector<eCharacterTextures> eGameTextures::characterTextures;
std::vector<eInterfaceTextures> eGameTextures::interfaceTextures;
std::vector<eEffectTextures> eGameTextures::effectTextures;

void eGameTextures::releaseTextures() {
    terrainTextures.clear();
    godTextures.clear();
    buildingTextures.clear();
    characterTextures.clear();
    interfaceTextures.clear();
    effectTextures.clear();
}

void eGameTextures::forEachEnabledSize(const std::function<void(int)>& f) {
    if(!f) return;
    for(int size = 0; size < 4; size++) {
        if(currentSettings.sizeEnabled(size)) f(size);
    }
}

void eGameTextures::loadCharacterSheetInSize(int size, eCharacterSpriteSet set) {
    // Before the registry is set up there is no container to load into.
    if(size < 0 || size >= static_cast<int>(characterTextures.size())) return;
    characterTextures[static_cast<size_t>(size)].loadSet(set);
}

void eGameTextures::loadGodInSize(int size, eGodType god) {
    if(size < 0 || size >= static_cast<int>(godTextures.size())) return;
    godTextures[static_cast<size_t>(size)].loadGod(god);
}

void eGameTextures::loadEffectSheet(void (eEffectTextures::*loader)()) {
    forEachEnabledSize([loader](int size) {
        if(size >= static_cast<int>(effectTextures.size())) return;
        (effectTextures[static_cast<size_t>(size)].*loader)();
    });
}

void eGameTextures::loadBuildingSheet(void (eBuildingTextures::*loader)()) {
    forEachEnabledSize([loader](int size) {
        if(size >= static_cast<int>(buildingTextures.size())) return;
        (buildingTextures[static_cast<size_t>(size)].*loader)();
    });
}

void eGameTextures::loadGatehouseAndTower() {
    loadBuildingSheet(&eBuildingTextures::loadGatehouseAndTower);
}
void eGameTextures::loadRoadblock() { loadBuildingSheet(&eBuildingTextures::loadRoadblock); }
void eGameTextures::loadBridge() { loadBuildingSheet(&eBuildingTextures::loadBridge); }
void eGameTextures::loadAvenue() { loadBuildingSheet(&eBuildingTextures::loadAvenue); }
void eGameTextures::loadGranary() { loadBuildingSheet(&eBuildingTextures::loadGranary); }
void eGameTextures::loadStorage() { loadBuildingSheet(&eBuildingTextures::loadStorage); }
void eGameTextures::loadSanctuary() { loadBuildingSheet(&eBuildingTextures::loadSanctuary); }
void eGameTextures::loadTeskSanctuary3() {
    loadBuildingSheet(&eBuildingTextures::loadTeskSanctuary3);
}
void eGameTextures::loadKoralithSanctuary() {
    loadBuildingSheet(&eBuildingTextures::loadKoralithSanctuary);
}

void eGameTextures::loadCharacterSheet(eCharacterSpriteSet set) {
    if(set == eCharacterSpriteSet::none) return;
    forEachEnabledSize([set](int size) { loadCharacterSheetInSize(size, set); });
}

void eGameTextures::loadGod(eGodType god) {
    forEachEnabledSize([god](int size) { loadGodInSize(size, god); });
}

void eGameTextures::loadFoodVendor() { loadCharacterSheet(eCharacterSpriteSet::foodVendor); }
void eGameTextures::loadFleeceVendor() { loadCharacterSheet(eCharacterSpriteSet::fleeceVendor); }
void eGameTextures::loadOilVendor() { loadCharacterSheet(eCharacterSpriteSet::oilVendor); }
void eGameTextures::loadArmsVendor() { loadCharacterSheet(eCharacterSpriteSet::armsVendor); }
void eGameTextures::loadHorseVendor() { loadCharacterSheet(eCharacterSpriteSet::horseVendor); }
void eGameTextures::loadArcher() { loadCharacterSheet(eCharacterSpriteSet::archer); }
void eGameTextures::loadKoralithTowerArcher() {
    loadCharacterSheet(eCharacterSpriteSet::koralithTowerArcher);
}
void eGameTextures::loadTransporter() { loadCharacterSheet(eCharacterSpriteSet::transporter); }
void eGameTextures::loadCart() { loadCharacterSheet(eCharacterSpriteSet::cart); }
// One loader cuts the three cattle sheets.
void eGameTextures::loadCattle() { loadCharacterSheet(eCharacterSpriteSet::cattle1); }

void eGameTextures::loadGodOrangeMissile() {
    loadEffectSheet(&eEffectTextures::loadGodOrangeMissile);
}
void eGameTextures::loadGodBlueArrow() { loadEffectSheet(&eEffectTextures::loadGodBlueArrow); }
void eGameTextures::loadGodBlueMissile() {
    loadEffectSheet(&eEffectTextures::loadGodBlueMissile);
}
void eGameTextures::loadGodRedMissile() { loadEffectSheet(&eEffectTextures::loadGodRedMissile); }

void eGameTextures::loadAphrodite() { loadGod(eGodType::aphrodite); }
void eGameTextures::loadApollo() { loadGod(eGodType::apollo); }
void eGameTextures::loadAres() { loadGod(eGodType::ares); }
void eGameTextures::loadArtemis() { loadGod(eGodType::artemis); }
void eGameTextures::loadAthena() { loadGod(eGodType::athena); }
void eGameTextures::loadAtlas() { loadGod(eGodType::atlas); }
void eGameTextures::loadDemeter() { loadGod(eGodType::demeter); }
void eGameTextures::loadDionysus() { loadGod(eGodType::dionysus); }
void eGameTextures::loadHades() { loadGod(eGodType::hades); }
void eGameTextures::loadHephaestus() { loadGod(eGodType::hephaestus); }
void eGameTextures::loadHera() { loadGod(eGodType::hera); }
void eGameTextures::loadHermes() { loadGod(eGodType::hermes); }
void eGameTextures::loadKoralith() { loadGod(eGodType::koralith); }
void eGameTextures::loadTesk() { loadGod(eGodType::tesk); }

eBuildingTextures* buildingTexturesOfSize(int size) {
    auto& list = eGameTextures::buildingTextures;
    if(size < 0 || size >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(size)];
}

namespace {
// The statue loader and member of each god, in eGodType order.
struct eGodStatueSheet {
    void (eBuildingTextures::*loader)();
    eTextureCollection eBuildingTextures::*statue;
    eTextureCollection eBuildingTextures::*sanctuaryStatue;
};
constexpr eGodStatueSheet gGodStatueSheets[] = {
    {&eBuildingTextures::loadAphroditeStatue, &eBuildingTextures::aphroditeStatue,
     &eBuildingTextures::aphroditeSanctuaryStatue},
    {&eBuildingTextures::loadApolloStatue, &eBuildingTextures::apolloStatue,
     &eBuildingTextures::apolloSanctuaryStatue},
    {&eBuildingTextures::loadAresStatue, &eBuildingTextures::aresStatue,
     &eBuildingTextures::aresSanctuaryStatue},
    {&eBuildingTextures::loadArtemisStatue, &eBuildingTextures::artemisStatue,
     &eBuildingTextures::artemisSanctuaryStatue},
    {&eBuildingTextures::loadAthenaStatue, &eBuildingTextures::athenaStatue,
     &eBuildingTextures::athenaSanctuaryStatue},
    {&eBuildingTextures::loadAtlasStatue, &eBuildingTextures::atlasStatue,
     &eBuildingTextures::atlasSanctuaryStatue},
    {&eBuildingTextures::loadDemeterStatue, &eBuildingTextures::demeterStatue,
     &eBuildingTextures::demeterSanctuaryStatue},
    {&eBuildingTextures::loadDionysusStatue, &eBuildingTextures::dionysusStatue,
     &eBuildingTextures::dionysusSanctuaryStatue},
    {&eBuildingTextures::loadHadesStatue, &eBuildingTextures::hadesStatue,
     &eBuildingTextures::hadesSanctuaryStatue},
    {&eBuildingTextures::loadHephaestusStatue, &eBuildingTextures::hephaestusStatue,
     &eBuildingTextures::hephaestusSanctuaryStatue},
    {&eBuildingTextures::loadHeraStatue, &eBuildingTextures::heraStatue,
     &eBuildingTextures::heraSanctuaryStatue},
    {&eBuildingTextures::loadHermesStatue, &eBuildingTextures::hermesStatue,
     &eBuildingTextures::hermesSanctuaryStatue},
    {&eBuildingTextures::loadKoralithStatue, &eBuildingTextures::koralithStatue,
     &eBuildingTextures::koralithSanctuaryStatue},
    {&eBuildingTextures::loadTeskStatue, &eBuildingTextures::teskStatue,
     &eBuildingTextures::teskSanctuaryStatue},
};

const eGodStatueSheet* godStatueSheet(eGodType god) {
    const int g = static_cast<int>(god);
    if(g < 0 || g >= static_cast<int>(std::size(gGodStatueSheets))) return nullptr;
    return &gGodStatueSheets[g];
}
}

void loadSanctuaryTextures(eGodType god) {
    if(const eGodStatueSheet* const sheet = godStatueSheet(god)) {
        eGameTextures::loadBuildingSheet(sheet->loader);
    }
}

const eTextureCollection* godStatueCollection(const eBuildingTextures& textures, eGodType god) {
    const eGodStatueSheet* const sheet = godStatueSheet(god);
    return sheet ? &(textures.*(sheet->statue)) : nullptr;
}

const eTextureCollection* godSanctuaryStatueCollection(const eBuildingTextures& textures,
                                                       eGodType god) {
    const eGodStatueSheet* const sheet = godStatueSheet(god);
    return sheet ? &(textures.*(sheet->sanctuaryStatue)) : nullptr;
}
