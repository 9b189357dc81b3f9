// Colourable parts of models: the chosen colour over the surface's texture (TEXTURE) and vertex colours
// (VERTEX_PAINT), blended by custom_alpha (ALPHA), lit by the scene and, in the rim variant (COLORIZE_RIM), along
// the silhouette. The scene adds SKIN and FOG.

#ifdef TL_VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv0;
layout(location = 4) in vec4 aColor0;
layout(location = 5) in vec4 aSkinWeights;
layout(location = 6) in vec4 aSkinIndices;

uniform mat4 uWorld;
uniform mat4 uViewProjection;
#ifdef SKIN
uniform mat4 uBones[34];
#endif

out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv0;
out vec4 vColor;

void main() {
    vec4 position = vec4(aPosition, 1.0);
    vec3 normal = aNormal;
#ifdef SKIN
    mat4 skin = uBones[int(aSkinIndices.x)] * aSkinWeights.x + uBones[int(aSkinIndices.y)] * aSkinWeights.y +
                uBones[int(aSkinIndices.z)] * aSkinWeights.z + uBones[int(aSkinIndices.w)] * aSkinWeights.w;
    position = skin * position;
    normal = mat3(skin) * normal;
#endif
    vec4 world = uWorld * position;
    vWorldPosition = world.xyz;
    vNormal = mat3(uWorld) * normal;
    vUv0 = aUv0;
    vColor = aColor0;
    gl_Position = tl_ToClip(uViewProjection * world);
}
#endif

#ifdef TL_FRAGMENT
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv0;
in vec4 vColor;

uniform sampler2D uTexture0;
uniform vec4 color;
uniform vec4 custom_alpha;
uniform vec4 Rim_Multiplier;
uniform vec4 Rim_Color;
uniform vec4 Rim_Start_End;
uniform vec3 uAmbient;
uniform vec3 uLightDirection[2];
uniform vec3 uLightColor[2];
uniform vec3 uCameraPosition;
uniform vec4 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;

void main() {
    vec4 result = vec4(color.rgb, 1.0);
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
    vec3 normal = dot(vNormal, vNormal) > 1e-12 ? normalize(vNormal) : vec3(0.0, 1.0, 0.0);
    vec3 toCamera = normalize(uCameraPosition - vWorldPosition);
    vec3 lit = uAmbient;
    vec3 highlight = vec3(0.0);
    for (int index = 0; index < 2; ++index) {
        vec3 toLight = -uLightDirection[index];
        lit += uLightColor[index] * max(dot(normal, toLight), 0.0);
        highlight += uLightColor[index] * pow(max(dot(normal, normalize(toLight + toCamera)), 0.0), 24.0);
    }
    // A soft wrap keeps the shadowed side colourful, as toys look under a bright sky.
    result.rgb *= max(lit, vec3(0.45));
    result.rgb += highlight * 0.18;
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
    float distance = length(vWorldPosition - uCameraPosition);
    float fog = clamp((distance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-6), 0.0, 1.0) * uFogColor.a;
    result.rgb = mix(result.rgb, uFogColor.rgb, fog);
#endif
    fragColor = result;
}
#endif
