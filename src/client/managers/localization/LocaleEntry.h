#pragma once

#include <optional>
#include <string>

#include "base/Ref.h"

namespace tl {

/// One locale the game offers, made from a text such as "en_US": the locale, its language and its country.
class LocaleEntry final : public virtual Object {
public:
    explicit LocaleEntry(std::string rawLocale);

    /// The locale text; a site entry may speak another locale than its name says.
    std::string pLocale;
    /// The piece before the first "_".
    std::string pLanguage;
    /// The piece after the first "_", up to a further "_"; none without "_".
    std::optional<std::string> pCountry;
    /// The thousands separator of the language.
    std::string pNumberSeparator;
};

}  // namespace tl
