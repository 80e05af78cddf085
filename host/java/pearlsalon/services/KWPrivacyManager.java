package pearlsalon.services;

/** The privacy policy and the user agreement. Each is one sentence, the same for children and adults. */
final class KWPrivacyManager {
    static final String PRIVACY = "Pearl Salon collects nothing about you and never goes online.";
    private static final String AGREEMENT = "Pearl Salon sells nothing and shows no advertisements.";

    boolean showLoginPrivacyDialog() {
        Calls.note("showLoginPrivacyDialog");
        Host.ask(PRIVACY, "", confirmed -> {
            if (confirmed) {
                onAcceptPrivacy();
            }
        });
        return true;
    }

    void showPrivacyDetail() {
        Calls.note("showPrivacyDetail");
        Host.tell(PRIVACY);
    }

    void showUserProtocolDetail() {
        Calls.note("showUserProtocolDetail");
        Host.tell(AGREEMENT);
    }

    void showKidsPrivacyDetail() {
        Calls.note("showKidsPrivacyDetail");
        Host.tell(PRIVACY);
    }

    void showKidsUserProtocolDetail() {
        Calls.note("showKidsUserProtocolDetail");
        Host.tell(AGREEMENT);
    }

    native boolean nativeInit();

    private native void onAcceptPrivacy();
}
