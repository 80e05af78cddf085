package pearlsalon.services;

/** The store SDK: feature switches, the rating offer and the user centre. */
final class KWVorel {
    boolean getSwitchState(String name) {
        Calls.note("getSwitchState", name);
        return Switches.isOn(name);
    }

    boolean showRatingentrance() {
        Calls.note("showRatingentrance");
        return Switches.isOn("rating");
    }

    void showUserCenter() {
        Calls.note("showUserCenter");
        Host.tell("You need no account: your progress is saved on this computer only.");
    }

    void showQuilloMoreGame() {
        Calls.note("showQuilloMoreGame");
    }

    native boolean nativeInit();
}
