#pragma once

#include <QByteArray>

#include <nlohmann/json.hpp>

#include <optional>

namespace brevola {

// Reads JSON that comes from outside (a server's answer, a file on disk). Nesting deeper
// than any of our formats needs is refused like invalid JSON, so a hostile text cannot
// make us build an enormous tree.
// Throws a std::exception for text that is not JSON or is nested too deeply.
nlohmann::json readJson(const QByteArray& text);
std::optional<nlohmann::json> tryReadJson(const QByteArray& text);

} // namespace brevola
