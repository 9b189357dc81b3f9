// The editors' backdrop: a soft vertical gradient from color_02 at the floor to color_01 overhead, with a gentle
// glow around the middle and faint stripes, so that what stands in front of it reads clearly.

#ifdef TL_VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv0;

uniform mat4 uWorld;
uniform mat4 uViewProjection;

out vec3 vLocal;

void main() {
    vLocal = aPosition;
    gl_Position = tl_ToClip(uViewProjection * (uWorld * vec4(aPosition, 1.0)));
}
#endif

#ifdef TL_FRAGMENT
in vec3 vLocal;

uniform vec4 color_01;
uniform vec4 color_02;
uniform vec4 backdrop_size;  // height of the tube
out vec4 fragColor;

void main() {
    float height = backdrop_size.x > 0.0 ? backdrop_size.x : 100.0;
    float t = clamp(vLocal.y / height + 0.5, 0.0, 1.0);
    vec3 color = mix(color_02.rgb, color_01.rgb, smoothstep(0.0, 1.0, t));
    float glow = exp(-pow((t - 0.45) * 3.0, 2.0)) * 0.12;
    float stripes = 0.03 * step(0.5, fract(vLocal.x * 0.05));
    fragColor = vec4(color + glow - stripes, 1.0);
}
#endif
