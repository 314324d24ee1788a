<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BrandPicture</name>
    <message>
        <location filename="../src/shell/widgets/BrandPicture.cpp" line="+70"/>
        <source>a notebook for fiction writers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalculatorDialog</name>
    <message>
        <location filename="../src/reference/widgets/CalculatorDialog.cpp" line="+15"/>
        <source>Calculator</source>
        <translation type="unfinished">Calculatrice</translation>
    </message>
</context>
<context>
    <name>ColorButton</name>
    <message>
        <location filename="../src/editing/widgets/ColorButton.cpp" line="+62"/>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>&amp;Other</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/shell/CommandLine.cpp" line="+26"/>
        <source>Start, show the window and quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Start, save a picture of the window as PNG file and quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Varnel, a notebook for fiction writers.</source>
        <translation>Varnel, un carnet pour les romanciers.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The document to open (.bnl).</source>
        <translation>Le document à ouvrir (.bnl).</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The document &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is a folder, not a document.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandStates</name>
    <message>
        <location filename="../src/shell/widgets/CommandStates.cpp" line="+149"/>
        <source>Working....</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <location filename="../src/shell/widgets/CommandTable.cpp" line="+20"/>
        <source>Import Directory</source>
        <translation>Importer un dossier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import a directory tree structure for all selected file types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Create New File</source>
        <translation>Créer un nouveau document</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Format &amp;Text</source>
        <translation>Mettre en forme le &amp;texte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Format Text Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo Last Action</source>
        <translation>Annuler la dernière action</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Background Color</source>
        <translation>Couleur de &amp;fond</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Format background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Font</source>
        <translation>&amp;Police</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Format font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Paste &amp;Special</source>
        <translation>Collage s&amp;pécial</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste special dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete Selected Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select All Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Existing fIle</source>
        <translation>Ouvrir un document existant</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Current File</source>
        <translation>Enregistrer le document</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save &amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Current File As</source>
        <translation>Enregistrer le document sous un autre nom</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print Current Document</source>
        <translation>Imprimer la page</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Find</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find In Current Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Find &amp;Next</source>
        <translation>Rechercher le &amp;suivant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find Next In Current Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Replace</source>
        <translation>R&amp;emplacer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search and Replace In Current Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Search in &amp;Document...</source>
        <translation>Rechercher dans le &amp;document...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search the titles and pages of every node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo Last Action</source>
        <translation>Rétablir la dernière action</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About Varnel</source>
        <translation>À propos de Varnel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Bold</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Italic</source>
        <translation>&amp;Italique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print Set&amp;up</source>
        <translation>&amp;Configuration de l’impression</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printer Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit Application</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Font &amp;Color</source>
        <translation>&amp;Couleur du texte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change Font Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Align &amp;Left</source>
        <translation>Aligner à &amp;gauche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align Paragraph Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Align &amp;Center</source>
        <translation>&amp;Centrer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align Paragraph Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Align &amp;Right</source>
        <translation>Aligner à &amp;droite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align Paragraph Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Align &amp;Full</source>
        <translation>&amp;Justifier</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Bullets</source>
        <translation>&amp;Puces</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bulletted List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Add Node</source>
        <translation>&amp;Ajouter un article</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Node To Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Delete Node</source>
        <translation>&amp;Supprimer l’article</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete Node From Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Change Icon</source>
        <translation>Changer l’icône</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change Icon Of Selected Node In Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert an object into document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Picture</source>
        <translation>&amp;Image</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert a picture from a file into your document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Format Paragraph</source>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Format paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>C&amp;hange Case</source>
        <translation>Changer la c&amp;asse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change case of selected text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Object P&amp;roperties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>View object properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Format as hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Format as disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pro&amp;tected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Format as protected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>From Text &amp;File</source>
        <translation>Depuis un &amp;fichier texte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Spell Check Selection</source>
        <translation>Vérifier la &amp;sélection</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spell check selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Spell Check Document</source>
        <translation>&amp;Vérifier l’orthographe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spell check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rename node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Join Lines</source>
        <translation>Joindre les lignes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Join selected lines into one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import &amp;Document</source>
        <translation>Importer un &amp;document</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import a document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Style Manager</source>
        <translation>Gestionnaire de &amp;styles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Style Manager Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Properties</source>
        <translation>&amp;Propriétés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit article properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>View / Set Document Proerties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Word Wrap</source>
        <translation>&amp;Retour à la ligne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Toggle word wrap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Word S&amp;election</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Toggle word selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Live Spelling Marks</source>
        <translation>Orthographe en &amp;direct</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mark unknown words as you type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Preferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keys, start-up and editing preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Sort Node</source>
        <translation>&amp;Trier les articles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sort nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Reformat Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reformat Paragraphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove &amp;Blank Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove Blank lines from paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Trim All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trim spaces from both sides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Trim Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trim spaces from the left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Trim Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trim spaces from the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export &amp;Document</source>
        <translation>Exporter le &amp;document</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export a document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Copy Link</source>
        <translation>Copier le &amp;lien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy node link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reverse the string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scramble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scramble the selected text by a fixed shift of its letters. This is not encryption: anyone can unscramble it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unscramble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unscramble text that Scramble shifted (a fixed shift, not encryption)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sort selected lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Count &amp;Words</source>
        <translation>Compter les &amp;mots</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Count words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Count Characters</source>
        <translation>Compter les caractères</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Count characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ico&amp;n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert an icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print Tree Layout</source>
        <translation>Imprimer l’arbre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print tree layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Insert &amp;Link</source>
        <translation>Insérer un &amp;lien</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+2"/>
        <source>Find Node</source>
        <translation>Trouver un article</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export Node To Directory</source>
        <translation>Exporter l’article vers un dossier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export node tree to a directory structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>TreeMoveDown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Move &amp;Left</source>
        <translation>Déplacer à &amp;gauche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move the node one level out, behind its parent (Ctrl+Left in the tree)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Move &amp;Right</source>
        <translation>Déplacer à &amp;droite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move the node one level in, under the node above it (Ctrl+Right in the tree)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>S&amp;plit Node Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make the text behind the caret a new node after this one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Merge With Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add the page and the children of the next node to this one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Evaluate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Import Varnel File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Add Story</source>
        <translation>&amp;Ajouter une histoire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Story Template Node Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add &amp;Scene</source>
        <translation>Ajouter une &amp;scène</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add &amp;Plotline</source>
        <translation>Ajouter une &amp;intrigue</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>plotline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add &amp;Character Sketch</source>
        <translation>Ajouter un &amp;portrait de personnage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sketch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Character &amp;Biography</source>
        <translation>Ajouter une &amp;biographie de personnage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>biography</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>World Builder - &amp;Fantasy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>fantasy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>World Builder - Sc&amp;i Fi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scifi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Add Review</source>
        <translation>Ajouter une &amp;critique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lingua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Name Lookup</source>
        <translation>Recherche de &amp;noms</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>View Name Lookup Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check &amp;Names...</source>
        <translation>Vérifier les &amp;noms...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find character names a reader may confuse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Outline</source>
        <translation>&amp;Plan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The branch as an outline: status, POV, synopsis, words and what is included</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Writing Progress...</source>
        <translation>&amp;Progression de l’écriture...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words against their targets, words written per day and the streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Take S&amp;napshot...</source>
        <translation>Prendre un &amp;instantané...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep a dated copy of the node&apos;s text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Snapsh&amp;ots...</source>
        <translation>Instan&amp;tanés...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compare the node&apos;s text with its snapshots and restore one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Search Tool</source>
        <translation>Outil de &amp;recherche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use this to search various research related search engines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>P&amp;rint Preview</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preview how current document will look when printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Co&amp;mpile Manuscript...</source>
        <translation>Compiler le &amp;manuscrit...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Join the pages into one manuscript file (ODT, DOCX, EPUB, PDF, Markdown, HTML, text)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DailyWordsChart</name>
    <message>
        <location filename="../src/manuscript/widgets/TfrmWritingProgress.cpp" line="+78"/>
        <source>Words written per day (most %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DictCompiler</name>
    <message>
        <location filename="../src/dictcompile/DictCompiler.cpp" line="+83"/>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>No word list at &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentFile</name>
    <message>
        <location filename="../src/document/DocumentFile.cpp" line="+29"/>
        <source>Varnel Files (*.bnl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you wish to save the current file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There has been an error saving the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The document could not be saved to %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Overwrite Old Temporary File ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+142"/>
        <source>The document was not saved: the pages %1 have gone from the workspace folder and could not be taken from the document file either. Saving now would lose them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+65"/>
        <source>it is a folder, not a Varnel document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>no workspace folder could be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it is no Varnel document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 could not be read completely:
%2
What could be read is open as a new document; save it under a new name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>it holds no tree of articles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 could not be opened:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentFileAccess</name>
    <message>
        <location filename="../src/document/DocumentFileAccess.cpp" line="+35"/>
        <source>%1 is read-only, so it opens read-only. To keep changes, save it under a new name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 is open for editing by %2.
Open it read-only? Saving then asks for a new name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 opens read-only: no lock file can be made in its folder (%2). To keep changes, save it under a new name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 is read-only. Save the document under another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is open for editing by %2. Save the document under another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 already exists, and this document was not opened from it nor saved to it.
Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 was changed on disk by another program since it was opened or last saved.
Overwrite those changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 cannot be found. Its folder may have gone away (a removed disk), or its name holds characters this system cannot read: rename the file and open it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1 is read-only or open for editing elsewhere, so the recovered changes open read-only. To keep them, save them under a new name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentLock</name>
    <message>
        <location filename="../src/document/DocumentLock.cpp" line="+200"/>
        <source>%1 on %2 (process %3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentSearch</name>
    <message>
        <location filename="../src/manuscript/DocumentSearch.cpp" line="+97"/>
        <source>There is nothing to search for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The regular expression is not valid: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+76"/>
        <source>There is no node %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentSearchPane</name>
    <message>
        <location filename="../src/manuscript/widgets/DocumentSearchPane.cpp" line="+130"/>
        <source>Search in Document</source>
        <translation>Rechercher dans le document</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Search for</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text to find in the titles and pages of every node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Replace with</source>
        <translation>Remplacer par</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Replace &amp;All</source>
        <translation>&amp;Tout remplacer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Whole word</source>
        <translation>&amp;Mot entier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Match &amp;case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regular e&amp;xpression</source>
        <translation>E&amp;xpression régulière</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selected &amp;branch only</source>
        <translation>&amp;Branche choisie seulement</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Node / Line</source>
        <translation>Article / ligne</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Searching...</source>
        <translation>Recherche en cours...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Search stopped after %1 of %2: %3 so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%n match</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n matches</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n node</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n nodes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n page</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n pages</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>title</source>
        <translation>titre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 in %2</source>
        <translation>%1 dans %2</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Replace All stopped: nothing was replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>There is nothing to replace.</source>
        <translation>Il n’y a rien à remplacer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace %1 in %2 with &quot;%3&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>
Each page changed keeps a snapshot of how it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Some pages could not be changed:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/manuscript/widgets/ManuscriptInstall.cpp" line="+59"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>DocxWriter</name>
    <message>
        <location filename="../src/printing/DocxWriter.cpp" line="+451"/>
        <source>about %1 words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>by</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorStatus</name>
    <message>
        <location filename="../src/shell/widgets/EditorStatus.cpp" line="+71"/>
        <source>Line: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source> Col: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source> Node: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Node Count: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindReplaceDialog</name>
    <message>
        <location filename="../src/editing/widgets/FindReplaceDialog.cpp" line="+16"/>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Re&amp;place with:</source>
        <translation>Rem&amp;placer par :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Match &amp;whole word only</source>
        <translation>&amp;Mots entiers seulement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Match &amp;case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Up</source>
        <translation>Vers le &amp;haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Down</source>
        <translation>Vers le &amp;bas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Find Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Replace</source>
        <translation>R&amp;emplacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace &amp;All</source>
        <translation>&amp;Tout remplacer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FolderTree</name>
    <message>
        <location filename="../src/conversion/FolderTree.cpp" line="+182"/>
        <source>Exporting %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+211"/>
        <source>Importing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+138"/>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is no node to import under.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/shell/widgets/HelpWindow.cpp" line="+39"/>
        <source>Varnel Help</source>
        <translation>Aide de Varnel</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>Search the manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text to find in the manual; Return finds the next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Chapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The manual was not found. It is looked for in &quot;%1&quot;.

A complete installation holds it; reinstalling Varnel brings it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HtmlToRtf</name>
    <message>
        <location filename="../src/conversion/HtmlToRtf.cpp" line="+334"/>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot create an RTF file in &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportExportInstall</name>
    <message>
        <location filename="../src/conversion/widgets/ImportExportInstall.cpp" line="+54"/>
        <source>Stop</source>
        <translation type="unfinished">Arrêter</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 of %2 nodes could not be written to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Import Directory</source>
        <translation type="unfinished">Importer un dossier</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 files could not be imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Directory Import Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Import Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Export Document</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InsertCommands</name>
    <message>
        <location filename="../src/editing/widgets/InsertCommands.cpp" line="+30"/>
        <source>Picture from a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Object Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Width (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>All Supported File Types (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Insert Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Insert From File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text Files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Insert Object</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LegacyImport</name>
    <message>
        <location filename="../src/document/LegacyImport.cpp" line="+33"/>
        <source>no workspace folder could be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 could not be read completely:
%2
What could be read is open as a new document; save it under a new name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Old Varnel Files (*.vrl)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <location filename="../src/shell/widgets/MainMenu.cpp" line="+71"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&gt;&amp;Import</source>
        <translation>&gt;&amp;Importer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&gt;E&amp;xport</source>
        <translation>&gt;E&amp;xporter</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>=mnuRecent:Recen&amp;t</source>
        <translation>=mnuRecent:&amp;Récents</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Se&amp;arch</source>
        <translation>&amp;Recherche</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Tree</source>
        <translation>&amp;Arbre</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Stories</source>
        <translation>&amp;Histoires</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Insert</source>
        <translation>&amp;Insertion</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&gt;&amp;Paragraph</source>
        <translation>&gt;&amp;Paragraphe</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&gt;&amp;Font</source>
        <translation>&gt;&amp;Police</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Too&amp;ls</source>
        <translation>O&amp;utils</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&gt;&amp;Trim</source>
        <translation>&gt;&amp;Supprimer les espaces</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&gt;Scr&amp;amble</source>
        <translation>&gt;&amp;Brouiller</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&gt;&amp;Online</source>
        <translation>&gt;&amp;En ligne</translation>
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
        <translation>O&amp;ptions</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>=HelpContents:&amp;Contents</source>
        <translation>=HelpContents:&amp;Sommaire</translation>
    </message>
</context>
<context>
    <name>Manuscript</name>
    <message>
        <location filename="../src/printing/Manuscript.cpp" line="+193"/>
        <source>the page of node %1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 is the document itself; the manuscript needs a file of its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>there is no node with id %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManuscriptInstall</name>
    <message>
        <location filename="../src/manuscript/widgets/ManuscriptInstall.cpp" line="+17"/>
        <source>Before replacing &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Take Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note (may stay empty):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The snapshot could not be taken:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Snapshot taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>&quot;%1&quot; may be confused with &quot;%2&quot; (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Words: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source> (document counting...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source> (document %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Manuscript: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+64"/>
        <source>The property file could not be written:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManuscriptLaidOutWriters</name>
    <message>
        <location filename="../src/printing/ManuscriptLaidOutWriters.cpp" line="+62"/>
        <location line="+115"/>
        <source>the PDF could not be written to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+20"/>
        <source>No installed font can draw %n character(s), so the PDF lacks them: %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MatrixFile</name>
    <message>
        <location filename="../src/document/MatrixFile.cpp" line="+128"/>
        <source>the grid is larger than %1 rows, %2 columns or %3 cells</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NameCheck</name>
    <message>
        <location filename="../src/manuscript/NameCheck.cpp" line="+83"/>
        <source>%1 for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>POV of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>name list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+64"/>
        <source>the same name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>same sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>same first letter and length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>same first letter (%1 and %2 letters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>one letter apart (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NameLookup</name>
    <message>
        <location filename="../src/reference/NameLookup.cpp" line="+128"/>
        <source>Cannot read the name list %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NodeLinks</name>
    <message>
        <location filename="../src/document/NodeLinks.cpp" line="+43"/>
        <source>The linked node no longer exists: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The link does not end in a node number: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NodePages</name>
    <message>
        <location filename="../src/document/NodePages.cpp" line="+46"/>
        <source>%1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+102"/>
        <source>The pages of this article could not be stored, so it stays shown and nothing is lost: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the folder is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+74"/>
        <source>The grid page of this article is not shown: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Import A JPEG Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <source>JPEG Images (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-11"/>
        <source>%1 is not a picture that can be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export To JPEG Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The picture could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OdtWriter</name>
    <message>
        <location filename="../src/printing/OdtWriter.cpp" line="+458"/>
        <source>about %1 words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>by</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutlineModel</name>
    <message>
        <location filename="../src/manuscript/OutlineModel.cpp" line="+183"/>
        <source>Left out with a node above it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>POV</source>
        <translation>Point de vue</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Synopsis</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Target</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Include</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Include in Manuscript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Leave out of Manuscript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set POV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit Synopsis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutlinePane</name>
    <message>
        <location filename="../src/manuscript/widgets/OutlinePane.cpp" line="+134"/>
        <source>Outline</source>
        <translation>Plan</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&amp;Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;POV:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Tree Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>(any)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageFiles</name>
    <message>
        <location filename="../src/conversion/PageFiles.cpp" line="+29"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Rich Text Format (*.rtf);;Plain text (*.txt);;HTML (*.htm *.html)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PagePrinting</name>
    <message>
        <location filename="../src/printing/widgets/PagePrinting.cpp" line="+16"/>
        <source>No default printer selected</source>
        <translation>Aucune imprimante par défaut choisie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing to print</source>
        <translation>Rien à imprimer</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>The page could not be printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The page could not be printed to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The printer could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A line could not be printed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasteFormatDialog</name>
    <message>
        <location filename="../src/editing/widgets/PasteFormatDialog.cpp" line="+29"/>
        <source>Paste Special</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;As:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Formatted Text (RTF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HTML Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unformatted Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfAmend</name>
    <message>
        <location filename="../src/printing/PdfAmend.cpp" line="+286"/>
        <source>the PDF could not be read again: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the PDF&apos;s structure is not as expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+109"/>
        <source>the PDF could not be completed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfWriter</name>
    <message>
        <location filename="../src/printing/ManuscriptLaidOutWriters.cpp" line="+204"/>
        <source>about %1 words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>by</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <location filename="../src/shell/widgets/PreferencesDialog.cpp" line="+33"/>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Classic (the program&apos;s own keys)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desktop (Ctrl+Q, Ctrl+Shift+S, Ctrl+Z ...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reopen the last document at start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Word wrap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Live spelling marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Keys:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintingInstall</name>
    <message>
        <location filename="../src/printing/widgets/PrintingInstall.cpp" line="+103"/>
        <location line="+28"/>
        <source>The manuscript could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The manuscript was written to %1.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The manuscript was written to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertiesInstall</name>
    <message>
        <location filename="../src/editing/widgets/PropertiesInstall.cpp" line="+30"/>
        <source>No article is shown: choose one in the tree to see its properties.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+58"/>
        <source>&apos; is not a valid node id.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+106"/>
        <source> words counted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source> characters counted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <location filename="../src/shell/widgets/RecentMenu.cpp" line="+40"/>
        <source>The document &quot;%1&quot; no longer exists. It has been removed from the list of recent documents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Clear List</source>
        <translation>&amp;Vider la liste</translation>
    </message>
</context>
<context>
    <name>RtfHeaderTables</name>
    <message>
        <location filename="../src/conversion/RtfHeaderTables.cpp" line="+240"/>
        <source>Bad character escape \&apos;%1 in a style name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <location filename="../src/editing/RtfReader.cpp" line="+27"/>
        <source>The data is not in Rich Text Format.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RtfToHtml</name>
    <message>
        <location filename="../src/conversion/RtfToHtml.cpp" line="+514"/>
        <source>Bad character escape \&apos;%1 in the RTF text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+454"/>
        <source>Colour %1 is not in the colour table of the RTF text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+250"/>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchCommands</name>
    <message>
        <location filename="../src/editing/widgets/SearchCommands.cpp" line="+73"/>
        <source>Text </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source> not found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchEngines</name>
    <message>
        <location filename="../src/reference/SearchEngines.cpp" line="+13"/>
        <source>Google</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Google Book Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Google Uncle Sam (now Google on .gov sites)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Google Microsoft (now Google on microsoft.com)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wikipedia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encyclopedia Mythica (through Google)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encyclopedia Britannica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encyclopedia.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yahoo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AskJeeves (now Ask.com)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AltaVista (now Yahoo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lycos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AllTheWeb (now Yahoo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Webcrawler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Snapshots</name>
    <message>
        <location filename="../src/manuscript/Snapshots.cpp" line="+81"/>
        <source>The snapshot folder could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1 could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Before restoring the snapshot of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpellCheckRun</name>
    <message>
        <location filename="../src/spelling/SpellCheckRun.h" line="+83"/>
        <source>Spell Check Complete</source>
        <translation>Vérification orthographique terminée</translation>
    </message>
</context>
<context>
    <name>SpellingHint</name>
    <message>
        <location filename="../src/spelling/SpellingHint.cpp" line="+19"/>
        <source> not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpellingLanguages</name>
    <message>
        <location filename="../src/spelling/SpellingLanguages.cpp" line="+91"/>
        <source>English (built-in lists)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No spelling dictionary for %1 is installed: install the Debian package %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The document has no workspace.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpellingLists</name>
    <message>
        <location filename="../src/spelling/HunspellChecker.cpp" line="+173"/>
        <location filename="../src/spelling/SpellingLists.cpp" line="+266"/>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/spelling/SpellingLists.cpp" line="-69"/>
        <source>The suggestion table has no line %1: &quot;%2&quot; and &quot;%3&quot; do not come from the same compile.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpellingMarks</name>
    <message>
        <location filename="../src/editing/widgets/SpellingMarks.cpp" line="+264"/>
        <source>(no suggestions)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add to Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <location filename="../src/shell/widgets/StatusBar.cpp" line="+57"/>
        <source>Move the selected node up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move the selected node down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line: 0 Col: 0 Node Count: 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The document has unsaved changes: click to save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Related articles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoriesInstall</name>
    <message>
        <location filename="../src/stories/widgets/StoriesInstall.cpp" line="+64"/>
        <source>Add Story</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryTemplates</name>
    <message>
        <location filename="../src/stories/StoryTemplates.cpp" line="+78"/>
        <source>The template file &quot;%1&quot; could not be read from &quot;%2&quot;; the new node starts with an empty page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The template files &quot;%1&quot; could not be read from &quot;%2&quot;; their nodes start with an empty page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Add &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StructureHistory</name>
    <message>
        <location filename="../src/document/StructureHistory.cpp" line="+95"/>
        <source>%1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The tree was changed in a way the history does not know, so earlier changes can no longer be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+76"/>
        <source>There is nothing to take back.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StyleStore</name>
    <message>
        <location filename="../src/editing/StyleStore.cpp" line="+29"/>
        <source>The styles cannot be saved in &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+58"/>
        <source>the shipped styles could not be copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>neither the program&apos;s folder nor your data folder can be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <source>A style needs a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is the name of the list of styles and cannot name a style. Please choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The style name is too long.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TChangeCaseDlg</name>
    <message>
        <location filename="../src/texttools/widgets/TChangeCaseDlg.cpp" line="+13"/>
        <source>Change Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Change Case </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Sentence Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;lowercase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;UPPERCASE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Title Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Inital Caps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>tO&amp;GGLE cASE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished">A&amp;nnuler</translation>
    </message>
</context>
<context>
    <name>TImagePageView</name>
    <message>
        <location filename="../src/document/widgets/NodePageViews.cpp" line="+112"/>
        <source>Import JPEG Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export JPEG Image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMatrixPageView</name>
    <message>
        <location line="-41"/>
        <source>Add Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Column</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TParaFormatDlg</name>
    <message>
        <location filename="../src/editing/widgets/TParaFormatDlg.cpp" line="+33"/>
        <source>Paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+57"/>
        <source>Simple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Bullets and Numbering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Various</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source> Indentation </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Left: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Right: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;First line: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Alignment </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Justify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Spacing </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Space &amp;before: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space &amp;after: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Li&amp;ne spacing: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Numbering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bullet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Arabic Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lowercase Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uppercase Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lowercase Roman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Uppercase Roman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbering Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parenthesis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enclosed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Heading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heading Style</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextCommands</name>
    <message>
        <location filename="../src/texttools/TextCommands.cpp" line="+82"/>
        <source>&quot;%1&quot; is not arithmetic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>too many brackets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a bracket is not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+25"/>
        <source>a number is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <source>&quot;%1&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+119"/>
        <source>the result is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>nothing to evaluate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextToolInstall</name>
    <message>
        <location filename="../src/texttools/widgets/TextToolInstall.cpp" line="+67"/>
        <source>Evaluate: %1. The selection is kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <location filename="../src/shell/widgets/TfrmAbout.cpp" line="+12"/>
        <source>Version </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>About - Brindle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>A notebook for writers of fiction.
Free to use; your stories stay your own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmAddStory</name>
    <message>
        <location filename="../src/stories/widgets/TfrmAddStory.cpp" line="+16"/>
        <source>Add Story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Story Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total Chapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Include Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include Cast List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include Targets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include Reviews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include Research</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished">A&amp;nnuler</translation>
    </message>
</context>
<context>
    <name>TfrmAdvFormat</name>
    <message>
        <location filename="../src/editing/widgets/TfrmAdvFormat.cpp" line="+49"/>
        <source>Format Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text Formatting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Font Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bold</source>
        <translation type="unfinished">Gras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation type="unfinished">Italique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline</source>
        <translation type="unfinished">Souligné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strike Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Underline Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dotted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Subscript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Superscript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Foreground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Various</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Attributes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmBrindle</name>
    <message>
        <location filename="../src/shell/widgets/TfrmBrindle.cpp" line="+75"/>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Matrix</source>
        <translation>&amp;Tableau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Image</source>
        <translation>&amp;Image</translation>
    </message>
    <message>
        <location filename="../src/shell/widgets/TfrmBrindleLifecycle.cpp" line="+133"/>
        <source>Do you wish to save the current file before exiting?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmCheckNames</name>
    <message>
        <location filename="../src/manuscript/widgets/TfrmCheckNames.cpp" line="+17"/>
        <source>Check Names</source>
        <translation>Vérifier les noms</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>May be confused with</source>
        <translation>Peut être confondu avec</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Why</source>
        <translation>Pourquoi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Where</source>
        <translation>Où</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check &amp;Again</source>
        <translation>&amp;Vérifier de nouveau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Names a reader may confuse (the cast below &quot;Cast List&quot; or a branch named like &quot;Characters&quot; or &quot;Cast&quot;, the point-of-view characters, character sketches and biographies, and the names listed below):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Further names, one a line:</source>
        <translation>Autres noms, un par ligne :</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No names that may be confused among %1.</source>
        <translation>Aucun nom prêtant à confusion parmi %1.</translation>
    </message>
</context>
<context>
    <name>TfrmChooseIcon</name>
    <message>
        <location filename="../src/document/widgets/TfrmChooseIcon.cpp" line="+19"/>
        <source>Choose Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished">A&amp;nnuler</translation>
    </message>
</context>
<context>
    <name>TfrmCompile</name>
    <message>
        <location filename="../src/printing/widgets/TfrmCompile.cpp" line="+29"/>
        <source>OpenDocument text (*.odt)</source>
        <translation>Texte OpenDocument (*.odt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Word document (*.docx)</source>
        <translation>Document Word (*.docx)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EPUB book (*.epub)</source>
        <translation>Livre EPUB (*.epub)</translation>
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
        <translation>Texte brut (*.txt)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Page break</source>
        <translation>Saut de page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scene break (* * *)</source>
        <translation>Changement de scène (* * *)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing</source>
        <translation>Rien</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Draft: every node, its title as a heading</source>
        <translation>Brouillon : chaque article, son titre comme intertitre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Manuscript: standard manuscript format for submissions</source>
        <translation>Manuscrit : présentation standard pour les envois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reading copy: the pages&apos; own fonts and styles</source>
        <translation>Copie de lecture : les polices et styles des pages</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Compile</source>
        <translation>Compiler</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+112"/>
        <source>Compile Manuscript</source>
        <translation>Compiler le manuscrit</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>The &amp;whole document</source>
        <translation>Le document &amp;entier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The &amp;branch of the selected node</source>
        <translation>La &amp;branche de l’article choisi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &amp;branch of &quot;%1&quot;</source>
        <translation>La &amp;branche de « %1 »</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Node titles as &amp;headings</source>
        <translation>Titres des articles comme &amp;intertitres</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Title page from the document properties</source>
        <translation>Page de &amp;titre d’après les propriétés du document</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Preset:</source>
        <translation>&amp;Modèle :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compile:</source>
        <translation>Compiler :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Format:</source>
        <translation>&amp;Format :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;File:</source>
        <translation>F&amp;ichier :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Body f&amp;ont:</source>
        <translation>P&amp;olice du texte :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Between &amp;nodes:</source>
        <translation>Entre les artic&amp;les :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Compile</source>
        <translation>&amp;Compiler</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Choose the file to write</source>
        <translation>Choisir le fichier à écrire</translation>
    </message>
</context>
<context>
    <name>TfrmDictCompile</name>
    <message>
        <location filename="../src/dictcompile/widgets/TfrmDictCompile.cpp" line="+59"/>
        <source>Dict Compile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+37"/>
        <source>Dict File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-34"/>
        <location line="+24"/>
        <source>Hash File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+24"/>
        <source>Table File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-13"/>
        <source>&amp;Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmExportNodes</name>
    <message>
        <location filename="../src/conversion/widgets/TfrmExportNodes.cpp" line="+27"/>
        <source>Export Nodes As Dir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished">A&amp;nnuler</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please select folder to export to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export files as type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmImportDir</name>
    <message>
        <location filename="../src/conversion/widgets/TfrmImportDir.cpp" line="+29"/>
        <source>Import Subdirectories As Well</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import &amp;RTF Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import &amp;Txt Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import &amp;HTML Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import From Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished">A&amp;nnuler</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please select folder to import from</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmLingua</name>
    <message>
        <location filename="../src/reference/widgets/TfrmLingua.cpp" line="+38"/>
        <source>Lingua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>From English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>To English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Translation Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Translation Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T&amp;ype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>L&amp;anguage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Translate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;lear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished">A&amp;nnuler</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Paste</source>
        <translation type="unfinished">C&amp;oller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation type="unfinished">&amp;Copier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Lingua (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Word List Is Missing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmNameLookup</name>
    <message>
        <location filename="../src/reference/widgets/TfrmNameLookup.cpp" line="+26"/>
        <source>Name Lookup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter &amp;Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Search</source>
        <translation type="unfinished">&amp;Rechercher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Gender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>&amp;Copy</source>
        <translation type="unfinished">&amp;Copier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmPreview</name>
    <message>
        <location filename="../src/printing/widgets/TfrmPreview.cpp" line="+95"/>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Columns:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Horz:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scale Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Full Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Page Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use Auto Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use Cols and Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Print</source>
        <translation type="unfinished">&amp;Imprimer</translation>
    </message>
</context>
<context>
    <name>TfrmSearchTool</name>
    <message>
        <location filename="../src/reference/widgets/TfrmSearchTool.cpp" line="+43"/>
        <source>Search Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Whole Phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Search</source>
        <translation type="unfinished">&amp;Rechercher</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enter Search Term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmSelect</name>
    <message>
        <location filename="../src/document/widgets/TfrmSelect.cpp" line="+14"/>
        <source>Select Article</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished">A&amp;nnuler</translation>
    </message>
</context>
<context>
    <name>TfrmSnapshots</name>
    <message>
        <location filename="../src/manuscript/widgets/TfrmSnapshots.cpp" line="+74"/>
        <source>Snapshots of %1</source>
        <translation>Instantanés de %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Snapshot (removed lines marked)</source>
        <translation>Instantané (lignes supprimées marquées)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Current text (added lines marked)</source>
        <translation>Texte actuel (lignes ajoutées marquées)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Restore the snapshot of %1? The current text is kept as a snapshot first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The snapshot could not be restored:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Delete the snapshot of %1?</source>
        <translation>Supprimer l’instantané de %1 ?</translation>
    </message>
</context>
<context>
    <name>TfrmSpell</name>
    <message>
        <location filename="../src/spelling/widgets/TfrmSpell.cpp" line="+32"/>
        <source>Spell Checker</source>
        <translation>Correcteur orthographique</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Not Found</source>
        <translation>&amp;Introuvable</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replace &amp;With</source>
        <translation>Remplacer &amp;par</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>S&amp;uggestions</source>
        <translation>S&amp;uggestions</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Replace All</source>
        <translation>&amp;Tout remplacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Ignore</source>
        <translation>I&amp;gnorer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore A&amp;ll</source>
        <translation>Ignorer t&amp;out</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
</context>
<context>
    <name>TfrmStyleManager</name>
    <message>
        <location filename="../src/editing/widgets/TfrmStyleManager.cpp" line="+45"/>
        <source>Style Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Font Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bold</source>
        <translation type="unfinished">Gras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation type="unfinished">Italique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline</source>
        <translation type="unfinished">Souligné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strike Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Paragraph Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Line Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Indent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Add</source>
        <translation type="unfinished">&amp;Ajouter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation type="unfinished">&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Get Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Enter Style Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmTopicProp</name>
    <message>
        <location filename="../src/editing/widgets/TfrmTopicProp.cpp" line="+54"/>
        <location line="+172"/>
        <source>Related Articles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-172"/>
        <source>Properties</source>
        <translation type="unfinished">Propriétés</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Properties</source>
        <translation type="unfinished">&amp;Propriétés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;More Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Related Articles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished">A&amp;nnuler</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+141"/>
        <source>Title</source>
        <translation type="unfinished">Titre</translation>
    </message>
    <message>
        <location line="-140"/>
        <location line="+141"/>
        <source>Author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-140"/>
        <location line="+141"/>
        <source>EMail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-140"/>
        <location line="+141"/>
        <source>Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-140"/>
        <location line="+141"/>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-140"/>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spelling &amp;language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Field Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Field Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Add Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Document Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Percent Selected : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Node Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Percent Of Tree : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Article</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Add</source>
        <translation type="unfinished">&amp;Ajouter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation type="unfinished">&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Document Background Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>These values are too long to be kept whole: a value keeps at most 255 letters (fewer with accents and other signs). Please shorten them: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmWritingProgress</name>
    <message>
        <location filename="../src/manuscript/widgets/TfrmWritingProgress.cpp" line="-52"/>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 words, no target</source>
        <translation>%1 mots, aucun objectif</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 of %2 words (%3%)</source>
        <translation>%1 mots sur %2 (%3 %)</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Writing Progress</source>
        <translation>Progression de l’écriture</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Streak: %1 days. Today: %2 words.</source>
        <translation>Série : %1 jours. Aujourd’hui : %2 mots.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Manuscript (included nodes): %1 of the document&apos;s %2 words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Target for &quot;%1&quot;:</source>
        <translation>Objectif pour « %1 » :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Target for the document:</source>
        <translation>Objectif pour le document :</translation>
    </message>
</context>
<context>
    <name>ThesaurusWindow</name>
    <message>
        <location filename="../src/reference/wweb32/ThesaurusWindow.cpp" line="+18"/>
        <source>Noun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adjective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adverb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Thesaurus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Look Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Copy</source>
        <translation type="unfinished">&amp;Copier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meanings and synonyms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>No entry for &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 meaning(s) of &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 meaning(s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Chosen: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolBars</name>
    <message>
        <location filename="../src/shell/widgets/ToolBars.cpp" line="+52"/>
        <source>File Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Edit</source>
        <translation type="unfinished">É&amp;dition</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tree Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Tree</source>
        <translation type="unfinished">&amp;Arbre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Text Tools Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Text Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Style Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paragraph style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font size (click to apply)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Various Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Various</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use WordWeb (Thesaurus/Dictionary)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Macro</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TreeCommands</name>
    <message>
        <location filename="../src/document/TreeCommands.cpp" line="+310"/>
        <source>Add Node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Delete Node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Rename Node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sort Node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Change Icon</source>
        <translation type="unfinished">Changer l’icône</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Move Up</source>
        <translation type="unfinished">Monter</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Move Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Move Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Split Node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Merge With Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Move Node</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TreeFile</name>
    <message>
        <location filename="../src/document/TreeFile.cpp" line="+47"/>
        <source>Invalid stream format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stream read error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid property value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Damaged node record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The tree of articles is nested deeper than %1 levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+543"/>
        <source>%1 could not be removed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TreePane</name>
    <message>
        <location filename="../src/document/widgets/TreePane.cpp" line="+26"/>
        <source>Find</source>
        <translation type="unfinished">Rechercher</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fi&amp;nd what:</source>
        <translation type="unfinished">&amp;Rechercher :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Match &amp;case</source>
        <translation type="unfinished">Respecter la &amp;casse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Find Next</source>
        <translation type="unfinished">&amp;Suivant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Browser</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WordCountToolTips</name>
    <message>
        <location filename="../src/manuscript/widgets/ManuscriptInstall.cpp" line="-158"/>
        <source>%1: %2 words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, %1 in the branch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>; target %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WordPairs</name>
    <message>
        <location filename="../src/reference/WordPairs.cpp" line="+83"/>
        <source>Cannot read the word list %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkspaceRecovery</name>
    <message>
        <location filename="../src/document/WorkspaceRecovery.cpp" line="+108"/>
        <source>a new document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Varnel was closed unexpectedly while editing %1. Recover the unsaved changes?

Yes recovers them, No discards them, Cancel asks again at the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+57"/>
        <source>its marker names no folder of its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no workspace folder could be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The unsaved changes could not be recovered: %1
They stay in %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZipCentralDirectory</name>
    <message>
        <location filename="../src/document/ZipCentralDirectory.cpp" line="+265"/>
        <source>the member&apos;s header is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the member lies outside the archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the member is cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>the member claims an impossible size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the compressed data is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the member fails its checksum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+112"/>
        <source>%1: no such member</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZlbArchive</name>
    <message>
        <location filename="../src/document/ZlbArchive.cpp" line="+25"/>
        <source>No archive is currently open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Archive file not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to open file (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The archive file appears to be corrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to read archive file list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Index out of bounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to create destination path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File (%1) is corrupt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+170"/>
        <source>Extracting archive registry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+149"/>
        <source>Extracting %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZoomBox</name>
    <message>
        <location filename="../src/shell/widgets/ZoomBox.cpp" line="+5"/>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
