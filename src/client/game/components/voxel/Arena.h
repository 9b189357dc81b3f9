#pragma once

#include "base/Ref.h"

namespace tl {

class ChunkManager;
class UserArenaValueObject;
class ZozozaVadmCatalogItemValueObject;
class ZozozaVadmsActiveData;

/// The world of a play scene: its chunks, placed items, effects and renderers.
class Arena final : public virtual Object {
public:
    /// The world record that the arena was built from; null for a world without one.
    Ref<UserArenaValueObject> pVo;
    /// The world's voxels; null until the arena is built.
    Ref<ChunkManager> pChunkManager;

    /// The world's uses of a social item.
    Ref<ZozozaVadmsActiveData> GetZozozaVadmsDataRelatedTo(const Ref<ZozozaVadmCatalogItemValueObject>& item,
                                                           bool effects, bool items, bool sameType);
};

}  // namespace tl
