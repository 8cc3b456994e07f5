#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "board/estdpointer.h"
#include "buildings/ebuilding.h"

class ePalaceTile;

// The seat of a city (type 68): 8 x 4 tiles, or 4 x 8 when rotated. While it
// stands the city collects taxes and raises soldiers. It owns the palace
// tiles placed around it and is drawn in two 4 x 4 halves whose images
// follow the view rotation.
class ePalace : public eBuilding {
public:
    ePalace(eGameBoard* board, bool rotated, eCityId cityId);
    // On a board that registers its buildings: the city has no palace any
    // more, recounts its military and the view is told.
    ~ePalace() override;

    // Becomes its city's palace and tells the view.
    void postCreate() override;

    // Nothing: the palace is drawn per half.
    std::shared_ptr<eTexture> getTexture(int size) const override;
    // One animated overlay, the collection chosen by the facing.
    std::vector<eOverlay> getOverlays(int size) const override;
    // Inside the palace: its half's image over the half's rectangle,
    // overlays drawn with images 1 and 3; outside: an empty entry.
    eTextureEntry getTextureEntry(int x, int y, int size) const override;
    // Every palace tile, then the palace.
    void erase() override;
    // The building's record, then the palace tiles as building numbers.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // The images 0-3 of the first and the second half in view rotation r.
    static std::pair<int, int> halfImages(bool rotated, int rotation);
    // The image 0-3 of that size; empty before it is loaded.
    static std::shared_ptr<eTexture> image(int index, int size);
    // The renderer of the first half draws the overlays in this rotation
    // (else the second does).
    static bool firstHalfDrawsOverlays(bool rotated, int rotation);
    // The 4 x 4 rectangle of half 0 or 1.
    SDL_Rect halfRect(int half) const;

    bool rotated() const { return mRotated; }
    // The palace tiles that still exist.
    std::vector<ePalaceTile*> tiles() const;
    // Links the tile to the palace both ways.
    void addTile(ePalaceTile* tile);

private:
    const bool mRotated;
    std::vector<eStdPointer<ePalaceTile>> mTiles;
};

// A single paving tile of a palace (type 69), one of two images by its
// kind. Walkers serving it serve the palace; erasing it erases the palace.
class ePalaceTile : public eBuilding {
public:
    ePalaceTile(eGameBoard* board, int kind, eCityId cityId);

    // Palace-tile image 1 for a kind other than 0, else image 0.
    std::shared_ptr<eTexture> getTexture(int size) const override;
    // Forwarded to the palace; 0 without one.
    int provide(int kind, int amount) override;
    // The whole palace with all its tiles; a plain building's erase
    // without a palace.
    void erase() override;

    int kind() const { return mKind; }
    ePalace* palace() const { return mPalace.get(); }
    void setPalace(ePalace* palace);

private:
    eStdPointer<ePalace> mPalace;
    const int mKind;
};
