#include "client/managers/localization/LocaleEntry.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tl {

namespace {

// Languages that group thousands with a point; the others use a comma.
constexpr std::array<std::string_view, 8> POINT_GROUPING_LANGUAGES = {"de", "es", "it", "pt", "nl", "tr", "id", "da"};

}  // namespace

LocaleEntry::LocaleEntry(std::string rawLocale) : pLocale(std::move(rawLocale)) {
    const std::size_t first = pLocale.find('_');
    pLanguage = pLocale.substr(0, first);
    if (first != std::string::npos) {
        const std::size_t second = pLocale.find('_', first + 1);
        pCountry = pLocale.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    }
    const bool pointGrouping = std::find(POINT_GROUPING_LANGUAGES.begin(), POINT_GROUPING_LANGUAGES.end(), pLanguage) !=
                               POINT_GROUPING_LANGUAGES.end();
    pNumberSeparator = pointGrouping ? "." : ",";
}

}  // namespace tl
