#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Takes the process's standard output for a run, so that what the game (or
// the JVM) prints there comes back as lines the trace can place among its
// own, never before its header or glued to one of its lines. The trace goes
// to the standard output that was held aside.
class StdoutCapture {
public:
    StdoutCapture() = default;
    ~StdoutCapture();
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    // False (and nothing taken) when the capture cannot be set up.
    bool start();
    // The standard output held aside; stdout itself when nothing is taken.
    std::FILE* getOut() const;
    // What was printed since the last call, a line each; the rest of a line
    // that has not ended counts as a line.
    std::vector<std::string> takeLines();
    // Gives the standard output back.
    void stop();

private:
    std::FILE* m_out = nullptr;
    int m_saved = -1;
    int m_reader = -1;
};
