/*
 * Checks the order, lifetime and reentrancy of CustomSignal, whose callbacks may add, remove,
 * dispatch, clean or dispose while a dispatch is running. Listeners write their names into the
 * fixture's list, and each test compares that list with the expected order of calls. An action set
 * on a listener runs inside its call and makes the change under test. Actions that need their own
 * listener or signal hold it weakly, because a strong reference would form a cycle through the
 * slot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/CustomSignal.h"
#include "support/CountedAllocations.h"

namespace tl {
namespace {

using Signal = CustomSignal<int>;

/// Records the order of calls and can act on the signal from inside a call.
class Listener : public virtual Object {
public:
    Listener(std::string name, std::vector<std::string>* calls) : pName(std::move(name)), mCalls(calls) {}
    void OnSignal(int value) {
        mCalls->push_back(pName);
        if (pAction) {
            pAction(value);
        }
    }
    // Slots made separately for the same listener compare equal: a second add is refused, and
    // remove finds the earlier one. A slot also keeps its listener alive.
    Signal::Slot slot() { return Bind(this, &Listener::OnSignal); }

    std::string pName;
    Callback<void(int)> pAction;

private:
    std::vector<std::string>* mCalls;
};

class CustomSignalTest : public testing::Test {
protected:
    Ref<Listener> listener(const std::string& name) { return New<Listener>(name, &mCalls); }
    // Hands over the names and empties the list, so each check sees only the calls since the last
    // one.
    std::vector<std::string> calls() { return std::exchange(mCalls, {}); }

    Ref<Signal> mSignal = New<Signal>();
    std::vector<std::string> mCalls;
};

TEST_F(CustomSignalTest, LatestAddedRunsFirstAndPositionZeroRunsLast) {
    auto a = listener("A"), b = listener("B"), c = listener("C"), d = listener("D");
    EXPECT_TRUE(mSignal->add(a->slot()));
    EXPECT_TRUE(mSignal->add(b->slot()));
    EXPECT_TRUE(mSignal->add(c->slot()));
    EXPECT_TRUE(mSignal->add(d->slot(), 0));
    EXPECT_FALSE(mSignal->add(a->slot()));
    EXPECT_FALSE(mSignal->add(nullptr));
    EXPECT_EQ(mSignal->count(), 4);
    mSignal->dispatchOne(1);
    EXPECT_EQ(calls(), (std::vector<std::string>{"C", "B", "A", "D"}));
}

TEST_F(CustomSignalTest, RemovalDuringDispatchSkipsTheWaitingCallback) {
    auto a = listener("A"), b = listener("B"), c = listener("C");
    mSignal->add(a->slot());
    mSignal->add(b->slot());
    mSignal->add(c->slot());
    // C runs first, while A is still waiting. The removal counts at once, so count() is already 2
    // within the dispatch.
    c->pAction = [this, a](int) {
        EXPECT_TRUE(mSignal->remove(a->slot()));
        EXPECT_EQ(mSignal->count(), 2);
    };
    mSignal->dispatchOne(1);
    EXPECT_EQ(calls(), (std::vector<std::string>{"C", "B"}));
    c->pAction = nullptr;
    mSignal->dispatchOne(1);
    EXPECT_EQ(calls(), (std::vector<std::string>{"C", "B"}));
}

TEST_F(CustomSignalTest, AddedDuringDispatchWaitsForTheNext) {
    auto a = listener("A"), b = listener("B");
    mSignal->add(a->slot());
    a->pAction = [this, b](int) {
        // Added without a position, B goes ahead of A, but only from the next dispatch on.
        mSignal->add(b->slot());
    };
    mSignal->dispatchOne(1);
    EXPECT_EQ(calls(), (std::vector<std::string>{"A"}));
    a->pAction = nullptr;
    mSignal->dispatchOne(1);
    EXPECT_EQ(calls(), (std::vector<std::string>{"B", "A"}));
}

TEST_F(CustomSignalTest, ReAddingItselfMovesToTheEnd) {
    auto a = listener("A"), b = listener("B");
    mSignal->add(a->slot());
    mSignal->add(b->slot());
    Weak<Listener> weakB(b);
    b->pAction = [this, weakB](int) {
        auto self = weakB.lock();
        mSignal->remove(self->slot());
        mSignal->add(self->slot());
        self->pAction = nullptr;
    };
    // Nothing else holds this listener; its slot in the signal keeps it alive.
    mSignal->add(listener("C")->slot(), 0);
    mSignal->dispatchOne(1);
    // B has run when it adds itself again, so it is not called twice. As the latest added it also
    // leads the next dispatch.
    EXPECT_EQ(calls(), (std::vector<std::string>{"B", "A", "C"}));
    mSignal->dispatchOne(1);
    EXPECT_EQ(calls(), (std::vector<std::string>{"B", "A", "C"}));
}

TEST_F(CustomSignalTest, NestedDispatchCallsEveryLiveCallback) {
    auto a = listener("A"), b = listener("B");
    mSignal->add(a->slot());
    mSignal->add(b->slot());
    b->pAction = [this](int value) {
        if (value == 1) {
            mSignal->dispatchOne(2);
        }
    };
    mSignal->dispatchOne(1);
    // B(1) starts the inner dispatch, which runs B(2) and A(2); only then does the outer one go on
    // to A(1).
    EXPECT_EQ(calls(), (std::vector<std::string>{"B", "B", "A", "A"}));
}

TEST_F(CustomSignalTest, CleanOrReleaseInsideACallbackEndsEveryDispatch) {
    for (bool pooled : {false, true}) {
        Ref<Signal> signal = pooled ? Signal::getSignal() : New<Signal>();
        auto a = listener("A"), b = listener("B"), c = listener("C");
        signal->add(a->slot());
        signal->add(b->slot());
        signal->add(c->slot());
        Weak<Signal> weak(signal);
        // The inner dispatch reaches B with value 2, and B then empties the signal. Both
        // dispatches must stop there, so A, which waits in each, is not called. The signal stays
        // usable afterwards.
        b->pAction = [weak, pooled](int value) {
            if (value == 1) {
                weak.lock()->dispatchOne(2);
                return;
            }
            if (pooled) {
                Signal::releaseSignal(weak.lock());
            } else {
                weak.lock()->clean();
            }
        };
        signal->dispatchOne(1);
        EXPECT_EQ(calls(), (std::vector<std::string>{"C", "B", "C", "B"}));
        EXPECT_EQ(signal->count(), 0);
        signal->add(a->slot());
        signal->dispatchOne(3);
        EXPECT_EQ(calls(), (std::vector<std::string>{"A"}));
    }
}

TEST_F(CustomSignalTest, PoolIgnoresDoubleAndForeignReleases) {
    Ref<Signal> pooled = Signal::getSignal();
    auto a = listener("A");
    pooled->add(a->slot());
    Signal::releaseSignal(pooled);
    // Had the second release counted, the pool could hand out the same signal twice and second
    // would equal pooled.
    Signal::releaseSignal(pooled);
    Ref<Signal> first = Signal::getSignal();
    Ref<Signal> second = Signal::getSignal();
    EXPECT_EQ(first, pooled);
    EXPECT_NE(second, pooled);
    EXPECT_EQ(first->count(), 0);

    mSignal->add(a->slot());
    // This signal came from New and not from the pool, so the release is ignored and its callback
    // stays.
    Signal::releaseSignal(mSignal);
    EXPECT_EQ(mSignal->count(), 1);
    Signal::releaseSignal(first);
    Signal::releaseSignal(second);
}

TEST_F(CustomSignalTest, DisposingSenderAndReceiverInMidDispatchIsSafe) {
    auto receiver = listener("R");
    Weak<Signal> sender(mSignal);
    receiver->pAction = [this, sender, weakReceiver = Weak<Listener>(receiver)](int) {
        // This drops the last reference outside the dispatch, and dispose then drops the slot that
        // holds the receiver. Both lock() calls below still need live objects, so the running
        // dispatch has to keep signal and receiver alive until the callback returns.
        mSignal = nullptr;
        sender.lock()->dispose();
        weakReceiver.lock()->pAction = nullptr;
    };
    mSignal->add(receiver->slot());
    mSignal->add(listener("Q")->slot(), 0);
    // A raw pointer is used because mSignal becomes null during the call, and a further reference
    // would keep the signal from expiring.
    Signal* raw = mSignal.get();
    receiver = nullptr;
    raw->dispatchOne(1);
    EXPECT_EQ(calls(), (std::vector<std::string>{"R"}));
    EXPECT_TRUE(sender.expired());
}

TEST_F(CustomSignalTest, DispatchAllocatesNothingEvenWhenCallbacksChangeTheList) {
    auto a = listener("A"), b = listener("B"), c = listener("C");
    mSignal->add(a->slot());
    mSignal->add(b->slot());
    mSignal->add(c->slot());
    // Removing and re-adding inside the dispatch reuses the list's room.
    b->pAction = [this, weakA = Weak<Listener>(a)](int) {
        auto self = weakA.lock();
        mSignal->remove(self->slot());
        mSignal->add(self->slot(), 0);
    };
    mSignal->dispatchOne(1);
    // One dispatch has already run, and room for the names is reserved here, so growth of either
    // list stays out of the count. Clearing mCalls keeps its room.
    mCalls.reserve(16);
    const int64_t before = test::CountedAllocations();
    for (int round = 0; round < 100; ++round) {
        mSignal->dispatchOne(round);
        mCalls.clear();
    }
    EXPECT_EQ(test::CountedAllocations(), before);
}

TEST_F(CustomSignalTest, DisposedSignalWorksAsNew) {
    auto a = listener("A");
    mSignal->add(a->slot());
    // Dispose empties the signal but does not end its use: the same slot can be added again.
    mSignal->dispose();
    EXPECT_TRUE(mSignal->isEmpty());
    mSignal->add(a->slot());
    mSignal->dispatchOne(1);
    EXPECT_EQ(calls(), (std::vector<std::string>{"A"}));
}

}  // namespace
}  // namespace tl
