// The layered material of the 3D scene. Each layer is a technique:
// COLOR_LAYER, TEXTURE_MAP or TEXTURE_MAP_OVER, VERTEX_COLOR or VERTEX_COLOR_OVERLAY, COLOR_ALPHA_LAYER, LIGHTING,
// SELF_ILLUMINATION, SPECULAR or SPECULAR_MAP, NORMAL_MAP,
// LIGHT_MAP, REFLECTION or REFLECTION_ADD (a cube), SPHERE_REFLECTION (a flat picture round the sky), RIM; the scene adds SKIN (four weights, 34 bones) and FOG (linear, by distance from the camera).
// A technique of small geometry may add FOG_AT_CORNERS: the distance taken at the vertices and interpolated.

#include "engine3d/shaders/scene.glsli"

// A texture laid over the layers below is a texture map all the same.
#if defined(TEXTURE_MAP_OVER) && !defined(TEXTURE_MAP)
#define TEXTURE_MAP
#endif

#ifdef TL_VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv0;
layout(location = 3) in vec2 aUv1;
layout(location = 4) in vec4 aColor0;
layout(location = 5) in vec4 aSkinWeights;
layout(location = 6) in vec4 aSkinIndices;

out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv0;
out vec2 vUv1;
out vec4 vColor;
#if defined(FOG) && defined(FOG_AT_CORNERS)
uniform vec3 uCameraPosition;
out float vCameraDistance;
#endif

void main() {
    vec3 worldNormal;
    vec4 world = tl_ToWorld(aPosition, aNormal, aSkinWeights, aSkinIndices, worldNormal);
    vWorldPosition = world.xyz;
#if defined(FOG) && defined(FOG_AT_CORNERS)
    vCameraDistance = length(world.xyz - uCameraPosition);
#endif
    vNormal = worldNormal;
    vUv0 = aUv0;
    vUv1 = aUv1;
    vColor = aColor0;
    gl_Position = tl_ToClip(uViewProjection * world);
}
#endif

#ifdef TL_FRAGMENT
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv0;
in vec2 vUv1;
in vec4 vColor;
#if defined(FOG) && defined(FOG_AT_CORNERS)
in float vCameraDistance;
#endif

uniform sampler2D uTexture0;  // diffuse
uniform sampler2D uTexture1;  // normal map
uniform sampler2D uTexture2;  // light map
uniform sampler2D uTexture3;  // reflection cube, three faces by two
uniform sampler2D uTexture4;  // reflection sphere, longitude across, latitude down
uniform sampler2D uTexture5;  // specular map
uniform vec4 uUvTransform;  // texture map: scale, offset
uniform vec2 uTextureMap;  // texture map: alpha, coordinate set
uniform vec4 uNormalUvTransform;
uniform float uNormalUvSet;
uniform vec4 uSpecularUvTransform;
uniform float uSpecularUvSet;
uniform vec4 uColor;
uniform vec4 uAlphaColor;
uniform float uAlphaThreshold;
uniform vec4 uSelfIllumination;
uniform vec4 uSpecular;
uniform float uLightMapIntensity;
uniform vec2 uReflection;  // amount, face size in texels
uniform float uSphereReflection;  // amount
uniform vec4 uRim;
out vec4 fragColor;

// A layer's texture coordinates: the set it reads (0 the first), scaled and offset.
vec2 tl_StageUv(vec4 transform, float set) {
    return (set > 0.5 ? vUv1 : vUv0) * transform.xy + transform.zw;
}

#if defined(REFLECTION) || defined(REFLECTION_ADD)
// Faces +X, -X, +Y / -Y, +Z, -Z, each face's v running down as in images.
vec4 tl_SampleCube(vec3 direction) {
    vec3 a = abs(direction);
    float face;
    vec2 uv;
    if (a.x >= a.y && a.x >= a.z) {
        face = direction.x > 0.0 ? 0.0 : 1.0;
        uv = vec2(direction.x > 0.0 ? -direction.z : direction.z, -direction.y) / a.x;
    } else if (a.y >= a.z) {
        face = direction.y > 0.0 ? 2.0 : 3.0;
        uv = vec2(direction.x, direction.y > 0.0 ? direction.z : -direction.z) / a.y;
    } else {
        face = direction.z > 0.0 ? 4.0 : 5.0;
        uv = vec2(direction.z > 0.0 ? direction.x : -direction.x, -direction.y) / a.z;
    }
    // Half a texel in from each face's edge, so that no face bleeds into its neighbour.
    float inset = 1.0 / max(uReflection.y, 1.0);
    uv = clamp(uv * 0.5 + 0.5, inset * 0.5, 1.0 - inset * 0.5);
    vec2 cell = vec2(mod(face, 3.0), floor(face / 3.0));
    return texture(uTexture3, (cell + uv) / vec2(3.0, 2.0));
}
#endif

#ifdef SPHERE_REFLECTION
vec4 tl_SampleSphere(vec3 direction) {
    vec3 unit = normalize(direction);
    vec2 uv = vec2(atan(unit.x, unit.z) / 6.2831853 + 0.5, acos(clamp(unit.y, -1.0, 1.0)) / 3.1415927);
    return texture(uTexture4, uv);
}
#endif

#ifdef VERTEX_COLOR_OVERLAY
// Darkens below the middle grey and brightens above it, by the blend colour.
vec3 tl_Overlay(vec3 base, vec3 blend) {
    vec3 low = 2.0 * base * blend;
    vec3 high = 1.0 - 2.0 * (1.0 - base) * (1.0 - blend);
    return mix(low, high, step(0.5, base));
}
#endif

vec3 tl_SurfaceNormal() {
    vec3 normal = tl_UnitNormal(vNormal);
#ifdef NORMAL_MAP
    // A tangent frame from the screen-space derivatives of position and texture coordinates.
    vec2 uv = tl_StageUv(uNormalUvTransform, uNormalUvSet);
    vec3 dp1 = dFdx(vWorldPosition);
    vec3 dp2 = dFdy(vWorldPosition);
    vec2 duv1 = dFdx(uv);
    vec2 duv2 = dFdy(uv);
    vec3 dp2perp = cross(dp2, normal);
    vec3 dp1perp = cross(normal, dp1);
    vec3 tangent = dp2perp * duv1.x + dp1perp * duv2.x;
    vec3 bitangent = dp2perp * duv1.y + dp1perp * duv2.y;
    float scale = inversesqrt(max(dot(tangent, tangent), dot(bitangent, bitangent)) + 1e-20);
    vec3 mapped = texture(uTexture1, uv).xyz * 2.0 - 1.0;
    // v runs down in images, so the map's green points against the bitangent.
    normal = normalize(mat3(tangent * scale, -bitangent * scale, normal) * mapped);
#endif
    return normal;
}

void main() {
    vec4 color = vec4(1.0);
#ifdef COLOR_LAYER
    color *= uColor;
#endif
#ifdef TEXTURE_MAP
    vec4 texel = texture(uTexture0, tl_StageUv(uUvTransform, uTextureMap.y));
    // Textures hold premultiplied colour.
    vec4 straight = vec4(texel.a > 0.0 ? texel.rgb / texel.a : vec3(0.0), texel.a);
#ifdef TEXTURE_MAP_OVER
    // The texture covers the layers below by its own alpha, texel by texel: a clear texel leaves them as they are.
    float cover = uTextureMap.x * straight.a;
    color = vec4(mix(color.rgb, straight.rgb, cover), cover + color.a * (1.0 - cover));
#else
    color *= mix(vec4(1.0), straight, uTextureMap.x);
#endif
    if (texel.a < uAlphaThreshold) {
        discard;
    }
#endif
#ifdef VERTEX_COLOR
    color *= vColor;
#endif
#ifdef VERTEX_COLOR_OVERLAY
    color = vec4(tl_Overlay(color.rgb, vColor.rgb), color.a * vColor.a);
#endif
#ifdef COLOR_ALPHA_LAYER
    color *= uAlphaColor;
#endif
    vec3 normal = tl_SurfaceNormal();
    vec3 toCamera = normalize(uCameraPosition - vWorldPosition);
    vec3 lit = vec3(1.0);
#ifdef LIGHTING
    lit = tl_DiffuseLight(normal, vWorldPosition);
#endif
#ifdef LIGHT_MAP
    vec4 baked = texture(uTexture2, vUv1);
    lit = baked.rgb * uLightMapIntensity;
#endif
    color.rgb *= lit;
#if defined(LIGHTING) && defined(SPECULAR_MAP)
    vec3 glossy = texture(uTexture5, tl_StageUv(uSpecularUvTransform, uSpecularUvSet)).rgb;
    color.rgb += tl_SpecularLight(normal, toCamera, max(uSpecular.w, 1.0)) * uSpecular.rgb * glossy;
#elif defined(LIGHTING) && defined(SPECULAR)
    color.rgb += tl_SpecularLight(normal, toCamera, max(uSpecular.w, 1.0)) * uSpecular.rgb;
#endif
#ifdef SELF_ILLUMINATION
    color.rgb += uSelfIllumination.rgb * uSelfIllumination.w;
#endif
#ifdef REFLECTION
    color.rgb = mix(color.rgb, tl_SampleCube(reflect(-toCamera, normal)).rgb, uReflection.x);
#endif
#ifdef REFLECTION_ADD
    color.rgb += tl_SampleCube(reflect(-toCamera, normal)).rgb * uReflection.x;
#endif
#ifdef SPHERE_REFLECTION
    color.rgb += tl_SampleSphere(reflect(-toCamera, normal)).rgb * uSphereReflection;
#endif
#ifdef RIM
    float rim = pow(1.0 - max(dot(normal, toCamera), 0.0), max(uRim.w, 0.01));
    color.rgb += uRim.rgb * rim;
#endif
#if defined(FOG) && defined(FOG_AT_CORNERS)
    color.rgb = tl_ApplyFogAt(color.rgb, vCameraDistance);
#elif defined(FOG)
    color.rgb = tl_ApplyFog(color.rgb, vWorldPosition);
#endif
    fragColor = color;
}
#endif
