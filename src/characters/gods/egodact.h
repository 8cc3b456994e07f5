#pragma once

#include <memory>

#include "board/ecityid.h"
#include "board/eresourcetype.h"
#include "board/estdpointer.h"
#include "characters/gods/egodtype.h"

class eGameBoard;
class eTile;
class eBuilding;
class eCharacter;
class eCharacterAction;
class eReadStream;
class eWriteStream;

// Where a god aims: a tile, or a character held weakly. Both empty means
// nothing was found.
struct eGodActTarget {
    eTile* tile = nullptr;
    eStdPointer<eCharacter> character;

    // The character's tile while it exists, else the stored tile.
    eTile* resolvedTile() const;
    bool empty() const { return !tile && !character; }
};

// A saved divine act: the work a god (or a monster) does on one target
// when its missile lands. Type ids 0-14. An act remembers its target
// weakly: a target deleted meanwhile makes the act do nothing.
class eGodAct : public std::enable_shared_from_this<eGodAct> {
public:
    eGodAct(eGameBoard* board, int type) : mBoard(board), mType(type) {}
    virtual ~eGodAct() = default;

    eGodAct(const eGodAct&) = delete;
    eGodAct& operator=(const eGodAct&) = delete;

    // Looks at one tile; when it offers a target of the act's kind, the
    // act remembers it and returns where to aim. A search that finds
    // nothing leaves the previous target.
    virtual eGodActTarget find(eTile* tile) = 0;
    // Does the work on the remembered target.
    virtual void act() = 0;
    // The fields that follow the type id in the saved form (none here).
    virtual void read(eReadStream& src);
    virtual void write(eWriteStream& dst) const;

    int type() const { return mType; }
    eGameBoard* board() const { return mBoard; }

protected:
    // Reference readers: the object of the saved io-id is stored once the
    // whole input is read, unless the act is gone by then; an object of
    // another class reads back as none.
    template <typename T>
    void readBuildingRef(eReadStream& src, eStdPointer<T>& ref);
    template <typename T>
    void readCharacterRef(eReadStream& src, eStdPointer<T>& ref);
    template <typename T>
    void readActionRef(eReadStream& src, eStdPointer<T>& ref);

private:
    eGameBoard* const mBoard;
    const int mType;
};

// Act 0: kills a hostile soldier with a corpse.
class eLookForSoldierAttackGodAct : public eGodAct {
public:
    explicit eLookForSoldierAttackGodAct(eGameBoard* board, int teamId = -1);

    eGodActTarget find(eTile* tile) override;
    void act() override;
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    int teamId() const { return mTeamId; }
    eCharacter* target() const { return mTarget.get(); }

private:
    int mTeamId;
    eStdPointer<eCharacter> mTarget;
};

// The shared part of the two blessing acts (1 and 13): the target building
// and the blessing value (+1 blessing, -1 curse).
class eLookForBlessGodActBase : public eGodAct {
public:
    eLookForBlessGodActBase(eGameBoard* board, int type, double blessing);

    // Blesses (or curses) the target for 30,000 ms; a grove plant passes
    // it to every plant of its type within 3 tiles on both axes.
    void act() override;

    eBuilding* target() const { return mTarget.get(); }
    double blessing() const { return mBlessing; }

protected:
    // A blessable building that is neither blessed nor cursed.
    static bool blessable(const eBuilding* b);

    eStdPointer<eBuilding> mTarget;
    double mBlessing;
};

// Act 1: blesses or curses any blessable building.
class eLookForBlessGodAct : public eLookForBlessGodActBase {
public:
    explicit eLookForBlessGodAct(eGameBoard* board, double blessing = 0.);

    eGodActTarget find(eTile* tile) override;
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
};

// Act 2: the sound of a building hit by a monster.
class ePlayMonsterBuildingAttackSoundGodAct : public eGodAct {
public:
    explicit ePlayMonsterBuildingAttackSoundGodAct(eGameBoard* board,
                                                   eBuilding* building = nullptr);

    eGodActTarget find(eTile*) override { return {}; }
    void act() override;
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    eBuilding* building() const { return mBuilding.get(); }

private:
    eStdPointer<eBuilding> mBuilding;
};

// Act 3: the hit sound of a god struck in a fight between gods.
class ePlayFightGodHitSoundGodAct : public eGodAct {
public:
    explicit ePlayFightGodHitSoundGodAct(eGameBoard* board, eCharacter* god = nullptr);

    eGodActTarget find(eTile*) override { return {}; }
    void act() override;
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    eCharacter* god() const { return mGod.get(); }

private:
    eStdPointer<eCharacter> mGod;
};

// Act 4: an attacking god's or monster's strike: a building burns
// (Hephaestus) or collapses, else a character dies.
class eLookForAttackGodAct : public eGodAct {
public:
    explicit eLookForAttackGodAct(eGameBoard* board, eCharacter* attacker = nullptr);

    eGodActTarget find(eTile* tile) override;
    void act() override;
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    eCharacter* attacker() const { return mAttacker.get(); }
    eCharacter* targetCharacter() const { return mTargetCharacter.get(); }
    eBuilding* targetBuilding() const { return mTargetBuilding.get(); }

private:
    eStdPointer<eCharacter> mAttacker;
    eStdPointer<eCharacter> mTargetCharacter;
    eStdPointer<eBuilding> mTargetBuilding;
};

// Act 5: goods for a storage building; what is stored comes off the
// providing help action's amount left.
class eGodProvideResourceAct : public eGodAct {
public:
    explicit eGodProvideResourceAct(eGameBoard* board, eCharacterAction* helpAction = nullptr,
                                    eBuilding* storage = nullptr,
                                    eResourceType resource = eResourceType::meat, int count = 0);

    eGodActTarget find(eTile*) override { return {}; }
    void act() override;
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    eCharacterAction* helpAction() const { return mHelpAction.get(); }
    eBuilding* storage() const { return mStorage.get(); }
    eResourceType resource() const { return mResource; }
    int count() const { return mCount; }

private:
    eStdPointer<eCharacterAction> mHelpAction;
    eStdPointer<eBuilding> mStorage;
    eResourceType mResource;
    int mCount;
};

// Act 6: 8 units each of food, fleece, olive oil and wine for an agora.
class eGodProvideAgoraAct : public eGodAct {
public:
    explicit eGodProvideAgoraAct(eGameBoard* board, eBuilding* agora = nullptr);

    eGodActTarget find(eTile*) override { return {}; }
    void act() override;
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    eBuilding* agora() const { return mAgora.get(); }

private:
    eStdPointer<eBuilding> mAgora;
};

// Act 7: 1,500 drachmas for a city.
class eGodProvideDrachmasAct : public eGodAct {
public:
    explicit eGodProvideDrachmasAct(eGameBoard* board, eCityId cityId = -1);

    eGodActTarget find(eTile*) override { return {}; }
    void act() override;
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    eCityId cityId() const { return mCityId; }

private:
    eCityId mCityId;
};

// The acts whose whole field is one building set by their maker.
class eGodBuildingActBase : public eGodAct {
public:
    eGodBuildingActBase(eGameBoard* board, int type, eBuilding* building);

    eGodActTarget find(eTile*) override { return {}; }
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    eBuilding* building() const { return mBuilding.get(); }

protected:
    eStdPointer<eBuilding> mBuilding;
};

// Act 8: building materials for a storage building, black marble for the
// marble it could not take.
class eAtlasHelpAct : public eGodBuildingActBase {
public:
    explicit eAtlasHelpAct(eGameBoard* board, eBuilding* storage = nullptr)
        : eGodBuildingActBase(board, 8, storage) {}
    void act() override;
};

// Act 9: heals the plague that holds the house.
class eApolloHelpAct : public eGodBuildingActBase {
public:
    explicit eApolloHelpAct(eGameBoard* board, eBuilding* house = nullptr)
        : eGodBuildingActBase(board, 9, house) {}
    void act() override;
};

// Act 10: fills the house to its level's capacity.
class eAphroditeHelpAct : public eGodBuildingActBase {
public:
    explicit eAphroditeHelpAct(eGameBoard* board, eBuilding* house = nullptr)
        : eGodBuildingActBase(board, 10, house) {}
    void act() override;
};

// Act 11: starts a plague at a common house at least 10 tiles from the
// city's nearest plague.
class eLookForPlagueGodAct : public eGodBuildingActBase {
public:
    explicit eLookForPlagueGodAct(eGameBoard* board, eBuilding* house = nullptr)
        : eGodBuildingActBase(board, 11, house) {}
    eGodActTarget find(eTile* tile) override;
    void act() override;
};

// Act 12: the residents of an inhabited house leave it.
class eLookForEvictGodAct : public eGodBuildingActBase {
public:
    explicit eLookForEvictGodAct(eGameBoard* board, eBuilding* house = nullptr)
        : eGodBuildingActBase(board, 12, house) {}
    eGodActTarget find(eTile* tile) override;
    void act() override;
};

// Act 13: blesses or curses a building the god targets (never a sacred
// plant of a sanctuary).
class eLookForTargetedBlessGodAct : public eLookForBlessGodActBase {
public:
    explicit eLookForTargetedBlessGodAct(eGameBoard* board, eGodType god = eGodType::tesk,
                                         double blessing = 0.);

    eGodActTarget find(eTile* tile) override;
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    eGodType godType() const { return mGodType; }

private:
    eGodType mGodType;
};

// Act 14: collapses an attackable building the god targets.
class eLookForTargetedAttackGodAct : public eGodAct {
public:
    explicit eLookForTargetedAttackGodAct(eGameBoard* board, eGodType god = eGodType::tesk);

    eGodActTarget find(eTile* tile) override;
    void act() override;
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    eGodType godType() const { return mGodType; }
    eBuilding* target() const { return mTarget.get(); }

private:
    eGodType mGodType;
    eStdPointer<eBuilding> mTarget;
};

// The empty act of a saved type id with its default values, ready to read
// its fields; null for an id outside 0-14.
std::shared_ptr<eGodAct> createGodAct(eGameBoard* board, int type);
