<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name></name>
    <message id="navDashboard">
        <source>Dashboard</source>
        <translation>概览</translation>
    </message>
    <message id="navAffirmations">
        <source>Affirmations</source>
        <translation>肯定语</translation>
    </message>
    <message id="navHistory">
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="statusActive">
        <source>Active</source>
        <translation>运行中</translation>
    </message>
    <message id="statusPaused">
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message id="statusActiveDescription">
        <source>Status: Active. Affirmations are being displayed.</source>
        <translation>状态：运行中。正在显示肯定语。</translation>
    </message>
    <message id="statusPausedDescription">
        <source>Status: Paused. Affirmations are not being displayed.</source>
        <translation>状态：已暂停。不会显示肯定语。</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message id="pauseFor15Minutes">
        <source>Pause for 15 minutes</source>
        <translation>暂停 15 分钟</translation>
    </message>
    <message id="pauseFor1Hour">
        <source>Pause for 1 hour</source>
        <translation>暂停 1 小时</translation>
    </message>
    <message id="pauseUntilTomorrow">
        <source>Pause until tomorrow</source>
        <translation>暂停至明天</translation>
    </message>
    <message id="pauseIndefinitely">
        <source>Pause indefinitely</source>
        <translation>无限期暂停</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message id="resumeAffirmations">
        <source>Resume affirmations</source>
        <translation>继续显示肯定语</translation>
    </message>
    <message id="addAffirmation">
        <source>Add Affirmation</source>
        <translation>添加肯定语</translation>
    </message>
    <message id="enterAffirmation">
        <source>Enter your affirmation...</source>
        <translation>输入你的肯定语…</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message id="continueButton">
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message id="getStarted">
        <source>Get Started</source>
        <translation>开始使用</translation>
    </message>
    <message id="onboardingWelcome">
        <source>Welcome to Brevola</source>
        <translation>欢迎使用 Brevola</translation>
    </message>
    <message id="onboardingDescription">
        <source>Brevola helps you maintain the identity you&apos;re building through subtle, professional affirmations.</source>
        <translation>Brevola 通过含蓄而专业的肯定语，帮助你巩固正在塑造的自我认同。</translation>
    </message>
    <message id="onboardingQuote">
        <source>&quot;The world constantly tells you who you are.
Brevola helps you become who you choose to be.&quot;</source>
        <translation>&quot;世界总在告诉你，你是谁。
Brevola 帮助你成为你选择成为的人。&quot;</translation>
    </message>
    <message id="onboardingSelectFocusAreas">
        <source>Select Your Focus Areas</source>
        <translation>选择你的重点领域</translation>
    </message>
    <message id="onboardingSelectFocusAreasDescription">
        <source>Choose the areas you want to focus on. Select at least one.</source>
        <translation>选择你想专注的领域。请至少选择一项。</translation>
    </message>
    <message id="selectFocusArea">
        <source>Please select at least one focus area</source>
        <translation>请至少选择一个重点领域</translation>
    </message>
    <message id="onboardingCreating">
        <source>Creating your affirmations...</source>
        <translation>正在创建你的肯定语…</translation>
    </message>
    <message id="onboardingPersonalising">
        <source>Using AI to personalise affirmations for you</source>
        <translation>正在使用 AI 为你定制肯定语</translation>
    </message>
    <message id="onboardingAllSet">
        <source>You&apos;re All Set!</source>
        <translation>一切就绪！</translation>
    </message>
    <message id="onboardingReady">
        <source>Your personalised affirmations are ready!
You can customise everything in Settings.</source>
        <translation>你的个性化肯定语已准备就绪！
你可以在设置中自定义所有内容。</translation>
    </message>
    <message id="onboardingReadyError">
        <source>We&apos;ve set up default affirmations for now.
You can generate personalised ones in Settings.</source>
        <translation>我们已暂时为你启用默认肯定语。
你可以在设置中生成个性化肯定语。</translation>
    </message>
    <message id="settingsDisplay">
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message id="settingsPosition">
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message id="settingsPositionDescription">
        <source>Where affirmations appear on screen</source>
        <translation>肯定语在屏幕上出现的位置</translation>
    </message>
    <message id="settingsDuration">
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message id="settingsDurationMs">
        <source>%1ms</source>
        <translation>%1ms</translation>
    </message>
    <message id="settingsFontSize">
        <source>Font Size</source>
        <translation>字号</translation>
    </message>
    <message id="settingsFontSizePt">
        <source>%1pt</source>
        <translation>%1pt</translation>
    </message>
    <message id="settingsPreviewFlash">
        <source>Preview Flash</source>
        <translation>预览闪现</translation>
    </message>
    <message id="settingsSchedule">
        <source>Schedule</source>
        <translation>时间安排</translation>
    </message>
    <message id="settingsActiveHours">
        <source>Active Hours</source>
        <translation>生效时段</translation>
    </message>
    <message id="settingsActiveDays">
        <source>Active Days</source>
        <translation>生效日</translation>
    </message>
    <message id="settingsActiveDaysEveryDay">
        <source>Every day</source>
        <translation>每天</translation>
    </message>
    <message id="settingsActiveDaysWeekdays">
        <source>Weekdays</source>
        <translation>工作日</translation>
    </message>
    <message id="settingsActiveDaysWeekends">
        <source>Weekends</source>
        <translation>周末</translation>
    </message>
    <message id="settingsActiveDaysCount">
        <source>%1 days</source>
        <translation>每周 %1 天</translation>
    </message>
    <message id="settingsIntensity">
        <source>Intensity</source>
        <translation>频率</translation>
    </message>
    <message id="dayMon">
        <source>Mon</source>
        <translation>周一</translation>
    </message>
    <message id="dayTue">
        <source>Tue</source>
        <translation>周二</translation>
    </message>
    <message id="dayWed">
        <source>Wed</source>
        <translation>周三</translation>
    </message>
    <message id="dayThu">
        <source>Thu</source>
        <translation>周四</translation>
    </message>
    <message id="dayFri">
        <source>Fri</source>
        <translation>周五</translation>
    </message>
    <message id="daySat">
        <source>Sat</source>
        <translation>周六</translation>
    </message>
    <message id="daySun">
        <source>Sun</source>
        <translation>周日</translation>
    </message>
    <message id="settingsBehaviour">
        <source>Behaviour</source>
        <translation>行为</translation>
    </message>
    <message id="settingsStartAtLogin">
        <source>Start at login</source>
        <translation>登录时启动</translation>
    </message>
    <message id="settingsStartAtLoginDescription">
        <source>Launch Brevola when you log in to your computer</source>
        <translation>登录电脑时自动启动 Brevola</translation>
    </message>
    <message id="settingsAutoPause">
        <source>Auto-pause during screen sharing</source>
        <translation>屏幕共享时自动暂停</translation>
    </message>
    <message id="settingsAutoPauseDescription">
        <source>Hide affirmations when screen is being recorded or shared</source>
        <translation>屏幕录制或共享期间隐藏肯定语</translation>
    </message>
    <message id="settingsPerspective">
        <source>Affirmation perspective</source>
        <translation>肯定语人称</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message id="settingsLight">
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message id="settingsDark">
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message id="settingsLightTheme">
        <source>Light theme</source>
        <translation>浅色主题</translation>
    </message>
    <message id="settingsDarkTheme">
        <source>Dark theme</source>
        <translation>深色主题</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="settingsLanguageDescription">
        <source>Choose your preferred language</source>
        <translation>选择你偏好的语言</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message id="languageGerman">
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message id="languageSpanish">
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message id="languageFrench">
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message id="languageJapanese">
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message id="languagePortuguese">
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message id="languageRussian">
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message id="languageChinese">
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="settingsVersion">
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message id="settingsPrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message id="settingsPrivacyDescription">
        <source>How we handle your data</source>
        <translation>我们如何处理你的数据</translation>
    </message>
    <message id="settingsMadeBy">
        <source>Made with care by Tarnwick Apps</source>
        <translation>由 Tarnwick Apps 用心打造</translation>
    </message>
    <message id="settingsQuote">
        <source>&quot;The world constantly tells you who you are.
This app reinforces who you choose to become.&quot;</source>
        <translation>&quot;世界总在告诉你，你是谁。
这款应用会强化你选择成为的那个自己。&quot;</translation>
    </message>
    <message id="settingsAIAffirmations">
        <source>AI Affirmations</source>
        <translation>AI 肯定语</translation>
    </message>
    <message id="settingsFocusAreas">
        <source>Focus Areas</source>
        <translation>重点领域</translation>
    </message>
    <message id="settingsHelpPersonalise">
        <source>Help us personalise your affirmations</source>
        <translation>帮助我们为你定制肯定语</translation>
    </message>
    <message id="settingsAboutYou">
        <source>About You</source>
        <translation>关于你</translation>
    </message>
    <message id="settingsAboutYouPlaceholder">
        <source>E.g., I&apos;m a software engineer building a startup...</source>
        <translation>例如：我是一名软件工程师，正在创业…</translation>
    </message>
    <message id="settingsGenerateNew">
        <source>Generate New Affirmations</source>
        <translation>生成新的肯定语</translation>
    </message>
    <message id="settingsGenerateDescription">
        <source>This will add new AI-generated affirmations based on your settings.</source>
        <translation>将根据你的设置添加新的 AI 生成肯定语。</translation>
    </message>
    <message id="settingsGenerating">
        <source>Generating...</source>
        <translation>正在生成…</translation>
    </message>
    <message id="settingsGeneratedBy">
        <source>Generated by</source>
        <translation>生成方式</translation>
    </message>
    <message id="settingsProviderHosted">
        <source>Brevola service</source>
        <translation>Brevola 服务</translation>
    </message>
    <message id="settingsProviderOwnServer">
        <source>Your own model server</source>
        <translation>你自己的模型服务器</translation>
    </message>
    <message id="settingsOwnServerDescription">
        <source>Any server that speaks the OpenAI-compatible chat completions dialect, such as llama.cpp, Ollama or vLLM, on this computer or elsewhere.</source>
        <translation>任何支持 OpenAI 兼容 chat completions 接口的服务器均可，例如 llama.cpp、Ollama 或 vLLM，可以在本机，也可以在别处。</translation>
    </message>
    <message id="settingsServerAddress">
        <source>Server address</source>
        <translation>服务器地址</translation>
    </message>
    <message id="settingsServerAddressPlaceholder">
        <source>E.g., http://localhost:11434</source>
        <translation>例如：http://localhost:11434</translation>
    </message>
    <message id="settingsModelName">
        <source>Model name</source>
        <translation>模型名称</translation>
    </message>
    <message id="settingsModelNamePlaceholder">
        <source>E.g., llama3.2</source>
        <translation>例如：llama3.2</translation>
    </message>
    <message id="settingsApiKey">
        <source>API key (optional)</source>
        <translation>API 密钥（可选）</translation>
    </message>
    <message id="settingsApiKeyPlaceholder">
        <source>Only if the server asks for one</source>
        <translation>仅在服务器要求时填写</translation>
    </message>
    <message id="settingsApiKeySessionOnly">
        <source>No secret store is available on this desktop, so the API key is kept only until Brevola quits.</source>
        <translation>此桌面没有可用的密钥存储，因此 API 密钥只保留到 Brevola 退出为止。</translation>
    </message>
    <message id="settingsTestConnection">
        <source>Test connection</source>
        <translation>测试连接</translation>
    </message>
    <message id="settingsTestingConnection">
        <source>Testing...</source>
        <translation>正在测试…</translation>
    </message>
    <message id="settingsConnectionIncomplete">
        <source>Enter the server address and the model name first.</source>
        <translation>请先输入服务器地址和模型名称。</translation>
    </message>
    <message id="connectionOk">
        <source>Connected: the server answers and knows this model.</source>
        <translation>已连接：服务器有响应，并且识别此模型。</translation>
    </message>
    <message id="connectionUnusableAddress">
        <source>This address cannot be used. Enter an http:// or https:// address without a user name, password or query; an API key is sent over plain http only to this computer.</source>
        <translation>无法使用此地址。请输入不含用户名、密码或查询参数的 http:// 或 https:// 地址；API 密钥只会通过未加密的 http 发送到本机。</translation>
    </message>
    <message id="connectionNotReachable">
        <source>The server could not be reached. Check the address and your network.</source>
        <translation>无法访问服务器。请检查地址和网络。</translation>
    </message>
    <message id="connectionRefused">
        <source>The connection was refused. Check that the server is running and listens on this port.</source>
        <translation>连接被拒绝。请检查服务器是否正在运行并监听此端口。</translation>
    </message>
    <message id="connectionTimedOut">
        <source>The server did not answer in time.</source>
        <translation>服务器未能及时响应。</translation>
    </message>
    <message id="connectionUnauthorised">
        <source>The server refused the API key, or needs one.</source>
        <translation>服务器拒绝了 API 密钥，或者需要密钥。</translation>
    </message>
    <message id="connectionNotThatDialect">
        <source>Something answered, but not in the OpenAI-compatible chat completions dialect. Check the address.</source>
        <translation>有服务作出了响应，但不是 OpenAI 兼容的 chat completions 接口。请检查地址。</translation>
    </message>
    <message id="connectionModelUnknown">
        <source>The server does not know this model. Check the model name.</source>
        <translation>服务器不识别此模型。请检查模型名称。</translation>
    </message>
    <message id="settingsGenerateSuccess">
        <source>Generated %1 new affirmations!</source>
        <translation>已生成 %1 条新肯定语！</translation>
    </message>
    <message id="apiErrorRateLimit">
        <source>Daily generation limit exceeded. Please try again tomorrow.</source>
        <translation>已超出每日生成次数上限。请明天再试。</translation>
    </message>
    <message id="apiErrorInvalidToken">
        <source>Invalid device token. Please restart the app.</source>
        <translation>设备令牌无效。请重新启动应用。</translation>
    </message>
    <message id="apiErrorServerError">
        <source>Server error. Please try again later.</source>
        <translation>服务器错误。请稍后再试。</translation>
    </message>
    <message id="apiErrorNetworkError">
        <source>Network error. Please check your connection.</source>
        <translation>网络错误。请检查你的网络连接。</translation>
    </message>
    <message id="apiErrorUnauthorised">
        <source>The service refused this request as unauthorised; please restart the app and try again.</source>
        <translation>服务以未授权为由拒绝了该请求，请重新启动应用后再试。</translation>
    </message>
    <message id="apiErrorNotFound">
        <source>Service not found. Please update the app.</source>
        <translation>未找到服务。请更新应用。</translation>
    </message>
    <message id="apiErrorTimeout">
        <source>Request timed out. Please try again.</source>
        <translation>请求超时。请重试。</translation>
    </message>
    <message id="apiErrorUnknown">
        <source>An unexpected error occurred. Please try again.</source>
        <translation>发生意外错误。请重试。</translation>
    </message>
    <message id="modelServerNoAffirmations">
        <source>The model's answer held no affirmations.</source>
        <translation>模型的回答中没有任何肯定语。</translation>
    </message>
    <message id="modelServerStatus">
        <source>The server answered with an error (HTTP %1).</source>
        <translation>服务器返回了错误（HTTP %1）。</translation>
    </message>
    <message id="modelServerModelUnknown">
        <source>The server does not know the model “%1”. Check the model name.</source>
        <translation>服务器不识别模型“%1”。请检查模型名称。</translation>
    </message>
    <message id="modelServerSaid">
        <source>The server reported an error: %1</source>
        <translation>服务器报告了错误：%1</translation>
    </message>
</context>
</TS>
