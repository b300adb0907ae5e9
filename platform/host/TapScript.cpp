/*
 * Turns a text script into steps and hands them out as virtual time passes. parse() checks the
 * text line by line and gives each anchored step a rank among the steps with the same anchor.
 * noteEvent() collects the times at which anchors happen, and takeDue() combines both into
 * absolute times and returns the steps whose time has come. m_steps, m_taken and m_anchorRank run
 * in parallel, one entry a step, so they must be replaced together. An event has to be noted
 * before the takeDue() call that should see it.
 */
#include "TapScript.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

const char* const TapScript::kDialogAnchor = "dialog";

namespace {

// Frame times are sums of 1/60 s steps; a step at 2.5 s runs in the frame
// that reaches 2.5 s, not the next one.
const double kEpsilon = 1e-6;

// strtod also takes "inf", "nan" and "1e999" (infinite): a step at an
// endless time would never run, a tap at one lands nowhere.
bool parseNumber(const std::string& word, double* value)
{
    // On an empty word strtod stops at the terminator at once, which the test below would take for
    // a valid 0.
    if (word.empty()) {
        return false;
    }
    char* end = nullptr;
    *value = std::strtod(word.c_str(), &end);
    // The whole word must be used up: "2.5s" stops at the 's' and is refused.
    return *end == '\0' && std::isfinite(*value);
}

bool isAnchorName(const std::string& name)
{
    if (name.empty()) {
        return false;
    }
    for (char c : name) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!letter && !(c >= '0' && c <= '9') && c != '_') {
            return false;
        }
    }
    return true;
}

bool parseWholeNumber(const std::string& word, int low, int high)
{
    // Nine digits at most keep the value within an int for atoi, and the digits-only test refuses
    // signs, so "-1" fails here.
    if (word.empty() || word.size() > 9 || word.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    const int number = std::atoi(word.c_str());
    return number >= low && number <= high;
}

// One end of a drag: a node's name, "mass:N", "tag:N" or "X,Y".
bool isDragEnd(const std::string& word)
{
    // The forms cannot be confused with a node's name, since isAnchorName allows neither ':' nor
    // ','.
    if (word.compare(0, 5, "mass:") == 0) {
        return parseWholeNumber(word.substr(5), 1, 35);
    }
    if (word.compare(0, 4, "tag:") == 0) {
        return parseWholeNumber(word.substr(4), 0, 999999999);
    }
    const std::size_t comma = word.find(',');
    if (comma != std::string::npos) {
        double x = 0.0;
        double y = 0.0;
        return parseNumber(word.substr(0, comma), &x) && parseNumber(word.substr(comma + 1), &y);
    }
    return isAnchorName(word);
}

// "2.5" or "TitleScene+1.0".
bool parseWhen(const std::string& word, TapScript::Step* step)
{
    const std::size_t plus = word.find('+');
    if (plus == std::string::npos) {
        return parseNumber(word, &step->time) && step->time >= 0.0;
    }
    // "TitleScene+1.0" gives the anchor "TitleScene" and the time 1.0. With nothing before the
    // plus, as in "+2.5", the anchor is empty and the word is refused rather than read as a plain
    // time.
    step->anchor = word.substr(0, plus);
    return isAnchorName(step->anchor) && parseNumber(word.substr(plus + 1), &step->time) && step->time >= 0.0;
}

} // namespace

bool TapScript::load(const std::string& path, std::string* error)
{
    std::ifstream file(path);
    if (!file) {
        *error = path + ": cannot read the tap script";
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    return parse(text.str(), path, error);
}

bool TapScript::parse(const std::string& text, const std::string& sourceName, std::string* error)
{
    // Steps gather in a local list and reach the members after the last line has passed, so a bad
    // line leaves the script loaded before as it was.
    std::vector<Step> steps;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
        // With '\r' among the blanks, an empty line of a file with CRLF line ends is still
        // skipped.
        const std::size_t first = raw.find_first_not_of(" \t\r");
        if (first == std::string::npos || raw[first] == '#') {
            continue;
        }
        const std::string where = sourceName + ":" + std::to_string(number) + ": ";
        std::istringstream in(raw);
        Step step;
        step.line = number;
        std::string when;
        std::string verb;
        if (!(in >> when) || !parseWhen(when, &step) || !(in >> verb)) {
            *error = where + "expected \"TIME tap|drag|key|page|type|background|foreground ...\""
                     + " (TIME: seconds, or NAME+seconds)";
            return false;
        }
        if (verb == "tap") {
            std::vector<std::string> words;
            std::string word;
            while (in >> word) {
                words.push_back(word);
            }
            double x = 0.0;
            double y = 0.0;
            // A lone number is not taken as a name: "tap 320" is reported as a tap that lacks its
            // Y.
            if (words.size() == 1 && isAnchorName(words[0]) && !parseNumber(words[0], &x)) {
                step.target = words[0];
            } else if (words.size() != 2 || !parseNumber(words[0], &x) || !parseNumber(words[1], &y)) {
                *error = where + "tap wants X Y, or the name of a node";
                return false;
            }
            step.kind = Kind::Tap;
            step.x = static_cast<float>(x);
            step.y = static_cast<float>(y);
        } else if (verb == "drag") {
            step.kind = Kind::Drag;
            if (!(in >> step.target >> step.to) || !isDragEnd(step.target) || !isDragEnd(step.to)) {
                *error = where + "drag wants FROM TO, each a node's name, mass:N (1 to 35), tag:N or X,Y";
                return false;
            }
        } else if (verb == "key") {
            step.kind = Kind::Key;
            if (!(in >> step.text) || (step.text != "back" && step.text != "menu")) {
                *error = where + "key wants back or menu";
                return false;
            }
        } else if (verb == "page" || verb == "type") {
            step.kind = verb == "page" ? Kind::Page : Kind::Type;
            // The rest of the line is taken whole, so spaces inside a message survive; just the
            // blanks at its two ends are trimmed below.
            std::getline(in, step.text);
            const std::size_t start = step.text.find_first_not_of(" \t");
            const std::size_t end = step.text.find_last_not_of(" \t\r");
            if (start == std::string::npos) {
                *error = where + verb + (verb == "page" ? " wants a message" : " wants a text");
                return false;
            }
            step.text = step.text.substr(start, end - start + 1);
        } else if (verb == "background") {
            step.kind = Kind::Background;
        } else if (verb == "foreground") {
            step.kind = Kind::Foreground;
        } else {
            *error = where + "unknown step " + verb;
            return false;
        }
        std::string rest;
        // Page and type steps have already used up their line; for the others a leftover word is
        // an error, which catches "key back menu".
        if (step.kind != Kind::Page && step.kind != Kind::Type && (in >> rest)) {
            *error = where + "unexpected " + rest;
            return false;
        }
        steps.push_back(step);
    }
    m_steps = steps;
    m_taken.assign(m_steps.size(), false);
    // Events noted before a successful parse are forgotten, so ranks count from the first event
    // after it.
    m_events.clear();
    m_anchorRank.assign(m_steps.size(), 0);
    std::map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < m_steps.size(); ++i) {
        if (!m_steps[i].anchor.empty()) {
            // For the anchors dialog, TitleScene, dialog in file order the ranks are 0, 0 and 1.
            m_anchorRank[i] = seen[m_steps[i].anchor]++;
        }
    }
    return true;
}

void TapScript::noteEvent(const std::string& anchor, double time) { m_events[anchor].push_back(time); }

// A step of rank 1 with the offset 0.5 on an anchor noted at 3.0 and 8.0 is due at 8.5. Until the
// second event is noted it has no due time at all.
bool TapScript::dueTime(std::size_t index, double* time) const
{
    const Step& step = m_steps[index];
    if (step.anchor.empty()) {
        *time = step.time;
        return true;
    }
    const auto events = m_events.find(step.anchor);
    if (events == m_events.end() || events->second.size() <= m_anchorRank[index]) {
        return false;
    }
    *time = events->second[m_anchorRank[index]] + step.time;
    return true;
}

std::vector<TapScript::Step> TapScript::takeDue(double now)
{
    std::vector<std::pair<double, std::size_t>> due;
    for (std::size_t i = 0; i < m_steps.size(); ++i) {
        double time = 0.0;
        if (!m_taken[i] && dueTime(i, &time) && time <= now + kEpsilon) {
            due.emplace_back(time, i);
        }
    }
    // The pairs were added in file order and the comparison looks at the time alone, so a stable
    // sort is what keeps equal times in file order.
    std::stable_sort(due.begin(), due.end(),
                     [](const std::pair<double, std::size_t>& a, const std::pair<double, std::size_t>& b) {
                         return a.first < b.first;
                     });
    std::vector<Step> steps;
    for (const auto& entry : due) {
        // Marking the step here keeps the next call from returning it again.
        m_taken[entry.second] = true;
        steps.push_back(m_steps[entry.second]);
    }
    return steps;
}

// A step whose anchor never happens stays untaken, so this can remain true however far time runs.
bool TapScript::hasPending() const { return std::find(m_taken.begin(), m_taken.end(), false) != m_taken.end(); }

const std::vector<TapScript::Step>& TapScript::getSteps() const { return m_steps; }
