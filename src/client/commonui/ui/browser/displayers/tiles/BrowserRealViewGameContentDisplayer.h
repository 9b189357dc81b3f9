#pragma once

#include "client/commonui/ui/browser/displayers/tiles/BrowserBaseGameContentDisplayer.h"

namespace tl {

class BaseButton;
class BrowserRealViewPreview;
class CustomCamera3D;
class DisplayObject;
class PetAvatar;
class Pivot3D;
class Quad;
class RenderToTextureHandler;
class SimpleVoxelMesh;

/// The big tile of the confirmations: the item turning as a live model (a block as a voxel, a pet blinking, a
/// landscape over its sky's gradient), its flat picture for the kinds without a model, and the switch that shows
/// the item on the player's own robot instead, remembered for the player.
class BrowserRealViewGameContentDisplayer final : public BrowserBaseGameContentDisplayer {
public:
    static constexpr const char* PREVIEW_KEY_PREFIX = "ShopUserPreview_";
    static constexpr const char* RENDER_TO_TEXTURE = "item_render_to_texture";
    static constexpr const char* PREVIEW_ON = "toggle_preview_button_on";
    static constexpr const char* PREVIEW_OFF = "toggle_preview_button_off";
    static constexpr const char* GRADIENT = "gradient_background";
    static constexpr const char* SPINNER = "texture_loading_spinner";
    /// The voxel's edge in the block preview; the voxel stands centred on the origin.
    static constexpr double BLOCK_EDGE = 8;
    static constexpr double WEAPON_SKIN_ROTATION = 40;
    static constexpr double PET_ACCESSORY_ROTATION = 135;
    static constexpr double BODY_SKIN_ROTATION = -140;

    using BrowserBaseGameContentDisplayer::BrowserBaseGameContentDisplayer;
    void OnConstructed() override;

    /// Offers the switch between the item alone and the item shown by the previewer; once only, and only where the
    /// layout has both switches. A player who left the preview on finds it on.
    void EnablePreviewButton(const Ref<BrowserRealViewPreview>& previewer);
    bool previewOn() const { return mPreviewOn; }
    const Ref<RenderToTextureHandler>& renderToTexture() const { return mRenderToTexture; }
    const Ref<BrowserRealViewPreview>& previewer() const { return mPreviewer; }
    /// The pet of the pet previews, made for the first and kept for the next.
    const Ref<PetAvatar>& petAvatar() const { return mPetAvatar; }
    const Ref<SimpleVoxelMesh>& blockMesh() const { return mBlockMesh; }
    const Ref<BaseCatalogItemValueObject>& shownRecord() const { return mShownRecord; }

    void Update(double time, double deltaTime) override;
    /// Forgets the picture and the model.
    void Clean() override;
    void Dispose() override;

protected:
    void ShowImage(const Ref<BaseCatalogItemValueObject>& item, bool force = false) override;

private:
    /// The item's own look: its model, voxel or pet where it has one, else its flat picture.
    void showModel(const Ref<BaseCatalogItemValueObject>& item);
    void showRecipe(const Ref<BaseCatalogItemValueObject>& recipe);
    void showFlat(const Ref<BaseCatalogItemValueObject>& item);
    void showBlock(const Ref<BaseCatalogItemValueObject>& block);
    void showPet(const Ref<BaseCatalogItemValueObject>& pet);
    void showCatalogModel(const Ref<BaseCatalogItemValueObject>& item);
    void loadModel(const std::string& model, const Ref<BaseCatalogItemValueObject>& item, double rotation,
                   bool reverse = false);
    void usePreviewCamera(const Ref<BaseCatalogItemValueObject>& item);
    void paintGradient(const Ref<BaseCatalogItemValueObject>& landscape);
    void onModelLoaded();
    void onToggle(const Ref<BaseButton>& button);
    void refreshPreview(bool force);
    void showSwitches();
    void showRenderImage(bool on);
    static std::string PreviewKey();

    Ref<RenderToTextureHandler> mRenderToTexture;
    Ref<BaseButton> mPreviewOnButton;
    Ref<BaseButton> mPreviewOffButton;
    Ref<BrowserRealViewPreview> mPreviewer;
    Ref<BaseCatalogItemValueObject> mShownRecord;
    Ref<Quad> mGradient;
    Ref<DisplayObject> mSpinner;
    Ref<Pivot3D> mBlockPivot;
    Ref<SimpleVoxelMesh> mBlockMesh;
    Ref<PetAvatar> mPetAvatar;
    Ref<CustomCamera3D> mItemCamera;
    bool mPreviewOn = false;
};

}  // namespace tl
