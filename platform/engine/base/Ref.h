#pragma once

namespace eng {

// Reference-counted base of every engine object. A new object holds one
// reference owned by its creator; autorelease() hands that reference to the
// current pool, which drops it at the end of the frame.
class Ref {
public:
    Ref();
    virtual ~Ref();

    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    // Drops one reference; deletes the object when none is left.
    void release();
    // Moves the caller's reference into the current autorelease pool.
    Ref* autorelease();
    unsigned int getReferenceCount() const;

    // Objects alive right now (tests use it to find leaks of engine objects).
    static int getLiveCount();

private:
    unsigned int m_referenceCount;
};

// Engine-style factory: construct, init(args...), autorelease; a failing init
// destroys the object and gives null.
template <typename T, typename... Args>
T* createObject(Args&&... args)
{
    T* object = new T();
    if (object->init(static_cast<Args&&>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

} // namespace eng
