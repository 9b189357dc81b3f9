// The shared vertex-colour materials: the surface's vertex colours, lit by the scene; VERTEX_ALPHA also takes
// their alpha as transparency.

#ifdef TL_VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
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
    vColor = aColor0;
    gl_Position = tl_ToClip(uViewProjection * world);
}
#endif

#ifdef TL_FRAGMENT
in vec3 vWorldPosition;
in vec3 vNormal;
in vec4 vColor;

uniform vec3 uAmbient;
uniform vec3 uLightDirection[2];
uniform vec3 uLightColor[2];
uniform vec3 uCameraPosition;
uniform vec4 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;

void main() {
    vec3 normal = dot(vNormal, vNormal) > 1e-12 ? normalize(vNormal) : vec3(0.0, 1.0, 0.0);
    vec3 lit = uAmbient;
    for (int index = 0; index < 2; ++index) {
        lit += uLightColor[index] * max(dot(normal, -uLightDirection[index]), 0.0);
    }
    vec4 color = vec4(vColor.rgb * max(lit, vec3(0.45)), 1.0);
#ifdef VERTEX_ALPHA
    color.a = vColor.a;
#endif
#ifdef FOG
    float distance = length(vWorldPosition - uCameraPosition);
    float fog = clamp((distance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-6), 0.0, 1.0) * uFogColor.a;
    color.rgb = mix(color.rgb, uFogColor.rgb, fog);
#endif
    fragColor = color;
}
#endif
