/*
 * Casts missiles for gods and monsters and picks their targets. A cast turns the caster to the
 * target, plays a sound and waits; the callback set on the wait then launches the missile through
 * createGodMissile, at the height from godMissileHeight. Chains repeat this by putting a follow-up
 * callback in place of the finish until one cast is left. findRangeTarget is the separate step
 * that chooses a random target the act accepts.
 */
#include "audio/esounds.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/etile.h"
#include "characters/actions/efightingaction.h"
#include "characters/actions/egodmonsteraction.h"
#include "characters/actions/egodmonsteractioncallbacks.h"
#include "characters/actions/ewaitaction.h"
#include "characters/gods/egodact.h"
#include "characters/missiles/egodmissile.h"

void eGodMonsterAction::spawnMissile(eCharacterActionType actionType, int characterType, int time,
                                     const eGodActTarget& target, const eCallback& playSound,
                                     const std::shared_ptr<eGodAct>& act,
                                     const eCallback& finish) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    c->setActionType(actionType);
    // Resolved once, at the start of the cast: a target that walks off during the wait is still
    // shot at on this tile.
    eTile* const targetTile = target.resolvedTile();
    if(!targetTile) return;
    eTile* const tile = c->tile();
    // A caster without a tile neither turns nor makes a sound, but the wait still starts.
    if(tile) {
        c->faceDirection(targetTile->x() - tile->x(), targetTile->y() - tile->y());
        b->ifVisible(tile, [&] {
            if(playSound) {
                playSound->call();
            } else if(c->type() - 3 < 117) {
                // The audio code takes the character type itself.
                eSounds::playAttackSound(c->type());
            }
        });
    }
    const auto end = std::make_shared<eGMA_spawnMissileFinish>(*b, c, actionType, characterType,
                                                               targetTile, act, finish);
    const auto w = makeSelfRef<eWaitAction>(c);
    w->setTime(time);
    w->setFinishAction(end);
    // The same callback serves failure and success, so a failed wait still launches the missile
    // and lets a chain go on.
    w->setFailAction(end);
    replaceCurrentAction(w);
}

void eGodMonsterAction::spawnMultipleMissiles(eCharacterActionType actionType,
                                              int characterType, int time,
                                              const eGodActTarget& target,
                                              const eCallback& playSound,
                                              const std::shared_ptr<eGodAct>& act,
                                              const eCallback& finish, int count) {
    // An empty chain counts as done at once, so whoever waits for the finish callback is not left
    // hanging.
    if(count <= 0) {
        if(finish) finish->call();
        return;
    }
    if(count == 1) {
        spawnMissile(actionType, characterType, time, target, playSound, act, finish);
        return;
    }
    eGameBoard* const b = board();
    if(!b) return;
    // Stores target.tile and the character, not the resolved tile, so that each cast can aim
    // afresh. For a count of 3 the finish callback given here runs once, after the third cast.
    const auto next = std::make_shared<eGMA_spawnMultipleMissilesFinish>(
            *b, this, actionType, characterType, time, target.tile, target.character.get(),
            playSound, act, finish, count);
    spawnMissile(actionType, characterType, time, target, playSound, act, next);
}

std::shared_ptr<eGodMissile> createGodMissile(eGameBoard* board, int x, int y,
                                              double sourceHeight, int tx, int ty,
                                              double targetHeight, double arc) {
    if(!board) return nullptr;
    const eTile* const from = tileAtXY(board, x, y);
    const eTile* const to = tileAtXY(board, tx, ty);
    if(!from || !to) return nullptr;
    // Integer halves, truncated toward zero.
    const double s = from->altitude() / 2 + sourceHeight;
    const double e = to->altitude() / 2 + targetHeight;
    // Five points at even quarters of the way. From x 0 to 4 at equal heights of 0 with an arc of
    // 1, the heights are 0, 0.75, 1, 0.75 and 0 at x 0, 1, 2, 3 and 4.
    const std::vector<eMissile::ePoint> points = {
            {double(x), double(y), s},
            {0.75 * x + 0.25 * tx, 0.75 * y + 0.25 * ty, 0.75 * s + 0.25 * e + 0.75 * arc},
            {0.5 * x + 0.5 * tx, 0.5 * y + 0.5 * ty, 0.5 * s + 0.5 * e + arc},
            {0.25 * x + 0.75 * tx, 0.25 * y + 0.75 * ty, 0.25 * s + 0.75 * e + 0.75 * arc},
            {double(tx), double(ty), e}};
    const auto missile = makeSelfRef<eGodMissile>(board, points);
    missile->incTime(0);
    return missile;
}

double godMissileHeight(eCharacterActionType actionType, int characterType) {
    // Offsets apply to the two fight actions only; other casts fly at tile height.
    if(actionType != eCharacterActionType::fight && actionType != eCharacterActionType::fight2) {
        return 0.;
    }
    if(characterType == 82 || characterType == 113) return -0.5;
    if(characterType == 95) return -1.0;
    return 0.;
}

eGodActTarget findRangeTarget(eGameBoard& board, int x, int y, int range, eGodAct& act) {
    // Reused from search to search: every search runs on the main thread.
    static std::vector<eTile*> candidates;
    // Must be cleared first, as the static vector still holds the tiles of the last search.
    candidates.clear();
    forEachTileInSquare(board, x, y, range, [&act](eTile* t) {
        if(act.find(t).resolvedTile()) candidates.push_back(t);
        return false;
    });
    if(candidates.empty()) return {};
    const size_t n = candidates.size();
    // A single candidate is taken without drawing a random number.
    const size_t pick = n == 1 ? 0 : randomBelow(static_cast<uint32_t>(n));
    // Asked again, the act holds the chosen target.
    return act.find(candidates[pick]);
}
