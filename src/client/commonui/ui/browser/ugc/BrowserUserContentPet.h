#pragma once

#include "client/commonui/browser/BrowserUserContentGenericPopup.h"

namespace tl {

class PetAvatar;
class PetNeedsTooltipDisplayer;
class PetSimpleLevelDisplayer;
class UserPetValueObject;

/// The detail popup of a pet: the pet in 3D with its current need, its level and experience, its adoption date, and
/// for the player's own pets the buttons to bring it along or send it home in a scene that has pets, and its
/// accessory shop once its level opens it.
class BrowserUserContentPet final : public BrowserUserContentGenericPopup {
public:
    /// The preview's sky, lighter at its top.
    static constexpr uint32_t SKY_TOP = 0xC8A7FF;
    static constexpr uint32_t SKY_BOTTOM = 0xA95DF5;
    static constexpr const char* ADOPTION_DATE_TEXT = "KT_PETS_ADOPTION_DATE";

    const Ref<PetAvatar>& previewPet() const { return mPet; }
    const Ref<PetSimpleLevelDisplayer>& levelDisplayer() const { return mLevelDisplayer; }
    const Ref<PetNeedsTooltipDisplayer>& needDisplayer() const { return mNeedDisplayer; }
    void Enter() override;

protected:
    void OnComponentsCreated() override;
    void RequestDetails() override;
    void PreProcessContent(const Ref<UserContentValueObject>& old, const Ref<UserContentValueObject>& fresh) override;
    void ProcessActions() override;
    void PrepareRenderTarget(const Ref<VoxelsLayoutCatalogItemValueObject>& layout) override;
    void SetupCamera(const Ref<VoxelsLayoutCatalogItemValueObject>& layout) override;
    void CloneOrEditContent(bool isCloning) override;
    void OnUpdate(double time, double deltaTime) override;
    void OnInnerDispose() override;

private:
    Ref<UserPetValueObject> pet() const;
    bool accessoriesLocked() const;
    void onFetchOrDismiss(const Ref<BaseButton>& button);
    void onPetShop(const Ref<BaseButton>& button);
    void onXpHelp(const Ref<BaseButton>& button);
    void onPetChanged(const Ref<UserPetValueObject>& changed);
    void buildPet();
    void disposePet();

    Ref<PetAvatar> mPet;
    Ref<PetNeedsTooltipDisplayer> mNeedDisplayer;
    Ref<PetSimpleLevelDisplayer> mLevelDisplayer;
    Ref<BaseButton> mFetchButton;
    Ref<BaseButton> mDismissButton;
    Ref<BaseButton> mPetShopButton;
};

}  // namespace tl
