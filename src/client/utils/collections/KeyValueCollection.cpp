/*
 * Keeps amounts under text keys in order of arrival, and converts them from and to text such as
 * "soft:100;xp:5" and a binary record. Parsing, cloning, merging and decoding all go through
 * AddValue, which adds to an existing key instead of entering it twice. The list is made with the
 * first entry, so a missing list has to be handled everywhere as an empty one. Lookups hand out
 * the live entries, and changes are announced through a signal that exists only once somebody has
 * asked for it.
 */
#include "client/utils/collections/KeyValueCollection.h"

#include <cmath>

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "base/Errors.h"
#include "base/Numbers.h"
#include "base/Text.h"

namespace tl {
namespace {

constexpr char COLLECTION_PAIR_SEPARATOR = ';';
constexpr char COLLECTION_VALUE_SEPARATOR = ':';
constexpr size_t COLLECTION_BYTES_PER_VALUE = 4;
constexpr size_t COLLECTION_BYTES_PER_KEY_LENGTH = 2;

// An empty or blank value reads as 0, one that is not a number as 1.
double ReadCollectionValue(std::string_view text) {
    // A 0 from here, as for "soft:", is then dropped by AddValue unless the collection allows
    // zeros.
    if (Text::Trim(text).empty()) {
        return 0;
    }
    const std::optional<double> value = TextToNumber(text);
    return value && !std::isnan(*value) ? *value : 1;
}

}  // namespace

// Null or empty text gives an empty collection. Repeated keys are summed and a key without a colon
// counts as 1, so "soft:100;xp;soft:50" gives soft 150 and xp 1. Empty pieces between separators
// vanish because AddValue ignores an empty key.
Ref<KeyValueCollection> KeyValueCollection::CreateFromString(std::optional<std::string_view> str,
                                                             bool allowZeroValues) {
    auto collection = New<KeyValueCollection>(allowZeroValues);
    if (!str || str->empty()) {
        return collection;
    }
    const std::string_view text = *str;
    size_t position = 0;
    while (position < text.size()) {
        size_t end = text.find(COLLECTION_PAIR_SEPARATOR, position);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view pair = text.substr(position, end - position);
        const size_t colon = pair.find(COLLECTION_VALUE_SEPARATOR);
        if (colon == std::string_view::npos) {
            collection->AddValue(pair, 1);
        } else {
            collection->AddValue(pair.substr(0, colon), ReadCollectionValue(pair.substr(colon + 1)));
        }
        // For the last pair `end` is the text's length, so this step goes past it and ends the
        // loop.
        position = end + 1;
    }
    return collection;
}

Ref<KeyValueCollection> KeyValueCollection::CreateFromListOfStrings(const std::optional<std::vector<std::string>>& obj,
                                                                    bool allowZeroValues) {
    if (!obj) {
        return New<KeyValueCollection>(allowZeroValues);
    }
    // Joining first means that one string of the list may itself hold several pairs.
    return CreateFromString(Text::Join(*obj, ";"), allowZeroValues);
}

// The copy gets entries of its own, so changing its amounts leaves this collection alone.
// Observers are not carried over, and an entry at 0 is left out unless zeros are allowed.
Ref<KeyValueCollection> KeyValueCollection::Clone() const {
    auto copy = New<KeyValueCollection>(mAllowZeroValues);
    if (pValuesList) {
        for (const auto& entry : *pValuesList) {
            copy->AddValue(entry->pKey, entry->pValue);
        }
    }
    return copy;
}

Ref<KeyValue> KeyValueCollection::find(std::string_view key) const {
    if (pValuesList) {
        for (const auto& entry : *pValuesList) {
            if (entry->pKey == key) {
                return entry;
            }
        }
    }
    return nullptr;
}

void KeyValueCollection::notifyChanged() {
    if (mValuesChanged && !mValuesChanged->isEmpty()) {
        mValuesChanged->dispatch();
    }
}

// Zero is refused as an increment, not as a result: adding -5 to an amount of 5 leaves the key in
// the list with 0.
void KeyValueCollection::AddValue(std::string_view key, double value) {
    if (key.empty() || (value == 0 && !mAllowZeroValues)) {
        return;
    }
    if (Ref<KeyValue> existing = find(key)) {
        existing->pValue += value;
    } else {
        if (!pValuesList) {
            pValuesList.emplace();
        }
        pValuesList->push_back(New<KeyValue>(key, value));
    }
    notifyChanged();
}

// NaN is ignored without a signal. An existing key can be set to 0 and stays listed, whereas a new
// key with 0 is entered only if zeros are allowed.
void KeyValueCollection::SetKeyValue(std::string_view key, double value) {
    if (std::isnan(value)) {
        return;
    }
    if (Ref<KeyValue> existing = find(key)) {
        existing->pValue = value;
    } else {
        AddValue(key, value);
    }
    notifyChanged();
}

void KeyValueCollection::RemoveValue(std::string_view key, double value) {
    if (Ref<KeyValue> existing = find(key)) {
        existing->pValue -= value;
        // Without zeros an entry disappears once it is used up: 5 minus 8 removes the key. With
        // zeros allowed it stays, at -3.
        if (!mAllowZeroValues && existing->pValue <= 0) {
            std::erase(*pValuesList, existing);
        }
    }
    notifyChanged();
}

void KeyValueCollection::RemoveKey(std::string_view key) {
    if (Ref<KeyValue> existing = find(key)) {
        std::erase(*pValuesList, existing);
    }
    notifyChanged();
}

void KeyValueCollection::RemoveKeyValue(const Ref<KeyValue>& keyValue) {
    if (pValuesList && keyValue) {
        std::erase(*pValuesList, keyValue);
    }
    notifyChanged();
}

void KeyValueCollection::AddKeyValueCollection(const Ref<KeyValueCollection>& collection, int32_t multiplier) {
    if (!collection || !collection->pValuesList) {
        return;
    }
    // Walking a copy of the list keeps the loop valid if `collection` is this very object or an
    // observer changes it. AddValue signals during the merge, so observers can see a partly merged
    // state.
    const Entries entries = *collection->pValuesList;
    for (const auto& entry : entries) {
        AddValue(entry->pKey, entry->pValue * multiplier);
    }
    notifyChanged();
}

void KeyValueCollection::RemoveKeyValueCollection(const Ref<KeyValueCollection>& collection, int32_t multiplier) {
    if (!collection || !collection->pValuesList) {
        return;
    }
    // The copy is essential when a collection is removed from itself, since RemoveValue may erase
    // entries from the list being walked.
    const Entries entries = *collection->pValuesList;
    for (const auto& entry : entries) {
        RemoveValue(entry->pKey, entry->pValue * multiplier);
    }
    notifyChanged();
}

// Keys stay listed with 0 even where zeros are not allowed, so IsEmpty does not become true
// through this.
void KeyValueCollection::SetAsZero() {
    if (!pValuesList) {
        return;
    }
    for (const auto& entry : *pValuesList) {
        entry->pValue = 0;
    }
    notifyChanged();
}

// Drops the entries but keeps the list and the signal, and does not notify observers.
void KeyValueCollection::Clean() {
    if (pValuesList) {
        pValuesList->clear();
    }
}

// Hands the signal back to the pool and forgets it, so a later valuesChanged call takes another
// one.
void KeyValueCollection::Dispose() {
    if (mValuesChanged) {
        CustomSignal<>::releaseSignal(mValuesChanged);
        mValuesChanged = nullptr;
    }
    pValuesList.reset();
}

// A missing key reads as 0, the same as a stored 0; HasKey tells them apart.
double KeyValueCollection::GetValue(std::string_view key) const {
    Ref<KeyValue> entry = find(key);
    return entry ? entry->pValue : 0;
}

bool KeyValueCollection::HasKey(std::string_view key) const {
    return bool(find(key));
}

Ref<KeyValue> KeyValueCollection::GetFirstValue() const {
    return pValuesList && !pValuesList->empty() ? pValuesList->front() : nullptr;
}

Ref<KeyValue> KeyValueCollection::GetFirstNonEmptyValue() const {
    if (pValuesList) {
        for (const auto& entry : *pValuesList) {
            if (entry->pValue != 0) {
                return entry;
            }
        }
    }
    return nullptr;
}

std::optional<std::string> KeyValueCollection::GetKeyBasedOnValue(double value) const {
    if (pValuesList) {
        for (const auto& entry : *pValuesList) {
            if (entry->pValue == value) {
                return entry->pKey;
            }
        }
    }
    return std::nullopt;
}

// Tests for at least the amount, as when checking a cost: holding 100 covers 80. A missing key
// counts as 0 and so covers a demand of 0 or less.
bool KeyValueCollection::ContainsKeyValue(const KeyValue& keyValue) const {
    return GetValue(keyValue.pKey) >= keyValue.pValue;
}

bool KeyValueCollection::ContainsKeyValueCollection(const Ref<KeyValueCollection>& collection) const {
    if (!collection || !collection->pValuesList) {
        // Nothing is asked for, so the demand is met.
        return true;
    }
    for (const auto& entry : *collection->pValuesList) {
        if (!ContainsKeyValue(*entry)) {
            return false;
        }
    }
    return true;
}

bool KeyValueCollection::IsEmpty() const {
    return !pValuesList || pValuesList->empty();
}

bool KeyValueCollection::IsEquals(const Ref<KeyValueCollection>& collection) const {
    if (!collection || !pValuesList || !collection->pValuesList ||
        pValuesList->size() != collection->pValuesList->size()) {
        return false;
    }
    // Entries are matched by key, so their order does not matter. With equal sizes and no repeated
    // keys, checking in one direction is enough.
    for (const auto& entry : *pValuesList) {
        Ref<KeyValue> other = collection->find(entry->pKey);
        if (!other || other->pValue != entry->pValue) {
            return false;
        }
    }
    return true;
}

const Ref<CustomSignal<>>& KeyValueCollection::valuesChanged() {
    if (!mValuesChanged) {
        mValuesChanged = CustomSignal<>::getSignal();
    }
    return mValuesChanged;
}

std::string KeyValueCollection::ToString() const {
    std::string text;
    if (pValuesList) {
        for (const auto& entry : *pValuesList) {
            // Works as a test for the first entry, because each entry writes at least its colon.
            if (!text.empty()) {
                text.push_back(COLLECTION_PAIR_SEPARATOR);
            }
            text.append(entry->pKey);
            text.push_back(COLLECTION_VALUE_SEPARATOR);
            text.append(NumberToText(entry->pValue));
        }
    }
    return text;
}

// Writes the entry count, then each key with its length followed by a 32-bit integer, so fractions
// do not survive. A single entry "soft" takes 4 + 2 + 4 + 4 = 14 bytes.
void KeyValueCollection::FillBytes(ByteArray& bytes) const {
    const Entries empty;
    const Entries& entries = pValuesList ? *pValuesList : empty;
    // A key that cannot be framed would leave half a record behind; refuse before writing.
    for (const auto& entry : entries) {
        if (entry->pKey.size() > ByteArray::MAX_UTF_LENGTH) {
            throw ProgramError("key/value collection: a key longer than 65535 bytes cannot be written");
        }
    }
    bytes.writeInt(static_cast<int32_t>(entries.size()));
    for (const auto& entry : entries) {
        bytes.writeUTF(entry->pKey);
        bytes.writeInt(ToInt32(entry->pValue));
    }
}

// Adds the record to what is already held: 50 read for a key that has 100 makes 150. Entries are
// gathered aside first, so a decoding error leaves the collection untouched and puts the read
// position back before it is passed on.
void KeyValueCollection::FillWithBytes(ByteArray& bytes) {
    const size_t start = bytes.position();
    std::vector<std::pair<std::string, int32_t>> read;
    try {
        const int32_t count = bytes.readInt();
        for (int32_t index = 0; index < count; ++index) {
            // Six bytes are the least an entry can take, that is an empty key and its value, so a
            // count too large for the data stops here.
            bytes.require(COLLECTION_BYTES_PER_KEY_LENGTH + COLLECTION_BYTES_PER_VALUE, "key/value entry");
            std::string key = bytes.readUTF();
            const int32_t value = bytes.readInt();
            read.emplace_back(std::move(key), value);
        }
    } catch (const DecodeError&) {
        bytes.setPosition(start);
        throw;
    }
    for (const auto& [key, value] : read) {
        AddValue(key, value);
    }
}

}  // namespace tl
