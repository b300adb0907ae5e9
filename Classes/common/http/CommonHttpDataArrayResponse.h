#pragma once

#include <string>
#include <vector>

namespace eng {
class Array;
class Dictionary;
} // namespace eng

namespace corvane {

// Base of the responses whose answer is a JSON array of objects: the rows
// are the array's dictionaries in answer order. Owns the parsed array (and
// through it the rows) and gives it back when destroyed.
class CommonHttpDataArrayResponse {
public:
    CommonHttpDataArrayResponse();
    ~CommonHttpDataArrayResponse();
    CommonHttpDataArrayResponse(const CommonHttpDataArrayResponse&) = delete;
    CommonHttpDataArrayResponse& operator=(const CommonHttpDataArrayResponse&) = delete;

    // Parses text into rows. No rows (count 0) unless the top value is a
    // JSON array whose every element is an object; an empty array also
    // gives none. A second call replaces the earlier rows.
    void init(const std::string& text);
    // The row count.
    int getDictsSize() const;
    // Row index, or null when index is not below getDictsSize().
    eng::Dictionary* getDict(int index) const;
    // The parsed array, or null when the answer gave no rows.
    eng::Array* getArray() const;

private:
    void clear();

    eng::Array* m_array;
    std::vector<eng::Dictionary*> m_dicts;
    int m_dictsSize;
};

} // namespace corvane
