/*
 * Turns a reported tier and its seconds left into a membership that runs out on the local clock.
 * Setup picks the product group, then fixes the end at once or leaves that to the next lobby
 * connection, and Update ends the membership once that moment has passed. The tier is mirrored
 * into the player's own cached social profile. Independently of this, granted items gather in one
 * list until their claim popups are queued.
 */
#include "client/online/models/progress/VipModel.h"

#include <algorithm>
#include <utility>

#include "client/commonui/ui/browser/specific/pets/BrowserPetCustomizationPopup.h"
#include "client/game/components/ui/popups/ClaimVipPurchasedItemPopup.h"
#include "client/managers/crossproduct/CrossProductController.h"
#include "client/managers/crossproduct/CrossProductDataModel.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/VipProductsCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/models/social/SocialModel.h"
#include "client/social/Friend.h"
#include "client/utils/BindWeak.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/liveops/VipProductGroup.h"
#include "protocol/WireValue.h"

namespace tl {

namespace {

constexpr std::string_view KEY_UNCLAIMED = "uvr";
constexpr std::string_view KEY_UNCLAIMED_SPACE = "ct";
constexpr std::string_view KEY_UNCLAIMED_ID = "ci";
constexpr double VIP_MS_PER_SECOND = 1000;

// Tier texts are matched exactly, case included. "VIP" and "Lite VIP" lead to the same group.
constexpr std::pair<std::string_view, std::string_view> GROUP_BY_TIER[] = {
    {"VIP", "regular_vip"},     {"Lite VIP", "regular_vip"}, {"Star VIP", "star_vip"},
    {"Super VIP", "super_vip"}, {"Elite VIP", "elite_vip"},
};

bool LobbyConnected() {
    const Ref<SFSLobbyConnection> lobby = persistentConnection();
    return lobby && lobby->IsConnectedToServer();
}

}  // namespace

// The connection callback is kept as a member so that the very one added in Setup can be removed
// again later.
VipModel::VipModel()
    : Changed(New<CustomSignal<>>()), PackagePurchased(New<CustomSignal<>>()),
      mOnLobbyConnectionChanged(BindWeak(this, &VipModel::onLobbyConnectionChanged)) {}

// The returned view points into the constant table, so it stays valid after the tier text is gone.
std::string_view VipModel::GroupIdOfTier(const std::optional<std::string>& tier) {
    if (!tier) {
        return {};
    }
    for (const auto& [name, group] : GROUP_BY_TIER) {
        if (*tier == name) {
            return group;
        }
    }
    return {};
}

void VipModel::Setup(const std::optional<std::string>& tier, double secondsLeft) {
    Tier = tier;
    SecondsLeft = secondsLeft;
    CatalogItem = nullptr;
    const std::string_view group = GroupIdOfTier(Tier);
    if (!group.empty()) {
        CatalogItem = CatalogsModel::pVipProductsCatalog->GetGroup(group);
    }
    mLastUpdateCheck = 0;
    // The end of an earlier membership must not survive here, or Update could expire the new group
    // by the old time.
    EndingTimestamp = NOT_FIXED;
    bool fixed = false;
    if (CatalogItem) {
        fixed = fixEndIfConnected();
        if (!fixed) {
            // Without a lobby connection the end cannot be fixed yet. The callback retries at each
            // connection change and is removed once it succeeds.
            ConnectionController::GetInstance()->pLobbyConnectionChanged->add(mOnLobbyConnectionChanged);
        }
    }
    setOwnProfileMembership(Tier);
    // When the end was fixed, fixEndIfConnected has already signalled, so this condition keeps
    // Setup to one signal.
    if (!fixed && !Changed->isEmpty()) {
        Changed->dispatch();
    }
}

bool VipModel::fixEndIfConnected() {
    if (!LobbyConnected()) {
        return false;
    }
    // The end is fixed once per Setup. If the callback stayed, a reconnect would count the full
    // SecondsLeft from the new moment and prolong the membership.
    ConnectionController::GetInstance()->pLobbyConnectionChanged->remove(mOnLobbyConnectionChanged);
    // Seconds become milliseconds on the local clock: 90 seconds left at 1000000 gives 1000000 +
    // 90 * 1000 = 1090000.
    EndingTimestamp = SFSConnection::GetLocalUtcTime() + SecondsLeft * VIP_MS_PER_SECOND;
    if (!Changed->isEmpty()) {
        Changed->dispatch();
    }
    return true;
}

void VipModel::onLobbyConnectionChanged() {
    fixEndIfConnected();
}

// Gives null without a user, a profile id or a social model; both callers then skip the profile.
Ref<IFriend> VipModel::ownProfile() {
    const Ref<UserModel>& user = GameModels::pUser;
    if (!user || user->Halvane->ProfileId.empty() || !GameModels::pSocialModel) {
        return nullptr;
    }
    return GameModels::pSocialModel->GetUserFromCache(user->Halvane->ProfileId);
}

void VipModel::setOwnProfileMembership(const std::optional<std::string>& tier) {
    if (Ref<IFriend> own = ownProfile()) {
        // This model holds the player's own membership: a loaded one would keep its old tier after a purchase.
        own->membership().Clean();
        own->membership().initializeWithData(tier);
    }
}

void VipModel::cleanOwnProfileMembership() {
    if (Ref<IFriend> own = ownProfile()) {
        own->membership().Clean();
    }
}

// Zero while the lobby is down, so IsVip turns false during a disconnect although the tier and
// group stay set. An end that is not fixed lies at -1, far before now, and is clamped to 0 as
// well.
double VipModel::GetRemainingTime() const {
    if (!CatalogItem || !LobbyConnected()) {
        return 0;
    }
    return std::max(0.0, EndingTimestamp - SFSConnection::GetLocalUtcTime());
}

// Depends on the group alone, not on IsVip, so effects keep their values while the lobby is down.
double VipModel::GetEffectValue(std::string_view effect) const {
    if (!CatalogItem || !CatalogItem->Effects()) {
        return 0;
    }
    return CatalogItem->Effects()->GetValue(effect);
}

std::optional<double> VipModel::GetExpirationDate() const {
    if (!IsVip()) {
        return std::nullopt;
    }
    return SFSConnection::GetLocalUtcTime() + SecondsLeft * VIP_MS_PER_SECOND;
}

void VipModel::Update(double /*time*/, double deltaTime) {
    // Nothing can expire before the end is fixed; comparing the clock with -1 would end the
    // membership at once.
    if (!CatalogItem || EndingTimestamp == NOT_FIXED) {
        return;
    }
    // Frame time adds up until the interval is reached. After a reset to 0, frames of 16 ms skip
    // the check 62 times (992) and run it on the 63rd (1008).
    mLastUpdateCheck += deltaTime;
    if (mLastUpdateCheck < UPDATE_CHECK_INTERVAL) {
        return;
    }
    mLastUpdateCheck = 0;
    // An end that passes while the lobby is down is acted on at the first check after the
    // connection is back.
    if (LobbyConnected() && SFSConnection::GetLocalUtcTime() >= EndingTimestamp) {
        Tier.reset();
        SecondsLeft = 0;
        EndingTimestamp = NOT_FIXED;
        CatalogItem = nullptr;
        cleanOwnProfileMembership();
        // The cross-product data is refreshed last, when the tier and the group are already
        // cleared.
        if (CrossProductController::pCrossProductDataModel) {
            CrossProductController::pCrossProductDataModel->AddOrUpdateActiveUser();
        }
    }
}

void VipModel::AddToUnclaimedItems(const std::vector<Ref<BaseCatalogItemValueObject>>& items) {
    for (const Ref<BaseCatalogItemValueObject>& item : items) {
        // Nulls are kept out because ShowUnclaimedItemsPopupIn dereferences each item to tell pets
        // from the rest.
        if (item) {
            UnclaimedPackageItems.push_back(item);
        }
    }
}

void VipModel::FillWith(const WireObject& reply) {
    for (const WireValue& element : reply.getArray(KEY_UNCLAIMED)) {
        const WireObject& entry = element.asObject();
        CatalogSpace* space = CatalogSpace::FromString(entry.getText(KEY_UNCLAIMED_SPACE));
        // An entry with an unknown catalog space is skipped, as is one whose item is not found
        // below; the remaining entries are still read.
        if (!space) {
            continue;
        }
        if (Ref<BaseCatalogItemValueObject> item =
                CatalogsModel::GetGameContentBy(entry.getText(KEY_UNCLAIMED_ID), space)) {
            UnclaimedPackageItems.push_back(item);
        }
    }
}

void VipModel::ShowUnclaimedItemsPopupIn(const Ref<PopupQueueHandler>& queue) {
    // Without a queue the items stay in the list for a later call.
    if (!queue || UnclaimedPackageItems.empty()) {
        return;
    }
    // The list is emptied once queued: a refused claim drops the rest of the queue, and those are not offered
    // again in this run.
    const std::vector<Ref<BaseCatalogItemValueObject>> items = std::exchange(UnclaimedPackageItems, {});
    const auto isPet = [](const Ref<BaseCatalogItemValueObject>& item) {
        return item->catalogSpace() == &CatalogSpace::CATALOG_SPACE_PETS;
    };
    // The other items are claimed first, the pets after them, each in the order granted.
    for (const Ref<BaseCatalogItemValueObject>& item : items) {
        if (!isPet(item)) {
            ClaimVipPurchasedItemPopup::OpenWith(queue, item);
        }
    }
    for (const Ref<BaseCatalogItemValueObject>& item : items) {
        if (isPet(item)) {
            BrowserPetCustomizationPopup::OpenWithVipPurchase(queue, As<PetsCatalogItemValueObject>(item));
        }
    }
}

void VipModel::Clean() {
    // A callback still waiting for the lobby must go with the player, or the next connection would
    // fix an end for a membership already cleared.
    ConnectionController::GetInstance()->pLobbyConnectionChanged->remove(mOnLobbyConnectionChanged);
    Tier.reset();
    SecondsLeft = 0;
    mLastUpdateCheck = -1;
    EndingTimestamp = NOT_FIXED;
    CatalogItem = nullptr;
    // Items granted to this player are theirs; the server lists them again with the next login's data.
    UnclaimedPackageItems.clear();
}

}  // namespace tl
