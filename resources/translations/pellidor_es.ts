<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AppState</name>
    <message>
        <source>Pellidor is quitting</source>
        <translation>Pellidor se está cerrando</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Monitoring for screenshots...</source>
        <translation>Vigilando capturas de pantalla...</translation>
    </message>
    <message>
        <source>New screenshots will be uploaded to %1</source>
        <translation>Las nuevas capturas de pantalla se subirán a %1</translation>
    </message>
    <message>
        <source>New Upload Destination</source>
        <translation>Nuevo destino de subida</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>Vigilancia detenida</translation>
    </message>
    <message>
        <source>Please select your Desktop folder to allow screenshot monitoring</source>
        <translation>Selecciona tu carpeta Escritorio para permitir la vigilancia de capturas de pantalla</translation>
    </message>
    <message>
        <source>Grant Access</source>
        <translation>Conceder acceso</translation>
    </message>
    <message>
        <source>Upload from Clipboard</source>
        <translation>Subir desde el portapapeles</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ajustes...</translation>
    </message>
    <message>
        <source>⏳ Upload Waiting</source>
        <translation>⏳ Subida en espera</translation>
    </message>
    <message>
        <source>%1: %2. It is tried again by itself.</source>
        <translation>%1: %2. Se volverá a intentar automáticamente.</translation>
    </message>
    <message>
        <source>Retry Now</source>
        <translation>Reintentar ahora</translation>
    </message>
    <message>
        <source>📤 Uploading %1...</source>
        <translation>📤 Subiendo %1...</translation>
    </message>
    <message>
        <source>Uploading Screenshot</source>
        <translation>Subiendo captura de pantalla</translation>
    </message>
    <message>
        <source>❌ Upload failed: %1</source>
        <translation>❌ Falló la subida: %1</translation>
    </message>
    <message>
        <source>❌ Upload Failed</source>
        <translation>❌ Falló la subida</translation>
    </message>
    <message>
        <source>Error: Settings not configured</source>
        <translation>Error: ajustes sin configurar</translation>
    </message>
    <message>
        <source>Please configure server settings first</source>
        <translation>Configura primero los ajustes del servidor</translation>
    </message>
    <message>
        <source>Upload Error</source>
        <translation>Error de subida</translation>
    </message>
    <message>
        <source>✅ Screenshot Uploaded</source>
        <translation>✅ Captura de pantalla subida</translation>
    </message>
    <message>
        <source>✅ Uploaded: %1</source>
        <translation>✅ Subido: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>URL copied to clipboard: %1</source>
        <translation>URL copiada al portapapeles: %1</translation>
    </message>
    <message>
        <source>%1 is online: %2</source>
        <translation>%1 está en línea: %2</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>%1 was deleted from the server: its link is not copied</source>
        <translation>%1 se eliminó del servidor: su enlace no se copia</translation>
    </message>
    <message>
        <source>📋 Copied: %1</source>
        <translation>📋 Copiado: %1</translation>
    </message>
    <message>
        <source>❌ Could not delete %1: %2</source>
        <translation>❌ No se pudo eliminar %1: %2</translation>
    </message>
    <message>
        <source>❌ Delete Failed</source>
        <translation>❌ Falló la eliminación</translation>
    </message>
    <message>
        <source>%1 is still on the server: %2</source>
        <translation>%1 sigue en el servidor: %2</translation>
    </message>
    <message>
        <source>it is not among the uploads Pellidor remembers</source>
        <translation>no está entre las subidas que Pellidor recuerda</translation>
    </message>
    <message>
        <source>Pellidor did not record where this upload went on the server (it is older than that)</source>
        <translation>Pellidor no registró dónde quedó esta subida en el servidor (es anterior a esa función)</translation>
    </message>
    <message>
        <source>it is being deleted already</source>
        <translation>ya se está eliminando</translation>
    </message>
    <message>
        <source>🗑️ Deleting %1 from the server...</source>
        <translation>🗑️ Eliminando %1 del servidor...</translation>
    </message>
    <message>
        <source>🗑️ Deleted from the server: %1</source>
        <translation>🗑️ Eliminado del servidor: %1</translation>
    </message>
    <message>
        <source>🗑️ %1 was no longer on the server; removed from Recent Uploads</source>
        <translation>🗑️ %1 ya no estaba en el servidor; se quitó de «Subidas recientes»</translation>
    </message>
    <message>
        <source>🗑️ Deleted from Server</source>
        <translation>🗑️ Eliminado del servidor</translation>
    </message>
    <message>
        <source>%1 is no longer online: %2</source>
        <translation>%1 ya no está en línea: %2</translation>
    </message>
    <message>
        <source>%1 was no longer on the server: %2</source>
        <translation>%1 ya no estaba en el servidor: %2</translation>
    </message>
    <message>
        <source>❌ Not a regular file: %1</source>
        <translation>❌ No es un archivo normal: %1</translation>
    </message>
    <message>
        <source>Uploading File</source>
        <translation>Subiendo archivo</translation>
    </message>
    <message>
        <source>📤 Uploading %1 from clipboard...</source>
        <translation>📤 Subiendo %1 desde el portapapeles...</translation>
    </message>
    <message>
        <source>Uploading from Clipboard</source>
        <translation>Subiendo desde el portapapeles</translation>
    </message>
    <message>
        <source>Could not create temp file: %1</source>
        <translation>No se pudo crear el archivo temporal: %1</translation>
    </message>
    <message>
        <source>📤 Uploading text from clipboard...</source>
        <translation>📤 Subiendo texto desde el portapapeles...</translation>
    </message>
    <message>
        <source>Uploading Text</source>
        <translation>Subiendo texto</translation>
    </message>
    <message>
        <source>Text content from clipboard</source>
        <translation>Texto del portapapeles</translation>
    </message>
    <message>
        <source>Could not convert clipboard image to PNG</source>
        <translation>No se pudo convertir la imagen del portapapeles a PNG</translation>
    </message>
    <message>
        <source>Could not save clipboard image: %1</source>
        <translation>No se pudo guardar la imagen del portapapeles: %1</translation>
    </message>
    <message>
        <source>📤 Uploading image from clipboard...</source>
        <translation>📤 Subiendo imagen desde el portapapeles...</translation>
    </message>
    <message>
        <source>Uploading Image</source>
        <translation>Subiendo imagen</translation>
    </message>
    <message>
        <source>Image from clipboard</source>
        <translation>Imagen del portapapeles</translation>
    </message>
    <message>
        <source>No file, text, or image found in clipboard</source>
        <translation>No hay ningún archivo, texto ni imagen en el portapapeles</translation>
    </message>
    <message>
        <source>❌ Clipboard Empty</source>
        <translation>❌ Portapapeles vacío</translation>
    </message>
    <message>
        <source>no key on the keyboard has &quot;%1&quot;</source>
        <translation>ninguna tecla del teclado produce «%1»</translation>
    </message>
    <message>
        <source>there is no private folder for it</source>
        <translation>no hay ninguna carpeta privada para ello</translation>
    </message>
</context>
<context>
    <name>ChildProcess</name>
    <message>
        <source>The program %1 was stopped because Pellidor is quitting</source>
        <translation>El programa %1 se detuvo porque Pellidor se está cerrando</translation>
    </message>
    <message>
        <source>The program %1 cannot be run</source>
        <translation>No se puede ejecutar el programa %1</translation>
    </message>
    <message>
        <source>The program %1 could not be started: %2</source>
        <translation>No se pudo iniciar el programa %1: %2</translation>
    </message>
</context>
<context>
    <name>CleanCopy</name>
    <message>
        <source>The location and camera data could not be removed (%1), so the file was not uploaded. To upload it as it is, turn off “Remove location and camera data before upload” in the General tab</source>
        <translation>No se pudieron quitar los datos de ubicación y de cámara (%1), así que el archivo no se subió. Para subirlo tal cual, desactiva «Quitar los datos de ubicación y de cámara antes de subir» en la pestaña General</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>el archivo supera los %1 MB</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Try &apos;pellidor %1 --help&apos;.</source>
        <translation>Prueba «pellidor %1 --help».</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: pellidor [COMMAND [ARGUMENTS...]]
Without a command, starts Pellidor in the tray, or opens the settings of the one running.

Commands:
</source>
        <translation>Uso: pellidor [ORDEN [ARGUMENTOS...]]
Sin una orden, inicia Pellidor en la bandeja del sistema o abre los ajustes del que ya está en ejecución.

Órdenes:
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
Opciones:
  -h, --help     Muestra la ayuda de la línea de órdenes.
  -v, --version  Muestra la información de la versión.

«pellidor ORDEN --help» explica más sobre cada orden.
</translation>
    </message>
    <message>
        <source>Displays help.</source>
        <translation>Muestra la ayuda.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de la versión.</translation>
    </message>
    <message>
        <source>pellidor: %1
Try &apos;pellidor --help&apos;.
</source>
        <translation>pellidor: %1
Prueba «pellidor --help».
</translation>
    </message>
    <message>
        <source>pellidor: unknown command &apos;%1&apos;
Try &apos;pellidor --help&apos;.
</source>
        <translation>pellidor: orden desconocida «%1»
Prueba «pellidor --help».
</translation>
    </message>
</context>
<context>
    <name>DeleteCommand</name>
    <message>
        <source>Delete an earlier upload from its server, named by its address</source>
        <translation>Eliminar de su servidor una subida anterior, indicada por su dirección</translation>
    </message>
    <message>
        <source>The upload&apos;s address, as `pellidor history` prints it.</source>
        <translation>La dirección de la subida, tal como la muestra `pellidor history`.</translation>
    </message>
    <message>
        <source>pellidor delete: no address given</source>
        <translation>pellidor delete: no se indicó ninguna dirección</translation>
    </message>
    <message>
        <source>pellidor delete: one address at a time</source>
        <translation>pellidor delete: solo una dirección cada vez</translation>
    </message>
    <message>
        <source>Try &apos;pellidor delete --help&apos;.</source>
        <translation>Prueba «pellidor delete --help».</translation>
    </message>
    <message>
        <source>No answer from the running Pellidor</source>
        <translation>Sin respuesta del Pellidor en ejecución</translation>
    </message>
</context>
<context>
    <name>FilenameSettingsContent</name>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Marca de tiempo</translation>
    </message>
    <message>
        <source>Include date in filename</source>
        <translation>Incluir la fecha en el nombre del archivo</translation>
    </message>
    <message>
        <source>Naming Style</source>
        <translation>Estilo de nombre</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caracteres</translation>
    </message>
    <message>
        <source>Custom Symbols</source>
        <translation>Símbolos personalizados</translation>
    </message>
    <message>
        <source>Characters to include when symbols are enabled</source>
        <translation>Caracteres que se usan cuando los símbolos están activados</translation>
    </message>
    <message>
        <source>Character Pool</source>
        <translation>Juego de caracteres</translation>
    </message>
    <message>
        <source>Random Options</source>
        <translation>Opciones del nombre aleatorio</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Screenshot 2025-12-01.png</source>
        <translation>Captura de pantalla 2025-12-01.png</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Ejemplos</translation>
    </message>
    <message numerus="yes">
        <source>%n character(s)</source>
        <translation>
            <numerusform>%n carácter</numerusform>
            <numerusform>%n caracteres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FtpUpload</name>
    <message>
        <source>The server did not delete the file (%1)</source>
        <translation>El servidor no eliminó el archivo (%1)</translation>
    </message>
    <message>
        <source>The host name, the user name or the password contains a line break or another control character, which curl cannot take</source>
        <translation>El nombre de host, el usuario o la contraseña contiene un salto de línea u otro carácter de control, que curl no admite</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>código de salida %1</translation>
    </message>
    <message>
        <source>The file name contains a line break or another control character</source>
        <translation>El nombre del archivo contiene un salto de línea u otro carácter de control</translation>
    </message>
    <message>
        <source>SSL certificate verification failed. Enable &apos;Allow Self-Signed Certificates&apos; in settings.</source>
        <translation>Falló la verificación del certificado SSL. Activa «Permitir certificados autofirmados» en los ajustes.</translation>
    </message>
    <message>
        <source>Could not connect to server. Check hostname and port.</source>
        <translation>No se pudo conectar con el servidor. Comprueba el nombre de host y el puerto.</translation>
    </message>
    <message>
        <source>Could not resolve hostname &apos;%1&apos;.</source>
        <translation>No se pudo resolver el nombre de host «%1».</translation>
    </message>
    <message>
        <source>FTP upload failed (exit code %1):
%2</source>
        <translation>Falló la subida FTP (código de salida %1):
%2</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsContent</name>
    <message>
        <source>Launch at Login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Automatically start Pellidor when you log in</source>
        <translation>Iniciar Pellidor automáticamente al iniciar sesión</translation>
    </message>
    <message>
        <source>Start watching when Pellidor starts</source>
        <translation>Empezar a vigilar al iniciar Pellidor</translation>
    </message>
    <message>
        <source>Watches for screenshots from the start once the server settings are complete</source>
        <translation>Vigila las capturas de pantalla desde el inicio cuando los ajustes del servidor están completos</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Remove location and camera data before upload</source>
        <translation>Quitar los datos de ubicación y de cámara antes de subir</translation>
    </message>
    <message>
        <source>Uploads a copy of JPEG and PNG files without GPS position or camera details</source>
        <translation>Sube una copia de los archivos JPEG y PNG sin la posición GPS ni los datos de la cámara</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Compilación</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>X11 or XWayland</source>
        <translation>X11 o XWayland</translation>
    </message>
    <message>
        <source>Required for global shortcuts</source>
        <translation>Necesario para los atajos globales</translation>
    </message>
    <message>
        <source>Notification Server</source>
        <translation>Servidor de notificaciones</translation>
    </message>
    <message>
        <source>For upload status alerts</source>
        <translation>Para los avisos del estado de las subidas</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Abrir la configuración del sistema</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>Abre %1</translation>
    </message>
    <message>
        <source>No desktop settings program was found (such as gnome-control-center, systemsettings or xfce4-settings-manager)</source>
        <translation>No se encontró ningún programa de configuración del escritorio (como gnome-control-center, systemsettings o xfce4-settings-manager)</translation>
    </message>
    <message>
        <source>Requirements</source>
        <translation>Requisitos</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>Print a JSON array of {time, name, url, protocol}, the time in ISO 8601 UTC.</source>
        <translation>Mostrar una matriz JSON de {time, name, url, protocol}, con la hora en ISO 8601 UTC.</translation>
    </message>
    <message>
        <source>pellidor history: takes no arguments</source>
        <translation>pellidor history: no admite argumentos</translation>
    </message>
    <message>
        <source>pellidor history: no answer from the running Pellidor</source>
        <translation>pellidor history: sin respuesta del Pellidor en ejecución</translation>
    </message>
    <message>
        <source>List the uploads, newest first</source>
        <translation>Listar las subidas, las más nuevas primero</translation>
    </message>
    <message>
        <source>Only the uploads whose address or name contains &lt;text&gt;, in any case.</source>
        <translation>Solo las subidas cuya dirección o nombre contiene &lt;texto&gt;, sin distinguir mayúsculas y minúsculas.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>At most &lt;count&gt; uploads, the newest.</source>
        <translation>Como máximo &lt;cantidad&gt; subidas, las más nuevas.</translation>
    </message>
    <message>
        <source>count</source>
        <translation>cantidad</translation>
    </message>
    <message>
        <source>pellidor history: --limit takes a whole number from 1 on, not &apos;%1&apos;</source>
        <translation>pellidor history: --limit requiere un número entero a partir de 1, no «%1»</translation>
    </message>
</context>
<context>
    <name>ImageMetadata</name>
    <message>
        <source>the JPEG data ends before the image</source>
        <translation>los datos JPEG terminan antes de la imagen</translation>
    </message>
    <message>
        <source>the PNG data ends before the image</source>
        <translation>los datos PNG terminan antes de la imagen</translation>
    </message>
    <message>
        <source>the JPEG data is broken at byte %1</source>
        <translation>los datos JPEG están dañados en el byte %1</translation>
    </message>
    <message>
        <source>the PNG data is broken at byte %1</source>
        <translation>los datos PNG están dañados en el byte %1</translation>
    </message>
    <message>
        <source>a JPEG segment at byte %1 runs past the end of the file</source>
        <translation>un segmento JPEG en el byte %1 sobrepasa el final del archivo</translation>
    </message>
    <message>
        <source>a PNG chunk at byte %1 runs past the end of the file</source>
        <translation>un bloque PNG en el byte %1 sobrepasa el final del archivo</translation>
    </message>
</context>
<context>
    <name>MenuBarView</name>
    <message>
        <source>Retry Now</source>
        <translation>Reintentar ahora</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ajustes...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Monitoring Active</source>
        <translation>Vigilancia activada</translation>
    </message>
    <message>
        <source>Monitoring Inactive</source>
        <translation>Vigilancia desactivada</translation>
    </message>
    <message>
        <source>Stop Monitoring</source>
        <translation>Dejar de vigilar</translation>
    </message>
    <message>
        <source>Start Monitoring</source>
        <translation>Empezar a vigilar</translation>
    </message>
    <message>
        <source>Upload from Clipboard</source>
        <translation>Subir desde el portapapeles</translation>
    </message>
</context>
<context>
    <name>PellidorApp</name>
    <message>
        <source>Please configure server settings first</source>
        <translation>Configura primero los ajustes del servidor</translation>
    </message>
    <message>
        <source>❌ Pellidor is already running but did not answer
</source>
        <translation>❌ Pellidor ya está en ejecución, pero no respondió
</translation>
    </message>
    <message>
        <source>Pellidor is running without an icon</source>
        <translation>Pellidor se está ejecutando sin icono</translation>
    </message>
    <message>
        <source>This desktop has no system tray. Start Pellidor again to open its settings; the shortcut works as usual.</source>
        <translation>Este escritorio no tiene bandeja del sistema. Vuelve a iniciar Pellidor para abrir sus ajustes; el atajo funciona como siempre.</translation>
    </message>
</context>
<context>
    <name>PrivateTempDir</name>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>No se puede crear %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot inspect %1: %2</source>
        <translation>No se puede examinar %1: %2</translation>
    </message>
    <message>
        <source>Refusing %1: not a private directory of this user</source>
        <translation>Se rechaza %1: no es una carpeta privada de este usuario</translation>
    </message>
</context>
<context>
    <name>ProtocolSelector</name>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
</context>
<context>
    <name>RecentUploadsMenu</name>
    <message>
        <source>Recent Uploads</source>
        <translation>Subidas recientes</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>Aún no hay subidas</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Delete from Server</source>
        <translation>Eliminar del servidor</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Borrar historial</translation>
    </message>
</context>
<context>
    <name>RetryPolicy</name>
    <message>
        <source>the server does not answer</source>
        <translation>el servidor no responde</translation>
    </message>
    <message>
        <source>the server is busy</source>
        <translation>el servidor está ocupado</translation>
    </message>
    <message>
        <source>the server&apos;s name is not found</source>
        <translation>no se encuentra el nombre del servidor</translation>
    </message>
    <message>
        <source>the network is down</source>
        <translation>la red no está disponible</translation>
    </message>
    <message numerus="yes">
        <source>⏳ %n upload(s) waiting: %1</source>
        <translation>
            <numerusform>⏳ %n subida en espera: %1</numerusform>
            <numerusform>⏳ %n subidas en espera: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerSettingsContent</name>
    <message>
        <source>Hostname</source>
        <translation>Nombre de host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation>Modo pasivo</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Autenticación</translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation>Ruta remota</translation>
    </message>
    <message>
        <source>Server directory for uploads</source>
        <translation>Carpeta del servidor para las subidas</translation>
    </message>
    <message>
        <source>Public URL Base</source>
        <translation>URL pública base</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Rutas</translation>
    </message>
    <message>
        <source>Allow Self-Signed Certificates</source>
        <translation>Permitir certificados autofirmados</translation>
    </message>
    <message>
        <source>TLS Version</source>
        <translation>Versión de TLS</translation>
    </message>
    <message>
        <source>TLS Options</source>
        <translation>Opciones de TLS</translation>
    </message>
    <message>
        <source>URL where files will be accessible</source>
        <translation>URL en la que los archivos estarán accesibles</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>p. ej. %1</translation>
    </message>
</context>
<context>
    <name>SessionInstance</name>
    <message>
        <source>Pellidor is still starting</source>
        <translation>Pellidor todavía se está iniciando</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Filenames</source>
        <translation>Nombres de archivo</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Pellidor Settings</source>
        <translation>Ajustes de Pellidor</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>¡Guardado!</translation>
    </message>
    <message>
        <source>Connection OK!</source>
        <translation>¡Conexión correcta!</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>No guardado: </translation>
    </message>
    <message>
        <source>Fill required fields</source>
        <translation>Rellena los campos obligatorios</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Falló la conexión</translation>
    </message>
    <message>
        <source>Saved, but Pellidor in the tray did not answer</source>
        <translation>Guardado, pero Pellidor en la bandeja no respondió</translation>
    </message>
</context>
<context>
    <name>SftpCommands</name>
    <message>
        <source>The file name or the remote folder contains a line break</source>
        <translation>El nombre del archivo o la carpeta remota contiene un salto de línea</translation>
    </message>
    <message>
        <source>The file name or the remote folder contains a NUL character</source>
        <translation>El nombre del archivo o la carpeta remota contiene un carácter NUL</translation>
    </message>
    <message>
        <source>The local path names no file</source>
        <translation>La ruta local no indica ningún archivo</translation>
    </message>
    <message>
        <source>The user name must not begin with &quot;-&quot;</source>
        <translation>El usuario no debe empezar por «-»</translation>
    </message>
    <message>
        <source>The path of the file or of the remote folder is too long for sftp (at most %1 bytes a command)</source>
        <translation>La ruta del archivo o de la carpeta remota es demasiado larga para sftp (como máximo %1 bytes por orden)</translation>
    </message>
    <message>
        <source>SFTP process exited with code %1</source>
        <translation>El proceso SFTP terminó con el código %1</translation>
    </message>
    <message>
        <source>SFTP authentication or upload failed</source>
        <translation>Falló la autenticación o la subida SFTP</translation>
    </message>
</context>
<context>
    <name>SftpUpload</name>
    <message>
        <source>%1 (%2, so it was not tried)</source>
        <translation>%1 (%2, así que no se probó)</translation>
    </message>
    <message>
        <source>expect is not installed. Install it with &apos;brew install expect&apos; or use SSH key authentication</source>
        <translation>expect no está instalado. Instálalo con «brew install expect» o usa la autenticación con clave SSH</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>%1 cannot be a global shortcut: use a letter, digit or punctuation key</source>
        <translation>%1 no puede ser un atajo global: usa una letra, una cifra o una tecla de puntuación</translation>
    </message>
</context>
<context>
    <name>ShortcutsSettingsContent</name>
    <message>
        <source>Trigger upload from clipboard anywhere on the desktop</source>
        <translation>Subir desde el portapapeles en cualquier lugar del escritorio</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>Pulsa las teclas...</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Upload Shortcut</source>
        <translation>Atajo de subida</translation>
    </message>
    <message>
        <source>Quick Set</source>
        <translation>Selección rápida</translation>
    </message>
    <message>
        <source>Include at least one modifier key</source>
        <translation>Incluye al menos una tecla modificadora</translation>
    </message>
    <message>
        <source>Avoid system shortcuts (Ctrl+Q, Ctrl+W)</source>
        <translation>Evita los atajos del sistema (Ctrl+Q, Ctrl+W)</translation>
    </message>
    <message>
        <source>Needs an X11 session (or XWayland)</source>
        <translation>Necesita una sesión X11 (o XWayland)</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Consejos</translation>
    </message>
    <message>
        <source>Bind the command “pellidor upload --clipboard” as a custom shortcut in the desktop&apos;s keyboard settings.</source>
        <translation>Asigna la orden «pellidor upload --clipboard» a un atajo personalizado en la configuración del teclado del escritorio.</translation>
    </message>
    <message>
        <source>Asking the desktop for the shortcut...</source>
        <translation>Pidiendo el atajo al escritorio...</translation>
    </message>
    <message>
        <source>Assigned by the desktop: %1
The desktop manages this shortcut; change it in its keyboard settings.</source>
        <translation>Asignado por el escritorio: %1
El escritorio gestiona este atajo; cámbialo en su configuración del teclado.</translation>
    </message>
    <message>
        <source>The desktop declined the shortcut. </source>
        <translation>El escritorio rechazó el atajo. </translation>
    </message>
    <message>
        <source>The desktop could not register the shortcut. </source>
        <translation>El escritorio no pudo registrar el atajo. </translation>
    </message>
    <message>
        <source>No answer from the desktop about the shortcut. </source>
        <translation>El escritorio no respondió sobre el atajo. </translation>
    </message>
    <message>
        <source>This desktop offers no global shortcuts to applications. </source>
        <translation>Este escritorio no ofrece atajos globales a las aplicaciones. </translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NUEVO</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>ACTUAL</translation>
    </message>
    <message>
        <source>Press your desired key combination</source>
        <translation>Pulsa la combinación de teclas que quieras</translation>
    </message>
    <message>
        <source>The saved shortcut %1 is not registered: %2.</source>
        <translation>El atajo guardado %1 no está registrado: %2.</translation>
    </message>
    <message>
        <source>Pellidor in the tray did not answer: whether it holds the shortcut is not known.</source>
        <translation>Pellidor en la bandeja no respondió: no se sabe si tiene el atajo.</translation>
    </message>
</context>
<context>
    <name>StateDirectory</name>
    <message>
        <source>cannot create %1: %2</source>
        <translation>no se puede crear %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>StoredPassword</name>
    <message>
        <source>the password for %1@%2 is not stored</source>
        <translation>la contraseña de %1@%2 no está guardada</translation>
    </message>
    <message>
        <source>The password could not be read from the secret store (%1)</source>
        <translation>No se pudo leer la contraseña del llavero (%1)</translation>
    </message>
</context>
<context>
    <name>UploadCommand</name>
    <message>
        <source>%1: No such file</source>
        <translation>%1: no existe el archivo</translation>
    </message>
    <message>
        <source>%1: Not a regular file</source>
        <translation>%1: no es un archivo normal</translation>
    </message>
    <message>
        <source>Upload files, or what the clipboard holds, and print their addresses</source>
        <translation>Subir archivos, o el contenido del portapapeles, y mostrar sus direcciones</translation>
    </message>
    <message>
        <source>Upload what the clipboard holds, as the shortcut does.</source>
        <translation>Subir el contenido del portapapeles, como hace el atajo.</translation>
    </message>
    <message>
        <source>The files to upload.</source>
        <translation>Los archivos que subir.</translation>
    </message>
    <message>
        <source>pellidor upload: --clipboard takes no files</source>
        <translation>pellidor upload: --clipboard no admite archivos</translation>
    </message>
    <message>
        <source>pellidor upload: no file given</source>
        <translation>pellidor upload: no se indicó ningún archivo</translation>
    </message>
    <message>
        <source>Try &apos;pellidor upload --help&apos;.</source>
        <translation>Prueba «pellidor upload --help».</translation>
    </message>
    <message>
        <source>No answer from the running Pellidor</source>
        <translation>Sin respuesta del Pellidor en ejecución</translation>
    </message>
    <message>
        <source>pellidor upload: the address could not be left on the clipboard (it needs xclip, or wl-copy in a Wayland session)</source>
        <translation>pellidor upload: no se pudo dejar la dirección en el portapapeles (hace falta xclip, o wl-copy en una sesión Wayland)</translation>
    </message>
</context>
<context>
    <name>UploadError</name>
    <message>
        <source>Connection failed: %1</source>
        <translation>Falló la conexión: %1</translation>
    </message>
    <message>
        <source>Upload failed: %1</source>
        <translation>Falló la subida: %1</translation>
    </message>
    <message>
        <source>Unsupported protocol</source>
        <translation>Protocolo no compatible</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Falló la autenticación</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Se agotó el tiempo de conexión</translation>
    </message>
</context>
<context>
    <name>UploadNotifications</name>
    <message>
        <source>Uploading %1 of %2...</source>
        <translation>Subiendo %1 de %2...</translation>
    </message>
    <message numerus="yes">
        <source>✅ %n screenshot(s) uploaded</source>
        <translation>
            <numerusform>✅ %n captura de pantalla subida</numerusform>
            <numerusform>✅ %n capturas de pantalla subidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ %n file(s) uploaded</source>
        <translation>
            <numerusform>✅ %n archivo subido</numerusform>
            <numerusform>✅ %n archivos subidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>…and %n more</source>
        <translation>
            <numerusform>…y %n más</numerusform>
            <numerusform>…y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>❌ %1 of %n failed</source>
        <translation>
            <numerusform>❌ %1 de %n sin subir</numerusform>
            <numerusform>❌ %1 de %n sin subir</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UploadQueue</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Settings not configured</source>
        <translation>Ajustes sin configurar</translation>
    </message>
</context>
<context>
    <name>UploadSettings</name>
    <message>
        <source>file not writable</source>
        <translation>no se puede escribir en el archivo</translation>
    </message>
</context>
<context>
    <name>WaitingUploadsMenu</name>
    <message>
        <source>Waiting Uploads</source>
        <translation>Subidas en espera</translation>
    </message>
    <message>
        <source>No uploads waiting</source>
        <translation>No hay subidas en espera</translation>
    </message>
    <message>
        <source>Remove from Queue</source>
        <translation>Quitar de la cola</translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>pellidor watch: Pellidor is not running</source>
        <translation>pellidor watch: Pellidor no está en ejecución</translation>
    </message>
    <message>
        <source>pellidor watch: no answer from the running Pellidor</source>
        <translation>pellidor watch: sin respuesta del Pellidor en ejecución</translation>
    </message>
    <message>
        <source>Start or stop watching for screenshots, or say whether it is on</source>
        <translation>Empezar o dejar de vigilar las capturas de pantalla, o indicar si la vigilancia está activada</translation>
    </message>
    <message>
        <source>on, off, or status to print &quot;on&quot; or &quot;off&quot;.</source>
        <translation>on, off o status para mostrar «on» u «off».</translation>
    </message>
    <message>
        <source>pellidor watch: say on, off or status</source>
        <translation>pellidor watch: indica on, off o status</translation>
    </message>
    <message>
        <source>Try &apos;pellidor watch --help&apos;.</source>
        <translation>Prueba «pellidor watch --help».</translation>
    </message>
</context>
<context>
    <name>WatchedFoldersCard</name>
    <message>
        <source>Watched Folders</source>
        <translation>Carpetas vigiladas</translation>
    </message>
    <message>
        <source>Screenshot folders</source>
        <translation>Carpetas de capturas de pantalla</translation>
    </message>
    <message>
        <source>Your folders</source>
        <translation>Tus carpetas</translation>
    </message>
    <message>
        <source>No folders added</source>
        <translation>No se añadió ninguna carpeta</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Añadir carpeta…</translation>
    </message>
    <message>
        <source>In your folders only screenshot names count, unless you tick &quot;Every new image&quot;. Changes apply when monitoring next starts.</source>
        <translation>En tus carpetas solo cuentan los nombres de capturas de pantalla, salvo que marques «Cada imagen nueva». Los cambios se aplican la próxima vez que empiece la vigilancia.</translation>
    </message>
    <message>
        <source>Choose a folder to watch for screenshots</source>
        <translation>Elige una carpeta donde vigilar capturas de pantalla</translation>
    </message>
    <message>
        <source>Watch Folder</source>
        <translation>Vigilar carpeta</translation>
    </message>
    <message>
        <source> · every new image</source>
        <translation> · cada imagen nueva</translation>
    </message>
    <message>
        <source> · screenshot names</source>
        <translation> · nombres de capturas de pantalla</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Screenshots folder</source>
        <translation>Carpeta de capturas de pantalla</translation>
    </message>
    <message>
        <source> · created when the tool first saves</source>
        <translation> · se crea cuando la herramienta guarda por primera vez</translation>
    </message>
    <message>
        <source>Every new image</source>
        <translation>Cada imagen nueva</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
</TS>
