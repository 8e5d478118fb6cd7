<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>TZentrelForm</name>
    <message>
        <source>Генератор моделей антенн для программы MMANA</source>
        <translation>Antenna Model Generator for MMANA</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::THelpWindow</name>
    <message>
        <source>&amp;Содержание</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Назад</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Вперед</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>Справка — %1</source>
        <translation>Help — %1</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TZentrelForm</name>
    <message>
        <source>Файл с именем %1 уже существует!
Переписать его?</source>
        <translation>The file %1 already exists.
Overwrite it?</translation>
    </message>
    <message>
        <source>Сохранить настройки программы в реестре Windows?</source>
        <translation>Save the program settings in the Windows registry?</translation>
    </message>
    <message>
        <source>Сохранить настройки программы?</source>
        <translation>Save the program settings?</translation>
    </message>
    <message>
        <source>Невозможно прочитать файл %1</source>
        <translation>Cannot read the file %1</translation>
    </message>
    <message>
        <source>Файл %1 слишком велик: показано только его начало (%2 байт), и сохранить этот текст нельзя.</source>
        <translation>The file %1 is too large: only its beginning is shown (%2 bytes), and this text cannot be saved.</translation>
    </message>
    <message>
        <source>Значение настроек %1 не прочитано: %2</source>
        <translation>The setting %1 was not read: %2</translation>
    </message>
    <message>
        <source>Построение модели…</source>
        <translation>Building the model…</translation>
    </message>
    <message>
        <source>Модель превышает ограничения %1: %2.
Сохранить её?</source>
        <translation>The model exceeds the limits of %1: %2.
Save it?</translation>
    </message>
    <message>
        <source>Невозможно сохранить файл!
На странице показано только начало файла.</source>
        <translation>Cannot save the file!
The page shows only the beginning of the file.</translation>
    </message>
    <message>
        <source>Невозможно сохранить файл!
%1</source>
        <translation>Cannot save the file!
%1</translation>
    </message>
    <message>
        <source>Невозможно сохранить файл!</source>
        <translation>Cannot save the file!</translation>
    </message>
    <message>
        <source>Запись файла…</source>
        <translation>Writing the file…</translation>
    </message>
    <message>
        <source>Выбрать файл модели антенны</source>
        <translation>Choose the antenna model file</translation>
    </message>
    <message>
        <source>Файл моделей MMANA (*.maa)</source>
        <translation>MMANA model files (*.maa)</translation>
    </message>
    <message>
        <source>файл не записан</source>
        <translation>the file was not written</translation>
    </message>
    <message>
        <source>ошибка формата</source>
        <translation>format error</translation>
    </message>
    <message>
        <source>Невозможно сохранить настройки программы!
%1</source>
        <translation>Cannot save the program settings!
%1</translation>
    </message>
</context>
</TS>
