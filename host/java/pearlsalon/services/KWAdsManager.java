package pearlsalon.services;

/** The ads service. It has no advertisements; its rewarded video is an interlude that the host draws. */
final class KWAdsManager {
    private static final int INTERSTITIAL = 3569;
    private static final int CROSSPROMO = 3570;
    private static final int REWARDED_VIDEO = 3571;
    private static final int REWARD_AMOUNT = 1;

    private volatile boolean playing;

    boolean showRewardedAds(String placement) {
        Calls.note("showRewardedAds", placement);
        if (playing || !isVideoReady()) {
            return false;
        }
        playing = true;
        Worker.run(() -> onAdsExpanded(REWARDED_VIDEO));
        if (Switches.is("video", "skipped")) {
            Worker.run(() -> finishVideo(placement, false));
        } else {
            Host.playVideo(completed -> finishVideo(placement, completed));
        }
        return true;
    }

    boolean isRewardAdsAvailable(String placement) {
        Calls.note("isRewardAdsAvailable", placement);
        return isVideoReady();
    }

    void rewardUiShow(String placement) {
        Calls.note("rewardUiShow", placement);
    }

    boolean needShowAdsTips() {
        Calls.note("needShowAdsTips");
        return true;
    }

    boolean isAdsVersionPack() {
        Calls.note("isAdsVersionPack");
        return true;
    }

    void showInterstitialAds(String placement) {
        Calls.note("showInterstitialAds", placement);
        reportNothingToShow(INTERSTITIAL);
    }

    void showLoadingPageInterstitialAds() {
        Calls.note("showLoadingPageInterstitialAds");
    }

    void showCrosspromoAds() {
        Calls.note("showCrosspromoAds");
        reportNothingToShow(CROSSPROMO);
    }

    boolean isInterstitialShowing() {
        Calls.note("isInterstitialShowing");
        return false;
    }

    void preloadAllAds() {
        Calls.note("preloadAllAds");
    }

    void showBannerAds(String placement) {
        Calls.note("showBannerAds", placement);
    }

    void setBannerAdsVisibility(boolean visible) {
        Calls.note("setBannerAdsVisibility", visible);
    }

    void removeBannerAds() {
        Calls.note("removeBannerAds");
    }

    void showNative(int x, int y, int width, int height, String placement) {
        Calls.note("showNative", x, y, width, height, placement);
    }

    void hideNative() {
        Calls.note("hideNative");
    }

    void setLayout(int layout) {
        Calls.note("setLayout", layout);
    }

    void setDebugMode(boolean debug) {
        Calls.note("setDebugMode", debug);
    }

    void setAdsActive(boolean active) {
        Calls.note("setAdsActive", active);
    }

    void reportVideoState() {
        if (isVideoReady()) {
            Worker.run(() -> onAdsLoaded(REWARDED_VIDEO));
        } else {
            reportNothingToShow(REWARDED_VIDEO);
        }
    }

    private static boolean isVideoReady() {
        return !Switches.is("video", "unavailable");
    }

    private void finishVideo(String placement, boolean completed) {
        playing = false;
        onAdsRewarded(placement, completed ? REWARD_AMOUNT : 0, !completed);
        onAdsCollapsed(REWARDED_VIDEO);
    }

    /** A loading screen that waits for its advertisement goes on when it hears this. */
    private void reportNothingToShow(int kind) {
        Worker.run(() -> onAdsFailed(kind, "nothing to show"));
    }

    native boolean navtiveInit();

    private native void onAdsLoaded(int kind);

    private native void onAdsFailed(int kind, String error);

    private native void onAdsClicked(int kind);

    private native void onAdsExpanded(int kind);

    private native void onAdsCollapsed(int kind);

    private native void onAdsRewarded(String name, int amount, boolean skipped);
}
