/*
 * Presents one editor tool with its title, description and large picture, and plays its video on
 * request. OpenWith passes the tool as a plain object, which Enter keeps in mTool and casts to the
 * catalog type; onPreview casts it again when the button is tapped. Meanwhile OnUpdate makes the
 * play icon pulse. The parts are looked up in OnComponentsCreated and released in OnInnerDispose,
 * so the methods between test them for null.
 */
#include "client/commonui/ui/editor/EditorToolDescriptionPopup.h"

#include <cmath>

#include "client/commonui/ui/lazy/LazyDynamicImage.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/managers/video/VideoPlayerController.h"
#include "client/utils/storage/ContentStorage.h"
#include "client/valueobjects/catalog/content/EditorToolCatalogItemValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr const char* VIDEO_FOLDER = "creator_tools/";
constexpr const char* BIG_PICTURE_SUFFIX = "_big";
constexpr double PULSE_BASE = 0.9;

}  // namespace

void EditorToolDescriptionPopup::OpenWith(const Ref<Object>& tool) {
    Value params = Value::MakeMap();
    params.set(PARAM_TOOL, Value(tool));
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<EditorToolDescriptionPopup>(),
                                              ClassOf<BasePopupTransition>(), params, PopupManager::TOP_LAYER);
}

void EditorToolDescriptionPopup::OnComponentsCreated() {
    mTitle = GetComponentByName<TextField>("title_text");
    mPreviewButton = GetComponentByName<BaseButton>("preview_button");
    mPreviewIcon = GetComponentByName<LazyDynamicImage>("preview_icon");
    mPlayIcon = GetComponentByName<DisplayObject>("preview_play_icon");
    mDescription = GetComponentByName<TextField>("description_text");
    if (mPreviewButton) {
        mPreviewButton->triggeredSignal()->add(Bind(this, &EditorToolDescriptionPopup::onPreview));
    }
    // The picture and the play mark lie over the preview button, which hears the tap.
    for (const Ref<DisplayObject>& cover : {Ref<DisplayObject>(mPreviewIcon), mPlayIcon}) {
        if (cover) {
            cover->touchable = false;
        }
    }
}

void EditorToolDescriptionPopup::Enter() {
    mTool = pParams.get(PARAM_TOOL).asObject();
    const Ref<EditorToolCatalogItemValueObject> tool = As<EditorToolCatalogItemValueObject>(mTool);
    // An object of another type leaves the texts and the picture as they are.
    if (!tool) {
        return;
    }
    if (mTitle) {
        mTitle->setText(localize(tool->Name));
    }
    if (mDescription) {
        // Set as HTML, unlike the title, so markup in the localized description takes effect.
        mDescription->setHtmlText(localize(tool->Description));
    }
    if (mPreviewIcon) {
        // The large picture goes by the tool's view id plus a suffix: the id "brush" would load
        // "brush_big".
        mPreviewIcon->Load(tool->ViewId() + BIG_PICTURE_SUFFIX);
    }
}

void EditorToolDescriptionPopup::OnUpdate(double time, double /*deltaTime*/) {
    if (mPlayIcon) {
        // The sine runs from -1 to 1, so the scale stays between 0.8 and 1.0 and the icon does not
        // outgrow its full size. One pulse lasts 2 * pi / 0.004, about 1571 units of time.
        const double scale = PULSE_BASE + PULSE_AMPLITUDE * std::sin(time * PULSE_SPEED);
        mPlayIcon->setScale(scale);
    }
}

void EditorToolDescriptionPopup::onPreview(const Ref<BaseButton>& /*button*/) {
    const Ref<EditorToolCatalogItemValueObject> tool = As<EditorToolCatalogItemValueObject>(mTool);
    const std::string video = tool ? tool->videoPreview() : std::string();
    // A tool without a video, or an object that is no tool, makes the tap do nothing.
    if (video.empty()) {
        return;
    }
    const std::string address = ContentStorage::GetVideoUrlForStreaming(VIDEO_FOLDER + video);
    // The storage may yield no address, and then the player is not opened.
    if (!address.empty()) {
        VideoPlayerController::Show(address, true);
    }
}

void EditorToolDescriptionPopup::OnInnerDispose() {
    if (mPreviewButton) {
        mPreviewButton->triggeredSignal()->remove(Bind(this, &EditorToolDescriptionPopup::onPreview));
    }
    mTool = nullptr;
    mTitle = nullptr;
    mDescription = nullptr;
    mPreviewButton = nullptr;
    mPreviewIcon = nullptr;
    mPlayIcon = nullptr;
}

}  // namespace tl
