#pragma once

#include <string>
#include <string_view>

#include "base/Ref.h"

namespace tl {

class Arena;
class Pivot3D;
class RenderToTextureHandler;
class UserArenaValueObject;
class VoxelsLayoutCatalogItemValueObject;
class WorldChunkManager;

/// The turning world of a world's or a home's detail popup: the world built in preview mode under the popup's
/// preview node, centred by its layout, seen through the camera preset of its layout, and held still for a while
/// after a large world has been built.
class BrowserArenaPreview final : public virtual Object {
public:
    /// The layout whose worlds are too large to update at once.
    static constexpr std::string_view LARGE_WORLD_LAYOUT = "world_layout_04";
    static constexpr double LARGE_WORLD_DELAY_MS = 1500;
    static constexpr std::string_view DEFAULT_CAMERA = "arena_preview_camera_layout_04";

    /// The camera preset for a layout id; homes have their own.
    static std::string_view CameraPresetFor(std::string_view layoutId);

    /// Builds the world under the node, placed by its layout (none leaves it at the origin).
    void Build(const Ref<UserArenaValueObject>& world, const Ref<VoxelsLayoutCatalogItemValueObject>& layout,
               const Ref<Pivot3D>& parent);
    /// Aims the preview's camera and takes the world's fog into the preview. The presets see a world from its
    /// corner at the origin; the preview's world stands centred on the origin, about which the preview turns.
    void SetupCamera(const Ref<RenderToTextureHandler>& target,
                     const Ref<VoxelsLayoutCatalogItemValueObject>& layout) const;
    /// Holds the world's updates for a large world's delay.
    void HoldLargeWorld(std::string_view layoutId);
    void Update(double time, double deltaTime);
    void LateUpdate(double time, double deltaTime);
    Ref<WorldChunkManager> chunkManager() const;
    const Ref<Arena>& arena() const { return mArena; }
    bool held() const { return mHeld; }
    void Dispose();

private:
    Ref<Arena> mArena;
    double mDelay = -1;
    bool mHeld = false;
};

}  // namespace tl
