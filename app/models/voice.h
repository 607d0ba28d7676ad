#pragma once

#include "models/enum_table.h"

#include <array>

namespace brevola {

// The speech voices. The identifier is what the API server receives, what the speech
// cache's keys and file names hold, and what the settings table stores. The system voice
// is the desktop's own speech engine: it never reaches the server or the cache.
enum class TTSVoice { whisper, calm, confident, warm, system };

struct TTSVoiceRow {
    TTSVoice value;
    const char* identifier;
    const char* label;
    const char* description;
};

inline constexpr std::array<TTSVoiceRow, 5> kTTSVoiceRows{{
    {TTSVoice::whisper, "whisper", "Whisper", "Soft, ASMR-style"},
    {TTSVoice::calm, "calm", "Calm", "Soothing, meditation-style"},
    {TTSVoice::confident, "confident", "Confident", "Assertive, coaching-style"},
    {TTSVoice::warm, "warm", "Warm", "Friendly, encouraging"},
    {TTSVoice::system, "system", "System voice", "Speaks on this computer, works offline"},
}};

inline QString identifier(TTSVoice value) {
    return detail::textOf(kTTSVoiceRows, value, &TTSVoiceRow::identifier);
}
inline QString label(TTSVoice value) {
    return detail::textOf(kTTSVoiceRows, value, &TTSVoiceRow::label);
}
inline QString description(TTSVoice value) {
    return detail::textOf(kTTSVoiceRows, value, &TTSVoiceRow::description);
}
// The voice with exactly this identifier; any other text gives the whisper voice.
inline TTSVoice ttsVoiceFromId(const QString& text) {
    return detail::findByText(kTTSVoiceRows, &TTSVoiceRow::identifier, text)
        .value_or(TTSVoice::whisper);
}

} // namespace brevola
