#pragma once

#include <QCoroTask>

#include <exception>
#include <optional>

namespace brevola::test {

// QCoro::waitFor never returns when the task throws (QCoro 0.8 loses the exception),
// so tests wait through this instead: it runs the event loop until the task ends and
// rethrows what the task threw.
namespace detail {

template <typename T> struct Outcome {
    std::optional<T> value;
    std::exception_ptr error;
};

template <typename T> QCoro::Task<Outcome<T>> capture(QCoro::Task<T> task) {
    Outcome<T> outcome;
    try {
        outcome.value.emplace(co_await task);
    } catch (...) {
        outcome.error = std::current_exception();
    }
    co_return outcome;
}

inline QCoro::Task<Outcome<bool>> captureVoid(QCoro::Task<void> task) {
    Outcome<bool> outcome;
    try {
        co_await task;
    } catch (...) {
        outcome.error = std::current_exception();
    }
    co_return outcome;
}

} // namespace detail

template <typename T> T waitFor(QCoro::Task<T>&& task) {
    if constexpr (std::is_void_v<T>) {
        auto outcome = QCoro::waitFor(detail::captureVoid(std::move(task)));
        if (outcome.error)
            std::rethrow_exception(outcome.error);
    } else {
        auto outcome = QCoro::waitFor(detail::capture<T>(std::move(task)));
        if (outcome.error)
            std::rethrow_exception(outcome.error);
        return std::move(*outcome.value);
    }
}

} // namespace brevola::test
