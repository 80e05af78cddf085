#pragma once

#include <cstdlib>
#include <filesystem>
#include <string_view>

/// How often a stress test repeats itself: a few times as a rule, and many when SALON_STRESS is "long".
inline int stressSize(int shortForm, int longForm) {
    const char* form = std::getenv("SALON_STRESS");
    return form && std::string_view(form) == "long" ? longForm : shortForm;
}

/// Has temporary folders made in memory from now on, where the system offers that. On a disk a stress test
/// spends its time waiting, and nearly every kill falls into a sync.
inline void keepTemporaryFilesInMemory() {
    if (constexpr auto kMemory = "/dev/shm"; std::filesystem::is_directory(kMemory)) {
        setenv("TMPDIR", kMemory, false);
    }
}
