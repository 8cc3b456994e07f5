/*
 * Carries out what a god's or monster's missile does on arrival: killing, blessing, destroying,
 * giving goods, playing sounds, or starting and ending plagues. The acts that look for a target
 * work in two steps: find examines one tile, remembers a victim and returns where to aim, and act
 * later strikes what was remembered. Time passes between the two, so act checks again that its
 * target still exists. Each act saves its state in a fixed order, and createGodAct makes the empty
 * act of a type number for loading.
 */
#include "characters/gods/egodact.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "audio/esounds.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/eplague.h"
#include "board/ereadstream.h"
#include "board/eteams.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/ebuilding.h"
#include "buildings/ebuildingwithresource.h"
#include "buildings/houses/ehousebase.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/production/eresourcebuilding.h"
#include "characters/actions/echaracteraction.h"
#include "characters/actions/eprovideresourcehelpaction.h"
#include "characters/echaracter.h"

namespace {
constexpr int sGodActBlessTime = 30000;

// A character that can still be struck: hit points left and not dying.
bool godActCharacterAlive(const eCharacter* c) { return c && c->alive(); }

// The building standing on a tile, or null.
eBuilding* godActBuildingOn(eTile* tile) { return tile ? tile->building().get() : nullptr; }

int godActTypeOf(const eBuilding* b) { return static_cast<int>(b->type()); }
}

// ---- target and base ----

eTile* eGodActTarget::resolvedTile() const {
    // A character is followed: its tile is looked up when asked, so the aim moves with it. Without
    // a character, the stored tile is used.
    if(eCharacter* const c = character.get()) return c->tile();
    return tile;
}

// The base has no state to save; an act with fields overrides both methods, and the two must agree
// on the order.
void eGodAct::read(eReadStream&) {}

void eGodAct::write(eWriteStream&) const {}

template <typename T>
void eGodAct::readBuildingRef(eReadStream& src, eStdPointer<T>& ref) {
    // The reference is filled in by a callback that points into this act, so the act is watched
    // through a weak pointer. That works only for an act owned by a shared_ptr, as createGodAct
    // makes it; for any other act the watch is expired from the start and the reference stays
    // unset.
    const std::weak_ptr<eGodAct> self = weak_from_this();
    eStdPointer<T>* const target = &ref;
    src.readBuildingRef(mBoard, [self, target](eBuilding* b) {
        // The act may be gone when the building is resolved, and target would then point into
        // freed memory. A building that is not a T becomes null through the cast.
        if(self.expired()) return;
        *target = dynamic_cast<T*>(b);
    });
}

template <typename T>
void eGodAct::readCharacterRef(eReadStream& src, eStdPointer<T>& ref) {
    // Works as readBuildingRef does, for a reference to a character.
    const std::weak_ptr<eGodAct> self = weak_from_this();
    eStdPointer<T>* const target = &ref;
    src.readCharacterRef(mBoard, [self, target](eCharacter* c) {
        if(self.expired()) return;
        *target = dynamic_cast<T*>(c);
    });
}

template <typename T>
void eGodAct::readActionRef(eReadStream& src, eStdPointer<T>& ref) {
    // Works as readBuildingRef does, for a reference to a character action.
    const std::weak_ptr<eGodAct> self = weak_from_this();
    eStdPointer<T>* const target = &ref;
    src.readCharacterActionRef(mBoard, [self, target](eCharacterAction* a) {
        if(self.expired()) return;
        *target = dynamic_cast<T*>(a);
    });
}

// ---- 0 soldier attack ----

eLookForSoldierAttackGodAct::eLookForSoldierAttackGodAct(eGameBoard* board, int teamId)
    : eGodAct(board, 0), mTeamId(teamId) {}

// Takes the first living enemy on the tile in the tile's own order. A failed search leaves an
// earlier target in place.
eGodActTarget eLookForSoldierAttackGodAct::find(eTile* tile) {
    if(!tile) return {};
    for(const auto& c : tile->characters()) {
        if(!godActCharacterAlive(c.get())) continue;
        // The types that fight as soldiers here, both ends included: the player's horseman (46)
        // and the Persian hoplite (57) pass, the disgruntled citizen (41) does not.
        if(c->type() < 44 || c->type() > 74) continue;
        if(!teamsAreEnemies(c->teamId(), mTeamId)) continue;
        mTarget = c.get();
        eGodActTarget result;
        result.character = c.get();
        return result;
    }
    return {};
}

void eLookForSoldierAttackGodAct::act() {
    eCharacter* const c = mTarget.get();
    // The victim may have died or vanished since find chose it; then the act does nothing.
    if(!godActCharacterAlive(c)) return;
    c->killWithCorpse();
}

void eLookForSoldierAttackGodAct::read(eReadStream& src) {
    // The team comes first, in the order write uses.
    src.readInt(mTeamId);
    readCharacterRef(src, mTarget);
}

void eLookForSoldierAttackGodAct::write(eWriteStream& dst) const {
    dst.writeInt(mTeamId);
    dst.writeCharacterRef(mTarget.get());
}

// ---- 1 and 13 blessings ----

eLookForBlessGodActBase::eLookForBlessGodActBase(eGameBoard* board, int type, double blessing)
    : eGodAct(board, type), mBlessing(blessing) {}

bool eLookForBlessGodActBase::blessable(const eBuilding* b) {
    if(!b || !isBlessableBuildingType(b->type())) return false;
    // Only a building with a blessing of about 0 qualifies, so one already under a blessing or a
    // curse is not chosen. The small margin avoids comparing doubles for equality: 0.005 passes,
    // 0.5 does not.
    return b->blessing() >= -0.01 && b->blessing() <= 0.01;
}

void eLookForBlessGodActBase::act() {
    eBuilding* const target = mTarget.get();
    if(!target) return;
    const int type = godActTypeOf(target);
    eTile* const centre = target->centreTile();
    // Building types 21 to 23 are treated as groves. Any other type, or a plant without a centre
    // tile, skips to the single setBlessing at the end.
    if(type >= 21 && type <= 23 && centre && board()) {
        // The grove around the plant shares its fate.
        std::vector<eBuilding*> grove;
        // A square of 7 x 7 tiles: around a centre at (10, 10) it covers 7 to 13 both ways. Places
        // off the board have no tile and hence no building.
        for(int dx = -3; dx <= 3; dx++) {
            for(int dy = -3; dy <= 3; dy++) {
                eTile* const t = tileAtXY(board(), centre->x() + dx, centre->y() + dy);
                eBuilding* const b = godActBuildingOn(t);
                // Only plants of the same type join. Their present blessing is not tested, so it
                // is replaced.
                if(!b || b->type() != target->type()) continue;
                // A building that covers several tiles is met more than once but must be listed
                // once.
                if(std::find(grove.begin(), grove.end(), b) != grove.end()) continue;
                grove.push_back(b);
            }
        }
        for(eBuilding* const b : grove) b->setBlessing(mBlessing, sGodActBlessTime);
    }
    // The only blessing for a target outside a grove; a target that is in the grove list just gets
    // the same values again.
    target->setBlessing(mBlessing, sGodActBlessTime);
}

eLookForBlessGodAct::eLookForBlessGodAct(eGameBoard* board, double blessing)
    : eLookForBlessGodActBase(board, 1, blessing) {}

eGodActTarget eLookForBlessGodAct::find(eTile* tile) {
    eBuilding* const b = godActBuildingOn(tile);
    if(!blessable(b)) return {};
    // Stored for act, which is not told the tile again.
    mTarget = b;
    eGodActTarget result;
    // Any tile of the building will do for the search, but the aim is always its centre.
    result.tile = b->centreTile();
    return result;
}

void eLookForBlessGodAct::read(eReadStream& src) {
    // The building, then the strength: the order write uses.
    readBuildingRef(src, mTarget);
    src.readDouble(mBlessing);
}

void eLookForBlessGodAct::write(eWriteStream& dst) const {
    dst.writeBuildingRef(mTarget.get());
    dst.writeDouble(mBlessing);
}

eLookForTargetedBlessGodAct::eLookForTargetedBlessGodAct(eGameBoard* board, eGodType god,
                                                         double blessing)
    : eLookForBlessGodActBase(board, 13, blessing), mGodType(god) {}

eGodActTarget eLookForTargetedBlessGodAct::find(eTile* tile) {
    eBuilding* const b = godActBuildingOn(tile);
    // The same test as for the untargeted blessing comes first, then the building must also suit
    // the god.
    if(!blessable(b)) return {};
    if(!isGodTargetBuilding(mGodType, b->type())) return {};
    // A sanctuary's sacred plants are left alone.
    if(const auto r = dynamic_cast<const eResourceBuilding*>(b); r && r->sanctuaryOwned()) {
        return {};
    }
    mTarget = b;
    eGodActTarget result;
    result.tile = b->centreTile();
    return result;
}

void eLookForTargetedBlessGodAct::read(eReadStream& src) {
    readBuildingRef(src, mTarget);
    src.readDouble(mBlessing);
    // The god type comes last here, whereas the targeted attack (type 14) saves it first.
    src.readInt(mGodType);
}

void eLookForTargetedBlessGodAct::write(eWriteStream& dst) const {
    dst.writeBuildingRef(mTarget.get());
    dst.writeDouble(mBlessing);
    dst.writeInt(mGodType);
}

// ---- 2 and 3 sounds ----

ePlayMonsterBuildingAttackSoundGodAct::ePlayMonsterBuildingAttackSoundGodAct(
        eGameBoard* board, eBuilding* building)
    : eGodAct(board, 2), mBuilding(building) {}

void ePlayMonsterBuildingAttackSoundGodAct::act() {
    eBuilding* const b = mBuilding.get();
    // A building that is gone by the time of the hit makes no sound.
    if(!b || !board()) return;
    board()->ifVisible(b->centreTile(), [] { eSounds::playFamily(eSoundFamily::fireballHit); });
}

void ePlayMonsterBuildingAttackSoundGodAct::read(eReadStream& src) {
    readBuildingRef(src, mBuilding);
}

void ePlayMonsterBuildingAttackSoundGodAct::write(eWriteStream& dst) const {
    dst.writeBuildingRef(mBuilding.get());
}

ePlayFightGodHitSoundGodAct::ePlayFightGodHitSoundGodAct(eGameBoard* board, eCharacter* god)
    : eGodAct(board, 3), mGod(god) {}

void ePlayFightGodHitSoundGodAct::act() {
    eCharacter* const g = mGod.get();
    if(!g || !board()) return;
    // The fourteen gods are types 81 to 94. The subtraction below turns the type into a god index,
    // such as 93 into 12, so any other character must be turned away here.
    if(g->type() < 81 || g->type() > 94) return;
    board()->ifVisible(g->tile(), [g] { eSounds::playGodSound(g->type() - 81, eGodSound::hit); });
}

void ePlayFightGodHitSoundGodAct::read(eReadStream& src) { readCharacterRef(src, mGod); }

void ePlayFightGodHitSoundGodAct::write(eWriteStream& dst) const {
    dst.writeCharacterRef(mGod.get());
}

// ---- 4 attack ----

eLookForAttackGodAct::eLookForAttackGodAct(eGameBoard* board, eCharacter* attacker)
    : eGodAct(board, 4), mAttacker(attacker) {}

// Looks for a building first and for a character only if the tile has no attackable one. The
// attacker's own tile is never a target.
eGodActTarget eLookForAttackGodAct::find(eTile* tile) {
    eCharacter* const attacker = mAttacker.get();
    if(!attacker || !tile || tile == attacker->tile()) return {};
    if(eBuilding* const b = godActBuildingOn(tile); b && isAttackableBuildingType(b->type())) {
        mTargetBuilding = b;
        // Choosing one kind of target clears the other. Because act looks at the building first, a
        // leftover building from an earlier search would otherwise be struck instead of the new
        // character.
        mTargetCharacter = nullptr;
        eGodActTarget result;
        result.tile = b->centreTile();
        return result;
    }
    for(const auto& c : tile->characters()) {
        if(c.get() == attacker) continue;
        // No gods, monsters or heroes.
        if(c->type() >= 81 && c->type() <= 119) continue;
        mTargetCharacter = c.get();
        mTargetBuilding = nullptr;
        eGodActTarget result;
        result.character = c.get();
        return result;
    }
    return {};
}

void eLookForAttackGodAct::act() {
    eCharacter* const attacker = mAttacker.get();
    // Without its attacker the act does nothing, even if the target still stands.
    if(!attacker) return;
    if(eBuilding* const b = mTargetBuilding.get()) {
        // The attacker with character type 90 (god type 9) sets the building on fire; every other
        // attacker brings it down, with the sound of a collapse.
        if(attacker->type() == 81 + 9) {
            b->setOnFire(true);
        } else {
            b->collapse();
            eSounds::playFamily(eSoundFamily::collapse);
        }
        return;
    }
    eCharacter* const c = mTargetCharacter.get();
    // find does not test for life, so a character that is already dying is turned away here.
    if(!godActCharacterAlive(c)) return;
    c->killWithCorpse();
}

void eLookForAttackGodAct::read(eReadStream& src) {
    // Attacker, character, building: all three are saved, though at most one target is set.
    readCharacterRef(src, mAttacker);
    readCharacterRef(src, mTargetCharacter);
    readBuildingRef(src, mTargetBuilding);
}

void eLookForAttackGodAct::write(eWriteStream& dst) const {
    dst.writeCharacterRef(mAttacker.get());
    dst.writeCharacterRef(mTargetCharacter.get());
    dst.writeBuildingRef(mTargetBuilding.get());
}

// ---- 5, 6, 7 help with goods and drachmas ----

eGodProvideResourceAct::eGodProvideResourceAct(eGameBoard* board, eCharacterAction* helpAction,
                                               eBuilding* storage, eResourceType resource,
                                               int count)
    : eGodAct(board, 5), mHelpAction(helpAction), mStorage(storage), mResource(resource),
      mCount(count) {}

void eGodProvideResourceAct::act() {
    // A storage that is gone, or a building that holds no resources, ends the act and leaves the
    // help's amount untouched.
    const auto storage = dynamic_cast<eBuildingWithResource*>(mStorage.get());
    if(!storage) return;
    const auto help = dynamic_cast<eProvideResourceHelpAction*>(mHelpAction.get());
    // The god casts again while a missile flies: no act stores more than
    // its help still has to give, so the help never gives more than its
    // starting amount.
    const int count = help ? std::min(mCount, help->amountLeft()) : mCount;
    // Nothing is left to give when earlier missiles have already used up the help.
    if(count <= 0) return;
    const int n = storage->add(mResource, count);
    // Only what the storage took is charged. With 5 left and a count of 8, at most 5 are offered;
    // if the storage takes 3, the help still has 2 to give. If the help action is gone, the full
    // count is offered and nothing is charged.
    if(help) help->setAmountLeft(help->amountLeft() - n);
}

void eGodProvideResourceAct::read(eReadStream& src) {
    // Storage, resource, count and help action, in the order write uses.
    readBuildingRef(src, mStorage);
    src.readInt(mResource);
    src.readInt(mCount);
    readActionRef(src, mHelpAction);
}

void eGodProvideResourceAct::write(eWriteStream& dst) const {
    dst.writeBuildingRef(mStorage.get());
    dst.writeInt(static_cast<int32_t>(mResource));
    dst.writeInt(mCount);
    dst.writeCharacterActionRef(mHelpAction.get());
}

eGodProvideAgoraAct::eGodProvideAgoraAct(eGameBoard* board, eBuilding* agora)
    : eGodAct(board, 6), mAgora(agora) {}

void eGodProvideAgoraAct::act() {
    const auto agora = dynamic_cast<eBuildingWithResource*>(mAgora.get());
    if(!agora) return;
    // Food, fleece, olive oil, wine; the agora hands each to its vendor.
    for(const int32_t mask : {0xff, 0x1000, 0x800, 0x400}) {
        // Eight of each kind are offered in four separate calls, so a kind the agora cannot take
        // does not hold back the others.
        agora->add(eResourceType(mask), 8);
    }
}

void eGodProvideAgoraAct::read(eReadStream& src) { readBuildingRef(src, mAgora); }

void eGodProvideAgoraAct::write(eWriteStream& dst) const { dst.writeBuildingRef(mAgora.get()); }

eGodProvideDrachmasAct::eGodProvideDrachmasAct(eGameBoard* board, eCityId cityId)
    : eGodAct(board, 7), mCityId(cityId) {}

void eGodProvideDrachmasAct::act() {
    // The city is kept as an id and looked up on arrival, so a missing board or city simply ends
    // the act.
    eBoardCity* const city = board() ? board()->boardCity(mCityId) : nullptr;
    if(!city) return;
    city->addResource(eResourceType::drachmas, 1500);
}

void eGodProvideDrachmasAct::read(eReadStream& src) { src.readInt(mCityId); }

void eGodProvideDrachmasAct::write(eWriteStream& dst) const { dst.writeInt(mCityId); }

// ---- 8 to 12: acts on one building ----

eGodBuildingActBase::eGodBuildingActBase(eGameBoard* board, int type, eBuilding* building)
    : eGodAct(board, type), mBuilding(building) {}

// The building is all this base saves; the acts built on it take their target from mBuilding.
void eGodBuildingActBase::read(eReadStream& src) { readBuildingRef(src, mBuilding); }

void eGodBuildingActBase::write(eWriteStream& dst) const {
    dst.writeBuildingRef(mBuilding.get());
}

void eAtlasHelpAct::act() {
    const auto storage = dynamic_cast<eBuildingWithResource*>(mBuilding.get());
    if(!storage) return;
    storage->add(eResourceType::wood, 8);
    // The amount actually stored is kept, because it decides how much black marble follows.
    const int marble = storage->add(eResourceType::marble, 12);
    storage->add(eResourceType::sculpture, 4);
    // Black marble makes up the shortfall: if only 5 of the 12 marble fit, 7 black marble are
    // offered.
    if(marble < 12) storage->add(eResourceType::blackMarble, 12 - marble);
    storage->add(eResourceType::orichalc, 8);
}

// Finds the plague that the house belongs to in its city's list and ends that whole plague, not
// just the sickness of this one house. A house outside every plague changes nothing.
void eApolloHelpAct::act() {
    eBuilding* const house = mBuilding.get();
    if(!house || !board()) return;
    eBoardCity* const city = board()->boardCity(house->cityId());
    if(!city) return;
    for(const auto& p : city->plagues()) {
        const auto& houses = p->houses();
        if(std::find(houses.begin(), houses.end(), house) == houses.end()) continue;
        // A copy of the list entry, since p refers into the city's list. With it, and with the
        // return right after, nothing here relies on the list once endPlague has run.
        const auto plague = p;
        city->endPlague(plague);
        return;
    }
}

void eAphroditeHelpAct::act() {
    const auto house = dynamic_cast<eHouseBase*>(mBuilding.get());
    if(!house) return;
    const int people = house->people();
    // Fills the house to its capacity and never lowers the number: with room for 10, 4 people
    // become 10, while 12 stay 12.
    house->setPeople(people + std::max(0, house->capacity() - people));
}

eGodActTarget eLookForPlagueGodAct::find(eTile* tile) {
    const auto house = dynamic_cast<eSmallHouse*>(godActBuildingOn(tile));
    // Only a common house without a plague of its own can be chosen.
    if(!house || house->type() != eBuildingType::commonHouse || house->plague()) return {};
    eTile* const centre = house->centreTile();
    if(!centre || !board()) return {};
    int distance = 0;
    board()->nearestPlague(centre->cityId(), centre->x(), centre->y(), distance);
    // Keeps new outbreaks apart from existing ones: a distance of 9 is refused, 10 is accepted.
    if(distance < 10) return {};
    mBuilding = house;
    eGodActTarget result;
    result.tile = centre;
    return result;
}

void eLookForPlagueGodAct::act() {
    const auto house = dynamic_cast<eSmallHouse*>(mBuilding.get());
    // The house is looked up afresh, but its distance to other plagues was judged in find and is
    // not measured again.
    if(!house || !board()) return;
    board()->startPlague(house);
}

eGodActTarget eLookForEvictGodAct::find(eTile* tile) {
    const auto house = dynamic_cast<eHouseBase*>(godActBuildingOn(tile));
    // An empty house has nobody to drive out, so the search passes it over.
    if(!house || house->people() < 1) return {};
    mBuilding = house;
    eGodActTarget result;
    result.tile = house->centreTile();
    return result;
}

void eLookForEvictGodAct::act() {
    const auto house = dynamic_cast<eHouseBase*>(mBuilding.get());
    // If the house has gone since it was chosen, there is nothing left to evict.
    if(!house) return;
    house->leave();
}

// ---- 14 targeted attack ----

eLookForTargetedAttackGodAct::eLookForTargetedAttackGodAct(eGameBoard* board, eGodType god)
    : eGodAct(board, 14), mGodType(god) {}

// The building must be both attackable and one of this god's targets. Characters on the tile are
// ignored, unlike in the general attack (type 4).
eGodActTarget eLookForTargetedAttackGodAct::find(eTile* tile) {
    eBuilding* const b = godActBuildingOn(tile);
    if(!b || !isAttackableBuildingType(b->type())) return {};
    if(!isGodTargetBuilding(mGodType, b->type())) return {};
    mTarget = b;
    eGodActTarget result;
    result.tile = b->centreTile();
    return result;
}

void eLookForTargetedAttackGodAct::act() {
    eBuilding* const b = mTarget.get();
    if(!b) return;
    // The collapse does not depend on the god: no attacker is stored here, so there is no case
    // that sets a fire.
    b->collapse();
    eSounds::playFamily(eSoundFamily::collapse);
}

void eLookForTargetedAttackGodAct::read(eReadStream& src) {
    // The god type comes before the building, in the order write uses.
    src.readInt(mGodType);
    readBuildingRef(src, mTarget);
}

void eLookForTargetedAttackGodAct::write(eWriteStream& dst) const {
    dst.writeInt(mGodType);
    dst.writeBuildingRef(mTarget.get());
}

// ---- factory ----

std::shared_ptr<eGodAct> createGodAct(eGameBoard* board, int type) {
    // Makes an act with default values, whose read then fills in the rest. The numbers must agree
    // with the type each class passes to eGodAct, such as 13 for the targeted blessing. Shared
    // ownership is needed from the start, because the reference readers call weak_from_this.
    switch(type) {
    case 0: return std::make_shared<eLookForSoldierAttackGodAct>(board);
    case 1: return std::make_shared<eLookForBlessGodAct>(board);
    case 2: return std::make_shared<ePlayMonsterBuildingAttackSoundGodAct>(board);
    case 3: return std::make_shared<ePlayFightGodHitSoundGodAct>(board);
    case 4: return std::make_shared<eLookForAttackGodAct>(board);
    case 5: return std::make_shared<eGodProvideResourceAct>(board);
    case 6: return std::make_shared<eGodProvideAgoraAct>(board);
    case 7: return std::make_shared<eGodProvideDrachmasAct>(board);
    case 8: return std::make_shared<eAtlasHelpAct>(board);
    case 9: return std::make_shared<eApolloHelpAct>(board);
    case 10: return std::make_shared<eAphroditeHelpAct>(board);
    case 11: return std::make_shared<eLookForPlagueGodAct>(board);
    case 12: return std::make_shared<eLookForEvictGodAct>(board);
    case 13: return std::make_shared<eLookForTargetedBlessGodAct>(board);
    case 14: return std::make_shared<eLookForTargetedAttackGodAct>(board);
    // An unknown number gives an empty pointer, so the caller must check before reading into it.
    default: return nullptr;
    }
}
