// The water plane: a translucent surface of the water colour that ripples over time, lighter where the ripples
// face the sun and towards the distance, and fogged like the world.

#ifdef TL_VERTEX
layout(location = 0) in vec3 aPosition;

uniform mat4 uWorld;
uniform mat4 uViewProjection;
out vec3 vWorldPosition;

void main() {
    vec4 world = uWorld * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    gl_Position = tl_ToClip(uViewProjection * world);
}
#endif

#ifdef TL_FRAGMENT
in vec3 vWorldPosition;
uniform vec3 uCameraPosition;
uniform vec4 uFogColor;
uniform vec2 uFogRange;
uniform vec4 uWater;  // rgb: the water colour, a: the time in seconds
out vec4 fragColor;

void main() {
    float time = uWater.a;
    vec2 p = vWorldPosition.xz;
    // Two crossing wave trains give the surface its slope.
    float dx = cos(p.x * 0.045 + time * 1.1) * 0.6 + cos((p.x + p.y) * 0.031 - time * 0.8) * 0.4;
    float dz = cos(p.y * 0.052 - time * 0.9) * 0.6 + cos((p.x - p.y) * 0.027 + time * 0.7) * 0.4;
    vec3 normal = normalize(vec3(dx * 0.12, 1.0, dz * 0.12));
    vec3 toEye = normalize(uCameraPosition - vWorldPosition);
    vec3 sun = normalize(vec3(0.45, 0.55, 0.7));
    float sparkle = pow(max(dot(reflect(-sun, normal), toEye), 0.0), 60.0);
    float grazing = 1.0 - max(dot(normal, toEye), 0.0);
    vec3 deep = uWater.rgb * 0.55;
    vec3 color = mix(deep, uWater.rgb, 0.45 + 0.35 * grazing) + vec3(sparkle * 0.7);
    float alpha = mix(0.62, 0.85, grazing);
#ifdef FOG
    float distance = length(vWorldPosition - uCameraPosition);
    float fog = clamp((distance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-6), 0.0, 1.0) * uFogColor.a;
    color = mix(color, uFogColor.rgb, fog);
#endif
    fragColor = vec4(color, alpha);
}
#endif
