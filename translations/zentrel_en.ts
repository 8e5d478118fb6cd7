<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Analysis</name>
    <message>
        <source>Диапазон задаётся как ОТ:ДО:ТОЧЕК (МГц, МГц, число точек): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диапазон должен начинаться выше нуля и не кончаться ниже начала: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число точек диапазона должно быть целым от 1 до %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Для нескольких точек диапазон должен иметь ширину: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В выводе nec2c нет результатов расчёта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В модели нет проводов: рассчитывать нечего</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рабочая частота должна быть больше нуля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В модели нет источника: без питания антенну рассчитать нельзя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Провод %1 лежит на земле или под ней (с учётом высоты подвеса H = %2 м): такую модель над землёй рассчитать нельзя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Модель слишком велика для расчёта: %1 сегментов, предел — %2 (время расчёта растёт как куб числа сегментов)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>идеальная земля, высота %1 м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>реальная земля (ε = %1, σ = %2 См/м), высота %3 м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>свободное пространство</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось запустить nec2c: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не найдена программа расчёта nec2c: установите пакет Debian «nec2c» (sudo apt-get install nec2c)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчёт отменён</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось создать временную папку для расчёта: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось записать входной файл nec2c во временную папку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nec2c прерван сигналом %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка nec2c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка nec2c: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Расчёт NEC-2 (nec2c): %1, рабочая частота %2 МГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сегментов: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Земля: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опорное сопротивление: %1 Ом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частота, МГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Источник</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R, Ом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X, Ом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>КСВ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На частоте %1 МГц:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Усиление: %1 дБи (θ = %2°, φ = %3°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отношение вперёд/назад: %1 дБ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>КПД: %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Это результаты NEC-2; они немного отличаются от собственного метода MMANA, сильнее всего вблизи земли.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>После %1 ожидается значение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неизвестный аргумент: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>После --locale нужно имя локали</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неизвестная локаль: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неизвестная клавиша калькулятора: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Использование:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык сообщений: --lang ru|en перед командой или после неё (по умолчанию язык системы)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число процессов --jobs должно быть целым от 1 до 64: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неизвестная команда: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>После --lang ожидается язык: ru или en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неизвестный язык: %1 (ru или en)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Невозможно записать в стандартный вывод</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Невозможно сохранить файл! %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Невозможно записать модель в стандартный вывод</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл модели задан дважды: %1 и %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пустое имя файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неизвестный формат: %1 (maa или nec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запись прервана, файл не изменён</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запись прервана</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение %1 не прочитано: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неизвестная страница: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неизвестный параметр: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ожидается NAME=VALUE: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Модель не создана: файл настроек содержит неверные значения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Команда pages не принимает аргументов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Использование: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Невозможно прочитать файл настроек: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неверный формат файла настроек: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметр %1 не числовое поле, его нельзя менять по диапазону</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметр %1 указан в --vary дважды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметр -o указан дважды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--band задаёт полосу расчёта и требует --analyse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не задан ни один --vary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не задан шаблон имён файлов -o</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Слишком много точек: больше %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{n} допускается только в имени файла, не в папке: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В шаблоне %1 нет {n}, а точек %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шаблон не называет файл: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Невозможно создать папку %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Невозможно сохранить файл! %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точка %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прервано</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точек: %1 (с ошибками), список: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точек: %1, список: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelFile</name>
    <message>
        <source>Неверное значение параметра %1: &quot;%2&quot; (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ожидается число</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ожидается целое число</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ожидается 0 или 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ожидается номер пункта от 0 до %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>текст должен быть одной строкой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неизвестный вид параметра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неизвестный параметр: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>более чем %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неизвестная страница: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рабочая частота должна быть больше нуля: иначе длина волны не определена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Модель из %1 проводов слишком велика: допускается не более %2 проводов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значения параметров дают модель с нечисловыми координатами; проверьте частоту и размеры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл только для чтения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В названии модели есть символы, которых нет в кодировке windows-1251; в файле они будут записаны как &quot;?&quot;: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не задано имя файла модели: укажите имя перед расширением .maa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Модель успешно создана!
Файл: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Значение настроек не прочитано:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значения настроек не прочитаны (%1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… и ещё %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неверный тип значения (ожидается %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>значение повреждено и не может быть прочитано</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>текст с запятой должен быть в кавычках: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>строка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 байт числа с плавающей точкой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>значение не является числом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>целое</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sweep</name>
    <message>
        <source>Ожидается NAME=FROM:TO:POINTS: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число точек должно быть от 1 до %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ожидается K/M, 1 ≤ K ≤ M: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не числовое поле: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
