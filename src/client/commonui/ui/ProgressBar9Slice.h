#pragma once

#include <cstdint>

#include "base/GenericPool.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

class Scale9Image;

/// A progress bar drawn with a nine-slice image that grows with its ratio, at once: horizontal, never narrower than
/// its two end columns and its middle, and with its round right end shown only when full.
class ProgressBar9Slice final : public Sprite, public IDisposable {
public:
    ProgressBar9Slice(const Ref<Scale9Image>& image, int32_t maxWidth, int32_t maxHeight);

    double ratio() const { return mRatio; }
    /// Clamped to 0..1 and shown at once.
    void setRatio(double value);
    void Reset() { setRatio(0); }
    void setIsRound(bool value);
    const Ref<Scale9Image>& pImage() const { return mImage; }
    void Dispose() override;

private:
    void UpdateView();

    Ref<Scale9Image> mImage;
    int32_t mMaxWidth = 0;
    int32_t mMaxHeight = 0;
    double mMinWidth = 0;
    double mRatio = 0;
    bool mIsRound = true;
    bool mDisposed = false;
};

}  // namespace tl
