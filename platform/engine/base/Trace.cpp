/*
 * A process-wide list keeps entries in the order they were recorded until clear() empties it.
 */
#include "platform/engine/base/Trace.h"

#include "platform/engine/scheduling/Clock.h"

namespace eng {

Trace* Trace::getInstance()
{
    static Trace trace;
    return &trace;
}

void Trace::record(const std::string& category, const std::string& text)
{
    // The stamp is the engine clock's time at the call, so entries made within one frame can share
    // the same time.
    m_entries.push_back(Entry{Clock::getInstance()->now(), category, text});
}

const std::vector<Trace::Entry>& Trace::getEntries() const { return m_entries; }

std::vector<std::string> Trace::getTexts(const std::string& category) const
{
    std::vector<std::string> texts;
    for (const Entry& entry : m_entries) {
        if (entry.category == category) {
            texts.push_back(entry.text);
        }
    }
    return texts;
}

void Trace::clear() { m_entries.clear(); }

} // namespace eng
