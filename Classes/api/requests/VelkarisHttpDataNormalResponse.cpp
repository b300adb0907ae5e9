/*
 * Reads fields out of a single JSON object through a wrapper around its dictionary. List reads
 * first step to one element and then take the field from it.
 */
#include "api/requests/VelkarisHttpDataNormalResponse.h"

#include "api/requests/VelkarisResponseValue.h"

namespace velkaris {

void VelkarisHttpDataNormalResponse::init(const std::string& json)
{
    CommonHttpDataNormalResponse::init(json);
}

std::string VelkarisHttpDataNormalResponse::getText(const std::string& key) const
{
    return answer().getText(key);
}

int VelkarisHttpDataNormalResponse::getInteger(const std::string& key) const
{
    return answer().getInteger(key);
}

int VelkarisHttpDataNormalResponse::getListCount(const std::string& list) const
{
    return answer().getCount(list);
}

// With "tutorial_clear_key", 0 and "item_name" this reads the first reward's name.
std::string VelkarisHttpDataNormalResponse::getListText(const std::string& list, int index,
                                                        const std::string& key) const
{
    return answer().getElement(list, index).getText(key);
}

int VelkarisHttpDataNormalResponse::getListInteger(const std::string& list, int index, const std::string& key) const
{
    return answer().getElement(list, index).getInteger(key);
}

// The wrapper is built anew for each read, so it takes the dictionary held at that moment. The
// label is empty because an object answer has no row index.
VelkarisResponseValue VelkarisHttpDataNormalResponse::answer() const
{
    return VelkarisResponseValue(getDictionary(), std::string());
}

} // namespace velkaris
