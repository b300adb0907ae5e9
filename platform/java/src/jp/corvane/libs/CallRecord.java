package jp.corvane.libs;

import java.util.ArrayList;
import java.util.List;

/**
 * What the native core asked the Java side to do (open an address, register
 * for push, touch rectangles, recording commands). On a phone these go to the
 * platform; here they are kept so that tests can read them back.
 */
public final class CallRecord {
    /** Separates the method name and each argument within one entry. */
    public static final char SEPARATOR = '\u001f';

    private static final List<String> calls = new ArrayList<>();

    private CallRecord() {
    }

    public static synchronized void add(String method, String... args) {
        StringBuilder entry = new StringBuilder(method);
        for (String arg : args) {
            entry.append(SEPARATOR).append(arg == null ? "" : arg);
        }
        calls.add(entry.toString());
    }

    /** Test-only: every entry since the last call, oldest first, then forgets them. */
    public static synchronized String[] take() {
        String[] taken = calls.toArray(new String[0]);
        calls.clear();
        return taken;
    }
}
