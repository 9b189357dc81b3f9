#pragma once

#include <vector>

#include "engine3d/materials/ShaderFilters.h"
#include "engine3d/materials/ShaderMaterial3D.h"

namespace tl {

/// The layered material: ordered filters (colour, texture, vertex colour, self-illumination, specular, normal and
/// light maps, reflection, rim) over the scene's ambient and directional light, all drawn by one built-in shader
/// whose techniques the filters switch on.
class Shader3D : public ShaderMaterial3D {
public:
    static constexpr std::string_view SHADER_NAME = "engine3d/shaders/layered";

    explicit Shader3D(std::string_view name = {}, bool lighted = true);
    /// A lit material of one colour (0xRRGGBB).
    static Ref<Shader3D> SolidColor(uint32_t color, double alpha = 1, std::string_view name = {});
    /// A lit material of one texture.
    static Ref<Shader3D> Textured(const Ref<Texture3D>& texture, std::string_view name = {});

    const std::vector<Ref<ShaderFilter>>& filters() const { return mFilters; }
    void addFilter(const Ref<ShaderFilter>& filter);
    void removeFilter(const Ref<ShaderFilter>& filter);
    /// The first filter of a class, or null.
    template <class T>
    Ref<T> filter() const {
        for (const Ref<ShaderFilter>& each : mFilters) {
            if (Ref<T> typed = As<T>(each)) {
                return typed;
            }
        }
        return nullptr;
    }
    bool lighted() const { return mLighted; }

    Ref<Material3D> clone() const override;

protected:
    void collectDefines(std::vector<std::string_view>& out) const override;
    void applyConstants(DrawContext& context) override;
    void bindTextures(DrawContext& context) override;
    uint64_t constantsVersion() const override;

private:
    std::vector<Ref<ShaderFilter>> mFilters;
    bool mLighted;
};

}  // namespace tl
