package pearlsalon.services;

import java.nio.file.Path;

/** Where the host starts, steers and stops the services. */
final class Services {
    private static KWAdsManager ads;
    private static LQSystemFunction system;

    private Services() {}

    /** Loads the game and registers every service with it. False when one was turned away. */
    static boolean start(String library, String assets, String album, String version, String opener) {
        Worker.start();
        System.load(library);
        ads = new KWAdsManager();
        system = new LQSystemFunction(Path.of(assets), Path.of(album), version);
        return ads.navtiveInit()
                && system.nativeInit()
                && new KWPrivacyManager().nativeInit()
                && new SocialNetworkCenter(opener).nativeInit()
                && new MoreGamesJni().nativeInit()
                && new KWMoreGame().nativeInit()
                && new LQAnalytics().nativeInit()
                && new KWVorel().nativeInit();
    }

    static void stop() throws InterruptedException {
        Worker.stop();
        if (system != null) {
            system.nativeDestroy();
        }
        Switches.clear();
    }

    static void setSwitch(String name, String value) {
        if (Switches.change(name, value) && name.equals("video")) {
            ads.reportVideoState();
        }
    }
}
