#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

namespace tl {

class BaseButton;
class BaseContainerDisplayer;
class BaseCatalogItemValueObject;
class DisplayObject;
class DisplayObjectList;
class MiningToolsBarDisplayer;
class PetsBarDisplayer;
class TweenY;
class ZozozaVadmsBarDisplayer;

/// The slide-up panel at the bottom of the social and play scenes: closed, only its open button shows; open, one
/// button per social action that the scene allows, of which pets, social items and mining tools open a page and
/// the camera starts the photo mode.
class SocialActionsHud final : public DynamicSprite {
public:
    static constexpr const char* LAYOUT = "social_items_hud_json_sprite";
    static constexpr int32_t ACTION_PETS = 2;
    static constexpr int32_t ACTION_SOCIAL_ITEMS = 4;
    static constexpr int32_t ACTION_CAMERA_MODE = 8;
    static constexpr int32_t ACTION_MINING_TOOLS = 16;
    static constexpr int32_t ACTION_COMMON = 14;
    static constexpr double SLIDE_MS = 250;

    /// The layouts that the scenes preload for the panel.
    static const std::vector<std::string>& DEPENDENCIES();

    SocialActionsHud();
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    void Show();
    /// Closes; with `alsoClean` the panel comes back on its action buttons.
    void Hide(bool alsoClean = false);
    /// Opens on the action buttons, then acts as the button of `action` would, when the scene allows it.
    void ShowWith(int32_t action);
    /// Puts the panel where it hides at once.
    void ForceHide();
    bool isOpen() const { return mOpen; }
    void ResetCooldownFor(const Ref<BaseCatalogItemValueObject>& item);

    const Ref<ZozozaVadmsBarDisplayer>& socialItemsPage() const { return mSocialItems; }
    const Ref<PetsBarDisplayer>& petsPage() const { return mPets; }
    const Ref<BaseContainerDisplayer>& currentPage() const { return mCurrent; }
    const Ref<MiningToolsBarDisplayer>& miningToolsPage() const { return mMiningTools; }

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void onOpen(const Ref<BaseButton>& button);
    void onClose(const Ref<BaseButton>& button);
    void onBack(const Ref<BaseButton>& button);
    void onPets(const Ref<BaseButton>& button);
    void onSocialItems(const Ref<BaseButton>& button);
    void onCameraMode(const Ref<BaseButton>& button);
    void onMiningTools(const Ref<BaseButton>& button);
    void choose(const std::string& buttonName);
    void openPage(const Ref<BaseContainerDisplayer>& page);
    void backToActions();
    void slideTo(double y, bool cleanAtEnd);
    void onConnectionChanged();
    void disposePages();
    int32_t allowedActions() const;
    void setButtonsVisible(bool open);
    void setVisibleIfPresent(const char* name, bool visible);

    Ref<ZozozaVadmsBarDisplayer> mSocialItems;
    Ref<PetsBarDisplayer> mPets;
    Ref<MiningToolsBarDisplayer> mMiningTools;  // null where the scene offers no mining tools
    Ref<BaseContainerDisplayer> mCurrent;
    Ref<DisplayObjectList> mOptions;
    Ref<TweenY> mSlide;
    double mShownY = 0;
    double mHiddenY = 0;
    bool mOpen = false;
    bool mListening = false;
};

}  // namespace tl
