#pragma once

#include <cstddef>

/// How often the calling thread has used `new`.
std::size_t countAllocations();
