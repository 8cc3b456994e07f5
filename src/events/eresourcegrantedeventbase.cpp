#include "events/eresourcegrantedeventbase.h"

eResourceGrantedEventBase::eResourceGrantedEventBase(eCityId cityId, int type, int branch,
                                                     eGameBoard* board, const eCodes& codes)
    : eGameEvent(cityId, type, branch, board), eCityEventValue(board),
      eCountEventValue(8, 16, 16), mCodes(codes) {}

void eResourceGrantedEventBase::trigger() {
    // The offer with its city, postpone and refuse choices, and the offer
    // repeated 31 days later. // not yet available: wire in here
}

namespace {
eEvent eventCode(int code) {
    return static_cast<eEvent>(code);
}
}

eGiftFromEvent::eGiftFromEvent(eCityId cityId, int branch, eGameBoard* board)
    : eResourceGrantedEventBase(cityId, sType, branch, board,
                                {eventCode(210), eventCode(212), eventCode(213),
                                 eventCode(214), eventCode(215), eventCode(216),
                                 eventCode(218), eventCode(219)}) {}

eMakeRequestEvent::eMakeRequestEvent(eCityId cityId, int branch, eGameBoard* board)
    : eResourceGrantedEventBase(cityId, sType, branch, board,
                                {eventCode(49), eventCode(50), eventCode(51), eventCode(52),
                                 eventCode(56), eventCode(53), eventCode(54),
                                 eventCode(55)}) {}
