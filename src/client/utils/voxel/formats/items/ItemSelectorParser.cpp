#include "client/utils/voxel/formats/items/ItemSelectorParser.h"

#include "base/NotBuiltYet.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/game/components/voxel/ChunkManager.h"

namespace tl {

Bytes ItemSelectorParser::ToByteArray(const Ref<Object>& /*gameObject*/, const Ref<ChunkManager>& /*chunkManager*/) {
    NotBuiltYet("the item bar's stored form");
    return {};
}

std::optional<std::vector<Ref<BaseItemSelectorItemData>>> ItemSelectorParser::FromByteArray(const Bytes& /*bytes*/) {
    return std::nullopt;
}

}  // namespace tl
