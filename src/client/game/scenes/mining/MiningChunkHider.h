#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

/// Which chunk rows of the mine are shown: everything from the top down to the deepest row uncovered.
class MiningChunkHider final : public virtual Object {
public:
    /// The chunk row below which the mine starts hidden.
    static constexpr int32_t TOP_HIDDEN_ROW = 6;

    /// Shows the rows down to the depth mined, in whole chunk rows.
    void Reset(int32_t deepestChunkRowsMined);
    /// A row that a player reached uncovers the row below it.
    void VisitChunkY(int32_t row);

    int32_t pDeepestVisible = TOP_HIDDEN_ROW;
};

}  // namespace tl
