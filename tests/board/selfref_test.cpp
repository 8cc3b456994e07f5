/*
 * Covers objects that hold a weak reference to themselves. The maker creates the object, stores
 * that reference and only then calls postCreate, so ref and weakRef work from there on but not in
 * a constructor. The pointer class builds on this to read as null once its object is freed, and
 * deleteLater hands ownership to the board until the pending list is cleared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/egameboard.h"
#include "board/eobject.h"
#include "board/estdpointer.h"
#include "board/estdselfref.h"
#include "boardtestutil.h"

namespace {

// An object that records its destruction and what its set-up could see.
class eSelfRefProbe : public eObject {
public:
    // The flag may be null when a test does not care about destruction. Otherwise it has to
    // outlive the probe, whose destructor writes to it.
    eSelfRefProbe(eGameBoard* board, bool* destroyed) : eObject(board), mDestroyed(destroyed) {}
    ~eSelfRefProbe() override {
        if(mDestroyed) *mDestroyed = true;
    }
    void postCreate() override {
        postCreates++;
        // Kept as a raw pointer, since a shared one would make the probe own itself and never be
        // freed.
        refInPostCreate = ref<eSelfRefProbe>().get();
    }
    int postCreates = 0;
    eSelfRefProbe* refInPostCreate = nullptr;

private:
    bool* mDestroyed;
};

// Captures what f prints. The text must match exactly, so f should do nothing else that prints.
std::string selfRefOutputOf(const std::function<void()>& f) {
    testing::internal::CaptureStdout();
    f();
    return testing::internal::GetCapturedStdout();
}

TEST(eStdSelfRefTest, MakerStoresTheReferenceBeforePostCreate) {
    const auto o = makeSelfRef<eSelfRefProbe>(nullptr, nullptr);
    EXPECT_TRUE(o->selfRefIsSet());
    EXPECT_EQ(o->postCreates, 1);
    EXPECT_EQ(o->refInPostCreate, o.get());
    EXPECT_EQ(o->weakRef().lock().get(), o.get());
}

TEST(eStdSelfRefTest, UseBeforeTheMakerPrintsAndGivesNothing) {
    // Built on the stack without the maker, so no shared owner exists to refer to.
    eSelfRefProbe loose(nullptr, nullptr);
    std::shared_ptr<eStdSelfRef> strong;
    std::weak_ptr<eStdSelfRef> weak;
    EXPECT_EQ(selfRefOutputOf([&] { strong = loose.ref(); }),
              "ref used before initialization\n");
    EXPECT_EQ(selfRefOutputOf([&] { weak = loose.weakRef(); }),
              "weakRef used before initialization\n");
    EXPECT_FALSE(strong);
    EXPECT_TRUE(weak.expired());
    // Made objects print nothing.
    const auto made = makeSelfRef<eSelfRefProbe>(nullptr, nullptr);
    EXPECT_EQ(selfRefOutputOf([&] { (void)made->ref(); (void)made->weakRef(); }), "");
}

TEST(eStdPointerTest, ReadsNullOnceTheObjectIsFreed) {
    bool destroyed = false;
    auto o = makeSelfRef<eSelfRefProbe>(nullptr, &destroyed);
    eSelfRefProbe* const address = o.get();
    // Holds the address without owning the object, so resetting o below really destroys it.
    eStdPointer<eSelfRefProbe> p(address);
    eStdPointer<eSelfRefProbe> copy;
    copy = p;
    EXPECT_EQ(p.get(), address);
    EXPECT_TRUE(copy);
    o.reset();
    ASSERT_TRUE(destroyed);
    EXPECT_EQ(p.get(), nullptr);
    EXPECT_FALSE(copy);
    // The cached address is still there; only the weak part says it is gone.
    EXPECT_EQ(p.raw(), address);
    EXPECT_TRUE(p.expired());
}

TEST(eStdPointerTest, AssigningNullClearsBothParts) {
    const auto o = makeSelfRef<eSelfRefProbe>(nullptr, nullptr);
    eStdPointer<eSelfRefProbe> p(o.get());
    ASSERT_FALSE(p.expired());
    // The cast gives the null a pointer type, so the assignment from a raw pointer is the one
    // tested.
    p = static_cast<eSelfRefProbe*>(nullptr);
    EXPECT_EQ(p.raw(), nullptr);
    EXPECT_TRUE(p.expired());
    EXPECT_EQ(p.get(), nullptr);
    const eStdPointer<eSelfRefProbe> empty(static_cast<eSelfRefProbe*>(nullptr));
    EXPECT_EQ(empty.raw(), nullptr);
    EXPECT_TRUE(empty.expired());
}

TEST(eObjectTest, MarkedObjectLivesUntilTheTickIsOver) {
    auto board = makeTestBoard(4, 4);
    bool destroyed = false;
    eStdPointer<eSelfRefProbe> p;
    {
        // The inner scope drops the test's own reference, leaving the board's pending list as the
        // only owner.
        const auto o = makeSelfRef<eSelfRefProbe>(board.get(), &destroyed);
        p = o.get();
        o->deleteLater();
        // Marking twice must not queue the object twice; the list is checked for one entry below.
        o->deleteLater();
        EXPECT_TRUE(o->deleted());
    }
    // Still owned by the board's pending list: usable for the rest of the
    // tick.
    EXPECT_EQ(board->pendingDeletes().size(), 1u);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->deleted());
    EXPECT_FALSE(destroyed);
    // Advancing the time does not free anything by itself; only clearing the list does.
    board->incTime(10);
    EXPECT_FALSE(destroyed);
    board->clearPendingDeletes();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(p);
}

}
