/*
 * Parses JSON from outside through nlohmann's parser callback, which stops at any object or array
 * opening deeper than kMaxDepth. tryReadJson turns every failure into an empty optional.
 */
#include "services/network/json_body.h"

#include <stdexcept>

namespace brevola {

namespace {

constexpr int kMaxDepth = 32;

} // namespace

nlohmann::json readJson(const QByteArray& text) {
    // The callback sees each event with its depth and returns true so that every value is kept.
    const auto limitDepth = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        if (depth > kMaxDepth && (event == nlohmann::json::parse_event_t::object_start ||
                                  event == nlohmann::json::parse_event_t::array_start))
            throw std::runtime_error("the JSON is nested too deeply");
        return true;
    };
    return nlohmann::json::parse(text.begin(), text.end(), limitDepth);
}

std::optional<nlohmann::json> tryReadJson(const QByteArray& text) {
    try {
        return readJson(text);
    } catch (const std::exception&) {
        // Plain syntax errors also end here.
        return std::nullopt;
    }
}

} // namespace brevola
