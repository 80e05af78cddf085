package pearlsalon.services;

import java.util.HashMap;

/** Writes events to the debug log. They go nowhere else. */
final class LQAnalytics {
    private boolean debugMode;

    void sendEvent(String name, String value, String label) {
        Calls.note("sendEvent", name, value, label);
        Host.logDebug(String.join(" ", "event", name, value, label));
    }

    void sendEvent(String name, String value, HashMap<String, String> parameters) {
        Calls.note("sendEvent", name, value, parameters);
        Host.logDebug(String.join(" ", "event", name, value, parameters.toString()));
    }

    void setDebugMode(boolean debug) {
        Calls.note("setDebugMode", debug);
        debugMode = debug;
    }

    boolean getDebugMode() {
        Calls.note("getDebugMode");
        return debugMode;
    }

    void endSession() {
        Calls.note("endSession");
    }

    native boolean nativeInit();
}
