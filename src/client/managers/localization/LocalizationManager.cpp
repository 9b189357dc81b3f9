#include "client/managers/localization/LocalizationManager.h"

#include <algorithm>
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
constexpr size_t UNGROUPED_TEXT_LENGTH = 3;

}  // namespace

const Ref<LocalizationManager>& LocalizationManager::GetInstance() {
    static const Ref<LocalizationManager> instance = New<LocalizationManager>();
    return instance;
}

void LocalizationManager::Put(std::string key, std::string text) {
    mTextToKey[text] = key;
    mKeyToText[std::move(key)] = std::move(text);
}

bool LocalizationManager::ReadBinaryPiece(const Bytes& bytes) {
    Result<Bytes> inflated = ZlibInflate(bytes, LOCALE_INFLATE_LIMIT);
    if (!inflated) {
        LogWarn("locale file: {}", inflated.error());
        return false;
    }
    ByteArray records(std::move(inflated.value()));
    records.setEndian(Endian::Little);
    try {
        while (records.bytesAvailable() > 0) {
            const int32_t keyLength = records.readInt();
            records.require(static_cast<size_t>(std::max(keyLength, 0)), "locale key");
            std::string key = records.readUTFBytes(static_cast<size_t>(std::max(keyLength, 0)));
            const int32_t textLength = records.readInt();
            records.require(static_cast<size_t>(std::max(textLength, 0)), "locale text");
            std::string text = records.readUTFBytes(static_cast<size_t>(std::max(textLength, 0)));
            if (keyLength < 0 || textLength < 0) {
                LogWarn("locale file: a record with a negative length; the rest is skipped");
                return false;
            }
            Put(std::move(key), std::move(text));
        }
    } catch (const std::exception& error) {
        LogWarn("locale file: the last record is cut short ({})", error.what());
        return false;
    }
    return true;
}

bool LocalizationManager::ReadJsonPiece(std::string_view text) {
    Result<Value> parsed = ParseJson(text);
    if (!parsed || !parsed.value().isMap()) {
        LogWarn("locale file: not a JSON object{}", parsed ? "" : ": " + parsed.error());
        return false;
    }
    for (const auto& [key, value] : parsed.value().asMap()) {
        Put(key, value.isText() ? value.asText() : value.debugText());
    }
    return true;
}

void LocalizationManager::InitMultiple(const Ref<LocaleEntry>& locale, std::vector<Value> datas) {
    if (locale && locale == pCurrentLocale) {
        return;
    }
    Ref<LocalizationManager> self(this);
    pCurrentLocale = locale;
    mKeyToText.clear();
    mTextToKey.clear();
    for (Value& piece : datas) {
        if (piece.isText()) {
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
    const std::vector<Ref<ILocaleListener>> listeners = mListeners;
    for (const Ref<ILocaleListener>& listener : listeners) {
        listener->onLocaleChanged();
    }
}

void LocalizationManager::Init(const Ref<LocaleEntry>& locale, Value data) {
    std::vector<Value> pieces;
    pieces.push_back(std::move(data));
    InitMultiple(locale, std::move(pieces));
}

std::string LocalizationManager::GetValue(std::string_view key) const {
    auto found = mKeyToText.find(std::string(key));
    return found == mKeyToText.end() ? std::string(key) : found->second;
}

bool LocalizationManager::HasKey(std::string_view key) const {
    return mKeyToText.contains(std::string(key));
}

std::optional<std::string> LocalizationManager::GetKey(std::string_view value) const {
    auto found = mTextToKey.find(std::string(value));
    if (found == mTextToKey.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::string LocalizationManager::FormatNumber(double value) const {
    std::string text = NumberToText(value);
    if (text.size() <= UNGROUPED_TEXT_LENGTH) {
        return text;
    }
    const std::string separator = pCurrentLocale ? pCurrentLocale->pNumberSeparator : std::string();
    const bool negative = !text.empty() && text[0] == '-';
    const std::string digits = negative ? text.substr(1) : text;
    std::string grouped;
    for (size_t index = 0; index < digits.size(); ++index) {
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
    pCurrentLocale = nullptr;
    mKeyToText.clear();
    mTextToKey.clear();
    mListeners.clear();
}

}  // namespace tl
