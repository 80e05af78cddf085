#pragma once

#include <string>

/// Scrambles a table against the casual reader; it keeps no secret. The same transform undoes itself.
class SecretUtility {
public:
    // Each gives the transformed bytes of a file, none when it cannot be read. The file stays as it is.
    [[nodiscard]] static std::string encryptFile(const std::string& path);
    [[nodiscard]] static std::string decryptFile(const std::string& path) { return encryptFile(path); }
};
