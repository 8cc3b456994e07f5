/*
 * Ages cattle and turns a head into its next type in place, so it keeps its id as it grows.
 * incTime() gathers the milliseconds and changes the type at the end of a period; for young
 * cattle, grownType() searches around their home to choose between 12 and 13. texture() reads the
 * type on each call and so follows the change by itself. The id counter belongs to the whole
 * class, yet each head saves it.
 */
#include "characters/animals/ecattle.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "app/enumbers.h"
#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/ebuilding.h"
#include "characters/actions/eanimalaction.h"
#include "characters/echaractersprites.h"
#include "textures/egametextures.h"

eCattle::eCattle(eGameBoard* board, int type)
    : eCharacter(board, type), mCattleId(sCattleCounter++) {
    eGameTextures::loadCattle();
}

std::shared_ptr<eTexture> eCattle::texture(int size) const {
    eCharacterSpriteSet set = eCharacterSpriteSet::none;
    switch(type()) {
    case 10: set = eCharacterSpriteSet::cattle1; break;
    case 11: set = eCharacterSpriteSet::cattle2; break;
    case 12: set = eCharacterSpriteSet::cattle3; break;
    case 13:
        eGameTextures::loadCharacterSheet(eCharacterSpriteSet::bull);
        set = eCharacterSpriteSet::bull;
        break;
    default: return nullptr;
    }
    return pickTexture(*this, size, set, cattleRule(type(), actionType()));
}

void eCattle::incTime(int ms) {
    eCharacter::incTime(ms);
    // Wide arithmetic: an age read from a file may be any int.
    const int64_t age = static_cast<int64_t>(mAge) + ms;
    mAge = static_cast<int>(std::min<int64_t>(age, INT32_MAX));
    // The period must be exceeded, and the surplus is dropped: with a period of 1000, an age of
    // 1050 restarts from 0. Types 12 and 13 restart as well but keep their type.
    if(mAge <= eNumbers::cattle_mature_period_i) return;
    mAge = 0;
    if(type() == 10) setType(11);
    else if(type() == 11) setType(grownType());
}

int eCattle::grownType() const {
    eGameBoard* const board = getBoard();
    eTile* home = tile();
    // An animal action supplies its anchor as home, so a head that has wandered off is judged by
    // its pen and not by where it stands.
    if(const auto* const a = dynamic_cast<const eAnimalAction*>(action().get())) {
        home = board ? tileAtXY(board, a->anchorX(), a->anchorY()) : nullptr;
    }
    if(!home || !board) return 12;
    const int hx = home->x();
    const int hy = home->y();
    int penTiles = 0;
    bool bull = false;
    for(int radius = 0; radius <= 9 && !bull; radius++) {
        bull = iterateSquareRing(radius, [&](int& dx, int& dy) {
            eTile* const t = tileAtXY(board, hx + dx, hy + dy);
            if(!t) return false;
            const auto& b = t->building();
            if(!b || b->type() != eBuildingType::cattle) return false;
            penTiles++;
            // Only bulls standing on a pen tile are noticed. A dying one no longer counts, which
            // leaves room for a successor.
            for(const auto& c : t->characters()) {
                if(c->type() == 13 && !c->dead() && c->actionType() != eCharacterActionType::die) {
                    return true;
                }
            }
            return false;
        });
    }
    if(bull) return 12;
    // With no bull found, 1 pen tile still gives 12, while 2 give 13.
    return penTiles > 1 ? 13 : 12;
}

void eCattle::write(eWriteStream& dst) const {
    eCharacter::write(dst);
    dst.writeInt(mCattleId);
    dst.writeInt(mAge);
    dst.writeInt(sCattleCounter);
}

void eCattle::read(eReadStream& src) {
    eCharacter::read(src);
    src.readInt(mCattleId);
    src.readIntInRange(mAge, 0, INT32_MAX, "cattle age");
    // The next cattle takes the counter's value and raises it.
    int32_t counter = sCattleCounter;
    // The upper bound leaves room for one more head: at INT32_MAX - 1 it takes that number and the
    // counter reaches INT32_MAX without overflowing.
    src.readIntInRange(counter, 0, INT32_MAX - 1, "cattle counter");
    if(!src.failed()) sCattleCounter = counter;
}
