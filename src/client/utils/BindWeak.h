#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

/// A callback that calls a method of an object while the object lives, without keeping it alive: for an object
/// that listens to a signal of something it owns or that outlives it, where `Bind` would make a cycle. Keep the
/// callback to remove it later: a lambda callback equals only its own copies.
template <class T, class... Args>
Callback<void(Args...)> BindWeak(T* self, void (T::*method)(Args...)) {
    Weak<T> weak{Ref<T>(self)};
    return Callback<void(Args...)>([weak, method](Args... args) {
        if (Ref<T> strong = weak.lock()) {
            ((*strong).*method)(args...);
        }
    });
}

}  // namespace tl
