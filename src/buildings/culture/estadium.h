#pragma once

#include <memory>

#include "buildings/services/epatroltarget.h"

// The stadium (type 9): a venue of 10 x 5 tiles (5 x 10 when rotated, the
// long side then running along y) with 45 workers, booked by the
// gymnasiums' competitors and sending its own competitors with
// competition. On a live board it is its city's stadium while it stands.
// It is drawn as two 5 x 5 halves with a crowd and an event animated over
// it.
class eStadium : public ePatrolTarget {
public:
    eStadium(eGameBoard* board, bool rotated, eCityId cityId);
    // Empties the city's stadium slot when it holds this stadium; tells the
    // view.
    ~eStadium() override;

    // Fills the city's stadium slot and tells the view.
    void postCreate() override;

    // The crowd on both sides and the event of the current phase: the
    // phase is (t mod 600) / 120 and its step (t mod 600) mod 120, t being
    // the frame counter plus the frame shift. An empty collection draws
    // nothing.
    std::vector<eOverlay> getOverlays(int size) const override;
    // Inside the stadium: the half image of the tile's half for the view
    // rotation over the half's 5 x 5 rectangle; an empty entry outside.
    eTextureEntry getTextureEntry(int x, int y, int size) const override;

    // The half image H0-H3 of a size; empty before it is loaded or for
    // another index.
    static std::shared_ptr<eTexture> halfImage(int index, int size);
    // The half images drawn by the first and the second renderer.
    static int firstRendererImage(bool rotated, int rotation);
    static int secondRendererImage(bool rotated, int rotation);
    // The 5 x 5 rectangle of half 0 (at the origin) or 1.
    SDL_Rect halfRect(int half) const;

    bool rotated() const { return mRotated; }

private:
    const bool mRotated;
};
