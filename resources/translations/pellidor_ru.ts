<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AppState</name>
    <message>
        <source>Pellidor is quitting</source>
        <translation>Pellidor завершает работу</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Monitoring for screenshots...</source>
        <translation>Отслеживание снимков экрана...</translation>
    </message>
    <message>
        <source>New screenshots will be uploaded to %1</source>
        <translation>Новые снимки экрана будут загружаться на %1</translation>
    </message>
    <message>
        <source>New Upload Destination</source>
        <translation>Новое место загрузки</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>Отслеживание остановлено</translation>
    </message>
    <message>
        <source>Please select your Desktop folder to allow screenshot monitoring</source>
        <translation>Выберите папку «Рабочий стол», чтобы разрешить отслеживание снимков экрана</translation>
    </message>
    <message>
        <source>Grant Access</source>
        <translation>Разрешить доступ</translation>
    </message>
    <message>
        <source>Upload from Clipboard</source>
        <translation>Загрузить из буфера обмена</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>⏳ Upload Waiting</source>
        <translation>⏳ Загрузка ожидает</translation>
    </message>
    <message>
        <source>%1: %2. It is tried again by itself.</source>
        <translation>%1: %2. Попытка будет повторена автоматически.</translation>
    </message>
    <message>
        <source>Retry Now</source>
        <translation>Повторить сейчас</translation>
    </message>
    <message>
        <source>📤 Uploading %1...</source>
        <translation>📤 Загрузка %1...</translation>
    </message>
    <message>
        <source>Uploading Screenshot</source>
        <translation>Загрузка снимка экрана</translation>
    </message>
    <message>
        <source>❌ Upload failed: %1</source>
        <translation>❌ Не удалось загрузить: %1</translation>
    </message>
    <message>
        <source>❌ Upload Failed</source>
        <translation>❌ Ошибка загрузки</translation>
    </message>
    <message>
        <source>Error: Settings not configured</source>
        <translation>Ошибка: настройки не заданы</translation>
    </message>
    <message>
        <source>Please configure server settings first</source>
        <translation>Сначала настройте параметры сервера</translation>
    </message>
    <message>
        <source>Upload Error</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>✅ Screenshot Uploaded</source>
        <translation>✅ Снимок экрана загружен</translation>
    </message>
    <message>
        <source>✅ Uploaded: %1</source>
        <translation>✅ Загружено: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>URL copied to clipboard: %1</source>
        <translation>URL скопирован в буфер обмена: %1</translation>
    </message>
    <message>
        <source>%1 is online: %2</source>
        <translation>%1 доступен в сети: %2</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Копировать ссылку</translation>
    </message>
    <message>
        <source>%1 was deleted from the server: its link is not copied</source>
        <translation>%1 удалён с сервера: ссылка не скопирована</translation>
    </message>
    <message>
        <source>📋 Copied: %1</source>
        <translation>📋 Скопировано: %1</translation>
    </message>
    <message>
        <source>❌ Could not delete %1: %2</source>
        <translation>❌ Не удалось удалить %1: %2</translation>
    </message>
    <message>
        <source>❌ Delete Failed</source>
        <translation>❌ Ошибка удаления</translation>
    </message>
    <message>
        <source>%1 is still on the server: %2</source>
        <translation>%1 всё ещё на сервере: %2</translation>
    </message>
    <message>
        <source>it is not among the uploads Pellidor remembers</source>
        <translation>его нет среди загрузок, известных Pellidor</translation>
    </message>
    <message>
        <source>Pellidor did not record where this upload went on the server (it is older than that)</source>
        <translation>Pellidor не сохранил, куда на сервере попала эта загрузка (она сделана раньше, чем появилась эта возможность)</translation>
    </message>
    <message>
        <source>it is being deleted already</source>
        <translation>он уже удаляется</translation>
    </message>
    <message>
        <source>🗑️ Deleting %1 from the server...</source>
        <translation>🗑️ Удаление %1 с сервера...</translation>
    </message>
    <message>
        <source>🗑️ Deleted from the server: %1</source>
        <translation>🗑️ Удалено с сервера: %1</translation>
    </message>
    <message>
        <source>🗑️ %1 was no longer on the server; removed from Recent Uploads</source>
        <translation>🗑️ %1 уже не было на сервере; удалено из «Последних загрузок»</translation>
    </message>
    <message>
        <source>🗑️ Deleted from Server</source>
        <translation>🗑️ Удалено с сервера</translation>
    </message>
    <message>
        <source>%1 is no longer online: %2</source>
        <translation>%1 больше не доступен в сети: %2</translation>
    </message>
    <message>
        <source>%1 was no longer on the server: %2</source>
        <translation>%1 уже не было на сервере: %2</translation>
    </message>
    <message>
        <source>❌ Not a regular file: %1</source>
        <translation>❌ Не обычный файл: %1</translation>
    </message>
    <message>
        <source>Uploading File</source>
        <translation>Загрузка файла</translation>
    </message>
    <message>
        <source>📤 Uploading %1 from clipboard...</source>
        <translation>📤 Загрузка %1 из буфера обмена...</translation>
    </message>
    <message>
        <source>Uploading from Clipboard</source>
        <translation>Загрузка из буфера обмена</translation>
    </message>
    <message>
        <source>Could not create temp file: %1</source>
        <translation>Не удалось создать временный файл: %1</translation>
    </message>
    <message>
        <source>📤 Uploading text from clipboard...</source>
        <translation>📤 Загрузка текста из буфера обмена...</translation>
    </message>
    <message>
        <source>Uploading Text</source>
        <translation>Загрузка текста</translation>
    </message>
    <message>
        <source>Text content from clipboard</source>
        <translation>Текст из буфера обмена</translation>
    </message>
    <message>
        <source>Could not convert clipboard image to PNG</source>
        <translation>Не удалось преобразовать изображение из буфера обмена в PNG</translation>
    </message>
    <message>
        <source>Could not save clipboard image: %1</source>
        <translation>Не удалось сохранить изображение из буфера обмена: %1</translation>
    </message>
    <message>
        <source>📤 Uploading image from clipboard...</source>
        <translation>📤 Загрузка изображения из буфера обмена...</translation>
    </message>
    <message>
        <source>Uploading Image</source>
        <translation>Загрузка изображения</translation>
    </message>
    <message>
        <source>Image from clipboard</source>
        <translation>Изображение из буфера обмена</translation>
    </message>
    <message>
        <source>No file, text, or image found in clipboard</source>
        <translation>В буфере обмена нет ни файла, ни текста, ни изображения</translation>
    </message>
    <message>
        <source>❌ Clipboard Empty</source>
        <translation>❌ Буфер обмена пуст</translation>
    </message>
    <message>
        <source>no key on the keyboard has &quot;%1&quot;</source>
        <translation>ни одна клавиша клавиатуры не даёт «%1»</translation>
    </message>
    <message>
        <source>there is no private folder for it</source>
        <translation>для этого нет личной папки</translation>
    </message>
</context>
<context>
    <name>ChildProcess</name>
    <message>
        <source>The program %1 was stopped because Pellidor is quitting</source>
        <translation>Программа %1 остановлена, потому что Pellidor завершает работу</translation>
    </message>
    <message>
        <source>The program %1 cannot be run</source>
        <translation>Не удаётся запустить программу %1</translation>
    </message>
    <message>
        <source>The program %1 could not be started: %2</source>
        <translation>Не удалось запустить программу %1: %2</translation>
    </message>
</context>
<context>
    <name>CleanCopy</name>
    <message>
        <source>The location and camera data could not be removed (%1), so the file was not uploaded. To upload it as it is, turn off “Remove location and camera data before upload” in the General tab</source>
        <translation>Не удалось удалить данные о местоположении и камере (%1), поэтому файл не загружен. Чтобы загрузить его как есть, отключите «Удалять данные о местоположении и камере перед загрузкой» на вкладке «Общие»</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>файл больше %1 МБ</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 не является обычным файлом</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Try &apos;pellidor %1 --help&apos;.</source>
        <translation>Подробнее: «pellidor %1 --help».</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: pellidor [COMMAND [ARGUMENTS...]]
Without a command, starts Pellidor in the tray, or opens the settings of the one running.

Commands:
</source>
        <translation>Использование: pellidor [КОМАНДА [АРГУМЕНТЫ...]]
Без команды запускает Pellidor в системном лотке или открывает настройки уже запущенного.

Команды:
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
Параметры:
  -h, --help     Показать справку по командной строке.
  -v, --version  Показать сведения о версии.

«pellidor КОМАНДА --help» подробнее расскажет о каждой команде.
</translation>
    </message>
    <message>
        <source>Displays help.</source>
        <translation>Показать справку.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Показать сведения о версии.</translation>
    </message>
    <message>
        <source>pellidor: %1
Try &apos;pellidor --help&apos;.
</source>
        <translation>pellidor: %1
Подробнее: «pellidor --help».
</translation>
    </message>
    <message>
        <source>pellidor: unknown command &apos;%1&apos;
Try &apos;pellidor --help&apos;.
</source>
        <translation>pellidor: неизвестная команда «%1»
Подробнее: «pellidor --help».
</translation>
    </message>
</context>
<context>
    <name>DeleteCommand</name>
    <message>
        <source>Delete an earlier upload from its server, named by its address</source>
        <translation>Удалить прежнюю загрузку с её сервера по её адресу</translation>
    </message>
    <message>
        <source>The upload&apos;s address, as `pellidor history` prints it.</source>
        <translation>Адрес загрузки в том виде, в каком его выводит `pellidor history`.</translation>
    </message>
    <message>
        <source>pellidor delete: no address given</source>
        <translation>pellidor delete: адрес не указан</translation>
    </message>
    <message>
        <source>pellidor delete: one address at a time</source>
        <translation>pellidor delete: только один адрес за раз</translation>
    </message>
    <message>
        <source>Try &apos;pellidor delete --help&apos;.</source>
        <translation>Подробнее: «pellidor delete --help».</translation>
    </message>
    <message>
        <source>No answer from the running Pellidor</source>
        <translation>Нет ответа от запущенного Pellidor</translation>
    </message>
</context>
<context>
    <name>FilenameSettingsContent</name>
    <message>
        <source>Style</source>
        <translation>Стиль</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Исходное</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Случайное</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Метка времени</translation>
    </message>
    <message>
        <source>Include date in filename</source>
        <translation>Добавлять дату в имя файла</translation>
    </message>
    <message>
        <source>Naming Style</source>
        <translation>Имена файлов</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Символы</translation>
    </message>
    <message>
        <source>Custom Symbols</source>
        <translation>Свои спецсимволы</translation>
    </message>
    <message>
        <source>Characters to include when symbols are enabled</source>
        <translation>Символы, используемые при включённых спецсимволах</translation>
    </message>
    <message>
        <source>Character Pool</source>
        <translation>Набор символов</translation>
    </message>
    <message>
        <source>Random Options</source>
        <translation>Параметры случайных имён</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Screenshot 2025-12-01.png</source>
        <translation>Снимок экрана 2025-12-01.png</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Примеры</translation>
    </message>
    <message numerus="yes">
        <source>%n character(s)</source>
        <translation>
            <numerusform>%n символ</numerusform>
            <numerusform>%n символа</numerusform>
            <numerusform>%n символов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FtpUpload</name>
    <message>
        <source>The server did not delete the file (%1)</source>
        <translation>Сервер не удалил файл (%1)</translation>
    </message>
    <message>
        <source>The host name, the user name or the password contains a line break or another control character, which curl cannot take</source>
        <translation>Имя хоста, имя пользователя или пароль содержит перевод строки или другой управляющий символ, который curl не принимает</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>код выхода %1</translation>
    </message>
    <message>
        <source>The file name contains a line break or another control character</source>
        <translation>Имя файла содержит перевод строки или другой управляющий символ</translation>
    </message>
    <message>
        <source>SSL certificate verification failed. Enable &apos;Allow Self-Signed Certificates&apos; in settings.</source>
        <translation>Не удалось проверить SSL-сертификат. Включите «Разрешить самоподписанные сертификаты» в настройках.</translation>
    </message>
    <message>
        <source>Could not connect to server. Check hostname and port.</source>
        <translation>Не удалось подключиться к серверу. Проверьте имя хоста и порт.</translation>
    </message>
    <message>
        <source>Could not resolve hostname &apos;%1&apos;.</source>
        <translation>Не удалось разрешить имя хоста «%1».</translation>
    </message>
    <message>
        <source>FTP upload failed (exit code %1):
%2</source>
        <translation>Не удалось загрузить по FTP (код выхода %1):
%2</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsContent</name>
    <message>
        <source>Launch at Login</source>
        <translation>Запуск при входе</translation>
    </message>
    <message>
        <source>Automatically start Pellidor when you log in</source>
        <translation>Автоматически запускать Pellidor при входе в систему</translation>
    </message>
    <message>
        <source>Start watching when Pellidor starts</source>
        <translation>Начинать отслеживание при запуске Pellidor</translation>
    </message>
    <message>
        <source>Watches for screenshots from the start once the server settings are complete</source>
        <translation>Отслеживает снимки экрана сразу после запуска, если параметры сервера заполнены</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Remove location and camera data before upload</source>
        <translation>Удалять данные о местоположении и камере перед загрузкой</translation>
    </message>
    <message>
        <source>Uploads a copy of JPEG and PNG files without GPS position or camera details</source>
        <translation>Загружает копию файлов JPEG и PNG без GPS-координат и сведений о камере</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Конфиденциальность</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Сборка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>X11 or XWayland</source>
        <translation>X11 или XWayland</translation>
    </message>
    <message>
        <source>Required for global shortcuts</source>
        <translation>Нужен для глобальных комбинаций клавиш</translation>
    </message>
    <message>
        <source>Notification Server</source>
        <translation>Сервер уведомлений</translation>
    </message>
    <message>
        <source>For upload status alerts</source>
        <translation>Для уведомлений о ходе загрузки</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Открыть параметры системы</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>Открывает %1</translation>
    </message>
    <message>
        <source>No desktop settings program was found (such as gnome-control-center, systemsettings or xfce4-settings-manager)</source>
        <translation>Не найдена программа настройки рабочего окружения (например, gnome-control-center, systemsettings или xfce4-settings-manager)</translation>
    </message>
    <message>
        <source>Requirements</source>
        <translation>Требования</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>Print a JSON array of {time, name, url, protocol}, the time in ISO 8601 UTC.</source>
        <translation>Вывести массив JSON из {time, name, url, protocol}, время в ISO 8601 UTC.</translation>
    </message>
    <message>
        <source>pellidor history: takes no arguments</source>
        <translation>pellidor history: аргументы не принимаются</translation>
    </message>
    <message>
        <source>pellidor history: no answer from the running Pellidor</source>
        <translation>pellidor history: нет ответа от запущенного Pellidor</translation>
    </message>
    <message>
        <source>List the uploads, newest first</source>
        <translation>Показать загрузки, сначала новые</translation>
    </message>
    <message>
        <source>Only the uploads whose address or name contains &lt;text&gt;, in any case.</source>
        <translation>Только загрузки, адрес или имя которых содержит &lt;текст&gt;, без учёта регистра.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>At most &lt;count&gt; uploads, the newest.</source>
        <translation>Не более &lt;число&gt; загрузок, самые новые.</translation>
    </message>
    <message>
        <source>count</source>
        <translation>число</translation>
    </message>
    <message>
        <source>pellidor history: --limit takes a whole number from 1 on, not &apos;%1&apos;</source>
        <translation>pellidor history: --limit принимает целое число от 1, а не «%1»</translation>
    </message>
</context>
<context>
    <name>ImageMetadata</name>
    <message>
        <source>the JPEG data ends before the image</source>
        <translation>данные JPEG заканчиваются раньше изображения</translation>
    </message>
    <message>
        <source>the PNG data ends before the image</source>
        <translation>данные PNG заканчиваются раньше изображения</translation>
    </message>
    <message>
        <source>the JPEG data is broken at byte %1</source>
        <translation>данные JPEG повреждены в байте %1</translation>
    </message>
    <message>
        <source>the PNG data is broken at byte %1</source>
        <translation>данные PNG повреждены в байте %1</translation>
    </message>
    <message>
        <source>a JPEG segment at byte %1 runs past the end of the file</source>
        <translation>сегмент JPEG в байте %1 выходит за конец файла</translation>
    </message>
    <message>
        <source>a PNG chunk at byte %1 runs past the end of the file</source>
        <translation>блок PNG в байте %1 выходит за конец файла</translation>
    </message>
</context>
<context>
    <name>MenuBarView</name>
    <message>
        <source>Retry Now</source>
        <translation>Повторить сейчас</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Monitoring Active</source>
        <translation>Отслеживание включено</translation>
    </message>
    <message>
        <source>Monitoring Inactive</source>
        <translation>Отслеживание выключено</translation>
    </message>
    <message>
        <source>Stop Monitoring</source>
        <translation>Остановить отслеживание</translation>
    </message>
    <message>
        <source>Start Monitoring</source>
        <translation>Начать отслеживание</translation>
    </message>
    <message>
        <source>Upload from Clipboard</source>
        <translation>Загрузить из буфера обмена</translation>
    </message>
</context>
<context>
    <name>PellidorApp</name>
    <message>
        <source>Please configure server settings first</source>
        <translation>Сначала настройте параметры сервера</translation>
    </message>
    <message>
        <source>❌ Pellidor is already running but did not answer
</source>
        <translation>❌ Pellidor уже запущен, но не ответил
</translation>
    </message>
    <message>
        <source>Pellidor is running without an icon</source>
        <translation>Pellidor работает без значка</translation>
    </message>
    <message>
        <source>This desktop has no system tray. Start Pellidor again to open its settings; the shortcut works as usual.</source>
        <translation>В этом рабочем окружении нет системного лотка. Запустите Pellidor ещё раз, чтобы открыть настройки; комбинация клавиш работает как обычно.</translation>
    </message>
</context>
<context>
    <name>PrivateTempDir</name>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>Не удаётся создать %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>Cannot inspect %1: %2</source>
        <translation>Не удаётся проверить %1: %2</translation>
    </message>
    <message>
        <source>Refusing %1: not a private directory of this user</source>
        <translation>%1 отклонена: это не личная папка этого пользователя</translation>
    </message>
</context>
<context>
    <name>ProtocolSelector</name>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
</context>
<context>
    <name>RecentUploadsMenu</name>
    <message>
        <source>Recent Uploads</source>
        <translation>Последние загрузки</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>Загрузок пока нет</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Копировать ссылку</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Delete from Server</source>
        <translation>Удалить с сервера</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Очистить историю</translation>
    </message>
</context>
<context>
    <name>RetryPolicy</name>
    <message>
        <source>the server does not answer</source>
        <translation>сервер не отвечает</translation>
    </message>
    <message>
        <source>the server is busy</source>
        <translation>сервер занят</translation>
    </message>
    <message>
        <source>the server&apos;s name is not found</source>
        <translation>имя сервера не найдено</translation>
    </message>
    <message>
        <source>the network is down</source>
        <translation>сеть недоступна</translation>
    </message>
    <message numerus="yes">
        <source>⏳ %n upload(s) waiting: %1</source>
        <translation>
            <numerusform>⏳ %n загрузка ожидает: %1</numerusform>
            <numerusform>⏳ %n загрузки ожидают: %1</numerusform>
            <numerusform>⏳ %n загрузок ожидают: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerSettingsContent</name>
    <message>
        <source>Hostname</source>
        <translation>Имя хоста</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation>Пассивный режим</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation>Путь на сервере</translation>
    </message>
    <message>
        <source>Server directory for uploads</source>
        <translation>Каталог на сервере для загрузок</translation>
    </message>
    <message>
        <source>Public URL Base</source>
        <translation>Базовый публичный URL</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Пути</translation>
    </message>
    <message>
        <source>Allow Self-Signed Certificates</source>
        <translation>Разрешить самоподписанные сертификаты</translation>
    </message>
    <message>
        <source>TLS Version</source>
        <translation>Версия TLS</translation>
    </message>
    <message>
        <source>TLS Options</source>
        <translation>Параметры TLS</translation>
    </message>
    <message>
        <source>URL where files will be accessible</source>
        <translation>URL, по которому будут доступны файлы</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>например, %1</translation>
    </message>
</context>
<context>
    <name>SessionInstance</name>
    <message>
        <source>Pellidor is still starting</source>
        <translation>Pellidor ещё запускается</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Filenames</source>
        <translation>Имена файлов</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Pellidor Settings</source>
        <translation>Настройки Pellidor</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Сохранено!</translation>
    </message>
    <message>
        <source>Connection OK!</source>
        <translation>Подключение в порядке!</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>Не сохранено: </translation>
    </message>
    <message>
        <source>Fill required fields</source>
        <translation>Заполните обязательные поля</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Не удалось подключиться</translation>
    </message>
    <message>
        <source>Saved, but Pellidor in the tray did not answer</source>
        <translation>Сохранено, но Pellidor в трее не ответил</translation>
    </message>
</context>
<context>
    <name>SftpCommands</name>
    <message>
        <source>The file name or the remote folder contains a line break</source>
        <translation>Имя файла или папка на сервере содержит перевод строки</translation>
    </message>
    <message>
        <source>The file name or the remote folder contains a NUL character</source>
        <translation>Имя файла или папка на сервере содержит символ NUL</translation>
    </message>
    <message>
        <source>The local path names no file</source>
        <translation>Локальный путь не указывает на файл</translation>
    </message>
    <message>
        <source>The user name must not begin with &quot;-&quot;</source>
        <translation>Имя пользователя не должно начинаться с «-»</translation>
    </message>
    <message>
        <source>The path of the file or of the remote folder is too long for sftp (at most %1 bytes a command)</source>
        <translation>Путь к файлу или к папке на сервере слишком длинный для sftp (не более %1 байт на команду)</translation>
    </message>
    <message>
        <source>SFTP process exited with code %1</source>
        <translation>Процесс SFTP завершился с кодом %1</translation>
    </message>
    <message>
        <source>SFTP authentication or upload failed</source>
        <translation>Не удалось выполнить вход или загрузку по SFTP</translation>
    </message>
</context>
<context>
    <name>SftpUpload</name>
    <message>
        <source>%1 (%2, so it was not tried)</source>
        <translation>%1 (%2, поэтому попытки не было)</translation>
    </message>
    <message>
        <source>expect is not installed. Install it with &apos;brew install expect&apos; or use SSH key authentication</source>
        <translation>expect не установлен. Установите его командой «brew install expect» или используйте вход по SSH-ключу</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>%1 cannot be a global shortcut: use a letter, digit or punctuation key</source>
        <translation>%1 не может быть глобальной комбинацией клавиш: используйте букву, цифру или знак препинания</translation>
    </message>
</context>
<context>
    <name>ShortcutsSettingsContent</name>
    <message>
        <source>Trigger upload from clipboard anywhere on the desktop</source>
        <translation>Загрузка из буфера обмена из любого места рабочего стола</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>Нажмите клавиши...</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Upload Shortcut</source>
        <translation>Комбинация для загрузки</translation>
    </message>
    <message>
        <source>Quick Set</source>
        <translation>Быстрый выбор</translation>
    </message>
    <message>
        <source>Include at least one modifier key</source>
        <translation>Используйте хотя бы одну клавишу-модификатор</translation>
    </message>
    <message>
        <source>Avoid system shortcuts (Ctrl+Q, Ctrl+W)</source>
        <translation>Избегайте системных комбинаций (Ctrl+Q, Ctrl+W)</translation>
    </message>
    <message>
        <source>Needs an X11 session (or XWayland)</source>
        <translation>Нужен сеанс X11 (или XWayland)</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Советы</translation>
    </message>
    <message>
        <source>Bind the command “pellidor upload --clipboard” as a custom shortcut in the desktop&apos;s keyboard settings.</source>
        <translation>Назначьте команду «pellidor upload --clipboard» своей комбинацией клавиш в настройках клавиатуры рабочего окружения.</translation>
    </message>
    <message>
        <source>Asking the desktop for the shortcut...</source>
        <translation>Запрос комбинации клавиш у рабочего окружения...</translation>
    </message>
    <message>
        <source>Assigned by the desktop: %1
The desktop manages this shortcut; change it in its keyboard settings.</source>
        <translation>Назначено рабочим окружением: %1
Этой комбинацией управляет рабочее окружение; измените её в его настройках клавиатуры.</translation>
    </message>
    <message>
        <source>The desktop declined the shortcut. </source>
        <translation>Рабочее окружение отклонило комбинацию клавиш. </translation>
    </message>
    <message>
        <source>The desktop could not register the shortcut. </source>
        <translation>Рабочему окружению не удалось зарегистрировать комбинацию клавиш. </translation>
    </message>
    <message>
        <source>No answer from the desktop about the shortcut. </source>
        <translation>Рабочее окружение не ответило насчёт комбинации клавиш. </translation>
    </message>
    <message>
        <source>This desktop offers no global shortcuts to applications. </source>
        <translation>Это рабочее окружение не предоставляет приложениям глобальные комбинации клавиш. </translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>НОВАЯ</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>ТЕКУЩАЯ</translation>
    </message>
    <message>
        <source>Press your desired key combination</source>
        <translation>Нажмите нужную комбинацию клавиш</translation>
    </message>
    <message>
        <source>The saved shortcut %1 is not registered: %2.</source>
        <translation>Сохранённая комбинация клавиш %1 не зарегистрирована: %2.</translation>
    </message>
    <message>
        <source>Pellidor in the tray did not answer: whether it holds the shortcut is not known.</source>
        <translation>Pellidor в трее не ответил: неизвестно, удерживает ли он сочетание клавиш.</translation>
    </message>
</context>
<context>
    <name>StateDirectory</name>
    <message>
        <source>cannot create %1: %2</source>
        <translation>не удаётся создать %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
</context>
<context>
    <name>StoredPassword</name>
    <message>
        <source>the password for %1@%2 is not stored</source>
        <translation>пароль для %1@%2 не сохранён</translation>
    </message>
    <message>
        <source>The password could not be read from the secret store (%1)</source>
        <translation>Не удалось прочитать пароль из связки ключей (%1)</translation>
    </message>
</context>
<context>
    <name>UploadCommand</name>
    <message>
        <source>%1: No such file</source>
        <translation>%1: нет такого файла</translation>
    </message>
    <message>
        <source>%1: Not a regular file</source>
        <translation>%1: не обычный файл</translation>
    </message>
    <message>
        <source>Upload files, or what the clipboard holds, and print their addresses</source>
        <translation>Загрузить файлы или содержимое буфера обмена и вывести их адреса</translation>
    </message>
    <message>
        <source>Upload what the clipboard holds, as the shortcut does.</source>
        <translation>Загрузить содержимое буфера обмена, как это делает комбинация клавиш.</translation>
    </message>
    <message>
        <source>The files to upload.</source>
        <translation>Файлы для загрузки.</translation>
    </message>
    <message>
        <source>pellidor upload: --clipboard takes no files</source>
        <translation>pellidor upload: --clipboard не принимает файлы</translation>
    </message>
    <message>
        <source>pellidor upload: no file given</source>
        <translation>pellidor upload: файл не указан</translation>
    </message>
    <message>
        <source>Try &apos;pellidor upload --help&apos;.</source>
        <translation>Подробнее: «pellidor upload --help».</translation>
    </message>
    <message>
        <source>No answer from the running Pellidor</source>
        <translation>Нет ответа от запущенного Pellidor</translation>
    </message>
    <message>
        <source>pellidor upload: the address could not be left on the clipboard (it needs xclip, or wl-copy in a Wayland session)</source>
        <translation>pellidor upload: не удалось оставить адрес в буфере обмена (нужен xclip, а в сеансе Wayland — wl-copy)</translation>
    </message>
</context>
<context>
    <name>UploadError</name>
    <message>
        <source>Connection failed: %1</source>
        <translation>Не удалось подключиться: %1</translation>
    </message>
    <message>
        <source>Upload failed: %1</source>
        <translation>Не удалось загрузить: %1</translation>
    </message>
    <message>
        <source>Unsupported protocol</source>
        <translation>Неподдерживаемый протокол</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Ошибка аутентификации</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Время ожидания подключения истекло</translation>
    </message>
</context>
<context>
    <name>UploadNotifications</name>
    <message>
        <source>Uploading %1 of %2...</source>
        <translation>Загрузка %1 из %2...</translation>
    </message>
    <message numerus="yes">
        <source>✅ %n screenshot(s) uploaded</source>
        <translation>
            <numerusform>✅ Загружен %n снимок экрана</numerusform>
            <numerusform>✅ Загружено %n снимка экрана</numerusform>
            <numerusform>✅ Загружено %n снимков экрана</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ %n file(s) uploaded</source>
        <translation>
            <numerusform>✅ Загружен %n файл</numerusform>
            <numerusform>✅ Загружено %n файла</numerusform>
            <numerusform>✅ Загружено %n файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>…and %n more</source>
        <translation>
            <numerusform>…и ещё %n</numerusform>
            <numerusform>…и ещё %n</numerusform>
            <numerusform>…и ещё %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>❌ %1 of %n failed</source>
        <translation>
            <numerusform>❌ Не удалось: %1 из %n</numerusform>
            <numerusform>❌ Не удалось: %1 из %n</numerusform>
            <numerusform>❌ Не удалось: %1 из %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UploadQueue</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Settings not configured</source>
        <translation>Настройки не заданы</translation>
    </message>
</context>
<context>
    <name>UploadSettings</name>
    <message>
        <source>file not writable</source>
        <translation>файл недоступен для записи</translation>
    </message>
</context>
<context>
    <name>WaitingUploadsMenu</name>
    <message>
        <source>Waiting Uploads</source>
        <translation>Ожидающие загрузки</translation>
    </message>
    <message>
        <source>No uploads waiting</source>
        <translation>Нет ожидающих загрузок</translation>
    </message>
    <message>
        <source>Remove from Queue</source>
        <translation>Убрать из очереди</translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>pellidor watch: Pellidor is not running</source>
        <translation>pellidor watch: Pellidor не запущен</translation>
    </message>
    <message>
        <source>pellidor watch: no answer from the running Pellidor</source>
        <translation>pellidor watch: нет ответа от запущенного Pellidor</translation>
    </message>
    <message>
        <source>Start or stop watching for screenshots, or say whether it is on</source>
        <translation>Начать или остановить отслеживание снимков экрана или сообщить, включено ли оно</translation>
    </message>
    <message>
        <source>on, off, or status to print &quot;on&quot; or &quot;off&quot;.</source>
        <translation>on, off или status (выводит «on» или «off»).</translation>
    </message>
    <message>
        <source>pellidor watch: say on, off or status</source>
        <translation>pellidor watch: укажите on, off или status</translation>
    </message>
    <message>
        <source>Try &apos;pellidor watch --help&apos;.</source>
        <translation>Подробнее: «pellidor watch --help».</translation>
    </message>
</context>
<context>
    <name>WatchedFoldersCard</name>
    <message>
        <source>Watched Folders</source>
        <translation>Отслеживаемые папки</translation>
    </message>
    <message>
        <source>Screenshot folders</source>
        <translation>Папки снимков экрана</translation>
    </message>
    <message>
        <source>Your folders</source>
        <translation>Ваши папки</translation>
    </message>
    <message>
        <source>No folders added</source>
        <translation>Папки не добавлены</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Добавить папку…</translation>
    </message>
    <message>
        <source>In your folders only screenshot names count, unless you tick &quot;Every new image&quot;. Changes apply when monitoring next starts.</source>
        <translation>В ваших папках учитываются только имена снимков экрана, если не отмечено «Любое новое изображение». Изменения вступят в силу при следующем запуске отслеживания.</translation>
    </message>
    <message>
        <source>Choose a folder to watch for screenshots</source>
        <translation>Выберите папку для отслеживания снимков экрана</translation>
    </message>
    <message>
        <source>Watch Folder</source>
        <translation>Отслеживать папку</translation>
    </message>
    <message>
        <source> · every new image</source>
        <translation> · любое новое изображение</translation>
    </message>
    <message>
        <source> · screenshot names</source>
        <translation> · имена снимков экрана</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>Screenshots folder</source>
        <translation>Папка снимков экрана</translation>
    </message>
    <message>
        <source> · created when the tool first saves</source>
        <translation> · будет создана при первом сохранении снимка</translation>
    </message>
    <message>
        <source>Every new image</source>
        <translation>Любое новое изображение</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
</context>
</TS>
