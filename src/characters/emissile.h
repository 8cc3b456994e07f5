#pragma once

#include <vector>

#include "board/estdselfref.h"

class eGameBoard;

// A projectile or effect flying over the board along a path of points.
class eMissile : public eStdSelfRef {
public:
    // One point of the path: tile coordinates and height.
    struct ePoint {
        double x = 0.;
        double y = 0.;
        double z = 0.;
    };

    // Joins the board's missile list.
    eMissile(eGameBoard* board, int type);
    // The same, with the path it is to fly.
    eMissile(eGameBoard* board, int type, const std::vector<ePoint>& points);
    ~eMissile() override;

    eGameBoard* board() const { return mBoard; }
    int type() const { return mType; }
    const std::vector<ePoint>& points() const { return mPoints; }
    double speed() const { return mSpeed; }
    void setSpeed(double s) { mSpeed = s; }

    // Advances the missile along its path by the elapsed time.
    virtual void incTime(int ms);

private:
    eGameBoard* const mBoard;
    const int mType;
    std::vector<ePoint> mPoints;
    double mSpeed = 1.;
};
