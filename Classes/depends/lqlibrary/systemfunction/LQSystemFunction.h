#pragma once

#include "engine/files/Image.h"

#include <functional>
#include <string>

enum class NewsBlastMode : int { Launch, Resume };

/// What the game needs from the device. It has no state: make one where it is needed.
class LQSystemFunction {
public:
    /// The user-default key that holds the path of the last picture saved.
    static constexpr const char* kLastPictureKey = "ShareAndroid";

    /// With a second text the alert also has a cancel button, and confirming it leaves the game.
    void popAlertDialog(const std::string& text, const std::string& secondText = {}) const;
    /// Shows nothing.
    void makeToast(const std::string& /*text*/) const {}

    /// Asks for the storage permission, then writes the picture into that folder of the album.
    /// A request that still waits for its answer is replaced, and its `done` is never called.
    void saveToAlbum(engine::Image picture, std::function<void(bool saved)> done,
                     const std::string& folder) const;
    void refreshDCIM(const std::string& path) const;
    std::string getSDCardPath() const;
    int listAssetFiles(const std::string& folder) const;

    /// `onRated` runs once, on the main thread. An empty one keeps the one given before.
    void go2MarketDetail(std::function<void()> onRated) const;
    void rateUs() const;
    void rating() const;

    void showMoreGame() const;
    void showPrivacy() const;
    void showNewsBlast(NewsBlastMode mode) const;
    void contactUs() const;
    void sendEmail(const std::string& subject, const std::string& body) const;
    void sendEmailAndFilePic(const std::string& subject, const std::string& body,
                             const std::string& picturePath) const;

    bool checkNetworkAvailable() const;
    bool isTablet() const;
    float densityScale() const;
    std::string getAppVersionString() const;
    void setMultipleTouchEnabled(bool enabled) const;
    bool isMultipleTouchEnabled() const;
};
