// Sky domes: the dome's texture and vertex colours, unlit, behind everything; the fog colour tints the horizon.

#ifdef TL_VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv0;
layout(location = 4) in vec4 aColor0;

uniform mat4 uWorld;
uniform mat4 uViewProjection;

out vec2 vUv0;
out vec4 vColor;
out float vHeight;

void main() {
    vec4 world = uWorld * vec4(aPosition, 1.0);
    vUv0 = aUv0;
    vColor = aColor0;
    vHeight = normalize(aPosition).y;
    gl_Position = tl_ToClip(uViewProjection * world);
}
#endif

#ifdef TL_FRAGMENT
in vec2 vUv0;
in vec4 vColor;
in float vHeight;

uniform sampler2D uTexture0;
uniform vec4 uFogColor;
out vec4 fragColor;

void main() {
    vec4 color = vColor.a > 0.0 ? vColor : vec4(1.0);
#ifdef TEXTURE
    vec4 texel = texture(uTexture0, vUv0);
    color *= vec4(texel.a > 0.0 ? texel.rgb / texel.a : vec3(0.0), texel.a);
#endif
#ifdef FOG
    color.rgb = mix(color.rgb, uFogColor.rgb, clamp(1.0 - vHeight * 4.0, 0.0, 1.0) * uFogColor.a);
#endif
    fragColor = vec4(color.rgb, 1.0);
}
#endif
