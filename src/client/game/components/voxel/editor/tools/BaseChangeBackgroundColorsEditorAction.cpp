/*
 * Swaps one whole colour list for another in three places: the scene's default backdrop, the
 * current content record and the item bar's background entry. Executing and undoing share one
 * routine and differ in the list they hand it. The old list is read from the backdrop while the
 * step is being made, so the step must exist before the new colours are shown. The scene is held
 * weakly, and once it is gone the step changes nothing.
 */
#include "client/game/components/voxel/editor/tools/BaseChangeBackgroundColorsEditorAction.h"

#include <utility>

#include "base/ByteArray.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/utils/Utils.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserContentValueObject.h"

namespace tl {

BaseChangeBackgroundColorsEditorAction::BaseChangeBackgroundColorsEditorAction(Ref<EditorToolConfig> config,
                                                                               std::vector<uint32_t> newColors)
    : BaseEditorAction(std::move(config)), mNewColors(std::move(newColors)) {}

void BaseChangeBackgroundColorsEditorAction::Init() {
    BaseEditorAction::Init();
    const Ref<EditorScene> scene = EditorScene::current();
    mScene = scene;
    if (!scene) {
        return;
    }
    mContent = scene->sceneContext()->GetCurrentValueObject();
    // Without a backdrop, or with one that has no colours, the old list stays unset, and undo then
    // passes on that unset value, not an empty list.
    if (scene->pDefaultEditorBackground && scene->pDefaultEditorBackground->colors()) {
        mOldColors = *scene->pDefaultEditorBackground->colors();
    }
}

Ref<BaseEditorAction> BaseChangeBackgroundColorsEditorAction::FromByteArray(ByteArray& bytes) {
    // The prefix counts bytes, not colours. Zero and negative lengths leave here, before the cast
    // to size_t would turn -1 into a huge size.
    const int32_t length = bytes.readInt();
    if (length <= 0) {
        return nullptr;
    }
    bytes.require(static_cast<size_t>(length), "colour list");
    ByteArray list(bytes.readBytes(static_cast<size_t>(length)));
    std::optional<std::vector<uint32_t>> colors = Utils::ColorFromBytearray(&list);
    if (!colors || colors->empty()) {
        return nullptr;
    }
    return New<BaseChangeBackgroundColorsEditorAction>(nullptr, std::move(*colors));
}

void BaseChangeBackgroundColorsEditorAction::apply(const std::optional<std::vector<uint32_t>>& colors) {
    const Ref<EditorScene> scene = mScene.lock();
    if (!scene) {
        return;
    }
    if (scene->pDefaultEditorBackground) {
        scene->pDefaultEditorBackground->setColors(colors);
    }
    if (mContent) {
        mContent->setEditorBackgroundColors(colors);
    }
    if (scene->pItemSelector) {
        if (const Ref<BaseItemSelectorItemData> entry = scene->pItemSelector->GetItemDataByContent(
                ClassOf<Object>::Of<FakeBackgroundColorsCatalogItemValueObject>())) {
            entry->pColors = colors;
        }
    }
}

void BaseChangeBackgroundColorsEditorAction::OnExecute() {
    apply(mNewColors);
    // A co-editor's step changes the colours without this dispatch, and so does an undo.
    if (pOwn) {
        GameAction::CHANGE_EDITOR_BACKGROUND_COLORS->Dispatch();
    }
}

void BaseChangeBackgroundColorsEditorAction::OnUndo() {
    apply(mOldColors);
}

void BaseChangeBackgroundColorsEditorAction::InnerToBytearray(ByteArray& bytes) const {
    // The list goes into a buffer of its own first, because its byte length has to be written
    // ahead of it.
    ByteArray list = Utils::ColorToBytearray(mNewColors);
    bytes.writeInt(static_cast<int32_t>(list.length()));
    bytes.writeBytes(list);
}

void BaseChangeBackgroundColorsEditorAction::OnDispose() {
    mScene = nullptr;
    mContent = nullptr;
}

}  // namespace tl
