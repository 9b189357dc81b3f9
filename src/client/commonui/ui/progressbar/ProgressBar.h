#pragma once

#include "client/commonui/ui/progressbar/BaseProgressBar.h"

namespace tl {

class Image;
class Texture;

/// A progress bar of one texture: the part of the texture up to the ratio shows undistorted and grows with it.
class ProgressBar final : public BaseProgressBar {
public:
    explicit ProgressBar(const Ref<Texture>& texture);

    const Ref<Image>& pImage() const { return mImage; }
    void setColor(uint32_t value) override;
    void setVertexColorValues(const uint32_t (&colors)[4]);
    void Dispose() override;

protected:
    void UpdateView() override;

private:
    Ref<Image> mImage;
};

}  // namespace tl
