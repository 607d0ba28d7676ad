#pragma once

#include <QString>

#include <exception>
#include <optional>
#include <string>

namespace brevola {

// A failed exchange with the API server or a model server, named by a short code (see
// l10n/error_codes.h) and, for some codes, a detail the message names: the model, the
// server's own words, the HTTP status.
class ApiException : public std::exception {
public:
    explicit ApiException(QString code, std::optional<QString> detail = std::nullopt)
        : code_(std::move(code)), detail_(std::move(detail)), text_(toString().toStdString()) {}

    const QString& code() const { return code_; }
    const std::optional<QString>& detail() const { return detail_; }
    // "ApiException(code: RATE_LIMIT)"
    QString toString() const { return QStringLiteral("ApiException(code: %1)").arg(code_); }
    const char* what() const noexcept override { return text_.c_str(); }

private:
    QString code_;
    std::optional<QString> detail_;
    std::string text_;
};

} // namespace brevola
