#include "common/util/JsonUtils.h"

#include "platform/engine/base/Array.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/String.h"
#include "platform/json/JsonReader.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace corvane {

namespace {

// Containers nested deeper than the app's one JSON reader allows are
// refused, objects as well as arrays, so that no answer can exhaust the
// stack in the reader, the conversion or the release of the tree. Numbers
// never pass (the system's JSON is text-only), so none can be out of range.
const int kMaxDepth = json::JsonReader::kMaxDepth;

// Builds the engine tree of value. Every object it makes starts with the one
// reference of its maker: the top one goes to the caller, the others are
// handed to their containers, and a tree given up half-way (a number deep
// inside) is released at once instead of waiting for the autorelease pool.
eng::Ref* convert(const picojson::value& value, int depth)
{
    if (value.is<std::string>()) {
        return new eng::String(value.get<std::string>());
    }
    if (depth == kMaxDepth) {
        return nullptr;
    }
    if (value.is<picojson::array>()) {
        eng::Array* array = new eng::Array();
        for (const picojson::value& element : value.get<picojson::array>()) {
            eng::Ref* object = convert(element, depth + 1);
            if (object == nullptr) {
                array->release();
                return nullptr;
            }
            array->addObject(object);
            object->release();
        }
        return array;
    }
    if (value.is<picojson::object>()) {
        eng::Dictionary* dictionary = new eng::Dictionary();
        for (const auto& member : value.get<picojson::object>()) {
            eng::Ref* object = convert(member.second, depth + 1);
            if (object == nullptr) {
                dictionary->release();
                return nullptr;
            }
            dictionary->setObject(object, member.first);
            object->release();
        }
        return dictionary;
    }
    // Numbers, booleans and null have no engine object: the JSON is text-only.
    return nullptr;
}

// Bytes that stand for themselves inside a JSON string: everything from the
// blank up but the quote and the backslash.
struct PlainTable {
    bool plain[256];
};

constexpr PlainTable makePlainTable()
{
    PlainTable table{};
    for (int c = 0x20; c < 256; ++c) {
        table.plain[c] = c != '"' && c != '\\';
    }
    return table;
}

constexpr PlainTable kPlain = makePlainTable();

// The byte order of std::string's compare, written out: names are short and
// mostly differ within their first bytes, where a call to memcmp costs more
// than the comparison.
int compareBytes(const std::string& a, const std::string& b)
{
    const std::size_t length = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < length; ++i) {
        if (a[i] != b[i]) {
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]) ? -1 : 1;
        }
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// Reads the engine tree straight from the text, with the grammar picojson
// reads (the one the server's answers were written for) but none of its own
// tree: building picojson's values only to convert and free them cost more
// than the engine tree itself. Members are put in picojson's order (ascending bytes of
// the names; a repeated name keeps its last value).
class TreeReader {
public:
    TreeReader(const char* begin, const char* end) : m_at(begin), m_end(end) {}
    ~TreeReader()
    {
        // Whatever a refused text left waiting for its container.
        for (eng::Ref* element : m_elements) {
            element->release();
        }
        for (std::size_t i = 0; i < m_memberCount; ++i) {
            if (m_members[i].value != nullptr) {
                m_members[i].value->release();
            }
        }
    }
    TreeReader(const TreeReader&) = delete;
    TreeReader& operator=(const TreeReader&) = delete;

    // The tree of the first value (one reference for the caller); null when
    // it does not parse or holds anything but texts, arrays and objects.
    eng::Ref* read()
    {
        eng::Ref* value = nullptr;
        return readValue(0, &value) ? value : nullptr;
    }

private:
    struct Member {
        std::string key;
        eng::Ref* value;
        std::size_t order; // in the text, so that a repeated name keeps its last value
    };

    void skipSpace()
    {
        while (m_at < m_end && (*m_at == ' ' || *m_at == '\t' || *m_at == '\n' || *m_at == '\r')) {
            ++m_at;
        }
    }

    // True and the next byte consumed when it is expected (after blanks).
    bool take(char expected)
    {
        skipSpace();
        if (m_at < m_end && *m_at == expected) {
            ++m_at;
            return true;
        }
        return false;
    }

    bool readValue(int depth, eng::Ref** out)
    {
        skipSpace();
        if (m_at == m_end) {
            return false;
        }
        switch (*m_at++) {
        case '"':
            if (!readString(&m_text)) {
                return false;
            }
            *out = new eng::String(m_text);
            return true;
        case '[':
            return depth < kMaxDepth && readArray(depth + 1, out);
        case '{':
            return depth < kMaxDepth && readObject(depth + 1, out);
        default:
            // A number, a boolean, null or no value at all.
            return false;
        }
    }

    // After the opening quote, up to and with the closing one.
    bool readString(std::string* out)
    {
        out->clear();
        while (true) {
            const char* const run = m_at;
            while (m_at < m_end && kPlain.plain[static_cast<unsigned char>(*m_at)]) {
                ++m_at;
            }
            out->append(run, static_cast<std::size_t>(m_at - run));
            if (m_at == m_end) {
                return false;
            }
            const char c = *m_at++;
            if (c == '"') {
                return true;
            }
            if (c != '\\' || m_at == m_end) {
                return false; // a control byte, or the text ends inside an escape
            }
            switch (*m_at++) {
            case '"':
                out->push_back('"');
                break;
            case '\\':
                out->push_back('\\');
                break;
            case '/':
                out->push_back('/');
                break;
            case 'b':
                out->push_back('\b');
                break;
            case 'f':
                out->push_back('\f');
                break;
            case 'n':
                out->push_back('\n');
                break;
            case 'r':
                out->push_back('\r');
                break;
            case 't':
                out->push_back('\t');
                break;
            case 'u':
                if (!readCodePoint(out)) {
                    return false;
                }
                break;
            default:
                return false;
            }
        }
    }

    // Four hex digits; -1 when they are not there.
    int readQuadHex()
    {
        if (m_end - m_at < 4) {
            return -1;
        }
        int value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *m_at++;
            int digit = 0;
            if (c >= '0' && c <= '9') {
                digit = c - '0';
            } else if (c >= 'a' && c <= 'f') {
                digit = c - 'a' + 10;
            } else if (c >= 'A' && c <= 'F') {
                digit = c - 'A' + 10;
            } else {
                return -1;
            }
            value = value * 16 + digit;
        }
        return value;
    }

    // After "\u": one code point (a surrogate pair for those beyond the
    // basic plane) written as UTF-8. A lone or reversed surrogate is refused.
    bool readCodePoint(std::string* out)
    {
        int code = readQuadHex();
        if (code < 0) {
            return false;
        }
        if (code >= 0xd800 && code <= 0xdfff) {
            if (code >= 0xdc00 || m_end - m_at < 2 || m_at[0] != '\\' || m_at[1] != 'u') {
                return false;
            }
            m_at += 2;
            const int low = readQuadHex();
            if (low < 0xdc00 || low > 0xdfff) {
                return false;
            }
            code = 0x10000 + (((code - 0xd800) << 10) | (low - 0xdc00));
        }
        if (code < 0x80) {
            out->push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out->push_back(static_cast<char>(0xc0 | (code >> 6)));
            out->push_back(static_cast<char>(0x80 | (code & 0x3f)));
        } else if (code < 0x10000) {
            out->push_back(static_cast<char>(0xe0 | (code >> 12)));
            out->push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3f)));
            out->push_back(static_cast<char>(0x80 | (code & 0x3f)));
        } else {
            out->push_back(static_cast<char>(0xf0 | (code >> 18)));
            out->push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3f)));
            out->push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3f)));
            out->push_back(static_cast<char>(0x80 | (code & 0x3f)));
        }
        return true;
    }

    // After "[". The elements wait on m_elements until the array is closed,
    // so that it is made once at its full size.
    bool readArray(int depth, eng::Ref** out)
    {
        const std::size_t first = m_elements.size();
        if (!take(']')) {
            do {
                eng::Ref* element = nullptr;
                if (!readValue(depth, &element)) {
                    return false;
                }
                m_elements.push_back(element);
            } while (take(','));
            if (!take(']')) {
                return false;
            }
        }
        eng::Array* array = new eng::Array();
        array->initWithCapacity(static_cast<int>(m_elements.size() - first));
        for (std::size_t i = first; i < m_elements.size(); ++i) {
            array->addObject(m_elements[i]);
            m_elements[i]->release();
        }
        m_elements.resize(first);
        *out = array;
        return true;
    }

    // After "{". The members wait in m_members (whose names keep their room
    // from one object to the next) until the object is closed.
    bool readObject(int depth, eng::Ref** out)
    {
        const std::size_t first = m_memberCount;
        if (!take('}')) {
            do {
                if (!take('"')) {
                    return false;
                }
                // By position: the members of a nested object may move the vector.
                const std::size_t slot = m_memberCount;
                if (slot == m_members.size()) {
                    m_members.push_back(Member{std::string(), nullptr, 0});
                }
                m_members[slot].value = nullptr;
                m_members[slot].order = slot;
                if (!readString(&m_members[slot].key)) {
                    return false;
                }
                ++m_memberCount; // its value, once there, is released with the reader
                if (!take(':')) {
                    return false;
                }
                eng::Ref* value = nullptr;
                if (!readValue(depth, &value)) {
                    return false;
                }
                m_members[slot].value = value;
            } while (take(','));
            if (!take('}')) {
                return false;
            }
        }
        *out = makeDictionary(first);
        return true;
    }

    // The dictionary of the members from first on, which it takes over.
    eng::Dictionary* makeDictionary(std::size_t first)
    {
        const auto begin = m_members.begin() + static_cast<std::ptrdiff_t>(first);
        const auto end = m_members.begin() + static_cast<std::ptrdiff_t>(m_memberCount);
        // Sorted in place: swapped names keep their buffers for later objects.
        std::sort(begin, end, [](const Member& a, const Member& b) {
            const int order = compareBytes(a.key, b.key);
            return order != 0 ? order < 0 : a.order < b.order;
        });
        eng::Dictionary* dictionary = new eng::Dictionary();
        dictionary->reserve(static_cast<int>(end - begin));
        for (auto member = begin; member != end; ++member) {
            const auto next = member + 1;
            if (next != end && compareBytes(next->key, member->key) == 0) {
                member->value->release(); // a later value under the same name wins
            } else {
                dictionary->setObject(member->value, member->key);
                member->value->release();
            }
            member->value = nullptr;
        }
        m_memberCount = first;
        return dictionary;
    }

    const char* m_at;
    const char* const m_end;
    std::string m_text;
    std::vector<eng::Ref*> m_elements;
    std::vector<Member> m_members;
    std::size_t m_memberCount = 0;
};

void writeEscaped(const std::string& text, std::string* out)
{
    static const char hex[] = "0123456789abcdef";
    out->push_back('"');
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out->append("\\\"");
            break;
        case '\\':
            out->append("\\\\");
            break;
        case '\b':
            out->append("\\b");
            break;
        case '\f':
            out->append("\\f");
            break;
        case '\n':
            out->append("\\n");
            break;
        case '\r':
            out->append("\\r");
            break;
        case '\t':
            out->append("\\t");
            break;
        default:
            if (c < 0x20) {
                out->append("\\u00");
                out->push_back(hex[c >> 4]);
                out->push_back(hex[c & 0x0f]);
            } else {
                out->push_back(ch);
            }
            break;
        }
    }
    out->push_back('"');
}

void writeValue(const eng::Ref* object, std::string* out);

void writeDictionary(const eng::Dictionary* dictionary, std::string* out)
{
    out->push_back('{');
    bool first = true;
    for (const std::string& key : dictionary->allKeys()) {
        if (!first) {
            out->push_back(',');
        }
        first = false;
        writeEscaped(key, out);
        out->push_back(':');
        writeValue(dictionary->objectForKey(key), out);
    }
    out->push_back('}');
}

void writeArray(const eng::Array* array, std::string* out)
{
    out->push_back('[');
    bool first = true;
    for (const eng::Ref* element : *array) {
        if (!first) {
            out->push_back(',');
        }
        first = false;
        writeValue(element, out);
    }
    out->push_back(']');
}

void writeValue(const eng::Ref* object, std::string* out)
{
    if (const auto* string = dynamic_cast<const eng::String*>(object)) {
        writeEscaped(string->getString(), out);
    } else if (const auto* dictionary = dynamic_cast<const eng::Dictionary*>(object)) {
        writeDictionary(dictionary, out);
    } else if (const auto* array = dynamic_cast<const eng::Array*>(object)) {
        writeArray(array, out);
    } else {
        // No value of the system is of another kind; keep the text valid JSON.
        out->append("\"\"");
    }
}

} // namespace

eng::Ref* JsonUtils::parseToObject(const std::string& text)
{
    const std::string::size_type zero = text.find('\0');
    const std::size_t length = zero == std::string::npos ? text.size() : zero;
    TreeReader reader(text.data(), text.data() + length);
    return reader.read();
}

eng::Ref* JsonUtils::parseToObject(const char* text)
{
    if (text == nullptr) {
        return nullptr;
    }
    TreeReader reader(text, text + std::strlen(text));
    return reader.read();
}

eng::Ref* JsonUtils::parseToObject(const picojson::value& value)
{
    return convert(value, 0);
}

eng::Dictionary* JsonUtils::parseToDictionary(const std::string& text)
{
    eng::Ref* object = parseToObject(text);
    eng::Dictionary* dictionary = dynamic_cast<eng::Dictionary*>(object);
    if (dictionary == nullptr && object != nullptr) {
        object->release();
    }
    return dictionary;
}

eng::Array* JsonUtils::parseToArray(const std::string& text)
{
    eng::Ref* object = parseToObject(text);
    eng::Array* array = dynamic_cast<eng::Array*>(object);
    if (array == nullptr && object != nullptr) {
        object->release();
    }
    return array;
}

std::string JsonUtils::parseObjectToJson(const eng::Ref* object, const std::string& key)
{
    std::string json;
    if (!key.empty()) {
        writeEscaped(key, &json);
        json.push_back(':');
    }
    writeValue(object, &json);
    return json;
}

std::string JsonUtils::parseCCDictionaryToJson(const eng::Dictionary* dictionary)
{
    std::string json;
    if (dictionary == nullptr) {
        return "{}";
    }
    writeDictionary(dictionary, &json);
    return json;
}

std::string JsonUtils::parseCCArrayToJson(const eng::Array* array)
{
    std::string json;
    if (array == nullptr) {
        return "[]";
    }
    writeArray(array, &json);
    return json;
}

} // namespace corvane
