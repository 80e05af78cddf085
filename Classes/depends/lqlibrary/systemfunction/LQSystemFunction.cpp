/*
 * Hands the game's device requests to the Java bridge, which is fetched anew for each call. Apart
 * from `saveToAlbum`, the methods pass their arguments straight on. Saving a picture waits for the
 * permission answer, and the rest of its work runs inside that callback: make the path, store it,
 * write the PNG, report the result, then refresh the album.
 */
#include "depends/lqlibrary/systemfunction/LQSystemFunction.h"

#include "depends/lqlibrary/systemfunction/android/SystemFunctionManager.h"
#include "depends/lqlibrary/utils/FileUtility.h"
#include "engine/core/CallIfSet.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/files/UserDefaults.h"

using namespace engine;

namespace {

// The reference is meant for one call. Java may destroy the bridge between two calls, and
// `getInstance` then makes a new one.
SystemFunctionManager& bridge() {
    return *SystemFunctionManager::getInstance();
}

/// Makes the album's folder, and names a picture in it after the present moment.
std::string newPicturePath(const std::string& folder) {
    // With "/sdcard" and the folder "Pics", a picture saved at millisecond 1700000000000 becomes
    // "/sdcard/Pics/1700000000000.png". The slash is added here, so `folder` needs none at its
    // start.
    const std::string directory = bridge().getSdCardPath() + "/" + folder;
    FileUtility::createDirectory(directory);
    return directory + "/" + std::to_string(wallClock().epochMilliseconds()) + ".png";
}

} // namespace

void LQSystemFunction::saveToAlbum(Image picture, std::function<void(bool)> done,
                                   const std::string& folder) const {
    // The callback owns the picture, `done` and the folder name, because the answer can come long
    // after this method has returned.
    bridge().requestStoragePermission(
        [picture = std::move(picture), done = std::move(done), folder](bool granted) {
            // A refusal touches neither the disk nor the stored path.
            if (!granted) {
                logDebug("saveToAlbum----》false");
                callIfSet(done, false);
                return;
            }
            const std::string path = newPicturePath(folder);
            // Stored before `done` runs, so `done` can already read the path under this key.
            userDefaults().setString(kLastPictureKey, path);
            callIfSet(done, picture.savePng(path, Image::Channels::Rgb));
            // The lambda does not capture `this`, as the object that asked may be gone by now.
            // Without state, a new one serves as well.
            LQSystemFunction().refreshDCIM(path);
        });
}

void LQSystemFunction::refreshDCIM(const std::string& path) const {
    logDebug("%s", __PRETTY_FUNCTION__);
    bridge().refreshDCIM(path);
}

// The mode is ignored: Launch and Resume lead to the same Java call.
void LQSystemFunction::showNewsBlast(NewsBlastMode) const {
    logDebug("%s", __PRETTY_FUNCTION__);
    bridge().doNewsBlast();
}

void LQSystemFunction::popAlertDialog(const std::string& text, const std::string& secondText) const {
    bridge().popAlertDialog(text, secondText);
}

std::string LQSystemFunction::getSDCardPath() const {
    return bridge().getSdCardPath();
}

int LQSystemFunction::listAssetFiles(const std::string& folder) const {
    return bridge().listAssetFiles(folder);
}

void LQSystemFunction::go2MarketDetail(std::function<void()> onRated) const {
    bridge().go2MarketDetail(std::move(onRated));
}

// Ends in the same Java method as `rating`, because the bridge binds both to the name "rating".
void LQSystemFunction::rateUs() const {
    bridge().rateUs();
}

void LQSystemFunction::rating() const {
    bridge().rating();
}

void LQSystemFunction::showMoreGame() const {
    bridge().showMoreGame();
}

void LQSystemFunction::showPrivacy() const {
    bridge().showPrivacy();
}

void LQSystemFunction::contactUs() const {
    bridge().contactUs();
}

void LQSystemFunction::sendEmail(const std::string& subject, const std::string& body) const {
    bridge().sendEmail(subject, body);
}

void LQSystemFunction::sendEmailAndFilePic(const std::string& subject, const std::string& body,
                                           const std::string& picturePath) const {
    bridge().sendEmailAndFilePic(subject, body, picturePath);
}

// True does not prove a connection, since the bridge also says yes while it has no Java object.
bool LQSystemFunction::checkNetworkAvailable() const {
    return bridge().checkNetworkAvailable();
}

bool LQSystemFunction::isTablet() const {
    return bridge().isTabletAvailable();
}

float LQSystemFunction::densityScale() const {
    return bridge().densityScale();
}

std::string LQSystemFunction::getAppVersionString() const {
    return bridge().getAppVersionString();
}

void LQSystemFunction::setMultipleTouchEnabled(bool enabled) const {
    bridge().setMultipleTouchEnabled(enabled);
}

bool LQSystemFunction::isMultipleTouchEnabled() const {
    return bridge().isMultipleTouchEnabled();
}
