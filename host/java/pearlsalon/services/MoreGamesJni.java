package pearlsalon.services;

/** The maker's more-games button and page. There are no other games to show. */
final class MoreGamesJni {
    void showMoreGameButton(int type) {
        Calls.note("showMoreGameButton", type);
    }

    void hideMoreGameButton(int type) {
        Calls.note("hideMoreGameButton", type);
    }

    void showMoreGame(int type, int shownType) {
        Calls.note("showMoreGame", type, shownType);
    }

    void hideMoreGame() {
        Calls.note("hideMoreGame");
    }

    native boolean nativeInit();
}
