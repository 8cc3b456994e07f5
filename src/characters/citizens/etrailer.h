#pragma once

#include <memory>

#include "board/eresourcetype.h"
#include "board/estdpointer.h"
#include "characters/echaracter.h"

class eCartTransporter;

// The trailer drawn behind an ox handler (character type 18). It shows the
// load of its carter, and keeps showing the last load it saw once the carter
// is gone.
class eTrailer : public eCharacter {
public:
    explicit eTrailer(eGameBoard* board);

    // One collection of the trailer set chosen by the load (empty, wood,
    // marble, black marble or sculpture, small or full), the frame of its
    // direction; a quarry trailer shows the quarry's empty trailer and raw
    // blocks instead.
    std::shared_ptr<eTexture> texture(int size) const override;
    // The character body, then the carter's number (-1 for none), the quarry
    // flag and the last load seen.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    eCartTransporter* cart() const { return mCart.get(); }
    void setCart(eCartTransporter* c);
    // Shows a quarry's block instead of the ordinary loads.
    bool quarryTrailer() const { return mQuarryTrailer; }
    void setQuarryTrailer(bool q) { mQuarryTrailer = q; }
    int lastCount() const { return mLastCount; }
    eResourceType lastResourceType() const { return mLastResourceType; }

private:
    eStdPointer<eCartTransporter> mCart;
    bool mQuarryTrailer = false;
    // The carter's load as last seen when drawn.
    mutable int mLastCount = 0;
    mutable eResourceType mLastResourceType = eResourceType::marble;
};

// Makes a trailer with its self reference set.
std::shared_ptr<eTrailer> makeTrailer(eGameBoard* board);
