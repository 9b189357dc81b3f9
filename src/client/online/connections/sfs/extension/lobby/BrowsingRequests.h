#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

class BaseCatalogItemCollection;
class ContentGroup;

/// The request "gch": every collectible that a player holds, for the player's wall; the callback receives one
/// page (`ExchangePageRequestResult`) of `CollectiblesHistoryValueObject` by unique id, with no further page.
/// It takes only the reply of the player it asked for.
class GetUserCollectiblesHistoryExchange : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_COLLECTIBLES_HISTORY; }
    bool exchange() const override { return true; }
    bool autoRemove() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    bool ValidateCommand(const std::string& command, const WireObject& params) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "GetUserCollectiblesHistoryExchange"; }

protected:
    int32_t mActorId = -1;
    std::string mTag;
};

/// The request "gcht": the collectibles of a player's wall that carry a tag, as "gch"; the seasonal ones come by
/// unique id downwards. It takes only the reply that echoes its tag.
class GetUserCollectiblesHistoryExchangeByTag final : public GetUserCollectiblesHistoryExchange {
public:
    static constexpr std::string_view SEASONAL_TAG = "seasonal";

    std::optional<std::string> command() const override { return SFSCommand::GET_COLLECTIBLES_HISTORY_BY_TAG; }
    void FillParams(WireObject& params, const Value& args) override;
    bool ValidateCommand(const std::string& command, const WireObject& params) override;
    std::string ToString() const override { return "GetUserCollectiblesHistoryExchangeByTag"; }
};

/// The request "gup": a page of another player's pets, sent with (actor id, skip, take); the callback receives
/// an `ExchangePageRequestResult` of pets that carry their owner's fields. It takes only the reply of that player.
class GetUserPetsExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_USERS_PETS; }
    bool exchange() const override { return true; }
    bool autoRemove() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    bool ValidateCommand(const std::string& command, const WireObject& params) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "GetUserPetsExchange"; }

private:
    int32_t mActorId = -1;
};

/// The request "gbc": one page of a browser tab, of catalogue items (game content), players' creations (user
/// content) or playable worlds with their player counts (play content). Several pages may wait at once, so each
/// takes only the reply that echoes its key.
class GetBrowserContentExchange : public BaseRequestExchange {
public:
    static constexpr int32_t GAME_CONTENT = 1;
    static constexpr int32_t USER_CONTENT = 2;
    static constexpr int32_t PLAY_CONTENT = 3;

    std::optional<std::string> command() const override { return SFSCommand::GET_BROWSER_CONTENT; }
    bool exchange() const override { return true; }
    bool autoRemove() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    bool ValidateCommand(const std::string& command, const WireObject& params) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "GetBrowserContentExchange"; }

protected:
    /// Takes the content kind, key and query parameters of a send.
    void KeepQuery(int32_t contentKind, std::string key, const Value& parameters);

private:
    Value GameContentPage(const WireObject& reply) const;
    Value UserContentPage(const WireObject& reply) const;
    Value ParsePlayContent(const WireObject& reply) const;

    int32_t mContentKind = 0;
    std::string mKey;
    Ref<ContentGroup> mContentGroup;
    Ref<BaseCatalogItemCollection> mCatalog;
    int32_t mGameMode = -1;
    int32_t mActorId = -1;
};

/// The request "gmbc": the moderators' browser pages, as "gbc".
class GetModerationBrowserContentExchange final : public GetBrowserContentExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_MODERATION_BROWSER_CONTENT; }
    std::string ToString() const override { return "GetModerationBrowserContentExchange"; }
};

/// The request "sc": a page of the creations whose names hold a search text, as "gbc" gives pages.
class SearchBrowserContentExchange final : public GetBrowserContentExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::SEARCH_BROWSER_CONTENT; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "SearchBrowserContentExchange"; }
};

}  // namespace tl
