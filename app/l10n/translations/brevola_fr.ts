<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="navDashboard">
        <source>Dashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message id="navAffirmations">
        <source>Affirmations</source>
        <translation>Affirmations</translation>
    </message>
    <message id="navHistory">
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="statusActive">
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message id="statusPaused">
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message id="statusActiveDescription">
        <source>Status: Active. Affirmations are being displayed.</source>
        <translation>État : actif. Les affirmations sont affichées.</translation>
    </message>
    <message id="statusPausedDescription">
        <source>Status: Paused. Affirmations are not being displayed.</source>
        <translation>État : en pause. Les affirmations ne sont pas affichées.</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="pauseFor15Minutes">
        <source>Pause for 15 minutes</source>
        <translation>Pause de 15 minutes</translation>
    </message>
    <message id="pauseFor1Hour">
        <source>Pause for 1 hour</source>
        <translation>Pause d&apos;une heure</translation>
    </message>
    <message id="pauseUntilTomorrow">
        <source>Pause until tomorrow</source>
        <translation>Pause jusqu&apos;à demain</translation>
    </message>
    <message id="pauseIndefinitely">
        <source>Pause indefinitely</source>
        <translation>Pause illimitée</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message id="resumeAffirmations">
        <source>Resume affirmations</source>
        <translation>Reprendre les affirmations</translation>
    </message>
    <message id="addAffirmation">
        <source>Add Affirmation</source>
        <translation>Ajouter une affirmation</translation>
    </message>
    <message id="enterAffirmation">
        <source>Enter your affirmation...</source>
        <translation>Saisissez votre affirmation...</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="continueButton">
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message id="getStarted">
        <source>Get Started</source>
        <translation>Commencer</translation>
    </message>
    <message id="onboardingWelcome">
        <source>Welcome to Brevola</source>
        <translation>Bienvenue dans Brevola</translation>
    </message>
    <message id="onboardingDescription">
        <source>Brevola helps you maintain the identity you&apos;re building through subtle, professional affirmations.</source>
        <translation>Brevola vous aide à entretenir l&apos;identité que vous construisez grâce à des affirmations discrètes et professionnelles.</translation>
    </message>
    <message id="onboardingQuote">
        <source>&quot;The world constantly tells you who you are.
Brevola helps you become who you choose to be.&quot;</source>
        <translation>&quot;Le monde vous dit sans cesse qui vous êtes.
Brevola vous aide à devenir qui vous choisissez d&apos;être.&quot;</translation>
    </message>
    <message id="onboardingSelectFocusAreas">
        <source>Select Your Focus Areas</source>
        <translation>Choisissez vos domaines prioritaires</translation>
    </message>
    <message id="onboardingSelectFocusAreasDescription">
        <source>Choose the areas you want to focus on. Select at least one.</source>
        <translation>Choisissez les domaines sur lesquels vous voulez vous concentrer. Sélectionnez-en au moins un.</translation>
    </message>
    <message id="selectFocusArea">
        <source>Please select at least one focus area</source>
        <translation>Veuillez sélectionner au moins un domaine prioritaire</translation>
    </message>
    <message id="onboardingCreating">
        <source>Creating your affirmations...</source>
        <translation>Création de vos affirmations...</translation>
    </message>
    <message id="onboardingPersonalising">
        <source>Using AI to personalise affirmations for you</source>
        <translation>Personnalisation de vos affirmations par l&apos;IA</translation>
    </message>
    <message id="onboardingAllSet">
        <source>You&apos;re All Set!</source>
        <translation>Tout est prêt !</translation>
    </message>
    <message id="onboardingReady">
        <source>Your personalised affirmations are ready!
You can customise everything in Settings.</source>
        <translation>Vos affirmations personnalisées sont prêtes !
Vous pouvez tout ajuster dans les Paramètres.</translation>
    </message>
    <message id="onboardingReadyError">
        <source>We&apos;ve set up default affirmations for now.
You can generate personalised ones in Settings.</source>
        <translation>Nous avons activé des affirmations par défaut pour le moment.
Vous pourrez en générer des personnalisées dans les Paramètres.</translation>
    </message>
    <message id="settingsDisplay">
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message id="settingsPosition">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="settingsPositionDescription">
        <source>Where affirmations appear on screen</source>
        <translation>Emplacement des affirmations à l&apos;écran</translation>
    </message>
    <message id="settingsDuration">
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message id="settingsDurationMs">
        <source>%1ms</source>
        <translation>%1ms</translation>
    </message>
    <message id="settingsFontSize">
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message id="settingsFontSizePt">
        <source>%1pt</source>
        <translation>%1pt</translation>
    </message>
    <message id="settingsPreviewFlash">
        <source>Preview Flash</source>
        <translation>Aperçu du flash</translation>
    </message>
    <message id="settingsSchedule">
        <source>Schedule</source>
        <translation>Planification</translation>
    </message>
    <message id="settingsActiveHours">
        <source>Active Hours</source>
        <translation>Heures actives</translation>
    </message>
    <message id="settingsActiveDays">
        <source>Active Days</source>
        <translation>Jours actifs</translation>
    </message>
    <message id="settingsActiveDaysEveryDay">
        <source>Every day</source>
        <translation>Tous les jours</translation>
    </message>
    <message id="settingsActiveDaysWeekdays">
        <source>Weekdays</source>
        <translation>En semaine</translation>
    </message>
    <message id="settingsActiveDaysWeekends">
        <source>Weekends</source>
        <translation>Le week-end</translation>
    </message>
    <message id="settingsActiveDaysCount">
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message id="settingsIntensity">
        <source>Intensity</source>
        <translation>Intensité</translation>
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
        <translation>Jeu</translation>
    </message>
    <message id="dayFri">
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message id="daySat">
        <source>Sat</source>
        <translation>Sam</translation>
    </message>
    <message id="daySun">
        <source>Sun</source>
        <translation>Dim</translation>
    </message>
    <message id="settingsBehaviour">
        <source>Behaviour</source>
        <translation>Comportement</translation>
    </message>
    <message id="settingsStartAtLogin">
        <source>Start at login</source>
        <translation>Démarrer à l&apos;ouverture de session</translation>
    </message>
    <message id="settingsStartAtLoginDescription">
        <source>Launch Brevola when you log in to your computer</source>
        <translation>Lancer Brevola quand vous vous connectez à votre ordinateur</translation>
    </message>
    <message id="settingsAutoPause">
        <source>Auto-pause during screen sharing</source>
        <translation>Pause automatique pendant le partage d&apos;écran</translation>
    </message>
    <message id="settingsAutoPauseDescription">
        <source>Hide affirmations when screen is being recorded or shared</source>
        <translation>Masquer les affirmations lorsque l&apos;écran est enregistré ou partagé</translation>
    </message>
    <message id="settingsPerspective">
        <source>Affirmation perspective</source>
        <translation>Point de vue des affirmations</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message id="settingsLight">
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message id="settingsDark">
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message id="settingsLightTheme">
        <source>Light theme</source>
        <translation>Thème clair</translation>
    </message>
    <message id="settingsDarkTheme">
        <source>Dark theme</source>
        <translation>Thème sombre</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="settingsLanguageDescription">
        <source>Choose your preferred language</source>
        <translation>Choisissez votre langue préférée</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message id="languageGerman">
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message id="languageSpanish">
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message id="languageFrench">
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message id="languageJapanese">
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message id="languagePortuguese">
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message id="languageRussian">
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message id="languageChinese">
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message id="settingsVersion">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="settingsPrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message id="settingsPrivacyDescription">
        <source>How we handle your data</source>
        <translation>Comment nous traitons vos données</translation>
    </message>
    <message id="settingsMadeBy">
        <source>Made with care by Tarnwick Apps</source>
        <translation>Conçu avec soin par Tarnwick Apps</translation>
    </message>
    <message id="settingsQuote">
        <source>&quot;The world constantly tells you who you are.
This app reinforces who you choose to become.&quot;</source>
        <translation>&quot;Le monde vous dit sans cesse qui vous êtes.
Cette application renforce la personne que vous choisissez de devenir.&quot;</translation>
    </message>
    <message id="settingsAIAffirmations">
        <source>AI Affirmations</source>
        <translation>Affirmations IA</translation>
    </message>
    <message id="settingsFocusAreas">
        <source>Focus Areas</source>
        <translation>Domaines prioritaires</translation>
    </message>
    <message id="settingsHelpPersonalise">
        <source>Help us personalise your affirmations</source>
        <translation>Aidez-nous à personnaliser vos affirmations</translation>
    </message>
    <message id="settingsAboutYou">
        <source>About You</source>
        <translation>À propos de vous</translation>
    </message>
    <message id="settingsAboutYouPlaceholder">
        <source>E.g., I&apos;m a software engineer building a startup...</source>
        <translation>Ex. : je développe des logiciels et je lance ma startup...</translation>
    </message>
    <message id="settingsGenerateNew">
        <source>Generate New Affirmations</source>
        <translation>Générer de nouvelles affirmations</translation>
    </message>
    <message id="settingsGenerateDescription">
        <source>This will add new AI-generated affirmations based on your settings.</source>
        <translation>De nouvelles affirmations générées par l&apos;IA seront ajoutées selon vos paramètres.</translation>
    </message>
    <message id="settingsGenerating">
        <source>Generating...</source>
        <translation>Génération en cours...</translation>
    </message>
    <message id="settingsGeneratedBy">
        <source>Generated by</source>
        <translation>Généré par</translation>
    </message>
    <message id="settingsProviderHosted">
        <source>Brevola service</source>
        <translation>Service Brevola</translation>
    </message>
    <message id="settingsProviderOwnServer">
        <source>Your own model server</source>
        <translation>Votre propre serveur de modèles</translation>
    </message>
    <message id="settingsOwnServerDescription">
        <source>Any server that speaks the OpenAI-compatible chat completions dialect, such as llama.cpp, Ollama or vLLM, on this computer or elsewhere.</source>
        <translation>Tout serveur qui parle le dialecte chat completions compatible OpenAI, comme llama.cpp, Ollama ou vLLM, sur cet ordinateur ou ailleurs.</translation>
    </message>
    <message id="settingsServerAddress">
        <source>Server address</source>
        <translation>Adresse du serveur</translation>
    </message>
    <message id="settingsServerAddressPlaceholder">
        <source>E.g., http://localhost:11434</source>
        <translation>Ex. : http://localhost:11434</translation>
    </message>
    <message id="settingsModelName">
        <source>Model name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message id="settingsModelNamePlaceholder">
        <source>E.g., llama3.2</source>
        <translation>Ex. : llama3.2</translation>
    </message>
    <message id="settingsApiKey">
        <source>API key (optional)</source>
        <translation>Clé d&apos;API (facultative)</translation>
    </message>
    <message id="settingsApiKeyPlaceholder">
        <source>Only if the server asks for one</source>
        <translation>Uniquement si le serveur en demande une</translation>
    </message>
    <message id="settingsApiKeySessionOnly">
        <source>No secret store is available on this desktop, so the API key is kept only until Brevola quits.</source>
        <translation>Aucun coffre à secrets n&apos;est disponible sur ce bureau : la clé d&apos;API n&apos;est conservée que jusqu&apos;à la fermeture de Brevola.</translation>
    </message>
    <message id="settingsTestConnection">
        <source>Test connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message id="settingsTestingConnection">
        <source>Testing...</source>
        <translation>Test en cours...</translation>
    </message>
    <message id="settingsConnectionIncomplete">
        <source>Enter the server address and the model name first.</source>
        <translation>Saisissez d&apos;abord l&apos;adresse du serveur et le nom du modèle.</translation>
    </message>
    <message id="connectionOk">
        <source>Connected: the server answers and knows this model.</source>
        <translation>Connecté : le serveur répond et connaît ce modèle.</translation>
    </message>
    <message id="connectionUnusableAddress">
        <source>This address cannot be used. Enter an http:// or https:// address without a user name, password or query; an API key is sent over plain http only to this computer.</source>
        <translation>Cette adresse est inutilisable. Saisissez une adresse http:// ou https:// sans nom d&apos;utilisateur, mot de passe ni requête ; en http non chiffré, une clé d&apos;API n&apos;est envoyée qu&apos;à cet ordinateur.</translation>
    </message>
    <message id="connectionNotReachable">
        <source>The server could not be reached. Check the address and your network.</source>
        <translation>Le serveur est injoignable. Vérifiez l&apos;adresse et votre réseau.</translation>
    </message>
    <message id="connectionRefused">
        <source>The connection was refused. Check that the server is running and listens on this port.</source>
        <translation>La connexion a été refusée. Vérifiez que le serveur fonctionne et écoute sur ce port.</translation>
    </message>
    <message id="connectionTimedOut">
        <source>The server did not answer in time.</source>
        <translation>Le serveur n&apos;a pas répondu à temps.</translation>
    </message>
    <message id="connectionUnauthorised">
        <source>The server refused the API key, or needs one.</source>
        <translation>Le serveur a refusé la clé d&apos;API, ou en exige une.</translation>
    </message>
    <message id="connectionNotThatDialect">
        <source>Something answered, but not in the OpenAI-compatible chat completions dialect. Check the address.</source>
        <translation>Quelque chose a répondu, mais pas dans le dialecte chat completions compatible OpenAI. Vérifiez l&apos;adresse.</translation>
    </message>
    <message id="connectionModelUnknown">
        <source>The server does not know this model. Check the model name.</source>
        <translation>Le serveur ne connaît pas ce modèle. Vérifiez le nom du modèle.</translation>
    </message>
    <message id="settingsGenerateSuccess">
        <source>Generated %1 new affirmations!</source>
        <translation>%1 nouvelles affirmations générées !</translation>
    </message>
    <message id="apiErrorRateLimit">
        <source>Daily generation limit exceeded. Please try again tomorrow.</source>
        <translation>Limite quotidienne de génération atteinte. Veuillez réessayer demain.</translation>
    </message>
    <message id="apiErrorInvalidToken">
        <source>Invalid device token. Please restart the app.</source>
        <translation>Jeton d&apos;appareil non valide. Veuillez redémarrer l&apos;application.</translation>
    </message>
    <message id="apiErrorServerError">
        <source>Server error. Please try again later.</source>
        <translation>Erreur du serveur. Veuillez réessayer plus tard.</translation>
    </message>
    <message id="apiErrorNetworkError">
        <source>Network error. Please check your connection.</source>
        <translation>Erreur réseau. Veuillez vérifier votre connexion.</translation>
    </message>
    <message id="apiErrorUnauthorised">
        <source>The service refused this request as unauthorised; please restart the app and try again.</source>
        <translation>Le service a refusé la requête faute d&apos;autorisation ; veuillez redémarrer l&apos;application et réessayer.</translation>
    </message>
    <message id="apiErrorNotFound">
        <source>Service not found. Please update the app.</source>
        <translation>Service introuvable. Veuillez mettre à jour l&apos;application.</translation>
    </message>
    <message id="apiErrorTimeout">
        <source>Request timed out. Please try again.</source>
        <translation>La requête a expiré. Veuillez réessayer.</translation>
    </message>
    <message id="apiErrorUnknown">
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Une erreur inattendue s&apos;est produite. Veuillez réessayer.</translation>
    </message>
    <message id="modelServerNoAffirmations">
        <source>The model's answer held no affirmations.</source>
        <translation>La réponse du modèle ne contenait aucune affirmation.</translation>
    </message>
    <message id="modelServerStatus">
        <source>The server answered with an error (HTTP %1).</source>
        <translation>Le serveur a répondu par une erreur (HTTP %1).</translation>
    </message>
    <message id="modelServerModelUnknown">
        <source>The server does not know the model “%1”. Check the model name.</source>
        <translation>Le serveur ne connaît pas le modèle « %1 ». Vérifiez le nom du modèle.</translation>
    </message>
    <message id="modelServerSaid">
        <source>The server reported an error: %1</source>
        <translation>Le serveur a signalé une erreur : %1</translation>
    </message>
</context>
</TS>
