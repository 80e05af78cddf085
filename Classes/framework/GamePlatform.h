#pragma once

/// The kind of shop that this release is made for. It decides which buttons the button bar shows.
class GamePlatform {
public:
    enum class Platform : int {
        Standard = 0,
        AnyPartner = 1, ///< Only for asking: stands for both partners.
        FirstPartner = 2,
        SecondPartner = 3,
    };

    static void setPlatform(Platform platform) { _eReleasePlatform = platform; }
    static Platform getReleasePlatform() { return _eReleasePlatform; }
    static bool isReleasePlatform(Platform platform);

private:
    static Platform _eReleasePlatform;
};
