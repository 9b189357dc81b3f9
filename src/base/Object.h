#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace tl {

class Object;
template <class T>
class Ref;
template <class T>
class Weak;
template <class T, class... Args>
Ref<T> New(Args&&... args);

namespace detail {

/// Outlives its object while weak references remain; `object` is null once the object is destroyed.
struct WeakBlock {
    Object* object = nullptr;
    int32_t weakCount = 0;
};

/// Live instances of one class, kept by `New`.
struct ClassCounter {
    std::string name;
    int64_t live = 0;
    int64_t pooled = 0;  // of the live ones, those that a pool keeps for its next taker
};

ClassCounter* CounterFor(std::string_view className);
/// Counts an object into (+1) or out of (-1) the pooled ones of its class; pools call it as they store and hand out.
/// An object destroyed while counted in, with the pool that held it, is counted out as it goes.
void CountPooled(const Object& object, int32_t change) noexcept;
[[noreturn]] void ThrowNullRef();

}  // namespace detail

/// The base of everything with an identity. Made by `New<T>(...)`, held by `Ref<T>` and watched by `Weak<T>`.
///
/// The reference count is intrusive and not atomic, and starts at one so that a constructor may hand out `this`.
/// Classes derive from it virtually (`public virtual Object`), so that interfaces, which derive from it too,
/// share the one count. Disposal is the owner's business (`IDisposable`); destruction happens when the last
/// `Ref` goes.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Runs right after the constructor, from `New`: the place for construction work that calls overrides.
    virtual void OnConstructed() {}

    int32_t refCount() const noexcept { return mRefCount; }

    /// The most derived class's name, without the namespace.
    std::string className() const;

protected:
    Object() = default;
    virtual ~Object();

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;
    template <class T, class... Args>
    friend Ref<T> New(Args&&... args);
    friend void detail::CountPooled(const Object& object, int32_t change) noexcept;

    void incrementRef() const noexcept { ++mRefCount; }
    void decrementRef() const noexcept {
        if (--mRefCount == 0) {
            destroy();
        }
    }
    void destroy() const noexcept;
    detail::WeakBlock* weakBlock() const;

    mutable int32_t mRefCount = 1;
    mutable bool mPooled = false;  // counted among the pooled ones of its class
    mutable detail::WeakBlock* mWeak = nullptr;
    detail::ClassCounter* mCounter = nullptr;
};

/// Live objects by class, counted by `New`: a test can show that a scene leaves nothing behind.
class LiveObjects final {
public:
    static int64_t Count(std::string_view className);
    static int64_t Total();
    /// Every class with live objects, by name.
    static std::map<std::string, int64_t> Snapshot();
    /// Every class with live objects that no pool keeps, by name. What a pool stores for its next taker stays as long
    /// as the pool, up to the most ever out of it at once: that is no object left behind.
    static std::map<std::string, int64_t> SnapshotOutsidePools();
};

}  // namespace tl
