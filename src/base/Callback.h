#pragma once

#include <cstddef>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <utility>

#include "base/Ref.h"

namespace tl {

template <class Signature>
class Callback;
template <class Class, class Method>
class BoundMethod;

namespace detail {

// Calls `function` with the first `Count` of the arguments: a callback may take fewer arguments than it is given.
template <std::size_t Count, class Function, class Tuple>
decltype(auto) CallWithPrefix(Function&& function, Tuple&& arguments) {
    return [&]<std::size_t... Index>(std::index_sequence<Index...>)->decltype(auto) {
        return std::forward<Function>(function)(std::get<Index>(std::forward<Tuple>(arguments))...);
    }
    (std::make_index_sequence<Count>());
}

template <class Function, class Tuple, std::size_t Count>
constexpr bool InvocableWithPrefix() {
    return []<std::size_t... Index>(std::index_sequence<Index...>) {
        return std::is_invocable_v<Function&, std::tuple_element_t<Index, Tuple>&...>;
    }
    (std::make_index_sequence<Count>());
}

// The largest number of leading arguments, from Tuple, that `Function` can be called with; NOT_CALLABLE if none.
inline constexpr std::size_t NOT_CALLABLE = static_cast<std::size_t>(-1);
template <class Function, class Tuple, std::size_t Count = std::tuple_size_v<Tuple>>
constexpr std::size_t PrefixArity() {
    if constexpr (InvocableWithPrefix<Function, Tuple, Count>()) {
        return Count;
    } else if constexpr (Count == 0) {
        return NOT_CALLABLE;
    } else {
        return PrefixArity<Function, Tuple, Count - 1>();
    }
}

template <class Method>
struct MethodTraits;
template <class Result, class Class, class... Params>
struct MethodTraits<Result (Class::*)(Params...)> {
    static constexpr std::size_t ARITY = sizeof...(Params);
};
template <class Result, class Class, class... Params>
struct MethodTraits<Result (Class::*)(Params...) const> {
    static constexpr std::size_t ARITY = sizeof...(Params);
};

template <class T>
inline constexpr bool IS_BOUND_METHOD = false;
template <class Class, class Method>
inline constexpr bool IS_BOUND_METHOD<BoundMethod<Class, Method>> = true;

template <class Function>
class CallbackHolder final : public virtual Object {
public:
    explicit CallbackHolder(Function function) : pFunction(std::move(function)) {}
    Function pFunction;
};

}  // namespace detail

/// A call to make later: a method of an object, a free function or a lambda.
///
/// A method callback holds its object strongly and allocates nothing. Two callbacks are equal when they call the
/// same method of the same object or the same function; a lambda callback equals only its own copies. The method
/// may take fewer arguments than the callback is given: the first ones are passed. A lambda that outlives the call
/// captures a `Ref` or a `Weak`, never a bare `this`.
template <class... Args>
class Callback<void(Args...)> {
public:
    Callback() noexcept = default;
    Callback(std::nullptr_t) noexcept {}

    /// A free function.
    template <class Result, class... Params>
    Callback(Result (*function)(Params...)) {
        if (function) {
            static_assert(sizeof(function) <= STORAGE_SIZE);
            std::memcpy(mStorage, &function, sizeof(function));
            mInvoke = &InvokeFunction<decltype(function)>;
        }
    }

    /// A lambda or other function object.
    template <class Function>
    requires(!std::is_same_v<std::decay_t<Function>, Callback> && std::is_class_v<std::decay_t<Function>> &&
             !detail::IS_BOUND_METHOD<std::decay_t<Function>>) Callback(Function&& function) {
        using Holder = detail::CallbackHolder<std::decay_t<Function>>;
        auto holder = New<Holder>(std::forward<Function>(function));
        mTarget = holder.get();
        mHolder = std::move(holder);
        mInvoke = &InvokeHolder<Holder>;
    }

    /// A method of an object, which the callback keeps alive.
    template <class Class, class Method>
    static Callback Bind(Class* object, Method method) {
        Callback callback;
        if (object && method) {
            static_assert(sizeof(method) <= STORAGE_SIZE, "member pointer larger than the callback's storage");
            std::memcpy(callback.mStorage, &method, sizeof(method));
            callback.mTarget = static_cast<void*>(object);
            callback.mHolder = Ref<Object>(static_cast<Object*>(object));
            callback.mInvoke = &InvokeMethod<Class, Method>;
        }
        return callback;
    }

    explicit operator bool() const noexcept { return mInvoke != nullptr; }

    /// Calls it; a null callback throws `NullRefError`.
    void operator()(Args... args) const {
        if (!mInvoke) {
            detail::ThrowNullRef();
        }
        mInvoke(*this, args...);
    }

    bool operator==(const Callback& other) const noexcept {
        return mInvoke == other.mInvoke && mTarget == other.mTarget &&
               std::memcmp(mStorage, other.mStorage, STORAGE_SIZE) == 0;
    }
    bool operator==(std::nullptr_t) const noexcept { return mInvoke == nullptr; }

    /// The object whose method this calls, or the holder of a lambda; null for a free function.
    Object* target() const noexcept { return mHolder.get(); }

private:
    static constexpr std::size_t STORAGE_SIZE = 2 * sizeof(void*);
    using Invoker = void (*)(const Callback&, Args&...);

    template <class Function>
    static void InvokeFunction(const Callback& self, Args&... args) {
        Function function;
        std::memcpy(&function, self.mStorage, sizeof(function));
        constexpr std::size_t arity = detail::PrefixArity<Function, std::tuple<Args...>>();
        static_assert(arity != detail::NOT_CALLABLE, "the function cannot take these arguments");
        if constexpr (arity != detail::NOT_CALLABLE) {
            detail::CallWithPrefix<arity>(function, std::forward_as_tuple(args...));
        }
    }

    template <class Holder>
    static void InvokeHolder(const Callback& self, Args&... args) {
        auto& function = static_cast<Holder*>(self.mTarget)->pFunction;
        constexpr std::size_t arity = detail::PrefixArity<decltype(function), std::tuple<Args...>>();
        static_assert(arity != detail::NOT_CALLABLE, "the lambda cannot take these arguments");
        if constexpr (arity != detail::NOT_CALLABLE) {
            detail::CallWithPrefix<arity>(function, std::forward_as_tuple(args...));
        }
    }

    template <class Class, class Method>
    static void InvokeMethod(const Callback& self, Args&... args) {
        Method method;
        std::memcpy(&method, self.mStorage, sizeof(method));
        Class* object = static_cast<Class*>(self.mTarget);
        constexpr std::size_t arity = detail::MethodTraits<Method>::ARITY;
        static_assert(arity <= sizeof...(Args), "the method takes more arguments than the callback gives");
        auto call = [object, method](auto&&... params) {
            (object->*method)(std::forward<decltype(params)>(params)...);
        };
        detail::CallWithPrefix<arity>(call, std::forward_as_tuple(args...));
    }

    Invoker mInvoke = nullptr;
    void* mTarget = nullptr;
    Ref<Object> mHolder;
    alignas(void*) unsigned char mStorage[STORAGE_SIZE] = {};
};

/// `Bind(this, &Class::Method)`: a callback to a method; the callback's signature comes from where it is used.
template <class Class, class Method>
class BoundMethod {
public:
    BoundMethod(Class* object, Method method) : mObject(object), mMethod(method) {}
    template <class... Args>
    operator Callback<void(Args...)>() const {
        return Callback<void(Args...)>::Bind(mObject, mMethod);
    }

private:
    Class* mObject;
    Method mMethod;
};

template <class Class, class Method>
requires std::is_member_function_pointer_v<Method> BoundMethod<Class, Method> Bind(Class* object, Method method) {
    return BoundMethod<Class, Method>(object, method);
}

template <class Class, class Method>
requires std::is_member_function_pointer_v<Method> BoundMethod<Class, Method> Bind(const Ref<Class>& object,
                                                                                   Method method) {
    return BoundMethod<Class, Method>(object.get(), method);
}

}  // namespace tl
