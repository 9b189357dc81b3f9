/*
 * Fixes what VertexData stores in rawData and what its colour, alpha, bounds and clone methods
 * give back. Several tests run in two forms: straight, where colour channels are stored as given,
 * and premultiplied, where they are stored times alpha and divided by it again on reading. That
 * division is why the premultiplied form keeps alpha at MIN_ALPHA or above.
 */
#include <gtest/gtest.h>

#include "plovettecustom/errors/PlovetteErrors.h"
#include "plovettecustom/utils/VertexData.h"

namespace tl {
namespace {

TEST(VertexDataTest, AlphaIsClampedOnColourWritesInBothForms) {
    for (bool premultiplied : {false, true}) {
        Ref<VertexData> data = New<VertexData>(1, premultiplied);
        data->setColorAndAlpha(0, 0x808080, 0);
        EXPECT_DOUBLE_EQ(data->getAlpha(0), VertexData::MIN_ALPHA) << premultiplied;
        data->setColorAndAlpha(0, 0x808080, 2);
        EXPECT_DOUBLE_EQ(data->getAlpha(0), 1) << premultiplied;
    }
    Ref<VertexData> straight = New<VertexData>(1, false);
    // In the straight form setAlpha writes the value as it comes, even below zero; only
    // setColorAndAlpha clamps here.
    straight->setAlpha(0, -0.5);
    EXPECT_DOUBLE_EQ(straight->getAlpha(0), -0.5);
    Ref<VertexData> premultiplied = New<VertexData>(1, true);
    premultiplied->setColor(0, 0x336699);
    premultiplied->setAlpha(0, -0.5);
    EXPECT_DOUBLE_EQ(premultiplied->getAlpha(0), VertexData::MIN_ALPHA);
    // The colour survives because alpha stopped at MIN_ALPHA; at zero every stored channel would
    // be zero too.
    EXPECT_EQ(premultiplied->getColor(0), 0x336699U);
}

TEST(VertexDataTest, PremultipliedColoursStoreTheProductAndReadBackPlain) {
    Ref<VertexData> data = New<VertexData>(1, true);
    data->setColorAndAlpha(0, 0x808080, 0.5);
    // 0x80 is 128, so the stored red is 128 / 255 * 0.5, about 0.251; dividing by 0.5 on reading
    // gives 128 back.
    EXPECT_DOUBLE_EQ(data->rawData[VertexData::COLOR_OFFSET], 128.0 / 255 * 0.5);
    EXPECT_EQ(data->getColor(0), 0x808080U);
    EXPECT_DOUBLE_EQ(data->getAlpha(0), 0.5);
}

TEST(VertexDataTest, ColoursSurviveRepeatedReadsAndWritesWithoutDarkening) {
    // Reading a colour and writing it back, as fades do each frame, must not lose a step in any channel.
    for (bool premultiplied : {false, true}) {
        Ref<VertexData> data = New<VertexData>(1, premultiplied);
        data->setColorAndAlpha(0, 0x359EF8, 0.3);
        for (int round = 0; round < 50; ++round) {
            // Alpha cycles from 0.3 to 0.9, so premultiplied channels are rescaled each round. A
            // read that cut fractions off instead of rounding could turn 52.999 into 52 and darken
            // step by step.
            data->setAlpha(0, 0.3 + (round % 7) * 0.1);
            data->setColor(0, data->getColor(0));
        }
        EXPECT_EQ(data->getColor(0), 0x359EF8U) << premultiplied;
    }
}

TEST(VertexDataTest, ScalingAlphaToZeroKeepsPremultipliedColoursReadable) {
    Ref<VertexData> premultiplied = New<VertexData>(1, true);
    premultiplied->setColor(0, 0xFF0000);
    // The second argument is a factor, so 1 * 0 would give zero; the premultiplied form stops at
    // MIN_ALPHA, the straight one below reaches 0.
    premultiplied->scaleAlpha(0, 0);
    EXPECT_DOUBLE_EQ(premultiplied->getAlpha(0), VertexData::MIN_ALPHA);
    EXPECT_EQ(premultiplied->getColor(0), 0xFF0000U);
    Ref<VertexData> straight = New<VertexData>(1, false);
    straight->scaleAlpha(0, 0);
    EXPECT_DOUBLE_EQ(straight->getAlpha(0), 0);
}

TEST(VertexDataTest, GrowingAddsOpaqueBlackVerticesEvenAfterAShrink) {
    Ref<VertexData> data = New<VertexData>(6);
    data->setPosition(5, 9, 9);
    data->setColorAndAlpha(5, 0xFFFFFF, 0.2);
    // Shrinking must really drop vertex 5, or its old position and colour would return on growing.
    data->setNumVertices(4);
    data->setNumVertices(6);
    // Eight numbers a vertex: 6 * 8 = 48.
    EXPECT_EQ(data->rawData.size(), 48U);
    EXPECT_DOUBLE_EQ(data->getPosition(5).x, 0);
    EXPECT_EQ(data->getColor(5), 0U);
    EXPECT_DOUBLE_EQ(data->getAlpha(5), 1);
}

TEST(VertexDataTest, BoundsOfEmptyRangesSitAtTheTransformedOrigin) {
    Ref<VertexData> data = New<VertexData>(0);
    EXPECT_EQ(data->getBounds(), (Rectangle{0, 0, 0, 0}));
    Matrix translation;
    translation.tx = 5;
    translation.ty = 7;
    EXPECT_EQ(data->getBounds(&translation), (Rectangle{5, 7, 0, 0}));
    Ref<VertexData> two = New<VertexData>(2);
    two->setPosition(0, -1, 2);
    two->setPosition(1, 3, -4);
    // The points span (-1, -4) to (3, 2), so 4 x 6; the translation moves the corner to (4, 3).
    EXPECT_EQ(two->getBounds(&translation), (Rectangle{4, 3, 4, 6}));
    EXPECT_THROW(two->getBoundsProjected(nullptr, nullptr), ArgumentError);
}

TEST(VertexDataTest, ClonesTakeTheirRangeAndPremultipliedFormConvertsOnlyWhenAsked) {
    Ref<VertexData> data = New<VertexData>(6, false);
    for (int32_t vertex = 0; vertex < 6; ++vertex) {
        data->setPosition(vertex, vertex, 0);
    }
    EXPECT_EQ(data->clone(2, 2)->numVertices(), 2);
    // Vertex 1 of the copy is vertex 3 of the source, whose x is 3.
    EXPECT_DOUBLE_EQ(data->clone(2, 2)->getPosition(1).x, 3);
    // Only vertices 4 and 5 remain, so the count of 10 is cut to 2.
    EXPECT_EQ(data->clone(4, 10)->numVertices(), 2);

    data->setColorAndAlpha(0, 0xFFFFFF, 0.5);
    data->setPremultipliedAlpha(true, false);
    EXPECT_DOUBLE_EQ(data->rawData[VertexData::COLOR_OFFSET], 1);
    // The flag goes back without conversion first, so that the next call is a real change of form
    // and multiplies 1 by 0.5.
    data->setPremultipliedAlpha(false, false);
    data->setPremultipliedAlpha(true);
    EXPECT_DOUBLE_EQ(data->rawData[VertexData::COLOR_OFFSET], 0.5);
}

TEST(VertexDataTest, TintedFollowsTheLastColourWritten) {
    Ref<VertexData> data = New<VertexData>(4);
    data->setColor(2, 0xFF0000);
    EXPECT_TRUE(data->tinted());
    data->setUniformColor(0xFFFFFF);
    EXPECT_FALSE(data->tinted());
    // A lower alpha alone leaves the flag as the last colour write set it.
    data->setAlpha(1, 0.5);
    EXPECT_FALSE(data->tinted());
}

TEST(VertexDataTest, DescribesItsVertices) {
    Ref<VertexData> data = New<VertexData>(1);
    data->setPosition(0, 1, 2);
    data->setColor(0, 0xFFFFFF);
    data->setTexCoords(0, 0, 1);
    // The alpha of 1.00 was never set; it is a new vertex's default.
    EXPECT_EQ(data->toString(), "[VertexData \n  [Vertex 0: x=1.0, y=2.0, rgb=ffffff, a=1.00, u=0.0000, v=1.0000]\n]");
}

}  // namespace
}  // namespace tl
