#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/commonui/ui/itemselector/BaseItemSelectorItemRenderer.h"

namespace tl {

class BodySkinCatalogItemValueObject;
class CustomCamera3D;
class CustomPivot3D;
class DisplayObject;
class FakeCube;
class GenericPickerSmall;
class LazyDynamicImage;
class PetAccessoriesCatalogItemValueObject;
class PetAvatar;
class RenderToTextureHandler;
class RobotAvatar;
class Scale9Image;
class Sprite;
class TextField;
class TweenTimeline;
class UserPrefabValueObject;
class Value;
class VoxelConfig;
class WorldPrefabChunkManager;

/// A cell of the editors' item bar: the entry's preview (a block cube or a picture), its gameplay icon, the colour
/// icon and frame of the selected entry, the count of world items still allowed, and the pop of a new entry. A tap
/// on the selected entry opens the picker that belongs to it.
class EditorBaseItemSelectorItemRenderer : public BaseItemSelectorItemRenderer {
public:
    static constexpr const char* LAYOUT = "editor_base_item_selector_item_json_sprite";
    static constexpr const char* ALIAS = "EditorBaseItemSelectorItemRenderer";
    static constexpr double LIMIT_COUNTER_BACKGROUND_DOUBLE_PADDING = 18;
    static constexpr uint32_t LIMIT_COUNTER_BACKGROUND_AVAILABLE_COLOR = 0x359EF8;
    static constexpr uint32_t LIMIT_COUNTER_BACKGROUND_UNAVAILABLE_COLOR = 0x8A8A8A;
    static constexpr double FULL_ITEM_ALPHA = 0.5;
    static constexpr int32_t MUSIC_NAME_FONT_SIZE = 11;
    static constexpr double HIGHLIGHT_DELAY_MS = 500;
    static constexpr double HIGHLIGHT_STEP_MS = 250;
    static constexpr double HIGHLIGHT_SCALE = 1.2;

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    void RefreshView() override;
    void Highlight() override;
    /// Opens or closes the colour picker of the entry: the small one for several colours, the full one for one.
    void OpenColorPickerRelated();
    /// Fits the counter's background to its text.
    void onSizeChange(double width, double height);

    const Ref<FakeCube>& fakeCube() const { return mFakeCube; }
    const Ref<TextField>& limitCounter() const { return mLimitCounter; }
    const Ref<Sprite>& imageContainer() const { return mImageContainer; }
    const Ref<RenderToTextureHandler>& renderToTexture() const { return mRenderToTexture; }
    /// The voxels of a player's own prefab that the cell shows; null for every other entry.
    const Ref<WorldPrefabChunkManager>& previewChunks() const { return mPreviewChunks; }

protected:
    void OnInnerComponentsCreated() override;
    void InnerOnSetdata(const Ref<BaseItemSelectorItemData>& entry) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnInnerTap() override;
    void OnInnerDispose() override;
    void OnUpdate(double time, double deltaTime) override;

private:
    /// Meshes a player's own prefab from its voxels and draws it once into the cell.
    void showPrefabPreview(const Ref<UserPrefabValueObject>& prefab);
    /// The preview's camera at the angle of the prefab's snapshot preset, framing a sphere of the radius round the
    /// origin.
    static void aimPreviewCamera(CustomCamera3D& camera, const UserPrefabValueObject& prefab, double radius);
    void createPrefabPreview(const Ref<VoxelConfig>& config, bool robotPart);
    /// Stands the middle of the prefab's blocks on the outer node's origin; gives their bounding radius.
    double centreOnVoxels();
    void disposePrefabPreview();
    void showCatalogPreview();
    void updateLimitCounter();
    void showCounter(const std::string& text, bool full);
    void stopHighlight();
    void openFogPicker();
    void openBundlePicker(int32_t pickerType);
    void onBundleMemberPicked(const Value& chosen);
    void toggleSmallPicker(const Ref<GenericPickerSmall>& picker);
    /// Half seen while the robot or the pet wears the entry's skin or accessory, else fully.
    double wornAlpha() const;
    /// Follows the robot's or the pet's changes, once, while the cell shows what they may wear.
    void watchWearer();
    void stopWatchingWearer();
    void onRobotChildrenChanged();
    void onChassisChanged(Ref<BodySkinCatalogItemValueObject> chassis);
    void onAccessoriesChanged(Ref<PetAccessoriesCatalogItemValueObject> accessory, bool worn);
    /// The colours that the item's colour picker starts from; none outside the editor that paints the item.
    std::optional<std::vector<uint32_t>> currentColors() const;
    void onColorsPicked(const std::vector<uint32_t>& colors);
    void onSingleColorPicked(uint32_t color);
    void onFogColorPicked(const std::vector<uint32_t>& colors);

    Ref<Sprite> mImageContainer;
    Ref<LazyDynamicImage> mPreviewImage;
    Ref<FakeCube> mFakeCube;
    Ref<RenderToTextureHandler> mRenderToTexture;
    // The prefab preview's two nodes and voxels; the voxels stay while the next prefab has the same configuration.
    Ref<CustomPivot3D> mPreviewPivot;
    Ref<CustomPivot3D> mPreviewInnerPivot;
    Ref<WorldPrefabChunkManager> mPreviewChunks;
    Ref<VoxelConfig> mPreviewConfig;
    Ref<LazyDynamicImage> mGameplayImage;
    Ref<DisplayObject> mColorPickerImage;
    Ref<DisplayObject> mSelectorImage;
    Ref<TextField> mLimitCounter;
    Ref<Scale9Image> mLimitCounterBackground;
    Ref<Scale9Image> mLimitCounterBackgroundFrame;
    Ref<DisplayObject> mDebugName;
    double mContainerY = 0;
    double mContainerPivotY = 0;
    /// The counter's size in the layout, which a world item's count keeps; a music's name is smaller.
    double mCounterFontSize = 0;
    Weak<RobotAvatar> mWatchedRobot;
    Weak<PetAvatar> mWatchedPet;
    Ref<BaseItemSelectorItemData> mLastEntry;
    Ref<TweenTimeline> mHighlight;
};

}  // namespace tl
