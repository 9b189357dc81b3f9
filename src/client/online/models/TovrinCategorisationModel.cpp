/*
 * Answers a sanction error body with NotBuiltYet and stores nothing from it.
 */
#include "client/online/models/TovrinCategorisationModel.h"

#include "base/NotBuiltYet.h"

namespace tl {

void TovrinCategorisationModel::FromRestError(const Value& /*object*/) {
    NotBuiltYet("moderation sanctions");
}

}  // namespace tl
