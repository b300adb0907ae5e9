#pragma once

#include "platform/engine/base/Color4F.h"
#include "platform/engine/nodes/Node.h"

#include <string>
#include <vector>

namespace eng {

class Sprite;
class Texture2D;

// An off-screen picture that nodes are drawn into between begin() and end().
// Headless: no pixels; the texture keeps a draw list of what its picture now
// holds. A clear wipes the list and starts it with a "clear" entry; each
// node visited while the texture is open adds one "node" entry per node drawn
// (the visited node at depth 0, its shown descendants below it).
//
// Like the real engine, the node shows its picture through its sprite,
// centred on the node's position whatever its anchor point, and turned and
// scaled with the node; the node's own content size stays zero. The sprite
// is flipped vertically (a render target is upside down).
class RenderTexture : public Node {
public:
    struct Draw {
        std::string kind;   // "clear" or "node"
        Color4F clearColor; // clear
        int depth = 0;      // node: 0 for the visited node, 1 for its children, ...
        std::string line;   // node: its SceneDump line at the moment of drawing
        Rect box;           // node: what it covers, in the texture's pixels
    };

    // Null when a side is not positive.
    static RenderTexture* create(int width, int height);

    RenderTexture() = default;
    ~RenderTexture() override;
    bool initWithWidthAndHeight(int width, int height);

    // Opens the texture for drawing: Node::visit draws into the texture opened
    // last. Opening an open texture is refused (logged).
    void begin();
    // begin() then clear(...).
    void beginWithClear(float red, float green, float blue, float alpha);
    // Closes the texture opened last; the one opened before it (if any) takes
    // the draws again. Refused (logged) when this texture is not the last one
    // opened.
    void end();
    bool isDrawing() const;
    // Wipes the picture to the colour (open or not).
    void clear(float red, float green, float blue, float alpha);
    // The colour of the last clear (transparent black before any).
    const Color4F& getClearColor() const;

    // The picture as a sprite (retained by the texture, not one of its
    // children); its texture is the picture (getSprite()->getTexture()).
    Sprite* getSprite() const;
    int getWidth() const;
    int getHeight() const;

    const std::vector<Draw>& getDrawList() const;
    // One line per entry: "clear r g b a" or, indented by two spaces per
    // depth, "<SceneDump line> box=(x,y,w,h)"; each line ends with "\n".
    std::string getDrawListText() const;

    // The texture open for drawing now; null when none.
    static RenderTexture* getDrawingTarget();
    // Called by Node::visit.
    void recordDraw(const Node* node, int depth, const Rect& box);

    std::string describe() const override;

protected:
    Rect getDrawnRect() const override;

private:
    Texture2D* m_texture = nullptr; // owned
    Sprite* m_sprite = nullptr;     // retained
    Color4F m_clearColor = Color4F(0.0f, 0.0f, 0.0f, 0.0f);
    std::vector<Draw> m_draws;
};

} // namespace eng
