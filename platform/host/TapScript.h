#pragma once

#include <string>
#include <vector>

// A timed script of what a player and the web pages do, one step a line:
//   2.5 tap 320 480          tap at design coordinates (y up)
//   3.0 key back             press and release a key: back or menu
//   4.0 page android://foo({})   a message from the web page
//   6.0 background           the app goes to the background
//   9.0 foreground           and comes back
// Times are virtual seconds since the start. Blank lines and lines starting
// with '#' are skipped. Steps run in time order (file order among equals).
class TapScript {
public:
    enum class Kind { Tap, Key, Page, Background, Foreground };

    struct Step {
        double time = 0.0;
        Kind kind = Kind::Tap;
        float x = 0.0f;
        float y = 0.0f;
        std::string text; // the key name or the page message
        int line = 0;
    };

    // False with "FILE:LINE: why" on the first bad line, or for a file that
    // cannot be read.
    bool load(const std::string& path, std::string* error);
    bool parse(const std::string& text, const std::string& sourceName, std::string* error);

    // The steps due at `now` (time <= now), in order; they are not returned
    // again.
    std::vector<Step> takeDue(double now);
    bool hasPending() const;
    const std::vector<Step>& getSteps() const;

private:
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
};
