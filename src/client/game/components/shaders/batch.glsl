// Instanced batches: copy k of the source geometry (its number in the skin-index input) is scaled by pos[k].w,
// turned by the quaternion quat[k], moved to pos[k].xyz and, in the colour techniques, tinted by color[k].
// Techniques: "main", "main_with_color" (WITH_COLOR), "main_with_rim_color" (WITH_RIM_COLOR). The look of the
// source comes from base_color, the texture (TEXTURE) and the vertex colours (VERTEX_COLOR); LIGHTING shades it.

#ifdef TL_VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv0;
layout(location = 4) in vec4 aColor0;
layout(location = 6) in vec4 aSkinIndices;

uniform mat4 uWorld;
uniform mat4 uViewProjection;
uniform vec4 pos[20];
uniform vec4 quat[20];
#if defined(WITH_COLOR) || defined(WITH_RIM_COLOR)
uniform vec4 color[20];
#endif
#ifdef WITH_RIM_COLOR
uniform vec4 rim_fill_color[20];
#endif

out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv0;
out vec4 vColor;
out vec4 vTint;
out vec4 vRimTint;

vec3 tl_Rotate(vec4 q, vec3 v) {
    return v + 2.0 * cross(q.xyz, cross(q.xyz, v) + q.w * v);
}

void main() {
    int copy = int(aSkinIndices.x + 0.5);
    vec4 place = pos[copy];
    vec4 turn = quat[copy];
    // An instance that sends no rotation stands unturned.
    if (dot(turn, turn) < 1e-12) {
        turn = vec4(0.0, 0.0, 0.0, 1.0);
    }
    vec3 local = tl_Rotate(turn, aPosition * place.w) + place.xyz;
    vec4 world = uWorld * vec4(local, 1.0);
    vWorldPosition = world.xyz;
    vNormal = mat3(uWorld) * tl_Rotate(turn, aNormal);
    vUv0 = aUv0;
    vColor = aColor0;
    vTint = vec4(1.0);
    vRimTint = vec4(1.0);
#if defined(WITH_COLOR)
    vTint = vec4(color[copy].rgb, 1.0);
#elif defined(WITH_RIM_COLOR)
    vTint = vec4(rim_fill_color[copy].rgb, 1.0);
    vRimTint = vec4(color[copy].rgb, 1.0);
#endif
    gl_Position = tl_ToClip(uViewProjection * world);
}
#endif

#ifdef TL_FRAGMENT
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv0;
in vec4 vColor;
in vec4 vTint;
in vec4 vRimTint;

uniform sampler2D uTexture0;
uniform vec4 base_color;
uniform vec3 uAmbient;
uniform vec3 uLightDirection[2];
uniform vec3 uLightColor[2];
uniform vec3 uCameraPosition;
uniform vec4 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;

void main() {
    vec4 result = base_color;
#ifdef TEXTURE
    vec4 texel = texture(uTexture0, vUv0);
    result *= vec4(texel.a > 0.0 ? texel.rgb / texel.a : vec3(0.0), texel.a);
#endif
#ifdef VERTEX_COLOR
    result *= vColor;
#endif
    result.rgb *= vTint.rgb;
    vec3 normal = dot(vNormal, vNormal) > 1e-12 ? normalize(vNormal) : vec3(0.0, 1.0, 0.0);
#ifdef LIGHTING
    vec3 lit = uAmbient;
    for (int index = 0; index < 2; ++index) {
        lit += uLightColor[index] * max(dot(normal, -uLightDirection[index]), 0.0);
    }
    result.rgb *= max(lit, vec3(0.45));
#endif
#ifdef WITH_RIM_COLOR
    vec3 toCamera = normalize(uCameraPosition - vWorldPosition);
    float rim = pow(1.0 - max(dot(normal, toCamera), 0.0), 2.0);
    result.rgb = mix(result.rgb, vRimTint.rgb, rim);
#endif
#ifdef FOG
    float distance = length(vWorldPosition - uCameraPosition);
    float fog = clamp((distance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-6), 0.0, 1.0) * uFogColor.a;
    result.rgb = mix(result.rgb, uFogColor.rgb, fog);
#endif
    fragColor = result;
}
#endif
