<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AppState</name>
    <message>
        <source>Pellidor is quitting</source>
        <translation>Pellidor si sta chiudendo</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Monitoring for screenshots...</source>
        <translation>Monitoraggio delle schermate...</translation>
    </message>
    <message>
        <source>New screenshots will be uploaded to %1</source>
        <translation>Le nuove schermate verranno caricate su %1</translation>
    </message>
    <message>
        <source>New Upload Destination</source>
        <translation>Nuova destinazione di caricamento</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>Monitoraggio interrotto</translation>
    </message>
    <message>
        <source>Please select your Desktop folder to allow screenshot monitoring</source>
        <translation>Seleziona la cartella Scrivania per consentire il monitoraggio delle schermate</translation>
    </message>
    <message>
        <source>Grant Access</source>
        <translation>Concedi accesso</translation>
    </message>
    <message>
        <source>Upload from Clipboard</source>
        <translation>Carica dagli appunti</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Impostazioni...</translation>
    </message>
    <message>
        <source>⏳ Upload Waiting</source>
        <translation>⏳ Caricamento in attesa</translation>
    </message>
    <message>
        <source>%1: %2. It is tried again by itself.</source>
        <translation>%1: %2. Verrà ritentato automaticamente.</translation>
    </message>
    <message>
        <source>Retry Now</source>
        <translation>Riprova ora</translation>
    </message>
    <message>
        <source>📤 Uploading %1...</source>
        <translation>📤 Caricamento di %1...</translation>
    </message>
    <message>
        <source>Uploading Screenshot</source>
        <translation>Caricamento della schermata</translation>
    </message>
    <message>
        <source>❌ Upload failed: %1</source>
        <translation>❌ Caricamento non riuscito: %1</translation>
    </message>
    <message>
        <source>❌ Upload Failed</source>
        <translation>❌ Caricamento non riuscito</translation>
    </message>
    <message>
        <source>Error: Settings not configured</source>
        <translation>Errore: impostazioni non configurate</translation>
    </message>
    <message>
        <source>Please configure server settings first</source>
        <translation>Configura prima le impostazioni del server</translation>
    </message>
    <message>
        <source>Upload Error</source>
        <translation>Errore di caricamento</translation>
    </message>
    <message>
        <source>✅ Screenshot Uploaded</source>
        <translation>✅ Schermata caricata</translation>
    </message>
    <message>
        <source>✅ Uploaded: %1</source>
        <translation>✅ Caricato: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>URL copied to clipboard: %1</source>
        <translation>URL copiato negli appunti: %1</translation>
    </message>
    <message>
        <source>%1 is online: %2</source>
        <translation>%1 è online: %2</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>%1 was deleted from the server: its link is not copied</source>
        <translation>%1 è stato eliminato dal server: il link non viene copiato</translation>
    </message>
    <message>
        <source>📋 Copied: %1</source>
        <translation>📋 Copiato: %1</translation>
    </message>
    <message>
        <source>❌ Could not delete %1: %2</source>
        <translation>❌ Impossibile eliminare %1: %2</translation>
    </message>
    <message>
        <source>❌ Delete Failed</source>
        <translation>❌ Eliminazione non riuscita</translation>
    </message>
    <message>
        <source>%1 is still on the server: %2</source>
        <translation>%1 è ancora sul server: %2</translation>
    </message>
    <message>
        <source>it is not among the uploads Pellidor remembers</source>
        <translation>non è tra i caricamenti che Pellidor ricorda</translation>
    </message>
    <message>
        <source>Pellidor did not record where this upload went on the server (it is older than that)</source>
        <translation>Pellidor non ha registrato dove è finito questo caricamento sul server (è precedente a questa funzione)</translation>
    </message>
    <message>
        <source>it is being deleted already</source>
        <translation>è già in fase di eliminazione</translation>
    </message>
    <message>
        <source>🗑️ Deleting %1 from the server...</source>
        <translation>🗑️ Eliminazione di %1 dal server...</translation>
    </message>
    <message>
        <source>🗑️ Deleted from the server: %1</source>
        <translation>🗑️ Eliminato dal server: %1</translation>
    </message>
    <message>
        <source>🗑️ %1 was no longer on the server; removed from Recent Uploads</source>
        <translation>🗑️ %1 non era più sul server; rimosso da “Caricamenti recenti”</translation>
    </message>
    <message>
        <source>🗑️ Deleted from Server</source>
        <translation>🗑️ Eliminato dal server</translation>
    </message>
    <message>
        <source>%1 is no longer online: %2</source>
        <translation>%1 non è più online: %2</translation>
    </message>
    <message>
        <source>%1 was no longer on the server: %2</source>
        <translation>%1 non era più sul server: %2</translation>
    </message>
    <message>
        <source>❌ Not a regular file: %1</source>
        <translation>❌ Non è un file regolare: %1</translation>
    </message>
    <message>
        <source>Uploading File</source>
        <translation>Caricamento del file</translation>
    </message>
    <message>
        <source>📤 Uploading %1 from clipboard...</source>
        <translation>📤 Caricamento di %1 dagli appunti...</translation>
    </message>
    <message>
        <source>Uploading from Clipboard</source>
        <translation>Caricamento dagli appunti</translation>
    </message>
    <message>
        <source>Could not create temp file: %1</source>
        <translation>Impossibile creare il file temporaneo: %1</translation>
    </message>
    <message>
        <source>📤 Uploading text from clipboard...</source>
        <translation>📤 Caricamento del testo dagli appunti...</translation>
    </message>
    <message>
        <source>Uploading Text</source>
        <translation>Caricamento del testo</translation>
    </message>
    <message>
        <source>Text content from clipboard</source>
        <translation>Testo dagli appunti</translation>
    </message>
    <message>
        <source>Could not convert clipboard image to PNG</source>
        <translation>Impossibile convertire in PNG l&apos;immagine degli appunti</translation>
    </message>
    <message>
        <source>Could not save clipboard image: %1</source>
        <translation>Impossibile salvare l&apos;immagine degli appunti: %1</translation>
    </message>
    <message>
        <source>📤 Uploading image from clipboard...</source>
        <translation>📤 Caricamento dell&apos;immagine dagli appunti...</translation>
    </message>
    <message>
        <source>Uploading Image</source>
        <translation>Caricamento dell&apos;immagine</translation>
    </message>
    <message>
        <source>Image from clipboard</source>
        <translation>Immagine dagli appunti</translation>
    </message>
    <message>
        <source>No file, text, or image found in clipboard</source>
        <translation>Nessun file, testo o immagine negli appunti</translation>
    </message>
    <message>
        <source>❌ Clipboard Empty</source>
        <translation>❌ Appunti vuoti</translation>
    </message>
    <message>
        <source>no key on the keyboard has &quot;%1&quot;</source>
        <translation>nessun tasto della tastiera produce &quot;%1&quot;</translation>
    </message>
    <message>
        <source>there is no private folder for it</source>
        <translation>non c’è una cartella privata per questo</translation>
    </message>
</context>
<context>
    <name>ChildProcess</name>
    <message>
        <source>The program %1 was stopped because Pellidor is quitting</source>
        <translation>Il programma %1 è stato interrotto perché Pellidor si sta chiudendo</translation>
    </message>
    <message>
        <source>The program %1 cannot be run</source>
        <translation>Impossibile eseguire il programma %1</translation>
    </message>
    <message>
        <source>The program %1 could not be started: %2</source>
        <translation>Impossibile avviare il programma %1: %2</translation>
    </message>
</context>
<context>
    <name>CleanCopy</name>
    <message>
        <source>The location and camera data could not be removed (%1), so the file was not uploaded. To upload it as it is, turn off “Remove location and camera data before upload” in the General tab</source>
        <translation>Impossibile rimuovere i dati di posizione e della fotocamera (%1), quindi il file non è stato caricato. Per caricarlo così com&apos;è, disattiva “Rimuovi dati di posizione e fotocamera prima del caricamento” nella scheda Generale</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>il file supera %1 MB</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 non è un file regolare</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Try &apos;pellidor %1 --help&apos;.</source>
        <translation>Prova &apos;pellidor %1 --help&apos;.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: pellidor [COMMAND [ARGUMENTS...]]
Without a command, starts Pellidor in the tray, or opens the settings of the one running.

Commands:
</source>
        <translation>Uso: pellidor [COMANDO [ARGOMENTI...]]
Senza comando, avvia Pellidor nell&apos;area di notifica o apre le impostazioni di quello già in esecuzione.

Comandi:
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
Opzioni:
  -h, --help     Mostra l&apos;aiuto sulla riga di comando.
  -v, --version  Mostra le informazioni sulla versione.

&apos;pellidor COMANDO --help&apos; descrive in dettaglio ciascun comando.
</translation>
    </message>
    <message>
        <source>Displays help.</source>
        <translation>Mostra l&apos;aiuto.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra le informazioni sulla versione.</translation>
    </message>
    <message>
        <source>pellidor: %1
Try &apos;pellidor --help&apos;.
</source>
        <translation>pellidor: %1
Prova &apos;pellidor --help&apos;.
</translation>
    </message>
    <message>
        <source>pellidor: unknown command &apos;%1&apos;
Try &apos;pellidor --help&apos;.
</source>
        <translation>pellidor: comando sconosciuto &apos;%1&apos;
Prova &apos;pellidor --help&apos;.
</translation>
    </message>
</context>
<context>
    <name>DeleteCommand</name>
    <message>
        <source>Delete an earlier upload from its server, named by its address</source>
        <translation>Elimina dal suo server un caricamento precedente, indicato dal suo indirizzo</translation>
    </message>
    <message>
        <source>The upload&apos;s address, as `pellidor history` prints it.</source>
        <translation>L&apos;indirizzo del caricamento, come lo stampa `pellidor history`.</translation>
    </message>
    <message>
        <source>pellidor delete: no address given</source>
        <translation>pellidor delete: nessun indirizzo indicato</translation>
    </message>
    <message>
        <source>pellidor delete: one address at a time</source>
        <translation>pellidor delete: un indirizzo alla volta</translation>
    </message>
    <message>
        <source>Try &apos;pellidor delete --help&apos;.</source>
        <translation>Prova &apos;pellidor delete --help&apos;.</translation>
    </message>
    <message>
        <source>No answer from the running Pellidor</source>
        <translation>Nessuna risposta dal Pellidor in esecuzione</translation>
    </message>
</context>
<context>
    <name>FilenameSettingsContent</name>
    <message>
        <source>Style</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Include date in filename</source>
        <translation>Includi la data nel nome del file</translation>
    </message>
    <message>
        <source>Naming Style</source>
        <translation>Stile dei nomi</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caratteri</translation>
    </message>
    <message>
        <source>Custom Symbols</source>
        <translation>Simboli personalizzati</translation>
    </message>
    <message>
        <source>Characters to include when symbols are enabled</source>
        <translation>Caratteri da usare quando i simboli sono attivi</translation>
    </message>
    <message>
        <source>Character Pool</source>
        <translation>Insieme di caratteri</translation>
    </message>
    <message>
        <source>Random Options</source>
        <translation>Opzioni casuali</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Screenshot 2025-12-01.png</source>
        <translation>Schermata 2025-12-01.png</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Esempi</translation>
    </message>
    <message numerus="yes">
        <source>%n character(s)</source>
        <translation>
            <numerusform>%n carattere</numerusform>
            <numerusform>%n caratteri</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FtpUpload</name>
    <message>
        <source>The server did not delete the file (%1)</source>
        <translation>Il server non ha eliminato il file (%1)</translation>
    </message>
    <message>
        <source>The host name, the user name or the password contains a line break or another control character, which curl cannot take</source>
        <translation>Il nome host, il nome utente o la password contiene un a capo o un altro carattere di controllo, che curl non accetta</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>codice di uscita %1</translation>
    </message>
    <message>
        <source>The file name contains a line break or another control character</source>
        <translation>Il nome del file contiene un a capo o un altro carattere di controllo</translation>
    </message>
    <message>
        <source>SSL certificate verification failed. Enable &apos;Allow Self-Signed Certificates&apos; in settings.</source>
        <translation>Verifica del certificato SSL non riuscita. Attiva «Consenti certificati autofirmati» nelle impostazioni.</translation>
    </message>
    <message>
        <source>Could not connect to server. Check hostname and port.</source>
        <translation>Impossibile connettersi al server. Controlla nome host e porta.</translation>
    </message>
    <message>
        <source>Could not resolve hostname &apos;%1&apos;.</source>
        <translation>Impossibile risolvere il nome host «%1».</translation>
    </message>
    <message>
        <source>FTP upload failed (exit code %1):
%2</source>
        <translation>Caricamento FTP non riuscito (codice di uscita %1):
%2</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsContent</name>
    <message>
        <source>Launch at Login</source>
        <translation>Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>Automatically start Pellidor when you log in</source>
        <translation>Avvia Pellidor automaticamente quando accedi</translation>
    </message>
    <message>
        <source>Start watching when Pellidor starts</source>
        <translation>Avvia il monitoraggio all&apos;avvio di Pellidor</translation>
    </message>
    <message>
        <source>Watches for screenshots from the start once the server settings are complete</source>
        <translation>Monitora le schermate fin dall&apos;avvio, una volta completate le impostazioni del server</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Remove location and camera data before upload</source>
        <translation>Rimuovi dati di posizione e fotocamera prima del caricamento</translation>
    </message>
    <message>
        <source>Uploads a copy of JPEG and PNG files without GPS position or camera details</source>
        <translation>Carica una copia dei file JPEG e PNG senza posizione GPS né dati della fotocamera</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>X11 or XWayland</source>
        <translation>X11 o XWayland</translation>
    </message>
    <message>
        <source>Required for global shortcuts</source>
        <translation>Necessario per le scorciatoie globali</translation>
    </message>
    <message>
        <source>Notification Server</source>
        <translation>Server delle notifiche</translation>
    </message>
    <message>
        <source>For upload status alerts</source>
        <translation>Per gli avvisi sullo stato dei caricamenti</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Apri Impostazioni di sistema</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>Apre %1</translation>
    </message>
    <message>
        <source>No desktop settings program was found (such as gnome-control-center, systemsettings or xfce4-settings-manager)</source>
        <translation>Non è stato trovato alcun programma di impostazioni del desktop (come gnome-control-center, systemsettings o xfce4-settings-manager)</translation>
    </message>
    <message>
        <source>Requirements</source>
        <translation>Requisiti</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>Print a JSON array of {time, name, url, protocol}, the time in ISO 8601 UTC.</source>
        <translation>Stampa un array JSON di {time, name, url, protocol}, con l&apos;ora in ISO 8601 UTC.</translation>
    </message>
    <message>
        <source>pellidor history: takes no arguments</source>
        <translation>pellidor history: non accetta argomenti</translation>
    </message>
    <message>
        <source>pellidor history: no answer from the running Pellidor</source>
        <translation>pellidor history: nessuna risposta dal Pellidor in esecuzione</translation>
    </message>
    <message>
        <source>List the uploads, newest first</source>
        <translation>Elenca i caricamenti, dal più nuovo</translation>
    </message>
    <message>
        <source>Only the uploads whose address or name contains &lt;text&gt;, in any case.</source>
        <translation>Solo i caricamenti il cui indirizzo o nome contiene &lt;testo&gt;, senza distinguere maiuscole e minuscole.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>testo</translation>
    </message>
    <message>
        <source>At most &lt;count&gt; uploads, the newest.</source>
        <translation>Al massimo &lt;numero&gt; caricamenti, i più nuovi.</translation>
    </message>
    <message>
        <source>count</source>
        <translation>numero</translation>
    </message>
    <message>
        <source>pellidor history: --limit takes a whole number from 1 on, not &apos;%1&apos;</source>
        <translation>pellidor history: --limit richiede un numero intero da 1 in su, non &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>ImageMetadata</name>
    <message>
        <source>the JPEG data ends before the image</source>
        <translation>i dati JPEG terminano prima dell&apos;immagine</translation>
    </message>
    <message>
        <source>the PNG data ends before the image</source>
        <translation>i dati PNG terminano prima dell&apos;immagine</translation>
    </message>
    <message>
        <source>the JPEG data is broken at byte %1</source>
        <translation>i dati JPEG sono danneggiati al byte %1</translation>
    </message>
    <message>
        <source>the PNG data is broken at byte %1</source>
        <translation>i dati PNG sono danneggiati al byte %1</translation>
    </message>
    <message>
        <source>a JPEG segment at byte %1 runs past the end of the file</source>
        <translation>un segmento JPEG al byte %1 va oltre la fine del file</translation>
    </message>
    <message>
        <source>a PNG chunk at byte %1 runs past the end of the file</source>
        <translation>un chunk PNG al byte %1 va oltre la fine del file</translation>
    </message>
</context>
<context>
    <name>MenuBarView</name>
    <message>
        <source>Retry Now</source>
        <translation>Riprova ora</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Impostazioni...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Monitoring Active</source>
        <translation>Monitoraggio attivo</translation>
    </message>
    <message>
        <source>Monitoring Inactive</source>
        <translation>Monitoraggio inattivo</translation>
    </message>
    <message>
        <source>Stop Monitoring</source>
        <translation>Interrompi monitoraggio</translation>
    </message>
    <message>
        <source>Start Monitoring</source>
        <translation>Avvia monitoraggio</translation>
    </message>
    <message>
        <source>Upload from Clipboard</source>
        <translation>Carica dagli appunti</translation>
    </message>
</context>
<context>
    <name>PellidorApp</name>
    <message>
        <source>Please configure server settings first</source>
        <translation>Configura prima le impostazioni del server</translation>
    </message>
    <message>
        <source>❌ Pellidor is already running but did not answer
</source>
        <translation>❌ Pellidor è già in esecuzione ma non ha risposto
</translation>
    </message>
    <message>
        <source>Pellidor is running without an icon</source>
        <translation>Pellidor è in esecuzione senza icona</translation>
    </message>
    <message>
        <source>This desktop has no system tray. Start Pellidor again to open its settings; the shortcut works as usual.</source>
        <translation>Questo desktop non ha un&apos;area di notifica. Avvia di nuovo Pellidor per aprirne le impostazioni; la scorciatoia funziona come sempre.</translation>
    </message>
</context>
<context>
    <name>PrivateTempDir</name>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>Impossibile creare %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Cannot inspect %1: %2</source>
        <translation>Impossibile esaminare %1: %2</translation>
    </message>
    <message>
        <source>Refusing %1: not a private directory of this user</source>
        <translation>%1 rifiutato: non è una cartella privata di questo utente</translation>
    </message>
</context>
<context>
    <name>ProtocolSelector</name>
    <message>
        <source>Protocol</source>
        <translation>Protocollo</translation>
    </message>
</context>
<context>
    <name>RecentUploadsMenu</name>
    <message>
        <source>Recent Uploads</source>
        <translation>Caricamenti recenti</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>Ancora nessun caricamento</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Delete from Server</source>
        <translation>Elimina dal server</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Cancella cronologia</translation>
    </message>
</context>
<context>
    <name>RetryPolicy</name>
    <message>
        <source>the server does not answer</source>
        <translation>il server non risponde</translation>
    </message>
    <message>
        <source>the server is busy</source>
        <translation>il server è occupato</translation>
    </message>
    <message>
        <source>the server&apos;s name is not found</source>
        <translation>il nome del server non è stato trovato</translation>
    </message>
    <message>
        <source>the network is down</source>
        <translation>la rete non è disponibile</translation>
    </message>
    <message numerus="yes">
        <source>⏳ %n upload(s) waiting: %1</source>
        <translation>
            <numerusform>⏳ %n caricamento in attesa: %1</numerusform>
            <numerusform>⏳ %n caricamenti in attesa: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerSettingsContent</name>
    <message>
        <source>Hostname</source>
        <translation>Nome host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation>Modalità passiva</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Autenticazione</translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation>Percorso remoto</translation>
    </message>
    <message>
        <source>Server directory for uploads</source>
        <translation>Cartella del server per i caricamenti</translation>
    </message>
    <message>
        <source>Public URL Base</source>
        <translation>URL pubblico di base</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Percorsi</translation>
    </message>
    <message>
        <source>Allow Self-Signed Certificates</source>
        <translation>Consenti certificati autofirmati</translation>
    </message>
    <message>
        <source>TLS Version</source>
        <translation>Versione TLS</translation>
    </message>
    <message>
        <source>TLS Options</source>
        <translation>Opzioni TLS</translation>
    </message>
    <message>
        <source>URL where files will be accessible</source>
        <translation>URL a cui i file saranno raggiungibili</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>ad es. %1</translation>
    </message>
</context>
<context>
    <name>SessionInstance</name>
    <message>
        <source>Pellidor is still starting</source>
        <translation>Pellidor si sta ancora avviando</translation>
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
        <translation>Nomi file</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Pellidor Settings</source>
        <translation>Impostazioni di Pellidor</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Salvato!</translation>
    </message>
    <message>
        <source>Connection OK!</source>
        <translation>Connessione riuscita!</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>Non salvato: </translation>
    </message>
    <message>
        <source>Fill required fields</source>
        <translation>Compila i campi obbligatori</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message>
        <source>Saved, but Pellidor in the tray did not answer</source>
        <translation>Salvato, ma Pellidor nell’area di notifica non ha risposto</translation>
    </message>
</context>
<context>
    <name>SftpCommands</name>
    <message>
        <source>The file name or the remote folder contains a line break</source>
        <translation>Il nome del file o la cartella remota contiene un a capo</translation>
    </message>
    <message>
        <source>The file name or the remote folder contains a NUL character</source>
        <translation>Il nome del file o la cartella remota contiene un carattere NUL</translation>
    </message>
    <message>
        <source>The local path names no file</source>
        <translation>Il percorso locale non indica alcun file</translation>
    </message>
    <message>
        <source>The user name must not begin with &quot;-&quot;</source>
        <translation>Il nome utente non deve iniziare con «-»</translation>
    </message>
    <message>
        <source>The path of the file or of the remote folder is too long for sftp (at most %1 bytes a command)</source>
        <translation>Il percorso del file o della cartella remota è troppo lungo per sftp (al massimo %1 byte per comando)</translation>
    </message>
    <message>
        <source>SFTP process exited with code %1</source>
        <translation>Il processo SFTP è terminato con il codice %1</translation>
    </message>
    <message>
        <source>SFTP authentication or upload failed</source>
        <translation>Autenticazione o caricamento SFTP non riuscito</translation>
    </message>
</context>
<context>
    <name>SftpUpload</name>
    <message>
        <source>%1 (%2, so it was not tried)</source>
        <translation>%1 (%2, quindi non è stato tentato)</translation>
    </message>
    <message>
        <source>expect is not installed. Install it with &apos;brew install expect&apos; or use SSH key authentication</source>
        <translation>expect non è installato. Installalo con «brew install expect» oppure usa l’autenticazione con chiave SSH</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>%1 cannot be a global shortcut: use a letter, digit or punctuation key</source>
        <translation>%1 non può essere una scorciatoia globale: usa una lettera, una cifra o un tasto di punteggiatura</translation>
    </message>
</context>
<context>
    <name>ShortcutsSettingsContent</name>
    <message>
        <source>Trigger upload from clipboard anywhere on the desktop</source>
        <translation>Carica dagli appunti da qualsiasi punto del desktop</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>Premi i tasti...</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Upload Shortcut</source>
        <translation>Scorciatoia di caricamento</translation>
    </message>
    <message>
        <source>Quick Set</source>
        <translation>Impostazione rapida</translation>
    </message>
    <message>
        <source>Include at least one modifier key</source>
        <translation>Includi almeno un tasto modificatore</translation>
    </message>
    <message>
        <source>Avoid system shortcuts (Ctrl+Q, Ctrl+W)</source>
        <translation>Evita le scorciatoie di sistema (Ctrl+Q, Ctrl+W)</translation>
    </message>
    <message>
        <source>Needs an X11 session (or XWayland)</source>
        <translation>Richiede una sessione X11 (o XWayland)</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <source>Bind the command “pellidor upload --clipboard” as a custom shortcut in the desktop&apos;s keyboard settings.</source>
        <translation>Associa il comando “pellidor upload --clipboard” a una scorciatoia personalizzata nelle impostazioni della tastiera del desktop.</translation>
    </message>
    <message>
        <source>Asking the desktop for the shortcut...</source>
        <translation>Richiesta della scorciatoia al desktop...</translation>
    </message>
    <message>
        <source>Assigned by the desktop: %1
The desktop manages this shortcut; change it in its keyboard settings.</source>
        <translation>Assegnata dal desktop: %1
Il desktop gestisce questa scorciatoia; modificala nelle sue impostazioni della tastiera.</translation>
    </message>
    <message>
        <source>The desktop declined the shortcut. </source>
        <translation>Il desktop ha rifiutato la scorciatoia. </translation>
    </message>
    <message>
        <source>The desktop could not register the shortcut. </source>
        <translation>Il desktop non è riuscito a registrare la scorciatoia. </translation>
    </message>
    <message>
        <source>No answer from the desktop about the shortcut. </source>
        <translation>Nessuna risposta dal desktop sulla scorciatoia. </translation>
    </message>
    <message>
        <source>This desktop offers no global shortcuts to applications. </source>
        <translation>Questo desktop non offre scorciatoie globali alle applicazioni. </translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NUOVA</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>ATTUALE</translation>
    </message>
    <message>
        <source>Press your desired key combination</source>
        <translation>Premi la combinazione di tasti desiderata</translation>
    </message>
    <message>
        <source>The saved shortcut %1 is not registered: %2.</source>
        <translation>La scorciatoia salvata %1 non è registrata: %2.</translation>
    </message>
    <message>
        <source>Pellidor in the tray did not answer: whether it holds the shortcut is not known.</source>
        <translation>Pellidor nell’area di notifica non ha risposto: non si sa se detiene la scorciatoia.</translation>
    </message>
</context>
<context>
    <name>StateDirectory</name>
    <message>
        <source>cannot create %1: %2</source>
        <translation>impossibile creare %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
</context>
<context>
    <name>StoredPassword</name>
    <message>
        <source>the password for %1@%2 is not stored</source>
        <translation>la password per %1@%2 non è memorizzata</translation>
    </message>
    <message>
        <source>The password could not be read from the secret store (%1)</source>
        <translation>Impossibile leggere la password dal portachiavi (%1)</translation>
    </message>
</context>
<context>
    <name>UploadCommand</name>
    <message>
        <source>%1: No such file</source>
        <translation>%1: file inesistente</translation>
    </message>
    <message>
        <source>%1: Not a regular file</source>
        <translation>%1: non è un file regolare</translation>
    </message>
    <message>
        <source>Upload files, or what the clipboard holds, and print their addresses</source>
        <translation>Carica file, o il contenuto degli appunti, e ne stampa gli indirizzi</translation>
    </message>
    <message>
        <source>Upload what the clipboard holds, as the shortcut does.</source>
        <translation>Carica il contenuto degli appunti, come fa la scorciatoia.</translation>
    </message>
    <message>
        <source>The files to upload.</source>
        <translation>I file da caricare.</translation>
    </message>
    <message>
        <source>pellidor upload: --clipboard takes no files</source>
        <translation>pellidor upload: --clipboard non accetta file</translation>
    </message>
    <message>
        <source>pellidor upload: no file given</source>
        <translation>pellidor upload: nessun file indicato</translation>
    </message>
    <message>
        <source>Try &apos;pellidor upload --help&apos;.</source>
        <translation>Prova &apos;pellidor upload --help&apos;.</translation>
    </message>
    <message>
        <source>No answer from the running Pellidor</source>
        <translation>Nessuna risposta dal Pellidor in esecuzione</translation>
    </message>
    <message>
        <source>pellidor upload: the address could not be left on the clipboard (it needs xclip, or wl-copy in a Wayland session)</source>
        <translation>pellidor upload: impossibile lasciare l&apos;indirizzo negli appunti (serve xclip, o wl-copy in una sessione Wayland)</translation>
    </message>
</context>
<context>
    <name>UploadError</name>
    <message>
        <source>Connection failed: %1</source>
        <translation>Connessione non riuscita: %1</translation>
    </message>
    <message>
        <source>Upload failed: %1</source>
        <translation>Caricamento non riuscito: %1</translation>
    </message>
    <message>
        <source>Unsupported protocol</source>
        <translation>Protocollo non supportato</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Autenticazione non riuscita</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Tempo di connessione scaduto</translation>
    </message>
</context>
<context>
    <name>UploadNotifications</name>
    <message>
        <source>Uploading %1 of %2...</source>
        <translation>Caricamento di %1 di %2...</translation>
    </message>
    <message numerus="yes">
        <source>✅ %n screenshot(s) uploaded</source>
        <translation>
            <numerusform>✅ %n schermata caricata</numerusform>
            <numerusform>✅ %n schermate caricate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ %n file(s) uploaded</source>
        <translation>
            <numerusform>✅ %n file caricato</numerusform>
            <numerusform>✅ %n file caricati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>…and %n more</source>
        <translation>
            <numerusform>…e %n altro</numerusform>
            <numerusform>…e altri %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>❌ %1 of %n failed</source>
        <translation>
            <numerusform>❌ %1 di %n non riuscito</numerusform>
            <numerusform>❌ %1 di %n non riusciti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UploadQueue</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Settings not configured</source>
        <translation>Impostazioni non configurate</translation>
    </message>
</context>
<context>
    <name>UploadSettings</name>
    <message>
        <source>file not writable</source>
        <translation>file non scrivibile</translation>
    </message>
</context>
<context>
    <name>WaitingUploadsMenu</name>
    <message>
        <source>Waiting Uploads</source>
        <translation>Caricamenti in attesa</translation>
    </message>
    <message>
        <source>No uploads waiting</source>
        <translation>Nessun caricamento in attesa</translation>
    </message>
    <message>
        <source>Remove from Queue</source>
        <translation>Rimuovi dalla coda</translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>pellidor watch: Pellidor is not running</source>
        <translation>pellidor watch: Pellidor non è in esecuzione</translation>
    </message>
    <message>
        <source>pellidor watch: no answer from the running Pellidor</source>
        <translation>pellidor watch: nessuna risposta dal Pellidor in esecuzione</translation>
    </message>
    <message>
        <source>Start or stop watching for screenshots, or say whether it is on</source>
        <translation>Avvia o interrompe il monitoraggio delle schermate, o indica se è attivo</translation>
    </message>
    <message>
        <source>on, off, or status to print &quot;on&quot; or &quot;off&quot;.</source>
        <translation>on, off o status per stampare &quot;on&quot; o &quot;off&quot;.</translation>
    </message>
    <message>
        <source>pellidor watch: say on, off or status</source>
        <translation>pellidor watch: indica on, off o status</translation>
    </message>
    <message>
        <source>Try &apos;pellidor watch --help&apos;.</source>
        <translation>Prova &apos;pellidor watch --help&apos;.</translation>
    </message>
</context>
<context>
    <name>WatchedFoldersCard</name>
    <message>
        <source>Watched Folders</source>
        <translation>Cartelle monitorate</translation>
    </message>
    <message>
        <source>Screenshot folders</source>
        <translation>Cartelle delle schermate</translation>
    </message>
    <message>
        <source>Your folders</source>
        <translation>Le tue cartelle</translation>
    </message>
    <message>
        <source>No folders added</source>
        <translation>Nessuna cartella aggiunta</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Aggiungi cartella…</translation>
    </message>
    <message>
        <source>In your folders only screenshot names count, unless you tick &quot;Every new image&quot;. Changes apply when monitoring next starts.</source>
        <translation>Nelle tue cartelle contano solo i nomi delle schermate, a meno che non selezioni &quot;Ogni nuova immagine&quot;. Le modifiche si applicano al prossimo avvio del monitoraggio.</translation>
    </message>
    <message>
        <source>Choose a folder to watch for screenshots</source>
        <translation>Scegli una cartella da monitorare per le schermate</translation>
    </message>
    <message>
        <source>Watch Folder</source>
        <translation>Monitora cartella</translation>
    </message>
    <message>
        <source> · every new image</source>
        <translation> · ogni nuova immagine</translation>
    </message>
    <message>
        <source> · screenshot names</source>
        <translation> · nomi delle schermate</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Scrivania</translation>
    </message>
    <message>
        <source>Screenshots folder</source>
        <translation>Cartella delle schermate</translation>
    </message>
    <message>
        <source> · created when the tool first saves</source>
        <translation> · creata al primo salvataggio del programma</translation>
    </message>
    <message>
        <source>Every new image</source>
        <translation>Ogni nuova immagine</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
</TS>
