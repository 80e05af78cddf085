package pearlsalon.services;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.StringJoiner;

/** The record of the game's calls to the services, kept as JSON, and only when the host asks for it. */
final class Calls {
    private static final List<String> calls = new ArrayList<>();
    private static boolean recording;

    private Calls() {}

    /** Begins a new record. */
    static synchronized void startRecording() {
        recording = true;
        calls.clear();
    }

    static synchronized void note(String method, Object... arguments) {
        if (!recording) {
            return;
        }
        StringJoiner list = new StringJoiner(",", "[", "]");
        for (Object argument : arguments) {
            list.add(toJson(argument));
        }
        calls.add("{\"method\":" + quote(method) + ",\"args\":" + list + "}");
    }

    static synchronized String take() {
        String list = "[" + String.join(",", calls) + "]";
        calls.clear();
        return list;
    }

    private static String toJson(Object value) {
        if (value instanceof Map<?, ?> map) {
            StringJoiner members = new StringJoiner(",", "{", "}");
            map.forEach((key, member) -> members.add(toJson(key) + ":" + toJson(member)));
            return members.toString();
        }
        return value instanceof String text ? quote(text) : String.valueOf(value);
    }

    private static String quote(String text) {
        StringBuilder quoted = new StringBuilder("\"");
        for (char letter : text.toCharArray()) {
            if (letter < ' ' || letter == '"' || letter == '\\') {
                quoted.append(String.format("\\u%04x", (int) letter));
            } else {
                quoted.append(letter);
            }
        }
        return quoted.append('"').toString();
    }
}
