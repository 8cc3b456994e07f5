#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "board/ereadstream.h"
#include "board/ewritestream.h"

// Saved form shared by the tile predicate families (walkable, resource): a
// present byte, then the int32 kind and the object's own fields.
template <typename T>
void writePredicate(eWriteStream& dst, const T* predicate) {
    dst.writeBool(predicate != nullptr);
    if(!predicate) return;
    dst.writeInt(predicate->kind());
    predicate->write(dst);
}

// Counts, per family T and thread, how deeply predicates are being read
// inside one another; past maxNesting levels the stream fails.
template <typename T>
class ePredicateNestingGuard {
public:
    ePredicateNestingGuard(eReadStream& src, const char* family, int maxNesting)
        : mOk(depth() < maxNesting) {
        if(mOk) depth()++;
        else src.fail(std::string(family) + " predicates nested too deeply");
    }
    ~ePredicateNestingGuard() {
        if(mOk) depth()--;
    }
    ePredicateNestingGuard(const ePredicateNestingGuard&) = delete;
    ePredicateNestingGuard& operator=(const ePredicateNestingGuard&) = delete;

    bool ok() const { return mOk; }

private:
    static int& depth() {
        thread_local int d = 0;
        return d;
    }

    const bool mOk;
};

// Reads what writePredicate wrote, creating the object with the family's
// factory. Null when the present byte is 0; a kind the factory does not
// know fails the stream (naming the family) and gives null, as does any
// earlier failure. Saved predicates nest a few levels at most; damaged
// input could nest them until the stack runs out, hence the limit.
template <typename T>
std::shared_ptr<T> readPredicate(eReadStream& src,
                                 std::shared_ptr<T> (*create)(int kind),
                                 const char* family, int maxNesting) {
    return src.readTagged(
        [create](int32_t kind) { return create(kind); },
        std::string(family) + " predicate kind", false,
        [&] { return ePredicateNestingGuard<T>(src, family, maxNesting); });
}
