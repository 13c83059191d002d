<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AppState</name>
    <message>
        <source>Pellidor is quitting</source>
        <translation>Pellidor 正在退出</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Monitoring for screenshots...</source>
        <translation>正在监视截图...</translation>
    </message>
    <message>
        <source>New screenshots will be uploaded to %1</source>
        <translation>新截图将上传到 %1</translation>
    </message>
    <message>
        <source>New Upload Destination</source>
        <translation>新的上传目标</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>监视已停止</translation>
    </message>
    <message>
        <source>Please select your Desktop folder to allow screenshot monitoring</source>
        <translation>请选择您的“桌面”文件夹，以允许监视截图</translation>
    </message>
    <message>
        <source>Grant Access</source>
        <translation>授予访问权限</translation>
    </message>
    <message>
        <source>Upload from Clipboard</source>
        <translation>从剪贴板上传</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>设置...</translation>
    </message>
    <message>
        <source>⏳ Upload Waiting</source>
        <translation>⏳ 上传等待中</translation>
    </message>
    <message>
        <source>%1: %2. It is tried again by itself.</source>
        <translation>%1: %2。将自动重试。</translation>
    </message>
    <message>
        <source>Retry Now</source>
        <translation>立即重试</translation>
    </message>
    <message>
        <source>📤 Uploading %1...</source>
        <translation>📤 正在上传 %1...</translation>
    </message>
    <message>
        <source>Uploading Screenshot</source>
        <translation>正在上传截图</translation>
    </message>
    <message>
        <source>❌ Upload failed: %1</source>
        <translation>❌ 上传失败: %1</translation>
    </message>
    <message>
        <source>❌ Upload Failed</source>
        <translation>❌ 上传失败</translation>
    </message>
    <message>
        <source>Error: Settings not configured</source>
        <translation>错误: 尚未配置设置</translation>
    </message>
    <message>
        <source>Please configure server settings first</source>
        <translation>请先配置服务器设置</translation>
    </message>
    <message>
        <source>Upload Error</source>
        <translation>上传错误</translation>
    </message>
    <message>
        <source>✅ Screenshot Uploaded</source>
        <translation>✅ 截图已上传</translation>
    </message>
    <message>
        <source>✅ Uploaded: %1</source>
        <translation>✅ 已上传: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>URL copied to clipboard: %1</source>
        <translation>URL 已复制到剪贴板: %1</translation>
    </message>
    <message>
        <source>%1 is online: %2</source>
        <translation>%1 已可在线访问: %2</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>%1 was deleted from the server: its link is not copied</source>
        <translation>%1 已从服务器删除: 未复制其链接</translation>
    </message>
    <message>
        <source>📋 Copied: %1</source>
        <translation>📋 已复制: %1</translation>
    </message>
    <message>
        <source>❌ Could not delete %1: %2</source>
        <translation>❌ 无法删除 %1: %2</translation>
    </message>
    <message>
        <source>❌ Delete Failed</source>
        <translation>❌ 删除失败</translation>
    </message>
    <message>
        <source>%1 is still on the server: %2</source>
        <translation>%1 仍在服务器上: %2</translation>
    </message>
    <message>
        <source>it is not among the uploads Pellidor remembers</source>
        <translation>它不在 Pellidor 记录的上传中</translation>
    </message>
    <message>
        <source>Pellidor did not record where this upload went on the server (it is older than that)</source>
        <translation>Pellidor 没有记录此上传在服务器上的位置（该上传早于此功能）</translation>
    </message>
    <message>
        <source>it is being deleted already</source>
        <translation>它已在删除中</translation>
    </message>
    <message>
        <source>🗑️ Deleting %1 from the server...</source>
        <translation>🗑️ 正在从服务器删除 %1...</translation>
    </message>
    <message>
        <source>🗑️ Deleted from the server: %1</source>
        <translation>🗑️ 已从服务器删除: %1</translation>
    </message>
    <message>
        <source>🗑️ %1 was no longer on the server; removed from Recent Uploads</source>
        <translation>🗑️ %1 已不在服务器上；已从“最近上传”中移除</translation>
    </message>
    <message>
        <source>🗑️ Deleted from Server</source>
        <translation>🗑️ 已从服务器删除</translation>
    </message>
    <message>
        <source>%1 is no longer online: %2</source>
        <translation>%1 已无法在线访问: %2</translation>
    </message>
    <message>
        <source>%1 was no longer on the server: %2</source>
        <translation>%1 已不在服务器上: %2</translation>
    </message>
    <message>
        <source>❌ Not a regular file: %1</source>
        <translation>❌ 不是普通文件: %1</translation>
    </message>
    <message>
        <source>Uploading File</source>
        <translation>正在上传文件</translation>
    </message>
    <message>
        <source>📤 Uploading %1 from clipboard...</source>
        <translation>📤 正在从剪贴板上传 %1...</translation>
    </message>
    <message>
        <source>Uploading from Clipboard</source>
        <translation>正在从剪贴板上传</translation>
    </message>
    <message>
        <source>Could not create temp file: %1</source>
        <translation>无法创建临时文件: %1</translation>
    </message>
    <message>
        <source>📤 Uploading text from clipboard...</source>
        <translation>📤 正在上传剪贴板中的文本...</translation>
    </message>
    <message>
        <source>Uploading Text</source>
        <translation>正在上传文本</translation>
    </message>
    <message>
        <source>Text content from clipboard</source>
        <translation>剪贴板中的文本</translation>
    </message>
    <message>
        <source>Could not convert clipboard image to PNG</source>
        <translation>无法将剪贴板中的图像转换为 PNG</translation>
    </message>
    <message>
        <source>Could not save clipboard image: %1</source>
        <translation>无法保存剪贴板中的图像: %1</translation>
    </message>
    <message>
        <source>📤 Uploading image from clipboard...</source>
        <translation>📤 正在上传剪贴板中的图像...</translation>
    </message>
    <message>
        <source>Uploading Image</source>
        <translation>正在上传图像</translation>
    </message>
    <message>
        <source>Image from clipboard</source>
        <translation>剪贴板中的图像</translation>
    </message>
    <message>
        <source>No file, text, or image found in clipboard</source>
        <translation>剪贴板中没有文件、文本或图像</translation>
    </message>
    <message>
        <source>❌ Clipboard Empty</source>
        <translation>❌ 剪贴板为空</translation>
    </message>
    <message>
        <source>no key on the keyboard has &quot;%1&quot;</source>
        <translation>键盘上没有可输入“%1”的键</translation>
    </message>
    <message>
        <source>there is no private folder for it</source>
        <translation>没有可用的私有文件夹</translation>
    </message>
</context>
<context>
    <name>ChildProcess</name>
    <message>
        <source>The program %1 was stopped because Pellidor is quitting</source>
        <translation>程序 %1 已停止，因为 Pellidor 正在退出</translation>
    </message>
    <message>
        <source>The program %1 cannot be run</source>
        <translation>无法运行程序 %1</translation>
    </message>
    <message>
        <source>The program %1 could not be started: %2</source>
        <translation>无法启动程序 %1: %2</translation>
    </message>
</context>
<context>
    <name>CleanCopy</name>
    <message>
        <source>The location and camera data could not be removed (%1), so the file was not uploaded. To upload it as it is, turn off “Remove location and camera data before upload” in the General tab</source>
        <translation>无法移除位置和相机数据（%1），因此未上传该文件。要按原样上传，请在“常规”选项卡中关闭“上传前移除位置和相机数据”</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1: %2</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>文件大于 %1 MB</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 不是普通文件</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Try &apos;pellidor %1 --help&apos;.</source>
        <translation>请尝试“pellidor %1 --help”。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: pellidor [COMMAND [ARGUMENTS...]]
Without a command, starts Pellidor in the tray, or opens the settings of the one running.

Commands:
</source>
        <translation>用法: pellidor [命令 [参数...]]
不带命令时，在系统托盘中启动 Pellidor，或打开正在运行的 Pellidor 的设置。

命令:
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
选项:
  -h, --help     显示命令行帮助。
  -v, --version  显示版本信息。

“pellidor 命令 --help”会详细介绍每个命令。
</translation>
    </message>
    <message>
        <source>Displays help.</source>
        <translation>显示帮助。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>显示版本信息。</translation>
    </message>
    <message>
        <source>pellidor: %1
Try &apos;pellidor --help&apos;.
</source>
        <translation>pellidor: %1
请尝试“pellidor --help”。
</translation>
    </message>
    <message>
        <source>pellidor: unknown command &apos;%1&apos;
Try &apos;pellidor --help&apos;.
</source>
        <translation>pellidor: 未知命令“%1”
请尝试“pellidor --help”。
</translation>
    </message>
</context>
<context>
    <name>DeleteCommand</name>
    <message>
        <source>Delete an earlier upload from its server, named by its address</source>
        <translation>按地址从服务器上删除先前的上传</translation>
    </message>
    <message>
        <source>The upload&apos;s address, as `pellidor history` prints it.</source>
        <translation>上传的地址，即 `pellidor history` 输出的地址。</translation>
    </message>
    <message>
        <source>pellidor delete: no address given</source>
        <translation>pellidor delete: 未指定地址</translation>
    </message>
    <message>
        <source>pellidor delete: one address at a time</source>
        <translation>pellidor delete: 一次只能指定一个地址</translation>
    </message>
    <message>
        <source>Try &apos;pellidor delete --help&apos;.</source>
        <translation>请尝试“pellidor delete --help”。</translation>
    </message>
    <message>
        <source>No answer from the running Pellidor</source>
        <translation>正在运行的 Pellidor 没有应答</translation>
    </message>
</context>
<context>
    <name>FilenameSettingsContent</name>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Include date in filename</source>
        <translation>在文件名中包含日期</translation>
    </message>
    <message>
        <source>Naming Style</source>
        <translation>命名样式</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>字符</translation>
    </message>
    <message>
        <source>Custom Symbols</source>
        <translation>自定义符号</translation>
    </message>
    <message>
        <source>Characters to include when symbols are enabled</source>
        <translation>启用符号时使用的字符</translation>
    </message>
    <message>
        <source>Character Pool</source>
        <translation>字符池</translation>
    </message>
    <message>
        <source>Random Options</source>
        <translation>随机选项</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Screenshot 2025-12-01.png</source>
        <translation>截图 2025-12-01.png</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>示例</translation>
    </message>
    <message numerus="yes">
        <source>%n character(s)</source>
        <translation>
            <numerusform>%n 个字符</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FtpUpload</name>
    <message>
        <source>The server did not delete the file (%1)</source>
        <translation>服务器未删除该文件（%1）</translation>
    </message>
    <message>
        <source>The host name, the user name or the password contains a line break or another control character, which curl cannot take</source>
        <translation>主机名、用户名或密码包含换行符或其他控制字符，curl 无法接受</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>退出代码 %1</translation>
    </message>
    <message>
        <source>The file name contains a line break or another control character</source>
        <translation>文件名包含换行符或其他控制字符</translation>
    </message>
    <message>
        <source>SSL certificate verification failed. Enable &apos;Allow Self-Signed Certificates&apos; in settings.</source>
        <translation>SSL 证书验证失败。请在设置中启用“允许自签名证书”。</translation>
    </message>
    <message>
        <source>Could not connect to server. Check hostname and port.</source>
        <translation>无法连接到服务器。请检查主机名和端口。</translation>
    </message>
    <message>
        <source>Could not resolve hostname &apos;%1&apos;.</source>
        <translation>无法解析主机名“%1”。</translation>
    </message>
    <message>
        <source>FTP upload failed (exit code %1):
%2</source>
        <translation>FTP 上传失败（退出代码 %1）:
%2</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsContent</name>
    <message>
        <source>Launch at Login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Automatically start Pellidor when you log in</source>
        <translation>登录时自动启动 Pellidor</translation>
    </message>
    <message>
        <source>Start watching when Pellidor starts</source>
        <translation>Pellidor 启动时开始监视</translation>
    </message>
    <message>
        <source>Watches for screenshots from the start once the server settings are complete</source>
        <translation>服务器设置完整后，启动时即开始监视截图</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Remove location and camera data before upload</source>
        <translation>上传前移除位置和相机数据</translation>
    </message>
    <message>
        <source>Uploads a copy of JPEG and PNG files without GPS position or camera details</source>
        <translation>上传 JPEG 和 PNG 文件的副本，不含 GPS 位置和相机信息</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>构建</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>X11 or XWayland</source>
        <translation>X11 或 XWayland</translation>
    </message>
    <message>
        <source>Required for global shortcuts</source>
        <translation>全局快捷键所必需</translation>
    </message>
    <message>
        <source>Notification Server</source>
        <translation>通知服务</translation>
    </message>
    <message>
        <source>For upload status alerts</source>
        <translation>用于上传状态提醒</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>打开系统设置</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>打开 %1</translation>
    </message>
    <message>
        <source>No desktop settings program was found (such as gnome-control-center, systemsettings or xfce4-settings-manager)</source>
        <translation>未找到桌面设置程序（例如 gnome-control-center、systemsettings 或 xfce4-settings-manager）</translation>
    </message>
    <message>
        <source>Requirements</source>
        <translation>要求</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>Print a JSON array of {time, name, url, protocol}, the time in ISO 8601 UTC.</source>
        <translation>输出由 {time, name, url, protocol} 组成的 JSON 数组，时间为 ISO 8601 UTC 格式。</translation>
    </message>
    <message>
        <source>pellidor history: takes no arguments</source>
        <translation>pellidor history: 不接受参数</translation>
    </message>
    <message>
        <source>pellidor history: no answer from the running Pellidor</source>
        <translation>pellidor history: 正在运行的 Pellidor 没有应答</translation>
    </message>
    <message>
        <source>List the uploads, newest first</source>
        <translation>列出上传，最新的在前</translation>
    </message>
    <message>
        <source>Only the uploads whose address or name contains &lt;text&gt;, in any case.</source>
        <translation>仅显示地址或名称包含 &lt;文本&gt; 的上传，不区分大小写。</translation>
    </message>
    <message>
        <source>text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>At most &lt;count&gt; uploads, the newest.</source>
        <translation>最多 &lt;数量&gt; 个上传，取最新的。</translation>
    </message>
    <message>
        <source>count</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>pellidor history: --limit takes a whole number from 1 on, not &apos;%1&apos;</source>
        <translation>pellidor history: --limit 需要从 1 起的整数，而不是“%1”</translation>
    </message>
</context>
<context>
    <name>ImageMetadata</name>
    <message>
        <source>the JPEG data ends before the image</source>
        <translation>JPEG 数据在图像之前就已结束</translation>
    </message>
    <message>
        <source>the PNG data ends before the image</source>
        <translation>PNG 数据在图像之前就已结束</translation>
    </message>
    <message>
        <source>the JPEG data is broken at byte %1</source>
        <translation>JPEG 数据在第 %1 字节处损坏</translation>
    </message>
    <message>
        <source>the PNG data is broken at byte %1</source>
        <translation>PNG 数据在第 %1 字节处损坏</translation>
    </message>
    <message>
        <source>a JPEG segment at byte %1 runs past the end of the file</source>
        <translation>第 %1 字节处的 JPEG 段超出了文件末尾</translation>
    </message>
    <message>
        <source>a PNG chunk at byte %1 runs past the end of the file</source>
        <translation>第 %1 字节处的 PNG 块超出了文件末尾</translation>
    </message>
</context>
<context>
    <name>MenuBarView</name>
    <message>
        <source>Retry Now</source>
        <translation>立即重试</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>设置...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Monitoring Active</source>
        <translation>监视已开启</translation>
    </message>
    <message>
        <source>Monitoring Inactive</source>
        <translation>监视未开启</translation>
    </message>
    <message>
        <source>Stop Monitoring</source>
        <translation>停止监视</translation>
    </message>
    <message>
        <source>Start Monitoring</source>
        <translation>开始监视</translation>
    </message>
    <message>
        <source>Upload from Clipboard</source>
        <translation>从剪贴板上传</translation>
    </message>
</context>
<context>
    <name>PellidorApp</name>
    <message>
        <source>Please configure server settings first</source>
        <translation>请先配置服务器设置</translation>
    </message>
    <message>
        <source>❌ Pellidor is already running but did not answer
</source>
        <translation>❌ Pellidor 已在运行，但没有应答
</translation>
    </message>
    <message>
        <source>Pellidor is running without an icon</source>
        <translation>Pellidor 正在无图标运行</translation>
    </message>
    <message>
        <source>This desktop has no system tray. Start Pellidor again to open its settings; the shortcut works as usual.</source>
        <translation>此桌面没有系统托盘。再次启动 Pellidor 即可打开其设置；快捷键照常可用。</translation>
    </message>
</context>
<context>
    <name>PrivateTempDir</name>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>无法创建 %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1: %2</translation>
    </message>
    <message>
        <source>Cannot inspect %1: %2</source>
        <translation>无法检查 %1: %2</translation>
    </message>
    <message>
        <source>Refusing %1: not a private directory of this user</source>
        <translation>拒绝使用 %1: 它不是此用户的私有文件夹</translation>
    </message>
</context>
<context>
    <name>ProtocolSelector</name>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
</context>
<context>
    <name>RecentUploadsMenu</name>
    <message>
        <source>Recent Uploads</source>
        <translation>最近上传</translation>
    </message>
    <message>
        <source>No uploads yet</source>
        <translation>尚无上传</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Delete from Server</source>
        <translation>从服务器删除</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除历史记录</translation>
    </message>
</context>
<context>
    <name>RetryPolicy</name>
    <message>
        <source>the server does not answer</source>
        <translation>服务器没有应答</translation>
    </message>
    <message>
        <source>the server is busy</source>
        <translation>服务器繁忙</translation>
    </message>
    <message>
        <source>the server&apos;s name is not found</source>
        <translation>找不到服务器名称</translation>
    </message>
    <message>
        <source>the network is down</source>
        <translation>网络已断开</translation>
    </message>
    <message numerus="yes">
        <source>⏳ %n upload(s) waiting: %1</source>
        <translation>
            <numerusform>⏳ %n 个上传等待中: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerSettingsContent</name>
    <message>
        <source>Hostname</source>
        <translation>主机名</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation>被动模式</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>身份验证</translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation>远程路径</translation>
    </message>
    <message>
        <source>Server directory for uploads</source>
        <translation>服务器上用于上传的目录</translation>
    </message>
    <message>
        <source>Public URL Base</source>
        <translation>公开 URL 前缀</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Allow Self-Signed Certificates</source>
        <translation>允许自签名证书</translation>
    </message>
    <message>
        <source>TLS Version</source>
        <translation>TLS 版本</translation>
    </message>
    <message>
        <source>TLS Options</source>
        <translation>TLS 选项</translation>
    </message>
    <message>
        <source>URL where files will be accessible</source>
        <translation>可访问文件的 URL</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>例如 %1</translation>
    </message>
</context>
<context>
    <name>SessionInstance</name>
    <message>
        <source>Pellidor is still starting</source>
        <translation>Pellidor 仍在启动中</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Filenames</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Pellidor Settings</source>
        <translation>Pellidor 设置</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>已保存！</translation>
    </message>
    <message>
        <source>Connection OK!</source>
        <translation>连接正常！</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>未保存: </translation>
    </message>
    <message>
        <source>Fill required fields</source>
        <translation>请填写必填字段</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>Saved, but Pellidor in the tray did not answer</source>
        <translation>已保存，但托盘中的 Pellidor 没有响应</translation>
    </message>
</context>
<context>
    <name>SftpCommands</name>
    <message>
        <source>The file name or the remote folder contains a line break</source>
        <translation>文件名或远程文件夹包含换行符</translation>
    </message>
    <message>
        <source>The file name or the remote folder contains a NUL character</source>
        <translation>文件名或远程文件夹包含 NUL 字符</translation>
    </message>
    <message>
        <source>The local path names no file</source>
        <translation>本地路径未指向任何文件</translation>
    </message>
    <message>
        <source>The user name must not begin with &quot;-&quot;</source>
        <translation>用户名不能以“-”开头</translation>
    </message>
    <message>
        <source>The path of the file or of the remote folder is too long for sftp (at most %1 bytes a command)</source>
        <translation>文件或远程文件夹的路径对 sftp 来说过长（每条命令最多 %1 字节）</translation>
    </message>
    <message>
        <source>SFTP process exited with code %1</source>
        <translation>SFTP 进程已退出，代码为 %1</translation>
    </message>
    <message>
        <source>SFTP authentication or upload failed</source>
        <translation>SFTP 身份验证或上传失败</translation>
    </message>
</context>
<context>
    <name>SftpUpload</name>
    <message>
        <source>%1 (%2, so it was not tried)</source>
        <translation>%1（%2，因此未尝试）</translation>
    </message>
    <message>
        <source>expect is not installed. Install it with &apos;brew install expect&apos; or use SSH key authentication</source>
        <translation>未安装 expect。请使用“brew install expect”安装，或改用 SSH 密钥身份验证</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>%1 cannot be a global shortcut: use a letter, digit or punctuation key</source>
        <translation>%1 不能用作全局快捷键: 请使用字母、数字或标点符号键</translation>
    </message>
</context>
<context>
    <name>ShortcutsSettingsContent</name>
    <message>
        <source>Trigger upload from clipboard anywhere on the desktop</source>
        <translation>在桌面任意位置触发从剪贴板上传</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>请按键...</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Upload Shortcut</source>
        <translation>上传快捷键</translation>
    </message>
    <message>
        <source>Quick Set</source>
        <translation>快速设置</translation>
    </message>
    <message>
        <source>Include at least one modifier key</source>
        <translation>至少包含一个修饰键</translation>
    </message>
    <message>
        <source>Avoid system shortcuts (Ctrl+Q, Ctrl+W)</source>
        <translation>避免使用系统快捷键（Ctrl+Q、Ctrl+W）</translation>
    </message>
    <message>
        <source>Needs an X11 session (or XWayland)</source>
        <translation>需要 X11 会话（或 XWayland）</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Bind the command “pellidor upload --clipboard” as a custom shortcut in the desktop&apos;s keyboard settings.</source>
        <translation>在桌面的键盘设置中，将命令“pellidor upload --clipboard”绑定为自定义快捷键。</translation>
    </message>
    <message>
        <source>Asking the desktop for the shortcut...</source>
        <translation>正在向桌面请求快捷键...</translation>
    </message>
    <message>
        <source>Assigned by the desktop: %1
The desktop manages this shortcut; change it in its keyboard settings.</source>
        <translation>由桌面分配: %1
此快捷键由桌面管理；请在桌面的键盘设置中更改。</translation>
    </message>
    <message>
        <source>The desktop declined the shortcut. </source>
        <translation>桌面拒绝了此快捷键。</translation>
    </message>
    <message>
        <source>The desktop could not register the shortcut. </source>
        <translation>桌面无法注册此快捷键。</translation>
    </message>
    <message>
        <source>No answer from the desktop about the shortcut. </source>
        <translation>桌面没有就此快捷键作出应答。</translation>
    </message>
    <message>
        <source>This desktop offers no global shortcuts to applications. </source>
        <translation>此桌面不向应用程序提供全局快捷键。</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>新</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>Press your desired key combination</source>
        <translation>请按下想要的组合键</translation>
    </message>
    <message>
        <source>The saved shortcut %1 is not registered: %2.</source>
        <translation>已保存的快捷键 %1 未注册: %2。</translation>
    </message>
    <message>
        <source>Pellidor in the tray did not answer: whether it holds the shortcut is not known.</source>
        <translation>托盘中的 Pellidor 没有响应：不知道它是否持有该快捷键。</translation>
    </message>
</context>
<context>
    <name>StateDirectory</name>
    <message>
        <source>cannot create %1: %2</source>
        <translation>无法创建 %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1: %2</translation>
    </message>
</context>
<context>
    <name>StoredPassword</name>
    <message>
        <source>the password for %1@%2 is not stored</source>
        <translation>未保存 %1@%2 的密码</translation>
    </message>
    <message>
        <source>The password could not be read from the secret store (%1)</source>
        <translation>无法从密钥环读取密码（%1）</translation>
    </message>
</context>
<context>
    <name>UploadCommand</name>
    <message>
        <source>%1: No such file</source>
        <translation>%1: 没有该文件</translation>
    </message>
    <message>
        <source>%1: Not a regular file</source>
        <translation>%1: 不是普通文件</translation>
    </message>
    <message>
        <source>Upload files, or what the clipboard holds, and print their addresses</source>
        <translation>上传文件或剪贴板中的内容，并输出其地址</translation>
    </message>
    <message>
        <source>Upload what the clipboard holds, as the shortcut does.</source>
        <translation>上传剪贴板中的内容，与快捷键的作用相同。</translation>
    </message>
    <message>
        <source>The files to upload.</source>
        <translation>要上传的文件。</translation>
    </message>
    <message>
        <source>pellidor upload: --clipboard takes no files</source>
        <translation>pellidor upload: --clipboard 不接受文件</translation>
    </message>
    <message>
        <source>pellidor upload: no file given</source>
        <translation>pellidor upload: 未指定文件</translation>
    </message>
    <message>
        <source>Try &apos;pellidor upload --help&apos;.</source>
        <translation>请尝试“pellidor upload --help”。</translation>
    </message>
    <message>
        <source>No answer from the running Pellidor</source>
        <translation>正在运行的 Pellidor 没有应答</translation>
    </message>
    <message>
        <source>pellidor upload: the address could not be left on the clipboard (it needs xclip, or wl-copy in a Wayland session)</source>
        <translation>pellidor upload: 无法将地址保留在剪贴板中（需要 xclip，在 Wayland 会话中需要 wl-copy）</translation>
    </message>
</context>
<context>
    <name>UploadError</name>
    <message>
        <source>Connection failed: %1</source>
        <translation>连接失败: %1</translation>
    </message>
    <message>
        <source>Upload failed: %1</source>
        <translation>上传失败: %1</translation>
    </message>
    <message>
        <source>Unsupported protocol</source>
        <translation>不支持的协议</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>身份验证失败</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>连接超时</translation>
    </message>
</context>
<context>
    <name>UploadNotifications</name>
    <message>
        <source>Uploading %1 of %2...</source>
        <translation>正在上传第 %1 个，共 %2 个...</translation>
    </message>
    <message numerus="yes">
        <source>✅ %n screenshot(s) uploaded</source>
        <translation>
            <numerusform>✅ 已上传 %n 张截图</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ %n file(s) uploaded</source>
        <translation>
            <numerusform>✅ 已上传 %n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>…and %n more</source>
        <translation>
            <numerusform>…以及另外 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>❌ %1 of %n failed</source>
        <translation>
            <numerusform>❌ %n 个中有 %1 个失败</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UploadQueue</name>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Settings not configured</source>
        <translation>尚未配置设置</translation>
    </message>
</context>
<context>
    <name>UploadSettings</name>
    <message>
        <source>file not writable</source>
        <translation>文件不可写</translation>
    </message>
</context>
<context>
    <name>WaitingUploadsMenu</name>
    <message>
        <source>Waiting Uploads</source>
        <translation>等待中的上传</translation>
    </message>
    <message>
        <source>No uploads waiting</source>
        <translation>没有等待中的上传</translation>
    </message>
    <message>
        <source>Remove from Queue</source>
        <translation>从队列中移除</translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>pellidor watch: Pellidor is not running</source>
        <translation>pellidor watch: Pellidor 未在运行</translation>
    </message>
    <message>
        <source>pellidor watch: no answer from the running Pellidor</source>
        <translation>pellidor watch: 正在运行的 Pellidor 没有应答</translation>
    </message>
    <message>
        <source>Start or stop watching for screenshots, or say whether it is on</source>
        <translation>开始或停止监视截图，或显示监视是否开启</translation>
    </message>
    <message>
        <source>on, off, or status to print &quot;on&quot; or &quot;off&quot;.</source>
        <translation>on、off 或 status（输出“on”或“off”）。</translation>
    </message>
    <message>
        <source>pellidor watch: say on, off or status</source>
        <translation>pellidor watch: 请指定 on、off 或 status</translation>
    </message>
    <message>
        <source>Try &apos;pellidor watch --help&apos;.</source>
        <translation>请尝试“pellidor watch --help”。</translation>
    </message>
</context>
<context>
    <name>WatchedFoldersCard</name>
    <message>
        <source>Watched Folders</source>
        <translation>监视的文件夹</translation>
    </message>
    <message>
        <source>Screenshot folders</source>
        <translation>截图文件夹</translation>
    </message>
    <message>
        <source>Your folders</source>
        <translation>您的文件夹</translation>
    </message>
    <message>
        <source>No folders added</source>
        <translation>未添加文件夹</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>添加文件夹…</translation>
    </message>
    <message>
        <source>In your folders only screenshot names count, unless you tick &quot;Every new image&quot;. Changes apply when monitoring next starts.</source>
        <translation>在您的文件夹中，只有按截图方式命名的文件才会计入，除非勾选“每张新图像”。更改将在下次开始监视时生效。</translation>
    </message>
    <message>
        <source>Choose a folder to watch for screenshots</source>
        <translation>选择要监视截图的文件夹</translation>
    </message>
    <message>
        <source>Watch Folder</source>
        <translation>监视文件夹</translation>
    </message>
    <message>
        <source> · every new image</source>
        <translation> · 每张新图像</translation>
    </message>
    <message>
        <source> · screenshot names</source>
        <translation> · 截图名称</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Screenshots folder</source>
        <translation>截图文件夹</translation>
    </message>
    <message>
        <source> · created when the tool first saves</source>
        <translation> · 将在截图工具首次保存时创建</translation>
    </message>
    <message>
        <source>Every new image</source>
        <translation>每张新图像</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
</TS>
