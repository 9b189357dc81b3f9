/*
 * Photographs the edited content from three places round a point and offers the pictures as
 * buttons. OpenWith packs the callbacks, the border flag and the point into the popup's
 * parameters. Enter unpacks them, has takeSuggestions move the live camera through the places and
 * then puts the pictures on the images. A picture, its image and its button share one index, which
 * is how a tap finds its suggestion. The choice goes out before the popup closes, and OnExit
 * reports the close whether or not a picture was chosen.
 */
#include "client/game/scenes/editors/ui/EditorSnapshotSuggestionPopup.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "base/ByteArray.h"
#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/effects/FullScreenEffects.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/popups/PopupCallbackHolder.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/managers/scene/BaseScene.h"
#include "client/utils/Utils.h"
#include "engine3d/CustomCamera3D.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {
namespace {

constexpr const char* PARAM_CHOICE = "ChoiceCallback";
constexpr const char* PARAM_CLOSED = "CloseCallback";
constexpr const char* PARAM_PREPARE = "PrepareCallback";
constexpr const char* PARAM_DONE = "DoneCallback";
constexpr const char* PARAM_BLACK_BORDER = "BlackBorder";
constexpr const char* PARAM_LOOK_X = "LookAtX";
constexpr const char* PARAM_LOOK_Y = "LookAtY";
constexpr const char* PARAM_LOOK_Z = "LookAtZ";
constexpr const char* TEXTURE_PREFIX = "editor_snapshot_suggestion_texture_";
constexpr uint32_t BORDER_COLOR = 0xFF000000u;

// Unwraps with the same void() signature that OpenWith wraps these callbacks with.
Callback<void()> Unwrapped(const Value& value) {
    return PopupCallbackHolder<void()>::Unwrap(value);
}

void Call(const Callback<void()>& callback) {
    if (callback) {
        callback();
    }
}

/// The frame of the photo mode, whose area the pictures show, or null outside an editor.
Ref<DisplayObject> PictureFrame() {
    const Ref<EditorScene> editor = As<EditorScene>(BaseScene::current());
    // The result is also null while the editor has no HUD, and takeSuggestions then takes no
    // pictures.
    return editor && editor->pHud ? Ref<DisplayObject>(editor->pHud->pSnatshotFinderContainer) : nullptr;
}

}  // namespace

void EditorSnapshotSuggestionPopup::OpenWith(const ChoiceCallback& choice, const Callback<void()>& closed,
                                             const Callback<void()>& prepare, const Callback<void()>& done,
                                             bool blackBorder, const Vec3& lookAt) {
    // Enter and takeSuggestions read these same keys, so a changed key or value type has to change
    // on both sides. The point travels as three numbers and is put together again in
    // takeSuggestions.
    Value params = Value::MakeMap();
    params.set(PARAM_CHOICE, PopupCallbackHolder<void(const Ref<SuggestionInfo>&)>::Wrap(choice));
    params.set(PARAM_CLOSED, PopupCallbackHolder<void()>::Wrap(closed));
    params.set(PARAM_PREPARE, PopupCallbackHolder<void()>::Wrap(prepare));
    params.set(PARAM_DONE, PopupCallbackHolder<void()>::Wrap(done));
    params.set(PARAM_BLACK_BORDER, Value(blackBorder));
    params.set(PARAM_LOOK_X, Value(lookAt.x));
    params.set(PARAM_LOOK_Y, Value(lookAt.y));
    params.set(PARAM_LOOK_Z, Value(lookAt.z));
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<EditorSnapshotSuggestionPopup>(),
                                              ClassOf<BasePopupTransition>(), params, PopupManager::TOP_LAYER);
}

std::array<Vec3, EditorSnapshotSuggestionPopup::SUGGESTIONS>
EditorSnapshotSuggestionPopup::SuggestedPlaces(const Vec3& camera, const Vec3& lookAt) {
    std::array<Vec3, SUGGESTIONS> places;
    // The offset from the point to the camera is turned in the horizontal plane, and the height is
    // left alone. With the point at the origin and the camera at (0, 5, 10), a turn of 40 degrees
    // gives about (6.43, 5, 7.66), still 10 away horizontally; a turn of 0 gives the camera's own
    // place.
    const double x = camera.x - lookAt.x;
    const double z = camera.z - lookAt.z;
    for (size_t index = 0; index < places.size(); ++index) {
        const double radians = TURNS_DEGREES[index] * std::numbers::pi / 180;
        const double c = std::cos(radians);
        const double s = std::sin(radians);
        places[index] = Vec3(lookAt.x + x * c + z * s, camera.y, lookAt.z - x * s + z * c);
    }
    return places;
}

void EditorSnapshotSuggestionPopup::ApplyBlackBorder(Bitmap& picture) {
    const int32_t width = picture.width();
    const int32_t height = picture.height();
    // Half the shorter side is the limit, so the strips stay inside a small picture. A picture of
    // 100 by 10 gets strips of 5 and is black all over, and one that is a single pixel wide gets
    // none.
    const int32_t border = std::min({BLACK_BORDER, width / 2, height / 2});
    picture.fillRect(PixelRect{0, 0, width, border}, BORDER_COLOR);
    picture.fillRect(PixelRect{0, height - border, width, border}, BORDER_COLOR);
    picture.fillRect(PixelRect{0, 0, border, height}, BORDER_COLOR);
    picture.fillRect(PixelRect{width - border, 0, border, height}, BORDER_COLOR);
}

void EditorSnapshotSuggestionPopup::OnComponentsCreated() {
    for (int32_t index = 0; index < SUGGESTIONS; ++index) {
        const std::string number = std::to_string(index);
        // The layout numbers its parts from 0, as in suggestion_button_0. A part that it lacks
        // stays null, and the code below and in Enter passes over it.
        mButtons[index] = GetComponentByName<BaseButton>("suggestion_button_" + number);
        mImages[index] = GetComponentByName<DynamicImage>("suggestion_image_" + number);
        if (mButtons[index]) {
            mButtons[index]->triggeredSignal()->add(Bind(this, &EditorSnapshotSuggestionPopup::onSuggestion));
        }
        // The picture lies over its button, which hears the tap.
        if (mImages[index]) {
            mImages[index]->touchable = false;
        }
    }
    mCloseButton = GetComponentByName<BaseButton>("close_button");
    if (mCloseButton) {
        mCloseButton->triggeredSignal()->add(Bind(this, &EditorSnapshotSuggestionPopup::onClose));
    }
}

void EditorSnapshotSuggestionPopup::Enter() {
    mChoice = PopupCallbackHolder<void(const Ref<SuggestionInfo>&)>::Unwrap(pParams.get(PARAM_CHOICE));
    mClosed = Unwrapped(pParams.get(PARAM_CLOSED));
    takeSuggestions();
    // The list can be shorter than the row of images, because a failed picture is left out and the
    // later ones move up. If the second of three fails, the third picture lands on image 1, and
    // button 1 chooses it.
    for (size_t index = 0; index < mSuggestions.size() && index < mImages.size(); ++index) {
        if (!mImages[index] || !mSuggestions[index]->Snapshot) {
            continue;
        }
        mTextures[index] = Texture::fromBitmapData(mSuggestions[index]->Snapshot, false, false, 1, Texture::BGRA, false,
                                                   false, nullptr, std::string(TEXTURE_PREFIX) + std::to_string(index));
        mImages[index]->setTexture(mTextures[index]);
    }
}

void EditorSnapshotSuggestionPopup::takeSuggestions() {
    mSuggestions.clear();
    const Ref<CustomCamera3D>& camera = GlobalData::GetInstance()->camera();
    const Ref<DisplayObject> frame = PictureFrame();
    // Leaving here, before the prepare callback, keeps the two callbacks paired: either both are
    // called or neither is.
    if (!camera || !frame) {
        return;
    }
    const Vec3 lookAt(pParams.get(PARAM_LOOK_X).asNumber(), pParams.get(PARAM_LOOK_Y).asNumber(),
                      pParams.get(PARAM_LOOK_Z).asNumber());
    const bool blackBorder = pParams.get(PARAM_BLACK_BORDER).asBool();
    // The whole transform is kept, not just the position, because lookAt below turns the camera
    // too.
    const Mat44 before = camera->transform();
    Vec3 position;
    // Read once before the loop, so that each place is turned from the starting position and not
    // from the place before it.
    camera->getPosition(position, false);
    Call(Unwrapped(pParams.get(PARAM_PREPARE)));
    for (const Vec3& place : SuggestedPlaces(position, lookAt)) {
        camera->setPosition(place.x, place.y, place.z, false);
        // Aiming comes after the move, since the direction to the point depends on where the
        // camera stands.
        camera->lookAt(lookAt.x, lookAt.y, lookAt.z);
        auto suggestion = New<SuggestionInfo>();
        suggestion->Snapshot = Utils::CreateScreenshotFromBounds(frame, false, true);
        if (!suggestion->Snapshot) {
            continue;
        }
        // The colour overlay goes on before the border, so it doesn't tint the black frame.
        if (const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot(); root && root->pColorOverlay) {
            root->pColorOverlay->ApplyColorsToBitmapdata(*suggestion->Snapshot);
        }
        if (blackBorder) {
            ApplyBlackBorder(*suggestion->Snapshot);
        }
        // Recorded while the camera still stands where the picture was taken, so that the record
        // and the picture agree.
        suggestion->CameraData = Utils::GenerateCameraDataFromCamera(camera).bytes();
        mSuggestions.push_back(suggestion);
    }
    // The camera is back in its old place before the done callback runs.
    camera->setTransform(before);
    Call(Unwrapped(pParams.get(PARAM_DONE)));
}

void EditorSnapshotSuggestionPopup::onSuggestion(const Ref<BaseButton>& button) {
    // A button without a picture matches nothing here, so a tap on it leaves the popup open.
    for (size_t index = 0; index < mSuggestions.size() && index < mButtons.size(); ++index) {
        if (mButtons[index] != button) {
            continue;
        }
        // The callback is taken out of the member before it is called, so a second tap before the
        // popup has gone can't choose again.
        if (ChoiceCallback choice = std::exchange(mChoice, nullptr)) {
            choice(mSuggestions[index]);
        }
        CloseMe();
        return;
    }
}

void EditorSnapshotSuggestionPopup::onClose(const Ref<BaseButton>& /*button*/) {
    CloseMe();
}

void EditorSnapshotSuggestionPopup::OnExit() {
    // Emptying the member as it is read means that the close is reported once, even if this runs
    // twice.
    Call(std::exchange(mClosed, nullptr));
}

void EditorSnapshotSuggestionPopup::OnInnerDispose() {
    // Enter created these textures for this popup, so they are disposed here.
    for (Ref<Texture>& texture : mTextures) {
        if (texture) {
            texture->dispose();
            texture = nullptr;
        }
    }
    for (const Ref<BaseButton>& button : mButtons) {
        if (button) {
            // The binding has to name the same object and method as the one added in
            // OnComponentsCreated.
            button->triggeredSignal()->remove(Bind(this, &EditorSnapshotSuggestionPopup::onSuggestion));
        }
    }
    if (mCloseButton) {
        mCloseButton->triggeredSignal()->remove(Bind(this, &EditorSnapshotSuggestionPopup::onClose));
    }
    mSuggestions.clear();
    mChoice = nullptr;
    // The close callback stays: the popup manager disposes a popup before its exit, which reports the close.
}

}  // namespace tl
