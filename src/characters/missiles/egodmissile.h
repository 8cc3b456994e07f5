#pragma once

#include "characters/echaracteractiontype.h"
#include "characters/emissile.h"
#include "characters/missiles/emissiletype.h"
#include "textures/eeffecttextures.h"

// The projectile of a god, hero or monster (missile type 1). It carries the
// divine act its launcher attached; the shooter's character type and the
// action type of the cast choose its picture.
class eGodMissile : public eMissile {
public:
    static constexpr eMissileType sType = eMissileType::god;

    explicit eGodMissile(eGameBoard* board, const std::vector<ePoint>& points = {});

    // A frame of the direction row of the shooter's set: the row is the
    // heading's direction turned by the view rotation (+0, +2, +4, -2,
    // modulo 8), the frame time / 20 modulo the row's frames. The set is
    // loaded in every enabled size when first asked for.
    std::shared_ptr<eTexture> texture(int size) const override;
    // The missile body, then the shooter's character type and action type.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    int characterType() const { return mCharacterType; }
    void setCharacterType(int t) { mCharacterType = t; }
    eCharacterActionType actionType() const { return mActionType; }
    void setActionType(eCharacterActionType t) { mActionType = t; }

    // The set of a shooter: "bless" for action type 17, "curse" for 18;
    // else a god's colour (types 81-94), "godBlueArrow" for the hero of
    // type 113 and "monsterMissile" for anything else. Loads it.
    static eEffectSet spriteSet(int characterType, eCharacterActionType actionType);
    // The row of a heading in a view rotation (0-7).
    static int directionRow(double heading, int rotation);

private:
    int mCharacterType = 0;
    eCharacterActionType mActionType = eCharacterActionType::none;
};
