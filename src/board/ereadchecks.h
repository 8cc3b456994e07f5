#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "board/ereadstream.h"
#include "board/estdpointer.h"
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

// Checks that readers apply to saved values that later play follows or
// adds to.

// A fix-up setter for eReadStream's reference readers whose object must be
// of class T (and, when accept is given, pass it). Once the whole input is
// read it stores the object into target while the owner that holds target
// still exists. An object of another kind fails the stream naming the
// field and leaves target empty, so that nothing later follows it as a T.
template <typename T, typename Base, typename Owner>
std::function<void(Base*)> checkedRef(eReadStream& src, const std::weak_ptr<Owner>& owner,
                                      eStdPointer<T>& target, const std::string& field,
                                      const std::function<bool(const T&)>& accept = {}) {
    eReadStream* const stream = &src;
    eStdPointer<T>* const dst = &target;
    return [stream, owner, dst, field, accept](Base* found) {
        if(owner.expired()) return;
        T* const t = dynamic_cast<T*>(found);
        if(found && (!t || (accept && !accept(*t)))) {
            stream->fail(field + " names an object of the wrong kind");
            *dst = nullptr;
            return;
        }
        *dst = t;
    };
}

// A saved time that later play adds to and compares: unless it is finite
// and not negative, the stream fails with "<field> is negative or not a
// number" and the time becomes 0. Nothing when the stream has failed
// already.
inline void checkSavedTime(eReadStream& src, double& time, const std::string& field) {
    if(src.failed() || (std::isfinite(time) && time >= 0.)) return;
    src.fail(field + " is negative or not a number");
    time = 0.;
}
