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

} // namespace brevola
