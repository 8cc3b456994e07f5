#pragma once

#include <cstdint>
#include <memory>

#include "board/ecityid.h"
#include "campaign/eworldboard.h"

class eGameBoard;
class eBoardCity;
class eBoardPlayer;
class eBuilding;

// A whole city generated on a fresh board for long runs and benchmarks.
// City 0 of the human player 0 covers the board. Roads run along every
// tenth line of x and of y; the 9 x 9 blocks between them hold, in a fixed
// pattern, common houses, elite housing, farms on fertile ground, a timber
// mill by a wood, a foundry by copper ore, processing workshops, granaries
// and warehouses, agoras with their vendors, every patrol service, the
// palace and a stretch of wall with towers. Everything is placed through
// the board's placement operations (agoras, vendors and the palace as the
// build tool makes them); the houses stay empty until settlers from the
// entry point, on the road by the palace in the middle of the board (the
// first road tile on other boards), fill them.
//
// The same generator fills any size at the same density: 100 x 200 is the
// soak city, 200 x 400 the same city four times over, each copy with its
// own entry point so that the copies fill as the soak city does.
class eSoakCity {
public:
    struct eCounts {
        int roads = 0;
        int commonHouses = 0;
        int eliteHouses = 0;
        int farms = 0;
        int workshops = 0; // collecting and processing
        int stores = 0;    // granaries and warehouses
        int agoras = 0;
        int vendors = 0;
        int services = 0;  // patrol services
        int towers = 0;
        int walls = 0;
        // Buildings other than roads and walls.
        int buildings() const {
            return commonHouses + eliteHouses + farms + workshops + stores + agoras + vendors +
                   services + towers + 1;
        }
    };

    // workers: the hardware thread count the pool sees (2 to 4 workers).
    eSoakCity(int columns, int rows, uint32_t seed = 1, unsigned workers = 2);
    // The same city laid out on a board someone else owns (a campaign's):
    // sized, its every tile city 0's, the board player 0 of the human
    // player made. The board stays its owner's.
    explicit eSoakCity(const std::shared_ptr<eGameBoard>& board, uint32_t seed = 1);
    ~eSoakCity();

    eSoakCity(const eSoakCity&) = delete;
    eSoakCity& operator=(const eSoakCity&) = delete;

    // One step of the game view: the state counter, the heat maps, the
    // finished worker tasks, the tick itself and the deleted objects; at
    // the top speed it then waits for the workers, which makes a run
    // independent of how fast the workers are.
    void step(int ms, bool topSpeed);

    eGameBoard& board() const { return *mBoard; }
    eBoardCity& city() const { return *mCity; }
    eBoardPlayer& player() const { return *mPlayer; }
    const eCounts& counts() const { return mCounts; }

private:
    void layOut();
    // layOut with the treasury it takes, then the soak city's own.
    void layOutFunded();
    void fillBlock(int kind, int x0, int y0);
    // Places a building of the creator's footprint with its top-left
    // corner at (x, y); false when the site test refuses it.
    template <typename T>
    bool put(int x, int y, int size, bool fertile = false);
    void putAgora(int x0, int y0, bool left);
    void putPalace(int x0, int y0);
    void putWall(int x0, int y0);
    void setTerrain(int x0, int y0, int x1, int y1, int terrain);

    eWorldBoard mWorld;
    std::shared_ptr<eGameBoard> mBoard;
    eBoardCity* mCity = nullptr;
    eBoardPlayer* mPlayer = nullptr;
    eCounts mCounts;
    int mBlock = 0;
    bool mOwnsBoard = true;
};
