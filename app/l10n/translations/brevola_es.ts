<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="navDashboard">
        <source>Dashboard</source>
        <translation>Panel</translation>
    </message>
    <message id="navAffirmations">
        <source>Affirmations</source>
        <translation>Afirmaciones</translation>
    </message>
    <message id="navHistory">
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="statusActive">
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message id="statusPaused">
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message id="statusActiveDescription">
        <source>Status: Active. Affirmations are being displayed.</source>
        <translation>Estado: activo. Se están mostrando afirmaciones.</translation>
    </message>
    <message id="statusPausedDescription">
        <source>Status: Paused. Affirmations are not being displayed.</source>
        <translation>Estado: en pausa. No se están mostrando afirmaciones.</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message id="pauseFor15Minutes">
        <source>Pause for 15 minutes</source>
        <translation>Pausar 15 minutos</translation>
    </message>
    <message id="pauseFor1Hour">
        <source>Pause for 1 hour</source>
        <translation>Pausar 1 hora</translation>
    </message>
    <message id="pauseUntilTomorrow">
        <source>Pause until tomorrow</source>
        <translation>Pausar hasta mañana</translation>
    </message>
    <message id="pauseIndefinitely">
        <source>Pause indefinitely</source>
        <translation>Pausar indefinidamente</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message id="resumeAffirmations">
        <source>Resume affirmations</source>
        <translation>Reanudar afirmaciones</translation>
    </message>
    <message id="addAffirmation">
        <source>Add Affirmation</source>
        <translation>Añadir afirmación</translation>
    </message>
    <message id="enterAffirmation">
        <source>Enter your affirmation...</source>
        <translation>Escribe tu afirmación...</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message id="continueButton">
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message id="getStarted">
        <source>Get Started</source>
        <translation>Empezar</translation>
    </message>
    <message id="onboardingWelcome">
        <source>Welcome to Brevola</source>
        <translation>Te damos la bienvenida a Brevola</translation>
    </message>
    <message id="onboardingDescription">
        <source>Brevola helps you maintain the identity you&apos;re building through subtle, professional affirmations.</source>
        <translation>Brevola te ayuda a mantener la identidad que estás construyendo mediante afirmaciones sutiles y profesionales.</translation>
    </message>
    <message id="onboardingQuote">
        <source>&quot;The world constantly tells you who you are.
Brevola helps you become who you choose to be.&quot;</source>
        <translation>&quot;El mundo te dice constantemente quién eres.
Brevola te ayuda a convertirte en quien eliges ser.&quot;</translation>
    </message>
    <message id="onboardingSelectFocusAreas">
        <source>Select Your Focus Areas</source>
        <translation>Elige tus áreas de enfoque</translation>
    </message>
    <message id="onboardingSelectFocusAreasDescription">
        <source>Choose the areas you want to focus on. Select at least one.</source>
        <translation>Elige las áreas en las que quieres centrarte. Selecciona al menos una.</translation>
    </message>
    <message id="selectFocusArea">
        <source>Please select at least one focus area</source>
        <translation>Selecciona al menos un área de enfoque</translation>
    </message>
    <message id="onboardingCreating">
        <source>Creating your affirmations...</source>
        <translation>Creando tus afirmaciones...</translation>
    </message>
    <message id="onboardingPersonalising">
        <source>Using AI to personalise affirmations for you</source>
        <translation>Usando IA para personalizar tus afirmaciones</translation>
    </message>
    <message id="onboardingAllSet">
        <source>You&apos;re All Set!</source>
        <translation>¡Todo listo!</translation>
    </message>
    <message id="onboardingReady">
        <source>Your personalised affirmations are ready!
You can customise everything in Settings.</source>
        <translation>¡Tus afirmaciones personalizadas están listas!
Puedes personalizarlo todo en Ajustes.</translation>
    </message>
    <message id="onboardingReadyError">
        <source>We&apos;ve set up default affirmations for now.
You can generate personalised ones in Settings.</source>
        <translation>Por ahora hemos activado afirmaciones predeterminadas.
Puedes generar afirmaciones personalizadas en Ajustes.</translation>
    </message>
    <message id="settingsDisplay">
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message id="settingsPosition">
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message id="settingsPositionDescription">
        <source>Where affirmations appear on screen</source>
        <translation>Dónde aparecen las afirmaciones en la pantalla</translation>
    </message>
    <message id="settingsDuration">
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message id="settingsDurationMs">
        <source>%1ms</source>
        <translation>%1ms</translation>
    </message>
    <message id="settingsFontSize">
        <source>Font Size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message id="settingsFontSizePt">
        <source>%1pt</source>
        <translation>%1pt</translation>
    </message>
    <message id="settingsPreviewFlash">
        <source>Preview Flash</source>
        <translation>Vista previa del flash</translation>
    </message>
    <message id="settingsSchedule">
        <source>Schedule</source>
        <translation>Horario</translation>
    </message>
    <message id="settingsActiveHours">
        <source>Active Hours</source>
        <translation>Horas activas</translation>
    </message>
    <message id="settingsActiveDays">
        <source>Active Days</source>
        <translation>Días activos</translation>
    </message>
    <message id="settingsActiveDaysEveryDay">
        <source>Every day</source>
        <translation>Todos los días</translation>
    </message>
    <message id="settingsActiveDaysWeekdays">
        <source>Weekdays</source>
        <translation>Entre semana</translation>
    </message>
    <message id="settingsActiveDaysWeekends">
        <source>Weekends</source>
        <translation>Fines de semana</translation>
    </message>
    <message id="settingsActiveDaysCount">
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
    <message id="settingsIntensity">
        <source>Intensity</source>
        <translation>Intensidad</translation>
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
        <translation>Mié</translation>
    </message>
    <message id="dayThu">
        <source>Thu</source>
        <translation>Jue</translation>
    </message>
    <message id="dayFri">
        <source>Fri</source>
        <translation>Vie</translation>
    </message>
    <message id="daySat">
        <source>Sat</source>
        <translation>Sáb</translation>
    </message>
    <message id="daySun">
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message id="settingsBehaviour">
        <source>Behaviour</source>
        <translation>Comportamiento</translation>
    </message>
    <message id="settingsStartAtLogin">
        <source>Start at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message id="settingsStartAtLoginDescription">
        <source>Launch Brevola when you log in to your computer</source>
        <translation>Abre Brevola cuando inicias sesión en tu equipo</translation>
    </message>
    <message id="settingsAutoPause">
        <source>Auto-pause during screen sharing</source>
        <translation>Pausa automática al compartir pantalla</translation>
    </message>
    <message id="settingsAutoPauseDescription">
        <source>Hide affirmations when screen is being recorded or shared</source>
        <translation>Oculta las afirmaciones mientras se graba o comparte la pantalla</translation>
    </message>
    <message id="settingsPerspective">
        <source>Affirmation perspective</source>
        <translation>Perspectiva de las afirmaciones</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message id="settingsLight">
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message id="settingsDark">
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message id="settingsLightTheme">
        <source>Light theme</source>
        <translation>Tema claro</translation>
    </message>
    <message id="settingsDarkTheme">
        <source>Dark theme</source>
        <translation>Tema oscuro</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="settingsLanguageDescription">
        <source>Choose your preferred language</source>
        <translation>Elige tu idioma preferido</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message id="languageGerman">
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message id="languageSpanish">
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message id="languageFrench">
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message id="languageJapanese">
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message id="languagePortuguese">
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message id="languageRussian">
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message id="languageChinese">
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="settingsVersion">
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message id="settingsPrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message id="settingsPrivacyDescription">
        <source>How we handle your data</source>
        <translation>Cómo tratamos tus datos</translation>
    </message>
    <message id="settingsMadeBy">
        <source>Made with care by Tarnwick Apps</source>
        <translation>Hecho con cariño por Tarnwick Apps</translation>
    </message>
    <message id="settingsQuote">
        <source>&quot;The world constantly tells you who you are.
This app reinforces who you choose to become.&quot;</source>
        <translation>&quot;El mundo te dice constantemente quién eres.
Esta app refuerza a la persona en la que eliges convertirte.&quot;</translation>
    </message>
    <message id="settingsAIAffirmations">
        <source>AI Affirmations</source>
        <translation>Afirmaciones con IA</translation>
    </message>
    <message id="settingsFocusAreas">
        <source>Focus Areas</source>
        <translation>Áreas de enfoque</translation>
    </message>
    <message id="settingsHelpPersonalise">
        <source>Help us personalise your affirmations</source>
        <translation>Ayúdanos a personalizar tus afirmaciones</translation>
    </message>
    <message id="settingsAboutYou">
        <source>About You</source>
        <translation>Sobre ti</translation>
    </message>
    <message id="settingsAboutYouPlaceholder">
        <source>E.g., I&apos;m a software engineer building a startup...</source>
        <translation>P. ej.: Desarrollo software y estoy creando una startup...</translation>
    </message>
    <message id="settingsGenerateNew">
        <source>Generate New Affirmations</source>
        <translation>Generar nuevas afirmaciones</translation>
    </message>
    <message id="settingsGenerateDescription">
        <source>This will add new AI-generated affirmations based on your settings.</source>
        <translation>Se añadirán nuevas afirmaciones generadas con IA según tus ajustes.</translation>
    </message>
    <message id="settingsGenerating">
        <source>Generating...</source>
        <translation>Generando...</translation>
    </message>
    <message id="settingsGeneratedBy">
        <source>Generated by</source>
        <translation>Generado por</translation>
    </message>
    <message id="settingsProviderHosted">
        <source>Brevola service</source>
        <translation>Servicio de Brevola</translation>
    </message>
    <message id="settingsProviderOwnServer">
        <source>Your own model server</source>
        <translation>Tu propio servidor de modelos</translation>
    </message>
    <message id="settingsOwnServerDescription">
        <source>Any server that speaks the OpenAI-compatible chat completions dialect, such as llama.cpp, Ollama or vLLM, on this computer or elsewhere.</source>
        <translation>Cualquier servidor que hable el dialecto chat completions compatible con OpenAI, como llama.cpp, Ollama o vLLM, en este ordenador o en otro lugar.</translation>
    </message>
    <message id="settingsServerAddress">
        <source>Server address</source>
        <translation>Dirección del servidor</translation>
    </message>
    <message id="settingsServerAddressPlaceholder">
        <source>E.g., http://localhost:11434</source>
        <translation>P. ej.: http://localhost:11434</translation>
    </message>
    <message id="settingsModelName">
        <source>Model name</source>
        <translation>Nombre del modelo</translation>
    </message>
    <message id="settingsModelNamePlaceholder">
        <source>E.g., llama3.2</source>
        <translation>P. ej.: llama3.2</translation>
    </message>
    <message id="settingsApiKey">
        <source>API key (optional)</source>
        <translation>Clave de API (opcional)</translation>
    </message>
    <message id="settingsApiKeyPlaceholder">
        <source>Only if the server asks for one</source>
        <translation>Solo si el servidor la pide</translation>
    </message>
    <message id="settingsApiKeySessionOnly">
        <source>No secret store is available on this desktop, so the API key is kept only until Brevola quits.</source>
        <translation>No hay ningún almacén de secretos disponible en este escritorio, así que la clave de API solo se guarda hasta que cierres Brevola.</translation>
    </message>
    <message id="settingsTestConnection">
        <source>Test connection</source>
        <translation>Probar conexión</translation>
    </message>
    <message id="settingsTestingConnection">
        <source>Testing...</source>
        <translation>Probando...</translation>
    </message>
    <message id="settingsConnectionIncomplete">
        <source>Enter the server address and the model name first.</source>
        <translation>Primero introduce la dirección del servidor y el nombre del modelo.</translation>
    </message>
    <message id="connectionOk">
        <source>Connected: the server answers and knows this model.</source>
        <translation>Conectado: el servidor responde y conoce este modelo.</translation>
    </message>
    <message id="connectionUnusableAddress">
        <source>This address cannot be used. Enter an http:// or https:// address without a user name, password or query; an API key is sent over plain http only to this computer.</source>
        <translation>Esta dirección no se puede usar. Introduce una dirección http:// o https:// sin usuario, contraseña ni consulta; por http sin cifrar, la clave de API solo se envía a este ordenador.</translation>
    </message>
    <message id="connectionNotReachable">
        <source>The server could not be reached. Check the address and your network.</source>
        <translation>No se pudo contactar con el servidor. Comprueba la dirección y tu red.</translation>
    </message>
    <message id="connectionRefused">
        <source>The connection was refused. Check that the server is running and listens on this port.</source>
        <translation>Se rechazó la conexión. Comprueba que el servidor esté en marcha y escuche en este puerto.</translation>
    </message>
    <message id="connectionTimedOut">
        <source>The server did not answer in time.</source>
        <translation>El servidor no respondió a tiempo.</translation>
    </message>
    <message id="connectionUnauthorised">
        <source>The server refused the API key, or needs one.</source>
        <translation>El servidor rechazó la clave de API o necesita una.</translation>
    </message>
    <message id="connectionNotThatDialect">
        <source>Something answered, but not in the OpenAI-compatible chat completions dialect. Check the address.</source>
        <translation>Algo respondió, pero no en el dialecto chat completions compatible con OpenAI. Comprueba la dirección.</translation>
    </message>
    <message id="connectionModelUnknown">
        <source>The server does not know this model. Check the model name.</source>
        <translation>El servidor no conoce este modelo. Comprueba el nombre del modelo.</translation>
    </message>
    <message id="settingsGenerateSuccess">
        <source>Generated %1 new affirmations!</source>
        <translation>¡Se generaron %1 afirmaciones nuevas!</translation>
    </message>
    <message id="apiErrorRateLimit">
        <source>Daily generation limit exceeded. Please try again tomorrow.</source>
        <translation>Se ha superado el límite diario de generación. Vuelve a intentarlo mañana.</translation>
    </message>
    <message id="apiErrorInvalidToken">
        <source>Invalid device token. Please restart the app.</source>
        <translation>Token de dispositivo no válido. Reinicia la app.</translation>
    </message>
    <message id="apiErrorServerError">
        <source>Server error. Please try again later.</source>
        <translation>Error del servidor. Vuelve a intentarlo más tarde.</translation>
    </message>
    <message id="apiErrorNetworkError">
        <source>Network error. Please check your connection.</source>
        <translation>Error de red. Comprueba tu conexión.</translation>
    </message>
    <message id="apiErrorUnauthorised">
        <source>The service refused this request as unauthorised; please restart the app and try again.</source>
        <translation>El servicio rechazó la solicitud por falta de autorización; reinicia la app y vuelve a intentarlo.</translation>
    </message>
    <message id="apiErrorNotFound">
        <source>Service not found. Please update the app.</source>
        <translation>Servicio no encontrado. Actualiza la app.</translation>
    </message>
    <message id="apiErrorTimeout">
        <source>Request timed out. Please try again.</source>
        <translation>Se agotó el tiempo de espera de la solicitud. Vuelve a intentarlo.</translation>
    </message>
    <message id="apiErrorUnknown">
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Se produjo un error inesperado. Vuelve a intentarlo.</translation>
    </message>
    <message id="modelServerNoAffirmations">
        <source>The model's answer held no affirmations.</source>
        <translation>La respuesta del modelo no contenía ninguna afirmación.</translation>
    </message>
    <message id="modelServerStatus">
        <source>The server answered with an error (HTTP %1).</source>
        <translation>El servidor respondió con un error (HTTP %1).</translation>
    </message>
    <message id="modelServerModelUnknown">
        <source>The server does not know the model “%1”. Check the model name.</source>
        <translation>El servidor no conoce el modelo «%1». Comprueba el nombre del modelo.</translation>
    </message>
    <message id="modelServerSaid">
        <source>The server reported an error: %1</source>
        <translation>El servidor informó de un error: %1</translation>
    </message>
</context>
</TS>
