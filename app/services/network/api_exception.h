#pragma once

#include <QString>

#include <exception>
#include <string>

namespace brevola {

// A failed exchange with the API server, named by a short code (see l10n/error_codes.h).
class ApiException : public std::exception {
public:
    explicit ApiException(QString code) : code_(std::move(code)), text_(toString().toStdString()) {}

    const QString& code() const { return code_; }
    // "ApiException(code: RATE_LIMIT)"
    QString toString() const { return QStringLiteral("ApiException(code: %1)").arg(code_); }
    const char* what() const noexcept override { return text_.c_str(); }

private:
    QString code_;
    std::string text_;
};

} // namespace brevola
