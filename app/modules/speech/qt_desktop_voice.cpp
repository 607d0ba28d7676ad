/*
 * Wraps a Qt text-to-speech engine. say() cuts off any current speech and speaks at the given
 * volume, and speakLanguage() picks the first offered locale of a language. Engine state changes
 * go to an optional listener as speaking, failed or ready.
 */
#include "modules/speech/qt_desktop_voice.h"

#include <algorithm>

namespace brevola {

QtDesktopVoice::QtDesktopVoice(const QString& engine) : speech_(engine) {
    QObject::connect(&speech_, &QTextToSpeech::stateChanged, &speech_,
                     [this](QTextToSpeech::State state) { follow(state); });
}

void QtDesktopVoice::say(const QString& text, double volume) {
    // Stopped first, so new text replaces what is being said instead of waiting behind it.
    speech_.stop();
    speech_.setVolume(volume);
    speech_.say(text);
}

void QtDesktopVoice::speakLanguage(QLocale::Language language) {
    const QList<QLocale> locales = speech_.availableLocales();
    const auto spoken =
        std::find_if(locales.begin(), locales.end(),
                     [language](const QLocale& locale) { return locale.language() == language; });
    // A language with no offered locale leaves the current locale as it was.
    if (spoken != locales.end())
        speech_.setLocale(*spoken);
}

void QtDesktopVoice::setListener(std::function<void(VoiceState state, QString failure)> listener) {
    listener_ = std::move(listener);
}

void QtDesktopVoice::follow(QTextToSpeech::State state) {
    if (!listener_)
        return;
    switch (state) {
    case QTextToSpeech::Speaking:
        listener_(VoiceState::speaking, {});
        break;
    case QTextToSpeech::Error:
        listener_(VoiceState::failed, speech_.errorString());
        break;
    default: // ready, or paused, which this program never asks for
        listener_(VoiceState::ready, {});
        break;
    }
}

} // namespace brevola
