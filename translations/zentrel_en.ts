<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Analysis</name>
    <message>
        <source>Диапазон задаётся как ОТ:ДО:ТОЧЕК (МГц, МГц, число точек): %1</source>
        <translation>A band is given as FROM:TO:POINTS (MHz, MHz, number of points): %1</translation>
    </message>
    <message>
        <source>Диапазон должен начинаться выше нуля и не кончаться ниже начала: %1</source>
        <translation>A band must start above zero and not end below its start: %1</translation>
    </message>
    <message>
        <source>Число точек диапазона должно быть целым от 1 до %1: %2</source>
        <translation>The number of points of a band must be a whole number from 1 to %1: %2</translation>
    </message>
    <message>
        <source>Для нескольких точек диапазон должен иметь ширину: %1</source>
        <translation>A band of several points must have a width: %1</translation>
    </message>
    <message>
        <source>В выводе nec2c нет результатов расчёта</source>
        <translation>The output of nec2c holds no results</translation>
    </message>
    <message>
        <source>В модели нет проводов: рассчитывать нечего</source>
        <translation>The model has no wires: there is nothing to analyze</translation>
    </message>
    <message>
        <source>Рабочая частота должна быть больше нуля</source>
        <translation>The operating frequency must be above zero</translation>
    </message>
    <message>
        <source>В модели нет источника: без питания антенну рассчитать нельзя</source>
        <translation>The model has no source: an antenna without a feed cannot be analyzed</translation>
    </message>
    <message>
        <source>Провод %1 лежит на земле или под ней (с учётом высоты подвеса H = %2 м): такую модель над землёй рассчитать нельзя</source>
        <translation>Wire %1 lies on or below the ground (with the height H = %2 m): such a model cannot be analyzed over ground</translation>
    </message>
    <message>
        <source>Модель слишком велика для расчёта: %1 сегментов, предел — %2 (время расчёта растёт как куб числа сегментов)</source>
        <translation>The model is too large to analyze: %1 segments, the limit is %2 (the run time grows as the cube of the segment count)</translation>
    </message>
    <message>
        <source>идеальная земля, высота %1 м</source>
        <translation>perfect ground, height %1 m</translation>
    </message>
    <message>
        <source>реальная земля (ε = %1, σ = %2 См/м), высота %3 м</source>
        <translation>real ground (ε = %1, σ = %2 S/m), height %3 m</translation>
    </message>
    <message>
        <source>свободное пространство</source>
        <translation>free space</translation>
    </message>
    <message>
        <source>Не удалось запустить nec2c: %1</source>
        <translation>Could not start nec2c: %1</translation>
    </message>
    <message>
        <source>Не найдена программа расчёта nec2c: установите пакет Debian «nec2c» (sudo apt-get install nec2c)</source>
        <translation>The analysis program nec2c was not found: install the Debian package &quot;nec2c&quot; (sudo apt-get install nec2c)</translation>
    </message>
    <message>
        <source>Расчёт отменён</source>
        <translation>Analysis canceled</translation>
    </message>
    <message>
        <source>Не удалось создать временную папку для расчёта: %1</source>
        <translation>Could not create a temporary folder for the analysis: %1</translation>
    </message>
    <message>
        <source>Не удалось записать входной файл nec2c во временную папку</source>
        <translation>Could not write the input file of nec2c to the temporary folder</translation>
    </message>
    <message>
        <source>nec2c прерван сигналом %1</source>
        <translation>nec2c was stopped by signal %1</translation>
    </message>
    <message>
        <source>Ошибка nec2c</source>
        <translation>nec2c failed</translation>
    </message>
    <message>
        <source>Ошибка nec2c: %1</source>
        <translation>nec2c failed: %1</translation>
    </message>
</context>
<context>
    <name>CalculatorKeypad</name>
    <message>
        <source>К&amp;опировать</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Вс&amp;тавить</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Деление</source>
        <translation>Divide</translation>
    </message>
    <message>
        <source>Умножение</source>
        <translation>Multiply</translation>
    </message>
    <message>
        <source>Вычитание</source>
        <translation>Subtract</translation>
    </message>
    <message>
        <source>Сложение </source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Целая часть от деления</source>
        <translation>Integer quotient</translation>
    </message>
    <message>
        <source>Остаток от деления</source>
        <translation>Remainder of division</translation>
    </message>
    <message>
        <source>Округление до ближайшего целого</source>
        <translation>Round to the nearest integer</translation>
    </message>
    <message>
        <source>Удалить последний символ</source>
        <translation>Delete the last character</translation>
    </message>
    <message>
        <source>Сбросить последний результат</source>
        <translation>Clear the last entry</translation>
    </message>
    <message>
        <source>Сбросить все результаты</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Обратная функция</source>
        <translation>Inverse function</translation>
    </message>
    <message>
        <source>Гиперболическая функция</source>
        <translation>Hyperbolic function</translation>
    </message>
    <message>
        <source>Радианы</source>
        <translation>Radians</translation>
    </message>
    <message>
        <source>Градусы</source>
        <translation>Degrees</translation>
    </message>
    <message>
        <source>X в степени Y</source>
        <translation>X to the power of Y</translation>
    </message>
    <message>
        <source>Научный формат числа</source>
        <translation>Scientific notation</translation>
    </message>
    <message>
        <source>Факториал числа</source>
        <translation>Factorial</translation>
    </message>
    <message>
        <source>Натуральный логарифм</source>
        <translation>Natural logarithm</translation>
    </message>
    <message>
        <source>Десятичный логарифм</source>
        <translation>Common logarithm</translation>
    </message>
    <message>
        <source>Число Пи</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Переключение вида: обычный / инженерный</source>
        <translation>Switch view: standard / scientific</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Расчёт NEC-2 (nec2c): %1, рабочая частота %2 МГц</source>
        <translation>NEC-2 analysis (nec2c): %1, operating frequency %2 MHz</translation>
    </message>
    <message>
        <source>Сегментов: %1</source>
        <translation>Segments: %1</translation>
    </message>
    <message>
        <source>Земля: %1</source>
        <translation>Ground: %1</translation>
    </message>
    <message>
        <source>Опорное сопротивление: %1 Ом</source>
        <translation>Reference impedance: %1 Ohm</translation>
    </message>
    <message>
        <source>Частота, МГц</source>
        <translation>Freq, MHz</translation>
    </message>
    <message>
        <source>Источник</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>R, Ом</source>
        <translation>R, Ohm</translation>
    </message>
    <message>
        <source>X, Ом</source>
        <translation>X, Ohm</translation>
    </message>
    <message>
        <source>КСВ</source>
        <translation>SWR</translation>
    </message>
    <message>
        <source>На частоте %1 МГц:</source>
        <translation>At %1 MHz:</translation>
    </message>
    <message>
        <source>Усиление: %1 дБи (θ = %2°, φ = %3°)</source>
        <translation>Gain: %1 dBi (θ = %2°, φ = %3°)</translation>
    </message>
    <message>
        <source>Отношение вперёд/назад: %1 дБ</source>
        <translation>Front-to-back ratio: %1 dB</translation>
    </message>
    <message>
        <source>КПД: %1 %</source>
        <translation>Efficiency: %1 %</translation>
    </message>
    <message>
        <source>Это результаты NEC-2; они немного отличаются от собственного метода MMANA, сильнее всего вблизи земли.</source>
        <translation>These are NEC-2 results; they differ slightly from MMANA&apos;s own method, most of all near the ground.</translation>
    </message>
    <message>
        <source>После %1 ожидается значение</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>Неизвестный аргумент: %1</source>
        <translation>Unknown argument: %1</translation>
    </message>
    <message>
        <source>После --locale нужно имя локали</source>
        <translation>--locale needs a locale name</translation>
    </message>
    <message>
        <source>Неизвестная локаль: %1</source>
        <translation>Unknown locale: %1</translation>
    </message>
    <message>
        <source>Неизвестная клавиша калькулятора: %1</source>
        <translation>Unknown calculator key: %1</translation>
    </message>
    <message>
        <source>Использование:</source>
        <translation>Usage:</translation>
    </message>
    <message>
        <source>Язык сообщений: --lang ru|en перед командой или после неё (по умолчанию язык системы)</source>
        <translation>Language of the messages: --lang ru|en before or after the command (the system&apos;s language by default)</translation>
    </message>
    <message>
        <source>Число процессов --jobs должно быть целым от 1 до 64: %1</source>
        <translation>The number of processes of --jobs must be a whole number from 1 to 64: %1</translation>
    </message>
    <message>
        <source>Неизвестная команда: %1</source>
        <translation>Unknown command: %1</translation>
    </message>
    <message>
        <source>После --lang ожидается язык: ru или en</source>
        <translation>--lang needs a language: ru or en</translation>
    </message>
    <message>
        <source>Неизвестный язык: %1 (ru или en)</source>
        <translation>Unknown language: %1 (ru or en)</translation>
    </message>
    <message>
        <source>Невозможно записать в стандартный вывод</source>
        <translation>Cannot write to standard output</translation>
    </message>
    <message>
        <source>Невозможно сохранить файл! %1</source>
        <translation>Cannot save the file! %1</translation>
    </message>
    <message>
        <source>Невозможно записать модель в стандартный вывод</source>
        <translation>Cannot write the model to standard output</translation>
    </message>
    <message>
        <source>Файл модели задан дважды: %1 и %2</source>
        <translation>The model file is given twice: %1 and %2</translation>
    </message>
    <message>
        <source>Пустое имя файла</source>
        <translation>Empty file name</translation>
    </message>
    <message>
        <source>Неизвестный формат: %1 (maa или nec)</source>
        <translation>Unknown format: %1 (maa or nec)</translation>
    </message>
    <message>
        <source>Запись прервана, файл не изменён</source>
        <translation>Writing interrupted, the file is unchanged</translation>
    </message>
    <message>
        <source>Запись прервана</source>
        <translation>Writing interrupted</translation>
    </message>
    <message>
        <source>Значение %1 не прочитано: %2</source>
        <translation>The value %1 was not read: %2</translation>
    </message>
    <message>
        <source>Неизвестная страница: %1</source>
        <translation>Unknown page: %1</translation>
    </message>
    <message>
        <source>Неизвестный параметр: %1</source>
        <translation>Unknown parameter: %1</translation>
    </message>
    <message>
        <source>Ожидается NAME=VALUE: %1</source>
        <translation>Expected NAME=VALUE: %1</translation>
    </message>
    <message>
        <source>Модель не создана: файл настроек содержит неверные значения</source>
        <translation>No model was made: the settings file holds invalid values</translation>
    </message>
    <message>
        <source>Команда pages не принимает аргументов</source>
        <translation>The command pages takes no arguments</translation>
    </message>
    <message>
        <source>Использование: %1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>Невозможно прочитать файл настроек: %1</source>
        <translation>Cannot read the settings file: %1</translation>
    </message>
    <message>
        <source>Неверный формат файла настроек: %1</source>
        <translation>Invalid settings file format: %1</translation>
    </message>
    <message>
        <source>Параметр %1 не числовое поле, его нельзя менять по диапазону</source>
        <translation>The parameter %1 is not a number field; it cannot be varied over a range</translation>
    </message>
    <message>
        <source>Параметр %1 указан в --vary дважды</source>
        <translation>The parameter %1 is given to --vary twice</translation>
    </message>
    <message>
        <source>Параметр -o указан дважды</source>
        <translation>The option -o is given twice</translation>
    </message>
    <message>
        <source>--band задаёт полосу расчёта и требует --analyse</source>
        <translation>--band sets the band of the analysis and needs --analyse</translation>
    </message>
    <message>
        <source>Не задан ни один --vary</source>
        <translation>No --vary is given</translation>
    </message>
    <message>
        <source>Не задан шаблон имён файлов -o</source>
        <translation>No file name pattern -o is given</translation>
    </message>
    <message>
        <source>Слишком много точек: больше %1</source>
        <translation>Too many points: more than %1</translation>
    </message>
    <message>
        <source>{n} допускается только в имени файла, не в папке: %1</source>
        <translation>{n} is allowed only in the file name, not in the folder: %1</translation>
    </message>
    <message>
        <source>В шаблоне %1 нет {n}, а точек %2</source>
        <translation>The pattern %1 has no {n}, but there are %2 points</translation>
    </message>
    <message>
        <source>Шаблон не называет файл: %1</source>
        <translation>The pattern names no file: %1</translation>
    </message>
    <message>
        <source>Невозможно создать папку %1: %2</source>
        <translation>Cannot create the folder %1: %2</translation>
    </message>
    <message>
        <source>Невозможно сохранить файл! %1: %2</source>
        <translation>Cannot save the file! %1: %2</translation>
    </message>
    <message>
        <source>Точка %1: %2</source>
        <translation>Point %1: %2</translation>
    </message>
    <message>
        <source>Прервано</source>
        <translation>Interrupted</translation>
    </message>
    <message>
        <source>Точек: %1 (с ошибками), список: %2</source>
        <translation>Points: %1 (with errors), list: %2</translation>
    </message>
    <message>
        <source>Точек: %1, список: %2</source>
        <translation>Points: %1, list: %2</translation>
    </message>
</context>
<context>
    <name>ModelFile</name>
    <message>
        <source>Неверное значение параметра %1: &quot;%2&quot; (%3)</source>
        <translation>Invalid value of the parameter %1: &quot;%2&quot; (%3)</translation>
    </message>
    <message>
        <source>ожидается число</source>
        <translation>a number is expected</translation>
    </message>
    <message>
        <source>ожидается целое число</source>
        <translation>a whole number is expected</translation>
    </message>
    <message>
        <source>ожидается 0 или 1</source>
        <translation>0 or 1 is expected</translation>
    </message>
    <message>
        <source>ожидается номер пункта от 0 до %1</source>
        <translation>an item number from 0 to %1 is expected</translation>
    </message>
    <message>
        <source>текст должен быть одной строкой</source>
        <translation>the text must be a single line</translation>
    </message>
    <message>
        <source>неизвестный вид параметра</source>
        <translation>unknown kind of parameter</translation>
    </message>
    <message>
        <source>Неизвестный параметр: %1</source>
        <translation>Unknown parameter: %1</translation>
    </message>
    <message>
        <source>более чем %1</source>
        <translation>more than %1</translation>
    </message>
    <message>
        <source>Неизвестная страница: %1</source>
        <translation>Unknown page: %1</translation>
    </message>
    <message>
        <source>Рабочая частота должна быть больше нуля: иначе длина волны не определена</source>
        <translation>The operating frequency must be above zero: otherwise the wavelength is undefined</translation>
    </message>
    <message>
        <source>Модель из %1 проводов слишком велика: допускается не более %2 проводов</source>
        <translation>A model of %1 wires is too large: at most %2 wires are allowed</translation>
    </message>
    <message>
        <source>Значения параметров дают модель с нечисловыми координатами; проверьте частоту и размеры</source>
        <translation>The parameter values give a model with non-numeric coordinates; check the frequency and the dimensions</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>файл только для чтения</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>this is not a regular file</translation>
    </message>
    <message>
        <source>В названии модели есть символы, которых нет в кодировке windows-1251; в файле они будут записаны как &quot;?&quot;: %1</source>
        <translation>The model name has characters that windows-1251 cannot encode; the file will have &quot;?&quot; in their place: %1</translation>
    </message>
    <message>
        <source>Не задано имя файла модели: укажите имя перед расширением .maa</source>
        <translation>No model file name: give a name before the extension .maa</translation>
    </message>
    <message>
        <source>Модель успешно создана!
Файл: %1</source>
        <translation>The model was created!
File: %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Значение настроек не прочитано:</source>
        <translation>A settings value was not read:</translation>
    </message>
    <message>
        <source>Значения настроек не прочитаны (%1):</source>
        <translation>Settings values were not read (%1):</translation>
    </message>
    <message>
        <source>… и ещё %1</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>неверный тип значения (ожидается %1)</source>
        <translation>wrong type of value (expected: %1)</translation>
    </message>
    <message>
        <source>значение повреждено и не может быть прочитано</source>
        <translation>the value is damaged and cannot be read</translation>
    </message>
    <message>
        <source>текст с запятой должен быть в кавычках: %1</source>
        <translation>a text with a comma must be in quotes: %1</translation>
    </message>
    <message>
        <source>строка</source>
        <translation>a string</translation>
    </message>
    <message>
        <source>8 байт числа с плавающей точкой</source>
        <translation>an 8-byte floating-point number</translation>
    </message>
    <message>
        <source>значение не является числом</source>
        <translation>the value is not a number</translation>
    </message>
    <message>
        <source>целое</source>
        <translation>an integer</translation>
    </message>
</context>
<context>
    <name>Sweep</name>
    <message>
        <source>Ожидается NAME=FROM:TO:POINTS: %1</source>
        <translation>Expected NAME=FROM:TO:POINTS: %1</translation>
    </message>
    <message>
        <source>Число точек должно быть от 1 до %1: %2</source>
        <translation>The number of points must be from 1 to %1: %2</translation>
    </message>
    <message>
        <source>Ожидается K/M, 1 ≤ K ≤ M: %1</source>
        <translation>Expected K/M, 1 ≤ K ≤ M: %1</translation>
    </message>
    <message>
        <source>Не числовое поле: %1</source>
        <translation>Not a number field: %1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Переводы Qt не найдены: кнопки и диалоги Qt останутся на английском</source>
        <translation>Qt&apos;s translations not found: Qt&apos;s buttons and dialogs stay in English</translation>
    </message>
    <message>
        <source>Неизвестный язык «%1»: --lang принимает ru или en.</source>
        <translation>Unknown language &quot;%1&quot;: --lang takes ru or en.</translation>
    </message>
    <message>
        <source>Невозможно создать идентификатор приложения!</source>
        <translation>Cannot create the application identifier!</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TAboutForm</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Версия:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Все права защищены.</source>
        <translation>All rights reserved.</translation>
    </message>
    <message>
        <source>Техническая поддержка:</source>
        <translation>Technical support:</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TAnalysisPanel</name>
    <message>
        <source>Усиление, дБи</source>
        <translation>Gain, dBi</translation>
    </message>
    <message>
        <source>КСВ</source>
        <translation>SWR</translation>
    </message>
    <message>
        <source>R, Ом</source>
        <translation>R, Ω</translation>
    </message>
    <message>
        <source>X, Ом</source>
        <translation>X, Ω</translation>
    </message>
    <message>
        <source>Отношение вперёд/назад, дБ</source>
        <translation>Front-to-back ratio, dB</translation>
    </message>
    <message>
        <source>Рассчитать</source>
        <translation>Analyze</translation>
    </message>
    <message>
        <source>Рассчитать модель программой nec2c (NEC-2) в полосе частот</source>
        <translation>Analyze the model with nec2c (NEC-2) over the band</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Сохранить NEC-2…</source>
        <translation>Save NEC-2…</translation>
    </message>
    <message>
        <source>Сохранить модель как входной файл NEC-2 для nec2c и xnec2c</source>
        <translation>Save the model as a NEC-2 input file for nec2c and xnec2c</translation>
    </message>
    <message>
        <source>Результаты</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Диаграммы</source>
        <translation>Patterns</translation>
    </message>
    <message>
        <source>КСВ в полосе</source>
        <translation>SWR over the band</translation>
    </message>
    <message>
        <source>Зависимость от параметра</source>
        <translation>Parameter sweep</translation>
    </message>
    <message>
        <source>Расчёт NEC-2</source>
        <translation>NEC-2 analysis</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Сохранить рисунок</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Файл %1 уже существует. Заменить его?</source>
        <translation>The file %1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>Файл NEC-2 (*.nec)</source>
        <translation>NEC-2 file (*.nec)</translation>
    </message>
    <message>
        <source>Нажмите «Рассчитать», чтобы рассчитать модель программой nec2c.</source>
        <translation>Press &quot;Analyze&quot; to analyze the model with nec2c.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Результаты NEC-2 (nec2c)&lt;/b&gt;</source>
        <translation>&lt;b&gt;NEC-2 results (nec2c)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Модель рассчитана методом NEC-2 (программа nec2c), а не собственным методом MMANA: результаты немного отличаются от MMANA, сильнее всего у земли.</source>
        <translation>The model is analyzed with NEC-2 (the nec2c program), not with MMANA&apos;s own method: the results differ a little from MMANA&apos;s, most near the ground.</translation>
    </message>
    <message>
        <source>Полоса, МГц: от</source>
        <translation>Band, MHz: from</translation>
    </message>
    <message>
        <source>до</source>
        <translation>to</translation>
    </message>
    <message>
        <source>точек</source>
        <translation>points</translation>
    </message>
    <message>
        <source>Полоса ±5 % от рабочей частоты, 21 точка</source>
        <translation>Band ±5 % around the working frequency, 21 points</translation>
    </message>
    <message>
        <source>Сохранить рисунок…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Сохранить график в файл PNG</source>
        <translation>Save the chart to a PNG file</translation>
    </message>
    <message>
        <source>Горизонтальная диаграмма, дБи</source>
        <translation>Horizontal pattern, dBi</translation>
    </message>
    <message>
        <source>Вертикальная диаграмма, дБи</source>
        <translation>Vertical pattern, dBi</translation>
    </message>
    <message>
        <source>КСВ, R и X в полосе частот</source>
        <translation>SWR, R and X over the band</translation>
    </message>
    <message>
        <source>Частота, МГц</source>
        <translation>Frequency, MHz</translation>
    </message>
    <message>
        <source>R, X, Ом</source>
        <translation>R, X, Ω</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>от</source>
        <translation>from</translation>
    </message>
    <message>
        <source>Значения</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Построить</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>Рассчитать модель для каждого значения параметра и построить график</source>
        <translation>Analyze the model at each value of the parameter and plot the figure</translation>
    </message>
    <message>
        <source>Щелчок по точке графика ставит её значение в поле страницы.</source>
        <translation>A click on a point of the chart puts its value into the page&apos;s field.</translation>
    </message>
    <message>
        <source>Зависимость от параметра (NEC-2)</source>
        <translation>Parameter sweep (NEC-2)</translation>
    </message>
    <message>
        <source>Отмена…</source>
        <translation>Cancelling…</translation>
    </message>
    <message>
        <source>Сегментов в модели: %1. Время расчёта растёт с кубом их числа, и расчёт займёт много времени (точек графика: %2). Рассчитать?</source>
        <translation>Segments in the model: %1. The analysis time grows with the cube of their number, and the analysis will take a long time (points of the chart: %2). Analyze?</translation>
    </message>
    <message>
        <source>Расчёт не начат (сегментов в модели: %1).</source>
        <translation>Analysis not started (segments in the model: %1).</translation>
    </message>
    <message>
        <source>Нет модели для расчёта.</source>
        <translation>No model to analyze.</translation>
    </message>
    <message>
        <source>Начало полосы выше её конца.</source>
        <translation>The start of the band is above its end.</translation>
    </message>
    <message>
        <source>Сегментов в модели: %1. Время расчёта растёт с кубом их числа, и расчёт займёт много времени (частот: %2). Рассчитать?</source>
        <translation>Segments in the model: %1. The analysis time grows with the cube of their number, and the analysis will take a long time (frequencies: %2). Analyze?</translation>
    </message>
    <message>
        <source>Расчёт… (сегментов: %1, частот: %2)</source>
        <translation>Analyzing… (segments: %1, frequencies: %2)</translation>
    </message>
    <message>
        <source>Расчёт отменён; результатов нет.</source>
        <translation>Analysis cancelled; no results.</translation>
    </message>
    <message>
        <source>Частота %1 МГц; сегментов: %2; %3</source>
        <translation>Frequency %1 MHz; segments: %2; %3</translation>
    </message>
    <message>
        <source>Источник %1: Z = %2 Ом, КСВ %3 (к %4 Ом)</source>
        <translation>Source %1: Z = %2 Ω, SWR %3 (to %4 Ω)</translation>
    </message>
    <message>
        <source>Максимальное усиление: %1 дБи (θ = %2°, φ = %3°; θ от зенита, φ от оси X)</source>
        <translation>Maximum gain: %1 dBi (θ = %2°, φ = %3°; θ from the zenith, φ from the X axis)</translation>
    </message>
    <message>
        <source>Отношение вперёд/назад: %1 дБ</source>
        <translation>Front-to-back ratio: %1 dB</translation>
    </message>
    <message>
        <source>КПД: %1 %</source>
        <translation>Efficiency: %1 %</translation>
    </message>
    <message>
        <source>Горизонтальная (θ = %1°), дБи</source>
        <translation>Horizontal (θ = %1°), dBi</translation>
    </message>
    <message>
        <source>Вертикальная (φ = %1°), дБи</source>
        <translation>Vertical (φ = %1°), dBi</translation>
    </message>
    <message>
        <source>КСВ, R и X в полосе частот (источник %1)</source>
        <translation>SWR, R and X over the band (source %1)</translation>
    </message>
    <message>
        <source>Готово: результаты NEC-2 рассчитаны.</source>
        <translation>Done: NEC-2 results computed.</translation>
    </message>
    <message>
        <source>Модель изменилась: показаны результаты прежней модели. Нажмите «Рассчитать».</source>
        <translation>The model has changed: the results shown are those of the earlier model. Press &quot;Analyze&quot;.</translation>
    </message>
    <message>
        <source>Прежняя модель — %1</source>
        <translation>Earlier model — %1</translation>
    </message>
    <message>
        <source>Прежняя модель (результаты устарели):
%1</source>
        <translation>Earlier model (results out of date):
%1</translation>
    </message>
    <message>
        <source>Выберите параметр.</source>
        <translation>Choose a parameter.</translation>
    </message>
    <message>
        <source>Начало и конец диапазона совпадают.</source>
        <translation>The start and the end of the range are the same.</translation>
    </message>
    <message>
        <source>Нет значений страницы.</source>
        <translation>No values of the page.</translation>
    </message>
    <message>
        <source>%1 от параметра «%2» (NEC-2)</source>
        <translation>%1 against &quot;%2&quot; (NEC-2)</translation>
    </message>
    <message>
        <source>Расчёт… (точек: %1)</source>
        <translation>Analyzing… (points: %1)</translation>
    </message>
    <message>
        <source>Расчёт отменён (рассчитано точек: %1 из %2).</source>
        <translation>Analysis cancelled (points analyzed: %1 of %2).</translation>
    </message>
    <message>
        <source>Готово (точек: %1).</source>
        <translation>Done (points: %1).</translation>
    </message>
    <message>
        <source>Не рассчитано точек: %1 из %2. %3</source>
        <translation>Points not analyzed: %1 of %2. %3</translation>
    </message>
    <message>
        <source>Сохранить модель как NEC-2</source>
        <translation>Save the model as NEC-2</translation>
    </message>
    <message>
        <source>Невозможно сохранить файл! %1</source>
        <translation>Cannot save the file! %1</translation>
    </message>
    <message>
        <source>Невозможно сохранить рисунок %1</source>
        <translation>Cannot save the picture %1</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TCalculatorForm</name>
    <message>
        <source>Введите число</source>
        <translation>Enter a number</translation>
    </message>
    <message>
        <source>В&amp;вод</source>
        <translation>&amp;Enter</translation>
    </message>
    <message>
        <source>О&amp;тмена</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TLanguageBox</name>
    <message>
        <source>Язык программы; новый язык действует со следующего запуска</source>
        <translation>The program&apos;s language; a new language takes effect at the next start</translation>
    </message>
    <message>
        <source>Невозможно сохранить выбор языка в файле %1.</source>
        <translation>Cannot save the choice of language in the file %1.</translation>
    </message>
    <message>
        <source>Новый язык будет включён при следующем запуске программы.</source>
        <translation>The new language takes effect the next time the program starts.</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TModelTextView</name>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Выделить всё</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Найти:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Текст для поиска</source>
        <translation>Text to find</translation>
    </message>
    <message>
        <source>Далее</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Найти далее (F3)</source>
        <translation>Find next (F3)</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Найти назад (Shift+F3)</source>
        <translation>Find previous (Shift+F3)</translation>
    </message>
    <message>
        <source>Учитывать регистр</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>Закрыть (Esc)</source>
        <translation>Close (Esc)</translation>
    </message>
    <message>
        <source>Не найдено</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>Поиск продолжен с начала</source>
        <translation>Search continued from the top</translation>
    </message>
    <message>
        <source>Поиск продолжен с конца</source>
        <translation>Search continued from the bottom</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TZentrelForm</name>
    <message>
        <source>Выберите страницу антенны: рассчитывается модель активной страницы</source>
        <translation>Choose an antenna page: the active page&apos;s model is analyzed</translation>
    </message>
    <message>
        <source>Файл %1 уже существует. Заменить?</source>
        <translation>The file %1 already exists. Replace it?</translation>
    </message>
</context>
</TS>
