#pragma once

#include <memory>
#include <vector>

#include "textures/etexturecollection.h"

struct SDL_Renderer;

// The building sprites of one texture size. A container is made empty; each
// loader cuts its sheet into its members the first time it runs and does
// nothing on later calls.
class eBuildingTextures {
public:
    // Stores the size and the renderer, clears every loaded flag and binds
    // every collection to the renderer, empty.
    eBuildingTextures(int tileW, int tileH, SDL_Renderer* r);

    // The common-house sheet into commonHouseVacant and commonHouse.
    void loadCommonHouse();
    // The atlantean-house sheet into koralithCommonHouse.
    void loadKoralithCommonHouse();
    // The "oliveTree" sheet into oliveTree.
    void loadOliveTree();
    // The "vine" sheet into vine.
    void loadVine();
    // The service buildings: each sheet into its sprite and its animated
    // overlay ("watchpost" with "watchPostOverlay").
    void loadFountain();
    void loadHospital();
    void loadMaintenanceOffice();
    void loadTaxOffice();
    void loadWatchpost();
    // The four palace images and its two overlay collections.
    void loadPalace();
    // The two palace-tile images.
    void loadPalaceTiles();
    // The agora paving, the agora-space images and the food, fleece, oil,
    // arms, wine and horse vendors' images.
    void loadAgora();
    void loadWineVendorOverlay();
    void loadChariotVendor();

    int tileWidth;
    int tileHeight;
    // Not owned; every collection of the container is bound to it.
    SDL_Renderer* renderer;

    bool commonHouseLoaded = false;
    bool koralithCommonHouseLoaded = false;
    bool oliveTreeLoaded = false;
    bool vineLoaded = false;
    bool fountainLoaded = false;
    bool hospitalLoaded = false;
    bool maintenanceOfficeLoaded = false;
    bool taxOfficeLoaded = false;
    bool watchpostLoaded = false;
    bool palaceLoaded = false;
    bool palaceTilesLoaded = false;
    bool agoraLoaded = false;
    bool chariotVendorLoaded = false;
    bool wineVendorOverlayLoaded = false;

    // The common house without residents, and its sprites by level 0-6
    // (one collection of variants per level).
    std::shared_ptr<eTexture> commonHouseVacant;
    std::vector<eTextureCollection> commonHouse;
    // The atlantean common house by level 2-6 (entry level - 2).
    std::vector<eTextureCollection> koralithCommonHouse;
    // Growth stages 0-5 of the grove plants.
    eTextureCollection oliveTree;
    eTextureCollection vine;
    eTextureCollection orangeTree;

    // The palace drawn in two halves (images 0-3), its animated overlay for
    // each facing and the paving of its palace tiles.
    std::shared_ptr<eTexture> palace1;
    std::shared_ptr<eTexture> palace2;
    std::shared_ptr<eTexture> palace3;
    std::shared_ptr<eTexture> palace4;
    eTextureCollection palaceOverlay;
    eTextureCollection palaceOverlayMirrored;
    eTextureCollection palaceTiles;

    // Service buildings: the sprite and the animated overlay of each.
    std::shared_ptr<eTexture> fountain;
    eTextureCollection fountainOverlay;
    std::shared_ptr<eTexture> hospital;
    eTextureCollection hospitalOverlay;
    std::shared_ptr<eTexture> maintenanceOffice;
    eTextureCollection maintenanceOfficeOverlay;
    std::shared_ptr<eTexture> taxOffice;
    eTextureCollection taxOfficeOverlay;
    std::shared_ptr<eTexture> watchpost;
    eTextureCollection watchPostOverlay;

    // Agoras: the paving, the empty-space variants and, per vendor, the
    // stall, the goods drawn while it has stock and the animated overlay.
    eTextureCollection agoraRoad;
    eTextureCollection agoraSpace;
    std::shared_ptr<eTexture> foodVendor1;
    std::shared_ptr<eTexture> foodVendor2;
    eTextureCollection foodVendorOverlay;
    std::shared_ptr<eTexture> fleeceVendor1;
    std::shared_ptr<eTexture> fleeceVendor2;
    eTextureCollection fleeceVendorOverlay;
    std::shared_ptr<eTexture> oilVendor1;
    std::shared_ptr<eTexture> oilVendor2;
    eTextureCollection oilVendorOverlay;
    std::shared_ptr<eTexture> armsVendor1;
    std::shared_ptr<eTexture> armsVendor2;
    eTextureCollection armsVendorOverlay;
    std::shared_ptr<eTexture> wineVendor1;
    std::shared_ptr<eTexture> wineVendor2;
    eTextureCollection wineVendorOverlay;
    std::shared_ptr<eTexture> horseVendor1;
    std::shared_ptr<eTexture> horseVendor2;
    eTextureCollection horseVendorOverlay;
    std::shared_ptr<eTexture> chariotVendor1;
    std::shared_ptr<eTexture> chariotVendor2;
    eTextureCollection chariotVendorOverlay;
    // Variants of the ruin a collapsed building leaves; each ruin picks one
    // by its seed.
    eTextureCollection ruins;
};
