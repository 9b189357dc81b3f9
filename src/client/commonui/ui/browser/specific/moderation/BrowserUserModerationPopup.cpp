/*
 * Sets up the moderators' browser of player creations. A fixed table pairs each row id with a
 * content group, and RegisterCustomProviders turns every entry into a server data provider of its
 * own, all fetching through the same content service call. OpenWith queues the popup with a
 * configuration that the caller has already made.
 */
#include "client/commonui/ui/browser/specific/moderation/BrowserUserModerationPopup.h"

#include <array>
#include <utility>

#include "client/commonui/ui/browser/BrowserDataProviderParameters.h"
#include "client/commonui/ui/browser/configuration/provider/BrowserResultCachePolicy.h"
#include "client/commonui/ui/browser/configuration/provider/BrowserServerContentDataProvider.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/special/BrowserPopupTransition.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/content/ContentGroup.h"

namespace tl {
namespace {

constexpr const char* MODERATION_LAYOUT = "browser_user_content_popup_json_sprite";
constexpr const char* MODERATION_ITEM_LAYOUT = "browser_user_content_item_renderer_json_sprite";

/// A row of the moderators' browser and the kind of creation that its page holds.
struct ModerationRow {
    const char* id;
    // Points at the static reference instead of copying it, so building the table does not depend
    // on the content groups having been initialised first; the reference is read only when the
    // providers are registered.
    const Ref<ContentGroup>* group;
};

// The ids are used as provider keys, so they have to be distinct. The array's size is part of its
// type and must grow with a new row.
const std::array<ModerationRow, 4> MODERATION_ROWS{{
    {"browser_moderation_robots_latest", &ContentGroup::CONTENT_GROUP_VEHICLE},
    {"browser_moderation_worlds_latest", &ContentGroup::CONTENT_GROUP_LEVEL},
    {"browser_moderation_prefabs_latest", &ContentGroup::CONTENT_GROUP_LEVEL_PREFAB},
    {"browser_moderation_photos_latest", &ContentGroup::CONTENT_GROUP_PHOTO},
}};

}  // namespace

BrowserModerationConfiguration::BrowserModerationConfiguration(Ref<ChoiceOverlayConfiguration> parent)
    : BrowserConfiguration(std::move(parent)) {
    pResourceId = MODERATION_LAYOUT;
    pCategoryOwnerId = OWNER;
    AddDependency(MODERATION_ITEM_LAYOUT);
}

BrowserConfiguration::ServiceCall BrowserModerationConfiguration::getContentFunction() const {
    // Unlike the key, which names the row, the params carry the rest of the request, and both go
    // to the service untouched. Nothing is captured, so the call can outlive this configuration.
    return ServiceCall([](int32_t skip, int32_t take, const ProcessRunBrowserServiceCall::PageCallback& reply,
                          const std::string& key, const Value& params,
                          const ProcessRunBrowserServiceCall::FailCallback& refused) {
        if (ServiceManager::pContentService) {
            ServiceManager::pContentService->GetBrowserModerationUserContent(skip, take, reply, key, params, refused);
        }
    });
}

void BrowserModerationConfiguration::RegisterCustomProviders() {
    // Each row reads its page as creations of its own kind.
    for (const ModerationRow& row : MODERATION_ROWS) {
        // The row id serves both as the key in the provider map and as the key given to the
        // provider. For example, browser_moderation_photos_latest gets a provider whose parameters
        // hold CONTENT_GROUP_PHOTO. Parameters and cache policy are made anew for each row, so the
        // rows share neither.
        pCategoryProviders[row.id] = New<BrowserServerContentDataProvider>(
            getContentFunction(), row.id, New<BrowserDataProviderParameters>(*row.group),
            New<BrowserResultCachePolicyPage>());
    }
}

void BrowserUserModerationPopup::OpenWith(const Ref<BrowserConfiguration>& configuration) {
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<BrowserUserModerationPopup>(),
                                              ClassOf<BasePopupTransition>::Of<BrowserPopupTransition>(),
                                              Value::MakeMap({{PARAM_BROWSER_CONFIGURATION, Value(configuration)}}),
                                              PopupManager::BOTTOM_LAYER, PopupManager::DOCK_CENTER);
}

}  // namespace tl
