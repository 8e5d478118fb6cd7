<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>TZentrelForm</name>
    <message>
        <source>Генератор моделей антенн для программы MMANA</source>
        <translation>Генератор моделей антенн для программы MMANA</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::THelpWindow</name>
    <message>
        <source>&amp;Содержание</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;Назад</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Вперед</source>
        <translation>&amp;Вперед</translation>
    </message>
    <message>
        <source>Справка — %1</source>
        <translation>Справка — %1</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TZentrelForm</name>
    <message>
        <source>Файл с именем %1 уже существует!
Переписать его?</source>
        <translation>Файл с именем %1 уже существует!
Переписать его?</translation>
    </message>
    <message>
        <source>Сохранить настройки программы в реестре Windows?</source>
        <translation>Сохранить настройки программы в реестре Windows?</translation>
    </message>
    <message>
        <source>Сохранить настройки программы?</source>
        <translation>Сохранить настройки программы?</translation>
    </message>
    <message>
        <source>Невозможно прочитать файл %1</source>
        <translation>Невозможно прочитать файл %1</translation>
    </message>
    <message>
        <source>Файл %1 слишком велик: показано только его начало (%2 байт), и сохранить этот текст нельзя.</source>
        <translation>Файл %1 слишком велик: показано только его начало (%2 байт), и сохранить этот текст нельзя.</translation>
    </message>
    <message>
        <source>Значение настроек %1 не прочитано: %2</source>
        <translation>Значение настроек %1 не прочитано: %2</translation>
    </message>
    <message>
        <source>Построение модели…</source>
        <translation>Построение модели…</translation>
    </message>
    <message>
        <source>Модель превышает ограничения %1: %2.
Сохранить её?</source>
        <translation>Модель превышает ограничения %1: %2.
Сохранить её?</translation>
    </message>
    <message>
        <source>Невозможно сохранить файл!
На странице показано только начало файла.</source>
        <translation>Невозможно сохранить файл!
На странице показано только начало файла.</translation>
    </message>
    <message>
        <source>Невозможно сохранить файл!
%1</source>
        <translation>Невозможно сохранить файл!
%1</translation>
    </message>
    <message>
        <source>Невозможно сохранить файл!</source>
        <translation>Невозможно сохранить файл!</translation>
    </message>
    <message>
        <source>Запись файла…</source>
        <translation>Запись файла…</translation>
    </message>
    <message>
        <source>Выбрать файл модели антенны</source>
        <translation>Выбрать файл модели антенны</translation>
    </message>
    <message>
        <source>Файл моделей MMANA (*.maa)</source>
        <translation>Файл моделей MMANA (*.maa)</translation>
    </message>
    <message>
        <source>файл не записан</source>
        <translation>файл не записан</translation>
    </message>
    <message>
        <source>ошибка формата</source>
        <translation>ошибка формата</translation>
    </message>
    <message>
        <source>Невозможно сохранить настройки программы!
%1</source>
        <translation>Невозможно сохранить настройки программы!
%1</translation>
    </message>
</context>
</TS>
