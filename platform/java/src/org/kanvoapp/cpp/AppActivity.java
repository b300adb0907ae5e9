package org.kanvoapp.cpp;

import java.util.ArrayList;
import java.util.List;

import jp.corvane.libs.CallRecord;

/**
 * The app's activity as the native core reaches it: the rectangles in which
 * touches belong to the game's view, the web view's touch flag, and the
 * gameplay-recording SDK's commands and queries. Every method takes and
 * answers texts; booleans travel as "1" and "0".
 */
public final class AppActivity {
    private static AppActivity instance;

    private final List<float[]> rects = new ArrayList<>();
    // "0": the web view takes touches outside the rectangles; "1": it takes none.
    private String webViewTouchFlag = "0";
    private boolean recording;
    private boolean paused;

    private AppActivity() {
    }

    public static synchronized AppActivity getInstance() {
        if (instance == null) {
            instance = new AppActivity();
        }
        return instance;
    }

    /** Pixels of the game view, origin top-left; "0" when a value is not a finite number. */
    public synchronized String addRect(String x, String y, String width, String height) {
        CallRecord.add("addRect", x, y, width, height);
        float[] rect = new float[4];
        String[] texts = {x, y, width, height};
        for (int i = 0; i < 4; ++i) {
            try {
                rect[i] = Float.parseFloat(texts[i] == null ? "" : texts[i]);
            } catch (NumberFormatException e) {
                return "0";
            }
            if (Float.isNaN(rect[i]) || Float.isInfinite(rect[i])) {
                return "0";
            }
        }
        rects.add(rect);
        return "1";
    }

    public synchronized String removeAllRect() {
        CallRecord.add("removeAllRect");
        rects.clear();
        return "1";
    }

    public synchronized String setWebViewTouchEvent(String flag) {
        CallRecord.add("setWebViewTouchEvent", flag);
        webViewTouchFlag = "1".equals(flag) ? "1" : "0";
        return "1";
    }

    public synchronized String getWebViewTouchEvent() {
        return webViewTouchFlag;
    }

    /** Whether a touch at (x, y) goes to the game's view rather than to the web view. */
    public synchronized boolean isGameViewTouch(float x, float y) {
        if ("1".equals(webViewTouchFlag)) {
            return true;
        }
        for (float[] r : rects) {
            if (x >= r[0] && x < r[0] + r[2] && y >= r[1] && y < r[1] + r[3]) {
                return true;
            }
        }
        return false;
    }

    /** Starts only when the native side's settings allow recording. */
    public synchronized String kamcordStartRecording() {
        CallRecord.add("kamcordStartRecording");
        if ("1".equals(getIsKamcordEnabled())) {
            recording = true;
            paused = false;
        }
        return "1";
    }

    public synchronized String kamcordStopRecording() {
        CallRecord.add("kamcordStopRecording");
        recording = false;
        paused = false;
        return "1";
    }

    public synchronized String kamcordResumeRecording() {
        CallRecord.add("kamcordResumeRecording");
        paused = false;
        return "1";
    }

    public synchronized String kamcordPauseRecording() {
        CallRecord.add("kamcordPauseRecording");
        paused = recording;
        return "1";
    }

    public synchronized String kamcordShowView() {
        CallRecord.add("kamcordShowView");
        return "1";
    }

    public synchronized String getIsKamcordRecording() {
        return recording ? "1" : "0";
    }

    public synchronized String getIsKamcordPaused() {
        return paused ? "1" : "0";
    }

    /** "1" when the native side marks the settings valid and has a key and a secret. */
    public String getIsKamcordEnabled() {
        String[] settings = readKamcordSettings("");
        boolean enabled = "1".equals(settings[1]) && !settings[2].isEmpty() && !settings[3].isEmpty();
        return enabled ? "1" : "0";
    }

    /**
     * The SDK's settings as the native side gives them: the sample answer for
     * sampleText, the valid flag, the developer key, the developer secret and
     * the game's name; empty texts while the native side is not loaded.
     */
    public String[] readKamcordSettings(String sampleText) {
        try {
            return new String[] {text(getSample(sampleText)), text(getKamcordValidFlag()), text(getKamcordKey()),
                                 text(getKamcordSecret()), text(getKamcordGameName())};
        } catch (UnsatisfiedLinkError e) {
            return new String[] {"", "", "", "", ""};
        }
    }

    private static String text(String value) {
        return value == null ? "" : value;
    }

    private native String getSample(String text);

    private native String getKamcordValidFlag();

    private native String getKamcordKey();

    private native String getKamcordSecret();

    private native String getKamcordGameName();
}
