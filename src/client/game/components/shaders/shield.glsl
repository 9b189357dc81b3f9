// The shield of a passive skill: a bubble that glows at its rim and ripples with time.

#ifdef TL_VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;

uniform mat4 uWorld;
uniform mat4 uViewProjection;

out vec3 vWorldPosition;
out vec3 vNormal;

void main() {
    vec4 world = uWorld * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = mat3(uWorld) * aNormal;
    gl_Position = tl_ToClip(uViewProjection * world);
}
#endif

#ifdef TL_FRAGMENT
in vec3 vWorldPosition;
in vec3 vNormal;

uniform vec3 uCameraPosition;
uniform vec4 shield_color;
uniform vec4 shield_data;  // time in ms, strength
out vec4 fragColor;

void main() {
    vec3 normal = dot(vNormal, vNormal) > 1e-12 ? normalize(vNormal) : vec3(0.0, 1.0, 0.0);
    float rim = 1.0 - abs(dot(normal, normalize(uCameraPosition - vWorldPosition)));
    float ripple = 0.5 + 0.5 * sin(vWorldPosition.y * 0.6 - shield_data.x * 0.004);
    float strength = shield_data.y > 0.0 ? shield_data.y : 1.0;
    vec3 tint = dot(shield_color.rgb, shield_color.rgb) > 0.0 ? shield_color.rgb : vec3(0.45, 0.85, 1.0);
    fragColor = vec4(tint, clamp(pow(rim, 2.5) + ripple * 0.12, 0.0, 1.0) * 0.8 * strength);
}
#endif
