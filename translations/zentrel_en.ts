<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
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
        <source>Файл с именем %1 уже существует!
Переписать его?</source>
        <translation>A file named %1 already exists!
Overwrite it?</translation>
    </message>
    <message>
        <source>Невозможно сохранить рисунок %1</source>
        <translation>Cannot save the picture %1</translation>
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
        <source>Вы&amp;брать</source>
        <translation>&amp;Browse</translation>
    </message>
    <message>
        <source>Выбрать файл модели</source>
        <translation>Choose the model file</translation>
    </message>
    <message>
        <source>&amp;Файл модели</source>
        <translation>&amp;Model file</translation>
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
</context>
</TS>
