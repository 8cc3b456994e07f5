#include "events/eresourcegrantedeventbase.h"

#include "board/etexthelpers.h"
#include "campaign/eworldcity.h"
#include "text/egametexts.h"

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

std::string eGiftFromEvent::longName() const {
    std::string text = languageText("gift_of_from_long_name");
    replaceResourcesPlaceholder("%1", text);
    return text;
}

std::string eMakeRequestEvent::longName() const {
    std::string text = languageText("make_request");
    replaceFirst(text, "%1", eResourceType::name(resource()));
    replaceCityPlaceholder("%2", text);
    return text;
}

eRaidResourceEvent::eRaidResourceEvent(eCityId cityId, int branch, eGameBoard* board)
    : eResourceGrantedEventBase(cityId, sType, branch, board,
                                {eventCode(225), eventCode(227), eventCode(228),
                                 eventCode(229), eventCode(230), eventCode(231),
                                 eventCode(233), eventCode(234)}) {}

std::string eRaidResourceEvent::longName() const {
    return languageText("raid_resource_long_name");
}
