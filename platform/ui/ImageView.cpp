#include "platform/ui/ImageView.h"

#include "platform/engine/base/Log.h"
#include "platform/engine/textures/Texture2D.h"
#include "platform/ui/Helper.h"

namespace ui {

ImageView* ImageView::create(const std::string& fileName, TextureResType type)
{
    return eng::createObject<ImageView>(fileName, type);
}

ImageView::~ImageView()
{
    if (m_texture) {
        m_texture->release();
    }
}

bool ImageView::init()
{
    return init("", TextureResType::LOCAL);
}

bool ImageView::init(const std::string& fileName, TextureResType type)
{
    if (!Widget::init()) {
        return false;
    }
    if (!fileName.empty()) {
        loadTexture(fileName, type);
    }
    return true;
}

bool ImageView::loadTexture(const std::string& fileName, TextureResType type)
{
    if (type != TextureResType::LOCAL) {
        eng::log("ImageView: sprite sheet textures are not supported (%s)", fileName.c_str());
        return false;
    }
    eng::Texture2D* texture = Helper::loadTexture(fileName, "ImageView");
    if (!texture) {
        return false;
    }
    texture->retain();
    if (m_texture) {
        m_texture->release();
    }
    m_texture = texture;
    m_file = fileName;
    const eng::Size& size = getContentSize();
    if (size.width == 0.0f && size.height == 0.0f) {
        setContentSize(texture->getContentSize());
    }
    return true;
}

const std::string& ImageView::getTextureFile() const
{
    return m_file;
}

eng::Texture2D* ImageView::getTexture() const
{
    return m_texture;
}

std::string ImageView::getDescription() const
{
    return "ImageView";
}

std::string ImageView::describeKind() const
{
    return m_file.empty() ? std::string() : "texture=" + m_file;
}

} // namespace ui
