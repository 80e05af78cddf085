#pragma once

#include <string>

/// Shows a prize off over the running scene for a moment: `amount` of the item with that icon, or of pearls
/// when the path is empty. It takes no touches, pays nothing and removes itself.
void celebratePrize(int amount, const std::string& iconPath, int zOrder);
