#include "textures/egodtextures.h"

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

eGodSpriteSet eGodTextures::godSet(eGodType god) const {
    switch(god) {
    case eGodType::aphrodite: return {&aphroditeWalk, &aphroditeAppear, &aphroditeFight, nullptr, nullptr};
    case eGodType::apollo: return {&apolloWalk, &apolloAppear, &apolloFight, &apolloAct, nullptr};
    case eGodType::ares: return {&aresWalk, &aresAppear, &aresFight, nullptr, nullptr};
    case eGodType::artemis: return {&artemisWalk, &artemisAppear, &artemisFight, &artemisAct, nullptr};
    case eGodType::athena: return {&athenaWalk, &athenaAppear, &athenaFight, &athenaAct, nullptr};
    case eGodType::atlas: return {&atlasWalk, &atlasAppear, &atlasFight, &atlasAct, nullptr};
    case eGodType::demeter: return {&demeterWalk, &demeterAppear, &demeterFight, nullptr, nullptr};
    case eGodType::dionysus: return {&dionysusWalk, &dionysusAppear, &dionysusFight, nullptr, &dionysusDisappear};
    case eGodType::hades: return {&hadesWalk, &hadesAppear, &hadesFight, nullptr, nullptr};
    case eGodType::hephaestus: return {&hephaestusWalk, &hephaestusAppear, &hephaestusFight, nullptr, nullptr};
    case eGodType::hera: return {&heraWalk, &heraAppear, &heraFight, nullptr, nullptr};
    case eGodType::hermes: return {&hermesWalk, &hermesAppear, &hermesFight, &hermesRun, nullptr};
    case eGodType::koralith: return {&koralithWalk, &koralithAppear, &koralithFight, nullptr, nullptr};
    case eGodType::tesk: return {&teskWalk, &teskAppear, &teskFight, &teskAct, nullptr};
    }
    return {};
}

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

// Every loader sets its flag before anything is cut. // not yet available:
// wire in here (the cutting of the god sheets with their frame tables)
void eGodTextures::loadAphrodite() {
    if(aphroditeLoaded) return;
    aphroditeLoaded = true;
}

void eGodTextures::loadApollo() {
    if(apolloLoaded) return;
    apolloLoaded = true;
}

void eGodTextures::loadAres() {
    if(aresLoaded) return;
    aresLoaded = true;
}

void eGodTextures::loadArtemis() {
    if(artemisLoaded) return;
    artemisLoaded = true;
}

void eGodTextures::loadAthena() {
    if(athenaLoaded) return;
    athenaLoaded = true;
}

void eGodTextures::loadAtlas() {
    if(atlasLoaded) return;
    atlasLoaded = true;
}

void eGodTextures::loadDemeter() {
    if(demeterLoaded) return;
    demeterLoaded = true;
}

void eGodTextures::loadDionysus() {
    if(dionysusLoaded) return;
    dionysusLoaded = true;
}

void eGodTextures::loadHades() {
    if(hadesLoaded) return;
    hadesLoaded = true;
}

void eGodTextures::loadHephaestus() {
    if(hephaestusLoaded) return;
    hephaestusLoaded = true;
}

void eGodTextures::loadHera() {
    if(heraLoaded) return;
    heraLoaded = true;
}

void eGodTextures::loadHermes() {
    if(hermesLoaded) return;
    hermesLoaded = true;
}

void eGodTextures::loadKoralith() {
    if(koralithLoaded) return;
    koralithLoaded = true;
}

void eGodTextures::loadTesk() {
    if(teskLoaded) return;
    teskLoaded = true;
}
