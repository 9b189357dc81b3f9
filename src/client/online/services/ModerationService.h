#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Value.h"
#include "client/social/userbehavior/IModerationService.h"

namespace tl {

class ServerError;
class UserContentValueObject;

/// Which characters a kind of text may hold: `matches` is true for a character that is NOT allowed.
class CharacterRule final {
public:
    constexpr CharacterRule(std::u32string_view extraAllowed, bool allowsPunctuation)
        : mExtraAllowed(extraAllowed), mAllowsPunctuation(allowsPunctuation) {}

    bool matches(char32_t character) const;
    /// Whether any character of the UTF-8 text is not allowed.
    bool matchesAny(std::string_view text) const;

private:
    std::u32string_view mExtraAllowed;
    bool mAllowsPunctuation;
};

/// The request facade of moderation: the local rules on names and typed text, the platform's judgement of the
/// texts that players send each other, the moderator's check and the moderator's removal of a creation. Whether
/// the caller is a moderator the server judges from its session.
class ModerationService final : public IModerationService {
public:
    /// Any one character that a user name may not hold.
    static const CharacterRule USER_NAME_UNICODE_CHARACTERS_REG_EXP;
    /// Any one character that creation names, comments and messages may not hold.
    static const CharacterRule USER_CONTENT_OR_MESSAGES_UNICODE_CHARACTERS_REG_EXP;

    /// Null for a valid name, else why it is not: empty, too short, spaces at an end, characters, two spaces.
    static Ref<ServerError> ValidateName(std::string_view name);

    /// Whether the signed-in player may act as a moderator ("mvu"): the callback receives true, or
    /// `ServerError::Unknown` for a refusal.
    void IsUserValid(const Callback<void(const Value&)>& callback,
                     const Callback<void(const Ref<ServerError>&)>& error);
    /// The platform's moderation judges the text; a request that fails answers that the text is not safe.
    void filterText(const Ref<FilterTextInput>& input, const Answer& callback) override;
    /// The platform's messaging judges the message and delivers it in the conversation.
    void filterAndSendChatMessage(const Ref<FilterTextInput>& input, int64_t conversationId,
                                  const Answer& callback) override;
    /// A moderator removes a creation ("mdcc"); its owner is told by the push "mdc".
    void DeleteContent(const Ref<UserContentValueObject>& content);
};

}  // namespace tl
