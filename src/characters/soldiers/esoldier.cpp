#include "characters/soldiers/esoldier.h"

#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/evectorhelpers.h"
#include "board/ewritestream.h"

eSoldier::eSoldier(eGameBoard* board, eCharacterSpriteSet spriteSet, int type)
    : eFightingPatroler(board, spriteSet, type), eFightingCharacter(this) {
    if(board) board->soldiers().push_back(this);
}

eSoldier::~eSoldier() {
    eGameBoard* const board = getBoard();
    if(!board) return;
    eraseFirst(board->soldiers(), static_cast<eCharacter*>(this));
}

void eSoldier::write(eWriteStream& dst) const {
    eCharacter::write(dst);
    dst.writeInt(range());
    dst.writeSoldierBannerRef(mBanner.get());
}

void eSoldier::read(eReadStream& src) {
    eCharacter::read(src);
    int32_t r = 0;
    src.readInt(r);
    setRange(r);
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    src.readSoldierBannerRef(getBoard(), [this, self](const std::shared_ptr<eSoldierBanner>& b) {
        if(self.expired()) return;
        mBanner = b.get();
    });
}
