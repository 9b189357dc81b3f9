// The passes of a 2D fragment filter: a quad over the filtered area, in stage or texture coordinates through the
// model-view-projection. The standard fragment stage copies the source texture; techniques replace it:
// SHINE adds a bright diagonal band, COLOR_MATRIX transforms the straight colours by a 4 x 5 matrix.

#ifdef TL_VERTEX
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoords;
uniform mat4 uMvpMatrix;
out vec2 vTexCoords;

void main() {
    gl_Position = tl_ToClip(uMvpMatrix * vec4(aPosition, 0.0, 1.0));
    vTexCoords = aTexCoords;
}
#endif

#ifdef TL_FRAGMENT
in vec2 vTexCoords;
uniform sampler2D uTexture0;
// SHINE: [0] = (intensity, position, falloff, 0), [1] = (tint red, green, blue, 0) with the tint in 0..255.
// COLOR_MATRIX: [0..3] the rows of the matrix, [4] the offsets in 0..1.
uniform vec4 uConstants[5];
out vec4 fragColor;

void main() {
    vec4 color = texture(uTexture0, vTexCoords);
#if defined(SHINE)
    float distance = vTexCoords.x + vTexCoords.y + uConstants[0].y;
    float strength = uConstants[0].x * exp2(distance * distance / uConstants[0].z);
    fragColor = vec4(color.rgb + strength * color.rgb * uConstants[1].rgb, color.a);
#elif defined(COLOR_MATRIX)
    vec4 straight = color.a > 0.0 ? vec4(color.rgb / color.a, color.a) : vec4(0.0);
    vec4 mapped = vec4(dot(uConstants[0], straight), dot(uConstants[1], straight), dot(uConstants[2], straight),
                       dot(uConstants[3], straight)) + uConstants[4];
    mapped = clamp(mapped, 0.0, 1.0);
    fragColor = vec4(mapped.rgb * mapped.a, mapped.a);
#else
    fragColor = color;
#endif
}
#endif
