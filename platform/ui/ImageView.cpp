/*
 * Keeps one reference-counted texture together with the name it was loaded by. Loading goes
 * through loadTexture, which also sizes a view that is still 0 by 0, while cloning shares the
 * model's texture through Helper::keepTexture. The destructor releases the last texture held.
 */
#include "platform/ui/ImageView.h"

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
        // The result is ignored: a view whose picture cannot be loaded is still created, just
        // without a texture.
        loadTexture(fileName, type);
    }
    return true;
}

bool ImageView::loadTexture(const std::string& fileName, TextureResType type)
{
    eng::Texture2D* texture = Helper::loadTexture(fileName, type, "ImageView");
    // Leaving before any member is touched keeps the previous picture and its name together after
    // a failed load.
    if (!texture) {
        return false;
    }
    // Retained before the old one is released, since loading the same picture again can return the
    // very texture already held.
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

Widget* ImageView::createCloneInstance() const
{
    return ImageView::create();
}

void ImageView::copySpecialProperties(const Widget* model)
{
    Widget::copySpecialProperties(model);
    if (const auto* image = dynamic_cast<const ImageView*>(model)) {
        Helper::keepTexture(m_texture, image->m_texture);
        m_file = image->m_file;
    }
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
