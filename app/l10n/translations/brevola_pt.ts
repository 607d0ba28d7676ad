<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name></name>
    <message id="navDashboard">
        <source>Dashboard</source>
        <translation>Painel</translation>
    </message>
    <message id="navAffirmations">
        <source>Affirmations</source>
        <translation>Afirmações</translation>
    </message>
    <message id="navHistory">
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="statusActive">
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message id="statusPaused">
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message id="statusActiveDescription">
        <source>Status: Active. Affirmations are being displayed.</source>
        <translation>Status: ativo. As afirmações estão sendo exibidas.</translation>
    </message>
    <message id="statusPausedDescription">
        <source>Status: Paused. Affirmations are not being displayed.</source>
        <translation>Status: pausado. As afirmações não estão sendo exibidas.</translation>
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
        <translation>Pausar até amanhã</translation>
    </message>
    <message id="pauseIndefinitely">
        <source>Pause indefinitely</source>
        <translation>Pausar por tempo indeterminado</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message id="resumeAffirmations">
        <source>Resume affirmations</source>
        <translation>Retomar afirmações</translation>
    </message>
    <message id="addAffirmation">
        <source>Add Affirmation</source>
        <translation>Adicionar afirmação</translation>
    </message>
    <message id="enterAffirmation">
        <source>Enter your affirmation...</source>
        <translation>Digite sua afirmação...</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message id="continueButton">
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message id="getStarted">
        <source>Get Started</source>
        <translation>Começar</translation>
    </message>
    <message id="onboardingWelcome">
        <source>Welcome to Brevola</source>
        <translation>Boas-vindas ao Brevola</translation>
    </message>
    <message id="onboardingDescription">
        <source>Brevola helps you maintain the identity you&apos;re building through subtle, professional affirmations.</source>
        <translation>O Brevola ajuda você a manter a identidade que está construindo, com afirmações discretas e profissionais.</translation>
    </message>
    <message id="onboardingQuote">
        <source>&quot;The world constantly tells you who you are.
Brevola helps you become who you choose to be.&quot;</source>
        <translation>&quot;O mundo não para de dizer quem você é.
O Brevola ajuda você a se tornar quem escolhe ser.&quot;</translation>
    </message>
    <message id="onboardingSelectFocusAreas">
        <source>Select Your Focus Areas</source>
        <translation>Escolha suas áreas de foco</translation>
    </message>
    <message id="onboardingSelectFocusAreasDescription">
        <source>Choose the areas you want to focus on. Select at least one.</source>
        <translation>Escolha as áreas em que você quer se concentrar. Selecione pelo menos uma.</translation>
    </message>
    <message id="selectFocusArea">
        <source>Please select at least one focus area</source>
        <translation>Selecione pelo menos uma área de foco</translation>
    </message>
    <message id="onboardingCreating">
        <source>Creating your affirmations...</source>
        <translation>Criando suas afirmações...</translation>
    </message>
    <message id="onboardingPersonalising">
        <source>Using AI to personalise affirmations for you</source>
        <translation>Usando IA para personalizar suas afirmações</translation>
    </message>
    <message id="onboardingAllSet">
        <source>You&apos;re All Set!</source>
        <translation>Tudo pronto!</translation>
    </message>
    <message id="onboardingReady">
        <source>Your personalised affirmations are ready!
You can customise everything in Settings.</source>
        <translation>Suas afirmações personalizadas estão prontas!
Você pode ajustar tudo nas Configurações.</translation>
    </message>
    <message id="onboardingReadyError">
        <source>We&apos;ve set up default affirmations for now.
You can generate personalised ones in Settings.</source>
        <translation>Por enquanto, ativamos as afirmações padrão.
Você pode gerar afirmações personalizadas nas Configurações.</translation>
    </message>
    <message id="settingsDisplay">
        <source>Display</source>
        <translation>Exibição</translation>
    </message>
    <message id="settingsPosition">
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message id="settingsPositionDescription">
        <source>Where affirmations appear on screen</source>
        <translation>Onde as afirmações aparecem na tela</translation>
    </message>
    <message id="settingsDuration">
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message id="settingsDurationMs">
        <source>%1ms</source>
        <translation>%1ms</translation>
    </message>
    <message id="settingsFontSize">
        <source>Font Size</source>
        <translation>Tamanho da fonte</translation>
    </message>
    <message id="settingsFontSizePt">
        <source>%1pt</source>
        <translation>%1pt</translation>
    </message>
    <message id="settingsPreviewFlash">
        <source>Preview Flash</source>
        <translation>Pré-visualizar flash</translation>
    </message>
    <message id="settingsSchedule">
        <source>Schedule</source>
        <translation>Horário</translation>
    </message>
    <message id="settingsActiveHours">
        <source>Active Hours</source>
        <translation>Horas ativas</translation>
    </message>
    <message id="settingsActiveDays">
        <source>Active Days</source>
        <translation>Dias ativos</translation>
    </message>
    <message id="settingsActiveDaysEveryDay">
        <source>Every day</source>
        <translation>Todos os dias</translation>
    </message>
    <message id="settingsActiveDaysWeekdays">
        <source>Weekdays</source>
        <translation>Dias úteis</translation>
    </message>
    <message id="settingsActiveDaysWeekends">
        <source>Weekends</source>
        <translation>Fins de semana</translation>
    </message>
    <message id="settingsActiveDaysCount">
        <source>%1 days</source>
        <translation>%1 dias</translation>
    </message>
    <message id="settingsIntensity">
        <source>Intensity</source>
        <translation>Intensidade</translation>
    </message>
    <message id="dayMon">
        <source>Mon</source>
        <translation>Seg</translation>
    </message>
    <message id="dayTue">
        <source>Tue</source>
        <translation>Ter</translation>
    </message>
    <message id="dayWed">
        <source>Wed</source>
        <translation>Qua</translation>
    </message>
    <message id="dayThu">
        <source>Thu</source>
        <translation>Qui</translation>
    </message>
    <message id="dayFri">
        <source>Fri</source>
        <translation>Sex</translation>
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
        <translation>Comportamento</translation>
    </message>
    <message id="settingsStartAtLogin">
        <source>Start at login</source>
        <translation>Abrir ao fazer login</translation>
    </message>
    <message id="settingsStartAtLoginDescription">
        <source>Launch Brevola when you log in to your computer</source>
        <translation>Abrir o Brevola quando você fizer login no computador</translation>
    </message>
    <message id="settingsAutoPause">
        <source>Auto-pause during screen sharing</source>
        <translation>Pausa automática durante gravação ou compartilhamento de tela</translation>
    </message>
    <message id="settingsAutoPauseDescription">
        <source>Hide affirmations when screen is being recorded or shared</source>
        <translation>Ocultar as afirmações quando a tela estiver sendo gravada ou compartilhada</translation>
    </message>
    <message id="settingsPerspective">
        <source>Affirmation perspective</source>
        <translation>Ponto de vista das afirmações</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message id="settingsLight">
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message id="settingsDark">
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message id="settingsLightTheme">
        <source>Light theme</source>
        <translation>Tema claro</translation>
    </message>
    <message id="settingsDarkTheme">
        <source>Dark theme</source>
        <translation>Tema escuro</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="settingsLanguageDescription">
        <source>Choose your preferred language</source>
        <translation>Escolha seu idioma preferido</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message id="languageGerman">
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message id="languageSpanish">
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message id="languageFrench">
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message id="languageJapanese">
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message id="languagePortuguese">
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message id="languageRussian">
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message id="languageChinese">
        <source>Chinese</source>
        <translation>Chinês</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message id="settingsVersion">
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message id="settingsPrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message id="settingsPrivacyDescription">
        <source>How we handle your data</source>
        <translation>Como tratamos seus dados</translation>
    </message>
    <message id="settingsMadeBy">
        <source>Made with care by Tarnwick Apps</source>
        <translation>Feito com cuidado pela Tarnwick Apps</translation>
    </message>
    <message id="settingsQuote">
        <source>&quot;The world constantly tells you who you are.
This app reinforces who you choose to become.&quot;</source>
        <translation>&quot;O mundo não para de dizer quem você é.
O Brevola reforça quem você escolhe se tornar.&quot;</translation>
    </message>
    <message id="settingsAIAffirmations">
        <source>AI Affirmations</source>
        <translation>Afirmações com IA</translation>
    </message>
    <message id="settingsFocusAreas">
        <source>Focus Areas</source>
        <translation>Áreas de foco</translation>
    </message>
    <message id="settingsHelpPersonalise">
        <source>Help us personalise your affirmations</source>
        <translation>Ajude-nos a personalizar suas afirmações</translation>
    </message>
    <message id="settingsAboutYou">
        <source>About You</source>
        <translation>Sobre você</translation>
    </message>
    <message id="settingsAboutYouPlaceholder">
        <source>E.g., I&apos;m a software engineer building a startup...</source>
        <translation>Ex.: Sou engenheiro de software e estou criando uma startup...</translation>
    </message>
    <message id="settingsGenerateNew">
        <source>Generate New Affirmations</source>
        <translation>Gerar novas afirmações</translation>
    </message>
    <message id="settingsGenerateDescription">
        <source>This will add new AI-generated affirmations based on your settings.</source>
        <translation>Novas afirmações geradas por IA serão adicionadas com base nas suas configurações.</translation>
    </message>
    <message id="settingsGenerating">
        <source>Generating...</source>
        <translation>Gerando...</translation>
    </message>
    <message id="settingsGeneratedBy">
        <source>Generated by</source>
        <translation>Gerado por</translation>
    </message>
    <message id="settingsProviderHosted">
        <source>Brevola service</source>
        <translation>Serviço Brevola</translation>
    </message>
    <message id="settingsProviderOwnServer">
        <source>Your own model server</source>
        <translation>Seu próprio servidor de modelos</translation>
    </message>
    <message id="settingsOwnServerDescription">
        <source>Any server that speaks the OpenAI-compatible chat completions dialect, such as llama.cpp, Ollama or vLLM, on this computer or elsewhere.</source>
        <translation>Qualquer servidor que fale o dialeto chat completions compatível com a OpenAI, como llama.cpp, Ollama ou vLLM, neste computador ou em outro lugar.</translation>
    </message>
    <message id="settingsServerAddress">
        <source>Server address</source>
        <translation>Endereço do servidor</translation>
    </message>
    <message id="settingsServerAddressPlaceholder">
        <source>E.g., http://localhost:11434</source>
        <translation>Ex.: http://localhost:11434</translation>
    </message>
    <message id="settingsModelName">
        <source>Model name</source>
        <translation>Nome do modelo</translation>
    </message>
    <message id="settingsModelNamePlaceholder">
        <source>E.g., llama3.2</source>
        <translation>Ex.: llama3.2</translation>
    </message>
    <message id="settingsApiKey">
        <source>API key (optional)</source>
        <translation>Chave de API (opcional)</translation>
    </message>
    <message id="settingsApiKeyPlaceholder">
        <source>Only if the server asks for one</source>
        <translation>Somente se o servidor exigir uma</translation>
    </message>
    <message id="settingsApiKeySessionOnly">
        <source>No secret store is available on this desktop, so the API key is kept only until Brevola quits.</source>
        <translation>Nenhum cofre de senhas está disponível nesta área de trabalho, então a chave de API só fica guardada até você fechar o Brevola.</translation>
    </message>
    <message id="settingsTestConnection">
        <source>Test connection</source>
        <translation>Testar conexão</translation>
    </message>
    <message id="settingsTestingConnection">
        <source>Testing...</source>
        <translation>Testando...</translation>
    </message>
    <message id="settingsConnectionIncomplete">
        <source>Enter the server address and the model name first.</source>
        <translation>Digite primeiro o endereço do servidor e o nome do modelo.</translation>
    </message>
    <message id="connectionOk">
        <source>Connected: the server answers and knows this model.</source>
        <translation>Conectado: o servidor responde e conhece este modelo.</translation>
    </message>
    <message id="connectionUnusableAddress">
        <source>This address cannot be used. Enter an http:// or https:// address without a user name, password or query; an API key is sent over plain http only to this computer.</source>
        <translation>Este endereço não pode ser usado. Digite um endereço http:// ou https:// sem nome de usuário, senha ou consulta; por http sem criptografia, a chave de API só é enviada para este computador.</translation>
    </message>
    <message id="connectionNotReachable">
        <source>The server could not be reached. Check the address and your network.</source>
        <translation>Não foi possível contatar o servidor. Verifique o endereço e sua rede.</translation>
    </message>
    <message id="connectionRefused">
        <source>The connection was refused. Check that the server is running and listens on this port.</source>
        <translation>A conexão foi recusada. Verifique se o servidor está em execução e escutando nesta porta.</translation>
    </message>
    <message id="connectionTimedOut">
        <source>The server did not answer in time.</source>
        <translation>O servidor não respondeu a tempo.</translation>
    </message>
    <message id="connectionUnauthorised">
        <source>The server refused the API key, or needs one.</source>
        <translation>O servidor recusou a chave de API ou exige uma.</translation>
    </message>
    <message id="connectionNotThatDialect">
        <source>Something answered, but not in the OpenAI-compatible chat completions dialect. Check the address.</source>
        <translation>Algo respondeu, mas não no dialeto chat completions compatível com a OpenAI. Verifique o endereço.</translation>
    </message>
    <message id="connectionModelUnknown">
        <source>The server does not know this model. Check the model name.</source>
        <translation>O servidor não conhece este modelo. Verifique o nome do modelo.</translation>
    </message>
    <message id="settingsGenerateSuccess">
        <source>Generated %1 new affirmations!</source>
        <translation>%1 novas afirmações geradas!</translation>
    </message>
    <message id="apiErrorRateLimit">
        <source>Daily generation limit exceeded. Please try again tomorrow.</source>
        <translation>Limite diário de geração excedido. Tente novamente amanhã.</translation>
    </message>
    <message id="apiErrorInvalidToken">
        <source>Invalid device token. Please restart the app.</source>
        <translation>Token do dispositivo inválido. Reinicie o Brevola.</translation>
    </message>
    <message id="apiErrorServerError">
        <source>Server error. Please try again later.</source>
        <translation>Erro no servidor. Tente novamente mais tarde.</translation>
    </message>
    <message id="apiErrorNetworkError">
        <source>Network error. Please check your connection.</source>
        <translation>Erro de rede. Verifique sua conexão.</translation>
    </message>
    <message id="apiErrorUnauthorised">
        <source>The service refused this request as unauthorised; please restart the app and try again.</source>
        <translation>O serviço recusou a solicitação por falta de autorização; reinicie o Brevola e tente novamente.</translation>
    </message>
    <message id="apiErrorNotFound">
        <source>Service not found. Please update the app.</source>
        <translation>Serviço não encontrado. Atualize o Brevola.</translation>
    </message>
    <message id="apiErrorTimeout">
        <source>Request timed out. Please try again.</source>
        <translation>A solicitação excedeu o tempo limite. Tente novamente.</translation>
    </message>
    <message id="apiErrorUnknown">
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Ocorreu um erro inesperado. Tente novamente.</translation>
    </message>
    <message id="modelServerNoAffirmations">
        <source>The model's answer held no affirmations.</source>
        <translation>A resposta do modelo não continha nenhuma afirmação.</translation>
    </message>
    <message id="modelServerStatus">
        <source>The server answered with an error (HTTP %1).</source>
        <translation>O servidor respondeu com um erro (HTTP %1).</translation>
    </message>
    <message id="modelServerModelUnknown">
        <source>The server does not know the model “%1”. Check the model name.</source>
        <translation>O servidor não conhece o modelo “%1”. Verifique o nome do modelo.</translation>
    </message>
    <message id="modelServerSaid">
        <source>The server reported an error: %1</source>
        <translation>O servidor comunicou um erro: %1</translation>
    </message>
</context>
</TS>
