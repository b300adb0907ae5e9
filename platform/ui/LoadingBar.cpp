/*
 * Keeps the state of a progress bar: a percentage held within 0 to 100, a fill direction and one
 * retained texture with its file name. Setup runs the widget's own init first, then the picture,
 * then the percentage, and a clone gets the same fields through copySpecialProperties.
 */
#include "platform/ui/LoadingBar.h"

#include "platform/engine/textures/Texture2D.h"
#include "platform/ui/Helper.h"

#include <cstdio>

namespace ui {

LoadingBar* LoadingBar::create(const std::string& fileName, float percent)
{
    return eng::createObject<LoadingBar>(fileName, percent);
}

LoadingBar::~LoadingBar()
{
    if (m_texture) {
        m_texture->release();
    }
}

bool LoadingBar::init()
{
    return init("", 0.0f);
}

bool LoadingBar::init(const std::string& fileName, float percent)
{
    if (!Widget::init()) {
        return false;
    }
    // An empty name means a bar without a picture, so no load is attempted.
    if (!fileName.empty()) {
        loadTexture(fileName);
    }
    setPercent(percent);
    return true;
}

void LoadingBar::setPercent(float percent)
{
    // NaN falls to 0 as well.
    m_percent = percent > 100.0f ? 100.0f : (percent >= 0.0f ? percent : 0.0f);
}

float LoadingBar::getPercent() const
{
    return m_percent;
}

void LoadingBar::setDirection(Direction direction)
{
    m_direction = direction;
}

LoadingBar::Direction LoadingBar::getDirection() const
{
    return m_direction;
}

void LoadingBar::loadTexture(const std::string& fileName, TextureResType type)
{
    if (m_texture) {
        m_texture->release();
        // Cleared so that a failed load leaves no picture instead of a pointer already released;
        // m_file still takes the new name.
        m_texture = nullptr;
    }
    m_file = fileName;
    m_texture = Helper::loadTexture(fileName, type, "LoadingBar");
    if (m_texture) {
        m_texture->retain();
        const eng::Size& size = getContentSize();
        // The picture sets the size only while both sides are 0; a bar already sized 200x0 keeps
        // that.
        if (size.width == 0.0f && size.height == 0.0f) {
            setContentSize(m_texture->getContentSize());
        }
    }
}

const std::string& LoadingBar::getTextureFile() const
{
    return m_file;
}

Widget* LoadingBar::createCloneInstance() const
{
    return LoadingBar::create();
}

void LoadingBar::copySpecialProperties(const Widget* model)
{
    Widget::copySpecialProperties(model);
    // A model of another type leaves the bar's own fields as they were.
    if (const auto* bar = dynamic_cast<const LoadingBar*>(model)) {
        Helper::keepTexture(m_texture, bar->m_texture);
        m_file = bar->m_file;
        m_percent = bar->m_percent;
        m_direction = bar->m_direction;
    }
}

std::string LoadingBar::getDescription() const
{
    return "LoadingBar";
}

std::string LoadingBar::describeKind() const
{
    char text[48];
    std::snprintf(text, sizeof(text), "percent=%.2f", static_cast<double>(m_percent));
    return text;
}

} // namespace ui
