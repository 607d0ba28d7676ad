<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="navDashboard">
        <source>Dashboard</source>
        <translation>Panoramica</translation>
    </message>
    <message id="navAffirmations">
        <source>Affirmations</source>
        <translation>Affermazioni</translation>
    </message>
    <message id="navHistory">
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="statusActive">
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message id="statusPaused">
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message id="statusActiveDescription">
        <source>Status: Active. Affirmations are being displayed.</source>
        <translation>Stato: attivo. Le affermazioni vengono mostrate.</translation>
    </message>
    <message id="statusPausedDescription">
        <source>Status: Paused. Affirmations are not being displayed.</source>
        <translation>Stato: in pausa. Le affermazioni non vengono mostrate.</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message id="pauseFor15Minutes">
        <source>Pause for 15 minutes</source>
        <translation>Pausa di 15 minuti</translation>
    </message>
    <message id="pauseFor1Hour">
        <source>Pause for 1 hour</source>
        <translation>Pausa di 1 ora</translation>
    </message>
    <message id="pauseUntilTomorrow">
        <source>Pause until tomorrow</source>
        <translation>Pausa fino a domani</translation>
    </message>
    <message id="pauseIndefinitely">
        <source>Pause indefinitely</source>
        <translation>Pausa a tempo indeterminato</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message id="resumeAffirmations">
        <source>Resume affirmations</source>
        <translation>Riprendi le affermazioni</translation>
    </message>
    <message id="addAffirmation">
        <source>Add Affirmation</source>
        <translation>Aggiungi affermazione</translation>
    </message>
    <message id="enterAffirmation">
        <source>Enter your affirmation...</source>
        <translation>Scrivi la tua affermazione...</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message id="continueButton">
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message id="getStarted">
        <source>Get Started</source>
        <translation>Inizia</translation>
    </message>
    <message id="onboardingWelcome">
        <source>Welcome to Brevola</source>
        <translation>Ti diamo il benvenuto in Brevola</translation>
    </message>
    <message id="onboardingDescription">
        <source>Brevola helps you maintain the identity you&apos;re building through subtle, professional affirmations.</source>
        <translation>Brevola ti aiuta a consolidare l&apos;identità che stai costruendo con affermazioni discrete e professionali.</translation>
    </message>
    <message id="onboardingQuote">
        <source>&quot;The world constantly tells you who you are.
Brevola helps you become who you choose to be.&quot;</source>
        <translation>&quot;Il mondo ti dice continuamente chi sei.
Brevola ti aiuta a diventare chi scegli di essere.&quot;</translation>
    </message>
    <message id="onboardingSelectFocusAreas">
        <source>Select Your Focus Areas</source>
        <translation>Scegli le tue aree di interesse</translation>
    </message>
    <message id="onboardingSelectFocusAreasDescription">
        <source>Choose the areas you want to focus on. Select at least one.</source>
        <translation>Scegli le aree su cui vuoi concentrarti. Selezionane almeno una.</translation>
    </message>
    <message id="selectFocusArea">
        <source>Please select at least one focus area</source>
        <translation>Seleziona almeno un&apos;area di interesse</translation>
    </message>
    <message id="onboardingCreating">
        <source>Creating your affirmations...</source>
        <translation>Creazione delle tue affermazioni...</translation>
    </message>
    <message id="onboardingPersonalising">
        <source>Using AI to personalise affirmations for you</source>
        <translation>L&apos;IA sta personalizzando le tue affermazioni</translation>
    </message>
    <message id="onboardingAllSet">
        <source>You&apos;re All Set!</source>
        <translation>Tutto pronto!</translation>
    </message>
    <message id="onboardingReady">
        <source>Your personalised affirmations are ready!
You can customise everything in Settings.</source>
        <translation>Le tue affermazioni personalizzate sono pronte!
Puoi modificare tutto nelle Impostazioni.</translation>
    </message>
    <message id="onboardingReadyError">
        <source>We&apos;ve set up default affirmations for now.
You can generate personalised ones in Settings.</source>
        <translation>Per ora abbiamo attivato le affermazioni predefinite.
Puoi generarne di personalizzate nelle Impostazioni.</translation>
    </message>
    <message id="settingsDisplay">
        <source>Display</source>
        <translation>Visualizzazione</translation>
    </message>
    <message id="settingsPosition">
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message id="settingsPositionDescription">
        <source>Where affirmations appear on screen</source>
        <translation>Dove compaiono le affermazioni sullo schermo</translation>
    </message>
    <message id="settingsDuration">
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message id="settingsDurationMs">
        <source>%1ms</source>
        <translation>%1ms</translation>
    </message>
    <message id="settingsFontSize">
        <source>Font Size</source>
        <translation>Dimensione carattere</translation>
    </message>
    <message id="settingsFontSizePt">
        <source>%1pt</source>
        <translation>%1pt</translation>
    </message>
    <message id="settingsPreviewFlash">
        <source>Preview Flash</source>
        <translation>Anteprima flash</translation>
    </message>
    <message id="settingsSchedule">
        <source>Schedule</source>
        <translation>Programmazione</translation>
    </message>
    <message id="settingsActiveHours">
        <source>Active Hours</source>
        <translation>Orari attivi</translation>
    </message>
    <message id="settingsActiveDays">
        <source>Active Days</source>
        <translation>Giorni attivi</translation>
    </message>
    <message id="settingsActiveDaysEveryDay">
        <source>Every day</source>
        <translation>Tutti i giorni</translation>
    </message>
    <message id="settingsActiveDaysWeekdays">
        <source>Weekdays</source>
        <translation>Giorni feriali</translation>
    </message>
    <message id="settingsActiveDaysWeekends">
        <source>Weekends</source>
        <translation>Fine settimana</translation>
    </message>
    <message id="settingsActiveDaysCount">
        <source>%1 days</source>
        <translation>%1 giorni</translation>
    </message>
    <message id="settingsIntensity">
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
    <message id="dayMon">
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message id="dayTue">
        <source>Tue</source>
        <translation>Mar</translation>
    </message>
    <message id="dayWed">
        <source>Wed</source>
        <translation>Mer</translation>
    </message>
    <message id="dayThu">
        <source>Thu</source>
        <translation>Gio</translation>
    </message>
    <message id="dayFri">
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message id="daySat">
        <source>Sat</source>
        <translation>Sab</translation>
    </message>
    <message id="daySun">
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message id="settingsBehaviour">
        <source>Behaviour</source>
        <translation>Comportamento</translation>
    </message>
    <message id="settingsStartAtLogin">
        <source>Start at login</source>
        <translation>Apri all&apos;accesso</translation>
    </message>
    <message id="settingsStartAtLoginDescription">
        <source>Launch Brevola when you log in to your computer</source>
        <translation>Avvia Brevola quando accedi al computer</translation>
    </message>
    <message id="settingsAutoPause">
        <source>Auto-pause during screen sharing</source>
        <translation>Pausa automatica durante la condivisione dello schermo</translation>
    </message>
    <message id="settingsAutoPauseDescription">
        <source>Hide affirmations when screen is being recorded or shared</source>
        <translation>Nascondi le affermazioni quando lo schermo viene registrato o condiviso</translation>
    </message>
    <message id="settingsPerspective">
        <source>Affirmation perspective</source>
        <translation>Prospettiva delle affermazioni</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message id="settingsLight">
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message id="settingsDark">
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message id="settingsLightTheme">
        <source>Light theme</source>
        <translation>Tema chiaro</translation>
    </message>
    <message id="settingsDarkTheme">
        <source>Dark theme</source>
        <translation>Tema scuro</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="settingsLanguageDescription">
        <source>Choose your preferred language</source>
        <translation>Scegli la lingua che preferisci</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message id="languageGerman">
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message id="languageSpanish">
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message id="languageFrench">
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message id="languageJapanese">
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message id="languagePortuguese">
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message id="languageRussian">
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message id="languageChinese">
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message id="settingsVersion">
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message id="settingsPrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message id="settingsPrivacyDescription">
        <source>How we handle your data</source>
        <translation>Come trattiamo i tuoi dati</translation>
    </message>
    <message id="settingsMadeBy">
        <source>Made with care by Tarnwick Apps</source>
        <translation>Realizzato con cura da Tarnwick Apps</translation>
    </message>
    <message id="settingsQuote">
        <source>&quot;The world constantly tells you who you are.
This app reinforces who you choose to become.&quot;</source>
        <translation>&quot;Il mondo ti dice continuamente chi sei.
Questa app rafforza chi scegli di diventare.&quot;</translation>
    </message>
    <message id="settingsAIAffirmations">
        <source>AI Affirmations</source>
        <translation>Affermazioni IA</translation>
    </message>
    <message id="settingsFocusAreas">
        <source>Focus Areas</source>
        <translation>Aree di interesse</translation>
    </message>
    <message id="settingsHelpPersonalise">
        <source>Help us personalise your affirmations</source>
        <translation>Aiutaci a personalizzare le tue affermazioni</translation>
    </message>
    <message id="settingsAboutYou">
        <source>About You</source>
        <translation>Su di te</translation>
    </message>
    <message id="settingsAboutYouPlaceholder">
        <source>E.g., I&apos;m a software engineer building a startup...</source>
        <translation>Es.: sviluppo software e sto avviando una startup...</translation>
    </message>
    <message id="settingsGenerateNew">
        <source>Generate New Affirmations</source>
        <translation>Genera nuove affermazioni</translation>
    </message>
    <message id="settingsGenerateDescription">
        <source>This will add new AI-generated affirmations based on your settings.</source>
        <translation>Verranno aggiunte nuove affermazioni generate dall&apos;IA in base alle tue impostazioni.</translation>
    </message>
    <message id="settingsGenerating">
        <source>Generating...</source>
        <translation>Generazione in corso...</translation>
    </message>
    <message id="settingsGeneratedBy">
        <source>Generated by</source>
        <translation>Generato da</translation>
    </message>
    <message id="settingsProviderHosted">
        <source>Brevola service</source>
        <translation>Servizio Brevola</translation>
    </message>
    <message id="settingsProviderOwnServer">
        <source>Your own model server</source>
        <translation>Il tuo server di modelli</translation>
    </message>
    <message id="settingsOwnServerDescription">
        <source>Any server that speaks the OpenAI-compatible chat completions dialect, such as llama.cpp, Ollama or vLLM, on this computer or elsewhere.</source>
        <translation>Qualsiasi server che parli il dialetto chat completions compatibile con OpenAI, come llama.cpp, Ollama o vLLM, su questo computer o altrove.</translation>
    </message>
    <message id="settingsServerAddress">
        <source>Server address</source>
        <translation>Indirizzo del server</translation>
    </message>
    <message id="settingsServerAddressPlaceholder">
        <source>E.g., http://localhost:11434</source>
        <translation>Es.: http://localhost:11434</translation>
    </message>
    <message id="settingsModelName">
        <source>Model name</source>
        <translation>Nome del modello</translation>
    </message>
    <message id="settingsModelNamePlaceholder">
        <source>E.g., llama3.2</source>
        <translation>Es.: llama3.2</translation>
    </message>
    <message id="settingsApiKey">
        <source>API key (optional)</source>
        <translation>Chiave API (facoltativa)</translation>
    </message>
    <message id="settingsApiKeyPlaceholder">
        <source>Only if the server asks for one</source>
        <translation>Solo se il server ne chiede una</translation>
    </message>
    <message id="settingsApiKeySessionOnly">
        <source>No secret store is available on this desktop, so the API key is kept only until Brevola quits.</source>
        <translation>Su questo desktop non è disponibile un archivio di segreti, quindi la chiave API viene conservata solo finché Brevola resta aperto.</translation>
    </message>
    <message id="settingsTestConnection">
        <source>Test connection</source>
        <translation>Verifica connessione</translation>
    </message>
    <message id="settingsTestingConnection">
        <source>Testing...</source>
        <translation>Verifica in corso...</translation>
    </message>
    <message id="settingsConnectionIncomplete">
        <source>Enter the server address and the model name first.</source>
        <translation>Inserisci prima l&apos;indirizzo del server e il nome del modello.</translation>
    </message>
    <message id="connectionOk">
        <source>Connected: the server answers and knows this model.</source>
        <translation>Connesso: il server risponde e conosce questo modello.</translation>
    </message>
    <message id="connectionUnusableAddress">
        <source>This address cannot be used. Enter an http:// or https:// address without a user name, password or query; an API key is sent over plain http only to this computer.</source>
        <translation>Questo indirizzo non può essere usato. Inserisci un indirizzo http:// o https:// senza nome utente, password o query; via http non cifrato, una chiave API viene inviata solo a questo computer.</translation>
    </message>
    <message id="connectionNotReachable">
        <source>The server could not be reached. Check the address and your network.</source>
        <translation>Impossibile raggiungere il server. Controlla l&apos;indirizzo e la rete.</translation>
    </message>
    <message id="connectionRefused">
        <source>The connection was refused. Check that the server is running and listens on this port.</source>
        <translation>Connessione rifiutata. Controlla che il server sia in esecuzione e in ascolto su questa porta.</translation>
    </message>
    <message id="connectionTimedOut">
        <source>The server did not answer in time.</source>
        <translation>Il server non ha risposto in tempo.</translation>
    </message>
    <message id="connectionUnauthorised">
        <source>The server refused the API key, or needs one.</source>
        <translation>Il server ha rifiutato la chiave API, oppure ne richiede una.</translation>
    </message>
    <message id="connectionNotThatDialect">
        <source>Something answered, but not in the OpenAI-compatible chat completions dialect. Check the address.</source>
        <translation>Qualcosa ha risposto, ma non nel dialetto chat completions compatibile con OpenAI. Controlla l&apos;indirizzo.</translation>
    </message>
    <message id="connectionModelUnknown">
        <source>The server does not know this model. Check the model name.</source>
        <translation>Il server non conosce questo modello. Controlla il nome del modello.</translation>
    </message>
    <message id="settingsGenerateSuccess">
        <source>Generated %1 new affirmations!</source>
        <translation>%1 nuove affermazioni generate!</translation>
    </message>
    <message id="apiErrorRateLimit">
        <source>Daily generation limit exceeded. Please try again tomorrow.</source>
        <translation>Limite giornaliero di generazione superato. Riprova domani.</translation>
    </message>
    <message id="apiErrorInvalidToken">
        <source>Invalid device token. Please restart the app.</source>
        <translation>Token del dispositivo non valido. Riavvia l&apos;app.</translation>
    </message>
    <message id="apiErrorServerError">
        <source>Server error. Please try again later.</source>
        <translation>Errore del server. Riprova più tardi.</translation>
    </message>
    <message id="apiErrorNetworkError">
        <source>Network error. Please check your connection.</source>
        <translation>Errore di rete. Controlla la connessione.</translation>
    </message>
    <message id="apiErrorUnauthorised">
        <source>The service refused this request as unauthorised; please restart the app and try again.</source>
        <translation>Il servizio ha rifiutato la richiesta perché non autorizzata; riavvia l&apos;app e riprova.</translation>
    </message>
    <message id="apiErrorNotFound">
        <source>Service not found. Please update the app.</source>
        <translation>Servizio non trovato. Aggiorna l&apos;app.</translation>
    </message>
    <message id="apiErrorTimeout">
        <source>Request timed out. Please try again.</source>
        <translation>Tempo di attesa della richiesta scaduto. Riprova.</translation>
    </message>
    <message id="apiErrorUnknown">
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Si è verificato un errore imprevisto. Riprova.</translation>
    </message>
    <message id="modelServerNoAffirmations">
        <source>The model's answer held no affirmations.</source>
        <translation>La risposta del modello non conteneva alcuna affermazione.</translation>
    </message>
    <message id="modelServerStatus">
        <source>The server answered with an error (HTTP %1).</source>
        <translation>Il server ha risposto con un errore (HTTP %1).</translation>
    </message>
    <message id="modelServerModelUnknown">
        <source>The server does not know the model “%1”. Check the model name.</source>
        <translation>Il server non conosce il modello «%1». Controlla il nome del modello.</translation>
    </message>
    <message id="modelServerSaid">
        <source>The server reported an error: %1</source>
        <translation>Il server ha segnalato un errore: %1</translation>
    </message>
</context>
</TS>
