#pragma once

#include "base/Bytes.h"
#include "base/Ref.h"

namespace tl {

class Arena;

/// The writer of the current version of mining layer files.
class IMiningLayerExporter : public virtual Object {
public:
    /// The layer file of an arena: its cells and its placed items.
    virtual Bytes ExportMiningLayer(const Arena& arena) = 0;
};

}  // namespace tl
