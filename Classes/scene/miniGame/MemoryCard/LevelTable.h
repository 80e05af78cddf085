#pragma once

#include "scene/miniGame/MemoryCard/MemoryCardData.h"

#include <string>
#include <vector>

/// The playable levels of a table with one to a line. The other lines, its header among them, drop out.
std::vector<LevelData> parseLevelTable(const std::string& text);
