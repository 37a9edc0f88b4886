<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../src/ui/AboutDialog.cpp" line="62"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location filename="../src/ui/AboutDialog.cpp" line="74"/>
        <source>&amp;OK</source>
        <translation>Ace&amp;ptar</translation>
    </message>
    <message>
        <location filename="../src/ui/AboutDialog.cpp" line="77"/>
        <source>&amp;System Info...</source>
        <translation>Información del &amp;sistema...</translation>
    </message>
    <message>
        <location filename="../src/ui/AboutDialog.cpp" line="120"/>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
</context>
<context>
    <name>BackgroundWork</name>
    <message>
        <location filename="../src/ui/BackgroundWork.cpp" line="19"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/ui/BackgroundWork.cpp" line="27"/>
        <location filename="../src/ui/BackgroundWork.cpp" line="129"/>
        <source>%1 %2 of %3</source>
        <translation>%1 %2 de %3</translation>
    </message>
    <message>
        <location filename="../src/ui/BackgroundWork.cpp" line="27"/>
        <source>Renaming</source>
        <translation>Renombrando</translation>
    </message>
    <message>
        <location filename="../src/ui/BackgroundWork.cpp" line="28"/>
        <source>Cancel the running operation</source>
        <translation>Cancelar la operación en curso</translation>
    </message>
</context>
<context>
    <name>ColumnSettingsModel</name>
    <message>
        <location filename="../src/settings/ColumnSettingsModel.cpp" line="58"/>
        <source>Sr#</source>
        <translation>N.º</translation>
    </message>
    <message>
        <location filename="../src/settings/ColumnSettingsModel.cpp" line="59"/>
        <source>Column Name</source>
        <translation>Nombre de la columna</translation>
    </message>
    <message>
        <location filename="../src/settings/ColumnSettingsModel.cpp" line="60"/>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
</context>
<context>
    <name>DatePage</name>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="35"/>
        <source>Increment</source>
        <translation>Incrementar</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="36"/>
        <source>Decrement</source>
        <translation>Decrementar</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="37"/>
        <location filename="../src/ui/DatePage.cpp" line="148"/>
        <source>Increment By</source>
        <translation>Incrementar en</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="50"/>
        <source>Separator after Part 1</source>
        <translation>Separador tras la parte 1</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="51"/>
        <source>Separator after Part 2</source>
        <translation>Separador tras la parte 2</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="52"/>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="62"/>
        <source>Start From</source>
        <translation>Empezar en</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="74"/>
        <source>Prefix</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="79"/>
        <source>Suffix</source>
        <translation>Sufijo</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="89"/>
        <source>Date Format</source>
        <translation>Formato de fecha</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="92"/>
        <source>Part 1</source>
        <translation>Parte 1</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="92"/>
        <source>Part 2</source>
        <translation>Parte 2</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="92"/>
        <source>Part 3</source>
        <translation>Parte 3</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="112"/>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="112"/>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="113"/>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="148"/>
        <source>Decrement By</source>
        <translation>Decrementar en</translation>
    </message>
</context>
<context>
    <name>EntryStatus</name>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="114"/>
        <source>The new name is the old one</source>
        <translation>El nombre nuevo es el anterior</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="149"/>
        <source>%1 entries of this folder get the name %2%3</source>
        <translation>%1 elementos de esta carpeta reciben el nombre %2%3</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="151"/>
        <source> (this file system does not tell case apart)</source>
        <translation> (este sistema de archivos no distingue mayúsculas de minúsculas)</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="159"/>
        <source>An item named %1 is already in this folder</source>
        <translation>Ya hay un elemento llamado %1 en esta carpeta</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="201"/>
        <source>%1 is held by %2, which keeps its name</source>
        <translation>%1 lo tiene %2, que conserva su nombre</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="234"/>
        <source>Trades names with %1 in a circle of %2, through a temporary name</source>
        <translation>Intercambia el nombre con %1 en un círculo de %2, mediante un nombre temporal</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="237"/>
        <location filename="../src/engine/EntryStatus.cpp" line="270"/>
        <source>%1 moves away first</source>
        <translation>%1 se renombra primero</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="288"/>
        <source>The extension &apos;.%1&apos; is dropped</source>
        <translation>La extensión &apos;.%1&apos; se elimina</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="289"/>
        <source>The name gets the extension &apos;.%1&apos;</source>
        <translation>El nombre recibe la extensión &apos;.%1&apos;</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="290"/>
        <source>The extension changes from &apos;.%1&apos; to &apos;.%2&apos;</source>
        <translation>La extensión cambia de &apos;.%1&apos; a &apos;.%2&apos;</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="429"/>
        <source>Done.</source>
        <translation>Listo.</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="432"/>
        <source> %1 to rename</source>
        <translation> %1 por renombrar</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="434"/>
        <source>, %1 unchanged</source>
        <translation>, %1 sin cambios</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="436"/>
        <source>, 1 conflict</source>
        <translation>, 1 conflicto</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="436"/>
        <source>, %1 conflicts</source>
        <translation>, %1 conflictos</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="445"/>
        <source>%1 of %2 new names cannot be given (a duplicate, an existing name or an invalid name). </source>
        <translation>%1 de %2 nombres nuevos no se pueden dar (duplicado, ya existente o no válido). </translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="448"/>
        <source>%1 of the others drop their extension. </source>
        <translation>%1 de los demás pierden su extensión. </translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="450"/>
        <source>%1 of %2 new names drop their extension. </source>
        <translation>%1 de %2 nombres nuevos pierden su extensión. </translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="451"/>
        <source>Rename the other %1?</source>
        <translation>¿Renombrar los otros %1?</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="452"/>
        <source>Rename them all the same?</source>
        <translation>¿Renombrarlos de todos modos?</translation>
    </message>
</context>
<context>
    <name>FileGridModel</name>
    <message>
        <location filename="../src/search/FileGridModel.cpp" line="18"/>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <location filename="../src/search/FileGridModel.cpp" line="18"/>
        <source>New File Name</source>
        <translation>Nombre nuevo</translation>
    </message>
    <message>
        <location filename="../src/search/FileGridModel.cpp" line="19"/>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <location filename="../src/search/FileGridModel.cpp" line="19"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../src/search/FileGridModel.cpp" line="20"/>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <location filename="../src/search/FileGridModel.cpp" line="20"/>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <location filename="../src/search/FileGridModel.cpp" line="21"/>
        <source>Extension</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <location filename="../src/search/FileGridModel.cpp" line="22"/>
        <source>Date Taken</source>
        <translation>Fecha de captura</translation>
    </message>
    <message>
        <location filename="../src/search/GridRow.cpp" line="27"/>
        <source>Rename File (OK)</source>
        <translation>Renombrado (OK)</translation>
    </message>
    <message>
        <location filename="../src/search/GridRow.cpp" line="28"/>
        <source>Rename File (Error)</source>
        <translation>Renombrar (error)</translation>
    </message>
    <message>
        <location filename="../src/search/GridRow.cpp" line="29"/>
        <source>Undo (OK)</source>
        <translation>Deshecho (OK)</translation>
    </message>
    <message>
        <location filename="../src/search/GridRow.cpp" line="30"/>
        <source>Undo (Error)</source>
        <translation>Deshacer (error)</translation>
    </message>
    <message>
        <location filename="../src/search/GridRow.cpp" line="31"/>
        <source>Set Tag (OK)</source>
        <translation>Etiqueta escrita (OK)</translation>
    </message>
    <message>
        <location filename="../src/search/GridRow.cpp" line="32"/>
        <source>Set Tag (Error)</source>
        <translation>Escribir etiqueta (error)</translation>
    </message>
    <message>
        <location filename="../src/search/GridRow.cpp" line="33"/>
        <source>Non MP3 File</source>
        <translation>No es un archivo MP3</translation>
    </message>
</context>
<context>
    <name>FileGridView</name>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="196"/>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="318"/>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="320"/>
        <source>&amp;Properties</source>
        <translation>&amp;Propiedades</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="321"/>
        <source>S&amp;how Containing Folder</source>
        <translation>Mostrar la &amp;carpeta contenedora</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="324"/>
        <source>&amp;Select All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="325"/>
        <source>&amp;Deselect All</source>
        <translation>&amp;Quitar la selección</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="326"/>
        <source>&amp;Invert Selection</source>
        <translation>&amp;Invertir la selección</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="337"/>
        <source>Sort by Date &amp;Taken</source>
        <translation>Ordenar por fecha de &amp;toma</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="338"/>
        <source>Sort by D&amp;uration</source>
        <translation>Ordenar por &amp;duración</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="534"/>
        <source>No program answered, so &quot;%1&quot; cannot be opened.</source>
        <translation>Ningún programa respondió, así que no se puede abrir «%1».</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="544"/>
        <source>No file manager answered, so the properties of &quot;%1&quot; cannot be shown.</source>
        <translation>Ningún gestor de archivos respondió, así que no se pueden mostrar las propiedades de «%1».</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="554"/>
        <source>No file manager answered, so the folder &quot;%1&quot; cannot be shown.</source>
        <translation>Ningún gestor de archivos respondió, así que no se puede mostrar la carpeta «%1».</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="688"/>
        <source>Unable to rename.</source>
        <translation>No se puede renombrar.</translation>
    </message>
</context>
<context>
    <name>FolderSearch</name>
    <message>
        <location filename="../src/search/FolderSearch.cpp" line="109"/>
        <source>Searching %1</source>
        <translation>Buscando en %1</translation>
    </message>
    <message>
        <location filename="../src/search/FolderSearch.cpp" line="141"/>
        <source>%1 folder(s) found</source>
        <translation>%1 carpeta(s) encontrada(s)</translation>
    </message>
    <message>
        <location filename="../src/search/FolderSearch.cpp" line="142"/>
        <source>%1 file(s) found</source>
        <translation>%1 archivo(s) encontrado(s)</translation>
    </message>
    <message>
        <location filename="../src/search/FolderSearch.cpp" line="146"/>
        <source>No folder found</source>
        <translation>No se encontró ninguna carpeta</translation>
    </message>
    <message>
        <location filename="../src/search/FolderSearch.cpp" line="146"/>
        <source>No file found</source>
        <translation>No se encontró ningún archivo</translation>
    </message>
    <message>
        <location filename="../src/search/FolderSearch.cpp" line="151"/>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>FolderTreeView</name>
    <message>
        <location filename="../src/ui/FolderTreeView.cpp" line="45"/>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <location filename="../src/ui/GeneralPage.cpp" line="18"/>
        <source>Reverse File Name</source>
        <translation>Invertir el nombre</translation>
    </message>
    <message>
        <location filename="../src/ui/GeneralPage.cpp" line="19"/>
        <source>Remove Extension</source>
        <translation>Quitar la extensión</translation>
    </message>
    <message>
        <location filename="../src/ui/GeneralPage.cpp" line="20"/>
        <source>Add/Change Extension</source>
        <translation>Añadir/cambiar la extensión</translation>
    </message>
    <message>
        <location filename="../src/ui/GeneralPage.cpp" line="26"/>
        <source>Convert File Name to</source>
        <translation>Convertir el nombre a</translation>
    </message>
    <message>
        <location filename="../src/ui/GeneralPage.cpp" line="28"/>
        <source>Convert Extension to</source>
        <translation>Convertir la extensión a</translation>
    </message>
    <message>
        <location filename="../src/ui/GeneralPage.cpp" line="51"/>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <location filename="../src/ui/GeneralPage.cpp" line="52"/>
        <source>Upper Case</source>
        <translation>Mayúsculas</translation>
    </message>
    <message>
        <location filename="../src/ui/GeneralPage.cpp" line="53"/>
        <source>Lower Case</source>
        <translation>Minúsculas</translation>
    </message>
    <message>
        <location filename="../src/ui/GeneralPage.cpp" line="54"/>
        <source>Proper Case</source>
        <translation>Iniciales en mayúscula</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="20"/>
        <source>Tessaly Help</source>
        <translation>Ayuda de Tessaly</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="22"/>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="26"/>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="48"/>
        <source>The help page help.html was not found beside the program or in its data folder.</source>
        <translation>No se encontró la página de ayuda help.html junto al programa ni en su carpeta de datos.</translation>
    </message>
</context>
<context>
    <name>Id3Page</name>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="27"/>
        <source>&amp;Mask Editor</source>
        <translation>Editor de &amp;máscara</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="27"/>
        <source>Open Mask Editor</source>
        <translation>Abrir el editor de máscara</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="29"/>
        <source>ID3V1</source>
        <translation>ID3V1</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="30"/>
        <source>ID3V2</source>
        <translation>ID3V2</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="36"/>
        <source>Track number; left empty, each file keeps its own</source>
        <translation>Número de pista; si se deja vacío, cada archivo conserva el suyo</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="41"/>
        <source>&amp;Set Tag</source>
        <translation>Escribir etique&amp;ta</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="41"/>
        <source>Set Tag Info to selected files</source>
        <translation>Escribir la etiqueta en los archivos seleccionados</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="42"/>
        <source>Ta&amp;gs From Names...</source>
        <translation>Etiquetas desde los &amp;nombres...</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="43"/>
        <source>Fill the tags of the selected files from their names by a mask</source>
        <translation>Rellenar las etiquetas de los archivos seleccionados a partir de sus nombres con una máscara</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="49"/>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="53"/>
        <source>Tag</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="60"/>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="62"/>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="64"/>
        <source>Album</source>
        <translation>Álbum</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="66"/>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="69"/>
        <source>Track</source>
        <translation>Pista</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="73"/>
        <source>Genre</source>
        <translation>Género</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="75"/>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
</context>
<context>
    <name>InsertDeletePage</name>
    <message>
        <location filename="../src/ui/InsertDeletePage.cpp" line="19"/>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <location filename="../src/ui/InsertDeletePage.cpp" line="20"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location filename="../src/ui/InsertDeletePage.cpp" line="47"/>
        <source>*Insert</source>
        <translation>*Insertar</translation>
    </message>
    <message>
        <location filename="../src/ui/InsertDeletePage.cpp" line="48"/>
        <source>At Character Position</source>
        <translation>En la posición</translation>
    </message>
    <message>
        <location filename="../src/ui/InsertDeletePage.cpp" line="62"/>
        <source>From Character Position</source>
        <translation>Desde la posición</translation>
    </message>
    <message>
        <location filename="../src/ui/InsertDeletePage.cpp" line="63"/>
        <source>Number of Characters</source>
        <translation>Número de caracteres</translation>
    </message>
</context>
<context>
    <name>JournalUndo</name>
    <message>
        <location filename="../src/journal/JournalUndo.cpp" line="523"/>
        <source>The last rename batch in %1 did not finish (%2 of %3 done). Undo what was done, or keep it?</source>
        <translation>El último lote de cambios de nombre en %1 no terminó (%2 de %3 hechos). ¿Deshacer lo hecho o conservarlo?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="71"/>
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="74"/>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="76"/>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="76"/>
        <source>List the items of the folder</source>
        <translation>Listar los elementos de la carpeta</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="77"/>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="82"/>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="86"/>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="87"/>
        <source>Include Subfolder</source>
        <translation>Incluir subcarpetas</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="88"/>
        <location filename="../src/ui/MainWindow.cpp" line="399"/>
        <source>Show Hidden Folders</source>
        <translation>Mostrar carpetas ocultas</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="89"/>
        <location filename="../src/ui/MainWindow.cpp" line="417"/>
        <source>Reset Number on each folder</source>
        <translation>Reiniciar el número en cada carpeta</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="101"/>
        <source>Selection Steps</source>
        <translation>Pasos de selección</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="104"/>
        <source>Start From</source>
        <translation>Empezar en</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="108"/>
        <source>Move the checked rows up or down</source>
        <translation>Subir o bajar las filas marcadas</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="109"/>
        <source>Move the checked rows</source>
        <translation>Mover las filas marcadas</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="110"/>
        <source>Move the checked rows up</source>
        <translation>Subir las filas marcadas</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="111"/>
        <source>Move the checked rows down</source>
        <translation>Bajar las filas marcadas</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="118"/>
        <source>Se&amp;lect All</source>
        <translation>Marcar t&amp;odas</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="118"/>
        <source>Check every row</source>
        <translation>Marcar todas las filas</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="119"/>
        <source>&amp;Deselect All</source>
        <translation>&amp;Quitar la selección</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="119"/>
        <source>Uncheck every row</source>
        <translation>Desmarcar todas las filas</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="120"/>
        <source>&amp;Invert Selection</source>
        <translation>&amp;Invertir la selección</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="120"/>
        <source>Reverse the check of every row</source>
        <translation>Invertir la marca de cada fila</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="182"/>
        <location filename="../src/ui/MainWindowPreview.cpp" line="37"/>
        <source>&amp;Preview</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="182"/>
        <source>Show the new names of the checked files</source>
        <translation>Mostrar los nombres nuevos de los archivos marcados</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="183"/>
        <source>&amp;Apply</source>
        <translation>A&amp;plicar</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="183"/>
        <source>Rename the checked files as previewed</source>
        <translation>Renombrar los archivos marcados como en la vista previa</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="184"/>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="184"/>
        <source>Give the renamed files their old names back</source>
        <translation>Devolver a los archivos renombrados sus nombres anteriores</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="185"/>
        <source>&amp;Reset</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="185"/>
        <source>Set the selected tab back to its defaults</source>
        <translation>Devolver la pestaña elegida a sus valores predeterminados</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="186"/>
        <location filename="../src/ui/MainWindowActions.cpp" line="26"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="186"/>
        <source>Close Tessaly</source>
        <translation>Cerrar Tessaly</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="399"/>
        <source>Show Hidden Files</source>
        <translation>Mostrar archivos ocultos</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="417"/>
        <source>Reset Date on each folder</source>
        <translation>Reiniciar la fecha en cada carpeta</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowActions.cpp" line="14"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowActions.cpp" line="16"/>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowActions.cpp" line="18"/>
        <source>Propert&amp;ies...</source>
        <translation>&amp;Propiedades...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowActions.cpp" line="19"/>
        <source>Show &amp;Containing Folder</source>
        <translation>Mostrar la &amp;carpeta contenedora</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowActions.cpp" line="22"/>
        <source>Rename &amp;History...</source>
        <translation>&amp;Historial de cambios de nombre...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowActions.cpp" line="24"/>
        <source>Pr&amp;eferences...</source>
        <translation>Pre&amp;ferencias...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowActions.cpp" line="28"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowActions.cpp" line="30"/>
        <source>&amp;Internet Support Page</source>
        <translation>Página de soporte en &amp;Internet</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowActions.cpp" line="31"/>
        <source>Tessaly &amp;Help</source>
        <translation>&amp;Ayuda de Tessaly</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowActions.cpp" line="34"/>
        <source>&amp;About...</source>
        <translation>Acerca &amp;de...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowApply.cpp" line="96"/>
        <source>Renaming Files...</source>
        <translation>Renombrando archivos...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowApply.cpp" line="96"/>
        <location filename="../src/ui/MainWindowApply.cpp" line="147"/>
        <location filename="../src/ui/MainWindowApply.cpp" line="199"/>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowApply.cpp" line="118"/>
        <source>Renaming</source>
        <translation>Renombrando</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowApply.cpp" line="118"/>
        <source>Undoing</source>
        <translation>Deshaciendo</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowApply.cpp" line="132"/>
        <source>Unable to rename files.</source>
        <translation>No se pueden renombrar los archivos.</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowApply.cpp" line="213"/>
        <location filename="../src/ui/MainWindowApply.cpp" line="224"/>
        <location filename="../src/ui/MainWindowApply.cpp" line="246"/>
        <source>Unable to undo rename files.</source>
        <translation>No se puede deshacer el cambio de nombre.</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowApply.cpp" line="224"/>
        <source>This batch has been undone already.</source>
        <translation>Este lote ya se ha deshecho.</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowApply.cpp" line="147"/>
        <location filename="../src/ui/MainWindowPreview.cpp" line="217"/>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowApply.cpp" line="199"/>
        <source>Undoing Rename Files...</source>
        <translation>Deshaciendo el cambio de nombre...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowPreview.cpp" line="38"/>
        <source>Re&amp;fresh</source>
        <translation>Actuali&amp;zar</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowPreview.cpp" line="170"/>
        <source>Previewing</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowSearch.cpp" line="91"/>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>La carpeta «%1» no existe.</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowSearch.cpp" line="166"/>
        <source>This copy of Tessaly names no support web page. Tessaly Help (F1) describes every part of the program.</source>
        <translation>Esta copia de Tessaly no indica ninguna página web de soporte. La Ayuda de Tessaly (F1) describe cada parte del programa.</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowSearch.cpp" line="172"/>
        <source>No web browser answered, so the support page cannot be shown.</source>
        <translation>Ningún navegador web respondió, así que no se puede mostrar la página de soporte.</translation>
    </message>
</context>
<context>
    <name>MaskEditorDialog</name>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="48"/>
        <source>ID3 Mask Editor</source>
        <translation>Editor de máscara ID3</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="58"/>
        <source>ID3V1</source>
        <translation>ID3V1</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="59"/>
        <source>ID3V2</source>
        <translation>ID3V2</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="60"/>
        <source>ID3 (V2, else V1)</source>
        <translation>ID3 (V2, si no V1)</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="61"/>
        <source>Tokens that take the ID3v2 value, or the ID3v1 value where that is empty</source>
        <translation>Marcadores que toman el valor ID3v2, o el valor ID3v1 cuando aquel está vacío</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="64"/>
        <source>Add the %1 token</source>
        <translation>Añadir el marcador %1</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="70"/>
        <source>Saperator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="75"/>
        <source>&amp;OK</source>
        <translation>Ace&amp;ptar</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="75"/>
        <source>Use this mask</source>
        <translation>Usar esta máscara</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="76"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="76"/>
        <source>Keep the mask as it was</source>
        <translation>Dejar la máscara como estaba</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="77"/>
        <source>&amp;Reset</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="77"/>
        <source>Empty the mask</source>
        <translation>Vaciar la máscara</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="100"/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>MetaMaskEditorDialog</name>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="17"/>
        <source>Metadata Mask Editor</source>
        <translation>Editor de máscara de metadatos</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="20"/>
        <source>Token</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="20"/>
        <source>Current row</source>
        <translation>Fila actual</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="20"/>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="27"/>
        <source>&amp;Insert</source>
        <translation>&amp;Insertar</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="27"/>
        <source>Add the selected token at the cursor</source>
        <translation>Añadir el marcador elegido en el cursor</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="28"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="28"/>
        <source>Use this mask</source>
        <translation>Usar esta máscara</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="29"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="29"/>
        <source>Keep the mask as it was</source>
        <translation>Dejar la máscara como estaba</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="35"/>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
</context>
<context>
    <name>MetaPage</name>
    <message>
        <location filename="../src/ui/MetaPage.cpp" line="16"/>
        <source>Names from what the files hold: &lt;EXIF!DateTaken:yyyy-MM-dd&gt;, &lt;EXIF!Model&gt;, &lt;File!Modified:yyyyMMdd&gt;, &lt;Audio!Duration:mm.ss&gt;, &lt;Tag!Artist&gt;, &lt;Video!Created&gt;; a chain &lt;EXIF!DateTaken|File!Modified&gt; takes the first value a file has, &lt;Counter:2&gt; numbers files that would get the same name. The extension is kept unless the mask ends in one; a file without a value keeps its name.</source>
        <translation>Nombres a partir del contenido de los archivos: &lt;EXIF!DateTaken:yyyy-MM-dd&gt;, &lt;EXIF!Model&gt;, &lt;File!Modified:yyyyMMdd&gt;, &lt;Audio!Duration:mm.ss&gt;, &lt;Tag!Artist&gt;, &lt;Video!Created&gt;; una cadena &lt;EXIF!DateTaken|File!Modified&gt; toma el primer valor que tenga un archivo, &lt;Counter:2&gt; numera los archivos que recibirían el mismo nombre. La extensión se conserva salvo que la máscara termine en una; un archivo sin valor conserva su nombre.</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaPage.cpp" line="22"/>
        <source>Mas&amp;k Editor</source>
        <translation>Editor de más&amp;cara</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaPage.cpp" line="23"/>
        <source>List every metadata token with the current row&apos;s value</source>
        <translation>Listar cada marcador de metadatos con el valor de la fila actual</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaPage.cpp" line="25"/>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
</context>
<context>
    <name>MethodPage</name>
    <message>
        <location filename="../src/ui/MethodPage.cpp" line="25"/>
        <source>AlphaNumeric</source>
        <translation>Numeración</translation>
    </message>
    <message>
        <location filename="../src/ui/MethodPage.cpp" line="25"/>
        <source>Insert/Delete</source>
        <translation>Insertar/Eliminar</translation>
    </message>
    <message>
        <location filename="../src/ui/MethodPage.cpp" line="26"/>
        <source>Replace/Remove</source>
        <translation>Reemplazar/Quitar</translation>
    </message>
    <message>
        <location filename="../src/ui/MethodPage.cpp" line="26"/>
        <source>Prefix/Suffix</source>
        <translation>Prefijo/Sufijo</translation>
    </message>
    <message>
        <location filename="../src/ui/MethodPage.cpp" line="27"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/ui/MethodPage.cpp" line="27"/>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location filename="../src/ui/MethodPage.cpp" line="28"/>
        <source>ID3 Tag</source>
        <translation>Etiqueta ID3</translation>
    </message>
    <message>
        <location filename="../src/ui/MethodPage.cpp" line="28"/>
        <source>Metadata</source>
        <translation>Metadatos</translation>
    </message>
</context>
<context>
    <name>NameTagsModel</name>
    <message>
        <location filename="../src/tagnames/NameTagsModel.cpp" line="55"/>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <location filename="../src/tagnames/NameTagsModel.cpp" line="57"/>
        <source>Not matched</source>
        <translation>Sin coincidencia</translation>
    </message>
    <message>
        <location filename="../src/tagnames/NameTagsModel.cpp" line="60"/>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <location filename="../src/tagnames/NameTagsModel.cpp" line="60"/>
        <source>Album</source>
        <translation>Álbum</translation>
    </message>
    <message>
        <location filename="../src/tagnames/NameTagsModel.cpp" line="61"/>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <location filename="../src/tagnames/NameTagsModel.cpp" line="61"/>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <location filename="../src/tagnames/NameTagsModel.cpp" line="62"/>
        <source>Genre</source>
        <translation>Género</translation>
    </message>
    <message>
        <location filename="../src/tagnames/NameTagsModel.cpp" line="62"/>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <location filename="../src/tagnames/NameTagsModel.cpp" line="63"/>
        <source>Track</source>
        <translation>Pista</translation>
    </message>
</context>
<context>
    <name>NumberingPage</name>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="34"/>
        <source>Increment</source>
        <translation>Incrementar</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="35"/>
        <source>Decrement</source>
        <translation>Decrementar</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="37"/>
        <source>Numeric</source>
        <translation>Numérico</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="38"/>
        <source>Alphabetic</source>
        <translation>Alfabético</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="41"/>
        <source>Increment by</source>
        <translation>Incrementar en</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="45"/>
        <source>Insert Before</source>
        <translation>Insertar antes</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="46"/>
        <source>Insert After</source>
        <translation>Insertar después</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="47"/>
        <source>Se&amp;ttings...</source>
        <translation>Aj&amp;ustes...</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="47"/>
        <source>Numbering limits of digits and letters</source>
        <translation>Límites de numeración de dígitos y letras</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="62"/>
        <source>Start With</source>
        <translation>Empezar con</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="66"/>
        <source>Padding Mask</source>
        <translation>Máscara de relleno</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="131"/>
        <source>Increment By</source>
        <translation>Incrementar en</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="131"/>
        <source>Decrement By</source>
        <translation>Decrementar en</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="40"/>
        <source>Flat</source>
        <translation>Plano</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="41"/>
        <source>Inset</source>
        <translation>Hundido</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="42"/>
        <source>Raised</source>
        <translation>En relieve</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="43"/>
        <source>Flat Horizontal</source>
        <translation>Plano horizontal</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="44"/>
        <source>Inset Horizontal</source>
        <translation>Hundido horizontal</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="45"/>
        <source>Raised Horizontal</source>
        <translation>En relieve horizontal</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="46"/>
        <source>Flat Vertical</source>
        <translation>Plano vertical</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="47"/>
        <source>Inset Vertical</source>
        <translation>Hundido vertical</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="48"/>
        <source>Raised Vertical</source>
        <translation>En relieve vertical</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="49"/>
        <source>Explorer</source>
        <translation>Explorador</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="50"/>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="89"/>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="101"/>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="108"/>
        <source>&amp;Set Default</source>
        <translation>Valores pre&amp;determinados</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="109"/>
        <source>&amp;OK</source>
        <translation>Ace&amp;ptar</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="110"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="126"/>
        <source>Grid Settings</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="131"/>
        <source>Choose the background picture</source>
        <translation>Elegir la imagen de fondo</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="132"/>
        <source>BackGround Picture</source>
        <translation>Imagen de fondo</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="139"/>
        <source>Show Grid</source>
        <translation>Mostrar la cuadrícula</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="141"/>
        <source>Line Style</source>
        <translation>Estilo de línea</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="145"/>
        <source>&amp;Fore Color</source>
        <translation>Color del &amp;texto</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="146"/>
        <source>&amp;Back Color</source>
        <translation>Color de &amp;fondo</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="147"/>
        <source>Fore Color Selec&amp;tion</source>
        <translation>Te&amp;xto de la selección</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="148"/>
        <source>Back Color Selectio&amp;n</source>
        <translation>Fondo de la s&amp;elección</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="149"/>
        <source>&amp;Line Color</source>
        <translation>Color de las &amp;líneas</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="179"/>
        <source>Column Settings</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="183"/>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="191"/>
        <source>&amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="192"/>
        <source>Do&amp;wn</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="193"/>
        <source>Sel&amp;ect All</source>
        <translation>Seleccionar t&amp;odo</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="194"/>
        <source>&amp;Deselect All</source>
        <translation>&amp;Quitar la selección</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="195"/>
        <source>&amp;Invert Selection</source>
        <translation>&amp;Invertir la selección</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="196"/>
        <source>Move the current row up</source>
        <translation>Subir la fila actual</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="197"/>
        <source>Move the current row down</source>
        <translation>Bajar la fila actual</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="216"/>
        <source>General Settings</source>
        <translation>General</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="223"/>
        <source>Choose the startup folder</source>
        <translation>Elegir la carpeta de inicio</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="224"/>
        <source>Choose the export location</source>
        <translation>Elegir la ubicación de exportación</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="225"/>
        <source>Startup Folder</source>
        <translation>Carpeta de inicio</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="228"/>
        <source>Export Location</source>
        <translation>Ubicación de exportación</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="231"/>
        <source>Show Rename Log</source>
        <translation>Mostrar el registro de cambios de nombre</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="234"/>
        <source>Sort numbers in names by value</source>
        <translation>Ordenar los números de los nombres por valor</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="236"/>
        <source>List &apos;doc_2&apos; before &apos;doc_10&apos; (cleared: character by character)</source>
        <translation>Poner &apos;doc_2&apos; antes que &apos;doc_10&apos; (sin marcar: carácter a carácter)</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="238"/>
        <source>Complete chains and swaps</source>
        <translation>Completar cadenas e intercambios</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="240"/>
        <source>Apply renames b to c before a to b, and trades names in a circle through a temporary name (cleared: in list order, where a name that another file still holds fails)</source>
        <translation>Renombra b a c antes que a a b, e intercambia nombres en círculo mediante un nombre temporal (sin marcar: en el orden de la lista, donde falla un nombre que aún tiene otro archivo)</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="244"/>
        <source>Preview as you type</source>
        <translation>Vista previa al escribir</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="246"/>
        <source>The new names follow every change of the method&apos;s boxes</source>
        <translation>Los nombres nuevos siguen cada cambio en los campos del método</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="248"/>
        <source>Show the splash screen at start</source>
        <translation>Mostrar la pantalla de bienvenida al iniciar</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="251"/>
        <source>Dates in the system&apos;s format</source>
        <translation>Fechas en el formato del sistema</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="253"/>
        <source>The Modified column as the desktop writes dates (cleared: 30-Dec-2026 11:51 PM)</source>
        <translation>La columna «Modificado» como el escritorio escribe las fechas (sin marcar: 30-Dec-2026 11:51 PM)</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="257"/>
        <source>A tag value such as &apos;AC/DC&apos; gives &apos;AC-DC&apos; in a name (empty: such a name is refused)</source>
        <translation>Un valor de etiqueta como &apos;AC/DC&apos; da &apos;AC-DC&apos; en un nombre (vacío: ese nombre se rechaza)</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="260"/>
        <source>Replace &apos;/&apos; in tag values with</source>
        <translation>Reemplazar &apos;/&apos; en los valores de etiqueta por</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="268"/>
        <source>Rename history: most batches kept</source>
        <translation>Historial de cambios de nombre: máximo de lotes guardados</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="270"/>
        <source>Rename history: most megabytes kept</source>
        <translation>Historial de cambios de nombre: máximo de megabytes guardados</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="356"/>
        <source>Bitmap Image (*.bmp)|*.bmp|JPEG Image (*.jpg)|*.jpg|GIF Image (*.gif)|*.gif</source>
        <translation>Imagen de mapa de bits (*.bmp)|*.bmp|Imagen JPEG (*.jpg)|*.jpg|Imagen GIF (*.gif)|*.gif</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="381"/>
        <source>Select Startup Folder</source>
        <translation>Elegir la carpeta de inicio</translation>
    </message>
</context>
<context>
    <name>PrefixSuffixPage</name>
    <message>
        <location filename="../src/ui/PrefixSuffixPage.cpp" line="19"/>
        <source>Prefix</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <location filename="../src/ui/PrefixSuffixPage.cpp" line="21"/>
        <source>Suffix</source>
        <translation>Sufijo</translation>
    </message>
</context>
<context>
    <name>PresetBar</name>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="23"/>
        <source>Sa&amp;ve Preset...</source>
        <translation>&amp;Guardar preajuste...</translation>
    </message>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="24"/>
        <source>Keep this tab&apos;s boxes and options under a name</source>
        <translation>Guardar los campos y opciones de esta pestaña con un nombre</translation>
    </message>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="25"/>
        <source>D&amp;elete Preset</source>
        <translation>&amp;Eliminar preajuste</translation>
    </message>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="25"/>
        <source>Delete the chosen preset</source>
        <translation>Eliminar el preajuste elegido</translation>
    </message>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="29"/>
        <source>Preset</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="72"/>
        <source>Preset name:</source>
        <translation>Nombre del preajuste:</translation>
    </message>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="81"/>
        <source>Replace the preset &quot;%1&quot;?</source>
        <translation>¿Reemplazar el preajuste «%1»?</translation>
    </message>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="85"/>
        <source>Unable to save the preset.</source>
        <translation>No se puede guardar el preajuste.</translation>
    </message>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="98"/>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>¿Eliminar el preajuste «%1»?</translation>
    </message>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="102"/>
        <source>Unable to delete the preset.</source>
        <translation>No se puede eliminar el preajuste.</translation>
    </message>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="115"/>
        <source>Unable to load the preset.</source>
        <translation>No se puede cargar el preajuste.</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <location filename="../src/engine/Preview.cpp" line="140"/>
        <source>Insert String must be entered.</source>
        <translation>Hay que escribir el texto que se inserta.</translation>
    </message>
    <message>
        <location filename="../src/engine/Preview.cpp" line="142"/>
        <source>Replace this text must be entered.</source>
        <translation>Hay que escribir el texto que se reemplaza.</translation>
    </message>
    <message>
        <location filename="../src/engine/Preview.cpp" line="147"/>
        <source>Extension must be entered.</source>
        <translation>Hay que escribir la extensión.</translation>
    </message>
    <message>
        <location filename="../src/engine/Preview.h" line="36"/>
        <source>Generating Preview...</source>
        <translation>Generando la vista previa...</translation>
    </message>
    <message>
        <location filename="../src/engine/Preview.h" line="37"/>
        <source>Done.</source>
        <translation>Listo.</translation>
    </message>
</context>
<context>
    <name>PreviewStatus</name>
    <message>
        <location filename="../src/engine/PreviewStatus.cpp" line="30"/>
        <source>Unchanged</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <location filename="../src/engine/PreviewStatus.cpp" line="31"/>
        <source>Duplicate name, not renamed</source>
        <translation>Nombre duplicado, no se renombra</translation>
    </message>
    <message>
        <location filename="../src/engine/PreviewStatus.cpp" line="32"/>
        <source>The name exists, not renamed</source>
        <translation>El nombre existe, no se renombra</translation>
    </message>
    <message>
        <location filename="../src/engine/PreviewStatus.cpp" line="33"/>
        <source>Invalid name, not renamed</source>
        <translation>Nombre no válido, no se renombra</translation>
    </message>
    <message>
        <location filename="../src/engine/PreviewStatus.cpp" line="34"/>
        <source>Renamed after the item that holds the name</source>
        <translation>Se renombra después del elemento que tiene el nombre</translation>
    </message>
    <message>
        <location filename="../src/engine/PreviewStatus.cpp" line="35"/>
        <source>Swapped</source>
        <translation>Intercambiado</translation>
    </message>
    <message>
        <location filename="../src/engine/PreviewStatus.cpp" line="36"/>
        <source>Renamed, but the extension changes</source>
        <translation>Se renombra, pero la extensión cambia</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/ui/UnfinishedBatches.cpp" line="17"/>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location filename="../src/ui/UnfinishedBatches.cpp" line="17"/>
        <source>&amp;Keep</source>
        <translation>&amp;Conservar</translation>
    </message>
    <message>
        <location filename="../src/ui/UnfinishedBatches.cpp" line="24"/>
        <source>1 file put back.</source>
        <translation>1 archivo restaurado.</translation>
    </message>
    <message>
        <location filename="../src/ui/UnfinishedBatches.cpp" line="25"/>
        <source>%1 files put back.</source>
        <translation>%1 archivos restaurados.</translation>
    </message>
    <message>
        <location filename="../src/ui/UnfinishedBatches.cpp" line="31"/>
        <source>The batch could not be marked as kept.</source>
        <translation>No se pudo marcar el lote como conservado.</translation>
    </message>
</context>
<context>
    <name>RenameHistoryDialog</name>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="42"/>
        <source>%1 item(s) put back.</source>
        <translation>%1 elemento(s) restaurado(s).</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="41"/>
        <source>The batch could not be undone.</source>
        <translation>No se pudo deshacer el lote.</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="44"/>
        <source>Left as they are:</source>
        <translation>Se dejan como están:</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="51"/>
        <source>Rename History</source>
        <translation>Historial de cambios de nombre</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="56"/>
        <source>Rename batches</source>
        <translation>Lotes de cambios de nombre</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="57"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="57"/>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="57"/>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="57"/>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="57"/>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="68"/>
        <source>Log of the selected batch</source>
        <translation>Registro del lote elegido</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="77"/>
        <source>&amp;Undo Batch</source>
        <translation>&amp;Deshacer el lote</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="79"/>
        <source>&amp;Close</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="151"/>
        <source>%1 journal file(s) could not be read and were skipped.</source>
        <translation>No se pudo(n) leer %1 archivo(s) de diario y se omitió(omitieron).</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="189"/>
        <source>Undo the batch of %1 in %2? Items that no longer have the names it gave them are left as they are; nothing is overwritten.</source>
        <translation>¿Deshacer el lote del %1 en %2? Los elementos que ya no tienen los nombres que les dio se dejan como están; no se sobrescribe nada.</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="201"/>
        <source>Undoing a batch of %1 file(s)...</source>
        <translation>Deshaciendo un lote de %1 archivo(s)...</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="203"/>
        <source>Undoing</source>
        <translation>Deshaciendo</translation>
    </message>
</context>
<context>
    <name>ReplaceRemovePage</name>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="30"/>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="31"/>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="34"/>
        <source>Case Sensitive</source>
        <translation>Distinguir mayúsculas</translation>
    </message>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="35"/>
        <source>Regular expression</source>
        <translation>Expresión regular</translation>
    </message>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="36"/>
        <source>Replace a Perl-compatible pattern; With may hold \1 to \9 or $1 to $9, ${name}, and \0 or $0</source>
        <translation>Reemplazar un patrón compatible con Perl; «Por» puede contener \1 a \9 o $1 a $9, ${name}, y \0 o $0</translation>
    </message>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="37"/>
        <source>All Occurance</source>
        <translation>Todas las apariciones</translation>
    </message>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="42"/>
        <source>Include Extension</source>
        <translation>Incluir la extensión</translation>
    </message>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="57"/>
        <source>*This</source>
        <translation>*Esto</translation>
    </message>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="59"/>
        <source>With</source>
        <translation>Por</translation>
    </message>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="62"/>
        <source>Start on Occurance</source>
        <translation>Desde la aparición</translation>
    </message>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="64"/>
        <source>Occurance Count</source>
        <translation>Número de apariciones</translation>
    </message>
</context>
<context>
    <name>RunTime</name>
    <message>
        <location filename="../src/engine/RunTime.h" line="19"/>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <location filename="../src/engine/RunTime.h" line="20"/>
        <source>Type mismatch</source>
        <translation>Tipos no coinciden</translation>
    </message>
    <message>
        <location filename="../src/engine/RunTime.h" line="23"/>
        <source>Invalid procedure call or argument</source>
        <translation>Llamada a procedimiento o argumento no válidos</translation>
    </message>
    <message>
        <location filename="../src/engine/RunTime.h" line="33"/>
        <source>Unable to generate new file name.</source>
        <translation>No se puede generar el nombre nuevo.</translation>
    </message>
</context>
<context>
    <name>SearchController</name>
    <message>
        <location filename="../src/ui/SearchController.cpp" line="133"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../src/ui/SearchController.cpp" line="138"/>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="40"/>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="41"/>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="63"/>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="77"/>
        <source>Numeric</source>
        <translation>Numérico</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="79"/>
        <source>Alphabetic</source>
        <translation>Alfabético</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="81"/>
        <source>&amp;OK</source>
        <translation>Ace&amp;ptar</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="84"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="153"/>
        <source>Minimum Numeric</source>
        <translation>Mínimo numérico</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="154"/>
        <source>Maximum Numeric</source>
        <translation>Máximo numérico</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="155"/>
        <source>Minimum Alphabetic</source>
        <translation>Mínimo alfabético</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="156"/>
        <source>Maximum Alphabetic</source>
        <translation>Máximo alfabético</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="159"/>
        <source>%1 value must be entered.</source>
        <translation>Hay que escribir el valor %1.</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="170"/>
        <source>%1 value must be a digit from 0 to 9.</source>
        <translation>El valor %1 debe ser un dígito de 0 a 9.</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="171"/>
        <source>%1 value must be a letter from a to z.</source>
        <translation>El valor %1 debe ser una letra de la a a la z.</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <location filename="../src/ui/SplashScreen.cpp" line="33"/>
        <source>Bulk renamer with MP3 tag support</source>
        <translation>Renombrador masivo con soporte de etiquetas MP3</translation>
    </message>
    <message>
        <location filename="../src/ui/SplashScreen.cpp" line="34"/>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>TagPanel</name>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="224"/>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="224"/>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="224"/>
        <source>Album</source>
        <translation>Álbum</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="225"/>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="225"/>
        <source>Genre</source>
        <translation>Género</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="225"/>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="226"/>
        <source>Track</source>
        <translation>Pista</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="241"/>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="242"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="253"/>
        <source>No field of the tag has been changed. Set Tag writes only the fields that you change.</source>
        <translation>No se ha cambiado ningún campo de la etiqueta. «Escribir etiqueta» solo escribe los campos que usted cambia.</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="263"/>
        <source>Set %1 in %2 files?</source>
        <translation>¿Escribir %1 en %2 archivos?</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="264"/>
        <source>Are you sure to set tag information to all the selected files.</source>
        <translation>¿Seguro que desea escribir la etiqueta en todos los archivos seleccionados?</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="272"/>
        <location filename="../src/ui/TagPanel.cpp" line="301"/>
        <source>Setting Tag information...</source>
        <translation>Escribiendo la etiqueta...</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="311"/>
        <location filename="../src/ui/TagPanel.cpp" line="384"/>
        <source>Set Tag information done.</source>
        <translation>Etiqueta escrita.</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="387"/>
        <source>Writing tags</source>
        <translation>Escribiendo etiquetas</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="398"/>
        <source>Set Tag information with error.</source>
        <translation>Etiqueta escrita con errores.</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="399"/>
        <source>Error occured while setting tag information.</source>
        <translation>Se produjo un error al escribir la etiqueta.</translation>
    </message>
</context>
<context>
    <name>TagsFromNamesDialog</name>
    <message>
        <location filename="../src/ui/TagsFromNamesDialog.cpp" line="23"/>
        <source>Tags From Names</source>
        <translation>Etiquetas desde los nombres</translation>
    </message>
    <message>
        <location filename="../src/ui/TagsFromNamesDialog.cpp" line="45"/>
        <source>Fields: &lt;Track&gt; &lt;Artist&gt; &lt;Title&gt; &lt;Album&gt; &lt;Year&gt; &lt;Genre&gt; &lt;Comment&gt;; any other text must stand in the name just so</source>
        <translation>Campos: &lt;Track&gt; &lt;Artist&gt; &lt;Title&gt; &lt;Album&gt; &lt;Year&gt; &lt;Genre&gt; &lt;Comment&gt;; cualquier otro texto debe aparecer tal cual en el nombre</translation>
    </message>
    <message>
        <location filename="../src/ui/TagsFromNamesDialog.cpp" line="48"/>
        <source>ID3V1</source>
        <translation>ID3V1</translation>
    </message>
    <message>
        <location filename="../src/ui/TagsFromNamesDialog.cpp" line="49"/>
        <source>ID3V2</source>
        <translation>ID3V2</translation>
    </message>
    <message>
        <location filename="../src/ui/TagsFromNamesDialog.cpp" line="52"/>
        <source>What each name gives</source>
        <translation>Lo que da cada nombre</translation>
    </message>
    <message>
        <location filename="../src/ui/TagsFromNamesDialog.cpp" line="62"/>
        <source>&amp;OK</source>
        <translation>Ace&amp;ptar</translation>
    </message>
    <message>
        <location filename="../src/ui/TagsFromNamesDialog.cpp" line="62"/>
        <source>Write the fields found into the files that match</source>
        <translation>Escribir los campos encontrados en los archivos que coinciden</translation>
    </message>
    <message>
        <location filename="../src/ui/TagsFromNamesDialog.cpp" line="63"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../src/ui/TagsFromNamesDialog.cpp" line="63"/>
        <source>Write nothing</source>
        <translation>No escribir nada</translation>
    </message>
    <message>
        <location filename="../src/ui/TagsFromNamesDialog.cpp" line="70"/>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <location filename="../src/ui/TagsFromNamesDialog.cpp" line="73"/>
        <source>Write into</source>
        <translation>Escribir en</translation>
    </message>
    <message>
        <location filename="../src/ui/TagsFromNamesDialog.cpp" line="117"/>
        <source>%1 of %2 checked MP3 files match.</source>
        <translation>Coinciden %1 de %2 archivos MP3 marcados.</translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <location filename="../src/ui/UpDown.cpp" line="21"/>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <location filename="../src/ui/UpDown.cpp" line="22"/>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <location filename="../src/ui/UpDown.cpp" line="23"/>
        <source>Up and down</source>
        <translation>Arriba y abajo</translation>
    </message>
    <message>
        <location filename="../src/ui/UpDown.cpp" line="114"/>
        <source>%1 up</source>
        <translation>%1 arriba</translation>
    </message>
    <message>
        <location filename="../src/ui/UpDown.cpp" line="115"/>
        <source>%1 down</source>
        <translation>%1 abajo</translation>
    </message>
</context>
<context>
    <name>ViewLogDialog</name>
    <message>
        <location filename="../src/ui/ViewLogDialog.cpp" line="40"/>
        <source>Rename Log</source>
        <translation>Registro de cambios de nombre</translation>
    </message>
    <message>
        <location filename="../src/ui/ViewLogDialog.cpp" line="45"/>
        <source>Rename log</source>
        <translation>Registro de cambios de nombre</translation>
    </message>
    <message>
        <location filename="../src/ui/ViewLogDialog.cpp" line="50"/>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location filename="../src/ui/ViewLogDialog.cpp" line="52"/>
        <source>&amp;Close</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <location filename="../src/ui/ViewLogDialog.cpp" line="89"/>
        <source>Unable to save Log File.</source>
        <translation>No se puede guardar el archivo de registro.</translation>
    </message>
    <message>
        <location filename="../src/ui/ViewLogDialog.cpp" line="92"/>
        <source>File %1 saved successfully.</source>
        <translation>El archivo %1 se guardó correctamente.</translation>
    </message>
</context>
<context>
    <name>WithoutJournal</name>
    <message>
        <location filename="../src/journal/WithoutJournal.cpp" line="12"/>
        <source>The rename history cannot be written (%1). Undo without a record in the history?</source>
        <translation>No se puede escribir el historial de cambios de nombre (%1). ¿Deshacer sin dejar constancia en el historial?</translation>
    </message>
    <message>
        <location filename="../src/journal/WithoutJournal.cpp" line="17"/>
        <source>The tag history cannot be written (%1). Write the tags without a way to undo them?</source>
        <translation>No se puede escribir el historial de etiquetas (%1). ¿Escribir las etiquetas sin poder deshacerlo?</translation>
    </message>
    <message>
        <location filename="../src/journal/WithoutJournal.cpp" line="23"/>
        <source>The rename history cannot be written (%1). Rename without a way to undo after a restart?</source>
        <translation>No se puede escribir el historial de cambios de nombre (%1). ¿Renombrar sin poder deshacerlo tras un reinicio?</translation>
    </message>
</context>
</TS>
