<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="navDashboard">
        <source>Dashboard</source>
        <translation>ダッシュボード</translation>
    </message>
    <message id="navAffirmations">
        <source>Affirmations</source>
        <translation>アファメーション</translation>
    </message>
    <message id="navHistory">
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="statusActive">
        <source>Active</source>
        <translation>動作中</translation>
    </message>
    <message id="statusPaused">
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message id="statusActiveDescription">
        <source>Status: Active. Affirmations are being displayed.</source>
        <translation>ステータス：動作中。アファメーションを表示しています。</translation>
    </message>
    <message id="statusPausedDescription">
        <source>Status: Paused. Affirmations are not being displayed.</source>
        <translation>ステータス：一時停止中。アファメーションは表示されません。</translation>
    </message>
    <message id="pause">
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message id="pauseFor15Minutes">
        <source>Pause for 15 minutes</source>
        <translation>15分間一時停止</translation>
    </message>
    <message id="pauseFor1Hour">
        <source>Pause for 1 hour</source>
        <translation>1時間一時停止</translation>
    </message>
    <message id="pauseUntilTomorrow">
        <source>Pause until tomorrow</source>
        <translation>明日まで一時停止</translation>
    </message>
    <message id="pauseIndefinitely">
        <source>Pause indefinitely</source>
        <translation>無期限に一時停止</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message id="resumeAffirmations">
        <source>Resume affirmations</source>
        <translation>アファメーションを再開</translation>
    </message>
    <message id="addAffirmation">
        <source>Add Affirmation</source>
        <translation>アファメーションを追加</translation>
    </message>
    <message id="enterAffirmation">
        <source>Enter your affirmation...</source>
        <translation>アファメーションを入力…</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message id="continueButton">
        <source>Continue</source>
        <translation>次へ</translation>
    </message>
    <message id="getStarted">
        <source>Get Started</source>
        <translation>はじめる</translation>
    </message>
    <message id="onboardingWelcome">
        <source>Welcome to Brevola</source>
        <translation>Brevolaへようこそ</translation>
    </message>
    <message id="onboardingDescription">
        <source>Brevola helps you maintain the identity you&apos;re building through subtle, professional affirmations.</source>
        <translation>Brevolaは、さりげなく洗練されたアファメーションで、あなたが築いているアイデンティティを保てるようサポートします。</translation>
    </message>
    <message id="onboardingQuote">
        <source>&quot;The world constantly tells you who you are.
Brevola helps you become who you choose to be.&quot;</source>
        <translation>&quot;世界はいつも、あなたが何者かを告げてきます。
Brevolaは、あなたが選んだ自分になる手助けをします。&quot;</translation>
    </message>
    <message id="onboardingSelectFocusAreas">
        <source>Select Your Focus Areas</source>
        <translation>重点分野を選択</translation>
    </message>
    <message id="onboardingSelectFocusAreasDescription">
        <source>Choose the areas you want to focus on. Select at least one.</source>
        <translation>集中したい分野を選んでください。1つ以上選択する必要があります。</translation>
    </message>
    <message id="selectFocusArea">
        <source>Please select at least one focus area</source>
        <translation>重点分野を1つ以上選択してください</translation>
    </message>
    <message id="onboardingCreating">
        <source>Creating your affirmations...</source>
        <translation>アファメーションを作成しています…</translation>
    </message>
    <message id="onboardingPersonalising">
        <source>Using AI to personalise affirmations for you</source>
        <translation>AIがあなたに合わせてアファメーションをカスタマイズしています</translation>
    </message>
    <message id="onboardingAllSet">
        <source>You&apos;re All Set!</source>
        <translation>準備が整いました！</translation>
    </message>
    <message id="onboardingReady">
        <source>Your personalised affirmations are ready!
You can customise everything in Settings.</source>
        <translation>パーソナライズされたアファメーションの準備ができました！
設定ですべてカスタマイズできます。</translation>
    </message>
    <message id="onboardingReadyError">
        <source>We&apos;ve set up default affirmations for now.
You can generate personalised ones in Settings.</source>
        <translation>ひとまず標準のアファメーションを設定しました。
パーソナライズされたアファメーションは設定で生成できます。</translation>
    </message>
    <message id="settingsDisplay">
        <source>Display</source>
        <translation>表示</translation>
    </message>
    <message id="settingsPosition">
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message id="settingsPositionDescription">
        <source>Where affirmations appear on screen</source>
        <translation>画面上でアファメーションを表示する位置</translation>
    </message>
    <message id="settingsDuration">
        <source>Duration</source>
        <translation>表示時間</translation>
    </message>
    <message id="settingsDurationMs">
        <source>%1ms</source>
        <translation>%1ms</translation>
    </message>
    <message id="settingsFontSize">
        <source>Font Size</source>
        <translation>フォントサイズ</translation>
    </message>
    <message id="settingsFontSizePt">
        <source>%1pt</source>
        <translation>%1pt</translation>
    </message>
    <message id="settingsPreviewFlash">
        <source>Preview Flash</source>
        <translation>フラッシュをプレビュー</translation>
    </message>
    <message id="settingsSchedule">
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message id="settingsActiveHours">
        <source>Active Hours</source>
        <translation>有効な時間帯</translation>
    </message>
    <message id="settingsActiveDays">
        <source>Active Days</source>
        <translation>有効な曜日</translation>
    </message>
    <message id="settingsActiveDaysEveryDay">
        <source>Every day</source>
        <translation>毎日</translation>
    </message>
    <message id="settingsActiveDaysWeekdays">
        <source>Weekdays</source>
        <translation>平日</translation>
    </message>
    <message id="settingsActiveDaysWeekends">
        <source>Weekends</source>
        <translation>週末</translation>
    </message>
    <message id="settingsActiveDaysCount">
        <source>%1 days</source>
        <translation>週%1日</translation>
    </message>
    <message id="settingsIntensity">
        <source>Intensity</source>
        <translation>頻度</translation>
    </message>
    <message id="dayMon">
        <source>Mon</source>
        <translation>月</translation>
    </message>
    <message id="dayTue">
        <source>Tue</source>
        <translation>火</translation>
    </message>
    <message id="dayWed">
        <source>Wed</source>
        <translation>水</translation>
    </message>
    <message id="dayThu">
        <source>Thu</source>
        <translation>木</translation>
    </message>
    <message id="dayFri">
        <source>Fri</source>
        <translation>金</translation>
    </message>
    <message id="daySat">
        <source>Sat</source>
        <translation>土</translation>
    </message>
    <message id="daySun">
        <source>Sun</source>
        <translation>日</translation>
    </message>
    <message id="settingsBehaviour">
        <source>Behaviour</source>
        <translation>動作</translation>
    </message>
    <message id="settingsStartAtLogin">
        <source>Start at login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message id="settingsStartAtLoginDescription">
        <source>Launch Brevola when you log in to your computer</source>
        <translation>コンピューターにログインしたときにBrevolaを起動します</translation>
    </message>
    <message id="settingsAutoPause">
        <source>Auto-pause during screen sharing</source>
        <translation>画面共有中は自動で一時停止</translation>
    </message>
    <message id="settingsAutoPauseDescription">
        <source>Hide affirmations when screen is being recorded or shared</source>
        <translation>画面の録画中や共有中はアファメーションを表示しません</translation>
    </message>
    <message id="settingsPerspective">
        <source>Affirmation perspective</source>
        <translation>アファメーションの人称</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message id="settingsLight">
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message id="settingsDark">
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message id="settingsLightTheme">
        <source>Light theme</source>
        <translation>ライトテーマ</translation>
    </message>
    <message id="settingsDarkTheme">
        <source>Dark theme</source>
        <translation>ダークテーマ</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="settingsLanguageDescription">
        <source>Choose your preferred language</source>
        <translation>使用する言語を選択してください</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message id="languageGerman">
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message id="languageSpanish">
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message id="languageFrench">
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message id="languageJapanese">
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message id="languagePortuguese">
        <source>Portuguese</source>
        <translation>ポルトガル語</translation>
    </message>
    <message id="languageRussian">
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message id="languageChinese">
        <source>Chinese</source>
        <translation>中国語</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>Brevolaについて</translation>
    </message>
    <message id="settingsVersion">
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message id="settingsPrivacyPolicy">
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message id="settingsPrivacyDescription">
        <source>How we handle your data</source>
        <translation>データの取り扱いについて</translation>
    </message>
    <message id="settingsMadeBy">
        <source>Made with care by Tarnwick Apps</source>
        <translation>Tarnwick Appsが心を込めて制作</translation>
    </message>
    <message id="settingsQuote">
        <source>&quot;The world constantly tells you who you are.
This app reinforces who you choose to become.&quot;</source>
        <translation>&quot;世界はいつも、あなたが何者かを告げてきます。
このアプリは、あなたが選んだ「なりたい自分」を後押しします。&quot;</translation>
    </message>
    <message id="settingsAIAffirmations">
        <source>AI Affirmations</source>
        <translation>AIアファメーション</translation>
    </message>
    <message id="settingsFocusAreas">
        <source>Focus Areas</source>
        <translation>重点分野</translation>
    </message>
    <message id="settingsHelpPersonalise">
        <source>Help us personalise your affirmations</source>
        <translation>アファメーションをパーソナライズするために教えてください</translation>
    </message>
    <message id="settingsAboutYou">
        <source>About You</source>
        <translation>あなたについて</translation>
    </message>
    <message id="settingsAboutYouPlaceholder">
        <source>E.g., I&apos;m a software engineer building a startup...</source>
        <translation>例：ソフトウェアエンジニアとしてスタートアップを立ち上げています…</translation>
    </message>
    <message id="settingsGenerateNew">
        <source>Generate New Affirmations</source>
        <translation>新しいアファメーションを生成</translation>
    </message>
    <message id="settingsGenerateDescription">
        <source>This will add new AI-generated affirmations based on your settings.</source>
        <translation>設定に基づいて、AIが生成した新しいアファメーションを追加します。</translation>
    </message>
    <message id="settingsGenerating">
        <source>Generating...</source>
        <translation>生成中…</translation>
    </message>
    <message id="settingsGeneratedBy">
        <source>Generated by</source>
        <translation>生成元</translation>
    </message>
    <message id="settingsProviderHosted">
        <source>Brevola service</source>
        <translation>Brevola サービス</translation>
    </message>
    <message id="settingsProviderOwnServer">
        <source>Your own model server</source>
        <translation>自分のモデルサーバー</translation>
    </message>
    <message id="settingsOwnServerDescription">
        <source>Any server that speaks the OpenAI-compatible chat completions dialect, such as llama.cpp, Ollama or vLLM, on this computer or elsewhere.</source>
        <translation>OpenAI 互換の chat completions 形式に対応したサーバーなら使えます（llama.cpp、Ollama、vLLM など。このコンピューター上でも別の場所でも構いません）。</translation>
    </message>
    <message id="settingsServerAddress">
        <source>Server address</source>
        <translation>サーバーのアドレス</translation>
    </message>
    <message id="settingsServerAddressPlaceholder">
        <source>E.g., http://localhost:11434</source>
        <translation>例：http://localhost:11434</translation>
    </message>
    <message id="settingsModelName">
        <source>Model name</source>
        <translation>モデル名</translation>
    </message>
    <message id="settingsModelNamePlaceholder">
        <source>E.g., llama3.2</source>
        <translation>例：llama3.2</translation>
    </message>
    <message id="settingsApiKey">
        <source>API key (optional)</source>
        <translation>API キー（任意）</translation>
    </message>
    <message id="settingsApiKeyPlaceholder">
        <source>Only if the server asks for one</source>
        <translation>サーバーが求める場合のみ</translation>
    </message>
    <message id="settingsApiKeySessionOnly">
        <source>No secret store is available on this desktop, so the API key is kept only until Brevola quits.</source>
        <translation>このデスクトップでは秘密情報の保管庫を利用できないため、API キーは Brevola を終了するまでしか保持されません。</translation>
    </message>
    <message id="settingsTestConnection">
        <source>Test connection</source>
        <translation>接続をテスト</translation>
    </message>
    <message id="settingsTestingConnection">
        <source>Testing...</source>
        <translation>テスト中…</translation>
    </message>
    <message id="settingsConnectionIncomplete">
        <source>Enter the server address and the model name first.</source>
        <translation>先にサーバーのアドレスとモデル名を入力してください。</translation>
    </message>
    <message id="connectionOk">
        <source>Connected: the server answers and knows this model.</source>
        <translation>接続しました：サーバーが応答し、このモデルを認識しています。</translation>
    </message>
    <message id="connectionUnusableAddress">
        <source>This address cannot be used. Enter an http:// or https:// address without a user name, password or query; an API key is sent over plain http only to this computer.</source>
        <translation>このアドレスは使用できません。ユーザー名、パスワード、クエリを含まない http:// または https:// のアドレスを入力してください。暗号化されない http で API キーを送るのは、このコンピューター宛てのみです。</translation>
    </message>
    <message id="connectionNotReachable">
        <source>The server could not be reached. Check the address and your network.</source>
        <translation>サーバーに接続できませんでした。アドレスとネットワークを確認してください。</translation>
    </message>
    <message id="connectionRefused">
        <source>The connection was refused. Check that the server is running and listens on this port.</source>
        <translation>接続が拒否されました。サーバーが起動していて、このポートで待ち受けているか確認してください。</translation>
    </message>
    <message id="connectionTimedOut">
        <source>The server did not answer in time.</source>
        <translation>サーバーが時間内に応答しませんでした。</translation>
    </message>
    <message id="connectionUnauthorised">
        <source>The server refused the API key, or needs one.</source>
        <translation>サーバーが API キーを拒否したか、キーが必要です。</translation>
    </message>
    <message id="connectionNotThatDialect">
        <source>Something answered, but not in the OpenAI-compatible chat completions dialect. Check the address.</source>
        <translation>応答はありましたが、OpenAI 互換の chat completions 形式ではありません。アドレスを確認してください。</translation>
    </message>
    <message id="connectionModelUnknown">
        <source>The server does not know this model. Check the model name.</source>
        <translation>サーバーはこのモデルを認識していません。モデル名を確認してください。</translation>
    </message>
    <message id="settingsGenerateSuccess">
        <source>Generated %1 new affirmations!</source>
        <translation>新しいアファメーションを%1件生成しました！</translation>
    </message>
    <message id="apiErrorRateLimit">
        <source>Daily generation limit exceeded. Please try again tomorrow.</source>
        <translation>1日の生成上限に達しました。明日もう一度お試しください。</translation>
    </message>
    <message id="apiErrorInvalidToken">
        <source>Invalid device token. Please restart the app.</source>
        <translation>デバイストークンが無効です。アプリを再起動してください。</translation>
    </message>
    <message id="apiErrorServerError">
        <source>Server error. Please try again later.</source>
        <translation>サーバーエラーが発生しました。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="apiErrorNetworkError">
        <source>Network error. Please check your connection.</source>
        <translation>ネットワークエラーが発生しました。接続を確認してください。</translation>
    </message>
    <message id="apiErrorUnauthorised">
        <source>The service refused this request as unauthorised; please restart the app and try again.</source>
        <translation>リクエストが未認証としてサービスに拒否されたため、アプリを再起動してもう一度お試しください。</translation>
    </message>
    <message id="apiErrorNotFound">
        <source>Service not found. Please update the app.</source>
        <translation>サービスが見つかりません。アプリをアップデートしてください。</translation>
    </message>
    <message id="apiErrorTimeout">
        <source>Request timed out. Please try again.</source>
        <translation>リクエストがタイムアウトしました。もう一度お試しください。</translation>
    </message>
    <message id="apiErrorUnknown">
        <source>An unexpected error occurred. Please try again.</source>
        <translation>予期しないエラーが発生しました。もう一度お試しください。</translation>
    </message>
    <message id="modelServerNoAffirmations">
        <source>The model's answer held no affirmations.</source>
        <translation>モデルの回答にアファメーションが含まれていませんでした。</translation>
    </message>
    <message id="modelServerStatus">
        <source>The server answered with an error (HTTP %1).</source>
        <translation>サーバーがエラーを返しました（HTTP %1）。</translation>
    </message>
    <message id="modelServerModelUnknown">
        <source>The server does not know the model “%1”. Check the model name.</source>
        <translation>サーバーはモデル「%1」を認識していません。モデル名を確認してください。</translation>
    </message>
    <message id="modelServerSaid">
        <source>The server reported an error: %1</source>
        <translation>サーバーがエラーを報告しました: %1</translation>
    </message>
</context>
</TS>
