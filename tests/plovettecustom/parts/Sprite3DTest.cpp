/*
 * Checks a sprite that can turn in three dimensions, first by its matrices alone and then by drawn
 * pixels and hit tests. While the sprite is flat its 2D matrix carries the whole transform; once
 * it leaves the plane that matrix reads as identity and the 3D one takes over. The matrix test
 * needs no layer, while the pixel test draws a frame before it samples colours and hits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/Errors.h"

#include "plovettecustom/Display2DFixture.h"
#include "plovettecustom/display/Quad.h"
#include "plovettecustom/display/Sprite3D.h"

namespace tl::test {
namespace {

TEST(Sprite3DTest, FlatnessAnglesAndMatrices) {
    Ref<Sprite3D> sprite = New<Sprite3D>();
    EXPECT_TRUE(sprite->isFlat());
    EXPECT_TRUE(sprite->is3D());
    EXPECT_EQ(sprite->transformationMatrix(), Matrix());
    // Angles are brought into the range from -pi to pi: 2 pi + 0.5 becomes 0.5, and 4 becomes
    // about -2.28.
    sprite->setRotationX(2 * std::numbers::pi + 0.5);
    EXPECT_NEAR(sprite->rotationX(), 0.5, 1e-12);
    sprite->setRotationX(4);
    EXPECT_NEAR(sprite->rotationX(), 4 - 2 * std::numbers::pi, 1e-12);
    sprite->setRotationX(0);
    // Flatness has a tolerance: a z of 0.000005 still counts as flat, 0.00001 no longer does.
    sprite->setZ(0.000005);
    EXPECT_TRUE(sprite->isFlat());
    sprite->setZ(0.00001);
    EXPECT_FALSE(sprite->isFlat());
    sprite->setZ(0);

    // A flat sprite's 2D matrix is the x-y part of its 3D one; z scale alone keeps it flat.
    sprite->setScaleZ(2);
    sprite->setX(10);
    sprite->setRotation(std::numbers::pi / 2);
    EXPECT_TRUE(sprite->isFlat());
    const Matrix& flat = sprite->transformationMatrix();
    EXPECT_NEAR(flat.a, 0, 1e-12);
    EXPECT_NEAR(flat.b, 1, 1e-12);
    EXPECT_NEAR(flat.c, -1, 1e-12);
    EXPECT_EQ(flat.tx, 10);

    sprite->setScaleX(0);
    sprite->setRotationY(0.5);
    // Out of the plane the 2D matrix is identity, although x is still 10. In the 3D matrix a zero
    // scale is replaced by 0.00001.
    EXPECT_EQ(sprite->transformationMatrix(), Matrix());
    EXPECT_NEAR(sprite->transformationMatrix3D().at(0, 0), 0.00001 * std::cos(0.5) * std::cos(std::numbers::pi / 2),
                1e-12);
    // Assigning a 2D matrix drops the rotation about y, so the sprite is flat again.
    sprite->setTransformationMatrix(Matrix{});
    EXPECT_TRUE(sprite->isFlat());
    EXPECT_EQ(sprite->rotationY(), 0);
    EXPECT_THROW(sprite->setSkewX(0.1), ProgramError);
}

class Sprite3DPixelTest : public Display2DFixture {};

// The pivot lies on the seam between the quads, so the turn keeps the seam near x = 64 and one
// sample on each side tells them apart. Flat, the pair would span x from 32 to 96, which takes in
// the background samples at 34 and 94.
TEST_F(Sprite3DPixelTest, ATiltedSpriteDrawsAndHitsThroughThePerspective) {
    Ref<Sprite3D> tilted = New<Sprite3D>();
    Ref<Quad> left = New<Quad>(32, 40, 0xFF0000);
    Ref<Quad> right = New<Quad>(32, 40, 0x00FF00);
    right->setX(32);
    tilted->addChild(left);
    tilted->addChild(right);
    tilted->setPivotX(32);
    tilted->setPivotY(20);
    tilted->setX(64);
    tilted->setY(48);
    tilted->setRotationY(0.8);
    root->addChild(tilted);
    frame();
    save("display2d-sprite3d");
    EXPECT_EQ(pixel(60, 48), 0xFF0000FFU);
    EXPECT_EQ(pixel(68, 48), 0x00FF00FFU);
    // Tilted, the content is narrower than 64 pixels on the screen.
    EXPECT_EQ(pixel(34, 48), 0x000000FFU);
    EXPECT_EQ(pixel(94, 48), 0x000000FFU);

    EXPECT_EQ(layer->stage()->hitTest({60, 48}), left);
    EXPECT_EQ(layer->stage()->hitTest({68, 48}), right);
    // A hit test that ignored the tilt would find the left quad here.
    EXPECT_NE(layer->stage()->hitTest({34, 48}), left);
}

}  // namespace
}  // namespace tl::test
