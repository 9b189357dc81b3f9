/*
 * Draws a bar background out of two quads, a gradient body and a thin foot over its lower edge.
 * OnConstructed builds both, then SetVip picks a colour list, Paint spreads it over the body's
 * corners, and the foot takes its colour from the result or from a list of its own. Later calls of
 * SetVip repaint the same quads.
 */
#include "client/commonui/hud/activitybar/ActivityBarBackground.h"

#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "plovettecustom/display/Quad.h"

namespace tl {

namespace {

constexpr int32_t TOP_LEFT = 0;
constexpr int32_t TOP_RIGHT = 1;
constexpr int32_t BOTTOM_LEFT = 2;
constexpr int32_t BOTTOM_RIGHT = 3;
/// How much darker the foot line is than the bar's lower colour, as a share kept of each channel.
constexpr uint32_t FOOT_SHADE_PERCENT = 75;

uint32_t Darker(uint32_t colour) {
    // Multiplies before dividing, since 75 / 100 alone is 0 in integers. Each channel rounds down:
    // 0x3A8FD9 gives 43, 107 and 162, so 0x2B6BA2.
    const uint32_t red = ((colour >> 16) & 0xFF) * FOOT_SHADE_PERCENT / 100;
    const uint32_t green = ((colour >> 8) & 0xFF) * FOOT_SHADE_PERCENT / 100;
    const uint32_t blue = (colour & 0xFF) * FOOT_SHADE_PERCENT / 100;
    return (red << 16) | (green << 8) | blue;
}

}  // namespace

ActivityBarBackground::ActivityBarBackground(double width, double height) : mWidth(width), mHeight(height) {}

void ActivityBarBackground::OnConstructed() {
    Sprite::OnConstructed();
    name = "activity_bar_background";
    touchable = false;
    mBody = New<Quad>(mWidth, mHeight);
    mBody->tinted = true;
    addChild(mBody);
    mFoot = New<Quad>(mWidth, FOOT_HEIGHT);
    mFoot->setY(mHeight - FOOT_HEIGHT);
    addChild(mFoot);
    // Comes last because it paints both quads.
    SetVip(false);
}

void ActivityBarBackground::Paint(const Ref<Quad>& quad, const std::vector<uint32_t>& colours, uint32_t top,
                                  uint32_t bottom) {
    // A list with one colour sets the top only, and the lower edge takes the fallback; colours
    // past the second are not read.
    const uint32_t upper = colours.empty() ? top : colours.front();
    const uint32_t lower = colours.size() < 2 ? bottom : colours[1];
    quad->setVertexColor(TOP_LEFT, upper);
    quad->setVertexColor(TOP_RIGHT, upper);
    quad->setVertexColor(BOTTOM_LEFT, lower);
    quad->setVertexColor(BOTTOM_RIGHT, lower);
}

void ActivityBarBackground::SetVip(bool vip) {
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    // Static, so that the reference below stays valid; being empty, it makes Paint use both
    // fallbacks.
    static const std::vector<uint32_t> none;
    const std::vector<uint32_t>& colours =
        !parameters ? none : (vip ? parameters->pActivityBarColorsVip : parameters->pActivityBarColors);
    Paint(mBody, colours, FALLBACK_TOP, FALLBACK_BOTTOM);
    // Read back from the quad so that the foot also matches a fallback colour.
    const uint32_t lower = mBody->getVertexColor(BOTTOM_LEFT);
    const bool vipFoot = vip && parameters && !parameters->pActivityBarColorsVipBottom.empty();
    mFoot->setColor(vipFoot ? parameters->pActivityBarColorsVipBottom.front() : Darker(lower));
}

}  // namespace tl
