/*
 * Loads the model that a catalogue item names for its 3D preview as soon as the node is
 * constructed, then applies the item's default colours once the mesh has arrived.
 */
#include "client/game/components/meshes/GameContentPreviewMesh.h"

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

GameContentPreviewMesh::GameContentPreviewMesh(const Ref<BaseCatalogItemValueObject>& item, int32_t layer)
    : ColorizableMesh(NODE_NAME, layer), mItem(item) {}

void GameContentPreviewMesh::OnConstructed() {
    ColorizableMesh::OnConstructed();
    const std::string model = mItem ? mItem->Get3DPreviewViewId() : std::string();
    // Neither a null item nor an empty id starts a load.
    if (!model.empty()) {
        Load(model);
    }
}

void GameContentPreviewMesh::OnMeshLoaded() {
    ColorizableMesh::OnMeshLoaded();
    if (mItem) {
        setColors(mItem->DefaultColors());
    }
}

void GameContentPreviewMesh::OnDispose() {
    mItem = nullptr;
    ColorizableMesh::OnDispose();
}

}  // namespace tl
