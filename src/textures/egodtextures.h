#pragma once

#include <vector>

#include "characters/gods/egodtype.h"
#include "textures/etexturecollection.h"

struct SDL_Renderer;

// The members of one god's set in the god sprite container: walk and fight
// are direction lists, appear one collection; the fourth member is the act
// (a direction list) of Apollo, Artemis, Athena, Atlas and Tesk, the
// disappearing collection of Dionysus or the running direction list of
// Hermes, and none for the other gods.
struct eGodSpriteSet {
    const std::vector<eTextureCollection>* walk = nullptr;
    const eTextureCollection* appear = nullptr;
    const std::vector<eTextureCollection>* fight = nullptr;
    const std::vector<eTextureCollection>* fourthList = nullptr;
    const eTextureCollection* fourthCollection = nullptr;
};

// The per-size container of the fourteen gods' sprites, each god's set
// filled on demand by its own loader, which sets the god's loaded flag the
// first time it runs and does nothing afterwards: it cuts the god's sheet
// of the container's tile height (the table of 30 for any height but 15, 45
// and 60) with the god's own offset table.
class eGodTextures {
public:
    // Flags clear, every collection bound to the renderer, every list empty.
    eGodTextures(int tileW, int tileH, SDL_Renderer* r);

    // The set of a god; all members null for a value outside 0-13.
    eGodSpriteSet godSet(eGodType god) const;
    // Runs the god's loader; nothing for a value outside 0-13.
    void loadGod(eGodType god);

    void loadAphrodite();
    void loadApollo();
    void loadAres();
    void loadArtemis();
    void loadAthena();
    void loadAtlas();
    void loadDemeter();
    void loadDionysus();
    void loadHades();
    void loadHephaestus();
    void loadHera();
    void loadHermes();
    void loadKoralith();
    void loadTesk();

    bool aphroditeLoaded = false;
    bool apolloLoaded = false;
    bool aresLoaded = false;
    bool artemisLoaded = false;
    bool athenaLoaded = false;
    bool atlasLoaded = false;
    bool demeterLoaded = false;
    bool dionysusLoaded = false;
    bool hadesLoaded = false;
    bool hephaestusLoaded = false;
    bool heraLoaded = false;
    bool hermesLoaded = false;
    bool koralithLoaded = false;
    bool teskLoaded = false;

    int tileWidth;
    int tileHeight;
    // Not owned; every collection of the container is bound to it.
    SDL_Renderer* renderer;

    std::vector<eTextureCollection> aphroditeWalk;
    eTextureCollection aphroditeAppear;
    std::vector<eTextureCollection> aphroditeFight;
    std::vector<eTextureCollection> apolloWalk;
    eTextureCollection apolloAppear;
    std::vector<eTextureCollection> apolloFight;
    std::vector<eTextureCollection> apolloAct;
    std::vector<eTextureCollection> aresWalk;
    eTextureCollection aresAppear;
    std::vector<eTextureCollection> aresFight;
    std::vector<eTextureCollection> artemisWalk;
    eTextureCollection artemisAppear;
    std::vector<eTextureCollection> artemisFight;
    std::vector<eTextureCollection> artemisAct;
    std::vector<eTextureCollection> athenaWalk;
    eTextureCollection athenaAppear;
    std::vector<eTextureCollection> athenaFight;
    std::vector<eTextureCollection> athenaAct;
    std::vector<eTextureCollection> atlasWalk;
    eTextureCollection atlasAppear;
    std::vector<eTextureCollection> atlasFight;
    std::vector<eTextureCollection> atlasAct;
    std::vector<eTextureCollection> demeterWalk;
    eTextureCollection demeterAppear;
    std::vector<eTextureCollection> demeterFight;
    std::vector<eTextureCollection> dionysusWalk;
    eTextureCollection dionysusAppear;
    std::vector<eTextureCollection> dionysusFight;
    eTextureCollection dionysusDisappear;
    std::vector<eTextureCollection> hadesWalk;
    eTextureCollection hadesAppear;
    std::vector<eTextureCollection> hadesFight;
    std::vector<eTextureCollection> hephaestusWalk;
    eTextureCollection hephaestusAppear;
    std::vector<eTextureCollection> hephaestusFight;
    std::vector<eTextureCollection> heraWalk;
    eTextureCollection heraAppear;
    std::vector<eTextureCollection> heraFight;
    std::vector<eTextureCollection> hermesWalk;
    eTextureCollection hermesAppear;
    std::vector<eTextureCollection> hermesFight;
    std::vector<eTextureCollection> hermesRun;
    std::vector<eTextureCollection> koralithWalk;
    eTextureCollection koralithAppear;
    std::vector<eTextureCollection> koralithFight;
    std::vector<eTextureCollection> teskWalk;
    eTextureCollection teskAppear;
    std::vector<eTextureCollection> teskFight;
    std::vector<eTextureCollection> teskAct;

private:
    // Cuts a god's sheet into its set: walk, fight, appear image by image,
    // then the fourth member.
    void cutGod(eGodType god);
};
