<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../src/ui/AboutDialog.cpp" line="62"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../src/ui/AboutDialog.cpp" line="74"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/ui/AboutDialog.cpp" line="77"/>
        <source>&amp;System Info...</source>
        <translation>Informations &amp;système...</translation>
    </message>
    <message>
        <location filename="../src/ui/AboutDialog.cpp" line="120"/>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
</context>
<context>
    <name>BackgroundWork</name>
    <message>
        <location filename="../src/ui/BackgroundWork.cpp" line="19"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/ui/BackgroundWork.cpp" line="27"/>
        <location filename="../src/ui/BackgroundWork.cpp" line="129"/>
        <source>%1 %2 of %3</source>
        <translation>%1 %2 sur %3</translation>
    </message>
    <message>
        <location filename="../src/ui/BackgroundWork.cpp" line="27"/>
        <source>Renaming</source>
        <translation>Renommage</translation>
    </message>
    <message>
        <location filename="../src/ui/BackgroundWork.cpp" line="28"/>
        <source>Cancel the running operation</source>
        <translation>Annuler l&apos;opération en cours</translation>
    </message>
</context>
<context>
    <name>ColumnSettingsModel</name>
    <message>
        <location filename="../src/settings/ColumnSettingsModel.cpp" line="58"/>
        <source>Sr#</source>
        <translation>N°</translation>
    </message>
    <message>
        <location filename="../src/settings/ColumnSettingsModel.cpp" line="59"/>
        <source>Column Name</source>
        <translation>Nom de la colonne</translation>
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
        <translation>Incrémenter</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="36"/>
        <source>Decrement</source>
        <translation>Décrémenter</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="37"/>
        <location filename="../src/ui/DatePage.cpp" line="148"/>
        <source>Increment By</source>
        <translation>Incrémenter de</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="50"/>
        <source>Separator after Part 1</source>
        <translation>Séparateur après la partie 1</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="51"/>
        <source>Separator after Part 2</source>
        <translation>Séparateur après la partie 2</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="52"/>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="62"/>
        <source>Start From</source>
        <translation>Commencer à</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="74"/>
        <source>Prefix</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="79"/>
        <source>Suffix</source>
        <translation>Suffixe</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="89"/>
        <source>Date Format</source>
        <translation>Format de date</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="92"/>
        <source>Part 1</source>
        <translation>Partie 1</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="92"/>
        <source>Part 2</source>
        <translation>Partie 2</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="92"/>
        <source>Part 3</source>
        <translation>Partie 3</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="112"/>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="112"/>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="113"/>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <location filename="../src/ui/DatePage.cpp" line="148"/>
        <source>Decrement By</source>
        <translation>Décrémenter de</translation>
    </message>
</context>
<context>
    <name>EntryStatus</name>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="114"/>
        <source>The new name is the old one</source>
        <translation>Le nouveau nom est l&apos;ancien</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="149"/>
        <source>%1 entries of this folder get the name %2%3</source>
        <translation>%1 éléments de ce dossier reçoivent le nom %2%3</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="151"/>
        <source> (this file system does not tell case apart)</source>
        <translation> (ce système de fichiers ne distingue pas les majuscules des minuscules)</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="159"/>
        <source>An item named %1 is already in this folder</source>
        <translation>Un élément nommé %1 existe déjà dans ce dossier</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="201"/>
        <source>%1 is held by %2, which keeps its name</source>
        <translation>%1 est pris par %2, qui garde son nom</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="234"/>
        <source>Trades names with %1 in a circle of %2, through a temporary name</source>
        <translation>Échange son nom avec %1 dans un cercle de %2, par un nom temporaire</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="237"/>
        <location filename="../src/engine/EntryStatus.cpp" line="270"/>
        <source>%1 moves away first</source>
        <translation>%1 est renommé d&apos;abord</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="288"/>
        <source>The extension &apos;.%1&apos; is dropped</source>
        <translation>L&apos;extension &apos;.%1&apos; est supprimée</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="289"/>
        <source>The name gets the extension &apos;.%1&apos;</source>
        <translation>Le nom reçoit l&apos;extension &apos;.%1&apos;</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="290"/>
        <source>The extension changes from &apos;.%1&apos; to &apos;.%2&apos;</source>
        <translation>L&apos;extension passe de &apos;.%1&apos; à &apos;.%2&apos;</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="429"/>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="432"/>
        <source> %1 to rename</source>
        <translation> %1 à renommer</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="434"/>
        <source>, %1 unchanged</source>
        <translation>, %1 inchangés</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="436"/>
        <source>, 1 conflict</source>
        <translation>, 1 conflit</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="436"/>
        <source>, %1 conflicts</source>
        <translation>, %1 conflits</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="445"/>
        <source>%1 of %2 new names cannot be given (a duplicate, an existing name or an invalid name). </source>
        <translation>%1 des %2 nouveaux noms ne peuvent pas être donnés (un doublon, un nom existant ou un nom non valide). </translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="448"/>
        <source>%1 of the others drop their extension. </source>
        <translation>%1 des autres perdent leur extension. </translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="450"/>
        <source>%1 of %2 new names drop their extension. </source>
        <translation>%1 des %2 nouveaux noms perdent leur extension. </translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="451"/>
        <source>Rename the other %1?</source>
        <translation>Renommer les %1 autres ?</translation>
    </message>
    <message>
        <location filename="../src/engine/EntryStatus.cpp" line="452"/>
        <source>Rename them all the same?</source>
        <translation>Les renommer quand même ?</translation>
    </message>
</context>
<context>
    <name>FileGridModel</name>
    <message>
        <location filename="../src/search/FileGridModel.cpp" line="18"/>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <location filename="../src/search/FileGridModel.cpp" line="18"/>
        <source>New File Name</source>
        <translation>Nouveau nom</translation>
    </message>
    <message>
        <location filename="../src/search/FileGridModel.cpp" line="19"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location filename="../src/search/FileGridModel.cpp" line="19"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/search/FileGridModel.cpp" line="20"/>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <location filename="../src/search/FileGridModel.cpp" line="20"/>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <location filename="../src/search/FileGridModel.cpp" line="21"/>
        <source>Extension</source>
        <translation>Extension</translation>
    </message>
    <message>
        <location filename="../src/search/FileGridModel.cpp" line="22"/>
        <source>Date Taken</source>
        <translation>Date de prise de vue</translation>
    </message>
    <message>
        <location filename="../src/search/GridRow.cpp" line="27"/>
        <source>Rename File (OK)</source>
        <translation>Renommé (OK)</translation>
    </message>
    <message>
        <location filename="../src/search/GridRow.cpp" line="28"/>
        <source>Rename File (Error)</source>
        <translation>Renommage (erreur)</translation>
    </message>
    <message>
        <location filename="../src/search/GridRow.cpp" line="29"/>
        <source>Undo (OK)</source>
        <translation>Annulé (OK)</translation>
    </message>
    <message>
        <location filename="../src/search/GridRow.cpp" line="30"/>
        <source>Undo (Error)</source>
        <translation>Annulation (erreur)</translation>
    </message>
    <message>
        <location filename="../src/search/GridRow.cpp" line="31"/>
        <source>Set Tag (OK)</source>
        <translation>Tag écrit (OK)</translation>
    </message>
    <message>
        <location filename="../src/search/GridRow.cpp" line="32"/>
        <source>Set Tag (Error)</source>
        <translation>Écriture du tag (erreur)</translation>
    </message>
    <message>
        <location filename="../src/search/GridRow.cpp" line="33"/>
        <source>Non MP3 File</source>
        <translation>Pas un fichier MP3</translation>
    </message>
</context>
<context>
    <name>FileGridView</name>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="196"/>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="318"/>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="320"/>
        <source>&amp;Properties</source>
        <translation>&amp;Propriétés</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="321"/>
        <source>S&amp;how Containing Folder</source>
        <translation>Afficher le dossier pa&amp;rent</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="324"/>
        <source>&amp;Select All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="325"/>
        <source>&amp;Deselect All</source>
        <translation>Tout &amp;désélectionner</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="326"/>
        <source>&amp;Invert Selection</source>
        <translation>In&amp;verser la sélection</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="337"/>
        <source>Sort by Date &amp;Taken</source>
        <translation>Trier par date de &amp;prise de vue</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="338"/>
        <source>Sort by D&amp;uration</source>
        <translation>Trier par &amp;durée</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="534"/>
        <source>No program answered, so &quot;%1&quot; cannot be opened.</source>
        <translation>Aucun programme n&apos;a répondu, « %1 » ne peut donc pas être ouvert.</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="544"/>
        <source>No file manager answered, so the properties of &quot;%1&quot; cannot be shown.</source>
        <translation>Aucun gestionnaire de fichiers n&apos;a répondu, les propriétés de « %1 » ne peuvent donc pas être affichées.</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="554"/>
        <source>No file manager answered, so the folder &quot;%1&quot; cannot be shown.</source>
        <translation>Aucun gestionnaire de fichiers n&apos;a répondu, le dossier « %1 » ne peut donc pas être affiché.</translation>
    </message>
    <message>
        <location filename="../src/ui/FileGridView.cpp" line="688"/>
        <source>Unable to rename.</source>
        <translation>Impossible de renommer.</translation>
    </message>
</context>
<context>
    <name>FolderSearch</name>
    <message>
        <location filename="../src/search/FolderSearch.cpp" line="109"/>
        <source>Searching %1</source>
        <translation>Recherche dans %1</translation>
    </message>
    <message>
        <location filename="../src/search/FolderSearch.cpp" line="141"/>
        <source>%1 folder(s) found</source>
        <translation>%1 dossier(s) trouvé(s)</translation>
    </message>
    <message>
        <location filename="../src/search/FolderSearch.cpp" line="142"/>
        <source>%1 file(s) found</source>
        <translation>%1 fichier(s) trouvé(s)</translation>
    </message>
    <message>
        <location filename="../src/search/FolderSearch.cpp" line="146"/>
        <source>No folder found</source>
        <translation>Aucun dossier trouvé</translation>
    </message>
    <message>
        <location filename="../src/search/FolderSearch.cpp" line="146"/>
        <source>No file found</source>
        <translation>Aucun fichier trouvé</translation>
    </message>
    <message>
        <location filename="../src/search/FolderSearch.cpp" line="151"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>FolderTreeView</name>
    <message>
        <location filename="../src/ui/FolderTreeView.cpp" line="45"/>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <location filename="../src/ui/GeneralPage.cpp" line="18"/>
        <source>Reverse File Name</source>
        <translation>Inverser le nom</translation>
    </message>
    <message>
        <location filename="../src/ui/GeneralPage.cpp" line="19"/>
        <source>Remove Extension</source>
        <translation>Supprimer l&apos;extension</translation>
    </message>
    <message>
        <location filename="../src/ui/GeneralPage.cpp" line="20"/>
        <source>Add/Change Extension</source>
        <translation>Ajouter/modifier l&apos;extension</translation>
    </message>
    <message>
        <location filename="../src/ui/GeneralPage.cpp" line="26"/>
        <source>Convert File Name to</source>
        <translation>Convertir le nom en</translation>
    </message>
    <message>
        <location filename="../src/ui/GeneralPage.cpp" line="28"/>
        <source>Convert Extension to</source>
        <translation>Convertir l&apos;extension en</translation>
    </message>
    <message>
        <location filename="../src/ui/GeneralPage.cpp" line="51"/>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <location filename="../src/ui/GeneralPage.cpp" line="52"/>
        <source>Upper Case</source>
        <translation>Majuscules</translation>
    </message>
    <message>
        <location filename="../src/ui/GeneralPage.cpp" line="53"/>
        <source>Lower Case</source>
        <translation>Minuscules</translation>
    </message>
    <message>
        <location filename="../src/ui/GeneralPage.cpp" line="54"/>
        <source>Proper Case</source>
        <translation>Initiales en majuscule</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="20"/>
        <source>Tessaly Help</source>
        <translation>Aide de Tessaly</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="22"/>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="26"/>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="48"/>
        <source>The help page help.html was not found beside the program or in its data folder.</source>
        <translation>La page d&apos;aide help.html est introuvable, ni à côté du programme ni dans son dossier de données.</translation>
    </message>
</context>
<context>
    <name>Id3Page</name>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="27"/>
        <source>&amp;Mask Editor</source>
        <translation>Éditeur de &amp;masque</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="27"/>
        <source>Open Mask Editor</source>
        <translation>Ouvrir l&apos;éditeur de masque</translation>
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
        <translation>Numéro de piste ; laissé vide, chaque fichier garde le sien</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="41"/>
        <source>&amp;Set Tag</source>
        <translation>É&amp;crire le tag</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="41"/>
        <source>Set Tag Info to selected files</source>
        <translation>Écrire les informations du tag dans les fichiers sélectionnés</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="42"/>
        <source>Ta&amp;gs From Names...</source>
        <translation>Ta&amp;gs depuis les noms...</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="43"/>
        <source>Fill the tags of the selected files from their names by a mask</source>
        <translation>Remplir les tags des fichiers sélectionnés à partir de leurs noms, selon un masque</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="49"/>
        <source>Mask</source>
        <translation>Masque</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="53"/>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="60"/>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="62"/>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="64"/>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="66"/>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="69"/>
        <source>Track</source>
        <translation>Piste</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="73"/>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <location filename="../src/ui/Id3Page.cpp" line="75"/>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
</context>
<context>
    <name>InsertDeletePage</name>
    <message>
        <location filename="../src/ui/InsertDeletePage.cpp" line="19"/>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <location filename="../src/ui/InsertDeletePage.cpp" line="20"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../src/ui/InsertDeletePage.cpp" line="47"/>
        <source>*Insert</source>
        <translation>*Insérer</translation>
    </message>
    <message>
        <location filename="../src/ui/InsertDeletePage.cpp" line="48"/>
        <source>At Character Position</source>
        <translation>À la position</translation>
    </message>
    <message>
        <location filename="../src/ui/InsertDeletePage.cpp" line="62"/>
        <source>From Character Position</source>
        <translation>À partir de la position</translation>
    </message>
    <message>
        <location filename="../src/ui/InsertDeletePage.cpp" line="63"/>
        <source>Number of Characters</source>
        <translation>Nombre de caractères</translation>
    </message>
</context>
<context>
    <name>JournalUndo</name>
    <message>
        <location filename="../src/journal/JournalUndo.cpp" line="523"/>
        <source>The last rename batch in %1 did not finish (%2 of %3 done). Undo what was done, or keep it?</source>
        <translation>Le dernier lot de renommage dans %1 ne s&apos;est pas terminé (%2 sur %3 faits). Annuler ce qui a été fait, ou le garder ?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="71"/>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="74"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="76"/>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="76"/>
        <source>List the items of the folder</source>
        <translation>Lister les éléments du dossier</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="77"/>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="82"/>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="86"/>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="87"/>
        <source>Include Subfolder</source>
        <translation>Inclure les sous-dossiers</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="88"/>
        <location filename="../src/ui/MainWindow.cpp" line="399"/>
        <source>Show Hidden Folders</source>
        <translation>Afficher les dossiers cachés</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="89"/>
        <location filename="../src/ui/MainWindow.cpp" line="417"/>
        <source>Reset Number on each folder</source>
        <translation>Recommencer la numérotation à chaque dossier</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="101"/>
        <source>Selection Steps</source>
        <translation>Pas de sélection</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="104"/>
        <source>Start From</source>
        <translation>Commencer à</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="108"/>
        <source>Move the checked rows up or down</source>
        <translation>Monter ou descendre les lignes cochées</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="109"/>
        <source>Move the checked rows</source>
        <translation>Déplacer les lignes cochées</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="110"/>
        <source>Move the checked rows up</source>
        <translation>Monter les lignes cochées</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="111"/>
        <source>Move the checked rows down</source>
        <translation>Descendre les lignes cochées</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="118"/>
        <source>Se&amp;lect All</source>
        <translation>Tout coc&amp;her</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="118"/>
        <source>Check every row</source>
        <translation>Cocher toutes les lignes</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="119"/>
        <source>&amp;Deselect All</source>
        <translation>Tout &amp;désélectionner</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="119"/>
        <source>Uncheck every row</source>
        <translation>Décocher toutes les lignes</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="120"/>
        <source>&amp;Invert Selection</source>
        <translation>In&amp;verser la sélection</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="120"/>
        <source>Reverse the check of every row</source>
        <translation>Inverser la coche de chaque ligne</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="182"/>
        <location filename="../src/ui/MainWindowPreview.cpp" line="37"/>
        <source>&amp;Preview</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="182"/>
        <source>Show the new names of the checked files</source>
        <translation>Afficher les nouveaux noms des fichiers cochés</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="183"/>
        <source>&amp;Apply</source>
        <translation>A&amp;ppliquer</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="183"/>
        <source>Rename the checked files as previewed</source>
        <translation>Renommer les fichiers cochés comme dans l&apos;aperçu</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="184"/>
        <source>&amp;Undo</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="184"/>
        <source>Give the renamed files their old names back</source>
        <translation>Rendre leurs anciens noms aux fichiers renommés</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="185"/>
        <source>&amp;Reset</source>
        <translation>Ré&amp;initialiser</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="185"/>
        <source>Set the selected tab back to its defaults</source>
        <translation>Remettre l&apos;onglet choisi à ses valeurs par défaut</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="186"/>
        <location filename="../src/ui/MainWindowActions.cpp" line="26"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="186"/>
        <source>Close Tessaly</source>
        <translation>Fermer Tessaly</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="399"/>
        <source>Show Hidden Files</source>
        <translation>Afficher les fichiers cachés</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="417"/>
        <source>Reset Date on each folder</source>
        <translation>Recommencer la date à chaque dossier</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowActions.cpp" line="14"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowActions.cpp" line="16"/>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowActions.cpp" line="18"/>
        <source>Propert&amp;ies...</source>
        <translation>&amp;Propriétés...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowActions.cpp" line="19"/>
        <source>Show &amp;Containing Folder</source>
        <translation>Afficher le &amp;dossier parent</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowActions.cpp" line="22"/>
        <source>Rename &amp;History...</source>
        <translation>&amp;Historique des renommages...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowActions.cpp" line="24"/>
        <source>Pr&amp;eferences...</source>
        <translation>Pré&amp;férences...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowActions.cpp" line="28"/>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowActions.cpp" line="30"/>
        <source>&amp;Internet Support Page</source>
        <translation>Page d&apos;assistance sur &amp;Internet</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowActions.cpp" line="31"/>
        <source>Tessaly &amp;Help</source>
        <translation>&amp;Aide de Tessaly</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowActions.cpp" line="34"/>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowApply.cpp" line="96"/>
        <source>Renaming Files...</source>
        <translation>Renommage des fichiers...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowApply.cpp" line="96"/>
        <location filename="../src/ui/MainWindowApply.cpp" line="147"/>
        <location filename="../src/ui/MainWindowApply.cpp" line="199"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowApply.cpp" line="118"/>
        <source>Renaming</source>
        <translation>Renommage</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowApply.cpp" line="118"/>
        <source>Undoing</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowApply.cpp" line="132"/>
        <source>Unable to rename files.</source>
        <translation>Impossible de renommer les fichiers.</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowApply.cpp" line="213"/>
        <location filename="../src/ui/MainWindowApply.cpp" line="224"/>
        <location filename="../src/ui/MainWindowApply.cpp" line="246"/>
        <source>Unable to undo rename files.</source>
        <translation>Impossible d&apos;annuler le renommage.</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowApply.cpp" line="224"/>
        <source>This batch has been undone already.</source>
        <translation>Ce lot a déjà été annulé.</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowApply.cpp" line="147"/>
        <location filename="../src/ui/MainWindowPreview.cpp" line="217"/>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowApply.cpp" line="199"/>
        <source>Undoing Rename Files...</source>
        <translation>Annulation du renommage...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowPreview.cpp" line="38"/>
        <source>Re&amp;fresh</source>
        <translation>Ac&amp;tualiser</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowPreview.cpp" line="170"/>
        <source>Previewing</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowSearch.cpp" line="91"/>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Le dossier « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowSearch.cpp" line="166"/>
        <source>This copy of Tessaly names no support web page. Tessaly Help (F1) describes every part of the program.</source>
        <translation>Cette copie de Tessaly n&apos;indique aucune page web d&apos;assistance. L&apos;aide de Tessaly (F1) décrit chaque partie du programme.</translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindowSearch.cpp" line="172"/>
        <source>No web browser answered, so the support page cannot be shown.</source>
        <translation>Aucun navigateur web n&apos;a répondu, la page d&apos;assistance ne peut donc pas être affichée.</translation>
    </message>
</context>
<context>
    <name>MaskEditorDialog</name>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="48"/>
        <source>ID3 Mask Editor</source>
        <translation>Éditeur de masque ID3</translation>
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
        <translation>ID3 (V2, sinon V1)</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="61"/>
        <source>Tokens that take the ID3v2 value, or the ID3v1 value where that is empty</source>
        <translation>Jetons qui prennent la valeur ID3v2, ou la valeur ID3v1 quand elle est vide</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="64"/>
        <source>Add the %1 token</source>
        <translation>Ajouter le jeton %1</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="70"/>
        <source>Saperator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="75"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="75"/>
        <source>Use this mask</source>
        <translation>Utiliser ce masque</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="76"/>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="76"/>
        <source>Keep the mask as it was</source>
        <translation>Garder le masque tel quel</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="77"/>
        <source>&amp;Reset</source>
        <translation>Ré&amp;initialiser</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="77"/>
        <source>Empty the mask</source>
        <translation>Vider le masque</translation>
    </message>
    <message>
        <location filename="../src/ui/MaskEditorDialog.cpp" line="100"/>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>MetaMaskEditorDialog</name>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="17"/>
        <source>Metadata Mask Editor</source>
        <translation>Éditeur de masque des métadonnées</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="20"/>
        <source>Token</source>
        <translation>Jeton</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="20"/>
        <source>Current row</source>
        <translation>Ligne courante</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="20"/>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="27"/>
        <source>&amp;Insert</source>
        <translation>&amp;Insérer</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="27"/>
        <source>Add the selected token at the cursor</source>
        <translation>Ajouter le jeton choisi au curseur</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="28"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="28"/>
        <source>Use this mask</source>
        <translation>Utiliser ce masque</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="29"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="29"/>
        <source>Keep the mask as it was</source>
        <translation>Garder le masque tel quel</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaMaskEditorDialog.cpp" line="35"/>
        <source>Mask</source>
        <translation>Masque</translation>
    </message>
</context>
<context>
    <name>MetaPage</name>
    <message>
        <location filename="../src/ui/MetaPage.cpp" line="16"/>
        <source>Names from what the files hold: &lt;EXIF!DateTaken:yyyy-MM-dd&gt;, &lt;EXIF!Model&gt;, &lt;File!Modified:yyyyMMdd&gt;, &lt;Audio!Duration:mm.ss&gt;, &lt;Tag!Artist&gt;, &lt;Video!Created&gt;; a chain &lt;EXIF!DateTaken|File!Modified&gt; takes the first value a file has, &lt;Counter:2&gt; numbers files that would get the same name. The extension is kept unless the mask ends in one; a file without a value keeps its name.</source>
        <translation>Des noms tirés du contenu des fichiers : &lt;EXIF!DateTaken:yyyy-MM-dd&gt;, &lt;EXIF!Model&gt;, &lt;File!Modified:yyyyMMdd&gt;, &lt;Audio!Duration:mm.ss&gt;, &lt;Tag!Artist&gt;, &lt;Video!Created&gt; ; une chaîne &lt;EXIF!DateTaken|File!Modified&gt; prend la première valeur qu&apos;a un fichier, &lt;Counter:2&gt; numérote les fichiers qui recevraient le même nom. L&apos;extension est gardée sauf si le masque en finit par une ; un fichier sans valeur garde son nom.</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaPage.cpp" line="22"/>
        <source>Mas&amp;k Editor</source>
        <translation>Édite&amp;ur de masque</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaPage.cpp" line="23"/>
        <source>List every metadata token with the current row&apos;s value</source>
        <translation>Lister chaque jeton de métadonnées avec la valeur de la ligne courante</translation>
    </message>
    <message>
        <location filename="../src/ui/MetaPage.cpp" line="25"/>
        <source>Mask</source>
        <translation>Masque</translation>
    </message>
</context>
<context>
    <name>MethodPage</name>
    <message>
        <location filename="../src/ui/MethodPage.cpp" line="25"/>
        <source>AlphaNumeric</source>
        <translation>Numérotation</translation>
    </message>
    <message>
        <location filename="../src/ui/MethodPage.cpp" line="25"/>
        <source>Insert/Delete</source>
        <translation>Insérer/Supprimer</translation>
    </message>
    <message>
        <location filename="../src/ui/MethodPage.cpp" line="26"/>
        <source>Replace/Remove</source>
        <translation>Remplacer/Retirer</translation>
    </message>
    <message>
        <location filename="../src/ui/MethodPage.cpp" line="26"/>
        <source>Prefix/Suffix</source>
        <translation>Préfixe/Suffixe</translation>
    </message>
    <message>
        <location filename="../src/ui/MethodPage.cpp" line="27"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/ui/MethodPage.cpp" line="27"/>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location filename="../src/ui/MethodPage.cpp" line="28"/>
        <source>ID3 Tag</source>
        <translation>Tag ID3</translation>
    </message>
    <message>
        <location filename="../src/ui/MethodPage.cpp" line="28"/>
        <source>Metadata</source>
        <translation>Métadonnées</translation>
    </message>
</context>
<context>
    <name>NameTagsModel</name>
    <message>
        <location filename="../src/tagnames/NameTagsModel.cpp" line="55"/>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <location filename="../src/tagnames/NameTagsModel.cpp" line="57"/>
        <source>Not matched</source>
        <translation>Non reconnu</translation>
    </message>
    <message>
        <location filename="../src/tagnames/NameTagsModel.cpp" line="60"/>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <location filename="../src/tagnames/NameTagsModel.cpp" line="60"/>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <location filename="../src/tagnames/NameTagsModel.cpp" line="61"/>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location filename="../src/tagnames/NameTagsModel.cpp" line="61"/>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <location filename="../src/tagnames/NameTagsModel.cpp" line="62"/>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <location filename="../src/tagnames/NameTagsModel.cpp" line="62"/>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <location filename="../src/tagnames/NameTagsModel.cpp" line="63"/>
        <source>Track</source>
        <translation>Piste</translation>
    </message>
</context>
<context>
    <name>NumberingPage</name>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="34"/>
        <source>Increment</source>
        <translation>Incrémenter</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="35"/>
        <source>Decrement</source>
        <translation>Décrémenter</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="37"/>
        <source>Numeric</source>
        <translation>Numérique</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="38"/>
        <source>Alphabetic</source>
        <translation>Alphabétique</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="41"/>
        <source>Increment by</source>
        <translation>Incrémenter de</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="45"/>
        <source>Insert Before</source>
        <translation>Insérer avant</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="46"/>
        <source>Insert After</source>
        <translation>Insérer après</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="47"/>
        <source>Se&amp;ttings...</source>
        <translation>Para&amp;mètres...</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="47"/>
        <source>Numbering limits of digits and letters</source>
        <translation>Limites de numérotation des chiffres et des lettres</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="62"/>
        <source>Start With</source>
        <translation>Commencer par</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="66"/>
        <source>Padding Mask</source>
        <translation>Masque de remplissage</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="131"/>
        <source>Increment By</source>
        <translation>Incrémenter de</translation>
    </message>
    <message>
        <location filename="../src/ui/NumberingPage.cpp" line="131"/>
        <source>Decrement By</source>
        <translation>Décrémenter de</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="40"/>
        <source>Flat</source>
        <translation>Plat</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="41"/>
        <source>Inset</source>
        <translation>En creux</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="42"/>
        <source>Raised</source>
        <translation>En relief</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="43"/>
        <source>Flat Horizontal</source>
        <translation>Plat horizontal</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="44"/>
        <source>Inset Horizontal</source>
        <translation>En creux horizontal</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="45"/>
        <source>Raised Horizontal</source>
        <translation>En relief horizontal</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="46"/>
        <source>Flat Vertical</source>
        <translation>Plat vertical</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="47"/>
        <source>Inset Vertical</source>
        <translation>En creux vertical</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="48"/>
        <source>Raised Vertical</source>
        <translation>En relief vertical</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="49"/>
        <source>Explorer</source>
        <translation>Explorateur</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="50"/>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="89"/>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="101"/>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="108"/>
        <source>&amp;Set Default</source>
        <translation>Valeurs &amp;par défaut</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="109"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="110"/>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="126"/>
        <source>Grid Settings</source>
        <translation>Grille</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="131"/>
        <source>Choose the background picture</source>
        <translation>Choisir l&apos;image de fond</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="132"/>
        <source>BackGround Picture</source>
        <translation>Image de fond</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="139"/>
        <source>Show Grid</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="141"/>
        <source>Line Style</source>
        <translation>Style de ligne</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="145"/>
        <source>&amp;Fore Color</source>
        <translation>Couleur du &amp;texte</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="146"/>
        <source>&amp;Back Color</source>
        <translation>Couleur du &amp;fond</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="147"/>
        <source>Fore Color Selec&amp;tion</source>
        <translation>Te&amp;xte de la sélection</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="148"/>
        <source>Back Color Selectio&amp;n</source>
        <translation>Fond de la séle&amp;ction</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="149"/>
        <source>&amp;Line Color</source>
        <translation>Couleur des &amp;lignes</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="179"/>
        <source>Column Settings</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="183"/>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="191"/>
        <source>&amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="192"/>
        <source>Do&amp;wn</source>
        <translation>De&amp;scendre</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="193"/>
        <source>Sel&amp;ect All</source>
        <translation>Tout s&amp;électionner</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="194"/>
        <source>&amp;Deselect All</source>
        <translation>Tout &amp;désélectionner</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="195"/>
        <source>&amp;Invert Selection</source>
        <translation>In&amp;verser la sélection</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="196"/>
        <source>Move the current row up</source>
        <translation>Monter la ligne courante</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="197"/>
        <source>Move the current row down</source>
        <translation>Descendre la ligne courante</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="216"/>
        <source>General Settings</source>
        <translation>Général</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="223"/>
        <source>Choose the startup folder</source>
        <translation>Choisir le dossier de démarrage</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="224"/>
        <source>Choose the export location</source>
        <translation>Choisir l&apos;emplacement d&apos;exportation</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="225"/>
        <source>Startup Folder</source>
        <translation>Dossier de démarrage</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="228"/>
        <source>Export Location</source>
        <translation>Emplacement d&apos;exportation</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="231"/>
        <source>Show Rename Log</source>
        <translation>Afficher le journal des renommages</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="234"/>
        <source>Sort numbers in names by value</source>
        <translation>Trier les nombres des noms par valeur</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="236"/>
        <source>List &apos;doc_2&apos; before &apos;doc_10&apos; (cleared: character by character)</source>
        <translation>Placer &apos;doc_2&apos; avant &apos;doc_10&apos; (décoché : caractère par caractère)</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="238"/>
        <source>Complete chains and swaps</source>
        <translation>Compléter les chaînes et les échanges</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="240"/>
        <source>Apply renames b to c before a to b, and trades names in a circle through a temporary name (cleared: in list order, where a name that another file still holds fails)</source>
        <translation>Renomme b en c avant a en b, et échange les noms en cercle par un nom temporaire (décoché : dans l&apos;ordre de la liste, où un nom encore pris par un autre fichier échoue)</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="244"/>
        <source>Preview as you type</source>
        <translation>Aperçu pendant la saisie</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="246"/>
        <source>The new names follow every change of the method&apos;s boxes</source>
        <translation>Les nouveaux noms suivent chaque modification des champs de la méthode</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="248"/>
        <source>Show the splash screen at start</source>
        <translation>Afficher l&apos;écran d&apos;accueil au démarrage</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="251"/>
        <source>Dates in the system&apos;s format</source>
        <translation>Dates au format du système</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="253"/>
        <source>The Modified column as the desktop writes dates (cleared: 30-Dec-2026 11:51 PM)</source>
        <translation>La colonne « Modifié » telle que le bureau écrit les dates (décoché : 30-Dec-2026 11:51 PM)</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="257"/>
        <source>A tag value such as &apos;AC/DC&apos; gives &apos;AC-DC&apos; in a name (empty: such a name is refused)</source>
        <translation>Une valeur de tag comme &apos;AC/DC&apos; donne &apos;AC-DC&apos; dans un nom (vide : un tel nom est refusé)</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="260"/>
        <source>Replace &apos;/&apos; in tag values with</source>
        <translation>Remplacer &apos;/&apos; dans les valeurs de tag par</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="268"/>
        <source>Rename history: most batches kept</source>
        <translation>Historique des renommages : nombre maximal de lots gardés</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="270"/>
        <source>Rename history: most megabytes kept</source>
        <translation>Historique des renommages : nombre maximal de mégaoctets gardés</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="356"/>
        <source>Bitmap Image (*.bmp)|*.bmp|JPEG Image (*.jpg)|*.jpg|GIF Image (*.gif)|*.gif</source>
        <translation>Image bitmap (*.bmp)|*.bmp|Image JPEG (*.jpg)|*.jpg|Image GIF (*.gif)|*.gif</translation>
    </message>
    <message>
        <location filename="../src/ui/PreferencesDialog.cpp" line="381"/>
        <source>Select Startup Folder</source>
        <translation>Choisir le dossier de démarrage</translation>
    </message>
</context>
<context>
    <name>PrefixSuffixPage</name>
    <message>
        <location filename="../src/ui/PrefixSuffixPage.cpp" line="19"/>
        <source>Prefix</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <location filename="../src/ui/PrefixSuffixPage.cpp" line="21"/>
        <source>Suffix</source>
        <translation>Suffixe</translation>
    </message>
</context>
<context>
    <name>PresetBar</name>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="23"/>
        <source>Sa&amp;ve Preset...</source>
        <translation>Enregi&amp;strer le préréglage...</translation>
    </message>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="24"/>
        <source>Keep this tab&apos;s boxes and options under a name</source>
        <translation>Garder les champs et options de cet onglet sous un nom</translation>
    </message>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="25"/>
        <source>D&amp;elete Preset</source>
        <translation>Supprimer &amp;le préréglage</translation>
    </message>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="25"/>
        <source>Delete the chosen preset</source>
        <translation>Supprimer le préréglage choisi</translation>
    </message>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="29"/>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="72"/>
        <source>Preset name:</source>
        <translation>Nom du préréglage :</translation>
    </message>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="81"/>
        <source>Replace the preset &quot;%1&quot;?</source>
        <translation>Remplacer le préréglage « %1 » ?</translation>
    </message>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="85"/>
        <source>Unable to save the preset.</source>
        <translation>Impossible d&apos;enregistrer le préréglage.</translation>
    </message>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="98"/>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>Supprimer le préréglage « %1 » ?</translation>
    </message>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="102"/>
        <source>Unable to delete the preset.</source>
        <translation>Impossible de supprimer le préréglage.</translation>
    </message>
    <message>
        <location filename="../src/ui/PresetBar.cpp" line="115"/>
        <source>Unable to load the preset.</source>
        <translation>Impossible de charger le préréglage.</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <location filename="../src/engine/Preview.cpp" line="140"/>
        <source>Insert String must be entered.</source>
        <translation>Le texte à insérer doit être saisi.</translation>
    </message>
    <message>
        <location filename="../src/engine/Preview.cpp" line="142"/>
        <source>Replace this text must be entered.</source>
        <translation>Le texte à remplacer doit être saisi.</translation>
    </message>
    <message>
        <location filename="../src/engine/Preview.cpp" line="147"/>
        <source>Extension must be entered.</source>
        <translation>L&apos;extension doit être saisie.</translation>
    </message>
    <message>
        <location filename="../src/engine/Preview.h" line="36"/>
        <source>Generating Preview...</source>
        <translation>Création de l&apos;aperçu...</translation>
    </message>
    <message>
        <location filename="../src/engine/Preview.h" line="37"/>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
</context>
<context>
    <name>PreviewStatus</name>
    <message>
        <location filename="../src/engine/PreviewStatus.cpp" line="30"/>
        <source>Unchanged</source>
        <translation>Inchangé</translation>
    </message>
    <message>
        <location filename="../src/engine/PreviewStatus.cpp" line="31"/>
        <source>Duplicate name, not renamed</source>
        <translation>Nom en double, non renommé</translation>
    </message>
    <message>
        <location filename="../src/engine/PreviewStatus.cpp" line="32"/>
        <source>The name exists, not renamed</source>
        <translation>Le nom existe, non renommé</translation>
    </message>
    <message>
        <location filename="../src/engine/PreviewStatus.cpp" line="33"/>
        <source>Invalid name, not renamed</source>
        <translation>Nom non valide, non renommé</translation>
    </message>
    <message>
        <location filename="../src/engine/PreviewStatus.cpp" line="34"/>
        <source>Renamed after the item that holds the name</source>
        <translation>Renommé après l&apos;élément qui porte le nom</translation>
    </message>
    <message>
        <location filename="../src/engine/PreviewStatus.cpp" line="35"/>
        <source>Swapped</source>
        <translation>Échangé</translation>
    </message>
    <message>
        <location filename="../src/engine/PreviewStatus.cpp" line="36"/>
        <source>Renamed, but the extension changes</source>
        <translation>Renommé, mais l&apos;extension change</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/ui/UnfinishedBatches.cpp" line="17"/>
        <source>&amp;Undo</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <location filename="../src/ui/UnfinishedBatches.cpp" line="17"/>
        <source>&amp;Keep</source>
        <translation>&amp;Garder</translation>
    </message>
    <message>
        <location filename="../src/ui/UnfinishedBatches.cpp" line="24"/>
        <source>1 file put back.</source>
        <translation>1 fichier remis en place.</translation>
    </message>
    <message>
        <location filename="../src/ui/UnfinishedBatches.cpp" line="25"/>
        <source>%1 files put back.</source>
        <translation>%1 fichiers remis en place.</translation>
    </message>
    <message>
        <location filename="../src/ui/UnfinishedBatches.cpp" line="31"/>
        <source>The batch could not be marked as kept.</source>
        <translation>Le lot n&apos;a pas pu être marqué comme gardé.</translation>
    </message>
</context>
<context>
    <name>RenameHistoryDialog</name>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="42"/>
        <source>%1 item(s) put back.</source>
        <translation>%1 élément(s) remis en place.</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="41"/>
        <source>The batch could not be undone.</source>
        <translation>Le lot n&apos;a pas pu être annulé.</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="44"/>
        <source>Left as they are:</source>
        <translation>Laissés tels quels :</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="51"/>
        <source>Rename History</source>
        <translation>Historique des renommages</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="56"/>
        <source>Rename batches</source>
        <translation>Lots de renommage</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="57"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="57"/>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="57"/>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="57"/>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="57"/>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="68"/>
        <source>Log of the selected batch</source>
        <translation>Journal du lot choisi</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="77"/>
        <source>&amp;Undo Batch</source>
        <translation>&amp;Annuler le lot</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="79"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="151"/>
        <source>%1 journal file(s) could not be read and were skipped.</source>
        <translation>%1 fichier(s) journal n&apos;ont pas pu être lus et ont été ignorés.</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="189"/>
        <source>Undo the batch of %1 in %2? Items that no longer have the names it gave them are left as they are; nothing is overwritten.</source>
        <translation>Annuler le lot du %1 dans %2 ? Les éléments qui n&apos;ont plus les noms qu&apos;il leur a donnés restent tels quels ; rien n&apos;est écrasé.</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="201"/>
        <source>Undoing a batch of %1 file(s)...</source>
        <translation>Annulation d&apos;un lot de %1 fichier(s)...</translation>
    </message>
    <message>
        <location filename="../src/ui/RenameHistoryDialog.cpp" line="203"/>
        <source>Undoing</source>
        <translation>Annulation</translation>
    </message>
</context>
<context>
    <name>ReplaceRemovePage</name>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="30"/>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="31"/>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="34"/>
        <source>Case Sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="35"/>
        <source>Regular expression</source>
        <translation>Expression régulière</translation>
    </message>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="36"/>
        <source>Replace a Perl-compatible pattern; With may hold \1 to \9 or $1 to $9, ${name}, and \0 or $0</source>
        <translation>Remplacer un motif compatible Perl ; « Par » peut contenir \1 à \9 ou $1 à $9, ${name}, et \0 ou $0</translation>
    </message>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="37"/>
        <source>All Occurance</source>
        <translation>Toutes les occurrences</translation>
    </message>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="42"/>
        <source>Include Extension</source>
        <translation>Inclure l&apos;extension</translation>
    </message>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="57"/>
        <source>*This</source>
        <translation>*Ceci</translation>
    </message>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="59"/>
        <source>With</source>
        <translation>Par</translation>
    </message>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="62"/>
        <source>Start on Occurance</source>
        <translation>À partir de l&apos;occurrence</translation>
    </message>
    <message>
        <location filename="../src/ui/ReplaceRemovePage.cpp" line="64"/>
        <source>Occurance Count</source>
        <translation>Nombre d&apos;occurrences</translation>
    </message>
</context>
<context>
    <name>RunTime</name>
    <message>
        <location filename="../src/engine/RunTime.h" line="19"/>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <location filename="../src/engine/RunTime.h" line="20"/>
        <source>Type mismatch</source>
        <translation>Type incompatible</translation>
    </message>
    <message>
        <location filename="../src/engine/RunTime.h" line="23"/>
        <source>Invalid procedure call or argument</source>
        <translation>Appel de procédure ou argument non valide</translation>
    </message>
    <message>
        <location filename="../src/engine/RunTime.h" line="33"/>
        <source>Unable to generate new file name.</source>
        <translation>Impossible de créer le nouveau nom de fichier.</translation>
    </message>
</context>
<context>
    <name>SearchController</name>
    <message>
        <location filename="../src/ui/SearchController.cpp" line="133"/>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <location filename="../src/ui/SearchController.cpp" line="138"/>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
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
        <translation>Paramètres</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="77"/>
        <source>Numeric</source>
        <translation>Numérique</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="79"/>
        <source>Alphabetic</source>
        <translation>Alphabétique</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="81"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="84"/>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="153"/>
        <source>Minimum Numeric</source>
        <translation>Minimum numérique</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="154"/>
        <source>Maximum Numeric</source>
        <translation>Maximum numérique</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="155"/>
        <source>Minimum Alphabetic</source>
        <translation>Minimum alphabétique</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="156"/>
        <source>Maximum Alphabetic</source>
        <translation>Maximum alphabétique</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="159"/>
        <source>%1 value must be entered.</source>
        <translation>La valeur %1 doit être saisie.</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="170"/>
        <source>%1 value must be a digit from 0 to 9.</source>
        <translation>La valeur %1 doit être un chiffre de 0 à 9.</translation>
    </message>
    <message>
        <location filename="../src/ui/SettingsDialog.cpp" line="171"/>
        <source>%1 value must be a letter from a to z.</source>
        <translation>La valeur %1 doit être une lettre de a à z.</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <location filename="../src/ui/SplashScreen.cpp" line="33"/>
        <source>Bulk renamer with MP3 tag support</source>
        <translation>Renommage en masse avec prise en charge des tags MP3</translation>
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
        <translation>Artiste</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="224"/>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="224"/>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="225"/>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="225"/>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="225"/>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="226"/>
        <source>Track</source>
        <translation>Piste</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="241"/>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="242"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="253"/>
        <source>No field of the tag has been changed. Set Tag writes only the fields that you change.</source>
        <translation>Aucun champ du tag n&apos;a été modifié. « Écrire le tag » n&apos;écrit que les champs que vous modifiez.</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="263"/>
        <source>Set %1 in %2 files?</source>
        <translation>Écrire %1 dans %2 fichiers ?</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="264"/>
        <source>Are you sure to set tag information to all the selected files.</source>
        <translation>Voulez-vous vraiment écrire les informations du tag dans tous les fichiers sélectionnés ?</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="272"/>
        <location filename="../src/ui/TagPanel.cpp" line="301"/>
        <source>Setting Tag information...</source>
        <translation>Écriture des informations du tag...</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="311"/>
        <location filename="../src/ui/TagPanel.cpp" line="384"/>
        <source>Set Tag information done.</source>
        <translation>Informations du tag écrites.</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="387"/>
        <source>Writing tags</source>
        <translation>Écriture des tags</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="398"/>
        <source>Set Tag information with error.</source>
        <translation>Informations du tag écrites avec des erreurs.</translation>
    </message>
    <message>
        <location filename="../src/ui/TagPanel.cpp" line="399"/>
        <source>Error occured while setting tag information.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;écriture des informations du tag.</translation>
    </message>
</context>
<context>
    <name>TagsFromNamesDialog</name>
    <message>
        <location filename="../src/ui/TagsFromNamesDialog.cpp" line="23"/>
        <source>Tags From Names</source>
        <translation>Tags depuis les noms</translation>
    </message>
    <message>
        <location filename="../src/ui/TagsFromNamesDialog.cpp" line="45"/>
        <source>Fields: &lt;Track&gt; &lt;Artist&gt; &lt;Title&gt; &lt;Album&gt; &lt;Year&gt; &lt;Genre&gt; &lt;Comment&gt;; any other text must stand in the name just so</source>
        <translation>Champs : &lt;Track&gt; &lt;Artist&gt; &lt;Title&gt; &lt;Album&gt; &lt;Year&gt; &lt;Genre&gt; &lt;Comment&gt; ; tout autre texte doit figurer tel quel dans le nom</translation>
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
        <translation>Ce que donne chaque nom</translation>
    </message>
    <message>
        <location filename="../src/ui/TagsFromNamesDialog.cpp" line="62"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/ui/TagsFromNamesDialog.cpp" line="62"/>
        <source>Write the fields found into the files that match</source>
        <translation>Écrire les champs trouvés dans les fichiers qui correspondent</translation>
    </message>
    <message>
        <location filename="../src/ui/TagsFromNamesDialog.cpp" line="63"/>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <location filename="../src/ui/TagsFromNamesDialog.cpp" line="63"/>
        <source>Write nothing</source>
        <translation>Ne rien écrire</translation>
    </message>
    <message>
        <location filename="../src/ui/TagsFromNamesDialog.cpp" line="70"/>
        <source>Mask</source>
        <translation>Masque</translation>
    </message>
    <message>
        <location filename="../src/ui/TagsFromNamesDialog.cpp" line="73"/>
        <source>Write into</source>
        <translation>Écrire dans</translation>
    </message>
    <message>
        <location filename="../src/ui/TagsFromNamesDialog.cpp" line="117"/>
        <source>%1 of %2 checked MP3 files match.</source>
        <translation>%1 des %2 fichiers MP3 cochés correspondent.</translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <location filename="../src/ui/UpDown.cpp" line="21"/>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <location filename="../src/ui/UpDown.cpp" line="22"/>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <location filename="../src/ui/UpDown.cpp" line="23"/>
        <source>Up and down</source>
        <translation>Haut et bas</translation>
    </message>
    <message>
        <location filename="../src/ui/UpDown.cpp" line="114"/>
        <source>%1 up</source>
        <translation>%1 haut</translation>
    </message>
    <message>
        <location filename="../src/ui/UpDown.cpp" line="115"/>
        <source>%1 down</source>
        <translation>%1 bas</translation>
    </message>
</context>
<context>
    <name>ViewLogDialog</name>
    <message>
        <location filename="../src/ui/ViewLogDialog.cpp" line="40"/>
        <source>Rename Log</source>
        <translation>Journal des renommages</translation>
    </message>
    <message>
        <location filename="../src/ui/ViewLogDialog.cpp" line="45"/>
        <source>Rename log</source>
        <translation>Journal des renommages</translation>
    </message>
    <message>
        <location filename="../src/ui/ViewLogDialog.cpp" line="50"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location filename="../src/ui/ViewLogDialog.cpp" line="52"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location filename="../src/ui/ViewLogDialog.cpp" line="89"/>
        <source>Unable to save Log File.</source>
        <translation>Impossible d&apos;enregistrer le fichier journal.</translation>
    </message>
    <message>
        <location filename="../src/ui/ViewLogDialog.cpp" line="92"/>
        <source>File %1 saved successfully.</source>
        <translation>Le fichier %1 a été enregistré.</translation>
    </message>
</context>
<context>
    <name>WithoutJournal</name>
    <message>
        <location filename="../src/journal/WithoutJournal.cpp" line="12"/>
        <source>The rename history cannot be written (%1). Undo without a record in the history?</source>
        <translation>L&apos;historique des renommages ne peut pas être écrit (%1). Annuler sans trace dans l&apos;historique ?</translation>
    </message>
    <message>
        <location filename="../src/journal/WithoutJournal.cpp" line="17"/>
        <source>The tag history cannot be written (%1). Write the tags without a way to undo them?</source>
        <translation>L&apos;historique des tags ne peut pas être écrit (%1). Écrire les tags sans pouvoir les annuler ?</translation>
    </message>
    <message>
        <location filename="../src/journal/WithoutJournal.cpp" line="23"/>
        <source>The rename history cannot be written (%1). Rename without a way to undo after a restart?</source>
        <translation>L&apos;historique des renommages ne peut pas être écrit (%1). Renommer sans pouvoir annuler après un redémarrage ?</translation>
    </message>
</context>
</TS>
