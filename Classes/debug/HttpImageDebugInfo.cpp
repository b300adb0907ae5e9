/*
 * Requests a placeholder image whose size is part of its address, leaving the transfer to
 * CommonHttpBinary. Both size setters must be called before execute, which reads their texts at
 * that moment.
 */
#include "debug/HttpImageDebugInfo.h"

#include "platform/engine/base/Ref.h"
#include "platform/settings/Settings.h"

#include <utility>

namespace velkaris {

HttpImageDebugInfo* HttpImageDebugInfo::create() { return eng::createObject<HttpImageDebugInfo>(); }

HttpImageDebugInfo::HttpImageDebugInfo() = default;

HttpImageDebugInfo::~HttpImageDebugInfo() = default;

bool HttpImageDebugInfo::init() { return CommonHttpBinary::init(); }

std::vector<std::string> HttpImageDebugInfo::getRequestHeaders() { return CommonHttpBinary::getRequestHeaders(); }

void HttpImageDebugInfo::setWidth(std::string width) { m_width = std::move(width); }

void HttpImageDebugInfo::setHeight(std::string height) { m_height = std::move(height); }

void HttpImageDebugInfo::execute(std::string requestData, std::string tag)
{
    // Width "320" and height "240" give the root followed by "320x240.png"; the texts are not
    // checked for being numbers.
    const std::string url =
        settings::Settings::getInstance()->getDebugPlaceholderImageRoot() + m_width + "x" + m_height + ".png";
    CommonHttpBinary::execute(url, std::move(requestData), std::move(tag));
}

} // namespace velkaris
