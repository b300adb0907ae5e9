#pragma once

#include <string>
#include <vector>

namespace eng {

// What the headless host prints at the end of a run: scenes entered,
// requests sent, dialogs shown, sounds played. Stand-ins and screens add
// entries; nothing secret goes in.
class Trace {
public:
    struct Entry {
        double time;           // virtual seconds
        std::string category;  // "scene", "request", "dialog", "sound", ...
        std::string text;
    };

    static Trace* getInstance();

    void record(const std::string& category, const std::string& text);
    const std::vector<Entry>& getEntries() const;
    std::vector<std::string> getTexts(const std::string& category) const;
    void clear();

private:
    Trace() = default;
    std::vector<Entry> m_entries;
};

} // namespace eng
