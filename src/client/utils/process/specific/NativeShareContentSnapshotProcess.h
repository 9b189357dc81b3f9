#pragma once

#include <string>

#include "base/Ref.h"

namespace tl {

class Bitmap;
class SnapshotLoaderInstance;
class UserContentValueObject;

/// Shares a picture of a creation outside the game: its stored snapshot when it loads, else the picture the caller
/// has, or at once that picture when asked to share directly. Made, it starts; it holds itself through its
/// loader's callbacks until it has shared.
class NativeShareContentSnapshotProcess final : public virtual Object {
public:
    static constexpr const char* SHARE_TEXT = "KT_SHARE_AUTO_MESSAGE";
    static constexpr const char* LOADING_TEXT = "KT_LOADING_SHARING_CONTENT";

    NativeShareContentSnapshotProcess(Ref<UserContentValueObject> content, Ref<Bitmap> fallbackBitmapdata,
                                      bool shareDirectly);
    void OnConstructed() override;

private:
    void onLoaded(const Ref<SnapshotLoaderInstance>& loader);
    void onFailed(const Ref<SnapshotLoaderInstance>& loader);

    Ref<UserContentValueObject> mContent;
    Ref<Bitmap> mFallback;
    bool mShareDirectly;
    Ref<SnapshotLoaderInstance> mLoader;
};

}  // namespace tl
