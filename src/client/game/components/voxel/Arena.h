#pragma once

#include "base/Ref.h"

namespace tl {

class ZozozaVadmCatalogItemValueObject;
class ZozozaVadmsActiveData;

/// The world of a play scene: its chunks, placed items, effects and renderers.
class Arena final : public virtual Object {
public:
    /// The world's uses of a social item.
    Ref<ZozozaVadmsActiveData> GetZozozaVadmsDataRelatedTo(const Ref<ZozozaVadmCatalogItemValueObject>& item,
                                                           bool effects, bool items, bool sameType);
};

}  // namespace tl
