<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AppState</name>
    <message>
        <source>Pellidor is quitting</source>
        <translation>Pellidor を終了しています</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Monitoring for screenshots...</source>
        <translation>スクリーンショットを監視しています...</translation>
    </message>
    <message>
        <source>New screenshots will be uploaded to %1</source>
        <translation>新しいスクリーンショットは %1 にアップロードされます</translation>
    </message>
    <message>
        <source>New Upload Destination</source>
        <translation>新しいアップロード先</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>監視を停止しました</translation>
    </message>
    <message>
        <source>Please select your Desktop folder to allow screenshot monitoring</source>
        <translation>スクリーンショットを監視するために、デスクトップフォルダーを選択してください</translation>
    </message>
    <message>
        <source>Grant Access</source>
        <translation>アクセスを許可</translation>
    </message>
    <message>
        <source>Upload from Clipboard</source>
        <translation>クリップボードからアップロード</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>⏳ Upload Waiting</source>
        <translation>⏳ アップロード待機中</translation>
    </message>
    <message>
        <source>%1: %2. It is tried again by itself.</source>
        <translation>%1: %2。自動的に再試行されます。</translation>
    </message>
    <message>
        <source>Retry Now</source>
        <translation>今すぐ再試行</translation>
    </message>
    <message>
        <source>📤 Uploading %1...</source>
        <translation>📤 %1 をアップロードしています...</translation>
    </message>
    <message>
        <source>Uploading Screenshot</source>
        <translation>スクリーンショットをアップロード中</translation>
    </message>
    <message>
        <source>❌ Upload failed: %1</source>
        <translation>❌ アップロードに失敗しました: %1</translation>
    </message>
    <message>
        <source>❌ Upload Failed</source>
        <translation>❌ アップロード失敗</translation>
    </message>
    <message>
        <source>Error: Settings not configured</source>
        <translation>エラー: 設定が完了していません</translation>
    </message>
    <message>
        <source>Please configure server settings first</source>
        <translation>先にサーバー設定を行ってください</translation>
    </message>
    <message>
        <source>Upload Error</source>
        <translation>アップロードエラー</translation>
    </message>
    <message>
        <source>✅ Screenshot Uploaded</source>
        <translation>✅ スクリーンショットをアップロードしました</translation>
    </message>
    <message>
        <source>✅ Uploaded: %1</source>
        <translation>✅ アップロード完了: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>URL copied to clipboard: %1</source>
        <translation>URL をクリップボードにコピーしました: %1</translation>
    </message>
    <message>
        <source>%1 is online: %2</source>
        <translation>%1 を公開しました: %2</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>%1 was deleted from the server: its link is not copied</source>
        <translation>%1 はサーバーから削除されています。リンクはコピーされません</translation>
    </message>
    <message>
        <source>📋 Copied: %1</source>
        <translation>📋 コピーしました: %1</translation>
    </message>
    <message>
        <source>❌ Could not delete %1: %2</source>
        <translation>❌ %1 を削除できませんでした: %2</translation>
    </message>
    <message>
        <source>❌ Delete Failed</source>
        <translation>❌ 削除失敗</translation>
    </message>
    <message>
        <source>%1 is still on the server: %2</source>
        <translation>%1 はまだサーバー上にあります: %2</translation>
    </message>
    <message>
        <source>it is not among the uploads Pellidor remembers</source>
        <translation>Pellidor が記録しているアップロードにありません</translation>
    </message>
    <message>
        <source>Pellidor did not record where this upload went on the server (it is older than that)</source>
        <translation>このアップロードのサーバー上の場所は記録されていません（記録を始める前のものです）</translation>
    </message>
    <message>
        <source>it is being deleted already</source>
        <translation>すでに削除中です</translation>
    </message>
    <message>
        <source>🗑️ Deleting %1 from the server...</source>
        <translation>🗑️ %1 をサーバーから削除しています...</translation>
    </message>
    <message>
        <source>🗑️ Deleted from the server: %1</source>
        <translation>🗑️ サーバーから削除しました: %1</translation>
    </message>
    <message>
        <source>🗑️ %1 was no longer on the server; removed from Recent Uploads</source>
        <translation>🗑️ %1 はすでにサーバーにありませんでした。最近のアップロードから削除しました</translation>
    </message>
    <message>
        <source>🗑️ Deleted from Server</source>
        <translation>🗑️ サーバーから削除しました</translation>
    </message>
    <message>
        <source>%1 is no longer online: %2</source>
        <translation>%1 は公開されなくなりました: %2</translation>
    </message>
    <message>
        <source>%1 was no longer on the server: %2</source>
        <translation>%1 はすでにサーバーにありませんでした: %2</translation>
    </message>
    <message>
        <source>❌ Not a regular file: %1</source>
        <translation>❌ 通常のファイルではありません: %1</translation>
    </message>
    <message>
        <source>Uploading File</source>
        <translation>ファイルをアップロード中</translation>
    </message>
    <message>
        <source>📤 Uploading %1 from clipboard...</source>
        <translation>📤 クリップボードから %1 をアップロードしています...</translation>
    </message>
    <message>
        <source>Uploading from Clipboard</source>
        <translation>クリップボードからアップロード中</translation>
    </message>
    <message>
        <source>Could not create temp file: %1</source>
        <translation>一時ファイルを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>📤 Uploading text from clipboard...</source>
        <translation>📤 クリップボードのテキストをアップロードしています...</translation>
    </message>
    <message>
        <source>Uploading Text</source>
        <translation>テキストをアップロード中</translation>
    </message>
    <message>
        <source>Text content from clipboard</source>
        <translation>クリップボードのテキスト</translation>
    </message>
    <message>
        <source>Could not convert clipboard image to PNG</source>
        <translation>クリップボードの画像を PNG に変換できませんでした</translation>
    </message>
    <message>
        <source>Could not save clipboard image: %1</source>
        <translation>クリップボードの画像を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>📤 Uploading image from clipboard...</source>
        <translation>📤 クリップボードの画像をアップロードしています...</translation>
    </message>
    <message>
        <source>Uploading Image</source>
        <translation>画像をアップロード中</translation>
    </message>
    <message>
        <source>Image from clipboard</source>
        <translation>クリップボードの画像</translation>
    </message>
    <message>
        <source>No file, text, or image found in clipboard</source>
        <translation>クリップボードにファイル、テキスト、画像がありません</translation>
    </message>
    <message>
        <source>❌ Clipboard Empty</source>
        <translation>❌ クリップボードが空です</translation>
    </message>
    <message>
        <source>no key on the keyboard has &quot;%1&quot;</source>
        <translation>キーボードに「%1」を入力できるキーがありません</translation>
    </message>
    <message>
        <source>there is no private folder for it</source>
        <translation>そのための専用フォルダーがありません</translation>
    </message>
</context>
<context>
    <name>ChildProcess</name>
    <message>
        <source>The program %1 was stopped because Pellidor is quitting</source>
        <translation>Pellidor を終了するため、プログラム %1 を停止しました</translation>
    </message>
    <message>
        <source>The program %1 cannot be run</source>
        <translation>プログラム %1 を実行できません</translation>
    </message>
    <message>
        <source>The program %1 could not be started: %2</source>
        <translation>プログラム %1 を起動できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>CleanCopy</name>
    <message>
        <source>The location and camera data could not be removed (%1), so the file was not uploaded. To upload it as it is, turn off “Remove location and camera data before upload” in the General tab</source>
        <translation>位置情報とカメラ情報を削除できなかったため（%1）、ファイルはアップロードされませんでした。そのままアップロードするには、「一般」タブの「アップロード前に位置情報とカメラ情報を削除」をオフにしてください</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>ファイルが %1 MB を超えています</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 は通常のファイルではありません</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Try &apos;pellidor %1 --help&apos;.</source>
        <translation>&apos;pellidor %1 --help&apos; で詳しく確認できます。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: pellidor [COMMAND [ARGUMENTS...]]
Without a command, starts Pellidor in the tray, or opens the settings of the one running.

Commands:
</source>
        <translation>使い方: pellidor [コマンド [引数...]]
コマンドなしで実行すると Pellidor をトレイで起動します。すでに実行中の場合はその設定を開きます。

コマンド:
</translation>
    </message>
    <message>
        <source>
Options:
  -h, --help     Displays help on the command line.
  -v, --version  Displays version information.

&apos;pellidor COMMAND --help&apos; tells more about each command.
</source>
        <translation>
オプション:
  -h, --help     コマンドラインのヘルプを表示します。
  -v, --version  バージョン情報を表示します。

各コマンドの詳細は &apos;pellidor コマンド --help&apos; で確認できます。
</translation>
    </message>
    <message>
        <source>Displays help.</source>
        <translation>ヘルプを表示します。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>バージョン情報を表示します。</translation>
    </message>
    <message>
        <source>pellidor: %1
Try &apos;pellidor --help&apos;.
</source>
        <translation>pellidor: %1
&apos;pellidor --help&apos; で詳しく確認できます。
</translation>
    </message>
    <message>
        <source>pellidor: unknown command &apos;%1&apos;
Try &apos;pellidor --help&apos;.
</source>
        <translation>pellidor: 不明なコマンド &apos;%1&apos;
&apos;pellidor --help&apos; で詳しく確認できます。
</translation>
    </message>
</context>
<context>
    <name>DeleteCommand</name>
    <message>
        <source>Delete an earlier upload from its server, named by its address</source>
        <translation>以前のアップロードを、そのアドレスを指定してサーバーから削除します</translation>
    </message>
    <message>
        <source>The upload&apos;s address, as `pellidor history` prints it.</source>
        <translation>`pellidor history` が表示するアップロードのアドレス。</translation>
    </message>
    <message>
        <source>pellidor delete: no address given</source>
        <translation>pellidor delete: アドレスが指定されていません</translation>
    </message>
    <message>
        <source>pellidor delete: one address at a time</source>
        <translation>pellidor delete: 一度に指定できるアドレスは 1 つです</translation>
    </message>
    <message>
        <source>Try &apos;pellidor delete --help&apos;.</source>
        <translation>&apos;pellidor delete --help&apos; で詳しく確認できます。</translation>
    </message>
    <message>
        <source>No answer from the running Pellidor</source>
        <translation>実行中の Pellidor から応答がありません</translation>
    </message>
</context>
<context>
    <name>FilenameSettingsContent</name>
    <message>
        <source>Style</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>元の名前</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>ランダム</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <source>Include date in filename</source>
        <translation>ファイル名に日付を含める</translation>
    </message>
    <message>
        <source>Naming Style</source>
        <translation>名前の付け方</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Custom Symbols</source>
        <translation>使用する記号</translation>
    </message>
    <message>
        <source>Characters to include when symbols are enabled</source>
        <translation>記号を有効にしたときに使う文字</translation>
    </message>
    <message>
        <source>Character Pool</source>
        <translation>使用される文字</translation>
    </message>
    <message>
        <source>Random Options</source>
        <translation>ランダムのオプション</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Screenshot 2025-12-01.png</source>
        <translation>スクリーンショット 2025-12-01.png</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>例</translation>
    </message>
    <message numerus="yes">
        <source>%n character(s)</source>
        <translation>
            <numerusform>%n 文字</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FtpUpload</name>
    <message>
        <source>The server did not delete the file (%1)</source>
        <translation>サーバーがファイルを削除しませんでした（%1）</translation>
    </message>
    <message>
        <source>The host name, the user name or the password contains a line break or another control character, which curl cannot take</source>
        <translation>ホスト名、ユーザー名、またはパスワードに改行などの制御文字が含まれており、curl では扱えません</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>終了コード %1</translation>
    </message>
    <message>
        <source>The file name contains a line break or another control character</source>
        <translation>ファイル名に改行などの制御文字が含まれています</translation>
    </message>
    <message>
        <source>SSL certificate verification failed. Enable &apos;Allow Self-Signed Certificates&apos; in settings.</source>
        <translation>SSL 証明書の検証に失敗しました。設定で「自己署名証明書を許可」をオンにしてください。</translation>
    </message>
    <message>
        <source>Could not connect to server. Check hostname and port.</source>
        <translation>サーバーに接続できませんでした。ホスト名とポートを確認してください。</translation>
    </message>
    <message>
        <source>Could not resolve hostname &apos;%1&apos;.</source>
        <translation>ホスト名「%1」を解決できませんでした。</translation>
    </message>
    <message>
        <source>FTP upload failed (exit code %1):
%2</source>
        <translation>FTP アップロードに失敗しました（終了コード %1）:
%2</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsContent</name>
    <message>
        <source>Launch at Login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Automatically start Pellidor when you log in</source>
        <translation>ログインしたときに Pellidor を自動的に起動します</translation>
    </message>
    <message>
        <source>Start watching when Pellidor starts</source>
        <translation>Pellidor の起動時に監視を開始</translation>
    </message>
    <message>
        <source>Watches for screenshots from the start once the server settings are complete</source>
        <translation>サーバー設定が完了していれば、起動直後からスクリーンショットを監視します</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>起動</translation>
    </message>
    <message>
        <source>Remove location and camera data before upload</source>
        <translation>アップロード前に位置情報とカメラ情報を削除</translation>
    </message>
    <message>
        <source>Uploads a copy of JPEG and PNG files without GPS position or camera details</source>
        <translation>JPEG と PNG ファイルは、GPS 位置やカメラの情報を除いたコピーをアップロードします</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>ビルド</translation>
    </message>
    <message>
        <source>About</source>
        <translation>このアプリについて</translation>
    </message>
    <message>
        <source>X11 or XWayland</source>
        <translation>X11 または XWayland</translation>
    </message>
    <message>
        <source>Required for global shortcuts</source>
        <translation>グローバルショートカットに必要です</translation>
    </message>
    <message>
        <source>Notification Server</source>
        <translation>通知サーバー</translation>
    </message>
    <message>
        <source>For upload status alerts</source>
        <translation>アップロード状況の通知に使います</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>システム設定を開く</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>%1 を開きます</translation>
    </message>
    <message>
        <source>No desktop settings program was found (such as gnome-control-center, systemsettings or xfce4-settings-manager)</source>
        <translation>デスクトップの設定プログラム（gnome-control-center、systemsettings、xfce4-settings-manager など）が見つかりませんでした</translation>
    </message>
    <message>
        <source>Requirements</source>
        <translation>必要なもの</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>Print a JSON array of {time, name, url, protocol}, the time in ISO 8601 UTC.</source>
        <translation>{time, name, url, protocol} の JSON 配列を出力します。時刻は ISO 8601 UTC です。</translation>
    </message>
    <message>
        <source>pellidor history: takes no arguments</source>
        <translation>pellidor history: 引数は指定できません</translation>
    </message>
    <message>
        <source>pellidor history: no answer from the running Pellidor</source>
        <translation>pellidor history: 実行中の Pellidor から応答がありません</translation>
    </message>
    <message>
        <source>List the uploads, newest first</source>
        <translation>アップロードを新しい順に表示します</translation>
    </message>
    <message>
        <source>Only the uploads whose address or name contains &lt;text&gt;, in any case.</source>
        <translation>アドレスまたは名前に &lt;テキスト&gt; を含むアップロードだけを表示します（大文字と小文字は区別しません）。</translation>
    </message>
    <message>
        <source>text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>At most &lt;count&gt; uploads, the newest.</source>
        <translation>最大 &lt;件数&gt; 件のアップロードを新しいものから表示します。</translation>
    </message>
    <message>
        <source>count</source>
        <translation>件数</translation>
    </message>
    <message>
        <source>pellidor history: --limit takes a whole number from 1 on, not &apos;%1&apos;</source>
        <translation>pellidor history: --limit には 1 以上の整数を指定してください（「%1」は使えません）</translation>
    </message>
</context>
<context>
    <name>ImageMetadata</name>
    <message>
        <source>the JPEG data ends before the image</source>
        <translation>JPEG データが画像の前で終わっています</translation>
    </message>
    <message>
        <source>the PNG data ends before the image</source>
        <translation>PNG データが画像の前で終わっています</translation>
    </message>
    <message>
        <source>the JPEG data is broken at byte %1</source>
        <translation>JPEG データの %1 バイト目が壊れています</translation>
    </message>
    <message>
        <source>the PNG data is broken at byte %1</source>
        <translation>PNG データの %1 バイト目が壊れています</translation>
    </message>
    <message>
        <source>a JPEG segment at byte %1 runs past the end of the file</source>
        <translation>%1 バイト目の JPEG セグメントがファイルの終わりを超えています</translation>
    </message>
    <message>
        <source>a PNG chunk at byte %1 runs past the end of the file</source>
        <translation>%1 バイト目の PNG チャンクがファイルの終わりを超えています</translation>
    </message>
</context>
<context>
    <name>MenuBarView</name>
    <message>
        <source>Retry Now</source>
        <translation>今すぐ再試行</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Monitoring Active</source>
        <translation>監視中</translation>
    </message>
    <message>
        <source>Monitoring Inactive</source>
        <translation>監視していません</translation>
    </message>
    <message>
        <source>Stop Monitoring</source>
        <translation>監視を停止</translation>
    </message>
    <message>
        <source>Start Monitoring</source>
        <translation>監視を開始</translation>
    </message>
    <message>
        <source>Upload from Clipboard</source>
        <translation>クリップボードからアップロード</translation>
    </message>
</context>
<context>
    <name>PellidorApp</name>
    <message>
        <source>Please configure server settings first</source>
        <translation>先にサーバー設定を行ってください</translation>
    </message>
    <message>
        <source>❌ Pellidor is already running but did not answer
</source>
        <translation>❌ Pellidor はすでに実行中ですが、応答がありませんでした
</translation>
    </message>
    <message>
        <source>Pellidor is running without an icon</source>
        <translation>Pellidor はアイコンなしで動作しています</translation>
    </message>
    <message>
        <source>This desktop has no system tray. Start Pellidor again to open its settings; the shortcut works as usual.</source>
        <translation>このデスクトップにはシステムトレイがありません。設定を開くには Pellidor をもう一度起動してください。ショートカットは通常どおり使えます。</translation>
    </message>
</context>
<context>
    <name>PrivateTempDir</name>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>%1 を作成できません: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>Cannot inspect %1: %2</source>
        <translation>%1 を調べられません: %2</translation>
    </message>
    <message>
        <source>Refusing %1: not a private directory of this user</source>
        <translation>%1 は使用しません: このユーザー専用のフォルダーではありません</translation>
    </message>
</context>
<context>
    <name>ProtocolSelector</name>
    <message>
        <source>Protocol</source>
        <translation>プロトコル</translation>
    </message>
</context>
<context>
    <name>RecentUploadsMenu</name>
    <message>
        <source>Recent Uploads</source>
        <translation>最近のアップロード</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>まだアップロードはありません</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Delete from Server</source>
        <translation>サーバーから削除</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>履歴を消去</translation>
    </message>
</context>
<context>
    <name>RetryPolicy</name>
    <message>
        <source>the server does not answer</source>
        <translation>サーバーが応答しません</translation>
    </message>
    <message>
        <source>the server is busy</source>
        <translation>サーバーが混み合っています</translation>
    </message>
    <message>
        <source>the server&apos;s name is not found</source>
        <translation>サーバー名が見つかりません</translation>
    </message>
    <message>
        <source>the network is down</source>
        <translation>ネットワークに接続されていません</translation>
    </message>
    <message numerus="yes">
        <source>⏳ %n upload(s) waiting: %1</source>
        <translation>
            <numerusform>⏳ %n 件のアップロードが待機中: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerSettingsContent</name>
    <message>
        <source>Hostname</source>
        <translation>ホスト名</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation>パッシブモード</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>認証</translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation>リモートパス</translation>
    </message>
    <message>
        <source>Server directory for uploads</source>
        <translation>アップロード先のサーバー上のディレクトリ</translation>
    </message>
    <message>
        <source>Public URL Base</source>
        <translation>公開 URL のベース</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Allow Self-Signed Certificates</source>
        <translation>自己署名証明書を許可</translation>
    </message>
    <message>
        <source>TLS Version</source>
        <translation>TLS バージョン</translation>
    </message>
    <message>
        <source>TLS Options</source>
        <translation>TLS オプション</translation>
    </message>
    <message>
        <source>URL where files will be accessible</source>
        <translation>ファイルを公開する URL</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>例: %1</translation>
    </message>
</context>
<context>
    <name>SessionInstance</name>
    <message>
        <source>Pellidor is still starting</source>
        <translation>Pellidor はまだ起動中です</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
    <message>
        <source>Filenames</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Pellidor Settings</source>
        <translation>Pellidor の設定</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>保存しました</translation>
    </message>
    <message>
        <source>Connection OK!</source>
        <translation>接続できました</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>保存されませんでした: </translation>
    </message>
    <message>
        <source>Fill required fields</source>
        <translation>必須項目を入力してください</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>接続に失敗しました</translation>
    </message>
    <message>
        <source>Saved, but Pellidor in the tray did not answer</source>
        <translation>保存しましたが、トレイの Pellidor が応答しませんでした</translation>
    </message>
</context>
<context>
    <name>SftpCommands</name>
    <message>
        <source>The file name or the remote folder contains a line break</source>
        <translation>ファイル名またはリモートフォルダーに改行が含まれています</translation>
    </message>
    <message>
        <source>The file name or the remote folder contains a NUL character</source>
        <translation>ファイル名またはリモートフォルダーに NUL 文字が含まれています</translation>
    </message>
    <message>
        <source>The local path names no file</source>
        <translation>ローカルパスがファイルを指していません</translation>
    </message>
    <message>
        <source>The user name must not begin with &quot;-&quot;</source>
        <translation>ユーザー名を「-」で始めることはできません</translation>
    </message>
    <message>
        <source>The path of the file or of the remote folder is too long for sftp (at most %1 bytes a command)</source>
        <translation>ファイルまたはリモートフォルダーのパスが sftp には長すぎます（1 コマンドあたり最大 %1 バイト）</translation>
    </message>
    <message>
        <source>SFTP process exited with code %1</source>
        <translation>SFTP プロセスがコード %1 で終了しました</translation>
    </message>
    <message>
        <source>SFTP authentication or upload failed</source>
        <translation>SFTP の認証またはアップロードに失敗しました</translation>
    </message>
</context>
<context>
    <name>SftpUpload</name>
    <message>
        <source>%1 (%2, so it was not tried)</source>
        <translation>%1（%2 のため試行しませんでした）</translation>
    </message>
    <message>
        <source>expect is not installed. Install it with &apos;brew install expect&apos; or use SSH key authentication</source>
        <translation>expect がインストールされていません。「brew install expect」でインストールするか、SSH 鍵認証を使用してください</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>%1 cannot be a global shortcut: use a letter, digit or punctuation key</source>
        <translation>%1 はグローバルショートカットにできません。文字、数字、記号のキーを使ってください</translation>
    </message>
</context>
<context>
    <name>ShortcutsSettingsContent</name>
    <message>
        <source>Trigger upload from clipboard anywhere on the desktop</source>
        <translation>デスクトップのどこからでもクリップボードの内容をアップロードします</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>キーを押してください...</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Upload Shortcut</source>
        <translation>アップロードのショートカット</translation>
    </message>
    <message>
        <source>Quick Set</source>
        <translation>クイック設定</translation>
    </message>
    <message>
        <source>Include at least one modifier key</source>
        <translation>修飾キーを 1 つ以上含めてください</translation>
    </message>
    <message>
        <source>Avoid system shortcuts (Ctrl+Q, Ctrl+W)</source>
        <translation>システムのショートカット（Ctrl+Q、Ctrl+W）は避けてください</translation>
    </message>
    <message>
        <source>Needs an X11 session (or XWayland)</source>
        <translation>X11 セッション（または XWayland）が必要です</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Bind the command “pellidor upload --clipboard” as a custom shortcut in the desktop&apos;s keyboard settings.</source>
        <translation>デスクトップのキーボード設定で、コマンド「pellidor upload --clipboard」をカスタムショートカットに登録してください。</translation>
    </message>
    <message>
        <source>Asking the desktop for the shortcut...</source>
        <translation>デスクトップにショートカットを問い合わせています...</translation>
    </message>
    <message>
        <source>Assigned by the desktop: %1
The desktop manages this shortcut; change it in its keyboard settings.</source>
        <translation>デスクトップによる割り当て: %1
このショートカットはデスクトップが管理しています。変更はデスクトップのキーボード設定で行ってください。</translation>
    </message>
    <message>
        <source>The desktop declined the shortcut. </source>
        <translation>デスクトップがショートカットを拒否しました。</translation>
    </message>
    <message>
        <source>The desktop could not register the shortcut. </source>
        <translation>デスクトップがショートカットを登録できませんでした。</translation>
    </message>
    <message>
        <source>No answer from the desktop about the shortcut. </source>
        <translation>ショートカットについてデスクトップから応答がありません。</translation>
    </message>
    <message>
        <source>This desktop offers no global shortcuts to applications. </source>
        <translation>このデスクトップはアプリケーションにグローバルショートカットを提供していません。</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Press your desired key combination</source>
        <translation>使いたいキーの組み合わせを押してください</translation>
    </message>
    <message>
        <source>The saved shortcut %1 is not registered: %2.</source>
        <translation>保存されたショートカット %1 は登録されていません: %2。</translation>
    </message>
    <message>
        <source>Pellidor in the tray did not answer: whether it holds the shortcut is not known.</source>
        <translation>トレイの Pellidor が応答しませんでした: ショートカットを保持しているかどうかは不明です。</translation>
    </message>
</context>
<context>
    <name>StateDirectory</name>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 を作成できません: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
</context>
<context>
    <name>StoredPassword</name>
    <message>
        <source>the password for %1@%2 is not stored</source>
        <translation>%1@%2 のパスワードが保存されていません</translation>
    </message>
    <message>
        <source>The password could not be read from the secret store (%1)</source>
        <translation>キーリングからパスワードを読み取れませんでした（%1）</translation>
    </message>
</context>
<context>
    <name>UploadCommand</name>
    <message>
        <source>%1: No such file</source>
        <translation>%1: ファイルがありません</translation>
    </message>
    <message>
        <source>%1: Not a regular file</source>
        <translation>%1: 通常のファイルではありません</translation>
    </message>
    <message>
        <source>Upload files, or what the clipboard holds, and print their addresses</source>
        <translation>ファイルまたはクリップボードの内容をアップロードし、そのアドレスを表示します</translation>
    </message>
    <message>
        <source>Upload what the clipboard holds, as the shortcut does.</source>
        <translation>ショートカットと同じく、クリップボードの内容をアップロードします。</translation>
    </message>
    <message>
        <source>The files to upload.</source>
        <translation>アップロードするファイル。</translation>
    </message>
    <message>
        <source>pellidor upload: --clipboard takes no files</source>
        <translation>pellidor upload: --clipboard にはファイルを指定できません</translation>
    </message>
    <message>
        <source>pellidor upload: no file given</source>
        <translation>pellidor upload: ファイルが指定されていません</translation>
    </message>
    <message>
        <source>Try &apos;pellidor upload --help&apos;.</source>
        <translation>&apos;pellidor upload --help&apos; で詳しく確認できます。</translation>
    </message>
    <message>
        <source>No answer from the running Pellidor</source>
        <translation>実行中の Pellidor から応答がありません</translation>
    </message>
    <message>
        <source>pellidor upload: the address could not be left on the clipboard (it needs xclip, or wl-copy in a Wayland session)</source>
        <translation>pellidor upload: アドレスをクリップボードに残せませんでした（xclip、Wayland セッションでは wl-copy が必要です）</translation>
    </message>
</context>
<context>
    <name>UploadError</name>
    <message>
        <source>Connection failed: %1</source>
        <translation>接続に失敗しました: %1</translation>
    </message>
    <message>
        <source>Upload failed: %1</source>
        <translation>アップロードに失敗しました: %1</translation>
    </message>
    <message>
        <source>Unsupported protocol</source>
        <translation>サポートされていないプロトコルです</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>認証に失敗しました</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>接続がタイムアウトしました</translation>
    </message>
</context>
<context>
    <name>UploadNotifications</name>
    <message>
        <source>Uploading %1 of %2...</source>
        <translation>%2 件中 %1 件目をアップロードしています...</translation>
    </message>
    <message numerus="yes">
        <source>✅ %n screenshot(s) uploaded</source>
        <translation>
            <numerusform>✅ %n 件のスクリーンショットをアップロードしました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ %n file(s) uploaded</source>
        <translation>
            <numerusform>✅ %n 件のファイルをアップロードしました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>…and %n more</source>
        <translation>
            <numerusform>…ほか %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>❌ %1 of %n failed</source>
        <translation>
            <numerusform>❌ %n 件中 %1 件が失敗しました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UploadQueue</name>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Settings not configured</source>
        <translation>設定が完了していません</translation>
    </message>
</context>
<context>
    <name>UploadSettings</name>
    <message>
        <source>file not writable</source>
        <translation>ファイルに書き込めません</translation>
    </message>
</context>
<context>
    <name>WaitingUploadsMenu</name>
    <message>
        <source>Waiting Uploads</source>
        <translation>待機中のアップロード</translation>
    </message>
    <message>
        <source>No uploads waiting</source>
        <translation>待機中のアップロードはありません</translation>
    </message>
    <message>
        <source>Remove from Queue</source>
        <translation>キューから削除</translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>pellidor watch: Pellidor is not running</source>
        <translation>pellidor watch: Pellidor は実行されていません</translation>
    </message>
    <message>
        <source>pellidor watch: no answer from the running Pellidor</source>
        <translation>pellidor watch: 実行中の Pellidor から応答がありません</translation>
    </message>
    <message>
        <source>Start or stop watching for screenshots, or say whether it is on</source>
        <translation>スクリーンショットの監視を開始・停止するか、監視中かどうかを表示します</translation>
    </message>
    <message>
        <source>on, off, or status to print &quot;on&quot; or &quot;off&quot;.</source>
        <translation>on、off、または &quot;on&quot; か &quot;off&quot; を表示する status。</translation>
    </message>
    <message>
        <source>pellidor watch: say on, off or status</source>
        <translation>pellidor watch: on、off、status のいずれかを指定してください</translation>
    </message>
    <message>
        <source>Try &apos;pellidor watch --help&apos;.</source>
        <translation>&apos;pellidor watch --help&apos; で詳しく確認できます。</translation>
    </message>
</context>
<context>
    <name>WatchedFoldersCard</name>
    <message>
        <source>Watched Folders</source>
        <translation>監視するフォルダー</translation>
    </message>
    <message>
        <source>Screenshot folders</source>
        <translation>スクリーンショットのフォルダー</translation>
    </message>
    <message>
        <source>Your folders</source>
        <translation>追加したフォルダー</translation>
    </message>
    <message>
        <source>No folders added</source>
        <translation>追加したフォルダーはありません</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>フォルダーを追加…</translation>
    </message>
    <message>
        <source>In your folders only screenshot names count, unless you tick &quot;Every new image&quot;. Changes apply when monitoring next starts.</source>
        <translation>追加したフォルダーでは、「新しい画像すべて」をオンにしない限り、スクリーンショットの名前のファイルだけが対象です。変更は次に監視を開始したときに反映されます。</translation>
    </message>
    <message>
        <source>Choose a folder to watch for screenshots</source>
        <translation>スクリーンショットを監視するフォルダーを選択</translation>
    </message>
    <message>
        <source>Watch Folder</source>
        <translation>このフォルダーを監視</translation>
    </message>
    <message>
        <source> · every new image</source>
        <translation> · 新しい画像すべて</translation>
    </message>
    <message>
        <source> · screenshot names</source>
        <translation> · スクリーンショットの名前</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>Screenshots folder</source>
        <translation>スクリーンショットのフォルダー</translation>
    </message>
    <message>
        <source> · created when the tool first saves</source>
        <translation> · ツールが最初に保存するときに作成されます</translation>
    </message>
    <message>
        <source>Every new image</source>
        <translation>新しい画像すべて</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
</TS>
