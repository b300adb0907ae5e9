#include "api/requests/VelkarisHttpDataNormalResponse.h"

#include "api/requests/VelkarisResponseValue.h"

namespace velkaris {

void VelkarisHttpDataNormalResponse::init(const std::string& json)
{
    CommonHttpDataNormalResponse::init(json);
}

std::string VelkarisHttpDataNormalResponse::getText(const std::string& key) const
{
    return VelkarisResponseValue::getText(getDictionary(), key);
}

int VelkarisHttpDataNormalResponse::getInteger(const std::string& key) const
{
    return VelkarisResponseValue::getInteger(getDictionary(), key);
}

int VelkarisHttpDataNormalResponse::getListCount(const std::string& list) const
{
    return VelkarisResponseValue::getCount(getDictionary(), list);
}

std::string VelkarisHttpDataNormalResponse::getListText(const std::string& list, int index,
                                                        const std::string& key) const
{
    return VelkarisResponseValue::getText(VelkarisResponseValue::getElement(getDictionary(), list, index), key);
}

int VelkarisHttpDataNormalResponse::getListInteger(const std::string& list, int index, const std::string& key) const
{
    return VelkarisResponseValue::getInteger(VelkarisResponseValue::getElement(getDictionary(), list, index), key);
}

} // namespace velkaris
