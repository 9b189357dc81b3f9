#include "client/commonui/ui/browser/displayers/tiles/BrowserRealViewGameContentDisplayer.h"

#include <string>
#include <utility>

#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/commonui/ui/browser/displayers/tiles/BrowserRealViewPreview.h"
#include "client/commonui/ui/lazy/LazyDynamicImage.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/storage/SmartSharedObject.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/CraftingRecipeCatalogItemValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {

void BrowserRealViewGameContentDisplayer::OnConstructed() {
    BrowserBaseGameContentDisplayer::OnConstructed();
    mRenderToTexture = find<RenderToTextureHandler>(RENDER_TO_TEXTURE);
    mPreviewOnButton = find<BaseButton>(PREVIEW_ON);
    mPreviewOffButton = find<BaseButton>(PREVIEW_OFF);
    showRenderImage(false);
}

std::string BrowserRealViewGameContentDisplayer::PreviewKey() {
    const Ref<UserModel>& user = GameModels::pUser;
    return std::string(PREVIEW_KEY_PREFIX) + std::to_string(user ? user->ActorId : 0);
}

void BrowserRealViewGameContentDisplayer::EnablePreviewButton(const Ref<BrowserRealViewPreview>& previewer) {
    if (!previewer || !mPreviewOnButton || !mPreviewOffButton || mPreviewOnButton->visible()) {
        return;
    }
    mPreviewer = previewer;
    mPreviewer->SetRenderToTexture(mRenderToTexture);
    mPreviewOnButton->triggeredSignal()->add(Bind(this, &BrowserRealViewGameContentDisplayer::onToggle));
    mPreviewOffButton->triggeredSignal()->add(Bind(this, &BrowserRealViewGameContentDisplayer::onToggle));
    mPreviewOn = SmartSharedObject::GetObject(PreviewKey()).asBool();
    showSwitches();
    if (mPreviewOn) {
        refreshPreview(true);
    }
}

void BrowserRealViewGameContentDisplayer::onToggle(const Ref<BaseButton>& /*button*/) {
    mPreviewOn = !mPreviewOn;
    showSwitches();
    refreshPreview(true);
    SmartSharedObject::SetObject(PreviewKey(), Value(mPreviewOn));
}

void BrowserRealViewGameContentDisplayer::showSwitches() {
    mPreviewOnButton->setVisible(!mPreviewOn);
    mPreviewOffButton->setVisible(mPreviewOn);
}

// The robot or the item's picture, whichever the switch says; a recipe shows what it makes.
void BrowserRealViewGameContentDisplayer::refreshPreview(bool force) {
    if (!mShownRecord) {
        return;
    }
    Ref<BaseCatalogItemValueObject> item = mShownRecord;
    if (const Ref<CraftingRecipeCatalogItemValueObject> recipe = As<CraftingRecipeCatalogItemValueObject>(item)) {
        if (const Ref<BaseCatalogItemValueObject> made = CatalogsModel::GetGameContentByRecipe(recipe.get())) {
            item = made;
        }
    }
    if (mImage) {
        mImage->setVisible(!mPreviewOn);
    }
    if (mPreviewOn && mPreviewer) {
        mPreviewer->UpdatePreviewState(item);
        showRenderImage(true);
        return;
    }
    if (mRenderToTexture) {
        mRenderToTexture->Clean();
    }
    showRenderImage(false);
    BrowserBaseGameContentDisplayer::ShowImage(item, force);
}

// The handler shows its main image only once it holds the robot; its picture goes with the switch.
void BrowserRealViewGameContentDisplayer::showRenderImage(bool on) {
    if (!mRenderToTexture) {
        return;
    }
    mRenderToTexture->setVisible(on);
    if (mRenderToTexture->pImage) {
        mRenderToTexture->pImage->setVisible(on);
    }
}

void BrowserRealViewGameContentDisplayer::ShowImage(const Ref<BaseCatalogItemValueObject>& item, bool force) {
    mShownRecord = item;
    if (mPreviewOn && mPreviewer) {
        refreshPreview(force);
        return;
    }
    BrowserBaseGameContentDisplayer::ShowImage(item, force);
}

void BrowserRealViewGameContentDisplayer::Update(double time, double deltaTime) {
    BrowserBaseGameContentDisplayer::Update(time, deltaTime);
    if (mPreviewOn && mPreviewer) {
        Ref<BrowserRealViewPreview> previewer = mPreviewer;
        previewer->Update(time, deltaTime);
    }
}

void BrowserRealViewGameContentDisplayer::Dispose() {
    if (mPreviewOnButton) {
        mPreviewOnButton->triggeredSignal()->remove(Bind(this, &BrowserRealViewGameContentDisplayer::onToggle));
    }
    if (mPreviewOffButton) {
        mPreviewOffButton->triggeredSignal()->remove(Bind(this, &BrowserRealViewGameContentDisplayer::onToggle));
    }
    if (Ref<BrowserRealViewPreview> previewer = std::exchange(mPreviewer, nullptr)) {
        previewer->Dispose();
    }
    mShownRecord = nullptr;
    mRenderToTexture = nullptr;
    mPreviewOnButton = nullptr;
    mPreviewOffButton = nullptr;
    BrowserBaseGameContentDisplayer::Dispose();
}

}  // namespace tl
