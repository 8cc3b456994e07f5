#pragma once

#include "board/estdpointer.h"
#include "characters/citizens/ebasicpatroler.h"

class eAgoraBase;

// The peddler of an agora (character type 17): it hands the goods of its
// agora's vendors to the houses it passes.
class ePeddler : public eBasicPatroler {
public:
    explicit ePeddler(eGameBoard* board);

    // The agora it serves; set by the agora that sends it out.
    eAgoraBase* agora() const { return mAgora.get(); }

private:
    eStdPointer<eAgoraBase> mAgora;
};
