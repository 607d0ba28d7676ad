<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="navDashboard">
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message id="navAffirmations">
        <source>Affirmations</source>
        <translation>Affirmations</translation>
    </message>
    <message id="navHistory">
        <source>History</source>
        <translation>History</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="statusActive">
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message id="statusPaused">
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message id="statusActiveDescription">
        <source>Status: Active. Affirmations are being displayed.</source>
        <translation>Status: Active. Affirmations are being displayed.</translation>
    </message>
    <message id="statusPausedDescription">
        <source>Status: Paused. Affirmations are not being displayed.</source>
        <translation>Status: Paused. Affirmations are not being displayed.</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="pauseFor15Minutes">
        <source>Pause for 15 minutes</source>
        <translation>Pause for 15 minutes</translation>
    </message>
    <message id="pauseFor1Hour">
        <source>Pause for 1 hour</source>
        <translation>Pause for 1 hour</translation>
    </message>
    <message id="pauseUntilTomorrow">
        <source>Pause until tomorrow</source>
        <translation>Pause until tomorrow</translation>
    </message>
    <message id="pauseIndefinitely">
        <source>Pause indefinitely</source>
        <translation>Pause indefinitely</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message id="resumeAffirmations">
        <source>Resume affirmations</source>
        <translation>Resume affirmations</translation>
    </message>
    <message id="addAffirmation">
        <source>Add Affirmation</source>
        <translation>Add Affirmation</translation>
    </message>
    <message id="enterAffirmation">
        <source>Enter your affirmation...</source>
        <translation>Enter your affirmation...</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="continueButton">
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message id="getStarted">
        <source>Get Started</source>
        <translation>Get Started</translation>
    </message>
    <message id="onboardingWelcome">
        <source>Welcome to Brevola</source>
        <translation>Welcome to Brevola</translation>
    </message>
    <message id="onboardingDescription">
        <source>Brevola helps you maintain the identity you&apos;re building through subtle, professional affirmations.</source>
        <translation>Brevola helps you maintain the identity you&apos;re building through subtle, professional affirmations.</translation>
    </message>
    <message id="onboardingQuote">
        <source>&quot;The world constantly tells you who you are.
Brevola helps you become who you choose to be.&quot;</source>
        <translation>&quot;The world constantly tells you who you are.
Brevola helps you become who you choose to be.&quot;</translation>
    </message>
    <message id="onboardingSelectFocusAreas">
        <source>Select Your Focus Areas</source>
        <translation>Select Your Focus Areas</translation>
    </message>
    <message id="onboardingSelectFocusAreasDescription">
        <source>Choose the areas you want to focus on. Select at least one.</source>
        <translation>Choose the areas you want to focus on. Select at least one.</translation>
    </message>
    <message id="selectFocusArea">
        <source>Please select at least one focus area</source>
        <translation>Please select at least one focus area</translation>
    </message>
    <message id="onboardingCreating">
        <source>Creating your affirmations...</source>
        <translation>Creating your affirmations...</translation>
    </message>
    <message id="onboardingPersonalising">
        <source>Using AI to personalise affirmations for you</source>
        <translation>Using AI to personalise affirmations for you</translation>
    </message>
    <message id="onboardingAllSet">
        <source>You&apos;re All Set!</source>
        <translation>You&apos;re All Set!</translation>
    </message>
    <message id="onboardingReady">
        <source>Your personalised affirmations are ready!
You can customise everything in Settings.</source>
        <translation>Your personalised affirmations are ready!
You can customise everything in Settings.</translation>
    </message>
    <message id="onboardingReadyError">
        <source>We&apos;ve set up default affirmations for now.
You can generate personalised ones in Settings.</source>
        <translation>We&apos;ve set up default affirmations for now.
You can generate personalised ones in Settings.</translation>
    </message>
    <message id="settingsDisplay">
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message id="settingsPosition">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="settingsPositionDescription">
        <source>Where affirmations appear on screen</source>
        <translation>Where affirmations appear on screen</translation>
    </message>
    <message id="settingsDuration">
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message id="settingsDurationMs">
        <source>%1ms</source>
        <translation>%1ms</translation>
    </message>
    <message id="settingsFontSize">
        <source>Font Size</source>
        <translation>Font Size</translation>
    </message>
    <message id="settingsFontSizePt">
        <source>%1pt</source>
        <translation>%1pt</translation>
    </message>
    <message id="settingsPreviewFlash">
        <source>Preview Flash</source>
        <translation>Preview Flash</translation>
    </message>
    <message id="settingsSchedule">
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message id="settingsActiveHours">
        <source>Active Hours</source>
        <translation>Active Hours</translation>
    </message>
    <message id="settingsActiveDays">
        <source>Active Days</source>
        <translation>Active Days</translation>
    </message>
    <message id="settingsActiveDaysEveryDay">
        <source>Every day</source>
        <translation>Every day</translation>
    </message>
    <message id="settingsActiveDaysWeekdays">
        <source>Weekdays</source>
        <translation>Weekdays</translation>
    </message>
    <message id="settingsActiveDaysWeekends">
        <source>Weekends</source>
        <translation>Weekends</translation>
    </message>
    <message id="settingsActiveDaysCount">
        <source>%1 days</source>
        <translation>%1 days</translation>
    </message>
    <message id="settingsIntensity">
        <source>Intensity</source>
        <translation>Intensity</translation>
    </message>
    <message id="dayMon">
        <source>Mon</source>
        <translation>Mon</translation>
    </message>
    <message id="dayTue">
        <source>Tue</source>
        <translation>Tue</translation>
    </message>
    <message id="dayWed">
        <source>Wed</source>
        <translation>Wed</translation>
    </message>
    <message id="dayThu">
        <source>Thu</source>
        <translation>Thu</translation>
    </message>
    <message id="dayFri">
        <source>Fri</source>
        <translation>Fri</translation>
    </message>
    <message id="daySat">
        <source>Sat</source>
        <translation>Sat</translation>
    </message>
    <message id="daySun">
        <source>Sun</source>
        <translation>Sun</translation>
    </message>
    <message id="settingsBehaviour">
        <source>Behaviour</source>
        <translation>Behaviour</translation>
    </message>
    <message id="settingsStartAtLogin">
        <source>Start at login</source>
        <translation>Start at login</translation>
    </message>
    <message id="settingsStartAtLoginDescription">
        <source>Launch Brevola when you log in to your computer</source>
        <translation>Launch Brevola when you log in to your computer</translation>
    </message>
    <message id="settingsAutoPause">
        <source>Auto-pause during screen sharing</source>
        <translation>Auto-pause during screen sharing</translation>
    </message>
    <message id="settingsAutoPauseDescription">
        <source>Hide affirmations when screen is being recorded or shared</source>
        <translation>Hide affirmations when screen is being recorded or shared</translation>
    </message>
    <message id="settingsPerspective">
        <source>Affirmation perspective</source>
        <translation>Affirmation perspective</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>Appearance</translation>
    </message>
    <message id="settingsLight">
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message id="settingsDark">
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message id="settingsLightTheme">
        <source>Light theme</source>
        <translation>Light theme</translation>
    </message>
    <message id="settingsDarkTheme">
        <source>Dark theme</source>
        <translation>Dark theme</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="settingsLanguageDescription">
        <source>Choose your preferred language</source>
        <translation>Choose your preferred language</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>English</translation>
    </message>
    <message id="languageGerman">
        <source>German</source>
        <translation>German</translation>
    </message>
    <message id="languageSpanish">
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message id="languageFrench">
        <source>French</source>
        <translation>French</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message id="languageJapanese">
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message id="languagePortuguese">
        <source>Portuguese</source>
        <translation>Portuguese</translation>
    </message>
    <message id="languageRussian">
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message id="languageChinese">
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="settingsVersion">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="settingsPrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message id="settingsPrivacyDescription">
        <source>How we handle your data</source>
        <translation>How we handle your data</translation>
    </message>
    <message id="settingsMadeBy">
        <source>Made with care by Tarnwick Apps</source>
        <translation>Made with care by Tarnwick Apps</translation>
    </message>
    <message id="settingsQuote">
        <source>&quot;The world constantly tells you who you are.
This app reinforces who you choose to become.&quot;</source>
        <translation>&quot;The world constantly tells you who you are.
This app reinforces who you choose to become.&quot;</translation>
    </message>
    <message id="settingsAIAffirmations">
        <source>AI Affirmations</source>
        <translation>AI Affirmations</translation>
    </message>
    <message id="settingsFocusAreas">
        <source>Focus Areas</source>
        <translation>Focus Areas</translation>
    </message>
    <message id="settingsHelpPersonalise">
        <source>Help us personalise your affirmations</source>
        <translation>Help us personalise your affirmations</translation>
    </message>
    <message id="settingsAboutYou">
        <source>About You</source>
        <translation>About You</translation>
    </message>
    <message id="settingsAboutYouPlaceholder">
        <source>E.g., I&apos;m a software engineer building a startup...</source>
        <translation>E.g., I&apos;m a software engineer building a startup...</translation>
    </message>
    <message id="settingsGenerateNew">
        <source>Generate New Affirmations</source>
        <translation>Generate New Affirmations</translation>
    </message>
    <message id="settingsGenerateDescription">
        <source>This will add new AI-generated affirmations based on your settings.</source>
        <translation>This will add new AI-generated affirmations based on your settings.</translation>
    </message>
    <message id="settingsGenerating">
        <source>Generating...</source>
        <translation>Generating...</translation>
    </message>
    <message id="settingsGeneratedBy">
        <source>Generated by</source>
        <translation>Generated by</translation>
    </message>
    <message id="settingsProviderHosted">
        <source>Brevola service</source>
        <translation>Brevola service</translation>
    </message>
    <message id="settingsProviderOwnServer">
        <source>Your own model server</source>
        <translation>Your own model server</translation>
    </message>
    <message id="settingsOwnServerDescription">
        <source>Any server that speaks the OpenAI-compatible chat completions dialect, such as llama.cpp, Ollama or vLLM, on this computer or elsewhere.</source>
        <translation>Any server that speaks the OpenAI-compatible chat completions dialect, such as llama.cpp, Ollama or vLLM, on this computer or elsewhere.</translation>
    </message>
    <message id="settingsServerAddress">
        <source>Server address</source>
        <translation>Server address</translation>
    </message>
    <message id="settingsServerAddressPlaceholder">
        <source>E.g., http://localhost:11434</source>
        <translation>E.g., http://localhost:11434</translation>
    </message>
    <message id="settingsModelName">
        <source>Model name</source>
        <translation>Model name</translation>
    </message>
    <message id="settingsModelNamePlaceholder">
        <source>E.g., llama3.2</source>
        <translation>E.g., llama3.2</translation>
    </message>
    <message id="settingsApiKey">
        <source>API key (optional)</source>
        <translation>API key (optional)</translation>
    </message>
    <message id="settingsApiKeyPlaceholder">
        <source>Only if the server asks for one</source>
        <translation>Only if the server asks for one</translation>
    </message>
    <message id="settingsApiKeySessionOnly">
        <source>No secret store is available on this desktop, so the API key is kept only until Brevola quits.</source>
        <translation>No secret store is available on this desktop, so the API key is kept only until Brevola quits.</translation>
    </message>
    <message id="settingsTestConnection">
        <source>Test connection</source>
        <translation>Test connection</translation>
    </message>
    <message id="settingsTestingConnection">
        <source>Testing...</source>
        <translation>Testing...</translation>
    </message>
    <message id="settingsConnectionIncomplete">
        <source>Enter the server address and the model name first.</source>
        <translation>Enter the server address and the model name first.</translation>
    </message>
    <message id="connectionOk">
        <source>Connected: the server answers and knows this model.</source>
        <translation>Connected: the server answers and knows this model.</translation>
    </message>
    <message id="connectionUnusableAddress">
        <source>This address cannot be used. Enter an http:// or https:// address without a user name, password or query; an API key is sent over plain http only to this computer.</source>
        <translation>This address cannot be used. Enter an http:// or https:// address without a user name, password or query; an API key is sent over plain http only to this computer.</translation>
    </message>
    <message id="connectionNotReachable">
        <source>The server could not be reached. Check the address and your network.</source>
        <translation>The server could not be reached. Check the address and your network.</translation>
    </message>
    <message id="connectionRefused">
        <source>The connection was refused. Check that the server is running and listens on this port.</source>
        <translation>The connection was refused. Check that the server is running and listens on this port.</translation>
    </message>
    <message id="connectionTimedOut">
        <source>The server did not answer in time.</source>
        <translation>The server did not answer in time.</translation>
    </message>
    <message id="connectionUnauthorised">
        <source>The server refused the API key, or needs one.</source>
        <translation>The server refused the API key, or needs one.</translation>
    </message>
    <message id="connectionNotThatDialect">
        <source>Something answered, but not in the OpenAI-compatible chat completions dialect. Check the address.</source>
        <translation>Something answered, but not in the OpenAI-compatible chat completions dialect. Check the address.</translation>
    </message>
    <message id="connectionModelUnknown">
        <source>The server does not know this model. Check the model name.</source>
        <translation>The server does not know this model. Check the model name.</translation>
    </message>
    <message id="settingsGenerateSuccess">
        <source>Generated %1 new affirmations!</source>
        <translation>Generated %1 new affirmations!</translation>
    </message>
    <message id="apiErrorRateLimit">
        <source>Daily generation limit exceeded. Please try again tomorrow.</source>
        <translation>Daily generation limit exceeded. Please try again tomorrow.</translation>
    </message>
    <message id="apiErrorInvalidToken">
        <source>Invalid device token. Please restart the app.</source>
        <translation>Invalid device token. Please restart the app.</translation>
    </message>
    <message id="apiErrorServerError">
        <source>Server error. Please try again later.</source>
        <translation>Server error. Please try again later.</translation>
    </message>
    <message id="apiErrorNetworkError">
        <source>Network error. Please check your connection.</source>
        <translation>Network error. Please check your connection.</translation>
    </message>
    <message id="apiErrorUnauthorised">
        <source>The service refused this request as unauthorised; please restart the app and try again.</source>
        <translation>The service refused this request as unauthorised; please restart the app and try again.</translation>
    </message>
    <message id="apiErrorNotFound">
        <source>Service not found. Please update the app.</source>
        <translation>Service not found. Please update the app.</translation>
    </message>
    <message id="apiErrorTimeout">
        <source>Request timed out. Please try again.</source>
        <translation>Request timed out. Please try again.</translation>
    </message>
    <message id="apiErrorUnknown">
        <source>An unexpected error occurred. Please try again.</source>
        <translation>An unexpected error occurred. Please try again.</translation>
    </message>
    <message id="modelServerNoAffirmations">
        <source>The model's answer held no affirmations.</source>
        <translation>The model's answer held no affirmations.</translation>
    </message>
    <message id="modelServerStatus">
        <source>The server answered with an error (HTTP %1).</source>
        <translation>The server answered with an error (HTTP %1).</translation>
    </message>
    <message id="modelServerModelUnknown">
        <source>The server does not know the model “%1”. Check the model name.</source>
        <translation>The server does not know the model “%1”. Check the model name.</translation>
    </message>
    <message id="modelServerSaid">
        <source>The server reported an error: %1</source>
        <translation>The server reported an error: %1</translation>
    </message>
</context>
</TS>
