<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="navDashboard">
        <source>Dashboard</source>
        <translation>Übersicht</translation>
    </message>
    <message id="navAffirmations">
        <source>Affirmations</source>
        <translation>Affirmationen</translation>
    </message>
    <message id="navHistory">
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="statusActive">
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message id="statusPaused">
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message id="statusActiveDescription">
        <source>Status: Active. Affirmations are being displayed.</source>
        <translation>Status: Aktiv. Affirmationen werden angezeigt.</translation>
    </message>
    <message id="statusPausedDescription">
        <source>Status: Paused. Affirmations are not being displayed.</source>
        <translation>Status: Pausiert. Affirmationen werden nicht angezeigt.</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message id="pauseFor15Minutes">
        <source>Pause for 15 minutes</source>
        <translation>15 Minuten pausieren</translation>
    </message>
    <message id="pauseFor1Hour">
        <source>Pause for 1 hour</source>
        <translation>1 Stunde pausieren</translation>
    </message>
    <message id="pauseUntilTomorrow">
        <source>Pause until tomorrow</source>
        <translation>Bis morgen pausieren</translation>
    </message>
    <message id="pauseIndefinitely">
        <source>Pause indefinitely</source>
        <translation>Unbegrenzt pausieren</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message id="resumeAffirmations">
        <source>Resume affirmations</source>
        <translation>Affirmationen fortsetzen</translation>
    </message>
    <message id="addAffirmation">
        <source>Add Affirmation</source>
        <translation>Affirmation hinzufügen</translation>
    </message>
    <message id="enterAffirmation">
        <source>Enter your affirmation...</source>
        <translation>Ihre Affirmation eingeben...</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="continueButton">
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message id="getStarted">
        <source>Get Started</source>
        <translation>Loslegen</translation>
    </message>
    <message id="onboardingWelcome">
        <source>Welcome to Brevola</source>
        <translation>Willkommen bei Brevola</translation>
    </message>
    <message id="onboardingDescription">
        <source>Brevola helps you maintain the identity you&apos;re building through subtle, professional affirmations.</source>
        <translation>Brevola unterstützt Sie mit dezenten, professionellen Affirmationen dabei, die Identität zu festigen, die Sie sich aufbauen.</translation>
    </message>
    <message id="onboardingQuote">
        <source>&quot;The world constantly tells you who you are.
Brevola helps you become who you choose to be.&quot;</source>
        <translation>&quot;Die Welt sagt Ihnen ständig, wer Sie sind.
Brevola hilft Ihnen, der Mensch zu werden, für den Sie sich entscheiden.&quot;</translation>
    </message>
    <message id="onboardingSelectFocusAreas">
        <source>Select Your Focus Areas</source>
        <translation>Wählen Sie Ihre Schwerpunkte</translation>
    </message>
    <message id="onboardingSelectFocusAreasDescription">
        <source>Choose the areas you want to focus on. Select at least one.</source>
        <translation>Wählen Sie die Bereiche, auf die Sie sich konzentrieren möchten. Mindestens einer ist erforderlich.</translation>
    </message>
    <message id="selectFocusArea">
        <source>Please select at least one focus area</source>
        <translation>Bitte wählen Sie mindestens einen Schwerpunkt aus</translation>
    </message>
    <message id="onboardingCreating">
        <source>Creating your affirmations...</source>
        <translation>Ihre Affirmationen werden erstellt...</translation>
    </message>
    <message id="onboardingPersonalising">
        <source>Using AI to personalise affirmations for you</source>
        <translation>Ihre Affirmationen werden mit KI personalisiert</translation>
    </message>
    <message id="onboardingAllSet">
        <source>You&apos;re All Set!</source>
        <translation>Alles bereit!</translation>
    </message>
    <message id="onboardingReady">
        <source>Your personalised affirmations are ready!
You can customise everything in Settings.</source>
        <translation>Ihre persönlichen Affirmationen sind fertig!
Sie können alles in den Einstellungen anpassen.</translation>
    </message>
    <message id="onboardingReadyError">
        <source>We&apos;ve set up default affirmations for now.
You can generate personalised ones in Settings.</source>
        <translation>Vorerst haben wir Standard-Affirmationen eingerichtet.
Persönliche Affirmationen können Sie in den Einstellungen erstellen.</translation>
    </message>
    <message id="settingsDisplay">
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message id="settingsPosition">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="settingsPositionDescription">
        <source>Where affirmations appear on screen</source>
        <translation>Wo Affirmationen auf dem Bildschirm erscheinen</translation>
    </message>
    <message id="settingsDuration">
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message id="settingsDurationMs">
        <source>%1ms</source>
        <translation>%1ms</translation>
    </message>
    <message id="settingsFontSize">
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message id="settingsFontSizePt">
        <source>%1pt</source>
        <translation>%1pt</translation>
    </message>
    <message id="settingsPreviewFlash">
        <source>Preview Flash</source>
        <translation>Vorschau anzeigen</translation>
    </message>
    <message id="settingsSchedule">
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message id="settingsActiveHours">
        <source>Active Hours</source>
        <translation>Aktive Zeiten</translation>
    </message>
    <message id="settingsActiveDays">
        <source>Active Days</source>
        <translation>Aktive Tage</translation>
    </message>
    <message id="settingsActiveDaysEveryDay">
        <source>Every day</source>
        <translation>Täglich</translation>
    </message>
    <message id="settingsActiveDaysWeekdays">
        <source>Weekdays</source>
        <translation>Werktags</translation>
    </message>
    <message id="settingsActiveDaysWeekends">
        <source>Weekends</source>
        <translation>Am Wochenende</translation>
    </message>
    <message id="settingsActiveDaysCount">
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message id="settingsIntensity">
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message id="dayMon">
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message id="dayTue">
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message id="dayWed">
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message id="dayThu">
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message id="dayFri">
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message id="daySat">
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message id="daySun">
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message id="settingsBehaviour">
        <source>Behaviour</source>
        <translation>Verhalten</translation>
    </message>
    <message id="settingsStartAtLogin">
        <source>Start at login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message id="settingsStartAtLoginDescription">
        <source>Launch Brevola when you log in to your computer</source>
        <translation>Brevola starten, wenn Sie sich am Computer anmelden</translation>
    </message>
    <message id="settingsAutoPause">
        <source>Auto-pause during screen sharing</source>
        <translation>Bei Bildschirmfreigabe automatisch pausieren</translation>
    </message>
    <message id="settingsAutoPauseDescription">
        <source>Hide affirmations when screen is being recorded or shared</source>
        <translation>Affirmationen ausblenden, während der Bildschirm aufgezeichnet oder geteilt wird</translation>
    </message>
    <message id="settingsPerspective">
        <source>Affirmation perspective</source>
        <translation>Perspektive der Affirmationen</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message id="settingsLight">
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message id="settingsDark">
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message id="settingsLightTheme">
        <source>Light theme</source>
        <translation>Helles Design</translation>
    </message>
    <message id="settingsDarkTheme">
        <source>Dark theme</source>
        <translation>Dunkles Design</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="settingsLanguageDescription">
        <source>Choose your preferred language</source>
        <translation>Bevorzugte Sprache auswählen</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message id="languageGerman">
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message id="languageSpanish">
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message id="languageFrench">
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message id="languageJapanese">
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message id="languagePortuguese">
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message id="languageRussian">
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message id="languageChinese">
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>Über Brevola</translation>
    </message>
    <message id="settingsVersion">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="settingsPrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message id="settingsPrivacyDescription">
        <source>How we handle your data</source>
        <translation>Wie wir mit Ihren Daten umgehen</translation>
    </message>
    <message id="settingsMadeBy">
        <source>Made with care by Tarnwick Apps</source>
        <translation>Mit Sorgfalt entwickelt von Tarnwick Apps</translation>
    </message>
    <message id="settingsQuote">
        <source>&quot;The world constantly tells you who you are.
This app reinforces who you choose to become.&quot;</source>
        <translation>&quot;Die Welt sagt Ihnen ständig, wer Sie sind.
Diese App stärkt den Menschen, der Sie werden wollen.&quot;</translation>
    </message>
    <message id="settingsAIAffirmations">
        <source>AI Affirmations</source>
        <translation>KI-Affirmationen</translation>
    </message>
    <message id="settingsFocusAreas">
        <source>Focus Areas</source>
        <translation>Schwerpunkte</translation>
    </message>
    <message id="settingsHelpPersonalise">
        <source>Help us personalise your affirmations</source>
        <translation>Helfen Sie uns, Ihre Affirmationen zu personalisieren</translation>
    </message>
    <message id="settingsAboutYou">
        <source>About You</source>
        <translation>Über Sie</translation>
    </message>
    <message id="settingsAboutYouPlaceholder">
        <source>E.g., I&apos;m a software engineer building a startup...</source>
        <translation>z. B. Ich entwickle Software und baue ein Start-up auf...</translation>
    </message>
    <message id="settingsGenerateNew">
        <source>Generate New Affirmations</source>
        <translation>Neue Affirmationen erstellen</translation>
    </message>
    <message id="settingsGenerateDescription">
        <source>This will add new AI-generated affirmations based on your settings.</source>
        <translation>Dadurch werden neue, KI-generierte Affirmationen auf Basis Ihrer Einstellungen hinzugefügt.</translation>
    </message>
    <message id="settingsGenerating">
        <source>Generating...</source>
        <translation>Wird erstellt...</translation>
    </message>
    <message id="settingsGeneratedBy">
        <source>Generated by</source>
        <translation>Erstellt von</translation>
    </message>
    <message id="settingsProviderHosted">
        <source>Brevola service</source>
        <translation>Brevola-Dienst</translation>
    </message>
    <message id="settingsProviderOwnServer">
        <source>Your own model server</source>
        <translation>Ihr eigener Modellserver</translation>
    </message>
    <message id="settingsOwnServerDescription">
        <source>Any server that speaks the OpenAI-compatible chat completions dialect, such as llama.cpp, Ollama or vLLM, on this computer or elsewhere.</source>
        <translation>Jeder Server, der den OpenAI-kompatiblen Chat-Completions-Dialekt spricht, etwa llama.cpp, Ollama oder vLLM, auf diesem Computer oder anderswo.</translation>
    </message>
    <message id="settingsServerAddress">
        <source>Server address</source>
        <translation>Serveradresse</translation>
    </message>
    <message id="settingsServerAddressPlaceholder">
        <source>E.g., http://localhost:11434</source>
        <translation>z. B. http://localhost:11434</translation>
    </message>
    <message id="settingsModelName">
        <source>Model name</source>
        <translation>Modellname</translation>
    </message>
    <message id="settingsModelNamePlaceholder">
        <source>E.g., llama3.2</source>
        <translation>z. B. llama3.2</translation>
    </message>
    <message id="settingsApiKey">
        <source>API key (optional)</source>
        <translation>API-Schlüssel (optional)</translation>
    </message>
    <message id="settingsApiKeyPlaceholder">
        <source>Only if the server asks for one</source>
        <translation>Nur, wenn der Server einen verlangt</translation>
    </message>
    <message id="settingsApiKeySessionOnly">
        <source>No secret store is available on this desktop, so the API key is kept only until Brevola quits.</source>
        <translation>Auf diesem Desktop ist kein Schlüsselspeicher verfügbar, daher wird der API-Schlüssel nur aufbewahrt, bis Brevola beendet wird.</translation>
    </message>
    <message id="settingsTestConnection">
        <source>Test connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message id="settingsTestingConnection">
        <source>Testing...</source>
        <translation>Wird getestet...</translation>
    </message>
    <message id="settingsConnectionIncomplete">
        <source>Enter the server address and the model name first.</source>
        <translation>Geben Sie zuerst die Serveradresse und den Modellnamen ein.</translation>
    </message>
    <message id="connectionOk">
        <source>Connected: the server answers and knows this model.</source>
        <translation>Verbunden: Der Server antwortet und kennt dieses Modell.</translation>
    </message>
    <message id="connectionUnusableAddress">
        <source>This address cannot be used. Enter an http:// or https:// address without a user name, password or query; an API key is sent over plain http only to this computer.</source>
        <translation>Diese Adresse kann nicht verwendet werden. Geben Sie eine http://- oder https://-Adresse ohne Benutzernamen, Passwort oder Abfrage ein; über unverschlüsseltes http wird ein API-Schlüssel nur an diesen Computer gesendet.</translation>
    </message>
    <message id="connectionNotReachable">
        <source>The server could not be reached. Check the address and your network.</source>
        <translation>Der Server ist nicht erreichbar. Prüfen Sie die Adresse und Ihr Netzwerk.</translation>
    </message>
    <message id="connectionRefused">
        <source>The connection was refused. Check that the server is running and listens on this port.</source>
        <translation>Die Verbindung wurde abgelehnt. Prüfen Sie, ob der Server läuft und auf diesem Port lauscht.</translation>
    </message>
    <message id="connectionTimedOut">
        <source>The server did not answer in time.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message id="connectionUnauthorised">
        <source>The server refused the API key, or needs one.</source>
        <translation>Der Server hat den API-Schlüssel abgelehnt oder benötigt einen.</translation>
    </message>
    <message id="connectionNotThatDialect">
        <source>Something answered, but not in the OpenAI-compatible chat completions dialect. Check the address.</source>
        <translation>Etwas hat geantwortet, aber nicht im OpenAI-kompatiblen Chat-Completions-Dialekt. Prüfen Sie die Adresse.</translation>
    </message>
    <message id="connectionModelUnknown">
        <source>The server does not know this model. Check the model name.</source>
        <translation>Der Server kennt dieses Modell nicht. Prüfen Sie den Modellnamen.</translation>
    </message>
    <message id="settingsGenerateSuccess">
        <source>Generated %1 new affirmations!</source>
        <translation>%1 neue Affirmationen erstellt!</translation>
    </message>
    <message id="apiErrorRateLimit">
        <source>Daily generation limit exceeded. Please try again tomorrow.</source>
        <translation>Tägliches Limit für neue Affirmationen erreicht. Bitte versuchen Sie es morgen erneut.</translation>
    </message>
    <message id="apiErrorInvalidToken">
        <source>Invalid device token. Please restart the app.</source>
        <translation>Ungültiges Geräte-Token. Bitte starten Sie die App neu.</translation>
    </message>
    <message id="apiErrorServerError">
        <source>Server error. Please try again later.</source>
        <translation>Serverfehler. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message id="apiErrorNetworkError">
        <source>Network error. Please check your connection.</source>
        <translation>Netzwerkfehler. Bitte überprüfen Sie Ihre Verbindung.</translation>
    </message>
    <message id="apiErrorUnauthorised">
        <source>The service refused this request as unauthorised; please restart the app and try again.</source>
        <translation>Der Dienst hat die Anfrage als nicht autorisiert abgelehnt; bitte starten Sie die App neu und versuchen Sie es erneut.</translation>
    </message>
    <message id="apiErrorNotFound">
        <source>Service not found. Please update the app.</source>
        <translation>Dienst nicht gefunden. Bitte aktualisieren Sie die App.</translation>
    </message>
    <message id="apiErrorTimeout">
        <source>Request timed out. Please try again.</source>
        <translation>Zeitüberschreitung der Anfrage. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message id="apiErrorUnknown">
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message id="modelServerNoAffirmations">
        <source>The model's answer held no affirmations.</source>
        <translation>Die Antwort des Modells enthielt keine Affirmationen.</translation>
    </message>
    <message id="modelServerStatus">
        <source>The server answered with an error (HTTP %1).</source>
        <translation>Der Server hat mit einem Fehler geantwortet (HTTP %1).</translation>
    </message>
    <message id="modelServerModelUnknown">
        <source>The server does not know the model “%1”. Check the model name.</source>
        <translation>Der Server kennt das Modell „%1“ nicht. Prüfen Sie den Modellnamen.</translation>
    </message>
    <message id="modelServerSaid">
        <source>The server reported an error: %1</source>
        <translation>Der Server meldet einen Fehler: %1</translation>
    </message>
</context>
</TS>
