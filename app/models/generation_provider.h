#pragma once

#include "models/enum_table.h"

#include <QString>

#include <array>

namespace brevola {

// Who writes generated affirmations: the application's own API server, or a model server
// of the user's choosing that speaks the common chat-completions dialect.
enum class GenerationProviderKind { hosted, ownServer };

struct GenerationProviderRow {
    GenerationProviderKind value;
    const char* identifier;
    const char* label;
};

inline constexpr std::array<GenerationProviderRow, 2> kGenerationProviderRows{{
    {GenerationProviderKind::hosted, "hosted", "Brevola service"},
    {GenerationProviderKind::ownServer, "own_server", "Your own model server"},
}};

inline QString identifier(GenerationProviderKind value) {
    return detail::textOf(kGenerationProviderRows, value, &GenerationProviderRow::identifier);
}
inline QString label(GenerationProviderKind value) {
    return detail::textOf(kGenerationProviderRows, value, &GenerationProviderRow::label);
}
// Any text but a known identifier gives the hosted service.
inline GenerationProviderKind generationProviderFromId(const QString& text) {
    return detail::findByText(kGenerationProviderRows, &GenerationProviderRow::identifier, text)
        .value_or(GenerationProviderKind::hosted);
}

// The provider choice as the settings keep it. The API key is not here: it lives in the
// desktop's secret store (or only in memory), never in the settings table.
struct GenerationProvider {
    GenerationProviderKind kind = GenerationProviderKind::hosted;
    // The model server's address, e.g. http://localhost:11434 or https://host/v1.
    QString baseUrl;
    // The model name the server knows, e.g. llama3.2.
    QString model;

    bool operator==(const GenerationProvider&) const = default;
};

} // namespace brevola
