/*
 * Checks the reference-counted object model: how `Ref` and `Weak` govern an object's life, how
 * live objects are counted by class, what a pool changes in those counts, and how `Callback`
 * binds, compares and holds its target. The probe classes report their destruction through an
 * integer that belongs to the test, so that a test can see it after the object is gone. Inner
 * blocks end the references at a known point before the final checks.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Errors.h"
#include "base/GenericPool.h"
#include "base/Ref.h"

namespace tl {
namespace {

// The inheritance from `Object` is virtual here and in `IShape`, so a `Square`, which derives from
// both, contains one `Object` and thus one count.
class Probe : public virtual Object {
public:
    // Keeps only the pointer, so the integer must outlive the probe.
    explicit Probe(int* destroyed) : mDestroyed(destroyed) {}
    ~Probe() override { ++*mDestroyed; }
    // Called once by `New`; the tests read the number of calls.
    void OnConstructed() override { pConstructedCalls++; }
    int pConstructedCalls = 0;

private:
    int* mDestroyed;
};

class IShape : public virtual Object {
public:
    virtual int corners() const = 0;
};

class Square final : public Probe, public IShape {
public:
    using Probe::Probe;
    int corners() const override { return 4; }
};

TEST(Object, CountStartsAtOneAndLastRefDestroys) {
    int destroyed = 0;
    {
        Ref<Probe> probe = New<Probe>(&destroyed);
        EXPECT_EQ(probe->refCount(), 1);
        EXPECT_EQ(probe->pConstructedCalls, 1);
        Ref<Probe> copy = probe;
        EXPECT_EQ(probe->refCount(), 2);
    }
    EXPECT_EQ(destroyed, 1);
}

TEST(Object, WeakExpiresWithItsObject) {
    int destroyed = 0;
    Weak<Probe> watcher;
    {
        Ref<Probe> probe = New<Probe>(&destroyed);
        watcher = Weak<Probe>(probe);
        // The reference obtained here is gone by the end of the statement; if it were kept, the
        // probe would outlive the block and the watcher would not expire.
        EXPECT_EQ(watcher.lock(), probe);
    }
    EXPECT_TRUE(watcher.expired());
    EXPECT_EQ(watcher.lock(), nullptr);
}

TEST(Object, InterfacesShareTheOneCountAndDownCastsAreChecked) {
    int destroyed = 0;
    Ref<Square> square = New<Square>(&destroyed);
    Ref<IShape> shape = square;
    Ref<Probe> probe = square;
    // Three references of three static types add to the same count.
    EXPECT_EQ(square->refCount(), 3);
    EXPECT_EQ(As<Square>(shape), square);
    // A plain `Probe` is no `IShape`, so the cast gives null and does not throw.
    EXPECT_EQ(As<IShape>(New<Probe>(&destroyed)), nullptr);
    EXPECT_EQ(shape->corners(), 4);
}

TEST(Object, NullRefThrows) {
    Ref<Probe> empty;
    EXPECT_THROW(empty->pConstructedCalls++, NullRefError);
    Callback<void()> none;
    EXPECT_THROW(none(), NullRefError);
}

TEST(Object, LiveObjectsAreCountedByClass) {
    int destroyed = 0;
    // The count covers the whole process, so the test compares with the number found at its start.
    const int64_t before = LiveObjects::Count("Square");
    {
        auto a = New<Square>(&destroyed);
        auto b = New<Square>(&destroyed);
        EXPECT_EQ(LiveObjects::Count("Square"), before + 2);
        EXPECT_EQ(a->className(), "Square");
    }
    EXPECT_EQ(LiveObjects::Count("Square"), before);
}

int64_t OutsidePools(const std::string& className) {
    const std::map<std::string, int64_t> outside = LiveObjects::SnapshotOutsidePools();
    const auto found = outside.find(className);
    // A class with no objects outside the pools may have no entry, which counts as zero.
    return found == outside.end() ? 0 : found->second;
}

// A pool keeps what it was given back for its next taker: live, but not left behind by anyone, so it counts as live
// and not as outside the pools, until it is handed out again or the pool lets it go.
TEST(Object, WhatAPoolKeepsIsLiveButNotOutsideThePools) {
    int destroyed = 0;
    const int64_t live = LiveObjects::Count("Square");
    const int64_t outside = OutsidePools("Square");
    {
        // The last argument has one square made in advance.
        GenericPool<Square> pool([&destroyed] { return New<Square>(&destroyed); }, 1);
        EXPECT_EQ(LiveObjects::Count("Square"), live + 1);
        EXPECT_EQ(OutsidePools("Square"), outside) << "made in advance for the pool";

        // The first taker gets the square made in advance and the other two are made on demand, so
        // three are live.
        std::vector<Ref<Square>> out{pool.instantiate(), pool.instantiate(), pool.instantiate()};
        EXPECT_EQ(OutsidePools("Square"), outside + 3);
        for (const Ref<Square>& square : out) {
            pool.release(square);
        }
        // The first is the same square given back a second time, the second one that the pool
        // never handed out. Neither may be kept: the stranger dies with its temporary reference,
        // so the live count stays at three.
        pool.release(out.front());
        pool.release(New<Square>(&destroyed));
        // Drops the test's own references, so that the squares still live are those the pool
        // holds.
        out.clear();
        EXPECT_EQ(LiveObjects::Count("Square"), live + 3) << "the pool keeps all three, once each";
        EXPECT_EQ(OutsidePools("Square"), outside) << "given back twice or never handed out changes nothing";

        // Two of the three kept squares go out and nothing new is made.
        out = {pool.instantiate(), pool.instantiate()};
        EXPECT_EQ(LiveObjects::Count("Square"), live + 3);
        EXPECT_EQ(OutsidePools("Square"), outside + 2) << "handed out again";
        // One square is back in the pool and one is still out when the pool is disposed.
        pool.release(out.back());
        out.pop_back();
        pool.dispose();
        EXPECT_EQ(OutsidePools("Square"), outside + 1) << "the one still out";
        pool.release(out.front());
        EXPECT_EQ(OutsidePools("Square"), outside + 1) << "a disposed pool forgets what it had handed out";
        out.clear();
        // Whatever the pool makes here must be gone after the closing brace, where the live count
        // has to be back at its start.
        pool.precreate(2);
    }
    EXPECT_EQ(LiveObjects::Count("Square"), live) << "a pool that goes takes what it keeps with it";
    EXPECT_EQ(OutsidePools("Square"), outside);
}

// `Add` and `Tick` change the total by different amounts, so the total shows which one a callback
// reached.
class Counter : public virtual Object {
public:
    void Add(int amount) { pTotal += amount; }
    void Tick() { pTotal += 1; }
    int pTotal = 0;
};

void AddToGlobal(int amount);
int gGlobal = 0;
void AddToGlobal(int amount) {
    gGlobal += amount;
}

TEST(Callback, MethodsFunctionsAndLambdasWithFewerArguments) {
    auto counter = New<Counter>();
    // The callback is called with two arguments and the method takes one or none; the surplus ones
    // at the end are dropped. The total is therefore 5 + 1 = 6, the 9 passed to `tick` being
    // ignored.
    Callback<void(int, const char*)> add = Bind(counter, &Counter::Add);
    Callback<void(int, const char*)> tick = Bind(counter, &Counter::Tick);
    add(5, "five");
    tick(9, "ignored");
    EXPECT_EQ(counter->pTotal, 6);

    Callback<void(int)> global = &AddToGlobal;
    global(3);
    EXPECT_EQ(gGlobal, 3);

    int seen = 0;
    // Captures by reference, so `seen` has to outlive the callback.
    Callback<void(int, int)> lambda = [&seen](int first) {
        seen = first;
    };
    lambda(7, 8);
    EXPECT_EQ(seen, 7);
}

TEST(Callback, EqualWhenSameObjectAndMethod) {
    auto one = New<Counter>();
    auto two = New<Counter>();
    // Two separate bindings are equal when both object and method match; changing either one makes
    // them differ.
    Callback<void(int)> a = Bind(one, &Counter::Add);
    Callback<void(int)> b = Bind(one, &Counter::Add);
    Callback<void(int)> c = Bind(two, &Counter::Add);
    Callback<void(int)> d = Bind(one, &Counter::Tick);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_NE(a, d);
    Callback<void(int)> lambda = [](int) {
    };
    // A lambda has no object and method to compare, so it equals its own copies but not another
    // lambda, even one with the same empty body.
    Callback<void(int)> copy = lambda;
    EXPECT_EQ(lambda, copy);
    EXPECT_NE(lambda, Callback<void(int)>([](int) {}));
}

TEST(Callback, HoldsItsObjectStrongly) {
    int destroyed = 0;
    Callback<void()> callback;
    {
        auto probe = New<Square>(&destroyed);
        // Given only a raw pointer, the callback still takes a strong reference, which keeps the
        // square alive after `probe` ends. The number that `corners` returns is discarded.
        callback = Bind(probe.get(), &Square::corners);
    }
    EXPECT_EQ(destroyed, 0);
    // Clearing the callback lets go of the last reference.
    callback = nullptr;
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
}  // namespace tl
