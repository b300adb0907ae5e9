/*
 * Runs the developer test page: init lays out the buttons, logs a series of self-tests, starts
 * three web requests and adds a sprite that can be dragged. The request answers come back later
 * through the delegate methods, which put a label and a picture on the page. That picture is what
 * the dragged sprite can run into. The touch methods share two flags, held and hit, which decide
 * whether a touch drags the sprite, is ignored after a collision, or goes on to the gesture layer.
 */
#include "debug/DebugScene.h"

#include "api/SingletonUserCache.h"
#include "common/store/SingletonCommonCache.h"
#include "common/ui/CommonBaseLabel.h"
#include "common/ui/CommonBaseSprite.h"
#include "common/ui/CommonSoundManager.h"
#include "common/util/CryptoUtils.h"
#include "common/util/ImageUtils.h"
#include "common/util/StringUtils.h"
#include "debug/Debug1Scene.h"
#include "debug/Debug2Scene.h"
#include "debug/DebugKanvostudio1Scene.h"
#include "debug/DebugMap1Scene.h"
#include "debug/DebugPageUtils.h"
#include "debug/DebugQuestMap1Scene.h"
#include "debug/DebugSprite.h"
#include "debug/HttpImageDebugInfo.h"
#include "debug/HttpJsonDebugAppli.h"
#include "debug/HttpJsonDebugInfo.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/Hide.h"
#include "platform/engine/actions/MoveTo.h"
#include "platform/engine/actions/RotateTo.h"
#include "platform/engine/actions/ScaleTo.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/actions/Spawn.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/input/Touch.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/textures/Image.h"
#include "platform/http/HttpRequest.h"

#include <cstdarg>
#include <cstdio>
#include <sstream>
#include <vector>

namespace velkaris {

namespace {

// Process-wide, not per page: a new page starts with what the last touch left.
bool g_spriteHeld = false;
// Set when the dragged sprite meets the picture; until the finger lifts, it makes onTouchMoved
// ignore the rest of that touch.
bool g_spriteHit = false;

const char* const kDamageSound = "se/damage";
const char* const kSavedPicture = "bg/1_640x200.png";
// Shared by the move, the turn and the growth, so that the three end together.
const float kBlowAwaySeconds = 0.4f;

// format must take an int and then a C string, in that order. Numbering starts at 1:
// "md5string%d=%s" logs its first result as md5string1=...
void logSeries(const char* format, const std::vector<std::string>& results)
{
    for (std::size_t i = 0; i < results.size(); ++i) {
        eng::log(format, static_cast<int>(i + 1), results[i].c_str());
    }
}

} // namespace

// A percent sign and U+00D7 inside the name.
const char* const DebugScene::kTestFileName = "aaa%906\xc3\x97" "1703.png";

eng::Scene* DebugScene::createScene() { return DebugPageUtils::sceneWith(create()); }

DebugScene* DebugScene::create() { return eng::createObject<DebugScene>(); }

DebugScene::DebugScene() = default;

// Gives back the references that startTestRequests took. The delegate is cleared before each
// release because a request may live on through another owner, and its answer would then reach a
// page that is gone.
DebugScene::~DebugScene()
{
    for (corvane::CommonHttpJson* request : {m_infoRequest, m_appliRequest}) {
        if (request != nullptr) {
            request->setDelegate(nullptr);
            request->release();
        }
    }
    if (m_imageRequest != nullptr) {
        m_imageRequest->setDelegate(nullptr);
        m_imageRequest->release();
    }
    eng::log("DebugScene destructor");
}

void DebugScene::onEnter() { CommonXTLayer::onEnter(); }

void DebugScene::onExit() { CommonXTLayer::onExit(); }

bool DebugScene::init()
{
    if (!CommonXTLayer::init()) {
        return false;
    }
    DebugPageUtils::addImageButton(
        this, "debug_up.png", [this](eng::Ref* sender) { clickClose(sender); },
        DebugPageUtils::percentOf(m_visibleSize, 50.0f, 5.0f));
    checkTestFile();

    // One row per button that leads to another page: its picture, the method a tap calls, and its
    // place in percent of the visible size.
    const struct {
        const char* picture;
        void (DebugScene::*handler)(eng::Ref*);
        float a;
        float b;
    } navigation[] = {
        {"debug_next1.png", &DebugScene::clickNext1, 25.0f, 40.0f},
        {"debug_next2.png", &DebugScene::clickNext2, 75.0f, 40.0f},
        {"debug_next_kanvostudio1.png", &DebugScene::clickNextKanvostudio1, 25.0f, 27.0f},
        {"debug_next_map1.png", &DebugScene::clickNextMap1, 75.0f, 27.0f},
        {"debug_next_quest.png", &DebugScene::clickNextQuest, 75.0f, 22.0f},
    };
    for (const auto& button : navigation) {
        // Copied out so that the callback holds the method pointer itself; the table and the
        // loop's reference are gone by the time a button is tapped.
        const auto handler = button.handler;
        DebugPageUtils::addImageButton(
            this, button.picture, [this, handler](eng::Ref* sender) { (this->*handler)(sender); },
            DebugPageUtils::percentOf(m_visibleSize, button.a, button.b));
    }
    const auto browser = [this](eng::Ref* sender) { clickBrowser(sender); };
    DebugPageUtils::addImageButton(this, "debug_browser.png", browser,
                                   DebugPageUtils::percentOf(m_visibleSize, 50.0f, 35.0f), kBrowserTag);
    // Buttons 1 to 4 stand at 45, 50, 55 and 60 percent of the height, tagged kBrowserTag + 1 to
    // kBrowserTag + 4, all with the one callback.
    for (int i = 1; i <= 4; ++i) {
        DebugPageUtils::addImageButton(this, "debug_browser_key" + std::to_string(i) + ".png", browser,
                                       DebugPageUtils::percentOf(m_visibleSize, 50.0f, 40.0f + 5.0f * i),
                                       kBrowserTag + i);
    }

    // The 5 must match the number of strings that follow, as funcTest has no other way to know
    // where they end.
    funcTest(5, "I", "Test", "CCC", "AAA", "Test200");
    funcJson();
    funcCrypto();
    nodeMapTest();
    startTestRequests();

    DebugSprite* sprite = DebugSprite::create();
    if (sprite != nullptr) {
        sprite->setTexture("images/caution_1.png");
        sprite->setPosition(DebugPageUtils::percentOf(m_visibleSize, 50.0f, 75.0f));
        // updateOnce and the touch methods look the sprite up by this tag, and each of them copes
        // with its absence.
        addChild(sprite, 0, kSpriteTag);
    }
    corvane::CommonBaseLabel* label = corvane::CommonBaseLabel::create();
    if (label != nullptr) {
        label->setBaseSystemFontName("Arial");
        label->setBaseSystemFontSize(22.5f);
        label->setPosition(DebugPageUtils::percentOf(m_visibleSize, 50.0f, 20.0f));
        addChild(label, 0, kLabelTag);
    }

    xtTouchEnabled(true);
    xtTouchMode(eng::TouchDispatchMode::ONE_BY_ONE);
    // The sprite first shows the picture set above; updateOnce swaps it after 0.2 s, once init is
    // over.
    scheduleOnce(&DebugScene::updateOnce, 0.2f);
    return true;
}

// Copies a bundled picture into the writable folder under a file name with awkward characters,
// then shows it from there. The copy is made when the file is not there yet, so later visits test
// the reading alone.
void DebugScene::checkTestFile()
{
    const std::string writable = corvane::SingletonCommonCache::getInstance()->getWritablePath();
    eng::log("WritablePath=%s", writable.c_str());
    eng::FileUtils* files = eng::FileUtils::getInstance();
    if (files->isFileExist(writable + kTestFileName)) {
        eng::log("存在するよ");
    } else {
        eng::log("存在しないので書きます");
        // new gives a count of 1 that belongs to this method, hence the release below whether or
        // not the picture could be read. If it could not, nothing is saved and the lookup after it
        // has no file to find.
        eng::Image* image = new eng::Image();
        if (image->initWithImageFile(kSavedPicture)) {
            image->saveToFile(writable + kTestFileName, true);
        }
        image->release();
    }
    // Found by its bare name: the writable folder is a search path.
    eng::Sprite* saved = eng::Sprite::create(kTestFileName);
    if (saved->getTexture() == nullptr) {
        // The name goes in as an argument and not as part of the format, since its own percent
        // sign would be read as a conversion.
        eng::log("DebugScene: no picture %s to show", kTestFileName);
        return;
    }
    saved->setPosition(DebugPageUtils::percentOf(m_visibleSize, 50.0f, 50.0f));
    addChild(saved);
}

// Puts three of four tagged nodes into a dictionary and reads them back, first by one key and then
// by walking over the keys. The vector holds bare pointers and takes no reference, so the nodes
// must not be used through it after this call.
void DebugScene::nodeMapTest()
{
    std::vector<eng::Node*> nodes;
    for (int tag = 1; tag <= 4; ++tag) {
        eng::Node* node = eng::Node::create();
        node->setTag(tag);
        nodes.push_back(node);
    }
    eng::Dictionary* map = eng::Dictionary::create();
    map->setObject(nodes[0], "aaa");
    map->setObject(nodes[1], "bbb");
    map->setObject(nodes[2], "ccc");
    // "bbb" was stored with the second node, so this logs tag=2. The dictionary gives back a
    // general object, and the cast yields null when the key is missing or holds something else.
    if (const auto* found = dynamic_cast<const eng::Node*>(map->objectForKey("bbb"))) {
        eng::log("node is tag=%d", found->getTag());
    }
    for (const std::string& key : map->allKeys()) {
        eng::log("key %s ", key.c_str());
        if (const auto* node = dynamic_cast<const eng::Node*>(map->objectForKey(key))) {
            eng::log("value_tag %d ", node->getTag());
        }
    }
}

// Starts two JSON requests and one picture request. Each is retained for the page, matching the
// release in the destructor, and gets its delegate before execute so that no answer can arrive
// without a receiver. Calling this twice on one page would overwrite the members and lose the
// first references.
void DebugScene::startTestRequests()
{
    HttpJsonDebugInfo* info = HttpJsonDebugInfo::create();
    if (info != nullptr) {
        info->retain();
        m_infoRequest = info;
        info->setDelegate(this);
        // onHttpJsonRequestCompleted tells the two JSON answers apart by these tags, so the
        // strings must stay the same in both places.
        info->execute("", "", "tagtest001");
    }
    HttpJsonDebugAppli* appli = HttpJsonDebugAppli::create();
    if (appli != nullptr) {
        appli->retain();
        m_appliRequest = appli;
        appli->setDelegate(this);
        appli->execute("", "{\"key1\":\"hogehoge\",\"key2\":\"hagehage\"}", "tagtest002");
    }
    HttpImageDebugInfo* image = HttpImageDebugInfo::create();
    if (image != nullptr) {
        image->retain();
        m_imageRequest = image;
        image->setWidth("150");
        image->setHeight("60");
        image->setDelegate(this);
        image->execute("", "tagtest101");
    }
}

std::string DebugScene::getPlayDefaultBgm() { return "bgm/battle_boss1"; }

void DebugScene::clickClose(eng::Ref*)
{
    eng::Director* director = eng::Director::getInstance();
    // Ending the director right after the pop stops the whole program, not just this page.
    director->popScene();
    director->end();
}

// The page is replaced, not kept beneath the next one. Coming back through that page's button
// creates a new DebugScene, so the self-tests and the requests in init run again.
void DebugScene::clickNext1(eng::Ref*) { eng::Director::getInstance()->replaceScene(Debug1Scene::createScene()); }

void DebugScene::clickNext2(eng::Ref*) { eng::Director::getInstance()->replaceScene(Debug2Scene::createScene()); }

void DebugScene::clickNextKanvostudio1(eng::Ref*)
{
    eng::Director::getInstance()->replaceScene(DebugKanvostudio1Scene::createScene());
}

void DebugScene::clickNextMap1(eng::Ref*) { eng::Director::getInstance()->replaceScene(DebugMap1Scene::createScene()); }

void DebugScene::clickNextQuest(eng::Ref*)
{
    eng::Director::getInstance()->replaceScene(DebugQuestMap1Scene::createScene());
}

void DebugScene::clickBrowser(eng::Ref*) {}

// Prints count strings and then builds a JNI method signature with as many String parameters. The
// arguments must be C strings and at least count of them: va_arg checks neither type nor number,
// and a std::string passed here would be misread.
void DebugScene::funcTest(int count, ...)
{
    va_list arguments;
    va_start(arguments, count);
    for (int i = 0; i < count; ++i) {
        const char* text = va_arg(arguments, const char*);
        std::printf("return=%s", text != nullptr ? text : "");
    }
    va_end(arguments);
    // The output above ends without a newline, so it could otherwise sit in the buffer.
    std::fflush(stdout);
    // A count of 2 gives (Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String; which stands for
    // a method taking two strings and returning one.
    std::ostringstream signature;
    signature << "(";
    for (int i = 0; i < count; ++i) {
        signature << "Ljava/lang/String;";
    }
    signature << ")" << "Ljava/lang/String;";
    eng::log("ssParam s=%s", signature.str().c_str());
}

void DebugScene::funcJson() {}

void DebugScene::funcCache()
{
    SingletonUserCache::getInstance()->init();
    SingletonUserCache::getInstance()->clearAll();
    corvane::SingletonCommonCache::getInstance()->clearAll();
}

// Runs fixed texts through the hash and encoding helpers and logs the results for reading by eye;
// nothing is compared. The lists mix ASCII, Japanese and JSON with an empty text to cover the edge
// case.
void DebugScene::funcCrypto()
{
    using corvane::CryptoUtils;
    const std::vector<std::string> md5Texts = {"1234567890abcdefg99999999999--000030030303003", "",
                                               "あいうえおかきくけこさしすせそなにぬねの"};
    std::vector<std::string> results;
    for (const std::string& text : md5Texts) {
        results.push_back(CryptoUtils::md5(text));
    }
    logSeries("md5string%d=%s", results);

    const std::vector<std::string> texts = {"テスト", "", "test123", "テスト123", "{\"hogekey\":\"hogevalue\"}",
                                            "{\"hogekey\":\"ほげ\"}", "{\"hogekey\":\"ぼけ123\"}"};
    results.clear();
    for (const std::string& text : texts) {
        results.push_back(CryptoUtils::urlEncode(text));
    }
    logSeries("en%d=%s", results);
    // Kept apart from results because the decoding pass below takes it as input. Line de3 should
    // therefore show texts entry 3 again: "test123" becomes dGVzdDEyMw== and comes back as
    // "test123".
    std::vector<std::string> encoded;
    for (const std::string& text : texts) {
        encoded.push_back(CryptoUtils::base64Encode(text));
    }
    logSeries("ba%d=%s", encoded);
    results.clear();
    for (const std::string& text : encoded) {
        results.push_back(CryptoUtils::base64Decode(text));
    }
    logSeries("de%d=%s", results);

    const std::vector<std::string> sha1Texts = {"key1=aaa&key2=222&key3=444&key4=100", "",
                                                "key1=bbb&key2=t55&key3={}&key4={'bbbb':'ccc'}", "abcdefg"};
    results.clear();
    for (const std::string& text : sha1Texts) {
        results.push_back(CryptoUtils::sha1(text));
    }
    logSeries("sha%d=%s", results);
    const std::vector<std::string> signedTexts = {
        "key1=aaa&key2=222&key3=444&key4=100&key5=7897789789789789789789789789789445454545&key6=222gfdf", "",
        "key1=bbbkey2=t55key3={}key4={'bbbb':'ccc'}", "abcdefg"};
    results.clear();
    for (const std::string& text : signedTexts) {
        results.push_back(CryptoUtils::sha1Corvane(text));
    }
    logSeries("shaext%d=%s", results);
}

void DebugScene::updateOnce(float)
{
    auto* sprite = dynamic_cast<corvane::CommonBaseSprite*>(getChildByTag(kSpriteTag));
    if (sprite == nullptr) {
        return;
    }
    // The name has to be set first, as load takes no argument of its own.
    sprite->setFileName("212x129.png");
    sprite->load();
}

void DebugScene::test() { corvane::CommonSoundManager::getInstance()->playVoice(kDamageSound, true); }

// Decides what the whole touch will do. A touch on the sprite is claimed here without asking the
// base, so the gesture layer sees nothing of its start; a touch elsewhere clears both flags and
// leaves the answer to the base.
bool DebugScene::onTouchBegan(eng::Touch* touch, eng::Event* event)
{
    const eng::Vec2 location = touch->getLocation();
    const eng::Node* sprite = getChildByTag(kSpriteTag);
    corvane::CommonSoundManager* sound = corvane::CommonSoundManager::getInstance();
    if (sprite != nullptr && sprite->getBoundingBox().containsPoint(location)) {
        sound->playVoice(kDamageSound, true);
        eng::log("debug srpite touch");
        g_spriteHeld = true;
        return true;
    }
    sound->playSe(kDamageSound, true);
    g_spriteHeld = false;
    g_spriteHit = false;
    return CommonXTLayer::onTouchBegan(touch, event);
}

// Has three cases: after a collision the move is dropped, without a held sprite it goes to the
// base, and otherwise the sprite follows the finger and is tested against the downloaded picture.
void DebugScene::onTouchMoved(eng::Touch* touch, eng::Event* event)
{
    if (g_spriteHit) {
        return;
    }
    if (!g_spriteHeld) {
        eng::log("touch moved");
        CommonXTLayer::onTouchMoved(touch, event);
        return;
    }
    const eng::Vec2 location = touch->getLocation();
    eng::Node* sprite = getChildByTag(kSpriteTag);
    // The finger must still be inside the sprite's box at its old place. A jump that lands outside
    // leaves the sprite behind until the finger comes back over it.
    if (sprite == nullptr || !sprite->getBoundingBox().containsPoint(location)) {
        return;
    }
    sprite->setPosition(location);
    // No picture yet (or its request failed): nothing to meet.
    const eng::Node* picture = getChildByTag(kPictureTag);
    // Tested after the sprite has moved, so the boxes compared are those of this event and not of
    // the last one.
    if (picture == nullptr || !picture->getBoundingBox().intersectsRect(sprite->getBoundingBox())) {
        return;
    }
    eng::log("ぶつかったぞ！ ( ﾟДﾟ)ｺﾞﾙｧ");
    const eng::Vec2 away = DebugPageUtils::percentOf(m_visibleSize, 50.0f, 25.0f);
    // Move, turn and growth run side by side, and the sound and the hiding follow once all three
    // are done. The target angle of 7200 degrees is a whole number of turns (20 x 360).
    sprite->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::MoveTo::create(kBlowAwaySeconds, away),
                           eng::RotateTo::create(kBlowAwaySeconds, 7200.0f),
                           eng::ScaleTo::create(kBlowAwaySeconds, 12.0f), nullptr),
        eng::CallFunc::create([this] { test(); }), eng::Hide::create(), nullptr));
    // Keeps further moves of this touch from starting a second run of the actions or pulling the
    // sprite back under the finger.
    g_spriteHit = true;
}

void DebugScene::onTouchEnded(eng::Touch* touch, eng::Event* event)
{
    // Comes before the held test, because both flags are set after a collision and the sprite must
    // not be dropped at the finger while it flies off.
    if (g_spriteHit) {
        g_spriteHeld = false;
        g_spriteHit = false;
        return;
    }
    if (g_spriteHeld) {
        const eng::Vec2 location = touch->getLocation();
        eng::Node* sprite = getChildByTag(kSpriteTag);
        if (sprite != nullptr && sprite->getBoundingBox().containsPoint(location)) {
            // Moves the sprite in height alone, to just under the finger: a release at y 300 puts
            // it at 295, with x as the last move left it.
            sprite->setPositionY(location.y - 5.0f);
        }
        g_spriteHeld = false;
        return;
    }
    eng::log("touch ended");
    CommonXTLayer::onTouchEnded(touch, event);
}

void DebugScene::onTouchCancelled(eng::Touch* touch, eng::Event* event)
{
    eng::log("touch cancelled");
    CommonXTLayer::onTouchCancelled(touch, event);
}

void DebugScene::xtSwipeGesture(corvane::XTTouchDirection direction, float distance, float speed)
{
    eng::log("xtSwipeGesture direction: %s, distance: %f, speed: %f", directionName(direction).c_str(),
             static_cast<double>(distance), static_cast<double>(speed));
}

std::string DebugScene::directionName(corvane::XTTouchDirection direction)
{
    switch (direction) {
    case corvane::XTTouchDirection::LEFT:
        return "LEFT";
    case corvane::XTTouchDirection::RIGHT:
        return "RIGHT";
    case corvane::XTTouchDirection::UP:
        return "UP";
    case corvane::XTTouchDirection::DOWN:
        return "DOWN";
    }
    // Reached by a value outside the four names. With no default label, a compiler can warn when a
    // new direction is added to the enum but not here.
    return std::string();
}

void DebugScene::onHttpJsonRequestCompleted(eng::HttpRequest* request, eng::HttpResponse*, int, bool succeeded,
                                            std::string json, eng::Ref*)
{
    // A null request gives an empty tag, which matches neither branch, so its answer is dropped
    // without a log line.
    const std::string tag = request != nullptr ? request->getTag() : std::string();
    if (tag == "tagtest001") {
        if (!succeeded) {
            eng::log("DebugScene onHttpJsonRequestCompleted tagtest001 is error");
            return;
        }
        // A new label on each answer, separate from the one init adds under kLabelTag.
        corvane::CommonBaseLabel* label = corvane::CommonBaseLabel::create();
        if (label != nullptr) {
            label->setBaseSystemFontSize(20.0f);
            label->setString(json);
            label->setPosition(DebugPageUtils::percentOf(m_visibleSize, 50.0f, 15.0f));
            addChild(label);
        }
    } else if (tag == "tagtest002") {
        if (succeeded) {
            eng::log("DebugScene onHttpJsonRequestCompleted tagtest002 json=%s",
                     corvane::StringUtils::getLogExcerpt(json).c_str());
        } else {
            eng::log("DebugScene onHttpJsonRequestCompleted tagtest002 is error");
        }
    }
}

void DebugScene::onHttpBinaryRequestCompleted(eng::HttpRequest*, eng::HttpResponse*, int, bool succeeded,
                                              unsigned char* bytes, long length)
{
    // The bytes are looked at only after a success, and a failed request and unusable picture data
    // then share the one error path below.
    eng::Sprite* picture = succeeded ? corvane::ImageUtils::parseBinaryToSprite(bytes, length) : nullptr;
    if (picture == nullptr) {
        eng::log("DebugScene onHttpBinaryRequestCompleted is error");
        return;
    }
    picture->setPosition(DebugPageUtils::percentOf(m_visibleSize, 50.0f, 90.0f));
    // With this tag in place onTouchMoved has something to collide with; until then the sprite can
    // be dragged freely.
    addChild(picture, 0, kPictureTag);
}

void DebugScene::onStartLoading(int) { eng::log("ローディングスタート"); }

void DebugScene::onStopLoading() { eng::log("ローディング終了"); }

// The flags are private to this source file, so other code reads them through this method and
// isSpriteHit.
bool DebugScene::isSpriteHeld() { return g_spriteHeld; }

bool DebugScene::isSpriteHit() { return g_spriteHit; }

// The flags outlive the page, so code that needs a known start has to clear them here; creating a
// new page does not.
void DebugScene::resetTouchFlags()
{
    g_spriteHeld = false;
    g_spriteHit = false;
}

} // namespace velkaris
