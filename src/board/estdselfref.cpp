/*
 * Hands out shared and weak pointers from the stored self reference; before setSelfRef, and so in
 * constructors, they only print a warning and come back empty.
 */
#include "board/estdselfref.h"

#include <cstdio>

std::shared_ptr<eStdSelfRef> eStdSelfRef::ref() const {
    if(!mSelfRefSet) printf("ref used before initialization\n");
    return mSelfRef.lock();
}

std::weak_ptr<eStdSelfRef> eStdSelfRef::weakRef() const {
    if(!mSelfRefSet) printf("weakRef used before initialization\n");
    if(mSelfRef.expired()) return {};
    return mSelfRef;
}
