#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/ebuilding.h"
#include "buildings/sanctuaries/esanctbuilding.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "campaign/eworldboard.h"

// A 1 x 1 sanctuary of the god (0-13) in the city with one piece of one
// stage, done (complete) or not.
inline std::shared_ptr<eSanctuary> makeTestSanctuary(eGameBoard& board, int god, bool complete,
                                                     eCityId cityId = 0) {
    const auto s = createSanctuary(static_cast<eBuildingType>(96 + god), 1, 1, &board, cityId);
    const auto piece = makeSelfRef<eSanctBuilding>(std::vector<eSanctCost>{eSanctCost{1}}, &board,
                                                   eBuildingType::templeTile, 1, 1, cityId);
    piece->setMonument(s.get());
    piece->setStagesDone(complete ? 1 : 0);
    s->addPart(piece);
    return s;
}

// A building that counts its own ticks (slot 5).
class eTickCountingBuilding : public eBuilding {
public:
    eTickCountingBuilding(eGameBoard* board, eBuildingType type, int w, int h, eCityId city)
        : eBuilding(board, type, w, h, city) {}
    void timeChanged(int ms) override {
        fTicks++;
        fMs += ms;
    }
    int fTicks = 0;
    long long fMs = 0;
};

// A board of 30 columns x 80 rows: tiles with x in 15..30 and y in 0..10
// all exist. City 0 covers the board and belongs to player 0, the human
// player (difficulty 0, team 1). Tuning numbers are at their defaults.
class eBuildingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eNumbers::setDefaults();
        board = makeSelfRef<eGameBoard>(&world);
        board->resize(30, 80);
        world.setCityPlayer(0, 0);
        world.setPlayerTeam(0, 1);
        world.setActivePlayerId(0);
        city = board->addBoardCity(0);
        player = board->addBoardPlayer(0);
        board->assignAllTilesToCity(0);
    }
    void TearDown() override {
        board.reset();
        eNumbers::setDefaults();
    }

    eTile* at(int x, int y) const { return tileAtXY(board.get(), x, y); }

    // Links the building to the w x h tiles from (x, y); (x, y) is its
    // centre tile.
    template <typename T>
    std::shared_ptr<T> place(const std::shared_ptr<T>& b, int x, int y) {
        b->setTileRect({x, y, b->width(), b->height()});
        b->setCentreTile(at(x, y));
        for(int dx = 0; dx < b->width(); dx++) {
            for(int dy = 0; dy < b->height(); dy++) {
                eTile* const t = at(x + dx, y + dy);
                EXPECT_NE(t, nullptr);
                if(!t) continue;
                b->addUnderTile(t);
                t->setBuilding(b);
            }
        }
        return b;
    }

    // A plain building of the type placed at (x, y).
    std::shared_ptr<eTickCountingBuilding> building(int type, int x, int y, int w = 1,
                                                     int h = 1) {
        return place(makeSelfRef<eTickCountingBuilding>(
                         board.get(), static_cast<eBuildingType>(type), w, h, 0),
                     x, y);
    }

    eWorldBoard world;
    std::shared_ptr<eGameBoard> board;
    eBoardCity* city = nullptr;
    eBoardPlayer* player = nullptr;
};

// The bytes an object writes.
template <typename T>
std::vector<char> buildingBytesOf(const T& o) {
    std::vector<char> buffer(1 << 16);
    eWriteStream dst(buffer.data(), buffer.size());
    o.write(dst);
    EXPECT_FALSE(dst.failed());
    buffer.resize(dst.length());
    return buffer;
}

// The size of the common record of every building.
inline size_t buildingCommonRecordSize(const eBuilding& b) {
    std::vector<char> buffer(1 << 16);
    eWriteStream dst(buffer.data(), buffer.size());
    b.eBuilding::write(dst);
    return dst.length();
}

// Reads the bytes into the object and runs the fix-ups; true when every
// byte was used and the stream did not fail.
template <typename T>
bool buildingReadAll(T& o, const std::vector<char>& bytes) {
    eReadStream src(bytes.data(), bytes.size());
    o.read(src);
    src.handleFixups();
    return !src.failed() && src.remaining() == 0;
}
