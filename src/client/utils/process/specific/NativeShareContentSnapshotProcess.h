#pragma once

#include "base/Ref.h"

namespace tl {

class Bitmap;
class UserContentValueObject;

/// Shares a picture of a creation outside the game: its stored snapshot when it loads, else the picture that the
/// caller already has.
class NativeShareContentSnapshotProcess final : public virtual Object {
public:
    NativeShareContentSnapshotProcess(Ref<UserContentValueObject> content, Ref<Bitmap> fallbackPicture,
                                      bool shareDirectly);
};

}  // namespace tl
