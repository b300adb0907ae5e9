/*
 * Turns a JSON layout into a widget tree and registers its animations. The text is parsed to a
 * JSON value, the document's head is checked, then the widgets are built recursively from the
 * root, and after them the animations, whose targets are looked up in the finished tree. One
 * Parser carries the first error through all these steps; its readers return usable fallbacks, so
 * code can run on for a while after an error. A layout with an error yields null and registers
 * nothing, even if part of the tree was already built.
 */
#include "platform/ui/LayoutReader.h"

#include "platform/engine/files/FileUtils.h"
#include "platform/engine/base/Logging.h"
#include "platform/json/JsonReader.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Helper.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutAnimation.h"
#include "platform/ui/LayoutAnimationManager.h"
#include "platform/ui/ListView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <limits>
#include <set>
#include <vector>

namespace ui {

namespace {

using Object = picojson::object;

// Every number of a layout ends in a float: one beyond a float's range would
// turn infinite there (and an animation between infinities not a number).
bool isFloat(const picojson::value& value)
{
    // The limit is about 3.4e38, so 1e39 is refused although a double can hold it.
    return value.is<double>() && std::fabs(value.get<double>()) <= std::numeric_limits<float>::max();
}

// Collects the first error; every reader step checks `ok()` and stops.
class Parser {
public:
    bool ok() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }
    // The first error is kept and later ones are dropped, because they are often just consequences
    // of it.
    void fail(const std::string& where, const std::string& what)
    {
        if (m_error.empty()) {
            m_error = where + ": " + what;
        }
    }

    // Unknown keys are errors: a misspelt key must not pass unnoticed.
    void checkKeys(const Object& object, const std::set<std::string>& allowed, const std::string& where)
    {
        // The object is ordered by key, so of several unknown keys the alphabetically first is the
        // one reported.
        for (const auto& entry : object) {
            if (!allowed.count(entry.first)) {
                fail(where, "unknown key \"" + entry.first + "\"");
            }
        }
    }

    // Null means the key is missing. The pointer leads into the parsed document and is valid as
    // long as that lives.
    const picojson::value* find(const Object& object, const std::string& key)
    {
        const auto found = object.find(key);
        return found == object.end() ? nullptr : &found->second;
    }

    // The pattern of the typed readers: a missing key gives the fallback without an error, a value
    // of the wrong type gives the fallback and records one. A JSON null counts as a wrong type,
    // not as missing.
    std::string text(const Object& object, const std::string& key, const std::string& fallback,
                     const std::string& where)
    {
        const picojson::value* value = find(object, key);
        if (!value) {
            return fallback;
        }
        if (!value->is<std::string>()) {
            fail(where, "\"" + key + "\" must be a text");
            return fallback;
        }
        return value->get<std::string>();
    }

    double number(const Object& object, const std::string& key, double fallback, const std::string& where)
    {
        const picojson::value* value = find(object, key);
        if (!value) {
            return fallback;
        }
        if (!isFloat(*value)) {
            fail(where, "\"" + key + "\" must be a number");
            return fallback;
        }
        return value->get<double>();
    }

    // Both limits are allowed. Out of range returns the fallback, so that a caller's cast to a
    // narrow type stays defined: an opacity of 300 records an error and gives 255.
    double ranged(const Object& object, const std::string& key, double fallback, double low, double high,
                  const std::string& where)
    {
        const double value = number(object, key, fallback, where);
        if (value < low || value > high) {
            fail(where, "\"" + key + "\" out of range");
            return fallback;
        }
        return value;
    }

    int integer(const Object& object, const std::string& key, int fallback, const std::string& where)
    {
        const double value = number(object, key, fallback, where);
        // The range is checked before the cast, since converting a double that does not fit an int
        // is undefined. 3.0 passes as 3; 3.5 is refused.
        if (value != std::floor(value) || value < -2147483648.0 || value > 2147483647.0) {
            fail(where, "\"" + key + "\" must be a whole number");
            return fallback;
        }
        return static_cast<int>(value);
    }

    bool boolean(const Object& object, const std::string& key, bool fallback, const std::string& where)
    {
        const picojson::value* value = find(object, key);
        if (!value) {
            return fallback;
        }
        // Numbers do not stand in for truth values: 1 is an error here, not true.
        if (!value->is<bool>()) {
            fail(where, "\"" + key + "\" must be true or false");
            return fallback;
        }
        return value->get<bool>();
    }

    // One of the names (its index); `fallback` when the key is missing.
    int choice(const Object& object, const std::string& key, const std::vector<std::string>& names, int fallback,
               const std::string& where)
    {
        // The fallback must be a valid index into the names. A value that is not a text comes back
        // as the fallback's name, so the search below still finds an entry.
        const std::string value = text(object, key, names[static_cast<std::size_t>(fallback)], where);
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == value) {
                return static_cast<int>(i);
            }
        }
        // Builds the list for the message: left, center and right become "left, center or right".
        std::string list;
        for (std::size_t i = 0; i < names.size(); ++i) {
            list += (i == 0 ? "" : (i + 1 == names.size() ? " or " : ", ")) + names[i];
        }
        fail(where, "\"" + key + "\" must be " + list);
        return fallback;
    }

    // A list of `count` numbers (or of `count` or `count2`).
    std::vector<double> numbers(const picojson::value& value, std::size_t count, std::size_t count2,
                                const std::string& what, const std::string& where)
    {
        std::vector<double> result;
        if (value.is<picojson::array>()) {
            for (const picojson::value& item : value.get<picojson::array>()) {
                if (!isFloat(item)) {
                    // One bad item empties the list, so the size check below reports it together
                    // with lists of the wrong length.
                    result.clear();
                    break;
                }
                result.push_back(item.get<double>());
            }
        }
        if (result.size() != count && result.size() != count2) {
            fail(where, what + " must be a list of " + std::to_string(count) + " numbers");
            // Zeros of the expected length let callers index the result without looking for an
            // error first.
            return std::vector<double>(count, 0.0);
        }
        return result;
    }

    // Returns true when the key is present and no error has been recorded so far, including errors
    // from earlier keys. A missing key leaves `out` untouched, so a caller may fill in defaults
    // beforehand; a malformed one sets it to zeros.
    bool pair(const Object& object, const std::string& key, float out[2], const std::string& where)
    {
        const picojson::value* value = find(object, key);
        if (!value) {
            return false;
        }
        const std::vector<double> list = numbers(*value, 2, 2, "\"" + key + "\"", where);
        out[0] = static_cast<float>(list[0]);
        out[1] = static_cast<float>(list[1]);
        return ok();
    }

    // A missing key leaves `out` as it was. `out` needs four elements even when alpha is not
    // accepted, because a list of three sets the fourth to 255. Fractions are cut off: 127.9
    // becomes 127.
    bool colour(const Object& object, const std::string& key, unsigned char out[4], bool alpha,
                const std::string& where)
    {
        const picojson::value* value = find(object, key);
        if (!value) {
            return false;
        }
        const std::vector<double> list = numbers(*value, 3, alpha ? 4 : 3, "\"" + key + "\"", where);
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i] < 0.0 || list[i] > 255.0) {
                fail(where, "\"" + key + "\" channels are 0 to 255");
                return false;
            }
            out[i] = static_cast<unsigned char>(list[i]);
        }
        // This also replaces a caller's default alpha: a shadow colour of [0, 0, 0] is opaque,
        // while a shadow without a colour keeps 128.
        if (list.size() == 3) {
            out[3] = 255;
        }
        return ok();
    }

    Widget* widget(const picojson::value& value, const std::string& where);
    void animations(const picojson::value& value, Widget* root, std::vector<LayoutAnimation*>& out);

private:
    void common(Widget* widget, const Object& object, const std::string& where);
    void panel(Layout* layout, const Object& object, const std::string& where);
    void text(Text* widget, const Object& object, const std::string& where);
    void editBox(EditBox* box, const Object& object, const std::string& where);
    LayoutAnimation* animation(const picojson::value& value, Widget* root, const std::string& where);

    std::string m_error;
};

// Keys that every kind of widget accepts. A key read in common() has to be listed here, or
// checkKeys refuses the layout before it is read.
const std::set<std::string> kCommonKeys = {"kind", "name", "tag", "position", "anchor", "size", "visible",
                                           "touchEnabled", "enabled", "zOrder", "scale", "rotation", "opacity",
                                           "color", "cascadeOpacity", "children"};
// Shared by the kinds that panel() handles: panel, scrollView and listView.
const std::set<std::string> kPanelKeys = {"backgroundColor", "backgroundOpacity", "backgroundImage", "clipping"};

// Joins key sets, so that a kind names just the keys it adds to the common ones.
std::set<std::string> keysOf(std::initializer_list<std::set<std::string>> sets)
{
    std::set<std::string> all;
    for (const auto& set : sets) {
        all.insert(set.begin(), set.end());
    }
    return all;
}

// Applies the properties shared by all kinds. Most missing keys are written as explicit defaults,
// such as tag -1 or opacity 255, whereas anchor, size, position, scale and color are left as the
// new widget has them.
void Parser::common(Widget* widget, const Object& object, const std::string& where)
{
    widget->setName(text(object, "name", "", where));
    widget->setTag(integer(object, "tag", -1, where));
    float pair2[2];
    if (pair(object, "anchor", pair2, where)) {
        widget->setAnchorPoint(eng::Vec2(pair2[0], pair2[1]));
    }
    if (pair(object, "size", pair2, where)) {
        if (pair2[0] < 0.0f || pair2[1] < 0.0f) {
            // The error does not stop the method; the size is still set, but widget() returns null
            // for this widget in the end.
            fail(where, "\"size\" must not be negative");
        }
        widget->setContentSize(eng::Size(pair2[0], pair2[1]));
    }
    if (pair(object, "position", pair2, where)) {
        widget->setPosition(pair2[0], pair2[1]);
    }
    widget->setVisible(boolean(object, "visible", true, where));
    widget->setEnabled(boolean(object, "enabled", true, where));
    widget->setLocalZOrder(integer(object, "zOrder", 0, where));
    if (const picojson::value* scale = find(object, "scale")) {
        // One number scales both axes, a list of two gives x and y. Anything else goes to pair(),
        // which records the error.
        if (scale->is<double>()) {
            widget->setScale(static_cast<float>(number(object, "scale", 1.0, where)));
        } else if (pair(object, "scale", pair2, where)) {
            widget->setScale(pair2[0], pair2[1]);
        }
    }
    widget->setRotation(static_cast<float>(number(object, "rotation", 0.0, where)));
    // ranged() keeps the value within 0..255, so the cast can only cut off a fraction.
    widget->setOpacity(static_cast<eng::GLubyte>(ranged(object, "opacity", 255.0, 0.0, 255.0, where)));
    unsigned char rgba[4];
    if (colour(object, "color", rgba, false, where)) {
        widget->setColor(eng::Color3B(rgba[0], rgba[1], rgba[2]));
    }
    widget->setCascadeOpacityEnabled(boolean(object, "cascadeOpacity", false, where));
}

// Used for each widget that is a Layout, including scroll views and list views.
void Parser::panel(Layout* layout, const Object& object, const std::string& where)
{
    unsigned char rgba[4];
    if (colour(object, "backgroundColor", rgba, false, where)) {
        layout->setBackGroundColor(eng::Color3B(rgba[0], rgba[1], rgba[2]));
    }
    layout->setBackGroundColorOpacity(
        static_cast<eng::GLubyte>(ranged(object, "backgroundOpacity", 255.0, 0.0, 255.0, where)));
    const std::string image = Parser::text(object, "backgroundImage", "", where);
    // A picture that cannot be loaded is no layout error: nothing is passed to fail(), and the
    // panel simply has no background picture.
    if (!image.empty()) {
        layout->setBackGroundImage(image);
    }
    layout->setClippingEnabled(boolean(object, "clipping", false, where));
}

// Shares its name with the reader of text values; the argument lists tell the two apart.
void Parser::text(Text* widget, const Object& object, const std::string& where)
{
    widget->setString(Parser::text(object, "text", "", where));
    widget->setFontName(Parser::text(object, "fontName", "", where));
    widget->setFontSize(static_cast<float>(ranged(object, "fontSize", 24.0, 0.0, 1000.0, where)));
    unsigned char rgba[4];
    if (colour(object, "textColor", rgba, true, where)) {
        widget->setTextColor(eng::Color4B(rgba[0], rgba[1], rgba[2], rgba[3]));
    }
    // Without the key no outline is enabled. An empty object enables one with the defaults: opaque
    // black, size 1.
    if (const picojson::value* outline = find(object, "outline")) {
        if (!outline->is<Object>()) {
            fail(where, "\"outline\" must be an object");
            return;
        }
        const Object& o = outline->get<Object>();
        checkKeys(o, {"color", "size"}, where + " outline");
        unsigned char c[4] = {0, 0, 0, 255};
        colour(o, "color", c, true, where + " outline");
        widget->enableOutline(eng::Color4B(c[0], c[1], c[2], c[3]), integer(o, "size", 1, where + " outline"));
    }
    // As with the outline, the key's presence enables the effect. An empty object gives black at
    // alpha 128, offset (2, -2) and blur 0.
    if (const picojson::value* shadow = find(object, "shadow")) {
        if (!shadow->is<Object>()) {
            fail(where, "\"shadow\" must be an object");
            return;
        }
        const Object& s = shadow->get<Object>();
        checkKeys(s, {"color", "offset", "blur"}, where + " shadow");
        unsigned char c[4] = {0, 0, 0, 128};
        colour(s, "color", c, true, where + " shadow");
        float offset[2] = {2.0f, -2.0f};
        pair(s, "offset", offset, where + " shadow");
        widget->enableShadow(eng::Color4B(c[0], c[1], c[2], c[3]), eng::Size(offset[0], offset[1]),
                             integer(s, "blur", 0, where + " shadow"));
    }
    // choice() returns an index, so this array and the list of names must keep the same order:
    // "center" is 1 in both.
    const eng::TextHAlignment hAlignments[] = {eng::TextHAlignment::LEFT, eng::TextHAlignment::CENTER,
                                               eng::TextHAlignment::RIGHT};
    widget->setTextHorizontalAlignment(hAlignments[choice(object, "hAlign", {"left", "center", "right"}, 0, where)]);
    const eng::TextVAlignment vAlignments[] = {eng::TextVAlignment::TOP, eng::TextVAlignment::CENTER,
                                               eng::TextVAlignment::BOTTOM};
    widget->setTextVerticalAlignment(vAlignments[choice(object, "vAlign", {"top", "center", "bottom"}, 0, where)]);
}

void Parser::editBox(EditBox* box, const Object& object, const std::string& where)
{
    box->loadBackgrounds(text(object, "normal", "", where), text(object, "pressed", "", where),
                         text(object, "disabled", "", where));
    box->setFont(text(object, "fontName", "", where),
                 static_cast<float>(ranged(object, "fontSize", 20.0, 0.0, 1000.0, where)));
    box->setPlaceholderFont(text(object, "placeholderFontName", "", where),
                            static_cast<float>(ranged(object, "placeholderFontSize", 20.0, 0.0, 1000.0, where)));
    unsigned char rgba[4];
    if (colour(object, "fontColor", rgba, true, where)) {
        box->setFontColor(eng::Color4B(rgba[0], rgba[1], rgba[2], rgba[3]));
    }
    if (colour(object, "placeholderFontColor", rgba, true, where)) {
        box->setPlaceholderFontColor(eng::Color4B(rgba[0], rgba[1], rgba[2], rgba[3]));
    }
    // A missing key gives 0; a negative number is an error.
    const int maxLength = integer(object, "maxLength", 0, where);
    if (maxLength < 0) {
        fail(where, "\"maxLength\" must not be negative");
    }
    box->setMaxLength(maxLength);
    // The index is cast straight to the enum, so the names have to follow the order of its
    // enumerators. The fallback 6 is "singleLine"; for the input flag, 1 is "sensitive".
    box->setInputMode(static_cast<EditBox::InputMode>(
        choice(object, "inputMode", {"any", "email", "numeric", "phone", "url", "decimal", "singleLine"}, 6, where)));
    box->setInputFlag(static_cast<EditBox::InputFlag>(choice(
        object, "inputFlag", {"password", "sensitive", "capsWord", "capsSentence", "capsAll"}, 1, where)));
    box->setReturnType(static_cast<EditBox::KeyboardReturnType>(
        choice(object, "returnType", {"default", "done", "send", "search", "go"}, 0, where)));
    box->setText(text(object, "text", "", where));
    box->setPlaceHolder(text(object, "placeholder", "", where));
}

// Builds one widget and, by recursion, everything below it. The steps are: pick the kind and check
// its keys, create the widget, apply the common properties, then those of the kind, then attach
// the children. Returns null once an error is recorded, also when the widget itself was fine and a
// child failed.
Widget* Parser::widget(const picojson::value& value, const std::string& parentWhere)
{
    if (!value.is<Object>()) {
        fail(parentWhere, "a widget must be an object");
        return nullptr;
    }
    const Object& object = value.get<Object>();
    const std::string kind = text(object, "kind", "", parentWhere);
    // Grows into a path for messages: a button Ok in a root named Main is reported as
    // "root/Main/Ok". Errors in kind or name themselves carry the parent's path, as this one is
    // not known yet.
    const std::string where = parentWhere + "/" + text(object, "name", "", parentWhere);
    if (!ok()) {
        return nullptr;
    }
    Widget* widget = nullptr;
    // Kinds made for touch, namely button, slider, scrollView, listView and editBox, set this to
    // true. A "touchEnabled" key in the layout overrides it either way.
    bool touchDefault = false;
    if (kind == "panel") {
        // Keys are checked before anything is created. A new property needs its key in this list
        // as well as the code that reads it further down.
        checkKeys(object, keysOf({kCommonKeys, kPanelKeys}), where);
        widget = Layout::create();
    } else if (kind == "button") {
        checkKeys(object, keysOf({kCommonKeys, {"title", "titleFontName", "titleFontSize", "titleColor", "normal",
                                                "pressed", "disabled", "bright"}}),
                  where);
        widget = Button::create();
        touchDefault = true;
    } else if (kind == "text") {
        checkKeys(object, keysOf({kCommonKeys, {"text", "fontName", "fontSize", "textColor", "outline", "shadow",
                                                "hAlign", "vAlign"}}),
                  where);
        widget = Text::create();
    } else if (kind == "image") {
        checkKeys(object, keysOf({kCommonKeys, {"image"}}), where);
        widget = ImageView::create();
    } else if (kind == "loadingBar") {
        checkKeys(object, keysOf({kCommonKeys, {"image", "percent", "direction"}}), where);
        widget = LoadingBar::create();
    } else if (kind == "slider") {
        checkKeys(object, keysOf({kCommonKeys, {"bar", "progressBar", "ball", "percent"}}), where);
        widget = Slider::create();
        touchDefault = true;
    } else if (kind == "scrollView") {
        checkKeys(object, keysOf({kCommonKeys, kPanelKeys, {"direction", "innerSize"}}), where);
        widget = ScrollView::create();
        touchDefault = true;
    } else if (kind == "listView") {
        checkKeys(object, keysOf({kCommonKeys, kPanelKeys, {"itemsMargin", "itemModel"}}), where);
        widget = ListView::create();
        touchDefault = true;
    } else if (kind == "editBox") {
        checkKeys(object,
                  keysOf({kCommonKeys, {"text", "placeholder", "fontName", "fontSize", "fontColor",
                                        "placeholderFontName", "placeholderFontSize", "placeholderFontColor",
                                        "maxLength", "inputMode", "inputFlag", "returnType", "normal", "pressed",
                                        "disabled"}}),
                  where);
        widget = EditBox::create(eng::Size(), "");
        touchDefault = true;
    } else {
        // A missing kind ends here too, as the empty text matches no branch.
        fail(where, "unknown kind \"" + kind + "\"");
        return nullptr;
    }
    // checkKeys records an error without leaving the method, so the branches above rely on this
    // check.
    if (!ok() || !widget) {
        return nullptr;
    }
    // Runs before the pictures are loaded: an image with a "size" keeps it, and one without takes
    // the size of its picture.
    common(widget, object, where);
    widget->setTouchEnabled(boolean(object, "touchEnabled", touchDefault, where));

    // Selects by the created type instead of comparing the kind again. Layout stands last and
    // covers panel, scroll view and list view in one branch.
    if (auto* button = dynamic_cast<Button*>(widget)) {
        button->loadTextures(text(object, "normal", "", where), text(object, "pressed", "", where),
                             text(object, "disabled", "", where));
        button->setTitleText(text(object, "title", "", where));
        button->setTitleFontName(text(object, "titleFontName", "", where));
        button->setTitleFontSize(static_cast<float>(ranged(object, "titleFontSize", 24.0, 0.0, 1000.0, where)));
        unsigned char rgba[4];
        if (colour(object, "titleColor", rgba, false, where)) {
            button->setTitleColor(eng::Color3B(rgba[0], rgba[1], rgba[2]));
        }
        // After "enabled", which sets the bright state too.
        button->setBright(boolean(object, "bright", button->isEnabled(), where));
    } else if (auto* box = dynamic_cast<EditBox*>(widget)) {
        editBox(box, object, where);
    } else if (auto* label = dynamic_cast<Text*>(widget)) {
        Parser::text(label, object, where);
    } else if (auto* image = dynamic_cast<ImageView*>(widget)) {
        const std::string file = text(object, "image", "", where);
        // Without a file name the widget stays without a picture. The result of loadTexture is not
        // checked, so a missing picture does not make the layout fail.
        if (!file.empty()) {
            image->loadTexture(file);
        }
    } else if (auto* bar = dynamic_cast<LoadingBar*>(widget)) {
        const std::string file = text(object, "image", "", where);
        if (!file.empty()) {
            bar->loadTexture(file);
        }
        bar->setPercent(static_cast<float>(ranged(object, "percent", 0.0, 0.0, 100.0, where)));
        const LoadingBar::Direction directions[] = {LoadingBar::Direction::LEFT, LoadingBar::Direction::RIGHT};
        // The array and the names share their order, so index 1 is RIGHT for "right".
        bar->setDirection(directions[choice(object, "direction", {"left", "right"}, 0, where)]);
    } else if (auto* slider = dynamic_cast<Slider*>(widget)) {
        const std::string barFile = text(object, "bar", "", where);
        const std::string progressFile = text(object, "progressBar", "", where);
        const std::string ballFile = text(object, "ball", "", where);
        if (!barFile.empty()) {
            slider->loadBarTexture(barFile);
        }
        if (!progressFile.empty()) {
            slider->loadProgressBarTexture(progressFile);
        }
        if (!ballFile.empty()) {
            slider->loadSlidBallTextures(ballFile);
        }
        slider->setPercent(integer(object, "percent", 0, where));
    } else if (auto* layout = dynamic_cast<Layout*>(widget)) {
        panel(layout, object, where);
        if (auto* scroll = dynamic_cast<ScrollView*>(widget)) {
            // The list view is asked for first because its keys differ: "direction" and
            // "innerSize" are not in its key set, so they are read for plain scroll views alone.
            if (auto* list = dynamic_cast<ListView*>(widget)) {
                list->setItemsMargin(static_cast<float>(ranged(object, "itemsMargin", 0.0, 0.0, 100000.0, where)));
                if (const picojson::value* model = find(object, "itemModel")) {
                    // The model is built like a child but handed to setItemModel instead of being
                    // added to the tree here. `this->` is needed because the local variable hides
                    // the method of the same name.
                    list->setItemModel(this->widget(*model, where + " itemModel"));
                }
            } else {
                const ScrollView::Direction directions[] = {ScrollView::Direction::VERTICAL,
                                                            ScrollView::Direction::HORIZONTAL,
                                                            ScrollView::Direction::BOTH};
                scroll->setDirection(
                    directions[choice(object, "direction", {"vertical", "horizontal", "both"}, 0, where)]);
                float inner[2];
                // `inner` has no initial value; it is used just when pair() has filled it.
                if (pair(object, "innerSize", inner, where)) {
                    scroll->setInnerContainerSize(eng::Size(inner[0], inner[1]));
                }
            }
        }
    }

    if (const picojson::value* children = find(object, "children")) {
        if (!children->is<picojson::array>()) {
            fail(where, "\"children\" must be a list");
        } else {
            // Looked up once for all children, as a list view takes its items through its own
            // method.
            auto* list = dynamic_cast<ListView*>(widget);
            for (const picojson::value& child : children->get<picojson::array>()) {
                // Stops at the first error, since the whole tree will be discarded.
                if (!ok()) {
                    break;
                }
                Widget* built = this->widget(child, where);
                if (!built) {
                    break;
                }
                if (list) {
                    list->pushBackCustomItem(built);
                } else {
                    // The order and tag were read from the child's own object by common() and are
                    // passed on here.
                    widget->addChild(built, built->getLocalZOrder(), built->getTag());
                }
            }
        }
    }
    return ok() ? widget : nullptr;
}

// Builds one animation and checks it against the finished tree. Returns null when an error has
// been recorded.
LayoutAnimation* Parser::animation(const picojson::value& value, Widget* root, const std::string& parentWhere)
{
    if (!value.is<Object>()) {
        fail(parentWhere, "an animation must be an object");
        return nullptr;
    }
    const Object& object = value.get<Object>();
    const std::string name = text(object, "name", "", parentWhere);
    const std::string where = parentWhere + " " + name;
    checkKeys(object, {"name", "duration", "loop", "tracks"}, where);
    if (name.empty()) {
        fail(where, "an animation needs a name");
    }
    const bool loop = boolean(object, "loop", false, where);
    std::vector<LayoutAnimation::Track> tracks;
    float lastKey = 0.0f;
    const picojson::value* list = find(object, "tracks");
    // "tracks" is required, but the list may be empty.
    if (!list || !list->is<picojson::array>()) {
        fail(where, "\"tracks\" must be a list");
        return nullptr;
    }
    for (const picojson::value& item : list->get<picojson::array>()) {
        if (!ok()) {
            return nullptr;
        }
        if (!item.is<Object>()) {
            fail(where, "a track must be an object");
            return nullptr;
        }
        const Object& t = item.get<Object>();
        checkKeys(t, {"target", "property", "keys"}, where);
        LayoutAnimation::Track track;
        track.target = text(t, "target", "", where);
        // Play looks the target up again and skips what it cannot find, so this is where a
        // misspelt path is noticed.
        if (!Helper::seekWidgetByPath(root, track.target)) {
            fail(where, "no widget \"" + track.target + "\"");
            return nullptr;
        }
        const std::string property = text(t, "property", "", where);
        // How many numbers a key's value has: 2 for position and scale, 3 for color, otherwise 1.
        std::size_t count = 1;
        if (property == "position") {
            track.property = LayoutAnimation::Property::POSITION;
            count = 2;
        } else if (property == "scale") {
            track.property = LayoutAnimation::Property::SCALE;
            count = 2;
        } else if (property == "rotation") {
            track.property = LayoutAnimation::Property::ROTATION;
        } else if (property == "opacity") {
            track.property = LayoutAnimation::Property::OPACITY;
        } else if (property == "color") {
            track.property = LayoutAnimation::Property::COLOR;
            count = 3;
        } else if (property == "visible") {
            track.property = LayoutAnimation::Property::VISIBLE;
        } else {
            fail(where, "unknown property \"" + property + "\"");
            return nullptr;
        }
        const picojson::value* keys = find(t, "keys");
        // Tracks built here therefore have at least one key, and valueAt does not need its empty
        // default for them.
        if (!keys || !keys->is<picojson::array>() || keys->get<picojson::array>().empty()) {
            fail(where, "\"keys\" must be a list of keys");
            return nullptr;
        }
        for (const picojson::value& k : keys->get<picojson::array>()) {
            if (!k.is<Object>()) {
                fail(where, "a key must be an object");
                return nullptr;
            }
            const Object& ko = k.get<Object>();
            checkKeys(ko, {"time", "value", "ease"}, where);
            LayoutAnimation::Key key;
            // The fallback -1 makes a missing time fail the check below. Equal times are allowed
            // and give a jump: after a key at 1 s, another at 1 s passes and one at 0.9 s does
            // not.
            key.time = static_cast<float>(number(ko, "time", -1.0, where));
            if (key.time < 0.0f || (!track.keys.empty() && key.time < track.keys.back().time)) {
                fail(where, "key times must be 0 or more and in order");
                return nullptr;
            }
            const picojson::value* v = find(ko, "value");
            if (!v) {
                fail(where, "a key needs a value");
                return nullptr;
            }
            if (track.property == LayoutAnimation::Property::VISIBLE) {
                if (!v->is<bool>()) {
                    fail(where, "a visible key takes true or false");
                    return nullptr;
                }
                // Stored as 1 or 0, which LayoutAnimation::apply turns back by comparing with 0.
                key.value[0] = v->get<bool>() ? 1.0f : 0.0f;
            } else if (count == 1) {
                if (!isFloat(*v)) {
                    fail(where, "a " + property + " key takes a number");
                    return nullptr;
                }
                key.value[0] = static_cast<float>(v->get<double>());
            } else {
                const std::vector<double> values = numbers(*v, count, count, "a " + property + " key", where);
                // On a malformed list numbers() still returns `count` zeros, so the index stays
                // valid; the error is caught by the ok() check further down.
                for (std::size_t i = 0; i < count; ++i) {
                    key.value[i] = static_cast<float>(values[i]);
                }
            }
            // As the widget's own: between two keys far outside 0..255 the
            // value would not be a number.
            const bool channels = track.property == LayoutAnimation::Property::OPACITY ||
                                  track.property == LayoutAnimation::Property::COLOR;
            for (std::size_t i = 0; channels && i < count; ++i) {
                if (key.value[i] < 0.0f || key.value[i] > 255.0f) {
                    fail(where, "a " + property + " key takes 0 to 255");
                    return nullptr;
                }
            }
            const std::string ease = text(ko, "ease", "linear", where);
            if (ease == "linear") {
                key.ease = LayoutAnimation::Ease::LINEAR;
            } else if (ease == "in") {
                key.ease = LayoutAnimation::Ease::IN;
            } else if (ease == "out") {
                key.ease = LayoutAnimation::Ease::OUT;
            } else if (ease == "inOut") {
                key.ease = LayoutAnimation::Ease::IN_OUT;
            } else {
                fail(where, "unknown ease \"" + ease + "\"");
            }
            // Catches the errors that do not return by themselves: unknown keys, a malformed list
            // and an unknown ease.
            if (!ok()) {
                return nullptr;
            }
            // The latest key over all tracks, not just this one. It serves as the default
            // duration: tracks ending at 0.5 s and 1.2 s give 1.2 s.
            lastKey = key.time > lastKey ? key.time : lastKey;
            track.keys.push_back(key);
        }
        tracks.push_back(std::move(track));
    }
    const double duration = number(object, "duration", lastKey, where);
    // Compared as floats, because the key times were rounded to float. As a double, 1.2 is
    // slightly less than 1.2f, and a duration equal to the last key would be refused.
    if (static_cast<float>(duration) < lastKey) {
        fail(where, "\"duration\" must not end before the last key");
    }
    if (!ok()) {
        return nullptr;
    }
    LayoutAnimation* result = LayoutAnimation::create(name, static_cast<float>(duration), loop, std::move(tracks));
    // This retains the tree. While the animation exists, for instance because the manager holds
    // it, its root exists too.
    result->setRoot(root);
    return result;
}

// Appends to `out` as it goes. After an error the list may be partly filled, and the caller then
// drops it.
void Parser::animations(const picojson::value& value, Widget* root, std::vector<LayoutAnimation*>& out)
{
    if (!value.is<picojson::array>()) {
        fail("animations", "must be a list");
        return;
    }
    std::set<std::string> names;
    for (const picojson::value& item : value.get<picojson::array>()) {
        LayoutAnimation* built = animation(item, root, "animation");
        if (!built) {
            return;
        }
        // The manager returns the first animation with a given name, so a second one could not be
        // reached.
        if (!names.insert(built->getName()).second) {
            fail("animation " + built->getName(), "the name is used twice");
            return;
        }
        out.push_back(built);
    }
}

} // namespace

// Created on first use and not deleted.
LayoutReader* LayoutReader::getInstance()
{
    static LayoutReader* instance = new LayoutReader();
    return instance;
}

Widget* LayoutReader::widgetFromJsonFile(const std::string& fileName)
{
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(fileName);
    if (path.empty()) {
        eng::log("LayoutReader: cannot read %s: file not found", fileName.c_str());
        return nullptr;
    }
    // Passes on the name as it was asked for, not the full path; messages use it, and the
    // animations are registered under it.
    return widgetFromJsonText(files->getStringFromFile(path), fileName);
}

// Does all the work for both entry points; `fileName` serves messages and the registration of the
// animations, and no file is opened under it here.
Widget* LayoutReader::widgetFromJsonText(const std::string& text, const std::string& fileName)
{
    picojson::value document;
    std::string parseError;
    if (!json::JsonReader::parse(text, &document, &parseError)) {
        eng::log("LayoutReader: cannot read %s: not JSON (%s)", fileName.c_str(), parseError.c_str());
        return nullptr;
    }
    Parser parser;
    Widget* root = nullptr;
    std::vector<LayoutAnimation*> animations;
    if (!document.is<Object>()) {
        parser.fail("document", "must be an object");
    } else {
        const Object& object = document.get<Object>();
        parser.checkKeys(object, {"format", "version", "designSize", "root", "animations"}, "document");
        if (parser.text(object, "format", "", "document") != "velkaris-layout") {
            parser.fail("document", "\"format\" must be \"velkaris-layout\"");
        }
        // A missing version reads as 0 and is refused like any other number but 1.
        if (parser.integer(object, "version", 0, "document") != 1) {
            parser.fail("document", "\"version\" must be 1");
        }
        float design[2];
        parser.pair(object, "designSize", design, "document");
        const picojson::value* rootValue = parser.find(object, "root");
        if (!rootValue) {
            parser.fail("document", "no \"root\"");
        } else if (parser.ok()) {
            root = parser.widget(*rootValue, "root");
        }
        const picojson::value* animationsValue = parser.find(object, "animations");
        // Animations need the finished root, because their targets are searched in it.
        if (root && animationsValue && parser.ok()) {
            parser.animations(*animationsValue, root, animations);
        }
    }
    if (!parser.ok()) {
        eng::log("LayoutReader: cannot read %s: %s", fileName.c_str(), parser.error().c_str());
        // Built widgets and animations are autoreleased: nothing to free.
        return nullptr;
    }
    // Registered after everything has succeeded, so a failed read leaves the file's earlier
    // animations in place. An empty list is registered as well, which removes them. When the same
    // layout is read twice, playing by name reaches the tree read last.
    LayoutAnimationManager::getInstance()->addAnimations(fileName, animations);
    // The caller gets no reference of its own: it has to retain the tree or add it to a parent to
    // keep it.
    return root;
}

} // namespace ui
