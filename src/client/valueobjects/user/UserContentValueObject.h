#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "base/Ref.h"

namespace tl {

class IFriend;
class KeyValueCollection;

/// The kind of a creation record as `IsEquals` compares it: records without a kind of their own count as one.
enum class ContentKind : uint8_t {
    None,
    World,
    Home,
    Prefab,
    Robot,
    BlockPainting,
    Pet,
};

/// The base record of a player's creation (a world, home, prefab, robot, painting, pet or photo): its identity on
/// the server, owner, site, dates, statistics and the editor's extras, with copying and the questions the
/// interface asks of any creation.
class UserContentValueObject : public virtual Object {
public:
    /// The content id of a creation that has not been saved yet.
    static constexpr int32_t UNSAVED_CONTENT_ID = -1;

    UserContentValueObject();

    bool Public = true;
    int32_t ContentId = UNSAVED_CONTENT_ID;
    int32_t ContentVersion = 0;
    std::string ContentName;
    /// The country code the creation belongs to; the list parsers store it in lower case.
    std::string ContentSocialRegion;
    int32_t OwnerId = 0;
    std::string OwnerName;
    int32_t OwnerLevel = 0;
    /// The owner's profile on the service platform; empty when unknown.
    std::string OwnerProfileId;
    bool Deleted = false;
    /// Milliseconds since 1970 UTC.
    double CreatedOn = 0;
    /// The last save, in ms since 1970; it versions the addresses of the creation's picture and blob.
    double ModifiedOn = 0;
    bool HasLiked = false;
    /// Text id of the voxel layout the creation was made in; none when the record names none.
    std::optional<std::string> LayoutId;
    /// The creation is to be submitted to create-and-rate with its next save.
    bool SubmitCreateRate = false;
    /// The creation's statistics by name ("Likes", "Comments", "Uses", the per-mode play counts); zero allowed.
    Ref<KeyValueCollection> Stats;
    /// The editor's item-bar state, opaque here.
    Bytes ItemSelectorData;

    /// A copy of the editor's background colours; none when the record has none.
    std::optional<std::vector<uint32_t>> EditorBackgroundColors() const { return mEditorBackgroundColors; }
    void setEditorBackgroundColors(std::optional<std::vector<uint32_t>> colors);
    /// The editor camera's state, opaque here.
    const Bytes& CameraData() const { return mCameraData; }
    void setCameraData(const Bytes& data) { mCameraData = data; }

    /// The creator's platform profile, found in the profile cache on first use and then kept; null when the
    /// record names no profile.
    Ref<IFriend> ownerProfile();
    /// The address of the creation's snapshot picture.
    std::string SnapshotURL() const;
    /// Whether the signed-in player owns the creation.
    bool isOwn() const;
    /// The key of the creation's comment thread: the player's culture, the content type and the content id.
    std::string threadId() const;

    /// A new record of the same kind holding a copy of this one.
    Ref<UserContentValueObject> Clone() const;
    /// Overwrites this record from another record of the same kind.
    void CopyFrom(const UserContentValueObject& content);
    /// Takes over every statistic of a fresher copy whose whole value differs; names that only this record has
    /// stay. Returns whether something changed (true for the record itself).
    bool CompareAndApplyStats(const Ref<UserContentValueObject>& newContent);
    /// The same saved creation: same kind, same id (not unsaved) and same site.
    bool IsEquals(const Ref<UserContentValueObject>& content) const;
    /// The same content id, whatever the kind, site or version.
    bool Equals(const Ref<UserContentValueObject>& content) const;
    /// Counts a like of the signed-in player once and tells the caches.
    void Like();
    void Unlike();

    virtual int32_t ModerationEntityId() const { return -1; }
    virtual std::optional<std::string> ModerationEntityType() const { return std::nullopt; }
    virtual std::optional<std::string> ModerationLocation() const { return std::nullopt; }
    virtual std::optional<std::string> errorSnapshot() const { return std::nullopt; }
    virtual bool WorksAsProfileImage() const { return false; }
    virtual bool canBeCommented() const { return Public; }
    virtual bool canBeDeleted() const { return true; }
    virtual bool canBeLiked() const { return true; }
    virtual bool IsEditable() const { return false; }
    virtual bool IsClonable() const { return false; }
    virtual bool IsFullyUpgraded() const { return true; }
    /// Frees the large data of the record.
    virtual void DisposeDataFromMemory() {}
    /// Turns a copy of some creation into a new, unsaved creation of the player.
    virtual void CleanForCloning();
    /// The localised name of the kind; empty in the base.
    virtual std::string contentTypeName() const { return {}; }
    /// Whether the record holds the data that its content blob brings.
    virtual bool IsFullyLoaded() const { return true; }
    /// Whether this client can read the record's data.
    virtual bool IsContentCompatible() const { return true; }
    virtual ContentKind GetClass() const { return ContentKind::None; }

protected:
    virtual Ref<UserContentValueObject> newInstance() const;
    virtual void OnClone(UserContentValueObject& /*out*/) const {}
    virtual void OnCopyFrom(const UserContentValueObject& /*content*/) {}

private:
    std::optional<std::vector<uint32_t>> mEditorBackgroundColors;
    Bytes mCameraData;
    Ref<IFriend> mOwnerProfile;
};

}  // namespace tl
