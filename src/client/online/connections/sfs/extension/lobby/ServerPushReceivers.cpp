/*
 * Applies what the server pushes to the lobby: removed creations, behaviour status, game
 * permissions and granted products. Except for permissions, a push takes effect only when its
 * ACTOR_ID is the current user's. Handlers update the models first and then open popups that show
 * the result. A VIP period takes a longer path, since the grant is shown only after the platform
 * has answered about the membership, or failed to.
 */
#include "client/online/connections/sfs/extension/lobby/ServerPushReceivers.h"

#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/popups/UserModerationWarningPopup.h"
#include "client/config/OSConfig.h"
#include "client/game/components/ui/popups/VipPurchaseCelebrationPopup.h"
#include "client/game/components/ui/popups/WheelOfFortunePopup.h"
#include "client/managers/crossproduct/CrossProductController.h"
#include "client/managers/crossproduct/CrossProductDataModel.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/PopupQueueHandler.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/liveops/VipProductsCatalogItemCollection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/CollectsModel.h"
#include "client/online/models/progress/VipModel.h"
#include "client/online/models/progress/WheelModel.h"
#include "client/online/models/progress/XpGiftModel.h"
#include "client/online/models/social/TovrinCategorisationModel.h"
#include "client/online/models/social/UserGamePermissionsModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/MingleronHandler.h"
#include "client/utils/storage/LoginHelper.h"
#include "client/valueobjects/catalog/liveops/VipProductCatalogItemValueObject.h"

namespace tl {
namespace {

constexpr const char* CONTENT_PACK = "content_pack";

}  // namespace

const char* ModerationContentDeletedReceive::MessageKeyOfGroup(int32_t group) {
    switch (group) {
    case 4:
        return "VIOLATED_RULES_ROBOT";
    case 3:
        return "VIOLATED_RULES_ARENA";
    case 2:
        return "VIOLATED_RULES_PREFAB";
    case 1:
        return "VIOLATED_RULES_ROBOTPART";
    // A group without a text of its own gets the general message, so an unknown number still
    // yields a usable key.
    default:
        return "VIOLATED_RULES_CONTENT";
    }
}

void ModerationContentDeletedReceive::Apply(const std::string& command, const WireObject& params) {
    const Ref<UserModel>& user = GameModels::pUser;
    // A push for another actor, or one that comes while there is no user, shows nothing but still
    // reaches the base receiver. The behaviour and purchase receivers return before that call
    // instead.
    if (user && params.getInt("ACTOR_ID") == user->ActorId) {
        SimpleTextPopup::OpenWith(MessageKeyOfGroup(params.getInt("TYPE")), "WARNING", Callback<void()>([] {
                                      SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOGIN);
                                  }),
                                  SimpleTextPopup::POPUP_WARNING);
    }
    BaseReceiver::Apply(command, params);
}

void ModerationUserBehaviorChangedReceive::Apply(const std::string& command, const WireObject& params) {
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<TovrinCategorisationModel>& status = GameModels::pTovrinCategorisation;
    if (!user || !status || params.getInt("ACTOR_ID") != user->ActorId) {
        return;
    }
    // The status is parsed first, because both questions below are answered from the model.
    status->FromString(params.getText("CATEGORISATION"));
    if (status->HasPendingPrompt()) {
        if (status->IsLocked()) {
            // On the web the kept password is dropped before the player is taken back to the
            // login.
            if (OSConfig::IsWeb()) {
                LoginHelper::pUserPassword.reset();
            }
            // The connections end before the warning opens, not when it is answered, so a locked
            // player is already disconnected while reading it.
            ConnectionController::GetInstance()->DisposeAll();
            // Whatever the player answers, a locked account goes back to the login.
            UserModerationWarningPopup::Show(status, SimpleYesNoPopup::Answered([](int32_t) {
                                                 SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOGIN);
                                             }));
        } else {
            UserModerationWarningPopup::Show(status);
        }
    }
    BaseReceiver::Apply(command, params);
}

void UserGamePermissionsChangedReceive::Apply(const std::string& command, const WireObject& params) {
    if (const Ref<UserGamePermissionsModel>& permissions = GameModels::pPermissions) {
        permissions->FromSFSObject(params);
    }
    BaseReceiver::Apply(command, params);
}

void AsyncPurchaseReceive::Apply(const std::string& command, const WireObject& params) {
    const Ref<UserModel>& user = GameModels::pUser;
    const std::string& productId = params.getText("PRODUCT_ID");
    // An empty id is not looked up; it gives no product, and the check below then ends the
    // handling.
    Ref<VipProductCatalogItemValueObject> product =
        productId.empty() ? nullptr : CatalogsModel::pVipProductsCatalog->GetProductByContentId(productId);
    if (!user || params.getInt("ACTOR_ID") != user->ActorId || !product) {
        return;
    }
    // A VIP period needs both a tier and a positive number of days. A product with a tier and 0
    // days goes on to the other branches and, unless it is a content pack, is shown at once.
    if (product->Tier && product->DurationDays > 0) {
        // Both answers find the product again through this id, so it has to be set before the
        // platform is asked.
        mPendingProductId = productId;
        NativeDialogController::ShowSpinner("KT_VIP_PURCHASE_IN_PROGRESS");
        // The callbacks hold this reference, which keeps the receiver alive until the platform
        // answers.
        Ref<AsyncPurchaseReceive> self(this);
        const Ref<SocialService>& social = ServiceManager::pSocialService;
        // Without the service no answer can come, so this counts as a failed question. The base
        // receiver is called here because the return skips the call at the end.
        if (!social) {
            onMembershipUnknown();
            BaseReceiver::Apply(command, params);
            return;
        }
        social->handler()->GetVipStatus(Callback<void(const std::optional<std::string>&, double)>(
                                            [self](const std::optional<std::string>& tier, double secondsLeft) {
                                                self->onMembershipKnown(tier, secondsLeft);
                                            }),
                                        Callback<void()>([self] { self->onMembershipUnknown(); }));
    } else if (product->Category == CONTENT_PACK) {
        // A pack without extra content opens no popup at all.
        if (product->GetExtraContent()) {
            auto queue = New<PopupQueueHandler>();
            QueueClaims(product, queue);
            queue->ShowNext();
        }
    } else {
        ShowGrant(product);
    }
    BaseReceiver::Apply(command, params);
}

void AsyncPurchaseReceive::onMembershipKnown(const std::optional<std::string>& tier, double secondsLeft) {
    // The spinner goes before the user is checked, so it does not stay on screen when the user is
    // gone by the time the answer arrives.
    NativeDialogController::HideSpinner();
    const Ref<UserModel>& user = GameModels::pUser;
    if (!user) {
        return;
    }
    // The new membership is set before ShowGrant, so whatever the grant opens or notifies finds
    // the new tier in the model.
    user->Vip->Setup(tier, secondsLeft);
    user->XpGift->LastTimestamp = 0;
    if (const Ref<CrossProductDataModel>& crossProduct = CrossProductController::pCrossProductDataModel) {
        crossProduct->AddOrUpdateActiveUser();
    }
    // If the catalogue no longer has the product, only the popups are left out; the membership and
    // the collects are still updated.
    if (Ref<VipProductCatalogItemValueObject> product =
            CatalogsModel::pVipProductsCatalog->GetProductByContentId(mPendingProductId)) {
        ShowGrant(product);
    }
    user->Collects->MarkForUpdate();
}

void AsyncPurchaseReceive::onMembershipUnknown() {
    // A failed question is no answer: the player keeps the tier they had, and the grant is still shown.
    NativeDialogController::HideSpinner();
    const Ref<UserModel>& user = GameModels::pUser;
    if (!user) {
        return;
    }
    // Vip->Setup is not called on this path, which is how the earlier tier stays in place.
    if (Ref<VipProductCatalogItemValueObject> product =
            CatalogsModel::pVipProductsCatalog->GetProductByContentId(mPendingProductId)) {
        ShowGrant(product);
    }
    user->Collects->MarkForUpdate();
}

void AsyncPurchaseReceive::QueueClaims(const Ref<VipProductCatalogItemValueObject>& product,
                                       const Ref<PopupQueueHandler>& queue) {
    // The user is not checked here. Apply and ShowGrant, which call this, run only after a user
    // has been found, and a new caller must make sure of the same.
    const Ref<VipModel>& vip = GameModels::pUser->Vip;
    if (const auto& items = product->GetExtraContent()) {
        vip->AddToUnclaimedItems(*items);
    }
    // The items have to be added before this call for the popup to include them. It is made even
    // when the product has no extra content.
    vip->ShowUnclaimedItemsPopupIn(queue);
}

void AsyncPurchaseReceive::ShowGrant(const Ref<VipProductCatalogItemValueObject>& product) {
    const Ref<UserModel>& user = GameModels::pUser;
    // The wheel is reset before its popup is queued below. As in QueueClaims, the caller must
    // already have checked that there is a user.
    user->Wheel->ResetFromVipPurchase();
    user->Vip->PackagePurchased->dispatch();
    // The wheel comes again at the end of the grant, with the spins given back.
    PopupManager::GetInstance()->RemoveByClass(ClassOf<BasePopup>::Of<WheelOfFortunePopup>());
    auto queue = New<PopupQueueHandler>();
    // The popups are queued in the order they should appear: the celebration, the claims, then the
    // wheel if the game parameters enable it. ShowNext starts the queue once all are in.
    VipPurchaseCelebrationPopup::OpenWithQueue(queue, product);
    QueueClaims(product, queue);
    if (CatalogsModel::pGameParameters && CatalogsModel::pGameParameters->pWheelEnabled) {
        WheelOfFortunePopup::OpenWithQueue(queue);
    }
    queue->ShowNext();
}

}  // namespace tl
