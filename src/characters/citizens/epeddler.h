#pragma once

#include "board/estdpointer.h"
#include "characters/citizens/ebasicpatroler.h"

class eAgoraBase;

// The peddler of an agora (character type 17): it hands the goods of its
// agora's vendors to the houses it passes.
class ePeddler : public eBasicPatroler {
public:
    explicit ePeddler(eGameBoard* board);

    // To a house or an avenue only, while its agora stands: offers each
    // vendor's whole stock under the vendor's own kind, space by space, and
    // takes what the building took out of that vendor's stock. Its own
    // amount is left as it is.
    void provide(eBuilding* building) override;

    // The agora it serves; set by the agora that sends it out.
    eAgoraBase* agora() const { return mAgora.get(); }
    void setAgora(eAgoraBase* a);

private:
    eStdPointer<eAgoraBase> mAgora;
};
