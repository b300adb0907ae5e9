/*
 * Implements the scene graph's basic element: an ordered list of retained children, a transform
 * relative to the parent, and a life cycle passed down the tree. Entering resumes and leaving
 * pauses the node's timers, actions and event listeners, which live in the Director's services and
 * are keyed by the node's address. World coordinates and drawing are computed on demand by
 * combining nodeToParent matrices along the tree, with nothing cached. Children stay sorted by
 * local z order, and drawing, lookups and sibling insertion rely on that.
 */
#include "platform/engine/nodes/Node.h"

#include "platform/engine/actions/ActionManager.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/nodes/RenderTexture.h"
#include "platform/engine/scheduling/Scheduler.h"
#include "platform/engine/input/Touch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace eng {

namespace {

// insertChild gives out the next number on each insertion, so a child added or reordered later
// carries a higher one. The place among siblings is decided by z order alone.
unsigned long g_orderOfArrival = 0;

// Children are retained while a callback walks them, so a callback that
// removes a sibling cannot leave a dangling pointer in the walk.
class ChildrenSnapshot {
public:
    // The walk uses a copy of the list, so children added during it are not visited. Removed ones
    // are still in the copy, which is why most walkers check m_parent before calling a child.
    explicit ChildrenSnapshot(const std::vector<Node*>& children) : m_children(children)
    {
        for (Node* child : m_children) {
            child->retain();
        }
    }
    ~ChildrenSnapshot()
    {
        for (Node* child : m_children) {
            child->release();
        }
    }
    // A copied snapshot would release the same children a second time without having retained
    // them.
    ChildrenSnapshot(const ChildrenSnapshot&) = delete;
    ChildrenSnapshot& operator=(const ChildrenSnapshot&) = delete;
    const std::vector<Node*>& get() const { return m_children; }

private:
    std::vector<Node*> m_children;
};

// Affine transforms as {a, b, c, d, tx, ty}: x' = a x + c y + tx, y' = b x + d y + ty.
void multiply(const float p[6], const float l[6], float out[6])
{
    // The result applies l first and then p. With p moving by (10, 0) and l scaling by 2 it is {2,
    // 0, 0, 2, 10, 0}, which takes (3, 0) to (16, 0). The temporary array allows out to be one of
    // the inputs, as nodeToWorld and visitInto require.
    const float r[6] = {
        p[0] * l[0] + p[2] * l[1], p[1] * l[0] + p[3] * l[1],
        p[0] * l[2] + p[2] * l[3], p[1] * l[2] + p[3] * l[3],
        p[0] * l[4] + p[2] * l[5] + p[4], p[1] * l[4] + p[3] * l[5] + p[5],
    };
    std::copy(r, r + 6, out);
}

Vec2 apply(const float m[6], const Vec2& point)
{
    return Vec2(m[0] * point.x + m[2] * point.y + m[4], m[1] * point.x + m[3] * point.y + m[5]);
}

// The axis-aligned box around the transformed corners of the rectangle.
Rect transformRect(const float m[6], const Rect& rect)
{
    // All four corners are needed because a rotation can make any of them the extreme one. A 100 x
    // 40 box at the origin, turned by {0, -1, 1, 0, 0, 0}, becomes the box (0, -100, 40, 100).
    const Vec2 corners[4] = {
        apply(m, Vec2(rect.getMinX(), rect.getMinY())),
        apply(m, Vec2(rect.getMaxX(), rect.getMinY())),
        apply(m, Vec2(rect.getMinX(), rect.getMaxY())),
        apply(m, Vec2(rect.getMaxX(), rect.getMaxY())),
    };
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

bool invert(const float m[6], float out[6])
{
    // The determinant is zero when, for instance, a scale of 0 flattens an axis. No inverse exists
    // then, and out is left untouched.
    const float det = m[0] * m[3] - m[1] * m[2];
    if (det == 0.0f) {
        return false;
    }
    // For example, scaling by 2 and moving by (10, 0) inverts to a scale of 0.5 and a move of (-5,
    // 0), which takes 16 back to 3.
    const float r[6] = {
        m[3] / det, -m[1] / det, -m[2] / det, m[0] / det,
        (m[2] * m[5] - m[3] * m[4]) / det, (m[1] * m[4] - m[0] * m[5]) / det,
    };
    std::copy(r, r + 6, out);
    return true;
}

} // namespace

Node* Node::create() { return createObject<Node>(); }

Node::Node() : m_position(0.0f, 0.0f), m_anchorPoint(0.0f, 0.0f), m_contentSize(0.0f, 0.0f), m_color(255, 255, 255) {}

Node::~Node()
{
    for (Node* child : m_children) {
        // A child that someone else retains outlives this node, so its parent pointer is cleared
        // before the reference is given up.
        child->m_parent = nullptr;
        child->release();
    }
    m_children.clear();
    if (m_userObject) {
        m_userObject->release();
    }
    Director* director = Director::getInstance();
    // The services know this node by its address, and the update callback captures it, so the
    // registrations have to go before the memory does.
    director->getEventDispatcher()->removeEventListenersForTarget(this);
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getScheduler()->unscheduleAllForTarget(this);
}

bool Node::init() { return true; }

// --- children ---------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->m_localZOrder : 0); }

void Node::addChild(Node* child, int localZOrder)
{
    if (!child) {
        eng::log("Node::addChild: null child");
        return;
    }
    // A node has at most one parent. A child that has one is refused rather than moved, so it must
    // be removed from the old parent first.
    if (child->m_parent || child == this) {
        eng::log("Node::addChild: %s already has a parent", child->getDescription().c_str());
        return;
    }
    // This reference belongs to the child list and is given back by detachChild or the destructor.
    child->retain();
    insertChild(child, localZOrder);
    child->m_parent = this;
    // The parent is already set here, so the child can look up the tree from onEnter. If this node
    // is not running yet, the child enters later together with it.
    if (m_running) {
        child->onEnter();
        // While the transition is still under way the child is told later, by this node's own
        // onEnterTransitionDidFinish.
        if (m_transitionFinished) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::addChild(Node* child, int localZOrder, int tag)
{
    // A child that already has a parent will be refused below, so its tag is left alone.
    if (child && !child->m_parent) {
        child->m_tag = tag;
    }
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name)
{
    if (child && !child->m_parent) {
        child->m_name = name;
    }
    addChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder)
{
    child->m_localZOrder = localZOrder;
    child->m_orderOfArrival = ++g_orderOfArrival;
    // upper_bound places the child after its equals: inserting z 0 into children with z 0, 0, 1
    // puts it at index 2. Siblings of equal z therefore draw in the order they were added. The
    // search needs the list to be sorted already.
    auto position = std::upper_bound(m_children.begin(), m_children.end(), localZOrder,
                                     [](int z, const Node* other) { return z < other->m_localZOrder; });
    m_children.insert(position, child);
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child || child->m_parent != this) {
        return;
    }
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup)
{
    // The exit calls come while the child is still in the list and linked to its parent, so its
    // handlers can still reach the tree.
    if (m_running && child->m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the child keeps its timers and actions. They were paused by onExit and
    // resume when the child enters a tree again.
    if (cleanup) {
        child->cleanup();
    }
    auto found = std::find(m_children.begin(), m_children.end(), child);
    // onExit may already have removed it.
    if (found != m_children.end()) {
        m_children.erase(found);
        child->m_parent = nullptr;
        // This may destroy the child, so nothing may use it afterwards.
        child->release();
    }
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (m_parent) {
        m_parent->removeChild(this, cleanup);
    }
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    // The list is read afresh on every round because a child's exit handler may itself remove
    // siblings, which would invalidate an iterator.
    while (!m_children.empty()) {
        detachChild(m_children.front(), cleanup);
    }
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeChildByName(const std::string& name, bool cleanup) { removeChild(getChildByName(name), cleanup); }

// Only direct children are searched. If several share the tag, the one with the lowest z wins, and
// among equals the one inserted first.
Node* Node::getChildByTag(int tag) const
{
    for (Node* child : m_children) {
        if (child->m_tag == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    for (Node* child : m_children) {
        if (child->m_name == name) {
            return child;
        }
    }
    return nullptr;
}

const std::vector<Node*>& Node::getChildren() const { return m_children; }

std::size_t Node::getChildrenCount() const { return m_children.size(); }

Node* Node::getParent() const { return m_parent; }

void Node::reorderChild(Node* child, int localZOrder)
{
    auto found = std::find(m_children.begin(), m_children.end(), child);
    if (found == m_children.end()) {
        return;
    }
    // The child is only moved within the list: its parent, its reference and its running state
    // stay as they are. Even with an unchanged z it goes behind its siblings of that z, so it is
    // drawn over them.
    m_children.erase(found);
    insertChild(child, localZOrder);
}

// --- transform --------------------------------------------------------------

void Node::setPosition(const Vec2& position) { m_position = position; }

void Node::setPosition(float x, float y) { setPosition(Vec2(x, y)); }

const Vec2& Node::getPosition() const { return m_position; }

float Node::getPositionX() const { return m_position.x; }

float Node::getPositionY() const { return m_position.y; }

void Node::setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }

void Node::setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }

void Node::setAnchorPoint(const Vec2& anchor) { m_anchorPoint = anchor; }

const Vec2& Node::getAnchorPoint() const { return m_anchorPoint; }

Vec2 Node::getAnchorPointInPoints() const
{
    // The anchor is a fraction of the content size: (0.5, 0.5) on a 40 x 20 node gives (20, 10).
    return Vec2(m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height);
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) { m_ignoreAnchorPointForPosition = ignore; }

bool Node::isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }

void Node::setContentSize(const Size& size) { m_contentSize = size; }

const Size& Node::getContentSize() const { return m_contentSize; }

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY)
{
    m_scaleX = scaleX;
    m_scaleY = scaleY;
}

void Node::setScaleX(float scaleX) { setScale(scaleX, m_scaleY); }

void Node::setScaleY(float scaleY) { setScale(m_scaleX, scaleY); }

// When the two scales differ, this reports the horizontal one.
float Node::getScale() const { return m_scaleX; }

float Node::getScaleX() const { return m_scaleX; }

float Node::getScaleY() const { return m_scaleY; }

void Node::setRotation(float degrees) { m_rotation = degrees; }

float Node::getRotation() const { return m_rotation; }

void Node::nodeToParent(float m[6]) const
{
    // The sign is flipped so that positive degrees turn clockwise when y points up.
    const double radians = -static_cast<double>(m_rotation) * M_PI / 180.0;
    const float c = static_cast<float>(std::cos(radians));
    const float s = static_cast<float>(std::sin(radians));
    const Vec2 anchor = getAnchorPointInPoints();
    float x = m_position.x;
    float y = m_position.y;
    // Adding the anchor offset here cancels it in the translation below for an unscaled, unrotated
    // node, so the position then marks the lower left corner. Scale and rotation still pivot on
    // the anchor.
    if (m_ignoreAnchorPointForPosition) {
        x += anchor.x;
        y += anchor.y;
    }
    m[0] = c * m_scaleX;
    m[1] = s * m_scaleX;
    m[2] = -s * m_scaleY;
    m[3] = c * m_scaleY;
    // The translation is chosen so that the anchor lands on (x, y). For position (100, 50), anchor
    // offset (20, 10) and scale 2 it is (60, 30), and the anchor maps to 2 * 20 + 60 = 100 and 2 *
    // 10 + 30 = 50.
    m[4] = x - (m[0] * anchor.x + m[2] * anchor.y);
    m[5] = y - (m[1] * anchor.x + m[3] * anchor.y);
}

void Node::nodeToWorld(float m[6]) const
{
    nodeToParent(m);
    // Each ancestor is applied after what has been gathered so far, from the parent up to the
    // root.
    for (const Node* ancestor = m_parent; ancestor; ancestor = ancestor->m_parent) {
        float parent[6];
        ancestor->nodeToParent(parent);
        multiply(parent, m, m);
    }
}

Rect Node::getBoundingBox() const
{
    float m[6];
    nodeToParent(m);
    // The box is in the parent's space and includes this node's scale and rotation. Children that
    // stick out are not counted.
    return transformRect(m, Rect(Vec2(0.0f, 0.0f), m_contentSize));
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    float m[6];
    nodeToWorld(m);
    float inverse[6];
    // A node flattened by a zero scale, its own or an ancestor's, has no inverse. The result is
    // then the origin, which callers cannot tell from a real hit there.
    if (!invert(m, inverse)) {
        return Vec2(0.0f, 0.0f);
    }
    return apply(inverse, worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    float m[6];
    nodeToWorld(m);
    return apply(m, nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const
{
    const Vec2 point = convertToNodeSpace(worldPoint);
    const Vec2 anchor = getAnchorPointInPoints();
    // The result is measured from the anchor: with an anchor offset of (20, 10), the node point
    // (30, 25) becomes (10, 15).
    return Vec2(point.x - anchor.x, point.y - anchor.y);
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const
{
    const Vec2 anchor = getAnchorPointInPoints();
    // The offset is added before the transform because the anchor is expressed in the node's own
    // space.
    return convertToWorldSpace(Vec2(nodePoint.x + anchor.x, nodePoint.y + anchor.y));
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const
{
    if (!touch) {
        return Vec2(0.0f, 0.0f);
    }
    return convertToNodeSpace(touch->getLocation());
}

// --- drawing ----------------------------------------------------------------

void Node::visit()
{
    RenderTexture* target = RenderTexture::getDrawingTarget();
    // Drawing happens only while a render texture is the current target. The identity start means
    // that this node's ancestors do not affect where it is drawn.
    if (target) {
        const float identity[6] = {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
        visitInto(target, identity, 0);
    }
}

void Node::visitInto(RenderTexture* target, const float parent[6], int depth) const
{
    // Returning here skips the children too, so hiding a node hides its whole subtree.
    if (!m_visible) {
        return;
    }
    float m[6];
    nodeToParent(m);
    multiply(parent, m, m);
    // Children below z 0 are drawn behind the node's own content.
    std::size_t next = 0;
    // The list is sorted, so the negative children form its front part, and the second loop
    // carries on from the same index. With z -1, 0 and 2 the order is -1, this node, 0, 2.
    while (next < m_children.size() && m_children[next]->m_localZOrder < 0) {
        m_children[next++]->visitInto(target, m, depth + 1);
    }
    target->recordDraw(this, depth, transformRect(m, getDrawnRect()));
    while (next < m_children.size()) {
        m_children[next++]->visitInto(target, m, depth + 1);
    }
}

Rect Node::getDrawnRect() const { return Rect(Vec2(0.0f, 0.0f), m_contentSize); }

// --- display state ----------------------------------------------------------

void Node::setVisible(bool visible) { m_visible = visible; }

bool Node::isVisible() const { return m_visible; }

bool Node::isVisibleInTree() const
{
    // One hidden ancestor is enough to hide the node, although its own isVisible() may still be
    // true.
    for (const Node* node = this; node; node = node->m_parent) {
        if (!node->m_visible) {
            return false;
        }
    }
    return true;
}

void Node::setOpacity(GLubyte opacity) { m_opacity = opacity; }

GLubyte Node::getOpacity() const { return m_opacity; }

GLubyte Node::getDisplayedOpacity() const
{
    // The parent's flag decides, not this node's own. The recursion climbs until it meets a parent
    // that does not cascade. An opacity of 128 under a displayed 128 gives 128 * 128 / 255 = 64;
    // the product is computed as an int, so it does not overflow a byte.
    if (m_parent && m_parent->m_cascadeOpacity) {
        return static_cast<GLubyte>(m_opacity * m_parent->getDisplayedOpacity() / 255);
    }
    return m_opacity;
}

void Node::setCascadeOpacityEnabled(bool enabled) { m_cascadeOpacity = enabled; }

bool Node::isCascadeOpacityEnabled() const { return m_cascadeOpacity; }

void Node::setColor(const Color3B& color) { m_color = color; }

const Color3B& Node::getColor() const { return m_color; }

Color3B Node::getDisplayedColor() const
{
    // Each channel is scaled like the opacity: red 200 under a parent showing 100 gives 78. A
    // white parent leaves the colour unchanged.
    if (m_parent && m_parent->m_cascadeColor) {
        const Color3B parent = m_parent->getDisplayedColor();
        return Color3B(static_cast<GLubyte>(m_color.r * parent.r / 255), static_cast<GLubyte>(m_color.g * parent.g / 255),
                       static_cast<GLubyte>(m_color.b * parent.b / 255));
    }
    return m_color;
}

void Node::setCascadeColorEnabled(bool enabled) { m_cascadeColor = enabled; }

bool Node::isCascadeColorEnabled() const { return m_cascadeColor; }

// --- identity ---------------------------------------------------------------

void Node::setLocalZOrder(int localZOrder)
{
    if (localZOrder == m_localZOrder) {
        return;
    }
    // Writing the field directly would leave the parent's list unsorted, so an attached node goes
    // through reorderChild.
    if (m_parent) {
        m_parent->reorderChild(this, localZOrder);
    } else {
        m_localZOrder = localZOrder;
    }
}

int Node::getLocalZOrder() const { return m_localZOrder; }

void Node::setTag(int tag) { m_tag = tag; }

int Node::getTag() const { return m_tag; }

void Node::setName(const std::string& name) { m_name = name; }

const std::string& Node::getName() const { return m_name; }

void Node::setUserData(void* data) { m_userData = data; }

void* Node::getUserData() const { return m_userData; }

void Node::setUserObject(Ref* object)
{
    // The new object is retained before the old one is released, so setting the same object again
    // cannot destroy it.
    if (object) {
        object->retain();
    }
    if (m_userObject) {
        m_userObject->release();
    }
    m_userObject = object;
}

Ref* Node::getUserObject() const { return m_userObject; }

std::string Node::getDescription() const
{
    // typeid on the dereferenced object yields the dynamic type, so a subclass reports its own
    // name without overriding this method. The text after the last "::" is kept:
    // "eng::MenuItemSprite" becomes "MenuItemSprite".
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    // __cxa_demangle allocates its result with malloc, so it is freed here once copied. On failure
    // the pointer is null, which free accepts.
    std::free(demangled);
    const std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string Node::describe() const { return std::string(); }

// --- life cycle -------------------------------------------------------------

bool Node::isRunning() const { return m_running; }

void Node::onEnter()
{
    m_transitionFinished = false;
    // The flag is set before the children are walked, so a child added by a handler during the
    // walk is entered by addChild itself.
    m_running = true;
    resume();
    ChildrenSnapshot children(m_children);
    for (Node* child : children.get()) {
        // A child may have been removed, or already entered, by a sibling's handler since the
        // snapshot was taken.
        if (child->m_parent == this && !child->m_running) {
            child->onEnter();
        }
    }
}

void Node::onEnterTransitionDidFinish()
{
    // Set before the walk: a child added during it is missing from the snapshot and gets its
    // notice from addChild instead.
    m_transitionFinished = true;
    ChildrenSnapshot children(m_children);
    for (Node* child : children.get()) {
        if (child->m_parent == this) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::onExitTransitionDidStart()
{
    ChildrenSnapshot children(m_children);
    for (Node* child : children.get()) {
        if (child->m_parent == this) {
            child->onExitTransitionDidStart();
        }
    }
}

void Node::onExit()
{
    // The flag drops before pause(), and the children leave after their parent. Timers and actions
    // added from here on start out paused.
    m_running = false;
    pause();
    ChildrenSnapshot children(m_children);
    for (Node* child : children.get()) {
        if (child->m_parent == this && child->m_running) {
            child->onExit();
        }
    }
}

void Node::cleanup()
{
    // Stops the actions and timers of the whole subtree, but leaves event listeners registered;
    // those go in the destructor.
    stopAllActions();
    unscheduleAllCallbacks();
    ChildrenSnapshot children(m_children);
    for (Node* child : children.get()) {
        child->cleanup();
    }
}

// --- scheduling -------------------------------------------------------------

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority)
{
    // A node that is not running registers its update paused, and resume() in onEnter starts it.
    // The other schedule methods and runAction follow the same rule.
    Director::getInstance()->getScheduler()->scheduleUpdate([this](float dt) { update(dt); }, this, priority,
                                                           !m_running);
}

void Node::unscheduleUpdate() { Director::getInstance()->getScheduler()->unscheduleUpdate(this); }

void Node::update(float) {}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key)
{
    Director::getInstance()->getScheduler()->schedule(callback, this, interval, repeat, delay, !m_running, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key)
{
    // The key names the timer for unschedule and isScheduled, so the caller needs it to stop a
    // timer that repeats forever.
    schedule(callback, interval, Scheduler::kRepeatForever, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key)
{
    schedule(callback, 0.0f, Scheduler::kRepeatForever, 0.0f, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key)
{
    schedule(callback, 0.0f, 0, delay, key);
}

std::string Node::keyFromBytes(const unsigned char* bytes, std::size_t length)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string key = "selector:";
    for (std::size_t i = 0; i < length; ++i) {
        // Each byte becomes two hex digits, high half first, so the bytes 0x1F, 0xA0 give
        // "selector:1fa0". Equal bytes always give equal keys.
        key.push_back(kDigits[bytes[i] >> 4]);
        key.push_back(kDigits[bytes[i] & 0x0F]);
    }
    return key;
}

void Node::unschedule(const std::string& key) { Director::getInstance()->getScheduler()->unschedule(key, this); }

void Node::unscheduleAllCallbacks() { Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

bool Node::isScheduled(const std::string& key) const
{
    return Director::getInstance()->getScheduler()->isScheduled(key, this);
}

void Node::pause()
{
    // The three services are paused together and resumed together in resume(), so a node's timers,
    // actions and input stop and start as one.
    Director* director = Director::getInstance();
    director->getScheduler()->pauseTarget(this);
    director->getActionManager()->pauseTarget(this);
    director->getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume()
{
    Director* director = Director::getInstance();
    director->getScheduler()->resumeTarget(this);
    director->getActionManager()->resumeTarget(this);
    director->getEventDispatcher()->resumeEventListenersForTarget(this);
}

// --- actions ----------------------------------------------------------------

Action* Node::runAction(Action* action)
{
    // A null action is ignored and returned as it came, so the call can be chained on a creation
    // that may fail.
    if (action) {
        Director::getInstance()->getActionManager()->addAction(action, this, !m_running);
    }
    return action;
}

void Node::stopAllActions() { Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { Director::getInstance()->getActionManager()->removeAction(action); }

void Node::stopActionByTag(int tag) { Director::getInstance()->getActionManager()->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag)
{
    Director::getInstance()->getActionManager()->removeAllActionsByTag(tag, this);
}

int Node::getNumberOfRunningActionsByTag(int tag) const
{
    return static_cast<int>(Director::getInstance()->getActionManager()->getNumberOfRunningActionsByTag(tag, this));
}

Action* Node::getActionByTag(int tag) { return Director::getInstance()->getActionManager()->getActionByTag(tag, this); }

int Node::getNumberOfRunningActions() const
{
    return static_cast<int>(Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(const_cast<Node*>(this)));
}

} // namespace eng
