#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/game/components/objects/IUpdateable.h"

namespace tl {

class CollectSenderValueObject;
class CommentBaseValueObject;
class ContentLoadingDisplay;
class GameModeUserData;
class GameUserRecordData;
class GameUserSnapshotLoadRequest;
class IFriend;
class IProcess;
class ITweenable;
class ProcessAvatarSnapshotLoading;
class UserContentValueObject;
class UserProfileValueObject;

/// A player's face or body picture in a fixed box of a layout: a spinner box while it loads, a placeholder when there
/// is none, a fade-in when it arrives. Faces cut from a body picture take the band of the product that made it.
/// The layout type "user-snapshot-displayer".
class GameUserSnapshotDisplayer final : public DynamicImage, public IUpdateable {
public:
    static constexpr std::string_view FACE_KIND = "face";
    static constexpr std::string_view DEFAULT_ORIGIN = "VMR";
    static constexpr std::string_view FACE_PLACEHOLDER = "debug_avatar.missing_avatar_vmr_face";
    static constexpr std::string_view FULL_PLACEHOLDER = "debug_avatar.missing_avatar_vmr_full";
    static constexpr double FADE_MS = 250;

    /// A band of a body picture, in texture pixels up from its bottom edge; `whole` shows the whole picture.
    struct FaceBand {
        double bottom = 0;
        double top = 0;
        double offset = 0;
        bool whole = false;
    };
    /// The band for a product code; the default product's for codes it does not know.
    static FaceBand BandFor(std::string_view origin);
    /// Shows only the band of `image`'s texture, at the image's height, no wider than `boxWidth`. A picture that
    /// ends below the band is left whole.
    static void CutBand(DynamicImage& image, const FaceBand& band, double boxWidth);

    GameUserSnapshotDisplayer(std::string_view snapshotType, double boxX, double boxY, double boxWidth,
                              double boxHeight);
    void OnConstructed() override;

    /// A profile's picture; null shows the placeholder.
    void ShowProfile(const Ref<IFriend>& profile);
    void ShowMainUser();
    void ShowCollectSender(const Ref<CollectSenderValueObject>& collect);
    void ShowContentOwner(const Ref<UserContentValueObject>& content);
    void ShowCommentOwner(const Ref<CommentBaseValueObject>& comment);
    void ShowVMRProfileValueObject(const Ref<UserProfileValueObject>& userProfile);
    void ShowGameModeUserData(const Ref<GameModeUserData>& data);
    void ShowUserRecordData(const Ref<GameUserRecordData>& record);

    void Update(double time, double deltaTime) override;
    /// Stops loading and removes the picture; the profile stays remembered.
    void Clean() override;

    bool failed() const { return mFailed; }
    const Ref<IFriend>& profile() const { return mProfile; }
    const Ref<ContentLoadingDisplay>& loadingDisplay() const { return mLoadingDisplay; }
    /// Called once a picture has faded in.
    Callback<void()> pOnLoadedCallback;

protected:
    void OnLoaded() override;
    void OnDispose() override;

private:
    static std::optional<std::string> PreferredAddress(IFriend& profile);
    static bool HasOwnFace(IFriend& profile);
    void onRecordFetched(const Ref<IFriend>& profile);
    void loadPicture();
    void onPicture(const Ref<IProcess>& process, bool success);
    void showPlaceholder();
    void frame();
    void fadeIn();
    void showSpinner();
    void hideSpinner();
    void disposeRunning();

    bool mFace;
    double mBoxX;
    double mBoxY;
    double mBoxWidth;
    double mBoxHeight;
    Ref<ContentLoadingDisplay> mLoadingDisplay;
    Ref<IFriend> mProfile;
    Ref<GameUserSnapshotLoadRequest> mRequest;
    Ref<ProcessAvatarSnapshotLoading> mLoading;
    Ref<ITweenable> mFade;
    std::string mShownAddress;
    bool mFailed = false;
};

}  // namespace tl
