/*
 * Sets up the browser of one player's wall, with a row of public photos and four rows of
 * collectibles. The constructor stores the profile, and RegisterCustomProviders reads its actor id
 * into the parameters of every row. Photos use the general content call, while collectibles go
 * through the user service, either all of them or by tag.
 */
#include "client/commonui/ui/browser/specific/wall/BrowserUserWallConfiguration.h"

#include <array>
#include <utility>

#include "client/commonui/ui/browser/BrowserDataProviderParameters.h"
#include "client/commonui/ui/browser/configuration/provider/BrowserResultCachePolicy.h"
#include "client/commonui/ui/browser/configuration/provider/BrowserServerContentDataProvider.h"
#include "client/commonui/ui/browser/specific/wall/BrowserUserWallPopup.h"
#include "client/online/domain/UserProfileValueObject.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/UserService.h"
#include "client/online/services/content/ContentGroup.h"

namespace tl {
namespace {

constexpr const char* PHOTOS_LAYOUT = "browser_user_content_item_renderer_json_sprite";
constexpr const char* COLLECTIBLES_LAYOUT = "browser_collectible_item_renderer_json_sprite";

struct CollectiblesRow {
    const char* id;
    const char* tag;  // null for every collectible
};

// Adding a row means raising the 4 as well. With more entries than that the table does not
// compile, and with fewer the last row would have a null id.
constexpr std::array<CollectiblesRow, 4> COLLECTIBLES_ROWS{{
    {BrowserUserWallConfiguration::ALL_COLLECTIBLES_ROW, nullptr},
    {BrowserUserWallConfiguration::DEFAULT_COLLECTIBLES_ROW, "default"},
    {BrowserUserWallConfiguration::MINING_COLLECTIBLES_ROW, "mining"},
    {BrowserUserWallConfiguration::SEASONAL_COLLECTIBLES_ROW, "seasonal"},
}};

// The call receives no player: the actor id is placed in the provider's parameters when the row is
// registered.
BrowserServerContentDataProvider::ServiceCall AllCollectibles() {
    return BrowserServerContentDataProvider::ServiceCall(
        [](int32_t skip, int32_t take, const ProcessRunBrowserServiceCall::PageCallback& reply, const std::string& key,
           const Value& params, const ProcessRunBrowserServiceCall::FailCallback& refused) {
            if (ServiceManager::pUserService) {
                ServiceManager::pUserService->GetCollectiblesHistory(skip, take, reply, key, params, refused);
            }
        });
}

// Differs from AllCollectibles in the service method it calls. The tag is no argument here either;
// it is set in the row's parameters.
BrowserServerContentDataProvider::ServiceCall CollectiblesByTag() {
    return BrowserServerContentDataProvider::ServiceCall(
        [](int32_t skip, int32_t take, const ProcessRunBrowserServiceCall::PageCallback& reply, const std::string& key,
           const Value& params, const ProcessRunBrowserServiceCall::FailCallback& refused) {
            if (ServiceManager::pUserService) {
                ServiceManager::pUserService->GetCollectiblesHistoryByTag(skip, take, reply, key, params, refused);
            }
        });
}

}  // namespace

BrowserUserWallConfiguration::BrowserUserWallConfiguration(Ref<ChoiceOverlayConfiguration> parent,
                                                           Ref<UserProfileValueObject> profile)
    : BrowserConfiguration(std::move(parent)) {
    pResourceId = LAYOUT;
    pCategoryOwnerId = OWNER;
    // The profile must be in place before the providers are registered, since they take the actor
    // id at that moment and not at each fetch.
    pUserData = std::move(profile);
    AddDependency(PHOTOS_LAYOUT);
    AddDependency(COLLECTIBLES_LAYOUT);
}

int32_t BrowserUserWallConfiguration::actorId() const {
    // A wall without a profile yields NO_ACTOR, so the rows can still be registered.
    return pUserData ? pUserData->pKTZActorId : BrowserDataProviderParameters::NO_ACTOR;
}

void BrowserUserWallConfiguration::RegisterCustomProviders() {
    // The photos are the player's public ones, asked for by the player's actor id.
    pCategoryProviders[PHOTOS_ROW] = New<BrowserServerContentDataProvider>(
        getContentFunction(), PHOTOS_ROW,
        New<BrowserDataProviderParameters>(ContentGroup::CONTENT_GROUP_PHOTO, actorId()),
        New<BrowserResultCachePolicyPage>());
    for (const CollectiblesRow& row : COLLECTIBLES_ROWS) {
        // The tag decides both the call and the parameters. The mining row gets "mining" and
        // CollectiblesByTag, while the row of all collectibles has a null tag and so gets no tag
        // and AllCollectibles.
        const std::optional<std::string> tag = row.tag ? std::optional<std::string>(row.tag) : std::nullopt;
        // The row's id serves twice, as the key in the provider table and as the id given to the
        // provider, so the two cannot differ.
        pCategoryProviders[row.id] = New<BrowserServerContentDataProvider>(
            row.tag ? CollectiblesByTag() : AllCollectibles(), row.id,
            New<BrowserDataProviderParameters>(nullptr, actorId(), nullptr, BrowserDataProviderParameters::NO_GAME_MODE,
                                               tag));
    }
}

ClassOf<BasePopup> BrowserUserWallConfiguration::basePopupClass() const {
    // Ties this configuration to the popup class that displays it.
    return ClassOf<BasePopup>::Of<BrowserUserWallPopup>();
}

}  // namespace tl
