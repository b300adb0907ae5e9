#include "api/requests/VelkarisHttpDataArrayResponse.h"

#include "api/requests/VelkarisResponseValue.h"

namespace velkaris {

void VelkarisHttpDataArrayResponse::init(const std::string& json)
{
    CommonHttpDataArrayResponse::init(json);
}

std::string VelkarisHttpDataArrayResponse::getText(int row, const std::string& key) const
{
    return VelkarisResponseValue::getText(getDict(row), key);
}

int VelkarisHttpDataArrayResponse::getInteger(int row, const std::string& key) const
{
    return VelkarisResponseValue::getInteger(getDict(row), key);
}

int VelkarisHttpDataArrayResponse::getListCount(int row, const std::string& list) const
{
    return VelkarisResponseValue::getCount(getDict(row), list);
}

std::string VelkarisHttpDataArrayResponse::getListText(int row, const std::string& list, int index,
                                                       const std::string& key) const
{
    return VelkarisResponseValue::getText(VelkarisResponseValue::getElement(getDict(row), list, index), key);
}

int VelkarisHttpDataArrayResponse::getListInteger(int row, const std::string& list, int index,
                                                  const std::string& key) const
{
    return VelkarisResponseValue::getInteger(VelkarisResponseValue::getElement(getDict(row), list, index), key);
}

int VelkarisHttpDataArrayResponse::getListCount(int row, const std::string& list, int index,
                                                const std::string& innerList) const
{
    return VelkarisResponseValue::getCount(VelkarisResponseValue::getElement(getDict(row), list, index), innerList);
}

std::string VelkarisHttpDataArrayResponse::getListText(int row, const std::string& list, int index,
                                                       const std::string& innerList, int innerIndex,
                                                       const std::string& key) const
{
    const eng::Dictionary* element = VelkarisResponseValue::getElement(getDict(row), list, index);
    return VelkarisResponseValue::getText(VelkarisResponseValue::getElement(element, innerList, innerIndex), key);
}

int VelkarisHttpDataArrayResponse::getListInteger(int row, const std::string& list, int index,
                                                  const std::string& innerList, int innerIndex,
                                                  const std::string& key) const
{
    const eng::Dictionary* element = VelkarisResponseValue::getElement(getDict(row), list, index);
    return VelkarisResponseValue::getInteger(VelkarisResponseValue::getElement(element, innerList, innerIndex), key);
}

} // namespace velkaris
