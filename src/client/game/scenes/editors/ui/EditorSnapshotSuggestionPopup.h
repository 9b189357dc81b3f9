#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/Callback.h"
#include "base/math/Vec3.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class Bitmap;
class DynamicImage;
class Texture;

/// A suggested picture of the content: the picture and the camera place it was taken from (the camera record of
/// `Utils::GenerateCameraDataFromCamera`).
class SuggestionInfo final : public virtual Object {
public:
    Ref<Bitmap> Snapshot;
    Bytes CameraData;
};

/// Offers pictures of the content from suggested camera places round the point the editor camera looks at: the
/// camera's own distance and height, turned to either side and kept. A tap on a picture chooses it; the close
/// callback hears of every close.
class EditorSnapshotSuggestionPopup final : public BasePopup {
public:
    static constexpr const char* LAYOUT = "editor_snapshot_suggestion_popup_json_sprite";
    static constexpr int32_t SUGGESTIONS = 3;
    /// The turns of the suggested places about the vertical through the lock point, in degrees.
    static constexpr std::array<double, SUGGESTIONS> TURNS_DEGREES = {-40, 0, 40};
    /// The width of the black frame round a picture when the editor asks for it, in pixels.
    static constexpr int32_t BLACK_BORDER = 8;

    using ChoiceCallback = Callback<void(const Ref<SuggestionInfo>&)>;

    /// `prepare` and `done` run round the pictures (the editor hides its tools and helpers for them); `lookAt` is
    /// the camera's lock point.
    static void OpenWith(const ChoiceCallback& choice, const Callback<void()>& closed, const Callback<void()>& prepare,
                         const Callback<void()>& done, bool blackBorder, const Vec3& lookAt);

    /// The camera positions of the suggestions for a camera at `camera` looking at `lookAt`.
    static std::array<Vec3, SUGGESTIONS> SuggestedPlaces(const Vec3& camera, const Vec3& lookAt);
    /// Paints a black frame of `BLACK_BORDER` pixels round the picture's edge.
    static void ApplyBlackBorder(Bitmap& picture);

    std::string popupName() const override { return "EditorSnapshotSuggestionPopup"; }
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    bool closeAfterBlockerClick() const override { return true; }
    void Enter() override;

protected:
    void OnComponentsCreated() override;
    void OnExit() override;
    void OnInnerDispose() override;

private:
    void takeSuggestions();
    void onSuggestion(const Ref<BaseButton>& button);
    void onClose(const Ref<BaseButton>& button);

    std::array<Ref<BaseButton>, SUGGESTIONS> mButtons;
    std::array<Ref<DynamicImage>, SUGGESTIONS> mImages;
    std::array<Ref<Texture>, SUGGESTIONS> mTextures;
    std::vector<Ref<SuggestionInfo>> mSuggestions;
    Ref<BaseButton> mCloseButton;
    ChoiceCallback mChoice;
    Callback<void()> mClosed;
};

}  // namespace tl
