#pragma once

#include "client/utils/process/ProcessQueue.h"

namespace tl {

class ZozozaVadmCatalogItemValueObject;

/// The use of a social item: its usage steps, then the placement sent to the server. It starts itself.
class ProcessZozozaVadmUsage final : public ProcessQueue {
public:
    explicit ProcessZozozaVadmUsage(Ref<ZozozaVadmCatalogItemValueObject> item);
};

}  // namespace tl
