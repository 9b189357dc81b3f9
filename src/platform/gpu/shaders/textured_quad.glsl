// Quads in stage pixels, sampled from a premultiplied texture and faded by an alpha.
// Techniques: SOLID_COLOR draws the colour alone, without a texture.

#ifdef TL_VERTEX
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
uniform vec4 uStageToClip;  // scale x, scale y, offset x, offset y
out vec2 vUv;

void main() {
    vUv = aUv;
    gl_Position = tl_ToClip(vec4(aPosition * uStageToClip.xy + uStageToClip.zw, 0.0, 1.0));
}
#endif

#ifdef TL_FRAGMENT
in vec2 vUv;
uniform sampler2D uTexture0;
uniform vec4 uColor;  // premultiplied
out vec4 fragColor;

void main() {
#ifdef SOLID_COLOR
    fragColor = uColor;
#else
    fragColor = texture(uTexture0, vUv) * uColor.a;
#endif
}
#endif
