#pragma once

#include "common/http/CommonHttpDataArrayResponse.h"

#include <string>

namespace velkaris {

class VelkarisResponseValue;

// Base of the game's answers that are a JSON array of row objects. An
// endpoint's response class adds one named getter per field, each a line
// over the reads below, which never crash: a row index outside
// 0..getDictsSize()-1, a missing key or list element reads as "" or 0, a
// missing list counts 0, each with one log line.
class VelkarisHttpDataArrayResponse : public corvane::CommonHttpDataArrayResponse {
public:
    // CommonHttpDataArrayResponse::init(json).
    void init(const std::string& json);

protected:
    // rows[row][key]
    std::string getText(int row, const std::string& key) const;
    int getInteger(int row, const std::string& key) const;
    // rows[row][list] element count
    int getListCount(int row, const std::string& list) const;
    // rows[row][list][index][key]
    std::string getListText(int row, const std::string& list, int index, const std::string& key) const;
    int getListInteger(int row, const std::string& list, int index, const std::string& key) const;
    // rows[row][list][index][innerList] element count
    int getListCount(int row, const std::string& list, int index, const std::string& innerList) const;
    // rows[row][list][index][innerList][innerIndex][key]
    std::string getListText(int row, const std::string& list, int index, const std::string& innerList,
                            int innerIndex, const std::string& key) const;
    int getListInteger(int row, const std::string& list, int index, const std::string& innerList, int innerIndex,
                       const std::string& key) const;

private:
    VelkarisResponseValue rowAt(int row) const;
};

} // namespace velkaris
