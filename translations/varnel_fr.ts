<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AutoSave</name>
    <message>
        <location filename="../src/document/widgets/AutoSave.cpp" line="+78"/>
        <source>Not auto-saved: %1</source>
        <translation>Pas de sauvegarde auto. : %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto-saved at %1</source>
        <translation>Sauvegarde auto. %1</translation>
    </message>
</context>
<context>
    <name>BrandPicture</name>
    <message>
        <location filename="../src/shell/widgets/BrandPicture.cpp" line="+70"/>
        <source>a notebook for fiction writers</source>
        <translation>un carnet pour les écrivains de fiction</translation>
    </message>
</context>
<context>
    <name>CalculatorDialog</name>
    <message>
        <location filename="../src/reference/widgets/CalculatorDialog.cpp" line="+15"/>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
</context>
<context>
    <name>CardModel</name>
    <message>
        <location filename="../src/manuscript/CardModel.cpp" line="+238"/>
        <source>A card needs a title.</source>
        <translation>Une fiche doit avoir un titre.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The board&apos;s node is no longer in the tree.</source>
        <translation>L’article du tableau n’est plus dans l’arbre.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>There is no such card.</source>
        <translation>Cette fiche n’existe pas.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Edit Card</source>
        <translation>Modifier la fiche</translation>
    </message>
</context>
<context>
    <name>ColorButton</name>
    <message>
        <location filename="../src/editing/widgets/ColorButton.cpp" line="+62"/>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>&amp;Other</source>
        <translation>&amp;Autre</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/shell/CommandLine.cpp" line="+26"/>
        <source>Start, show the window and quit.</source>
        <translation>Démarrer, afficher la fenêtre et quitter.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Start, save a picture of the window as PNG file and quit.</source>
        <translation>Démarrer, enregistrer une image de la fenêtre en fichier PNG et quitter.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Varnel, a notebook for fiction writers.</source>
        <translation>Varnel, un carnet pour les romanciers.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The document to open (.bnl).</source>
        <translation>Le document à ouvrir (.bnl).</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The document &quot;%1&quot; does not exist.</source>
        <translation>Le document « %1 » n’existe pas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is a folder, not a document.</source>
        <translation>« %1 » est un dossier, pas un document.</translation>
    </message>
</context>
<context>
    <name>CommandStates</name>
    <message>
        <location filename="../src/shell/widgets/CommandStates.cpp" line="+151"/>
        <source>Working....</source>
        <translation>Traitement en cours....</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <location filename="../src/shell/widgets/CommandRows.cpp" line="+17"/>
        <source>Import Directory</source>
        <translation>Importer un dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import a directory tree structure for all selected file types</source>
        <translation>Importer une arborescence de dossiers pour tous les types de fichiers choisis</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create New File</source>
        <translation>Créer un nouveau document</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Format &amp;Text</source>
        <translation>Mettre en forme le &amp;texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format Text Dialog</source>
        <translation>Boîte de dialogue Mettre en forme le texte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo Last Action</source>
        <translation>Annuler la dernière action</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Background Color</source>
        <translation>Couleur de &amp;fond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format background color</source>
        <translation>Couleur d’arrière-plan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Font</source>
        <translation>&amp;Police</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format font</source>
        <translation>Police</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste &amp;Special</source>
        <translation>Collage s&amp;pécial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste special dialog</source>
        <translation>Boîte de dialogue Collage spécial</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Selected Text</source>
        <translation>Supprimer le texte sélectionné</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All Text</source>
        <translation>Sélectionner tout le texte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Existing fIle</source>
        <translation>Ouvrir un document existant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Current File</source>
        <translation>Enregistrer le document</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Current File As</source>
        <translation>Enregistrer le document sous un autre nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Current Document</source>
        <translation>Imprimer la page</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Find</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find In Current Document</source>
        <translation>Rechercher dans le document actuel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find &amp;Next</source>
        <translation>Rechercher le &amp;suivant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find Next In Current Document</source>
        <translation>Rechercher le suivant dans le document actuel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Replace</source>
        <translation>R&amp;emplacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search and Replace In Current Document</source>
        <translation>Rechercher et remplacer dans le document actuel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search in &amp;Document...</source>
        <translation>Rechercher dans le &amp;document...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search the titles and pages of every node</source>
        <translation>Rechercher dans les titres et les pages de tous les articles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo Last Action</source>
        <translation>Rétablir la dernière action</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About Varnel</source>
        <translation>À propos de Varnel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Bold</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Italic</source>
        <translation>&amp;Italique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print Set&amp;up</source>
        <translation>&amp;Configuration de l’impression</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer Setup</source>
        <translation>Configuration de l’imprimante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit Application</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Font &amp;Color</source>
        <translation>&amp;Couleur du texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Font Color</source>
        <translation>Changer la couleur de police</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align &amp;Left</source>
        <translation>Aligner à &amp;gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Paragraph Left</source>
        <translation>Aligner le paragraphe à gauche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align &amp;Center</source>
        <translation>&amp;Centrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Paragraph Center</source>
        <translation>Centrer le paragraphe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align &amp;Right</source>
        <translation>Aligner à &amp;droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Paragraph Right</source>
        <translation>Aligner le paragraphe à droite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align &amp;Full</source>
        <translation>&amp;Justifier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Bullets</source>
        <translation>&amp;Puces</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bulletted List</source>
        <translation>Liste à puces</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add Node</source>
        <translation>&amp;Ajouter un article</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Node To Tree</source>
        <translation>Ajouter un article à l’arbre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete Node</source>
        <translation>&amp;Supprimer l’article</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Node From Tree</source>
        <translation>Supprimer l’article de l’arbre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change Icon</source>
        <translation>Changer l’icône</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Icon Of Selected Node In Tree</source>
        <translation>Changer l’icône de l’article sélectionné dans l’arbre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert an object into document</source>
        <translation>Insérer un objet dans le document</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Picture</source>
        <translation>&amp;Image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert a picture from a file into your document</source>
        <translation>Insérer une image d’un fichier dans le document</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Format Paragraph</source>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format paragraph</source>
        <translation>Mettre en forme le paragraphe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C&amp;hange Case</source>
        <translation>Changer la c&amp;asse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change case of selected text</source>
        <translation>Changer la casse du texte sélectionné</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Object P&amp;roperties</source>
        <translation>P&amp;ropriétés de l’objet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View object properties</source>
        <translation>Afficher les propriétés de l’objet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hidden</source>
        <translation>Masqué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format as hidden</source>
        <translation>Mettre en forme comme masqué</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Disabled</source>
        <translation>&amp;Désactivé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format as disabled</source>
        <translation>Mettre en forme comme désactivé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pro&amp;tected</source>
        <translation>Pro&amp;tégé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format as protected</source>
        <translation>Mettre en forme comme protégé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From Text &amp;File</source>
        <translation>Depuis un &amp;fichier texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert from file</source>
        <translation>Insérer depuis un fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Spell Check Selection</source>
        <translation>Vérifier la &amp;sélection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spell check selection</source>
        <translation>Vérifier l’orthographe de la sélection</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Spell Check Document</source>
        <translation>&amp;Vérifier l’orthographe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spell check</source>
        <translation>Vérifier l’orthographe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use calculator</source>
        <translation>Utiliser la calculatrice</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename node</source>
        <translation>Renommer l’article</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Join Lines</source>
        <translation>Joindre les lignes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Join selected lines into one</source>
        <translation>Joindre les lignes sélectionnées en une seule</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import &amp;Document</source>
        <translation>Importer un &amp;document</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import a document</source>
        <translation>Importer un document</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Style Manager</source>
        <translation>Gestionnaire de &amp;styles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Style Manager Dialog</source>
        <translation>Boîte de dialogue Gestionnaire de styles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Properties</source>
        <translation>&amp;Propriétés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit article properties</source>
        <translation>Modifier les propriétés de l’article</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View / Set Document Proerties</source>
        <translation>Afficher / définir les propriétés du document</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Word Wrap</source>
        <translation>&amp;Retour à la ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle word wrap</source>
        <translation>Activer ou désactiver le retour à la ligne automatique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Word S&amp;election</source>
        <translation>Sélection par &amp;mot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle word selection</source>
        <translation>Activer ou désactiver la sélection par mot</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Live Spelling Marks</source>
        <translation>Orthographe en &amp;direct</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mark unknown words as you type</source>
        <translation>Marquer les mots inconnus pendant la frappe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Preferences...</source>
        <translation>&amp;Préférences...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page font and colours, spelling, automatic saving, keys and start-up</source>
        <translation>Police et couleurs de la page, orthographe, enregistrement automatique, touches et démarrage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Sort Node</source>
        <translation>&amp;Trier les articles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sort nodes</source>
        <translation>Trier les articles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Reformat Lines</source>
        <translation>&amp;Reformater les lignes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reformat Paragraphs</source>
        <translation>Reformater les paragraphes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove &amp;Blank Lines</source>
        <translation>Supprimer les lignes &amp;vides</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove Blank lines from paragraph</source>
        <translation>Supprimer les lignes vides du paragraphe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trim All</source>
        <translation>Tout rogner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trim spaces from both sides</source>
        <translation>Supprimer les espaces des deux côtés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trim Left</source>
        <translation>Rogner à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trim spaces from the left</source>
        <translation>Supprimer les espaces à gauche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trim Right</source>
        <translation>Rogner à droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trim spaces from the right</source>
        <translation>Supprimer les espaces à droite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export &amp;Document</source>
        <translation>Exporter le &amp;document</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export a document</source>
        <translation>Exporter un document</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy Link</source>
        <translation>Copier le &amp;lien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy node link</source>
        <translation>Copier le lien de l’article</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reverse</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse the string</source>
        <translation>Inverser la chaîne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scramble</source>
        <translation>Brouiller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scramble the selected text by a fixed shift of its letters. This is not encryption: anyone can unscramble it</source>
        <translation>Brouille le texte sélectionné par un décalage fixe de ses lettres. Ce n’est pas un chiffrement : n’importe qui peut le débrouiller</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unscramble</source>
        <translation>Débrouiller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unscramble text that Scramble shifted (a fixed shift, not encryption)</source>
        <translation>Débrouiller un texte que Brouiller a décalé (un décalage fixe, pas un chiffrement)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Sort</source>
        <translation>&amp;Trier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sort selected lines</source>
        <translation>Trier les lignes sélectionnées</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Count &amp;Words</source>
        <translation>Compter les &amp;mots</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count words</source>
        <translation>Compter les mots</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count Characters</source>
        <translation>Compter les caractères</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count characters</source>
        <translation>Compter les caractères</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ico&amp;n</source>
        <translation>Ico&amp;ne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert an icon</source>
        <translation>Insérer une icône</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print Tree Layout</source>
        <translation>Imprimer l’arbre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print tree layout</source>
        <translation>Imprimer la structure de l’arbre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert &amp;Link</source>
        <translation>Insérer un &amp;lien</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Find Node</source>
        <translation>Trouver un article</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export Node To Directory</source>
        <translation>Exporter l’article vers un dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export node tree to a directory structure</source>
        <translation>Exporter l’arbre des articles vers une arborescence de dossiers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TreeMoveDown</source>
        <translation>TreeMoveDown</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move &amp;Left</source>
        <translation>Déplacer à &amp;gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move the node one level out, behind its parent (Ctrl+Left in the tree)</source>
        <translation>Remonter l’article d’un niveau, après son parent (Ctrl+Left dans l’arbre)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move &amp;Right</source>
        <translation>Déplacer à &amp;droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move the node one level in, under the node above it (Ctrl+Right in the tree)</source>
        <translation>Descendre l’article d’un niveau, sous l’article au-dessus (Ctrl+Right dans l’arbre)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>S&amp;plit Node Here</source>
        <translation>Sc&amp;inder l’article ici</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make the text behind the caret a new node after this one</source>
        <translation>Faire du texte après le curseur un nouvel article après celui-ci</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Merge With Next</source>
        <translation>&amp;Fusionner avec le suivant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add the page and the children of the next node to this one</source>
        <translation>Ajouter à celui-ci la page et les enfants de l’article suivant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Evaluate</source>
        <translation>Évaluer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import Varnel File</source>
        <translation>Importer un fichier Varnel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add Story</source>
        <translation>&amp;Ajouter une histoire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Story Template Node Tree</source>
        <translation>Ajouter l’arbre d’articles d’un modèle d’histoire</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add &amp;Scene</source>
        <translation>Ajouter une &amp;scène</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>scene</source>
        <translation>scène</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add &amp;Plotline</source>
        <translation>Ajouter une &amp;intrigue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>plotline</source>
        <translation>intrigue</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add &amp;Character Sketch</source>
        <translation>Ajouter un &amp;portrait de personnage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sketch</source>
        <translation>portrait</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Character &amp;Biography</source>
        <translation>Ajouter une &amp;biographie de personnage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>biography</source>
        <translation>biographie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>World Builder - &amp;Fantasy</source>
        <translation>Création d’univers - F&amp;antasy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fantasy</source>
        <translation>fantasy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>World Builder - Sc&amp;i Fi</source>
        <translation>Création d’univers - Science-fic&amp;tion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scifi</source>
        <translation>Science-fiction</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add Review</source>
        <translation>Ajouter une &amp;critique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>review</source>
        <translation>critique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lingua</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Name Lookup</source>
        <translation>Recherche de &amp;noms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View Name Lookup Tool</source>
        <translation>Afficher l’outil de recherche de noms</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check &amp;Names...</source>
        <translation>Vérifier les &amp;noms...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find character names a reader may confuse</source>
        <translation>Trouver les noms de personnages qu’un lecteur pourrait confondre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Outline</source>
        <translation>&amp;Plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The branch as an outline: status, POV, synopsis, words and what is included</source>
        <translation>La branche en plan : état, point de vue, résumé, mots et ce qui est inclus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Corkboard</source>
        <translation>Tableau de &amp;liège</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The children of the selected node as cards: title, synopsis and status</source>
        <translation>Les sous-articles de l’article choisi en fiches : titre, résumé et état</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Words Column</source>
        <translation>Colonne des &amp;mots</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show beside the tree the words of each page and the total of each branch</source>
        <translation>Afficher à côté de l’arbre les mots de chaque page et le total de chaque branche</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Writing Progress...</source>
        <translation>&amp;Progression de l’écriture...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Words against their targets, words written per day and the streak</source>
        <translation>Les mots face à leurs objectifs, les mots écrits par jour et la série</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Take S&amp;napshot...</source>
        <translation>Prendre un i&amp;nstantané...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep a dated copy of the node&apos;s text</source>
        <translation>Garder une copie datée du texte de l’article</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Snapsh&amp;ots...</source>
        <translation>Instantan&amp;és...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare the node&apos;s text with its snapshots and restore one</source>
        <translation>Comparer le texte de l’article à ses instantanés et en restaurer un</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Search Tool</source>
        <translation>Outil de &amp;recherche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use this to search various research related search engines</source>
        <translation>Pour chercher dans divers moteurs de recherche utiles à la documentation</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>P&amp;rint Preview</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preview how current document will look when printed</source>
        <translation>Aperçu du document actuel tel qu’il sera imprimé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Co&amp;mpile Manuscript...</source>
        <translation>Compiler le &amp;manuscrit...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Join the pages into one manuscript file (ODT, DOCX, EPUB, PDF, Markdown, HTML, text)</source>
        <translation>Réunir les pages en un seul fichier manuscrit (ODT, DOCX, EPUB, PDF, Markdown, HTML, texte)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File Tool Bar</source>
        <translation>Barre d’outils Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the File tool bar</source>
        <translation>Afficher ou masquer la barre d’outils Fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit Tool Bar</source>
        <translation>Barre d’outils Édition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the Edit tool bar</source>
        <translation>Afficher ou masquer la barre d’outils Édition</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tree Tool Bar</source>
        <translation>Barre d’outils Arbre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the Tree tool bar</source>
        <translation>Afficher ou masquer la barre d’outils Arbre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text Tools Tool Bar</source>
        <translation>Barre d’outils Outils de texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the Text Tools tool bar</source>
        <translation>Afficher ou masquer la barre d’outils Outils de texte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Style Tool Bar</source>
        <translation>Barre d’outils Style</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the Style tool bar</source>
        <translation>Afficher ou masquer la barre d’outils Style</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Various Tool Bar</source>
        <translation>Barre d’outils Divers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the Various tool bar</source>
        <translation>Afficher ou masquer la barre d’outils Divers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom Tool Bar</source>
        <translation>Barre d’outils Zoom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the Zoom tool bar</source>
        <translation>Afficher ou masquer la barre d’outils Zoom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tr&amp;ee</source>
        <translation>&amp;Arbre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the tree pane</source>
        <translation>Afficher ou masquer le volet de l’arbre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status &amp;Bar</source>
        <translation>Barre d’é&amp;tat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the status bar</source>
        <translation>Afficher ou masquer la barre d’état</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the page larger (the text itself keeps its sizes)</source>
        <translation>Afficher la page plus grande (le texte garde ses tailles)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom O&amp;ut</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the page smaller (the text itself keeps its sizes)</source>
        <translation>Afficher la page plus petite (le texte garde ses tailles)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset &amp;Zoom</source>
        <translation>Réinitialiser le &amp;zoom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the page at its own size</source>
        <translation>Afficher la page à sa propre taille</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fill the screen with the window</source>
        <translation>La fenêtre remplit l’écran</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Focus &amp;Mode</source>
        <translation>Mode &amp;concentration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the page: a column of readable width, the typing line in the middle (Escape goes back)</source>
        <translation>La page seule : une colonne de largeur lisible, la ligne de frappe au milieu (Escape pour revenir)</translation>
    </message>
</context>
<context>
    <name>CorkboardPane</name>
    <message>
        <location filename="../src/manuscript/widgets/CorkboardPane.cpp" line="+136"/>
        <source>left out</source>
        <translation>exclu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, left out</source>
        <translation>%1, exclu</translation>
    </message>
    <message>
        <location line="+215"/>
        <source>Corkboard</source>
        <translation>Tableau de liège</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Up</source>
        <translation>Remon&amp;ter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;dit Card...</source>
        <translation>&amp;Modifier la fiche...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cards</source>
        <translation>Fiches</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Open Page</source>
        <translation>&amp;Ouvrir la page</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Edit Card...</source>
        <translation>&amp;Modifier la fiche...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Card...</source>
        <translation>&amp;Nouvelle fiche...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Its &amp;Cards</source>
        <translation>Afficher ses &amp;fiches</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the Cards &amp;Above</source>
        <translation>Afficher les fiches au-&amp;dessus</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Show the cards of the node above (Backspace or Alt+Up; Alt+Down shows the cards of the current card)</source>
        <translation>Afficher les fiches de l’article au-dessus (Retour arrière ou Alt+Haut ; Alt+Bas affiche les fiches de la fiche courante)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New &amp;Card...</source>
        <translation>&amp;Nouvelle fiche...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add a child as a card behind the current one (Insert)</source>
        <translation>Ajouter un sous-article en fiche après la fiche courante (Inser)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit the title, status and synopsis of the card (Alt+Enter)</source>
        <translation>Modifier le titre, l’état et le résumé de la fiche (Alt+Entrée)</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>No board</source>
        <translation>Aucun tableau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a node in the tree: its children show here as cards.</source>
        <translation>Choisissez un article dans l’arbre : ses sous-articles s’affichent ici en fiches.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ca&amp;rds of &quot;%1&quot;</source>
        <translation>Fiche&amp;s de « %1 »</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; has no children yet. New Card (Insert) adds one.</source>
        <translation>« %1 » n’a pas encore de sous-article. Nouvelle fiche (Inser) en ajoute un.</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>The card is no longer on the board.</source>
        <translation>La fiche n’est plus sur le tableau.</translation>
    </message>
</context>
<context>
    <name>DailyWordsChart</name>
    <message>
        <location filename="../src/manuscript/widgets/TfrmWritingProgress.cpp" line="+79"/>
        <source>Words written per day (most %1)</source>
        <translation>Mots écrits par jour (au plus %1)</translation>
    </message>
</context>
<context>
    <name>DictCompiler</name>
    <message>
        <location filename="../src/dictcompile/DictCompiler.cpp" line="+83"/>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier « %1 ». %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Impossible d’écrire le fichier « %1 ». %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d’ouvrir le fichier « %1 ». %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Impossible de lire le fichier « %1 ». %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>No word list at &quot;%1&quot;.</source>
        <translation>Aucune liste de mots à « %1 ».</translation>
    </message>
</context>
<context>
    <name>DocumentFile</name>
    <message>
        <location filename="../src/document/DocumentFile.cpp" line="+31"/>
        <source>Varnel Files (*.bnl)</source>
        <translation>Fichiers Varnel (*.bnl)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you wish to save the current file?</source>
        <translation>Voulez-vous enregistrer le fichier actuel ?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There has been an error saving the file.</source>
        <translation>Une erreur s’est produite lors de l’enregistrement du fichier.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The document could not be saved to %1:
%2</source>
        <translation>Le document n’a pas pu être enregistré dans %1 :
%2</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Overwrite Old Temporary File ?</source>
        <translation>Écraser l’ancien fichier temporaire ?</translation>
    </message>
    <message>
        <location line="+181"/>
        <source>The document was not saved: the pages %1 have gone from the workspace folder and could not be taken from the document file either. Saving now would lose them.</source>
        <translation>Le document n’a pas été enregistré : les pages %1 ont disparu du dossier de travail et n’ont pas pu être reprises du fichier du document non plus. Enregistrer maintenant les perdrait.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>the document file was changed on disk since it was opened, and pages left packed in it would be lost</source>
        <translation>le fichier du document a été modifié sur le disque depuis son ouverture, et les pages restées compressées dedans seraient perdues</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>it is a folder, not a Varnel document</source>
        <translation>c’est un dossier, pas un document Varnel</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>no workspace folder could be created</source>
        <translation>aucun dossier de travail n’a pu être créé</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>it is no Varnel document</source>
        <translation>ce n’est pas un document Varnel</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 could not be read completely:
%2
What could be read is open as a new document; save it under a new name.</source>
        <translation>%1 n’a pas pu être lu entièrement :
%2
Ce qui a pu être lu est ouvert comme nouveau document ; enregistrez-le sous un nouveau nom.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>it holds no tree of articles</source>
        <translation>il ne contient aucun arbre d’articles</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 could not be opened:
%2</source>
        <translation>%1 n’a pas pu être ouvert :
%2</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
</context>
<context>
    <name>DocumentFileAccess</name>
    <message>
        <location filename="../src/document/DocumentFileAccess.cpp" line="+36"/>
        <source>%1 is read-only, so it opens read-only. To keep changes, save it under a new name.</source>
        <translation>%1 est en lecture seule, il s’ouvre donc en lecture seule. Pour garder les modifications, enregistrez-le sous un nouveau nom.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 is open for editing by %2.
Open it read-only? Saving then asks for a new name.</source>
        <translation>%1 est ouvert en modification par %2.
L’ouvrir en lecture seule ? L’enregistrement demandera alors un nouveau nom.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 opens read-only: no lock file can be made in its folder (%2). To keep changes, save it under a new name.</source>
        <translation>%1 s’ouvre en lecture seule : aucun fichier de verrou ne peut être créé dans son dossier (%2). Pour garder les modifications, enregistrez-le sous un nouveau nom.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The document has no file yet.</source>
        <translation>Le document n’a pas encore de fichier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The document is open read-only.</source>
        <translation>Le document est ouvert en lecture seule.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A save is running.</source>
        <translation>Un enregistrement est en cours.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This program holds no lock on the document file.</source>
        <translation>Ce programme ne tient pas le verrou du fichier du document.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The document file is gone from its folder.</source>
        <translation>Le fichier du document a disparu de son dossier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The document file is read-only.</source>
        <translation>Le fichier du document est en lecture seule.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The document file was changed on disk by another program.</source>
        <translation>Le fichier du document a été modifié sur le disque par un autre programme.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A temporary file of an earlier save lies beside the document.</source>
        <translation>Un fichier temporaire d’un enregistrement précédent se trouve à côté du document.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 is read-only. Save the document under another name.</source>
        <translation>%1 est en lecture seule. Enregistrez le document sous un autre nom.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is open for editing by %2. Save the document under another name.</source>
        <translation>%1 est ouvert en modification par %2. Enregistrez le document sous un autre nom.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 already exists, and this document was not opened from it nor saved to it.
Replace it?</source>
        <translation>%1 existe déjà, et ce document n’a été ni ouvert depuis ce fichier ni enregistré dans celui-ci.
Le remplacer ?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 was changed on disk by another program since it was opened or last saved.
Overwrite those changes?</source>
        <translation>%1 a été modifié sur le disque par un autre programme depuis son ouverture ou son dernier enregistrement.
Écraser ces modifications ?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 cannot be found. Its folder may have gone away (a removed disk), or its name holds characters this system cannot read: rename the file and open it again.</source>
        <translation>%1 est introuvable. Son dossier a peut-être disparu (un disque retiré), ou son nom contient des caractères que ce système ne peut pas lire : renommez le fichier et ouvrez-le de nouveau.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1 is read-only or open for editing elsewhere, so the recovered changes open read-only. To keep them, save them under a new name.</source>
        <translation>%1 est en lecture seule ou ouvert en modification ailleurs, les modifications récupérées s’ouvrent donc en lecture seule. Pour les garder, enregistrez-les sous un nouveau nom.</translation>
    </message>
</context>
<context>
    <name>DocumentLock</name>
    <message>
        <location filename="../src/document/DocumentLock.cpp" line="+200"/>
        <source>%1 on %2 (process %3)</source>
        <translation>%1 sur %2 (processus %3)</translation>
    </message>
</context>
<context>
    <name>DocumentSearch</name>
    <message>
        <location filename="../src/manuscript/DocumentSearch.cpp" line="+107"/>
        <source>There is nothing to search for.</source>
        <translation>Il n’y a rien à rechercher.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The regular expression is not valid: %1</source>
        <translation>L’expression régulière n’est pas valide : %1</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>There is no node %1.</source>
        <translation>Il n’y a pas d’article %1.</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>Replace All</source>
        <translation>Tout remplacer</translation>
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
        <translation>Texte à trouver dans les titres et les pages de tous les articles</translation>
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
        <translation>Recherche arrêtée après %1 sur %2 : %3 jusqu’ici</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%n match</source>
        <translation>
            <numerusform>%n résultat</numerusform>
            <numerusform>%n résultats</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n matches</source>
        <translation>
            <numerusform>%n résultat</numerusform>
            <numerusform>%n résultats</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n node</source>
        <translation>
            <numerusform>%n article</numerusform>
            <numerusform>%n articles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n nodes</source>
        <translation>
            <numerusform>%n article</numerusform>
            <numerusform>%n articles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n page</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n pages</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n title</source>
        <translation>
            <numerusform>%n titre</numerusform>
            <numerusform>%n titres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n titles</source>
        <translation>
            <numerusform>%n titre</numerusform>
            <numerusform>%n titres</numerusform>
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
        <translation>Tout remplacer s’est arrêté : rien n’a été remplacé.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is nothing to replace.</source>
        <translation>Il n’y a rien à remplacer.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace %1 in %2 with &quot;%3&quot;?</source>
        <translation>Remplacer %1 dans %2 par « %3 » ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
Each page changed keeps a snapshot of how it was.</source>
        <translation>
Chaque page modifiée garde un instantané de son état antérieur.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>
Undo takes the whole replacement back.</source>
        <translation>
Annuler reprend tout le remplacement.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Some pages could not be changed:
%1</source>
        <translation>Certaines pages n’ont pas pu être modifiées :
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replaced %1 (%2 in pages, %3 in titles); left: %4</source>
        <translation>%1 remplacé(s) (%2 dans les pages, %3 dans les titres) ; reste : %4</translation>
    </message>
    <message>
        <location filename="../src/manuscript/widgets/ManuscriptInstall.cpp" line="+89"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>DocxWriter</name>
    <message>
        <location filename="../src/printing/DocxWriter.cpp" line="+458"/>
        <source>by</source>
        <translation>par</translation>
    </message>
</context>
<context>
    <name>EditorStatus</name>
    <message>
        <location filename="../src/shell/widgets/EditorStatus.cpp" line="+70"/>
        <source>Line: %1 Col: %2</source>
        <translation>Ligne : %1 Col : %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Node: %1/%2</source>
        <translation>Article : %1/%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Node Count: %1</source>
        <translation>Nombre d’articles : %1</translation>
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
        <location filename="../src/conversion/FolderTree.cpp" line="+194"/>
        <source>Exporting %1</source>
        <translation>Exportation de %1</translation>
    </message>
    <message>
        <location line="+214"/>
        <source>Importing %1</source>
        <translation>Importation de %1</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Le dossier « %1 » n’existe pas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is no node to import under.</source>
        <translation>Il n’y a aucun article sous lequel importer.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>imported %1 files into %2: %3 new nodes, %4 failed</source>
        <translation>%1 fichiers importés dans %2 : %3 nouveaux articles, %4 en échec</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 (stopped)</source>
        <translation>%1 (interrompu)</translation>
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
        <translation>Rechercher dans le manuel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text to find in the manual; Return finds the next</source>
        <translation>Texte à trouver dans le manuel ; Entrée trouve le suivant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Chapters</source>
        <translation>Chapitres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The manual was not found. It is looked for in &quot;%1&quot;.

A complete installation holds it; reinstalling Varnel brings it back.</source>
        <translation>Le manuel est introuvable. Il est cherché dans « %1 ».

Une installation complète le contient ; réinstaller Varnel le rétablit.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
</context>
<context>
    <name>HtmlToRtf</name>
    <message>
        <location filename="../src/conversion/HtmlToRtf.cpp" line="+336"/>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossible d’ouvrir « %1 » : %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire « %1 » : %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot create an RTF file in &quot;%1&quot;: %2</source>
        <translation>Impossible de créer un fichier RTF dans « %1 » : %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>ImportExportInstall</name>
    <message>
        <location filename="../src/conversion/widgets/ImportExportInstall.cpp" line="+55"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 of %2 nodes could not be written to %3.</source>
        <translation>%1 des %2 articles n’ont pas pu être écrits dans %3.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Import Directory</source>
        <translation>Importer un dossier</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the new document</source>
        <translation>le nouveau document</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import Document</source>
        <translation>Importer un document</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Export Document</source>
        <translation>Exporter un document</translation>
    </message>
</context>
<context>
    <name>InsertCommands</name>
    <message>
        <location filename="../src/editing/widgets/InsertCommands.cpp" line="+30"/>
        <source>Picture from a file</source>
        <translation>Image depuis un fichier</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Object Properties</source>
        <translation>Propriétés de l’objet</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Width (pixels)</source>
        <translation>Largeur (pixels)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height (pixels)</source>
        <translation>Hauteur (pixels)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>All Supported File Types (%1)</source>
        <translation>Tous les types de fichiers pris en charge (%1)</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Insert Picture</source>
        <translation>Insérer une image</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Insert From File</source>
        <translation>Insérer depuis un fichier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Insert Object</source>
        <translation>Insérer un objet</translation>
    </message>
</context>
<context>
    <name>LegacyImport</name>
    <message>
        <location filename="../src/document/LegacyImport.cpp" line="+33"/>
        <source>no workspace folder could be created</source>
        <translation>aucun dossier de travail n’a pu être créé</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 could not be read completely:
%2
What could be read is open as a new document; save it under a new name.</source>
        <translation>%1 n’a pas pu être lu entièrement :
%2
Ce qui a pu être lu est ouvert comme nouveau document ; enregistrez-le sous un nouveau nom.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Old Varnel Files (*.vrl)</source>
        <translation>Anciens fichiers Varnel (*.vrl)</translation>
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
        <source>&amp;View</source>
        <translation>Affi&amp;chage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&gt;&amp;Tool Bars</source>
        <translation>&gt;&amp;Barres d’outils</translation>
    </message>
    <message>
        <location line="+23"/>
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
        <location line="+15"/>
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
        <location filename="../src/printing/Manuscript.cpp" line="+207"/>
        <source>the page of node %1 could not be read: %2</source>
        <translation>la page de l’article %1 n’a pas pu être lue : %2</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>%1 is the document itself; the manuscript needs a file of its own</source>
        <translation>%1 est le document lui-même ; le manuscrit a besoin de son propre fichier</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>about %1 words</source>
        <translation>environ %1 mots</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>there is no node with id %1</source>
        <translation>il n’y a aucun article d’identifiant %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>chapters at level %1 and scenes at level %2 cannot be laid out</source>
        <translation>des chapitres au niveau %1 et des scènes au niveau %2 ne peuvent pas être mis en page</translation>
    </message>
</context>
<context>
    <name>ManuscriptInstall</name>
    <message>
        <location filename="../src/manuscript/widgets/ManuscriptInstall.cpp" line="+17"/>
        <source>Before replacing &quot;%1&quot;</source>
        <translation>Avant de remplacer « %1 »</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Take Snapshot</source>
        <translation>Prendre un instantané</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note (may stay empty):</source>
        <translation>Note (peut rester vide) :</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The snapshot could not be taken:
%1</source>
        <translation>L’instantané n’a pas pu être pris :
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Snapshot taken.</source>
        <translation>Instantané pris.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>&quot;%1&quot; may be confused with &quot;%2&quot; (%3).</source>
        <translation>« %1 » peut être confondu avec « %2 » (%3).</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Words: %1</source>
        <translation>Mots : %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> (document counting...)</source>
        <translation> (décompte du document...)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> (document %1</source>
        <translation> (document %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Manuscript: %1</source>
        <translation>Manuscrit : %1</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>The property file could not be written:
%1</source>
        <translation>Le fichier de propriétés n’a pas pu être écrit :
%1</translation>
    </message>
</context>
<context>
    <name>ManuscriptLaidOutWriters</name>
    <message>
        <location filename="../src/printing/ManuscriptLaidOutWriters.cpp" line="+90"/>
        <location line="+126"/>
        <source>the PDF could not be written to %1</source>
        <translation>le PDF n’a pas pu être écrit dans %1</translation>
    </message>
    <message numerus="yes">
        <location line="+20"/>
        <source>No installed font can draw %n character(s), so the PDF lacks them: %1</source>
        <translation>
            <numerusform>Aucune police installée ne peut afficher %n caractère, le PDF en est donc privé : %1</numerusform>
            <numerusform>Aucune police installée ne peut afficher %n caractères, le PDF en est donc privé : %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MatrixFile</name>
    <message>
        <location filename="../src/document/MatrixFile.cpp" line="+128"/>
        <source>the grid is larger than %1 rows, %2 columns or %3 cells</source>
        <translation>la grille dépasse %1 lignes, %2 colonnes ou %3 cellules</translation>
    </message>
</context>
<context>
    <name>NameCheck</name>
    <message>
        <location filename="../src/manuscript/NameCheck.cpp" line="+84"/>
        <source>%1 for %2</source>
        <translation>%1 pour %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 added</source>
        <translation>%1 ajouté</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>POV of %1</source>
        <translation>Point de vue de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>name list</source>
        <translation>liste de noms</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>the same name</source>
        <translation>le même nom</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>same sound</source>
        <translation>même son</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>same first letter and length</source>
        <translation>même première lettre et même longueur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>same first letter (%1 and %2 letters)</source>
        <translation>même première lettre (%1 et %2 lettres)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>one letter apart (%1)</source>
        <translation>une lettre d’écart (%1)</translation>
    </message>
</context>
<context>
    <name>NameLookup</name>
    <message>
        <location filename="../src/reference/NameLookup.cpp" line="+128"/>
        <source>Cannot read the name list %1</source>
        <translation>Impossible de lire la liste de noms %1</translation>
    </message>
</context>
<context>
    <name>NodeIcons</name>
    <message>
        <location filename="../src/document/widgets/NodeIcons.cpp" line="+112"/>
        <source>Navy Page</source>
        <translation>Page bleu marine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red Page</source>
        <translation>Page rouge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sky Blue Page</source>
        <translation>Page bleu ciel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green Page</source>
        <translation>Page verte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple Book</source>
        <translation>Livre violet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow Book</source>
        <translation>Livre jaune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help Book</source>
        <translation>Livre d’aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Folder</source>
        <translation>Dossier ouvert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red Book</source>
        <translation>Livre rouge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notepad</source>
        <translation>Bloc-notes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue Post It</source>
        <translation>Post-it bleu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green Post It</source>
        <translation>Post-it vert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red Post It</source>
        <translation>Post-it rouge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow Post It</source>
        <translation>Post-it jaune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White Post It</source>
        <translation>Post-it blanc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pink Post It</source>
        <translation>Post-it rose</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Microchip</source>
        <translation>Puce électronique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keys</source>
        <translation>Trousseau de clés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telephone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Camera</source>
        <translation>Caméra vidéo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Television</source>
        <translation>Téléviseur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speaker</source>
        <translation>Haut-parleur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calander</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card Deck</source>
        <translation>Jeu de cartes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Robot</source>
        <translation>Robot</translation>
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
        <translation>Boule argentée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Globe</source>
        <translation>Globe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telephone World</source>
        <translation>Téléphone et monde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>World</source>
        <translation>Monde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caution</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Question Mark</source>
        <translation>Point d’interrogation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two Heads</source>
        <translation>Deux têtes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upside Down Man</source>
        <translation>Homme à l’envers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Falling Man</source>
        <translation>Homme qui tombe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hate Computer</source>
        <translation>Rage contre l’ordinateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ying Yang (Red/Yellow)</source>
        <translation>Yin et yang (rouge/jaune)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data CD</source>
        <translation>CD de données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio CD</source>
        <translation>CD audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Floppy Disk</source>
        <translation>Disquette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desk</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I-Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brain</source>
        <translation>Cerveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nut and Bolt</source>
        <translation>Écrou et boulon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rocket</source>
        <translation>Fusée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange Pepper</source>
        <translation>Poivron orange</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tomato</source>
        <translation>Tomate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red Pepper</source>
        <translation>Poivron rouge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pumpkin</source>
        <translation>Citrouille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aqua Ball</source>
        <translation>Boule turquoise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue Flower</source>
        <translation>Fleur bleue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lilac Flower</source>
        <translation>Fleur lilas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spikey Flower</source>
        <translation>Fleur épineuse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow Flower</source>
        <translation>Fleur jaune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple Flower</source>
        <translation>Fleur violette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White Flower</source>
        <translation>Fleur blanche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red Flower</source>
        <translation>Fleur rouge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green Flower</source>
        <translation>Fleur verte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pink Flower</source>
        <translation>Fleur rose</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rose</source>
        <translation>Rose</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red Cog</source>
        <translation>Roue dentée rouge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue Star</source>
        <translation>Étoile bleue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow and Red Star</source>
        <translation>Étoile jaune et rouge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow Star</source>
        <translation>Étoile jaune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green Star</source>
        <translation>Étoile verte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Four Triangles</source>
        <translation>Quatre triangles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hammer</source>
        <translation>Marteau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eye</source>
        <translation>Œil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red Butterfly</source>
        <translation>Papillon rouge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bee</source>
        <translation>Abeille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pink Butterfly</source>
        <translation>Papillon rose</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow Butterfly</source>
        <translation>Papillon jaune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heart</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hand</source>
        <translation>Main</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bowling Ball</source>
        <translation>Boule de bowling</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music Note</source>
        <translation>Note de musique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flame</source>
        <translation>Flamme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skull</source>
        <translation>Tête de mort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aeroplane</source>
        <translation>Avion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paw Print</source>
        <translation>Empreinte de patte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Bulb</source>
        <translation>Ampoule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spade (Card)</source>
        <translation>Pique (carte)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diamond (Card)</source>
        <translation>Carreau (carte)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Club (Card)</source>
        <translation>Trèfle (carte)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heart (Card)</source>
        <translation>Cœur (carte)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coin</source>
        <translation>Pièce de monnaie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mug</source>
        <translation>Tasse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lamp</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crystal Ball</source>
        <translation>Boule de cristal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lovers (Tarot)</source>
        <translation>L’Amoureux (tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chariot (Tarot)</source>
        <translation>Le Chariot (tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Death (Tarot)</source>
        <translation>La Mort (tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Devil (Tarot)</source>
        <translation>Le Diable (tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emperor (Tarot)</source>
        <translation>L’Empereur (tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empress (Tarot)</source>
        <translation>L’Impératrice (tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hang (Tarot)</source>
        <translation>Le Pendu (tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hermit (Tarot)</source>
        <translation>L’Ermite (tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Judge (Tarot)</source>
        <translation>Le Jugement (tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Justice (Tarot)</source>
        <translation>La Justice (tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magician (Tarot)</source>
        <translation>Le Bateleur (tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moon (Tarot)</source>
        <translation>La Lune (tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pope (Tarot)</source>
        <translation>Le Pape (tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prestess (Tarot)</source>
        <translation>La Papesse (tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Star (Tarot)</source>
        <translation>L’Étoile (tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strength (Tarot)</source>
        <translation>La Force (tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sun (Tarot)</source>
        <translation>Le Soleil (tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperance (Tarot)</source>
        <translation>La Tempérance (tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tower (Tarot)</source>
        <translation>La Maison Dieu (tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Universe (Tarot)</source>
        <translation>Le Monde (tarot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Running Man</source>
        <translation>Homme qui court</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple Butterfly</source>
        <translation>Papillon violet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue Butterfly</source>
        <translation>Papillon bleu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White Butterfly</source>
        <translation>Papillon blanc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Blue Ball</source>
        <translation>Boule bleu clair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue Ball</source>
        <translation>Boule bleue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange Ball</source>
        <translation>Boule orange</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green Ball</source>
        <translation>Boule verte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number 0</source>
        <translation>Chiffre 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number 1</source>
        <translation>Chiffre 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number 2</source>
        <translation>Chiffre 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number 3</source>
        <translation>Chiffre 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number 4</source>
        <translation>Chiffre 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number 5</source>
        <translation>Chiffre 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number 6</source>
        <translation>Chiffre 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number 7</source>
        <translation>Chiffre 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number 8</source>
        <translation>Chiffre 8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number 9</source>
        <translation>Chiffre 9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picture Frame</source>
        <translation>Cadre photo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green Tick</source>
        <translation>Coche verte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red Cross</source>
        <translation>Croix rouge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouth</source>
        <translation>Bouche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lightning Bolt</source>
        <translation>Éclair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beach</source>
        <translation>Plage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snow Flake</source>
        <translation>Flocon de neige</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dice</source>
        <translation>Dés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cocktail</source>
        <translation>Cocktail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin Yang</source>
        <translation>Yin et yang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Female</source>
        <translation>Féminin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Male</source>
        <translation>Masculin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Candle</source>
        <translation>Bougie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Man In Box</source>
        <translation>Homme dans une boîte</translation>
    </message>
</context>
<context>
    <name>NodeLinks</name>
    <message>
        <location filename="../src/document/NodeLinks.cpp" line="+43"/>
        <source>The linked node no longer exists: </source>
        <translation>L’article lié n’existe plus : </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The link does not end in a node number: </source>
        <translation>Le lien ne se termine pas par un numéro d’article : </translation>
    </message>
</context>
<context>
    <name>NodePages</name>
    <message>
        <location filename="../src/document/NodePages.cpp" line="+46"/>
        <source>%1 could not be written: %2</source>
        <translation>%1 n’a pas pu être écrit : %2</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>The pages of this article could not be stored, so it stays shown and nothing is lost: %1</source>
        <translation>Les pages de cet article n’ont pas pu être stockées, il reste donc affiché et rien n’est perdu : %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the folder is missing</source>
        <translation>le dossier est manquant</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>The grid page of this article is not shown: %1.</source>
        <translation>La page grille de cet article n’est pas affichée : %1.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Import A JPEG Image</source>
        <translation>Importer une image JPEG</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <source>JPEG Images (*.jpg)</source>
        <translation>Images JPEG (*.jpg)</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>%1 is not a picture that can be shown.</source>
        <translation>%1 n’est pas une image affichable.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export To JPEG Image</source>
        <translation>Exporter en image JPEG</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The picture could not be written to %1.</source>
        <translation>L’image n’a pas pu être écrite dans %1.</translation>
    </message>
</context>
<context>
    <name>OdtWriter</name>
    <message>
        <location filename="../src/printing/OdtWriter.cpp" line="+457"/>
        <source>by</source>
        <translation>par</translation>
    </message>
</context>
<context>
    <name>OutlineModel</name>
    <message>
        <location filename="../src/manuscript/OutlineModel.cpp" line="+186"/>
        <source>Left out with a node above it</source>
        <translation>Exclu avec un article au-dessus</translation>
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
        <translation>Inclure</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Include in Manuscript</source>
        <translation>Inclure dans le manuscrit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Leave out of Manuscript</source>
        <translation>Exclure du manuscrit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set Status</source>
        <translation>Définir l’état</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set POV</source>
        <translation>Définir le point de vue</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit Synopsis</source>
        <translation>Modifier le résumé</translation>
    </message>
</context>
<context>
    <name>OutlinePane</name>
    <message>
        <location filename="../src/manuscript/widgets/OutlinePane.cpp" line="+152"/>
        <source>Outline</source>
        <translation>Plan</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>&amp;Status:</source>
        <translation>É&amp;tat :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;POV:</source>
        <translation>&amp;Point de vue :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Tree Order</source>
        <translation>Ordre de l’&amp;arbre</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>(any)</source>
        <translation>(tous)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
</context>
<context>
    <name>PageFiles</name>
    <message>
        <location filename="../src/conversion/PageFiles.cpp" line="+29"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire « %1 » : %2</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Rich Text Format (*.rtf);;Plain text (*.txt);;HTML (*.htm *.html)</source>
        <translation>Texte enrichi (*.rtf);;Texte brut (*.txt);;HTML (*.htm *.html)</translation>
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
        <translation>La page n’a pas pu être imprimée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The page could not be printed to %1</source>
        <translation>La page n’a pas pu être imprimée dans %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The printer could not be opened</source>
        <translation>L’imprimante n’a pas pu être ouverte</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A line could not be printed</source>
        <translation>Une ligne n’a pas pu être imprimée</translation>
    </message>
</context>
<context>
    <name>PasteFormatDialog</name>
    <message>
        <location filename="../src/editing/widgets/PasteFormatDialog.cpp" line="+29"/>
        <source>Paste Special</source>
        <translation>Collage spécial</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;As:</source>
        <translation>&amp;En tant que :</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Formatted Text (RTF)</source>
        <translation>Texte mis en forme (RTF)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HTML Format</source>
        <translation>Format HTML</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unformatted Text</source>
        <translation>Texte sans mise en forme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>PdfAmend</name>
    <message>
        <location filename="../src/printing/PdfAmend.cpp" line="+286"/>
        <source>the PDF could not be read again: %1</source>
        <translation>le PDF n’a pas pu être relu : %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the PDF&apos;s structure is not as expected</source>
        <translation>la structure du PDF n’est pas celle attendue</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>the PDF could not be completed: %1</source>
        <translation>le PDF n’a pas pu être complété : %1</translation>
    </message>
</context>
<context>
    <name>PdfWriter</name>
    <message>
        <location filename="../src/printing/ManuscriptLaidOutWriters.cpp" line="+313"/>
        <source>by</source>
        <translation>par</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <location filename="../src/shell/widgets/PreferencesDialog.cpp" line="+44"/>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Classic (the program&apos;s own keys)</source>
        <translation>Classique (les touches propres au programme)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desktop (Ctrl+Q, Ctrl+Shift+S, Ctrl+Z ...)</source>
        <translation>Bureau (Ctrl+Q, Ctrl+Shift+S, Ctrl+Z ...)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key set</source>
        <translation>Jeu de touches</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reopen the last document at start</source>
        <translation>&amp;Rouvrir le dernier document au démarrage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Word wrap</source>
        <translation>Retour à la ligne a&amp;utomatique</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Live spelling marks</source>
        <translation>Marques d’orthographe pendant la &amp;frappe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Page font</source>
        <translation>Police de la page</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page font size</source>
        <translation>Taille de la police de la page</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Si&amp;ze:</source>
        <translation>Tai&amp;lle :</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Spelling language</source>
        <translation>Langue de l’orthographe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>White page, as printed</source>
        <translation>Page blanche, comme imprimée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The desktop&apos;s colours</source>
        <translation>Les couleurs du bureau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark page and window</source>
        <translation>Page et fenêtre sombres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page colours</source>
        <translation>Couleurs de la page</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save automatically every</source>
        <translation>Enregistrer automatiquement toutes les</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Page &amp;font:</source>
        <translation>&amp;Police de la page :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spelling lan&amp;guage:</source>
        <translation>La&amp;ngue de l’orthographe :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Page colours:</source>
        <translation>&amp;Couleurs de la page :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save a&amp;utomatically every:</source>
        <translation>&amp;Enregistrer automatiquement toutes les :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;hortcuts...</source>
        <translation>Raccourc&amp;is...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Keys:</source>
        <translation>&amp;Touches :</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The page font is the font of the style &quot;Normal&quot;, which new pages start in; text already written keeps its font.</source>
        <translation>La police de la page est celle du style « Normal », dans lequel commencent les nouvelles pages ; le texte déjà écrit garde sa police.</translation>
    </message>
</context>
<context>
    <name>PrintingInstall</name>
    <message>
        <location filename="../src/printing/widgets/PrintingInstall.cpp" line="+103"/>
        <location line="+28"/>
        <source>The manuscript could not be written: %1</source>
        <translation>Le manuscrit n’a pas pu être écrit : %1</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The manuscript was written to %1.

%2</source>
        <translation>Le manuscrit a été écrit dans %1.

%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The manuscript was written to %1</source>
        <translation>Le manuscrit a été écrit dans %1</translation>
    </message>
</context>
<context>
    <name>PropertiesInstall</name>
    <message>
        <location filename="../src/editing/widgets/PropertiesInstall.cpp" line="+33"/>
        <source>No article is shown: choose one in the tree to see its properties.</source>
        <translation>Aucun article n’est affiché : choisissez-en un dans l’arbre pour voir ses propriétés.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>&apos; is not a valid node id.</source>
        <translation>&apos; n’est pas un identifiant d’article valide.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Manuscript Fields</source>
        <translation>Champs du manuscrit</translation>
    </message>
    <message>
        <location line="+88"/>
        <source> words counted</source>
        <translation> mots comptés</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> characters counted</source>
        <translation> caractères comptés</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <location filename="../src/shell/widgets/RecentMenu.cpp" line="+40"/>
        <source>The document &quot;%1&quot; no longer exists. It has been removed from the list of recent documents.</source>
        <translation>Le document « %1 » n’existe plus. Il a été retiré de la liste des documents récents.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Clear List</source>
        <translation>&amp;Vider la liste</translation>
    </message>
</context>
<context>
    <name>ReferenceCommands</name>
    <message>
        <location filename="../src/reference/widgets/ReferenceCommands.h" line="+17"/>
        <source>Unable to load Wordweb Dict.
<byte value="xd"/>WordWeb May Not Be Installed</source>
        <translation>Impossible de charger le dictionnaire WordWeb.
<byte value="xd"/>WordWeb n’est peut-être pas installé</translation>
    </message>
</context>
<context>
    <name>RtfHeaderTables</name>
    <message>
        <location filename="../src/conversion/RtfHeaderTables.cpp" line="+240"/>
        <source>Bad character escape \&apos;%1 in a style name.</source>
        <translation>Échappement de caractère \&apos;%1 invalide dans un nom de style.</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <location filename="../src/formats/RtfReader.cpp" line="+19"/>
        <source>The data is not in Rich Text Format.</source>
        <translation>Les données ne sont pas au format RTF.</translation>
    </message>
</context>
<context>
    <name>RtfToHtml</name>
    <message>
        <location filename="../src/conversion/RtfHtmlConverter.cpp" line="+228"/>
        <source>Bad character escape \&apos;%1 in the RTF text.</source>
        <translation>Échappement de caractère \&apos;%1 invalide dans le texte RTF.</translation>
    </message>
    <message>
        <location filename="../src/conversion/RtfHtmlText.cpp" line="+337"/>
        <source>Colour %1 is not in the colour table of the RTF text.</source>
        <translation>La couleur %1 n’est pas dans la table des couleurs du texte RTF.</translation>
    </message>
    <message>
        <location filename="../src/conversion/RtfToHtml.cpp" line="+30"/>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossible d’ouvrir « %1 » : %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire « %1 » : %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>Impossible de créer « %1 » : %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>SearchCommands</name>
    <message>
        <location filename="../src/editing/widgets/SearchCommands.cpp" line="+73"/>
        <source>Text %1 not found.</source>
        <translation>Texte %1 introuvable.</translation>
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
        <translation>Google Livres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Google Uncle Sam (now Google on .gov sites)</source>
        <translation>Google Uncle Sam (aujourd’hui Google sur les sites .gov)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Google Microsoft (now Google on microsoft.com)</source>
        <translation>Google Microsoft (aujourd’hui Google sur microsoft.com)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wikipedia</source>
        <translation>Wikipédia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encyclopedia Mythica (through Google)</source>
        <translation>Encyclopedia Mythica (via Google)</translation>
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
        <translation>AskJeeves (aujourd’hui Ask.com)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AltaVista (now Yahoo)</source>
        <translation>AltaVista (aujourd’hui Yahoo)</translation>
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
        <translation>AllTheWeb (aujourd’hui Yahoo)</translation>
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
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+2"/>
        <source>Find a command or key</source>
        <translation>Chercher une commande ou une touche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find:</source>
        <translation>&amp;Chercher :</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Commands and their keys</source>
        <translation>Les commandes et leurs touches</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comman&amp;ds:</source>
        <translation>Co&amp;mmandes :</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Key of the selected command</source>
        <translation>Touche de la commande choisie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Key:</source>
        <translation>&amp;Touche :</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;No Key</source>
        <translation>&amp;Aucune touche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Reset</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset &amp;All</source>
        <translation>Tout réta&amp;blir</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Another command has this key too</source>
        <translation>Une autre commande a aussi cette touche</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 is also the key of: %2. Give one of them another key.</source>
        <translation>%1 est aussi la touche de : %2. Donnez une autre touche à l’une d’elles.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keys marked in red belong to more than one command.</source>
        <translation>Les touches en rouge appartiennent à plusieurs commandes.</translation>
    </message>
</context>
<context>
    <name>Snapshots</name>
    <message>
        <location filename="../src/manuscript/Snapshots.cpp" line="+81"/>
        <source>The snapshot folder could not be made.</source>
        <translation>Le dossier des instantanés n’a pas pu être créé.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1 could not be deleted.</source>
        <translation>%1 n’a pas pu être supprimé.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Before restoring the snapshot of %1</source>
        <translation>Avant de restaurer l’instantané de %1</translation>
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
        <translation> introuvable</translation>
    </message>
</context>
<context>
    <name>SpellingLanguages</name>
    <message>
        <location filename="../src/spelling/SpellingLanguages.cpp" line="+93"/>
        <source>English (built-in lists)</source>
        <translation>Anglais (listes intégrées)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No spelling dictionary for %1 is installed: install the Debian package %2.</source>
        <translation>Aucun dictionnaire orthographique pour %1 n’est installé : installez le paquet Debian %2.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The document has no workspace.</source>
        <translation>Le document n’a pas de dossier de travail.</translation>
    </message>
</context>
<context>
    <name>SpellingLists</name>
    <message>
        <location filename="../src/spelling/HunspellChecker.cpp" line="+166"/>
        <source>Cannot read file &quot;%1&quot;.</source>
        <translation>Impossible de lire le fichier « %1 ».</translation>
    </message>
    <message>
        <location filename="../src/spelling/HunspellChecker.cpp" line="+173"/>
        <location filename="../src/spelling/SpellingLists.cpp" line="+266"/>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier « %1 ». %2</translation>
    </message>
    <message>
        <location filename="../src/spelling/SpellingLists.cpp" line="-69"/>
        <source>The suggestion table has no line %1: &quot;%2&quot; and &quot;%3&quot; do not come from the same compile.</source>
        <translation>La table de suggestions n’a pas de ligne %1 : « %2 » et « %3 » ne proviennent pas de la même compilation.</translation>
    </message>
</context>
<context>
    <name>SpellingMarks</name>
    <message>
        <location filename="../src/editing/widgets/SpellingMarks.cpp" line="+265"/>
        <source>(no suggestions)</source>
        <translation>(aucune suggestion)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add to Dictionary</source>
        <translation>Ajouter au dictionnaire</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <location filename="../src/shell/widgets/StatusBar.cpp" line="+57"/>
        <source>Move the selected node up</source>
        <translation>Monter l’article sélectionné</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move the selected node down</source>
        <translation>Descendre l’article sélectionné</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line: 0 Col: 0 Node Count: 0</source>
        <translation>Ligne : 0 Col : 0 Nombre d’articles : 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The document has unsaved changes: click to save</source>
        <translation>Le document a des modifications non enregistrées : cliquez pour enregistrer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Related articles</source>
        <translation>Articles liés</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Related Articles</source>
        <translation>Articles liés</translation>
    </message>
</context>
<context>
    <name>StoriesInstall</name>
    <message>
        <location filename="../src/stories/widgets/StoriesInstall.cpp" line="+64"/>
        <source>Add Story</source>
        <translation>Ajouter une histoire</translation>
    </message>
</context>
<context>
    <name>StoryTemplates</name>
    <message>
        <location filename="../src/stories/StoryTemplates.cpp" line="+78"/>
        <source>The template file &quot;%1&quot; could not be read from &quot;%2&quot;; the new node starts with an empty page.</source>
        <translation>Le fichier modèle « %1 » n’a pas pu être lu depuis « %2 » ; le nouvel article commence avec une page vide.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The template files &quot;%1&quot; could not be read from &quot;%2&quot;; their nodes start with an empty page.</source>
        <translation>Les fichiers modèles « %1 » n’ont pas pu être lus depuis « %2 » ; leurs articles commencent avec une page vide.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Add &quot;%1&quot;</source>
        <translation>Ajouter « %1 »</translation>
    </message>
</context>
<context>
    <name>StructureHistory</name>
    <message>
        <location filename="../src/document/StructureHistory.cpp" line="+95"/>
        <source>%1 could not be written: %2</source>
        <translation>%1 n’a pas pu être écrit : %2</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The tree was changed in a way the history does not know, so earlier changes can no longer be undone.</source>
        <translation>L’arbre a été modifié d’une façon que l’historique ne connaît pas, les modifications antérieures ne peuvent donc plus être annulées.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>There is nothing to take back.</source>
        <translation>Il n’y a rien à annuler.</translation>
    </message>
</context>
<context>
    <name>StyleStore</name>
    <message>
        <location filename="../src/editing/StyleStore.cpp" line="+29"/>
        <source>The styles cannot be saved in &quot;%1&quot;: %2.</source>
        <translation>Les styles ne peuvent pas être enregistrés dans « %1 » : %2.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>the shipped styles could not be copied</source>
        <translation>les styles fournis n’ont pas pu être copiés</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>neither the program&apos;s folder nor your data folder can be written</source>
        <translation>ni le dossier du programme ni votre dossier de données ne sont accessibles en écriture</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>A style needs a name.</source>
        <translation>Un style a besoin d’un nom.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is the name of the list of styles and cannot name a style. Please choose another name.</source>
        <translation>« %1 » est le nom de la liste des styles et ne peut pas nommer un style. Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The style name is too long.</source>
        <translation>Le nom du style est trop long.</translation>
    </message>
</context>
<context>
    <name>TChangeCaseDlg</name>
    <message>
        <location filename="../src/texttools/widgets/TChangeCaseDlg.cpp" line="+13"/>
        <source>Change Case</source>
        <translation>Changer la casse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Change Case </source>
        <translation> Changer la casse </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Sentence Case</source>
        <translation>&amp;Phrase</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;lowercase</source>
        <translation>&amp;minuscules</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;UPPERCASE</source>
        <translation>MA&amp;JUSCULES</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Title Case</source>
        <translation>&amp;Titre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Inital Caps</source>
        <translation>&amp;Initiales en capitales</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>tO&amp;GGLE cASE</source>
        <translation>iNVERSER lA &amp;cASSE</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
</context>
<context>
    <name>TFreeWordWeb</name>
    <message>
        <location filename="../src/reference/FreeWordWeb.cpp" line="+142"/>
        <source>No thesaurus for %1 is installed: install the Debian package %2.</source>
        <translation>Aucun dictionnaire des synonymes pour %1 n’est installé : installez le paquet Debian %2.</translation>
    </message>
</context>
<context>
    <name>TImagePageView</name>
    <message>
        <location filename="../src/document/widgets/NodePageViews.cpp" line="+114"/>
        <source>Import JPEG Image</source>
        <translation>Importer une image JPEG</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export JPEG Image</source>
        <translation>Exporter une image JPEG</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+4"/>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>The picture page of the chosen article</source>
        <translation>La page image de l’article choisi</translation>
    </message>
</context>
<context>
    <name>TMatrixPageView</name>
    <message>
        <location line="-57"/>
        <source>Add Row</source>
        <translation>Ajouter une ligne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Column</source>
        <translation>Ajouter une colonne</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Matrix</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The grid page of the chosen article</source>
        <translation>La page tableau de l’article choisi</translation>
    </message>
</context>
<context>
    <name>TParaFormatDlg</name>
    <message>
        <location filename="../src/editing/widgets/TParaFormatDlg.cpp" line="+33"/>
        <source>Paragraph</source>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+57"/>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Bullets and Numbering</source>
        <translation>Puces et numérotation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Various</source>
        <translation>Divers</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> Indentation </source>
        <translation> Retrait </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Left: </source>
        <translation>À &amp;gauche : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Right: </source>
        <translation>À &amp;droite : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;First line: </source>
        <translation>&amp;Première ligne : </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Alignment </source>
        <translation> Alignement </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Center</source>
        <translation>Centré</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Justify</source>
        <translation>Justifié</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Spacing </source>
        <translation> Espacement </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Space &amp;before: </source>
        <translation>Espace &amp;avant : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space &amp;after: </source>
        <translation>Espace ap&amp;rès : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Li&amp;ne spacing: </source>
        <translation>I&amp;nterligne : </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Numbering</source>
        <translation>Numérotation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bullet</source>
        <translation>Puce</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Arabic Numbers</source>
        <translation>Chiffres arabes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lowercase Letter</source>
        <translation>Lettre minuscule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uppercase Letter</source>
        <translation>Lettre majuscule</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lowercase Roman</source>
        <translation>Chiffres romains minuscules</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Uppercase Roman</source>
        <translation>Chiffres romains majuscules</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numbering Style</source>
        <translation>Style de numérotation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parenthesis</source>
        <translation>Parenthèse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Period</source>
        <translation>Point</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enclosed</source>
        <translation>Encadré</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Heading %1</source>
        <translation>Titre %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heading Style</source>
        <translation>Style de titre</translation>
    </message>
</context>
<context>
    <name>TZLBArchive</name>
    <message>
        <location filename="../src/document/ZlbArchive.cpp" line="+203"/>
        <source>the list unpacks to more than %1 MB; the file is damaged or hostile</source>
        <translation>la liste dépasse %1 Mo une fois décompressée ; le fichier est endommagé ou malveillant</translation>
    </message>
</context>
<context>
    <name>TextCommands</name>
    <message>
        <location filename="../src/texttools/TextCommands.cpp" line="+84"/>
        <source>&quot;%1&quot; is not arithmetic</source>
        <translation>« %1 » n’est pas un calcul</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>division by zero</source>
        <translation>division par zéro</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>too many brackets</source>
        <translation>trop de parenthèses</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a bracket is not closed</source>
        <translation>une parenthèse n’est pas fermée</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+25"/>
        <source>a number is missing</source>
        <translation>il manque un nombre</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>&quot;%1&quot; is not a number</source>
        <translation>« %1 » n’est pas un nombre</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>the result is too large</source>
        <translation>le résultat est trop grand</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>nothing to evaluate</source>
        <translation>rien à évaluer</translation>
    </message>
</context>
<context>
    <name>TextToolInstall</name>
    <message>
        <location filename="../src/texttools/widgets/TextToolInstall.cpp" line="+69"/>
        <source>Evaluate: %1. The selection is kept.</source>
        <translation>Évaluer : %1. La sélection est conservée.</translation>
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
        <translation>À propos - Brindle</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>A notebook for writers of fiction.
Free to use; your stories stay your own.</source>
        <translation>Un carnet pour les écrivains de fiction.
Libre d’utilisation ; vos histoires restent les vôtres.</translation>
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
        <translation>Ajouter une histoire</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Story &amp;Name</source>
        <translation>Nom de l’&amp;histoire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total C&amp;hapters</source>
        <translation>Nombre de &amp;chapitres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Include &amp;Plan</source>
        <translation>Inclure le &amp;plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include Cast &amp;List</source>
        <translation>Inclure la &amp;liste des personnages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include &amp;Targets</source>
        <translation>Inclure les ob&amp;jectifs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include &amp;Reviews</source>
        <translation>Inclure les &amp;révisions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include R&amp;esearch</source>
        <translation>Inclure la &amp;documentation</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
</context>
<context>
    <name>TfrmAdvFormat</name>
    <message>
        <location filename="../src/editing/widgets/TfrmAdvFormat.cpp" line="+49"/>
        <source>Format Text</source>
        <translation>Mettre en forme le texte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text Formatting</source>
        <translation>Mise en forme du texte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Font &amp;Name</source>
        <translation>Nom de la &amp;police</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font &amp;Size</source>
        <translation>&amp;Taille de la police</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Hidden</source>
        <translation>&amp;Masqué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Disabled</source>
        <translation>&amp;Désactivé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Protected</source>
        <translation>P&amp;rotégé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is &amp;Link</source>
        <translation>Est un &amp;lien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Bold</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Italic</source>
        <translation>&amp;Italique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Underline</source>
        <translation>So&amp;uligné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stri&amp;ke Out</source>
        <translation>&amp;Barré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Underline St&amp;yle</source>
        <translation>St&amp;yle de soulignement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Solid</source>
        <translation>Continu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dotted</source>
        <translation>Pointillé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dash</source>
        <translation>Tirets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Te&amp;xt Style</source>
        <translation>Style du te&amp;xte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Foreground</source>
        <translation>Premier pl&amp;an</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B&amp;ackground</source>
        <translation>Arrièr&amp;e-plan</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Subscript</source>
        <translation>Indice</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Superscript</source>
        <translation>Exposant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Various</source>
        <translation>Divers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Attributes</source>
        <translation>Attributs</translation>
    </message>
</context>
<context>
    <name>TfrmBrindle</name>
    <message>
        <location filename="../src/shell/widgets/TfrmBrindle.cpp" line="+74"/>
        <source>Articles</source>
        <translation>Articles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tree of the document&apos;s articles; choose one to show its pages</source>
        <translation>L’arbre des articles du document ; choisissez-en un pour afficher ses pages</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <location line="+4"/>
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
        <location line="+4"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The text page of the chosen article</source>
        <translation>La page de texte de l’article choisi</translation>
    </message>
    <message>
        <location filename="../src/shell/widgets/TfrmBrindleLifecycle.cpp" line="+133"/>
        <source>Do you wish to save the current file before exiting?</source>
        <translation>Voulez-vous enregistrer le fichier actuel avant de quitter ?</translation>
    </message>
</context>
<context>
    <name>TfrmCard</name>
    <message>
        <location filename="../src/manuscript/widgets/TfrmCard.cpp" line="+17"/>
        <source>New Card</source>
        <translation>Nouvelle fiche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit Card</source>
        <translation>Modifier la fiche</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Title:</source>
        <translation>Titr&amp;e :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Status:</source>
        <translation>É&amp;tat :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S&amp;ynopsis:</source>
        <translation>&amp;Résumé :</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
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
        <translation>Noms qu’un lecteur pourrait confondre (les personnages sous « Cast List » ou une branche nommée comme « Personnages » ou « Cast », les personnages de point de vue, les portraits et biographies de personnages, et les noms listés ci-dessous) :</translation>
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
        <translation>Choisir une icône</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
</context>
<context>
    <name>TfrmCompile</name>
    <message>
        <location filename="../src/printing/widgets/TfrmCompile.cpp" line="+31"/>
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
        <location line="+27"/>
        <location line="+145"/>
        <source>Compile Manuscript</source>
        <translation>Compiler le manuscrit</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>Each node at this level of the tree starts a new page with its title as the heading (1: the top nodes, or the children of a single top node, which is the book)</source>
        <translation>Chaque article à ce niveau de l’arbre commence une nouvelle page, son titre en intertitre (1 : les articles du haut, ou les enfants de l’unique article du haut, qui est le livre)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The nodes at this level are the scenes of a chapter: a scene break between two, no heading</source>
        <translation>Les articles à ce niveau sont les scènes d’un chapitre : un changement de scène entre deux, sans intertitre</translation>
    </message>
    <message>
        <location line="+3"/>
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
        <location line="+32"/>
        <source>F&amp;ile:</source>
        <translation>Fichie&amp;r :</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Node titles as &amp;headings</source>
        <translation>Titres des articles comme &amp;intertitres</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Brows&amp;e...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <location line="+12"/>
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
        <location line="+5"/>
        <source>Body f&amp;ont:</source>
        <translation>P&amp;olice du texte :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chapters at &amp;level:</source>
        <translation>C&amp;hapitres au niveau :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Scenes at level:</source>
        <translation>&amp;Scènes au niveau :</translation>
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
        <location line="+1"/>
        <source>C&amp;ancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Choose the file to write</source>
        <translation>Choisir le fichier à écrire</translation>
    </message>
</context>
<context>
    <name>TfrmDictCompile</name>
    <message>
        <location filename="../src/dictcompile/widgets/TfrmDictCompile.cpp" line="+59"/>
        <source>Dict Compile</source>
        <translation>Compilation du dictionnaire</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+37"/>
        <source>Dict File</source>
        <translation>Fichier dictionnaire</translation>
    </message>
    <message>
        <location line="-34"/>
        <location line="+24"/>
        <source>Hash File</source>
        <translation>Fichier de hachage</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+24"/>
        <source>Table File</source>
        <translation>Fichier de table</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>&amp;Go</source>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>TfrmExportNodes</name>
    <message>
        <location filename="../src/conversion/widgets/TfrmExportNodes.cpp" line="+27"/>
        <source>Export Nodes As Dir</source>
        <translation>Exporter les articles en dossiers</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please select folder to export to</source>
        <translation>Veuillez choisir le dossier d’exportation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export files as type</source>
        <translation>Exporter les fichiers au format</translation>
    </message>
</context>
<context>
    <name>TfrmImportDir</name>
    <message>
        <location filename="../src/conversion/widgets/TfrmImportDir.cpp" line="+35"/>
        <source>Import Subdirectories As Well</source>
        <translation>Importer aussi les sous-dossiers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import &amp;RTF Files</source>
        <translation>Importer les fichiers &amp;RTF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import &amp;Txt Files</source>
        <translation>Importer les fichiers &amp;Txt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import &amp;HTML Files</source>
        <translation>Importer les fichiers &amp;HTML</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import From Directory</source>
        <translation>Importer depuis un dossier</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Home</source>
        <translation>Dossier &amp;personnel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Documents</source>
        <translation>&amp;Documents</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>D&amp;esktop</source>
        <translation>&amp;Bureau</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please select folder to import from</source>
        <translation>Veuillez choisir le dossier d’importation</translation>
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
        <translation>De l’anglais</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>To English</source>
        <translation>Vers l’anglais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Translation Type</source>
        <translation>Type de traduction</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Translation Language</source>
        <translation>Langue de traduction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T&amp;ype</source>
        <translation>T&amp;ype</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>L&amp;anguage</source>
        <translation>L&amp;angue</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Translate</source>
        <translation>&amp;Traduire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;lear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Lingua (%1)</source>
        <translation>Lingua (%1)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Word List Is Missing</source>
        <translation>La liste de mots est manquante</translation>
    </message>
</context>
<context>
    <name>TfrmNameLookup</name>
    <message>
        <location filename="../src/reference/widgets/TfrmNameLookup.cpp" line="+26"/>
        <source>Name Lookup</source>
        <translation>Recherche de noms</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter &amp;Name</source>
        <translation>Saisir un &amp;nom</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Random</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Gender</source>
        <translation>&amp;Genre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Male</source>
        <translation>Masculin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Female</source>
        <translation>Féminin</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Select All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>TfrmPreview</name>
    <message>
        <location filename="../src/printing/widgets/TfrmPreview.cpp" line="+100"/>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pages of the text as they will print</source>
        <translation>Les pages du texte telles qu’elles seront imprimées</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Col&amp;umns:</source>
        <translation>Colo&amp;nnes :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Rows:</source>
        <translation>&amp;Lignes :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sc&amp;ale:</source>
        <translation>Éc&amp;helle :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Vert:</source>
        <translation>&amp;Vert. :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Horz:</source>
        <translation>Hori&amp;z. :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scale &amp;Mode:</source>
        <translation>&amp;Mode d’échelle :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Full Page</source>
        <translation>Page entière</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Page Width</source>
        <translation>Largeur de page</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use Scale</source>
        <translation>Utiliser l’échelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use Auto Scale</source>
        <translation>Utiliser l’échelle automatique</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use Cols and Rows</source>
        <translation>Utiliser colonnes et lignes</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Setup</source>
        <translation>&amp;Configurer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>First Page</source>
        <translation>Première page</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pa&amp;ge:</source>
        <translation>&amp;Page :</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Last Page</source>
        <translation>Dernière page</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>of %1</source>
        <translation>sur %1</translation>
    </message>
</context>
<context>
    <name>TfrmSearchTool</name>
    <message>
        <location filename="../src/reference/widgets/TfrmSearchTool.cpp" line="+43"/>
        <source>Search Form</source>
        <translation>Formulaire de recherche</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Search term</source>
        <translation>Terme recherché</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The words to look up on the web</source>
        <translation>Les mots à chercher sur le web</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Search engine</source>
        <translation>Moteur de recherche</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Whole Phrase</source>
        <translation>Expression entière</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enter Search Term</source>
        <translation>Saisir le terme à rechercher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Engine</source>
        <translation>Choisir le moteur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
</context>
<context>
    <name>TfrmSelect</name>
    <message>
        <location filename="../src/document/widgets/TfrmSelect.cpp" line="+14"/>
        <source>Select Article</source>
        <translation>Choisir un article</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Select</source>
        <translation>&amp;Choisir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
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
        <translation>Restaurer l’instantané de %1 ? Le texte actuel est d’abord conservé comme instantané.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The snapshot could not be restored:
%1</source>
        <translation>L’instantané n’a pas pu être restauré :
%1</translation>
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
        <translation>Gestionnaire de styles</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Styles</source>
        <translation>Styles</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paragraph</source>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Font Name</source>
        <translation>Nom de la police</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font Size</source>
        <translation>Taille de la police</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font Color</source>
        <translation>Couleur de la police</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strike Out</source>
        <translation>Barré</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Paragraph Alignment</source>
        <translation>Alignement du paragraphe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Center</source>
        <translation>Centré</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Line Spacing</source>
        <translation>Interligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Indent</source>
        <translation>Retrait de première ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back Color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hidden</source>
        <translation>Masqué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protected</source>
        <translation>Protégé</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Get Current</source>
        <translation>Reprendre l’a&amp;ctuel</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Enter Style Name</source>
        <translation>Saisir le nom du style</translation>
    </message>
</context>
<context>
    <name>TfrmTopicProp</name>
    <message>
        <location filename="../src/editing/widgets/TfrmTopicProp.cpp" line="+59"/>
        <source>Related Articles</source>
        <translation>Articles liés</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Properties</source>
        <translation>&amp;Propriétés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;More Properties</source>
        <translation>Pl&amp;us de propriétés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Related Articles</source>
        <translation>Articles &amp;liés</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>Document &amp;Background Color</source>
        <translation>Couleur de &amp;fond du document</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EMail</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Homepage</source>
        <translation>Page d’accueil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <location line="-177"/>
        <source>Spelling &amp;language</source>
        <translation>Lan&amp;gue d’orthographe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Manuscript</source>
        <translation>Manuscrit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Include in the manuscript</source>
        <translation>&amp;Inclure dans le manuscrit</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Status</source>
        <translation>É&amp;tat</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>S&amp;ynopsis</source>
        <translation>S&amp;ynopsis</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Field Name</source>
        <translation>Nom du champ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Field Value</source>
        <translation>Valeur du champ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Add Row</source>
        <translation>&amp;Ajouter une ligne</translation>
    </message>
    <message>
        <location line="-138"/>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>&amp;Title</source>
        <translation>Titr&amp;e</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Author</source>
        <translation>&amp;Auteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;EMail</source>
        <translation>&amp;Courriel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Homepage</source>
        <translation>Page &amp;d’accueil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>So&amp;urce</source>
        <translation>&amp;Source</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Notes</source>
        <translation>&amp;Remarques</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>PO&amp;V</source>
        <translation>Point de &amp;vue</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Fields</source>
        <translation>Champs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Fields</source>
        <translation>&amp;Champs</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cop&amp;y From</source>
        <translation>Copier &amp;depuis</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Document Stats</source>
        <translation>Statistiques du document</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Total Lines : </source>
        <translation>Lignes au total : </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Total Words : </source>
        <translation>Mots au total : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total Characters : </source>
        <translation>Caractères au total : </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Words In Selection : </source>
        <translation>Mots dans la sélection : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Characters In Selection : </source>
        <translation>Caractères dans la sélection : </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lines In Selection : </source>
        <translation>Lignes dans la sélection : </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Percent Selected : </source>
        <translation>Pourcentage sélectionné : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Node Statistics</source>
        <translation>Statistiques de l’article</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Node Title : </source>
        <translation>Titre de l’article : </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Node Index : </source>
        <translation>Numéro de l’article : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Node Subnode Count : </source>
        <translation>Nombre de sous-articles : </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Total Nodes In Tree : </source>
        <translation>Articles dans l’arbre au total : </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Percent Of Tree : </source>
        <translation>Pourcentage de l’arbre : </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Article</source>
        <translation>Article</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Add</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Related art&amp;icles</source>
        <translation>&amp;Articles liés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Related articles</source>
        <translation>Articles liés</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>These values are too long to be kept whole: a value keeps at most 255 letters (fewer with accents and other signs). Please shorten them: %1</source>
        <translation>Ces valeurs sont trop longues pour être conservées entières : une valeur garde au plus 255 lettres (moins avec des accents et autres signes). Veuillez les raccourcir : %1</translation>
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
    <message numerus="yes">
        <location line="+64"/>
        <source>Streak: %n day.</source>
        <translation>
            <numerusform>Série : %n jour.</numerusform>
            <numerusform>Série : %n jours.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Streak: %n days.</source>
        <translation>
            <numerusform>Série : %n jour.</numerusform>
            <numerusform>Série : %n jours.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Today: %n word.</source>
        <translation>
            <numerusform>Aujourd’hui : %n mot.</numerusform>
            <numerusform>Aujourd’hui : %n mots.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Today: %n words.</source>
        <translation>
            <numerusform>Aujourd’hui : %n mot.</numerusform>
            <numerusform>Aujourd’hui : %n mots.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>MMM d</source>
        <extracomment>A day under the chart of words per day: the month&apos;s short name and the day (QDate format).</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Manuscript (included nodes): %1 of the document&apos;s %2 words.</source>
        <translation>Manuscrit (articles inclus) : %1 des %2 mots du document.</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verb</source>
        <translation>Verbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adjective</source>
        <translation>Adjectif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adverb</source>
        <translation>Adverbe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Thesaurus</source>
        <translation>Dictionnaire des synonymes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Look Up</source>
        <translation>&amp;Chercher</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Word</source>
        <translation>&amp;Mot</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Copy</source>
        <translation>C&amp;opier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meanings and synonyms</source>
        <translation>Sens et synonymes</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>No entry for &quot;%1&quot;.</source>
        <translation>Aucune entrée pour « %1 ».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 meaning(s) of &quot;%2&quot;.</source>
        <translation>%1 sens de « %2 ».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 meaning(s).</source>
        <translation>%1 sens.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Chosen: %1</source>
        <translation>Choisi : %1</translation>
    </message>
</context>
<context>
    <name>ToolBars</name>
    <message>
        <location filename="../src/shell/widgets/ToolBars.cpp" line="+52"/>
        <source>File Toolbar</source>
        <translation>Barre d’outils Fichier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit Toolbar</source>
        <translation>Barre d’outils Édition</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tree Toolbar</source>
        <translation>Barre d’outils Arbre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Tree</source>
        <translation>&amp;Arbre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Text Tools Toolbar</source>
        <translation>Barre d’outils Outils de texte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Text Tools</source>
        <translation>Outils de &amp;texte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Style Toolbar</source>
        <translation>Barre d’outils Style</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Style</source>
        <translation>&amp;Style</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Paragraph style</source>
        <translation>Style de paragraphe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The style of the paragraph at the caret; choosing one applies it</source>
        <translation>Le style du paragraphe au curseur ; en choisir un l’applique</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The font of the selected text</source>
        <translation>La police du texte sélectionné</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font size (click to apply)</source>
        <translation>Taille de police (cliquer pour appliquer)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The size of the selected text in points; the up and down arrows apply it</source>
        <translation>La taille du texte sélectionné en points ; les flèches haut et bas l’appliquent</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Various Toolbar</source>
        <translation>Barre d’outils Divers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Various</source>
        <translation>Di&amp;vers</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use WordWeb (Thesaurus/Dictionary)</source>
        <translation>Utiliser WordWeb (synonymes/dictionnaire)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Macro</source>
        <translation>&amp;Macro</translation>
    </message>
</context>
<context>
    <name>TreeCommands</name>
    <message>
        <location filename="../src/document/TreeCommands.cpp" line="+468"/>
        <location filename="../src/manuscript/CardModel.cpp" line="-30"/>
        <source>Add Node</source>
        <translation>Ajouter un article</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The node below it goes too.</source>
        <translation>L’article en dessous sera supprimé aussi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 nodes below it go too.</source>
        <translation>Les %1 articles en dessous seront supprimés aussi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you wish to delete these %1 nodes?</source>
        <translation>Voulez-vous vraiment supprimer ces %1 articles ?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you wish to delete these %1 branches (%2 nodes in all)?</source>
        <translation>Voulez-vous vraiment supprimer ces %1 branches (%2 articles en tout) ?</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Delete Node</source>
        <translation>Supprimer l’article</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Nodes</source>
        <translation>Supprimer les articles</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Rename Node</source>
        <translation>Renommer l’article</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sort Node</source>
        <translation>Trier les articles</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Change Icon</source>
        <translation>Changer l’icône</translation>
    </message>
    <message>
        <location line="+53"/>
        <location filename="../src/manuscript/OutlineModel.cpp" line="+90"/>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/manuscript/OutlineModel.cpp" line="+1"/>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Move Left</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Move Right</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Split Node</source>
        <translation>Scinder l’article</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Merge With Next</source>
        <translation>Fusionner avec le suivant</translation>
    </message>
    <message>
        <location line="+33"/>
        <location filename="../src/manuscript/CardModel.cpp" line="-19"/>
        <location filename="../src/manuscript/OutlineModel.cpp" line="-29"/>
        <source>Move Node</source>
        <translation>Déplacer l’article</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Nodes</source>
        <translation>Déplacer les articles</translation>
    </message>
    <message>
        <location filename="../src/document/TreeCommands.h" line="+157"/>
        <source>Are you sure you wish to delete this node?</source>
        <translation>Voulez-vous vraiment supprimer cet article ?</translation>
    </message>
</context>
<context>
    <name>TreeFile</name>
    <message>
        <location filename="../src/document/TreeFile.cpp" line="+47"/>
        <source>Invalid stream format</source>
        <translation>Format de flux invalide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stream read error</source>
        <translation>Erreur de lecture du flux</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid property value</source>
        <translation>Valeur de propriété invalide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Damaged node record</source>
        <translation>Enregistrement d’article endommagé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The tree of articles is nested deeper than %1 levels</source>
        <translation>L’arbre des articles est imbriqué sur plus de %1 niveaux</translation>
    </message>
    <message>
        <location line="+543"/>
        <source>%1 could not be removed</source>
        <translation>%1 n’a pas pu être supprimé</translation>
    </message>
</context>
<context>
    <name>TreePane</name>
    <message>
        <location filename="../src/document/widgets/TreePane.cpp" line="+26"/>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Match &amp;case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Find Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
</context>
<context>
    <name>UnpackBudget</name>
    <message>
        <location filename="../src/document/UnpackBudget.h" line="+52"/>
        <source>a member unpacks to more than %1 MB; the file is damaged or hostile</source>
        <translation>un élément dépasse %1 Mo une fois décompressé ; le fichier est endommagé ou malveillant</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the archive unpacks to more than %1 MB; the file is damaged or hostile</source>
        <translation>l’archive dépasse %1 Mo une fois décompressée ; le fichier est endommagé ou malveillant</translation>
    </message>
</context>
<context>
    <name>WindowPicture</name>
    <message>
        <location filename="../src/shell/widgets/WindowPicture.cpp" line="+29"/>
        <source>cannot write %1</source>
        <translation>impossible d’écrire %1</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>no command %1</source>
        <translation>aucune commande %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 showed nothing</source>
        <translation>%1 n’a rien affiché</translation>
    </message>
</context>
<context>
    <name>WordCountToolTips</name>
    <message>
        <location filename="../src/manuscript/widgets/ManuscriptInstall.cpp" line="-207"/>
        <source>%1: %2 words</source>
        <translation>%1 : %2 mots</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, %1 in the branch</source>
        <translation>, %1 dans la branche</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>; target %1</source>
        <translation>; objectif %1</translation>
    </message>
</context>
<context>
    <name>WordPairs</name>
    <message>
        <location filename="../src/reference/WordPairs.cpp" line="+83"/>
        <source>Cannot read the word list %1</source>
        <translation>Impossible de lire la liste de mots %1</translation>
    </message>
</context>
<context>
    <name>WorkspaceRecovery</name>
    <message>
        <location filename="../src/document/WorkspaceRecovery.cpp" line="+108"/>
        <source>a new document</source>
        <translation>un nouveau document</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Varnel was closed unexpectedly while editing %1. Recover the unsaved changes?

Yes recovers them, No discards them, Cancel asks again at the next start.</source>
        <translation>Varnel a été fermé inopinément pendant la modification de %1. Récupérer les modifications non enregistrées ?

Oui les récupère, Non les abandonne, Annuler redemande au prochain démarrage.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>its marker names no folder of its own</source>
        <translation>son marqueur ne désigne aucun dossier propre</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no workspace folder could be created</source>
        <translation>aucun dossier de travail n’a pu être créé</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The unsaved changes could not be recovered: %1
They stay in %2.</source>
        <translation>Les modifications non enregistrées n’ont pas pu être récupérées : %1
Elles restent dans %2.</translation>
    </message>
</context>
<context>
    <name>ZipCentralDirectory</name>
    <message>
        <location filename="../src/document/ZipCentralDirectory.cpp" line="+277"/>
        <source>the member&apos;s header is damaged</source>
        <translation>l’en-tête du membre est endommagé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the member lies outside the archive</source>
        <translation>le membre se trouve hors de l’archive</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the member is cut short</source>
        <translation>le membre est tronqué</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>the member claims an impossible size</source>
        <translation>le membre annonce une taille impossible</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the compressed data is damaged</source>
        <translation>les données compressées sont endommagées</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the member fails its checksum</source>
        <translation>le membre échoue au contrôle de somme</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>%1: no such member</source>
        <translation>%1 : aucun membre de ce nom</translation>
    </message>
</context>
<context>
    <name>ZipDocument</name>
    <message>
        <location filename="../src/document/ZipDocument.cpp" line="+352"/>
        <source>the file is missing</source>
        <translation>le fichier est introuvable</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>it cannot be read</source>
        <translation>il ne peut pas être lu</translation>
    </message>
</context>
<context>
    <name>ZipWriter</name>
    <message>
        <location filename="../src/document/ZipWriter.cpp" line="+160"/>
        <source>%1: the file is too large to store</source>
        <translation>%1 : le fichier est trop volumineux pour être stocké</translation>
    </message>
</context>
<context>
    <name>ZlbArchive</name>
    <message>
        <location filename="../src/document/ZlbArchive.cpp" line="-178"/>
        <source>No archive is currently open</source>
        <translation>Aucune archive n’est ouverte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Archive file not found</source>
        <translation>Fichier d’archive introuvable</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to open file (%1)</source>
        <translation>Impossible d’ouvrir le fichier (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The archive file appears to be corrupted</source>
        <translation>Le fichier d’archive semble corrompu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to read archive file list</source>
        <translation>Impossible de lire la liste des fichiers de l’archive</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Index out of bounds</source>
        <translation>Index hors limites</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to create destination path</source>
        <translation>Impossible de créer le chemin de destination</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File (%1) is corrupt</source>
        <translation>Le fichier (%1) est corrompu</translation>
    </message>
    <message>
        <location line="+171"/>
        <source>Extracting archive registry</source>
        <translation>Extraction du registre de l’archive</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>Extracting %1</source>
        <translation>Extraction de %1</translation>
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
        <translation>La taille d’affichage de la page, en pour cent</translation>
    </message>
</context>
</TS>
