package pearlsalon.services;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.nio.file.attribute.PosixFilePermissions;

/** What the game needs from the computer. A desktop has no app store, gallery or mail app to call on. */
final class LQSystemFunction {
    private final Path assets;
    private final Path album;
    private final String version;
    private boolean multiTouch = true;

    LQSystemFunction(Path assets, Path album, String version) {
        this.assets = assets.toAbsolutePath().normalize();
        this.album = album.toAbsolutePath();
        this.version = version;
    }

    /** The only alert with a cancel text is the question whether to leave the game. */
    void popAlertDialog(String text, String cancelText) {
        Calls.note("popAlertDialog", text, cancelText);
        Host.ask(text, cancelText, confirmed -> {
            if (confirmed && !cancelText.isEmpty()) {
                Host.quit();
            }
        });
    }

    void showPrivacy() {
        Calls.note("showPrivacy");
        Host.tell(KWPrivacyManager.PRIVACY);
    }

    void go2MarketDetail() {
        Calls.note("go2MarketDetail");
        Worker.run(this::nativeOnRatingResult);
    }

    void requestStoragePermission() {
        Calls.note("requestStoragePermission");
        boolean allowed = Switches.is("storage", "granted");
        Worker.run(() -> nativeOnRequestStoragePermissionResult(allowed && makeAlbum()));
    }

    String getSdCardPath() {
        Calls.note("getSdCardPath");
        return album.toString();
    }

    int listAssetFiles(String folder) {
        Calls.note("listAssetFiles", folder);
        try {
            Path path = assets.resolve(folder).normalize();
            File[] files = path.startsWith(assets) ? path.toFile().listFiles(File::isFile) : null;
            return files == null ? 0 : files.length;
        } catch (InvalidPathException e) {
            return 0;
        }
    }

    boolean checkNetworkAvailable() {
        Calls.note("checkNetworkAvailable");
        return Switches.isOn("network");
    }

    void setMultipleTouchEnabled(boolean enabled) {
        Calls.note("setMultipleTouchEnabled", enabled);
        multiTouch = enabled;
        Host.setMultiTouchEnabled(enabled);
    }

    boolean isMultipleTouchEnabled() {
        Calls.note("isMultipleTouchEnabled");
        return multiTouch;
    }

    String getAppVersionString() {
        Calls.note("getAppVersionString");
        return version;
    }

    boolean isTabletAvailable() {
        Calls.note("isTabletAvailable");
        return false;
    }

    float densityScale() {
        Calls.note("densityScale");
        return 1;
    }

    void refreshDCIM(String path) {
        Calls.note("refreshDCIM", path);
    }

    void rating() {
        Calls.note("rating");
    }

    void showMoreGame() {
        Calls.note("showMoreGame");
    }

    void newsBlast() {
        Calls.note("newsBlast");
    }

    void makeToast(String text) {
        Calls.note("makeToast", text);
    }

    void contactUs() {
        Calls.note("contactUs");
    }

    void sendMailByIntent(String subject, String body) {
        Calls.note("sendMailByIntent", subject, body);
    }

    void sendEmailAndAssetPic(String subject, String body, String picture) {
        Calls.note("sendEmailAndAssetPic", subject, body, picture);
    }

    void sendEmailAndFilePic(String subject, String body, String picture) {
        Calls.note("sendEmailAndFilePic", subject, body, picture);
    }

    /** For its owner alone, because the folders that the game makes inside are open to everybody. */
    private boolean makeAlbum() {
        if (Files.isDirectory(album)) {
            return true;
        }
        try {
            var ownerOnly = PosixFilePermissions.fromString("rwx------");
            Files.createDirectories(album, PosixFilePermissions.asFileAttribute(ownerOnly));
            return true;
        } catch (IOException e) {
            Host.logError("Cannot make the album " + album + ": " + e);
            return false;
        }
    }

    native boolean nativeInit();

    native void nativeDestroy();

    private native void nativeOnRatingResult();

    private native void nativeOnRequestStoragePermissionResult(boolean granted);
}
