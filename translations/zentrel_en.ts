<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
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
    <name>Pages</name>
    <message>
        <source>Г&amp;оризонтальная</source>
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
        <translation>S&amp;GD curtain array</translation>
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
        <source>Величина с&amp;опротивления нагрузки (Ом):</source>
        <translation>&amp;Load resistance (ohms):</translation>
    </message>
    <message>
        <source>Введите величину сопротивления нагрузки (в Омах)|R</source>
        <translation>Enter the load resistance (in ohms)|R</translation>
    </message>
    <message>
        <source>Радиус по &amp;оси X:</source>
        <translation>Radius along the &amp;X axis:</translation>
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
        <translation>Generate the model name &amp;automatically</translation>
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
        <translation>R&amp;hombic antenna</translation>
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
        <translation>&amp;Backfire rhombic antenna</translation>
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
        <translation>Rhombic antenna with &amp;reflector</translation>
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
        <source>Сме&amp;щение плоскостей полувитков:</source>
        <translation>Offset of the half-turn &amp;planes:</translation>
    </message>
    <message>
        <source>Введите значение расстояния между плоскостями полувитков|B</source>
        <translation>Enter the distance between the planes of the half-turns|B</translation>
    </message>
    <message>
        <source>Раз&amp;омкнутые края</source>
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
        <source>&amp;Зигзагообразная антенна</source>
        <translation>&amp;Zigzag antenna</translation>
    </message>
</context>
</TS>
