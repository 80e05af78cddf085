/*
 * Gives C++ callers typed access to the methods of one Java object. Each `Method` field ties a C++
 * signature to a Java method name and the texts for failures, and the public functions call
 * through these fields. Most calls are finished when they return. The market and permission
 * requests are answered later, so their callbacks wait in two fields until the matching
 * `On...Result` function takes them out.
 */
#pragma once

#include "depends/lqlibrary/jni/JavaBridge.h"

#include <functional>
#include <string>

/// The bridge to the Java system-function service. The game uses it through `LQSystemFunction`.
class SystemFunctionManager : private JavaBridge {
public:
    /// Do not keep the pointer: Java may have the bridge destroyed.
    static SystemFunctionManager* getInstance();
    /// Drops the Java object and the waiting callbacks. The next bridge starts unregistered.
    static void destroy();

    // Called from `nativeInit` with the Java service itself; the result goes back to Java.
    bool init(JNIEnv* env, jobject object);

    // A callback waits for one answer, and replaces the one before it unless it is empty.
    void go2MarketDetail(std::function<void()> onRated);
    /// Without the Java service the answer is no, at once.
    void requestStoragePermission(std::function<void(bool granted)> onAnswer);

    // Main thread.
    void OnRatingResult();
    void OnRequestStoragePermissionResult(bool granted);

    // Both are true without the Java service.
    bool checkNetworkAvailable() { return _checkNetworkAvailable() || !hasObject(); }
    // The Java call is made first, and `hasObject` counts when that gives false. With a service, a
    // Java false stays false; without one, the result becomes true.
    bool isTabletAvailable() { return _isTabletAvailable() || !hasObject(); }

    // Not inline like its neighbours, because it also logs when the Java method was not found.
    void popAlertDialog(const std::string& text, const std::string& secondText);
    void sendEmail(const std::string& subject, const std::string& body) { _sendEmail(subject, body); }
    void makeToast(const std::string& text) { _makeToast(text); }
    void showMoreGame() { _showMoreGame(); }
    void showPrivacy() { _showPrivacy(); }
    void rating() { _rating(); }
    void contactUs() { _contactUs(); }
    void sendEmailAndAssetPic(const std::string& subject, const std::string& body,
                              const std::string& picture) {
        _sendEmailAndAssetPic(subject, body, picture);
    }
    void sendEmailAndFilePic(const std::string& subject, const std::string& body,
                             const std::string& picture) {
        _sendEmailAndFilePic(subject, body, picture);
    }
    // Callers add their own slash: the album path is built as this text, "/" and the folder.
    std::string getSdCardPath() { return _getSdCardPath(); }
    float densityScale() { return _densityScale(); }
    // Reaches the same Java method as `rating`; the log texts are what differs.
    void rateUs() { _rateUs(); }
    void doNewsBlast() { _doNewsBlast(); }
    void refreshDCIM(const std::string& path) { _refreshDCIM(path); }
    // `FileUtility::getImgFileCount` returns this number as its count.
    int listAssetFiles(const std::string& folder) { return _listAssetFiles(folder); }
    void setMultipleTouchEnabled(bool enabled) { _setMultipleTouchEnabled(enabled); }
    bool isMultipleTouchEnabled() { return _isMultipleTouchEnabled(); }
    std::string getAppVersionString() { return _getAppVersionString(); }

private:
    // Filled when a non-empty callback is given while a Java object exists, and emptied by
    // `OnRatingResult`. Destroying the bridge drops it uncalled.
    std::function<void()> _onRated;
    // There is one place for all permission requests. If A asks and then B asks before the answer,
    // B replaces A: the first answer runs B, and a second answer finds nothing to run.
    std::function<void(bool)> _onStorageAnswer;

    // JNI finds a method by its name and its signature, so the string and the template types must
    // both match the Java side. A mismatch still compiles and shows at run time. Here the Java
    // name differs from the C++ one. `*this` can be passed already because the `JavaBridge` base
    // is built before the fields.
    Method<void(std::string, std::string)> _sendEmail{*this, "sendMailByIntent",
                                                      "get Method SendEmail id Failed!",
                                                      "SystemFunctionManager::sendEmail() failed!"};
    // Both texts are sent each time; an alert with one text passes an empty second string.
    Method<void(std::string, std::string)> _popAlertDialog{*this, "popAlertDialog",
                                                           "get Method popAlertDialog id Failed!",
                                                           "SystemFunctionManager::popAlertDialog() failed!"};
    Method<void(std::string)> _makeToast{*this, "makeToast", "get Method makeToast id Failed!",
                                         "SystemFunctionManager::makeToast() failed!"};
    Method<void()> _showMoreGame{*this, "showMoreGame", "get Method ShowMoreGame id Failed!",
                                 "SystemFunctionManager::showMoreGame() failed!"};
    Method<void()> _showPrivacy{*this, "showPrivacy", "get Method showPrivacy id Failed!",
                                "SystemFunctionManager::showPrivacy() failed!"};
    Method<void()> _go2MarketDetail{*this, "go2MarketDetail", "get MethodGo2MarketDetail id Failed!",
                                    "SystemFunctionManager::Go2MarketDetail() failed!"};
    Method<void()> _rating{*this, "rating", "get MethodRating id Failed!",
                           "SystemFunctionManager::rating() failed!"};
    // Has no text for a failed call, unlike the other fields. The return of this call says nothing
    // about the permission; the answer comes through `nativeOnRequestStoragePermissionResult`.
    Method<void()> _requestStoragePermission{*this, "requestStoragePermission",
                                             "get MethodRequestStoragePermission id Failed!"};
    Method<void()> _contactUs{*this, "contactUs", "get MethodContactUs id Failed!",
                              "SystemFunctionManager::ContactUs() failed!"};
    // All three arguments are strings, so a swapped order would still compile. The order is
    // subject, body, picture.
    Method<void(std::string, std::string, std::string)> _sendEmailAndAssetPic{
        *this, "sendEmailAndAssetPic", "get MethodSendEmailAndAssetPic id Failed!",
        "SystemFunctionManager::sendEmailAndAssetPic() failed!"};
    Method<void(std::string, std::string, std::string)> _sendEmailAndFilePic{
        *this, "sendEmailAndFilePic", "get MethodSendEmailAndFilePic id Failed!",
        "SystemFunctionManager::sendEmailAndFilePic() failed!"};
    // Must return a Java String, as the result type is part of the signature used for the lookup.
    Method<std::string()> _getSdCardPath{*this, "getSdCardPath", "get MethodGetSdCardPath id Failed!",
                                         "SystemFunctionManager::getSdCardPath() failed!"};
    Method<bool()> _checkNetworkAvailable{*this, "checkNetworkAvailable",
                                          "get MethodCheckNetworkAvailable id Failed!",
                                          "SystemFunctionManager::checkNetworkAvailable() failed!"};
    Method<bool()> _isTabletAvailable{*this, "isTabletAvailable", "get MethodIsTableAvailable id Failed!",
                                      "SystemFunctionManager::isTabletAvailable() failed!"};
    // The Java method has to return float. One that returns double has another JNI signature and
    // would not be found.
    Method<float()> _densityScale{*this, "densityScale", "get MethodDensityScale id Failed!",
                                  "SystemFunctionManager::densityScale() failed!"};
    // Bound to "rating" like `_rating`. Renaming that Java method means changing both fields.
    Method<void()> _rateUs{*this, "rating", "get MethodRateUs id Failed!",
                           "SystemFunctionManager::rateUs() failed!"};
    // The Java name is "newsBlast", without the "do" of the C++ name. It takes no argument, so a
    // launch mode cannot be passed on.
    Method<void()> _doNewsBlast{*this, "newsBlast", "get MethodNewsBlast id Failed!",
                                "SystemFunctionManager::doNewsBlast() failed!"};
    Method<void(std::string)> _refreshDCIM{*this, "refreshDCIM", "get MethodRefreshDCIM id Failed!",
                                           "SystemFunctionManager::refreshDCIM() failed!"};
    Method<int(std::string)> _listAssetFiles{*this, "listAssetFiles", "get MethodListAsset id Failed!",
                                             "SystemFunctionManager::listAssetFiles() failed!"};
    // Takes a Java boolean; its counterpart `_isMultipleTouchEnabled` asks Java again each time,
    // as no copy of the setting is kept here.
    Method<void(bool)> _setMultipleTouchEnabled{*this, "setMultipleTouchEnabled",
                                                "get MethodSetMultipleTouchEnabled id Failed!",
                                                "SystemFunctionManager::setMultipleTouchEnabled() failed!"};
    Method<bool()> _isMultipleTouchEnabled{*this, "isMultipleTouchEnabled",
                                           "get MethodIsMultipleTouchEnabled id Failed!",
                                           "SystemFunctionManager::isMultipleTouchEnabled() failed!"};
    Method<std::string()> _getAppVersionString{*this, "getAppVersionString",
                                               "get MethodGetAppVersionString id Failed!",
                                               "SystemFunctionManager::getAppVersionString() failed!"};
};
