/*
 * Keeps a panel's background and clipping settings and hands them out through getters; nothing
 * here draws. The panel owns one reference to its background texture, taken when a picture is set
 * and given back on replacement or destruction. The file name and the texture can disagree: the
 * name stays when the load fails, so a getter may return a name while the texture is null.
 */
#include "platform/ui/Layout.h"

#include "platform/engine/textures/Texture2D.h"
#include "platform/ui/Helper.h"

namespace ui {

Layout* Layout::create()
{
    return eng::createObject<Layout>();
}

Layout::~Layout()
{
    if (m_backGroundImage) {
        m_backGroundImage->release();
    }
}

bool Layout::init()
{
    if (!Widget::init()) {
        return false;
    }
    // Set after Widget::init, so that nothing the base class sets up there can replace the panel's
    // own anchor.
    setAnchorPoint(eng::Vec2(0.0f, 0.0f));
    return true;
}

void Layout::setBackGroundColor(const eng::Color3B& color)
{
    m_backGroundColor = color;
    // Setting a colour is what turns the background on; changing the opacity alone does not.
    m_backGroundColorEnabled = true;
}

const eng::Color3B& Layout::getBackGroundColor() const
{
    return m_backGroundColor;
}

bool Layout::isBackGroundColorEnabled() const
{
    return m_backGroundColorEnabled;
}

void Layout::setBackGroundColorOpacity(eng::GLubyte opacity)
{
    m_backGroundColorOpacity = opacity;
}

eng::GLubyte Layout::getBackGroundColorOpacity() const
{
    return m_backGroundColorOpacity;
}

void Layout::setBackGroundImage(const std::string& fileName)
{
    if (m_backGroundImage) {
        m_backGroundImage->release();
        m_backGroundImage = nullptr;
    }
    m_backGroundImageFile = fileName;
    if (fileName.empty()) {
        return;
    }
    m_backGroundImage = Helper::loadTexture(fileName, "Layout");
    if (m_backGroundImage) {
        m_backGroundImage->retain();
    }
}

const std::string& Layout::getBackGroundImageFile() const
{
    return m_backGroundImageFile;
}

eng::Texture2D* Layout::getBackGroundImageTexture() const
{
    return m_backGroundImage;
}

void Layout::setClippingEnabled(bool enabled)
{
    m_clipping = enabled;
}

bool Layout::isClippingEnabled() const
{
    return m_clipping;
}

bool Layout::isClippingForTouches() const
{
    return m_clipping;
}

Widget* Layout::createCloneInstance() const
{
    return Layout::create();
}

// A model that is not a Layout passes on just what Widget copies.
void Layout::copySpecialProperties(const Widget* model)
{
    Widget::copySpecialProperties(model);
    if (const auto* layout = dynamic_cast<const Layout*>(model)) {
        m_backGroundColor = layout->m_backGroundColor;
        m_backGroundColorEnabled = layout->m_backGroundColorEnabled;
        m_backGroundColorOpacity = layout->m_backGroundColorOpacity;
        m_backGroundImageFile = layout->m_backGroundImageFile;
        // The same texture, not a new load: it may be a cached download.
        Helper::keepTexture(m_backGroundImage, layout->m_backGroundImage);
        m_clipping = layout->m_clipping;
    }
}

std::string Layout::getDescription() const
{
    return "Layout";
}

// With picture bg.png and clipping on this gives "background=bg.png clipping"; with neither, an
// empty text.
std::string Layout::describeKind() const
{
    std::string text;
    if (!m_backGroundImageFile.empty()) {
        text = "background=" + m_backGroundImageFile;
    }
    if (m_clipping) {
        text += text.empty() ? "clipping" : " clipping";
    }
    return text;
}

} // namespace ui
