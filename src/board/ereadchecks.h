#pragma once

#include <functional>
#include <memory>
#include <string>

#include "board/ereadstream.h"
#include "board/estdselfref.h"

class eBuilding;
class eCharacter;
class eGameBoard;

// Checks a value just read: outside min..max (both included) the stream
// fails with "<field> <value> outside <min>-<max>", the value becomes min
// and the answer is true. A stream that has failed already is left alone
// (false).
inline bool readFailOutside(eReadStream& src, const std::string& field, int& value, int min,
                            int max) {
    if(src.failed() || (value >= min && value <= max)) return false;
    src.fail(field + " " + std::to_string(value) + " outside " + std::to_string(min) + "-" +
             std::to_string(max));
    value = min;
    return true;
}

// Readers of references that must name an object of one class. Once the
// whole input is read the setter gets the object as a T, or null for none;
// an object of another class fails the stream with "<field> names another
// kind of object" and the setter is not called. Nothing happens once the
// owner no longer exists. The stream must still exist when its fix-ups run
// (they run from its own handleFixups).
template <typename T>
void readKindedBuildingRef(eReadStream& src, eGameBoard* board,
                           const std::weak_ptr<eStdSelfRef>& owner, const std::string& field,
                           const std::function<void(T*)>& setter) {
    eReadStream* const stream = &src;
    src.readBuildingRef(board, [stream, owner, field, setter](eBuilding* b) {
        if(owner.expired()) return;
        T* const t = dynamic_cast<T*>(b);
        if(b && !t) {
            stream->fail(field + " names another kind of building");
            return;
        }
        setter(t);
    });
}

template <typename T>
void readKindedCharacterRef(eReadStream& src, eGameBoard* board,
                            const std::weak_ptr<eStdSelfRef>& owner, const std::string& field,
                            const std::function<void(T*)>& setter) {
    eReadStream* const stream = &src;
    src.readCharacterRef(board, [stream, owner, field, setter](eCharacter* c) {
        if(owner.expired()) return;
        T* const t = dynamic_cast<T*>(c);
        if(c && !t) {
            stream->fail(field + " names another kind of character");
            return;
        }
        setter(t);
    });
}
