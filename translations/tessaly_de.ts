<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../src/ui/AboutDialog.cpp" line="62"/>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <location filename="../src/ui/AboutDialog.cpp" line="74"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/ui/AboutDialog.cpp" line="77"/>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminformationen...</translation>
    </message>
    <message>
        <location filename="../src/ui/AboutDialog.cpp" line="120"/>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Die Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>BackgroundWork</name>
    <message>
        <location filename="../src/ui/BackgroundWork.cpp" line="19"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/ui/BackgroundWork.cpp" line="27"/>
        <location filename="../src/ui/BackgroundWork.cpp" line="129"/>
        <source>%1 %2 of %3</source>
        <translation>%1 %2 von %3</translation>
    </message>
    <message>
        <location filename="../src/ui/BackgroundWork.cpp" line="27"/>
        <source>Renaming</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location filename="../src/ui/BackgroundWork.cpp" line="28"/>
        <source>Cancel the running operation</source>
        <translation>Den laufenden Vorgang abbrechen</translation>
    </message>
</context>
<context>
    <name>ColumnSettingsModel</name>
    <message>
        <location filename="../src/settings/ColumnSettingsModel.cpp" line="58"/>
        <source>Sr#</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <location filename="../src/settings/ColumnSettingsModel.cpp" line="59"/>
        <source>Column Name</source>
        <translation>Spaltenname</translation>
    </message>
    <message>
        <location filename="../src/settings/ColumnSettingsModel.cpp" line="60"/>
        <source>Visible</source>
        <translation>Sichtbar</translation>
    </message>
</context>
<context>
    <name>DatePage</name>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="35"/>
        <source>Increment</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="36"/>
        <source>Decrement</source>
        <translation>Verringern</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="37"/>
        <location filename="../src/ui/DatePage.cpp" line="148"/>
        <source>Increment By</source>
        <translation>Erhöhen um</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="50"/>
        <source>Separator after Part 1</source>
        <translation>Trennzeichen nach Teil 1</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="51"/>
        <source>Separator after Part 2</source>
        <translation>Trennzeichen nach Teil 2</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="52"/>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="62"/>
        <source>Start From</source>
        <translation>Beginnen bei</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="74"/>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="79"/>
        <source>Suffix</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="89"/>
        <source>Date Format</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="92"/>
        <source>Part 1</source>
        <translation>Teil 1</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="92"/>
        <source>Part 2</source>
        <translation>Teil 2</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="92"/>
        <source>Part 3</source>
        <translation>Teil 3</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="112"/>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="112"/>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="113"/>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="148"/>
        <source>Decrement By</source>
        <translation>Verringern um</translation>
    </message>
</context>
<context>
    <name>EntryStatus</name>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="114"/>
        <source>The new name is the old one</source>
        <translation>Der neue Name ist der alte</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="149"/>
        <source>%1 entries of this folder get the name %2%3</source>
        <translation>%1 Einträge dieses Ordners erhalten den Namen %2%3</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="151"/>
        <source> (this file system does not tell case apart)</source>
        <translation> (dieses Dateisystem unterscheidet nicht zwischen Groß- und Kleinschreibung)</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="159"/>
        <source>An item named %1 is already in this folder</source>
        <translation>In diesem Ordner gibt es bereits ein Element namens %1</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="201"/>
        <source>%1 is held by %2, which keeps its name</source>
        <translation>%1 gehört %2, das seinen Namen behält</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="234"/>
        <source>Trades names with %1 in a circle of %2, through a temporary name</source>
        <translation>Tauscht den Namen mit %1 in einem Kreis von %2, über einen vorläufigen Namen</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="237"/>
        <location filename="../src/engine/EntryStatus.cpp" line="270"/>
        <source>%1 moves away first</source>
        <translation>%1 wird zuerst umbenannt</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="288"/>
        <source>The extension &apos;.%1&apos; is dropped</source>
        <translation>Die Erweiterung &apos;.%1&apos; entfällt</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="289"/>
        <source>The name gets the extension &apos;.%1&apos;</source>
        <translation>Der Name erhält die Erweiterung &apos;.%1&apos;</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="290"/>
        <source>The extension changes from &apos;.%1&apos; to &apos;.%2&apos;</source>
        <translation>Die Erweiterung ändert sich von &apos;.%1&apos; in &apos;.%2&apos;</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="429"/>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="432"/>
        <source> %1 to rename</source>
        <translation> %1 umzubenennen</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="434"/>
        <source>, %1 unchanged</source>
        <translation>, %1 unverändert</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="436"/>
        <source>, 1 conflict</source>
        <translation>, 1 Konflikt</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="436"/>
        <source>, %1 conflicts</source>
        <translation>, %1 Konflikte</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="445"/>
        <source>%1 of %2 new names cannot be given (a duplicate, an existing name or an invalid name). </source>
        <translation>%1 von %2 neuen Namen können nicht vergeben werden (doppelt, schon vorhanden oder ungültig). </translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="448"/>
        <source>%1 of the others drop their extension. </source>
        <translation>%1 der übrigen verlieren ihre Erweiterung. </translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="450"/>
        <source>%1 of %2 new names drop their extension. </source>
        <translation>%1 von %2 neuen Namen verlieren ihre Erweiterung. </translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="451"/>
        <source>Rename the other %1?</source>
        <translation>Die übrigen %1 umbenennen?</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="452"/>
        <source>Rename them all the same?</source>
        <translation>Trotzdem alle umbenennen?</translation>
    </message>
</context>
<context>
    <name>FileGridModel</name>
    <message>
        <location filename="../src/search/FileGridModel.cpp" line="18"/>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <location filename="../src/search/FileGridModel.cpp" line="18"/>
        <source>New File Name</source>
        <translation>Neuer Dateiname</translation>
    </message>
    <message>
        <location filename="../src/search/FileGridModel.cpp" line="19"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location filename="../src/search/FileGridModel.cpp" line="19"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location filename="../src/search/FileGridModel.cpp" line="20"/>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <location filename="../src/search/FileGridModel.cpp" line="20"/>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <location filename="../src/search/FileGridModel.cpp" line="21"/>
        <source>Extension</source>
        <translation>Erweiterung</translation>
    </message>
    <message>
        <location filename="../src/search/FileGridModel.cpp" line="22"/>
        <source>Date Taken</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <location filename="../src/search/GridRow.cpp" line="27"/>
        <source>Rename File (OK)</source>
        <translation>Umbenannt (OK)</translation>
    </message>
    <message>
        <location filename="../src/search/GridRow.cpp" line="28"/>
        <source>Rename File (Error)</source>
        <translation>Umbenennen (Fehler)</translation>
    </message>
    <message>
        <location filename="../src/search/GridRow.cpp" line="29"/>
        <source>Undo (OK)</source>
        <translation>Rückgängig (OK)</translation>
    </message>
    <message>
        <location filename="../src/search/GridRow.cpp" line="30"/>
        <source>Undo (Error)</source>
        <translation>Rückgängig (Fehler)</translation>
    </message>
    <message>
        <location filename="../src/search/GridRow.cpp" line="31"/>
        <source>Set Tag (OK)</source>
        <translation>Tag gesetzt (OK)</translation>
    </message>
    <message>
        <location filename="../src/search/GridRow.cpp" line="32"/>
        <source>Set Tag (Error)</source>
        <translation>Tag setzen (Fehler)</translation>
    </message>
    <message>
        <location filename="../src/search/GridRow.cpp" line="33"/>
        <source>Non MP3 File</source>
        <translation>Keine MP3-Datei</translation>
    </message>
</context>
<context>
    <name>FileGridView</name>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="196"/>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="318"/>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="320"/>
        <source>&amp;Properties</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="321"/>
        <source>S&amp;how Containing Folder</source>
        <translation>Übergeordneten &amp;Ordner anzeigen</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="324"/>
        <source>&amp;Select All</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="325"/>
        <source>&amp;Deselect All</source>
        <translation>Auswahl au&amp;fheben</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="326"/>
        <source>&amp;Invert Selection</source>
        <translation>Auswahl &amp;umkehren</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="337"/>
        <source>Sort by Date &amp;Taken</source>
        <translation>Nach &amp;Aufnahmedatum sortieren</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="338"/>
        <source>Sort by D&amp;uration</source>
        <translation>Nach &amp;Dauer sortieren</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="534"/>
        <source>No program answered, so &quot;%1&quot; cannot be opened.</source>
        <translation>Kein Programm hat geantwortet, daher kann „%1“ nicht geöffnet werden.</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="544"/>
        <source>No file manager answered, so the properties of &quot;%1&quot; cannot be shown.</source>
        <translation>Keine Dateiverwaltung hat geantwortet, daher können die Eigenschaften von „%1“ nicht angezeigt werden.</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="554"/>
        <source>No file manager answered, so the folder &quot;%1&quot; cannot be shown.</source>
        <translation>Keine Dateiverwaltung hat geantwortet, daher kann der Ordner „%1“ nicht angezeigt werden.</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="688"/>
        <source>Unable to rename.</source>
        <translation>Umbenennen nicht möglich.</translation>
    </message>
</context>
<context>
    <name>FolderSearch</name>
    <message>
        <location filename="../src/search/FolderSearch.cpp" line="109"/>
        <source>Searching %1</source>
        <translation>Durchsuche %1</translation>
    </message>
    <message>
        <location filename="../src/search/FolderSearch.cpp" line="141"/>
        <source>%1 folder(s) found</source>
        <translation>%1 Ordner gefunden</translation>
    </message>
    <message>
        <location filename="../src/search/FolderSearch.cpp" line="142"/>
        <source>%1 file(s) found</source>
        <translation>%1 Datei(en) gefunden</translation>
    </message>
    <message>
        <location filename="../src/search/FolderSearch.cpp" line="146"/>
        <source>No folder found</source>
        <translation>Kein Ordner gefunden</translation>
    </message>
    <message>
        <location filename="../src/search/FolderSearch.cpp" line="146"/>
        <source>No file found</source>
        <translation>Keine Datei gefunden</translation>
    </message>
    <message>
        <location filename="../src/search/FolderSearch.cpp" line="151"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>FolderTreeView</name>
    <message>
        <location filename="../src/ui/FolderTreeView.cpp" line="45"/>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <location filename="../src/ui/GeneralPage.cpp" line="18"/>
        <source>Reverse File Name</source>
        <translation>Dateiname umkehren</translation>
    </message>
    <message>
        <location filename="../src/ui/GeneralPage.cpp" line="19"/>
        <source>Remove Extension</source>
        <translation>Erweiterung entfernen</translation>
    </message>
    <message>
        <location filename="../src/ui/GeneralPage.cpp" line="20"/>
        <source>Add/Change Extension</source>
        <translation>Erweiterung hinzufügen/ändern</translation>
    </message>
    <message>
        <location filename="../src/ui/GeneralPage.cpp" line="26"/>
        <source>Convert File Name to</source>
        <translation>Dateiname umwandeln in</translation>
    </message>
    <message>
        <location filename="../src/ui/GeneralPage.cpp" line="28"/>
        <source>Convert Extension to</source>
        <translation>Erweiterung umwandeln in</translation>
    </message>
    <message>
        <location filename="../src/ui/GeneralPage.cpp" line="51"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location filename="../src/ui/GeneralPage.cpp" line="52"/>
        <source>Upper Case</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <location filename="../src/ui/GeneralPage.cpp" line="53"/>
        <source>Lower Case</source>
        <translation>Kleinbuchstaben</translation>
    </message>
    <message>
        <location filename="../src/ui/GeneralPage.cpp" line="54"/>
        <source>Proper Case</source>
        <translation>Wortanfänge groß</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="20"/>
        <source>Tessaly Help</source>
        <translation>Tessaly-Hilfe</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="22"/>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="26"/>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="48"/>
        <source>The help page help.html was not found beside the program or in its data folder.</source>
        <translation>Die Hilfeseite help.html wurde weder neben dem Programm noch in seinem Datenordner gefunden.</translation>
    </message>
</context>
<context>
    <name>Id3Page</name>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="27"/>
        <source>&amp;Mask Editor</source>
        <translation>&amp;Maskeneditor</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="27"/>
        <source>Open Mask Editor</source>
        <translation>Den Maskeneditor öffnen</translation>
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
        <translation>Titelnummer; leer gelassen behält jede Datei ihre eigene</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="41"/>
        <source>&amp;Set Tag</source>
        <translation>&amp;Tag schreiben</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="41"/>
        <source>Set Tag Info to selected files</source>
        <translation>Die Tag-Angaben in die ausgewählten Dateien schreiben</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="42"/>
        <source>Ta&amp;gs From Names...</source>
        <translation>Tags aus &amp;Namen...</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="43"/>
        <source>Fill the tags of the selected files from their names by a mask</source>
        <translation>Die Tags der ausgewählten Dateien mit einer Maske aus ihren Namen füllen</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="49"/>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="53"/>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="60"/>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="62"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="64"/>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="66"/>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="69"/>
        <source>Track</source>
        <translation>Titelnummer</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="73"/>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="75"/>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
</context>
<context>
    <name>InsertDeletePage</name>
    <message>
        <location filename="../src/ui/InsertDeletePage.cpp" line="19"/>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location filename="../src/ui/InsertDeletePage.cpp" line="20"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../src/ui/InsertDeletePage.cpp" line="47"/>
        <source>*Insert</source>
        <translation>*Einfügen</translation>
    </message>
    <message>
        <location filename="../src/ui/InsertDeletePage.cpp" line="48"/>
        <source>At Character Position</source>
        <translation>An Zeichenposition</translation>
    </message>
    <message>
        <location filename="../src/ui/InsertDeletePage.cpp" line="62"/>
        <source>From Character Position</source>
        <translation>Ab Zeichenposition</translation>
    </message>
    <message>
        <location filename="../src/ui/InsertDeletePage.cpp" line="63"/>
        <source>Number of Characters</source>
        <translation>Anzahl der Zeichen</translation>
    </message>
</context>
<context>
    <name>JournalUndo</name>
    <message>
        <location filename="../src/journal/JournalUndo.cpp" line="523"/>
        <source>The last rename batch in %1 did not finish (%2 of %3 done). Undo what was done, or keep it?</source>
        <translation>Der letzte Umbenennungsvorgang in %1 wurde nicht beendet (%2 von %3 erledigt). Das Erledigte rückgängig machen oder behalten?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="71"/>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="74"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="76"/>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="76"/>
        <source>List the items of the folder</source>
        <translation>Die Elemente des Ordners auflisten</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="77"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="82"/>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="86"/>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="87"/>
        <source>Include Subfolder</source>
        <translation>Unterordner einbeziehen</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="88"/>
        <location filename="../src/ui/MainWindow.cpp" line="399"/>
        <source>Show Hidden Folders</source>
        <translation>Versteckte Ordner anzeigen</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="89"/>
        <location filename="../src/ui/MainWindow.cpp" line="417"/>
        <source>Reset Number on each folder</source>
        <translation>Nummer in jedem Ordner neu beginnen</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="101"/>
        <source>Selection Steps</source>
        <translation>Auswahlschritte</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="104"/>
        <source>Start From</source>
        <translation>Beginnen bei</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="108"/>
        <source>Move the checked rows up or down</source>
        <translation>Die angehakten Zeilen nach oben oder unten verschieben</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="109"/>
        <source>Move the checked rows</source>
        <translation>Die angehakten Zeilen verschieben</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="110"/>
        <source>Move the checked rows up</source>
        <translation>Die angehakten Zeilen nach oben verschieben</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="111"/>
        <source>Move the checked rows down</source>
        <translation>Die angehakten Zeilen nach unten verschieben</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="118"/>
        <source>Se&amp;lect All</source>
        <translation>Alle an&amp;wählen</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="118"/>
        <source>Check every row</source>
        <translation>Jede Zeile anhaken</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="119"/>
        <source>&amp;Deselect All</source>
        <translation>Auswahl au&amp;fheben</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="119"/>
        <source>Uncheck every row</source>
        <translation>Bei jeder Zeile den Haken entfernen</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="120"/>
        <source>&amp;Invert Selection</source>
        <translation>Auswahl &amp;umkehren</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="120"/>
        <source>Reverse the check of every row</source>
        <translation>Den Haken jeder Zeile umkehren</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="182"/>
        <location filename="../src/ui/MainWindowPreview.cpp" line="37"/>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="182"/>
        <source>Show the new names of the checked files</source>
        <translation>Die neuen Namen der angehakten Dateien zeigen</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="183"/>
        <source>&amp;Apply</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="183"/>
        <source>Rename the checked files as previewed</source>
        <translation>Die angehakten Dateien wie in der Vorschau umbenennen</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="184"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="184"/>
        <source>Give the renamed files their old names back</source>
        <translation>Den umbenannten Dateien ihre alten Namen zurückgeben</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="185"/>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="185"/>
        <source>Set the selected tab back to its defaults</source>
        <translation>Die gewählte Registerkarte auf ihre Vorgaben zurücksetzen</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="186"/>
        <location filename="../src/ui/MainWindowActions.cpp" line="26"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="186"/>
        <source>Close Tessaly</source>
        <translation>Tessaly schließen</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="399"/>
        <source>Show Hidden Files</source>
        <translation>Versteckte Dateien anzeigen</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="417"/>
        <source>Reset Date on each folder</source>
        <translation>Datum in jedem Ordner neu beginnen</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowActions.cpp" line="14"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowActions.cpp" line="16"/>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowActions.cpp" line="18"/>
        <source>Propert&amp;ies...</source>
        <translation>&amp;Eigenschaften...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowActions.cpp" line="19"/>
        <source>Show &amp;Containing Folder</source>
        <translation>Übergeordneten &amp;Ordner anzeigen</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowActions.cpp" line="22"/>
        <source>Rename &amp;History...</source>
        <translation>&amp;Umbenennungsverlauf...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowActions.cpp" line="24"/>
        <source>Pr&amp;eferences...</source>
        <translation>Ei&amp;nstellungen...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowActions.cpp" line="28"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowActions.cpp" line="30"/>
        <source>&amp;Internet Support Page</source>
        <translation>&amp;Support-Seite im Internet</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowActions.cpp" line="31"/>
        <source>Tessaly &amp;Help</source>
        <translation>Tessaly-&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowActions.cpp" line="34"/>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowApply.cpp" line="96"/>
        <source>Renaming Files...</source>
        <translation>Dateien werden umbenannt...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowApply.cpp" line="96"/>
        <location filename="../src/ui/MainWindowApply.cpp" line="147"/>
        <location filename="../src/ui/MainWindowApply.cpp" line="199"/>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowApply.cpp" line="118"/>
        <source>Renaming</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowApply.cpp" line="118"/>
        <source>Undoing</source>
        <translation>Rückgängig machen</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowApply.cpp" line="132"/>
        <source>Unable to rename files.</source>
        <translation>Die Dateien können nicht umbenannt werden.</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowApply.cpp" line="213"/>
        <location filename="../src/ui/MainWindowApply.cpp" line="224"/>
        <location filename="../src/ui/MainWindowApply.cpp" line="246"/>
        <source>Unable to undo rename files.</source>
        <translation>Die Umbenennung kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowApply.cpp" line="224"/>
        <source>This batch has been undone already.</source>
        <translation>Dieser Vorgang wurde bereits rückgängig gemacht.</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowApply.cpp" line="147"/>
        <location filename="../src/ui/MainWindowPreview.cpp" line="217"/>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowApply.cpp" line="199"/>
        <source>Undoing Rename Files...</source>
        <translation>Umbenennung wird rückgängig gemacht...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowPreview.cpp" line="38"/>
        <source>Re&amp;fresh</source>
        <translation>Aktual&amp;isieren</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowPreview.cpp" line="170"/>
        <source>Previewing</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowSearch.cpp" line="91"/>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowSearch.cpp" line="166"/>
        <source>This copy of Tessaly names no support web page. Tessaly Help (F1) describes every part of the program.</source>
        <translation>Diese Ausgabe von Tessaly nennt keine Support-Webseite. Die Tessaly-Hilfe (F1) beschreibt jeden Teil des Programms.</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowSearch.cpp" line="172"/>
        <source>No web browser answered, so the support page cannot be shown.</source>
        <translation>Kein Webbrowser hat geantwortet, daher kann die Support-Seite nicht angezeigt werden.</translation>
    </message>
</context>
<context>
    <name>MaskEditorDialog</name>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="48"/>
        <source>ID3 Mask Editor</source>
        <translation>ID3-Maskeneditor</translation>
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
        <translation>ID3 (V2, sonst V1)</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="61"/>
        <source>Tokens that take the ID3v2 value, or the ID3v1 value where that is empty</source>
        <translation>Platzhalter mit dem ID3v2-Wert oder, wo dieser leer ist, dem ID3v1-Wert</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="64"/>
        <source>Add the %1 token</source>
        <translation>Den Platzhalter %1 hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="70"/>
        <source>Saperator</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="75"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="75"/>
        <source>Use this mask</source>
        <translation>Diese Maske verwenden</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="76"/>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="76"/>
        <source>Keep the mask as it was</source>
        <translation>Die Maske so lassen, wie sie war</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="77"/>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="77"/>
        <source>Empty the mask</source>
        <translation>Die Maske leeren</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="100"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>MetaMaskEditorDialog</name>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="17"/>
        <source>Metadata Mask Editor</source>
        <translation>Metadaten-Maskeneditor</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="20"/>
        <source>Token</source>
        <translation>Platzhalter</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="20"/>
        <source>Current row</source>
        <translation>Aktuelle Zeile</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="20"/>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="27"/>
        <source>&amp;Insert</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="27"/>
        <source>Add the selected token at the cursor</source>
        <translation>Den gewählten Platzhalter an der Schreibmarke einfügen</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="28"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="28"/>
        <source>Use this mask</source>
        <translation>Diese Maske verwenden</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="29"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="29"/>
        <source>Keep the mask as it was</source>
        <translation>Die Maske so lassen, wie sie war</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="35"/>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
</context>
<context>
    <name>MetaPage</name>
    <message>
        <location filename="../src/ui/MetaPage.cpp" line="16"/>
        <source>Names from what the files hold: &lt;EXIF!DateTaken:yyyy-MM-dd&gt;, &lt;EXIF!Model&gt;, &lt;File!Modified:yyyyMMdd&gt;, &lt;Audio!Duration:mm.ss&gt;, &lt;Tag!Artist&gt;, &lt;Video!Created&gt;; a chain &lt;EXIF!DateTaken|File!Modified&gt; takes the first value a file has, &lt;Counter:2&gt; numbers files that would get the same name. The extension is kept unless the mask ends in one; a file without a value keeps its name.</source>
        <translation>Namen aus dem Inhalt der Dateien: &lt;EXIF!DateTaken:yyyy-MM-dd&gt;, &lt;EXIF!Model&gt;, &lt;File!Modified:yyyyMMdd&gt;, &lt;Audio!Duration:mm.ss&gt;, &lt;Tag!Artist&gt;, &lt;Video!Created&gt;; eine Kette &lt;EXIF!DateTaken|File!Modified&gt; nimmt den ersten Wert, den eine Datei hat, &lt;Counter:2&gt; nummeriert Dateien, die denselben Namen erhielten. Die Erweiterung bleibt, außer die Maske endet auf eine; eine Datei ohne Wert behält ihren Namen.</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaPage.cpp" line="22"/>
        <source>Mas&amp;k Editor</source>
        <translation>Mas&amp;keneditor</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaPage.cpp" line="23"/>
        <source>List every metadata token with the current row&apos;s value</source>
        <translation>Jeden Metadaten-Platzhalter mit dem Wert der aktuellen Zeile auflisten</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaPage.cpp" line="25"/>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
</context>
<context>
    <name>MethodPage</name>
    <message>
        <location filename="../src/ui/MethodPage.cpp" line="25"/>
        <source>AlphaNumeric</source>
        <translation>Nummerierung</translation>
    </message>
    <message>
        <location filename="../src/ui/MethodPage.cpp" line="25"/>
        <source>Insert/Delete</source>
        <translation>Einfügen/Löschen</translation>
    </message>
    <message>
        <location filename="../src/ui/MethodPage.cpp" line="26"/>
        <source>Replace/Remove</source>
        <translation>Ersetzen/Entfernen</translation>
    </message>
    <message>
        <location filename="../src/ui/MethodPage.cpp" line="26"/>
        <source>Prefix/Suffix</source>
        <translation>Präfix/Suffix</translation>
    </message>
    <message>
        <location filename="../src/ui/MethodPage.cpp" line="27"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location filename="../src/ui/MethodPage.cpp" line="27"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location filename="../src/ui/MethodPage.cpp" line="28"/>
        <source>ID3 Tag</source>
        <translation>ID3-Tag</translation>
    </message>
    <message>
        <location filename="../src/ui/MethodPage.cpp" line="28"/>
        <source>Metadata</source>
        <translation>Metadaten</translation>
    </message>
</context>
<context>
    <name>NameTagsModel</name>
    <message>
        <location filename="../src/tagnames/NameTagsModel.cpp" line="55"/>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <location filename="../src/tagnames/NameTagsModel.cpp" line="57"/>
        <source>Not matched</source>
        <translation>Nicht erkannt</translation>
    </message>
    <message>
        <location filename="../src/tagnames/NameTagsModel.cpp" line="60"/>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <location filename="../src/tagnames/NameTagsModel.cpp" line="60"/>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <location filename="../src/tagnames/NameTagsModel.cpp" line="61"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location filename="../src/tagnames/NameTagsModel.cpp" line="61"/>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <location filename="../src/tagnames/NameTagsModel.cpp" line="62"/>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <location filename="../src/tagnames/NameTagsModel.cpp" line="62"/>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <location filename="../src/tagnames/NameTagsModel.cpp" line="63"/>
        <source>Track</source>
        <translation>Titelnummer</translation>
    </message>
</context>
<context>
    <name>NumberingPage</name>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="34"/>
        <source>Increment</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="35"/>
        <source>Decrement</source>
        <translation>Verringern</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="37"/>
        <source>Numeric</source>
        <translation>Numerisch</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="38"/>
        <source>Alphabetic</source>
        <translation>Alphabetisch</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="41"/>
        <source>Increment by</source>
        <translation>Erhöhen um</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="45"/>
        <source>Insert Before</source>
        <translation>Davor einfügen</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="46"/>
        <source>Insert After</source>
        <translation>Danach einfügen</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="47"/>
        <source>Se&amp;ttings...</source>
        <translation>&amp;Grenzen...</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="47"/>
        <source>Numbering limits of digits and letters</source>
        <translation>Grenzen der Nummerierung für Ziffern und Buchstaben</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="62"/>
        <source>Start With</source>
        <translation>Beginnen mit</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="66"/>
        <source>Padding Mask</source>
        <translation>Füllmaske</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="131"/>
        <source>Increment By</source>
        <translation>Erhöhen um</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="131"/>
        <source>Decrement By</source>
        <translation>Verringern um</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="40"/>
        <source>Flat</source>
        <translation>Flach</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="41"/>
        <source>Inset</source>
        <translation>Vertieft</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="42"/>
        <source>Raised</source>
        <translation>Erhaben</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="43"/>
        <source>Flat Horizontal</source>
        <translation>Flach waagerecht</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="44"/>
        <source>Inset Horizontal</source>
        <translation>Vertieft waagerecht</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="45"/>
        <source>Raised Horizontal</source>
        <translation>Erhaben waagerecht</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="46"/>
        <source>Flat Vertical</source>
        <translation>Flach senkrecht</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="47"/>
        <source>Inset Vertical</source>
        <translation>Vertieft senkrecht</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="48"/>
        <source>Raised Vertical</source>
        <translation>Erhaben senkrecht</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="49"/>
        <source>Explorer</source>
        <translation>Explorer</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="50"/>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="89"/>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="101"/>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="108"/>
        <source>&amp;Set Default</source>
        <translation>&amp;Vorgaben</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="109"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="110"/>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="126"/>
        <source>Grid Settings</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="131"/>
        <source>Choose the background picture</source>
        <translation>Das Hintergrundbild wählen</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="132"/>
        <source>BackGround Picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="139"/>
        <source>Show Grid</source>
        <translation>Gitterlinien anzeigen</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="141"/>
        <source>Line Style</source>
        <translation>Linienstil</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="145"/>
        <source>&amp;Fore Color</source>
        <translation>&amp;Schriftfarbe</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="146"/>
        <source>&amp;Back Color</source>
        <translation>&amp;Hintergrundfarbe</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="147"/>
        <source>Fore Color Selec&amp;tion</source>
        <translation>Schriftfa&amp;rbe Auswahl</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="148"/>
        <source>Back Color Selectio&amp;n</source>
        <translation>Hintergrund Aus&amp;wahl</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="149"/>
        <source>&amp;Line Color</source>
        <translation>&amp;Linienfarbe</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="179"/>
        <source>Column Settings</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="183"/>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="191"/>
        <source>&amp;Up</source>
        <translation>Nach o&amp;ben</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="192"/>
        <source>Do&amp;wn</source>
        <translation>Nach u&amp;nten</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="193"/>
        <source>Sel&amp;ect All</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="194"/>
        <source>&amp;Deselect All</source>
        <translation>Auswahl au&amp;fheben</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="195"/>
        <source>&amp;Invert Selection</source>
        <translation>Auswahl &amp;umkehren</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="196"/>
        <source>Move the current row up</source>
        <translation>Die aktuelle Zeile nach oben verschieben</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="197"/>
        <source>Move the current row down</source>
        <translation>Die aktuelle Zeile nach unten verschieben</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="216"/>
        <source>General Settings</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="223"/>
        <source>Choose the startup folder</source>
        <translation>Den Startordner wählen</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="224"/>
        <source>Choose the export location</source>
        <translation>Den Exportort wählen</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="225"/>
        <source>Startup Folder</source>
        <translation>Startordner</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="228"/>
        <source>Export Location</source>
        <translation>Exportort</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="231"/>
        <source>Show Rename Log</source>
        <translation>Umbenennungsprotokoll anzeigen</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="234"/>
        <source>Sort numbers in names by value</source>
        <translation>Zahlen in Namen nach Wert sortieren</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="236"/>
        <source>List &apos;doc_2&apos; before &apos;doc_10&apos; (cleared: character by character)</source>
        <translation>&apos;doc_2&apos; vor &apos;doc_10&apos; einordnen (ohne Haken: Zeichen für Zeichen)</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="238"/>
        <source>Complete chains and swaps</source>
        <translation>Ketten und Tausche vollständig ausführen</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="240"/>
        <source>Apply renames b to c before a to b, and trades names in a circle through a temporary name (cleared: in list order, where a name that another file still holds fails)</source>
        <translation>Benennt b in c vor a in b um und tauscht Namen im Kreis über einen vorläufigen Namen (ohne Haken: in der Reihenfolge der Liste, wobei ein Name scheitert, den noch eine andere Datei trägt)</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="244"/>
        <source>Preview as you type</source>
        <translation>Vorschau beim Tippen</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="246"/>
        <source>The new names follow every change of the method&apos;s boxes</source>
        <translation>Die neuen Namen folgen jeder Änderung in den Feldern der Methode</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="248"/>
        <source>Show the splash screen at start</source>
        <translation>Beim Start den Startbildschirm zeigen</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="251"/>
        <source>Dates in the system&apos;s format</source>
        <translation>Datumsangaben im Format des Systems</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="253"/>
        <source>The Modified column as the desktop writes dates (cleared: 30-Dec-2026 11:51 PM)</source>
        <translation>Die Spalte „Geändert“ so, wie die Arbeitsumgebung Datumsangaben schreibt (ohne Haken: 30-Dec-2026 11:51 PM)</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="257"/>
        <source>A tag value such as &apos;AC/DC&apos; gives &apos;AC-DC&apos; in a name (empty: such a name is refused)</source>
        <translation>Ein Tag-Wert wie &apos;AC/DC&apos; ergibt im Namen &apos;AC-DC&apos; (leer: ein solcher Name wird abgelehnt)</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="260"/>
        <source>Replace &apos;/&apos; in tag values with</source>
        <translation>&apos;/&apos; in Tag-Werten ersetzen durch</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="268"/>
        <source>Rename history: most batches kept</source>
        <translation>Umbenennungsverlauf: höchstens behaltene Vorgänge</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="270"/>
        <source>Rename history: most megabytes kept</source>
        <translation>Umbenennungsverlauf: höchstens behaltene Megabyte</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="356"/>
        <source>Bitmap Image (*.bmp)|*.bmp|JPEG Image (*.jpg)|*.jpg|GIF Image (*.gif)|*.gif</source>
        <translation>Bitmap-Bild (*.bmp)|*.bmp|JPEG-Bild (*.jpg)|*.jpg|GIF-Bild (*.gif)|*.gif</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="381"/>
        <source>Select Startup Folder</source>
        <translation>Startordner wählen</translation>
    </message>
</context>
<context>
    <name>PrefixSuffixPage</name>
    <message>
        <location filename="../src/ui/PrefixSuffixPage.cpp" line="19"/>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <location filename="../src/ui/PrefixSuffixPage.cpp" line="21"/>
        <source>Suffix</source>
        <translation>Suffix</translation>
    </message>
</context>
<context>
    <name>PresetBar</name>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="23"/>
        <source>Sa&amp;ve Preset...</source>
        <translation>Vorlage s&amp;peichern...</translation>
    </message>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="24"/>
        <source>Keep this tab&apos;s boxes and options under a name</source>
        <translation>Die Felder und Optionen dieser Registerkarte unter einem Namen speichern</translation>
    </message>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="25"/>
        <source>D&amp;elete Preset</source>
        <translation>Vorlage &amp;löschen</translation>
    </message>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="25"/>
        <source>Delete the chosen preset</source>
        <translation>Die gewählte Vorlage löschen</translation>
    </message>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="29"/>
        <source>Preset</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="72"/>
        <source>Preset name:</source>
        <translation>Name der Vorlage:</translation>
    </message>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="81"/>
        <source>Replace the preset &quot;%1&quot;?</source>
        <translation>Die Vorlage „%1“ ersetzen?</translation>
    </message>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="85"/>
        <source>Unable to save the preset.</source>
        <translation>Die Vorlage kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="98"/>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>Die Vorlage „%1“ löschen?</translation>
    </message>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="102"/>
        <source>Unable to delete the preset.</source>
        <translation>Die Vorlage kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="115"/>
        <source>Unable to load the preset.</source>
        <translation>Die Vorlage kann nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <location filename="../src/engine/Preview.cpp" line="140"/>
        <source>Insert String must be entered.</source>
        <translation>Der einzufügende Text muss angegeben werden.</translation>
    </message>
    <message>
        <location filename="../src/engine/Preview.cpp" line="142"/>
        <source>Replace this text must be entered.</source>
        <translation>Der zu ersetzende Text muss angegeben werden.</translation>
    </message>
    <message>
        <location filename="../src/engine/Preview.cpp" line="147"/>
        <source>Extension must be entered.</source>
        <translation>Die Erweiterung muss angegeben werden.</translation>
    </message>
    <message>
        <location filename="../src/engine/Preview.h" line="36"/>
        <source>Generating Preview...</source>
        <translation>Vorschau wird erstellt...</translation>
    </message>
    <message>
        <location filename="../src/engine/Preview.h" line="37"/>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
</context>
<context>
    <name>PreviewStatus</name>
    <message>
        <location filename="../src/engine/PreviewStatus.cpp" line="30"/>
        <source>Unchanged</source>
        <translation>Unverändert</translation>
    </message>
    <message>
        <location filename="../src/engine/PreviewStatus.cpp" line="31"/>
        <source>Duplicate name, not renamed</source>
        <translation>Doppelter Name, nicht umbenannt</translation>
    </message>
    <message>
        <location filename="../src/engine/PreviewStatus.cpp" line="32"/>
        <source>The name exists, not renamed</source>
        <translation>Der Name existiert, nicht umbenannt</translation>
    </message>
    <message>
        <location filename="../src/engine/PreviewStatus.cpp" line="33"/>
        <source>Invalid name, not renamed</source>
        <translation>Ungültiger Name, nicht umbenannt</translation>
    </message>
    <message>
        <location filename="../src/engine/PreviewStatus.cpp" line="34"/>
        <source>Renamed after the item that holds the name</source>
        <translation>Umbenannt nach dem Element, das den Namen trägt</translation>
    </message>
    <message>
        <location filename="../src/engine/PreviewStatus.cpp" line="35"/>
        <source>Swapped</source>
        <translation>Getauscht</translation>
    </message>
    <message>
        <location filename="../src/engine/PreviewStatus.cpp" line="36"/>
        <source>Renamed, but the extension changes</source>
        <translation>Umbenannt, aber die Erweiterung ändert sich</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/ui/UnfinishedBatches.cpp" line="17"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location filename="../src/ui/UnfinishedBatches.cpp" line="17"/>
        <source>&amp;Keep</source>
        <translation>&amp;Behalten</translation>
    </message>
    <message>
        <location filename="../src/ui/UnfinishedBatches.cpp" line="24"/>
        <source>1 file put back.</source>
        <translation>1 Datei zurückgesetzt.</translation>
    </message>
    <message>
        <location filename="../src/ui/UnfinishedBatches.cpp" line="25"/>
        <source>%1 files put back.</source>
        <translation>%1 Dateien zurückgesetzt.</translation>
    </message>
    <message>
        <location filename="../src/ui/UnfinishedBatches.cpp" line="31"/>
        <source>The batch could not be marked as kept.</source>
        <translation>Der Vorgang konnte nicht als behalten markiert werden.</translation>
    </message>
</context>
<context>
    <name>RenameHistoryDialog</name>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="42"/>
        <source>%1 item(s) put back.</source>
        <translation>%1 Element(e) zurückgesetzt.</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="41"/>
        <source>The batch could not be undone.</source>
        <translation>Der Vorgang konnte nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="44"/>
        <source>Left as they are:</source>
        <translation>Unverändert gelassen:</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="51"/>
        <source>Rename History</source>
        <translation>Umbenennungsverlauf</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="56"/>
        <source>Rename batches</source>
        <translation>Umbenennungsvorgänge</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="57"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="57"/>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="57"/>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="57"/>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="57"/>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="68"/>
        <source>Log of the selected batch</source>
        <translation>Protokoll des gewählten Vorgangs</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="77"/>
        <source>&amp;Undo Batch</source>
        <translation>Vorgang &amp;rückgängig machen</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="79"/>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="151"/>
        <source>%1 journal file(s) could not be read and were skipped.</source>
        <translation>%1 Journaldatei(en) konnte(n) nicht gelesen werden und wurde(n) übersprungen.</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="189"/>
        <source>Undo the batch of %1 in %2? Items that no longer have the names it gave them are left as they are; nothing is overwritten.</source>
        <translation>Den Vorgang vom %1 in %2 rückgängig machen? Elemente, die nicht mehr die damals vergebenen Namen tragen, bleiben, wie sie sind; nichts wird überschrieben.</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="201"/>
        <source>Undoing a batch of %1 file(s)...</source>
        <translation>Ein Vorgang mit %1 Datei(en) wird rückgängig gemacht...</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="203"/>
        <source>Undoing</source>
        <translation>Rückgängig machen</translation>
    </message>
</context>
<context>
    <name>ReplaceRemovePage</name>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="30"/>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="31"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="34"/>
        <source>Case Sensitive</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="35"/>
        <source>Regular expression</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="36"/>
        <source>Replace a Perl-compatible pattern; With may hold \1 to \9 or $1 to $9, ${name}, and \0 or $0</source>
        <translation>Ein Perl-kompatibles Muster ersetzen; „Durch“ darf \1 bis \9 oder $1 bis $9, ${name} sowie \0 oder $0 enthalten</translation>
    </message>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="37"/>
        <source>All Occurance</source>
        <translation>Alle Vorkommen</translation>
    </message>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="42"/>
        <source>Include Extension</source>
        <translation>Erweiterung einbeziehen</translation>
    </message>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="57"/>
        <source>*This</source>
        <translation>*Dies</translation>
    </message>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="59"/>
        <source>With</source>
        <translation>Durch</translation>
    </message>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="62"/>
        <source>Start on Occurance</source>
        <translation>Ab Vorkommen</translation>
    </message>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="64"/>
        <source>Occurance Count</source>
        <translation>Anzahl der Vorkommen</translation>
    </message>
</context>
<context>
    <name>RunTime</name>
    <message>
        <location filename="../src/engine/RunTime.h" line="19"/>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <location filename="../src/engine/RunTime.h" line="20"/>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <location filename="../src/engine/RunTime.h" line="23"/>
        <source>Invalid procedure call or argument</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
    <message>
        <location filename="../src/engine/RunTime.h" line="33"/>
        <source>Unable to generate new file name.</source>
        <translation>Der neue Dateiname kann nicht erzeugt werden.</translation>
    </message>
</context>
<context>
    <name>SearchController</name>
    <message>
        <location filename="../src/ui/SearchController.cpp" line="133"/>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <location filename="../src/ui/SearchController.cpp" line="138"/>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="40"/>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="41"/>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="63"/>
        <source>Settings</source>
        <translation>Grenzen</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="77"/>
        <source>Numeric</source>
        <translation>Numerisch</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="79"/>
        <source>Alphabetic</source>
        <translation>Alphabetisch</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="81"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="84"/>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="153"/>
        <source>Minimum Numeric</source>
        <translation>Numerisches Minimum</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="154"/>
        <source>Maximum Numeric</source>
        <translation>Numerisches Maximum</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="155"/>
        <source>Minimum Alphabetic</source>
        <translation>Alphabetisches Minimum</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="156"/>
        <source>Maximum Alphabetic</source>
        <translation>Alphabetisches Maximum</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="159"/>
        <source>%1 value must be entered.</source>
        <translation>Der Wert %1 muss angegeben werden.</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="170"/>
        <source>%1 value must be a digit from 0 to 9.</source>
        <translation>Der Wert %1 muss eine Ziffer von 0 bis 9 sein.</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="171"/>
        <source>%1 value must be a letter from a to z.</source>
        <translation>Der Wert %1 muss ein Buchstabe von a bis z sein.</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <location filename="../src/ui/SplashScreen.cpp" line="33"/>
        <source>Bulk renamer with MP3 tag support</source>
        <translation>Massen-Umbenenner mit Unterstützung für MP3-Tags</translation>
    </message>
    <message>
        <location filename="../src/ui/SplashScreen.cpp" line="34"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>TagPanel</name>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="224"/>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="224"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="224"/>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="225"/>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="225"/>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="225"/>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="226"/>
        <source>Track</source>
        <translation>Titelnummer</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="241"/>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="242"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="253"/>
        <source>No field of the tag has been changed. Set Tag writes only the fields that you change.</source>
        <translation>Kein Feld des Tags wurde geändert. „Tag schreiben“ schreibt nur die Felder, die Sie ändern.</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="263"/>
        <source>Set %1 in %2 files?</source>
        <translation>%1 in %2 Dateien schreiben?</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="264"/>
        <source>Are you sure to set tag information to all the selected files.</source>
        <translation>Sollen die Tag-Angaben wirklich in alle ausgewählten Dateien geschrieben werden?</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="272"/>
        <location filename="../src/ui/TagPanel.cpp" line="301"/>
        <source>Setting Tag information...</source>
        <translation>Tag-Angaben werden geschrieben...</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="311"/>
        <location filename="../src/ui/TagPanel.cpp" line="384"/>
        <source>Set Tag information done.</source>
        <translation>Tag-Angaben geschrieben.</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="387"/>
        <source>Writing tags</source>
        <translation>Tags schreiben</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="398"/>
        <source>Set Tag information with error.</source>
        <translation>Tag-Angaben mit Fehlern geschrieben.</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="399"/>
        <source>Error occured while setting tag information.</source>
        <translation>Beim Schreiben der Tag-Angaben ist ein Fehler aufgetreten.</translation>
    </message>
</context>
<context>
    <name>TagsFromNamesDialog</name>
    <message>
        <location filename="../src/ui/TagsFromNamesDialog.cpp" line="23"/>
        <source>Tags From Names</source>
        <translation>Tags aus Namen</translation>
    </message>
    <message>
        <location filename="../src/ui/TagsFromNamesDialog.cpp" line="45"/>
        <source>Fields: &lt;Track&gt; &lt;Artist&gt; &lt;Title&gt; &lt;Album&gt; &lt;Year&gt; &lt;Genre&gt; &lt;Comment&gt;; any other text must stand in the name just so</source>
        <translation>Felder: &lt;Track&gt; &lt;Artist&gt; &lt;Title&gt; &lt;Album&gt; &lt;Year&gt; &lt;Genre&gt; &lt;Comment&gt;; jeder andere Text muss genau so im Namen stehen</translation>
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
        <translation>Was jeder Name ergibt</translation>
    </message>
    <message>
        <location filename="../src/ui/TagsFromNamesDialog.cpp" line="62"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/ui/TagsFromNamesDialog.cpp" line="62"/>
        <source>Write the fields found into the files that match</source>
        <translation>Die gefundenen Felder in die passenden Dateien schreiben</translation>
    </message>
    <message>
        <location filename="../src/ui/TagsFromNamesDialog.cpp" line="63"/>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <location filename="../src/ui/TagsFromNamesDialog.cpp" line="63"/>
        <source>Write nothing</source>
        <translation>Nichts schreiben</translation>
    </message>
    <message>
        <location filename="../src/ui/TagsFromNamesDialog.cpp" line="70"/>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <location filename="../src/ui/TagsFromNamesDialog.cpp" line="73"/>
        <source>Write into</source>
        <translation>Schreiben in</translation>
    </message>
    <message>
        <location filename="../src/ui/TagsFromNamesDialog.cpp" line="117"/>
        <source>%1 of %2 checked MP3 files match.</source>
        <translation>%1 von %2 angehakten MP3-Dateien passen.</translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <location filename="../src/ui/UpDown.cpp" line="21"/>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <location filename="../src/ui/UpDown.cpp" line="22"/>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <location filename="../src/ui/UpDown.cpp" line="23"/>
        <source>Up and down</source>
        <translation>Hoch und runter</translation>
    </message>
    <message>
        <location filename="../src/ui/UpDown.cpp" line="114"/>
        <source>%1 up</source>
        <translation>%1 hoch</translation>
    </message>
    <message>
        <location filename="../src/ui/UpDown.cpp" line="115"/>
        <source>%1 down</source>
        <translation>%1 runter</translation>
    </message>
</context>
<context>
    <name>ViewLogDialog</name>
    <message>
        <location filename="../src/ui/ViewLogDialog.cpp" line="40"/>
        <source>Rename Log</source>
        <translation>Umbenennungsprotokoll</translation>
    </message>
    <message>
        <location filename="../src/ui/ViewLogDialog.cpp" line="45"/>
        <source>Rename log</source>
        <translation>Umbenennungsprotokoll</translation>
    </message>
    <message>
        <location filename="../src/ui/ViewLogDialog.cpp" line="50"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location filename="../src/ui/ViewLogDialog.cpp" line="52"/>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <location filename="../src/ui/ViewLogDialog.cpp" line="89"/>
        <source>Unable to save Log File.</source>
        <translation>Die Protokolldatei kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <location filename="../src/ui/ViewLogDialog.cpp" line="92"/>
        <source>File %1 saved successfully.</source>
        <translation>Die Datei %1 wurde gespeichert.</translation>
    </message>
</context>
<context>
    <name>WithoutJournal</name>
    <message>
        <location filename="../src/journal/WithoutJournal.cpp" line="12"/>
        <source>The rename history cannot be written (%1). Undo without a record in the history?</source>
        <translation>Der Umbenennungsverlauf kann nicht geschrieben werden (%1). Ohne Eintrag im Verlauf rückgängig machen?</translation>
    </message>
    <message>
        <location filename="../src/journal/WithoutJournal.cpp" line="17"/>
        <source>The tag history cannot be written (%1). Write the tags without a way to undo them?</source>
        <translation>Der Tag-Verlauf kann nicht geschrieben werden (%1). Die Tags schreiben, ohne sie rückgängig machen zu können?</translation>
    </message>
    <message>
        <location filename="../src/journal/WithoutJournal.cpp" line="23"/>
        <source>The rename history cannot be written (%1). Rename without a way to undo after a restart?</source>
        <translation>Der Umbenennungsverlauf kann nicht geschrieben werden (%1). Trotzdem umbenennen, ohne es nach einem Neustart rückgängig machen zu können?</translation>
    </message>
</context>
</TS>
