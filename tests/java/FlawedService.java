/** Stands in for services that are incomplete or broken. */
final class FlawedService {
    int pagesShown;

    // As the store SDK, it lacks the second of four methods.

    boolean showRatingentrance() {
        return true;
    }

    void showUserCenter() {
        ++pagesShown;
    }

    // As the partner's more-games service, it has only the first.

    void showMoreGame() {
        ++pagesShown;
    }

    // As the sharing service it is complete, but throws.

    void shareWithImage(String path) {
        throw new IllegalStateException("no room for " + path);
    }
}
