/*
 * Draws a trailer according to the load of the cart it belongs to. Each draw copies the cart's
 * count and resource type, picks a texture collection from them, and then a frame by orientation.
 * The copies are saved along with the cart reference.
 */
#include "characters/citizens/etrailer.h"

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "characters/citizens/ecarttransporter.h"
#include "characters/echaractersprites.h"
#include "textures/egametextures.h"

eTrailer::eTrailer(eGameBoard* board) : eCharacter(board, 18) {
    // One loader cuts the trailer and the black marble trailer sheets.
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::trailer);
}

void eTrailer::setCart(eCartTransporter* c) { mCart = c; }

std::shared_ptr<eTexture> eTrailer::texture(int size) const {
    if(const eCartTransporter* const c = mCart.get()) {
        // Kept in the trailer so that the last known load can still be drawn once the cart is
        // gone.
        mLastCount = c->count();
        mLastResourceType = c->resourceType();
    }
    const eCharacterTextures* const texs = characterTexturesOfSize(size);
    if(!texs) return nullptr;
    const eTrailerTextures& t = texs->trailer;
    const int c = mLastCount;
    const bool q = mQuarryTrailer;
    const eTextureCollection* coll = q ? &t.empty2 : &t.empty;
    if(c > 0) {
        // Wood turns large at 8 units, marble and black marble at 4: 7 wood is small, 4 marble
        // large. A quarry trailer has one marble look for any count. Other resources keep the
        // empty trailer even when the count is above zero.
        switch(static_cast<int>(mLastResourceType)) {
        case eResourceType::wood: coll = c < 8 ? &t.woodSmall : &t.woodLarge; break;
        case eResourceType::marble:
            coll = q ? &t.marble2 : (c < 4 ? &t.marbleSmall : &t.marbleLarge);
            break;
        case eResourceType::sculpture: coll = &t.sculpture; break;
        case eResourceType::blackMarble:
            coll = q ? &t.blackMarble2 : (c < 4 ? &t.blackMarbleSmall : &t.blackMarbleLarge);
            break;
        default: break;
        }
    }
    const int o = static_cast<int>(rotatedOrientation());
    // A collection with too few frames for this orientation draws nothing instead of being read
    // out of range.
    if(o < 0 || o >= coll->size()) return nullptr;
    return coll->getTexture(o);
}

void eTrailer::write(eWriteStream& dst) const {
    // The order and types of these writes must match read, or the values after the mismatch load
    // wrongly.
    eCharacter::write(dst);
    dst.writeCharacterRef(mCart.get());
    dst.writeBool(mQuarryTrailer);
    dst.writeInt(mLastCount);
    dst.writeInt(static_cast<int32_t>(mLastResourceType));
}

void eTrailer::read(eReadStream& src) {
    eCharacter::read(src);
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    src.readCharacterRef(getBoard(), [this, self](eCharacter* c) {
        // The callback holds a bare this, so it checks the weak reference first; a trailer
        // destroyed before the call must not be written to. A character that is not a cart
        // transporter leaves the cart null.
        if(!self.expired()) mCart = dynamic_cast<eCartTransporter*>(c);
    });
    src.readBool(mQuarryTrailer);
    src.readInt(mLastCount);
    int32_t type = 0;
    src.readInt(type);
    mLastResourceType = eResourceType(type);
}

std::shared_ptr<eTrailer> makeTrailer(eGameBoard* board) { return makeSelfRef<eTrailer>(board); }
