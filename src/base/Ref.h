#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

#include "base/Object.h"
#include "base/TypeName.h"

namespace tl {

/// A strong, intrusive reference. Using a null `Ref` throws `NullRefError`.
///
/// It keeps the object's `Object` base beside the typed pointer, so that copying and dropping a `Ref` to a class
/// that is only forward-declared works: headers can hold `Ref<Thing>` members without including Thing.h.
template <class T>
class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}

    /// Takes a new reference to an object that is already owned, such as `this`.
    explicit Ref(T* object) noexcept : mPointer(object), mObject(object) {
        if (mObject) {
            mObject->incrementRef();
        }
    }

    Ref(const Ref& other) noexcept : mPointer(other.mPointer), mObject(other.mObject) {
        if (mObject) {
            mObject->incrementRef();
        }
    }
    Ref(Ref&& other) noexcept
        : mPointer(std::exchange(other.mPointer, nullptr)), mObject(std::exchange(other.mObject, nullptr)) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
    noexcept : mPointer(other.mPointer), mObject(other.mObject) {
        if (mObject) {
            mObject->incrementRef();
        }
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(Ref<U>&& other)
    noexcept : mPointer(std::exchange(other.mPointer, nullptr)), mObject(std::exchange(other.mObject, nullptr)) {}

    ~Ref() { reset(); }

    Ref& operator=(const Ref& other) noexcept {
        if (other.mObject) {
            other.mObject->incrementRef();
        }
        replace(other.mPointer, other.mObject);
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            T* pointer = std::exchange(other.mPointer, nullptr);
            replace(pointer, std::exchange(other.mObject, nullptr));
        }
        return *this;
    }

    /// Adopts the reference that a fresh object starts with.
    static Ref Adopt(T* object) noexcept {
        Ref ref;
        ref.mPointer = object;
        ref.mObject = object;
        return ref;
    }

    void reset() noexcept {
        const Object* object = std::exchange(mObject, nullptr);
        mPointer = nullptr;
        if (object) {
            object->decrementRef();
        }
    }

    T* get() const noexcept { return mPointer; }
    T* operator->() const {
        if (!mPointer) {
            detail::ThrowNullRef();
        }
        return mPointer;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const noexcept { return mPointer != nullptr; }

    template <class U>
    bool operator==(const Ref<U>& other) const noexcept {
        return mObject == other.mObject;
    }
    bool operator==(std::nullptr_t) const noexcept { return mPointer == nullptr; }
    bool operator==(const T* other) const noexcept { return mPointer == other; }

private:
    template <class U>
    friend class Ref;
    template <class U>
    friend class Weak;

    // Takes over a reference already counted; the old object is let go last, since it may own the new one.
    void replace(T* pointer, const Object* object) noexcept {
        const Object* old = mObject;
        mPointer = pointer;
        mObject = object;
        if (old) {
            old->decrementRef();
        }
    }

    T* mPointer = nullptr;
    const Object* mObject = nullptr;
};

/// A reference that does not keep its object alive: for pointers up (parent, owner, scene) and things watched.
template <class T>
class Weak {
public:
    Weak() noexcept = default;
    Weak(std::nullptr_t) noexcept {}
    explicit Weak(T* object) { assign(object, object); }
    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& ref) { assign(ref.mPointer, ref.mObject); }
    Weak(const Weak& other) noexcept : mPointer(other.mPointer), mBlock(other.mBlock) { hold(); }
    Weak(Weak&& other) noexcept
        : mPointer(std::exchange(other.mPointer, nullptr)), mBlock(std::exchange(other.mBlock, nullptr)) {}
    ~Weak() { reset(); }

    Weak& operator=(const Weak& other) noexcept {
        if (this != &other) {
            reset();
            mPointer = other.mPointer;
            mBlock = other.mBlock;
            hold();
        }
        return *this;
    }
    Weak& operator=(Weak&& other) noexcept {
        if (this != &other) {
            reset();
            mPointer = std::exchange(other.mPointer, nullptr);
            mBlock = std::exchange(other.mBlock, nullptr);
        }
        return *this;
    }

    void reset() noexcept {
        detail::WeakBlock* block = std::exchange(mBlock, nullptr);
        mPointer = nullptr;
        if (block && --block->weakCount == 0 && block->object == nullptr) {
            delete block;
        }
    }

    /// A strong reference, or null when the object is gone.
    Ref<T> lock() const noexcept { return alive() ? Ref<T>(mPointer) : Ref<T>(); }
    bool expired() const noexcept { return !alive(); }
    /// The object while it lives, without taking a reference.
    T* get() const noexcept { return alive() ? mPointer : nullptr; }

    template <class U>
    bool operator==(const Weak<U>& other) const noexcept {
        return get() == other.get();
    }

private:
    template <class U>
    friend class Weak;

    bool alive() const noexcept { return mBlock && mBlock->object; }
    void assign(T* pointer, const Object* object) {
        if (object) {
            mPointer = pointer;
            mBlock = object->weakBlock();
            hold();
        }
    }
    void hold() noexcept {
        if (mBlock) {
            ++mBlock->weakCount;
        }
    }

    T* mPointer = nullptr;
    detail::WeakBlock* mBlock = nullptr;
};

/// Makes an object: constructs it, adopts its first reference and runs `OnConstructed`.
template <class T, class... Args>
Ref<T> New(Args&&... args) {
    static detail::ClassCounter* const counter = detail::CounterFor(TypeName<T>());
    T* object = new T(std::forward<Args>(args)...);
    Ref<T> ref = Ref<T>::Adopt(object);
    static_cast<Object*>(object)->mCounter = counter;
    ++counter->live;
    object->OnConstructed();
    return ref;
}

/// Checked down-cast: null when the object is not a T.
template <class T, class U>
Ref<T> As(const Ref<U>& ref) noexcept {
    return Ref<T>(dynamic_cast<T*>(ref.get()));
}

template <class T, class U>
Ref<T> As(U* object) noexcept {
    return Ref<T>(dynamic_cast<T*>(object));
}

}  // namespace tl

template <class T>
struct std::hash<tl::Ref<T>> {
    std::size_t operator()(const tl::Ref<T>& ref) const noexcept { return std::hash<const void*>()(ref.get()); }
};
