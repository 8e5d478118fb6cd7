<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>HelpBook</name>
    <message>
        <source>шт.</source>
        <translation>шт.</translation>
    </message>
    <message>
        <source>λ или м</source>
        <translation>λ или м</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>от %1 до %2</translation>
    </message>
    <message>
        <source>не ограничено</source>
        <translation>не ограничено</translation>
    </message>
    <message>
        <source>не ограничено, без знака «минус»</source>
        <translation>не ограничено, без знака «минус»</translation>
    </message>
    <message>
        <source>включено или выключено</source>
        <translation>включено или выключено</translation>
    </message>
    <message>
        <source>включено</source>
        <translation>включено</translation>
    </message>
    <message>
        <source>выключено</source>
        <translation>выключено</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>любой текст</source>
        <translation>любой текст</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Обозначение</source>
        <translation>Обозначение</translation>
    </message>
    <message>
        <source>Единица</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Допустимые значения</source>
        <translation>Допустимые значения</translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Длины с единицей «λ или м» и их пределы указаны в длинах волн, как при включенной опции «Значения параметров в длинах волн». Если опцию выключить, значения и пределы этих полей пересчитываются в метры умножением на длину волны λ = 299,8 / f (f — рабочая частота в МГц).</source>
        <translation>Длины с единицей «λ или м» и их пределы указаны в длинах волн, как при включенной опции «Значения параметров в длинах волн». Если опцию выключить, значения и пределы этих полей пересчитываются в метры умножением на длину волны λ = 299,8 / f (f — рабочая частота в МГц).</translation>
    </message>
</context>
</TS>
