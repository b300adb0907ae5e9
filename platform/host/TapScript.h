#pragma once

#include <map>
#include <string>
#include <vector>

// A timed script of what a player and the web pages do, one step a line:
//   2.5 tap 320 480          tap at design coordinates (y up)
//   2.5 tap next             tap the centre of the visible node named "next"
//   3.0 key back             press and release a key: back or menu
//   4.0 page android://foo({})   a message from the web page
//   5.0 type kanvo_debug/appli_get  typed into the edit box that has the
//                            keyboard, then the return key
//   6.0 background           the app goes to the background
//   9.0 foreground           and comes back
//   7.0 drag tag:101 mass:12 a finger down on one end, moved to the other
//                            and lifted there; each end is a node's name, a
//                            square of the battle grid "mass:N" (1..35), a
//                            node's tag "tag:N" (a battle card's), or "X,Y"
// Times are virtual seconds (finite, as are coordinates) since the start, or
// since an event:
//   TitleScene+1.0 tap next  1.0 s after a screen of class TitleScene entered
//   dialog+0.5 tap button1   0.5 s after a dialog was shown
// The n-th step anchored on an event waits for the n-th time it happens, so
// two "dialog+..." lines answer the first two dialogs. Blank lines and lines
// starting with '#' are skipped. Steps run in time order (file order among
// equals).
class TapScript {
public:
    enum class Kind { Tap, Key, Page, Type, Background, Foreground, Drag };

    // The anchor word of dialogs; any other anchor names a screen class.
    static const char* const kDialogAnchor;

    struct Step {
        double time = 0.0; // seconds after the start, or after the anchor
        std::string anchor; // "" for a time since the start
        Kind kind = Kind::Tap;
        float x = 0.0f;
        float y = 0.0f;
        std::string target; // a tap on the node of that name, when not empty; a drag's start
        std::string to;     // a drag's end
        std::string text; // the key name, the page message or the typed text
        int line = 0;
    };

    // False with "FILE:LINE: why" on the first bad line, or for a file that
    // cannot be read.
    bool load(const std::string& path, std::string* error);
    bool parse(const std::string& text, const std::string& sourceName, std::string* error);

    // An event happened at `time` (seconds since the start): a screen
    // entered (its class name) or a dialog was shown (kDialogAnchor).
    void noteEvent(const std::string& anchor, double time);

    // The steps due at `now` (their time has come), in time order; they are
    // not returned again.
    std::vector<Step> takeDue(double now);
    bool hasPending() const;
    const std::vector<Step>& getSteps() const;

private:
    // Seconds since the start at which the step is due; false while its
    // anchor has not happened often enough.
    bool dueTime(std::size_t index, double* time) const;

    std::vector<Step> m_steps;
    std::vector<bool> m_taken;
    // Per anchor: the times it happened, and the steps waiting on it in file
    // order (the n-th step takes the n-th time).
    std::map<std::string, std::vector<double>> m_events;
    std::vector<std::size_t> m_anchorRank;
};
