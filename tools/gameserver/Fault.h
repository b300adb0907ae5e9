#pragma once

#include <string>

namespace gameserver {

// One fault that the stand-in plays on a path instead of (or on top of) its
// normal answer. Faults exist only when a test or an option asks for them.
class Fault {
public:
    enum Kind {
        FAULT_NONE,
        FAULT_STATUS,            // answer with a status (412 carries {"url": ...})
        FAULT_DELAY,             // answer normally, but only after a pause
        FAULT_CLOSE,             // drop the connection without any answer
        FAULT_NOT_JSON,          // 200 with a body that is not JSON
        FAULT_NON_STRING_SCALAR, // 200 with the document, one text turned into a number
        FAULT_EMPTY_ARRAY,       // 200 with "[]"
        FAULT_RESULT_TYPE,       // 200 with the document, its "result_type" another text
        FAULT_TRICKLE            // answer normally, one byte of the body at a time, a pause before each
    };

    // Past the JSON transports' 10 s read time-out.
    static constexpr int kDefaultDelayMilliseconds = 12000;

    static Fault status(int code, const std::string& url = std::string());
    static Fault delay(int milliseconds = kDefaultDelayMilliseconds);
    // Each byte of the body after a pause of milliseconds: the silence
    // limit never runs out, the answer takes its length times the pause.
    static Fault trickle(int milliseconds);
    static Fault closeConnection();
    static Fault notJson();
    static Fault nonStringScalar();
    static Fault emptyArray();
    // The answer object's "result_type" set to the text (e.g. "2", "0").
    static Fault resultType(const std::string& value);

    // Reads the option form: "503", "412", "delay", "delay:1500",
    // "trickle:500", "close", "notjson", "number", "empty", "result:2", each
    // optionally followed by "*N" (only the next N requests). False with a
    // message for anything else.
    static bool parse(const std::string& text, Fault* out, std::string* error);

    Kind getKind() const { return m_kind; }
    int getStatus() const { return m_status; }
    const std::string& getUrl() const { return m_url; }
    void setUrl(const std::string& url) { m_url = url; }
    // The pause of a delay, or before each byte of a trickle.
    int getDelayMilliseconds() const { return m_delayMilliseconds; }
    const std::string& getResultType() const { return m_resultType; }
    // 0: every request of the path; otherwise the number still to fail.
    int getTimes() const { return m_times; }
    void setTimes(int times) { m_times = times; }

    // True for the kinds that rewrite a normal 200 answer.
    bool altersBody() const;
    // The body a 200 answer carries under this fault, given the normal one.
    std::string alterBody(const std::string& body) const;
    // Short text for records and logs, e.g. "503", "delay:12000", "close".
    std::string describe() const;
    // The same with the requests still to fail, in the option form
    // ("503*2"), when the fault is limited.
    std::string describeWithTimes() const;

private:
    Kind m_kind = FAULT_NONE;
    int m_status = 0;
    std::string m_url;
    int m_delayMilliseconds = 0;
    std::string m_resultType;
    int m_times = 0;
};

} // namespace gameserver
