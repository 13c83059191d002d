<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AppState</name>
    <message>
        <source>Pellidor is quitting</source>
        <translation>O Pellidor está sendo encerrado</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Monitoring for screenshots...</source>
        <translation>Monitorando capturas de tela...</translation>
    </message>
    <message>
        <source>New screenshots will be uploaded to %1</source>
        <translation>Novas capturas de tela serão enviadas para %1</translation>
    </message>
    <message>
        <source>New Upload Destination</source>
        <translation>Novo destino de envio</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>Monitoramento parado</translation>
    </message>
    <message>
        <source>Please select your Desktop folder to allow screenshot monitoring</source>
        <translation>Selecione a pasta Área de trabalho para permitir o monitoramento de capturas de tela</translation>
    </message>
    <message>
        <source>Grant Access</source>
        <translation>Conceder acesso</translation>
    </message>
    <message>
        <source>Upload from Clipboard</source>
        <translation>Enviar da área de transferência</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configurações...</translation>
    </message>
    <message>
        <source>⏳ Upload Waiting</source>
        <translation>⏳ Envio aguardando</translation>
    </message>
    <message>
        <source>%1: %2. It is tried again by itself.</source>
        <translation>%1: %2. Será tentado novamente de forma automática.</translation>
    </message>
    <message>
        <source>Retry Now</source>
        <translation>Tentar agora</translation>
    </message>
    <message>
        <source>📤 Uploading %1...</source>
        <translation>📤 Enviando %1...</translation>
    </message>
    <message>
        <source>Uploading Screenshot</source>
        <translation>Enviando captura de tela</translation>
    </message>
    <message>
        <source>❌ Upload failed: %1</source>
        <translation>❌ Falha no envio: %1</translation>
    </message>
    <message>
        <source>❌ Upload Failed</source>
        <translation>❌ Falha no envio</translation>
    </message>
    <message>
        <source>Error: Settings not configured</source>
        <translation>Erro: configurações não definidas</translation>
    </message>
    <message>
        <source>Please configure server settings first</source>
        <translation>Configure primeiro o servidor</translation>
    </message>
    <message>
        <source>Upload Error</source>
        <translation>Erro de envio</translation>
    </message>
    <message>
        <source>✅ Screenshot Uploaded</source>
        <translation>✅ Captura de tela enviada</translation>
    </message>
    <message>
        <source>✅ Uploaded: %1</source>
        <translation>✅ Enviado: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>URL copied to clipboard: %1</source>
        <translation>URL copiada para a área de transferência: %1</translation>
    </message>
    <message>
        <source>%1 is online: %2</source>
        <translation>%1 está on-line: %2</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>%1 was deleted from the server: its link is not copied</source>
        <translation>%1 foi excluído do servidor: o link não é copiado</translation>
    </message>
    <message>
        <source>📋 Copied: %1</source>
        <translation>📋 Copiado: %1</translation>
    </message>
    <message>
        <source>❌ Could not delete %1: %2</source>
        <translation>❌ Não foi possível excluir %1: %2</translation>
    </message>
    <message>
        <source>❌ Delete Failed</source>
        <translation>❌ Falha ao excluir</translation>
    </message>
    <message>
        <source>%1 is still on the server: %2</source>
        <translation>%1 ainda está no servidor: %2</translation>
    </message>
    <message>
        <source>it is not among the uploads Pellidor remembers</source>
        <translation>não está entre os envios que o Pellidor lembra</translation>
    </message>
    <message>
        <source>Pellidor did not record where this upload went on the server (it is older than that)</source>
        <translation>O Pellidor não registrou para onde este envio foi no servidor (ele é anterior a esse recurso)</translation>
    </message>
    <message>
        <source>it is being deleted already</source>
        <translation>já está sendo excluído</translation>
    </message>
    <message>
        <source>🗑️ Deleting %1 from the server...</source>
        <translation>🗑️ Excluindo %1 do servidor...</translation>
    </message>
    <message>
        <source>🗑️ Deleted from the server: %1</source>
        <translation>🗑️ Excluído do servidor: %1</translation>
    </message>
    <message>
        <source>🗑️ %1 was no longer on the server; removed from Recent Uploads</source>
        <translation>🗑️ %1 não estava mais no servidor; removido de “Envios recentes”</translation>
    </message>
    <message>
        <source>🗑️ Deleted from Server</source>
        <translation>🗑️ Excluído do servidor</translation>
    </message>
    <message>
        <source>%1 is no longer online: %2</source>
        <translation>%1 não está mais on-line: %2</translation>
    </message>
    <message>
        <source>%1 was no longer on the server: %2</source>
        <translation>%1 não estava mais no servidor: %2</translation>
    </message>
    <message>
        <source>❌ Not a regular file: %1</source>
        <translation>❌ Não é um arquivo comum: %1</translation>
    </message>
    <message>
        <source>Uploading File</source>
        <translation>Enviando arquivo</translation>
    </message>
    <message>
        <source>📤 Uploading %1 from clipboard...</source>
        <translation>📤 Enviando %1 da área de transferência...</translation>
    </message>
    <message>
        <source>Uploading from Clipboard</source>
        <translation>Enviando da área de transferência</translation>
    </message>
    <message>
        <source>Could not create temp file: %1</source>
        <translation>Não foi possível criar o arquivo temporário: %1</translation>
    </message>
    <message>
        <source>📤 Uploading text from clipboard...</source>
        <translation>📤 Enviando texto da área de transferência...</translation>
    </message>
    <message>
        <source>Uploading Text</source>
        <translation>Enviando texto</translation>
    </message>
    <message>
        <source>Text content from clipboard</source>
        <translation>Texto da área de transferência</translation>
    </message>
    <message>
        <source>Could not convert clipboard image to PNG</source>
        <translation>Não foi possível converter a imagem da área de transferência em PNG</translation>
    </message>
    <message>
        <source>Could not save clipboard image: %1</source>
        <translation>Não foi possível salvar a imagem da área de transferência: %1</translation>
    </message>
    <message>
        <source>📤 Uploading image from clipboard...</source>
        <translation>📤 Enviando imagem da área de transferência...</translation>
    </message>
    <message>
        <source>Uploading Image</source>
        <translation>Enviando imagem</translation>
    </message>
    <message>
        <source>Image from clipboard</source>
        <translation>Imagem da área de transferência</translation>
    </message>
    <message>
        <source>No file, text, or image found in clipboard</source>
        <translation>Nenhum arquivo, texto ou imagem na área de transferência</translation>
    </message>
    <message>
        <source>❌ Clipboard Empty</source>
        <translation>❌ Área de transferência vazia</translation>
    </message>
    <message>
        <source>no key on the keyboard has &quot;%1&quot;</source>
        <translation>nenhuma tecla do teclado produz &quot;%1&quot;</translation>
    </message>
    <message>
        <source>there is no private folder for it</source>
        <translation>não há uma pasta privada para isso</translation>
    </message>
</context>
<context>
    <name>ChildProcess</name>
    <message>
        <source>The program %1 was stopped because Pellidor is quitting</source>
        <translation>O programa %1 foi interrompido porque o Pellidor está sendo encerrado</translation>
    </message>
    <message>
        <source>The program %1 cannot be run</source>
        <translation>Não é possível executar o programa %1</translation>
    </message>
    <message>
        <source>The program %1 could not be started: %2</source>
        <translation>Não foi possível iniciar o programa %1: %2</translation>
    </message>
</context>
<context>
    <name>CleanCopy</name>
    <message>
        <source>The location and camera data could not be removed (%1), so the file was not uploaded. To upload it as it is, turn off “Remove location and camera data before upload” in the General tab</source>
        <translation>Não foi possível remover os dados de localização e da câmera (%1), então o arquivo não foi enviado. Para enviá-lo como está, desative “Remover dados de localização e câmera antes do envio” na aba Geral</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>o arquivo tem mais de %1 MB</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 não é um arquivo comum</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Try &apos;pellidor %1 --help&apos;.</source>
        <translation>Tente &apos;pellidor %1 --help&apos;.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: pellidor [COMMAND [ARGUMENTS...]]
Without a command, starts Pellidor in the tray, or opens the settings of the one running.

Commands:
</source>
        <translation>Uso: pellidor [COMANDO [ARGUMENTOS...]]
Sem um comando, inicia o Pellidor na bandeja do sistema ou abre as configurações do que já está em execução.

Comandos:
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
Opções:
  -h, --help     Exibe a ajuda da linha de comando.
  -v, --version  Exibe informações da versão.

&apos;pellidor COMANDO --help&apos; explica mais sobre cada comando.
</translation>
    </message>
    <message>
        <source>Displays help.</source>
        <translation>Exibe a ajuda.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Exibe informações da versão.</translation>
    </message>
    <message>
        <source>pellidor: %1
Try &apos;pellidor --help&apos;.
</source>
        <translation>pellidor: %1
Tente &apos;pellidor --help&apos;.
</translation>
    </message>
    <message>
        <source>pellidor: unknown command &apos;%1&apos;
Try &apos;pellidor --help&apos;.
</source>
        <translation>pellidor: comando desconhecido &apos;%1&apos;
Tente &apos;pellidor --help&apos;.
</translation>
    </message>
</context>
<context>
    <name>DeleteCommand</name>
    <message>
        <source>Delete an earlier upload from its server, named by its address</source>
        <translation>Exclui um envio anterior do seu servidor, indicado pelo endereço</translation>
    </message>
    <message>
        <source>The upload&apos;s address, as `pellidor history` prints it.</source>
        <translation>O endereço do envio, como `pellidor history` o exibe.</translation>
    </message>
    <message>
        <source>pellidor delete: no address given</source>
        <translation>pellidor delete: nenhum endereço informado</translation>
    </message>
    <message>
        <source>pellidor delete: one address at a time</source>
        <translation>pellidor delete: um endereço por vez</translation>
    </message>
    <message>
        <source>Try &apos;pellidor delete --help&apos;.</source>
        <translation>Tente &apos;pellidor delete --help&apos;.</translation>
    </message>
    <message>
        <source>No answer from the running Pellidor</source>
        <translation>Sem resposta do Pellidor em execução</translation>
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
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Include date in filename</source>
        <translation>Incluir a data no nome do arquivo</translation>
    </message>
    <message>
        <source>Naming Style</source>
        <translation>Estilo do nome</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Tamanho</translation>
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
        <translation>Caracteres usados quando os símbolos estão ativados</translation>
    </message>
    <message>
        <source>Character Pool</source>
        <translation>Conjunto de caracteres</translation>
    </message>
    <message>
        <source>Random Options</source>
        <translation>Opções aleatórias</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>Screenshot 2025-12-01.png</source>
        <translation>Captura de tela 2025-12-01.png</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Exemplos</translation>
    </message>
    <message numerus="yes">
        <source>%n character(s)</source>
        <translation>
            <numerusform>%n caractere</numerusform>
            <numerusform>%n caracteres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FtpUpload</name>
    <message>
        <source>The server did not delete the file (%1)</source>
        <translation>O servidor não excluiu o arquivo (%1)</translation>
    </message>
    <message>
        <source>The host name, the user name or the password contains a line break or another control character, which curl cannot take</source>
        <translation>O nome do host, o usuário ou a senha contém uma quebra de linha ou outro caractere de controle, que o curl não aceita</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>código de saída %1</translation>
    </message>
    <message>
        <source>The file name contains a line break or another control character</source>
        <translation>O nome do arquivo contém uma quebra de linha ou outro caractere de controle</translation>
    </message>
    <message>
        <source>SSL certificate verification failed. Enable &apos;Allow Self-Signed Certificates&apos; in settings.</source>
        <translation>Falha na verificação do certificado SSL. Ative “Permitir certificados autoassinados” nas configurações.</translation>
    </message>
    <message>
        <source>Could not connect to server. Check hostname and port.</source>
        <translation>Não foi possível conectar ao servidor. Verifique o nome do host e a porta.</translation>
    </message>
    <message>
        <source>Could not resolve hostname &apos;%1&apos;.</source>
        <translation>Não foi possível resolver o nome do host “%1”.</translation>
    </message>
    <message>
        <source>FTP upload failed (exit code %1):
%2</source>
        <translation>Falha no envio por FTP (código de saída %1):
%2</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsContent</name>
    <message>
        <source>Launch at Login</source>
        <translation>Iniciar ao entrar</translation>
    </message>
    <message>
        <source>Automatically start Pellidor when you log in</source>
        <translation>Inicia o Pellidor automaticamente quando você entra na sessão</translation>
    </message>
    <message>
        <source>Start watching when Pellidor starts</source>
        <translation>Monitorar ao iniciar o Pellidor</translation>
    </message>
    <message>
        <source>Watches for screenshots from the start once the server settings are complete</source>
        <translation>Monitora capturas de tela desde o início, assim que o servidor estiver configurado</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>Remove location and camera data before upload</source>
        <translation>Remover dados de localização e câmera antes do envio</translation>
    </message>
    <message>
        <source>Uploads a copy of JPEG and PNG files without GPS position or camera details</source>
        <translation>Envia uma cópia dos arquivos JPEG e PNG sem a posição GPS nem os dados da câmera</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Compilação</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>X11 or XWayland</source>
        <translation>X11 ou XWayland</translation>
    </message>
    <message>
        <source>Required for global shortcuts</source>
        <translation>Necessário para atalhos globais</translation>
    </message>
    <message>
        <source>Notification Server</source>
        <translation>Servidor de notificações</translation>
    </message>
    <message>
        <source>For upload status alerts</source>
        <translation>Para avisos sobre o andamento dos envios</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Abrir configurações do sistema</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>Abre %1</translation>
    </message>
    <message>
        <source>No desktop settings program was found (such as gnome-control-center, systemsettings or xfce4-settings-manager)</source>
        <translation>Nenhum programa de configurações do ambiente de trabalho foi encontrado (como gnome-control-center, systemsettings ou xfce4-settings-manager)</translation>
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
        <translation>Exibe um array JSON de {time, name, url, protocol}, com a hora em ISO 8601 UTC.</translation>
    </message>
    <message>
        <source>pellidor history: takes no arguments</source>
        <translation>pellidor history: não aceita argumentos</translation>
    </message>
    <message>
        <source>pellidor history: no answer from the running Pellidor</source>
        <translation>pellidor history: sem resposta do Pellidor em execução</translation>
    </message>
    <message>
        <source>List the uploads, newest first</source>
        <translation>Lista os envios, do mais novo ao mais antigo</translation>
    </message>
    <message>
        <source>Only the uploads whose address or name contains &lt;text&gt;, in any case.</source>
        <translation>Apenas os envios cujo endereço ou nome contém &lt;texto&gt;, sem diferenciar maiúsculas e minúsculas.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>At most &lt;count&gt; uploads, the newest.</source>
        <translation>No máximo &lt;quantidade&gt; envios, os mais novos.</translation>
    </message>
    <message>
        <source>count</source>
        <translation>quantidade</translation>
    </message>
    <message>
        <source>pellidor history: --limit takes a whole number from 1 on, not &apos;%1&apos;</source>
        <translation>pellidor history: --limit exige um número inteiro a partir de 1, não &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>ImageMetadata</name>
    <message>
        <source>the JPEG data ends before the image</source>
        <translation>os dados JPEG terminam antes da imagem</translation>
    </message>
    <message>
        <source>the PNG data ends before the image</source>
        <translation>os dados PNG terminam antes da imagem</translation>
    </message>
    <message>
        <source>the JPEG data is broken at byte %1</source>
        <translation>os dados JPEG estão corrompidos no byte %1</translation>
    </message>
    <message>
        <source>the PNG data is broken at byte %1</source>
        <translation>os dados PNG estão corrompidos no byte %1</translation>
    </message>
    <message>
        <source>a JPEG segment at byte %1 runs past the end of the file</source>
        <translation>um segmento JPEG no byte %1 ultrapassa o fim do arquivo</translation>
    </message>
    <message>
        <source>a PNG chunk at byte %1 runs past the end of the file</source>
        <translation>um chunk PNG no byte %1 ultrapassa o fim do arquivo</translation>
    </message>
</context>
<context>
    <name>MenuBarView</name>
    <message>
        <source>Retry Now</source>
        <translation>Tentar agora</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configurações...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Monitoring Active</source>
        <translation>Monitoramento ativo</translation>
    </message>
    <message>
        <source>Monitoring Inactive</source>
        <translation>Monitoramento inativo</translation>
    </message>
    <message>
        <source>Stop Monitoring</source>
        <translation>Parar monitoramento</translation>
    </message>
    <message>
        <source>Start Monitoring</source>
        <translation>Iniciar monitoramento</translation>
    </message>
    <message>
        <source>Upload from Clipboard</source>
        <translation>Enviar da área de transferência</translation>
    </message>
</context>
<context>
    <name>PellidorApp</name>
    <message>
        <source>Please configure server settings first</source>
        <translation>Configure primeiro o servidor</translation>
    </message>
    <message>
        <source>❌ Pellidor is already running but did not answer
</source>
        <translation>❌ O Pellidor já está em execução, mas não respondeu
</translation>
    </message>
    <message>
        <source>Pellidor is running without an icon</source>
        <translation>O Pellidor está em execução sem ícone</translation>
    </message>
    <message>
        <source>This desktop has no system tray. Start Pellidor again to open its settings; the shortcut works as usual.</source>
        <translation>Este ambiente de trabalho não tem bandeja do sistema. Inicie o Pellidor novamente para abrir as configurações; o atalho funciona normalmente.</translation>
    </message>
</context>
<context>
    <name>PrivateTempDir</name>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>Não foi possível criar %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Cannot inspect %1: %2</source>
        <translation>Não foi possível examinar %1: %2</translation>
    </message>
    <message>
        <source>Refusing %1: not a private directory of this user</source>
        <translation>%1 recusado: não é uma pasta privada deste usuário</translation>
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
        <translation>Envios recentes</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>Nenhum envio ainda</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Delete from Server</source>
        <translation>Excluir do servidor</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Limpar histórico</translation>
    </message>
</context>
<context>
    <name>RetryPolicy</name>
    <message>
        <source>the server does not answer</source>
        <translation>o servidor não responde</translation>
    </message>
    <message>
        <source>the server is busy</source>
        <translation>o servidor está ocupado</translation>
    </message>
    <message>
        <source>the server&apos;s name is not found</source>
        <translation>o nome do servidor não foi encontrado</translation>
    </message>
    <message>
        <source>the network is down</source>
        <translation>a rede está fora do ar</translation>
    </message>
    <message numerus="yes">
        <source>⏳ %n upload(s) waiting: %1</source>
        <translation>
            <numerusform>⏳ %n envio aguardando: %1</numerusform>
            <numerusform>⏳ %n envios aguardando: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerSettingsContent</name>
    <message>
        <source>Hostname</source>
        <translation>Nome do host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation>Modo passivo</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexão</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Autenticação</translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation>Caminho remoto</translation>
    </message>
    <message>
        <source>Server directory for uploads</source>
        <translation>Pasta do servidor para os envios</translation>
    </message>
    <message>
        <source>Public URL Base</source>
        <translation>URL pública base</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Caminhos</translation>
    </message>
    <message>
        <source>Allow Self-Signed Certificates</source>
        <translation>Permitir certificados autoassinados</translation>
    </message>
    <message>
        <source>TLS Version</source>
        <translation>Versão do TLS</translation>
    </message>
    <message>
        <source>TLS Options</source>
        <translation>Opções de TLS</translation>
    </message>
    <message>
        <source>URL where files will be accessible</source>
        <translation>URL em que os arquivos estarão acessíveis</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>ex.: %1</translation>
    </message>
</context>
<context>
    <name>SessionInstance</name>
    <message>
        <source>Pellidor is still starting</source>
        <translation>O Pellidor ainda está iniciando</translation>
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
        <translation>Nomes de arquivo</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Pellidor Settings</source>
        <translation>Configurações do Pellidor</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Salvo!</translation>
    </message>
    <message>
        <source>Connection OK!</source>
        <translation>Conexão OK!</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>Não salvo: </translation>
    </message>
    <message>
        <source>Fill required fields</source>
        <translation>Preencha os campos obrigatórios</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Falha na conexão</translation>
    </message>
    <message>
        <source>Saved, but Pellidor in the tray did not answer</source>
        <translation>Salvo, mas o Pellidor na bandeja não respondeu</translation>
    </message>
</context>
<context>
    <name>SftpCommands</name>
    <message>
        <source>The file name or the remote folder contains a line break</source>
        <translation>O nome do arquivo ou a pasta remota contém uma quebra de linha</translation>
    </message>
    <message>
        <source>The file name or the remote folder contains a NUL character</source>
        <translation>O nome do arquivo ou a pasta remota contém um caractere NUL</translation>
    </message>
    <message>
        <source>The local path names no file</source>
        <translation>O caminho local não indica nenhum arquivo</translation>
    </message>
    <message>
        <source>The user name must not begin with &quot;-&quot;</source>
        <translation>O usuário não pode começar com “-”</translation>
    </message>
    <message>
        <source>The path of the file or of the remote folder is too long for sftp (at most %1 bytes a command)</source>
        <translation>O caminho do arquivo ou da pasta remota é longo demais para o sftp (no máximo %1 bytes por comando)</translation>
    </message>
    <message>
        <source>SFTP process exited with code %1</source>
        <translation>O processo SFTP terminou com o código %1</translation>
    </message>
    <message>
        <source>SFTP authentication or upload failed</source>
        <translation>Falha na autenticação ou no envio por SFTP</translation>
    </message>
</context>
<context>
    <name>SftpUpload</name>
    <message>
        <source>%1 (%2, so it was not tried)</source>
        <translation>%1 (%2, por isso não foi tentado)</translation>
    </message>
    <message>
        <source>expect is not installed. Install it with &apos;brew install expect&apos; or use SSH key authentication</source>
        <translation>O expect não está instalado. Instale-o com “brew install expect” ou use a autenticação por chave SSH</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>%1 cannot be a global shortcut: use a letter, digit or punctuation key</source>
        <translation>%1 não pode ser um atalho global: use uma letra, um dígito ou uma tecla de pontuação</translation>
    </message>
</context>
<context>
    <name>ShortcutsSettingsContent</name>
    <message>
        <source>Trigger upload from clipboard anywhere on the desktop</source>
        <translation>Enviar da área de transferência em qualquer lugar da área de trabalho</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>Pressione as teclas...</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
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
        <translation>Atalho de envio</translation>
    </message>
    <message>
        <source>Quick Set</source>
        <translation>Definição rápida</translation>
    </message>
    <message>
        <source>Include at least one modifier key</source>
        <translation>Inclua pelo menos uma tecla modificadora</translation>
    </message>
    <message>
        <source>Avoid system shortcuts (Ctrl+Q, Ctrl+W)</source>
        <translation>Evite atalhos do sistema (Ctrl+Q, Ctrl+W)</translation>
    </message>
    <message>
        <source>Needs an X11 session (or XWayland)</source>
        <translation>Requer uma sessão X11 (ou XWayland)</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Dicas</translation>
    </message>
    <message>
        <source>Bind the command “pellidor upload --clipboard” as a custom shortcut in the desktop&apos;s keyboard settings.</source>
        <translation>Associe o comando “pellidor upload --clipboard” a um atalho personalizado nas configurações de teclado do ambiente de trabalho.</translation>
    </message>
    <message>
        <source>Asking the desktop for the shortcut...</source>
        <translation>Solicitando o atalho ao ambiente de trabalho...</translation>
    </message>
    <message>
        <source>Assigned by the desktop: %1
The desktop manages this shortcut; change it in its keyboard settings.</source>
        <translation>Atribuído pelo ambiente de trabalho: %1
O ambiente de trabalho gerencia este atalho; altere-o nas configurações de teclado dele.</translation>
    </message>
    <message>
        <source>The desktop declined the shortcut. </source>
        <translation>O ambiente de trabalho recusou o atalho. </translation>
    </message>
    <message>
        <source>The desktop could not register the shortcut. </source>
        <translation>O ambiente de trabalho não conseguiu registrar o atalho. </translation>
    </message>
    <message>
        <source>No answer from the desktop about the shortcut. </source>
        <translation>Sem resposta do ambiente de trabalho sobre o atalho. </translation>
    </message>
    <message>
        <source>This desktop offers no global shortcuts to applications. </source>
        <translation>Este ambiente de trabalho não oferece atalhos globais aos aplicativos. </translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NOVO</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>ATUAL</translation>
    </message>
    <message>
        <source>Press your desired key combination</source>
        <translation>Pressione a combinação de teclas desejada</translation>
    </message>
    <message>
        <source>The saved shortcut %1 is not registered: %2.</source>
        <translation>O atalho salvo %1 não está registrado: %2.</translation>
    </message>
    <message>
        <source>Pellidor in the tray did not answer: whether it holds the shortcut is not known.</source>
        <translation>O Pellidor na bandeja não respondeu: não se sabe se ele mantém o atalho.</translation>
    </message>
</context>
<context>
    <name>StateDirectory</name>
    <message>
        <source>cannot create %1: %2</source>
        <translation>não foi possível criar %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não foi possível gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>StoredPassword</name>
    <message>
        <source>the password for %1@%2 is not stored</source>
        <translation>a senha de %1@%2 não está armazenada</translation>
    </message>
    <message>
        <source>The password could not be read from the secret store (%1)</source>
        <translation>Não foi possível ler a senha do chaveiro (%1)</translation>
    </message>
</context>
<context>
    <name>UploadCommand</name>
    <message>
        <source>%1: No such file</source>
        <translation>%1: arquivo não encontrado</translation>
    </message>
    <message>
        <source>%1: Not a regular file</source>
        <translation>%1: não é um arquivo comum</translation>
    </message>
    <message>
        <source>Upload files, or what the clipboard holds, and print their addresses</source>
        <translation>Envia arquivos, ou o conteúdo da área de transferência, e exibe seus endereços</translation>
    </message>
    <message>
        <source>Upload what the clipboard holds, as the shortcut does.</source>
        <translation>Envia o conteúdo da área de transferência, como faz o atalho.</translation>
    </message>
    <message>
        <source>The files to upload.</source>
        <translation>Os arquivos a enviar.</translation>
    </message>
    <message>
        <source>pellidor upload: --clipboard takes no files</source>
        <translation>pellidor upload: --clipboard não aceita arquivos</translation>
    </message>
    <message>
        <source>pellidor upload: no file given</source>
        <translation>pellidor upload: nenhum arquivo informado</translation>
    </message>
    <message>
        <source>Try &apos;pellidor upload --help&apos;.</source>
        <translation>Tente &apos;pellidor upload --help&apos;.</translation>
    </message>
    <message>
        <source>No answer from the running Pellidor</source>
        <translation>Sem resposta do Pellidor em execução</translation>
    </message>
    <message>
        <source>pellidor upload: the address could not be left on the clipboard (it needs xclip, or wl-copy in a Wayland session)</source>
        <translation>pellidor upload: não foi possível deixar o endereço na área de transferência (é necessário o xclip, ou o wl-copy em uma sessão Wayland)</translation>
    </message>
</context>
<context>
    <name>UploadError</name>
    <message>
        <source>Connection failed: %1</source>
        <translation>Falha na conexão: %1</translation>
    </message>
    <message>
        <source>Upload failed: %1</source>
        <translation>Falha no envio: %1</translation>
    </message>
    <message>
        <source>Unsupported protocol</source>
        <translation>Protocolo não suportado</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Falha na autenticação</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Tempo de conexão esgotado</translation>
    </message>
</context>
<context>
    <name>UploadNotifications</name>
    <message>
        <source>Uploading %1 of %2...</source>
        <translation>Enviando %1 de %2...</translation>
    </message>
    <message numerus="yes">
        <source>✅ %n screenshot(s) uploaded</source>
        <translation>
            <numerusform>✅ %n captura de tela enviada</numerusform>
            <numerusform>✅ %n capturas de tela enviadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ %n file(s) uploaded</source>
        <translation>
            <numerusform>✅ %n arquivo enviado</numerusform>
            <numerusform>✅ %n arquivos enviados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>…and %n more</source>
        <translation>
            <numerusform>…e mais %n</numerusform>
            <numerusform>…e mais %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>❌ %1 of %n failed</source>
        <translation>
            <numerusform>❌ %1 de %n falhou</numerusform>
            <numerusform>❌ %1 de %n falharam</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UploadQueue</name>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Settings not configured</source>
        <translation>Configurações não definidas</translation>
    </message>
</context>
<context>
    <name>UploadSettings</name>
    <message>
        <source>file not writable</source>
        <translation>arquivo sem permissão de escrita</translation>
    </message>
</context>
<context>
    <name>WaitingUploadsMenu</name>
    <message>
        <source>Waiting Uploads</source>
        <translation>Envios aguardando</translation>
    </message>
    <message>
        <source>No uploads waiting</source>
        <translation>Nenhum envio aguardando</translation>
    </message>
    <message>
        <source>Remove from Queue</source>
        <translation>Remover da fila</translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>pellidor watch: Pellidor is not running</source>
        <translation>pellidor watch: o Pellidor não está em execução</translation>
    </message>
    <message>
        <source>pellidor watch: no answer from the running Pellidor</source>
        <translation>pellidor watch: sem resposta do Pellidor em execução</translation>
    </message>
    <message>
        <source>Start or stop watching for screenshots, or say whether it is on</source>
        <translation>Inicia ou para o monitoramento de capturas de tela, ou informa se está ativo</translation>
    </message>
    <message>
        <source>on, off, or status to print &quot;on&quot; or &quot;off&quot;.</source>
        <translation>on, off ou status para exibir &quot;on&quot; ou &quot;off&quot;.</translation>
    </message>
    <message>
        <source>pellidor watch: say on, off or status</source>
        <translation>pellidor watch: informe on, off ou status</translation>
    </message>
    <message>
        <source>Try &apos;pellidor watch --help&apos;.</source>
        <translation>Tente &apos;pellidor watch --help&apos;.</translation>
    </message>
</context>
<context>
    <name>WatchedFoldersCard</name>
    <message>
        <source>Watched Folders</source>
        <translation>Pastas monitoradas</translation>
    </message>
    <message>
        <source>Screenshot folders</source>
        <translation>Pastas de capturas de tela</translation>
    </message>
    <message>
        <source>Your folders</source>
        <translation>Suas pastas</translation>
    </message>
    <message>
        <source>No folders added</source>
        <translation>Nenhuma pasta adicionada</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Adicionar pasta…</translation>
    </message>
    <message>
        <source>In your folders only screenshot names count, unless you tick &quot;Every new image&quot;. Changes apply when monitoring next starts.</source>
        <translation>Nas suas pastas, só contam nomes de capturas de tela, a menos que você marque &quot;Toda imagem nova&quot;. As alterações valem na próxima vez que o monitoramento iniciar.</translation>
    </message>
    <message>
        <source>Choose a folder to watch for screenshots</source>
        <translation>Escolha uma pasta para monitorar capturas de tela</translation>
    </message>
    <message>
        <source>Watch Folder</source>
        <translation>Monitorar pasta</translation>
    </message>
    <message>
        <source> · every new image</source>
        <translation> · toda imagem nova</translation>
    </message>
    <message>
        <source> · screenshot names</source>
        <translation> · nomes de capturas de tela</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Área de trabalho</translation>
    </message>
    <message>
        <source>Screenshots folder</source>
        <translation>Pasta de capturas de tela</translation>
    </message>
    <message>
        <source> · created when the tool first saves</source>
        <translation> · criada quando o programa salvar pela primeira vez</translation>
    </message>
    <message>
        <source>Every new image</source>
        <translation>Toda imagem nova</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
</context>
</TS>
