#pragma once

#include "depends/lqlibrary/moregames/LQMGManager.h"

/// Shows the partner's more-games icon at the place that it has on every screen.
inline void showPartnerIcon() {
    LQMGManager::getInstance()->showMoreIconPandri(520, 10, 60, 60);
}
