/*
 * Reads a locale's pieces into one text buffer and answers look-ups in both directions by binary
 * search over two sorted lists of record numbers. InitMultiple empties the tables, reads the
 * pieces in order and then tells the page, the stage and the registered listeners, so those find
 * the new texts in place. The piece readers append through Put and then run Index, because Find
 * sees a record only once it is indexed. The records refer to the buffer by offset and the lists
 * refer to the records by number, so these members must change together.
 */
#include "client/managers/localization/LocalizationManager.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

#include "base/ByteArray.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Zlib.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/JavascriptHandler.h"
#include "client/managers/localization/ILocaleListener.h"
#include "client/managers/localization/LocaleEntry.h"
#include "client/managers/localization/LocalizationEvent.h"
#include "platform/frame/StageController.h"
#include "platform/stage/Stage.h"

namespace tl {
namespace {

// A locale file is a few hundred kilobytes; this bounds what a damaged or hostile one may inflate to.
constexpr size_t LOCALE_INFLATE_LIMIT = 64 * 1024 * 1024;
constexpr size_t DIGIT_GROUP = 3;
// The sign counts towards this length: "-12" is returned as it stands, while "-123" goes through
// the grouping and still gets no separator.
constexpr size_t UNGROUPED_TEXT_LENGTH = 3;

}  // namespace

// The static local is built on the first call. It is held by a Ref, which InitMultiple relies on
// when it makes another Ref from `this`.
const Ref<LocalizationManager>& LocalizationManager::GetInstance() {
    static const Ref<LocalizationManager> instance = New<LocalizationManager>();
    return instance;
}

// Stores offsets rather than views, because mTexts may move in memory as it grows. With empty
// tables, Put("ab", "xyz") leaves "abxyz" in the buffer and a record of keyAt 0, keyLength 2,
// textAt 2, textLength 3.
void LocalizationManager::Put(std::string_view key, std::string_view text) {
    // Keeps the offsets and lengths below within 32 bits, so that the casts lose nothing.
    if (mTexts.size() + key.size() + text.size() > UINT32_MAX) {
        LogWarn("locale file: more texts than the tables hold; the rest is skipped");
        return;
    }
    Record record;
    record.keyAt = static_cast<uint32_t>(mTexts.size());
    record.keyLength = static_cast<uint32_t>(key.size());
    mTexts += key;
    record.textAt = static_cast<uint32_t>(mTexts.size());
    record.textLength = static_cast<uint32_t>(text.size());
    mTexts += text;
    mRecords.push_back(record);
}

// The view points into mTexts and holds until that buffer next changes, so the look-ups copy it
// into a string before returning it.
std::string_view LocalizationManager::keyOf(uint32_t record) const {
    return std::string_view(mTexts).substr(mRecords[record].keyAt, mRecords[record].keyLength);
}

std::string_view LocalizationManager::textOf(uint32_t record) const {
    return std::string_view(mTexts).substr(mRecords[record].textAt, mRecords[record].textLength);
}

// Packs the list in place and needs equal records to be neighbours, hence the sort before it.
// `kept` cannot pass `index`, so no entry is overwritten before it is read. If records 0 and 2
// have key "a" and record 1 has key "b", the sorted list 0, 2, 1 becomes 2, 1.
template <class Same>
void LocalizationManager::KeepTheLastOfEach(std::vector<uint32_t>& order, Same sameAs) {
    size_t kept = 0;
    for (size_t index = 0; index < order.size(); ++index) {
        const bool lastOfItsRun = index + 1 == order.size() || !sameAs(order[index], order[index + 1]);
        if (lastOfItsRun) {
            order[kept++] = order[index];
        }
    }
    order.resize(kept);
}

// Starts again from the full record list, including earlier pieces, which is how a later piece
// overrides an earlier one. Superseded records stay in mRecords, so record numbers keep their
// meaning.
void LocalizationManager::Index() {
    mTexts.shrink_to_fit();
    mRecords.shrink_to_fit();
    std::vector<uint32_t> all(mRecords.size());
    std::iota(all.begin(), all.end(), 0u);
    // A stable sort keeps the records of one key in the order read, so that the last of each run is the one read
    // last, which wins.
    mByKey = all;
    // This is the same byte order that the binary search in Find assumes; change one and the other
    // must follow.
    std::stable_sort(mByKey.begin(), mByKey.end(), [this](uint32_t a, uint32_t b) { return keyOf(a) < keyOf(b); });
    KeepTheLastOfEach(mByKey, [this](uint32_t a, uint32_t b) { return keyOf(a) == keyOf(b); });
    mByKey.shrink_to_fit();
    // The text table is built from the full list, not from the winners in mByKey. If "k" is read
    // first as "Old" and then as "New", GetKey("Old") still answers "k", while GetValue("k") gives
    // "New".
    mByText = std::move(all);
    std::stable_sort(mByText.begin(), mByText.end(), [this](uint32_t a, uint32_t b) { return textOf(a) < textOf(b); });
    KeepTheLastOfEach(mByText, [this](uint32_t a, uint32_t b) { return textOf(a) == textOf(b); });
    mByText.shrink_to_fit();
}

// The four members are emptied together, since a record number or offset left behind would point
// at nothing.
void LocalizationManager::Clear() {
    mTexts = std::string();
    mRecords = std::vector<Record>();
    mByKey = std::vector<uint32_t>();
    mByText = std::vector<uint32_t>();
}

// Indexes after a failure too; otherwise the records put before the fault would stay invisible to
// Find.
bool LocalizationManager::ReadBinaryPiece(const Bytes& bytes) {
    const bool whole = ReadBinaryRecords(bytes);
    Index();
    return whole;
}

bool LocalizationManager::ReadBinaryRecords(const Bytes& bytes) {
    Result<Bytes> inflated = ZlibInflate(bytes, LOCALE_INFLATE_LIMIT);
    if (!inflated) {
        LogWarn("locale file: {}", inflated.error());
        return false;
    }
    // The inflated size is an upper bound for what is added, as each record also spends eight
    // bytes on its two lengths: "hi" with "Hello" takes 15 bytes and adds 7.
    mTexts.reserve(mTexts.size() + inflated.value().size());
    ByteArray records(std::move(inflated.value()));
    records.setEndian(Endian::Little);
    try {
        while (records.bytesAvailable() > 0) {
            const int32_t keyLength = records.readInt();
            // Clamping at 0 keeps a negative length from becoming a huge size_t: -1 would turn
            // into the largest one. The negative value itself is rejected further down, before
            // Put, so nothing of that record is stored.
            records.require(static_cast<size_t>(std::max(keyLength, 0)), "locale key");
            std::string key = records.readUTFBytes(static_cast<size_t>(std::max(keyLength, 0)));
            const int32_t textLength = records.readInt();
            records.require(static_cast<size_t>(std::max(textLength, 0)), "locale text");
            std::string text = records.readUTFBytes(static_cast<size_t>(std::max(textLength, 0)));
            if (keyLength < 0 || textLength < 0) {
                LogWarn("locale file: a record with a negative length; the rest is skipped");
                return false;
            }
            Put(key, text);
        }
    } catch (const std::exception& error) {
        LogWarn("locale file: the last record is cut short ({})", error.what());
        return false;
    }
    return true;
}

bool LocalizationManager::ReadJsonPiece(std::string_view text) {
    Result<Value> parsed = ParseJson(text);
    // The failure test comes first because value() may be read only from a successful result. On
    // this path the tables stay as they were.
    if (!parsed || !parsed.value().isMap()) {
        LogWarn("locale file: not a JSON object{}", parsed ? "" : ": " + parsed.error());
        return false;
    }
    for (const auto& [key, value] : parsed.value().asMap()) {
        // A value that is not text is stored in its debugText form rather than dropped, so its key
        // is still found.
        Put(key, value.isText() ? value.asText() : value.debugText());
    }
    Index();
    return true;
}

void LocalizationManager::InitMultiple(const Ref<LocaleEntry>& locale, std::vector<Value> datas) {
    // A null locale does not stop here: the tables are replaced and the listeners called, but the
    // page and the stage are not told.
    if (locale && locale == pCurrentLocale) {
        return;
    }
    Ref<LocalizationManager> self(this);
    pCurrentLocale = locale;
    Clear();
    for (Value& piece : datas) {
        if (piece.isText()) {
            // The results of both readers are ignored on purpose of order: a damaged piece does
            // not keep the following ones from being read.
            ReadJsonPiece(piece.asText());
        } else if (piece.isBytes()) {
            ReadBinaryPiece(piece.asBytes());
            piece = Value();  // the raw bytes are let go as soon as they are read
        }
    }
    if (locale) {
        if (const Ref<JavascriptHandler>& page = ApplicationStateHandler::javascript) {
            page->call(APPLY_LOCALIZATION,
                       {Value(locale->pLanguage), Value(Text::ToLowerAscii(locale->pCountry.value_or("")))});
        }
        if (const Ref<Stage>& stage = StageController::getInstance()->stage()) {
            stage->dispatchEvent(LocalizationEvent::Make(locale->pLanguage));
        }
    }
    // Iterates over a copy, since a listener may register or unregister during its call and so
    // invalidate iterators into mListeners. One removed during the round is still called in it;
    // one added waits for the next change.
    const std::vector<Ref<ILocaleListener>> listeners = mListeners;
    for (const Ref<ILocaleListener>& listener : listeners) {
        listener->onLocaleChanged();
    }
}

void LocalizationManager::Init(const Ref<LocaleEntry>& locale, Value data) {
    std::vector<Value> pieces;
    // Moved in with push_back, because a braced initializer list would copy the piece.
    pieces.push_back(std::move(data));
    InitMultiple(locale, std::move(pieces));
}

// The table must be sorted by the side passed in: mByKey goes with keyOf, mByText with textOf.
std::optional<uint32_t> LocalizationManager::Find(const std::vector<uint32_t>& table, std::string_view sought,
                                                  Side side) const {
    const auto found =
        std::lower_bound(table.begin(), table.end(), sought,
                         [&](uint32_t record, std::string_view text) { return (this->*side)(record) < text; });
    // lower_bound gives the first entry not less than the one sought, which may be a neighbour:
    // "b" sought among "a" and "c" lands on "c". The end has to be ruled out before the entry is
    // read.
    if (found == table.end() || (this->*side)(*found) != sought) {
        return std::nullopt;
    }
    return *found;
}

std::string LocalizationManager::GetValue(std::string_view key) const {
    const std::optional<uint32_t> record = Find(mByKey, key, &LocalizationManager::keyOf);
    // A key whose text is empty yields the empty text; only a missing key comes back as itself.
    return std::string(record ? textOf(*record) : key);
}

bool LocalizationManager::HasKey(std::string_view key) const {
    return Find(mByKey, key, &LocalizationManager::keyOf).has_value();
}

std::optional<std::string> LocalizationManager::GetKey(std::string_view value) const {
    const std::optional<uint32_t> record = Find(mByText, value, &LocalizationManager::textOf);
    if (!record) {
        return std::nullopt;
    }
    return std::string(keyOf(*record));
}

std::string LocalizationManager::FormatNumber(double value) const {
    std::string text = NumberToText(value);
    if (text.size() <= UNGROUPED_TEXT_LENGTH) {
        return text;
    }
    const std::string separator = pCurrentLocale ? pCurrentLocale->pNumberSeparator : std::string();
    // The sign is set aside so that it does not count as a digit; "-123456" would otherwise begin
    // "-,".
    const bool negative = !text.empty() && text[0] == '-';
    const std::string digits = negative ? text.substr(1) : text;
    std::string grouped;
    for (size_t index = 0; index < digits.size(); ++index) {
        // Writes a separator wherever the number of digits left is a multiple of three, except at
        // the start. "1234567" gets one with 6 and one with 3 left, giving "1,234,567" when the
        // separator is a comma. Without a locale the separator is empty and the digits run on.
        if (index > 0 && (digits.size() - index) % DIGIT_GROUP == 0) {
            grouped += separator;
        }
        grouped += digits[index];
    }
    return negative ? "-" + grouped : grouped;
}

std::string LocalizationManager::GetLocaledImage(const std::string& base) const {
    return base + (pCurrentLocale ? pCurrentLocale->pLanguage : std::string("en"));
}

// Duplicates are not filtered: a listener registered twice is called twice and needs two
// Unregister calls, as each removes one entry.
void LocalizationManager::Register(const Ref<ILocaleListener>& listener) {
    if (listener) {
        mListeners.push_back(listener);
    }
}

void LocalizationManager::Unregister(const Ref<ILocaleListener>& listener) {
    auto found = std::find(mListeners.begin(), mListeners.end(), listener);
    if (found != mListeners.end()) {
        mListeners.erase(found);
    }
}

void LocalizationManager::Reset() {
    // With no current locale, the next InitMultiple loads even the record that was installed
    // before.
    pCurrentLocale = nullptr;
    Clear();
    mListeners.clear();
}

}  // namespace tl
