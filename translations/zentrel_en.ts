<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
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
