#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/CustomSignal.h"
#include "base/GenericPool.h"
#include "client/utils/collections/KeyValue.h"

namespace tl {

class ByteArray;

/// A small ordered map from text keys to amounts: costs, rewards, balances and statistics. Adding an existing key
/// accumulates, so it also serves as a bag of amounts. Its text form is "soft:100;hard:5"; its binary form is an
/// int32 count followed by (UTF key, int32 value) pairs.
class KeyValueCollection final : public IDisposable {
public:
    using Entries = std::vector<Ref<KeyValue>>;

    explicit KeyValueCollection(bool allowZeroValues = false) : mAllowZeroValues(allowZeroValues) {}

    /// Parses the text form; never fails (unreadable values count 1, empty keys are skipped).
    static Ref<KeyValueCollection> CreateFromString(std::optional<std::string_view> str, bool allowZeroValues = false);
    /// Joins the texts with ";" and parses them.
    static Ref<KeyValueCollection> CreateFromListOfStrings(const std::optional<std::vector<std::string>>& obj,
                                                           bool allowZeroValues = false);
    /// A copy with the same zero rule, filled through `AddValue`; it has no signal.
    Ref<KeyValueCollection> Clone() const;

    void AddValue(std::string_view key, double value = 1);
    void SetKeyValue(std::string_view key, double value);
    void RemoveValue(std::string_view key, double value = 1);
    void RemoveKey(std::string_view key);
    void RemoveKeyValue(const Ref<KeyValue>& keyValue);
    void AddKeyValueCollection(const Ref<KeyValueCollection>& collection, int32_t multiplier = 1);
    void RemoveKeyValueCollection(const Ref<KeyValueCollection>& collection, int32_t multiplier = 1);
    void SetAsZero();
    void Clean();
    void Dispose() override;

    /// The key's value, 0 when absent.
    double GetValue(std::string_view key) const;
    bool HasKey(std::string_view key) const;
    Ref<KeyValue> GetFirstValue() const;
    Ref<KeyValue> GetFirstNonEmptyValue() const;
    /// The key of the first entry with that value.
    std::optional<std::string> GetKeyBasedOnValue(double value) const;
    /// Whether this collection holds at least the entry's amount; an absent key counts as 0.
    bool ContainsKeyValue(const KeyValue& keyValue) const;
    /// Whether every entry of the other collection is contained; true for a missing or empty one.
    bool ContainsKeyValueCollection(const Ref<KeyValueCollection>& collection) const;
    /// No entries; entries of value 0 count as entries.
    bool IsEmpty() const;
    /// The same keys with equal values; two collections that never held an entry are not equal.
    bool IsEquals(const Ref<KeyValueCollection>& collection) const;

    /// Dispatched after each change; created on first access.
    const Ref<CustomSignal<>>& valuesChanged();
    bool hasValuesChangedSignal() const { return bool(mValuesChanged); }

    /// "key:value" pairs joined by ";", values in their shortest exact decimal form.
    std::string ToString() const;
    /// Appends the binary form at the buffer's position. A key over 65535 bytes is a `ProgramError`, raised
    /// before anything is written.
    void FillBytes(ByteArray& bytes) const;
    /// Adds the entries of the binary form at the buffer's position. Data that ends early throws `DecodeError`
    /// and adds nothing, leaving the position where it was.
    void FillWithBytes(ByteArray& bytes);

    /// The entries in order of first addition; absent until the first one.
    std::optional<Entries> pValuesList;

private:
    Ref<KeyValue> find(std::string_view key) const;
    void notifyChanged();

    bool mAllowZeroValues;
    Ref<CustomSignal<>> mValuesChanged;
};

}  // namespace tl
