#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "base/Value.h"

namespace tl {

class ILocaleListener;
class LocaleEntry;

/// The current locale, the table from localisation key to text and back, and the objects that show texts.
///
/// A locale file is a zlib stream of records up to its end: int32 LE key length, UTF-8 key, int32 LE text length,
/// UTF-8 text; or, as text, a JSON object of keys and texts.
class LocalizationManager final : public virtual Object {
public:
    static constexpr const char* APPLY_LOCALIZATION = "applyLocalization";

    static const Ref<LocalizationManager>& GetInstance();

    /// Installs a locale from pieces read in order, each the bytes of a binary locale file or a JSON text; later
    /// pieces win. Installing the very record that is installed already does nothing.
    void InitMultiple(const Ref<LocaleEntry>& locale, std::vector<Value> datas);
    void Init(const Ref<LocaleEntry>& locale, Value data);
    /// The text of the key, or the key itself.
    std::string GetValue(std::string_view key) const;
    bool HasKey(std::string_view key) const;
    /// The key whose text this is (the one read last), or null.
    std::optional<std::string> GetKey(std::string_view value) const;
    /// Whether the text table holds any text.
    bool hasTexts() const { return !mByText.empty(); }
    /// Calls `visit(text, key)` for each text of the text table with the key it answers, in the texts' order.
    template <class Visit>
    void ForEachText(Visit visit) const {
        for (uint32_t record : mByText) {
            visit(textOf(record), keyOf(record));
        }
    }
    /// The number with digit groups in the locale's separator.
    std::string FormatNumber(double value) const;
    /// `base` followed by the current language code ("en" before any locale).
    std::string GetLocaledImage(const std::string& base) const;
    void Register(const Ref<ILocaleListener>& listener);
    void Unregister(const Ref<ILocaleListener>& listener);

    Ref<LocaleEntry> pCurrentLocale;

    /// Reads one binary piece into the tables; false when it ends in a damaged record or does not inflate (the
    /// records before the fault are kept).
    bool ReadBinaryPiece(const Bytes& bytes);
    /// Reads one JSON piece; false when it is not a JSON object.
    bool ReadJsonPiece(std::string_view text);
    /// Forgets the locale, the tables and the listeners, for tests that start from nothing.
    void Reset();

private:
    /// A key and its text, as places in `mTexts`.
    struct Record {
        uint32_t keyAt = 0;
        uint32_t keyLength = 0;
        uint32_t textAt = 0;
        uint32_t textLength = 0;
    };

    using Side = std::string_view (LocalizationManager::*)(uint32_t record) const;

    bool ReadBinaryRecords(const Bytes& bytes);
    void Put(std::string_view key, std::string_view text);
    /// Sorts the two tables again over every record read, once a piece has been read.
    void Index();
    /// Of every run of records in `order` that `sameAs` finds alike, keeps the one read last.
    template <class Same>
    static void KeepTheLastOfEach(std::vector<uint32_t>& order, Same sameAs);
    void Clear();
    std::string_view keyOf(uint32_t record) const;
    std::string_view textOf(uint32_t record) const;
    /// The record whose key or text (`side`) is `sought`, in a table sorted by that side, or null.
    std::optional<uint32_t> Find(const std::vector<uint32_t>& table, std::string_view sought, Side side) const;

    // The tables hold their keys and texts once, side by side in one text, rather than each key and text twice in
    // allocations of their own: a locale has thousands of short ones.
    std::string mTexts;
    std::vector<Record> mRecords;   // in the order read
    std::vector<uint32_t> mByKey;   // the key table: of each key its last record, in the keys' order
    std::vector<uint32_t> mByText;  // the text table: of each text its last record, in the texts' order
    std::vector<Ref<ILocaleListener>> mListeners;
};

}  // namespace tl
