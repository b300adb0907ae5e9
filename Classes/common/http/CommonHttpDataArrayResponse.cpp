#include "common/http/CommonHttpDataArrayResponse.h"

#include "common/util/JsonUtils.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/base/Dictionary.h"

namespace corvane {

CommonHttpDataArrayResponse::CommonHttpDataArrayResponse() : m_array(nullptr), m_dictsSize(0) {}

CommonHttpDataArrayResponse::~CommonHttpDataArrayResponse()
{
    clear();
}

void CommonHttpDataArrayResponse::init(const std::string& text)
{
    clear();
    eng::Array* array = JsonUtils::parseToArray(text);
    if (array == nullptr) {
        return;
    }
    std::vector<eng::Dictionary*> dicts;
    for (eng::Ref* element : *array) {
        eng::Dictionary* dict = dynamic_cast<eng::Dictionary*>(element);
        if (dict == nullptr) {
            // One row of another kind spoils the answer: a getter must never
            // read a text or a list as a row.
            array->release();
            return;
        }
        dicts.push_back(dict);
    }
    m_array = array;
    m_dicts = dicts;
    m_dictsSize = static_cast<int>(m_dicts.size());
}

int CommonHttpDataArrayResponse::getDictsSize() const
{
    return m_dictsSize;
}

eng::Dictionary* CommonHttpDataArrayResponse::getDict(int index) const
{
    if (index < 0 || index >= m_dictsSize) {
        return nullptr;
    }
    return m_dicts[static_cast<size_t>(index)];
}

eng::Array* CommonHttpDataArrayResponse::getArray() const
{
    return m_array;
}

void CommonHttpDataArrayResponse::clear()
{
    m_dicts.clear();
    m_dictsSize = 0;
    if (m_array != nullptr) {
        m_array->release();
        m_array = nullptr;
    }
}

} // namespace corvane
