// The suggested pictures' camera places and their black frame.
#include <gtest/gtest.h>

#include <cmath>

#include "client/game/scenes/editors/ui/EditorSnapshotSuggestionPopup.h"
#include "platform/image/Bitmap.h"

namespace tl {
namespace {

// The camera stands 40 units from the point it looks at, straight along positive z (offset 0, 28,
// 40). Its own angle around that point is therefore zero.
TEST(SnapshotSuggestionsTest, ThePlacesKeepTheCamerasDistanceAndHeightAndTurnToEitherSide) {
    const Vec3 lookAt(10, 2, -4);
    const Vec3 camera(10, 30, 36);
    const auto places = EditorSnapshotSuggestionPopup::SuggestedPlaces(camera, lookAt);
    const double distance = std::hypot(camera.x - lookAt.x, camera.z - lookAt.z);
    for (size_t index = 0; index < places.size(); ++index) {
        SCOPED_TRACE(index);
        const Vec3& place = places[index];
        EXPECT_DOUBLE_EQ(place.y, camera.y);
        EXPECT_NEAR(std::hypot(place.x - lookAt.x, place.z - lookAt.z), distance, 1e-9);
        // Passing x before z measures the angle from positive z, where the camera stands, so the
        // result is the turn itself. A camera placed elsewhere would need its own angle subtracted
        // first.
        const double turn = std::atan2(place.x - lookAt.x, place.z - lookAt.z) * 180 / 3.14159265358979323846;
        EXPECT_NEAR(turn, EditorSnapshotSuggestionPopup::TURNS_DEGREES[index], 1e-9);
    }
}

TEST(SnapshotSuggestionsTest, TheBlackFrameCoversTheEdgesAndLeavesTheMiddle) {
    Bitmap picture(40, 30, false, 0xFFFFFFFFu);
    EditorSnapshotSuggestionPopup::ApplyBlackBorder(picture);
    const int32_t border = EditorSnapshotSuggestionPopup::BLACK_BORDER;
    // Both corners, then the last black column on the left and the first black row at the bottom.
    for (const auto& [x, y] :
         {std::pair{0, 0}, std::pair{39, 29}, std::pair{border - 1, 15}, std::pair{20, 30 - border}}) {
        EXPECT_EQ(picture.getPixel32(x, y), 0xFF000000u) << x << "," << y;
    }
    // The first and last white pixels on the diagonal, one step inside the frame, catch a border
    // drawn too wide.
    for (const auto& [x, y] : {std::pair{border, border}, std::pair{20, 15}, std::pair{39 - border, 29 - border}}) {
        EXPECT_EQ(picture.getPixel32(x, y), 0xFFFFFFFFu) << x << "," << y;
    }
}

}  // namespace
}  // namespace tl
