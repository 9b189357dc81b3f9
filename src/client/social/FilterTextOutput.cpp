/*
 * Reads a moderation answer from parsed JSON, replacing absent or mistyped fields with cautious
 * defaults, and converts it to a `UserBehaviorResult`.
 */
#include "client/social/FilterTextOutput.h"

#include "base/Value.h"
#include "client/social/UserBehaviorResult.h"

namespace tl {
namespace {

// Only real text counts: a number or null gives no value, while an empty text stays an empty text.
std::optional<std::string> FilterText(const Value& object, std::string_view key) {
    const Value& text = object[key];
    return text.isText() ? std::optional<std::string>(text.asText()) : std::nullopt;
}

}  // namespace

Ref<FilterTextOutput> FilterTextOutput::fromObject(const Value& object) {
    const Ref<FilterTextOutput> output = New<FilterTextOutput>();
    // The type is checked first, so a 1 or the text "true" does not pass as approval.
    output->IsMessageOk = object[KEY_IS_MESSAGE_OK].isBool() && object[KEY_IS_MESSAGE_OK].asBool();
    output->OriginalText = FilterText(object, KEY_ORIGINAL_TEXT);
    output->UnrestrictedMessage = FilterText(object, KEY_UNRESTRICTED);
    output->RestrictedMessage = FilterText(object, KEY_RESTRICTED);
    output->Timestamp = object[KEY_TIMESTAMP].asInt64();
    // The fallback is the under-age policy, so an answer without one is treated strictly.
    output->PolicyGuide = object[KEY_POLICY].asInt(UserBehaviorResult::POLICY_UNDER_AGE);
    return output;
}

Ref<UserBehaviorResult> FilterTextOutput::toUserBehaviorResult() const {
    return New<UserBehaviorResult>(IsMessageOk, OriginalText, UnrestrictedMessage, RestrictedMessage, Timestamp,
                                   PolicyGuide);
}

}  // namespace tl
