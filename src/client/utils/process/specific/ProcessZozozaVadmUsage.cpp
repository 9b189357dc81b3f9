#include "client/utils/process/specific/ProcessZozozaVadmUsage.h"

#include "base/NotBuiltYet.h"

namespace tl {

ProcessZozozaVadmUsage::ProcessZozozaVadmUsage(Ref<ZozozaVadmCatalogItemValueObject> item) {
    NotBuiltYet("social item usage");
}

}  // namespace tl
