#pragma once

#include <string_view>

#include "base/IExternalizable.h"
#include "base/Value.h"

namespace tl {

class Amf3ClassTable;

/// The list that stands for a remote array collection inside AMF3 data: its external body is one AMF3 array.
/// Readers that register it (`RegisterIn`) meet such collections as plain lists.
class ArrayCollectionProxy final : public IExternalizable {
public:
    /// The class alias of the remote array-collection type in AMF3 remoting.
    static constexpr std::string_view ALIAS = "flex.messaging.io.ArrayCollection";

    /// Adds this class to a reader's or writer's class table under `ALIAS`.
    static void RegisterIn(Amf3ClassTable& table);

    ArrayCollectionProxy() = default;
    explicit ArrayCollectionProxy(Value::List entries) : mEntries(std::move(entries)) {}

    const Value::List& entries() const noexcept { return mEntries; }
    Value::List& entries() noexcept { return mEntries; }

    /// Writes the entries as one AMF3 array value.
    void writeExternal(Amf3Writer& output) const override;
    /// Reads one AMF3 value and appends its entries when it is a list; anything else leaves the proxy unchanged.
    void readExternal(Amf3Reader& input) override;
    /// The entries, as a plain list.
    std::optional<Value> plainValue() const override { return Value(mEntries); }

private:
    Value::List mEntries;
};

}  // namespace tl
