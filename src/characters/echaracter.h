#pragma once

#include <memory>
#include <vector>

#include "board/eobject.h"
#include "characters/echaracterbase.h"

class eTile;
class eCharacterAction;

// Base of every walker, animal, boat, soldier, god, hero and monster.
// Owned by the tile it stands on; the board keeps a plain registry.
class eCharacter : public eObject, public eCharacterBase {
public:
    // An action interrupted by a fight.
    struct eSavedAction {
        int actionType = 0;
        std::shared_ptr<eCharacterAction> action;
        int orientation = 0;
    };

    // Joins the board's character list.
    eCharacter(eGameBoard* board, int type);
    // Leaves the board's registries.
    ~eCharacter() override;

    // Moves the character to another tile (at the front or the back of its
    // list), or off the board when tile is null, which queues it for
    // deletion.
    void changeTile(eTile* tile, bool front = false);

    eTile* tile() const { return mTile; }
    int ioId() const { return mIoId; }
    void setIoId(int id) { mIoId = id; }
    int seed() const { return mSeed; }
    bool visible() const { return mVisible; }
    void setVisible(bool v) { mVisible = v; }
    int provideKind() const { return mProvideKind; }
    int provideCount() const { return mProvideCount; }
    void setProvide(int kind, int count) {
        mProvideKind = kind;
        mProvideCount = count;
    }
    int orientation() const { return mOrientation; }
    void setOrientation(int o) { mOrientation = o; }
    double x() const { return mX; }
    double y() const { return mY; }
    void setX(double x) { mX = x; }
    void setY(double y) { mY = y; }
    int time() const { return mTime; }
    const std::shared_ptr<eCharacterAction>& action() const { return mAction; }
    void setAction(const std::shared_ptr<eCharacterAction>& a) { mAction = a; }

    // The player has selected the character (boats only).
    bool selected() const { return mSelected; }
    void setSelected(bool s) { mSelected = s; }

private:
    std::vector<eSavedAction> mSavedActions;
    int mIoId = -1;
    int mSeed = 0;
    bool mVisible = true;
    int mProvideKind = 0;
    int mProvideCount = 0;
    eTile* mTile = nullptr;
    int mOrientation = 7;
    double mX = 0.5;
    double mY = 0.5;
    bool mFighting = false;
    int mFightSoundTime = 0;
    int mTime = 0;
    bool mHasOverlay = false;
    std::shared_ptr<eCharacterAction> mAction;
    int mActionStart = 0;
    bool mSelected = false;
};
