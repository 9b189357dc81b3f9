#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "client/commonui/ui/snapshot/BoxedSnapshotImage.h"

namespace tl {

class CollectSenderValueObject;
class CommentBaseValueObject;
class GameModeUserData;
class GameUserRecordData;
class GameUserSnapshotLoadRequest;
class IFriend;
class IProcess;
class ProcessAvatarSnapshotLoading;
class UserContentValueObject;
class UserProfileValueObject;

/// A player's face or body picture in a fixed box of a layout: a spinner box while it loads, a placeholder when there
/// is none, a fade-in when it arrives. Faces cut from a body picture take the band of the product that made it.
/// The layout type "user-snapshot-displayer".
class GameUserSnapshotDisplayer final : public BoxedSnapshotImage {
public:
    static constexpr std::string_view FACE_KIND = "face";
    static constexpr std::string_view DEFAULT_ORIGIN = "VMR";
    static constexpr std::string_view FACE_PLACEHOLDER = "debug_avatar.missing_avatar_vmr_face";
    static constexpr std::string_view FULL_PLACEHOLDER = "debug_avatar.missing_avatar_vmr_full";

    /// The band for a product code; the default product's for codes it does not know.
    static FaceBand BandFor(std::string_view origin);

    GameUserSnapshotDisplayer(std::string_view snapshotType, double boxX, double boxY, double boxWidth,
                              double boxHeight);

    /// A profile's picture; null shows the placeholder.
    void ShowProfile(const Ref<IFriend>& profile);
    void ShowMainUser();
    void ShowCollectSender(const Ref<CollectSenderValueObject>& collect);
    void ShowContentOwner(const Ref<UserContentValueObject>& content);
    void ShowCommentOwner(const Ref<CommentBaseValueObject>& comment);
    void ShowVMRProfileValueObject(const Ref<UserProfileValueObject>& userProfile);
    void ShowGameModeUserData(const Ref<GameModeUserData>& data);
    void ShowUserRecordData(const Ref<GameUserRecordData>& record);

    /// Stops loading and removes the picture; the profile stays remembered.
    void Clean() override;

    bool failed() const { return mFailed; }
    const Ref<IFriend>& profile() const { return mProfile; }
    /// Called once a picture has faded in.
    Callback<void()> pOnLoadedCallback;

protected:
    void OnLoaded() override;
    void OnDispose() override;
    void OnFadedIn() override;

private:
    static std::optional<std::string> PreferredAddress(IFriend& profile);
    static bool HasOwnFace(IFriend& profile);
    void onRecordFetched(const Ref<IFriend>& profile);
    void loadPicture();
    void onPicture(const Ref<IProcess>& process, bool success);
    void showPlaceholder();
    void frame();
    void disposeRunning();

    bool mFace;
    Ref<IFriend> mProfile;
    Ref<GameUserSnapshotLoadRequest> mRequest;
    Ref<ProcessAvatarSnapshotLoading> mLoading;
    std::string mShownAddress;
    bool mFailed = false;
};

}  // namespace tl
