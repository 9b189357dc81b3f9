#pragma once

#include "client/commonui/browser/BrowserUserContentGenericPopup.h"

namespace tl {

class PetAvatar;
class UserPetValueObject;

/// The detail popup of a pet: the pet in 3D, and for the player's own pets the buttons to bring it along or send
/// it home in a scene that has pets, and its accessory shop once its level opens it.
class BrowserUserContentPet final : public BrowserUserContentGenericPopup {
public:
    const Ref<PetAvatar>& previewPet() const { return mPet; }

protected:
    void OnComponentsCreated() override;
    void RequestDetails() override;
    void ProcessActions() override;
    void PrepareRenderTarget(const Ref<VoxelsLayoutCatalogItemValueObject>& layout) override;
    void CloneOrEditContent(bool isCloning) override;
    void OnUpdate(double time, double deltaTime) override;
    void OnInnerDispose() override;

private:
    Ref<UserPetValueObject> pet() const;
    bool accessoriesLocked() const;
    void onFetchOrDismiss(const Ref<BaseButton>& button);
    void onPetShop(const Ref<BaseButton>& button);
    void disposePet();

    Ref<PetAvatar> mPet;
    Ref<BaseButton> mFetchButton;
    Ref<BaseButton> mDismissButton;
    Ref<BaseButton> mPetShopButton;
};

}  // namespace tl
