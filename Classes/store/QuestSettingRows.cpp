/*
 * Parses a JSON array once and keeps the parsed list, with a vector of typed pointers to its
 * objects for access by index. The pointers are borrowed from the list, so list, vector and count
 * are filled and emptied together. Reads go through getRow, the one place that checks the index.
 */
#include "store/QuestSettingRows.h"

#include "common/util/JsonUtils.h"
#include "common/util/StringUtils.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/String.h"

namespace velkaris {

QuestSettingRows::QuestSettingRows() : m_array(nullptr), m_count(0) {}

QuestSettingRows::~QuestSettingRows() { clear(); }

bool QuestSettingRows::init(const std::string& json)
{
    clear();
    m_array = corvane::JsonUtils::parseToArray(json);
    if (m_array == nullptr) {
        return false;
    }
    for (int i = 0; i < m_array->count(); ++i) {
        eng::Dictionary* row = dynamic_cast<eng::Dictionary*>(m_array->objectAtIndex(i));
        // Stops rather than skips, so row i stays element i of the array: [{}, {}, 5, {}] leaves
        // two rows.
        if (row == nullptr) {
            break;
        }
        m_rows.push_back(row);
        ++m_count;
    }
    return true;
}

void QuestSettingRows::clear()
{
    // Pointers are dropped before the list that owns their objects. The null below lets clear run
    // again, as in the destructor.
    m_rows.clear();
    m_count = 0;
    if (m_array != nullptr) {
        m_array->release();
        m_array = nullptr;
    }
}

int QuestSettingRows::getCount() const { return m_count; }

std::string QuestSettingRows::getText(int i, const std::string& key) const
{
    const eng::Dictionary* row = getRow(i);
    return row != nullptr ? row->valueForKey(key)->getString() : std::string();
}

int QuestSettingRows::getInteger(int i, const std::string& key) const
{
    return corvane::StringUtils::toInt(getText(i, key));
}

bool QuestSettingRows::hasText(int i, const std::string& key) const
{
    const eng::Dictionary* row = getRow(i);
    return row != nullptr && dynamic_cast<const eng::String*>(row->objectForKey(key)) != nullptr;
}

const eng::Dictionary* QuestSettingRows::getRow(int i) const
{
    if (i < 0 || i >= m_count) {
        return nullptr;
    }
    return m_rows[static_cast<size_t>(i)];
}

} // namespace velkaris
