#include "client/utils/process/specific/NativeShareContentSnapshotProcess.h"

#include "base/NotBuiltYet.h"

namespace tl {

NativeShareContentSnapshotProcess::NativeShareContentSnapshotProcess(Ref<UserContentValueObject>, Ref<Bitmap>, bool) {
    NotBuiltYet("NativeShareContentSnapshotProcess");
}

}  // namespace tl
