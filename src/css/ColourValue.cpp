/*
 * Reads a colour's text into red, green, blue and alpha bytes together with its notation, and
 * writes another colour in that same notation. parseColour picks the reader by the text's form: a
 * leading "#", a parenthesis, or else a name. Each reader also records details such as capitals,
 * commas, digit count and function name. writeColour takes such a value as its model and uses only
 * those details, while the components come from its other arguments.
 */
#include "css/ColourValue.h"

#include "css/CssTables.h"
#include "platform/AsciiCase.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace quillet {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The negated test also sends a NaN to 0, which a plain "value <= 0" would let through to the
// rounding. Halves round up: 127.5 gives 128.
std::uint8_t clampedByte(double value) {
    if (!(value > 0))
        return 0;
    return static_cast<std::uint8_t>(std::lround(std::min(value, 255.0)));
}

// Takes the digits without their "#". Lengths other than 3, 4, 6 and 8 are refused, as is any
// character that isn't a hex digit, so component() below can use hexDigit unchecked.
std::optional<ColourValue> parseHex(std::string_view digits) {
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return hexDigit(c) >= 0; }))
        return std::nullopt;
    const bool shortForm = digits.size() <= 4;
    auto component = [&](size_t index) {
        // A short digit stands for itself doubled, and doubling is multiplying by 17: "f" is 15 *
        // 17 = 255 and "8" is 8 * 17 = 136, or 0x88.
        if (shortForm)
            return static_cast<std::uint8_t>(hexDigit(digits[index]) * 17);
        return static_cast<std::uint8_t>(hexDigit(digits[2 * index]) * 16 +
                                         hexDigit(digits[2 * index + 1]));
    };
    ColourValue colour;
    colour.notation = ColourValue::Notation::Hex;
    colour.digits = static_cast<int>(digits.size());
    colour.red = component(0);
    colour.green = component(1);
    colour.blue = component(2);
    colour.hasAlpha = digits.size() == 4 || digits.size() == 8;
    colour.alpha = colour.hasAlpha ? component(3) : 255;
    // One capital letter is enough: "#FFf" counts as capitals. Digits alone, as in "#000", count
    // as lower case.
    colour.capitals =
        std::any_of(digits.begin(), digits.end(), [](char c) { return c >= 'A' && c <= 'F'; });
    return colour;
}

// A number, with its "%" or angle unit, of a colour function.
struct Component {
    double value = 0;
    std::string unit;
};

std::optional<Component> parseComponent(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    Component component;
    const char* end = text.data() + text.size();
    // std::from_chars doesn't accept a leading plus sign, so the reading starts after it.
    const auto read = std::from_chars(text.data() + (text.front() == '+'), end, component.value);
    // from_chars also reads "inf" and "nan" as numbers, which the finite test refuses.
    if (read.ec != std::errc() || !std::isfinite(component.value))
        return std::nullopt;
    // What follows the number is its unit: "50%" gives 50 and "%". Anything but nothing, "%" or
    // "deg" fails the whole colour, so "10px" is refused.
    component.unit = lowerCaseAscii(std::string_view(read.ptr, end));
    if (!component.unit.empty() && component.unit != "%" && component.unit != "deg")
        return std::nullopt;
    return component;
}

// The components between the parentheses: "1, 2, 3", "1 2 3 / 50%".
std::optional<std::vector<Component>> parseComponents(std::string_view text, bool& commas) {
    // The whole text is searched before the loop, because a slash is judged by whether commas
    // occur anywhere, including after it.
    commas = text.find(',') != std::string_view::npos;
    std::vector<Component> components;
    std::string word;
    bool slashed = false;
    auto take = [&]() {
        // Separators often come in pairs, as the comma and space of "1, 2" do, so an empty word
        // between them is no error and adds no component.
        if (word.empty())
            return true;
        const auto component = parseComponent(word);
        word.clear();
        if (!component)
            return false;
        components.push_back(*component);
        return true;
    };
    for (const char c : text) {
        if (c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '/') {
            if (!take())
                return std::nullopt;
            if (c == '/') {
                // A slash is taken once, after exactly three components, and only in the form
                // without commas: "1 2 3 / 50%" passes, "1, 2, 3 / 50%" doesn't.
                if (commas || slashed || components.size() != 3)
                    return std::nullopt;
                slashed = true;
            }
        } else {
            word += c;
        }
    }
    // The last word has no separator after it and is taken here.
    if (!take() || components.size() < 3 || components.size() > 4)
        return std::nullopt;
    // Without commas a fourth component needs the slash, so "1 2 3 4" is refused.
    if (!commas && components.size() == 4 && !slashed)
        return std::nullopt;
    return components;
}

// Gives the alpha on the scale of a byte but not yet rounded: "50%" and "0.5" both give 127.5,
// which clampedByte makes 128.
double alphaOf(const Component& component) {
    const double fraction = component.unit == "%" ? component.value / 100 : component.value;
    return std::clamp(fraction, 0.0, 1.0) * 255;
}

// One channel of an HSL colour, with t as its place on the hue circle. The value climbs from p to
// q over the first sixth, stays at q up to a half, falls back to p by two thirds, and stays there.
double hueToRgb(double p, double q, double t) {
    // Callers pass the hue a third of a turn up or down, and a hue as written may be negative or
    // over 360. Taking off the floor brings t into one turn: -0.25 becomes 0.75.
    t -= std::floor(t);
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 1.0 / 2)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

// Hue is in degrees, the other two are fractions of 1. For hue 120, saturation 1 and lightness
// 0.5, q is 1 and p is 0; green has t = 1/3 and gets q, red and blue get p, so the colour is 0,
// 255, 0. With saturation 0, p and q are equal and the result is a grey.
void setFromHsl(ColourValue& colour, double hue, double saturation, double lightness) {
    saturation = std::clamp(saturation, 0.0, 1.0);
    lightness = std::clamp(lightness, 0.0, 1.0);
    const double q = lightness < 0.5 ? lightness * (1 + saturation)
                                     : lightness + saturation - lightness * saturation;
    const double p = 2 * lightness - q;
    const double h = hue / 360;
    colour.red = clampedByte(hueToRgb(p, q, h + 1.0 / 3) * 255);
    colour.green = clampedByte(hueToRgb(p, q, h) * 255);
    colour.blue = clampedByte(hueToRgb(p, q, h - 1.0 / 3) * 255);
}

std::optional<ColourValue> parseFunction(std::string_view text) {
    // The closing parenthesis has to be the last character. In "rgb(1, 2, 3)" open is 3 and the
    // size 12, so the components are the 7 characters "1, 2, 3".
    const size_t open = text.find('(');
    if (open == std::string_view::npos || !text.ends_with(')'))
        return std::nullopt;
    const std::string name = lowerCaseAscii(text.substr(0, open));
    const bool rgb = name == "rgb" || name == "rgba";
    if (!rgb && name != "hsl" && name != "hsla")
        return std::nullopt;
    ColourValue colour;
    const auto components =
        parseComponents(text.substr(open + 1, text.size() - open - 2), colour.commas);
    if (!components)
        return std::nullopt;
    const auto& c = *components;
    colour.notation = rgb ? ColourValue::Notation::Rgb : ColourValue::Notation::Hsl;
    colour.function = std::string(text.substr(0, open));
    // The name as written is compared with its lower case form, so "Rgb" counts as capitals as
    // well as "RGB".
    colour.capitals = colour.function != name;
    if (rgb) {
        for (const Component& component : c)
            if (component.unit == "deg")
                return std::nullopt;
        auto channel = [](const Component& component) {
            // A percentage is a share of 255: 50% is 127.5 and becomes 128. Values out of range,
            // such as 300 or -1, end up at 255 and 0.
            return clampedByte(component.unit == "%" ? component.value * 255 / 100
                                                     : component.value);
        };
        colour.red = channel(c[0]);
        colour.green = channel(c[1]);
        colour.blue = channel(c[2]);
    } else {
        // The hue may be a bare number or in degrees but not a percentage. Saturation and
        // lightness may be a percentage or a bare number, and both are divided by 100.
        if (c[0].unit == "%" || c[1].unit == "deg" || c[2].unit == "deg")
            return std::nullopt;
        setFromHsl(colour, c[0].value, c[1].value / 100, c[2].value / 100);
    }
    colour.hasAlpha = c.size() == 4;
    colour.alpha = colour.hasAlpha ? clampedByte(alphaOf(c[3])) : 255;
    return colour;
}

// The binary search needs namedColours() sorted by name in lower case; an entry out of order could
// be missed.
std::optional<ColourValue> parseNamed(std::string_view text) {
    const std::string lower = lowerCaseAscii(text);
    const auto colours = namedColours();
    const auto found = std::lower_bound(
        colours.begin(), colours.end(), lower,
        [](const NamedColour& colour, const std::string& key) { return colour.name < key; });
    if (found == colours.end() || found->name != lower)
        return std::nullopt;
    ColourValue colour;
    colour.notation = ColourValue::Notation::Named;
    // The table packs a colour as 0xRRGGBB. The casts keep the lowest byte after each shift.
    colour.red = static_cast<std::uint8_t>(found->rgb >> 16);
    colour.green = static_cast<std::uint8_t>(found->rgb >> 8);
    colour.blue = static_cast<std::uint8_t>(found->rgb);
    // Only a name written wholly in capitals counts: "RED" does, "Red" doesn't and is written back
    // in lower case.
    colour.capitals = lower != text && upperCaseAscii(text) == text;
    return colour;
}

std::string hexOf(std::uint8_t value, bool capitals) {
    char digits[3];
    std::snprintf(digits, sizeof digits, capitals ? "%02X" : "%02x", value);
    return digits;
}

std::string writeHex(const ColourValue& model, std::uint8_t red, std::uint8_t green,
                     std::uint8_t blue, std::uint8_t alpha) {
    const bool withAlpha = model.hasAlpha;
    // A component fits one digit when its two hex digits are equal, which is when it is a multiple
    // of 17. All written components have to fit, or none is shortened.
    const bool shortFits =
        red % 17 == 0 && green % 17 == 0 && blue % 17 == 0 && (!withAlpha || alpha % 17 == 0);
    const std::uint8_t values[] = {red, green, blue, alpha};
    std::string out = "#";
    for (size_t i = 0; i < (withAlpha ? 4U : 3U); ++i) {
        const std::string two = hexOf(values[i], model.capitals);
        // With a three-digit model, 255, 0, 136 is written "#f08", while 255, 0, 18 needs
        // "#ff0012". A six-digit model stays at six digits even when three would do.
        out += model.digits <= 4 && shortFits ? two.substr(1) : two;
    }
    return out;
}

// Three significant digits without trailing zeros: an alpha of 128 is written 0.502 and one of 255
// is written 1.
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", value);
    return text;
}

std::string writeFunction(const ColourValue& model, std::uint8_t red, std::uint8_t green,
                          std::uint8_t blue, std::uint8_t alpha) {
    std::vector<std::string> parts;
    if (model.notation == ColourValue::Notation::Rgb) {
        parts = {std::to_string(red), std::to_string(green), std::to_string(blue)};
    } else {
        const double r = red / 255.0, g = green / 255.0, b = blue / 255.0;
        const double high = std::max({r, g, b}), low = std::min({r, g, b});
        const double lightness = (high + low) / 2;
        const double delta = high - low;
        double hue = 0, saturation = 0;
        // For a grey, high and low are equal, so hue and saturation stay 0 and nothing is divided
        // by delta. With a difference, lightness lies strictly between 0 and 1, so the divisor for
        // the saturation isn't 0 either.
        if (delta > 0) {
            saturation = delta / (1 - std::fabs(2 * lightness - 1));
            // The highest channel sets the sector of the circle, counted in sixths. Adding 6
            // before fmod keeps the red sector from going negative: 255, 0, 128 gives about -0.5 +
            // 6 = 5.5, or 330 degrees. For 0, 255, 0 green is highest and 2 * 60 = 120.
            hue = high == r   ? std::fmod((g - b) / delta + 6, 6)
                  : high == g ? (b - r) / delta + 2
                              : (r - g) / delta + 4;
            hue *= 60;
        }
        parts = {std::to_string(std::lround(hue)),
                 std::to_string(std::lround(saturation * 100)) + "%",
                 std::to_string(std::lround(lightness * 100)) + "%"};
    }
    std::string out = model.function + "(";
    for (size_t i = 0; i < parts.size(); ++i)
        out += (i ? (model.commas ? ", " : " ") : "") + parts[i];
    // The alpha follows the model's separators: ", 0.502" after commas, " / 0.502" after spaces. A
    // model without an alpha leaves the argument unwritten.
    if (model.hasAlpha)
        out += (model.commas ? ", " : " / ") + number(alpha / 255.0);
    return out + ")";
}

} // namespace

// Nothing is trimmed here, so the caller passes the colour's exact extent; " red" with its blank
// isn't found.
std::optional<ColourValue> parseColour(std::string_view text) {
    if (text.starts_with('#'))
        return parseHex(text.substr(1));
    if (text.find('(') != std::string_view::npos)
        return parseFunction(text);
    return parseNamed(text);
}

std::string writeColour(const ColourValue& model, std::uint8_t red, std::uint8_t green,
                        std::uint8_t blue, std::uint8_t alpha) {
    switch (model.notation) {
    case ColourValue::Notation::Hex:
        return writeHex(model, red, green, blue, alpha);
    case ColourValue::Notation::Rgb:
    case ColourValue::Notation::Hsl:
        return writeFunction(model, red, green, blue, alpha);
    case ColourValue::Notation::Named:
        break;
    }
    const std::uint32_t rgb = (std::uint32_t(red) << 16) | (green << 8) | blue;
    // The table is walked in full, as it is ordered by name and not by value. Where names share a
    // value, the first in the table is the one written.
    for (const NamedColour& colour : namedColours())
        if (colour.rgb == rgb) {
            const std::string name(colour.name);
            return model.capitals ? upperCaseAscii(name) : name;
        }
    // A fresh value has six digits and no alpha, so the fallback is always in the long form: a
    // "red" changed to 255, 0, 1 becomes "#ff0001".
    ColourValue hex;
    hex.capitals = model.capitals;
    return writeHex(hex, red, green, blue, alpha);
}

} // namespace quillet
