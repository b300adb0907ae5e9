/*
 * Reads fields out of a JSON array of rows by walking down one level at a time. rowAt wraps a row,
 * getElement steps into a list's element, and the last call in the chain takes the text, integer
 * or count. Each step yields another wrapper, so a missing level needs no check here and ends as
 * the default value.
 */
#include "api/requests/VelkarisHttpDataArrayResponse.h"

#include "api/requests/VelkarisResponseValue.h"

namespace velkaris {

void VelkarisHttpDataArrayResponse::init(const std::string& json)
{
    CommonHttpDataArrayResponse::init(json);
}

std::string VelkarisHttpDataArrayResponse::getText(int row, const std::string& key) const
{
    return rowAt(row).getText(key);
}

int VelkarisHttpDataArrayResponse::getInteger(int row, const std::string& key) const
{
    return rowAt(row).getInteger(key);
}

int VelkarisHttpDataArrayResponse::getListCount(int row, const std::string& list) const
{
    return rowAt(row).getCount(list);
}

// For example, row 2, list "skill_key", index 0 and key "skill_name" read the name of the third
// row's first skill.
std::string VelkarisHttpDataArrayResponse::getListText(int row, const std::string& list, int index,
                                                       const std::string& key) const
{
    return rowAt(row).getElement(list, index).getText(key);
}

int VelkarisHttpDataArrayResponse::getListInteger(int row, const std::string& list, int index,
                                                  const std::string& key) const
{
    return rowAt(row).getElement(list, index).getInteger(key);
}

int VelkarisHttpDataArrayResponse::getListCount(int row, const std::string& list, int index,
                                                const std::string& innerList) const
{
    return rowAt(row).getElement(list, index).getCount(innerList);
}

// Two list steps deep: getPos(0, 1, 2) of the card rows arrives here and reads the third range
// entry of the first card's second skill.
std::string VelkarisHttpDataArrayResponse::getListText(int row, const std::string& list, int index,
                                                       const std::string& innerList, int innerIndex,
                                                       const std::string& key) const
{
    return rowAt(row).getElement(list, index).getElement(innerList, innerIndex).getText(key);
}

int VelkarisHttpDataArrayResponse::getListInteger(int row, const std::string& list, int index,
                                                  const std::string& innerList, int innerIndex,
                                                  const std::string& key) const
{
    return rowAt(row).getElement(list, index).getElement(innerList, innerIndex).getInteger(key);
}

// The label is the row's index in brackets, "[3]" for row 3.
VelkarisResponseValue VelkarisHttpDataArrayResponse::rowAt(int row) const
{
    return VelkarisResponseValue(getDict(row), "[" + std::to_string(row) + "]");
}

} // namespace velkaris
