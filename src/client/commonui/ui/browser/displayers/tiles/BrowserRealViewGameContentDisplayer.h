#pragma once

#include "client/commonui/ui/browser/displayers/tiles/BrowserBaseGameContentDisplayer.h"

namespace tl {

class BaseButton;
class BrowserRealViewPreview;
class RenderToTextureHandler;

/// The big tile of the confirmations: the item's picture large, and the switch that shows the item on the player's
/// own robot instead, remembered for the player.
class BrowserRealViewGameContentDisplayer final : public BrowserBaseGameContentDisplayer {
public:
    static constexpr const char* PREVIEW_KEY_PREFIX = "ShopUserPreview_";
    static constexpr const char* RENDER_TO_TEXTURE = "item_render_to_texture";
    static constexpr const char* PREVIEW_ON = "toggle_preview_button_on";
    static constexpr const char* PREVIEW_OFF = "toggle_preview_button_off";

    using BrowserBaseGameContentDisplayer::BrowserBaseGameContentDisplayer;
    void OnConstructed() override;

    /// Offers the switch between the item alone and the item shown by the previewer; once only, and only where the
    /// layout has both switches. A player who left the preview on finds it on.
    void EnablePreviewButton(const Ref<BrowserRealViewPreview>& previewer);
    bool previewOn() const { return mPreviewOn; }
    const Ref<RenderToTextureHandler>& renderToTexture() const { return mRenderToTexture; }
    const Ref<BrowserRealViewPreview>& previewer() const { return mPreviewer; }

    void Update(double time, double deltaTime) override;
    void Dispose() override;

protected:
    void ShowImage(const Ref<BaseCatalogItemValueObject>& item, bool force = false) override;

private:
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
    bool mPreviewOn = false;
};

}  // namespace tl
