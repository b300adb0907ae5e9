#pragma once

#include <cstddef>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

// Prints the run trace while the run goes on: "== trace ==", then each entry
// of eng::Trace once, with its virtual time, after the frame that made it;
// at the end the scene stack and the page shown. Kinds asked to be left out
// (--quiet) are not printed; "files" gathers the files that downloaded
// without a fault into one line per burst of downloads.
class TracePrinter {
public:
    // What --quiet takes: the trace's categories, and "files".
    static const std::vector<std::string>& kinds();
    // A comma-separated list of kinds; false with a message naming an
    // unknown kind.
    static bool parseKinds(const std::string& text, std::set<std::string>* kinds, std::string* error);

    // recordsPath: the game-server stand-in's record file ("" for none), read
    // as it grows for the JSON texts of the POST lines. resourceRoot: the
    // folder a local page's address is named from.
    TracePrinter(std::FILE* out, std::set<std::string> quiet, std::string recordsPath, std::string resourceRoot);

    void begin();
    // Prints the entries recorded since the last call; now: virtual seconds.
    void printNew(double now);
    // What is left, then the scene stack and, once there is one, the page.
    void end(const std::string& sceneStack, const std::string* page);

    // A request entry as the HTTP client records it: "POST /path 200
    // 0.01s", with a few words of why after the time when no answer came.
    struct Request {
        std::string method;
        std::string path;
        long status = 0;
        std::string seconds;
        std::string reason;
    };
    static bool parseRequest(const std::string& text, Request* request);
    // The request line as printed: the time taken in milliseconds, and the
    // JSON text the server received when it is known ("" otherwise).
    static std::string formatRequest(const std::string& traced, const std::string& sentJson);
    // A text of several lines on one line: its line breaks become " / ".
    static std::string oneLine(const std::string& text);
    // A local page by its place in the resources, any other by its address.
    std::string pageName(const std::string& url) const;

private:
    void readRecords();
    void printLine(double time, const std::string& category, const std::string& text);
    void printFiles();
    std::string requestText(const std::string& traced);

    std::FILE* m_out;
    std::set<std::string> m_quiet;
    std::string m_recordsPath;
    std::string m_resourceRoot;
    std::ifstream m_records;
    std::string m_partialRecord;
    int m_recordLine = 0;
    // The JSON texts each API path received (POST requests, in arrival
    // order), and how many POSTs of each path the trace has shown.
    std::map<std::string, std::vector<std::string>> m_sent;
    std::map<std::string, std::size_t> m_posted;
    std::size_t m_printed = 0;
    // The downloads gathered since the last printed line.
    int m_files = 0;
    double m_firstFile = 0.0;
    double m_lastFile = 0.0;
};
