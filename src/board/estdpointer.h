#pragma once

#include <memory>

#include "board/estdselfref.h"

// A weak reference to a self-referencing object together with its cached
// address. Reads as null once the object is no longer owned.
template <typename T>
class eStdPointer {
public:
    eStdPointer() = default;
    eStdPointer(T* p) { assign(p); }
    eStdPointer(const std::shared_ptr<T>& p) { assign(p.get()); }

    eStdPointer& operator=(T* p) {
        assign(p);
        return *this;
    }
    eStdPointer& operator=(const std::shared_ptr<T>& p) {
        assign(p.get());
        return *this;
    }

    T* get() const {
        if(mWeak.expired()) return nullptr;
        return mRaw;
    }
    // The cached address, also once the object is gone; for diagnostics.
    T* raw() const { return mRaw; }
    // The weak part has expired or was never set.
    bool expired() const { return mWeak.expired(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    bool operator==(const eStdPointer& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    void assign(T* p) {
        mRaw = p;
        if(p) {
            mWeak = static_cast<const eStdSelfRef*>(p)->weakRef();
        } else {
            mWeak.reset();
        }
    }

    std::weak_ptr<eStdSelfRef> mWeak;
    T* mRaw = nullptr;
};
