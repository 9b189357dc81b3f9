// The quads of one 2D batch, in stage coordinates through the batch's model-view-projection.
// Techniques: TEXTURED samples the batch's texture; TINTED multiplies by the vertex colours and the batch alpha.
// Untextured quads are always drawn with their vertex colours.

#ifdef TL_VERTEX
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aTexCoords;
uniform mat4 uMvpMatrix;
uniform vec4 uAlpha;  // (a, a, a, alpha) with a = alpha for premultiplied colours, else 1
out vec4 vColor;
out vec2 vTexCoords;

void main() {
    gl_Position = tl_ToClip(uMvpMatrix * vec4(aPosition, 0.0, 1.0));
#if !defined(TEXTURED) || defined(TINTED)
    vColor = aColor * uAlpha;
#else
    vColor = vec4(1.0);
#endif
#ifdef TEXTURED
    vTexCoords = aTexCoords;
#else
    vTexCoords = vec2(0.0);
#endif
}
#endif

#ifdef TL_FRAGMENT
in vec4 vColor;
in vec2 vTexCoords;
uniform sampler2D uTexture0;
out vec4 fragColor;

void main() {
#ifdef TEXTURED
#ifdef TINTED
    fragColor = texture(uTexture0, vTexCoords) * vColor;
#else
    fragColor = texture(uTexture0, vTexCoords);
#endif
#else
    fragColor = vColor;
#endif
}
#endif
