#pragma once

#include <string>

// The canvases' fragment shaders. Each is drawn with the brush's rectangle and shows none of its colours.

extern const std::string smearPositonTextureColor_frag;
extern const std::string SmearClippingPositonTextureColor_frag;
extern const std::string SmearSegmentPositonTextureColor_frag;
