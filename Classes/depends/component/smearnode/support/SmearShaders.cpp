/*
 * Assembles the three fragment shaders from shared pieces of GLSL: the brush's uniforms and
 * helpers, then the paint or erase step, then a main for each canvas. The strings are built at
 * start-up from top to bottom, so a piece must stay above those that append to it. Uniform names
 * have to match the strings that the canvases bind.
 */
#include "depends/component/smearnode/support/SmearShaders.h"

namespace {

// placeIn turns a brush coordinate into one in another picture. With the corner at (100, 20), a
// brush of 20 by 20 and its middle at (0.5, 0.5), the pixel is (110, 30), which is (0.55, 0.3) in
// a picture of 200 by 100.
const std::string kBrush = R"(
precision highp float;

uniform highp sampler2D s_texture_paint;
uniform vec2 v_texSize_paint;
uniform float f_alpha_value_paint;
uniform int b_paint_anti_aliasing;

uniform highp sampler2D s_texture_target;
uniform vec2 v_texSize_target;
uniform vec2 v_texCoord_target; // The brush's top left corner, in target pixels.
uniform int b_color_enable;
uniform vec4 v_color_target;

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

// How much of the colour the brush lays on here.
float brushStrength() {
    float alpha = texture2D(s_texture_paint, v_texCoord).a;
    if (alpha <= f_alpha_value_paint) {
        discard;
    }
    return b_paint_anti_aliasing == 1 ? alpha : 1.0;
}

// The texture coordinate under this fragment, in a picture whose top left corner is the target's.
vec2 placeIn(vec2 pictureSize) {
    return (v_texCoord_target + v_texCoord * v_texSize_paint) / pictureSize;
}
)";

// A flat colour skips the target's alpha test. With b_solid_enable at 0 only f_solid_rate goes
// out, so the brush's alpha decides where the eraser works but not how strongly.
const std::string kPaintOrErase = kBrush + R"(
uniform float f_alpha_value_target;
uniform int b_solid_enable;
uniform float f_solid_rate;

vec4 stamp() {
    float strength = brushStrength();
    vec4 color = v_color_target;
    if (b_color_enable == 0) {
        color = texture2D(s_texture_target, placeIn(v_texSize_target));
        if (color.a < f_alpha_value_target) {
            discard;
        }
    }
    // An eraser's blending multiplies the canvas by this alpha.
    return b_solid_enable != 0 ? v_fragmentColor * color * strength : vec4(0.0, 0.0, 0.0, f_solid_rate);
}
)";

} // namespace

const std::string smearPositonTextureColor_frag = kPaintOrErase + R"(
void main() {
    gl_FragColor = stamp();
}
)";

// A fragment is dropped when being inside equals being inverted: outside the stencil normally,
// inside it when inverted. The comparison is strict, so threshold 0 still leaves out fully
// transparent texels.
const std::string SmearClippingPositonTextureColor_frag = kPaintOrErase + R"(
uniform highp sampler2D s_texture_stencil;
uniform vec2 v_texSize_stencil;
uniform int b_stencil_inverted;
uniform float f_alpha_threshold;

void main() {
    bool isInside = texture2D(s_texture_stencil, placeIn(v_texSize_stencil)).a > f_alpha_threshold;
    if (isInside == (b_stencil_inverted == 1)) {
        discard;
    }
    gl_FragColor = stamp();
}
)";

// The chosen colour is multiplied by the segment's alpha before comparing, so at alpha 0.5 a
// chosen red of 1.0 matches a stored 0.5. Each channel may differ by about 1/255, which absorbs
// rounding. Fully transparent texels belong to no region.
const std::string SmearSegmentPositonTextureColor_frag = kBrush + R"(
uniform highp sampler2D s_texture_segment;
uniform vec2 v_texSize_segment;
uniform vec4 v_color_segment;

const vec3 oneStep = vec3(0.00392);

void main() {
    vec4 segment = texture2D(s_texture_segment, placeIn(v_texSize_segment));
    vec3 difference = abs(segment.rgb - v_color_segment.rgb * segment.a);
    if (segment.a == 0.0 || any(greaterThan(difference, oneStep))) {
        discard;
    }
    vec4 color = b_color_enable == 0 ? texture2D(s_texture_target, clamp(placeIn(v_texSize_target), 0.0, 1.0))
                                     : v_color_target;
    gl_FragColor = color * brushStrength() * segment.a * v_fragmentColor;
}
)";
