#pragma once

#include "common/ui/CommonBaseLayer.h"

#include <cstdint>
#include <string>

namespace eng {
class Event;
class Touch;
} // namespace eng

namespace fx {
class Player;
struct UserData;
} // namespace fx

namespace corvane {

class CommonLoadingLayerDelegate;

// The library's modal loading indicator: a spinning effect at the centre of
// the visible area, and, while the layer is shown, every touch taken (its
// listener swallows at fixed priority -1, before the screens and after the
// dialogs). The owner adds it, starts it, and later asks it to go.
class CommonLoadingLayer : public CommonBaseLayer {
public:
    // How removeLoadingWindow makes the window go.
    enum REMOVE_OPTION : int32_t {
        // Removed from its parent (and released).
        REMOVE_OPTION_REMOVE = 0,
        // Only hidden: the owner may show it again; the effect keeps playing.
        REMOVE_OPTION_HIDE = 1,
    };

    // Autoreleased; null when the layer cannot initialise.
    static CommonLoadingLayer* create();

    CommonLoadingLayer();
    ~CommonLoadingLayer() override;

    void onEnter() override;
    void onExit() override;
    // Registers the modal touch listener.
    bool init() override;

    // Not owned; null: nobody is told.
    void setDelegate(CommonLoadingLayerDelegate* delegate);
    // Any value other than 0 hides instead of removing.
    void setRemoveOption(REMOVE_OPTION option);

    // Adds the "loading" effect at the visible centre (local order 105),
    // playing the black circle or the plain one without end. The int is not
    // used. Without the effect file the window shows nothing but still
    // takes touches.
    virtual void startAnimation(int unused, bool black);
    // Hides or removes the window by the remove option, then tells the
    // delegate. A removed window stays alive until the frame ends, so the
    // caller and the delegate may still hold its pointer.
    virtual void removeLoadingWindow();

    // Shown: claims the touch (which goes no further). Hidden: lets it pass.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);

    // The effect helpers. True when the file resolves; else logs it.
    bool isEffectFileExists(const std::string& path);
    // Registers "effects/ssbp/<name>/<name>.ssbp" unless already registered.
    bool loadEffectProject(const std::string& name);
    // A player on the effect, or null when its file is missing.
    fx::Player* createEffectPlayer(const std::string& name);
    // A frame's text names the sound effect "se/<text>" to play.
    void onEffectUserData(fx::Player* player, const fx::UserData* userData);

private:
    REMOVE_OPTION m_removeOption = REMOVE_OPTION_REMOVE;
    CommonLoadingLayerDelegate* m_delegate = nullptr;
};

} // namespace corvane
