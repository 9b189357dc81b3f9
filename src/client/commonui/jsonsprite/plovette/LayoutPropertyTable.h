#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Object.h"

namespace tl {

class Value;

/// The writable properties that layout documents may set on one class of component, by key, each table
/// inheriting its base class's. The layout reader assigns a node's key only when the component's table, or a
/// table it inherits, has it.
class LayoutPropertyTable final {
public:
    using Setter = std::function<void(Object& component, const Value& value)>;

    /// A table for components of class `T`; its setters receive the component as a `T`.
    template <class T>
    static LayoutPropertyTable
    Of(const LayoutPropertyTable* base,
       std::initializer_list<std::pair<std::string_view, void (*)(T&, const Value&)>> entries) {
        LayoutPropertyTable table(base);
        for (const auto& entry : entries) {
            // A named copy: not every compiler lets a lambda capture a structured binding.
            const auto setter = entry.second;
            table.mEntries.emplace_back(entry.first, [setter](Object& component, const Value& value) {
                setter(dynamic_cast<T&>(component), value);
            });
        }
        return table;
    }

    /// The table of the most derived class of the component that has one, or null.
    static const LayoutPropertyTable* ForComponent(const Object& component);
    /// The setter of the key in this table or the tables it inherits, or null.
    const Setter* Find(std::string_view key) const;

private:
    explicit LayoutPropertyTable(const LayoutPropertyTable* base) : mBase(base) {}

    const LayoutPropertyTable* mBase;
    std::vector<std::pair<std::string_view, Setter>> mEntries;
};

}  // namespace tl
