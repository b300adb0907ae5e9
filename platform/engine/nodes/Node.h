#pragma once

#include "platform/engine/base/Color3B.h"
#include "platform/engine/base/Rect.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Size.h"
#include "platform/engine/base/Vec2.h"

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace eng {

class Action;
class RenderTexture;
class Touch;

using GLubyte = unsigned char;

// A node of the scene graph: a transform (position, anchor, content size,
// scale, rotation), display state (visible, opacity, colour), children
// ordered by local z-order, and the node's callbacks and actions, which run
// on the Director's scheduler and action manager while the node is running.
// Nothing is drawn; the state is what tests and dumps read.
class Node : public Ref {
public:
    // An empty node, autoreleased.
    static Node* create();

    Node();
    ~Node() override;
    virtual bool init();

    // --- children ---------------------------------------------------------
    // Retains the child. A child that already has a parent, or null, is
    // refused (logged). A running node enters the child at once. Without a
    // z-order the child keeps its own; without a tag or name, its own.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // Exits the child when running, stops its actions and schedules when
    // `cleanup`, and drops the reference. Not a child: nothing happens.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    // Direct children only; null when none.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // In drawing order: local z-order, then the order they were added (a
    // change of z-order counts as being added again).
    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const;
    Node* getParent() const;
    // Moves the child within its parent's order (like setLocalZOrder).
    void reorderChild(Node* child, int localZOrder);

    // --- transform --------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y);
    const Vec2& getPosition() const;
    float getPositionX() const;
    float getPositionY() const;
    void setPositionX(float x);
    void setPositionY(float y);
    // Normalised: (0,0) bottom-left, (1,1) top-right of the content.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const;
    // The anchor point in points of the content size.
    Vec2 getAnchorPointInPoints() const;
    // When ignored, the position places the bottom-left corner (scenes and
    // layers); scale and rotation still turn around the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const;
    void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    // getScale() is scaleX (the two are usually equal).
    float getScale() const;
    float getScaleX() const;
    float getScaleY() const;
    // Degrees, clockwise.
    void setRotation(float degrees);
    float getRotation() const;

    // The content rectangle (0,0,w,h) in the parent's space, axis-aligned
    // around the transformed corners.
    Rect getBoundingBox() const;
    // Points between the world (the running scene's space, design
    // coordinates) and this node's space.
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Relative to the anchor point instead of the bottom-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // The touch's location in this node's space.
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;

    // --- drawing ------------------------------------------------------------
    // Draws the node and its shown descendants into the render texture that
    // is open for drawing (RenderTexture::begin), placed by the node's own
    // transform in the texture's space (its parents do not count); nothing
    // when none is open or the node is hidden. Children below z 0 are drawn
    // before the node, the others after it. Headless: the texture records one
    // draw per node (see RenderTexture).
    virtual void visit();

    // --- display state ----------------------------------------------------
    virtual void setVisible(bool visible);
    bool isVisible() const;
    // True when this node and every ancestor is visible.
    bool isVisibleInTree() const;
    virtual void setOpacity(GLubyte opacity);
    GLubyte getOpacity() const;
    // The opacity after the cascade of ancestors that cascade theirs.
    GLubyte getDisplayedOpacity() const;
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const;
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const;
    Color3B getDisplayedColor() const;
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const;

    // --- identity ---------------------------------------------------------
    virtual void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const;
    void setTag(int tag);
    int getTag() const;
    void setName(const std::string& name);
    const std::string& getName() const;
    // Not retained.
    void setUserData(void* data);
    void* getUserData() const;
    // Retained until replaced or the node dies.
    void setUserObject(Ref* object);
    Ref* getUserObject() const;
    // The kind of node for dumps and scene read-outs: the class name without
    // namespace ("Sprite", "TitleScene"). Subclasses may override.
    virtual std::string getDescription() const;
    // Extra fields for a dump line ("" for a plain node); subclasses add
    // theirs (text, texture, ...).
    virtual std::string describe() const;

    // --- life cycle -------------------------------------------------------
    // True between onEnter and onExit.
    bool isRunning() const;
    // Entering starts the node's schedules and actions, exiting pauses them;
    // each is passed on to the children. Overrides must call the base.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and schedules of this node and its descendants.
    virtual void cleanup();

    // --- scheduling (the Director's scheduler, keyed by this node) ---------
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    // See Scheduler::schedule: runs repeat + 1 times (kRepeatForever: until
    // unscheduled), first after `delay`, then every `interval` seconds.
    void schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    // Every `interval` seconds, forever.
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    // Every frame, forever.
    void schedule(const std::function<void(float)>& callback, const std::string& key);
    // Once, `delay` seconds from now.
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    // Safe from inside the callback.
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    // Member callbacks named by the member itself: the key comes from the
    // member pointer, so schedule(&Wave::update, 0.1f) and
    // unschedule(&Wave::update) name the same timer, and scheduling it again
    // replaces it (see Scheduler::schedule). T is the node's own class.
    template <typename T>
    void schedule(void (T::*selector)(float), float interval, unsigned int repeat, float delay)
    {
        schedule(bind(selector), interval, repeat, delay, selectorKey(selector));
    }
    template <typename T>
    void schedule(void (T::*selector)(float), float interval)
    {
        schedule(bind(selector), interval, selectorKey(selector));
    }
    // Every frame.
    template <typename T>
    void schedule(void (T::*selector)(float))
    {
        schedule(bind(selector), selectorKey(selector));
    }
    template <typename T>
    void scheduleOnce(void (T::*selector)(float), float delay)
    {
        scheduleOnce(bind(selector), delay, selectorKey(selector));
    }
    template <typename T>
    void unschedule(void (T::*selector)(float))
    {
        unschedule(selectorKey(selector));
    }
    template <typename T>
    bool isScheduled(void (T::*selector)(float)) const
    {
        return isScheduled(selectorKey(selector));
    }
    // The schedule key of a member callback: "selector:" and the member
    // pointer's bytes in hex.
    template <typename T>
    static std::string selectorKey(void (T::*selector)(float))
    {
        unsigned char bytes[sizeof selector];
        std::memcpy(bytes, &selector, sizeof selector);
        return keyFromBytes(bytes, sizeof selector);
    }

    // Stops the node's schedules, actions and event listeners until resume()
    // (onExit and onEnter do the same).
    virtual void pause();
    virtual void resume();

    // --- actions (the Director's action manager) ---------------------------
    // Starts the action on this node; returns it.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    // The first running action with the tag.
    void stopActionByTag(int tag);
    // Every running action with the tag.
    void stopAllActionsByTag(int tag);
    // The first running action with the tag; null when none.
    Action* getActionByTag(int tag);
    // Actions started on the node and not finished or stopped, paused ones
    // included.
    int getNumberOfRunningActions() const;
    int getNumberOfRunningActionsByTag(int tag) const;

protected:
    // What a draw covers, in the node's own space: its content rectangle
    // unless the node's picture lies elsewhere (render textures).
    virtual Rect getDrawnRect() const;

private:
    template <typename T>
    std::function<void(float)> bind(void (T::*selector)(float))
    {
        static_assert(std::is_base_of<Node, T>::value, "a member of a node class");
        T* self = static_cast<T*>(this);
        return [self, selector](float dt) { (self->*selector)(dt); };
    }
    static std::string keyFromBytes(const unsigned char* bytes, std::size_t length);
    void visitInto(RenderTexture* target, const float parent[6], int depth) const;
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, bool cleanup);
    void nodeToParent(float m[6]) const;
    void nodeToWorld(float m[6]) const;

    std::vector<Node*> m_children;
    Node* m_parent = nullptr;
    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_rotation = 0.0f;
    bool m_ignoreAnchorPointForPosition = false;
    bool m_visible = true;
    GLubyte m_opacity = 255;
    bool m_cascadeOpacity = false;
    Color3B m_color;
    bool m_cascadeColor = false;
    int m_localZOrder = 0;
    unsigned long m_orderOfArrival = 0;
    int m_tag = -1;
    std::string m_name;
    void* m_userData = nullptr;
    Ref* m_userObject = nullptr;
    bool m_running = false;
    bool m_transitionFinished = false;
};

} // namespace eng
