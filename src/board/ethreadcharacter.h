#pragma once

#include "characters/echaracterbase.h"

// A worker's copy of a character standing on a tile: the plain data that
// tile predicates read. Loading from a live character takes its type,
// action type, both city ids, busy flag and hit points; the rest keeps the
// defaults. Copying one thread character copies every field.
class eThreadCharacter final : public eCharacterBase {
public:
    eThreadCharacter() : eCharacterBase(0) {}
    explicit eThreadCharacter(const eCharacterBase& src) : eCharacterBase(src.type()) {
        load(src);
    }

    // Fields a live character hands to the copy (main thread).
    void load(const eCharacterBase& src);
};
