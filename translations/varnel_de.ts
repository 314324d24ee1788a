<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AutoSave</name>
    <message>
        <location filename="../src/document/widgets/AutoSave.cpp" line="+78"/>
        <source>Not auto-saved: %1</source>
        <translation>Keine Auto-Sicherung: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto-saved at %1</source>
        <translation>Auto-Sicherung %1</translation>
    </message>
</context>
<context>
    <name>BrandPicture</name>
    <message>
        <location filename="../src/shell/widgets/BrandPicture.cpp" line="+70"/>
        <source>a notebook for fiction writers</source>
        <translation>ein Notizbuch für Romanautoren</translation>
    </message>
</context>
<context>
    <name>CalculatorDialog</name>
    <message>
        <location filename="../src/reference/widgets/CalculatorDialog.cpp" line="+15"/>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
</context>
<context>
    <name>CardModel</name>
    <message>
        <location filename="../src/manuscript/CardModel.cpp" line="+238"/>
        <source>A card needs a title.</source>
        <translation>Eine Karte braucht einen Titel.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The board&apos;s node is no longer in the tree.</source>
        <translation>Der Artikel der Pinnwand ist nicht mehr im Baum.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>There is no such card.</source>
        <translation>Diese Karte gibt es nicht.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Edit Card</source>
        <translation>Karte bearbeiten</translation>
    </message>
</context>
<context>
    <name>ColorButton</name>
    <message>
        <location filename="../src/editing/widgets/ColorButton.cpp" line="+62"/>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>&amp;Other</source>
        <translation>&amp;Andere</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/shell/CommandLine.cpp" line="+26"/>
        <source>Start, show the window and quit.</source>
        <translation>Starten, das Fenster zeigen und beenden.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Start, save a picture of the window as PNG file and quit.</source>
        <translation>Starten, ein Bild des Fensters als PNG-Datei speichern und beenden.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Varnel, a notebook for fiction writers.</source>
        <translation>Varnel, ein Notizbuch für Romanautoren.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The document to open (.bnl).</source>
        <translation>Das zu öffnende Dokument (.bnl).</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The document &quot;%1&quot; does not exist.</source>
        <translation>Das Dokument „%1“ gibt es nicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is a folder, not a document.</source>
        <translation>„%1“ ist ein Ordner, kein Dokument.</translation>
    </message>
</context>
<context>
    <name>CommandStates</name>
    <message>
        <location filename="../src/shell/widgets/CommandStates.cpp" line="+151"/>
        <source>Working....</source>
        <translation>In Arbeit....</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <location filename="../src/shell/widgets/CommandRows.cpp" line="+17"/>
        <source>Import Directory</source>
        <translation>Ordner importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import a directory tree structure for all selected file types</source>
        <translation>Eine Ordnerstruktur mit allen gewählten Dateitypen importieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create New File</source>
        <translation>Neues Dokument anlegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Format &amp;Text</source>
        <translation>&amp;Text formatieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format Text Dialog</source>
        <translation>Dialog „Text formatieren“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo Last Action</source>
        <translation>Letzte Aktion rückgängig machen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Background Color</source>
        <translation>&amp;Hintergrundfarbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format background color</source>
        <translation>Hintergrundfarbe festlegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Font</source>
        <translation>&amp;Schrift</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format font</source>
        <translation>Schrift festlegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste &amp;Special</source>
        <translation>In&amp;halte einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste special dialog</source>
        <translation>Inhalte in gewähltem Format einfügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Selected Text</source>
        <translation>Markierten Text löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select &amp;All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All Text</source>
        <translation>Den ganzen Text markieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Existing fIle</source>
        <translation>Ein vorhandenes Dokument öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Current File</source>
        <translation>Das Dokument speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Current File As</source>
        <translation>Das Dokument unter neuem Namen speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Current Document</source>
        <translation>Die Seite drucken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find In Current Document</source>
        <translation>Im Text suchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find &amp;Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find Next In Current Document</source>
        <translation>Die nächste Fundstelle suchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search and Replace In Current Document</source>
        <translation>Im Text suchen und ersetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search in &amp;Document...</source>
        <translation>Im &amp;Dokument suchen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search the titles and pages of every node</source>
        <translation>Die Titel und Seiten aller Artikel durchsuchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo Last Action</source>
        <translation>Letzte Aktion wiederholen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About Varnel</source>
        <translation>Über Varnel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print Set&amp;up</source>
        <translation>Drucker&amp;einrichtung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer Setup</source>
        <translation>Drucker einrichten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit Application</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Font &amp;Color</source>
        <translation>Schrift&amp;farbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Font Color</source>
        <translation>Schriftfarbe ändern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align &amp;Left</source>
        <translation>&amp;Linksbündig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Paragraph Left</source>
        <translation>Absatz linksbündig ausrichten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align &amp;Center</source>
        <translation>&amp;Zentriert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Paragraph Center</source>
        <translation>Absatz zentrieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align &amp;Right</source>
        <translation>&amp;Rechtsbündig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Paragraph Right</source>
        <translation>Absatz rechtsbündig ausrichten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align &amp;Full</source>
        <translation>&amp;Blocksatz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Bullets</source>
        <translation>Auf&amp;zählung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bulletted List</source>
        <translation>Aufzählung mit Punkten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add Node</source>
        <translation>Artikel &amp;hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Node To Tree</source>
        <translation>Einen Artikel in den Baum einfügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete Node</source>
        <translation>Artikel &amp;löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Node From Tree</source>
        <translation>Den Artikel aus dem Baum löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change Icon</source>
        <translation>Symbol ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Icon Of Selected Node In Tree</source>
        <translation>Das Symbol des gewählten Artikels ändern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert an object into document</source>
        <translation>Ein Objekt in den Text einfügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Picture</source>
        <translation>&amp;Bild</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert a picture from a file into your document</source>
        <translation>Ein Bild aus einer Datei in den Text einfügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Format Paragraph</source>
        <translation>Absatz formatieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format paragraph</source>
        <translation>Absatz formatieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C&amp;hange Case</source>
        <translation>&amp;Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change case of selected text</source>
        <translation>Groß- und Kleinschreibung des markierten Textes ändern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Object P&amp;roperties</source>
        <translation>Objekt&amp;eigenschaften</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View object properties</source>
        <translation>Eigenschaften des Objekts zeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hidden</source>
        <translation>Verborgen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format as hidden</source>
        <translation>Als verborgen formatieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Disabled</source>
        <translation>&amp;Deaktiviert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format as disabled</source>
        <translation>Als deaktiviert formatieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pro&amp;tected</source>
        <translation>Ge&amp;schützt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format as protected</source>
        <translation>Als geschützt formatieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From Text &amp;File</source>
        <translation>Aus &amp;Textdatei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert from file</source>
        <translation>Text aus einer Datei einfügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Spell Check Selection</source>
        <translation>Markierung &amp;prüfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spell check selection</source>
        <translation>Rechtschreibung der Markierung prüfen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Spell Check Document</source>
        <translation>&amp;Rechtschreibprüfung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spell check</source>
        <translation>Rechtschreibung prüfen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use calculator</source>
        <translation>Den Rechner verwenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename node</source>
        <translation>Artikel umbenennen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Join Lines</source>
        <translation>Zeilen verbinden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Join selected lines into one</source>
        <translation>Die markierten Zeilen zu einer verbinden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import &amp;Document</source>
        <translation>&amp;Dokument importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import a document</source>
        <translation>Ein Dokument importieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Style Manager</source>
        <translation>&amp;Formatvorlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Style Manager Dialog</source>
        <translation>Formatvorlagen verwalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Properties</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit article properties</source>
        <translation>Eigenschaften des Artikels bearbeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View / Set Document Proerties</source>
        <translation>Eigenschaften des Dokuments zeigen und festlegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Word Wrap</source>
        <translation>&amp;Zeilenumbruch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle word wrap</source>
        <translation>Zeilenumbruch ein- oder ausschalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Word S&amp;election</source>
        <translation>&amp;Wortweise markieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle word selection</source>
        <translation>Wortweises Markieren ein- oder ausschalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Live Spelling Marks</source>
        <translation>Rechtschreibung &amp;beim Tippen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mark unknown words as you type</source>
        <translation>Unbekannte Wörter beim Schreiben markieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page font and colours, spelling, automatic saving, keys and start-up</source>
        <translation>Seitenschrift und -farben, Rechtschreibung, automatisches Speichern, Tasten und Programmstart</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Sort Node</source>
        <translation>Artikel &amp;sortieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sort nodes</source>
        <translation>Artikel sortieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Reformat Lines</source>
        <translation>Zeilen &amp;neu umbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reformat Paragraphs</source>
        <translation>Absätze neu umbrechen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove &amp;Blank Lines</source>
        <translation>&amp;Leerzeilen entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove Blank lines from paragraph</source>
        <translation>Leerzeilen aus dem Absatz entfernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trim All</source>
        <translation>Beidseitig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trim spaces from both sides</source>
        <translation>Leerzeichen an beiden Seiten entfernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trim Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trim spaces from the left</source>
        <translation>Leerzeichen links entfernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trim Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trim spaces from the right</source>
        <translation>Leerzeichen rechts entfernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export &amp;Document</source>
        <translation>&amp;Dokument exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export a document</source>
        <translation>Ein Dokument exportieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy Link</source>
        <translation>Verweis &amp;kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy node link</source>
        <translation>Verweis auf den Artikel kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reverse</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse the string</source>
        <translation>Die Zeichenfolge umkehren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scramble</source>
        <translation>Verwürfeln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scramble the selected text by a fixed shift of its letters. This is not encryption: anyone can unscramble it</source>
        <translation>Verwürfelt den markierten Text durch eine feste Verschiebung seiner Buchstaben. Das ist keine Verschlüsselung: jeder kann ihn entwürfeln</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unscramble</source>
        <translation>Entwirren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unscramble text that Scramble shifted (a fixed shift, not encryption)</source>
        <translation>Mit „Verwürfeln“ verschobenen Text zurückverschieben (eine feste Verschiebung, keine Verschlüsselung)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Sort</source>
        <translation>&amp;Sortieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sort selected lines</source>
        <translation>Die markierten Zeilen sortieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Count &amp;Words</source>
        <translation>&amp;Wörter zählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count words</source>
        <translation>Wörter zählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count Characters</source>
        <translation>Zeichen zählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count characters</source>
        <translation>Zeichen zählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ico&amp;n</source>
        <translation>&amp;Symbol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert an icon</source>
        <translation>Ein Symbol einfügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print Tree Layout</source>
        <translation>Baumstruktur drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print tree layout</source>
        <translation>Die Baumstruktur drucken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert &amp;Link</source>
        <translation>&amp;Verweis einfügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Find Node</source>
        <translation>Artikel suchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export Node To Directory</source>
        <translation>Artikel in Ordner exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export node tree to a directory structure</source>
        <translation>Den Artikelbaum als Ordnerstruktur exportieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TreeMoveDown</source>
        <translation>TreeMoveDown</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move &amp;Left</source>
        <translation>Nach &amp;links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move the node one level out, behind its parent (Ctrl+Left in the tree)</source>
        <translation>Den Artikel eine Ebene höher hinter seinen Elternartikel verschieben (Strg+Links im Baum)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move &amp;Right</source>
        <translation>Nach &amp;rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move the node one level in, under the node above it (Ctrl+Right in the tree)</source>
        <translation>Den Artikel eine Ebene tiefer unter den Artikel darüber verschieben (Strg+Rechts im Baum)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>S&amp;plit Node Here</source>
        <translation>Artikel hier &amp;teilen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make the text behind the caret a new node after this one</source>
        <translation>Den Text hinter der Schreibmarke zu einem neuen Artikel danach machen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Merge With Next</source>
        <translation>Mit nächstem &amp;zusammenführen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add the page and the children of the next node to this one</source>
        <translation>Seite und Unterartikel des nächsten Artikels an diesen anfügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Evaluate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import Varnel File</source>
        <translation>Varnel-Datei importieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add Story</source>
        <translation>&amp;Geschichte hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Story Template Node Tree</source>
        <translation>Den Artikelbaum einer Geschichtenvorlage hinzufügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add &amp;Scene</source>
        <translation>&amp;Szene hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add &amp;Plotline</source>
        <translation>&amp;Handlungsstrang hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>plotline</source>
        <translation>Handlungsstrang</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add &amp;Character Sketch</source>
        <translation>&amp;Figurenskizze hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sketch</source>
        <translation>Skizze</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Character &amp;Biography</source>
        <translation>Figuren&amp;biografie hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>biography</source>
        <translation>Biografie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>World Builder - &amp;Fantasy</source>
        <translation>Weltenbau - &amp;Fantasy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fantasy</source>
        <translation>Fantasy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>World Builder - Sc&amp;i Fi</source>
        <translation>Weltenbau - Sc&amp;i-Fi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scifi</source>
        <translation>Science-Fiction</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add Review</source>
        <translation>&amp;Rezension hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>review</source>
        <translation>Rezension</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lingua</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Name Lookup</source>
        <translation>&amp;Namen nachschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View Name Lookup Tool</source>
        <translation>Namen nachschlagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check &amp;Names...</source>
        <translation>&amp;Namen prüfen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find character names a reader may confuse</source>
        <translation>Figurennamen finden, die Leser verwechseln könnten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Outline</source>
        <translation>&amp;Gliederung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The branch as an outline: status, POV, synopsis, words and what is included</source>
        <translation>Der Zweig als Gliederung: Status, Erzählperspektive, Inhaltsangabe, Wörter und was aufgenommen ist</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Corkboard</source>
        <translation>&amp;Pinnwand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The children of the selected node as cards: title, synopsis and status</source>
        <translation>Die Unterartikel des gewählten Artikels als Karten: Titel, Inhaltsangabe und Status</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Words Column</source>
        <translation>Wörterspal&amp;te</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show beside the tree the words of each page and the total of each branch</source>
        <translation>Neben dem Baum die Wörter jeder Seite und die Summe jedes Zweigs zeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Writing Progress...</source>
        <translation>&amp;Schreibfortschritt...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Words against their targets, words written per day and the streak</source>
        <translation>Wörter gegenüber den Zielen, geschriebene Wörter pro Tag und die Serie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Take S&amp;napshot...</source>
        <translation>&amp;Schnappschuss anlegen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep a dated copy of the node&apos;s text</source>
        <translation>Eine datierte Kopie des Artikeltextes aufbewahren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Snapsh&amp;ots...</source>
        <translation>Schnappsch&amp;üsse...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare the node&apos;s text with its snapshots and restore one</source>
        <translation>Den Artikeltext mit seinen Schnappschüssen vergleichen und einen wiederherstellen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Search Tool</source>
        <translation>&amp;Recherche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use this to search various research related search engines</source>
        <translation>In Suchmaschinen für die Recherche suchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>P&amp;rint Preview</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preview how current document will look when printed</source>
        <translation>Zeigen, wie die Seite gedruckt aussieht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Co&amp;mpile Manuscript...</source>
        <translation>&amp;Manuskript erstellen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Join the pages into one manuscript file (ODT, DOCX, EPUB, PDF, Markdown, HTML, text)</source>
        <translation>Die Seiten zu einer Manuskriptdatei zusammenfügen (ODT, DOCX, EPUB, PDF, Markdown, HTML, Text)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File Tool Bar</source>
        <translation>Werkzeugleiste Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the File tool bar</source>
        <translation>Die Werkzeugleiste Datei zeigen oder verbergen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit Tool Bar</source>
        <translation>Werkzeugleiste Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the Edit tool bar</source>
        <translation>Die Werkzeugleiste Bearbeiten zeigen oder verbergen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tree Tool Bar</source>
        <translation>Werkzeugleiste Baum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the Tree tool bar</source>
        <translation>Die Werkzeugleiste Baum zeigen oder verbergen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text Tools Tool Bar</source>
        <translation>Werkzeugleiste Textwerkzeuge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the Text Tools tool bar</source>
        <translation>Die Werkzeugleiste Textwerkzeuge zeigen oder verbergen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Style Tool Bar</source>
        <translation>Werkzeugleiste Formatvorlage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the Style tool bar</source>
        <translation>Die Werkzeugleiste Formatvorlage zeigen oder verbergen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Various Tool Bar</source>
        <translation>Werkzeugleiste Verschiedenes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the Various tool bar</source>
        <translation>Die Werkzeugleiste Verschiedenes zeigen oder verbergen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom Tool Bar</source>
        <translation>Werkzeugleiste Zoom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the Zoom tool bar</source>
        <translation>Die Werkzeugleiste Zoom zeigen oder verbergen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tr&amp;ee</source>
        <translation>&amp;Baum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the tree pane</source>
        <translation>Den Baum zeigen oder verbergen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status &amp;Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the status bar</source>
        <translation>Die Statusleiste zeigen oder verbergen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the page larger (the text itself keeps its sizes)</source>
        <translation>Die Seite größer zeigen (der Text selbst behält seine Größen)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom O&amp;ut</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the page smaller (the text itself keeps its sizes)</source>
        <translation>Die Seite kleiner zeigen (der Text selbst behält seine Größen)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset &amp;Zoom</source>
        <translation>&amp;Zoom zurücksetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the page at its own size</source>
        <translation>Die Seite in ihrer eigenen Größe zeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fill the screen with the window</source>
        <translation>Das Fenster füllt den Bildschirm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Focus &amp;Mode</source>
        <translation>&amp;Fokusmodus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the page: a column of readable width, the typing line in the middle (Escape goes back)</source>
        <translation>Nur die Seite: eine Spalte lesbarer Breite, die Schreibzeile in der Mitte (Escape kehrt zurück)</translation>
    </message>
</context>
<context>
    <name>CorkboardPane</name>
    <message>
        <location filename="../src/manuscript/widgets/CorkboardPane.cpp" line="+136"/>
        <source>left out</source>
        <translation>ausgelassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, left out</source>
        <translation>%1, ausgelassen</translation>
    </message>
    <message>
        <location line="+215"/>
        <source>Corkboard</source>
        <translation>Pinnwand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Up</source>
        <translation>&amp;Nach oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;dit Card...</source>
        <translation>Karte &amp;ändern...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Open Page</source>
        <translation>Seite ö&amp;ffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Edit Card...</source>
        <translation>Karte &amp;bearbeiten...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Card...</source>
        <translation>&amp;Neue Karte...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Its &amp;Cards</source>
        <translation>Ihre &amp;Karten zeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the Cards &amp;Above</source>
        <translation>Karten dar&amp;über zeigen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Show the cards of the node above (Backspace or Alt+Up; Alt+Down shows the cards of the current card)</source>
        <translation>Die Karten des Artikels darüber zeigen (Rücktaste oder Alt+Auf; Alt+Ab zeigt die Karten der aktuellen Karte)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New &amp;Card...</source>
        <translation>Neue &amp;Karte...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add a child as a card behind the current one (Insert)</source>
        <translation>Einen Unterartikel als Karte hinter der aktuellen hinzufügen (Einfg)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit the title, status and synopsis of the card (Alt+Enter)</source>
        <translation>Titel, Status und Inhaltsangabe der Karte bearbeiten (Alt+Eingabe)</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>No board</source>
        <translation>Keine Pinnwand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a node in the tree: its children show here as cards.</source>
        <translation>Wählen Sie einen Artikel im Baum: Seine Unterartikel erscheinen hier als Karten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ca&amp;rds of &quot;%1&quot;</source>
        <translation>Ka&amp;rten von „%1“</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; has no children yet. New Card (Insert) adds one.</source>
        <translation>„%1“ hat noch keine Unterartikel. Neue Karte (Einfg) fügt einen hinzu.</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>The card is no longer on the board.</source>
        <translation>Die Karte ist nicht mehr auf der Pinnwand.</translation>
    </message>
</context>
<context>
    <name>DailyWordsChart</name>
    <message>
        <location filename="../src/manuscript/widgets/TfrmWritingProgress.cpp" line="+79"/>
        <source>Words written per day (most %1)</source>
        <translation>Geschriebene Wörter pro Tag (höchstens %1)</translation>
    </message>
</context>
<context>
    <name>DictCompiler</name>
    <message>
        <location filename="../src/dictcompile/DictCompiler.cpp" line="+83"/>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>No word list at &quot;%1&quot;.</source>
        <translation>Keine Wortliste unter „%1“.</translation>
    </message>
</context>
<context>
    <name>DocumentFile</name>
    <message>
        <location filename="../src/document/DocumentFile.cpp" line="+31"/>
        <source>Varnel Files (*.bnl)</source>
        <translation>Varnel-Dateien (*.bnl)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you wish to save the current file?</source>
        <translation>Möchten Sie das Dokument speichern?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There has been an error saving the file.</source>
        <translation>Beim Speichern des Dokuments ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The document could not be saved to %1:
%2</source>
        <translation>Das Dokument konnte nicht unter %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Overwrite Old Temporary File ?</source>
        <translation>Alte temporäre Datei überschreiben?</translation>
    </message>
    <message>
        <location line="+181"/>
        <source>The document was not saved: the pages %1 have gone from the workspace folder and could not be taken from the document file either. Saving now would lose them.</source>
        <translation>Das Dokument wurde nicht gespeichert: Die Seiten %1 fehlen im Arbeitsordner und konnten auch nicht aus der Dokumentdatei geholt werden. Jetzt zu speichern würde sie verlieren.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>the document file was changed on disk since it was opened, and pages left packed in it would be lost</source>
        <translation>die Dokumentdatei wurde seit dem Öffnen auf der Festplatte geändert, und darin gepackt gelassene Seiten gingen verloren</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>it is a folder, not a Varnel document</source>
        <translation>es ist ein Ordner, kein Varnel-Dokument</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>no workspace folder could be created</source>
        <translation>kein Arbeitsordner konnte angelegt werden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>it is no Varnel document</source>
        <translation>es ist kein Varnel-Dokument</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 could not be read completely:
%2
What could be read is open as a new document; save it under a new name.</source>
        <translation>%1 konnte nicht vollständig gelesen werden:
%2
Was gelesen werden konnte, ist als neues Dokument geöffnet; speichern Sie es unter einem neuen Namen.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>it holds no tree of articles</source>
        <translation>es enthält keinen Artikelbaum</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 could not be opened:
%2</source>
        <translation>%1 konnte nicht geöffnet werden:
%2</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
</context>
<context>
    <name>DocumentFileAccess</name>
    <message>
        <location filename="../src/document/DocumentFileAccess.cpp" line="+36"/>
        <source>%1 is read-only, so it opens read-only. To keep changes, save it under a new name.</source>
        <translation>%1 ist schreibgeschützt und wird daher schreibgeschützt geöffnet. Um Änderungen zu behalten, speichern Sie es unter neuem Namen.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 is open for editing by %2.
Open it read-only? Saving then asks for a new name.</source>
        <translation>%1 ist von %2 zum Bearbeiten geöffnet.
Schreibgeschützt öffnen? Beim Speichern wird dann nach einem neuen Namen gefragt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 opens read-only: no lock file can be made in its folder (%2). To keep changes, save it under a new name.</source>
        <translation>%1 wird schreibgeschützt geöffnet: in seinem Ordner kann keine Sperrdatei angelegt werden (%2). Um Änderungen zu behalten, speichern Sie es unter neuem Namen.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The document has no file yet.</source>
        <translation>Das Dokument hat noch keine Datei.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The document is open read-only.</source>
        <translation>Das Dokument ist schreibgeschützt geöffnet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A save is running.</source>
        <translation>Es wird gerade gespeichert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This program holds no lock on the document file.</source>
        <translation>Dieses Programm hält keine Sperre auf der Dokumentdatei.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The document file is gone from its folder.</source>
        <translation>Die Dokumentdatei ist nicht mehr in ihrem Ordner.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The document file is read-only.</source>
        <translation>Die Dokumentdatei ist schreibgeschützt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The document file was changed on disk by another program.</source>
        <translation>Die Dokumentdatei wurde von einem anderen Programm auf der Festplatte geändert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A temporary file of an earlier save lies beside the document.</source>
        <translation>Neben dem Dokument liegt eine temporäre Datei eines früheren Speicherns.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 is read-only. Save the document under another name.</source>
        <translation>%1 ist schreibgeschützt. Speichern Sie das Dokument unter einem anderen Namen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is open for editing by %2. Save the document under another name.</source>
        <translation>%1 ist von %2 zum Bearbeiten geöffnet. Speichern Sie das Dokument unter einem anderen Namen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 already exists, and this document was not opened from it nor saved to it.
Replace it?</source>
        <translation>%1 gibt es schon, und dieses Dokument wurde weder daraus geöffnet noch dorthin gespeichert.
Ersetzen?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 was changed on disk by another program since it was opened or last saved.
Overwrite those changes?</source>
        <translation>%1 wurde seit dem Öffnen oder letzten Speichern von einem anderen Programm geändert.
Diese Änderungen überschreiben?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 cannot be found. Its folder may have gone away (a removed disk), or its name holds characters this system cannot read: rename the file and open it again.</source>
        <translation>%1 ist nicht zu finden. Sein Ordner ist vielleicht verschwunden (ein entfernter Datenträger), oder sein Name enthält Zeichen, die dieses System nicht lesen kann: Benennen Sie die Datei um und öffnen Sie sie erneut.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1 is read-only or open for editing elsewhere, so the recovered changes open read-only. To keep them, save them under a new name.</source>
        <translation>%1 ist schreibgeschützt oder anderswo zum Bearbeiten geöffnet, daher öffnen sich die wiederhergestellten Änderungen schreibgeschützt. Um sie zu behalten, speichern Sie sie unter einem neuen Namen.</translation>
    </message>
</context>
<context>
    <name>DocumentLock</name>
    <message>
        <location filename="../src/document/DocumentLock.cpp" line="+200"/>
        <source>%1 on %2 (process %3)</source>
        <translation>%1 auf %2 (Prozess %3)</translation>
    </message>
</context>
<context>
    <name>DocumentSearch</name>
    <message>
        <location filename="../src/manuscript/DocumentSearch.cpp" line="+107"/>
        <source>There is nothing to search for.</source>
        <translation>Es gibt nichts zu suchen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The regular expression is not valid: %1</source>
        <translation>Der reguläre Ausdruck ist ungültig: %1</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>There is no node %1.</source>
        <translation>Es gibt keinen Artikel %1.</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>Replace All</source>
        <translation>Alle ersetzen</translation>
    </message>
</context>
<context>
    <name>DocumentSearchPane</name>
    <message>
        <location filename="../src/manuscript/widgets/DocumentSearchPane.cpp" line="+130"/>
        <source>Search in Document</source>
        <translation>Im Dokument suchen</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Search for</source>
        <translation>Suchen nach</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text to find in the titles and pages of every node</source>
        <translation>Text, der in den Titeln und Seiten aller Artikel gesucht wird</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Replace with</source>
        <translation>Ersetzen durch</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Replace &amp;All</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Whole word</source>
        <translation>&amp;Ganzes Wort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Match &amp;case</source>
        <translation>Groß-/&amp;Kleinschreibung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regular e&amp;xpression</source>
        <translation>Regulärer &amp;Ausdruck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selected &amp;branch only</source>
        <translation>Nur gewählter &amp;Zweig</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Node / Line</source>
        <translation>Artikel / Zeile</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Searching...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Search stopped after %1 of %2: %3 so far</source>
        <translation>Suche nach %1 von %2 angehalten: bisher %3</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%n match</source>
        <translation>
            <numerusform>%n Treffer</numerusform>
            <numerusform>%n Treffer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n matches</source>
        <translation>
            <numerusform>%n Treffer</numerusform>
            <numerusform>%n Treffer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n node</source>
        <translation>
            <numerusform>%n Artikel</numerusform>
            <numerusform>%n Artikeln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n nodes</source>
        <translation>
            <numerusform>%n Artikel</numerusform>
            <numerusform>%n Artikeln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n page</source>
        <translation>
            <numerusform>%n Seite</numerusform>
            <numerusform>%n Seiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n pages</source>
        <translation>
            <numerusform>%n Seite</numerusform>
            <numerusform>%n Seiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n title</source>
        <translation>
            <numerusform>%n Titel</numerusform>
            <numerusform>%n Titel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n titles</source>
        <translation>
            <numerusform>%n Titel</numerusform>
            <numerusform>%n Titel</numerusform>
        </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Replace All stopped: nothing was replaced.</source>
        <translation>Alle ersetzen angehalten: nichts wurde ersetzt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is nothing to replace.</source>
        <translation>Es gibt nichts zu ersetzen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace %1 in %2 with &quot;%3&quot;?</source>
        <translation>%1 in %2 durch „%3“ ersetzen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
Each page changed keeps a snapshot of how it was.</source>
        <translation>
Jede geänderte Seite behält einen Schnappschuss ihres vorigen Stands.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>
Undo takes the whole replacement back.</source>
        <translation>
Rückgängig nimmt die ganze Ersetzung zurück.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Some pages could not be changed:
%1</source>
        <translation>Einige Seiten konnten nicht geändert werden:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replaced %1 (%2 in pages, %3 in titles); left: %4</source>
        <translation>%1 ersetzt (%2 in Seiten, %3 in Titeln); übrig: %4</translation>
    </message>
    <message>
        <location filename="../src/manuscript/widgets/ManuscriptInstall.cpp" line="+89"/>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
</context>
<context>
    <name>DocxWriter</name>
    <message>
        <location filename="../src/printing/DocxWriter.cpp" line="+458"/>
        <source>by</source>
        <translation>von</translation>
    </message>
</context>
<context>
    <name>EditorStatus</name>
    <message>
        <location filename="../src/shell/widgets/EditorStatus.cpp" line="+70"/>
        <source>Line: %1 Col: %2</source>
        <translation>Zeile: %1 Spalte: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Node: %1/%2</source>
        <translation>Artikel: %1/%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Node Count: %1</source>
        <translation>Artikel: %1</translation>
    </message>
</context>
<context>
    <name>FindReplaceDialog</name>
    <message>
        <location filename="../src/editing/widgets/FindReplaceDialog.cpp" line="+16"/>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Re&amp;place with:</source>
        <translation>Ersetzen &amp;durch:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Match &amp;whole word only</source>
        <translation>Nur ganze &amp;Wörter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Match &amp;case</source>
        <translation>Groß-/&amp;Kleinschreibung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Find Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace &amp;All</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FolderTree</name>
    <message>
        <location filename="../src/conversion/FolderTree.cpp" line="+194"/>
        <source>Exporting %1</source>
        <translation>%1 wird exportiert</translation>
    </message>
    <message>
        <location line="+214"/>
        <source>Importing %1</source>
        <translation>%1 wird importiert</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Den Ordner „%1“ gibt es nicht.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is no node to import under.</source>
        <translation>Es gibt keinen Artikel, unter den importiert werden kann.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>imported %1 files into %2: %3 new nodes, %4 failed</source>
        <translation>%1 Dateien in %2 importiert: %3 neue Artikel, %4 fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 (stopped)</source>
        <translation>%1 (abgebrochen)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/shell/widgets/HelpWindow.cpp" line="+39"/>
        <source>Varnel Help</source>
        <translation>Varnel-Hilfe</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>Search the manual</source>
        <translation>Im Handbuch suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text to find in the manual; Return finds the next</source>
        <translation>Text, der im Handbuch gesucht wird; Eingabe findet den nächsten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Chapters</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The manual was not found. It is looked for in &quot;%1&quot;.

A complete installation holds it; reinstalling Varnel brings it back.</source>
        <translation>Das Handbuch wurde nicht gefunden. Es wird in „%1“ gesucht.

Eine vollständige Installation enthält es; eine Neuinstallation von Varnel bringt es zurück.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
</context>
<context>
    <name>HtmlToRtf</name>
    <message>
        <location filename="../src/conversion/HtmlToRtf.cpp" line="+336"/>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot create an RTF file in &quot;%1&quot;: %2</source>
        <translation>In „%1“ kann keine RTF-Datei angelegt werden: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>ImportExportInstall</name>
    <message>
        <location filename="../src/conversion/widgets/ImportExportInstall.cpp" line="+55"/>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 of %2 nodes could not be written to %3.</source>
        <translation>%1 von %2 Artikeln konnten nicht nach %3 geschrieben werden.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Import Directory</source>
        <translation>Ordner importieren</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the new document</source>
        <translation>das neue Dokument</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import Document</source>
        <translation>Dokument importieren</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Export Document</source>
        <translation>Dokument exportieren</translation>
    </message>
</context>
<context>
    <name>InsertCommands</name>
    <message>
        <location filename="../src/editing/widgets/InsertCommands.cpp" line="+30"/>
        <source>Picture from a file</source>
        <translation>Bild aus einer Datei</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Object Properties</source>
        <translation>Objekteigenschaften</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Width (pixels)</source>
        <translation>Breite (Pixel)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height (pixels)</source>
        <translation>Höhe (Pixel)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>All Supported File Types (%1)</source>
        <translation>Alle unterstützten Dateitypen (%1)</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Insert Picture</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Insert From File</source>
        <translation>Aus Datei einfügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Insert Object</source>
        <translation>Objekt einfügen</translation>
    </message>
</context>
<context>
    <name>LegacyImport</name>
    <message>
        <location filename="../src/document/LegacyImport.cpp" line="+33"/>
        <source>no workspace folder could be created</source>
        <translation>kein Arbeitsordner konnte angelegt werden</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 could not be read completely:
%2
What could be read is open as a new document; save it under a new name.</source>
        <translation>%1 konnte nicht vollständig gelesen werden:
%2
Was gelesen werden konnte, ist als neues Dokument geöffnet; speichern Sie es unter einem neuen Namen.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Old Varnel Files (*.vrl)</source>
        <translation>Alte Varnel-Dateien (*.vrl)</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <location filename="../src/shell/widgets/MainMenu.cpp" line="+71"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&gt;&amp;Import</source>
        <translation>&gt;&amp;Importieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&gt;E&amp;xport</source>
        <translation>&gt;E&amp;xportieren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>=mnuRecent:Recen&amp;t</source>
        <translation>=mnuRecent:&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Se&amp;arch</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Tree</source>
        <translation>Ba&amp;um</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&gt;&amp;Tool Bars</source>
        <translation>&gt;&amp;Werkzeugleisten</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Stories</source>
        <translation>&amp;Geschichten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Insert</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&gt;&amp;Paragraph</source>
        <translation>&gt;&amp;Absatz</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&gt;&amp;Font</source>
        <translation>&gt;&amp;Schrift</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Too&amp;ls</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&gt;&amp;Trim</source>
        <translation>&gt;&amp;Leerzeichen entfernen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&gt;Scr&amp;amble</source>
        <translation>&gt;Ver&amp;würfeln</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&gt;&amp;Online</source>
        <translation>&gt;&amp;Online</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>=HelpOrvalle:&amp;Orvalle Design</source>
        <translation>=HelpOrvalle:&amp;Orvalle Design</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>=HelpWordWeb:&amp;Word Web</source>
        <translation>=HelpWordWeb:&amp;Word Web</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>&amp;Options</source>
        <translation>O&amp;ptionen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>=HelpContents:&amp;Contents</source>
        <translation>=HelpContents:&amp;Inhalt</translation>
    </message>
</context>
<context>
    <name>Manuscript</name>
    <message>
        <location filename="../src/printing/Manuscript.cpp" line="+207"/>
        <source>the page of node %1 could not be read: %2</source>
        <translation>die Seite des Artikels %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>%1 is the document itself; the manuscript needs a file of its own</source>
        <translation>%1 ist das Dokument selbst; das Manuskript braucht eine eigene Datei</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>about %1 words</source>
        <translation>etwa %1 Wörter</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>there is no node with id %1</source>
        <translation>es gibt keinen Artikel mit der Nummer %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>chapters at level %1 and scenes at level %2 cannot be laid out</source>
        <translation>Kapitel auf Ebene %1 und Szenen auf Ebene %2 lassen sich nicht setzen</translation>
    </message>
</context>
<context>
    <name>ManuscriptInstall</name>
    <message>
        <location filename="../src/manuscript/widgets/ManuscriptInstall.cpp" line="+17"/>
        <source>Before replacing &quot;%1&quot;</source>
        <translation>Vor dem Ersetzen von „%1“</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Take Snapshot</source>
        <translation>Schnappschuss anlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note (may stay empty):</source>
        <translation>Notiz (darf leer bleiben):</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The snapshot could not be taken:
%1</source>
        <translation>Der Schnappschuss konnte nicht angelegt werden:
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Snapshot taken.</source>
        <translation>Schnappschuss angelegt.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>&quot;%1&quot; may be confused with &quot;%2&quot; (%3).</source>
        <translation>„%1“ ist mit „%2“ verwechselbar (%3).</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Words: %1</source>
        <translation>Wörter: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> (document counting...)</source>
        <translation> (Dokument wird gezählt...)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> (document %1</source>
        <translation> (Dokument %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Manuscript: %1</source>
        <translation>Manuskript: %1</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>The property file could not be written:
%1</source>
        <translation>Die Eigenschaftsdatei konnte nicht geschrieben werden:
%1</translation>
    </message>
</context>
<context>
    <name>ManuscriptLaidOutWriters</name>
    <message>
        <location filename="../src/printing/ManuscriptLaidOutWriters.cpp" line="+90"/>
        <location line="+126"/>
        <source>the PDF could not be written to %1</source>
        <translation>das PDF konnte nicht nach %1 geschrieben werden</translation>
    </message>
    <message numerus="yes">
        <location line="+20"/>
        <source>No installed font can draw %n character(s), so the PDF lacks them: %1</source>
        <translation>
            <numerusform>Keine installierte Schrift kann %n Zeichen darstellen, daher fehlt es im PDF: %1</numerusform>
            <numerusform>Keine installierte Schrift kann %n Zeichen darstellen, daher fehlen sie im PDF: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MatrixFile</name>
    <message>
        <location filename="../src/document/MatrixFile.cpp" line="+128"/>
        <source>the grid is larger than %1 rows, %2 columns or %3 cells</source>
        <translation>die Tabelle ist größer als %1 Zeilen, %2 Spalten oder %3 Zellen</translation>
    </message>
</context>
<context>
    <name>NameCheck</name>
    <message>
        <location filename="../src/manuscript/NameCheck.cpp" line="+84"/>
        <source>%1 for %2</source>
        <translation>%1 für %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 added</source>
        <translation>%1 hinzugefügt</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>POV of %1</source>
        <translation>Erzählperspektive von %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>name list</source>
        <translation>Namensliste</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>the same name</source>
        <translation>derselbe Name</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>same sound</source>
        <translation>gleicher Klang</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>same first letter and length</source>
        <translation>gleicher Anfangsbuchstabe und gleiche Länge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>same first letter (%1 and %2 letters)</source>
        <translation>gleicher Anfangsbuchstabe (%1 und %2 Buchstaben)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>one letter apart (%1)</source>
        <translation>ein Buchstabe Unterschied (%1)</translation>
    </message>
</context>
<context>
    <name>NameLookup</name>
    <message>
        <location filename="../src/reference/NameLookup.cpp" line="+128"/>
        <source>Cannot read the name list %1</source>
        <translation>Die Namensliste %1 kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>NodeIcons</name>
    <message>
        <location filename="../src/document/widgets/NodeIcons.cpp" line="+112"/>
        <source>Navy Page</source>
        <translation>Marineblaue Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red Page</source>
        <translation>Rote Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sky Blue Page</source>
        <translation>Himmelblaue Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green Page</source>
        <translation>Grüne Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple Book</source>
        <translation>Violettes Buch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow Book</source>
        <translation>Gelbes Buch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help Book</source>
        <translation>Hilfebuch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Folder</source>
        <translation>Offener Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red Book</source>
        <translation>Rotes Buch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notepad</source>
        <translation>Notizblock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue Post It</source>
        <translation>Blauer Haftzettel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green Post It</source>
        <translation>Grüner Haftzettel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red Post It</source>
        <translation>Roter Haftzettel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow Post It</source>
        <translation>Gelber Haftzettel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White Post It</source>
        <translation>Weißer Haftzettel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pink Post It</source>
        <translation>Rosa Haftzettel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Microchip</source>
        <translation>Mikrochip</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keys</source>
        <translation>Schlüsselbund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Camera</source>
        <translation>Videokamera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Television</source>
        <translation>Fernseher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speaker</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calander</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card Deck</source>
        <translation>Kartenspiel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Robot</source>
        <translation>Roboter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smiley Face</source>
        <translation>Smiley</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mine</source>
        <translation>Mine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver Ball</source>
        <translation>Silberne Kugel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Globe</source>
        <translation>Globus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telephone World</source>
        <translation>Telefon und Welt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>World</source>
        <translation>Welt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caution</source>
        <translation>Vorsicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Question Mark</source>
        <translation>Fragezeichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two Heads</source>
        <translation>Zwei Köpfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upside Down Man</source>
        <translation>Mann kopfüber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Falling Man</source>
        <translation>Fallender Mann</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>People</source>
        <translation>Leute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hate Computer</source>
        <translation>Computerfrust</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ying Yang (Red/Yellow)</source>
        <translation>Yin und Yang (Rot/Gelb)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target</source>
        <translation>Zielscheibe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data CD</source>
        <translation>Daten-CD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio CD</source>
        <translation>Audio-CD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Floppy Disk</source>
        <translation>Diskette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desk</source>
        <translation>Schreibtisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I-Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brain</source>
        <translation>Gehirn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nut and Bolt</source>
        <translation>Schraube und Mutter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rocket</source>
        <translation>Rakete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange Pepper</source>
        <translation>Orange Paprika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tomato</source>
        <translation>Tomate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red Pepper</source>
        <translation>Rote Paprika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pumpkin</source>
        <translation>Kürbis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqua Ball</source>
        <translation>Türkise Kugel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue Flower</source>
        <translation>Blaue Blume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lilac Flower</source>
        <translation>Fliederfarbene Blume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spikey Flower</source>
        <translation>Stachelige Blume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow Flower</source>
        <translation>Gelbe Blume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple Flower</source>
        <translation>Violette Blume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White Flower</source>
        <translation>Weiße Blume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red Flower</source>
        <translation>Rote Blume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green Flower</source>
        <translation>Grüne Blume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pink Flower</source>
        <translation>Rosa Blume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rose</source>
        <translation>Rose</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red Cog</source>
        <translation>Rotes Zahnrad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue Star</source>
        <translation>Blauer Stern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow and Red Star</source>
        <translation>Gelb-roter Stern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow Star</source>
        <translation>Gelber Stern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green Star</source>
        <translation>Grüner Stern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Four Triangles</source>
        <translation>Vier Dreiecke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hammer</source>
        <translation>Hammer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eye</source>
        <translation>Auge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red Butterfly</source>
        <translation>Roter Schmetterling</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bee</source>
        <translation>Biene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pink Butterfly</source>
        <translation>Rosa Schmetterling</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow Butterfly</source>
        <translation>Gelber Schmetterling</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bowling Ball</source>
        <translation>Bowlingkugel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music Note</source>
        <translation>Musiknote</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flame</source>
        <translation>Flamme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skull</source>
        <translation>Totenkopf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aeroplane</source>
        <translation>Flugzeug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paw Print</source>
        <translation>Pfotenabdruck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Bulb</source>
        <translation>Glühbirne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spade (Card)</source>
        <translation>Pik (Karte)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diamond (Card)</source>
        <translation>Karo (Karte)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Club (Card)</source>
        <translation>Kreuz (Karte)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heart (Card)</source>
        <translation>Herz (Karte)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coin</source>
        <translation>Münze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mug</source>
        <translation>Becher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lamp</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crystal Ball</source>
        <translation>Kristallkugel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lovers (Tarot)</source>
        <translation>Die Liebenden (Tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chariot (Tarot)</source>
        <translation>Der Wagen (Tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Death (Tarot)</source>
        <translation>Der Tod (Tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Devil (Tarot)</source>
        <translation>Der Teufel (Tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emperor (Tarot)</source>
        <translation>Der Herrscher (Tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empress (Tarot)</source>
        <translation>Die Herrscherin (Tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hang (Tarot)</source>
        <translation>Der Gehängte (Tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hermit (Tarot)</source>
        <translation>Der Eremit (Tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Judge (Tarot)</source>
        <translation>Das Gericht (Tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Justice (Tarot)</source>
        <translation>Die Gerechtigkeit (Tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magician (Tarot)</source>
        <translation>Der Magier (Tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moon (Tarot)</source>
        <translation>Der Mond (Tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pope (Tarot)</source>
        <translation>Der Hierophant (Tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prestess (Tarot)</source>
        <translation>Die Hohepriesterin (Tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Star (Tarot)</source>
        <translation>Der Stern (Tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strength (Tarot)</source>
        <translation>Die Kraft (Tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sun (Tarot)</source>
        <translation>Die Sonne (Tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperance (Tarot)</source>
        <translation>Die Mäßigkeit (Tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tower (Tarot)</source>
        <translation>Der Turm (Tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Universe (Tarot)</source>
        <translation>Die Welt (Tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Running Man</source>
        <translation>Laufender Mann</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple Butterfly</source>
        <translation>Violetter Schmetterling</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue Butterfly</source>
        <translation>Blauer Schmetterling</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White Butterfly</source>
        <translation>Weißer Schmetterling</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Blue Ball</source>
        <translation>Hellblaue Kugel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue Ball</source>
        <translation>Blaue Kugel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange Ball</source>
        <translation>Orange Kugel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green Ball</source>
        <translation>Grüne Kugel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number 0</source>
        <translation>Ziffer 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number 1</source>
        <translation>Ziffer 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number 2</source>
        <translation>Ziffer 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number 3</source>
        <translation>Ziffer 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number 4</source>
        <translation>Ziffer 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number 5</source>
        <translation>Ziffer 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number 6</source>
        <translation>Ziffer 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number 7</source>
        <translation>Ziffer 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number 8</source>
        <translation>Ziffer 8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number 9</source>
        <translation>Ziffer 9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cat</source>
        <translation>Katze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picture Frame</source>
        <translation>Bilderrahmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green Tick</source>
        <translation>Grüner Haken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red Cross</source>
        <translation>Rotes Kreuz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouth</source>
        <translation>Mund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lightning Bolt</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beach</source>
        <translation>Strand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snow Flake</source>
        <translation>Schneeflocke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dice</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cocktail</source>
        <translation>Cocktail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin Yang</source>
        <translation>Yin und Yang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Candle</source>
        <translation>Kerze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Man In Box</source>
        <translation>Mann in der Kiste</translation>
    </message>
</context>
<context>
    <name>NodeLinks</name>
    <message>
        <location filename="../src/document/NodeLinks.cpp" line="+43"/>
        <source>The linked node no longer exists: </source>
        <translation>Den verknüpften Artikel gibt es nicht mehr: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The link does not end in a node number: </source>
        <translation>Der Verweis endet nicht mit einer Artikelnummer: </translation>
    </message>
</context>
<context>
    <name>NodePages</name>
    <message>
        <location filename="../src/document/NodePages.cpp" line="+46"/>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>The pages of this article could not be stored, so it stays shown and nothing is lost: %1</source>
        <translation>Die Seiten dieses Artikels konnten nicht gespeichert werden, daher bleibt er angezeigt und nichts geht verloren: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the folder is missing</source>
        <translation>der Ordner fehlt</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>The grid page of this article is not shown: %1.</source>
        <translation>Die Tabellenseite dieses Artikels wird nicht gezeigt: %1.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Import A JPEG Image</source>
        <translation>Ein JPEG-Bild importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <source>JPEG Images (*.jpg)</source>
        <translation>JPEG-Bilder (*.jpg)</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>%1 is not a picture that can be shown.</source>
        <translation>%1 ist kein Bild, das gezeigt werden kann.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export To JPEG Image</source>
        <translation>Als JPEG-Bild exportieren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The picture could not be written to %1.</source>
        <translation>Das Bild konnte nicht nach %1 geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>OdtWriter</name>
    <message>
        <location filename="../src/printing/OdtWriter.cpp" line="+457"/>
        <source>by</source>
        <translation>von</translation>
    </message>
</context>
<context>
    <name>OutlineModel</name>
    <message>
        <location filename="../src/manuscript/OutlineModel.cpp" line="+186"/>
        <source>Left out with a node above it</source>
        <translation>Mit einem Artikel darüber ausgelassen</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>POV</source>
        <translation>Perspektive</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Synopsis</source>
        <translation>Inhaltsangabe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Include</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Include in Manuscript</source>
        <translation>Ins Manuskript aufnehmen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Leave out of Manuscript</source>
        <translation>Aus dem Manuskript auslassen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set Status</source>
        <translation>Status setzen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set POV</source>
        <translation>Perspektive setzen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit Synopsis</source>
        <translation>Inhaltsangabe bearbeiten</translation>
    </message>
</context>
<context>
    <name>OutlinePane</name>
    <message>
        <location filename="../src/manuscript/widgets/OutlinePane.cpp" line="+152"/>
        <source>Outline</source>
        <translation>Gliederung</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>&amp;Status:</source>
        <translation>&amp;Status:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;POV:</source>
        <translation>&amp;Perspektive:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Tree Order</source>
        <translation>&amp;Baumreihenfolge</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>(any)</source>
        <translation>(alle)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
</context>
<context>
    <name>PageFiles</name>
    <message>
        <location filename="../src/conversion/PageFiles.cpp" line="+29"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Rich Text Format (*.rtf);;Plain text (*.txt);;HTML (*.htm *.html)</source>
        <translation>Rich Text Format (*.rtf);;Reiner Text (*.txt);;HTML (*.htm *.html)</translation>
    </message>
</context>
<context>
    <name>PagePrinting</name>
    <message>
        <location filename="../src/printing/widgets/PagePrinting.cpp" line="+16"/>
        <source>No default printer selected</source>
        <translation>Kein Standarddrucker gewählt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing to print</source>
        <translation>Nichts zu drucken</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>The page could not be printed</source>
        <translation>Die Seite konnte nicht gedruckt werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The page could not be printed to %1</source>
        <translation>Die Seite konnte nicht nach %1 gedruckt werden</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The printer could not be opened</source>
        <translation>Der Drucker konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A line could not be printed</source>
        <translation>Eine Zeile konnte nicht gedruckt werden</translation>
    </message>
</context>
<context>
    <name>PasteFormatDialog</name>
    <message>
        <location filename="../src/editing/widgets/PasteFormatDialog.cpp" line="+29"/>
        <source>Paste Special</source>
        <translation>Inhalte einfügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;As:</source>
        <translation>&amp;Als:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Formatted Text (RTF)</source>
        <translation>Formatierter Text (RTF)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HTML Format</source>
        <translation>HTML-Format</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unformatted Text</source>
        <translation>Unformatierter Text</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>PdfAmend</name>
    <message>
        <location filename="../src/printing/PdfAmend.cpp" line="+286"/>
        <source>the PDF could not be read again: %1</source>
        <translation>das PDF konnte nicht erneut gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the PDF&apos;s structure is not as expected</source>
        <translation>der Aufbau des PDF ist nicht wie erwartet</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>the PDF could not be completed: %1</source>
        <translation>das PDF konnte nicht fertiggestellt werden: %1</translation>
    </message>
</context>
<context>
    <name>PdfWriter</name>
    <message>
        <location filename="../src/printing/ManuscriptLaidOutWriters.cpp" line="+313"/>
        <source>by</source>
        <translation>von</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <location filename="../src/shell/widgets/PreferencesDialog.cpp" line="+44"/>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Classic (the program&apos;s own keys)</source>
        <translation>Klassisch (die eigenen Tasten des Programms)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desktop (Ctrl+Q, Ctrl+Shift+S, Ctrl+Z ...)</source>
        <translation>Desktop (Ctrl+Q, Ctrl+Shift+S, Ctrl+Z ...)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key set</source>
        <translation>Tastenbelegung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reopen the last document at start</source>
        <translation>Das letzte Dokument beim Start wieder ö&amp;ffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Word wrap</source>
        <translation>Automatischer &amp;Zeilenumbruch</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Live spelling marks</source>
        <translation>Rechtschreibfehler beim Tippen &amp;markieren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Page font</source>
        <translation>Seitenschrift</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page font size</source>
        <translation>Schriftgröße der Seite</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Si&amp;ze:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Spelling language</source>
        <translation>Sprache der Rechtschreibung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>White page, as printed</source>
        <translation>Weiße Seite, wie gedruckt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The desktop&apos;s colours</source>
        <translation>Die Farben des Desktops</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark page and window</source>
        <translation>Dunkle Seite und dunkles Fenster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page colours</source>
        <translation>Farben der Seite</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save automatically every</source>
        <translation>Automatisch speichern alle</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Page &amp;font:</source>
        <translation>Seiten&amp;schrift:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spelling lan&amp;guage:</source>
        <translation>Sp&amp;rache der Rechtschreibung:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Page colours:</source>
        <translation>Far&amp;ben der Seite:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save a&amp;utomatically every:</source>
        <translation>A&amp;utomatisch speichern alle:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;hortcuts...</source>
        <translation>Tasten&amp;kürzel...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Keys:</source>
        <translation>&amp;Tasten:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The page font is the font of the style &quot;Normal&quot;, which new pages start in; text already written keeps its font.</source>
        <translation>Die Seitenschrift ist die Schrift der Formatvorlage „Normal“, in der neue Seiten beginnen; schon geschriebener Text behält seine Schrift.</translation>
    </message>
</context>
<context>
    <name>PrintingInstall</name>
    <message>
        <location filename="../src/printing/widgets/PrintingInstall.cpp" line="+103"/>
        <location line="+28"/>
        <source>The manuscript could not be written: %1</source>
        <translation>Das Manuskript konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The manuscript was written to %1.

%2</source>
        <translation>Das Manuskript wurde nach %1 geschrieben.

%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The manuscript was written to %1</source>
        <translation>Das Manuskript wurde nach %1 geschrieben</translation>
    </message>
</context>
<context>
    <name>PropertiesInstall</name>
    <message>
        <location filename="../src/editing/widgets/PropertiesInstall.cpp" line="+33"/>
        <source>No article is shown: choose one in the tree to see its properties.</source>
        <translation>Es wird kein Artikel gezeigt: wählen Sie einen im Baum, um seine Eigenschaften zu sehen.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>&apos; is not a valid node id.</source>
        <translation>&apos; ist keine gültige Artikelnummer.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Manuscript Fields</source>
        <translation>Manuskriptfelder</translation>
    </message>
    <message>
        <location line="+88"/>
        <source> words counted</source>
        <translation> Wörter gezählt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> characters counted</source>
        <translation> Zeichen gezählt</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <location filename="../src/shell/widgets/RecentMenu.cpp" line="+40"/>
        <source>The document &quot;%1&quot; no longer exists. It has been removed from the list of recent documents.</source>
        <translation>Das Dokument „%1“ existiert nicht mehr. Es wurde aus der Liste der zuletzt geöffneten Dokumente entfernt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Clear List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
</context>
<context>
    <name>ReferenceCommands</name>
    <message>
        <location filename="../src/reference/widgets/ReferenceCommands.h" line="+17"/>
        <source>Unable to load Wordweb Dict.
<byte value="xd"/>WordWeb May Not Be Installed</source>
        <translation>Das Wörterbuch von WordWeb ließ sich nicht laden.
<byte value="xd"/>WordWeb ist vielleicht nicht installiert</translation>
    </message>
</context>
<context>
    <name>RtfHeaderTables</name>
    <message>
        <location filename="../src/conversion/RtfHeaderTables.cpp" line="+240"/>
        <source>Bad character escape \&apos;%1 in a style name.</source>
        <translation>Ungültige Zeichenmaskierung \&apos;%1 in einem Formatvorlagennamen.</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <location filename="../src/formats/RtfReader.cpp" line="+19"/>
        <source>The data is not in Rich Text Format.</source>
        <translation>Die Daten sind nicht im Rich Text Format.</translation>
    </message>
</context>
<context>
    <name>RtfToHtml</name>
    <message>
        <location filename="../src/conversion/RtfHtmlConverter.cpp" line="+228"/>
        <source>Bad character escape \&apos;%1 in the RTF text.</source>
        <translation>Ungültige Zeichenmaskierung \&apos;%1 im RTF-Text.</translation>
    </message>
    <message>
        <location filename="../src/conversion/RtfHtmlText.cpp" line="+337"/>
        <source>Colour %1 is not in the colour table of the RTF text.</source>
        <translation>Farbe %1 steht nicht in der Farbtabelle des RTF-Textes.</translation>
    </message>
    <message>
        <location filename="../src/conversion/RtfToHtml.cpp" line="+30"/>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>SearchCommands</name>
    <message>
        <location filename="../src/editing/widgets/SearchCommands.cpp" line="+73"/>
        <source>Text %1 not found.</source>
        <translation>Text %1 nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>SearchEngines</name>
    <message>
        <location filename="../src/reference/SearchEngines.cpp" line="+13"/>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Google Book Search</source>
        <translation>Google Bücher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Google Uncle Sam (now Google on .gov sites)</source>
        <translation>Google Uncle Sam (jetzt Google auf .gov-Seiten)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Google Microsoft (now Google on microsoft.com)</source>
        <translation>Google Microsoft (jetzt Google auf microsoft.com)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wikipedia</source>
        <translation>Wikipedia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encyclopedia Mythica (through Google)</source>
        <translation>Encyclopedia Mythica (über Google)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encyclopedia Britannica</source>
        <translation>Encyclopedia Britannica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encyclopedia.com</source>
        <translation>Encyclopedia.com</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yahoo</source>
        <translation>Yahoo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AskJeeves (now Ask.com)</source>
        <translation>AskJeeves (jetzt Ask.com)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AltaVista (now Yahoo)</source>
        <translation>AltaVista (jetzt Yahoo)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lycos</source>
        <translation>Lycos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excite</source>
        <translation>Excite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AllTheWeb (now Yahoo)</source>
        <translation>AllTheWeb (jetzt Yahoo)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Webcrawler</source>
        <translation>Webcrawler</translation>
    </message>
</context>
<context>
    <name>ShortcutEditor</name>
    <message>
        <location filename="../src/shell/widgets/ShortcutEditor.cpp" line="+35"/>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+2"/>
        <source>Find a command or key</source>
        <translation>Befehl oder Taste suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Commands and their keys</source>
        <translation>Befehle und ihre Tasten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comman&amp;ds:</source>
        <translation>&amp;Befehle:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Key of the selected command</source>
        <translation>Taste des gewählten Befehls</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Key:</source>
        <translation>&amp;Taste:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;No Key</source>
        <translation>&amp;Keine Taste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset &amp;All</source>
        <translation>&amp;Alle zurücksetzen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Another command has this key too</source>
        <translation>Ein anderer Befehl hat diese Taste auch</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 is also the key of: %2. Give one of them another key.</source>
        <translation>%1 ist auch die Taste von: %2. Geben Sie einem von ihnen eine andere Taste.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keys marked in red belong to more than one command.</source>
        <translation>Rot markierte Tasten gehören zu mehr als einem Befehl.</translation>
    </message>
</context>
<context>
    <name>Snapshots</name>
    <message>
        <location filename="../src/manuscript/Snapshots.cpp" line="+81"/>
        <source>The snapshot folder could not be made.</source>
        <translation>Der Ordner für Schnappschüsse konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1 could not be deleted.</source>
        <translation>%1 konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Before restoring the snapshot of %1</source>
        <translation>Vor dem Wiederherstellen des Schnappschusses von %1</translation>
    </message>
</context>
<context>
    <name>SpellCheckRun</name>
    <message>
        <location filename="../src/spelling/SpellCheckRun.h" line="+83"/>
        <source>Spell Check Complete</source>
        <translation>Rechtschreibprüfung abgeschlossen</translation>
    </message>
</context>
<context>
    <name>SpellingHint</name>
    <message>
        <location filename="../src/spelling/SpellingHint.cpp" line="+19"/>
        <source> not found</source>
        <translation> nicht gefunden</translation>
    </message>
</context>
<context>
    <name>SpellingLanguages</name>
    <message>
        <location filename="../src/spelling/SpellingLanguages.cpp" line="+93"/>
        <source>English (built-in lists)</source>
        <translation>Englisch (eingebaute Listen)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No spelling dictionary for %1 is installed: install the Debian package %2.</source>
        <translation>Kein Rechtschreibwörterbuch für %1 ist installiert: Installieren Sie das Debian-Paket %2.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The document has no workspace.</source>
        <translation>Das Dokument hat keinen Arbeitsordner.</translation>
    </message>
</context>
<context>
    <name>SpellingLists</name>
    <message>
        <location filename="../src/spelling/HunspellChecker.cpp" line="+166"/>
        <source>Cannot read file &quot;%1&quot;.</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../src/spelling/HunspellChecker.cpp" line="+173"/>
        <location filename="../src/spelling/SpellingLists.cpp" line="+266"/>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <location filename="../src/spelling/SpellingLists.cpp" line="-69"/>
        <source>The suggestion table has no line %1: &quot;%2&quot; and &quot;%3&quot; do not come from the same compile.</source>
        <translation>Die Vorschlagstabelle hat keine Zeile %1: „%2“ und „%3“ stammen nicht aus derselben Kompilierung.</translation>
    </message>
</context>
<context>
    <name>SpellingMarks</name>
    <message>
        <location filename="../src/editing/widgets/SpellingMarks.cpp" line="+265"/>
        <source>(no suggestions)</source>
        <translation>(keine Vorschläge)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add to Dictionary</source>
        <translation>Zum Wörterbuch hinzufügen</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <location filename="../src/shell/widgets/StatusBar.cpp" line="+57"/>
        <source>Move the selected node up</source>
        <translation>Den gewählten Artikel nach oben verschieben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move the selected node down</source>
        <translation>Den gewählten Artikel nach unten verschieben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line: 0 Col: 0 Node Count: 0</source>
        <translation>Zeile: 0 Spalte: 0 Artikel: 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The document has unsaved changes: click to save</source>
        <translation>Das Dokument hat ungespeicherte Änderungen: zum Speichern klicken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Related articles</source>
        <translation>Verwandte Artikel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Related Articles</source>
        <translation>Verwandte Artikel</translation>
    </message>
</context>
<context>
    <name>StoriesInstall</name>
    <message>
        <location filename="../src/stories/widgets/StoriesInstall.cpp" line="+64"/>
        <source>Add Story</source>
        <translation>Geschichte hinzufügen</translation>
    </message>
</context>
<context>
    <name>StoryTemplates</name>
    <message>
        <location filename="../src/stories/StoryTemplates.cpp" line="+78"/>
        <source>The template file &quot;%1&quot; could not be read from &quot;%2&quot;; the new node starts with an empty page.</source>
        <translation>Die Vorlagendatei „%1“ konnte nicht aus „%2“ gelesen werden; der neue Artikel beginnt mit einer leeren Seite.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The template files &quot;%1&quot; could not be read from &quot;%2&quot;; their nodes start with an empty page.</source>
        <translation>Die Vorlagendateien „%1“ konnten nicht aus „%2“ gelesen werden; ihre Artikel beginnen mit einer leeren Seite.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Add &quot;%1&quot;</source>
        <translation>„%1“ hinzufügen</translation>
    </message>
</context>
<context>
    <name>StructureHistory</name>
    <message>
        <location filename="../src/document/StructureHistory.cpp" line="+95"/>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The tree was changed in a way the history does not know, so earlier changes can no longer be undone.</source>
        <translation>Der Baum wurde auf eine Weise geändert, die der Verlauf nicht kennt, daher können frühere Änderungen nicht mehr rückgängig gemacht werden.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>There is nothing to take back.</source>
        <translation>Es gibt nichts rückgängig zu machen.</translation>
    </message>
</context>
<context>
    <name>StyleStore</name>
    <message>
        <location filename="../src/editing/StyleStore.cpp" line="+29"/>
        <source>The styles cannot be saved in &quot;%1&quot;: %2.</source>
        <translation>Die Formatvorlagen können nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>the shipped styles could not be copied</source>
        <translation>die mitgelieferten Formatvorlagen konnten nicht kopiert werden</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>neither the program&apos;s folder nor your data folder can be written</source>
        <translation>weder der Programmordner noch Ihr Datenordner ist beschreibbar</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>A style needs a name.</source>
        <translation>Eine Formatvorlage braucht einen Namen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is the name of the list of styles and cannot name a style. Please choose another name.</source>
        <translation>„%1“ ist der Name der Liste der Formatvorlagen und kann keine Formatvorlage benennen. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The style name is too long.</source>
        <translation>Der Name der Formatvorlage ist zu lang.</translation>
    </message>
</context>
<context>
    <name>TChangeCaseDlg</name>
    <message>
        <location filename="../src/texttools/widgets/TChangeCaseDlg.cpp" line="+13"/>
        <source>Change Case</source>
        <translation>Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Change Case </source>
        <translation> Groß-/Kleinschreibung </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Sentence Case</source>
        <translation>&amp;Satzanfang groß</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;lowercase</source>
        <translation>&amp;kleinbuchstaben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;UPPERCASE</source>
        <translation>&amp;GROSSBUCHSTABEN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Title Case</source>
        <translation>&amp;Titelschreibung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Inital Caps</source>
        <translation>&amp;Anfangsbuchstaben Groß</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>tO&amp;GGLE cASE</source>
        <translation>&amp;uMKEHREN</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
</context>
<context>
    <name>TFreeWordWeb</name>
    <message>
        <location filename="../src/reference/FreeWordWeb.cpp" line="+142"/>
        <source>No thesaurus for %1 is installed: install the Debian package %2.</source>
        <translation>Für %1 ist kein Thesaurus installiert: Installieren Sie das Debian-Paket %2.</translation>
    </message>
</context>
<context>
    <name>TImagePageView</name>
    <message>
        <location filename="../src/document/widgets/NodePageViews.cpp" line="+114"/>
        <source>Import JPEG Image</source>
        <translation>JPEG-Bild importieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export JPEG Image</source>
        <translation>JPEG-Bild exportieren</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+4"/>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>The picture page of the chosen article</source>
        <translation>Die Bildseite des gewählten Artikels</translation>
    </message>
</context>
<context>
    <name>TMatrixPageView</name>
    <message>
        <location line="-57"/>
        <source>Add Row</source>
        <translation>Zeile hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Column</source>
        <translation>Spalte hinzufügen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Matrix</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The grid page of the chosen article</source>
        <translation>Die Tabellenseite des gewählten Artikels</translation>
    </message>
</context>
<context>
    <name>TParaFormatDlg</name>
    <message>
        <location filename="../src/editing/widgets/TParaFormatDlg.cpp" line="+33"/>
        <source>Paragraph</source>
        <translation>Absatz</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+57"/>
        <source>Simple</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Bullets and Numbering</source>
        <translation>Aufzählungen und Nummerierung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Various</source>
        <translation>Verschiedenes</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> Indentation </source>
        <translation> Einzug </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Left: </source>
        <translation>&amp;Links: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Right: </source>
        <translation>&amp;Rechts: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;First line: </source>
        <translation>&amp;Erste Zeile: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Alignment </source>
        <translation> Ausrichtung </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Justify</source>
        <translation>Blocksatz</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Spacing </source>
        <translation> Abstand </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Space &amp;before: </source>
        <translation>Abstand &amp;vor: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space &amp;after: </source>
        <translation>Abstand &amp;nach: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Li&amp;ne spacing: </source>
        <translation>&amp;Zeilenabstand: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Numbering</source>
        <translation>Nummerierung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bullet</source>
        <translation>Aufzählungszeichen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Arabic Numbers</source>
        <translation>Arabische Zahlen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lowercase Letter</source>
        <translation>Kleinbuchstaben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uppercase Letter</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lowercase Roman</source>
        <translation>Römisch klein</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Uppercase Roman</source>
        <translation>Römisch groß</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbering Style</source>
        <translation>Nummerierungsart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parenthesis</source>
        <translation>Klammer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Period</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enclosed</source>
        <translation>Umschlossen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Heading %1</source>
        <translation>Überschrift %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heading Style</source>
        <translation>Überschriftenformat</translation>
    </message>
</context>
<context>
    <name>TZLBArchive</name>
    <message>
        <location filename="../src/document/ZlbArchive.cpp" line="+203"/>
        <source>the list unpacks to more than %1 MB; the file is damaged or hostile</source>
        <translation>das Verzeichnis entpackt sich zu mehr als %1 MB; die Datei ist beschädigt oder bösartig</translation>
    </message>
</context>
<context>
    <name>TextCommands</name>
    <message>
        <location filename="../src/texttools/TextCommands.cpp" line="+84"/>
        <source>&quot;%1&quot; is not arithmetic</source>
        <translation>„%1“ ist keine Rechnung</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>division by zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>too many brackets</source>
        <translation>zu viele Klammern</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a bracket is not closed</source>
        <translation>eine Klammer ist nicht geschlossen</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+25"/>
        <source>a number is missing</source>
        <translation>eine Zahl fehlt</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>&quot;%1&quot; is not a number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>the result is too large</source>
        <translation>das Ergebnis ist zu groß</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>nothing to evaluate</source>
        <translation>nichts zu berechnen</translation>
    </message>
</context>
<context>
    <name>TextToolInstall</name>
    <message>
        <location filename="../src/texttools/widgets/TextToolInstall.cpp" line="+69"/>
        <source>Evaluate: %1. The selection is kept.</source>
        <translation>Berechnen: %1. Die Markierung bleibt.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <location filename="../src/shell/widgets/TfrmAbout.cpp" line="+12"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>About - Brindle</source>
        <translation>Über - Brindle</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>A notebook for writers of fiction.
Free to use; your stories stay your own.</source>
        <translation>Ein Notizbuch für Schreibende von Romanen und Erzählungen.
Frei zu benutzen; Ihre Geschichten bleiben Ihre eigenen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmAddStory</name>
    <message>
        <location filename="../src/stories/widgets/TfrmAddStory.cpp" line="+15"/>
        <source>Add Story</source>
        <translation>Geschichte hinzufügen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Story &amp;Name</source>
        <translation>&amp;Name der Geschichte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total C&amp;hapters</source>
        <translation>Anzahl der &amp;Kapitel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Include &amp;Plan</source>
        <translation>Mit &amp;Plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include Cast &amp;List</source>
        <translation>Mit &amp;Figurenliste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include &amp;Targets</source>
        <translation>Mit &amp;Zielen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include &amp;Reviews</source>
        <translation>Mit &amp;Rezensionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include R&amp;esearch</source>
        <translation>Mit R&amp;echerche</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
</context>
<context>
    <name>TfrmAdvFormat</name>
    <message>
        <location filename="../src/editing/widgets/TfrmAdvFormat.cpp" line="+49"/>
        <source>Format Text</source>
        <translation>Text formatieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text Formatting</source>
        <translation>Textformatierung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Font &amp;Name</source>
        <translation>&amp;Schriftart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font &amp;Size</source>
        <translation>Schrift&amp;größe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Hidden</source>
        <translation>&amp;Verborgen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Disabled</source>
        <translation>&amp;Deaktiviert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Protected</source>
        <translation>Gesc&amp;hützt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is &amp;Link</source>
        <translation>Ist Ver&amp;weis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stri&amp;ke Out</source>
        <translation>Durchgest&amp;richen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Underline St&amp;yle</source>
        <translation>Unters&amp;treichung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Solid</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Word</source>
        <translation>Wortweise</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Double</source>
        <translation>Doppelt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dotted</source>
        <translation>Gepunktet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dash</source>
        <translation>Gestrichelt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Te&amp;xt Style</source>
        <translation>Te&amp;xtart</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Foreground</source>
        <translation>Vord&amp;ergrund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B&amp;ackground</source>
        <translation>H&amp;intergrund</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Subscript</source>
        <translation>Tiefgestellt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Superscript</source>
        <translation>Hochgestellt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Various</source>
        <translation>Verschiedenes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Attributes</source>
        <translation>Eigenschaften</translation>
    </message>
</context>
<context>
    <name>TfrmBrindle</name>
    <message>
        <location filename="../src/shell/widgets/TfrmBrindle.cpp" line="+74"/>
        <source>Articles</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tree of the document&apos;s articles; choose one to show its pages</source>
        <translation>Der Baum der Artikel des Dokuments; wählen Sie einen, um seine Seiten zu zeigen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Matrix</source>
        <translation>&amp;Tabelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Image</source>
        <translation>&amp;Bild</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The text page of the chosen article</source>
        <translation>Die Textseite des gewählten Artikels</translation>
    </message>
    <message>
        <location filename="../src/shell/widgets/TfrmBrindleLifecycle.cpp" line="+133"/>
        <source>Do you wish to save the current file before exiting?</source>
        <translation>Möchten Sie das Dokument vor dem Beenden speichern?</translation>
    </message>
</context>
<context>
    <name>TfrmCard</name>
    <message>
        <location filename="../src/manuscript/widgets/TfrmCard.cpp" line="+17"/>
        <source>New Card</source>
        <translation>Neue Karte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit Card</source>
        <translation>Karte bearbeiten</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Status:</source>
        <translation>&amp;Status:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S&amp;ynopsis:</source>
        <translation>&amp;Inhaltsangabe:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TfrmCheckNames</name>
    <message>
        <location filename="../src/manuscript/widgets/TfrmCheckNames.cpp" line="+17"/>
        <source>Check Names</source>
        <translation>Namen prüfen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>May be confused with</source>
        <translation>Verwechselbar mit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Why</source>
        <translation>Warum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check &amp;Again</source>
        <translation>&amp;Erneut prüfen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Names a reader may confuse (the cast below &quot;Cast List&quot; or a branch named like &quot;Characters&quot; or &quot;Cast&quot;, the point-of-view characters, character sketches and biographies, and the names listed below):</source>
        <translation>Namen, die ein Leser verwechseln könnte (die Figuren unter „Cast List“ oder einem Zweig namens „Figuren“ oder „Personen“, die Perspektivfiguren, Figurenskizzen und Biografien sowie die unten aufgeführten Namen):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Further names, one a line:</source>
        <translation>Weitere Namen, einer pro Zeile:</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No names that may be confused among %1.</source>
        <translation>Keine verwechselbaren Namen unter %1.</translation>
    </message>
</context>
<context>
    <name>TfrmChooseIcon</name>
    <message>
        <location filename="../src/document/widgets/TfrmChooseIcon.cpp" line="+19"/>
        <source>Choose Icon</source>
        <translation>Symbol wählen</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
</context>
<context>
    <name>TfrmCompile</name>
    <message>
        <location filename="../src/printing/widgets/TfrmCompile.cpp" line="+31"/>
        <source>OpenDocument text (*.odt)</source>
        <translation>OpenDocument-Text (*.odt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Word document (*.docx)</source>
        <translation>Word-Dokument (*.docx)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EPUB book (*.epub)</source>
        <translation>EPUB-Buch (*.epub)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML (*.html)</source>
        <translation>HTML (*.html)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plain text (*.txt)</source>
        <translation>Reiner Text (*.txt)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Page break</source>
        <translation>Seitenumbruch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scene break (* * *)</source>
        <translation>Szenenwechsel (* * *)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing</source>
        <translation>Nichts</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Draft: every node, its title as a heading</source>
        <translation>Entwurf: jeder Artikel, sein Titel als Überschrift</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Manuscript: standard manuscript format for submissions</source>
        <translation>Manuskript: Normmanuskript für Einsendungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reading copy: the pages&apos; own fonts and styles</source>
        <translation>Leseexemplar: die Schriften und Formatvorlagen der Seiten</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+145"/>
        <source>Compile Manuscript</source>
        <translation>Manuskript erstellen</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>Each node at this level of the tree starts a new page with its title as the heading (1: the top nodes, or the children of a single top node, which is the book)</source>
        <translation>Jeder Artikel auf dieser Ebene des Baums beginnt eine neue Seite mit seinem Titel als Überschrift (1: die obersten Artikel oder die Kinder eines einzigen obersten Artikels, der das Buch ist)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The nodes at this level are the scenes of a chapter: a scene break between two, no heading</source>
        <translation>Die Artikel auf dieser Ebene sind die Szenen eines Kapitels: ein Szenenwechsel zwischen zweien, keine Überschrift</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The &amp;whole document</source>
        <translation>Das &amp;ganze Dokument</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The &amp;branch of the selected node</source>
        <translation>Der &amp;Zweig des gewählten Artikels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &amp;branch of &quot;%1&quot;</source>
        <translation>Der &amp;Zweig von „%1“</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>F&amp;ile:</source>
        <translation>D&amp;atei:</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Node titles as &amp;headings</source>
        <translation>Artikeltitel als Ü&amp;berschriften</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Brows&amp;e...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Title page from the document properties</source>
        <translation>&amp;Titelseite aus den Dokumenteigenschaften</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Preset:</source>
        <translation>&amp;Vorgabe:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compile:</source>
        <translation>Erstellen aus:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Body f&amp;ont:</source>
        <translation>Text&amp;schrift:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chapters at &amp;level:</source>
        <translation>&amp;Kapitel auf Ebene:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Scenes at level:</source>
        <translation>Sze&amp;nen auf Ebene:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Between &amp;nodes:</source>
        <translation>Zwischen A&amp;rtikeln:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Compile</source>
        <translation>&amp;Erstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;ancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Choose the file to write</source>
        <translation>Die zu schreibende Datei wählen</translation>
    </message>
</context>
<context>
    <name>TfrmDictCompile</name>
    <message>
        <location filename="../src/dictcompile/widgets/TfrmDictCompile.cpp" line="+59"/>
        <source>Dict Compile</source>
        <translation>Wörterbuch kompilieren</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+37"/>
        <source>Dict File</source>
        <translation>Wörterbuchdatei</translation>
    </message>
    <message>
        <location line="-34"/>
        <location line="+24"/>
        <source>Hash File</source>
        <translation>Hash-Datei</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+24"/>
        <source>Table File</source>
        <translation>Tabellendatei</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>&amp;Go</source>
        <translation>&amp;Los</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>TfrmExportNodes</name>
    <message>
        <location filename="../src/conversion/widgets/TfrmExportNodes.cpp" line="+27"/>
        <source>Export Nodes As Dir</source>
        <translation>Artikel als Ordner exportieren</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please select folder to export to</source>
        <translation>Bitte den Zielordner wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export files as type</source>
        <translation>Dateien exportieren als</translation>
    </message>
</context>
<context>
    <name>TfrmImportDir</name>
    <message>
        <location filename="../src/conversion/widgets/TfrmImportDir.cpp" line="+35"/>
        <source>Import Subdirectories As Well</source>
        <translation>Auch Unterordner importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import &amp;RTF Files</source>
        <translation>&amp;RTF-Dateien importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import &amp;Txt Files</source>
        <translation>&amp;Textdateien importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import &amp;HTML Files</source>
        <translation>&amp;HTML-Dateien importieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import From Directory</source>
        <translation>Aus Ordner importieren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Home</source>
        <translation>&amp;Persönlicher Ordner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Documents</source>
        <translation>&amp;Dokumente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>D&amp;esktop</source>
        <translation>Sch&amp;reibtisch</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please select folder to import from</source>
        <translation>Bitte den Quellordner wählen</translation>
    </message>
</context>
<context>
    <name>TfrmLingua</name>
    <message>
        <location filename="../src/reference/widgets/TfrmLingua.cpp" line="+38"/>
        <source>Lingua</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>From English</source>
        <translation>Aus dem Englischen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>To English</source>
        <translation>Ins Englische</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Translation Type</source>
        <translation>Übersetzungsrichtung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Translation Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T&amp;ype</source>
        <translation>&amp;Typ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>L&amp;anguage</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Translate</source>
        <translation>Ü&amp;bersetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Paste</source>
        <translation>Ein&amp;fügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Lingua (%1)</source>
        <translation>Lingua (%1)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Word List Is Missing</source>
        <translation>Die Wortliste fehlt</translation>
    </message>
</context>
<context>
    <name>TfrmNameLookup</name>
    <message>
        <location filename="../src/reference/widgets/TfrmNameLookup.cpp" line="+26"/>
        <source>Name Lookup</source>
        <translation>Namenssuche</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter &amp;Name</source>
        <translation>&amp;Name eingeben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Gender</source>
        <translation>&amp;Geschlecht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Select All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
</context>
<context>
    <name>TfrmPreview</name>
    <message>
        <location filename="../src/printing/widgets/TfrmPreview.cpp" line="+100"/>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pages of the text as they will print</source>
        <translation>Die Seiten des Textes, wie sie gedruckt werden</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Col&amp;umns:</source>
        <translation>S&amp;palten:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Rows:</source>
        <translation>&amp;Zeilen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sc&amp;ale:</source>
        <translation>&amp;Maßstab:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Vert:</source>
        <translation>&amp;Vert.:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Horz:</source>
        <translation>&amp;Horiz.:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scale &amp;Mode:</source>
        <translation>Ska&amp;lierungsmodus:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Full Page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Page Width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use Scale</source>
        <translation>Maßstab verwenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use Auto Scale</source>
        <translation>Automatischen Maßstab verwenden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use Cols and Rows</source>
        <translation>Spalten und Zeilen verwenden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Setup</source>
        <translation>&amp;Einrichten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>First Page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous Page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pa&amp;ge:</source>
        <translation>&amp;Seite:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Last Page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>of %1</source>
        <translation>von %1</translation>
    </message>
</context>
<context>
    <name>TfrmSearchTool</name>
    <message>
        <location filename="../src/reference/widgets/TfrmSearchTool.cpp" line="+43"/>
        <source>Search Form</source>
        <translation>Suchformular</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Search term</source>
        <translation>Suchbegriff</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The words to look up on the web</source>
        <translation>Die Wörter, die im Web gesucht werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Search engine</source>
        <translation>Suchmaschine</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Whole Phrase</source>
        <translation>Ganze Wortgruppe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enter Search Term</source>
        <translation>Suchbegriff eingeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Engine</source>
        <translation>Suchmaschine wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
</context>
<context>
    <name>TfrmSelect</name>
    <message>
        <location filename="../src/document/widgets/TfrmSelect.cpp" line="+14"/>
        <source>Select Article</source>
        <translation>Artikel auswählen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Select</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
</context>
<context>
    <name>TfrmSnapshots</name>
    <message>
        <location filename="../src/manuscript/widgets/TfrmSnapshots.cpp" line="+74"/>
        <source>Snapshots of %1</source>
        <translation>Schnappschüsse von %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Snapshot (removed lines marked)</source>
        <translation>Schnappschuss (entfernte Zeilen markiert)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Current text (added lines marked)</source>
        <translation>Aktueller Text (hinzugefügte Zeilen markiert)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Restore the snapshot of %1? The current text is kept as a snapshot first.</source>
        <translation>Den Schnappschuss von %1 wiederherstellen? Der aktuelle Text wird zuvor als Schnappschuss aufbewahrt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The snapshot could not be restored:
%1</source>
        <translation>Der Schnappschuss konnte nicht wiederhergestellt werden:
%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Delete the snapshot of %1?</source>
        <translation>Den Schnappschuss von %1 löschen?</translation>
    </message>
</context>
<context>
    <name>TfrmSpell</name>
    <message>
        <location filename="../src/spelling/widgets/TfrmSpell.cpp" line="+32"/>
        <source>Spell Checker</source>
        <translation>Rechtschreibprüfung</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Not Found</source>
        <translation>&amp;Nicht gefunden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replace &amp;With</source>
        <translation>Ersetzen &amp;durch</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>S&amp;uggestions</source>
        <translation>&amp;Vorschläge</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Replace All</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore A&amp;ll</source>
        <translation>Alle i&amp;gnorieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
</context>
<context>
    <name>TfrmStyleManager</name>
    <message>
        <location filename="../src/editing/widgets/TfrmStyleManager.cpp" line="+45"/>
        <source>Style Manager</source>
        <translation>Formatvorlagen verwalten</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Styles</source>
        <translation>Formatvorlagen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paragraph</source>
        <translation>Absatz</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Font Name</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font Color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strike Out</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Paragraph Alignment</source>
        <translation>Absatzausrichtung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Line Spacing</source>
        <translation>Zeilenabstand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Indent</source>
        <translation>Erstzeileneinzug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hidden</source>
        <translation>Verborgen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protected</source>
        <translation>Geschützt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Get Current</source>
        <translation>Aktuelle &amp;übernehmen</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Enter Style Name</source>
        <translation>Namen der Formatvorlage eingeben</translation>
    </message>
</context>
<context>
    <name>TfrmTopicProp</name>
    <message>
        <location filename="../src/editing/widgets/TfrmTopicProp.cpp" line="+59"/>
        <source>Related Articles</source>
        <translation>Verwandte Artikel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Properties</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;More Properties</source>
        <translation>&amp;Weitere Eigenschaften</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Related Articles</source>
        <translation>&amp;Verwandte Artikel</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>Document &amp;Background Color</source>
        <translation>&amp;Hintergrundfarbe des Dokuments</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EMail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Homepage</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <location line="-177"/>
        <source>Spelling &amp;language</source>
        <translation>Recht&amp;schreibsprache</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Manuscript</source>
        <translation>Manuskript</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Include in the manuscript</source>
        <translation>Ins Manuskript a&amp;ufnehmen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Status</source>
        <translation>S&amp;tatus</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>S&amp;ynopsis</source>
        <translation>&amp;Inhaltsangabe</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Field Name</source>
        <translation>Feldname</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Field Value</source>
        <translation>Feldwert</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Add Row</source>
        <translation>&amp;Zeile hinzufügen</translation>
    </message>
    <message>
        <location line="-138"/>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>&amp;Title</source>
        <translation>Tite&amp;l</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Author</source>
        <translation>&amp;Autor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;EMail</source>
        <translation>E-&amp;Mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Homepage</source>
        <translation>&amp;Homepage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>So&amp;urce</source>
        <translation>&amp;Quelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Notes</source>
        <translation>&amp;Notizen</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>PO&amp;V</source>
        <translation>&amp;Perspektive</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Fields</source>
        <translation>Felder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Fields</source>
        <translation>&amp;Felder</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cop&amp;y From</source>
        <translation>&amp;Kopieren aus</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Document Stats</source>
        <translation>Dokumentstatistik</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Total Lines : </source>
        <translation>Zeilen insgesamt: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Total Words : </source>
        <translation>Wörter insgesamt: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total Characters : </source>
        <translation>Zeichen insgesamt: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Words In Selection : </source>
        <translation>Wörter in der Auswahl: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Characters In Selection : </source>
        <translation>Zeichen in der Auswahl: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lines In Selection : </source>
        <translation>Zeilen in der Auswahl: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Percent Selected : </source>
        <translation>Anteil der Auswahl : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Node Statistics</source>
        <translation>Artikelstatistik</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Node Title : </source>
        <translation>Artikeltitel: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Node Index : </source>
        <translation>Artikelnummer: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Node Subnode Count : </source>
        <translation>Anzahl der Unterartikel: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Total Nodes In Tree : </source>
        <translation>Artikel im Baum insgesamt: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Percent Of Tree : </source>
        <translation>Anteil am Baum : </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Article</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Related art&amp;icles</source>
        <translation>Verwandte &amp;Artikel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Related articles</source>
        <translation>Verwandte Artikel</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>These values are too long to be kept whole: a value keeps at most 255 letters (fewer with accents and other signs). Please shorten them: %1</source>
        <translation>Diese Werte sind zu lang, um ganz erhalten zu bleiben: Ein Wert behält höchstens 255 Buchstaben (weniger mit Umlauten und anderen Zeichen). Bitte kürzen Sie sie: %1</translation>
    </message>
</context>
<context>
    <name>TfrmWritingProgress</name>
    <message>
        <location filename="../src/manuscript/widgets/TfrmWritingProgress.cpp" line="-52"/>
        <source>none</source>
        <translation>keines</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 words, no target</source>
        <translation>%1 Wörter, kein Ziel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 of %2 words (%3%)</source>
        <translation>%1 von %2 Wörtern (%3 %)</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Writing Progress</source>
        <translation>Schreibfortschritt</translation>
    </message>
    <message numerus="yes">
        <location line="+64"/>
        <source>Streak: %n day.</source>
        <translation>
            <numerusform>Serie: %n Tag.</numerusform>
            <numerusform>Serie: %n Tage.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Streak: %n days.</source>
        <translation>
            <numerusform>Serie: %n Tag.</numerusform>
            <numerusform>Serie: %n Tage.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Today: %n word.</source>
        <translation>
            <numerusform>Heute: %n Wort.</numerusform>
            <numerusform>Heute: %n Wörter.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Today: %n words.</source>
        <translation>
            <numerusform>Heute: %n Wort.</numerusform>
            <numerusform>Heute: %n Wörter.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>MMM d</source>
        <extracomment>A day under the chart of words per day: the month&apos;s short name and the day (QDate format).</extracomment>
        <translation>d. MMM</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Manuscript (included nodes): %1 of the document&apos;s %2 words.</source>
        <translation>Manuskript (aufgenommene Artikel): %1 von %2 Wörtern des Dokuments.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Target for &quot;%1&quot;:</source>
        <translation>Ziel für „%1“:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Target for the document:</source>
        <translation>Ziel für das Dokument:</translation>
    </message>
</context>
<context>
    <name>ThesaurusWindow</name>
    <message>
        <location filename="../src/reference/wweb32/ThesaurusWindow.cpp" line="+18"/>
        <source>Noun</source>
        <translation>Substantiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verb</source>
        <translation>Verb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adjective</source>
        <translation>Adjektiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adverb</source>
        <translation>Adverb</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Thesaurus</source>
        <translation>Thesaurus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Look Up</source>
        <translation>&amp;Nachschlagen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Word</source>
        <translation>&amp;Wort</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meanings and synonyms</source>
        <translation>Bedeutungen und Synonyme</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>No entry for &quot;%1&quot;.</source>
        <translation>Kein Eintrag für „%1“.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 meaning(s) of &quot;%2&quot;.</source>
        <translation>%1 Bedeutung(en) von „%2“.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 meaning(s).</source>
        <translation>%1 Bedeutung(en).</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Chosen: %1</source>
        <translation>Gewählt: %1</translation>
    </message>
</context>
<context>
    <name>ToolBars</name>
    <message>
        <location filename="../src/shell/widgets/ToolBars.cpp" line="+52"/>
        <source>File Toolbar</source>
        <translation>Werkzeugleiste Datei</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit Toolbar</source>
        <translation>Werkzeugleiste Bearbeiten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tree Toolbar</source>
        <translation>Werkzeugleiste Baum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Tree</source>
        <translation>Ba&amp;um</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Text Tools Toolbar</source>
        <translation>Werkzeugleiste Textwerkzeuge</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Text Tools</source>
        <translation>&amp;Textwerkzeuge</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Style Toolbar</source>
        <translation>Werkzeugleiste Formatvorlage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Style</source>
        <translation>&amp;Formatvorlage</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Paragraph style</source>
        <translation>Absatzformat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The style of the paragraph at the caret; choosing one applies it</source>
        <translation>Die Formatvorlage des Absatzes an der Schreibmarke; eine Auswahl wendet sie an</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The font of the selected text</source>
        <translation>Die Schriftart des markierten Textes</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font size (click to apply)</source>
        <translation>Schriftgröße (zum Anwenden klicken)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The size of the selected text in points; the up and down arrows apply it</source>
        <translation>Die Größe des markierten Textes in Punkt; die Pfeile nach oben und unten wenden sie an</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Various Toolbar</source>
        <translation>Werkzeugleiste Verschiedenes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Various</source>
        <translation>&amp;Verschiedenes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use WordWeb (Thesaurus/Dictionary)</source>
        <translation>WordWeb verwenden (Thesaurus/Wörterbuch)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Macro</source>
        <translation>&amp;Makro</translation>
    </message>
</context>
<context>
    <name>TreeCommands</name>
    <message>
        <location filename="../src/document/TreeCommands.cpp" line="+468"/>
        <location filename="../src/manuscript/CardModel.cpp" line="-30"/>
        <source>Add Node</source>
        <translation>Artikel hinzufügen</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The node below it goes too.</source>
        <translation>Der Artikel darunter wird mitgelöscht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 nodes below it go too.</source>
        <translation>Die %1 Artikel darunter werden mitgelöscht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you wish to delete these %1 nodes?</source>
        <translation>Möchten Sie diese %1 Artikel wirklich löschen?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you wish to delete these %1 branches (%2 nodes in all)?</source>
        <translation>Möchten Sie diese %1 Zweige (insgesamt %2 Artikel) wirklich löschen?</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Delete Node</source>
        <translation>Artikel löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Nodes</source>
        <translation>Artikel löschen (mehrere)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Rename Node</source>
        <translation>Artikel umbenennen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sort Node</source>
        <translation>Artikel sortieren</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Change Icon</source>
        <translation>Symbol ändern</translation>
    </message>
    <message>
        <location line="+53"/>
        <location filename="../src/manuscript/OutlineModel.cpp" line="+90"/>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/manuscript/OutlineModel.cpp" line="+1"/>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Move Left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Move Right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Split Node</source>
        <translation>Artikel teilen</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Merge With Next</source>
        <translation>Mit nächstem zusammenführen</translation>
    </message>
    <message>
        <location line="+33"/>
        <location filename="../src/manuscript/CardModel.cpp" line="-19"/>
        <location filename="../src/manuscript/OutlineModel.cpp" line="-29"/>
        <source>Move Node</source>
        <translation>Artikel verschieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Nodes</source>
        <translation>Artikel verschieben (mehrere)</translation>
    </message>
    <message>
        <location filename="../src/document/TreeCommands.h" line="+157"/>
        <source>Are you sure you wish to delete this node?</source>
        <translation>Möchten Sie diesen Artikel wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>TreeFile</name>
    <message>
        <location filename="../src/document/TreeFile.cpp" line="+47"/>
        <source>Invalid stream format</source>
        <translation>Ungültiges Datenformat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stream read error</source>
        <translation>Fehler beim Lesen der Daten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid property value</source>
        <translation>Ungültiger Eigenschaftswert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Damaged node record</source>
        <translation>Beschädigter Artikeleintrag</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The tree of articles is nested deeper than %1 levels</source>
        <translation>Der Baum der Artikel ist tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <location line="+543"/>
        <source>%1 could not be removed</source>
        <translation>%1 konnte nicht entfernt werden</translation>
    </message>
</context>
<context>
    <name>TreePane</name>
    <message>
        <location filename="../src/document/widgets/TreePane.cpp" line="+26"/>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Match &amp;case</source>
        <translation>Groß-/&amp;Kleinschreibung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Find Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
</context>
<context>
    <name>UnpackBudget</name>
    <message>
        <location filename="../src/document/UnpackBudget.h" line="+52"/>
        <source>a member unpacks to more than %1 MB; the file is damaged or hostile</source>
        <translation>ein Eintrag entpackt sich zu mehr als %1 MB; die Datei ist beschädigt oder bösartig</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the archive unpacks to more than %1 MB; the file is damaged or hostile</source>
        <translation>das Archiv entpackt sich zu mehr als %1 MB; die Datei ist beschädigt oder bösartig</translation>
    </message>
</context>
<context>
    <name>WindowPicture</name>
    <message>
        <location filename="../src/shell/widgets/WindowPicture.cpp" line="+29"/>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>no command %1</source>
        <translation>kein Befehl %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 showed nothing</source>
        <translation>%1 hat nichts gezeigt</translation>
    </message>
</context>
<context>
    <name>WordCountToolTips</name>
    <message>
        <location filename="../src/manuscript/widgets/ManuscriptInstall.cpp" line="-207"/>
        <source>%1: %2 words</source>
        <translation>%1: %2 Wörter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, %1 in the branch</source>
        <translation>, %1 im Zweig</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>; target %1</source>
        <translation>; Ziel %1</translation>
    </message>
</context>
<context>
    <name>WordPairs</name>
    <message>
        <location filename="../src/reference/WordPairs.cpp" line="+83"/>
        <source>Cannot read the word list %1</source>
        <translation>Die Wortliste %1 kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>WorkspaceRecovery</name>
    <message>
        <location filename="../src/document/WorkspaceRecovery.cpp" line="+108"/>
        <source>a new document</source>
        <translation>ein neues Dokument</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Varnel was closed unexpectedly while editing %1. Recover the unsaved changes?

Yes recovers them, No discards them, Cancel asks again at the next start.</source>
        <translation>Varnel wurde beim Bearbeiten von %1 unerwartet beendet. Die nicht gespeicherten Änderungen wiederherstellen?

Ja stellt sie wieder her, Nein verwirft sie, Abbrechen fragt beim nächsten Start erneut.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>its marker names no folder of its own</source>
        <translation>seine Markierung nennt keinen eigenen Ordner</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no workspace folder could be created</source>
        <translation>kein Arbeitsordner konnte angelegt werden</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The unsaved changes could not be recovered: %1
They stay in %2.</source>
        <translation>Die nicht gespeicherten Änderungen konnten nicht wiederhergestellt werden: %1
Sie bleiben in %2.</translation>
    </message>
</context>
<context>
    <name>ZipCentralDirectory</name>
    <message>
        <location filename="../src/document/ZipCentralDirectory.cpp" line="+277"/>
        <source>the member&apos;s header is damaged</source>
        <translation>der Kopf des Archiveintrags ist beschädigt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the member lies outside the archive</source>
        <translation>der Archiveintrag liegt außerhalb des Archivs</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the member is cut short</source>
        <translation>der Archiveintrag ist abgeschnitten</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>the member claims an impossible size</source>
        <translation>der Archiveintrag gibt eine unmögliche Größe an</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the compressed data is damaged</source>
        <translation>die komprimierten Daten sind beschädigt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the member fails its checksum</source>
        <translation>der Archiveintrag besteht die Prüfsumme nicht</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>%1: no such member</source>
        <translation>%1: kein solcher Archiveintrag</translation>
    </message>
</context>
<context>
    <name>ZipDocument</name>
    <message>
        <location filename="../src/document/ZipDocument.cpp" line="+352"/>
        <source>the file is missing</source>
        <translation>die Datei fehlt</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>it cannot be read</source>
        <translation>sie kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>ZipWriter</name>
    <message>
        <location filename="../src/document/ZipWriter.cpp" line="+160"/>
        <source>%1: the file is too large to store</source>
        <translation>%1: Die Datei ist zu groß zum Speichern</translation>
    </message>
</context>
<context>
    <name>ZlbArchive</name>
    <message>
        <location filename="../src/document/ZlbArchive.cpp" line="-178"/>
        <source>No archive is currently open</source>
        <translation>Derzeit ist kein Archiv geöffnet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Archive file not found</source>
        <translation>Archivdatei nicht gefunden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to open file (%1)</source>
        <translation>Datei kann nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The archive file appears to be corrupted</source>
        <translation>Die Archivdatei scheint beschädigt zu sein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to read archive file list</source>
        <translation>Die Dateiliste des Archivs kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Index out of bounds</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to create destination path</source>
        <translation>Zielpfad kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File (%1) is corrupt</source>
        <translation>Datei (%1) ist beschädigt</translation>
    </message>
    <message>
        <location line="+171"/>
        <source>Extracting archive registry</source>
        <translation>Archivverzeichnis wird entpackt</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>Extracting %1</source>
        <translation>%1 wird entpackt</translation>
    </message>
</context>
<context>
    <name>ZoomBox</name>
    <message>
        <location filename="../src/shell/widgets/ZoomBox.cpp" line="+5"/>
        <location line="+1"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How large the page is shown, in percent</source>
        <translation>Wie groß die Seite gezeigt wird, in Prozent</translation>
    </message>
</context>
</TS>
