#pragma once

#include "platform/ui/Widget.h"

#include <string>

namespace eng {
class Texture2D;
}

namespace ui {

// A progress bar that fills its box from the left (or, with direction RIGHT,
// from the right) to a percentage.
class LoadingBar : public Widget {
public:
    enum class Direction { LEFT, RIGHT };

    static LoadingBar* create(const std::string& fileName = "", float percent = 0.0f);

    ~LoadingBar() override;
    bool init() override;
    bool init(const std::string& fileName, float percent);

    // Clamped to 0..100.
    void setPercent(float percent);
    float getPercent() const;
    void setDirection(Direction direction);
    Direction getDirection() const;
    // A missing picture (or a sprite-frame name) is logged and leaves none.
    void loadTexture(const std::string& fileName, TextureResType type = TextureResType::LOCAL);
    const std::string& getTextureFile() const;

    std::string getDescription() const override;

protected:
    std::string describeKind() const override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    float m_percent = 0.0f;
    Direction m_direction = Direction::LEFT;
    std::string m_file;
    eng::Texture2D* m_texture = nullptr;
};

} // namespace ui
