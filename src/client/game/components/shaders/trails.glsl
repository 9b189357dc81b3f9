// Ribbon trails: the vertex of sample i (its colour channel and u) is placed at pos10[i].xyz, pushed along the
// sample's own x axis (turned by quat10[i]) by its x times the width pos10[i].w. The ribbon fades with age;
// "main_texture" (TEXTURE) runs a repeating texture along it.

#ifdef TL_VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv0;
layout(location = 4) in vec4 aColor0;

uniform mat4 uViewProjection;
uniform vec4 pos10[10];
uniform vec4 quat10[10];

out vec2 vUv0;
out float vAge;

vec3 tl_Rotate(vec4 q, vec3 v) {
    return v + 2.0 * cross(q.xyz, cross(q.xyz, v) + q.w * v);
}

void main() {
    int slot = int(aColor0.x + 0.5);
    vec4 place = pos10[slot];
    vec3 side = tl_Rotate(quat10[slot], vec3(1.0, 0.0, 0.0));
    vec3 world = place.xyz + side * aPosition.x * place.w;
    vUv0 = aUv0;
    vAge = aColor0.x / 9.0;
    gl_Position = tl_ToClip(uViewProjection * vec4(world, 1.0));
}
#endif

#ifdef TL_FRAGMENT
in vec2 vUv0;
in float vAge;

uniform sampler2D uTexture0;
uniform vec4 trail_color;
out vec4 fragColor;

void main() {
    vec4 color = vec4(1.0, 0.96, 0.82, 1.0);
#ifdef TEXTURE
    vec4 texel = texture(uTexture0, vUv0 * vec2(0.25, 1.0));
    color = vec4(texel.a > 0.0 ? texel.rgb / texel.a : vec3(0.0), texel.a);
#endif
    // Brightest at the middle of the ribbon and at its head.
    float across = 1.0 - abs(vUv0.y * 2.0 - 1.0);
    color.a *= clamp(1.0 - vAge, 0.0, 1.0) * smoothstep(0.0, 0.6, across);
    fragColor = color;
}
#endif
