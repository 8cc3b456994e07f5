// The missile kinds by their saved type number, and a missile's saved form
// with that number in front.

#include <string>

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "characters/eracinghorse.h"
#include "characters/missiles/earrowmissile.h"
#include "characters/missiles/edustmissile.h"
#include "characters/missiles/egodmissile.h"
#include "characters/missiles/elavamissile.h"
#include "characters/missiles/erockmissile.h"
#include "characters/missiles/espearmissile.h"
#include "characters/missiles/ewavemissile.h"
#include "textures/egametextures.h"

// Makes a missile with no path points, ready for readMissile to fill in from the stream. A number
// outside the listed kinds gives null, which callers must check.
std::shared_ptr<eMissile> createMissile(eGameBoard* board, eMissileType type) {
    switch(type) {
    case eArrowMissile::sType: return makeSelfRef<eArrowMissile>(board);
    case eGodMissile::sType: return makeSelfRef<eGodMissile>(board);
    case eRockMissile::sType: return makeSelfRef<eRockMissile>(board);
    case eSpearMissile::sType: return makeSelfRef<eSpearMissile>(board);
    case eWaveMissile::sType: {
        const auto wave = makeSelfRef<eWaveMissile>(board);
        // The wave's constructor neither sets this speed nor loads the sheet, so a wave made
        // elsewhere needs both steps done for it.
        wave->setSpeed(0.1);
        eGameTextures::loadWave();
        return wave;
    }
    case eLavaMissile::sType: return makeSelfRef<eLavaMissile>(board);
    case eDustMissile::sType: return makeSelfRef<eDustMissile>(board);
    case eMissileType::racingHorse: return makeSelfRef<eRacingHorse>(board, 0);
    default: return nullptr;
    }
}

void writeMissile(eWriteStream& dst, const eMissile& missile) {
    // The type number goes first because readMissile must know the class before it can create the
    // object that reads the body.
    dst.writeInt(missile.type());
    missile.write(dst);
}

std::shared_ptr<eMissile> readMissile(eReadStream& src, eGameBoard* board) {
    int32_t type = -1;
    src.readInt(type);
    // Stops here so that a failed read is not taken for a type number and reported as an unknown
    // missile.
    if(src.failed()) return nullptr;
    auto missile = createMissile(board, static_cast<eMissileType>(type));
    if(!missile) {
        src.fail("unknown missile type " + std::to_string(type));
        return nullptr;
    }
    // The number is already consumed, so the virtual read starts at the body, as written by
    // writeMissile.
    missile->read(src);
    if(src.failed()) {
        // Nothing half-read stays on the board.
        missile->setTile(nullptr);
        return nullptr;
    }
    return missile;
}
