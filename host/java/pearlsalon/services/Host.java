package pearlsalon.services;

import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.function.Consumer;

/** The program around the VM, which draws what the services want shown. It binds these natives itself. */
final class Host {
    private static final Map<Integer, Consumer<Boolean>> waiting = new ConcurrentHashMap<>();
    private static final AtomicInteger lastRequest = new AtomicInteger();

    private Host() {}

    static void playVideo(Consumer<Boolean> completed) {
        nativePlayVideo(newRequest(completed));
    }

    static void ask(String text, String cancelText, Consumer<Boolean> confirmed) {
        nativeShowAlert(text, cancelText, newRequest(confirmed));
    }

    static void tell(String text) {
        ask(text, "", confirmed -> {});
    }

    /** Called by the host. Only the first answer to a request counts. */
    static void answer(int request, boolean value) {
        Consumer<Boolean> asker = waiting.remove(request);
        if (asker != null) {
            Worker.run(() -> asker.accept(value));
        }
    }

    private static int newRequest(Consumer<Boolean> asker) {
        int request = lastRequest.incrementAndGet();
        waiting.put(request, asker);
        return request;
    }

    static native void quit();

    static native void setMultiTouchEnabled(boolean enabled);

    static native void logDebug(String line);

    static native void logError(String line);

    private static native void nativePlayVideo(int request);

    private static native void nativeShowAlert(String text, String cancelText, int request);
}
