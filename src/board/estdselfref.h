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
    bool mSelfRefSet = false;
    std::weak_ptr<eStdSelfRef> mSelfRef;
};

// The one way objects of the self-referencing families are created: constructs
// T, wraps it in a shared pointer, stores the self reference and runs
// postCreate.
template <typename T, typename... Args>
std::shared_ptr<T> makeSelfRef(Args&&... args) {
    std::shared_ptr<T> object(new T(std::forward<Args>(args)...));
    object->setSelfRef(object);
    static_cast<eStdSelfRef*>(object.get())->postCreate();
    return object;
}
