#include "depends/itemstore/SecretUtility.h"

#include "engine/files/Files.h"

#include <array>

std::string SecretUtility::encryptFile(const std::string& path) {
    constexpr std::array<char, 5> kKey = {0x5b, 0x17, 0x6e, 0x39, 0x74};
    std::string bytes = engine::files().read(path).value_or("");
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] ^= kKey[i % kKey.size()];
    }
    return bytes;
}
