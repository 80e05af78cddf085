/*
 * Joins the game to one Java object. `init` registers that object, and each `Method` member then
 * stands for one of its Java methods and is called like a function. Calls to Java go out through
 * these members, while events come in through the `on...` functions and pass `deliver` or
 * `deliverTraced` on their way to the main thread. `JavaBridge` is a private base, so users of
 * this class see only what it declares public.
 */
#pragma once

#include "depends/lqlibrary/SingleTon.h"
#include "depends/lqlibrary/jni/JavaBridge.h"

#include <atomic>
#include <functional>
#include <string>

/// The bridge to the Java ads service. The game uses it through `LQAdsManager`.
class LQAdsManagerJNI : public SingleTon<LQAdsManagerJNI>, private JavaBridge {
public:
    bool init(JNIEnv* env, jobject object);
    // Opens or closes the way for events only; calls to Java do not look at this flag.
    void setVellPrepared(bool prepared) { _prepared = prepared; }
    void preload();

    // Called on Java threads. Once the game is prepared, each event goes on to the main thread.
    void onAdsLoaded(int type);
    void onAdsLoadFailed(int type, const std::string& error);
    void onAdsClicked(int type);
    void onAdsExpanded(int type);
    void onAdsCollapsed(int type);
    void onAdsRewarded(const std::string& name, int amount, bool skipped);

private:
    // Both take work that owns everything it needs, since it runs later and on another thread than
    // the caller's.
    void deliver(std::function<void()> event);
    void deliverTraced(const std::string& eventName, std::function<void()> event);

    // Atomic because `setVellPrepared` writes it for the game while Java threads read it for every
    // event.
    std::atomic<bool> _prepared = false;
    // Private, unlike the other methods, because `preload()` wraps it with a check and traces. The
    // base class is constructed before any member, so `*this` can be handed over here.
    Method<void()> _preload{*this, "preloadAllAds", "JNI get Java method preload Failed!"};

public:
    // In each of these, the template argument gives the parameter and result types and the first
    // text gives the Java name. JNI finds a method by name and signature, so both must change
    // together with the Java side.
    Method<void(std::string)> showBannerAds{*this, "showBannerAds",
                                            "JNI get Java method showBannerAds Failed!"};
    // The numbers are x, y, width and height, in that order, followed by the placement.
    Method<void(int, int, int, int, std::string)> showNativeAds{*this, "showNative",
                                                                "JNI get Java method showNative Failed!"};
    Method<void()> hideNativeAds{*this, "hideNative", "JNI get Java method hideNative Failed!"};
    Method<void(std::string)> showInterstitialAds{*this, "showInterstitialAds",
                                                  "JNI get Java method showInterstitialAds Failed!"};
    Method<void()> showLoadingPageInterstitialAds{
        *this, "showLoadingPageInterstitialAds",
        "JNI get Java method showLoadingPageInterstitialAds Failed!"};
    Method<void()> showCrosspromoAds{*this, "showCrosspromoAds",
                                     "JNI get Java method showCrosspromoAds Failed!"};
    Method<bool(std::string)> showRewardedAds{*this, "showRewardedAds",
                                              "JNI get Java method showRewardedAds Failed!"};
    // The Java name may differ from the member's name, as here; only the text counts for Java.
    Method<void(bool)> setVisible{*this, "setBannerAdsVisibility",
                                  "JNI get Java method setBannerAdsVisibility Failed!"};
    Method<void()> removeBannerAds{*this, "removeBannerAds", "JNI get Java method removeBannerAds Failed!"};
    // Takes a `LAYOUT_TYPE` as a number: 0 for `Bottom`, 1 for `Top`.
    Method<void(int)> setLayout{*this, "setLayout", "JNI get Java method setLayout Failed!"};
    Method<void(bool)> setDebugMode{*this, "setDebugMode", "JNI get Java method setDebugMode Failed!"};
    Method<void(bool)> setAdsActive{*this, "setAdsActive", "JNI get Java method setAdsActive Failed!"};
    Method<bool(std::string)> isRewardAvailable{*this, "isRewardAdsAvailable",
                                                "JNI get Java method isRewardAdsAvailable Failed!"};
    Method<bool()> isInterstitialShowing{*this, "isInterstitialShowing",
                                         "JNI get Java method isInterstitialShowing Failed!"};
    Method<bool()> needShowAdsTips{*this, "needShowAdsTips",
                                   "JNI get Java method _methodneedShowAdsTips Failed!"};
    Method<bool()> isAdsVersionPack{*this, "isAdsVersionPack",
                                    "JNI get Java method _methodIsAdsVersionPack Failed!"};
    Method<void(std::string)> rewardUiShow{*this, "rewardUiShow", "JNI get Java method rewardUiShow Failed!"};
};
