<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="navDashboard">
        <source>Dashboard</source>
        <translation>Обзор</translation>
    </message>
    <message id="navAffirmations">
        <source>Affirmations</source>
        <translation>Аффирмации</translation>
    </message>
    <message id="navHistory">
        <source>History</source>
        <translation>История</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="statusActive">
        <source>Active</source>
        <translation>Активно</translation>
    </message>
    <message id="statusPaused">
        <source>Paused</source>
        <translation>На паузе</translation>
    </message>
    <message id="statusActiveDescription">
        <source>Status: Active. Affirmations are being displayed.</source>
        <translation>Статус: активно. Аффирмации показываются.</translation>
    </message>
    <message id="statusPausedDescription">
        <source>Status: Paused. Affirmations are not being displayed.</source>
        <translation>Статус: на паузе. Аффирмации не показываются.</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message id="pauseFor15Minutes">
        <source>Pause for 15 minutes</source>
        <translation>Пауза на 15 минут</translation>
    </message>
    <message id="pauseFor1Hour">
        <source>Pause for 1 hour</source>
        <translation>Пауза на 1 час</translation>
    </message>
    <message id="pauseUntilTomorrow">
        <source>Pause until tomorrow</source>
        <translation>Пауза до завтра</translation>
    </message>
    <message id="pauseIndefinitely">
        <source>Pause indefinitely</source>
        <translation>Бессрочная пауза</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message id="resumeAffirmations">
        <source>Resume affirmations</source>
        <translation>Возобновить аффирмации</translation>
    </message>
    <message id="addAffirmation">
        <source>Add Affirmation</source>
        <translation>Добавить аффирмацию</translation>
    </message>
    <message id="enterAffirmation">
        <source>Enter your affirmation...</source>
        <translation>Введите аффирмацию...</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="continueButton">
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message id="getStarted">
        <source>Get Started</source>
        <translation>Начать</translation>
    </message>
    <message id="onboardingWelcome">
        <source>Welcome to Brevola</source>
        <translation>Добро пожаловать в Brevola</translation>
    </message>
    <message id="onboardingDescription">
        <source>Brevola helps you maintain the identity you&apos;re building through subtle, professional affirmations.</source>
        <translation>Brevola помогает поддерживать образ себя, который вы создаёте, с помощью ненавязчивых профессиональных аффирмаций.</translation>
    </message>
    <message id="onboardingQuote">
        <source>&quot;The world constantly tells you who you are.
Brevola helps you become who you choose to be.&quot;</source>
        <translation>&quot;Мир постоянно говорит вам, кто вы.
Brevola помогает стать тем, кем вы решили быть.&quot;</translation>
    </message>
    <message id="onboardingSelectFocusAreas">
        <source>Select Your Focus Areas</source>
        <translation>Выберите приоритетные сферы</translation>
    </message>
    <message id="onboardingSelectFocusAreasDescription">
        <source>Choose the areas you want to focus on. Select at least one.</source>
        <translation>Выберите сферы, на которых хотите сосредоточиться. Нужно выбрать хотя бы одну.</translation>
    </message>
    <message id="selectFocusArea">
        <source>Please select at least one focus area</source>
        <translation>Выберите хотя бы одну приоритетную сферу</translation>
    </message>
    <message id="onboardingCreating">
        <source>Creating your affirmations...</source>
        <translation>Создаём ваши аффирмации...</translation>
    </message>
    <message id="onboardingPersonalising">
        <source>Using AI to personalise affirmations for you</source>
        <translation>ИИ подбирает аффирмации специально для вас</translation>
    </message>
    <message id="onboardingAllSet">
        <source>You&apos;re All Set!</source>
        <translation>Всё готово!</translation>
    </message>
    <message id="onboardingReady">
        <source>Your personalised affirmations are ready!
You can customise everything in Settings.</source>
        <translation>Ваши персональные аффирмации готовы!
Всё можно изменить в разделе «Настройки».</translation>
    </message>
    <message id="onboardingReadyError">
        <source>We&apos;ve set up default affirmations for now.
You can generate personalised ones in Settings.</source>
        <translation>Пока мы включили стандартные аффирмации.
Персональные можно создать в разделе «Настройки».</translation>
    </message>
    <message id="settingsDisplay">
        <source>Display</source>
        <translation>Отображение</translation>
    </message>
    <message id="settingsPosition">
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message id="settingsPositionDescription">
        <source>Where affirmations appear on screen</source>
        <translation>Где на экране появляются аффирмации</translation>
    </message>
    <message id="settingsDuration">
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message id="settingsDurationMs">
        <source>%1ms</source>
        <translation>%1ms</translation>
    </message>
    <message id="settingsFontSize">
        <source>Font Size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message id="settingsFontSizePt">
        <source>%1pt</source>
        <translation>%1pt</translation>
    </message>
    <message id="settingsPreviewFlash">
        <source>Preview Flash</source>
        <translation>Пробный показ</translation>
    </message>
    <message id="settingsSchedule">
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message id="settingsActiveHours">
        <source>Active Hours</source>
        <translation>Активные часы</translation>
    </message>
    <message id="settingsActiveDays">
        <source>Active Days</source>
        <translation>Активные дни</translation>
    </message>
    <message id="settingsActiveDaysEveryDay">
        <source>Every day</source>
        <translation>Каждый день</translation>
    </message>
    <message id="settingsActiveDaysWeekdays">
        <source>Weekdays</source>
        <translation>По будням</translation>
    </message>
    <message id="settingsActiveDaysWeekends">
        <source>Weekends</source>
        <translation>По выходным</translation>
    </message>
    <message id="settingsActiveDaysCount">
        <source>%1 days</source>
        <translation>%1 дн.</translation>
    </message>
    <message id="settingsIntensity">
        <source>Intensity</source>
        <translation>Интенсивность</translation>
    </message>
    <message id="dayMon">
        <source>Mon</source>
        <translation>Пн</translation>
    </message>
    <message id="dayTue">
        <source>Tue</source>
        <translation>Вт</translation>
    </message>
    <message id="dayWed">
        <source>Wed</source>
        <translation>Ср</translation>
    </message>
    <message id="dayThu">
        <source>Thu</source>
        <translation>Чт</translation>
    </message>
    <message id="dayFri">
        <source>Fri</source>
        <translation>Пт</translation>
    </message>
    <message id="daySat">
        <source>Sat</source>
        <translation>Сб</translation>
    </message>
    <message id="daySun">
        <source>Sun</source>
        <translation>Вс</translation>
    </message>
    <message id="settingsBehaviour">
        <source>Behaviour</source>
        <translation>Поведение</translation>
    </message>
    <message id="settingsStartAtLogin">
        <source>Start at login</source>
        <translation>Запуск при входе в систему</translation>
    </message>
    <message id="settingsStartAtLoginDescription">
        <source>Launch Brevola when you log in to your computer</source>
        <translation>Открывать Brevola, когда вы входите в систему на компьютере</translation>
    </message>
    <message id="settingsAutoPause">
        <source>Auto-pause during screen sharing</source>
        <translation>Автопауза при демонстрации экрана</translation>
    </message>
    <message id="settingsAutoPauseDescription">
        <source>Hide affirmations when screen is being recorded or shared</source>
        <translation>Скрывать аффирмации во время записи или демонстрации экрана</translation>
    </message>
    <message id="settingsPerspective">
        <source>Affirmation perspective</source>
        <translation>Лицо в аффирмациях</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>Оформление</translation>
    </message>
    <message id="settingsLight">
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message id="settingsDark">
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message id="settingsLightTheme">
        <source>Light theme</source>
        <translation>Светлая тема</translation>
    </message>
    <message id="settingsDarkTheme">
        <source>Dark theme</source>
        <translation>Тёмная тема</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message id="settingsLanguageDescription">
        <source>Choose your preferred language</source>
        <translation>Выберите предпочитаемый язык</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message id="languageGerman">
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message id="languageSpanish">
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message id="languageFrench">
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message id="languageJapanese">
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message id="languagePortuguese">
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
    <message id="languageRussian">
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message id="languageChinese">
        <source>Chinese</source>
        <translation>Китайский</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message id="settingsVersion">
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message id="settingsPrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message id="settingsPrivacyDescription">
        <source>How we handle your data</source>
        <translation>Как мы обращаемся с вашими данными</translation>
    </message>
    <message id="settingsMadeBy">
        <source>Made with care by Tarnwick Apps</source>
        <translation>Сделано с заботой в Tarnwick Apps</translation>
    </message>
    <message id="settingsQuote">
        <source>&quot;The world constantly tells you who you are.
This app reinforces who you choose to become.&quot;</source>
        <translation>&quot;Мир постоянно говорит вам, кто вы.
Это приложение укрепляет того, кем вы решили стать.&quot;</translation>
    </message>
    <message id="settingsAIAffirmations">
        <source>AI Affirmations</source>
        <translation>ИИ-аффирмации</translation>
    </message>
    <message id="settingsFocusAreas">
        <source>Focus Areas</source>
        <translation>Приоритетные сферы</translation>
    </message>
    <message id="settingsHelpPersonalise">
        <source>Help us personalise your affirmations</source>
        <translation>Помогите нам сделать аффирмации персональными</translation>
    </message>
    <message id="settingsAboutYou">
        <source>About You</source>
        <translation>О вас</translation>
    </message>
    <message id="settingsAboutYouPlaceholder">
        <source>E.g., I&apos;m a software engineer building a startup...</source>
        <translation>Например: я разработчик и создаю свой стартап...</translation>
    </message>
    <message id="settingsGenerateNew">
        <source>Generate New Affirmations</source>
        <translation>Создать новые аффирмации</translation>
    </message>
    <message id="settingsGenerateDescription">
        <source>This will add new AI-generated affirmations based on your settings.</source>
        <translation>Будут добавлены новые аффирмации, созданные ИИ на основе ваших настроек.</translation>
    </message>
    <message id="settingsGenerating">
        <source>Generating...</source>
        <translation>Создание...</translation>
    </message>
    <message id="settingsGeneratedBy">
        <source>Generated by</source>
        <translation>Источник</translation>
    </message>
    <message id="settingsProviderHosted">
        <source>Brevola service</source>
        <translation>Сервис Brevola</translation>
    </message>
    <message id="settingsProviderOwnServer">
        <source>Your own model server</source>
        <translation>Ваш собственный сервер моделей</translation>
    </message>
    <message id="settingsOwnServerDescription">
        <source>Any server that speaks the OpenAI-compatible chat completions dialect, such as llama.cpp, Ollama or vLLM, on this computer or elsewhere.</source>
        <translation>Подойдёт любой сервер, поддерживающий OpenAI-совместимый диалект chat completions, например llama.cpp, Ollama или vLLM, на этом компьютере или в другом месте.</translation>
    </message>
    <message id="settingsServerAddress">
        <source>Server address</source>
        <translation>Адрес сервера</translation>
    </message>
    <message id="settingsServerAddressPlaceholder">
        <source>E.g., http://localhost:11434</source>
        <translation>Например: http://localhost:11434</translation>
    </message>
    <message id="settingsModelName">
        <source>Model name</source>
        <translation>Название модели</translation>
    </message>
    <message id="settingsModelNamePlaceholder">
        <source>E.g., llama3.2</source>
        <translation>Например: llama3.2</translation>
    </message>
    <message id="settingsApiKey">
        <source>API key (optional)</source>
        <translation>API-ключ (необязательно)</translation>
    </message>
    <message id="settingsApiKeyPlaceholder">
        <source>Only if the server asks for one</source>
        <translation>Только если сервер его требует</translation>
    </message>
    <message id="settingsApiKeySessionOnly">
        <source>No secret store is available on this desktop, so the API key is kept only until Brevola quits.</source>
        <translation>На этом рабочем столе нет хранилища секретов, поэтому API-ключ хранится только до выхода из Brevola.</translation>
    </message>
    <message id="settingsTestConnection">
        <source>Test connection</source>
        <translation>Проверить соединение</translation>
    </message>
    <message id="settingsTestingConnection">
        <source>Testing...</source>
        <translation>Проверка...</translation>
    </message>
    <message id="settingsConnectionIncomplete">
        <source>Enter the server address and the model name first.</source>
        <translation>Сначала введите адрес сервера и название модели.</translation>
    </message>
    <message id="connectionOk">
        <source>Connected: the server answers and knows this model.</source>
        <translation>Соединение установлено: сервер отвечает и знает эту модель.</translation>
    </message>
    <message id="connectionUnusableAddress">
        <source>This address cannot be used. Enter an http:// or https:// address without a user name, password or query; an API key is sent over plain http only to this computer.</source>
        <translation>Этот адрес нельзя использовать. Введите адрес http:// или https:// без имени пользователя, пароля и параметров запроса; по незашифрованному http API-ключ отправляется только на этот компьютер.</translation>
    </message>
    <message id="connectionNotReachable">
        <source>The server could not be reached. Check the address and your network.</source>
        <translation>Не удалось связаться с сервером. Проверьте адрес и сеть.</translation>
    </message>
    <message id="connectionRefused">
        <source>The connection was refused. Check that the server is running and listens on this port.</source>
        <translation>В соединении отказано. Проверьте, что сервер запущен и слушает этот порт.</translation>
    </message>
    <message id="connectionTimedOut">
        <source>The server did not answer in time.</source>
        <translation>Сервер не ответил вовремя.</translation>
    </message>
    <message id="connectionUnauthorised">
        <source>The server refused the API key, or needs one.</source>
        <translation>Сервер отклонил API-ключ или требует его.</translation>
    </message>
    <message id="connectionNotThatDialect">
        <source>Something answered, but not in the OpenAI-compatible chat completions dialect. Check the address.</source>
        <translation>Что-то ответило, но не на OpenAI-совместимом диалекте chat completions. Проверьте адрес.</translation>
    </message>
    <message id="connectionModelUnknown">
        <source>The server does not know this model. Check the model name.</source>
        <translation>Сервер не знает эту модель. Проверьте название модели.</translation>
    </message>
    <message id="settingsGenerateSuccess">
        <source>Generated %1 new affirmations!</source>
        <translation>Создано новых аффирмаций: %1</translation>
    </message>
    <message id="apiErrorRateLimit">
        <source>Daily generation limit exceeded. Please try again tomorrow.</source>
        <translation>Превышен дневной лимит генерации. Попробуйте завтра.</translation>
    </message>
    <message id="apiErrorInvalidToken">
        <source>Invalid device token. Please restart the app.</source>
        <translation>Недействительный токен устройства. Перезапустите приложение.</translation>
    </message>
    <message id="apiErrorServerError">
        <source>Server error. Please try again later.</source>
        <translation>Ошибка сервера. Попробуйте позже.</translation>
    </message>
    <message id="apiErrorNetworkError">
        <source>Network error. Please check your connection.</source>
        <translation>Ошибка сети. Проверьте подключение.</translation>
    </message>
    <message id="apiErrorUnauthorised">
        <source>The service refused this request as unauthorised; please restart the app and try again.</source>
        <translation>Сервис отклонил запрос как неавторизованный; перезапустите приложение и попробуйте снова.</translation>
    </message>
    <message id="apiErrorNotFound">
        <source>Service not found. Please update the app.</source>
        <translation>Сервис не найден. Обновите приложение.</translation>
    </message>
    <message id="apiErrorTimeout">
        <source>Request timed out. Please try again.</source>
        <translation>Время ожидания запроса истекло. Попробуйте ещё раз.</translation>
    </message>
    <message id="apiErrorUnknown">
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Произошла непредвиденная ошибка. Попробуйте ещё раз.</translation>
    </message>
    <message id="modelServerNoAffirmations">
        <source>The model's answer held no affirmations.</source>
        <translation>Ответ модели не содержал ни одной аффирмации.</translation>
    </message>
    <message id="modelServerStatus">
        <source>The server answered with an error (HTTP %1).</source>
        <translation>Сервер ответил ошибкой (HTTP %1).</translation>
    </message>
    <message id="modelServerModelUnknown">
        <source>The server does not know the model “%1”. Check the model name.</source>
        <translation>Сервер не знает модель «%1». Проверьте название модели.</translation>
    </message>
    <message id="modelServerSaid">
        <source>The server reported an error: %1</source>
        <translation>Сервер сообщил об ошибке: %1</translation>
    </message>
</context>
</TS>
