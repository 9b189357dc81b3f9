#include "client/managers/localization/LocaleEntry.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tl {

namespace {

// Languages whose numbers are not grouped at all; English groups with a comma, every other language with a point.
constexpr std::array<std::string_view, 7> UNGROUPED_LANGUAGES = {"nl", "nb", "fr", "fi", "pl", "tr", "sv"};

}  // namespace

LocaleEntry::LocaleEntry(std::string rawLocale) : pLocale(std::move(rawLocale)) {
    const std::size_t first = pLocale.find('_');
    pLanguage = pLocale.substr(0, first);
    if (first != std::string::npos) {
        const std::size_t second = pLocale.find('_', first + 1);
        pCountry = pLocale.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    }
    const bool ungrouped =
        std::find(UNGROUPED_LANGUAGES.begin(), UNGROUPED_LANGUAGES.end(), pLanguage) != UNGROUPED_LANGUAGES.end();
    pNumberSeparator = pLanguage == "en" ? "," : ungrouped ? "" : ".";
}

}  // namespace tl
