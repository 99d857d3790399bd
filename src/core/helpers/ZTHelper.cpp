#include "core/helpers/ZTHelper.h"

#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/cameras/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"

namespace kvl {

namespace {

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// The device culture as an ICU locale. Latin digits and the Gregorian calendar whatever the culture
// prefers: the game's fonts carry no other digits, and save dates are Gregorian.
icu::Locale DeviceLocale() {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(Application::cultureName(), status);
    if (U_FAILURE(status) || locale.isBogus()) locale = icu::Locale::getRoot();
    status = U_ZERO_ERROR;
    locale.setKeywordValue("numbers", "latn", status);
    status = U_ZERO_ERROR;
    locale.setKeywordValue("calendar", "gregorian", status);
    return locale;
}

struct NumberSymbols {
    std::string decimal = ".";
    std::string group = ",";
    std::string minus = "-";
};

// Built again only when the device culture changes: number texts are written every frame in some screens.
struct CultureFormats {
    bool ready = false;
    std::string culture;
    NumberSymbols symbols;
    std::unique_ptr<icu::DecimalFormat> valueFormat;  // "#,##0"
};

CultureFormats& Formats() {
    static CultureFormats formats;
    const std::string& culture = Application::cultureName();
    if (formats.ready && formats.culture == culture) return formats;
    formats = CultureFormats{};
    formats.ready = true;
    formats.culture = culture;
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(DeviceLocale(), status);
    if (U_FAILURE(status)) return formats;
    formats.symbols.decimal = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    formats.symbols.group = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
    formats.symbols.minus = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol));
    auto valueFormat = std::make_unique<icu::DecimalFormat>(icu::UnicodeString("#,##0"), symbols, status);
    if (U_SUCCESS(status)) formats.valueFormat = std::move(valueFormat);
    return formats;
}

// Sign, integer digits grouped by three when asked, then the fraction digits when there are any.
std::string Layout(bool negative, const std::string& integerDigits, const std::string& fractionDigits, bool grouped,
                   const NumberSymbols& symbols) {
    std::string out = negative ? symbols.minus : "";
    for (std::size_t i = 0; i < integerDigits.size(); ++i) {
        if (grouped && i > 0 && (integerDigits.size() - i) % 3 == 0) out += symbols.group;
        out += integerDigits[i];
    }
    if (!fractionDigits.empty()) out += symbols.decimal + fractionDigits;
    return out;
}

// |value| rounded to the given decimals, halves away from zero. The rounding reads the exact binary value
// (1074 places hold every double's whole expansion), so 1.005, stored just below, stays 1.00.
void FixedDigits(double magnitude, int decimals, std::string& integerDigits, std::string& fractionDigits) {
    char buffer[1500];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, 1074);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    std::size_t point = text.find('.');
    std::string kept(text.substr(0, point));
    kept += text.substr(point + 1, static_cast<std::size_t>(decimals));
    if (text[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
        if (i == 0) {
            kept.insert(kept.begin(), '1');
        } else {
            ++kept[i - 1];
        }
    }
    integerDigits = kept.substr(0, kept.size() - static_cast<std::size_t>(decimals));
    fractionDigits = kept.substr(kept.size() - static_cast<std::size_t>(decimals));
}

// The shortest text that reads back as the same value. Plain notation unless the point would sit more than
// max(digits, precision) places right of the first digit (precision 15 for a double, 7 for a float) or more
// than 3 places left of it; "1E+15" and "1E-05" then.
template <typename Floating>
std::string ShortestText(Floating magnitude, bool negative, const NumberSymbols& symbols) {
    constexpr int precision = sizeof(Floating) == sizeof(float) ? 7 : 15;
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    std::size_t e = text.find('e');
    std::string digits(text.substr(0, e));
    if (digits.size() > 1) digits.erase(1, 1);  // the point after the first digit
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    const int scale = exponent + 1;  // digits before the point
    if (scale <= std::max(static_cast<int>(digits.size()), precision) && scale >= -3) {
        if (scale > 0) {
            const std::size_t integerLength = static_cast<std::size_t>(scale);
            if (digits.size() < integerLength) digits.append(integerLength - digits.size(), '0');
            return Layout(negative, digits.substr(0, integerLength), digits.substr(integerLength), false, symbols);
        }
        return Layout(negative, "0", std::string(static_cast<std::size_t>(-scale), '0') + digits, false, symbols);
    }
    std::string out = Layout(negative, digits.substr(0, 1), digits.substr(1), false, symbols);
    std::string exponentDigits = std::to_string(std::abs(exponent));
    if (exponentDigits.size() < 2) exponentDigits.insert(0, "0");
    return out + "E" + (exponent < 0 ? symbols.minus : "+") + exponentDigits;
}

// One value under a format specifier: empty or "G", "D" (integers only), "F" and "N", each letter in either
// case and with up to two precision digits. False for any other specifier.
bool FormatOne(const ZTHelper::FormatArg& arg, std::string_view specifier, const NumberSymbols& symbols,
               std::string& out) {
    if (const auto* text = std::get_if<std::string>(&arg.value())) {
        out = *text;  // a text has no format of its own
        return true;
    }
    char kind = 'G';
    int precision = -1;
    if (!specifier.empty()) {
        kind = static_cast<char>(std::toupper(static_cast<unsigned char>(specifier[0])));
        std::string_view digits = specifier.substr(1);
        if (digits.size() > 2) return false;
        for (char c : digits) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
            precision = (precision < 0 ? 0 : precision * 10) + (c - '0');
        }
        if (kind != 'G' && kind != 'D' && kind != 'F' && kind != 'N') return false;
        if (kind == 'G' && precision >= 0) return false;
    }
    const int decimals = precision < 0 ? 2 : precision;

    if (const auto* integer = std::get_if<std::int64_t>(&arg.value())) {
        const bool negative = *integer < 0;
        const std::uint64_t magnitude =
            negative ? std::uint64_t{0} - static_cast<std::uint64_t>(*integer) : static_cast<std::uint64_t>(*integer);
        std::string digits = std::to_string(magnitude);
        switch (kind) {
            case 'D':
                if (precision > 0 && digits.size() < static_cast<std::size_t>(precision))
                    digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
                out = Layout(negative, digits, "", false, symbols);
                return true;
            case 'F':
            case 'N':
                out = Layout(negative, digits, std::string(static_cast<std::size_t>(decimals), '0'), kind == 'N',
                             symbols);
                return true;
            default:
                out = Layout(negative, digits, "", false, symbols);
                return true;
        }
    }

    const auto* single = std::get_if<float>(&arg.value());
    const double value = single ? static_cast<double>(*single) : std::get<double>(arg.value());
    if (kind == 'D') return false;
    const bool negative = std::signbit(value);
    if (std::isnan(value)) {
        out = "NaN";
    } else if (std::isinf(value)) {
        out = (negative ? symbols.minus : std::string()) + "\u221E";
    } else if (kind == 'G') {
        out = single ? ShortestText(std::fabs(*single), negative, symbols)
                     : ShortestText(std::fabs(value), negative, symbols);
    } else {
        std::string integerDigits;
        std::string fractionDigits;
        FixedDigits(std::fabs(value), decimals, integerDigits, fractionDigits);
        out = Layout(negative, integerDigits, fractionDigits, kind == 'N', symbols);
    }
    return true;
}

std::size_t CodePoints(const std::string& text) {
    std::size_t count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Composite formatting: "{index[,alignment][:specifier]}" items, "{{" and "}}" for braces. False when the
// format is malformed or does not fit the values.
bool TryFormat(std::string_view format, std::span<const ZTHelper::FormatArg> values, std::string& out) {
    constexpr std::size_t limit = 1'000'000;
    const NumberSymbols& symbols = Formats().symbols;
    const std::size_t n = format.size();
    std::size_t i = 0;
    auto skipSpaces = [&] {
        while (i < n && format[i] == ' ') ++i;
    };
    while (i < n) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return false;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        if (i >= n || !IsDigit(format[i])) return false;
        std::size_t index = 0;
        while (i < n && IsDigit(format[i])) {
            index = index * 10 + static_cast<std::size_t>(format[i++] - '0');
            if (index >= limit) return false;
        }
        skipSpaces();
        std::size_t width = 0;
        bool leftAligned = false;
        if (i < n && format[i] == ',') {
            ++i;
            skipSpaces();
            if (i < n && format[i] == '-') {
                leftAligned = true;
                ++i;
            }
            if (i >= n || !IsDigit(format[i])) return false;
            while (i < n && IsDigit(format[i])) {
                width = width * 10 + static_cast<std::size_t>(format[i++] - '0');
                if (width >= limit) return false;
            }
            skipSpaces();
        }
        std::string_view specifier;
        if (i < n && format[i] == ':') {
            const std::size_t start = ++i;
            while (i < n && format[i] != '}') {
                if (format[i] == '{') return false;
                ++i;
            }
            specifier = format.substr(start, i - start);
        }
        if (i >= n || format[i] != '}') return false;
        ++i;
        if (index >= values.size()) return false;
        std::string text;
        if (!FormatOne(values[index], specifier, symbols, text)) return false;
        const std::size_t length = CodePoints(text);
        const std::string padding(width > length ? width - length : 0, ' ');
        out += leftAligned ? text + padding : padding + text;
    }
    return true;
}

// A two-digit year pattern letter run ("yy") becomes "yyyy"; quoted literals are left alone.
void WidenYear(icu::UnicodeString& pattern) {
    icu::UnicodeString out;
    bool quoted = false;
    for (int32_t i = 0; i < pattern.length();) {
        const char16_t c = pattern.charAt(i);
        if (c == u'\'') quoted = !quoted;
        if (c == u'y' && !quoted) {
            int32_t end = i;
            while (end < pattern.length() && pattern.charAt(end) == u'y') ++end;
            const int32_t count = end - i == 2 ? 4 : end - i;
            for (int32_t k = 0; k < count; ++k) out.append(u'y');
            i = end;
            continue;
        }
        out.append(c);
        ++i;
    }
    pattern = out;
}

// The date's own local fields in the device culture's short date or short time pattern: the local ticks are
// formatted as if they were UTC, so the machine's zone and the date's offset change nothing.
std::string FormatDate(const DateTime& date, bool timeOfDay) {
    const icu::Locale locale = DeviceLocale();
    std::unique_ptr<icu::DateFormat> style(timeOfDay
                                               ? icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, locale)
                                               : icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    auto* simple = dynamic_cast<icu::SimpleDateFormat*>(style.get());
    if (simple) {
        icu::UnicodeString pattern;
        simple->toPattern(pattern);
        if (!timeOfDay) WidenYear(pattern);
        UErrorCode status = U_ZERO_ERROR;
        icu::SimpleDateFormat format(pattern, locale, status);
        auto calendar = std::make_unique<icu::GregorianCalendar>(icu::TimeZone::getGMT()->clone(), locale, status);
        if (U_SUCCESS(status)) {
            calendar->setGregorianChange(U_DATE_MIN, status);  // proleptic Gregorian, as DateTime counts
            format.adoptCalendar(calendar.release());
            const std::int64_t localTicks = date.ticks - DateTime::UnixEpochTicks;
            std::int64_t milliseconds = localTicks / DateTime::TicksPerMillisecond;
            if (localTicks % DateTime::TicksPerMillisecond < 0) --milliseconds;
            icu::UnicodeString text;
            format.format(static_cast<UDate>(milliseconds), text);
            // A plain space before "PM", as short times are commonly written; newer ICU data has a narrow
            // no-break space there, which text matching and simple fonts trip over.
            text.findAndReplace(icu::UnicodeString(static_cast<UChar32>(0x202F)), icu::UnicodeString(u' '));
            return ToUtf8(text);
        }
    }
    char buffer[16];
    if (timeOfDay) {
        std::snprintf(buffer, sizeof buffer, "%02d:%02d", date.hour(), date.minute());
    } else {
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date.year(), date.month(), date.day());
    }
    return buffer;
}

}  // namespace

std::string ZTHelper::GetApplicationLanguage() {
    try {
        switch (Application::systemLanguage()) {
            case SystemLanguage::Italian:
                return "it";
            case SystemLanguage::French:
                return "fr";
            case SystemLanguage::German:
                return "de";
            case SystemLanguage::Spanish:
                return "es";
            case SystemLanguage::Russian:
                return "ru";
            case SystemLanguage::Indonesian:
                return "id";
            case SystemLanguage::Portuguese:
                return "pt";
            default:
                break;
        }
        return IsFilipinoLanguage() ? "ph" : "en";
    } catch (...) {
        return "en";
    }
}

bool ZTHelper::IsFilipinoLanguage() {
    const std::string& culture = Application::cultureName();
    std::string language = culture.substr(0, culture.find_first_of("-_"));
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return language == "fil" || language == "tl";
}

std::string ZTHelper::GetCurrentLanguage() {
    return ZTContext::CurrentCulture.empty() ? GetApplicationLanguage() : ZTContext::CurrentCulture;
}

int ZTHelper::ToInt(float value) { return Mathf::RoundToIntHalfAwayFromZero(value); }

int ZTHelper::ToInt(double value) { return static_cast<int>(std::round(value)); }

std::string ZTHelper::FormatValue(int value) {
    CultureFormats& formats = Formats();
    if (formats.valueFormat) {
        icu::UnicodeString text;
        formats.valueFormat->format(static_cast<int32_t>(value), text);
        return ToUtf8(text);
    }
    const bool negative = value < 0;
    const std::uint64_t magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(std::int64_t{value})
                                             : static_cast<std::uint64_t>(value);
    return Layout(negative, std::to_string(magnitude), "", true, formats.symbols);
}

std::string ZTHelper::FormatCost(int value, bool addSymbol) {
    (void)addSymbol;
    return FormatValue(value);
}

float ZTHelper::RoundValueUp(float value, float step) {
    // A step of 0 has no multiples (the modulo would give NaN); the value is left as it is.
    if (step == 0.0f) return value;
    const float raised = step - 1.0f + value;
    return raised - std::fmod(raised, step);
}

int ZTHelper::RoundValueUp(int value, int step) {
    // A step of 0 has no multiples; the value is left as it is rather than dividing by zero.
    if (step == 0) return value;
    return step * ((value + step - 1) / step);
}

int ZTHelper::GetStandardPrice(int basePrice, float perLevel, int level, int roundTo) {
    float price = Mathf::Pow(static_cast<float>(level), perLevel) * static_cast<float>(basePrice);
    // Guard: a step of 0 or less has no multiples (the modulo would give NaN); the price keeps its fraction
    // and is only rounded, so no price is ever NaN.
    if (roundTo > 0 && price > static_cast<float>(roundTo)) {
        price = price - std::fmod(price, static_cast<float>(roundTo));
    }
    return Mathf::RoundToInt(price);
}

void ZTHelper::ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string ZTHelper::FormatString(std::string_view format, std::initializer_list<FormatArg> values) {
    return FormatString(format, std::span<const FormatArg>(values.begin(), values.size()));
}

std::string ZTHelper::FormatString(std::string_view format, std::span<const FormatArg> values) {
    std::string out;
    if (!TryFormat(format, values, out)) return std::string(format);
    return out;
}

Color ZTHelper::GetColor(float r, float g, float b) { return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

std::string ZTHelper::DateToShortDateString(const DateTime& date) { return FormatDate(date, false); }

std::string ZTHelper::DateToShortTimeString(const DateTime& date) { return FormatDate(date, true); }

Vector3 ZTHelper::RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles) {
    Vector3 direction = point - pivot;
    direction = Quaternion::Euler(angles) * direction;
    return direction + pivot;
}

bool ZTHelper::IsVisibleOnScreen(Vector3 screenPoint) {
    return screenPoint.z > 0.0f && screenPoint.x > 0.0f && screenPoint.x < static_cast<float>(Screen::width()) &&
           screenPoint.y > 0.0f && screenPoint.y < static_cast<float>(Screen::height());
}

GameObject& ZTHelper::Instantiate(const GameObject& templateObject) { return ::kvl::Instantiate(templateObject); }

void ZTHelper::CleanupMemory() {
    try {
        Resources::UnloadUnusedAssets();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("== ERROR UNLOADING ASSETS: ") + e.what());
    }
    // The caches of the game (animation overrides and the like) are cleared here, each on its own.
    for (auto cleanup : MemoryCleanups()) {
        try {
            cleanup();
        } catch (const std::exception& e) {
            LogHelper::LogDebug(std::string("== ERROR CLEANING UP MEMORY: ") + e.what());
        }
    }
}

std::vector<void (*)()>& ZTHelper::MemoryCleanups() {
    static std::vector<void (*)()> cleanups;
    return cleanups;
}

bool ZTHelper::AddMemoryCleanup(void (*cleanup)()) {
    MemoryCleanups().push_back(cleanup);
    return true;
}

}  // namespace kvl
