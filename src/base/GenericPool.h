#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/ClassOf.h"
#include "base/Ref.h"

namespace tl {

/// Explicit, idempotent release of what an object holds.
class IDisposable : public virtual Object {
public:
    virtual void Dispose() = 0;
};

/// An object that pools reset: `initialize` on every hand-out, `release` on every give-back.
class IPoolable : public virtual Object {
public:
    virtual void initialize() = 0;
    virtual void release() = 0;
    /// The class under which the object is pooled.
    virtual std::string_view getClass() const = 0;
};

/// A last-in first-out pool of one class. It owns what it stores; what is out belongs to its holder.
/// Instances that it did not hand out, or that are back already, are ignored when given back. What it stores is
/// counted as pooled in the live objects of its class (`LiveObjects::SnapshotOutsidePools`).
template <class T>
class GenericPool final {
public:
    using Factory = std::function<Ref<T>()>;

    explicit GenericPool(
        Factory factory = [] { return New<T>(); }, int32_t precreateCount = 0)
        : mFactory(std::move(factory)) {
        if (precreateCount > 0) {
            precreate(precreateCount);
        }
    }
    GenericPool(const GenericPool&) = delete;
    GenericPool& operator=(const GenericPool&) = delete;

    /// Makes sure that at least `count` instances are stored; they are initialised when handed out.
    void precreate(int32_t count) {
        while (static_cast<int32_t>(mStored.size()) < count) {
            store(mFactory());
        }
    }

    /// The last stored instance, or a new one; initialised either way.
    Ref<T> instantiate(bool usePool = true) {
        Ref<T> instance;
        if (usePool && !mStored.empty()) {
            instance = std::move(mStored.back());
            mStored.pop_back();
            detail::CountPooled(*instance, -1);
        } else {
            instance = mFactory();
        }
        HandOut& record = mHandOut[static_cast<const Object*>(instance.get())];
        if (!record.isFor(instance) || !record.out) {
            record.instance = Weak<T>(instance);
            record.out = true;
            if (auto* poolable = dynamic_cast<IPoolable*>(instance.get())) {
                poolable->initialize();
            }
        }
        return instance;
    }

    /// Gives an instance back. Only one that is out from this pool is stored; anything else is ignored.
    void release(const Ref<T>& instance) {
        if (!instance) {
            return;
        }
        auto found = mHandOut.find(static_cast<const Object*>(instance.get()));
        if (found == mHandOut.end() || !found->second.isFor(instance) || !found->second.out) {
            return;
        }
        found->second.out = false;
        store(instance);
        if (auto* poolable = dynamic_cast<IPoolable*>(instance.get())) {
            poolable->release();
        }
    }

    int32_t storedCount() const { return static_cast<int32_t>(mStored.size()); }

    /// Disposes the stored instances and forgets everything; instances that are out are not touched.
    void dispose() {
        for (auto& instance : mStored) {
            if (auto* disposable = dynamic_cast<IDisposable*>(instance.get())) {
                disposable->Dispose();
            }
        }
        uncountStored();
        mStored.clear();
        mHandOut.clear();
    }

private:
    void store(Ref<T> instance) {
        detail::CountPooled(*instance, 1);
        mStored.push_back(std::move(instance));
    }
    void uncountStored() noexcept {
        for (const Ref<T>& instance : mStored) {
            detail::CountPooled(*instance, -1);
        }
    }

    // An entry is about the object that lives at its address now, not one that died there earlier.
    struct HandOut {
        Weak<T> instance;
        bool out = false;
        bool isFor(const Ref<T>& candidate) const { return instance.get() == candidate.get(); }
    };

    Factory mFactory;
    std::vector<Ref<T>> mStored;
    std::unordered_map<const Object*, HandOut> mHandOut;
};

/// One pool per class, made on demand, for callers that recycle several related classes.
class GenericPoolCollection final {
public:
    using Factory = std::function<Ref<Object>()>;

    void precreate(int32_t count, const ClassOf<Object>& type) { poolFor(type.name(), type).precreate(count); }
    Ref<Object> instantiate(const ClassOf<Object>& type, bool usePool = true) {
        return poolFor(type.name(), type).instantiate(usePool);
    }
    /// Gives an instance back to the pool of `type`, or of the class that it names (`getClass`) or is.
    void release(const Ref<Object>& instance, std::string_view type = {}) {
        if (!instance) {
            return;
        }
        std::string className;
        std::string_view name = type;
        if (name.empty()) {
            if (auto* poolable = dynamic_cast<IPoolable*>(instance.get())) {
                name = poolable->getClass();
            } else {
                className = instance->className();
                name = className;
            }
        }
        auto found = mPools.find(name);
        if (found != mPools.end()) {
            found->second.release(instance);
        }
    }
    void dispose() {
        for (auto& [name, pool] : mPools) {
            pool.dispose();
        }
        mPools.clear();
    }

private:
    GenericPool<Object>& poolFor(std::string_view name, const ClassOf<Object>& type) {
        auto found = mPools.find(name);
        if (found == mPools.end()) {
            found = mPools.try_emplace(std::string(name), [type] { return type.create(); }).first;
        }
        return found->second;
    }

    /// Pools are found by a class's name as it stands, without making a text of it.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
    };

    std::unordered_map<std::string, GenericPool<Object>, NameHash, std::equal_to<>> mPools;
};

}  // namespace tl
