#pragma once

#include <cstdint>

#include "client/commonui/ui/progressbar/BaseProgressBar.h"

namespace tl {

class Scale9Image;

/// A progress bar drawn with a nine-slice image that grows with its ratio: never shorter than its two end columns
/// and its middle, hidden at 0, and with its round end shown only when full.
class ProgressBar9Slice final : public BaseProgressBar {
public:
    ProgressBar9Slice(const Ref<Scale9Image>& image, int32_t maxWidth, int32_t maxHeight);

    const Ref<Scale9Image>& pImage() const { return mImage; }
    /// With round ends (the default) the right column shows only when the bar is full; without, always.
    void setIsRound(bool value);
    bool isRound() const { return mIsRound; }
    void setColor(uint32_t value) override;
    void setVertexColorValues(const uint32_t (&colors)[4]);
    void setVertexAlphaValues(const double (&alphas)[4]);
    void Dispose() override;

protected:
    void UpdateView() override;

private:
    Ref<Scale9Image> mImage;
    int32_t mMaxWidth = 0;
    int32_t mMaxHeight = 0;
    double mMinWidth = 0;
    double mMinHeight = 0;
    bool mIsRound = true;
};

}  // namespace tl
