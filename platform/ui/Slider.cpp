/*
 * Turns touches on its box into a whole percentage from 0 to 100 and tells a callback when that
 * number changes. The began and moved handlers both go through setPercentFromTouch before the
 * widget's own handling, so later listeners read the new value. Three pictures, each a file name
 * with a retained texture, are loaded, copied and released in the same way.
 */
#include "platform/ui/Slider.h"

#include "platform/engine/textures/Texture2D.h"
#include "platform/engine/input/Touch.h"
#include "platform/ui/Helper.h"

#include <cmath>
#include <utility>

namespace ui {

Slider* Slider::create()
{
    return eng::createObject<Slider>();
}

Slider::~Slider()
{
    for (Picture* picture : {&m_bar, &m_progressBar, &m_ball}) {
        if (picture->texture) {
            picture->texture->release();
        }
    }
}

bool Slider::init()
{
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    return true;
}

void Slider::setPercent(int percent)
{
    m_percent = percent < 0 ? 0 : (percent > 100 ? 100 : percent);
}

int Slider::getPercent() const
{
    return m_percent;
}

void Slider::addEventListener(const PercentCallback& callback)
{
    m_percentCallback = callback;
}

void Slider::loadBarTexture(const std::string& fileName)
{
    loadPicture(m_bar, fileName);
}

void Slider::loadProgressBarTexture(const std::string& fileName)
{
    loadPicture(m_progressBar, fileName);
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string&, const std::string&)
{
    loadPicture(m_ball, normal);
}

const std::string& Slider::getBarFile() const
{
    return m_bar.file;
}

const std::string& Slider::getProgressBarFile() const
{
    return m_progressBar.file;
}

const std::string& Slider::getBallFile() const
{
    return m_ball.file;
}

void Slider::loadPicture(Picture& picture, const std::string& fileName)
{
    // Lets go of the old texture and clears the pointer first, so an empty name or a failed load
    // leaves the picture without a texture. The file name is stored in either case.
    if (picture.texture) {
        picture.texture->release();
        picture.texture = nullptr;
    }
    picture.file = fileName;
    if (!fileName.empty()) {
        picture.texture = Helper::loadTexture(fileName, "Slider");
        if (picture.texture) {
            picture.texture->retain();
        }
    }
}

bool Slider::onTouchBegan(eng::Touch* touch, eng::Event* event)
{
    const eng::Vec2 location = touch->getLocation();
    // Tested here as well because the percentage is set before Widget::onTouchBegan runs; a touch
    // outside the box must not change it.
    if (!isTouchable() || !hitTest(location) || !isClippingParentContainsPoint(location)) {
        return false;
    }
    // Held across both calls, since a callback may drop the last other reference to the slider.
    retain();
    setPercentFromTouch(touch);
    const bool claimed = Widget::onTouchBegan(touch, event);
    release();
    return claimed;
}

void Slider::onTouchMoved(eng::Touch* touch, eng::Event* event)
{
    retain();
    setPercentFromTouch(touch);
    Widget::onTouchMoved(touch, event);
    release();
}

void Slider::setPercentFromTouch(const eng::Touch* touch)
{
    const float width = getContentSize().width;
    // Without a width there is nothing to divide by, so the percentage stays.
    if (width <= 0.0f) {
        return;
    }
    const float x = convertTouchToNodeSpace(touch).x;
    const int before = m_percent;
    float percent = x / width * 100.0f;
    // Clamped before rounding, with NaN going to 0, so the conversion to int stays in range. On a
    // width of 150, x 40 gives 26.67 and rounds to 27, while x 180 gives 100.
    percent = percent > 100.0f ? 100.0f : (percent >= 0.0f ? percent : 0.0f);
    setPercent(static_cast<int>(std::lround(percent)));
    // Small moves that round to the same number are silent, and so is setPercent called from code.
    if (m_percent != before && m_percentCallback) {
        // A copy, so the callback may replace itself while it runs.
        const PercentCallback callback = m_percentCallback;
        callback(this, EventType::ON_PERCENTAGE_CHANGED);
    }
}

Widget* Slider::createCloneInstance() const
{
    return Slider::create();
}

void Slider::copySpecialProperties(const Widget* model)
{
    Widget::copySpecialProperties(model);
    if (const auto* slider = dynamic_cast<const Slider*>(model)) {
        for (const auto& pair : {std::make_pair(&m_bar, &slider->m_bar),
                                 std::make_pair(&m_progressBar, &slider->m_progressBar),
                                 std::make_pair(&m_ball, &slider->m_ball)}) {
            Helper::keepTexture(pair.first->texture, pair.second->texture);
            pair.first->file = pair.second->file;
        }
        // Assigned directly: the model's value is already clamped, and copying must not look like
        // a touch.
        m_percent = slider->m_percent;
        m_percentCallback = slider->m_percentCallback;
    }
}

std::string Slider::getDescription() const
{
    return "Slider";
}

std::string Slider::describeKind() const
{
    return "percent=" + std::to_string(m_percent);
}

} // namespace ui
