<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>FilenameSettingsContent</name>
    <message numerus="yes">
        <source>%n character(s)</source>
        <translation>
            <numerusform>%n character</numerusform>
            <numerusform>%n characters</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RetryPolicy</name>
    <message numerus="yes">
        <source>⏳ %n upload(s) waiting: %1</source>
        <translation>
            <numerusform>⏳ %n upload waiting: %1</numerusform>
            <numerusform>⏳ %n uploads waiting: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UploadNotifications</name>
    <message numerus="yes">
        <source>✅ %n screenshot(s) uploaded</source>
        <translation>
            <numerusform>✅ %n screenshot uploaded</numerusform>
            <numerusform>✅ %n screenshots uploaded</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ %n file(s) uploaded</source>
        <translation>
            <numerusform>✅ %n file uploaded</numerusform>
            <numerusform>✅ %n files uploaded</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>…and %n more</source>
        <translation>
            <numerusform>…and %n more</numerusform>
            <numerusform>…and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>❌ %1 of %n failed</source>
        <translation>
            <numerusform>❌ %1 of %n failed</numerusform>
            <numerusform>❌ %1 of %n failed</numerusform>
        </translation>
    </message>
</context>
</TS>
