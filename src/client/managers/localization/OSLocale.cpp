/*
 * Picks the start locale by trying its sources in turn and keeping the first entry found in the
 * game parameters. CatalogsModel::pGameParameters has to be set before CheckLocale runs.
 */
#include "client/managers/localization/OSLocale.h"

#include <optional>
#include <string>

#include "client/config/OSConfig.h"
#include "client/managers/localization/LocaleEntry.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/utils/storage/LoginHelper.h"
#include "platform/PlatformDescription.h"

namespace tl {
namespace {

Ref<LocaleEntry> LocaleOfCountry(const GameParametersDataCollection& parameters,
                                 const std::optional<std::string>& country) {
    // An absent or empty country counts as no answer, so CheckLocale moves on to its next source.
    if (!country || country->empty()) {
        return nullptr;
    }
    return parameters.GetLocaleEntryByCountry(*country, true);
}

}  // namespace

void OSLocale::CheckLocale() {
    const GameParametersDataCollection& parameters = *CatalogsModel::pGameParameters;
    Ref<LocaleEntry> locale = LocaleOfCountry(parameters, LoginHelper::pSite);
    if (!locale) {
        locale = LocaleOfCountry(parameters, OSConfig::GetBrowserCountry());
    }
    if (!locale) {
        locale = LocaleOfCountry(parameters, CountryConfig::GetNearestCountry());
    }
    if (!locale) {
        locale = parameters.GetLocaleEntryByLanguage(PlatformDescription::Current().language);
    }
    // Stored even when null; ProcessLocaleLoadingSplitted then finishes without loading anything.
    sLocale = locale;
}

}  // namespace tl
