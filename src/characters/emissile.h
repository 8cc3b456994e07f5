#pragma once

#include <memory>
#include <vector>

#include "board/estdselfref.h"
#include "characters/missiles/emissiletype.h"

class eGameBoard;
class eGodAct;
class eTexture;
class eTile;
class eReadStream;
class eWriteStream;

// A projectile or moving picture flying over the board along a fixed path of
// points. While it flies the missile list of the tile under it holds it;
// at the last point it runs its arrival act, if any, and leaves its tile.
class eMissile : public eStdSelfRef {
public:
    // A point of the path in tile coordinates, z the height.
    struct ePoint {
        double x = 0.;
        double y = 0.;
        double z = 0.;
    };

    // Joins the board's missile list; starts at the first point (all zero
    // for no points) and takes a first tiny step, which sets the heading.
    eMissile(eGameBoard* board, eMissileType type, const std::vector<ePoint>& points = {});
    ~eMissile() override;

    // The sprite to draw in a texture size 0-3; none here.
    virtual std::shared_ptr<eTexture> texture(int size) const;
    // The heading, position, path, clock, speed, arrival act and tile.
    virtual void read(eReadStream& src);
    virtual void write(eWriteStream& dst) const;

    // Advances the clock and, until it has arrived, the missile along its
    // path by speed x 0.025 tiles per millisecond, keeping its tile
    // current; on arrival the act runs and the missile leaves its tile.
    virtual void incTime(int ms);
    // Moves the missile from its tile's missile list to another tile's
    // (none: it leaves the board's tiles, which may destroy it).
    void setTile(eTile* tile);

    // The five points of an arc from the tile (fromX, fromY) to the tile
    // (toX, toY): heights are each tile's altitude halved (toward zero)
    // plus the given height, and the middle points rise by the arc height
    // (x 0.75, x 1, x 0.75). False, and no points, when either tile is off
    // the board.
    static bool arcPoints(eGameBoard* board, int fromX, int fromY, double fromHeight,
                          int toX, int toY, double toHeight, double arcHeight,
                          std::vector<ePoint>& points);
    // A new missile of kind T flying that arc, already advanced by 0 ms
    // (so it stands on its first tile); empty when either tile is off the
    // board. The tile's missile list owns it from then on.
    template <typename T>
    static std::shared_ptr<T> launch(eGameBoard* board, int fromX, int fromY,
                                     double fromHeight, int toX, int toY, double toHeight,
                                     double arcHeight) {
        std::vector<ePoint> points;
        if(!arcPoints(board, fromX, fromY, fromHeight, toX, toY, toHeight, arcHeight, points)) {
            return nullptr;
        }
        const auto m = makeSelfRef<T>(board, points);
        m->incTime(0);
        return m;
    }

    eGameBoard* board() const { return mBoard; }
    eMissileType type() const { return mType; }
    // Degrees in [0, 360): the direction of travel as seen on screen.
    double heading() const { return mHeading; }
    double x() const { return mX; }
    double y() const { return mY; }
    double z() const { return mZ; }
    int nextPoint() const { return mNextPoint; }
    const std::vector<ePoint>& points() const { return mPoints; }
    bool arrived() const { return mNextPoint >= static_cast<int>(mPoints.size()); }
    // Milliseconds since it was made.
    int time() const { return mTime; }
    double speed() const { return mSpeed; }
    void setSpeed(double s) { mSpeed = s; }
    const std::shared_ptr<eGodAct>& arrivalAct() const { return mArrivalAct; }
    void setArrivalAct(const std::shared_ptr<eGodAct>& a) { mArrivalAct = a; }
    eTile* tile() const { return mTile; }

private:
    // Moves d tiles along the path in the ground plane.
    void advance(double d);

    eGameBoard* const mBoard;
    const eMissileType mType;
    double mHeading = 0.;
    double mX = 0.;
    double mY = 0.;
    double mZ = 0.;
    int mNextPoint = 0;
    std::vector<ePoint> mPoints;
    int mTime = 0;
    double mSpeed = 1.;
    std::shared_ptr<eGodAct> mArrivalAct;
    eTile* mTile = nullptr;
};

// An empty missile of a saved type 0-7, for loading (a wave gets speed 0.1
// and its sprites; a racing horse lane 0); empty for any other type.
std::shared_ptr<eMissile> createMissile(eGameBoard* board, eMissileType type);
// A missile as the board saves it: the int32 type, then its body.
void writeMissile(eWriteStream& dst, const eMissile& missile);
// Reads what writeMissile wrote into a new missile of that type, which
// registers on its saved tile; a type outside 0-7 or a damaged body fails
// the stream and gives nothing.
std::shared_ptr<eMissile> readMissile(eReadStream& src, eGameBoard* board);
