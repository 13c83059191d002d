<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AppState</name>
    <message>
        <source>Pellidor is quitting</source>
        <translation>Pellidor se ferme</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Monitoring for screenshots...</source>
        <translation>Surveillance des captures d’écran...</translation>
    </message>
    <message>
        <source>New screenshots will be uploaded to %1</source>
        <translation>Les nouvelles captures d’écran seront envoyées vers %1</translation>
    </message>
    <message>
        <source>New Upload Destination</source>
        <translation>Nouvelle destination des envois</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>Surveillance arrêtée</translation>
    </message>
    <message>
        <source>Please select your Desktop folder to allow screenshot monitoring</source>
        <translation>Veuillez choisir votre dossier Bureau pour permettre la surveillance des captures d’écran</translation>
    </message>
    <message>
        <source>Grant Access</source>
        <translation>Autoriser l’accès</translation>
    </message>
    <message>
        <source>Upload from Clipboard</source>
        <translation>Envoyer le presse-papiers</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>⏳ Upload Waiting</source>
        <translation>⏳ Envoi en attente</translation>
    </message>
    <message>
        <source>%1: %2. It is tried again by itself.</source>
        <translation>%1&#xa0;: %2. Un nouvel essai sera fait automatiquement.</translation>
    </message>
    <message>
        <source>Retry Now</source>
        <translation>Réessayer maintenant</translation>
    </message>
    <message>
        <source>📤 Uploading %1...</source>
        <translation>📤 Envoi de %1...</translation>
    </message>
    <message>
        <source>Uploading Screenshot</source>
        <translation>Envoi de la capture d’écran</translation>
    </message>
    <message>
        <source>❌ Upload failed: %1</source>
        <translation>❌ Échec de l’envoi&#xa0;: %1</translation>
    </message>
    <message>
        <source>❌ Upload Failed</source>
        <translation>❌ Échec de l’envoi</translation>
    </message>
    <message>
        <source>Error: Settings not configured</source>
        <translation>Erreur&#xa0;: paramètres non configurés</translation>
    </message>
    <message>
        <source>Please configure server settings first</source>
        <translation>Veuillez d’abord configurer les paramètres du serveur</translation>
    </message>
    <message>
        <source>Upload Error</source>
        <translation>Erreur d’envoi</translation>
    </message>
    <message>
        <source>✅ Screenshot Uploaded</source>
        <translation>✅ Capture d’écran envoyée</translation>
    </message>
    <message>
        <source>✅ Uploaded: %1</source>
        <translation>✅ Envoyé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>URL copied to clipboard: %1</source>
        <translation>URL copiée dans le presse-papiers&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is online: %2</source>
        <translation>%1 est en ligne&#xa0;: %2</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>%1 was deleted from the server: its link is not copied</source>
        <translation>%1 a été supprimé du serveur&#xa0;: son lien n’est pas copié</translation>
    </message>
    <message>
        <source>📋 Copied: %1</source>
        <translation>📋 Copié&#xa0;: %1</translation>
    </message>
    <message>
        <source>❌ Could not delete %1: %2</source>
        <translation>❌ Impossible de supprimer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>❌ Delete Failed</source>
        <translation>❌ Échec de la suppression</translation>
    </message>
    <message>
        <source>%1 is still on the server: %2</source>
        <translation>%1 est toujours sur le serveur&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is not among the uploads Pellidor remembers</source>
        <translation>il ne fait pas partie des envois que Pellidor a retenus</translation>
    </message>
    <message>
        <source>Pellidor did not record where this upload went on the server (it is older than that)</source>
        <translation>Pellidor n’a pas noté où cet envoi a été placé sur le serveur (il est antérieur à cette fonction)</translation>
    </message>
    <message>
        <source>it is being deleted already</source>
        <translation>sa suppression est déjà en cours</translation>
    </message>
    <message>
        <source>🗑️ Deleting %1 from the server...</source>
        <translation>🗑️ Suppression de %1 du serveur...</translation>
    </message>
    <message>
        <source>🗑️ Deleted from the server: %1</source>
        <translation>🗑️ Supprimé du serveur&#xa0;: %1</translation>
    </message>
    <message>
        <source>🗑️ %1 was no longer on the server; removed from Recent Uploads</source>
        <translation>🗑️ %1 n’était plus sur le serveur&#xa0;; retiré des «&#xa0;Envois récents&#xa0;»</translation>
    </message>
    <message>
        <source>🗑️ Deleted from Server</source>
        <translation>🗑️ Supprimé du serveur</translation>
    </message>
    <message>
        <source>%1 is no longer online: %2</source>
        <translation>%1 n’est plus en ligne&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 was no longer on the server: %2</source>
        <translation>%1 n’était plus sur le serveur&#xa0;: %2</translation>
    </message>
    <message>
        <source>❌ Not a regular file: %1</source>
        <translation>❌ Pas un fichier ordinaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>Uploading File</source>
        <translation>Envoi du fichier</translation>
    </message>
    <message>
        <source>📤 Uploading %1 from clipboard...</source>
        <translation>📤 Envoi de %1 depuis le presse-papiers...</translation>
    </message>
    <message>
        <source>Uploading from Clipboard</source>
        <translation>Envoi du presse-papiers</translation>
    </message>
    <message>
        <source>Could not create temp file: %1</source>
        <translation>Impossible de créer le fichier temporaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>📤 Uploading text from clipboard...</source>
        <translation>📤 Envoi du texte du presse-papiers...</translation>
    </message>
    <message>
        <source>Uploading Text</source>
        <translation>Envoi du texte</translation>
    </message>
    <message>
        <source>Text content from clipboard</source>
        <translation>Texte du presse-papiers</translation>
    </message>
    <message>
        <source>Could not convert clipboard image to PNG</source>
        <translation>Impossible de convertir l’image du presse-papiers en PNG</translation>
    </message>
    <message>
        <source>Could not save clipboard image: %1</source>
        <translation>Impossible d’enregistrer l’image du presse-papiers&#xa0;: %1</translation>
    </message>
    <message>
        <source>📤 Uploading image from clipboard...</source>
        <translation>📤 Envoi de l’image du presse-papiers...</translation>
    </message>
    <message>
        <source>Uploading Image</source>
        <translation>Envoi de l’image</translation>
    </message>
    <message>
        <source>Image from clipboard</source>
        <translation>Image du presse-papiers</translation>
    </message>
    <message>
        <source>No file, text, or image found in clipboard</source>
        <translation>Aucun fichier, texte ou image dans le presse-papiers</translation>
    </message>
    <message>
        <source>❌ Clipboard Empty</source>
        <translation>❌ Presse-papiers vide</translation>
    </message>
    <message>
        <source>no key on the keyboard has &quot;%1&quot;</source>
        <translation>aucune touche du clavier ne produit « %1 »</translation>
    </message>
    <message>
        <source>there is no private folder for it</source>
        <translation>il n’y a pas de dossier privé pour cela</translation>
    </message>
</context>
<context>
    <name>ChildProcess</name>
    <message>
        <source>The program %1 was stopped because Pellidor is quitting</source>
        <translation>Le programme %1 a été arrêté car Pellidor se ferme</translation>
    </message>
    <message>
        <source>The program %1 cannot be run</source>
        <translation>Le programme %1 ne peut pas être exécuté</translation>
    </message>
    <message>
        <source>The program %1 could not be started: %2</source>
        <translation>Le programme %1 n’a pas pu être lancé&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>CleanCopy</name>
    <message>
        <source>The location and camera data could not be removed (%1), so the file was not uploaded. To upload it as it is, turn off “Remove location and camera data before upload” in the General tab</source>
        <translation>Les données de localisation et d’appareil photo n’ont pas pu être retirées (%1), le fichier n’a donc pas été envoyé. Pour l’envoyer tel quel, désactivez «&#xa0;Retirer les données de localisation et d’appareil photo avant l’envoi&#xa0;» dans l’onglet Général</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>le fichier dépasse %1 Mo</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Try &apos;pellidor %1 --help&apos;.</source>
        <translation>Essayez «&#xa0;pellidor %1 --help&#xa0;».</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: pellidor [COMMAND [ARGUMENTS...]]
Without a command, starts Pellidor in the tray, or opens the settings of the one running.

Commands:
</source>
        <translation>Utilisation&#xa0;: pellidor [COMMANDE [ARGUMENTS...]]
Sans commande, démarre Pellidor dans la zone de notification, ou ouvre les paramètres de celui qui est déjà lancé.

Commandes&#xa0;:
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
Options&#xa0;:
  -h, --help     Affiche l’aide de la ligne de commande.
  -v, --version  Affiche les informations de version.

«&#xa0;pellidor COMMANDE --help&#xa0;» en dit plus sur chaque commande.
</translation>
    </message>
    <message>
        <source>Displays help.</source>
        <translation>Affiche l’aide.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
    <message>
        <source>pellidor: %1
Try &apos;pellidor --help&apos;.
</source>
        <translation>pellidor: %1
Essayez «&#xa0;pellidor --help&#xa0;».
</translation>
    </message>
    <message>
        <source>pellidor: unknown command &apos;%1&apos;
Try &apos;pellidor --help&apos;.
</source>
        <translation>pellidor: commande inconnue «&#xa0;%1&#xa0;»
Essayez «&#xa0;pellidor --help&#xa0;».
</translation>
    </message>
</context>
<context>
    <name>DeleteCommand</name>
    <message>
        <source>Delete an earlier upload from its server, named by its address</source>
        <translation>Supprimer un envoi antérieur de son serveur, désigné par son adresse</translation>
    </message>
    <message>
        <source>The upload&apos;s address, as `pellidor history` prints it.</source>
        <translation>L’adresse de l’envoi, telle que `pellidor history` l’affiche.</translation>
    </message>
    <message>
        <source>pellidor delete: no address given</source>
        <translation>pellidor delete: aucune adresse indiquée</translation>
    </message>
    <message>
        <source>pellidor delete: one address at a time</source>
        <translation>pellidor delete: une seule adresse à la fois</translation>
    </message>
    <message>
        <source>Try &apos;pellidor delete --help&apos;.</source>
        <translation>Essayez «&#xa0;pellidor delete --help&#xa0;».</translation>
    </message>
    <message>
        <source>No answer from the running Pellidor</source>
        <translation>Pas de réponse du Pellidor en cours d’exécution</translation>
    </message>
</context>
<context>
    <name>FilenameSettingsContent</name>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>Include date in filename</source>
        <translation>Inclure la date dans le nom de fichier</translation>
    </message>
    <message>
        <source>Naming Style</source>
        <translation>Style de nommage</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caractères</translation>
    </message>
    <message>
        <source>Custom Symbols</source>
        <translation>Symboles personnalisés</translation>
    </message>
    <message>
        <source>Characters to include when symbols are enabled</source>
        <translation>Caractères utilisés quand les symboles sont activés</translation>
    </message>
    <message>
        <source>Character Pool</source>
        <translation>Jeu de caractères</translation>
    </message>
    <message>
        <source>Random Options</source>
        <translation>Options du nom aléatoire</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Screenshot 2025-12-01.png</source>
        <translation>Capture d’écran 2025-12-01.png</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Exemples</translation>
    </message>
    <message numerus="yes">
        <source>%n character(s)</source>
        <translation>
            <numerusform>%n caractère</numerusform>
            <numerusform>%n caractères</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FtpUpload</name>
    <message>
        <source>The server did not delete the file (%1)</source>
        <translation>Le serveur n’a pas supprimé le fichier (%1)</translation>
    </message>
    <message>
        <source>The host name, the user name or the password contains a line break or another control character, which curl cannot take</source>
        <translation>Le nom d’hôte, le nom d’utilisateur ou le mot de passe contient un saut de ligne ou un autre caractère de contrôle, que curl ne peut pas accepter</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>code de sortie %1</translation>
    </message>
    <message>
        <source>The file name contains a line break or another control character</source>
        <translation>Le nom du fichier contient un saut de ligne ou un autre caractère de contrôle</translation>
    </message>
    <message>
        <source>SSL certificate verification failed. Enable &apos;Allow Self-Signed Certificates&apos; in settings.</source>
        <translation>La vérification du certificat SSL a échoué. Activez «&#xa0;Autoriser les certificats auto-signés&#xa0;» dans les paramètres.</translation>
    </message>
    <message>
        <source>Could not connect to server. Check hostname and port.</source>
        <translation>Impossible de se connecter au serveur. Vérifiez le nom d’hôte et le port.</translation>
    </message>
    <message>
        <source>Could not resolve hostname &apos;%1&apos;.</source>
        <translation>Impossible de résoudre le nom d’hôte «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>FTP upload failed (exit code %1):
%2</source>
        <translation>Échec de l’envoi FTP (code de sortie %1)&#xa0;:
%2</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsContent</name>
    <message>
        <source>Launch at Login</source>
        <translation>Lancer à la connexion</translation>
    </message>
    <message>
        <source>Automatically start Pellidor when you log in</source>
        <translation>Démarrer Pellidor automatiquement à l’ouverture de session</translation>
    </message>
    <message>
        <source>Start watching when Pellidor starts</source>
        <translation>Surveiller dès le démarrage de Pellidor</translation>
    </message>
    <message>
        <source>Watches for screenshots from the start once the server settings are complete</source>
        <translation>Surveille les captures d’écran dès le démarrage, une fois les paramètres du serveur complets</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Remove location and camera data before upload</source>
        <translation>Retirer les données de localisation et d’appareil photo avant l’envoi</translation>
    </message>
    <message>
        <source>Uploads a copy of JPEG and PNG files without GPS position or camera details</source>
        <translation>Envoie une copie des fichiers JPEG et PNG sans position GPS ni informations sur l’appareil photo</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Compilation</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>X11 or XWayland</source>
        <translation>X11 ou XWayland</translation>
    </message>
    <message>
        <source>Required for global shortcuts</source>
        <translation>Requis pour les raccourcis globaux</translation>
    </message>
    <message>
        <source>Notification Server</source>
        <translation>Serveur de notifications</translation>
    </message>
    <message>
        <source>For upload status alerts</source>
        <translation>Pour les alertes sur l’état des envois</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Ouvrir les paramètres du système</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>Ouvre %1</translation>
    </message>
    <message>
        <source>No desktop settings program was found (such as gnome-control-center, systemsettings or xfce4-settings-manager)</source>
        <translation>Aucun programme de paramètres du bureau n’a été trouvé (comme gnome-control-center, systemsettings ou xfce4-settings-manager)</translation>
    </message>
    <message>
        <source>Requirements</source>
        <translation>Prérequis</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>Print a JSON array of {time, name, url, protocol}, the time in ISO 8601 UTC.</source>
        <translation>Afficher un tableau JSON de {time, name, url, protocol}, l’heure en ISO 8601 UTC.</translation>
    </message>
    <message>
        <source>pellidor history: takes no arguments</source>
        <translation>pellidor history: n’accepte aucun argument</translation>
    </message>
    <message>
        <source>pellidor history: no answer from the running Pellidor</source>
        <translation>pellidor history: pas de réponse du Pellidor en cours d’exécution</translation>
    </message>
    <message>
        <source>List the uploads, newest first</source>
        <translation>Lister les envois, du plus récent au plus ancien</translation>
    </message>
    <message>
        <source>Only the uploads whose address or name contains &lt;text&gt;, in any case.</source>
        <translation>Seulement les envois dont l’adresse ou le nom contient &lt;texte&gt;, sans tenir compte de la casse.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>At most &lt;count&gt; uploads, the newest.</source>
        <translation>Au plus &lt;nombre&gt; envois, les plus récents.</translation>
    </message>
    <message>
        <source>count</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>pellidor history: --limit takes a whole number from 1 on, not &apos;%1&apos;</source>
        <translation>pellidor history: --limit attend un nombre entier à partir de 1, pas « %1 »</translation>
    </message>
</context>
<context>
    <name>ImageMetadata</name>
    <message>
        <source>the JPEG data ends before the image</source>
        <translation>les données JPEG s’arrêtent avant l’image</translation>
    </message>
    <message>
        <source>the PNG data ends before the image</source>
        <translation>les données PNG s’arrêtent avant l’image</translation>
    </message>
    <message>
        <source>the JPEG data is broken at byte %1</source>
        <translation>les données JPEG sont corrompues à l’octet %1</translation>
    </message>
    <message>
        <source>the PNG data is broken at byte %1</source>
        <translation>les données PNG sont corrompues à l’octet %1</translation>
    </message>
    <message>
        <source>a JPEG segment at byte %1 runs past the end of the file</source>
        <translation>un segment JPEG à l’octet %1 dépasse la fin du fichier</translation>
    </message>
    <message>
        <source>a PNG chunk at byte %1 runs past the end of the file</source>
        <translation>un bloc PNG à l’octet %1 dépasse la fin du fichier</translation>
    </message>
</context>
<context>
    <name>MenuBarView</name>
    <message>
        <source>Retry Now</source>
        <translation>Réessayer maintenant</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Monitoring Active</source>
        <translation>Surveillance active</translation>
    </message>
    <message>
        <source>Monitoring Inactive</source>
        <translation>Surveillance inactive</translation>
    </message>
    <message>
        <source>Stop Monitoring</source>
        <translation>Arrêter la surveillance</translation>
    </message>
    <message>
        <source>Start Monitoring</source>
        <translation>Commencer la surveillance</translation>
    </message>
    <message>
        <source>Upload from Clipboard</source>
        <translation>Envoyer le presse-papiers</translation>
    </message>
</context>
<context>
    <name>PellidorApp</name>
    <message>
        <source>Please configure server settings first</source>
        <translation>Veuillez d’abord configurer les paramètres du serveur</translation>
    </message>
    <message>
        <source>❌ Pellidor is already running but did not answer
</source>
        <translation>❌ Pellidor est déjà lancé mais n’a pas répondu
</translation>
    </message>
    <message>
        <source>Pellidor is running without an icon</source>
        <translation>Pellidor fonctionne sans icône</translation>
    </message>
    <message>
        <source>This desktop has no system tray. Start Pellidor again to open its settings; the shortcut works as usual.</source>
        <translation>Ce bureau n’a pas de zone de notification. Relancez Pellidor pour ouvrir ses paramètres&#xa0;; le raccourci fonctionne comme d’habitude.</translation>
    </message>
</context>
<context>
    <name>PrivateTempDir</name>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>Impossible de créer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot inspect %1: %2</source>
        <translation>Impossible d’examiner %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Refusing %1: not a private directory of this user</source>
        <translation>%1 refusé&#xa0;: ce n’est pas un dossier privé de cet utilisateur</translation>
    </message>
</context>
<context>
    <name>ProtocolSelector</name>
    <message>
        <source>Protocol</source>
        <translation>Protocole</translation>
    </message>
</context>
<context>
    <name>RecentUploadsMenu</name>
    <message>
        <source>Recent Uploads</source>
        <translation>Envois récents</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>Aucun envoi pour l’instant</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Delete from Server</source>
        <translation>Supprimer du serveur</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l’historique</translation>
    </message>
</context>
<context>
    <name>RetryPolicy</name>
    <message>
        <source>the server does not answer</source>
        <translation>le serveur ne répond pas</translation>
    </message>
    <message>
        <source>the server is busy</source>
        <translation>le serveur est occupé</translation>
    </message>
    <message>
        <source>the server&apos;s name is not found</source>
        <translation>le nom du serveur est introuvable</translation>
    </message>
    <message>
        <source>the network is down</source>
        <translation>le réseau est indisponible</translation>
    </message>
    <message numerus="yes">
        <source>⏳ %n upload(s) waiting: %1</source>
        <translation>
            <numerusform>⏳ %n envoi en attente&#xa0;: %1</numerusform>
            <numerusform>⏳ %n envois en attente&#xa0;: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerSettingsContent</name>
    <message>
        <source>Hostname</source>
        <translation>Nom d’hôte</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation>Mode passif</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Authentification</translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation>Chemin distant</translation>
    </message>
    <message>
        <source>Server directory for uploads</source>
        <translation>Dossier du serveur pour les envois</translation>
    </message>
    <message>
        <source>Public URL Base</source>
        <translation>URL publique de base</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Chemins</translation>
    </message>
    <message>
        <source>Allow Self-Signed Certificates</source>
        <translation>Autoriser les certificats auto-signés</translation>
    </message>
    <message>
        <source>TLS Version</source>
        <translation>Version de TLS</translation>
    </message>
    <message>
        <source>TLS Options</source>
        <translation>Options TLS</translation>
    </message>
    <message>
        <source>URL where files will be accessible</source>
        <translation>URL à laquelle les fichiers seront accessibles</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>p. ex. %1</translation>
    </message>
</context>
<context>
    <name>SessionInstance</name>
    <message>
        <source>Pellidor is still starting</source>
        <translation>Pellidor est encore en train de démarrer</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Filenames</source>
        <translation>Noms de fichiers</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Pellidor Settings</source>
        <translation>Paramètres de Pellidor</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Enregistré&#xa0;!</translation>
    </message>
    <message>
        <source>Connection OK!</source>
        <translation>Connexion réussie&#xa0;!</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>Non enregistré&#xa0;: </translation>
    </message>
    <message>
        <source>Fill required fields</source>
        <translation>Remplissez les champs requis</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Saved, but Pellidor in the tray did not answer</source>
        <translation>Enregistré, mais Pellidor dans la zone de notification n’a pas répondu</translation>
    </message>
</context>
<context>
    <name>SftpCommands</name>
    <message>
        <source>The file name or the remote folder contains a line break</source>
        <translation>Le nom du fichier ou le dossier distant contient un saut de ligne</translation>
    </message>
    <message>
        <source>The file name or the remote folder contains a NUL character</source>
        <translation>Le nom du fichier ou le dossier distant contient un caractère NUL</translation>
    </message>
    <message>
        <source>The local path names no file</source>
        <translation>Le chemin local ne désigne aucun fichier</translation>
    </message>
    <message>
        <source>The user name must not begin with &quot;-&quot;</source>
        <translation>Le nom d’utilisateur ne doit pas commencer par «&#xa0;-&#xa0;»</translation>
    </message>
    <message>
        <source>The path of the file or of the remote folder is too long for sftp (at most %1 bytes a command)</source>
        <translation>Le chemin du fichier ou du dossier distant est trop long pour sftp (%1&#xa0;octets au plus par commande)</translation>
    </message>
    <message>
        <source>SFTP process exited with code %1</source>
        <translation>Le processus SFTP s’est terminé avec le code %1</translation>
    </message>
    <message>
        <source>SFTP authentication or upload failed</source>
        <translation>Échec de l’authentification ou de l’envoi SFTP</translation>
    </message>
</context>
<context>
    <name>SftpUpload</name>
    <message>
        <source>%1 (%2, so it was not tried)</source>
        <translation>%1 (%2, il n’a donc pas été essayé)</translation>
    </message>
    <message>
        <source>expect is not installed. Install it with &apos;brew install expect&apos; or use SSH key authentication</source>
        <translation>expect n’est pas installé. Installez-le avec «&#xa0;brew install expect&#xa0;» ou utilisez l’authentification par clé SSH</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>%1 cannot be a global shortcut: use a letter, digit or punctuation key</source>
        <translation>%1 ne peut pas être un raccourci global&#xa0;: utilisez une lettre, un chiffre ou une touche de ponctuation</translation>
    </message>
</context>
<context>
    <name>ShortcutsSettingsContent</name>
    <message>
        <source>Trigger upload from clipboard anywhere on the desktop</source>
        <translation>Envoyer le presse-papiers depuis n’importe où sur le bureau</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>Appuyez sur des touches...</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Saisir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Upload Shortcut</source>
        <translation>Raccourci d’envoi</translation>
    </message>
    <message>
        <source>Quick Set</source>
        <translation>Choix rapide</translation>
    </message>
    <message>
        <source>Include at least one modifier key</source>
        <translation>Incluez au moins une touche de modification</translation>
    </message>
    <message>
        <source>Avoid system shortcuts (Ctrl+Q, Ctrl+W)</source>
        <translation>Évitez les raccourcis du système (Ctrl+Q, Ctrl+W)</translation>
    </message>
    <message>
        <source>Needs an X11 session (or XWayland)</source>
        <translation>Nécessite une session X11 (ou XWayland)</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Conseils</translation>
    </message>
    <message>
        <source>Bind the command “pellidor upload --clipboard” as a custom shortcut in the desktop&apos;s keyboard settings.</source>
        <translation>Associez la commande «&#xa0;pellidor upload --clipboard&#xa0;» à un raccourci personnalisé dans les paramètres du clavier du bureau.</translation>
    </message>
    <message>
        <source>Asking the desktop for the shortcut...</source>
        <translation>Demande du raccourci au bureau...</translation>
    </message>
    <message>
        <source>Assigned by the desktop: %1
The desktop manages this shortcut; change it in its keyboard settings.</source>
        <translation>Attribué par le bureau&#xa0;: %1
Le bureau gère ce raccourci&#xa0;; modifiez-le dans ses paramètres du clavier.</translation>
    </message>
    <message>
        <source>The desktop declined the shortcut. </source>
        <translation>Le bureau a refusé le raccourci. </translation>
    </message>
    <message>
        <source>The desktop could not register the shortcut. </source>
        <translation>Le bureau n’a pas pu enregistrer le raccourci. </translation>
    </message>
    <message>
        <source>No answer from the desktop about the shortcut. </source>
        <translation>Pas de réponse du bureau au sujet du raccourci. </translation>
    </message>
    <message>
        <source>This desktop offers no global shortcuts to applications. </source>
        <translation>Ce bureau ne propose pas de raccourcis globaux aux applications. </translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NOUVEAU</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>ACTUEL</translation>
    </message>
    <message>
        <source>Press your desired key combination</source>
        <translation>Appuyez sur la combinaison de touches souhaitée</translation>
    </message>
    <message>
        <source>The saved shortcut %1 is not registered: %2.</source>
        <translation>Le raccourci enregistré %1 n’est pas actif&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Pellidor in the tray did not answer: whether it holds the shortcut is not known.</source>
        <translation>Pellidor dans la zone de notification n’a pas répondu : on ne sait pas s’il détient le raccourci.</translation>
    </message>
</context>
<context>
    <name>StateDirectory</name>
    <message>
        <source>cannot create %1: %2</source>
        <translation>impossible de créer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>StoredPassword</name>
    <message>
        <source>the password for %1@%2 is not stored</source>
        <translation>le mot de passe de %1@%2 n’est pas enregistré</translation>
    </message>
    <message>
        <source>The password could not be read from the secret store (%1)</source>
        <translation>Le mot de passe n’a pas pu être lu dans le trousseau de clés (%1)</translation>
    </message>
</context>
<context>
    <name>UploadCommand</name>
    <message>
        <source>%1: No such file</source>
        <translation>%1&#xa0;: fichier introuvable</translation>
    </message>
    <message>
        <source>%1: Not a regular file</source>
        <translation>%1&#xa0;: pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Upload files, or what the clipboard holds, and print their addresses</source>
        <translation>Envoyer des fichiers, ou le contenu du presse-papiers, et afficher leurs adresses</translation>
    </message>
    <message>
        <source>Upload what the clipboard holds, as the shortcut does.</source>
        <translation>Envoyer le contenu du presse-papiers, comme le fait le raccourci.</translation>
    </message>
    <message>
        <source>The files to upload.</source>
        <translation>Les fichiers à envoyer.</translation>
    </message>
    <message>
        <source>pellidor upload: --clipboard takes no files</source>
        <translation>pellidor upload: --clipboard n’accepte aucun fichier</translation>
    </message>
    <message>
        <source>pellidor upload: no file given</source>
        <translation>pellidor upload: aucun fichier indiqué</translation>
    </message>
    <message>
        <source>Try &apos;pellidor upload --help&apos;.</source>
        <translation>Essayez «&#xa0;pellidor upload --help&#xa0;».</translation>
    </message>
    <message>
        <source>No answer from the running Pellidor</source>
        <translation>Pas de réponse du Pellidor en cours d’exécution</translation>
    </message>
    <message>
        <source>pellidor upload: the address could not be left on the clipboard (it needs xclip, or wl-copy in a Wayland session)</source>
        <translation>pellidor upload: l’adresse n’a pas pu rester dans le presse-papiers (il faut xclip, ou wl-copy dans une session Wayland)</translation>
    </message>
</context>
<context>
    <name>UploadError</name>
    <message>
        <source>Connection failed: %1</source>
        <translation>Échec de la connexion&#xa0;: %1</translation>
    </message>
    <message>
        <source>Upload failed: %1</source>
        <translation>Échec de l’envoi&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unsupported protocol</source>
        <translation>Protocole non pris en charge</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Échec de l’authentification</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Délai de connexion dépassé</translation>
    </message>
</context>
<context>
    <name>UploadNotifications</name>
    <message>
        <source>Uploading %1 of %2...</source>
        <translation>Envoi de %1 sur %2...</translation>
    </message>
    <message numerus="yes">
        <source>✅ %n screenshot(s) uploaded</source>
        <translation>
            <numerusform>✅ %n capture d’écran envoyée</numerusform>
            <numerusform>✅ %n captures d’écran envoyées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ %n file(s) uploaded</source>
        <translation>
            <numerusform>✅ %n fichier envoyé</numerusform>
            <numerusform>✅ %n fichiers envoyés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>…and %n more</source>
        <translation>
            <numerusform>…et %n autre</numerusform>
            <numerusform>…et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>❌ %1 of %n failed</source>
        <translation>
            <numerusform>❌ Échec pour %1 sur %n</numerusform>
            <numerusform>❌ Échec pour %1 sur %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UploadQueue</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Settings not configured</source>
        <translation>Paramètres non configurés</translation>
    </message>
</context>
<context>
    <name>UploadSettings</name>
    <message>
        <source>file not writable</source>
        <translation>fichier non accessible en écriture</translation>
    </message>
</context>
<context>
    <name>WaitingUploadsMenu</name>
    <message>
        <source>Waiting Uploads</source>
        <translation>Envois en attente</translation>
    </message>
    <message>
        <source>No uploads waiting</source>
        <translation>Aucun envoi en attente</translation>
    </message>
    <message>
        <source>Remove from Queue</source>
        <translation>Retirer de la file d’attente</translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>pellidor watch: Pellidor is not running</source>
        <translation>pellidor watch: Pellidor n’est pas lancé</translation>
    </message>
    <message>
        <source>pellidor watch: no answer from the running Pellidor</source>
        <translation>pellidor watch: pas de réponse du Pellidor en cours d’exécution</translation>
    </message>
    <message>
        <source>Start or stop watching for screenshots, or say whether it is on</source>
        <translation>Démarrer ou arrêter la surveillance des captures d’écran, ou indiquer si elle est active</translation>
    </message>
    <message>
        <source>on, off, or status to print &quot;on&quot; or &quot;off&quot;.</source>
        <translation>on, off ou status pour afficher «&#xa0;on&#xa0;» ou «&#xa0;off&#xa0;».</translation>
    </message>
    <message>
        <source>pellidor watch: say on, off or status</source>
        <translation>pellidor watch: indiquez on, off ou status</translation>
    </message>
    <message>
        <source>Try &apos;pellidor watch --help&apos;.</source>
        <translation>Essayez «&#xa0;pellidor watch --help&#xa0;».</translation>
    </message>
</context>
<context>
    <name>WatchedFoldersCard</name>
    <message>
        <source>Watched Folders</source>
        <translation>Dossiers surveillés</translation>
    </message>
    <message>
        <source>Screenshot folders</source>
        <translation>Dossiers de captures d’écran</translation>
    </message>
    <message>
        <source>Your folders</source>
        <translation>Vos dossiers</translation>
    </message>
    <message>
        <source>No folders added</source>
        <translation>Aucun dossier ajouté</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Ajouter un dossier…</translation>
    </message>
    <message>
        <source>In your folders only screenshot names count, unless you tick &quot;Every new image&quot;. Changes apply when monitoring next starts.</source>
        <translation>Dans vos dossiers, seuls les noms de captures d’écran comptent, sauf si vous cochez «&#xa0;Chaque nouvelle image&#xa0;». Les modifications s’appliquent au prochain démarrage de la surveillance.</translation>
    </message>
    <message>
        <source>Choose a folder to watch for screenshots</source>
        <translation>Choisissez un dossier à surveiller pour les captures d’écran</translation>
    </message>
    <message>
        <source>Watch Folder</source>
        <translation>Surveiller le dossier</translation>
    </message>
    <message>
        <source> · every new image</source>
        <translation> · chaque nouvelle image</translation>
    </message>
    <message>
        <source> · screenshot names</source>
        <translation> · noms de captures d’écran</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Screenshots folder</source>
        <translation>Dossier des captures d’écran</translation>
    </message>
    <message>
        <source> · created when the tool first saves</source>
        <translation> · créé au premier enregistrement de l’outil</translation>
    </message>
    <message>
        <source>Every new image</source>
        <translation>Chaque nouvelle image</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
</TS>
