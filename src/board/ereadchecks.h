#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "board/ereadstream.h"
#include "board/estdpointer.h"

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
