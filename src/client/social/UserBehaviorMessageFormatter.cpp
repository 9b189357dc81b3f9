/*
 * Chooses which wording of a message is shown, and packs two wordings into one string so that they
 * travel together. Embedding puts the unrestricted text, a separator and the restricted text
 * between two marker characters. Extraction splits them again and hands them to the same selection
 * that serves a result object directly.
 */
#include "client/social/UserBehaviorMessageFormatter.h"

#include "base/Text.h"
#include "client/social/UserBehaviorResult.h"

namespace tl {
namespace {

bool HasVariant(const std::optional<std::string>& text) {
    return text && !text->empty();
}

}  // namespace

const Ref<UserBehaviorMessageFormatter>& UserBehaviorMessageFormatter::getInstance() {
    static const Ref<UserBehaviorMessageFormatter> instance = New<UserBehaviorMessageFormatter>();
    return instance;
}

std::string UserBehaviorMessageFormatter::getFilteredMessageFromStrings(const std::optional<std::string>& unrestricted,
                                                                        const std::optional<std::string>& restricted,
                                                                        const std::optional<std::string>& original,
                                                                        int32_t policy) const {
    // Just the under-age policy picks the restricted wording; every other value gets the
    // unrestricted one.
    const std::optional<std::string>& variant =
        policy == UserBehaviorResult::POLICY_UNDER_AGE ? restricted : unrestricted;
    if (HasVariant(variant)) {
        return *variant;
    }
    // A missing or empty choice does not fall back to the other wording: the original is masked
    // instead, and without an original the result is empty.
    if (!HasVariant(original)) {
        return {};
    }
    // Every character but line feeds becomes one censor character, however many bytes it has.
    std::string masked;
    for (char32_t character : Text::ToUtf16(*original)) {
        masked.push_back(character == u'\n' ? '\n' : CENSOR_REPLACE_CHARACTER);
    }
    return masked;
}

std::string UserBehaviorMessageFormatter::getFilteredMessageFromEmbeddedString(std::string_view text) const {
    // The outermost markers bound the payload; once both wordings are found, text outside the
    // markers is dropped.
    const size_t first = text.find(EMBED_CHAR);
    const size_t last = text.rfind(EMBED_CHAR);
    // A single marker makes both searches meet at one position, so ordinary text containing it
    // passes through unchanged.
    if (first == std::string_view::npos || last == first) {
        return std::string(text);
    }
    const std::string_view inside = text.substr(first + 1, last - first - 1);
    const size_t separator = inside.find(INTERNAL_SEPERATOR);
    if (separator == std::string_view::npos) {
        return std::string(text);
    }
    const std::string_view unrestricted = inside.substr(0, separator);
    std::string_view restricted = inside.substr(separator + 1);
    // A further separator ends the restricted part: writing | for the separator, "a|b|c" yields
    // "b". Without one, the search gives npos and the whole rest is kept.
    restricted = restricted.substr(0, restricted.find(INTERNAL_SEPERATOR));
    if (unrestricted.empty() || restricted.empty()) {
        return std::string(text);
    }
    // Both parts are non-empty here, so the selection returns a wording and never masks the raw
    // text.
    return getFilteredMessageFromStrings(std::string(unrestricted), std::string(restricted), std::string(text),
                                         UserBehaviorResult::POLICY_OVER_AGE);
}

std::string
UserBehaviorMessageFormatter::getFilteredMessageFromUserBehaviorResult(const UserBehaviorResult& result) const {
    return getFilteredMessageFromStrings(result.unrestrictedMessage, result.restrictedMessage, result.message,
                                         result.policyGuide);
}

std::string UserBehaviorMessageFormatter::embedFilteredMessages(const std::string& original,
                                                                const std::optional<std::string>& restricted,
                                                                const std::optional<std::string>& unrestricted) const {
    // Both wordings are required because extraction refuses a payload with an empty half and would
    // return it with its markers.
    if (!HasVariant(restricted) || !HasVariant(unrestricted)) {
        return original;
    }
    // The unrestricted wording must come first, as extraction tells the two apart by position
    // alone.
    return std::string(1, EMBED_CHAR) + *unrestricted + INTERNAL_SEPERATOR + *restricted + EMBED_CHAR;
}

std::string UserBehaviorMessageFormatter::embedFilteredMessages2(const std::string& original,
                                                                 const UserBehaviorResult& result) const {
    return embedFilteredMessages(original, result.restrictedMessage, result.unrestrictedMessage);
}

std::string UserBehaviorMessageFormatter::embedFilteredMessages3(const UserBehaviorResult& result) const {
    return embedFilteredMessages(result.message.value_or(""), result.restrictedMessage, result.unrestrictedMessage);
}

}  // namespace tl
