#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/GenericPool.h"

namespace tl {

/// An ordered list of callbacks that its sender calls with the same arguments, from the last added to the first.
///
/// A dispatch allocates nothing and tolerates any change to the list from inside a callback: a removal blanks the
/// slot at once and the list is compacted when the outermost dispatch ends; a callback added at the end waits for
/// the next dispatch; `clean` (and so `releaseSignal`) ends every running dispatch after the running callback.
/// Short-lived signals come from a shared pool through `getSignal` and go back with `releaseSignal`.
template <class... Args>
class CustomSignal : public IPoolable {
public:
    using Slot = Callback<void(Args...)>;
    static constexpr int32_t APPEND = std::numeric_limits<int32_t>::max();

    /// Inserts before the slot at `priority` (blank slots count); at or past the end appends, at or below 0 goes
    /// first. Refuses a null callback and one that is present already.
    bool add(const Slot& callback, int32_t priority = APPEND) {
        if (!callback || indexOf(callback) >= 0) {
            return false;
        }
        const auto size = static_cast<int32_t>(mSlots.size());
        if (priority >= size) {
            mSlots.push_back(callback);
        } else {
            mSlots.insert(mSlots.begin() + (priority <= 0 ? 0 : priority), callback);
        }
        ++mCount;
        return true;
    }

    /// Blanks the callback's slot; slots never move because of a removal.
    bool remove(const Slot& callback) {
        if (!callback) {
            return false;
        }
        const int32_t index = indexOf(callback);
        if (index < 0) {
            return false;
        }
        mSlots[index] = nullptr;
        --mCount;
        mDirty = true;
        return true;
    }

    /// Calls every live callback, from the last slot to the first.
    void dispatch(Args... args) {
        if (mCount == 0) {
            return;
        }
        Ref<CustomSignal> self(this);
        const uint32_t generation = mCleanGeneration;
        ++mDepth;
        for (auto index = static_cast<int64_t>(mSlots.size()) - 1; index >= 0; --index) {
            if (index >= static_cast<int64_t>(mSlots.size())) {
                continue;
            }
            Slot callback = mSlots[index];
            if (callback) {
                callback(args...);
            }
            if (generation != mCleanGeneration) {
                break;
            }
        }
        if (--mDepth == 0 && mDirty) {
            compact();
        }
    }

    void dispatchNone() requires(sizeof...(Args) == 0) { dispatch(); }
    template <class A>
    requires(sizeof...(Args) == 1) void dispatchOne(A&& a) { dispatch(std::forward<A>(a)); }
    template <class A, class B>
    requires(sizeof...(Args) == 2) void dispatchTwo(A&& a, B&& b) { dispatch(std::forward<A>(a), std::forward<B>(b)); }
    template <class A, class B, class C>
    requires(sizeof...(Args) == 3) void dispatchThree(A&& a, B&& b, C&& c) {
        dispatch(std::forward<A>(a), std::forward<B>(b), std::forward<C>(c));
    }
    template <class A, class B, class C, class D>
    requires(sizeof...(Args) == 4) void dispatchFour(A&& a, B&& b, C&& c, D&& d) {
        dispatch(std::forward<A>(a), std::forward<B>(b), std::forward<C>(c), std::forward<D>(d));
    }

    /// The number of live callbacks; senders test it before building costly arguments.
    int32_t count() const { return mCount; }
    bool isEmpty() const { return mCount == 0; }
    bool has(const Slot& callback) const { return callback && indexOf(callback) >= 0; }

    /// Empties the list and ends every running dispatch after the callback it is running.
    void clean() {
        mSlots.clear();
        mCount = 0;
        mDirty = false;
        ++mCleanGeneration;
    }

    /// `clean`, and gives the list's memory back; the signal stays usable.
    void dispose() {
        clean();
        mSlots.shrink_to_fit();
    }

    void initialize() override { clean(); }
    void release() override { clean(); }
    std::string_view getClass() const override { return TypeName<CustomSignal>(); }

    /// A clean signal from the shared pool.
    static Ref<CustomSignal> getSignal() { return Pool().instantiate(); }
    /// Gives a signal back to the shared pool, which cleans it; a signal not out of the pool is left alone.
    static void releaseSignal(const Ref<CustomSignal>& signal) { Pool().release(signal); }

private:
    static GenericPool<CustomSignal>& Pool() {
        static auto* pool = new GenericPool<CustomSignal>();
        return *pool;
    }

    int32_t indexOf(const Slot& callback) const {
        for (size_t index = 0; index < mSlots.size(); ++index) {
            if (mSlots[index] == callback) {
                return static_cast<int32_t>(index);
            }
        }
        return -1;
    }

    void compact() {
        mDirty = false;
        std::erase_if(mSlots, [](const Slot& slot) { return !slot; });
    }

    std::vector<Slot> mSlots;
    int32_t mCount = 0;
    int32_t mDepth = 0;
    uint32_t mCleanGeneration = 0;
    bool mDirty = false;
};

}  // namespace tl
