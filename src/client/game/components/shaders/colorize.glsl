// Colourable parts of models: the chosen colour over the surface's texture (TEXTURE) and vertex colours
// (VERTEX_PAINT), blended by custom_alpha (ALPHA), lit by the scene and, in the rim variant (COLORIZE_RIM), along
// the silhouette. With PAINT_SLOTS the parts of several colours are drawn together: each vertex names its colour
// among uPaints. The scene adds SKIN and FOG.

#include "engine3d/shaders/scene.glsli"

#ifdef PAINT_SLOTS
// As many as ColorizableMaterial3D::PAINT_SLOT_COUNT.
#define PAINT_SLOT_COUNT 4
#endif

#ifdef TL_VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv0;
layout(location = 4) in vec4 aColor0;
layout(location = 5) in vec4 aSkinWeights;
layout(location = 6) in vec4 aSkinIndices;
#ifdef PAINT_SLOTS
layout(location = 3) in float aUv1;
uniform vec4 uPaints[PAINT_SLOT_COUNT];
flat out vec3 vPaint;
#endif

out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv0;
out vec4 vColor;

void main() {
    vec3 worldNormal;
    vec4 world = tl_ToWorld(aPosition, aNormal, aSkinWeights, aSkinIndices, worldNormal);
    vWorldPosition = world.xyz;
    vNormal = worldNormal;
    vUv0 = aUv0;
    vColor = aColor0;
#ifdef PAINT_SLOTS
    // Flat, so that every pixel takes its colour exactly as a part drawn on its own does.
    vPaint = uPaints[int(aUv1)].rgb;
#endif
    gl_Position = tl_ToClip(uViewProjection * world);
}
#endif

#ifdef TL_FRAGMENT
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv0;
in vec4 vColor;
#ifdef PAINT_SLOTS
flat in vec3 vPaint;
#endif

uniform sampler2D uTexture0;
uniform vec4 color;
uniform vec4 custom_alpha;
uniform vec4 Rim_Multiplier;
uniform vec4 Rim_Color;
uniform vec4 Rim_Start_End;
out vec4 fragColor;

void main() {
#ifdef PAINT_SLOTS
    vec4 result = vec4(vPaint, 1.0);
#else
    vec4 result = vec4(color.rgb, 1.0);
#endif
#ifdef TEXTURE
    vec4 texel = texture(uTexture0, vUv0);
    // The texture's light and shade tint the chosen colour; its alpha cuts the shape.
    vec3 straight = texel.a > 0.0 ? texel.rgb / texel.a : vec3(0.0);
    result.rgb *= straight;
    result.a *= texel.a;
#endif
#ifdef VERTEX_PAINT
    result.rgb *= vColor.a > 0.0 ? vColor.rgb : vec3(1.0);
#endif
    vec3 normal = tl_UnitNormal(vNormal);
    // The way to the camera serves the highlights and the fog alike.
    vec3 toCameraWhole = uCameraPosition - vWorldPosition;
    vec3 toCamera = normalize(toCameraWhole);
    // A soft wrap keeps the shadowed side colourful, as toys look under a bright sky.
    result.rgb *= max(tl_DiffuseLight(normal, vWorldPosition), vec3(0.45));
    result.rgb += tl_SpecularLight(normal, toCamera, 24.0) * 0.18;
#ifdef COLORIZE_RIM
    float rim = pow(1.0 - max(dot(normal, toCamera), 0.0), max(Rim_Start_End.x, 0.5));
    result.rgb += Rim_Color.rgb * rim * Rim_Multiplier.x;
#endif
#ifdef ALPHA
    result.a *= custom_alpha.x;
#else
#ifdef TEXTURE
    if (result.a < 0.5) {
        discard;
    }
#endif
    result.a = 1.0;
#endif
#ifdef FOG
    result.rgb = tl_ApplyFogAt(result.rgb, length(toCameraWhole));
#endif
    fragColor = result;
}
#endif
