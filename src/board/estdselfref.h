#pragma once

#include <memory>

// Base of every object that is owned through a shared pointer and needs a
// shared or weak pointer to itself from inside its own methods.
class eStdSelfRef {
public:
    virtual ~eStdSelfRef() = default;

    // Set-up that needs ref(); called once by the maker after the self
    // reference is stored.
    virtual void postCreate() {}

    std::shared_ptr<eStdSelfRef> ref() const;
    std::weak_ptr<eStdSelfRef> weakRef() const;

    // Typed forms of ref() and weakRef() for derived classes.
    template <typename T>
    std::shared_ptr<T> ref() const {
        return std::static_pointer_cast<T>(ref());
    }
    template <typename T>
    std::weak_ptr<T> weakRef() const {
        return std::static_pointer_cast<T>(weakRef().lock());
    }

    bool selfRefIsSet() const { return mSelfRefSet; }

    // Used by makeSelfRef only.
    void setSelfRef(const std::shared_ptr<eStdSelfRef>& self) {
        mSelfRef = self;
        mSelfRefSet = true;
    }

private:
    std::weak_ptr<eStdSelfRef> mSelfRef;
    // After the pointer: a derived class's first small fields share its
    // padding.
    bool mSelfRefSet = false;
};

// The one way objects of the self-referencing families are created: constructs
// T, wraps it in a shared pointer, stores the self reference and runs
// postCreate. The object shares one allocation with its reference counts:
// the ticks copy and check these owners all the time, and a count on a
// line of its own cost a cache miss of its own at each copy.
template <typename T, typename... Args>
std::shared_ptr<T> makeSelfRef(Args&&... args) {
    std::shared_ptr<T> object = std::make_shared<T>(std::forward<Args>(args)...);
    object->setSelfRef(object);
    static_cast<eStdSelfRef*>(object.get())->postCreate();
    return object;
}
