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
    using InstanceTest = bool (*)(const Object&);

    ClassOf() = default;

    template <class T>
    requires std::convertible_to<T*, Base*>
    static ClassOf Of() {
        return ClassOf(
            TypeName<T>(), [] { return Ref<Base>(New<T>()); },
            [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; });
    }

    std::string_view name() const { return mName; }
    explicit operator bool() const { return mFactory != nullptr; }
    /// A new instance; null for an empty ClassOf.
    Ref<Base> create() const { return mFactory ? mFactory() : Ref<Base>(); }
    /// Whether the object is of this class or of a class derived from it; false for an empty ClassOf.
    bool isInstance(const Object& object) const { return mIsInstance && mIsInstance(object); }

    bool operator==(const ClassOf& other) const { return mName == other.mName; }

private:
    ClassOf(std::string_view name, Factory factory, InstanceTest isInstance)
        : mName(name), mFactory(factory), mIsInstance(isInstance) {}

    std::string_view mName;
    Factory mFactory = nullptr;
    InstanceTest mIsInstance = nullptr;
};

}  // namespace tl
