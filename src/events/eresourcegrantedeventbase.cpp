/*
 * Offers a player goods or drachmas from a world city; the three event types at the end differ
 * only in type number, message codes and long name. trigger() measures the space in the player's
 * cities, then settles the matter at once for a player who is not the active one, or shows a
 * message whose choices run later as callbacks. Goods go into one city through acceptInto(),
 * drachmas to the player as a whole. An offer that is postponed or finds no space comes back
 * through offerAgain() as a follow-up with mFirstOffer cleared, which cannot be put off again.
 */
#include "events/eresourcegrantedeventbase.h"

#include <algorithm>

#include "board/eboardcity.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/etexthelpers.h"
#include "board/ewritestream.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "events/eeventactions.h"
#include "text/egametexts.h"

eResourceGrantedEventBase::eResourceGrantedEventBase(eCityId cityId, int type, int branch,
                                                     eGameBoard* board, const eCodes& codes)
    : eGameEvent(cityId, type, branch, board), eCityEventValue(board),
      eCountEventValue(8, 16, 16), mCodes(codes) {}

void eResourceGrantedEventBase::trigger() {
    eGameBoard* const b = board();
    if(!b) return;
    eCityEventValue::choose();
    if(!city()) return;
    // Only a first offer draws its good and count. A follow-up keeps those copied by offerAgain(),
    // so the player gets the same offer again.
    if(branch() != static_cast<int>(eGameEventBranch::followUp) && mFirstOffer) {
        eResourceEventValue::choose();
        eCountEventValue::choose();
    }
    const eResourceType r = resource();
    const int n = count();
    const int player = cityPlayer();
    const bool drachmas = r == eResourceType::drachmas;

    eEventData ed(2, -1, player);
    ed.worldCity = city();
    ed.resourceType = r;
    ed.amount = n;
    const eWorldBoard* const world = worldBoard();
    // The largest space in a single city, not the sum, because an offer is accepted into one city:
    // spaces of 4 and 6 give 6.
    int best = 0;
    const std::vector<eCityId> ids = b->cityIdsOfPlayer(player);
    for(const eCityId id : ids) {
        const eBoardCity* const c = b->boardCity(id);
        const int space = c ? c->spaceForResource(r) : 0;
        ed.cityNames[id] = world ? world->cityName(id) : std::string();
        ed.cityCounts[id] = space;
        best = std::max(best, space);
    }
    // The count and player are captured by value, so a late answer still pays the amount that was
    // shown.
    const auto credit = weakEventAction(this, [n, player](eResourceGrantedEventBase& e) {
        e.mAwaitingAnswer = false;
        if(eGameBoard* const b = e.board()) b->addPlayerDrachmas(player, n, 2);
    });

    // This player is asked nothing. Drachmas are credited whatever the space; goods without space
    // come back once and are then forfeited.
    if(player != b->activePlayerId()) {
        if(drachmas) {
            credit();
        } else if(best > 0) {
            // The roomiest city, the lowest id on a tie, whatever order the
            // cities came onto the board in.
            eCityId into = -1;
            for(const eCityId id : ids) {
                if(ed.cityCounts[id] == best && (into == -1 || id < into)) into = id;
            }
            acceptInto(into);
        } else if(mFirstOffer) {
            offerAgain();
        } else {
            sendEventMessage(b, mCodes.forfeited, ed);
        }
        return;
    }

    if(best > 0) {
        // Kind 2 goes with the messages that carry choices, kind 3 with those that carry none.
        ed.boxKind = 2;
        if(drachmas) {
            ed.firstChoice = credit;
        } else {
            for(const eCityId id : ids) {
                // Every city of the player gets a choice, even a full one; its space is in
                // cityCounts. The id is captured by value because the loop is over when the answer
                // comes.
                ed.cityChoices[id] = weakEventAction(
                        this, [id](eResourceGrantedEventBase& e) {
                            e.mAwaitingAnswer = false;
                            e.acceptInto(id);
                        });
            }
        }
        // The answers to a postponement or a refusal show the goods only.
        const auto answer = [r, n, player](eResourceGrantedEventBase& e, eEvent code) {
            e.mAwaitingAnswer = false;
            eEventData reply(2, -1, player);
            reply.boxKind = 3;
            reply.worldCity = e.city();
            reply.resourceType = r;
            reply.amount = n;
            sendEventMessage(e.board(), code, reply);
        };
        // A follow-up gets no second choice, so it can only be accepted or refused.
        if(mFirstOffer) {
            ed.secondChoice = weakEventAction(this, [answer](eResourceGrantedEventBase& e) {
                answer(e, e.mCodes.postponed);
                e.offerAgain();
            });
        }
        ed.thirdChoice = weakEventAction(this, [answer](eResourceGrantedEventBase& e) {
            answer(e, e.mCodes.refused);
        });
        // Set before the message is sent, so that an answer arriving during the call clears the
        // flag last.
        mAwaitingAnswer = true;
    } else {
        ed.boxKind = 3;
        // With no space there is nothing to choose, so a first offer postpones itself.
        if(mFirstOffer) offerAgain();
    }
    eEvent code = mCodes.granted;
    // For an offer of 8: no space gives insufficientSpace, or forfeited on the follow-up; a best
    // space of 6 gives partialSpace or lastChance; 8 or more gives granted both times.
    if(best == 0) code = mFirstOffer ? mCodes.insufficientSpace : mCodes.forfeited;
    else if(best < n) code = mFirstOffer ? mCodes.partialSpace : mCodes.lastChance;
    sendEventMessage(b, code, ed);
}

void eResourceGrantedEventBase::setOffer(eResourceType r, int n) {
    // trigger() draws again for a first offer, so the choices and the count range are narrowed
    // too; setting only the current values would let the draw replace them.
    setResources({r, eResourceType::none, eResourceType::none});
    setResource(r);
    setCountRange(n, n);
    setCount(n);
    mFirstOffer = true;
}

void eResourceGrantedEventBase::acceptInto(eCityId cityId) {
    eGameBoard* const b = board();
    eBoardCity* const c = b ? b->boardCity(cityId) : nullptr;
    if(!c) return;
    const int n = count();
    // addResource() returns what was stored. If 6 of 8 fit, a message reports the 6 and the other
    // 2 are not offered again; if all 8 fit, no message follows.
    const int stored = c->addResource(resource(), n);
    eEventData ed(1, cityId);
    ed.boxKind = 3;
    ed.worldCity = city();
    ed.resourceType = resource();
    ed.amount = stored;
    if(stored != n) sendEventMessage(b, mCodes.accepted, ed);
}

void eResourceGrantedEventBase::offerAgain() {
    eGameBoard* const b = board();
    if(!b) return;
    // Created with this event's own type(), so the follow-up is of the same derived class and uses
    // the same message codes.
    const auto e = std::dynamic_pointer_cast<eResourceGrantedEventBase>(
            createGameEvent(cityId(), type(), static_cast<int>(eGameEventBranch::followUp), b));
    if(!e) return;
    // Ends the chain: the follow-up's trigger() neither draws anew nor calls offerAgain().
    e->mFirstOffer = false;
    e->setResource(resource());
    e->setCount(count());
    e->setCity(city());
    e->setDateAndRepeats(eventDateIn(b, 31), 0, 1);
    addSubEvent(e);
}

void eResourceGrantedEventBase::write(eWriteStream& dst) const {
    eGameEvent::write(dst);
    eCityEventValue::write(dst);
    eResourceEventValue::write(dst);
    eCountEventValue::write(dst);
    // Saved so that a loaded follow-up does not become a first offer that could be postponed
    // again.
    dst.writeBool(mFirstOffer);
}

void eResourceGrantedEventBase::read(eReadStream& src) {
    eGameEvent::read(src);
    if(src.failed()) return;
    // The values must be read in the order write() stores them; the checks come after the last
    // one, once the whole offer is in place.
    eCityEventValue::read(src, board());
    eResourceEventValue::read(src);
    eCountEventValue::read(src);
    src.readBool(mFirstOffer);
    checkEventCounts(src, *this, "offer");
    checkEventResource(src, resource(), false, "offer resource");
    // A first offer draws its good from the choices when it fires: each
    // one is nothing or a single good, never the food mask.
    for(const eResourceType r : resources()) {
        if(r != eResourceType::none) checkEventResource(src, r, false, "offer resource choice");
    }
}

namespace {
// Lets the constructors below give their codes as plain numbers. They fill eCodes by position, so
// swapping two numbers swaps the messages shown.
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
    // Names the one good currently set, so the text changes once a draw picks another.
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
