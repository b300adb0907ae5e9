package jp.corvane.libs;

import java.io.ByteArrayOutputStream;
import java.nio.charset.StandardCharsets;

/**
 * JSON text to MessagePack in one pass: objects become maps (members in
 * their order, duplicates kept), arrays arrays, strings UTF-8 str, integers
 * the smallest int form, other numbers float 64, true/false/null their own
 * markers. A text that is not one JSON value gives no bytes.
 */
final class MessagePackEncoder {
    private final String json;
    private int pos;

    private MessagePackEncoder(String json) {
        this.json = json;
    }

    static byte[] fromJson(String json) {
        MessagePackEncoder encoder = new MessagePackEncoder(json);
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        try {
            encoder.value(out, 0);
            encoder.skipSpace();
            if (encoder.pos != json.length()) {
                return new byte[0];
            }
        } catch (IllegalArgumentException e) {
            return new byte[0];
        }
        return out.toByteArray();
    }

    private static final int MAX_DEPTH = 512;

    private void value(ByteArrayOutputStream out, int depth) {
        if (depth > MAX_DEPTH) {
            throw new IllegalArgumentException("too deep");
        }
        skipSpace();
        char c = peek();
        if (c == '{') {
            object(out, depth);
        } else if (c == '[') {
            array(out, depth);
        } else if (c == '"') {
            writeString(out, string());
        } else if (c == 't') {
            word("true");
            out.write(0xc3);
        } else if (c == 'f') {
            word("false");
            out.write(0xc2);
        } else if (c == 'n') {
            word("null");
            out.write(0xc0);
        } else {
            number(out);
        }
    }

    private void object(ByteArrayOutputStream out, int depth) {
        ++pos;
        ByteArrayOutputStream members = new ByteArrayOutputStream();
        long count = 0;
        skipSpace();
        if (peek() == '}') {
            ++pos;
        } else {
            while (true) {
                skipSpace();
                if (peek() != '"') {
                    throw new IllegalArgumentException("key");
                }
                writeString(members, string());
                skipSpace();
                expect(':');
                value(members, depth + 1);
                ++count;
                skipSpace();
                if (peek() == ',') {
                    ++pos;
                } else {
                    expect('}');
                    break;
                }
            }
        }
        writeHeader(out, count, 0x80, 0xde, 0xdf);
        out.write(members.toByteArray(), 0, members.size());
    }

    private void array(ByteArrayOutputStream out, int depth) {
        ++pos;
        ByteArrayOutputStream items = new ByteArrayOutputStream();
        long count = 0;
        skipSpace();
        if (peek() == ']') {
            ++pos;
        } else {
            while (true) {
                value(items, depth + 1);
                ++count;
                skipSpace();
                if (peek() == ',') {
                    ++pos;
                } else {
                    expect(']');
                    break;
                }
            }
        }
        writeHeader(out, count, 0x90, 0xdc, 0xdd);
        out.write(items.toByteArray(), 0, items.size());
    }

    private String string() {
        expect('"');
        StringBuilder text = new StringBuilder();
        while (true) {
            char c = peek();
            ++pos;
            if (c == '"') {
                return text.toString();
            }
            if (c < 0x20) {
                throw new IllegalArgumentException("control character");
            }
            if (c != '\\') {
                text.append(c);
                continue;
            }
            char escape = peek();
            ++pos;
            switch (escape) {
                case '"': text.append('"'); break;
                case '\\': text.append('\\'); break;
                case '/': text.append('/'); break;
                case 'b': text.append('\b'); break;
                case 'f': text.append('\f'); break;
                case 'n': text.append('\n'); break;
                case 'r': text.append('\r'); break;
                case 't': text.append('\t'); break;
                case 'u':
                    if (pos + 4 > json.length()) {
                        throw new IllegalArgumentException("escape");
                    }
                    try {
                        text.append((char) Integer.parseInt(json.substring(pos, pos + 4), 16));
                    } catch (NumberFormatException e) {
                        throw new IllegalArgumentException("escape");
                    }
                    pos += 4;
                    break;
                default:
                    throw new IllegalArgumentException("escape");
            }
        }
    }

    private void number(ByteArrayOutputStream out) {
        int start = pos;
        boolean integral = true;
        if (pos < json.length() && json.charAt(pos) == '-') {
            ++pos;
        }
        int digits = pos;
        while (pos < json.length() && json.charAt(pos) >= '0' && json.charAt(pos) <= '9') {
            ++pos;
        }
        if (pos == digits || (json.charAt(digits) == '0' && pos - digits > 1)) {
            throw new IllegalArgumentException("number");
        }
        if (pos < json.length() && json.charAt(pos) == '.') {
            integral = false;
            ++pos;
            int fraction = pos;
            while (pos < json.length() && json.charAt(pos) >= '0' && json.charAt(pos) <= '9') {
                ++pos;
            }
            if (pos == fraction) {
                throw new IllegalArgumentException("number");
            }
        }
        if (pos < json.length() && (json.charAt(pos) == 'e' || json.charAt(pos) == 'E')) {
            integral = false;
            ++pos;
            if (pos < json.length() && (json.charAt(pos) == '+' || json.charAt(pos) == '-')) {
                ++pos;
            }
            int exponent = pos;
            while (pos < json.length() && json.charAt(pos) >= '0' && json.charAt(pos) <= '9') {
                ++pos;
            }
            if (pos == exponent) {
                throw new IllegalArgumentException("number");
            }
        }
        String text = json.substring(start, pos);
        if (integral) {
            try {
                writeInteger(out, Long.parseLong(text));
                return;
            } catch (NumberFormatException e) {
                // Beyond 64 bits: written as a float like any other number.
            }
        }
        out.write(0xcb);
        writeBig(out, Double.doubleToLongBits(Double.parseDouble(text)), 8);
    }

    private static void writeInteger(ByteArrayOutputStream out, long v) {
        if (v >= 0) {
            if (v < 0x80) {
                out.write((int) v);
            } else if (v <= 0xff) {
                out.write(0xcc);
                writeBig(out, v, 1);
            } else if (v <= 0xffff) {
                out.write(0xcd);
                writeBig(out, v, 2);
            } else if (v <= 0xffffffffL) {
                out.write(0xce);
                writeBig(out, v, 4);
            } else {
                out.write(0xcf);
                writeBig(out, v, 8);
            }
        } else if (v >= -32) {
            out.write((int) (v & 0xff));
        } else if (v >= Byte.MIN_VALUE) {
            out.write(0xd0);
            writeBig(out, v, 1);
        } else if (v >= Short.MIN_VALUE) {
            out.write(0xd1);
            writeBig(out, v, 2);
        } else if (v >= Integer.MIN_VALUE) {
            out.write(0xd2);
            writeBig(out, v, 4);
        } else {
            out.write(0xd3);
            writeBig(out, v, 8);
        }
    }

    private static void writeString(ByteArrayOutputStream out, String text) {
        byte[] bytes = text.getBytes(StandardCharsets.UTF_8);
        int n = bytes.length;
        if (n < 32) {
            out.write(0xa0 | n);
        } else if (n <= 0xff) {
            out.write(0xd9);
            writeBig(out, n, 1);
        } else if (n <= 0xffff) {
            out.write(0xda);
            writeBig(out, n, 2);
        } else {
            out.write(0xdb);
            writeBig(out, n, 4);
        }
        out.write(bytes, 0, n);
    }

    private static void writeHeader(ByteArrayOutputStream out, long count, int fix, int marker16, int marker32) {
        if (count < 16) {
            out.write(fix | (int) count);
        } else if (count <= 0xffff) {
            out.write(marker16);
            writeBig(out, count, 2);
        } else {
            out.write(marker32);
            writeBig(out, count, 4);
        }
    }

    private static void writeBig(ByteArrayOutputStream out, long v, int bytes) {
        for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) {
            out.write((int) ((v >>> shift) & 0xff));
        }
    }

    private void skipSpace() {
        while (pos < json.length()) {
            char c = json.charAt(pos);
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
                return;
            }
            ++pos;
        }
    }

    private char peek() {
        if (pos >= json.length()) {
            throw new IllegalArgumentException("end of text");
        }
        return json.charAt(pos);
    }

    private void expect(char c) {
        if (peek() != c) {
            throw new IllegalArgumentException("expected " + c);
        }
        ++pos;
    }

    private void word(String w) {
        if (!json.startsWith(w, pos)) {
            throw new IllegalArgumentException("word");
        }
        pos += w.length();
    }
}
