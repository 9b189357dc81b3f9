#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "plovettecustom/display/QuadBatch.h"

namespace tl {

class Texture;

/// How a vector primitive is coloured: a colour and alpha, optionally a texture through the texture shader.
class IMaterial : public virtual Object {
public:
    virtual uint32_t color() const = 0;
    virtual void setColor(uint32_t value) = 0;
    virtual double alpha() const = 0;
    virtual void setAlpha(double value) = 0;
    virtual std::vector<Ref<Texture>>& textures() = 0;
    virtual const Ref<Object>& fragmentShader() const = 0;
    virtual void setFragmentShader(const Ref<Object>& shader) = 0;
};

/// The shader choice that samples a material's texture 0 at the primitive's texture coordinates.
class TextureFragmentShader final : public virtual Object {};

/// A material of its own colour and alpha; with the texture shader it also shows its first texture.
class StandardMaterial final : public IMaterial {
public:
    uint32_t color() const override { return mColor; }
    void setColor(uint32_t value) override { mColor = value; }
    double alpha() const override { return mAlpha; }
    void setAlpha(double value) override { mAlpha = value; }
    std::vector<Ref<Texture>>& textures() override { return mTextures; }
    const Ref<Object>& fragmentShader() const override { return mFragmentShader; }
    void setFragmentShader(const Ref<Object>& shader) override { mFragmentShader = shader; }

private:
    uint32_t mColor = 0xFFFFFF;
    double mAlpha = 1;
    std::vector<Ref<Texture>> mTextures;
    Ref<Object> mFragmentShader;
};

/// The base of the vector primitives: a triangle list in its own coordinates with a material, drawn as a batch in
/// which each triangle takes one quad (its last corner repeated) and each band one quad.
class Graphic : public QuadBatch {
public:
    Graphic();

    const Ref<IMaterial>& material() const { return mMaterial; }
    void setMaterial(const Ref<IMaterial>& material);
    /// Maps the primitive's texture coordinates (see `texCoordsOf`) to the texture's 0..1.
    const std::optional<Matrix>& uvMatrix() const { return mUvMatrix; }
    void setUvMatrix(const std::optional<Matrix>& matrix);
    bool precisionHitTest = false;
    double precisionHitTestDistance = 0;

    void render(RenderSupport& support, double parentAlpha) override;
    bool batchAsLeaf(RenderSupport& support, double parentAlpha) override;
    Rectangle getBounds(DisplayObject* targetSpace) override;
    Ref<DisplayObject> hitTest(const Point& localPoint, bool forTouch = false) override;
    /// Rebuilds the batch when the shape or the material changed.
    void validate();

protected:
    /// Fills the triangles (three points each) and the bands (four points each) of the shape.
    virtual void buildGeometry(std::vector<Point>& triangles, std::vector<Point>& bands) = 0;
    /// The point in the space that the UV matrix maps: the shape's own coordinates here.
    virtual Point texCoordsOf(const Point& point) const { return point; }
    void invalidate() { mGeometryValid = false; }

private:
    void addQuadOf(const Point (&corners)[4]);
    bool nearShape(const Point& point) const;

    Ref<IMaterial> mMaterial;
    std::optional<Matrix> mUvMatrix;
    bool mGeometryValid = false;
    std::vector<Point> mTriangles;
    std::vector<Point> mBands;
};

}  // namespace tl
