<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AppState</name>
    <message>
        <source>Pellidor is quitting</source>
        <translation>Pellidor wird beendet</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Monitoring for screenshots...</source>
        <translation>Wartet auf Bildschirmfotos...</translation>
    </message>
    <message>
        <source>New screenshots will be uploaded to %1</source>
        <translation>Neue Bildschirmfotos werden nach %1 hochgeladen</translation>
    </message>
    <message>
        <source>New Upload Destination</source>
        <translation>Neues Ziel für Uploads</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>Überwachung beendet</translation>
    </message>
    <message>
        <source>Please select your Desktop folder to allow screenshot monitoring</source>
        <translation>Bitte wählen Sie Ihren Schreibtisch-Ordner, damit Bildschirmfotos erkannt werden können</translation>
    </message>
    <message>
        <source>Grant Access</source>
        <translation>Zugriff gewähren</translation>
    </message>
    <message>
        <source>Upload from Clipboard</source>
        <translation>Aus der Zwischenablage hochladen</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>⏳ Upload Waiting</source>
        <translation>⏳ Upload wartet</translation>
    </message>
    <message>
        <source>%1: %2. It is tried again by itself.</source>
        <translation>%1: %2. Es wird von selbst erneut versucht.</translation>
    </message>
    <message>
        <source>Retry Now</source>
        <translation>Jetzt erneut versuchen</translation>
    </message>
    <message>
        <source>📤 Uploading %1...</source>
        <translation>📤 %1 wird hochgeladen...</translation>
    </message>
    <message>
        <source>Uploading Screenshot</source>
        <translation>Bildschirmfoto wird hochgeladen</translation>
    </message>
    <message>
        <source>❌ Upload failed: %1</source>
        <translation>❌ Hochladen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>❌ Upload Failed</source>
        <translation>❌ Hochladen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Error: Settings not configured</source>
        <translation>Fehler: Einstellungen nicht eingerichtet</translation>
    </message>
    <message>
        <source>Please configure server settings first</source>
        <translation>Bitte richten Sie zuerst die Servereinstellungen ein</translation>
    </message>
    <message>
        <source>Upload Error</source>
        <translation>Fehler beim Hochladen</translation>
    </message>
    <message>
        <source>✅ Screenshot Uploaded</source>
        <translation>✅ Bildschirmfoto hochgeladen</translation>
    </message>
    <message>
        <source>✅ Uploaded: %1</source>
        <translation>✅ Hochgeladen: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>URL copied to clipboard: %1</source>
        <translation>URL in die Zwischenablage kopiert: %1</translation>
    </message>
    <message>
        <source>%1 is online: %2</source>
        <translation>%1 ist online: %2</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>%1 was deleted from the server: its link is not copied</source>
        <translation>%1 wurde vom Server gelöscht: der Link wird nicht kopiert</translation>
    </message>
    <message>
        <source>📋 Copied: %1</source>
        <translation>📋 Kopiert: %1</translation>
    </message>
    <message>
        <source>❌ Could not delete %1: %2</source>
        <translation>❌ %1 konnte nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>❌ Delete Failed</source>
        <translation>❌ Löschen fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 is still on the server: %2</source>
        <translation>%1 ist noch auf dem Server: %2</translation>
    </message>
    <message>
        <source>it is not among the uploads Pellidor remembers</source>
        <translation>es gehört nicht zu den Uploads, die Pellidor kennt</translation>
    </message>
    <message>
        <source>Pellidor did not record where this upload went on the server (it is older than that)</source>
        <translation>Pellidor hat nicht festgehalten, wohin auf dem Server dieser Upload ging (er ist älter als diese Funktion)</translation>
    </message>
    <message>
        <source>it is being deleted already</source>
        <translation>es wird bereits gelöscht</translation>
    </message>
    <message>
        <source>🗑️ Deleting %1 from the server...</source>
        <translation>🗑️ %1 wird vom Server gelöscht...</translation>
    </message>
    <message>
        <source>🗑️ Deleted from the server: %1</source>
        <translation>🗑️ Vom Server gelöscht: %1</translation>
    </message>
    <message>
        <source>🗑️ %1 was no longer on the server; removed from Recent Uploads</source>
        <translation>🗑️ %1 war nicht mehr auf dem Server; aus „Letzte Uploads“ entfernt</translation>
    </message>
    <message>
        <source>🗑️ Deleted from Server</source>
        <translation>🗑️ Vom Server gelöscht</translation>
    </message>
    <message>
        <source>%1 is no longer online: %2</source>
        <translation>%1 ist nicht mehr online: %2</translation>
    </message>
    <message>
        <source>%1 was no longer on the server: %2</source>
        <translation>%1 war nicht mehr auf dem Server: %2</translation>
    </message>
    <message>
        <source>❌ Not a regular file: %1</source>
        <translation>❌ Keine normale Datei: %1</translation>
    </message>
    <message>
        <source>Uploading File</source>
        <translation>Datei wird hochgeladen</translation>
    </message>
    <message>
        <source>📤 Uploading %1 from clipboard...</source>
        <translation>📤 %1 wird aus der Zwischenablage hochgeladen...</translation>
    </message>
    <message>
        <source>Uploading from Clipboard</source>
        <translation>Upload aus der Zwischenablage</translation>
    </message>
    <message>
        <source>Could not create temp file: %1</source>
        <translation>Temporäre Datei konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>📤 Uploading text from clipboard...</source>
        <translation>📤 Text aus der Zwischenablage wird hochgeladen...</translation>
    </message>
    <message>
        <source>Uploading Text</source>
        <translation>Text wird hochgeladen</translation>
    </message>
    <message>
        <source>Text content from clipboard</source>
        <translation>Text aus der Zwischenablage</translation>
    </message>
    <message>
        <source>Could not convert clipboard image to PNG</source>
        <translation>Das Bild aus der Zwischenablage konnte nicht in PNG umgewandelt werden</translation>
    </message>
    <message>
        <source>Could not save clipboard image: %1</source>
        <translation>Das Bild aus der Zwischenablage konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>📤 Uploading image from clipboard...</source>
        <translation>📤 Bild aus der Zwischenablage wird hochgeladen...</translation>
    </message>
    <message>
        <source>Uploading Image</source>
        <translation>Bild wird hochgeladen</translation>
    </message>
    <message>
        <source>Image from clipboard</source>
        <translation>Bild aus der Zwischenablage</translation>
    </message>
    <message>
        <source>No file, text, or image found in clipboard</source>
        <translation>Keine Datei, kein Text und kein Bild in der Zwischenablage</translation>
    </message>
    <message>
        <source>❌ Clipboard Empty</source>
        <translation>❌ Zwischenablage leer</translation>
    </message>
    <message>
        <source>no key on the keyboard has &quot;%1&quot;</source>
        <translation>keine Taste der Tastatur erzeugt „%1“</translation>
    </message>
    <message>
        <source>there is no private folder for it</source>
        <translation>es gibt keinen privaten Ordner dafür</translation>
    </message>
</context>
<context>
    <name>ChildProcess</name>
    <message>
        <source>The program %1 was stopped because Pellidor is quitting</source>
        <translation>Das Programm %1 wurde angehalten, weil Pellidor beendet wird</translation>
    </message>
    <message>
        <source>The program %1 cannot be run</source>
        <translation>Das Programm %1 kann nicht ausgeführt werden</translation>
    </message>
    <message>
        <source>The program %1 could not be started: %2</source>
        <translation>Das Programm %1 konnte nicht gestartet werden: %2</translation>
    </message>
</context>
<context>
    <name>CleanCopy</name>
    <message>
        <source>The location and camera data could not be removed (%1), so the file was not uploaded. To upload it as it is, turn off “Remove location and camera data before upload” in the General tab</source>
        <translation>Standort- und Kameradaten konnten nicht entfernt werden (%1), daher wurde die Datei nicht hochgeladen. Um sie unverändert hochzuladen, schalten Sie „Standort- und Kameradaten vor dem Hochladen entfernen“ im Tab „Allgemein“ aus</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>die Datei ist größer als %1 MB</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine normale Datei</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Try &apos;pellidor %1 --help&apos;.</source>
        <translation>Siehe „pellidor %1 --help“.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: pellidor [COMMAND [ARGUMENTS...]]
Without a command, starts Pellidor in the tray, or opens the settings of the one running.

Commands:
</source>
        <translation>Aufruf: pellidor [BEFEHL [ARGUMENTE...]]
Ohne Befehl startet Pellidor im Infobereich oder öffnet die Einstellungen des bereits laufenden.

Befehle:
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
Optionen:
  -h, --help     Zeigt die Hilfe zur Befehlszeile.
  -v, --version  Zeigt die Versionsinformationen.

„pellidor BEFEHL --help“ erklärt jeden Befehl genauer.
</translation>
    </message>
    <message>
        <source>Displays help.</source>
        <translation>Zeigt die Hilfe.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Versionsinformationen.</translation>
    </message>
    <message>
        <source>pellidor: %1
Try &apos;pellidor --help&apos;.
</source>
        <translation>pellidor: %1
Siehe „pellidor --help“.
</translation>
    </message>
    <message>
        <source>pellidor: unknown command &apos;%1&apos;
Try &apos;pellidor --help&apos;.
</source>
        <translation>pellidor: unbekannter Befehl „%1“
Siehe „pellidor --help“.
</translation>
    </message>
</context>
<context>
    <name>DeleteCommand</name>
    <message>
        <source>Delete an earlier upload from its server, named by its address</source>
        <translation>Einen früheren Upload von seinem Server löschen, angegeben durch seine Adresse</translation>
    </message>
    <message>
        <source>The upload&apos;s address, as `pellidor history` prints it.</source>
        <translation>Die Adresse des Uploads, wie `pellidor history` sie ausgibt.</translation>
    </message>
    <message>
        <source>pellidor delete: no address given</source>
        <translation>pellidor delete: keine Adresse angegeben</translation>
    </message>
    <message>
        <source>pellidor delete: one address at a time</source>
        <translation>pellidor delete: nur eine Adresse auf einmal</translation>
    </message>
    <message>
        <source>Try &apos;pellidor delete --help&apos;.</source>
        <translation>Siehe „pellidor delete --help“.</translation>
    </message>
    <message>
        <source>No answer from the running Pellidor</source>
        <translation>Keine Antwort vom laufenden Pellidor</translation>
    </message>
</context>
<context>
    <name>FilenameSettingsContent</name>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Include date in filename</source>
        <translation>Datum in den Dateinamen aufnehmen</translation>
    </message>
    <message>
        <source>Naming Style</source>
        <translation>Benennung</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Custom Symbols</source>
        <translation>Eigene Sonderzeichen</translation>
    </message>
    <message>
        <source>Characters to include when symbols are enabled</source>
        <translation>Zeichen, die bei eingeschalteten Sonderzeichen verwendet werden</translation>
    </message>
    <message>
        <source>Character Pool</source>
        <translation>Zeichenvorrat</translation>
    </message>
    <message>
        <source>Random Options</source>
        <translation>Zufallsoptionen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Screenshot 2025-12-01.png</source>
        <translation>Bildschirmfoto 2025-12-01.png</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Beispiele</translation>
    </message>
    <message numerus="yes">
        <source>%n character(s)</source>
        <translation>
            <numerusform>%n Zeichen</numerusform>
            <numerusform>%n Zeichen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FtpUpload</name>
    <message>
        <source>The server did not delete the file (%1)</source>
        <translation>Der Server hat die Datei nicht gelöscht (%1)</translation>
    </message>
    <message>
        <source>The host name, the user name or the password contains a line break or another control character, which curl cannot take</source>
        <translation>Der Hostname, der Benutzername oder das Passwort enthält einen Zeilenumbruch oder ein anderes Steuerzeichen, das curl nicht verarbeiten kann</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>Exit-Code %1</translation>
    </message>
    <message>
        <source>The file name contains a line break or another control character</source>
        <translation>Der Dateiname enthält einen Zeilenumbruch oder ein anderes Steuerzeichen</translation>
    </message>
    <message>
        <source>SSL certificate verification failed. Enable &apos;Allow Self-Signed Certificates&apos; in settings.</source>
        <translation>Die Prüfung des SSL-Zertifikats ist fehlgeschlagen. Aktiviere „Selbstsignierte Zertifikate erlauben“ in den Einstellungen.</translation>
    </message>
    <message>
        <source>Could not connect to server. Check hostname and port.</source>
        <translation>Keine Verbindung zum Server möglich. Prüfe Hostname und Port.</translation>
    </message>
    <message>
        <source>Could not resolve hostname &apos;%1&apos;.</source>
        <translation>Der Hostname „%1“ konnte nicht aufgelöst werden.</translation>
    </message>
    <message>
        <source>FTP upload failed (exit code %1):
%2</source>
        <translation>FTP-Upload fehlgeschlagen (Exit-Code %1):
%2</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsContent</name>
    <message>
        <source>Launch at Login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Automatically start Pellidor when you log in</source>
        <translation>Pellidor automatisch starten, wenn Sie sich anmelden</translation>
    </message>
    <message>
        <source>Start watching when Pellidor starts</source>
        <translation>Beim Start von Pellidor mit der Überwachung beginnen</translation>
    </message>
    <message>
        <source>Watches for screenshots from the start once the server settings are complete</source>
        <translation>Achtet ab dem Start auf Bildschirmfotos, sobald die Servereinstellungen vollständig sind</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Remove location and camera data before upload</source>
        <translation>Standort- und Kameradaten vor dem Hochladen entfernen</translation>
    </message>
    <message>
        <source>Uploads a copy of JPEG and PNG files without GPS position or camera details</source>
        <translation>Lädt eine Kopie von JPEG- und PNG-Dateien ohne GPS-Position und Kameradaten hoch</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>X11 or XWayland</source>
        <translation>X11 oder XWayland</translation>
    </message>
    <message>
        <source>Required for global shortcuts</source>
        <translation>Nötig für globale Tastenkürzel</translation>
    </message>
    <message>
        <source>Notification Server</source>
        <translation>Benachrichtigungsdienst</translation>
    </message>
    <message>
        <source>For upload status alerts</source>
        <translation>Für Meldungen zum Stand der Uploads</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Systemeinstellungen öffnen</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>Öffnet %1</translation>
    </message>
    <message>
        <source>No desktop settings program was found (such as gnome-control-center, systemsettings or xfce4-settings-manager)</source>
        <translation>Es wurde kein Einstellungsprogramm der Arbeitsumgebung gefunden (etwa gnome-control-center, systemsettings oder xfce4-settings-manager)</translation>
    </message>
    <message>
        <source>Requirements</source>
        <translation>Voraussetzungen</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>Print a JSON array of {time, name, url, protocol}, the time in ISO 8601 UTC.</source>
        <translation>Ein JSON-Array aus {time, name, url, protocol} ausgeben, die Zeit in ISO 8601 UTC.</translation>
    </message>
    <message>
        <source>pellidor history: takes no arguments</source>
        <translation>pellidor history: nimmt keine Argumente</translation>
    </message>
    <message>
        <source>pellidor history: no answer from the running Pellidor</source>
        <translation>pellidor history: keine Antwort vom laufenden Pellidor</translation>
    </message>
    <message>
        <source>List the uploads, newest first</source>
        <translation>Die Uploads auflisten, neueste zuerst</translation>
    </message>
    <message>
        <source>Only the uploads whose address or name contains &lt;text&gt;, in any case.</source>
        <translation>Nur die Uploads, deren Adresse oder Name &lt;Text&gt; enthält, ohne Rücksicht auf Groß- und Kleinschreibung.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>At most &lt;count&gt; uploads, the newest.</source>
        <translation>Höchstens &lt;Anzahl&gt; Uploads, die neuesten.</translation>
    </message>
    <message>
        <source>count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>pellidor history: --limit takes a whole number from 1 on, not &apos;%1&apos;</source>
        <translation>pellidor history: --limit erwartet eine ganze Zahl ab 1, nicht „%1“</translation>
    </message>
</context>
<context>
    <name>ImageMetadata</name>
    <message>
        <source>the JPEG data ends before the image</source>
        <translation>die JPEG-Daten enden vor dem Bild</translation>
    </message>
    <message>
        <source>the PNG data ends before the image</source>
        <translation>die PNG-Daten enden vor dem Bild</translation>
    </message>
    <message>
        <source>the JPEG data is broken at byte %1</source>
        <translation>die JPEG-Daten sind bei Byte %1 beschädigt</translation>
    </message>
    <message>
        <source>the PNG data is broken at byte %1</source>
        <translation>die PNG-Daten sind bei Byte %1 beschädigt</translation>
    </message>
    <message>
        <source>a JPEG segment at byte %1 runs past the end of the file</source>
        <translation>ein JPEG-Segment bei Byte %1 reicht über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>a PNG chunk at byte %1 runs past the end of the file</source>
        <translation>ein PNG-Chunk bei Byte %1 reicht über das Dateiende hinaus</translation>
    </message>
</context>
<context>
    <name>MenuBarView</name>
    <message>
        <source>Retry Now</source>
        <translation>Jetzt erneut versuchen</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Monitoring Active</source>
        <translation>Überwachung aktiv</translation>
    </message>
    <message>
        <source>Monitoring Inactive</source>
        <translation>Überwachung inaktiv</translation>
    </message>
    <message>
        <source>Stop Monitoring</source>
        <translation>Überwachung beenden</translation>
    </message>
    <message>
        <source>Start Monitoring</source>
        <translation>Überwachung starten</translation>
    </message>
    <message>
        <source>Upload from Clipboard</source>
        <translation>Aus der Zwischenablage hochladen</translation>
    </message>
</context>
<context>
    <name>PellidorApp</name>
    <message>
        <source>Please configure server settings first</source>
        <translation>Bitte richten Sie zuerst die Servereinstellungen ein</translation>
    </message>
    <message>
        <source>❌ Pellidor is already running but did not answer
</source>
        <translation>❌ Pellidor läuft bereits, hat aber nicht geantwortet
</translation>
    </message>
    <message>
        <source>Pellidor is running without an icon</source>
        <translation>Pellidor läuft ohne Symbol</translation>
    </message>
    <message>
        <source>This desktop has no system tray. Start Pellidor again to open its settings; the shortcut works as usual.</source>
        <translation>Diese Arbeitsumgebung hat keinen Infobereich. Starten Sie Pellidor erneut, um die Einstellungen zu öffnen; das Tastenkürzel funktioniert wie gewohnt.</translation>
    </message>
</context>
<context>
    <name>PrivateTempDir</name>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot inspect %1: %2</source>
        <translation>%1 kann nicht geprüft werden: %2</translation>
    </message>
    <message>
        <source>Refusing %1: not a private directory of this user</source>
        <translation>%1 wird nicht verwendet: kein privater Ordner dieses Benutzers</translation>
    </message>
</context>
<context>
    <name>ProtocolSelector</name>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
</context>
<context>
    <name>RecentUploadsMenu</name>
    <message>
        <source>Recent Uploads</source>
        <translation>Letzte Uploads</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>Noch keine Uploads</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Delete from Server</source>
        <translation>Vom Server löschen</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf leeren</translation>
    </message>
</context>
<context>
    <name>RetryPolicy</name>
    <message>
        <source>the server does not answer</source>
        <translation>der Server antwortet nicht</translation>
    </message>
    <message>
        <source>the server is busy</source>
        <translation>der Server ist ausgelastet</translation>
    </message>
    <message>
        <source>the server&apos;s name is not found</source>
        <translation>der Name des Servers wird nicht gefunden</translation>
    </message>
    <message>
        <source>the network is down</source>
        <translation>das Netzwerk ist getrennt</translation>
    </message>
    <message numerus="yes">
        <source>⏳ %n upload(s) waiting: %1</source>
        <translation>
            <numerusform>⏳ %n Upload wartet: %1</numerusform>
            <numerusform>⏳ %n Uploads warten: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerSettingsContent</name>
    <message>
        <source>Hostname</source>
        <translation>Hostname</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation>Passiver Modus</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation>Pfad auf dem Server</translation>
    </message>
    <message>
        <source>Server directory for uploads</source>
        <translation>Serververzeichnis für Uploads</translation>
    </message>
    <message>
        <source>Public URL Base</source>
        <translation>Öffentliche Basis-URL</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Pfade</translation>
    </message>
    <message>
        <source>Allow Self-Signed Certificates</source>
        <translation>Selbstsignierte Zertifikate erlauben</translation>
    </message>
    <message>
        <source>TLS Version</source>
        <translation>TLS-Version</translation>
    </message>
    <message>
        <source>TLS Options</source>
        <translation>TLS-Optionen</translation>
    </message>
    <message>
        <source>URL where files will be accessible</source>
        <translation>URL, unter der die Dateien erreichbar sind</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>z. B. %1</translation>
    </message>
</context>
<context>
    <name>SessionInstance</name>
    <message>
        <source>Pellidor is still starting</source>
        <translation>Pellidor startet noch</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Filenames</source>
        <translation>Dateinamen</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Pellidor Settings</source>
        <translation>Pellidor-Einstellungen</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Gespeichert!</translation>
    </message>
    <message>
        <source>Connection OK!</source>
        <translation>Verbindung OK!</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>Nicht gespeichert: </translation>
    </message>
    <message>
        <source>Fill required fields</source>
        <translation>Pflichtfelder ausfüllen</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Saved, but Pellidor in the tray did not answer</source>
        <translation>Gespeichert, aber Pellidor in der Taskleiste hat nicht geantwortet</translation>
    </message>
</context>
<context>
    <name>SftpCommands</name>
    <message>
        <source>The file name or the remote folder contains a line break</source>
        <translation>Der Dateiname oder der Ordner auf dem Server enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>The file name or the remote folder contains a NUL character</source>
        <translation>Der Dateiname oder der Ordner auf dem Server enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>The local path names no file</source>
        <translation>Der lokale Pfad nennt keine Datei</translation>
    </message>
    <message>
        <source>The user name must not begin with &quot;-&quot;</source>
        <translation>Der Benutzername darf nicht mit „-“ beginnen</translation>
    </message>
    <message>
        <source>The path of the file or of the remote folder is too long for sftp (at most %1 bytes a command)</source>
        <translation>Der Pfad der Datei oder des Ordners auf dem Server ist zu lang für sftp (höchstens %1 Bytes pro Befehl)</translation>
    </message>
    <message>
        <source>SFTP process exited with code %1</source>
        <translation>Der SFTP-Prozess wurde mit Code %1 beendet</translation>
    </message>
    <message>
        <source>SFTP authentication or upload failed</source>
        <translation>SFTP-Anmeldung oder -Upload fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>SftpUpload</name>
    <message>
        <source>%1 (%2, so it was not tried)</source>
        <translation>%1 (%2, daher nicht versucht)</translation>
    </message>
    <message>
        <source>expect is not installed. Install it with &apos;brew install expect&apos; or use SSH key authentication</source>
        <translation>expect ist nicht installiert. Installiere es mit „brew install expect“ oder melde dich mit einem SSH-Schlüssel an</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>%1 cannot be a global shortcut: use a letter, digit or punctuation key</source>
        <translation>%1 kann kein globales Tastenkürzel sein: verwenden Sie einen Buchstaben, eine Ziffer oder ein Satzzeichen</translation>
    </message>
</context>
<context>
    <name>ShortcutsSettingsContent</name>
    <message>
        <source>Trigger upload from clipboard anywhere on the desktop</source>
        <translation>Überall auf dem Desktop aus der Zwischenablage hochladen</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>Tasten drücken...</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Upload Shortcut</source>
        <translation>Tastenkürzel zum Hochladen</translation>
    </message>
    <message>
        <source>Quick Set</source>
        <translation>Schnellauswahl</translation>
    </message>
    <message>
        <source>Include at least one modifier key</source>
        <translation>Mindestens eine Modifikatortaste verwenden</translation>
    </message>
    <message>
        <source>Avoid system shortcuts (Ctrl+Q, Ctrl+W)</source>
        <translation>Tastenkürzel des Systems vermeiden (Ctrl+Q, Ctrl+W)</translation>
    </message>
    <message>
        <source>Needs an X11 session (or XWayland)</source>
        <translation>Benötigt eine X11-Sitzung (oder XWayland)</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Bind the command “pellidor upload --clipboard” as a custom shortcut in the desktop&apos;s keyboard settings.</source>
        <translation>Legen Sie den Befehl „pellidor upload --clipboard“ in den Tastatureinstellungen der Arbeitsumgebung als eigenes Tastenkürzel an.</translation>
    </message>
    <message>
        <source>Asking the desktop for the shortcut...</source>
        <translation>Die Arbeitsumgebung wird nach dem Tastenkürzel gefragt...</translation>
    </message>
    <message>
        <source>Assigned by the desktop: %1
The desktop manages this shortcut; change it in its keyboard settings.</source>
        <translation>Von der Arbeitsumgebung zugewiesen: %1
Die Arbeitsumgebung verwaltet dieses Tastenkürzel; ändern Sie es in ihren Tastatureinstellungen.</translation>
    </message>
    <message>
        <source>The desktop declined the shortcut. </source>
        <translation>Die Arbeitsumgebung hat das Tastenkürzel abgelehnt. </translation>
    </message>
    <message>
        <source>The desktop could not register the shortcut. </source>
        <translation>Die Arbeitsumgebung konnte das Tastenkürzel nicht registrieren. </translation>
    </message>
    <message>
        <source>No answer from the desktop about the shortcut. </source>
        <translation>Keine Antwort der Arbeitsumgebung zum Tastenkürzel. </translation>
    </message>
    <message>
        <source>This desktop offers no global shortcuts to applications. </source>
        <translation>Diese Arbeitsumgebung bietet Anwendungen keine globalen Tastenkürzel. </translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NEU</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>AKTUELL</translation>
    </message>
    <message>
        <source>Press your desired key combination</source>
        <translation>Drücken Sie die gewünschte Tastenkombination</translation>
    </message>
    <message>
        <source>The saved shortcut %1 is not registered: %2.</source>
        <translation>Das gespeicherte Tastenkürzel %1 ist nicht registriert: %2.</translation>
    </message>
    <message>
        <source>Pellidor in the tray did not answer: whether it holds the shortcut is not known.</source>
        <translation>Pellidor in der Taskleiste hat nicht geantwortet: ob es das Tastenkürzel hält, ist nicht bekannt.</translation>
    </message>
</context>
<context>
    <name>StateDirectory</name>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>StoredPassword</name>
    <message>
        <source>the password for %1@%2 is not stored</source>
        <translation>das Passwort für %1@%2 ist nicht gespeichert</translation>
    </message>
    <message>
        <source>The password could not be read from the secret store (%1)</source>
        <translation>Das Passwort konnte nicht aus dem Schlüsselbund gelesen werden (%1)</translation>
    </message>
</context>
<context>
    <name>UploadCommand</name>
    <message>
        <source>%1: No such file</source>
        <translation>%1: Datei nicht gefunden</translation>
    </message>
    <message>
        <source>%1: Not a regular file</source>
        <translation>%1: Keine normale Datei</translation>
    </message>
    <message>
        <source>Upload files, or what the clipboard holds, and print their addresses</source>
        <translation>Dateien oder den Inhalt der Zwischenablage hochladen und ihre Adressen ausgeben</translation>
    </message>
    <message>
        <source>Upload what the clipboard holds, as the shortcut does.</source>
        <translation>Den Inhalt der Zwischenablage hochladen, wie es das Tastenkürzel tut.</translation>
    </message>
    <message>
        <source>The files to upload.</source>
        <translation>Die hochzuladenden Dateien.</translation>
    </message>
    <message>
        <source>pellidor upload: --clipboard takes no files</source>
        <translation>pellidor upload: --clipboard nimmt keine Dateien</translation>
    </message>
    <message>
        <source>pellidor upload: no file given</source>
        <translation>pellidor upload: keine Datei angegeben</translation>
    </message>
    <message>
        <source>Try &apos;pellidor upload --help&apos;.</source>
        <translation>Siehe „pellidor upload --help“.</translation>
    </message>
    <message>
        <source>No answer from the running Pellidor</source>
        <translation>Keine Antwort vom laufenden Pellidor</translation>
    </message>
    <message>
        <source>pellidor upload: the address could not be left on the clipboard (it needs xclip, or wl-copy in a Wayland session)</source>
        <translation>pellidor upload: die Adresse konnte nicht in der Zwischenablage bleiben (dafür wird xclip benötigt, in einer Wayland-Sitzung wl-copy)</translation>
    </message>
</context>
<context>
    <name>UploadError</name>
    <message>
        <source>Connection failed: %1</source>
        <translation>Verbindung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Upload failed: %1</source>
        <translation>Hochladen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Unsupported protocol</source>
        <translation>Nicht unterstütztes Protokoll</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Zeitüberschreitung der Verbindung</translation>
    </message>
</context>
<context>
    <name>UploadNotifications</name>
    <message>
        <source>Uploading %1 of %2...</source>
        <translation>%1 von %2 wird hochgeladen...</translation>
    </message>
    <message numerus="yes">
        <source>✅ %n screenshot(s) uploaded</source>
        <translation>
            <numerusform>✅ %n Bildschirmfoto hochgeladen</numerusform>
            <numerusform>✅ %n Bildschirmfotos hochgeladen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ %n file(s) uploaded</source>
        <translation>
            <numerusform>✅ %n Datei hochgeladen</numerusform>
            <numerusform>✅ %n Dateien hochgeladen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>…and %n more</source>
        <translation>
            <numerusform>…und %n weiteres</numerusform>
            <numerusform>…und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>❌ %1 of %n failed</source>
        <translation>
            <numerusform>❌ %1 von %n fehlgeschlagen</numerusform>
            <numerusform>❌ %1 von %n fehlgeschlagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UploadQueue</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Settings not configured</source>
        <translation>Einstellungen nicht eingerichtet</translation>
    </message>
</context>
<context>
    <name>UploadSettings</name>
    <message>
        <source>file not writable</source>
        <translation>Datei nicht beschreibbar</translation>
    </message>
</context>
<context>
    <name>WaitingUploadsMenu</name>
    <message>
        <source>Waiting Uploads</source>
        <translation>Wartende Uploads</translation>
    </message>
    <message>
        <source>No uploads waiting</source>
        <translation>Keine wartenden Uploads</translation>
    </message>
    <message>
        <source>Remove from Queue</source>
        <translation>Aus der Warteschlange entfernen</translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>pellidor watch: Pellidor is not running</source>
        <translation>pellidor watch: Pellidor läuft nicht</translation>
    </message>
    <message>
        <source>pellidor watch: no answer from the running Pellidor</source>
        <translation>pellidor watch: keine Antwort vom laufenden Pellidor</translation>
    </message>
    <message>
        <source>Start or stop watching for screenshots, or say whether it is on</source>
        <translation>Die Überwachung auf Bildschirmfotos starten oder beenden oder sagen, ob sie läuft</translation>
    </message>
    <message>
        <source>on, off, or status to print &quot;on&quot; or &quot;off&quot;.</source>
        <translation>on, off oder status, um „on“ oder „off“ auszugeben.</translation>
    </message>
    <message>
        <source>pellidor watch: say on, off or status</source>
        <translation>pellidor watch: on, off oder status angeben</translation>
    </message>
    <message>
        <source>Try &apos;pellidor watch --help&apos;.</source>
        <translation>Siehe „pellidor watch --help“.</translation>
    </message>
</context>
<context>
    <name>WatchedFoldersCard</name>
    <message>
        <source>Watched Folders</source>
        <translation>Überwachte Ordner</translation>
    </message>
    <message>
        <source>Screenshot folders</source>
        <translation>Ordner für Bildschirmfotos</translation>
    </message>
    <message>
        <source>Your folders</source>
        <translation>Ihre Ordner</translation>
    </message>
    <message>
        <source>No folders added</source>
        <translation>Keine Ordner hinzugefügt</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Ordner hinzufügen…</translation>
    </message>
    <message>
        <source>In your folders only screenshot names count, unless you tick &quot;Every new image&quot;. Changes apply when monitoring next starts.</source>
        <translation>In Ihren Ordnern zählen nur Namen von Bildschirmfotos, außer Sie wählen „Jedes neue Bild“. Änderungen gelten ab dem nächsten Start der Überwachung.</translation>
    </message>
    <message>
        <source>Choose a folder to watch for screenshots</source>
        <translation>Ordner wählen, der auf Bildschirmfotos überwacht wird</translation>
    </message>
    <message>
        <source>Watch Folder</source>
        <translation>Ordner überwachen</translation>
    </message>
    <message>
        <source> · every new image</source>
        <translation> · jedes neue Bild</translation>
    </message>
    <message>
        <source> · screenshot names</source>
        <translation> · Namen von Bildschirmfotos</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Schreibtisch</translation>
    </message>
    <message>
        <source>Screenshots folder</source>
        <translation>Ordner für Bildschirmfotos</translation>
    </message>
    <message>
        <source> · created when the tool first saves</source>
        <translation> · wird angelegt, wenn das Programm zum ersten Mal speichert</translation>
    </message>
    <message>
        <source>Every new image</source>
        <translation>Jedes neue Bild</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
</TS>
