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
    <message>
        <source>идеальная земля</source>
        <translation>perfect ground</translation>
    </message>
    <message>
        <source>плохая земля (εr = %1, σ = %2 См/м)</source>
        <translation>poor ground (εr = %1, σ = %2 S/m)</translation>
    </message>
    <message>
        <source>средняя земля (εr = %1, σ = %2 См/м)</source>
        <translation>average ground (εr = %1, σ = %2 S/m)</translation>
    </message>
    <message>
        <source>хорошая земля (εr = %1, σ = %2 См/м)</source>
        <translation>good ground (εr = %1, σ = %2 S/m)</translation>
    </message>
    <message>
        <source>морская вода (εr = %1, σ = %2 См/м)</source>
        <translation>sea water (εr = %1, σ = %2 S/m)</translation>
    </message>
    <message>
        <source>пресная вода (εr = %1, σ = %2 См/м)</source>
        <translation>fresh water (εr = %1, σ = %2 S/m)</translation>
    </message>
    <message>
        <source>Неизвестная земля «%1»; можно указать: %2</source>
        <translation>Unknown ground &quot;%1&quot;; the choices are: %2</translation>
    </message>
    <message>
        <source>Высота над землёй должна быть числом метров не меньше нуля: %1</source>
        <translation>The height above the ground must be a number of metres, zero or more: %1</translation>
    </message>
    <message>
        <source>В модели есть координата, которая не является числом: поднять её нельзя</source>
        <translation>The model has a coordinate that is not a number: it cannot be raised</translation>
    </message>
    <message>
        <source>В модели нет проводов: поднимать нечего</source>
        <translation>The model has no wires: there is nothing to raise</translation>
    </message>
    <message>
        <source>лепесток не спадает на 3 дБ ни к горизонту, ни вверх: ширина не меньше этой</source>
        <translation>the lobe does not fall by 3 dB either towards the horizon or upwards: the width is at least this</translation>
    </message>
    <message>
        <source>лепесток доходит до горизонта, не спадая на 3 дБ: ширина не меньше этой</source>
        <translation>the lobe reaches the horizon without falling by 3 dB: the width is at least this</translation>
    </message>
    <message>
        <source>лепесток доходит до верха среза, не спадая на 3 дБ: ширина не меньше этой</source>
        <translation>the lobe reaches the top of the cut without falling by 3 dB: the width is at least this</translation>
    </message>
    <message>
        <source>Углы места задаются числами градусов через запятую (например, 5,10,15): «%1» не число</source>
        <translation>Elevations are given as degrees separated by commas (for example 5,10,15): &quot;%1&quot; is not a number</translation>
    </message>
    <message>
        <source>Угол места должен быть от 0 до 90°: %1</source>
        <translation>An elevation must be from 0 to 90°: %1</translation>
    </message>
    <message>
        <source>В выводе nec2c нет полного списка токов источников (источников: %1, списков: %2): взаимные сопротивления прочесть нельзя</source>
        <translation>The output of nec2c lacks a complete listing of the source currents (sources: %1, listings: %2): the mutual impedances cannot be read</translation>
    </message>
    <message>
        <source>Матрица проводимостей источников на частоте %1 МГц вырождена или не читается: взаимные сопротивления найти нельзя</source>
        <translation>The admittance matrix of the sources at %1 MHz is singular or unreadable: the mutual impedances cannot be found</translation>
    </message>
    <message>
        <source>В модели нет источника: файлу Touchstone нечего описывать</source>
        <translation>The model has no source: a Touchstone file would have nothing to describe</translation>
    </message>
    <message>
        <source>Источников в модели: %1, поэтому файл Touchstone должен иметь расширение %2: %3</source>
        <translation>The model has %1 source(s), so the Touchstone file must have the extension %2: %3</translation>
    </message>
    <message>
        <source>Сопротивление антенны R = %1 Ом, X = %2 Ом согласовать нельзя: активная часть должна быть больше нуля</source>
        <translation>The antenna impedance R = %1 Ohm, X = %2 Ohm cannot be matched: the resistance must be above zero</translation>
    </message>
    <message>
        <source>Волновое сопротивление фидера должно быть больше нуля: %1 Ом</source>
        <translation>The characteristic impedance of the feeder must be above zero: %1 Ohm</translation>
    </message>
    <message>
        <source>Частота согласования должна быть больше нуля: %1 МГц</source>
        <translation>The matching frequency must be above zero: %1 MHz</translation>
    </message>
    <message>
        <source>Частоты диапазона не должны превышать %1 МГц: %2</source>
        <translation>The frequencies of a band must not exceed %1 MHz: %2</translation>
    </message>
    <message>
        <source>Баланс мощности нарушен: AGT = %1 (норма %2–%3), модель нарушает правила NEC-2, и её цифрам доверять нельзя</source>
        <translation>The power balance fails: AGT = %1 (sound is %2–%3); the model breaks the rules of NEC-2 and its figures cannot be trusted</translation>
    </message>
    <message>
        <source>Провод %1 задан не числами: рассчитать его нельзя</source>
        <translation>Wire %1 is not given by numbers: it cannot be analysed</translation>
    </message>
    <message>
        <source>Радиус провода %1 должен быть больше нуля</source>
        <translation>The radius of wire %1 must be greater than zero</translation>
    </message>
    <message>
        <source>Провод %1 длиной %2 м короче двух своих радиусов (радиус %3 мм): NEC-2 не может сделать из него даже одного сегмента. Удлините провод до %4 м или уменьшите радиус до %5 мм</source>
        <translation>Wire %1, %2 m long, is shorter than two of its radii (radius %3 mm): NEC-2 cannot make even one segment of it. Lengthen the wire to %4 m or reduce the radius to %5 mm</translation>
    </message>
    <message>
        <source>Провод %1 слишком толст для длины волны %2 м: его радиус %3 мм больше двадцатой доли волны, а NEC-2 нужны сегменты не короче двух радиусов и не длиннее десятой доли волны. Уменьшите радиус до %4 мм или частоту</source>
        <translation>Wire %1 is too thick for the wavelength of %2 m: its radius of %3 mm is more than a twentieth of the wavelength, while NEC-2 needs segments no shorter than two radii and no longer than a tenth of the wavelength. Reduce the radius to %4 mm or the frequency</translation>
    </message>
    <message>
        <source>Провода %1 и %2 лежат друг на друге: NEC-2 не может рассчитать такие провода. Уберите один из них или разведите их</source>
        <translation>Wires %1 and %2 lie along each other: NEC-2 cannot analyse such wires. Remove one of them or move them apart</translation>
    </message>
    <message>
        <source>Провод %1 слишком короток между соединениями с другими проводами: отрезок %2 м короче двух его радиусов (радиус %3 мм), NEC-2 не может сделать из него сегмент. Разведите соединения или уменьшите радиус</source>
        <translation>Wire %1 is too short between its junctions with other wires: a stretch of %2 m is shorter than two of its radii (radius %3 mm), and NEC-2 cannot make a segment of it. Move the junctions apart or reduce the radius</translation>
    </message>
    <message>
        <source>Источник или нагрузка в середине провода %1 приходится на место его соединения с другим проводом: NEC-2 ставит их только в середину сегмента. Перенесите соединение дальше чем на %2 м от середины провода</source>
        <translation>The source or load at the centre of wire %1 falls on its junction with another wire: NEC-2 places them only at the middle of a segment. Move the junction more than %2 m away from the centre of the wire</translation>
    </message>
    <message>
        <source>Результат nec2c неполон (%1): расчёт не удался, цифр нет</source>
        <translation>The result of nec2c is incomplete (%1): the analysis failed, there are no figures</translation>
    </message>
    <message>
        <source>не все источники</source>
        <translation>not every source</translation>
    </message>
    <message>
        <source>не все частоты</source>
        <translation>not every frequency</translation>
    </message>
    <message>
        <source>nec2c не выдал результат целиком: расчёт не удался, цифр нет</source>
        <translation>nec2c did not give the whole result: the analysis failed, there are no figures</translation>
    </message>
    <message>
        <source>nec2c не выдал результат целиком: расчёт не удался, цифр нет. Последнее, что он вывел: %1</source>
        <translation>nec2c did not give the whole result: the analysis failed, there are no figures. The last it printed: %1</translation>
    </message>
    <message>
        <source>Невозможный результат на частоте %1 МГц: отрицательное входное сопротивление R = %2 Ом (источник %3). Модель нарушает правила NEC-2, её цифры не показываются</source>
        <translation>Impossible result at %1 MHz: a negative input resistance R = %2 Ohm (source %3). The model breaks the rules of NEC-2; its figures are not shown</translation>
    </message>
    <message>
        <source>Невозможный результат на частоте %1 МГц: КПД %2 % (он лежит между 0 и 100 %). Модель нарушает правила NEC-2, её цифры не показываются</source>
        <translation>Impossible result at %1 MHz: an efficiency of %2 % (it lies between 0 and 100 %). The model breaks the rules of NEC-2; its figures are not shown</translation>
    </message>
    <message>
        <source>Невозможный результат на частоте %1 МГц: ни в одном направлении нет излучения (усиление −999.99 дБи). Модель нарушает правила NEC-2, её цифры не показываются</source>
        <translation>Impossible result at %1 MHz: no radiation in any direction (gain −999.99 dBi). The model breaks the rules of NEC-2; its figures are not shown</translation>
    </message>
    <message>
        <source>nec2c перестал отвечать: расчёт прерван, цифр нет</source>
        <translation>nec2c stopped answering: the analysis was stopped, there are no figures</translation>
    </message>
    <message>
        <source>TMPDIR=%1 — это файл, а не папка</source>
        <translation>TMPDIR=%1 is a file, not a folder</translation>
    </message>
    <message>
        <source>папка в PATH задана относительно текущей папки</source>
        <translation>the PATH entry is relative to the current folder</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>this is not a regular file</translation>
    </message>
    <message>
        <source>нет права на выполнение</source>
        <translation>no permission to execute it</translation>
    </message>
    <message>
        <source>Найдена %1, но не запущена: %2</source>
        <translation>Found %1 but did not run it: %2</translation>
    </message>
    <message>
        <source>Высота над землёй задаётся только над землёй: укажите и --ground</source>
        <translation>A height above the ground needs a ground: give --ground as well</translation>
    </message>
    <message>
        <source>%1, нижняя точка модели на высоте %2 м</source>
        <translation>%1, the model&apos;s lowest point %2 m above it</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Деление на нуль запрещено</source>
        <translation>Division by zero is not allowed</translation>
    </message>
    <message>
        <source>Неверный аргумент функции</source>
        <translation>Invalid function argument</translation>
    </message>
    <message>
        <source>Слишком большое число</source>
        <translation>Number too large</translation>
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
    <message>
        <source>%1 МГц: %2</source>
        <translation>%1 MHz: %2</translation>
    </message>
    <message>
        <source>Баланс мощности (AGT) над реальной землёй не проверяется: часть мощности поглощает земля</source>
        <translation>Power balance (AGT) is not checked over real ground: the ground absorbs a part of the power</translation>
    </message>
    <message>
        <source>Внимание: %1</source>
        <translation>Warning: %1</translation>
    </message>
    <message>
        <source>«!» — баланс мощности на этой частоте нарушен: её цифрам доверять нельзя</source>
        <translation>&quot;!&quot;: the power balance fails at this frequency; its figures cannot be trusted</translation>
    </message>
    <message>
        <source>(вперёд/тыл — против сильнейшего направления тылового сектора %1° по азимуту и %2° по углу места)</source>
        <translation>(front-to-rear: against the strongest direction of the rear sector, %1° in azimuth and %2° in elevation)</translation>
    </message>
    <message>
        <source>--join пишется сразу после sweep и без других параметров: sweep --join DIR</source>
        <translation>--join comes right after sweep and with no other options: sweep --join DIR</translation>
    </message>
    <message>
        <source>Частей --shard больше, чем точек: %1 &gt; %2</source>
        <translation>More --shard shards than points: %1 &gt; %2</translation>
    </message>
    <message>
        <source>Имя файла точки %1 занято списком развёртки: %2</source>
        <translation>The file name of point %1 is kept for the sweep&apos;s manifest: %2</translation>
    </message>
    <message>
        <source>В папке %1 нет частей развёртки (sweep-K-of-M.json)</source>
        <translation>The folder %1 holds no sweep shards (sweep-K-of-M.json)</translation>
    </message>
    <message>
        <source>Нет частей из %1: %2</source>
        <translation>Shards of %1 missing: %2</translation>
    </message>
    <message>
        <source>Части из %1 от другой развёртки: %2</source>
        <translation>Shards of %1 from another sweep: %2</translation>
    </message>
    <message>
        <source>Части из %1 не завершены: %2</source>
        <translation>Shards of %1 not complete: %2</translation>
    </message>
    <message>
        <source>Части не покрывают всех точек развёртки</source>
        <translation>The shards do not cover every point of the sweep</translation>
    </message>
    <message>
        <source>Колода NEC-2 не записана: %1</source>
        <translation>No NEC-2 deck written: %1</translation>
    </message>
    <message>
        <source>Параметр %1 указан дважды</source>
        <translation>%1 is given twice</translation>
    </message>
    <message>
        <source>%1 ожидает целое число от 1 до %2, а не «%3»</source>
        <translation>%1 expects a whole number from 1 to %2, not “%3”</translation>
    </message>
    <message>
        <source>--z0 ожидает сопротивление больше нуля в омах, а не «%1»</source>
        <translation>--z0 expects a resistance above zero in ohms, not “%1”</translation>
    </message>
    <message>
        <source>Ожидается --vary NAME или NAME=FROM:TO, а не «%1»</source>
        <translation>Expected --vary NAME or NAME=FROM:TO, not “%1”</translation>
    </message>
    <message>
        <source>Диапазон %1 выходит за пределы поля: от %2 до %3</source>
        <translation>The range %1 goes beyond the field&apos;s limits: %2 to %3</translation>
    </message>
    <message>
        <source>Нужны --vary, --goal и -o</source>
        <translation>--vary, --goal and -o are required</translation>
    </message>
    <message>
        <source>Оптимизация: %1 из %2 расчётов, лучшая цель %3</source>
        <translation>Optimising: %1 of %2 analyses, best goal %3</translation>
    </message>
    <message>
        <source>Расчётов: %1, остановлено: %2</source>
        <translation>Analyses: %1, stopped: %2</translation>
    </message>
    <message>
        <source>Цель: %1, лучшая модель: %2</source>
        <translation>Goal: %1, best model: %2</translation>
    </message>
    <message>
        <source>Ни одна рассчитанная модель не годится: лучшей модели нет</source>
        <translation>No analysed model is sound: there is no best model</translation>
    </message>
    <message>
        <source>Значение %1 изменено: %2</source>
        <translation>Value %1 changed: %2</translation>
    </message>
    <message>
        <source>Развёртка записывает файлы, а не стандартный вывод: -o -</source>
        <translation>A sweep writes files, not standard output: -o -</translation>
    </message>
    <message>
        <source>Файл точки %1 не может быть записан: %2 — не обычный файл</source>
        <translation>The file of point %1 cannot be written: %2 is not a regular file</translation>
    </message>
    <message>
        <source>Угол излучения: %1° над горизонтом, %2 дБи; ширина по −3 дБ: %3°</source>
        <translation>Take-off angle: %1° above the horizon, %2 dBi; −3 dB beamwidth: %3°</translation>
    </message>
    <message>
        <source>Усиление под углом места %1°: %2 дБи</source>
        <translation>Gain at %1° elevation: %2 dBi</translation>
    </message>
    <message>
        <source>Усиление, дБи</source>
        <translation>Gain, dBi</translation>
    </message>
    <message>
        <source>В/Н, дБ</source>
        <translation>F/B, dB</translation>
    </message>
    <message>
        <source>В/Т, дБ</source>
        <translation>F/R, dB</translation>
    </message>
    <message>
        <source>КПД, %</source>
        <translation>Eff., %</translation>
    </message>
    <message>
        <source>Угол излучения, °</source>
        <translation>Take-off, °</translation>
    </message>
    <message>
        <source>Высота над землёй --height — число метров не меньше нуля, а не «%1»</source>
        <translation>The height above the ground, --height, is a number of metres not below zero, not “%1”</translation>
    </message>
    <message>
        <source>Волновое сопротивление --z0 — число омов больше нуля, а не «%1»</source>
        <translation>The reference impedance, --z0, is a number of ohms above zero, not “%1”</translation>
    </message>
    <message>
        <source>КСВ, вариант %1</source>
        <translation>SWR, option %1</translation>
    </message>
    <message>
        <source>КСВ, трансформатор</source>
        <translation>SWR, transformer</translation>
    </message>
    <message>
        <source>Наименьший КСВ в полосе</source>
        <translation>Lowest SWR over the band</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл для сравнения «%1»: %2</source>
        <translation>Could not read the file to compare with, “%1”: %2</translation>
    </message>
    <message>
        <source>Файл «%1» — не результат analyse --json: сравнивать не с чем</source>
        <translation>The file “%1” is no result of analyse --json: there is nothing to compare with</translation>
    </message>
    <message>
        <source>Сравнение с «%1» (его рабочая частота %2 МГц):</source>
        <translation>Compared with “%1” (its operating frequency %2 MHz):</translation>
    </message>
    <message>
        <source>%1: сейчас %2, было %3, разница %4</source>
        <translation>%1: now %2, before %3, difference %4</translation>
    </message>
    <message>
        <source>--ground, --height, --elevation, --touchstone и --z0 относятся к расчёту и требуют --analyse</source>
        <translation>--ground, --height, --elevation, --touchstone and --z0 belong to the analysis and need --analyse</translation>
    </message>
    <message>
        <source>--touchstone записывает полосу и требует --band</source>
        <translation>--touchstone writes the band and needs --band</translation>
    </message>
    <message>
        <source>Файлы точек %1 названы как файлы Touchstone, которые --touchstone пишет рядом с ними</source>
        <translation>The points&apos; files %1 are named like the Touchstone files that --touchstone writes beside them</translation>
    </message>
    <message>
        <source>--z0 задаёт опорное сопротивление файлов Touchstone и требует --touchstone</source>
        <translation>--z0 sets the reference impedance of the Touchstone files and needs --touchstone</translation>
    </message>
    <message>
        <source>Невозможно прочитать файл %1</source>
        <translation>Cannot read the file %1</translation>
    </message>
    <message>
        <source>--join объединяет сводки частей поиска: с ним нужны только страница, её значения (-s, --settings) и -o, без --vary, --goal, --shard и --log</source>
        <translation>--join joins the summaries of a search&apos;s shards: it takes only the page, its values (-s, --settings) and -o, without --vary, --goal, --shard and --log</translation>
    </message>
    <message>
        <source>Сводки относятся к странице %1, а не к %2</source>
        <translation>The summaries are of the page %1, not of %2</translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <source>R, Ом</source>
        <translation>R, Ω</translation>
    </message>
    <message>
        <source>X, Ом</source>
        <translation>X, Ω</translation>
    </message>
    <message>
        <source>КСВ</source>
        <translation>SWR</translation>
    </message>
    <message>
        <source>Усиление, дБи</source>
        <translation>Gain, dBi</translation>
    </message>
    <message>
        <source>Усиление: %1 дБи (θ = %2°, φ = %3°)</source>
        <translation>Gain: %1 dBi (θ = %2°, φ = %3°)</translation>
    </message>
    <message>
        <source>Максимальное усиление: %1 дБи (θ = %2°, φ = %3°; θ от зенита, φ от оси X)</source>
        <translation>Maximum gain: %1 dBi (θ = %2°, φ = %3°; θ from the zenith, φ from the X axis)</translation>
    </message>
    <message>
        <source>Отношение вперёд/назад, дБ</source>
        <translation>Front-to-back ratio, dB</translation>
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
        <source>Баланс мощности (AGT): %1</source>
        <translation>Power balance (AGT): %1</translation>
    </message>
    <message>
        <source>Отношение вперёд/тыл, дБ</source>
        <translation>Front-to-rear ratio, dB</translation>
    </message>
    <message>
        <source>Отношение вперёд/тыл: %1 дБ</source>
        <translation>Front-to-rear ratio: %1 dB</translation>
    </message>
    <message>
        <source>Проверка сходимости: вдвое больше сегментов (%1)</source>
        <translation>Convergence check: twice the segments (%1)</translation>
    </message>
    <message>
        <source>Z: %1 → %2 Ом (изменение %3 %)</source>
        <translation>Z: %1 → %2 Ohm (change %3 %)</translation>
    </message>
    <message>
        <source>Усиление: %1 → %2 дБи (изменение %3 дБ)</source>
        <translation>Gain: %1 → %2 dBi (change %3 dB)</translation>
    </message>
    <message>
        <source>AGT: %1 → %2</source>
        <translation>AGT: %1 → %2</translation>
    </message>
    <message>
        <source>Сходится: Z меняется не больше чем на 5 %, усиление — не больше чем на 0.3 дБ</source>
        <translation>Converged: Z changes by at most 5 %, the gain by at most 0.3 dB</translation>
    </message>
    <message>
        <source>Не сходится: Z меняется больше чем на 5 % или усиление больше чем на 0.3 дБ; модели нужно больше сегментов</source>
        <translation>Not converged: Z changes by more than 5 % or the gain by more than 0.3 dB; the model needs more segments</translation>
    </message>
</context>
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
<context>
    <name>Match</name>
    <message>
        <source>Вариант %1: последовательно у антенны %2; КСВ в полосе %3</source>
        <translation>Option %1: in series at the antenna %2; SWR over the band %3</translation>
    </message>
    <message>
        <source>Вариант %1: параллельно антенне %2, затем последовательно к фидеру %3; КСВ в полосе %4</source>
        <translation>Option %1: across the antenna %2, then in series to the feeder %3; SWR over the band %4</translation>
    </message>
    <message>
        <source>Вариант %1: последовательно у антенны %3, затем параллельно фидеру %2; КСВ в полосе %4</source>
        <translation>Option %1: in series at the antenna %3, then across the feeder %2; SWR over the band %4</translation>
    </message>
    <message>
        <source>Нет источника: согласовывать нечего</source>
        <translation>There is no source: nothing to match</translation>
    </message>
    <message>
        <source>катушка %1 нГн</source>
        <translation>inductor %1 nH</translation>
    </message>
    <message>
        <source>конденсатор %1 пФ</source>
        <translation>capacitor %1 pF</translation>
    </message>
    <message>
        <source>Согласование первого источника (Z = %1 Ом на %2 МГц) с фидером %3 Ом:</source>
        <translation>Matching the first source (Z = %1 Ohm at %2 MHz) to a %3 Ohm feeder:</translation>
    </message>
    <message>
        <source>Источник уже согласован: цепь не нужна</source>
        <translation>The source is matched already: no network is needed</translation>
    </message>
    <message>
        <source>Идеальный трансформатор: сопротивления %1 : 1, витки %2 : 1; КСВ без компенсации реактивности %3</source>
        <translation>Ideal transformer: impedances %1 : 1, turns %2 : 1; SWR with the reactance left %3</translation>
    </message>
    <message>
        <source>с компенсацией (последовательно у антенны %1) КСВ в полосе %2</source>
        <translation>with the reactance cancelled (in series at the antenna %1) SWR over the band %2</translation>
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
    <message>
        <source>текст не должен содержать управляющих символов</source>
        <translation>the text must not contain control characters</translation>
    </message>
</context>
<context>
    <name>ModelName</name>
    <message>
        <source>м</source>
        <translation>m</translation>
    </message>
    <message>
        <source>БС</source>
        <translation>TWR</translation>
    </message>
    <message>
        <source>БЕ</source>
        <translation>TWC</translation>
    </message>
    <message>
        <source>БИ</source>
        <translation>TWL</translation>
    </message>
    <message>
        <source>ВН</source>
        <translation>V</translation>
    </message>
    <message>
        <source>град.</source>
        <translation>deg</translation>
    </message>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Ом</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>МГц</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>пФ</source>
        <translation>pF</translation>
    </message>
    <message>
        <source>мГн</source>
        <translation>uH</translation>
    </message>
</context>
<context>
    <name>Optimise</name>
    <message>
        <source>КСВ в цели «%1» должен быть не меньше 1</source>
        <translation>The SWR in the goal “%1” must be at least 1</translation>
    </message>
    <message>
        <source>КПД в цели «%1» должен быть больше 0 и не больше 100 %</source>
        <translation>The efficiency in the goal “%1” must be above 0 and at most 100 %</translation>
    </message>
    <message>
        <source>Угол в цели «%1» должен быть больше 0° и меньше 90°</source>
        <translation>The angle in the goal “%1” must be above 0° and below 90°</translation>
    </message>
    <message>
        <source>Сопротивление в цели «%1» должно быть больше 0 Ом</source>
        <translation>The resistance in the goal “%1” must be above 0 Ω</translation>
    </message>
    <message>
        <source>Неизвестная цель «%1». Цели: swr&lt;=X, gain, gain&gt;=X, fb&gt;=X, fr&gt;=X, efficiency&gt;=X, takeoff=E, r=X, x=X, каждая с весом @W по желанию</source>
        <translation>Unknown goal “%1”. Goals: swr&lt;=X, gain, gain&gt;=X, fb&gt;=X, fr&gt;=X, efficiency&gt;=X, takeoff=E, r=X, x=X, each with an optional weight @W</translation>
    </message>
    <message>
        <source>Неверное число в цели «%1»</source>
        <translation>Bad number in the goal “%1”</translation>
    </message>
    <message>
        <source>Неверный вес в цели «%1»</source>
        <translation>Bad weight in the goal “%1”</translation>
    </message>
    <message>
        <source>Вес в цели «%1» должен быть больше 0</source>
        <translation>The weight in the goal “%1” must be above 0</translation>
    </message>
    <message>
        <source>Не задано ни одной цели</source>
        <translation>No goal given</translation>
    </message>
    <message>
        <source>Цели «%1» и «%2» нельзя задать вместе: оставьте одну из них</source>
        <translation>The goals “%1” and “%2” cannot be given together: keep one of them</translation>
    </message>
    <message>
        <source>Цель «%1» имеет смысл только над землёй: задайте землю</source>
        <translation>The goal “%1” makes sense only over ground: give a ground</translation>
    </message>
    <message>
        <source>КСВ</source>
        <translation>SWR</translation>
    </message>
    <message>
        <source>усиление</source>
        <translation>gain</translation>
    </message>
    <message>
        <source>F/B</source>
        <translation>F/B</translation>
    </message>
    <message>
        <source>F/R</source>
        <translation>F/R</translation>
    </message>
    <message>
        <source>КПД</source>
        <translation>efficiency</translation>
    </message>
    <message>
        <source>угол излучения</source>
        <translation>take-off angle</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Анализ не удался</source>
        <translation>The analysis failed</translation>
    </message>
    <message>
        <source>Анализ не дал величины «%1» для цели «%2»</source>
        <translation>The analysis gave no “%1” for the goal “%2”</translation>
    </message>
    <message>
        <source>AGT = %1, вне %2…%3: модели нельзя верить</source>
        <translation>AGT = %1, outside %2…%3: the model cannot be trusted</translation>
    </message>
    <message>
        <source>Число вычислений, запусков и потоков должно быть не меньше 1</source>
        <translation>The numbers of evaluations, starts and jobs must be at least 1</translation>
    </message>
    <message>
        <source>Часть %1/%2: нужно 1 ≤ K ≤ M</source>
        <translation>Shard %1/%2: 1 ≤ K ≤ M is needed</translation>
    </message>
    <message>
        <source>Частей (%1) больше, чем запусков поиска (%2): на лишних машинах нечего делать; увеличьте число запусков или вычислений</source>
        <translation>More shards (%1) than search starts (%2): the extra machines would have nothing to do; raise the starts or the evaluations</translation>
    </message>
    <message>
        <source>Не задано ни одной изменяемой величины</source>
        <translation>No field to vary given</translation>
    </message>
    <message>
        <source>Пустой диапазон величины %1: %2</source>
        <translation>Empty range of %1: %2</translation>
    </message>
    <message>
        <source>В диапазоне целой величины %1 меньше двух целых значений: %2</source>
        <translation>The range of the whole-number field %1 holds fewer than two whole values: %2</translation>
    </message>
    <message>
        <source>Величина %1 задана дважды</source>
        <translation>The field %1 is given twice</translation>
    </message>
    <message>
        <source>Сводки относятся к разным задачам: другая страница или другие цели</source>
        <translation>The summaries belong to different searches: another page or other goals</translation>
    </message>
    <message>
        <source>Сводки разбиты на разное число частей</source>
        <translation>The summaries come from different numbers of shards</translation>
    </message>
    <message>
        <source>Нет сводки части %1</source>
        <translation>No summary of shard %1</translation>
    </message>
    <message>
        <source>Часть %1 дана дважды</source>
        <translation>Shard %1 is given twice</translation>
    </message>
    <message>
        <source>Среди сводок есть часть вне 1…M</source>
        <translation>A summary has a shard outside 1…M</translation>
    </message>
    <message>
        <source>Нет сводок для объединения</source>
        <translation>No summaries to join</translation>
    </message>
    <message>
        <source>Это не сводка оптимизации (zentrel-cli optimise --json) или она повреждена</source>
        <translation>This is not an optimisation summary (zentrel-cli optimise --json), or it is damaged</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Горизонтальна&amp;я</source>
        <translation>H&amp;orizontal</translation>
    </message>
    <message>
        <source>В&amp;ертикальная</source>
        <translation>V&amp;ertical</translation>
    </message>
    <message>
        <source>О&amp;тсутствует</source>
        <translation>&amp;None</translation>
    </message>
    <message>
        <source>Апериодически&amp;й</source>
        <translation>&amp;Aperiodic</translation>
    </message>
    <message>
        <source>Па&amp;ссивный</source>
        <translation>&amp;Passive</translation>
    </message>
    <message>
        <source>А&amp;ктивный</source>
        <translation>Acti&amp;ve</translation>
    </message>
    <message>
        <source>Ориентация антенны относительно земли</source>
        <translation>Antenna orientation to the ground</translation>
    </message>
    <message>
        <source>Задайте способ расположения антенны относительно земли<byte value="xd"/>
и системы координат</source>
        <translation>Set how the antenna is placed relative to the ground<byte value="xd"/>
and the coordinate system</translation>
    </message>
    <message>
        <source>Длина &amp;плеча вибратора:</source>
        <translation>Dipole ar&amp;m length:</translation>
    </message>
    <message>
        <source>Введите значение длины плеча вибратора|L</source>
        <translation>Enter the length of a dipole arm|L</translation>
    </message>
    <message>
        <source>Количество &amp;вибраторов на одном этаже:</source>
        <translation>Dipo&amp;les per tier:</translation>
    </message>
    <message>
        <source>Введите количество вибраторов на одном этаже|N</source>
        <translation>Enter the number of dipoles in one tier|N</translation>
    </message>
    <message>
        <source>Расстояние между в&amp;ибраторами на одном этаже:</source>
        <translation>Gap between d&amp;ipoles in a tier:</translation>
    </message>
    <message>
        <source>Введите значение расстояния между краями соседних<byte value="xd"/>
диполей, расположенных на одном этаже|Dn</source>
        <translation>Enter the gap between the ends of adjacent<byte value="xd"/>
dipoles in one tier|Dn</translation>
    </message>
    <message>
        <source>&amp;Количество этажей:</source>
        <translation>Number of &amp;tiers:</translation>
    </message>
    <message>
        <source>Введите количество этажей в антенне|M</source>
        <translation>Enter the number of tiers in the antenna|M</translation>
    </message>
    <message>
        <source>Расстояние между &amp;этажами:</source>
        <translation>Tier &amp;spacing:</translation>
    </message>
    <message>
        <source>Введите значение расстояния между соседними этажами|Dm</source>
        <translation>Enter the spacing of adjacent tiers|Dm</translation>
    </message>
    <message>
        <source>Тип рефлектора</source>
        <translation>Reflector type</translation>
    </message>
    <message>
        <source>Выберите тип рефлектора|рефлектор</source>
        <translation>Choose the reflector type|reflector</translation>
    </message>
    <message>
        <source>&amp;Шаг сетки:</source>
        <translation>&amp;Grid step:</translation>
    </message>
    <message>
        <source>Введите значение шага сетки из проводов,<byte value="xd"/>
имитирующей апериодический рефлектор|h</source>
        <translation>Enter the step of the wire grid<byte value="xd"/>
that models the aperiodic reflector|h</translation>
    </message>
    <message>
        <source>Превы&amp;шение рефлектором размеров антенны:</source>
        <translation>Reflector over&amp;hang beyond the antenna:</translation>
    </message>
    <message>
        <source>Введите значение ширины части рефлектора,<byte value="xd"/>
выступающей за края антенны|dH</source>
        <translation>Enter how far the reflector<byte value="xd"/>
extends beyond the antenna edges|dH</translation>
    </message>
    <message>
        <source>Фаза излучателей (&amp;градусы):</source>
        <translation>Radiator phase (&amp;degrees):</translation>
    </message>
    <message>
        <source>Введите значение фазы излучателей активного рефлектора (в градусах)|dPhi</source>
        <translation>Enter the phase of the active reflector&apos;s radiators (in degrees)|dPhi</translation>
    </message>
    <message>
        <source>Рассто&amp;яние до рефлектора:</source>
        <translation>Reflector distan&amp;ce:</translation>
    </message>
    <message>
        <source>Введите значение расстояния от активного полотна до рефлектора|Dp</source>
        <translation>Enter the distance from the driven curtain to the reflector|Dp</translation>
    </message>
    <message>
        <source>Антенна С&amp;ГД</source>
        <translation>SG&amp;D curtain array</translation>
    </message>
    <message>
        <source>Число точек сетки аппроксимации &amp;эллипса:</source>
        <translation>Points approximating the &amp;ellipse:</translation>
    </message>
    <message>
        <source>Введите число точек, используемых для аппроксимации эллипса|N</source>
        <translation>Enter the number of points that approximate the ellipse|N</translation>
    </message>
    <message>
        <source>Зазор между &amp;полуромбами (мм):</source>
        <translation>Ga&amp;p between the half-rhombuses (mm):</translation>
    </message>
    <message>
        <source>Введите значение расстояния между полуромбами (в миллиметрах)|Delta</source>
        <translation>Enter the gap between the half-rhombuses (in millimeters)|Delta</translation>
    </message>
    <message>
        <source>Величина сопротивлени&amp;я нагрузки (Ом):</source>
        <translation>&amp;Load resistance (ohms):</translation>
    </message>
    <message>
        <source>Введите величину сопротивления нагрузки (в Омах)|R</source>
        <translation>Enter the load resistance (in ohms)|R</translation>
    </message>
    <message>
        <source>Радиус по &amp;оси X:</source>
        <translation>Radi&amp;us along the X axis:</translation>
    </message>
    <message>
        <source>Введите значение радиуса эллипса по оси Ox|Rx</source>
        <translation>Enter the radius of the ellipse along the X axis|Rx</translation>
    </message>
    <message>
        <source>Радиус по ос&amp;и Y:</source>
        <translation>Radius along the &amp;Y axis:</translation>
    </message>
    <message>
        <source>Введите значение радиуса эллипса по оси Oy|Ry</source>
        <translation>Enter the radius of the ellipse along the Y axis|Ry</translation>
    </message>
    <message>
        <source>Половина &amp;тупого угла вписанного ромба (градусы):</source>
        <translation>Half the &amp;obtuse angle of the inscribed rhombus (degrees):</translation>
    </message>
    <message>
        <source>Введите значение половины тупого угла (в градусах) вписанного в эллипс ромба|Phi</source>
        <translation>Enter half the obtuse angle (in degrees) of the rhombus inscribed in the ellipse|Phi</translation>
    </message>
    <message>
        <source>Длина стороны &amp;вписанного ромба:</source>
        <translation>Side length of the inscribed rhom&amp;bus:</translation>
    </message>
    <message>
        <source>Введите значение длины стороны вписанного в эллипс ромба|L</source>
        <translation>Enter the side length of the rhombus inscribed in the ellipse|L</translation>
    </message>
    <message>
        <source>&amp;Эллиптическая антенна</source>
        <translation>&amp;Elliptic antenna</translation>
    </message>
    <message>
        <source>О&amp;коло рефлектора</source>
        <translation>At the re&amp;flector</translation>
    </message>
    <message>
        <source>В конце спирал&amp;и</source>
        <translation>At the helix en&amp;d</translation>
    </message>
    <message>
        <source>От&amp;сутствует</source>
        <translation>N&amp;one</translation>
    </message>
    <message>
        <source>&amp;Треугольная решетка</source>
        <translation>&amp;Triangular array</translation>
    </message>
    <message>
        <source>К&amp;вадратная решетка</source>
        <translation>S&amp;quare array</translation>
    </message>
    <message>
        <source>Количество точек а&amp;ппроксимации витка:</source>
        <translation>&amp;Points per turn:</translation>
    </message>
    <message>
        <source>Введите количество точек аппроксимации витка|Na</source>
        <translation>Enter the number of points that approximate a turn|Na</translation>
    </message>
    <message>
        <source>Р&amp;адиус спирали:</source>
        <translation>Helix r&amp;adius:</translation>
    </message>
    <message>
        <source>Введите значение радиуса витка спирали|R</source>
        <translation>Enter the radius of a helix turn|R</translation>
    </message>
    <message>
        <source>Ша&amp;г спирали:</source>
        <translation>Heli&amp;x pitch:</translation>
    </message>
    <message>
        <source>Введите значение шага спирали|S</source>
        <translation>Enter the helix pitch|S</translation>
    </message>
    <message>
        <source>&amp;Длина витка спирали:</source>
        <translation>Turn &amp;length:</translation>
    </message>
    <message>
        <source>Введите значение длины витка спирали|L</source>
        <translation>Enter the length of a helix turn|L</translation>
    </message>
    <message>
        <source>Изме&amp;нять радиус витка</source>
        <translation>&amp;Vary the turn radius</translation>
    </message>
    <message>
        <source>Если опция включена, то радиус витка будет изменяться по линейному закону</source>
        <translation>When checked, the turn radius changes linearly</translation>
    </message>
    <message>
        <source>Радиус ви&amp;тка в конце спирали:</source>
        <translation>Turn radiu&amp;s at the end:</translation>
    </message>
    <message>
        <source>Введите значение радиуса витка в конце|R2</source>
        <translation>Enter the turn radius at the end|R2</translation>
    </message>
    <message>
        <source>Изменят&amp;ь шаг спирали</source>
        <translation>Var&amp;y the pitch</translation>
    </message>
    <message>
        <source>Если опция включена, то шаг спирали будет изменяться по линейному закону</source>
        <translation>When checked, the helix pitch changes linearly</translation>
    </message>
    <message>
        <source>Шаг в кон&amp;це спирали:</source>
        <translation>Pitch at the &amp;end:</translation>
    </message>
    <message>
        <source>Введите значение шага в конце спирали|S2</source>
        <translation>Enter the pitch at the end of the helix|S2</translation>
    </message>
    <message>
        <source>&amp;Количество витков:</source>
        <translation>Number of t&amp;urns:</translation>
    </message>
    <message>
        <source>Введите количество витков спирали|N</source>
        <translation>Enter the number of helix turns|N</translation>
    </message>
    <message>
        <source>Введите значение шага сетки из проводов,<byte value="xd"/>
имитирующей сплошной рефлектор|h</source>
        <translation>Enter the step of the wire grid<byte value="xd"/>
that models the solid reflector|h</translation>
    </message>
    <message>
        <source>Введите значение ширины части рефлектора,<byte value="xd"/>
выступающей за края антенны|dL</source>
        <translation>Enter how far the reflector<byte value="xd"/>
extends beyond the antenna edges|dL</translation>
    </message>
    <message>
        <source>Введите значение расстояния от крайнего активного вибратора до рефлектора|Dp</source>
        <translation>Enter the distance from the outermost driven element to the reflector|Dp</translation>
    </message>
    <message>
        <source>Способ питания антенны</source>
        <translation>Feed point</translation>
    </message>
    <message>
        <source>Выберите способ питания спиральной антенны</source>
        <translation>Choose where the helical antenna is fed</translation>
    </message>
    <message>
        <source>Антенная решетка</source>
        <translation>Antenna array</translation>
    </message>
    <message>
        <source>Выберите тип решетки спиральных антенн</source>
        <translation>Choose the type of the array of helical antennas</translation>
    </message>
    <message>
        <source>Расстояние ме&amp;жду элементами:</source>
        <translation>Element spaci&amp;ng:</translation>
    </message>
    <message>
        <source>Введите значение расстояния между элементами|D</source>
        <translation>Enter the spacing of the elements|D</translation>
    </message>
    <message>
        <source>Количество &amp;элементов:</source>
        <translation>Number of ele&amp;ments:</translation>
    </message>
    <message>
        <source>Введите количество элементов, расположенных вдоль стороны решетки|M</source>
        <translation>Enter the number of elements along a side of the array|M</translation>
    </message>
    <message>
        <source>&amp;Спиральная антенна</source>
        <translation>Heli&amp;cal antenna</translation>
    </message>
    <message>
        <source>Пассив&amp;ные</source>
        <translation>Pa&amp;ssive</translation>
    </message>
    <message>
        <source>А&amp;ктивные</source>
        <translation>Ac&amp;tive</translation>
    </message>
    <message>
        <source>Длина &amp;вибратора:</source>
        <translation>Dri&amp;ven element length:</translation>
    </message>
    <message>
        <source>Введите значение длины активного вибратора|La</source>
        <translation>Enter the length of the driven element|La</translation>
    </message>
    <message>
        <source>Использовать петлево&amp;й вибратор</source>
        <translation>Use a fo&amp;lded dipole</translation>
    </message>
    <message>
        <source>Если опция установлена, то в качестве активного будет использован петлевой вибратор|с активным петлевым вибратором</source>
        <translation>When checked, the driven element is a folded dipole|with a folded driven element</translation>
    </message>
    <message>
        <source>Диа&amp;метр петли:</source>
        <translation>Loop &amp;diameter:</translation>
    </message>
    <message>
        <source>Введите значение диаметра петли|Dl</source>
        <translation>Enter the loop diameter|Dl</translation>
    </message>
    <message>
        <source>Кол&amp;ичество точек петли:</source>
        <translation>Loop &amp;points:</translation>
    </message>
    <message>
        <source>Введите количество точек аппроксимации петли вибратора|Nl</source>
        <translation>Enter the number of points that approximate the loop|Nl</translation>
    </message>
    <message>
        <source>Тип вибраторов</source>
        <translation>Element type</translation>
    </message>
    <message>
        <source>Задайте тип дополнительных вибраторов</source>
        <translation>Set the type of the other elements</translation>
    </message>
    <message>
        <source>&amp;Количество вибраторов:</source>
        <translation>Number of ele&amp;ments:</translation>
    </message>
    <message>
        <source>Введите общее количество вибраторов (включая активный)|N</source>
        <translation>Enter the total number of elements (the driven one included)|N</translation>
    </message>
    <message>
        <source>Длин&amp;а директоров:</source>
        <translation>Director lengt&amp;h:</translation>
    </message>
    <message>
        <source>Введите значение длин директоров|Ld</source>
        <translation>Enter the length of the directors|Ld</translation>
    </message>
    <message>
        <source>Расстояние до первого ди&amp;ректора:</source>
        <translation>First director dist&amp;ance:</translation>
    </message>
    <message>
        <source>Введите значение расстояния до первого директора|D1</source>
        <translation>Enter the distance to the first director|D1</translation>
    </message>
    <message>
        <source>Расстояние ме&amp;жду директорами:</source>
        <translation>Spacing &amp;between directors:</translation>
    </message>
    <message>
        <source>Введите значение расстояния между директорами|D</source>
        <translation>Enter the spacing of the directors|D</translation>
    </message>
    <message>
        <source>Расстояние ме&amp;жду вибраторами:</source>
        <translation>Element spacin&amp;g:</translation>
    </message>
    <message>
        <source>Введите значение расстояния между вибраторами|D</source>
        <translation>Enter the spacing of the elements|D</translation>
    </message>
    <message>
        <source>Набег фазы (&amp;градусы):</source>
        <translation>Phase step (deg&amp;rees):</translation>
    </message>
    <message>
        <source>Введите значение набега фазы между двумя соседними<byte value="xd"/>
вибраторами (в градусах)|dPhi</source>
        <translation>Enter the phase difference between two adjacent<byte value="xd"/>
elements (in degrees)|dPhi</translation>
    </message>
    <message>
        <source>Рефлек&amp;тор</source>
        <translation>Re&amp;flector</translation>
    </message>
    <message>
        <source>Если эта опция включена, то в состав антенны будет включен рефлектор</source>
        <translation>When checked, the antenna gets a reflector</translation>
    </message>
    <message>
        <source>Количество &amp;элементов в рефлекторе:</source>
        <translation>N&amp;umber of reflector wires:</translation>
    </message>
    <message>
        <source>Введите количество проводов, из которых состоит рефлектор|Mp</source>
        <translation>Enter the number of wires the reflector is made of|Mp</translation>
    </message>
    <message>
        <source>Вы&amp;сота рефлектора:</source>
        <translation>Reflector he&amp;ight:</translation>
    </message>
    <message>
        <source>Введите значение высоты рефлектора|Hp</source>
        <translation>Enter the height of the reflector|Hp</translation>
    </message>
    <message>
        <source>&amp;Ширина рефлектора:</source>
        <translation>Reflector &amp;width:</translation>
    </message>
    <message>
        <source>Введите значение ширины рефлектора|Lp</source>
        <translation>Enter the width of the reflector|Lp</translation>
    </message>
    <message>
        <source>Антенна &quot;&amp;Волновой канал&quot;</source>
        <translation>&amp;Yagi-Uda antenna</translation>
    </message>
    <message>
        <source>Вычислить длину стороны ромба</source>
        <translation>Calculate the rhombus side length</translation>
    </message>
    <message>
        <source>Вычислить угол между плоскостями ромбов</source>
        <translation>Calculate the angle between the rhombus planes</translation>
    </message>
    <message>
        <source>Вычислить зазор между полуромбами</source>
        <translation>Calculate the gap between the half-rhombuses</translation>
    </message>
    <message>
        <source>Вычислить фазу излучателей</source>
        <translation>Calculate the phase of the radiators</translation>
    </message>
    <message>
        <source>Вычислить угол отклонения максимума ДН</source>
        <translation>Calculate the angle of the pattern maximum</translation>
    </message>
    <message>
        <source>Вычислить высоту элемента над рефлектором</source>
        <translation>Calculate the height of the element above the reflector</translation>
    </message>
    <message>
        <source>Вычислить высоту подвеса антенны над землей</source>
        <translation>Calculate the height of the antenna above ground</translation>
    </message>
    <message>
        <source>Вычислить расстояние между соседними вибраторами</source>
        <translation>Calculate the spacing of adjacent dipoles</translation>
    </message>
    <message>
        <source>Вычислить ширину линии питания</source>
        <translation>Calculate the width of the feed line</translation>
    </message>
    <message>
        <source>Имя &amp;файла:</source>
        <translation>&amp;File name:</translation>
    </message>
    <message>
        <source>Введите имя файла модели</source>
        <translation>Enter the name of the model file</translation>
    </message>
    <message>
        <source>Рабочая &amp;частота (МГц):</source>
        <translation>Operating fre&amp;quency (MHz):</translation>
    </message>
    <message>
        <source>Введите значение рабочей частоты в мегагерцах</source>
        <translation>Enter the operating frequency in megahertz</translation>
    </message>
    <message>
        <source>Ради&amp;ус проводов (мм):</source>
        <translation>Wire &amp;radius (mm):</translation>
    </message>
    <message>
        <source>Задайте величину радиуса проводов антенны (в миллиметрах)</source>
        <translation>Set the radius of the antenna wires (in millimeters)</translation>
    </message>
    <message>
        <source>Значения параметров в &amp;длинах волн</source>
        <translation>Values in &amp;wavelengths</translation>
    </message>
    <message>
        <source>Если опция включена, то значения параметров, размерность<byte value="xd"/>
которых не указана явно, вводятся в длинах волн по отношению<byte value="xd"/>
к рабочей частоте</source>
        <translation>When checked, the values whose unit is not stated<byte value="xd"/>
are entered in wavelengths of the<byte value="xd"/>
operating frequency</translation>
    </message>
    <message>
        <source>&amp;Автоматически генерировать название модели</source>
        <translation>Generate the mode&amp;l name automatically</translation>
    </message>
    <message>
        <source>Если опция включена, то имя генерируемой модели антенны<byte value="xd"/>
будет создано автоматически на основе типа антенны и<byte value="xd"/>
значений ее параметров</source>
        <translation>When checked, the name of the generated model<byte value="xd"/>
is composed automatically from the antenna type<byte value="xd"/>
and its parameter values</translation>
    </message>
    <message>
        <source>&amp;Название модели:</source>
        <translation>Model &amp;name:</translation>
    </message>
    <message>
        <source>Введите имя генерируемой модели</source>
        <translation>Enter the name of the generated model</translation>
    </message>
    <message>
        <source>Режим ос&amp;евого излучения</source>
        <translation>&amp;Endfire mode</translation>
    </message>
    <message>
        <source>Режим бо&amp;кового излучения</source>
        <translation>&amp;Broadside mode</translation>
    </message>
    <message>
        <source>Задат&amp;ь вручную:</source>
        <translation>Enter &amp;manually:</translation>
    </message>
    <message>
        <source>От&amp;сутствуют</source>
        <translation>&amp;None</translation>
    </message>
    <message>
        <source>Многок&amp;аскадная ромбическая антенна</source>
        <translation>&amp;Cascaded rhombic antenna</translation>
    </message>
    <message>
        <source>Ромбическая антенна с изло&amp;мом</source>
        <translation>Rhombic antenna with a &amp;kink</translation>
    </message>
    <message>
        <source>Половина &amp;тупого угла ромба (градусы):</source>
        <translation>Half the &amp;obtuse angle of the rhombus (degrees):</translation>
    </message>
    <message>
        <source>Введите половину тупого угла ромба (в градусах)|Phi</source>
        <translation>Enter half the obtuse angle of the rhombus (in degrees)|Phi</translation>
    </message>
    <message>
        <source>Длина стороны ромба</source>
        <translation>Rhombus side length</translation>
    </message>
    <message>
        <source>Укажите режим излучения, определяющий способ расчета<byte value="xd"/>
длины стороны ромба, или введите значение длины вручную.</source>
        <translation>Choose the radiation mode that sets how the rhombus<byte value="xd"/>
side length is calculated, or enter the length by hand.</translation>
    </message>
    <message>
        <source>Введите количество этажей|N</source>
        <translation>Enter the number of tiers|N</translation>
    </message>
    <message>
        <source>Введите значение расстояния между этажами|D</source>
        <translation>Enter the spacing of the tiers|D</translation>
    </message>
    <message>
        <source>&amp;Дополнительные этажи</source>
        <translation>Add&amp;itional tiers</translation>
    </message>
    <message>
        <source>Если опция включена, то в дополнение к каждому основному<byte value="xd"/>
этажу будет создан дополнительный этаж, смещенный<byte value="xd"/>
относительно основного по вертикали и по горизонтали</source>
        <translation>When checked, each main tier gets an additional tier,<byte value="xd"/>
offset from it vertically<byte value="xd"/>
and horizontally</translation>
    </message>
    <message>
        <source>Горизонтальное сме&amp;щение:</source>
        <translation>Hori&amp;zontal offset:</translation>
    </message>
    <message>
        <source>Введите значение горизонтального смещения|Dy</source>
        <translation>Enter the horizontal offset|Dy</translation>
    </message>
    <message>
        <source>Вертикальное смеще&amp;ние:</source>
        <translation>&amp;Vertical offset:</translation>
    </message>
    <message>
        <source>Введите значение вертикального смещения|Dz</source>
        <translation>Enter the vertical offset|Dz</translation>
    </message>
    <message>
        <source>Модификации</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <source>Выберите способ модификации ромбической антенны</source>
        <translation>Choose a modification of the rhombic antenna</translation>
    </message>
    <message>
        <source>Рассто&amp;яние между каскадами:</source>
        <translation>Casca&amp;de spacing:</translation>
    </message>
    <message>
        <source>Введите значение длины линии питания между последовательно<byte value="xd"/>
соединенными ромбическими антеннами|Dl</source>
        <translation>Enter the length of the feed line between the rhombic<byte value="xd"/>
antennas connected in series|Dl</translation>
    </message>
    <message>
        <source>Кол&amp;ичество дополнительных каскадов:</source>
        <translation>Number of e&amp;xtra cascades:</translation>
    </message>
    <message>
        <source>Введите количество дополнительных ромбических антенн|Nc</source>
        <translation>Enter the number of extra rhombic antennas|Nc</translation>
    </message>
    <message>
        <source>Перекре&amp;щивать провода линии питания</source>
        <translation>Cross the feed line &amp;wires</translation>
    </message>
    <message>
        <source>Если опция включена, то соседние каскады будут соединены с перекрещиванием проводов|с перекрещиванием проводов</source>
        <translation>When checked, adjacent cascades are connected with crossed wires|with crossed wires</translation>
    </message>
    <message>
        <source>Сдв&amp;иг в плоскости ромба:</source>
        <translation>Shift in the r&amp;hombus plane:</translation>
    </message>
    <message>
        <source>Введите значение сдвига V-образных антенн в плоскости ромба|Hy</source>
        <translation>Enter the shift of the V antennas in the rhombus plane|Hy</translation>
    </message>
    <message>
        <source>Сдвиг плоскосте&amp;й полуромбов:</source>
        <translation>Shift of the half-rhomb&amp;us planes:</translation>
    </message>
    <message>
        <source>Введите значение сдвига плоскостей V-образных антенн|Hz</source>
        <translation>Enter the shift of the planes of the V antennas|Hz</translation>
    </message>
    <message>
        <source>Введите значение длины стороны ромба|L</source>
        <translation>Enter the rhombus side length|L</translation>
    </message>
    <message>
        <source>&amp;Ромбическая антенна</source>
        <translation>Rhomb&amp;ic antenna</translation>
    </message>
    <message>
        <source>Го&amp;ризонтальная ориентация</source>
        <translation>Hori&amp;zontal orientation</translation>
    </message>
    <message>
        <source>В&amp;ертикальная ориентация</source>
        <translation>V&amp;ertical orientation</translation>
    </message>
    <message>
        <source>Объемная ромбическая антенна с &amp;уголковым рефлектором</source>
        <translation>Space rhombic antenna with a corner re&amp;flector</translation>
    </message>
    <message>
        <source>Ромбичес&amp;кая антенна с уголковым рефлектором</source>
        <translation>Rhombic antenna with a &amp;corner reflector</translation>
    </message>
    <message>
        <source>Ромбическая антенна обратного излучени&amp;я</source>
        <translation>Bac&amp;kfire rhombic antenna</translation>
    </message>
    <message>
        <source>Расcчитать авто&amp;матически</source>
        <translation>Calculate au&amp;tomatically</translation>
    </message>
    <message>
        <source>Рассчитать автомат&amp;ически</source>
        <translation>Calculate automat&amp;ically</translation>
    </message>
    <message>
        <source>Задать вручну&amp;ю:</source>
        <translation>Enter man&amp;ually:</translation>
    </message>
    <message>
        <source>Вариант антенны</source>
        <translation>Antenna variant</translation>
    </message>
    <message>
        <source>Выберите вариант антенны</source>
        <translation>Choose the antenna variant</translation>
    </message>
    <message>
        <source>Угол от&amp;клонения максимума ДН от плоскости ромба (&amp;градусы):</source>
        <translation>Angle of the pattern ma&amp;ximum from the rhombus plane (&amp;degrees):</translation>
    </message>
    <message>
        <source>Введите значение угла отклонения максимума диаграммы<byte value="xd"/>
направленности от плоскости ромба|Beta</source>
        <translation>Enter the angle between the radiation pattern maximum<byte value="xd"/>
and the rhombus plane|Beta</translation>
    </message>
    <message>
        <source>Выберите автоматический способ расчета длины стороны<byte value="xd"/>
ромба или введите ее значение вручную</source>
        <translation>Have the rhombus side length calculated<byte value="xd"/>
automatically, or enter it by hand</translation>
    </message>
    <message>
        <source>Высота над рефлектором</source>
        <translation>Height above the reflector</translation>
    </message>
    <message>
        <source>Выберите автоматический способ расчета высоты ромба<byte value="xd"/>
над поверхностью рефлектора или введите ее значение вручную</source>
        <translation>Have the height of the rhombus above the reflector<byte value="xd"/>
calculated automatically, or enter it by hand</translation>
    </message>
    <message>
        <source>Сме&amp;щение нижнего и верхнего рефлекторов:</source>
        <translation>Offset of the lower and upper reflector&amp;s:</translation>
    </message>
    <message>
        <source>Введите значение смещения верхнего и нижнего<byte value="xd"/>
рефлекторов относительно плоскости ромба|dH</source>
        <translation>Enter the offset of the upper and lower<byte value="xd"/>
reflectors from the rhombus plane|dH</translation>
    </message>
    <message>
        <source>Введите значение высоты ромба над поверхностью рефлектора|H</source>
        <translation>Enter the height of the rhombus above the reflector surface|H</translation>
    </message>
    <message>
        <source>Ромбическая антенна с реф&amp;лектором</source>
        <translation>Rhombic antenna with reflect&amp;or</translation>
    </message>
    <message>
        <source>Рассчитать автоматич&amp;ески</source>
        <translation>Calculate automaticall&amp;y</translation>
    </message>
    <message>
        <source>Задать вручную (&amp;градусы):</source>
        <translation>Enter manually (&amp;degrees):</translation>
    </message>
    <message>
        <source>&amp;Четверть длины стороны ромба</source>
        <translation>&amp;Quarter of the side length</translation>
    </message>
    <message>
        <source>&amp;Половина длины стороны ромба</source>
        <translation>&amp;Half the side length</translation>
    </message>
    <message>
        <source>Введите значение половины тупого угла ромба (в градусах)|Phi</source>
        <translation>Enter half the obtuse angle of the rhombus (in degrees)|Phi</translation>
    </message>
    <message>
        <source>Укажите режим излучения, определяющий способ расчета<byte value="xd"/>
длины стороны ромба, или введите значение длины вручную</source>
        <translation>Choose the radiation mode that sets how the rhombus<byte value="xd"/>
side length is calculated, or enter the length by hand</translation>
    </message>
    <message>
        <source>Половина угла между плоскостями ромбов</source>
        <translation>Half the angle between the rhombus planes</translation>
    </message>
    <message>
        <source>Выберите автоматический режим расчета угла<byte value="xd"/>
между плоскостями ромбов или введите значение<byte value="xd"/>
половины угла вручную</source>
        <translation>Have the angle between the rhombus planes<byte value="xd"/>
calculated automatically, or enter<byte value="xd"/>
half the angle by hand</translation>
    </message>
    <message>
        <source>&amp;Количество базовых элементов:</source>
        <translation>Number of base &amp;elements:</translation>
    </message>
    <message>
        <source>Введите количество базовых элементов|N</source>
        <translation>Enter the number of base elements|N</translation>
    </message>
    <message>
        <source>Расстояние между элементами</source>
        <translation>Spacing of the elements</translation>
    </message>
    <message>
        <source>Выберите расстояние между базовыми элементами<byte value="xd"/>
или введите его значение вручную</source>
        <translation>Choose the spacing of the base elements<byte value="xd"/>
or enter it by hand</translation>
    </message>
    <message>
        <source>Использовать л&amp;инию питания</source>
        <translation>Use a feed l&amp;ine</translation>
    </message>
    <message>
        <source>Если опция включена, то в модель будет добавлена<byte value="xd"/>
линия питания|ЛП</source>
        <translation>When checked, a feed line is added<byte value="xd"/>
to the model|FL</translation>
    </message>
    <message>
        <source>Использовать &amp;модифицированную конструкцию</source>
        <translation>Use the modified &amp;version</translation>
    </message>
    <message>
        <source>Если опция включена, то будет построена модель<byte value="xd"/>
полиромбической антенны|ПРА</source>
        <translation>When checked, a polyrhombic antenna<byte value="xd"/>
is modeled|PRA</translation>
    </message>
    <message>
        <source>Введите значение половины угла между<byte value="xd"/>
плоскостями ромбов (в градусах)|Beta</source>
        <translation>Enter half the angle between<byte value="xd"/>
the rhombus planes (in degrees)|Beta</translation>
    </message>
    <message>
        <source>Введите расстояние между базовыми элементами|D</source>
        <translation>Enter the spacing of the base elements|D</translation>
    </message>
    <message>
        <source>Об&amp;ъемная ромбическая антенна</source>
        <translation>&amp;Space rhombic antenna</translation>
    </message>
    <message>
        <source>А&amp;ктивное сопротивление (Ом):</source>
        <translation>Re&amp;sistance (ohms):</translation>
    </message>
    <message>
        <source>&amp;Емкость (пФ):</source>
        <translation>&amp;Capacitance (pF):</translation>
    </message>
    <message>
        <source>&amp;Индуктивность (мкГн):</source>
        <translation>&amp;Inductance (uH):</translation>
    </message>
    <message>
        <source>Высо&amp;та подвеса антенны над землей:</source>
        <translation>Antenna heigh&amp;t above ground:</translation>
    </message>
    <message>
        <source>Введите значение высоты подвеса антенны над землей|H</source>
        <translation>Enter the height of the antenna above ground|H</translation>
    </message>
    <message>
        <source>Тип согласующей нагрузки</source>
        <translation>Coupling load type</translation>
    </message>
    <message>
        <source>Выберите тип согласующей нагрузки и задайте ее величину</source>
        <translation>Choose the type of the coupling load and set its value</translation>
    </message>
    <message>
        <source>Величина активного согласующего сопротивления в Омах|Rсв</source>
        <translation>Coupling resistance in ohms|Rc</translation>
    </message>
    <message>
        <source>Величина согласующей емкости в пикофарадах|Cсв</source>
        <translation>Coupling capacitance in picofarads|Cc</translation>
    </message>
    <message>
        <source>Величина согласующей индуктивности в микрогенри|Lсв</source>
        <translation>Coupling inductance in microhenries|Lc</translation>
    </message>
    <message>
        <source>Количе&amp;ство вибраторов в антенне:</source>
        <translation>Number of &amp;dipoles:</translation>
    </message>
    <message>
        <source>Введите количество вибраторов в антенне|N</source>
        <translation>Enter the number of dipoles in the antenna|N</translation>
    </message>
    <message>
        <source>&amp;Длина плеча вибратора:</source>
        <translation>Dipole &amp;arm length:</translation>
    </message>
    <message>
        <source>Введите значение длины плеча вибратора|l</source>
        <translation>Enter the length of a dipole arm|l</translation>
    </message>
    <message>
        <source>Расстояние ме&amp;жду соседними вибраторами:</source>
        <translation>Dipole spacin&amp;g:</translation>
    </message>
    <message>
        <source>Введите значение расстояния между соседними вибраторами|l1</source>
        <translation>Enter the spacing of adjacent dipoles|l1</translation>
    </message>
    <message>
        <source>&amp;Ширина линии питания (мм):</source>
        <translation>Feed line &amp;width (mm):</translation>
    </message>
    <message>
        <source>Введите значение ширины линии питания (мм)|Delta</source>
        <translation>Enter the width of the feed line (mm)|Delta</translation>
    </message>
    <message>
        <source>Сопротивление наг&amp;рузки линии питания (Ом):</source>
        <translation>Feed line &amp;load (ohms):</translation>
    </message>
    <message>
        <source>Введите значение сопротивления нагрузки линии питания (Ом)|Rн</source>
        <translation>Enter the load resistance of the feed line (ohms)|Rl</translation>
    </message>
    <message>
        <source>Количество &amp;параллельно соединенных антенн:</source>
        <translation>Antennas in &amp;parallel:</translation>
    </message>
    <message>
        <source>Введите количество параллельно соединенных антенн|Mp</source>
        <translation>Enter the number of antennas connected in parallel|Mp</translation>
    </message>
    <message>
        <source>Расстояние &amp;между параллельно соединенными антеннами:</source>
        <translation>Spacing of t&amp;he parallel antennas:</translation>
    </message>
    <message>
        <source>Введите значение расстояния между параллельно соединенными антеннами|Dp</source>
        <translation>Enter the spacing of the antennas connected in parallel|Dp</translation>
    </message>
    <message>
        <source>Количество последовател&amp;ьно соединенных антенн:</source>
        <translation>Antennas in se&amp;ries:</translation>
    </message>
    <message>
        <source>Введите количество последовательно соединенных антенн|Mc</source>
        <translation>Enter the number of antennas connected in series|Mc</translation>
    </message>
    <message>
        <source>Рассто&amp;яние между последовательно соединенными антеннами:</source>
        <translation>Spacing o&amp;f the antennas in series:</translation>
    </message>
    <message>
        <source>Введите значение расстояния между последовательно соединенными антеннами|Dc</source>
        <translation>Enter the spacing of the antennas connected in series|Dc</translation>
    </message>
    <message>
        <source>Ф&amp;азовый сдвиг между каскадами (градусы):</source>
        <translation>Phase shift &amp;between cascades (degrees):</translation>
    </message>
    <message>
        <source>Введите значение фазового сдвига (в градусах) между каскадами антенн БС|Delta</source>
        <translation>Enter the phase shift (in degrees) between the cascades of the antenna|Delta</translation>
    </message>
    <message>
        <source>Антенна бегуще&amp;й волны</source>
        <translation>&amp;Traveling-wave antenna</translation>
    </message>
    <message>
        <source>Си&amp;нфазная решетка</source>
        <translation>In-phase &amp;array</translation>
    </message>
    <message>
        <source>Решетка ос&amp;евого излучения</source>
        <translation>&amp;Endfire array</translation>
    </message>
    <message>
        <source>&amp;Количество витков с одной стороны:</source>
        <translation>&amp;Turns on each side:</translation>
    </message>
    <message>
        <source>Введите количество витков в половине антенны|K</source>
        <translation>Enter the number of turns in half the antenna|K</translation>
    </message>
    <message>
        <source>&amp;Четверть длины витка:</source>
        <translation>&amp;Quarter turn length:</translation>
    </message>
    <message>
        <source>Введите значение четверти длины витка|L</source>
        <translation>Enter a quarter of the turn length|L</translation>
    </message>
    <message>
        <source>Половина у&amp;гла изгиба (градусы):</source>
        <translation>Half the &amp;bend angle (degrees):</translation>
    </message>
    <message>
        <source>Введите значение половины угла изгиба витка (в градусах)|Phi</source>
        <translation>Enter half the bend angle of a turn (in degrees)|Phi</translation>
    </message>
    <message>
        <source>Ши&amp;рина линии питания:</source>
        <translation>Feed line &amp;width:</translation>
    </message>
    <message>
        <source>Введите значение ширины линии питания<byte value="xd"/>
(зазора между точками подключения линии)|W</source>
        <translation>Enter the width of the feed line<byte value="xd"/>
(the gap between the points the line connects to)|W</translation>
    </message>
    <message>
        <source>Смещение &amp;плоскостей полувитков:</source>
        <translation>Offset of the half-turn &amp;planes:</translation>
    </message>
    <message>
        <source>Введите значение расстояния между плоскостями полувитков|B</source>
        <translation>Enter the distance between the planes of the half-turns|B</translation>
    </message>
    <message>
        <source>Разомкнутые кра&amp;я</source>
        <translation>&amp;Open ends</translation>
    </message>
    <message>
        <source>Если опция включена, то края антенны будут разомкнуты</source>
        <translation>When checked, the ends of the antenna are left open</translation>
    </message>
    <message>
        <source>Удл&amp;иненные края</source>
        <translation>E&amp;xtended ends</translation>
    </message>
    <message>
        <source>Если опция включена, то края антенны будут удлинены на<byte value="xd"/>
четверть длины витка с каждой из сторон</source>
        <translation>When checked, the ends of the antenna are extended<byte value="xd"/>
by a quarter turn on each side</translation>
    </message>
    <message>
        <source>Рефле&amp;ктор</source>
        <translation>Re&amp;flector</translation>
    </message>
    <message>
        <source>Если опция включена, то параллельно активному полотну<byte value="xd"/>
будет установлен рефлектор</source>
        <translation>When checked, a reflector is placed<byte value="xd"/>
parallel to the driven curtain</translation>
    </message>
    <message>
        <source>Превы&amp;шение экраном размеров антенны:</source>
        <translation>Screen over&amp;hang beyond the antenna:</translation>
    </message>
    <message>
        <source>Тип решетки</source>
        <translation>Array type</translation>
    </message>
    <message>
        <source>Выберите тип решетки из зигзагообразных антенн</source>
        <translation>Choose the type of the zigzag antenna array</translation>
    </message>
    <message>
        <source>Количество &amp;этажей:</source>
        <translation>Number of tie&amp;rs:</translation>
    </message>
    <message>
        <source>Введите количество этажей в плоской решетке|M</source>
        <translation>Enter the number of tiers of the planar array|M</translation>
    </message>
    <message>
        <source>Расстояние ме&amp;жду этажами:</source>
        <translation>Tier &amp;spacing:</translation>
    </message>
    <message>
        <source>Введите значение расстояния между этажами|Dm</source>
        <translation>Enter the spacing of the tiers|Dm</translation>
    </message>
    <message>
        <source>Количество элемен&amp;тов на этаже:</source>
        <translation>E&amp;lements per tier:</translation>
    </message>
    <message>
        <source>Введите количество элементов на этаже плоской решетки|N</source>
        <translation>Enter the number of elements in a tier of the planar array|N</translation>
    </message>
    <message>
        <source>Расстояние между элемент&amp;ами на этаже:</source>
        <translation>Element &amp;distance in a tier:</translation>
    </message>
    <message>
        <source>Введите значение расстояния между элементами на этаже|Dn</source>
        <translation>Enter the spacing of the elements in a tier|Dn</translation>
    </message>
    <message>
        <source>Введите количество элементов в решетке осевого излучения|N</source>
        <translation>Enter the number of elements of the endfire array|N</translation>
    </message>
    <message>
        <source>Введите значение расстояния между элементами решетки|D</source>
        <translation>Enter the spacing of the array elements|D</translation>
    </message>
    <message>
        <source>Использоват&amp;ь линию питания</source>
        <translation>Use a feed l&amp;ine</translation>
    </message>
    <message>
        <source>Если опция включена, то в модель антенны будет добавлена линия питания|ЛП</source>
        <translation>When checked, a feed line is added to the antenna model|FL</translation>
    </message>
    <message>
        <source>З&amp;игзагообразная антенна</source>
        <translation>&amp;Zigzag antenna</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>Рисунок модели показывается на страницах антенн</source>
        <translation>The model is drawn on the antenna pages</translation>
    </message>
    <message>
        <source>Модель из %1 проводов слишком велика для рисунка</source>
        <translation>A model of %1 wires is too big to draw</translation>
    </message>
</context>
<context>
    <name>SaveTarget</name>
    <message>
        <source>Файл с именем %1 уже существует!
Переписать его?</source>
        <translation>The file %1 already exists.
Overwrite it?</translation>
    </message>
    <message>
        <source>Не задано имя файла: укажите имя перед расширением .%1</source>
        <translation>No file name is given: type a name before the extension .%1</translation>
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
    <message>
        <source>управляющие символы заменены пробелами</source>
        <translation>control characters replaced by spaces</translation>
    </message>
    <message>
        <source>Значение настроек изменено:</source>
        <translation>Settings value changed:</translation>
    </message>
    <message>
        <source>Значения настроек изменены (%1):</source>
        <translation>Settings values changed (%1):</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>проводов %1 при пределе %2</source>
        <translation>wires %1 with a limit of %2</translation>
    </message>
    <message>
        <source>сегментов %1 при пределе %2</source>
        <translation>segments %1 with a limit of %2</translation>
    </message>
    <message>
        <source>источников %1 при пределе %2</source>
        <translation>sources %1 with a limit of %2</translation>
    </message>
    <message>
        <source>нагрузок %1 при пределе %2</source>
        <translation>loads %1 with a limit of %2</translation>
    </message>
    <message>
        <source>Проводов: %1</source>
        <translation>Wires: %1</translation>
    </message>
    <message>
        <source>Источников: %1</source>
        <translation>Sources: %1</translation>
    </message>
    <message>
        <source>Нагрузок: %1</source>
        <translation>Loads: %1</translation>
    </message>
    <message>
        <source>Общая длина проводов: %1 м</source>
        <translation>Total wire length: %1 m</translation>
    </message>
    <message>
        <source>Габариты (X × Y × Z): %1 × %2 × %3 м</source>
        <translation>Size (X × Y × Z): %1 × %2 × %3 m</translation>
    </message>
    <message>
        <source>Габариты в длинах волн: %1 × %2 × %3 λ</source>
        <translation>Size in wavelengths: %1 × %2 × %3 λ</translation>
    </message>
    <message>
        <source>Длина волны: %1 м</source>
        <translation>Wavelength: %1 m</translation>
    </message>
    <message>
        <source>Сегментов (оценка): %1</source>
        <translation>Segments (estimate): %1</translation>
    </message>
    <message>
        <source>%1: модель укладывается в ограничения</source>
        <translation>%1: the model is within the limits</translation>
    </message>
    <message>
        <source>%1: превышены ограничения — %2</source>
        <translation>%1: limits exceeded — %2</translation>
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
    <name>TZentrelForm</name>
    <message>
        <source>Генератор моделей антенн для программы MMANA</source>
        <translation>Antenna Model Generator for MMANA</translation>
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
        <source>Файл NEC-2 (*.nec)</source>
        <translation>NEC-2 file (*.nec)</translation>
    </message>
    <message>
        <source>Нажмите «Рассчитать», чтобы рассчитать модель программой nec2c.</source>
        <translation>Press &quot;Analyze&quot; to analyze the model with nec2c.</translation>
    </message>
    <message>
        <source>Отмена…</source>
        <translation>Cancelling…</translation>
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
        <source>Расчёт… (сегментов: %1, частот: %2)</source>
        <translation>Analyzing… (segments: %1, frequencies: %2)</translation>
    </message>
    <message>
        <source>Расчёт отменён; результатов нет.</source>
        <translation>Analysis cancelled; no results.</translation>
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
    <message>
        <source>Проверка сходимости</source>
        <translation>Convergence check</translation>
    </message>
    <message>
        <source>Рассчитать модель ещё раз с вдвое большим числом сегментов и сравнить: сходится, когда Z меняется не больше чем на 5 %, а усиление — не больше чем на 0.3 дБ</source>
        <translation>Analyze the model once more with twice the segments and compare: converged when Z changes by at most 5 % and the gain by at most 0.3 dB</translation>
    </message>
    <message>
        <source>Запомнить</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Запомнить этот результат и рисовать его рядом со следующими</source>
        <translation>Keep this result and draw it beside the next ones</translation>
    </message>
    <message>
        <source>Диаграмма Вольперта–Смита</source>
        <translation>Smith chart</translation>
    </message>
    <message>
        <source>Угол места</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>Усиление в полосе</source>
        <translation>Gain over the band</translation>
    </message>
    <message>
        <source>Оптимизация</source>
        <translation>Optimisation</translation>
    </message>
    <message>
        <source>Сегментов в модели: %1. Время расчёта растёт с кубом их числа: расчёт займёт %3 (точек графика: %2). Рассчитать?</source>
        <translation>Segments in the model: %1. The analysis time grows with the cube of their number: the analysis will take %3 (points of the chart: %2). Analyze?</translation>
    </message>
    <message>
        <source>Сегментов в модели: %1. Время расчёта растёт с кубом их числа: расчёт займёт %3 (частот: %2). Рассчитать?</source>
        <translation>Segments in the model: %1. The analysis time grows with the cube of their number: the analysis will take %3 (frequencies: %2). Analyze?</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TBandFiguresTab</name>
    <message>
        <source>Усиление, дБи</source>
        <translation>Gain, dBi</translation>
    </message>
    <message>
        <source>Вперёд/назад, дБ</source>
        <translation>Front-to-back, dB</translation>
    </message>
    <message>
        <source>Вперёд/тыл, дБ</source>
        <translation>Front-to-rear, dB</translation>
    </message>
    <message>
        <source>Угол излучения, °</source>
        <translation>Take-off angle, °</translation>
    </message>
    <message>
        <source>Усиление запомненной, дБи</source>
        <translation>Gain of the kept one, dBi</translation>
    </message>
    <message>
        <source>Частота, МГц</source>
        <translation>Frequency, MHz</translation>
    </message>
    <message>
        <source>дБи, дБ</source>
        <translation>dBi, dB</translation>
    </message>
    <message>
        <source>КПД, %</source>
        <translation>Efficiency, %</translation>
    </message>
    <message>
        <source>КПД, %; угол места, °</source>
        <translation>Efficiency, %; elevation, °</translation>
    </message>
    <message>
        <source>Усиление, вперёд/назад, вперёд/тыл, КПД и угол излучения в полосе</source>
        <translation>Gain, front-to-back, front-to-rear, efficiency and take-off angle over the band</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TBandTab</name>
    <message>
        <source>КСВ, R и X в полосе частот</source>
        <translation>SWR, R and X over the band</translation>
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
        <source>Частота, МГц</source>
        <translation>Frequency, MHz</translation>
    </message>
    <message>
        <source>R, X, Ом</source>
        <translation>R, X, Ω</translation>
    </message>
    <message>
        <source>КСВ, R и X в полосе частот (источник %1)</source>
        <translation>SWR, R and X over the band (source %1)</translation>
    </message>
    <message>
        <source>КСВ запомненной</source>
        <translation>SWR of the kept one</translation>
    </message>
    <message>
        <source>R запомненной, Ом</source>
        <translation>R of the kept one, Ω</translation>
    </message>
    <message>
        <source>X запомненной, Ом</source>
        <translation>X of the kept one, Ω</translation>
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
    <name>zentrel::widgets::TChartTab</name>
    <message>
        <source>Прежняя модель — %1</source>
        <translation>Earlier model — %1</translation>
    </message>
    <message>
        <source>Сохранить рисунок…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Сохранить график в файл PNG</source>
        <translation>Save the chart to a PNG file</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TElevationChart</name>
    <message>
        <source>Диаграмма в вертикальной плоскости</source>
        <translation>Elevation pattern</translation>
    </message>
    <message>
        <source>Угол места, °</source>
        <translation>Elevation, °</translation>
    </message>
    <message>
        <source>Усиление, дБи</source>
        <translation>Gain, dBi</translation>
    </message>
    <message>
        <source>Угол излучения %1°, %2 дБи, ширина %3°</source>
        <translation>Take-off angle %1°, %2 dBi, width %3°</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TElevationTab</name>
    <message>
        <source>Разрез по углу места строится над землёй: выберите землю и высоту.</source>
        <translation>The elevation cut is drawn over a ground: choose the ground and the height.</translation>
    </message>
    <message>
        <source>Текущая модель</source>
        <translation>Current model</translation>
    </message>
    <message>
        <source>Запомненная</source>
        <translation>Kept</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TGroundChoice</name>
    <message>
        <source>как в модели</source>
        <translation>as in the model</translation>
    </message>
    <message>
        <source>Земля, над которой рассчитывается модель; файл модели не меняется</source>
        <translation>The ground the model is analysed over; the model file does not change</translation>
    </message>
    <message>
        <source> м</source>
        <translation> m</translation>
    </message>
    <message>
        <source>Высота нижней точки модели над землёй</source>
        <translation>Height of the model&apos;s lowest point above the ground</translation>
    </message>
    <message>
        <source>Земля:</source>
        <translation>Ground:</translation>
    </message>
    <message>
        <source>Высота:</source>
        <translation>Height:</translation>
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
    <name>zentrel::widgets::TOptimiseTab</name>
    <message>
        <source>Параметр</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>От</source>
        <translation>From</translation>
    </message>
    <message>
        <source>До</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Отметьте поля, которые меняет поиск, и их диапазоны (по умолчанию пределы поля)</source>
        <translation>Tick the fields the search varies, and their ranges (the field&apos;s limits by default)</translation>
    </message>
    <message>
        <source>Цели через «;», как в zentrel-cli optimise: swr&lt;=X, gain, gain&gt;=X, fb&gt;=X, fr&gt;=X, efficiency&gt;=X, takeoff=E, r=X, x=X; вес — @W</source>
        <translation>Goals separated by “;”, as in zentrel-cli optimise: swr&lt;=X, gain, gain&gt;=X, fb&gt;=X, fr&gt;=X, efficiency&gt;=X, takeoff=E, r=X, x=X; a weight is @W</translation>
    </message>
    <message>
        <source>Цели:</source>
        <translation>Goals:</translation>
    </message>
    <message>
        <source>как у модели</source>
        <translation>the model&apos;s own</translation>
    </message>
    <message>
        <source>Z₀ для КСВ, Ом:</source>
        <translation>Z₀ of the SWR, Ω:</translation>
    </message>
    <message>
        <source>наибольшее усиление</source>
        <translation>maximum gain</translation>
    </message>
    <message>
        <source>Усиление под углом места, °:</source>
        <translation>Gain at the elevation, °:</translation>
    </message>
    <message>
        <source>Расчётов не более:</source>
        <translation>Analyses at most:</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Записать лучшие значения в поля страницы</source>
        <translation>Put the best values into the page&apos;s fields</translation>
    </message>
    <message>
        <source>Лучшая цель</source>
        <translation>Best goal</translation>
    </message>
    <message>
        <source>Расчёты</source>
        <translation>Analyses</translation>
    </message>
    <message>
        <source>Цель (0 — все цели достигнуты)</source>
        <translation>Goal (0: every goal met)</translation>
    </message>
    <message>
        <source>Диапазон поля «%1» — не числа.</source>
        <translation>The range of the field “%1” is not numbers.</translation>
    </message>
    <message>
        <source>Диапазон поля «%1» выходит за его пределы: от %2 до %3.</source>
        <translation>The range of the field “%1” goes beyond its limits: from %2 to %3.</translation>
    </message>
    <message>
        <source>Отметьте хотя бы одно поле, которое меняет поиск.</source>
        <translation>Tick at least one field for the search to vary.</translation>
    </message>
    <message>
        <source>Z₀ — сопротивление больше нуля в омах.</source>
        <translation>Z₀ is a resistance above zero in ohms.</translation>
    </message>
    <message>
        <source>Угол места — число от 0 до 90°.</source>
        <translation>The elevation is a number from 0 to 90°.</translation>
    </message>
    <message>
        <source>Нет модели для расчёта.</source>
        <translation>No model to analyse.</translation>
    </message>
    <message>
        <source>Поиск… (расчётов не более %1)</source>
        <translation>Searching… (at most %1 analyses)</translation>
    </message>
    <message>
        <source>Поиск: %1 из %2 расчётов</source>
        <translation>Searching: %1 of %2 analyses</translation>
    </message>
    <message>
        <source>Лучшая цель: %1</source>
        <translation>Best goal: %1</translation>
    </message>
    <message>
        <source>поиск сошёлся</source>
        <translation>the search converged</translation>
    </message>
    <message>
        <source>расчёты исчерпаны</source>
        <translation>the analyses ran out</translation>
    </message>
    <message>
        <source>остановлено</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>Готово: расчётов %1, %2.</source>
        <translation>Done: %1 analyses, %2.</translation>
    </message>
    <message>
        <source>Ни одна рассчитанная модель не годится: лучшей модели нет.</source>
        <translation>No analysed model is sound: there is no best model.</translation>
    </message>
    <message>
        <source>Остановка: дожидаемся идущих расчётов…</source>
        <translation>Stopping: waiting for the analyses under way…</translation>
    </message>
    <message>
        <source>Лучшие значения записаны в поля страницы.</source>
        <translation>The best values are in the page&apos;s fields.</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TParameterPlot</name>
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
        <source>Параметр</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>от</source>
        <translation>from</translation>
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
        <source>Значения</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>%1 от параметра «%2» (NEC-2)</source>
        <translation>%1 against &quot;%2&quot; (NEC-2)</translation>
    </message>
    <message>
        <source>Прежняя модель — %1</source>
        <translation>Earlier model — %1</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TPatternTab</name>
    <message>
        <source>Горизонтальная диаграмма, дБи</source>
        <translation>Horizontal pattern, dBi</translation>
    </message>
    <message>
        <source>Вертикальная диаграмма, дБи</source>
        <translation>Vertical pattern, dBi</translation>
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
        <source>Текущая модель</source>
        <translation>Current model</translation>
    </message>
    <message>
        <source>Запомненная</source>
        <translation>Kept</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TPreviewPanel</name>
    <message>
        <source>Вписать</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Вписать модель в рисунок (F)</source>
        <translation>Fit the model into the view (F)</translation>
    </message>
    <message>
        <source>Сверху</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Вид сверху (1)</source>
        <translation>Top view (1)</translation>
    </message>
    <message>
        <source>Спереди</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Вид спереди (2)</source>
        <translation>Front view (2)</translation>
    </message>
    <message>
        <source>Сбоку</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>Вид сбоку (3)</source>
        <translation>Side view (3)</translation>
    </message>
    <message>
        <source>Изометрия</source>
        <translation>Isometric</translation>
    </message>
    <message>
        <source>Изометрический вид (4)</source>
        <translation>Isometric view (4)</translation>
    </message>
    <message>
        <source>Сохранить рисунок</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Сохранить рисунок в файл PNG</source>
        <translation>Save the picture to a PNG file</translation>
    </message>
    <message>
        <source>Левая кнопка мыши поворачивает модель, колесо меняет масштаб, средняя кнопка или Shift с левой кнопкой сдвигают рисунок. Клавиши: F — вписать, 1 — сверху, 2 — спереди, 3 — сбоку, 4 — изометрия, стрелки поворачивают, + и − меняют масштаб.</source>
        <translation>The left mouse button turns the model, the wheel zooms, the middle button or Shift with the left button moves the picture. Keys: F fit, 1 top, 2 front, 3 side, 4 isometric, the arrows turn, + and − zoom.</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Невозможно сохранить рисунок %1</source>
        <translation>Cannot save the picture %1</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TRecentFiles</name>
    <message>
        <source>Файл не найден</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>(файл не найден)</source>
        <translation>(file not found)</translation>
    </message>
    <message>
        <source>Список недавних файлов пуст</source>
        <translation>No recent files</translation>
    </message>
    <message>
        <source>Очистить список</source>
        <translation>Clear the list</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TResultsTab</name>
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
        <source>Частота %1 МГц; сегментов: %2; %3</source>
        <translation>Frequency %1 MHz; segments: %2; %3</translation>
    </message>
    <message>
        <source>Источник %1: Z = %2 Ом, КСВ %3 (к %4 Ом)</source>
        <translation>Source %1: Z = %2 Ω, SWR %3 (to %4 Ω)</translation>
    </message>
    <message>
        <source>Прежняя модель (результаты устарели):
%1</source>
        <translation>Earlier model (results out of date):
%1</translation>
    </message>
    <message>
        <source>Внимание: %1</source>
        <translation>Warning: %1</translation>
    </message>
    <message>
        <source>Баланс мощности нарушен на частотах полосы, МГц: %1</source>
        <translation>The power balance fails at these frequencies of the band, MHz: %1</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TRunEstimate</name>
    <message>
        <source>около %1 с</source>
        <translation>about %1 s</translation>
    </message>
    <message>
        <source>около %1 мин</source>
        <translation>about %1 min</translation>
    </message>
    <message>
        <source>около %1 ч</source>
        <translation>about %1 h</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TSmithChart</name>
    <message>
        <source>%1 МГц</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>рабочая частота</source>
        <translation>working frequency</translation>
    </message>
    <message>
        <source>Z0 = %1 Ом</source>
        <translation>Z0 = %1 Ohm</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TSmithTab</name>
    <message>
        <source>Текущая модель</source>
        <translation>Current model</translation>
    </message>
    <message>
        <source>Запомненная</source>
        <translation>Kept</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TWirePreview</name>
    <message>
        <source>Источник на проводе %1</source>
        <translation>Source on wire %1</translation>
    </message>
    <message>
        <source>Нагрузка на проводе %1</source>
        <translation>Load on wire %1</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TZentrelForm</name>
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
    <message>
        <source>Выберите страницу антенны: рассчитывается модель активной страницы</source>
        <translation>Choose an antenna page: the active page&apos;s model is analyzed</translation>
    </message>
    <message>
        <source>Вы&amp;брать</source>
        <translation>&amp;Browse</translation>
    </message>
    <message>
        <source>Выбрать файл модели</source>
        <translation>Choose the model file</translation>
    </message>
    <message>
        <source>Рисунок</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Показать или скрыть рисунок модели и ее сводку</source>
        <translation>Show or hide the picture of the model and its summary</translation>
    </message>
    <message>
        <source>Расчёт</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Показать или скрыть расчёт модели программой nec2c (NEC-2)</source>
        <translation>Show or hide the analysis of the model by nec2c (NEC-2)</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Помо&amp;щь</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Вызвать файл справки</source>
        <translation>Open the help</translation>
    </message>
    <message>
        <source>Со&amp;здать модель</source>
        <translation>&amp;Generate model</translation>
    </message>
    <message>
        <source>Сгенерировать файл модели</source>
        <translation>Generate the model file</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Выйти из программы</source>
        <translation>Quit the program</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Прервать построение или запись модели; прежний файл останется как был</source>
        <translation>Stop building or writing the model; an earlier file stays as it was</translation>
    </message>
    <message>
        <source>Файл &amp;модели</source>
        <translation>&amp;Model file</translation>
    </message>
    <message>
        <source>Допустимые значения: от %1 до %2</source>
        <translation>Allowed values: from %1 to %2</translation>
    </message>
    <message>
        <source>Значение исправлено: %1 → %2 (пределы %3…%4)</source>
        <translation>Value corrected: %1 → %2 (limits %3…%4)</translation>
    </message>
    <message>
        <source>Выбор страницы «%1»</source>
        <translation>Choice of the page “%1”</translation>
    </message>
    <message>
        <source>Изменение «%1»</source>
        <translation>Change of “%1”</translation>
    </message>
    <message>
        <source>Файл %1 не найден; он убран из списка недавних файлов.</source>
        <translation>File %1 not found; it has been removed from the recent files.</translation>
    </message>
    <message>
        <source>Недавние файлы моделей (Alt+Вниз в поле имени файла)</source>
        <translation>Recent model files (Alt+Down in the file name field)</translation>
    </message>
    <message>
        <source>Недавние файлы моделей</source>
        <translation>Recent model files</translation>
    </message>
    <message>
        <source>Значение с графика</source>
        <translation>Value from the plot</translation>
    </message>
    <message>
        <source>Значения оптимизации</source>
        <translation>Optimised values</translation>
    </message>
</context>
</TS>
