/*
 * Gathers small helpers that turn loosely formed text into values the client can use, and values
 * or notifications back into text for display. They keep no state of their own here, so they can
 * be called in any order. Input that cannot be understood yields a default or an explanatory
 * string rather than an error.
 */
#include <fmt/format.h>

#include <array>
#include <cmath>

#include "base/Text.h"
#include "client/social/MessageStyleUtility.h"
#include "client/social/UserBehaviorMessageFormatter.h"
#include "client/social/notification/HalvaneNotification.h"
#include "client/utils/Utils.h"

namespace tl {
namespace {

constexpr int32_t VERSION_MAJOR_FACTOR = 1000000;
constexpr int32_t VERSION_MINOR_FACTOR = 1000;
constexpr size_t VERSION_PARTS = 3;

struct WeaponTagIcon {
    std::string_view tag;
    std::string_view resourceId;
};

constexpr std::array<WeaponTagIcon, 5> WEAPON_TAG_ICONS = {{
    {"ranged", "weapon_range_icon"},
    {"melee", "weapon_melee_icon"},
    {"homing", "weapon_homing_icon"},
    {"explosive", "weapon_explosive_icon"},
    {"piercing", "weapon_piercing_icon"},
}};

}  // namespace

std::string Utils::GetResourceIdByTag(std::string_view tag) {
    for (const WeaponTagIcon& icon : WEAPON_TAG_ICONS) {
        if (icon.tag == tag) {
            return std::string(icon.resourceId);
        }
    }
    return "";
}

// Packs up to three dotted parts into one comparable integer: "1.2.3" gives 1002003, and "2.15"
// gives 2015000 because missing parts count as 0. Versions keep their order only while the second
// and third parts stay within 0 to 999.
int32_t Utils::ToGameVersionInt(std::optional<std::string_view> version) {
    if (!version || version->empty()) {
        return 0;
    }
    const std::vector<std::string> parts = Text::Split(*version, ".");
    std::array<int32_t, VERSION_PARTS> numbers = {0, 0, 0};
    for (size_t index = 0; index < VERSION_PARTS && index < parts.size(); ++index) {
        const std::optional<double> number = TextToNumber(parts[index]);
        numbers[index] = number && std::isfinite(*number) ? ToInt32(*number) : 0;
    }
    return numbers[0] * VERSION_MAJOR_FACTOR + numbers[1] * VERSION_MINOR_FACTOR + numbers[2];
}

// The default covers only absent or empty text; other words, such as "1" or "yes", give false.
bool Utils::ParseBool(std::optional<std::string_view> obj, bool defaultValue) {
    if (!obj || obj->empty()) {
        return defaultValue;
    }
    return Text::ToLower(*obj) == "true";
}

bool Utils::HasHTMLTag(std::string_view text) {
    return text.find("</") != std::string_view::npos;
}

std::string Utils::GetMessageToDisplay(const Ref<INotification>& notification) {
    std::string text;
    // Other notification types leave the text empty, yet it still passes through the steps below.
    if (auto chat = As<ChatMessageHalvaneNotification>(notification)) {
        text = chat->blacklistMessage.empty() ? chat->originalMessage : chat->blacklistMessage;
    }
    text = MessageStyleUtility::removeFontCode(text);
    return UserBehaviorMessageFormatter::getInstance()->getFilteredMessageFromEmbeddedString(text);
}

std::string Utils::GetConstantStringFromClass(std::span<const NamedConstant> constants, double propertyValue) {
    for (const NamedConstant& constant : constants) {
        // The comparison is exact, and the first constant wins when several share a value.
        if (constant.value == propertyValue) {
            return std::string(constant.name);
        }
    }
    return fmt::format("Property Value: {} Not found", NumberToText(propertyValue));
}

}  // namespace tl
