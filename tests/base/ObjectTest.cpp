#include <gtest/gtest.h>

#include "base/Callback.h"
#include "base/Errors.h"
#include "base/Ref.h"

namespace tl {
namespace {

class Probe : public virtual Object {
public:
    explicit Probe(int* destroyed) : mDestroyed(destroyed) {}
    ~Probe() override { ++*mDestroyed; }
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
    EXPECT_EQ(square->refCount(), 3);
    EXPECT_EQ(As<Square>(shape), square);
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
    const int64_t before = LiveObjects::Count("Square");
    {
        auto a = New<Square>(&destroyed);
        auto b = New<Square>(&destroyed);
        EXPECT_EQ(LiveObjects::Count("Square"), before + 2);
        EXPECT_EQ(a->className(), "Square");
    }
    EXPECT_EQ(LiveObjects::Count("Square"), before);
}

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
    Callback<void(int, const char*)> add = Bind(counter, &Counter::Add);
    Callback<void(int, const char*)> tick = Bind(counter, &Counter::Tick);
    add(5, "five");
    tick(9, "ignored");
    EXPECT_EQ(counter->pTotal, 6);

    Callback<void(int)> global = &AddToGlobal;
    global(3);
    EXPECT_EQ(gGlobal, 3);

    int seen = 0;
    Callback<void(int, int)> lambda = [&seen](int first) {
        seen = first;
    };
    lambda(7, 8);
    EXPECT_EQ(seen, 7);
}

TEST(Callback, EqualWhenSameObjectAndMethod) {
    auto one = New<Counter>();
    auto two = New<Counter>();
    Callback<void(int)> a = Bind(one, &Counter::Add);
    Callback<void(int)> b = Bind(one, &Counter::Add);
    Callback<void(int)> c = Bind(two, &Counter::Add);
    Callback<void(int)> d = Bind(one, &Counter::Tick);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_NE(a, d);
    Callback<void(int)> lambda = [](int) {
    };
    Callback<void(int)> copy = lambda;
    EXPECT_EQ(lambda, copy);
    EXPECT_NE(lambda, Callback<void(int)>([](int) {}));
}

TEST(Callback, HoldsItsObjectStrongly) {
    int destroyed = 0;
    Callback<void()> callback;
    {
        auto probe = New<Square>(&destroyed);
        callback = Bind(probe.get(), &Square::corners);
    }
    EXPECT_EQ(destroyed, 0);
    callback = nullptr;
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
}  // namespace tl
