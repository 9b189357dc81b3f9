#pragma once

#include <string_view>

#include "base/Ref.h"
#include "base/TypeName.h"

namespace tl {

/// A class passed as a value (a popup, a transition, a pooled class): its name and a factory.
/// Two are equal when they name the same class.
template <class Base>
class ClassOf {
public:
    using Factory = Ref<Base> (*)();

    ClassOf() = default;

    template <class T>
    requires std::convertible_to<T*, Base*>
    static ClassOf Of() {
        return ClassOf(TypeName<T>(), [] { return Ref<Base>(New<T>()); });
    }

    std::string_view name() const { return mName; }
    explicit operator bool() const { return mFactory != nullptr; }
    /// A new instance; null for an empty ClassOf.
    Ref<Base> create() const { return mFactory ? mFactory() : Ref<Base>(); }

    bool operator==(const ClassOf& other) const { return mName == other.mName; }

private:
    ClassOf(std::string_view name, Factory factory) : mName(name), mFactory(factory) {}

    std::string_view mName;
    Factory mFactory = nullptr;
};

}  // namespace tl
