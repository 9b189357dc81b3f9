#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Value.h"
#include "client/config/PrefabAreaConfig.h"
#include "client/social/userbehavior/IModerationService.h"

namespace tl {

class ModerationReportArguments;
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

    /// Another player's holdings, added to the moderator's own inventory model ("mgui").
    void LoadUsersInventory(int32_t actorId, const Callback<void()>& callback,
                            const Callback<void(const Ref<ServerError>&)>& error);
    /// A moderator gives a creation its kind's default name ("mrcn").
    void ResetContentName(const Ref<UserContentValueObject>& content);
    /// A moderator removes a creation's picture ("mdcs").
    void DeleteContentSnapshot(const Ref<UserContentValueObject>& content);
    /// A moderator removes a player's pictures ("mdus").
    void DeleteUserSnapshot(int32_t actorId);
    /// A moderator removes a player ("mdu").
    void DeleteUser(int32_t actorId);
    /// The bounds of the offending part of a world ("gmso"); nothing when the server names none. A failure
    /// reaches no callback.
    void GetOffenderSubObject(int32_t contentId,
                              const Callback<void(const std::optional<PrefabAreaConfig>&)>& callback);
    /// The external review's address ("mgsu"); nothing without one. A failure reaches no callback.
    void GetSiftURL(const Callback<void(const std::optional<std::string>&)>& callback);
    /// Whether the region's backend accepts a player name; false on any failure.
    void checkUserName(const std::string& name, const std::string& country, const Callback<void(bool)>& callback);
    /// A player's reports, to the platform as they come; each ends in its success or its failure.
    void halvaneContentReport(const Ref<ModerationReportArguments>& arguments, const std::string& reason,
                              const Callback<void()>& success, const Callback<void()>& failure);
    void halvaneUserReport(const Ref<ModerationReportArguments>& arguments, const std::string& reason,
                           const Callback<void()>& success, const Callback<void()>& failure);
    /// A report of a creation to the game server as well ("sr"), with its content group's value.
    void reportToVMRServer(const Ref<ModerationReportArguments>& arguments, int32_t contentType);
    /// A moderator sets a creation's moderation category ("smcc").
    void SetModerationContentCategory(int32_t contentId, int32_t contentGroup, int32_t category);
    /// The moderation texts of a creation ("gmei"); a failure reaches no callback.
    void GetModerationExtraInformation(int32_t contentId, int32_t contentGroup,
                                       const Callback<void(const std::vector<std::string>&)>& callback);

    /// The default name of a creation as a moderator's reset gives it: a photo's names its owner, a pet's is its
    /// kind's catalogue name.
    static std::string DefaultNameOf(const Ref<UserContentValueObject>& content);

    /// The actor id of the last inventory asked for; 0 before the first.
    int32_t pLastUserLoadedInventory = 0;
};

}  // namespace tl
