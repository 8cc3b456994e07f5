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
    int mLastCount = 0;
    eResourceType mLastResourceType = eResourceType::marble;
};

// Makes a trailer with its self reference set.
std::shared_ptr<eTrailer> makeTrailer(eGameBoard* board);
