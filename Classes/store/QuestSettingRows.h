#pragma once

#include <string>
#include <vector>

namespace eng {
class Array;
class Dictionary;
} // namespace eng

namespace velkaris {

// The rows of one master data list: the objects of a JSON array, in list
// order, every value a text. The quest and mission holders keep one each.
// Reads never crash: a row index outside 0..getCount()-1 or a missing key
// reads as "" or 0.
class QuestSettingRows {
public:
    QuestSettingRows();
    ~QuestSettingRows();
    QuestSettingRows(const QuestSettingRows&) = delete;
    QuestSettingRows& operator=(const QuestSettingRows&) = delete;

    // Replaces the rows with those of text. False, and no rows, when text is
    // not a JSON array; otherwise its elements become the rows up to the
    // first one that is not an object.
    bool init(const std::string& json);
    // No rows; the parsed list is given back.
    void clear();
    int getCount() const;

    // rows[i][key], or "".
    std::string getText(int i, const std::string& key) const;
    // That text read as a decimal integer (StringUtils::toInt), or 0.
    int getInteger(int i, const std::string& key) const;
    // True when rows[i] carries key as a text.
    bool hasText(int i, const std::string& key) const;

private:
    const eng::Dictionary* getRow(int i) const;

    eng::Array* m_array;
    std::vector<eng::Dictionary*> m_rows;
    int m_count;
};

} // namespace velkaris
