/*
 * Turns a node's place in the design space into a frame rectangle and hands it as text to the Java
 * bridge, which passes it to the activity. The touch flag travels the same road and is inverted on
 * the way out and again on the way back.
 */
#include "app/EAGLViewIF.h"

#include "app/EAGLViewIFJni.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/nodes/Node.h"

#include <cstdio>
#include <string>

namespace velkaris {
namespace IF {

namespace {

// The longest finite float printed with %f takes 47 characters, sign and decimals included, so 64
// bytes hold any value.
std::string sixDecimals(float value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    return text;
}

} // namespace

void EAGLViewIF::add(const eng::Node* node)
{
    if (node == nullptr) {
        return;
    }
    // The design size divides below, so the director must have a non-zero design resolution by the
    // time a node is registered.
    const eng::Director* director = eng::Director::getInstance();
    const eng::Size frame = director->getFrameSize();
    const eng::Size design = director->getDesignResolutionSize();
    const eng::Size window = director->getWinSize();
    const eng::Rect box = node->getBoundingBox();
    const eng::Vec2 anchor = node->getAnchorPointInPoints();

    const float minX = box.getMinX();
    const float minY = box.getMinY();
    const float boxW = box.size.width;
    const float boxH = box.size.height;
    const float x = (minX - anchor.x) / design.width * frame.width;
    // The y axis flips: the box's top edge, measured from the top, is moved down by anchor.y. With
    // design 640x1136, frame 1280x2272, a 50x40 box at (100, 200) and anchor (25, 20), x is 75 * 2
    // = 150 and y is (936 - 20) * 2 = 1832, for a size of 100x80.
    const float y = ((design.height - minY) - (boxH - anchor.y)) / design.height * frame.height;
    const float width = boxW / design.width * frame.width;
    const float height = boxH / design.height * frame.height;

    const std::string xText = sixDecimals(x);
    const std::string yText = sixDecimals(y);
    const std::string widthText = sixDecimals(width);
    const std::string heightText = sixDecimals(height);
    eng::log("EAGLViewIFJni add ### anchor x:%f, y:%f", static_cast<double>(anchor.x), static_cast<double>(anchor.y));
    eng::log("EAGLViewIFJni add ### design width:%f, height:%f, frame width:%f, height:%f, window width:%f, height:%f",
             static_cast<double>(design.width), static_cast<double>(design.height),
             static_cast<double>(frame.width), static_cast<double>(frame.height),
             static_cast<double>(window.width), static_cast<double>(window.height));
    eng::log("EAGLViewIFJni add ### x:%s, y:%s, width:%s, height:%s", xText.c_str(), yText.c_str(),
             widthText.c_str(), heightText.c_str());
    EAGLViewIFJni::getInstance()->add(xText, yText, widthText, heightText);
}

void EAGLViewIF::removeAll() { EAGLViewIFJni::getInstance()->removeAll(); }

// The activity's flag has the opposite sense, so true is sent as "0"; getTouchEvent() turns it
// back.
void EAGLViewIF::setTouchEvent(bool flag) { EAGLViewIFJni::getInstance()->setWebViewTouchEvent(flag ? "0" : "1"); }

bool EAGLViewIF::getTouchEvent() { return EAGLViewIFJni::getInstance()->getWebViewTouchEvent(); }

} // namespace IF
} // namespace velkaris
