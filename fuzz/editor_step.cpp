// Feeds arbitrary bytes to the reader of co-editors' edit steps. Whatever it accepts must write back the same
// bytes, and every step it makes names a cell of the world.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/Json.h"
#include "client/game/components/voxel/editor/tools/BaseEditorAction.h"
#include "client/game/components/voxel/editor/tools/EditorActionReader.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool blocksLoaded = [] {
        std::ifstream in("content/catalogues/gameBlocks.json");
        std::stringstream text;
        text << in.rdbuf();
        if (tl::Result<tl::Value> blocks = tl::ParseJson(text.str())) {
            tl::CatalogsModel::pGameBlocksCatalog->LoadFromObject(blocks.value(), std::nullopt);
        }
        return true;
    }();
    (void)blocksLoaded;
    const tl::EditorActionReadContext world{48, 32, 48};
    const tl::Bytes bytes(data, data + size);
    tl::EditorActionHeader header;
    const tl::Ref<tl::BaseEditorAction> step = tl::EditorActionReader::Read(bytes, world, 1, &header);
    if (!step) {
        return 0;
    }
    tl::BaseEditorAction::pLocalOrder = header.localOrder;
    if (!tl::GameModels::pUser) {
        tl::GameModels::Create();
    }
    tl::GameModels::pUser->ActorId = header.actorId;
    const std::optional<tl::Bytes> again = step->toByteArray();
    if (!again || !world.IsCell(step->pGridX, step->pGridY, step->pGridZ)) {
        std::abort();
    }
    // Cells and blocks are written as read; a colour list may be compressed otherwise than it came.
    const bool plain =
        header.type == tl::BaseEditorAction::TYPE_VOXEL_ADD || header.type == tl::BaseEditorAction::TYPE_VOXEL_REMOVE;
    if (plain && (again->size() > bytes.size() || !std::equal(again->begin(), again->end(), bytes.begin()))) {
        std::abort();
    }
    step->Dispose();
    return 0;
}
