#include "TapScript.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Frame times are sums of 1/60 s steps; a step at 2.5 s runs in the frame
// that reaches 2.5 s, not the next one.
const double kEpsilon = 1e-6;

bool readNumber(std::istringstream& in, double* value)
{
    std::string word;
    if (!(in >> word)) {
        return false;
    }
    char* end = nullptr;
    *value = std::strtod(word.c_str(), &end);
    return *end == '\0';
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
    std::vector<Step> steps;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
        const std::size_t first = raw.find_first_not_of(" \t\r");
        if (first == std::string::npos || raw[first] == '#') {
            continue;
        }
        const std::string where = sourceName + ":" + std::to_string(number) + ": ";
        std::istringstream in(raw);
        Step step;
        step.line = number;
        std::string verb;
        if (!readNumber(in, &step.time) || step.time < 0.0 || !(in >> verb)) {
            *error = where + "expected \"TIME tap|key|page|background|foreground ...\"";
            return false;
        }
        if (verb == "tap") {
            double x = 0.0;
            double y = 0.0;
            if (!readNumber(in, &x) || !readNumber(in, &y)) {
                *error = where + "tap wants X Y";
                return false;
            }
            step.kind = Kind::Tap;
            step.x = static_cast<float>(x);
            step.y = static_cast<float>(y);
        } else if (verb == "key") {
            step.kind = Kind::Key;
            if (!(in >> step.text) || (step.text != "back" && step.text != "menu")) {
                *error = where + "key wants back or menu";
                return false;
            }
        } else if (verb == "page") {
            step.kind = Kind::Page;
            std::getline(in, step.text);
            const std::size_t start = step.text.find_first_not_of(" \t");
            const std::size_t end = step.text.find_last_not_of(" \t\r");
            if (start == std::string::npos) {
                *error = where + "page wants a message";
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
        if (step.kind != Kind::Page && (in >> rest)) {
            *error = where + "unexpected " + rest;
            return false;
        }
        steps.push_back(step);
    }
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.time < b.time; });
    m_steps = steps;
    m_next = 0;
    return true;
}

std::vector<TapScript::Step> TapScript::takeDue(double now)
{
    std::vector<Step> due;
    while (m_next < m_steps.size() && m_steps[m_next].time <= now + kEpsilon) {
        due.push_back(m_steps[m_next++]);
    }
    return due;
}

bool TapScript::hasPending() const { return m_next < m_steps.size(); }

const std::vector<TapScript::Step>& TapScript::getSteps() const { return m_steps; }
