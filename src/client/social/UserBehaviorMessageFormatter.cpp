#include "client/social/UserBehaviorMessageFormatter.h"

#include "base/Text.h"

namespace tl {
namespace {

constexpr char MODERATION_VARIANTS_MARK = '\x1D';
constexpr char MODERATION_VARIANTS_SEPARATOR = '\x1F';
constexpr std::string_view MODERATION_MASK = "#";

}  // namespace

const Ref<UserBehaviorMessageFormatter>& UserBehaviorMessageFormatter::getInstance() {
    static const Ref<UserBehaviorMessageFormatter> instance = New<UserBehaviorMessageFormatter>();
    return instance;
}

std::string UserBehaviorMessageFormatter::getFilteredMessageFromEmbeddedString(std::string_view text) const {
    const size_t open = text.find(MODERATION_VARIANTS_MARK);
    const size_t separator = open == std::string_view::npos ? open : text.find(MODERATION_VARIANTS_SEPARATOR, open);
    const size_t close =
        separator == std::string_view::npos ? separator : text.find(MODERATION_VARIANTS_MARK, separator);
    if (close == std::string_view::npos) {
        return std::string(text);
    }
    const std::string_view unrestricted = text.substr(open + 1, separator - open - 1);
    if (!unrestricted.empty()) {
        return std::string(unrestricted);
    }
    std::string masked;
    for (int32_t index = 0; index < Text::Utf16Length(text); ++index) {
        masked.append(MODERATION_MASK);
    }
    return masked;
}

}  // namespace tl
