#pragma once

#include <optional>

namespace brevola {

// A replacement for a field that may hold "none": keep the current value (the default),
// clear it, or set a new value. Lets copyWith tell "not given" from "given as none".
template <typename T> class Replace {
public:
    Replace() = default;
    Replace(T value) : action_(Action::Set), value_(std::move(value)) {}
    Replace(std::optional<T> value)
        : action_(value ? Action::Set : Action::Clear), value_(std::move(value)) {}
    static Replace none() {
        Replace clear;
        clear.action_ = Action::Clear;
        return clear;
    }

    std::optional<T> applyTo(const std::optional<T>& current) const {
        return action_ == Action::Keep ? current : value_;
    }
    bool keeps() const { return action_ == Action::Keep; }

private:
    enum class Action { Keep, Clear, Set };
    Action action_ = Action::Keep;
    std::optional<T> value_;
};

// What copyWith takes for a field of type T: a plain field is replaced when a value is
// given, a field that may hold none through Replace.
template <typename T> struct Replacement { using type = std::optional<T>; };
template <typename T> struct Replacement<std::optional<T>> { using type = Replace<T>; };
template <typename T> using ReplacementFor = typename Replacement<T>::type;

template <typename T> T replaced(const T& current, const std::optional<T>& change) {
    return change ? *change : current;
}
template <typename T>
std::optional<T> replaced(const std::optional<T>& current, const Replace<T>& change) {
    return change.applyTo(current);
}

template <typename T> bool isGiven(const std::optional<T>& change) {
    return change.has_value();
}
template <typename T> bool isGiven(const Replace<T>& change) {
    return !change.keeps();
}

} // namespace brevola
