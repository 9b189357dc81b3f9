#pragma once

#include <cstdint>

#include "base/Value.h"
#include "client/app/state/Context3DHandler.h"
#include "client/game/components/worlditems/lobby/LobbyTriggerWorldItemBehavior.h"

namespace tl {

class ProcessRunServiceCall;

class Arena;
class Bitmap;
class ILoader;
class PolaroidDisplayer;
class RobotAvatar;
class UserArenaValueObject;
class UserContentValueObject;
class UserPhotoValueObject;
class UserPrefabValueObject;
class UserVehicleValueObject;
class WorldPrefabChunkManager;

/// A lobby pedestal that shows a player's creation that the server picks (the latest one, or the creation of the
/// day) as a small display on top: the robot itself, the prefab in small voxels, the photo on a polaroid, or a
/// miniature landscape standing for a world. Its tooltips name the creation and its maker and open it.
class LobbyUserContentTriggerWorldItemBehavior final : public LobbyTriggerWorldItemBehavior, public IContext3DListener {
public:
    static constexpr const char* LATEST_USER_CONTENT = "latest_user_content";
    static constexpr const char* CONTENT_OF_THE_DAY = "content_of_the_day";
    static constexpr const char* EMPTY_WORLD_LAYOUT = "world_layout_00";
    static constexpr const char* PREFAB_PIVOT_NAME = "prefab_fake_pivot";
    static constexpr const char* PREFAB_INNER_PIVOT_NAME = "prefab_fake_pivot_02";
    static constexpr const char* POLAROID_NODE_NAME = "social_item_polaroid";
    static constexpr int32_t PREVIEW_LAYER = 12;
    static constexpr int32_t POLAROID_LAYER = 1;
    static constexpr double WORLD_HEIGHT = 10;
    static constexpr double ROBOT_HEIGHT = 11;
    static constexpr double PREFAB_HEIGHT = 12;
    static constexpr double ROBOT_SCALE = 0.9;
    static constexpr double PREFAB_GRID_SIZE = 2;
    static constexpr int32_t ROBOT_PART_GROUP = 1;

    explicit LobbyUserContentTriggerWorldItemBehavior(int32_t uniqueId);

    /// Builds the display of a creation; none shows the empty content. Nothing once the pedestal is disposed.
    void ShowContent(const Ref<UserContentValueObject>& creation);
    /// A creation was deleted: the shown one gives way to the question mark.
    void OnContentDeleted(const Ref<UserContentValueObject>& creation);
    void OnContext3DReady() override;

    const Ref<UserContentValueObject>& content() const { return mContent; }
    const Ref<RobotAvatar>& previewRobot() const { return mRobot; }
    const Ref<Arena>& previewWorld() const { return mWorld; }
    const Ref<WorldPrefabChunkManager>& previewPrefab() const { return mPrefab; }
    const Ref<DynamicMesh>& polaroid() const { return mPolaroid; }
    const Ref<PolaroidDisplayer>& polaroidDisplayer() const { return mPolaroidDisplayer; }
    const Ref<LobbyTriggerTooltip>& previewTooltip() const { return mSpecialTooltip; }

    /// The record of the empty world that every world display grows its miniature terrain from.
    static const Ref<UserArenaValueObject>& EmptyWorld();

protected:
    void OnInitialize() override;
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;
    Ref<Pivot3D> meshToScale() override;

private:
    void onReply(Ref<ProcessRunServiceCall> request, bool answered);
    Ref<Pivot3D> modelNode() const;
    void showWorld();
    void showRobot(const Ref<UserVehicleValueObject>& robot);
    void onRobotReady(const Ref<GameObject>& robot);
    void showPrefab(const Ref<UserPrefabValueObject>& prefab);
    void showPhoto(const Ref<UserPhotoValueObject>& photo);
    void onPolaroidLoaded();
    void onPictureLoaded(const std::string& url, const Value& picture);
    void onPictureFailed();
    void disposeDisplay();

    Ref<UserContentValueObject> mContent;
    Ref<ProcessRunServiceCall> mRequest;
    bool mListening = false;
    Ref<RobotAvatar> mRobot;
    Ref<Arena> mWorld;
    Ref<WorldPrefabChunkManager> mPrefab;
    Ref<CustomPivot3D> mPivot;
    Ref<CustomPivot3D> mInnerPivot;
    Ref<DynamicMesh> mPolaroid;
    Ref<PolaroidDisplayer> mPolaroidDisplayer;
    Ref<ILoader> mPictureLoader;
    Ref<Bitmap> mPicture;
    bool mWaitingForContext = false;
};

}  // namespace tl
