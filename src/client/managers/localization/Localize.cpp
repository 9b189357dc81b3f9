/*
 * Short free functions over the one LocalizationManager. Those that take a user name or parameters
 * first look the text up and then fill the marks in the result, so the marks belong in the
 * translated text.
 */
#include "client/managers/localization/Localize.h"

#include "base/Text.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/utils/string/StringFormatter.h"

namespace tl {

std::string localize(std::string_view key) {
    return LocalizationManager::GetInstance()->GetValue(key);
}

std::string localizeWithUsername(std::string_view value, std::string_view userName) {
    std::string text = localize(value);
    text = StringFormatter::ReplaceUserName(text, userName);
    return text;
}

std::string localizeWithParams(std::string_view key, const std::vector<std::string>& parameters) {
    std::string text = localize(key);
    for (size_t index = 0; index < parameters.size(); ++index) {
        // The closing brace is part of the mark, so "{1}" does not match inside "{10}". "{0} of
        // {1}" with "3" and "10" becomes "3 of 10"; a mark without a parameter stays as it is.
        text = Text::ReplaceAll(text, "{" + std::to_string(index) + "}", parameters[index]);
    }
    return text;
}

std::string localizeNumber(int32_t value) {
    return LocalizationManager::GetInstance()->FormatNumber(static_cast<double>(value));
}

std::string localizeDouble(double value) {
    return LocalizationManager::GetInstance()->FormatNumber(value);
}

bool hasLocaleKey(std::string_view text) {
    return LocalizationManager::GetInstance()->HasKey(text);
}

std::optional<std::string> getLocaleKey(std::string_view text) {
    return LocalizationManager::GetInstance()->GetKey(text);
}

}  // namespace tl
