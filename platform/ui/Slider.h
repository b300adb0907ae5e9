#pragma once

#include "platform/ui/Widget.h"

#include <functional>
#include <string>

namespace eng {
class Texture2D;
}

namespace ui {

// A horizontal slider with a whole-number percentage. A touch that begins in
// its box sets the percentage from the touch's x, and so does every move of
// that touch (clamped to the ends); the touch callback then hears the phase,
// so it reads the new percentage on every event. Touch enabled from creation.
class Slider : public Widget {
public:
    enum class EventType { ON_PERCENTAGE_CHANGED = 0 };
    using PercentCallback = std::function<void(eng::Ref* sender, EventType type)>;

    static Slider* create();

    ~Slider() override;
    bool init() override;

    // Clamped to 0..100.
    void setPercent(int percent);
    int getPercent() const;
    // Called when a touch changes the percentage (before the touch callback).
    void addEventListener(const PercentCallback& callback);

    // Missing pictures are logged and left out.
    void loadBarTexture(const std::string& fileName);
    void loadProgressBarTexture(const std::string& fileName);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                              const std::string& disabled = "");
    const std::string& getBarFile() const;
    const std::string& getProgressBarFile() const;
    const std::string& getBallFile() const;

    std::string getDescription() const override;

protected:
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    std::string describeKind() const override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    struct Picture {
        std::string file;
        eng::Texture2D* texture = nullptr;
    };
    void loadPicture(Picture& picture, const std::string& fileName);
    void setPercentFromTouch(const eng::Touch* touch);

    int m_percent = 0;
    PercentCallback m_percentCallback;
    Picture m_bar;
    Picture m_progressBar;
    Picture m_ball;
};

} // namespace ui
