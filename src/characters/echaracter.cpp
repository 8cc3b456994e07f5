/*
 * Moves characters between tile lists, drives their actions with a clock, decides who fights whom,
 * and saves and restores all this. incTime is the heartbeat: it advances mTime and runs the
 * current action, and a character left without a running action loses its tile and is queued for
 * deletion. The tile's list holds the owning reference, so placeOnTile hands that reference from
 * one list to the next. A fight parks the current action on mSavedActions and endFight takes it
 * back. Changes that the workers' copies must see are reported through the tile's copiesChanged.
 */
#include "characters/echaracter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "app/enumbers.h"
#include "audio/esounds.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/eteams.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/ebuilding.h"
#include "campaign/eworldboard.h"
#include "characters/actions/echaracteraction.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/edieaction.h"
#include "characters/actions/efightaction.h"
#include "characters/actions/efightingaction.h"
#include "characters/efightingcharacter.h"
#include "textures/etexturecollection.h"

namespace {
bool isSoldierType(int t) { return t >= 44 && t <= 74; }
bool isGodType(int t) { return t >= 81 && t <= 94; }
bool isMonsterType(int t) { return t >= 95 && t <= 111; }
bool isHeroType(int t) { return t >= 112 && t <= 119; }
bool isBoarOrDeer(int t) { return t == 3 || t == 4; }
}

eCharacter::eCharacter(eGameBoard* board, int type)
    : eObject(board), eCharacterBase(type) {
    mSeed = randomInt();
    if(board) board->characters().push_back(this);
    // The type given to the constructor does not pass through setType, so no change is reported
    // for it. Without this call a character made as a soldier would stay off the archer target
    // list.
    listByType();
}

eCharacter::~eCharacter() {
    if(eGameBoard* const board = getBoard()) board->unregisterCharacter(this);
    // Released in the body, while all members of the character still exist for whatever the
    // actions do as they go.
    mAction.reset();
    mSavedActions.clear();
}

std::shared_ptr<eTexture> eCharacter::texture(int) const { return nullptr; }

eCharacter::eOverlay eCharacter::overlay(int) const { return {}; }

void eCharacter::onDeath() {}

void eCharacter::placeOnTile(eTile* tile, bool front) {
    const auto self = ref<eCharacter>();
    if(!self) return;
    placeOnTile(self, tile, front);
}

void eCharacter::placeOnTile(const std::shared_ptr<eCharacter>& self, eTile* tile, bool front) {
    // The old list's owner moves over to the new list: no count changes on
    // the way, as this runs at every tile a walker enters.
    std::shared_ptr<eCharacter> held;
    if(mTile) {
        auto& list = mTile->characters();
        const auto it = std::find(list.begin(), list.end(), self);
        if(it != list.end()) {
            held = std::move(*it);
            list.erase(it);
        }
        mTile->copiesChanged(eTileChangeLog::charactersChange);
    }
    // Placing the character on the tile it already stands on is allowed: it is taken out and put
    // in again, which changes only its place in the list.
    mTile = tile;
    if(!tile) return;
    tile->copiesChanged(eTileChangeLog::charactersChange);
    // Only a first placement, or an old list that did not hold the character, takes a new
    // reference here.
    if(!held) held = self;
    auto& list = tile->characters();
    if(front) list.insert(list.begin(), std::move(held));
    else list.push_back(std::move(held));
}

void eCharacter::copiedStateChanged() {
    // The changed field already holds its new value at this point, so a type change is judged by
    // the new type.
    listByType();
    if(mTile) mTile->copiesChanged(eTileChangeLog::charactersChange);
}

void eCharacter::listByType() {
    const int t = type();
    const bool kind = isSoldierType(t) || t == 121 || t == 122;
    // The flag remembers what the board was last told, so the many calls that do not concern the
    // type, such as one for lost hit points, end here. Without a board it stays as it was and a
    // later call tries again.
    if(kind == mArcherTargetKind) return;
    eGameBoard* const board = getBoard();
    if(!board) return;
    board->listArcherTargetKind(this, kind);
    mArcherTargetKind = kind;
}

void eCharacter::changeTile(eTile* tile, bool front) {
    // Without its self reference (not made by its maker) the character
    // cannot be put in a tile's list. Holding it also keeps the character
    // alive when the old tile held its last owner, until deleteLater has
    // handed it to the board.
    const auto self = ref<eCharacter>();
    if(!self) return;
    placeOnTile(self, tile, front);
    if(!tile) {
        deleteLater();
        return;
    }
    if(mProvideKind == 0 || mProvideCount <= 0) return;
    // The 3 by 3 block includes the tile itself. A building that covers several of these tiles
    // gets an offer for each of them, until the count runs out.
    for(int dx = -1; dx <= 1; dx++) {
        for(int dy = -1; dy <= 1; dy++) {
            eTile* const t = tile->tileRel(dx, dy);
            if(!t) continue;
            // Not held: a building's provide leaves it on its tiles, and a
            // copy would touch its reference count for each tile.
            eBuilding* const b = t->building().get();
            if(!b) continue;
            provide(b);
            if(mProvideCount <= 0) return;
        }
    }
}

void eCharacter::provide(eBuilding* building) {
    if(!building) return;
    // What the building returns is taken off the count: 100 on hand and a return of 30 leave 70
    // for the next building.
    mProvideCount -= building->provide(mProvideKind, mProvideCount);
}

void eCharacter::setAction(const std::shared_ptr<eCharacterAction>& a) {
    // The old action's delete callback may look at the character: the new
    // one is in place before the old one goes.
    auto old = std::move(mAction);
    mAction = a;
    old.reset();
}

void eCharacter::fight(eCharacter* opponent) {
    eGameBoard* const board = getBoard();
    if(!board) return;
    // The interrupted action is kept before the fight action sets its pose.
    const eCharacterActionType interruptedType = actionType();
    const std::shared_ptr<eCharacterAction> fightAction =
            makeSelfRef<eFightAction>(this, opponent);
    // The entry's reference keeps the interrupted action alive when setAction drops it below.
    // Fights begun during a fight stack up, and endFight takes back the latest first.
    if(mAction) mSavedActions.push_back({interruptedType, mAction, mOrientation});
    // One callback serves both outcomes, so a failed fight ends the same way as a finished one.
    const auto finish = std::make_shared<eChar_fightFinish>(*board, this);
    fightAction->setFinishAction(finish);
    fightAction->setFailAction(finish);
    setAction(fightAction);
    mFighting = true;
}

void eCharacter::endFight() {
    mFighting = false;
    // With nothing saved the fight action stays current, and incTime removes the character once
    // that action no longer runs.
    if(mSavedActions.empty()) return;
    // A copy, because pop_back destroys the entry before its action is put back.
    const eSavedAction entry = mSavedActions.back();
    mSavedActions.pop_back();
    setAction(entry.action);
    // Brings back the pose but not its progress: the animation starts again from the present
    // clock. The orientation is stored last, so nothing done while the action is put back can
    // override it.
    setActionType(entry.actionType);
    mOrientation = entry.orientation;
}

void eCharacter::killWithCorpse() {
    // Runs while the old action is still current, so an override can see what the character was
    // doing.
    onDeath();
    eGameBoard* const board = getBoard();
    if(board) board->ifVisible(mTile, [this] { eSounds::playDieSound(this); });
    const auto die = makeSelfRef<eDieAction>(this);
    if(board) {
        const auto finish = std::make_shared<eChar_killWithCorpseFinish>(*board, this, false);
        die->setFinishAction(finish);
        die->setFailAction(finish);
    }
    setAction(die);
}

bool eCharacter::takeDamage(double amount) {
    // A dying character reports true without a second call to killWithCorpse, which would restart
    // its die action.
    if(dead() || actionType() == eCharacterActionType::die) return true;
    if(isGodMonsterOrHero(*this)) return false;
    // Hit points may go below 0: 10 less 12 gives -2. Exactly 0 also counts as dead.
    setHp(hp() - amount);
    if(dead()) {
        killWithCorpse();
        return true;
    }
    return false;
}

void eCharacter::callForHelp(int x, int y, eGameBoard* board) {
    if(!board || !mTile) return;
    const int r = eNumbers::soldier_being_attacked_call_range_i;
    const int tx = mTile->x();
    const int ty = mTile->y();
    const int team = teamId();
    // Covers a square, not a circle: a range of 2 looks at 5 by 5 tiles. Places without a tile are
    // skipped.
    for(int dx = -r; dx <= r; dx++) {
        for(int dy = -r; dy <= r; dy++) {
            eTile* const t = tileAtXY(board, tx + dx, ty + dy);
            if(!t) continue;
            // A copy of the list, so the loop stays valid if a character that comes to help
            // changes the tile's own list.
            const auto characters = t->characters();
            for(const auto& c : characters) {
                if(!dynamic_cast<eFightingCharacter*>(c.get())) continue;
                if(c->dead() || c->actionType() == eCharacterActionType::die) continue;
                if(c->teamId() != team) continue;
                if(auto* const a = dynamic_cast<eFightingAction*>(c->action().get())) {
                    a->comeToHelp(x, y);
                }
            }
        }
    }
}

double eCharacter::faceDirection(double dx, double dy) {
    // atan2 gives -180 to 180 degrees, so negative angles are shifted by a full turn: (0, -1)
    // gives -90, which becomes 270.
    double degrees = std::atan2(dy, dx) * 180. / std::numbers::pi;
    if(degrees < 0) degrees += 360.;
    mOrientation = static_cast<int>(angleToOrientation(degrees));
    return degrees;
}

void eCharacter::boardPosition(double& x, double& y) const {
    x = (mTile ? mTile->x() : 0) + mX;
    y = (mTile ? mTile->y() : 0) + mY;
}

int eCharacter::teamId() const {
    const eCityId c = cityId();
    if(c == -1 || c == -2) return c;
    eGameBoard* const board = getBoard();
    const eWorldBoard* const world = board ? board->worldBoard() : nullptr;
    if(!world) return -1;
    return world->playerTeam(world->cityPlayer(c));
}

bool eCharacter::canFight(eCharacter* other) {
    if(!other) return false;
    if(dead() || actionType() == eCharacterActionType::die) return false;
    const int t = type();
    const int ot = other->type();
    // Type 27 and types 3 or 4 may fight whatever their teams are. Every other pair must be
    // enemies.
    const bool hunterPair = (t == 27 && isBoarOrDeer(ot)) ||
                            (ot == 27 && isBoarOrDeer(t));
    if(!hunterPair) {
        if(!teamsAreEnemies(teamId(), other->teamId())) return false;
    }
    // Two characters that can do no damage would fight without end.
    if(attack() == 0. && other->attack() == 0.) return false;
    if(actionType() == eCharacterActionType::fight || actionType() == eCharacterActionType::fight2) {
        return false;
    }
    // These types accept type 38 at once but take on others in only about one call in ten. The
    // number is drawn only when this point is reached, so moving the test changes the sequence of
    // the shared generator.
    if(t == 41 || isSoldierType(t)) {
        if(ot == 38) return true;
        if(randomInt() % 10 != 0) return false;
    }
    if(isBoarOrDeer(ot)) return t == 27 && actionType() != eCharacterActionType::carry;
    switch(ot) {
    case 10:
    case 11:
    case 12:
    case 14:
    case 15:
    case 18:
    case 19: return false;
    default: break;
    }
    // Only the character's own type is tested: a god or hero declines here, while a monster may
    // still choose to fight one.
    if(isGodType(t) || isHeroType(t)) return false;
    if(isMonsterType(t) && isMonsterType(ot)) return false;
    return true;
}

void eCharacter::incTime(int ms) {
    if(deleted()) return;
    // The clock wraps instead of overflowing.
    mTime = static_cast<int>(static_cast<uint32_t>(mTime) + static_cast<uint32_t>(ms));
    const bool striking = actionType() == eCharacterActionType::fight ||
                          actionType() == eCharacterActionType::fight2;
    if(mFighting && striking) {
        // Kept within int range: the collected time is read from files.
        mFightSoundTime = static_cast<int>(
                std::min<int64_t>(static_cast<int64_t>(mFightSoundTime) + ms, INT_MAX));
        if(mFightSoundTime > 500) {
            // The remainder is kept so that the rhythm stays even: 480 plus 40 gives 520, plays
            // once and leaves 20. One call plays at most one sound, however long the step.
            mFightSoundTime -= 500;
            if(eGameBoard* const board = getBoard()) {
                board->ifVisible(mTile, [this] {
                    if(randomInt() % 2 == 1) {
                        eSounds::playHitSound(this);
                    } else if(type() >= 3 && type() <= 119) {
                        eSounds::playAttackSound(type());
                    }
                });
            }
        }
    }
    if(mAction && mAction->running()) {
        // The action may replace itself while it runs: keep it alive.
        const auto a = mAction;
        // An action that ends during this step is noticed only on the next call, so a successor
        // must be in place by then.
        a->increment(ms);
        return;
    }
    setAction(nullptr);
    changeTile(nullptr);
}

void eCharacter::setActionType(eCharacterActionType type) {
    // Counted in frames of 20 ms, the unit animationFrame subtracts: a start at 1000 ms is stored
    // as 50, and at 1100 ms the frame is 55 - 50 = 5.
    mActionStart = mTime / 20;
    setActionTypeValue(type);
}

eOrientation eCharacter::rotatedOrientation() const {
    const eGameBoard* const board = getBoard();
    const int r = board ? board->rotation() : 0;
    const int o = mOrientation;
    if(r == 0 || o < 0 || o > 7) return static_cast<eOrientation>(o);
    // One view rotation is a quarter turn, two of the eight directions: orientation 7 at rotation
    // 1 gives 9 % 8 = 1. Values outside 0 to 7 were returned unchanged above.
    return static_cast<eOrientation>((o + 2 * r) % 8);
}

int eCharacter::animationFrame(int count, bool wrap, bool reverse, bool once) const {
    if(count <= 0) return -1;
    // Wide arithmetic: a start read from a file may be any int.
    int64_t f = mTime / 20 - static_cast<int64_t>(mActionStart);
    if(once && f >= count) return -1;
    if(reverse) f = count - f - 1;
    // Without wrap the animation holds its end image: with 12 frames, f = 15 stays at 11, or at 0
    // when reversed.
    if(!wrap) f = std::clamp<int64_t>(f, 0, count - 1);
    // A clock behind the action's start gives a negative frame: counted
    // from the end instead of indexing out of the animation.
    return static_cast<int>(((f % count) + count) % count);
}

std::shared_ptr<eTexture> eCharacter::animationTexture(const eTextureCollection* coll,
                                                       bool wrap, bool reverse,
                                                       bool once) const {
    if(!coll) return nullptr;
    const int frame = animationFrame(coll->size(), wrap, reverse, once);
    if(frame < 0) return nullptr;
    return coll->getTexture(frame);
}

// read takes the fields in exactly this order, so a new field must be added to both at the same
// place. The seed and the selection are not saved.
void eCharacter::write(eWriteStream& dst) const {
    eCharacterBase::write(dst);
    dst.writeInt(mIoId);
    dst.writeBool(mVisible);
    dst.writeInt(mProvideKind);
    dst.writeInt(mProvideCount);
    dst.writeTile(mTile);
    dst.writeInt(mOrientation);
    dst.writeDouble(mX);
    dst.writeDouble(mY);
    dst.writeBool(mFighting);
    dst.writeInt(mFightSoundTime);
    dst.writeInt(mTime);
    dst.writeBool(mHasOverlay);
    writeCharacterAction(dst, mAction.get());
    dst.writeInt(mActionStart);
    writeSavedActions(dst, mSavedActions);
}

void eCharacter::read(eReadStream& src) {
    // The base fields are stored without telling the workers' copies. Placing the character on its
    // tile below reports them.
    eCharacterBase::read(src);
    src.readInt(mIoId);
    src.readBool(mVisible);
    src.readInt(mProvideKind);
    src.readInt(mProvideCount);
    eTile* const tile = src.readTile(getBoard());
    if(src.failed()) return;
    // Not changeTile, which would hand out goods during loading and queue a character without a
    // tile for deletion.
    placeOnTile(tile, false);
    // The orientation picks sprite directions and neighbour tiles.
    src.readIntInRange(mOrientation, 0, 7, "character orientation");
    src.readDouble(mX);
    src.readDouble(mY);
    // The position inside the tile, 0 to 1: one that is not a number would
    // never reach a tile's edge.
    if(!src.failed() && (!(mX >= 0. && mX <= 1.) || !(mY >= 0. && mY <= 1.))) {
        src.fail("character position outside its tile");
        return;
    }
    src.readBool(mFighting);
    src.readInt(mFightSoundTime);
    src.readInt(mTime);
    src.readBool(mHasOverlay);
    if(src.failed()) return;
    setAction(readCharacterAction(src, this));
    src.readInt(mActionStart);
    if(src.failed()) return;
    readSavedActions(src, this, mSavedActions);
}

void writeSavedActions(eWriteStream& dst, const std::vector<eCharacter::eSavedAction>& list) {
    dst.writeInt(static_cast<int32_t>(list.size()));
    for(const auto& s : list) {
        dst.writeInt(s.actionType);
        writeCharacterAction(dst, s.action.get());
        dst.writeInt(s.orientation);
    }
}

void readSavedActions(eReadStream& src, eCharacter* character,
                      std::vector<eCharacter::eSavedAction>& list) {
    list.clear();
    // An entry is at least its action type, a present byte and orientation.
    const int32_t n = src.readCount(9);
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        eCharacter::eSavedAction s;
        src.readInt(s.actionType);
        s.action = readCharacterAction(src, character);
        src.readInt(s.orientation);
        // An entry cut short is dropped, while the complete ones before it stay in the list.
        if(src.failed()) break;
        list.push_back(std::move(s));
    }
}
