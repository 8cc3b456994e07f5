#pragma once

#include "characters/echaracter.h"
#include "characters/gods/egodtype.h"

// Base of the fourteen gods (character type 81 + god type). The role says
// why the god is on the board; whoever brings the god sets it right after
// making it.
class eGod : public eCharacter {
public:
    enum eRole { visiting = 0, attacking = 1, worshipped = 2 };
    // How a god's set is drawn: the basic three groups, a second fighting
    // group (the act), Dionysus's disappearing or Hermes's running.
    enum class eSpriteStyle { basic, extended, dionysus, hermes };

    // Character type 81 + god; visiting, attack 0.5.
    eGod(eGameBoard* board, eGodType god);

    // The character body, then the role; the god type follows from the
    // character type.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    eGodType godType() const { return mGodType; }
    // 0 visiting, 1 attacking, 2 worshipped.
    int role() const { return mRole; }
    void setRole(int r) { mRole = r; }

protected:
    // The texture of the set of a god in the god container of a size for
    // the action type, drawn in the given style.
    std::shared_ptr<eTexture> godTexture(int size, eGodType set, eSpriteStyle style) const;

private:
    const eGodType mGodType;
    int mRole = visiting;
};
