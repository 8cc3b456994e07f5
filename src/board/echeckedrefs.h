#pragma once

#include <functional>
#include <string>

#include "board/ereadstream.h"

class eGameBoard;
class eBuilding;
class eCharacter;

// Object references that must name an object of one class. Each reads the
// int32 io-id like the plain reference readers; once the whole input is
// read, the setter gets the object cast to T, or null for -1 and for an id
// that names nothing. An id that names an object of another class fails the
// stream with "<field> refers to another kind of object" and hands the
// setter null, so that nothing later follows a reference of the wrong kind.
// The setter runs during the stream's own fix-ups; the stream outlives them.
template <typename T>
void readBuildingRefOf(eReadStream& src, eGameBoard* board, const std::string& field,
                       const std::function<void(T*)>& setter) {
    eReadStream* const stream = &src;
    src.readBuildingRef(board, [stream, field, setter](eBuilding* b) {
        T* const typed = dynamic_cast<T*>(b);
        if(b && !typed) stream->fail(field + " refers to another kind of object");
        if(setter) setter(typed);
    });
}

template <typename T>
void readCharacterRefOf(eReadStream& src, eGameBoard* board, const std::string& field,
                        const std::function<void(T*)>& setter) {
    eReadStream* const stream = &src;
    src.readCharacterRef(board, [stream, field, setter](eCharacter* c) {
        T* const typed = dynamic_cast<T*>(c);
        if(c && !typed) stream->fail(field + " refers to another kind of object");
        if(setter) setter(typed);
    });
}
