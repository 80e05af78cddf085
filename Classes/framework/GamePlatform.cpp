/*
 * Compares the stored platform with the one asked for; AnyPartner matches a stored FirstPartner or
 * SecondPartner, not itself.
 */
#include "framework/GamePlatform.h"

GamePlatform::Platform GamePlatform::_eReleasePlatform = Platform::Standard;

bool GamePlatform::isReleasePlatform(Platform platform) {
    if (platform == Platform::AnyPartner) {
        return _eReleasePlatform == Platform::FirstPartner || _eReleasePlatform == Platform::SecondPartner;
    }
    return _eReleasePlatform == platform;
}
