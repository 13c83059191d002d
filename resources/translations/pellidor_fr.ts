<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AppState</name>
    <message>
        <source>Pellidor is quitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring for screenshots...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New screenshots will be uploaded to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Upload Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select your Desktop folder to allow screenshot monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grant Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload from Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⏳ Upload Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2. It is tried again by itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📤 Uploading %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ Upload failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ Upload Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Settings not configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please configure server settings first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ Screenshot Uploaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ Uploaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL copied to clipboard: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is online: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was deleted from the server: its link is not copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📋 Copied: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ Could not delete %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ Delete Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is still on the server: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not among the uploads Pellidor remembers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellidor did not record where this upload went on the server (it is older than that)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is being deleted already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🗑️ Deleting %1 from the server...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🗑️ Deleted from the server: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🗑️ %1 was no longer on the server; removed from Recent Uploads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🗑️ Deleted from Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no longer online: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was no longer on the server: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ Not a regular file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📤 Uploading %1 from clipboard...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading from Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create temp file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📤 Uploading text from clipboard...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text content from clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not convert clipboard image to PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save clipboard image: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📤 Uploading image from clipboard...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image from clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file, text, or image found in clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ Clipboard Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no key on the keyboard has &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CleanCopy</name>
    <message>
        <source>The location and camera data could not be removed (%1), so the file was not uploaded. To upload it as it is, turn off “Remove location and camera data before upload” in the General tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Try &apos;pellidor %1 --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: pellidor [COMMAND [ARGUMENTS...]]
Without a command, starts Pellidor in the tray, or opens the settings of the one running.

Commands:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Options:
  -h, --help     Displays help on the command line.
  -v, --version  Displays version information.

&apos;pellidor COMMAND --help&apos; tells more about each command.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pellidor: %1
Try &apos;pellidor --help&apos;.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pellidor: unknown command &apos;%1&apos;
Try &apos;pellidor --help&apos;.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeleteCommand</name>
    <message>
        <source>Delete an earlier upload from its server, named by its address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upload&apos;s address, as `pellidor history` prints it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pellidor delete: no address given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pellidor delete: one address at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;pellidor delete --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer from the running Pellidor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilenameSettingsContent</name>
    <message>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include date in filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naming Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters to include when symbols are enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character Pool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot 2025-12-01.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examples</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n character(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FtpUpload</name>
    <message>
        <source>The server did not delete the file (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralSettingsContent</name>
    <message>
        <source>Launch at Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically start Pellidor when you log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start watching when Pellidor starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watches for screenshots from the start once the server settings are complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove location and camera data before upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploads a copy of JPEG and PNG files without GPS position or camera details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X11 or XWayland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required for global shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For upload status alerts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No desktop settings program was found (such as gnome-control-center, systemsettings or xfce4-settings-manager)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requirements</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>List the recent uploads, newest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print a JSON array of {time, name, url, protocol}, the time in ISO 8601 UTC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pellidor history: takes no arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pellidor history: no answer from the running Pellidor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageMetadata</name>
    <message>
        <source>the JPEG data ends before the image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PNG data ends before the image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the JPEG data is broken at byte %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PNG data is broken at byte %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a JPEG segment at byte %1 runs past the end of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a PNG chunk at byte %1 runs past the end of the file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBarView</name>
    <message>
        <source>Retry Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload from Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PellidorApp</name>
    <message>
        <source>Please configure server settings first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ Pellidor is already running but did not answer
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellidor is running without an icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop has no system tray. Start Pellidor again to open its settings; the shortcut works as usual.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProtocolSelector</name>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecentUploadsMenu</name>
    <message>
        <source>Recent Uploads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete from Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RetryPolicy</name>
    <message>
        <source>the server does not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server is busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server&apos;s name is not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the network is down</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>⏳ %n upload(s) waiting: %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerSettingsContent</name>
    <message>
        <source>Hostname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server directory for uploads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public URL Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Self-Signed Certificates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TLS Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TLS Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL where files will be accessible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionInstance</name>
    <message>
        <source>Pellidor is still starting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filenames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellidor Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection OK!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill required fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SftpUpload</name>
    <message>
        <source>%1 (%2, so it was not tried)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>%1 cannot be a global shortcut: use a letter, digit or punctuation key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutsSettingsContent</name>
    <message>
        <source>Trigger upload from clipboard anywhere on the desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include at least one modifier key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avoid system shortcuts (Ctrl+Q, Ctrl+W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs an X11 session (or XWayland)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bind the command “pellidor upload --clipboard” as a custom shortcut in the desktop&apos;s keyboard settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asking the desktop for the shortcut...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigned by the desktop: %1
The desktop manages this shortcut; change it in its keyboard settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop declined the shortcut. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop could not register the shortcut. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer from the desktop about the shortcut. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop offers no global shortcuts to applications. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press your desired key combination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved shortcut %1 is not registered: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoredPassword</name>
    <message>
        <source>the password for %1@%2 is not stored</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadCommand</name>
    <message>
        <source>%1: No such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload files, or what the clipboard holds, and print their addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload what the clipboard holds, as the shortcut does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files to upload.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pellidor upload: --clipboard takes no files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pellidor upload: no file given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;pellidor upload --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer from the running Pellidor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pellidor upload: the address could not be left on the clipboard (it needs xclip, or wl-copy in a Wayland session)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadNotifications</name>
    <message>
        <source>Uploading %1 of %2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>✅ %n screenshot(s) uploaded</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ %n file(s) uploaded</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>…and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>❌ %1 of %n failed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UploadSettings</name>
    <message>
        <source>file not writable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaitingUploadsMenu</name>
    <message>
        <source>Waiting Uploads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No uploads waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from Queue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>pellidor watch: Pellidor is not running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pellidor watch: no answer from the running Pellidor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start or stop watching for screenshots, or say whether it is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on, off, or status to print &quot;on&quot; or &quot;off&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pellidor watch: say on, off or status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;pellidor watch --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WatchedFoldersCard</name>
    <message>
        <source>Watched Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folders added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In your folders only screenshot names count, unless you tick &quot;Every new image&quot;. Changes apply when monitoring next starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a folder to watch for screenshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · every new image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · screenshot names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshots folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · created when the tool first saves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every new image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
