#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/GenericPool.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

namespace tl {

class DynamicImage;
class DynamicTextfield;

/// One row of a reward fly-up: "+" and the running amount beside the icon of what was gained. Built from two fixed
/// layout objects rather than a layout resource, so that a row is ready the moment the pool hands it out.
class CurrencySpawnRenderer final : public DynamicSprite, public IPoolable {
public:
    /// The row's forced size, in stage pixels whatever the screen's scale.
    static constexpr double ROW_WIDTH = 150;
    static constexpr double ROW_HEIGHT = 50;

    void OnConstructed() override;

    /// Loads the icon and adds the amount.
    void SetViewData(const std::string& viewId, int32_t amount);
    /// Adds to the running amount and rewrites the label.
    void AddAmount(int32_t amount);

    int32_t amount() const { return mAmount; }
    const Ref<DynamicTextfield>& label() const { return mLabel; }
    const Ref<DynamicImage>& icon() const { return mIcon; }

    void initialize() override;
    void release() override;
    std::string_view getClass() const override { return "CurrencySpawnRenderer"; }

protected:
    void OnDispose() override;

private:
    static Value RowDocument();

    Ref<DynamicTextfield> mLabel;
    Ref<DynamicImage> mIcon;
    int32_t mAmount = 0;
};

}  // namespace tl
