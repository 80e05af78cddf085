/*
 * Holds the screen's measurements for shared use and doubles sizes in high definition, so that 10
 * by 20 becomes 20 by 40.
 */
#include "framework/ScreenGlobals.h"

namespace vellFramework {

engine::Size DESIGN_SIZE;
engine::Size SCREEN_SIZE;
engine::Size DESIGN_OFFSET;
float DESIGN_SCALE = 0;
float BAC_SCALE = 0;
int RESOLUTION_TYPE = kNormalResolution;
bool IPHONE_X = false;

engine::Size VFSize(const engine::Size& size) {
    return RESOLUTION_TYPE == kHighDefinition ? size * 2 : size;
}

} // namespace vellFramework
