package pearlsalon.services;

import java.io.File;
import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.util.concurrent.TimeUnit;

/** Shares a saved picture by handing it to the desktop's opener. */
final class SocialNetworkCenter {
    private static final int FAILED = 0;
    private static final int SHARED = 1;
    /** Some openers stay until the viewer is closed. One that runs this long has opened the picture. */
    private static final int PATIENCE_SECONDS = 2;

    private final String opener;

    /** With an empty opener no program is started. */
    SocialNetworkCenter(String opener) {
        this.opener = opener;
    }

    void shareWithImage(String path) {
        Calls.note("shareWithImage", path);
        File picture = new File(path);
        if (Switches.is("share", "fails") || !picture.isFile()) {
            report(false);
        } else if (opener.isEmpty()) {
            report(true);
        } else {
            Worker.run(() -> open(picture));
        }
    }

    private void open(File picture) {
        try {
            // An absolute path cannot be taken for an option.
            new ProcessBuilder(opener, picture.getAbsolutePath())
                    .redirectOutput(Redirect.DISCARD)
                    .redirectError(Redirect.DISCARD)
                    .start()
                    .onExit()
                    .thenApply(process -> process.exitValue() == 0)
                    .completeOnTimeout(true, PATIENCE_SECONDS, TimeUnit.SECONDS)
                    .thenAccept(this::report);
        } catch (IOException e) {
            Host.logError("Cannot share the picture: " + e.getMessage());
            report(false);
        }
    }

    private void report(boolean shared) {
        Worker.run(() -> nativeNetworkResult(shared ? SHARED : FAILED));
    }

    native boolean nativeInit();

    private native void nativeNetworkResult(int code);
}
