#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/eobject.h"
#include "board/eorientation.h"
#include "characters/echaracterbase.h"

class eTile;
class eTexture;
class eBuilding;
class eCharacterAction;
class eTextureCollection;

// Base of every walker, animal, boat, soldier, god, hero and monster: its
// place on the board, its animation clock, the action that drives it and
// the actions a fight interrupted. Owned by the tile it stands on; the
// board keeps a plain registry. Made only through a maker (makeSelfRef).
class eCharacter : public eObject, public eCharacterBase {
public:
    // An action interrupted by a fight, with the animation and orientation
    // it had.
    struct eSavedAction {
        eCharacterActionType actionType = eCharacterActionType::none;
        std::shared_ptr<eCharacterAction> action;
        int orientation = 0;
    };
    // An extra image drawn over the character, offset from its position in
    // tile units.
    struct eOverlay {
        double x = 0.;
        double y = 0.;
        std::shared_ptr<eTexture> texture;
        bool flag = false;
    };

    // Draws the seed and joins the board's character list.
    eCharacter(eGameBoard* board, int type);
    // Leaves the board's registries, then releases its actions.
    ~eCharacter() override;

    // The sprite to draw in a texture size 0-3; each class chooses (none
    // here).
    virtual std::shared_ptr<eTexture> texture(int size) const;
    // Drawn when hasOverlay is set; empty here.
    virtual eOverlay overlay(int size) const;
    // Whether this character is willing to fight the other one (the rules
    // are applied in a fixed order; a few draw from the shared generator).
    virtual bool canFight(eCharacter* other);
    // Offers what the walker hands out to a building and keeps the rest.
    virtual void provide(eBuilding* building);
    // Called first when the character is killed; nothing here.
    virtual void onDeath();
    // Advances the clock, the fight sounds and the current action; a
    // character whose action has ended without a successor leaves the board.
    virtual void incTime(int ms);
    // Restarts the animation (actionStart) and stores the action type.
    virtual void setActionType(eCharacterActionType type);
    // The saved body: the plain data, then the character's own fields, its
    // current action and its interrupted actions.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // Moves the character to the front or back of another tile's list and,
    // while it carries something, offers it to the buildings around; with
    // no tile it leaves the board (queued for deletion).
    void changeTile(eTile* tile, bool front = false);
    // Interrupts the current action (kept in savedActions) and fights.
    void fight(eCharacter* opponent);
    // Ends a fight that left the character alive: takes back the last
    // interrupted action with its animation and orientation.
    void endFight();
    // Dies with a corpse: a die action after which the character leaves.
    void killWithCorpse();
    // True when the character is dead or dying afterwards. Gods, monsters
    // and heroes are not hurt this way.
    bool takeDamage(double amount);
    // A fighter just hit from afar by an attacker standing on (x, y): every
    // living fighter of its side within the call range of its tile (itself
    // included) whose action fights comes to help. Nothing off the board.
    void callForHelp(int x, int y, eGameBoard* board);
    // The side: -1 and -2 as they are, otherwise the team of the city's
    // player (-1 when either is unknown).
    int teamId() const;
    // The orientation as seen in the board's view rotation.
    eOrientation rotatedOrientation() const;
    // Frame index of an animation of count frames for the clock (one frame
    // per 20 ms since the action type was set); -1 for an empty animation
    // or one played out (once).
    int animationFrame(int count, bool wrap, bool reverse, bool once) const;
    // The frame of a collection for the animation clock (animationFrame);
    // empty for no collection, an empty one, or one played out (once).
    std::shared_ptr<eTexture> animationTexture(const eTextureCollection* coll, bool wrap,
                                               bool reverse, bool once) const;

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
    // Turns to the direction (dx, dy) on the board (angleToOrientation)
    // and gives its angle in degrees, in [0, 360).
    double faceDirection(double dx, double dy);
    double x() const { return mX; }
    double y() const { return mY; }
    void setX(double x) { mX = x; }
    void setY(double y) { mY = y; }
    // The position on the board: the tile's coordinates (0 without a tile)
    // plus the place inside the tile.
    void boardPosition(double& x, double& y) const;
    bool fighting() const { return mFighting; }
    void setFighting(bool f) { mFighting = f; }
    int fightSoundTime() const { return mFightSoundTime; }
    int time() const { return mTime; }
    void setTime(int t) { mTime = t; }
    bool hasOverlay() const { return mHasOverlay; }
    void setHasOverlay(bool h) { mHasOverlay = h; }
    const std::shared_ptr<eCharacterAction>& action() const { return mAction; }
    // Replaces the current action (the previous one is released).
    void setAction(const std::shared_ptr<eCharacterAction>& a);
    int actionStart() const { return mActionStart; }
    std::vector<eSavedAction>& savedActions() { return mSavedActions; }
    const std::vector<eSavedAction>& savedActions() const { return mSavedActions; }

    // The player has selected the character (boats only).
    bool selected() const { return mSelected; }
    void setSelected(bool s) { mSelected = s; }

    // The number the board's list of archer target kinds keeps here (0
    // while the character is not on it).
    uint64_t& archerTargetListKey() { return mArcherTargetListKey; }

protected:
    // The workers' copies take the character's tile again.
    void copiedStateChanged() override;

private:
    // Takes the character off its tile's list and puts it on tile's.
    void placeOnTile(eTile* tile, bool front);
    // The same with the character's own reference at hand.
    void placeOnTile(const std::shared_ptr<eCharacter>& self, eTile* tile, bool front);
    // Puts the character on the board's list of archer target kinds, or
    // takes it off, when its type has entered or left those kinds.
    void listByType();

    std::vector<eSavedAction> mSavedActions;
    int mIoId = -1;
    int mSeed = 0;
    bool mVisible = true;
    // On the board's list of archer target kinds; left set once the board
    // has let the character go, so that it is not listed again.
    bool mArcherTargetKind = false;
    uint64_t mArcherTargetListKey = 0;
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

// A list of interrupted actions: int32 count, then per entry, oldest first,
// the action type, the action (present byte, type id, body) and the
// orientation.
void writeSavedActions(eWriteStream& dst, const std::vector<eCharacter::eSavedAction>& list);
// Replaces the list with what writeSavedActions wrote, each action made for
// the character by the action factory.
void readSavedActions(eReadStream& src, eCharacter* character,
                      std::vector<eCharacter::eSavedAction>& list);
