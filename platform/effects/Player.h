#pragma once

#include "platform/effects/EffectData.h"
#include "platform/effects/UserData.h"
#include "platform/engine/nodes/Node.h"

#include <functional>
#include <memory>
#include <string>

namespace eng {
class Texture2D;
}

namespace fx {

class ResourceManager;

// A node that plays one animation of a registered effect on the engine's
// clock. Nothing is drawn: the player keeps the frame it is on, calls back
// with the user data of each frame it reaches, and reports the end of a
// play. Frames advance only while the node is running (in the running scene)
// and the animation is not paused (pauseAnimation); show and hide
// (setVisible) do not stop it, and neither does the node's pause(), which
// holds only the node's actions, schedules and listeners.
class Player : public eng::Node {
public:
    using UserDataCallback = std::function<void(Player*, const UserData*)>;
    using PlayEndCallback = std::function<void(Player*)>;

    // A player on `resourceManager` (null: ResourceManager::getInstance()),
    // autoreleased, with no data selected.
    static Player* create(ResourceManager* resourceManager = nullptr);
    ~Player() override;

    // Selects the effect registered under `dataKey` and stops what was
    // playing. False and a log line when no such effect is registered; the
    // player then has no data and every play ends at once.
    bool setData(const std::string& dataKey);
    const std::string& getDataKey() const;

    // Plays the animation from `startFrame` (kept within the animation)
    // `loop` times; 0 or less plays without end. Later rounds start at frame
    // 0. The start frame's user data comes with the next frame, then one
    // frame every 1/fps seconds; the play ends when the last frame of the
    // last round has had its time. A play without data, or of an animation
    // the effect lacks, logs the reason and reports its end with the next
    // frame without playing any. Replaces the play under way (which then
    // reports no end) and ends a pause.
    void play(const std::string& animationName, int loop = 0, int startFrame = 0);
    // Ends the play without reporting its end; the frame stays.
    void stop();
    // While paused, nothing advances and nothing is reported.
    void pauseAnimation();
    void resumeAnimation();
    bool isAnimationPaused() const;
    // True from play() until the play has ended or been stopped.
    bool isPlaying() const;

    // The animation last asked for, whole ("pack/anime"; "" before the first
    // play); still set when the play-end callback runs.
    const std::string& getPlayAnimeName() const;
    // Its two parts: before the first "/" ("" when it has none), and after it
    // (the whole name when it has none). The quest map tells which animation
    // ended by the second ("anime_start").
    std::string getPlayPackName() const;
    std::string getPlayAnimeNameInPack() const;
    // Frame count of that animation (0 when the effect lacks it).
    int getMaxFrame() const;
    // Its frames per second (0 when the effect lacks it).
    double getFps() const;
    // The frame the player is on.
    int getFrameNo() const;

    // What a porter's player would draw with; nothing here changes the timing.
    // Mirroring (the game also mirrors with a negative x scale).
    void setFlip(bool flipX, bool flipY);
    bool isFlipX() const;
    bool isFlipY() const;
    // 0 (transparent) to 255 (opaque), kept within that range; applied on top
    // of the node's opacity.
    void setAlpha(int alpha);
    int getAlpha() const;
    // The texture put in place of the cell map's picture of the selected
    // effect (ResourceManager::changeTexture), or null.
    eng::Texture2D* getCellMapTexture(const std::string& cellMapName) const;

    // Called for each user-data entry of each frame reached, in frame order;
    // may play, stop or remove the player.
    void setUserDataCallback(const UserDataCallback& callback);
    // Called once when a play ends by itself; may play again or remove the
    // player.
    void setPlayEndCallback(const PlayEndCallback& callback);

    void onEnter() override;
    void onExit() override;
    // One engine frame of the animation (the player's own clock schedules it).
    void update(float dt) override;
    std::string describe() const override;

protected:
    Player() = default;
    bool initWithResourceManager(ResourceManager* resourceManager);

private:
    enum class State { Idle, Playing, Ending };

    // False when the callback started, stopped or replaced the play.
    bool reachFrame(int frameNo);
    bool advanceOneFrame();
    void finish();

    // The scheduler target of the frame advance: apart from the node's own,
    // so that pause() of the node leaves the animation running.
    char m_frameClock = 0;
    ResourceManager* m_resourceManager = nullptr;
    std::string m_dataKey;
    std::shared_ptr<const EffectData> m_data;
    const EffectData::Animation* m_animation = nullptr;
    std::string m_animationName;
    State m_state = State::Idle;
    bool m_paused = false;
    // The frame reached by play() whose user data is still to come.
    bool m_startFramePending = false;
    int m_frameNo = 0;
    int m_loop = 0;
    int m_roundsDone = 0;
    double m_timeInFrame = 0.0;
    // Changes with every play and stop, so a callback's change is noticed.
    unsigned int m_playId = 0;
    bool m_flipX = false;
    bool m_flipY = false;
    int m_alpha = 255;
    UserDataCallback m_userDataCallback;
    PlayEndCallback m_playEndCallback;
};

} // namespace fx
