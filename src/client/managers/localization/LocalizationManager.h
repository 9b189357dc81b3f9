#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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
    const std::unordered_map<std::string, std::string>& values() const { return mTextToKey; }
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
    void Put(std::string key, std::string text);

    std::unordered_map<std::string, std::string> mKeyToText;
    std::unordered_map<std::string, std::string> mTextToKey;
    std::vector<Ref<ILocaleListener>> mListeners;
};

}  // namespace tl
