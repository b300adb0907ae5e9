#pragma once

#include "common/http/CommonHttpDataNormalResponse.h"

#include <string>

namespace velkaris {

class VelkarisResponseValue;

// Base of the game's answers that are one JSON object. An endpoint's
// response class adds one named getter per field, each a line over the
// reads below, which never crash: a missing answer, key or list element
// reads as "" or 0, a missing list counts 0, each with one log line.
class VelkarisHttpDataNormalResponse : public corvane::CommonHttpDataNormalResponse {
public:
    // CommonHttpDataNormalResponse::init(json).
    void init(const std::string& json);

protected:
    // dictionary[key]
    std::string getText(const std::string& key) const;
    int getInteger(const std::string& key) const;
    // dictionary[list] element count
    int getListCount(const std::string& list) const;
    // dictionary[list][index][key]
    std::string getListText(const std::string& list, int index, const std::string& key) const;
    int getListInteger(const std::string& list, int index, const std::string& key) const;

private:
    VelkarisResponseValue answer() const;
};

} // namespace velkaris
