/*
 * Checks which widget gets a touch and which events it reports, by sending touches through the
 * dispatcher and recording the callbacks. The cases cover a button's phases, widgets that cannot
 * be touched, modal layers with fixed priorities, overlap, and a scroll view that takes over a
 * drag. Widgets are placed so that a touch point lies over several candidates, and the recorders
 * and claim counters then show who took it and who was passed over.
 */
#include "UiTestScene.h"

#include "platform/engine/input/EventListenerTouchOneByOne.h"
#include "platform/engine/nodes/Layer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"

#include <string>
#include <vector>

namespace {

using Type = ui::Widget::TouchEventType;

// Records a widget's touch events as their codes.
struct Recorder {
    // As the tests below show, 0 is began, 1 moved, 2 ended and 3 cancelled.
    std::vector<int> codes;
    // The lambda holds this, so the recorder must stay alive and in place for as long as the
    // widget can fire.
    ui::Widget::TouchCallback callback()
    {
        return [this](eng::Ref*, Type type) { codes.push_back(static_cast<int>(type)); };
    }
};

// No picture is loaded; the size set here is the touch area. The position is the centre, so the
// default 80x40 at (100, 100) covers x 60 to 140 and y 80 to 120.
ui::Button* makeButton(float x, float y, float width = 80.0f, float height = 40.0f)
{
    ui::Button* button = ui::Button::create();
    button->setContentSize(eng::Size(width, height));
    button->setPosition(x, y);
    return button;
}

// A modal layer as the screens build it: a swallowing listener registered for
// the layer, then moved to a fixed priority; it claims while shown.
class ModalLayer : public eng::Layer {
public:
    static ModalLayer* create(int priority)
    {
        auto* layer = new ModalLayer();
        layer->init();
        // The caller gets no reference of its own and has to add the layer to a parent to keep it.
        layer->autorelease();
        auto* listener = eng::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [layer](eng::Touch*, eng::Event*) {
            // Counts before the visibility check, so claims is the number of times the layer was
            // asked, including when it is hidden and declines. A count of 0 therefore means that
            // someone ahead of it swallowed the touch.
            ++layer->claims;
            return layer->isVisible();
        };
        auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
        dispatcher->addEventListenerWithSceneGraphPriority(listener, layer);
        // setPriority works on a listener that is already registered, so it has to follow the add.
        dispatcher->setPriority(listener, priority);
        return layer;
    }
    int claims = 0;
};

class WidgetTouchTest : public UiTestScene {};

TEST_F(WidgetTouchTest, ButtonReportsEachPhaseAndReleaseOutsideAsCancelled)
{
    ui::Button* button = makeButton(100, 100);
    scene()->addChild(button);
    Recorder recorder;
    button->addTouchEventListener(recorder.callback());

    touchBegan(100, 100);
    EXPECT_TRUE(button->isHighlighted());
    touchMoved(110, 105);
    touchEnded(110, 105);
    EXPECT_EQ(recorder.codes, (std::vector<int>{0, 1, 2}));

    recorder.codes.clear();
    touchBegan(100, 100);
    touchMoved(300, 300);
    // Leaving the box removes the highlight, but the button keeps the touch and still reports the
    // move.
    EXPECT_FALSE(button->isHighlighted());
    touchEnded(300, 300);
    EXPECT_EQ(recorder.codes, (std::vector<int>{0, 1, 3})) << "released outside the button";

    recorder.codes.clear();
    touchBegan(100, 100);
    touchMoved(300, 300);
    // No move leads back to the button, so the result has to come from the release point itself
    // and not from the last move.
    touchEnded(100, 100);
    EXPECT_EQ(recorder.codes, (std::vector<int>{0, 1, 2})) << "dragged back in before the release";

    recorder.codes.clear();
    touchBegan(100, 100);
    touchCancelled();
    EXPECT_EQ(recorder.codes, (std::vector<int>{0, 3}));

    recorder.codes.clear();
    // The right edge is at 100 + 80 / 2 = 140, so x = 145 misses by 5.
    tap(145, 100);
    EXPECT_TRUE(recorder.codes.empty()) << "outside the box";
}

TEST_F(WidgetTouchTest, UntouchableWidgetsLetTheTouchThrough)
{
    struct Case {
        const char* name;
        void (*apply)(ui::Layout* parent, ui::Button* button);
    };
    // The lambdas capture nothing, which lets them convert to the plain function pointer in Case.
    const Case cases[] = {
        {"invisible", [](ui::Layout*, ui::Button* b) { b->setVisible(false); }},
        {"hidden ancestor", [](ui::Layout* p, ui::Button*) { p->setVisible(false); }},
        {"disabled", [](ui::Layout*, ui::Button* b) { b->setEnabled(false); }},
        {"disabled ancestor", [](ui::Layout* p, ui::Button*) { p->setEnabled(false); }},
        {"touch disabled", [](ui::Layout*, ui::Button* b) { b->setTouchEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Added first and so behind the rest; it covers 0 to 200 both ways and catches whatever
        // the top button lets through.
        ui::Button* below = makeButton(100, 100, 200, 200);
        scene()->addChild(below);
        ui::Layout* parent = ui::Layout::create();
        parent->setContentSize(eng::Size(640, 400));
        scene()->addChild(parent);
        ui::Button* button = makeButton(100, 100);
        parent->addChild(button);
        Recorder top;
        Recorder under;
        button->addTouchEventListener(top.callback());
        below->addTouchEventListener(under.callback());

        // The first tap proves that the top button does take touches here. Without it, a badly
        // placed button would pass the second half of the test.
        tap(100, 100);
        EXPECT_EQ(top.codes, (std::vector<int>{0, 2})) << "touchable at first";
        EXPECT_TRUE(under.codes.empty());

        top.codes.clear();
        c.apply(parent, button);
        tap(100, 100);
        EXPECT_TRUE(top.codes.empty());
        EXPECT_EQ(under.codes, (std::vector<int>{0, 2})) << "the widget below gets it";
        // Takes the buttons out before top and under go out of scope, since their callbacks point
        // to those recorders. It also gives the next case an empty scene.
        scene()->removeAllChildren();
    }
}

TEST_F(WidgetTouchTest, ButtonsOfAModalLayerComeBeforeItsFixedPriorityListener)
{
    // The screen below with its own button.
    ui::Button* screenButton = makeButton(320, 300, 600, 500);
    scene()->addChild(screenButton);
    Recorder screen;
    screenButton->addTouchEventListener(screen.callback());

    // Fixed priorities below 0 are served before listeners in scene order, so a modal's listener
    // would normally beat its own buttons. The three values show that the buttons come first at
    // any of these levels.
    for (int priority : {-1, -2, -3}) {
        SCOPED_TRACE(priority);
        ModalLayer* modal = ModalLayer::create(priority);
        ui::Layout* root = ui::Layout::create();
        root->setContentSize(eng::Size(400, 300));
        root->setPosition(120, 100);
        modal->addChild(root);
        ui::Button* button = makeButton(200, 150);
        root->addChild(button);
        scene()->addChild(modal);
        Recorder modalButton;
        button->addTouchEventListener(modalButton.callback());

        // The root's corner is at (120, 100) and the button at (200, 150) inside it, so its centre
        // is at (320, 250) on screen. The screen button spans x 20 to 620 and y 50 to 550 and lies
        // under this point too.
        tap(320, 250);
        EXPECT_EQ(modalButton.codes, (std::vector<int>{0, 2})) << "the modal's own button works";
        EXPECT_EQ(modal->claims, 0) << "the button swallowed it";

        // y = 450 is above the root, which ends at 100 + 300 = 400, but still over the screen
        // button. Only the modal's listener can stop this touch.
        tap(150, 450);
        EXPECT_EQ(modal->claims, 1) << "every other touch is the modal's";
        EXPECT_TRUE(screen.codes.empty()) << "nothing reaches the screen below";

        modal->setVisible(false);
        modalButton.codes.clear();
        tap(320, 250);
        EXPECT_TRUE(modalButton.codes.empty()) << "a hidden modal's buttons take nothing";
        EXPECT_EQ(screen.codes, (std::vector<int>{0, 2})) << "and the touch passes";
        // This recorder outlives the loop turn, unlike modalButton, so the next priority has to
        // start with it empty.
        screen.codes.clear();
        modal->removeFromParent();
    }
}

TEST_F(WidgetTouchTest, DialogInsideALoadingLayerKeepsItsButtons)
{
    // The loading layer (-1) swallows everything while its retry dialog (-2),
    // one of its children, answers through its buttons.
    ModalLayer* loading = ModalLayer::create(-1);
    scene()->addChild(loading);
    ModalLayer* dialog = ModalLayer::create(-2);
    loading->addChild(dialog);
    ui::Layout* root = ui::Layout::create();
    root->setContentSize(eng::Size(560, 360));
    root->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // A 560x360 root centred here has its corner at (320 - 280, 568 - 180) = (40, 388), the base
    // of the two taps below.
    root->setPosition(320, 568);
    dialog->addChild(root);
    ui::Button* yes = makeButton(150, 70, 230, 76);
    ui::Button* no = makeButton(410, 70, 230, 76);
    root->addChild(yes);
    root->addChild(no);
    ui::Button* screenButton = makeButton(320, 100, 600, 150);
    // Behind the loading layer, covering y 25 to 175. It shows whether a touch gets past both
    // layers.
    scene()->addChild(screenButton, -1);
    Recorder yesCodes;
    Recorder noCodes;
    Recorder screen;
    yes->addTouchEventListener(yesCodes.callback());
    no->addTouchEventListener(noCodes.callback());
    screenButton->addTouchEventListener(screen.callback());

    tap(40 + 150, 388 + 70);
    tap(40 + 410, 388 + 70);
    EXPECT_EQ(yesCodes.codes, (std::vector<int>{0, 2}));
    EXPECT_EQ(noCodes.codes, (std::vector<int>{0, 2}));
    // The sum is 0 only if neither layer was asked, so the dialog's buttons come before the
    // loading layer's listener as well as the dialog's own.
    EXPECT_EQ(dialog->claims + loading->claims, 0);

    // This point is below the dialog's root and over the screen button. Priority -2 is asked
    // before -1, and the dialog swallows the touch.
    tap(320, 100);
    EXPECT_EQ(dialog->claims, 1) << "the dialog claims first";
    EXPECT_EQ(loading->claims, 0);
    EXPECT_TRUE(screen.codes.empty());

    dialog->setVisible(false);
    // The hidden dialog is still registered but declines, so the touch moves on to the loading
    // layer instead of falling through to the screen.
    tap(320, 100);
    EXPECT_EQ(loading->claims, 1) << "with the dialog gone the loading layer blocks";
    EXPECT_TRUE(screen.codes.empty());
}

TEST_F(WidgetTouchTest, FrontWidgetWinsWhereWidgetsOverlap)
{
    ui::Button* back = makeButton(100, 100, 100, 100);
    ui::Button* front = makeButton(100, 100, 50, 50);
    scene()->addChild(back);
    back->addChild(front);
    // Replaces the position from makeButton, because a child's position counts from its parent's
    // corner. The back button's corner is at (50, 50), so (50, 50) inside it is (100, 100) on
    // screen.
    front->setPosition(50, 50);
    Recorder backCodes;
    Recorder frontCodes;
    back->addTouchEventListener(backCodes.callback());
    front->addTouchEventListener(frontCodes.callback());

    tap(100, 100);
    EXPECT_EQ(frontCodes.codes, (std::vector<int>{0, 2}));
    EXPECT_TRUE(backCodes.codes.empty());
    // (60, 60) is inside the back button, which spans 50 to 150, but outside the front one, which
    // spans 75 to 125.
    tap(60, 60);
    EXPECT_EQ(backCodes.codes, (std::vector<int>{0, 2}));
}

TEST_F(WidgetTouchTest, ScrollViewTakesOverADragFromItsChildAndClipsIt)
{
    ui::ScrollView* view = ui::ScrollView::create();
    view->setContentSize(eng::Size(300, 200));
    view->setPosition(100, 100);
    view->setInnerContainerSize(eng::Size(300, 600));
    scene()->addChild(view);
    ui::Button* button = makeButton(150, 500, 200, 60);
    view->addChild(button);
    Recorder codes;
    button->addTouchEventListener(codes.callback());
    // With its top edge in view, the container sits at 200 - 600 = -400.
    EXPECT_EQ(view->getInnerContainer()->getPositionY(), -400.0f) << "the top shows first";

    // The button sits at inner y 500: on screen at 100 + 500 - 400 = 200.
    touchBegan(250, 200);
    touchMoved(250, 205);
    EXPECT_EQ(codes.codes, (std::vector<int>{0, 1})) << "a small move stays the button's";
    // The finger is now 50 from where it began, against 5 before. The button gets a cancel, not an
    // end, so a drag cannot count as a click.
    touchMoved(250, 150);
    EXPECT_EQ(codes.codes, (std::vector<int>{0, 1, 3})) << "a drag is the scroll view's";
    touchMoved(250, 100);
    touchEnded(250, 100);
    EXPECT_EQ(codes.codes, (std::vector<int>{0, 1, 3}));
    // The finger went down, which would pull the content below its top position; the container
    // stops at -400 instead.
    EXPECT_EQ(view->getInnerContainer()->getPositionY(), -400.0f) << "clamped: already at the top";

    // y = 120 is below the button, which spans 170 to 230 on screen, so this drag starts on the
    // scroll view itself. Moving up by 200 takes the container from -400 to -200.
    touchBegan(250, 120);
    touchMoved(250, 320);
    touchEnded(250, 320);
    EXPECT_EQ(view->getInnerContainer()->getPositionY(), -200.0f) << "dragged up by 200";

    // The button now lies at screen y 400, above the view (100..300).
    codes.codes.clear();
    tap(250, 400);
    EXPECT_TRUE(codes.codes.empty()) << "clipped away";
}

} // namespace
