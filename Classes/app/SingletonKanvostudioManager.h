#pragma once

namespace ui {
class LayoutAnimation;
class Widget;
} // namespace ui

namespace velkaris {

// Keeps the title screen's looping "next" button and its layout animation
// across title screens, so they are loaded once per run. It holds a reference
// to each until init forgets them.
class SingletonKanvostudioManager {
public:
    // The process-wide instance, created on first use.
    static SingletonKanvostudioManager* getInstance();

    // Forgets (releases) both; true.
    bool init();

    // Each stores (retains) its argument only while none is stored: the first
    // one stays.
    void setTitleLoopEffect(ui::Widget* widget);
    void setTitleLoopEffectActionLoop(ui::LayoutAnimation* action);
    // Null until stored.
    ui::Widget* getTitleLoopEffect() const;
    ui::LayoutAnimation* getTitleLoopEffectActionLoop() const;

private:
    SingletonKanvostudioManager() = default;

    ui::Widget* m_titleLoopEffect = nullptr;
    ui::LayoutAnimation* m_titleLoopEffectActionLoop = nullptr;
};

} // namespace velkaris
