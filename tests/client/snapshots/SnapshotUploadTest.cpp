// What an uploaded picture is sent as: its format by the kind of creation, and its size when it is to be reduced.
#include <gtest/gtest.h>

#include <string>

#include "client/online/services/SnapshotService.h"
#include "client/utils/Utils.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "platform/image/Bitmap.h"

namespace tl {
namespace {

TEST(SnapshotUploadTest, RobotsWorldsAndHomesAreSentAsJpegAndEveryOtherKindAsPng) {
    struct Case {
        Ref<UserContentValueObject> content;
        std::string format;
    };
    const Case cases[] = {
        {New<UserVehicleValueObject>(), "jpg"}, {New<UserArenaValueObject>(), "jpg"},
        {New<UserHomeValueObject>(), "jpg"},    {New<UserBlockPaintingValueObject>(), "png"},
        {New<UserPrefabValueObject>(), "png"},  {New<UserPetValueObject>(), "png"},
    };
    for (const Case& c : cases) {
        // The format follows from the type of the value object alone: each one is newly made, with
        // no field filled in.
        EXPECT_EQ(SnapshotService::GetExtensionByContent(c.content), c.format) << c.format;
    }
}

TEST(SnapshotUploadTest, AReducedPictureFitsWithinTwoHundredPixelsAndASmallerOneStaysAsItIs) {
    struct Case {
        int32_t width;
        int32_t height;
        int32_t reducedWidth;
        int32_t reducedHeight;
    };
    // The longer edge sets the scale for both. 400 x 300 is halved by its width to 200 x 150, and
    // 100 x 500 is scaled by 200 / 500 = 0.4 to 40 x 200. 150 x 100 already fits and must not be
    // enlarged to the limit.
    for (const Case& c : {Case{400, 300, 200, 150}, Case{150, 100, 150, 100}, Case{100, 500, 40, 200}}) {
        // The pixels do not matter here, since only the sizes are compared.
        const Ref<Bitmap> picture = New<Bitmap>(c.width, c.height, true, 0);
        const Ref<Bitmap> reduced = Utils::GetReducedSnapshot(picture);
        EXPECT_EQ(reduced->width(), c.reducedWidth) << c.width << " x " << c.height;
        EXPECT_EQ(reduced->height(), c.reducedHeight) << c.width << " x " << c.height;
    }
}

}  // namespace
}  // namespace tl
