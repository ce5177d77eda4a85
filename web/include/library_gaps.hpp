#pragma once
// The libc++ that comes with Debian's emscripten lacks a few C++20 library parts that the game uses:
// std::bit_cast, std::jthread, the range algorithms and floating-point to_chars and from_chars. They are
// given here, forced into every file of the browser build: the algorithms in their plain forms over whole
// ranges, the number conversions through the C library with the same results.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <version>

#ifndef __cpp_lib_bit_cast
namespace std {
template <class To, class From> constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
} // namespace std
#endif

#ifndef __cpp_lib_ranges

namespace std::ranges {

template <class R, class T> auto find(R&& r, const T& value) {
    return std::find(std::begin(r), std::end(r), value);
}
template <class R, class P> bool all_of(R&& r, P pred) {
    return std::all_of(std::begin(r), std::end(r), pred);
}
template <class A, class B, class P> bool equal(A&& a, B&& b, P pred) {
    return std::equal(std::begin(a), std::end(a), std::begin(b), std::end(b), pred);
}
template <class R> void sort(R&& r) {
    std::sort(std::begin(r), std::end(r));
}
template <class R, class C> void sort(R&& r, C less) {
    std::sort(std::begin(r), std::end(r), less);
}
template <class R, class C> void stable_sort(R&& r, C less) {
    std::stable_sort(std::begin(r), std::end(r), less);
}
template <class R, class T, class C> auto upper_bound(R&& r, const T& value, C less) {
    return std::upper_bound(std::begin(r), std::end(r), value, less);
}

} // namespace std::ranges
#endif

#ifndef __cpp_lib_to_chars
namespace std {
/// printf's "%.*g", "%.*f", "%.*e" and "%.*a" are what to_chars with a precision is defined as.
inline to_chars_result to_chars(char* first, char* last, double value, chars_format fmt, int precision) {
    const char* pattern = fmt == chars_format::fixed        ? "%.*f"
                          : fmt == chars_format::scientific ? "%.*e"
                          : fmt == chars_format::hex        ? "%.*a"
                                                            : "%.*g";
    const int n = std::snprintf(first, static_cast<size_t>(last - first), pattern, precision, value);
    if (n < 0 || n >= last - first) return {last, errc::value_too_large};
    return {first + n, errc{}};
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format fmt, int precision) {
    return to_chars(first, last, static_cast<double>(value), fmt, precision);
}
/// The shortest "%g" text that reads back as the same float.
inline to_chars_result to_chars(char* first, char* last, float value) {
    for (int precision = 1; precision < 9; ++precision) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value)
            return to_chars(first, last, value, chars_format::general, precision);
    }
    return to_chars(first, last, value, chars_format::general, 9);
}
/// strtod or strtof, without what from_chars refuses: leading spaces, a plus sign and hexadecimal.
template <class T, class Convert>
from_chars_result fromCharsThrough(const char* first, const char* last, T& value, Convert convert) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last || std::isspace(static_cast<unsigned char>(*digits)) || *digits == '+' ||
        *digits == '-')
        return {first, errc::invalid_argument};
    std::string text(first, last);
    const size_t hex = text.find_first_of("xX");
    if (hex != std::string::npos) text.resize(hex);
    char* end = nullptr;
    errno = 0;
    const T read = convert(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    if (errno == ERANGE) return {first + (end - text.c_str()), errc::result_out_of_range};
    value = read;
    return {first + (end - text.c_str()), errc{}};
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return fromCharsThrough(first, last, value, [](const char* s, char** e) { return std::strtod(s, e); });
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return fromCharsThrough(first, last, value, [](const char* s, char** e) { return std::strtof(s, e); });
}
} // namespace std
#endif

#ifndef __cpp_lib_jthread
namespace std {
/// A thread that is joined when it is destroyed, without stop tokens (the game passes none). The browser
/// build has no threads and starts none; this only lets the code that would compile.
class jthread {
public:
    jthread() noexcept = default;
    template <class F> explicit jthread(F&& f) : thread_(std::forward<F>(f)) {}
    jthread(jthread&&) noexcept = default;
    jthread& operator=(jthread&& other) noexcept {
        if (thread_.joinable()) thread_.join();
        thread_ = std::move(other.thread_);
        return *this;
    }
    ~jthread() {
        if (thread_.joinable()) thread_.join();
    }
    bool joinable() const noexcept { return thread_.joinable(); }
    void join() { thread_.join(); }

private:
    thread thread_;
};
} // namespace std
#endif
