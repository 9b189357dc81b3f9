#pragma once

#include "client/commonui/ui/inputtext/NativeText.h"

namespace tl {

/// The entry of the browser edition: the page's own text field in input mode over the 2D layer. Unlike the
/// native field it is exactly as large as it is told, is not kept inside the platform's limits and draws its own
/// one-pixel border on request.
class DesktopNativeText final : public NativeText {
public:
    explicit DesktopNativeText(uint32_t numberOfLines = 1);

    void setBorder(bool value) override;
    void setHeight(double value) override;
    void layOut() override;

private:
    bool mBorder = false;
};

}  // namespace tl
