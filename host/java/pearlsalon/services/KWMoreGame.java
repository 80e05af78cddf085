package pearlsalon.services;

/** The partner's more-games icon, page and offer wall. None of them has anything to show. */
final class KWMoreGame {
    void showMoreGame() {
        Calls.note("showMoreGame");
    }

    void showMoreIcon(int width, int height, int x, int y) {
        Calls.note("showMoreIcon", width, height, x, y);
    }

    void hideMoreIcon() {
        Calls.note("hideMoreIcon");
    }

    void showIntegralWall() {
        Calls.note("showIntegralWall");
    }

    boolean hasMoreGame() {
        Calls.note("hasMoreGame");
        return false;
    }

    boolean hasIntegralWall() {
        Calls.note("hasIntegralWall");
        return false;
    }

    native boolean nativeInit();

    private native void integralWallReward(int amount);
}
