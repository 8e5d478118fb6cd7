<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>HelpBook</name>
    <message>
        <source>шт.</source>
        <translation>count</translation>
    </message>
    <message>
        <source>λ или м</source>
        <translation>λ or m</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>не ограничено</source>
        <translation>unlimited</translation>
    </message>
    <message>
        <source>не ограничено, без знака «минус»</source>
        <translation>unlimited, without a minus sign</translation>
    </message>
    <message>
        <source>включено или выключено</source>
        <translation>on or off</translation>
    </message>
    <message>
        <source>включено</source>
        <translation>on</translation>
    </message>
    <message>
        <source>выключено</source>
        <translation>off</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>любой текст</source>
        <translation>any text</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Обозначение</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Единица</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Допустимые значения</source>
        <translation>Allowed values</translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Длины с единицей «λ или м» и их пределы указаны в длинах волн, как при включенной опции «Значения параметров в длинах волн». Если опцию выключить, значения и пределы этих полей пересчитываются в метры умножением на длину волны λ = 299,8 / f (f — рабочая частота в МГц).</source>
        <translation>Lengths with the unit “λ or m” and their limits are given in wavelengths, as with the “Values in wavelengths” option on. When the option is turned off, the values and limits of these fields are converted to meters by multiplying by the wavelength λ = 299.8 / f (f is the operating frequency in MHz).</translation>
    </message>
</context>
</TS>
