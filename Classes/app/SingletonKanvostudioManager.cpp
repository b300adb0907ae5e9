/*
 * Keeps one widget and one layout animation for the whole process, with one reference held on
 * each. The setters take that reference and init gives it back, after which the setters accept new
 * objects.
 */
#include "app/SingletonKanvostudioManager.h"

#include "platform/ui/LayoutAnimation.h"
#include "platform/ui/Widget.h"

namespace velkaris {

SingletonKanvostudioManager* SingletonKanvostudioManager::getInstance()
{
    static SingletonKanvostudioManager* instance = new SingletonKanvostudioManager();
    return instance;
}

bool SingletonKanvostudioManager::init()
{
    // Held for the run; a second start-up in one process must not leak them.
    if (m_titleLoopEffect != nullptr) {
        m_titleLoopEffect->release();
    }
    if (m_titleLoopEffectActionLoop != nullptr) {
        m_titleLoopEffectActionLoop->release();
    }
    // The pointers must go back to null after the release: the setters store nothing while one is
    // set, and the getters would hand out an object no longer held here.
    m_titleLoopEffect = nullptr;
    m_titleLoopEffectActionLoop = nullptr;
    return true;
}

void SingletonKanvostudioManager::setTitleLoopEffect(ui::Widget* widget)
{
    // A later widget is ignored and not retained. A null one leaves the slot open for another try.
    if (m_titleLoopEffect == nullptr && widget != nullptr) {
        widget->retain();
        m_titleLoopEffect = widget;
    }
}

void SingletonKanvostudioManager::setTitleLoopEffectActionLoop(ui::LayoutAnimation* action)
{
    if (m_titleLoopEffectActionLoop == nullptr && action != nullptr) {
        action->retain();
        m_titleLoopEffectActionLoop = action;
    }
}

ui::Widget* SingletonKanvostudioManager::getTitleLoopEffect() const { return m_titleLoopEffect; }

ui::LayoutAnimation* SingletonKanvostudioManager::getTitleLoopEffectActionLoop() const
{
    return m_titleLoopEffectActionLoop;
}

} // namespace velkaris
