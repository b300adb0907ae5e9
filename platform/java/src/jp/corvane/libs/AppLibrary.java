package jp.corvane.libs;

import java.io.ByteArrayOutputStream;
import java.nio.charset.StandardCharsets;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;

/**
 * The maker's Java library as the native core reaches it: device facts,
 * identifiers and their hash keys, browser launch, push registration and
 * token, JSON-to-MessagePack conversion. Every method takes and answers
 * texts (booleans as "1" and "0"), except transPackData.
 *
 * The device facts come from the device profile that the native side passes
 * as "velkaris.device.KEY" system properties (percent-encoded UTF-8).
 */
public final class AppLibrary {
    private static final String PROFILE_PREFIX = "velkaris.device.";

    private static AppLibrary instance;

    private String pushToken = "";

    private AppLibrary() {
    }

    public static synchronized AppLibrary getInstance() {
        if (instance == null) {
            instance = new AppLibrary();
        }
        return instance;
    }

    public String getCarrierName() {
        return profile("carrier");
    }

    public String getAppVersion() {
        return profile("app_version");
    }

    public String getOsSystemVersion() {
        return profile("os_version");
    }

    public String getDeviceModel() {
        return profile("device_model");
    }

    public String getSystemNameVersion() {
        return "Android " + profile("os_version");
    }

    public String getPlatform() {
        return profile("platform");
    }

    public String isNetworkConnection() {
        return "1".equals(profile("network_available")) ? "1" : "0";
    }

    /** Seconds since the epoch on the device's clock. */
    public String getTimestamp() {
        return Long.toString(epochSeconds());
    }

    public String getUiid() {
        return profile("uiid");
    }

    public String getHashKey(String uiid, String timestamp) {
        return hashKey(uiid, timestamp);
    }

    public String getNewUiid() {
        return profile("new_uiid");
    }

    public String getNewHashKey(String newUiid, String timestamp) {
        return hashKey(newUiid, timestamp);
    }

    public String getKindleFlag() {
        return "1".equals(profile("kindle")) ? "1" : "0";
    }

    /** Registration with the push service; the token it would hand out is derived from the device. */
    public synchronized String registerPushNotification(String projectNumber) {
        CallRecord.add("registerPushNotification", projectNumber);
        pushToken = "token-" + sha256Hex(text(projectNumber) + ":" + profile("uiid"));
        return "1";
    }

    /** Empty until registered. */
    public synchronized String getPushToken() {
        return pushToken;
    }

    public String launchUrl(String url) {
        CallRecord.add("launchUrl", url);
        return "1";
    }

    /** MessagePack of a JSON text; no bytes for a text that is not JSON. */
    public byte[] transPackData(String json) {
        return MessagePackEncoder.fromJson(text(json));
    }

    /** The hash key of an identifier and a timestamp: lower-case hex SHA-256 of "identifier:timestamp". */
    static String hashKey(String identifier, String timestamp) {
        return sha256Hex(text(identifier) + ":" + text(timestamp));
    }

    static String profile(String key) {
        return percentDecode(System.getProperty(PROFILE_PREFIX + key, ""));
    }

    private static native long clockEpochSeconds();

    private static long epochSeconds() {
        try {
            return clockEpochSeconds();
        } catch (UnsatisfiedLinkError e) {
            // Outside the native host there is no engine clock to follow.
            return System.currentTimeMillis() / 1000L;
        }
    }

    private static String text(String value) {
        return value == null ? "" : value;
    }

    private static String sha256Hex(String value) {
        try {
            byte[] digest = MessageDigest.getInstance("SHA-256").digest(value.getBytes(StandardCharsets.UTF_8));
            StringBuilder hex = new StringBuilder(digest.length * 2);
            for (byte b : digest) {
                hex.append(Character.forDigit((b >> 4) & 0x0F, 16)).append(Character.forDigit(b & 0x0F, 16));
            }
            return hex.toString();
        } catch (NoSuchAlgorithmException e) {
            return "";
        }
    }

    private static String percentDecode(String value) {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream(value.length());
        for (int i = 0; i < value.length(); ++i) {
            char c = value.charAt(i);
            int high = i + 2 < value.length() ? Character.digit(value.charAt(i + 1), 16) : -1;
            int low = i + 2 < value.length() ? Character.digit(value.charAt(i + 2), 16) : -1;
            if (c == '%' && high >= 0 && low >= 0) {
                bytes.write((high << 4) | low);
                i += 2;
            } else {
                byte[] plain = String.valueOf(c).getBytes(StandardCharsets.UTF_8);
                bytes.write(plain, 0, plain.length);
            }
        }
        return new String(bytes.toByteArray(), StandardCharsets.UTF_8);
    }
}
