#pragma once

class eCharacter;

// The fighting part of a character that fights as a soldier (soldiers and
// war boats): the character it belongs to and its range in tiles, 0 for a
// melee fighter. It is a second base beside eCharacter, so any character can
// be asked whether it fights this way.
class eFightingCharacter {
public:
    explicit eFightingCharacter(eCharacter* character) : mCharacter(character) {}
    virtual ~eFightingCharacter();

    eFightingCharacter(const eFightingCharacter&) = delete;
    eFightingCharacter& operator=(const eFightingCharacter&) = delete;

    eCharacter* character() const { return mCharacter; }
    int range() const { return mRange; }
    void setRange(int r) { mRange = r; }

private:
    eCharacter* const mCharacter;
    int mRange = 0;
};
