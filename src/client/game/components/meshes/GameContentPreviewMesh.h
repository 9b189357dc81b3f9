#pragma once

#include <cstdint>

#include "client/game/components/meshes/ColorizableMesh.h"

namespace tl {

class BaseCatalogItemValueObject;

/// The small 3D model of a catalogue item that the lobby's displays stand on their pedestals: the item's own
/// model, in the item's default colours.
class GameContentPreviewMesh final : public ColorizableMesh {
public:
    static constexpr std::string_view NODE_NAME = "game_content_preview_mesh";

    GameContentPreviewMesh(const Ref<BaseCatalogItemValueObject>& item, int32_t layer);
    void OnConstructed() override;

    const Ref<BaseCatalogItemValueObject>& item() const { return mItem; }

protected:
    void OnMeshLoaded() override;
    void OnDispose() override;

private:
    Ref<BaseCatalogItemValueObject> mItem;
};

}  // namespace tl
