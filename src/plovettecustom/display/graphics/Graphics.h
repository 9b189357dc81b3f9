#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "plovettecustom/display/DisplayObjectContainer.h"

namespace tl {

class Fill;
class Graphic;
class IMaterial;
class Stroke;
class Texture;

/// A pen that draws vector shapes into a container: every fill, outline and shape becomes a child primitive with
/// a material of colour, alpha and optionally a texture.
class Graphics : public virtual Object {
public:
    static constexpr double BEZIER_ERROR = 0.75;
    static constexpr double NONE = std::numeric_limits<double>::quiet_NaN();

    explicit Graphics(DisplayObjectContainer& container);

    /// Removes and disposes every child of the container, then turns both styles off.
    virtual void clear();
    virtual void dispose();
    virtual void beginFill(uint32_t color, double alpha = 1);
    virtual void beginTextureFill(const Ref<Texture>& texture, std::optional<Matrix> uvMatrix = std::nullopt,
                                  uint32_t color = 0xFFFFFF, double alpha = 1);
    virtual void beginMaterialFill(const Ref<IMaterial>& material, std::optional<Matrix> uvMatrix = std::nullopt);
    virtual void endFill();
    /// Lines are on exactly when the thickness is a number above 0.
    virtual void lineStyle(double thickness = NONE, uint32_t color = 0, double alpha = 1);
    virtual void lineTexture(double thickness = NONE, const Ref<Texture>& texture = nullptr);
    virtual void lineMaterial(double thickness = NONE, const Ref<IMaterial>& material = nullptr);
    virtual void moveTo(double x, double y);
    virtual void lineTo(double x, double y);
    virtual void curveTo(double cx, double cy, double a2x, double a2y, double error = BEZIER_ERROR);
    virtual void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double a2x, double a2y,
                              double error = BEZIER_ERROR);
    virtual void drawCircle(double x, double y, double radius);
    virtual void drawEllipse(double x, double y, double width, double height);
    virtual void drawRect(double x, double y, double width, double height);
    virtual void drawRoundRect(double x, double y, double width, double height, double radius);
    virtual void drawRoundRectComplex(double x, double y, double width, double height, double topLeftRadius,
                                      double topRightRadius, double bottomLeftRadius, double bottomRightRadius);
    bool precisionHitTest() const { return mPrecisionHitTest; }
    double precisionHitTestDistance() const { return mPrecisionHitTestDistance; }

    const Ref<Stroke>& currentStroke() const { return mCurrentStroke; }
    const std::optional<Matrix>& fillMatrix() const { return mFillMatrix; }

protected:
    void disposeFill();
    void endStroke();
    void disposeStroke();
    virtual Ref<Stroke> getStrokeInstance();
    virtual Ref<Fill> getFillInstance();
    void createStroke();
    void createFill();
    void applyStrokeStyleToGraphic(Graphic& graphic);
    void applyFillStyleToGraphic(Graphic& graphic);

private:
    bool hasPen() const { return !std::isnan(mPenX); }
    /// The UV matrix of a shape primitive: a scale by its size followed by the fill matrix.
    std::optional<Matrix> shapeUvMatrix(double width, double height) const;
    void removeAllChildren();

    Weak<DisplayObjectContainer> mContainer;
    double mPenX = NONE;
    double mPenY = NONE;
    Ref<Fill> mCurrentFill;
    bool mFillStyleSet = false;
    uint32_t mFillColor = 0;
    double mFillAlpha = NONE;
    Ref<Texture> mFillTexture;
    Ref<IMaterial> mFillMaterial;
    std::optional<Matrix> mFillMatrix;
    Ref<Stroke> mCurrentStroke;
    bool mStrokeStyleSet = false;
    double mStrokeThickness = NONE;
    uint32_t mStrokeColor = 0;
    double mStrokeAlpha = NONE;
    Ref<Texture> mStrokeTexture;
    Ref<IMaterial> mStrokeMaterial;
    bool mStrokeInterrupted = false;
    bool mPrecisionHitTest = false;
    double mPrecisionHitTestDistance = 0;
};

/// A container that comes with its own pen.
class Shape : public DisplayObjectContainer {
public:
    void OnConstructed() override;
    const Ref<Graphics>& graphics() const { return mGraphics; }
    void dispose() override;

private:
    Ref<Graphics> mGraphics;
};

}  // namespace tl
