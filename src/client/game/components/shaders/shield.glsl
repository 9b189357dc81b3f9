// The shield of a passive skill: a bubble of its texture that scrolls up at its speed and glows at its rim.
// speed: [1] the animation speed, [2] the time in seconds; alpha: [0] the bubble's opacity.

#ifdef TL_VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv0;

uniform mat4 uWorld;
uniform mat4 uViewProjection;

out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;

void main() {
    vec4 world = uWorld * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = mat3(uWorld) * aNormal;
    vUv = aUv0;
    gl_Position = tl_ToClip(uViewProjection * world);
}
#endif

#ifdef TL_FRAGMENT
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;

uniform vec3 uCameraPosition;
uniform sampler2D uTexture0;
uniform vec4 speed;
uniform vec4 alpha;
out vec4 fragColor;

void main() {
    vec3 normal = dot(vNormal, vNormal) > 1e-12 ? normalize(vNormal) : vec3(0.0, 1.0, 0.0);
    float rim = 1.0 - abs(dot(normal, normalize(uCameraPosition - vWorldPosition)));
    vec2 uv = vec2(vUv.x * 2.0, vUv.y * 2.0 - speed.z * speed.y * 0.1);
    vec4 pattern = texture(uTexture0, uv);
    vec3 tint = vec3(0.45, 0.85, 1.0);
    vec3 colour = mix(tint, pattern.rgb, pattern.a * 0.6);
    float strength = clamp(pow(rim, 2.0) * 0.8 + pattern.a * 0.5 + 0.15, 0.0, 1.0);
    fragColor = vec4(colour, strength * clamp(alpha.x * 2.0, 0.0, 1.0));
}
#endif
