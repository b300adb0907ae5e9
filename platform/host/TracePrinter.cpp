/*
 * Prints the engine's trace entries as aligned lines, each entry at most once as long as the trace
 * keeps growing. printNew() is meant to be called repeatedly: m_printed remembers how far it got,
 * and each call first reads the server's new records so that a POST can be shown with the JSON it
 * sent. When the kind "files" is quiet, successful downloads are counted instead of printed, and
 * the count comes out as one line before the next printed entry, after a pause, or at end(). Line
 * breaks inside an entry are folded, so one entry stays one line.
 */
#include "TracePrinter.h"

#include "platform/engine/base/Trace.h"
#include "platform/json/JsonReader.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <utility>

namespace {

const char* const kFiles = "files";
// A burst of downloads ends after this long without one.
const double kFilesQuiet = 1.0;

bool isFileDownload(const TracePrinter::Request& request)
{
    return request.method == "GET" && request.status >= 200 && request.status <= 299;
}

} // namespace

const std::vector<std::string>& TracePrinter::kinds()
{
    static const std::vector<std::string> names = {"scene",  "fade",   "request", kFiles,     "dialog",
                                                   "input",  "sound",  "battle",  "continue", "result",
                                                   "records", "tutorial", "stdout"};
    return names;
}

// Kinds are inserted as they are read, so those ahead of an unknown one are already in the set
// when this fails. An empty text adds nothing and succeeds, while an empty item, as in
// "scene,,fade", counts as unknown.
bool TracePrinter::parseKinds(const std::string& text, std::set<std::string>* kinds, std::string* error)
{
    std::istringstream list(text);
    std::string kind;
    while (std::getline(list, kind, ',')) {
        bool known = false;
        for (const std::string& name : TracePrinter::kinds()) {
            known = known || name == kind;
        }
        if (!known) {
            std::string names;
            for (const std::string& name : TracePrinter::kinds()) {
                names += (names.empty() ? "" : ", ") + name;
            }
            *error = "--quiet: no kind of line \"" + kind + "\" (the kinds: " + names + ")";
            return false;
        }
        kinds->insert(kind);
    }
    return true;
}

TracePrinter::TracePrinter(std::FILE* out, std::set<std::string> quiet, std::string recordsPath,
                           std::string resourceRoot)
    : m_out(out)
    , m_quiet(std::move(quiet))
    , m_recordsPath(std::move(recordsPath))
    , m_resourceRoot(std::move(resourceRoot))
{
}

void TracePrinter::begin()
{
    std::fprintf(m_out, "== trace ==\n");
    std::fflush(m_out);
}

void TracePrinter::printNew(double now)
{
    const std::vector<eng::Trace::Entry>& entries = eng::Trace::getInstance()->getEntries();
    // Fewer entries than were printed means the trace was emptied or replaced, so printing starts
    // over from its first entry.
    if (m_printed > entries.size()) {
        m_printed = 0;
    }
    const bool quietFiles = m_quiet.count(kFiles) != 0;
    // This comes before the loop because requestText() looks up the records while the lines are
    // printed.
    readRecords();
    for (; m_printed < entries.size(); ++m_printed) {
        const eng::Trace::Entry& entry = entries[m_printed];
        // With "request" itself quiet, downloads stop here too and are not counted either.
        if (m_quiet.count(entry.category) != 0) {
            continue;
        }
        Request request;
        // A request that failed or is not a GET still gets its own line, even with the downloads
        // gathered.
        if (entry.category == "request" && quietFiles && parseRequest(entry.text, &request)
            && isFileDownload(request)) {
            if (m_files == 0) {
                m_firstFile = entry.time;
            }
            ++m_files;
            m_lastFile = entry.time;
            continue;
        }
        printLine(entry.time, entry.category,
                  entry.category == "request" ? requestText(entry.text) : oneLine(entry.text));
    }
    // With the last download at 4.0, the first call with `now` at 5.0 or later closes the burst,
    // even if nothing else was traced.
    if (m_files > 0 && now - m_lastFile >= kFilesQuiet) {
        printFiles();
    }
    std::fflush(m_out);
}

void TracePrinter::end(const std::string& sceneStack, const std::string* page)
{
    // A burst still open at the end would otherwise be lost.
    if (m_files > 0) {
        printFiles();
    }
    std::fprintf(m_out, "== scene stack ==\n%s\n", sceneStack.c_str());
    if (page != nullptr) {
        std::fprintf(m_out, "== page ==\n%s\n", pageName(*page).c_str());
    }
    std::fflush(m_out);
}

void TracePrinter::printLine(double time, const std::string& category, const std::string& text)
{
    // The downloads gathered come before what followed them.
    if (m_files > 0) {
        printFiles();
    }
    std::fprintf(m_out, "%9.3f %-8s %s\n", time, category.c_str(), text.c_str());
}

void TracePrinter::printFiles()
{
    char since[32];
    std::snprintf(since, sizeof since, "%.3f s", m_firstFile);
    const std::string text = m_files == 1 ? std::string("1 file downloaded at ") + since
                                          : std::to_string(m_files) + " files downloaded since " + since;
    m_files = 0;
    std::fprintf(m_out, "%9.3f %-8s %s\n", m_lastFile, kFiles, text.c_str());
}

std::string TracePrinter::requestText(const std::string& traced)
{
    // The k-th POST of a path is the k-th one the server recorded; the
    // server records a request before it answers it.
    std::string json;
    if (traced.compare(0, 5, "POST ") == 0) {
        // In "POST /a/b 200 0.01s" the next space is at 9, so 4 characters from 5 on give "/a/b".
        const std::string path = traced.substr(5, traced.find(' ', 5) - 5);
        // The count goes up even when no record is found, so one missing answer does not shift the
        // later POSTs of that path.
        const std::size_t index = m_posted[path]++;
        const auto found = m_sent.find(path);
        if (found != m_sent.end() && index < found->second.size()) {
            json = found->second[index];
        }
    }
    return formatRequest(traced, json);
}

void TracePrinter::readRecords()
{
    if (m_recordsPath.empty()) {
        return;
    }
    // The file may not exist yet; while it cannot be opened, each call tries again.
    if (!m_records.is_open()) {
        m_records.open(m_recordsPath, std::ios::binary);
        if (!m_records.is_open()) {
            return;
        }
    }
    // Only whole lines: the server may be writing the next one.
    std::string chunk(4096, '\0');
    for (;;) {
        m_records.read(&chunk[0], static_cast<std::streamsize>(chunk.size()));
        // The last read usually comes up short and sets the stream's fail state, but the bytes it
        // did get still count.
        const std::streamsize got = m_records.gcount();
        if (got <= 0) {
            break;
        }
        m_partialRecord.append(chunk, 0, static_cast<std::size_t>(got));
    }
    // Without this the end-of-file state would stick, and later calls would never see what the
    // server appends.
    m_records.clear();
    std::size_t start = 0;
    for (std::size_t newline = m_partialRecord.find('\n'); newline != std::string::npos;
         newline = m_partialRecord.find('\n', start)) {
        const std::string line = m_partialRecord.substr(start, newline - start);
        start = newline + 1;
        // Blank and skipped lines count as well, so the number in the message below matches the
        // line in the file.
        ++m_recordLine;
        if (line.empty()) {
            continue;
        }
        picojson::value record;
        std::string unread;
        if (!json::JsonReader::parse(line, &record, &unread)) {
            // Complaints go to stderr, which keeps them out of the trace on m_out.
            std::fprintf(stderr, "host: %s:%d: record skipped, %s\n", m_recordsPath.c_str(), m_recordLine,
                         unread.c_str());
            continue;
        }
        if (!record.is<picojson::object>()) {
            continue;
        }
        const picojson::value& method = record.get("method");
        const picojson::value& fields = record.get("fields");
        if (!method.is<std::string>() || method.get<std::string>() != "POST" || !record.get("path").is<std::string>()) {
            continue;
        }
        // A POST without json_data is still stored, as an empty text, because the k-th entry of a
        // path has to stay the k-th POST.
        std::string json;
        if (fields.is<picojson::object>() && fields.get("json_data").is<std::string>()) {
            json = fields.get("json_data").get<std::string>();
        }
        const picojson::value& error = record.get("error");
        if (error.is<std::string>() && !error.get<std::string>().empty()) {
            json += "  refused: " + error.get<std::string>();
        }
        // Records name the path without its leading slash, the trace with it; adding it here makes
        // the keys agree with those in requestText().
        m_sent["/" + record.get("path").get<std::string>()].push_back(json);
    }
    // What is left is the start of an unfinished line, which the next call completes.
    m_partialRecord.erase(0, start);
}

bool TracePrinter::parseRequest(const std::string& text, Request* request)
{
    std::istringstream words(text);
    std::string status;
    if (!(words >> request->method >> request->path >> status >> request->seconds)) {
        return false;
    }
    char* end = nullptr;
    // The status is read as a word first so that the whole of it must be a number; "200x" makes
    // the parse fail.
    request->status = std::strtol(status.c_str(), &end, 10);
    if (end == status.c_str() || *end != '\0') {
        return false;
    }
    // The reason may hold several words, so it is the rest of the line without its leading spaces;
    // it is empty when nothing follows the time.
    std::getline(words, request->reason);
    const std::size_t first = request->reason.find_first_not_of(' ');
    request->reason = first == std::string::npos ? std::string() : request->reason.substr(first);
    return true;
}

// "POST /a 200 0.01s" becomes "POST /a 200 10 ms", rounded because the product need not be exactly
// 10. A line that does not parse, or whose time is not a number followed by 's', is kept as it was
// traced, and the JSON is added in either case.
std::string TracePrinter::formatRequest(const std::string& traced, const std::string& sentJson)
{
    // "POST /path 200 0.01s", then why when no answer came: the time in
    // milliseconds and the reason in brackets.
    std::string line = traced;
    Request request;
    if (parseRequest(traced, &request) && request.seconds.size() > 1 && request.seconds.back() == 's') {
        const std::string seconds = request.seconds.substr(0, request.seconds.size() - 1);
        char* end = nullptr;
        const double value = std::strtod(seconds.c_str(), &end);
        if (end != seconds.c_str() && *end == '\0') {
            line = request.method + " " + request.path + " " + std::to_string(request.status) + " "
                   + std::to_string(std::lround(value * 1000.0)) + " ms"
                   + (request.reason.empty() ? "" : " (" + request.reason + ")");
        }
    }
    return oneLine(sentJson.empty() ? line : line + "  " + sentJson);
}

std::string TracePrinter::oneLine(const std::string& text)
{
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The '\r' of a pair is dropped and its '\n' writes the separator, so "a\r\nb" gives "a /
        // b" with one slash, not two.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        }
        if (text[i] == '\n' || text[i] == '\r') {
            line += " / ";
        } else {
            line += text[i];
        }
    }
    return line;
}

std::string TracePrinter::pageName(const std::string& url) const
{
    const std::string local = "file://" + m_resourceRoot;
    if (!m_resourceRoot.empty() && url.compare(0, local.size(), local) == 0) {
        return "Resources/" + url.substr(local.size());
    }
    return url;
}
