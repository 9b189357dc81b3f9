#include "client/config/WeaponOffsetConfig.h"

#include <cmath>
#include <limits>

#include "base/Numbers.h"
#include "base/Text.h"

namespace tl {
namespace {

// An item is one key character, one separator character, then the value text.
constexpr size_t WEAPON_OFFSET_VALUE_START = 2;

double ReadWeaponOffset(std::string_view text) {
    if (Text::Trim(text).empty()) {
        return 0;
    }
    return TextToNumber(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

}  // namespace

Ref<WeaponOffsetConfig> WeaponOffsetConfig::CreateFromString(std::optional<std::string_view> str) {
    if (!str || str->empty()) {
        return nullptr;
    }
    auto config = New<WeaponOffsetConfig>();
    for (const std::string& item : Text::Split(*str, "|")) {
        if (item.empty()) {
            continue;
        }
        const std::string_view valueText =
            item.size() > WEAPON_OFFSET_VALUE_START ? std::string_view(item).substr(WEAPON_OFFSET_VALUE_START) : "";
        double* field = nullptr;
        switch (item.front()) {
        case 'u':
            field = &config->pOffsetUp;
            break;
        case 'd':
            field = &config->pOffsetDown;
            break;
        case 'l':
            field = &config->pOffsetLeft;
            break;
        case 'r':
            field = &config->pOffsetRight;
            break;
        case 'f':
            field = &config->pOffsetFront;
            break;
        case 'b':
            field = &config->pOffsetBack;
            break;
        default:
            break;
        }
        if (field) {
            *field = ReadWeaponOffset(valueText);
        }
    }
    return config;
}

}  // namespace tl
