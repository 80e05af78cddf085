package pearlsalon.services;

import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;

/** How the services are to behave. The host knows the names and values, and sets all of them at the start. */
final class Switches {
    private static final Map<String, String> values = new ConcurrentHashMap<>();

    private Switches() {}

    /** True when this replaced another value. */
    static boolean change(String name, String value) {
        String previous = values.put(name, value);
        return previous != null && !previous.equals(value);
    }

    /** Services started again begin as the first ones did. */
    static void clear() {
        values.clear();
    }

    static boolean is(String name, String value) {
        return value.equals(values.get(name));
    }

    static boolean isOn(String name) {
        return is(name, "on");
    }
}
