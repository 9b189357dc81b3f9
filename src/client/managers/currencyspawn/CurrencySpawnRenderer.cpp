/*
 * Builds a row's label and icon once, when the row is constructed, and empties and refills them
 * each time the row is reused. `SetViewData` gives the row its icon and first amount, and
 * `AddAmount` raises the total from there.
 */
#include "client/managers/currencyspawn/CurrencySpawnRenderer.h"

#include <string>

#include "client/commonui/jsonsprite/plovette/DynamicTextfield.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"

namespace tl {

namespace {
constexpr const char* LABEL_NAME = "message_text";
constexpr const char* ICON_NAME = "icon";
}  // namespace

// The label and the icon as layout objects, so that the layout kit scales their lengths to the screen.
Value CurrencySpawnRenderer::RowDocument() {
    // Right-aligned in a width of 100, the text ends where the icon begins at x 100; the icon's 50
    // brings the row to the 150 of `ROW_WIDTH`.
    Value label = Value::MakeMap({{"name", LABEL_NAME},
                                  {"type", "textfield"},
                                  {"width", 100},
                                  {"height", 50},
                                  {"hAlign", "right"},
                                  {"autoScale", "true"},
                                  {"y", 0},
                                  {"color", "0xFFFFFF"},
                                  {"fontSize", 36}});
    Value icon = Value::MakeMap(
        {{"name", ICON_NAME}, {"type", "image"}, {"x", 100}, {"y", 10}, {"forceWidth", 50}, {"forceHeight", 50}});
    return Value::MakeMap({{"children", Value::MakeList({label, icon})}});
}

void CurrencySpawnRenderer::OnConstructed() {
    DynamicSprite::OnConstructed();
    Generate(RowDocument());
    mCreated = true;
    // The lookups go by the names in the document, so they have to follow `Generate`.
    mLabel = GetComponentByName<DynamicTextfield>(LABEL_NAME);
    mIcon = GetComponentByName<DynamicImage>(ICON_NAME);
    setForceWidth(ROW_WIDTH);
    setForceHeight(ROW_HEIGHT);
    touchable = false;
}

void CurrencySpawnRenderer::SetViewData(const std::string& viewId, int32_t amount) {
    if (mIcon) {
        mIcon->Load(viewId);
    }
    AddAmount(amount);
}

void CurrencySpawnRenderer::AddAmount(int32_t amount) {
    // The label shows the total, not the last gain: 5 and then 7 read "+5" and then "+12".
    mAmount += amount;
    if (mLabel) {
        mLabel->setText("+" + std::to_string(mAmount));
    }
}

void CurrencySpawnRenderer::initialize() {
    // Without this a reused row that ended at 12 would show "+17" for a new gain of 5.
    mAmount = 0;
}

void CurrencySpawnRenderer::release() {
    removeFromParent();
    if (mIcon) {
        mIcon->Clean();
    }
    if (mLabel) {
        mLabel->setText("");
    }
    setY(0);
}

void CurrencySpawnRenderer::OnDispose() {
    // From here on `SetViewData` and `AddAmount` only count, as both test these references for
    // null.
    mLabel = nullptr;
    mIcon = nullptr;
    DynamicSprite::OnDispose();
}

}  // namespace tl
