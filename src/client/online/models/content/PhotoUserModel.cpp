/*
 * Spends and refunds camera-mode photos from two stocks: a daily allowance, of which only the used
 * count is kept here, and extra photos held as items in the user's inventory. The allowance is
 * used up first and the items after it. The limits come from the game parameters, which must be
 * loaded before a count is asked for.
 */
#include "client/online/models/content/PhotoUserModel.h"

#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/progress/VipModel.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "platform/image/Bitmap.h"
#include "protocol/WireValue.h"

namespace tl {

void PhotoUserModel::FillWith(const WireObject& params) {
    if (params.containsKey(RESULT_PHOTO_AMOUNT)) {
        Setup(params.getInt(RESULT_PHOTO_AMOUNT));
    }
}

// Worked out anew on each call, so a change of VIP status counts at once while the number taken
// stays. Without a user the normal limit applies.
int32_t PhotoUserModel::dailyAllowance() const {
    const Ref<UserModel>& user = GameModels::pUser;
    const auto& parameters = CatalogsModel::pGameParameters;
    return user && user->Vip->IsVip() ? parameters->pCameraModeVIPDailyLimit : parameters->pCameraModeNormalDailyLimit;
}

int32_t PhotoUserModel::extraPhotos() const {
    const Ref<UserModel>& user = GameModels::pUser;
    return user ? user->Inventory->GetAmount(INVENTORY_PHOTO_AMOUNT_ID) : 0;
}

bool PhotoUserModel::HasPhotos() const {
    return mPhotosTaken < dailyAllowance() || extraPhotos() >= 1;
}

// Does nothing when both stocks are empty. The item branch needs no check of the user, since
// extraPhotos is 0 without one.
void PhotoUserModel::UsePhoto() {
    if (mPhotosTaken < dailyAllowance()) {
        ++mPhotosTaken;
    } else if (extraPhotos() >= 1) {
        GameModels::pUser->Inventory->Consume(INVENTORY_PHOTO_AMOUNT_ID, 1);
    }
}

void PhotoUserModel::GiveBackPhoto() {
    if (mPhotosTaken < dailyAllowance()) {
        --mPhotosTaken;
    } else if (GameModels::pUser) {
        GameModels::pUser->Inventory->AddItem(New<FakeExtraPhotosCatalogItemValueObject>(), 1,
                                              InventoryModel::TYPE_PERMANENT);
    }
}

// With an allowance of 5, 2 photos taken and 3 extra ones held this gives 5 - 2 + 3 = 6.
int32_t PhotoUserModel::GetCurrentPhotos() const {
    return dailyAllowance() - mPhotosTaken + extraPhotos();
}

int32_t PhotoUserModel::GetVipLimit() const {
    return CatalogsModel::pGameParameters->pCameraModeVIPDailyLimit;
}

void PhotoUserModel::Clean() {
    mPhotosTaken = 0;
    mPhotoInSavingProgress = false;
    // The parked bitmap is disposed here explicitly, so nobody may go on using it after the
    // logout.
    if (mUnsavedPhoto) {
        mUnsavedPhoto->Dispose();
        mUnsavedPhoto = nullptr;
    }
}

}  // namespace tl
