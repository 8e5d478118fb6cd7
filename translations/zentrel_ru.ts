<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>Analysis</name>
    <message>
        <source>Диапазон задаётся как ОТ:ДО:ТОЧЕК (МГц, МГц, число точек): %1</source>
        <translation>Диапазон задаётся как ОТ:ДО:ТОЧЕК (МГц, МГц, число точек): %1</translation>
    </message>
    <message>
        <source>Диапазон должен начинаться выше нуля и не кончаться ниже начала: %1</source>
        <translation>Диапазон должен начинаться выше нуля и не кончаться ниже начала: %1</translation>
    </message>
    <message>
        <source>Число точек диапазона должно быть целым от 1 до %1: %2</source>
        <translation>Число точек диапазона должно быть целым от 1 до %1: %2</translation>
    </message>
    <message>
        <source>Для нескольких точек диапазон должен иметь ширину: %1</source>
        <translation>Для нескольких точек диапазон должен иметь ширину: %1</translation>
    </message>
    <message>
        <source>В выводе nec2c нет результатов расчёта</source>
        <translation>В выводе nec2c нет результатов расчёта</translation>
    </message>
    <message>
        <source>В модели нет проводов: рассчитывать нечего</source>
        <translation>В модели нет проводов: рассчитывать нечего</translation>
    </message>
    <message>
        <source>Рабочая частота должна быть больше нуля</source>
        <translation>Рабочая частота должна быть больше нуля</translation>
    </message>
    <message>
        <source>В модели нет источника: без питания антенну рассчитать нельзя</source>
        <translation>В модели нет источника: без питания антенну рассчитать нельзя</translation>
    </message>
    <message>
        <source>Провод %1 лежит на земле или под ней (с учётом высоты подвеса H = %2 м): такую модель над землёй рассчитать нельзя</source>
        <translation>Провод %1 лежит на земле или под ней (с учётом высоты подвеса H = %2 м): такую модель над землёй рассчитать нельзя</translation>
    </message>
    <message>
        <source>Модель слишком велика для расчёта: %1 сегментов, предел — %2 (время расчёта растёт как куб числа сегментов)</source>
        <translation>Модель слишком велика для расчёта: %1 сегментов, предел — %2 (время расчёта растёт как куб числа сегментов)</translation>
    </message>
    <message>
        <source>идеальная земля, высота %1 м</source>
        <translation>идеальная земля, высота %1 м</translation>
    </message>
    <message>
        <source>реальная земля (ε = %1, σ = %2 См/м), высота %3 м</source>
        <translation>реальная земля (ε = %1, σ = %2 См/м), высота %3 м</translation>
    </message>
    <message>
        <source>свободное пространство</source>
        <translation>свободное пространство</translation>
    </message>
    <message>
        <source>Не удалось запустить nec2c: %1</source>
        <translation>Не удалось запустить nec2c: %1</translation>
    </message>
    <message>
        <source>Не найдена программа расчёта nec2c: установите пакет Debian «nec2c» (sudo apt-get install nec2c)</source>
        <translation>Не найдена программа расчёта nec2c: установите пакет Debian «nec2c» (sudo apt-get install nec2c)</translation>
    </message>
    <message>
        <source>Расчёт отменён</source>
        <translation>Расчёт отменён</translation>
    </message>
    <message>
        <source>Не удалось создать временную папку для расчёта: %1</source>
        <translation>Не удалось создать временную папку для расчёта: %1</translation>
    </message>
    <message>
        <source>Не удалось записать входной файл nec2c во временную папку</source>
        <translation>Не удалось записать входной файл nec2c во временную папку</translation>
    </message>
    <message>
        <source>nec2c прерван сигналом %1</source>
        <translation>nec2c прерван сигналом %1</translation>
    </message>
    <message>
        <source>Ошибка nec2c</source>
        <translation>Ошибка nec2c</translation>
    </message>
    <message>
        <source>Ошибка nec2c: %1</source>
        <translation>Ошибка nec2c: %1</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Расчёт NEC-2 (nec2c): %1, рабочая частота %2 МГц</source>
        <translation>Расчёт NEC-2 (nec2c): %1, рабочая частота %2 МГц</translation>
    </message>
    <message>
        <source>Сегментов: %1</source>
        <translation>Сегментов: %1</translation>
    </message>
    <message>
        <source>Земля: %1</source>
        <translation>Земля: %1</translation>
    </message>
    <message>
        <source>Опорное сопротивление: %1 Ом</source>
        <translation>Опорное сопротивление: %1 Ом</translation>
    </message>
    <message>
        <source>Частота, МГц</source>
        <translation>Частота, МГц</translation>
    </message>
    <message>
        <source>Источник</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>R, Ом</source>
        <translation>R, Ом</translation>
    </message>
    <message>
        <source>X, Ом</source>
        <translation>X, Ом</translation>
    </message>
    <message>
        <source>КСВ</source>
        <translation>КСВ</translation>
    </message>
    <message>
        <source>На частоте %1 МГц:</source>
        <translation>На частоте %1 МГц:</translation>
    </message>
    <message>
        <source>Усиление: %1 дБи (θ = %2°, φ = %3°)</source>
        <translation>Усиление: %1 дБи (θ = %2°, φ = %3°)</translation>
    </message>
    <message>
        <source>Отношение вперёд/назад: %1 дБ</source>
        <translation>Отношение вперёд/назад: %1 дБ</translation>
    </message>
    <message>
        <source>КПД: %1 %</source>
        <translation>КПД: %1 %</translation>
    </message>
    <message>
        <source>Это результаты NEC-2; они немного отличаются от собственного метода MMANA, сильнее всего вблизи земли.</source>
        <translation>Это результаты NEC-2; они немного отличаются от собственного метода MMANA, сильнее всего вблизи земли.</translation>
    </message>
    <message>
        <source>После %1 ожидается значение</source>
        <translation>После %1 ожидается значение</translation>
    </message>
    <message>
        <source>Неизвестный аргумент: %1</source>
        <translation>Неизвестный аргумент: %1</translation>
    </message>
    <message>
        <source>После --locale нужно имя локали</source>
        <translation>После --locale нужно имя локали</translation>
    </message>
    <message>
        <source>Неизвестная локаль: %1</source>
        <translation>Неизвестная локаль: %1</translation>
    </message>
    <message>
        <source>Неизвестная клавиша калькулятора: %1</source>
        <translation>Неизвестная клавиша калькулятора: %1</translation>
    </message>
    <message>
        <source>Использование:</source>
        <translation>Использование:</translation>
    </message>
    <message>
        <source>Язык сообщений: --lang ru|en перед командой или после неё (по умолчанию язык системы)</source>
        <translation>Язык сообщений: --lang ru|en перед командой или после неё (по умолчанию язык системы)</translation>
    </message>
    <message>
        <source>Число процессов --jobs должно быть целым от 1 до 64: %1</source>
        <translation>Число процессов --jobs должно быть целым от 1 до 64: %1</translation>
    </message>
    <message>
        <source>Неизвестная команда: %1</source>
        <translation>Неизвестная команда: %1</translation>
    </message>
    <message>
        <source>После --lang ожидается язык: ru или en</source>
        <translation>После --lang ожидается язык: ru или en</translation>
    </message>
    <message>
        <source>Неизвестный язык: %1 (ru или en)</source>
        <translation>Неизвестный язык: %1 (ru или en)</translation>
    </message>
    <message>
        <source>Невозможно записать в стандартный вывод</source>
        <translation>Невозможно записать в стандартный вывод</translation>
    </message>
    <message>
        <source>Невозможно сохранить файл! %1</source>
        <translation>Невозможно сохранить файл! %1</translation>
    </message>
    <message>
        <source>Невозможно записать модель в стандартный вывод</source>
        <translation>Невозможно записать модель в стандартный вывод</translation>
    </message>
    <message>
        <source>Файл модели задан дважды: %1 и %2</source>
        <translation>Файл модели задан дважды: %1 и %2</translation>
    </message>
    <message>
        <source>Пустое имя файла</source>
        <translation>Пустое имя файла</translation>
    </message>
    <message>
        <source>Неизвестный формат: %1 (maa или nec)</source>
        <translation>Неизвестный формат: %1 (maa или nec)</translation>
    </message>
    <message>
        <source>Запись прервана, файл не изменён</source>
        <translation>Запись прервана, файл не изменён</translation>
    </message>
    <message>
        <source>Запись прервана</source>
        <translation>Запись прервана</translation>
    </message>
    <message>
        <source>Значение %1 не прочитано: %2</source>
        <translation>Значение %1 не прочитано: %2</translation>
    </message>
    <message>
        <source>Неизвестная страница: %1</source>
        <translation>Неизвестная страница: %1</translation>
    </message>
    <message>
        <source>Неизвестный параметр: %1</source>
        <translation>Неизвестный параметр: %1</translation>
    </message>
    <message>
        <source>Ожидается NAME=VALUE: %1</source>
        <translation>Ожидается NAME=VALUE: %1</translation>
    </message>
    <message>
        <source>Модель не создана: файл настроек содержит неверные значения</source>
        <translation>Модель не создана: файл настроек содержит неверные значения</translation>
    </message>
    <message>
        <source>Команда pages не принимает аргументов</source>
        <translation>Команда pages не принимает аргументов</translation>
    </message>
    <message>
        <source>Использование: %1</source>
        <translation>Использование: %1</translation>
    </message>
    <message>
        <source>Невозможно прочитать файл настроек: %1</source>
        <translation>Невозможно прочитать файл настроек: %1</translation>
    </message>
    <message>
        <source>Неверный формат файла настроек: %1</source>
        <translation>Неверный формат файла настроек: %1</translation>
    </message>
    <message>
        <source>Параметр %1 не числовое поле, его нельзя менять по диапазону</source>
        <translation>Параметр %1 не числовое поле, его нельзя менять по диапазону</translation>
    </message>
    <message>
        <source>Параметр %1 указан в --vary дважды</source>
        <translation>Параметр %1 указан в --vary дважды</translation>
    </message>
    <message>
        <source>Параметр -o указан дважды</source>
        <translation>Параметр -o указан дважды</translation>
    </message>
    <message>
        <source>--band задаёт полосу расчёта и требует --analyse</source>
        <translation>--band задаёт полосу расчёта и требует --analyse</translation>
    </message>
    <message>
        <source>Не задан ни один --vary</source>
        <translation>Не задан ни один --vary</translation>
    </message>
    <message>
        <source>Не задан шаблон имён файлов -o</source>
        <translation>Не задан шаблон имён файлов -o</translation>
    </message>
    <message>
        <source>Слишком много точек: больше %1</source>
        <translation>Слишком много точек: больше %1</translation>
    </message>
    <message>
        <source>{n} допускается только в имени файла, не в папке: %1</source>
        <translation>{n} допускается только в имени файла, не в папке: %1</translation>
    </message>
    <message>
        <source>В шаблоне %1 нет {n}, а точек %2</source>
        <translation>В шаблоне %1 нет {n}, а точек %2</translation>
    </message>
    <message>
        <source>Шаблон не называет файл: %1</source>
        <translation>Шаблон не называет файл: %1</translation>
    </message>
    <message>
        <source>Невозможно создать папку %1: %2</source>
        <translation>Невозможно создать папку %1: %2</translation>
    </message>
    <message>
        <source>Невозможно сохранить файл! %1: %2</source>
        <translation>Невозможно сохранить файл! %1: %2</translation>
    </message>
    <message>
        <source>Точка %1: %2</source>
        <translation>Точка %1: %2</translation>
    </message>
    <message>
        <source>Прервано</source>
        <translation>Прервано</translation>
    </message>
    <message>
        <source>Точек: %1 (с ошибками), список: %2</source>
        <translation>Точек: %1 (с ошибками), список: %2</translation>
    </message>
    <message>
        <source>Точек: %1, список: %2</source>
        <translation>Точек: %1, список: %2</translation>
    </message>
</context>
<context>
    <name>ModelFile</name>
    <message>
        <source>Неверное значение параметра %1: &quot;%2&quot; (%3)</source>
        <translation>Неверное значение параметра %1: &quot;%2&quot; (%3)</translation>
    </message>
    <message>
        <source>ожидается число</source>
        <translation>ожидается число</translation>
    </message>
    <message>
        <source>ожидается целое число</source>
        <translation>ожидается целое число</translation>
    </message>
    <message>
        <source>ожидается 0 или 1</source>
        <translation>ожидается 0 или 1</translation>
    </message>
    <message>
        <source>ожидается номер пункта от 0 до %1</source>
        <translation>ожидается номер пункта от 0 до %1</translation>
    </message>
    <message>
        <source>текст должен быть одной строкой</source>
        <translation>текст должен быть одной строкой</translation>
    </message>
    <message>
        <source>неизвестный вид параметра</source>
        <translation>неизвестный вид параметра</translation>
    </message>
    <message>
        <source>Неизвестный параметр: %1</source>
        <translation>Неизвестный параметр: %1</translation>
    </message>
    <message>
        <source>более чем %1</source>
        <translation>более чем %1</translation>
    </message>
    <message>
        <source>Неизвестная страница: %1</source>
        <translation>Неизвестная страница: %1</translation>
    </message>
    <message>
        <source>Рабочая частота должна быть больше нуля: иначе длина волны не определена</source>
        <translation>Рабочая частота должна быть больше нуля: иначе длина волны не определена</translation>
    </message>
    <message>
        <source>Модель из %1 проводов слишком велика: допускается не более %2 проводов</source>
        <translation>Модель из %1 проводов слишком велика: допускается не более %2 проводов</translation>
    </message>
    <message>
        <source>Значения параметров дают модель с нечисловыми координатами; проверьте частоту и размеры</source>
        <translation>Значения параметров дают модель с нечисловыми координатами; проверьте частоту и размеры</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>файл только для чтения</source>
        <translation>файл только для чтения</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>В названии модели есть символы, которых нет в кодировке windows-1251; в файле они будут записаны как &quot;?&quot;: %1</source>
        <translation>В названии модели есть символы, которых нет в кодировке windows-1251; в файле они будут записаны как &quot;?&quot;: %1</translation>
    </message>
    <message>
        <source>Не задано имя файла модели: укажите имя перед расширением .maa</source>
        <translation>Не задано имя файла модели: укажите имя перед расширением .maa</translation>
    </message>
    <message>
        <source>Модель успешно создана!
Файл: %1</source>
        <translation>Модель успешно создана!
Файл: %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Значение настроек не прочитано:</source>
        <translation>Значение настроек не прочитано:</translation>
    </message>
    <message>
        <source>Значения настроек не прочитаны (%1):</source>
        <translation>Значения настроек не прочитаны (%1):</translation>
    </message>
    <message>
        <source>… и ещё %1</source>
        <translation>… и ещё %1</translation>
    </message>
    <message>
        <source>неверный тип значения (ожидается %1)</source>
        <translation>неверный тип значения (ожидается %1)</translation>
    </message>
    <message>
        <source>значение повреждено и не может быть прочитано</source>
        <translation>значение повреждено и не может быть прочитано</translation>
    </message>
    <message>
        <source>текст с запятой должен быть в кавычках: %1</source>
        <translation>текст с запятой должен быть в кавычках: %1</translation>
    </message>
    <message>
        <source>строка</source>
        <translation>строка</translation>
    </message>
    <message>
        <source>8 байт числа с плавающей точкой</source>
        <translation>8 байт числа с плавающей точкой</translation>
    </message>
    <message>
        <source>значение не является числом</source>
        <translation>значение не является числом</translation>
    </message>
    <message>
        <source>целое</source>
        <translation>целое</translation>
    </message>
</context>
<context>
    <name>Sweep</name>
    <message>
        <source>Ожидается NAME=FROM:TO:POINTS: %1</source>
        <translation>Ожидается NAME=FROM:TO:POINTS: %1</translation>
    </message>
    <message>
        <source>Число точек должно быть от 1 до %1: %2</source>
        <translation>Число точек должно быть от 1 до %1: %2</translation>
    </message>
    <message>
        <source>Ожидается K/M, 1 ≤ K ≤ M: %1</source>
        <translation>Ожидается K/M, 1 ≤ K ≤ M: %1</translation>
    </message>
    <message>
        <source>Не числовое поле: %1</source>
        <translation>Не числовое поле: %1</translation>
    </message>
</context>
</TS>
