#pragma once

#include <utility>
#include <vector>

#include "board/estdpointer.h"
#include "buildings/ebuildingwithresource.h"
#include "characters/emissile.h"

class eCharacter;
class eHippodrome;

// One 4 x 4 piece of a hippodrome track (building type 191). Its kind is
// its shape; the sides a track leaves it by are: 0 and 4 smaller and
// larger x; 1 smaller x and larger y; 2 and 6 smaller and larger y; 3
// smaller x and smaller y; 5 larger x and smaller y; 7 larger x and larger
// y. Kinds 2 and 4 are straights with a road across them.
class eHippodromePiece : public eBuildingWithResource {
public:
    // A connected piece and the side it lies on: 0 smaller y, 1 larger x,
    // 2 larger y, 3 smaller x.
    using eNeighbour = std::pair<eHippodromePiece*, int>;

    // Working from the start; the track, spectator, idle and finish sheets
    // are loaded in every enabled size.
    eHippodromePiece(eGameBoard* board, eCityId cityId);
    // Stops the race of its track, which then forgets its pieces, and
    // takes its cart off the board.
    ~eHippodromePiece() override;

    // The track image of the kind turned by the view rotation.
    std::shared_ptr<eTexture> getTexture(int size) const override;
    // Finish, road crossings, spectators, idle animation and the horses
    // passing over the piece, in drawing order.
    std::vector<eOverlay> getOverlays(int size) const override;
    // The piece is drawn once, from its anchor tile; the other tiles draw
    // the overlays where neighbouring pieces would hide them.
    eTextureEntry getTextureEntry(int x, int y, int size) const override;
    // The idle animation moves on every 200 animation frames; the piece
    // sends a horse cart while its track is complete and has none.
    void timeChanged(int ms) override;
    // The building record, the kind and the cart.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // Horses delivered raise the track's stock; returns n, or 0 when the
    // piece belongs to no track or the good is no horse.
    int add(eResourceType type, int n) override;
    // The horses the track still needs (never below 0); 0 for anything
    // else or without a track.
    int spaceLeft(eResourceType type) const override;
    // One task to bring the horses still needed; none when none are.
    std::vector<eCartTask> cartTasks() const override;

    int kind() const { return mKind; }
    // The kind modulo 8 (the remainder keeps the sign of kind).
    void setKind(int kind) { mKind = kind % 8; }
    // The track the piece belongs to, or null.
    eHippodrome* hippodrome() const { return mHippodrome; }
    void setHippodrome(eHippodrome* h) { mHippodrome = h; }
    // Position in its track's loop.
    int index() const { return mIndex; }
    void setIndex(int i) { mIndex = i; }
    // 0, or minus the animation frame at which the idle animation started
    // on this piece.
    int idleTimer() const { return mIdleTimer; }
    // The horse cart this piece sent.
    eCharacter* cart() const { return mCart.get(); }
    void setCart(eCharacter* c);

    // The pieces on the four sides (smaller x, smaller y, larger x, larger
    // y, in that order) whose kind is open towards this piece; a road
    // between counts as the piece it crosses.
    std::vector<eNeighbour> neighbours() const;
    // Appends this piece's stretch of a racing lane, from the lane's last
    // point: a straight to the far edge, a curve round the corner through
    // nine points of a Bezier curve and its end. Nothing on an empty lane.
    void appendLane(std::vector<eMissile::ePoint>& lane) const;

    // The track image of a kind (0-7) at a view rotation (0-3).
    static int textureIndex(int kind, int rotation);

private:
    int mIndex = 0;
    int mIdleTimer = 0;
    int mKind = 0;
    eHippodrome* mHippodrome = nullptr;
    eStdPointer<eCharacter> mCart;
};
