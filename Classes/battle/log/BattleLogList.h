#pragma once

#include <string>
#include <vector>

// The one shape of the battle log records and their summaries.
//
// A record is a plain class with one virtual getter and one virtual setter
// per field, in field order; BATTLE_LOG_FIELD declares the pair and the
// member (numbers start at 0, texts empty, pointers null). Records have no
// virtual destructor, so each record class is final.
//
// A summary keeps its records in a BattleLogList: raw pointers in the order
// of the add calls. The list never frees a record; who releases records and
// summaries, and when, is left to the script bridge (they must outlive the
// playback that reads them). Reads by index are bounded: an index outside
// 0..count-1 answers null, as scripts may pass any number.
#define BATTLE_LOG_FIELD(Type, Name)                                                                                   \
public:                                                                                                                \
    virtual Type get##Name() const { return m_##Name; }                                                                \
    virtual void set##Name(Type value) { m_##Name = value; }                                                           \
                                                                                                                       \
private:                                                                                                               \
    Type m_##Name{};

namespace velkaris {

template <typename Record>
class BattleLogList {
public:
    void add(Record* record) { m_records.push_back(record); }
    int count() const { return static_cast<int>(m_records.size()); }
    Record* get(int index) const
    {
        if (index < 0 || index >= count()) {
            return nullptr;
        }
        return m_records[static_cast<std::size_t>(index)];
    }
    // A copy: adding to the summary later does not change it.
    std::vector<Record*> list() const { return m_records; }

private:
    std::vector<Record*> m_records;
};

} // namespace velkaris
